#pragma once
// A detail row whose value is chosen in a combo box. The entries carry their data in
// Qt::UserRole: integers, or byte strings as the meta type "std::string".
#include "baseui_export.h"
#include "BaseUI/DetailListItem.h"

#include <QVariant>
#include <string>

class QComboBox;

inline const QRect COMBOBOX_ITEM_DEFAULT_RECT(QPoint(108, 1), QPoint(352, 36));

class BASEUI_EXPORT CComboBoxListItem : public CDetailListItemBase
{
    Q_OBJECT
public:
    CComboBoxListItem(QWidget* parent = nullptr, IListItemAction* pAction = nullptr);
    ~CComboBoxListItem() override;

    static int GetComboBoxListItemType() { return LIST_ITEM_TYPE_COMBOBOX; }

    QComboBox* GetComboBox() const { return m_pComboBox; }
    bool IsOnlyShowText() const { return m_bOnlyShowText; }
    bool IsLayoutByFrameList() const { return m_bLayoutByFrameList; }

    void AddValue(const QString& strText, const QVariant& data = QVariant());
    void AddValue(const char* pText, const QVariant& data = QVariant());
    void ClearValue();

    // Selects the entry shown as the text (the selection stays when there is none).
    void SetValue(const QString& strValue) override;
    QString GetValue() const override;
    using CDetailListItemBase::SetValue;

    // A negative index is ignored.
    void SetCurrentIndex(int nIndex);
    // The first entry whose data equals nData; else nDefaultIndex when it names an entry; else
    // the selection stays.
    void SetItemData(int nData, int nDefaultIndex = -1);
    void SetItemData(const std::string& strData, int nDefaultIndex = -1);
    // The current entry's data: 0 / empty when it is not of that kind.
    int GetItemData() const;
    std::string GetItemStringData() const;

    // With fewer than two entries the box is hidden and its text painted in its place.
    void CheckOnlyShowText(bool bOnlyShowText);
    void InstallComboBoxFilter(QObject* pFilter);

    void SetComboBoxRect(int x, int y, int w, int h);
    void SetComboBoxRect(const QRect& rc);

    // false: the fixed positions; true: lay out by the list's content inset.
    void SetLayout(bool bLayoutByFrameList);
    // The title's width; the box moves by the change of the title's right edge.
    void SetTitleWidth(int nWidth);
    void Relayout() override;
    // Title at the list's left inset, the box right after it, both vertically centred; nothing
    // happens without a list.
    void LayoutByFrameList();

protected:
    void paintEvent(QPaintEvent* pEvent) override;

    QComboBox* m_pComboBox = nullptr;
    bool m_bLayoutByFrameList = false;
    bool m_bOnlyShowText = false;
};
