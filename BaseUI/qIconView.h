#pragma once
// The main menu's icon grid: one icon per menu entry, a page at a time, and a signal for an entered icon.
#include "baseui_export.h"
#include "MenuController.h"
#include "SwitchPageListView.h"

class BASEUI_EXPORT CIconViewItem : public CSwitchPageListViewItem
{
    Q_OBJECT
public:
    CIconViewItem();
    explicit CIconViewItem(MenuItemData* pData);

    // The icon's picture is read when the icon is first asked for (painted): the icons of a page
    // not shown yet cost nothing at start.
    QVariant data(int role) const override;
    void setData(int role, const QVariant& value) override;

private:
    QString m_strIconPath; // empty once an icon is set
    mutable QVariant m_icon;
    mutable bool m_bIconRead = false;
};

class BASEUI_EXPORT CIconView : public CSwitchPageListView
{
    Q_OBJECT
public:
    // At most this many icons are made from one menu list.
    static constexpr int kMaxIconCount = 23;

    explicit CIconView(QWidget* parent = nullptr);

    // Appends one icon per entry and shows the first page; false (and no change) for a null list.
    bool LoadMenuItemData(MenuItemListData* pData);
    void SetDefaultSelect(bool bSelect);
    void CancelItemSelect();
    int GetItemCount() const { return m_nItemCount; }

signals:
    void ItemEntered();

protected slots:
    void OnItemClicked(QListWidgetItem* item) override;
    void OnItemEntered() override;

private:
    int m_nItemCount = 0;
    bool m_bDefaultSelect = false;
};
