#pragma once
// The settings row: a label on the left and the page's value widget on the right, the record
// (QWidgetPair) from which pages describe their rows, and the type word every row carries.
#include "baseui_export.h"
#include "ListItem.h"

#include <QColor>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVariant>
#include <string>

class QLabel;

// ---- Row type word: (family << 24) + (sub type << 16) ----

enum LIST_ITEM_FAMILY {
    LIST_ITEM_FAMILY_TREE = 1,
    LIST_ITEM_FAMILY_MENU = 2,
    LIST_ITEM_FAMILY_INFO = 3,
    LIST_ITEM_FAMILY_SETTING = 4,
    LIST_ITEM_FAMILY_DETAIL = 5,
};

constexpr int LIST_ITEM_FAMILY_MASK = 0x7F000000;
constexpr int LIST_ITEM_SUB_TYPE_MASK = 0x00FF0000;

constexpr int ListItemType_Make(int nFamily, int nSubType)
{
    return ((nFamily & 0x7F) << 24) | ((nSubType & 0xFF) << 16);
}
constexpr int ListItemType_Family(int nType)
{
    return (nType & LIST_ITEM_FAMILY_MASK) >> 24;
}
constexpr int ListItemType_SubType(int nType)
{
    return (nType & LIST_ITEM_SUB_TYPE_MASK) >> 16;
}
// Same family and sub type; the low bits are free for the row's own use.
constexpr bool ListItemType_Is(int nType, int nWord)
{
    return (nType & (LIST_ITEM_FAMILY_MASK | LIST_ITEM_SUB_TYPE_MASK)) == nWord;
}

// Every row kind of the library. The rows answer these from their static Get...Type().
enum LIST_ITEM_TYPE : int {
    LIST_ITEM_TYPE_TREE = ListItemType_Make(LIST_ITEM_FAMILY_TREE, 0),
    LIST_ITEM_TYPE_MENU_LIST = ListItemType_Make(LIST_ITEM_FAMILY_MENU, 0),
    LIST_ITEM_TYPE_ICON_MENU_LIST = ListItemType_Make(LIST_ITEM_FAMILY_MENU, 1),
    LIST_ITEM_TYPE_SIMPLE_INFO = ListItemType_Make(LIST_ITEM_FAMILY_INFO, 0),
    LIST_ITEM_TYPE_CONTACT_BASE = ListItemType_Make(LIST_ITEM_FAMILY_INFO, 1),
    LIST_ITEM_TYPE_SETTING = ListItemType_Make(LIST_ITEM_FAMILY_SETTING, 0),
    LIST_ITEM_TYPE_SETTING_MENU = ListItemType_Make(LIST_ITEM_FAMILY_SETTING, 1),
    LIST_ITEM_TYPE_SETTING_RADIO = ListItemType_Make(LIST_ITEM_FAMILY_SETTING, 2),
    LIST_ITEM_TYPE_SETTING_BLUETOOTH = ListItemType_Make(LIST_ITEM_FAMILY_SETTING, 4),
    LIST_ITEM_TYPE_SETTING_BLUETOOTH_DEVICE_LIST = ListItemType_Make(LIST_ITEM_FAMILY_SETTING, 5),
    LIST_ITEM_TYPE_DETAIL_BASE = ListItemType_Make(LIST_ITEM_FAMILY_DETAIL, 0),
    LIST_ITEM_TYPE_DETAIL = ListItemType_Make(LIST_ITEM_FAMILY_DETAIL, 1),
    LIST_ITEM_TYPE_EDIT = ListItemType_Make(LIST_ITEM_FAMILY_DETAIL, 2),
    LIST_ITEM_TYPE_COMBOBOX = ListItemType_Make(LIST_ITEM_FAMILY_DETAIL, 3),
};

// ---- The record of one settings row ----

// Kinds of row for CSettingItemManager::CreateItemByType.
enum SETTING_ITEM_KIND {
    SETTING_ITEM_KIND_NORMAL = 0,
    SETTING_ITEM_KIND_MENU = 1,
    SETTING_ITEM_KIND_RADIO = 2,
    SETTING_ITEM_KIND_BLUETOOTH = 4,
    SETTING_ITEM_KIND_BLUETOOTH_DEVICE_LIST = 5,
};

// A copyable value; destroying it never touches the widget, which stays the page's.
struct QWidgetPair {
    QString strLabel;
    QWidget* pWidget = nullptr;
    QString strAction;
    int nDataIndex = -1;
    int nItemType = SETTING_ITEM_KIND_NORMAL;
    std::string strIcon; // under ThemePicture::MENU_ICON_DIR
    bool bShowIcon = false;
    bool bAddIndex = false;
    bool bPressEffect = false;
    bool bSelectWhiteWord = false;
    QVariant varData; // BluetoothAddData for Bluetooth rows
    bool bAlignRight = false;
    std::string strConfigId;
};

inline const QColor SETTING_ITEM_PRESS_COLOR(Qt::white);
inline const QColor SETTING_ITEM_NORMAL_COLOR(Qt::black);

// ---- Pure helpers (no painting) ----

// "n." before the text: a label X numbered 1 becomes "1.X".
BASEUI_TEST_EXPORT QString SettingItem_IndexedLabel(int nNumber, const QString& strText);

// White texts while pressed (with the press effect), else while selected (with white words).
BASEUI_TEST_EXPORT bool SettingItem_IsWhiteText(bool bPressEffect, bool bDown, bool bSelectWhiteWord, bool bSelected);

struct SettingItemLayout {
    QRect rcLabel;
    QRect rcWidget; // null without a value widget
};

// Row of size `row` with content insets left and right; the value widget is nWidgetHeight high,
// bFullHeight (check boxes) stretches it to the row's height from the same top.
BASEUI_TEST_EXPORT SettingItemLayout SettingItem_Layout(const QSize& row, int nLeft, int nRight, bool bHasWidget,
                                                        int nWidgetHeight, bool bFullHeight);

class QStylePainter;

class BASEUI_EXPORT CSettingItem : public CListItem
{
    Q_OBJECT
public:
    CSettingItem(QWidget* parent, IListItemAction* pAction);
    CSettingItem(QWidget* parent, const QString& strLabel, QWidget* pWidget, const QString& strAction, int nDataIndex,
                 bool bAddIndex);
    CSettingItem(QWidget* parent, QWidgetPair pair, bool bUseAddIndex);
    ~CSettingItem() override;

    static int GetSettingItemType() { return LIST_ITEM_TYPE_SETTING; }

    void Init();
    void SetLabText(const QString& strText);
    // Numbers the label by the row's data index (when the row numbers itself and has one).
    void AddIndex();
    // Numbers the label by n, whatever the row's own setting.
    void AddIndex(int n);

    void SetClickEffect(bool bEffect) { SetNeedDrawClickBG(bEffect); }
    void SetHasPressEffect(bool bEffect) { m_bPressEffect = bEffect; }
    void SetClickBg(const std::string& strPicture) { m_strClickBg = strPicture; }
    // Text colour of label and value widget: white or black.
    void SetSelectWhiteWord(bool bWhite);

    QString GetLabText() const { return m_strLabel; }
    // Made on first use (the row's first show makes it too).
    QLabel* GetLabel() const;
    QWidget* GetWidget() const { return m_pWidget; }
    // The value widget leaves the row: hidden, it goes back to the parent it had before the row
    // adopted it (or has none), so that it outlives the row; null when none.
    QWidget* TakeWidget();
    QString GetActionText() const { return m_strAction; }
    void SetActionText(const QString& strAction) { m_strAction = strAction; }
    bool IsAddIndex() const { return m_bAddIndex; }
    bool HasPressEffect() const { return m_bPressEffect; }
    bool IsSelectWhiteWord() const { return m_bSelectWhiteWord; }
    std::string GetClickBg() const { return m_strClickBg; }
    // The colour the texts have now.
    bool IsWhiteText() const { return m_bWhiteText; }
    // A row the keys stop at without a field: a menu row (its arrow) with an action and no field that
    // takes the focus. Selected, it is drawn chosen and OK runs its action. Plain rows without a field
    // stay rows the keys pass over.
    bool IsActionStop() const;
    bool IsKeySelected() const { return IsSelected() && IsActionStop(); }

    void ClearContent() override;
    void SetSelected(bool bSelected) override;
    void Relayout() override;
    virtual void ChangeStyleByPressAndSelectedState();

protected:
    bool eventFilter(QObject* pObj, QEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;
    void hideEvent(QHideEvent* pEvent) override;

    // Re-parents the widget to the row and filters its events.
    void AdoptWidget(QWidget* pWidget);
    // The content insets of the list; 0 and 0 without one.
    void GetContentInsets(int& nLeft, int& nRight) const;
    const char* ClickBgOrNull() const { return m_strClickBg.empty() ? nullptr : m_strClickBg.c_str(); }
    // An action row chosen by the keys shows the selection behind white texts, as every selected row.
    void PaintKeySelection(QStylePainter& painter);

    QString m_strLabel;
    QLabel* m_pLabel = nullptr;
    // Guarded: the widget belongs to the application's page, which may delete it first.
    QPointer<QWidget> m_pWidget;
    QString m_strAction;
    bool m_bAddIndex = true;
    bool m_bPressEffect = true;
    bool m_bSelectWhiteWord = false;
    std::string m_strClickBg;

    // The label, made now if the row has none yet.
    QLabel* EnsureLabel();

private:
    void showIndexed(int n);
    void setShownLabel(const QString& strText);
    void InitCommon();
    void InitFromTexts(const QString& strLabel, QWidget* pWidget, int nDataIndex);

    QString m_strShownLabel; // what the label shows (the number with a space after it)
    bool m_bWhiteText = false;
    bool m_bColourApplied = false; // the palettes carry m_bWhiteText's colour
    int m_nCheckBoxHeight = 0;
    // Who the value widget belonged to before the row adopted it: it goes back there when taken.
    QPointer<QWidget> m_pWidgetOwner;
};
