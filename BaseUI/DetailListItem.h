#pragma once
// Detail rows: one labelled field of a record ("Title:" on the left, the value on the right), as
// on a contact's or an account's detail page. The base keeps the title; the read-only row adds a
// painted value. The combo box and edit rows are in ComboBoxListItem.h and EditListItem.h.
//
// Fixed positions by default: the title from x 6, 102 wide, the value from x 108 to 352. The
// combo box and edit rows can take the list's content inset instead (SetLayout(true)).
#include "baseui_export.h"
#include "BaseUI/SettingItem.h"

#include <QRect>
#include <QString>

class QStylePainter;

// Where the rows put their parts when nobody lays them out.
constexpr int DETAIL_TITLE_LEFT = 6;
constexpr int DETAIL_TITLE_WIDTH = 102;
constexpr int DETAIL_ITEM_HEIGHT = 43;
inline const QRect DETAIL_DEFAULT_TITLE_RECT(QPoint(6, 0), QPoint(107, 42));
inline const QRect DETAIL_DEFAULT_VALUE_RECT(QPoint(108, 3), QPoint(352, 38));

// A title as a detail row shows it: translated as a whole, then followed by ":".
BASEUI_TEST_EXPORT QString DetailListItem_ShownTitle(const QString& title);

class BASEUI_EXPORT CDetailListItemBase : public CListItem
{
    Q_OBJECT
public:
    CDetailListItemBase(QWidget* parent = nullptr, IListItemAction* pAction = nullptr);
    ~CDetailListItemBase() override;

    static int GetDetailListItemBaseType() { return LIST_ITEM_TYPE_DETAIL_BASE; }
    // The sub type bits of the row's type word (bits 16 to 23, in place).
    int GetDetailSubType() const { return m_nType & LIST_ITEM_SUB_TYPE_MASK; }

    // Neither repaints.
    void SetTitle(const QString& strTitle) { m_strTitle = strTitle; }
    void SetTitle(const char* pTitle);
    QString GetTitle() const { return m_strTitle; }

    void SetTitleRect(int x, int y, int w, int h) { m_rcTitle = QRect(x, y, w, h); }
    void SetTitleRect(const QRect& rc) { m_rcTitle = rc; }
    QRect GetTitleRect() const { return m_rcTitle; }
    int GetDefaultTitleLeft() const { return DETAIL_TITLE_LEFT; }
    int GetDefaultTitleWidth() const { return DETAIL_TITLE_WIDTH; }
    void SetDefaultTitlePos() { m_rcTitle = DETAIL_DEFAULT_TITLE_RECT; }

    virtual void SetValue(const QString& strValue);
    virtual QString GetValue() const;
    // Null gives an empty value.
    void SetValue(const char* pValue);

    // Keeps the row's left, top and width.
    void SetItemHeight(int nHeight);

    // The title followed by ":", left aligned and vertically centred in the title rectangle.
    void PaintTitle(QStylePainter& painter);

protected:
    // The list's left content inset; false without a list.
    bool GetListContentLeft(int& nLeft) const;

    QRect m_rcTitle;
    QString m_strTitle;
};

// A read-only value.
class BASEUI_EXPORT CDetailListItem : public CDetailListItemBase
{
    Q_OBJECT
public:
    CDetailListItem(QWidget* parent = nullptr, IListItemAction* pAction = nullptr);
    ~CDetailListItem() override;

    static int GetDetailListItemType() { return LIST_ITEM_TYPE_DETAIL; }

    void SetValue(const QString& strValue) override { m_strValue = strValue; }
    QString GetValue() const override { return m_strValue; }
    using CDetailListItemBase::SetValue;

    void SetValueRect(int x, int y, int w, int h) { m_rcValue = QRect(x, y, w, h); }
    void SetValueRect(const QRect& rc) { m_rcValue = rc; }
    QRect GetValueRect() const { return m_rcValue; }
    // The value runs from x to the row's right edge, over the row's full height.
    void SetValuePos(int x);

protected:
    void paintEvent(QPaintEvent* pEvent) override;

    QRect m_rcValue;
    QString m_strValue;
};
