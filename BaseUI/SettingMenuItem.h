#pragma once
// The menu row of settings pages: label, optional menu icon, optional value and the arrow that
// says the row opens a further page. Made from a page's record or from a menu entry.
#include "baseui_export.h"
#include "ThemePictures.h"
#include "BaseUI/SettingItem.h"
#include "ButtonWrapper.h"

#include <QPixmap>

struct MenuItemData;

struct SettingMenuItemLayout {
    QRect rcLabel;
    QRect rcWidget; // null without a value widget
    QRect rcEnter;  // the arrow
};

// Row of size `row`, content insets left and right; bHasIcon only for an icon that loaded.
BASEUI_TEST_EXPORT SettingMenuItemLayout SettingMenuItem_Layout(const QSize& row, int nLeft, bool bHasIcon,
                                                                bool bHasWidget, int nWidgetHeight, bool bAlignRight);
// Where the icon of that size is drawn: at the content inset, at most 29 by 26, centred on a
// 26-pixel band.
BASEUI_TEST_EXPORT QRect SettingMenuItem_IconRect(const QSize& row, int nLeft, const QSize& icon);

class BASEUI_EXPORT CSettingMenuItem : public CSettingItem
{
    Q_OBJECT
public:
    CSettingMenuItem(QWidget* parent, MenuItemData* pData, bool bShowIcon = false, int nDataIndex = -1,
                     bool bAddIndex = false, bool bAlignRight = false);
    CSettingMenuItem(QWidget* parent, QWidgetPair& pair);
    ~CSettingMenuItem() override;

    static int GetSettingMenuItemType() { return LIST_ITEM_TYPE_SETTING_MENU; }

    // Takes action and label from the entry; with bShowIcon also its icon.
    void setData(MenuItemData* pData, bool bShowIcon);
    // Shows the picture at path as the icon when it loads; an empty path does nothing.
    void AddIcon(const char* path);

    bool IsShowIcon() const { return m_bShowIcon; }
    bool IsAlignRight() const { return m_bAlignRight; }
    // Whether the row shows an icon: wanted and loaded.
    bool HasIcon() const { return m_bShowIcon && !m_pmIcon.isNull(); }
    QRect GetEnterRect() const { return m_btnEnter.GetRect(); }

    void Relayout() override;

protected:
    void paintEvent(QPaintEvent* pEvent) override;

    void LoadIcon(const std::string& strPath);

    CButtonWrapper m_btnEnter;
    QPixmap m_pmIcon;
    bool m_bShowIcon = false;
    bool m_bAlignRight = false;
};
