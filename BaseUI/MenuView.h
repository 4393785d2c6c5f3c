#pragma once
// The paged menu list on the left of a sub menu: rows with a background by their place on the page,
// separator marks and a page control.
#include "baseui_export.h"
#include "BaseUI/PageCtrl.h"
#include "MenuController.h"
#include "SwitchPageList.h"

class BASEUI_EXPORT CMenuViewItem : public CSwitchPageListViewItem
{
    Q_OBJECT
public:
    CMenuViewItem();
    explicit CMenuViewItem(MenuItemData* pData);
    void SetItemData(MenuItemData* pData);
};

class BASEUI_EXPORT CMenuView : public CSwitchPageList, public IPageCtrlNotify
{
    Q_OBJECT
public:
    // A load or reload keeps at most this many rows.
    static constexpr int kMaxRows = 300;

    explicit CMenuView(QWidget* parent = nullptr);

    bool LoadMenuItemData(const MenuItemListData* pData);
    bool ReLoadMenuItemData(MenuItemListData* pData);
    void Clear();
    void SetSelectBg(QString strTop, QString strMiddle, QString strBottom);
    void SetItemLineShow(bool bShow);
    void SetScrollShow(bool bShow);
    void SetPageCtrlFontSize(int nSize, int nWeight);
    void OnWidgetShow();

    bool OnNotifyPrePage() override;
    bool OnNotifyNextPage() override;

    CPageCtrl* GetPageCtrl() const { return m_pPageCtrl; }
    // The current-row picture for a row (pure rule: first, middle or last of its page).
    static QString SelectBgForRow(int nRow, int nRowsPerPage, const QString& top, const QString& mid,
                                  const QString& bottom);

protected slots:
    void OnItemClicked(QListWidgetItem* item) override;
    void SetCurrentItemBg(QListWidgetItem* item) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    // The list draws nothing by its focus: losing it repaints nothing. (It loses it whenever a page
    // opens from the list, and repainting the whole list was a fifth of opening a page.)
    void focusOutEvent(QFocusEvent* event) override;
    // While a finger holds the current row down its mark takes the pressed tint.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void prepareNewRow(CMenuViewItem* item);
    void markLine(QListWidgetItem* item, int n);
    void updatePageCtrl();

    CPageCtrl* m_pPageCtrl = nullptr;
    QString m_strSelectBgTop;
    QString m_strSelectBgMid;
    QString m_strSelectBgBottom;
    bool m_bItemLineShow = true;
    bool m_bFingerDown = false;
};
