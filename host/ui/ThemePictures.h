#pragma once
// Every theme picture the code draws, as a device path, in one place. A picture that does not load
// is not drawn, so a mistyped path would go unnoticed: the library, the host and phone-sim take
// their paths from here, theme-gen draws each one of THEME_PICTURES, and tst_theme checks that it
// did. Pictures named at run time (menu icons by the menu files, stock pictures by number) lie in
// the directories at the end.
#define THEME_ROOT "/phone/resource/theme/WrenImage/"
#define THEME1_ROOT THEME_ROOT "Theme1/"
#define THEME_COMMON THEME_ROOT "common/"

namespace ThemePicture {
// Backgrounds of the main menu and the sub menu.
inline constexpr char MENU_BG[] = THEME_COMMON "general/Menu_bg.png";
inline constexpr char SUBMENU_BG[] = THEME_COMMON "general/submenu_bg.png";

// Soft keys.
inline constexpr char SOFTKEY_BG[] = THEME_COMMON "softkey/softkey_bg.png";
inline constexpr char SOFTKEY_PRESS[] = THEME_COMMON "softkey/softkey_press.png";
inline constexpr char SOFTKEY_SAVE[] = THEME_COMMON "softkey/save.png";
inline constexpr char SOFTKEY_IME_DELETE[] = THEME_COMMON "softkey/ime_delete.png";
inline constexpr char SOFTKEY_ZERO_NEXT[] = THEME_COMMON "softkey/softkey_zero_next.png";

// The current icon of the icon view.
inline constexpr char MENU_ICON_SELECT[] = THEME_COMMON "menu/menu_icon_select.png";

// List rows, titles and lines.
inline constexpr char LIST_ITEM_CLICK_BG[] = THEME1_ROOT "list_item_click_bg.png";
inline constexpr char SETTING_LIST_SELECT_TOP[] = THEME1_ROOT "setting_list_select_top.png";
inline constexpr char SETTING_LIST_SELECT_MIDDLE[] = THEME1_ROOT "setting_list_select_middle.png";
inline constexpr char SETTING_LIST_SELECT_BOTTOM[] = THEME1_ROOT "setting_list_select_bottom.png";
inline constexpr char LIST_RIGHT_LINE[] = THEME1_ROOT "list_right_line.png";
inline constexpr char LIST_LEFT_LINE[] = THEME1_ROOT "list_left_line.png";
inline constexpr char LIST_TITLE_BG[] = THEME1_ROOT "list_title_bg.png";
inline constexpr char LIST_ITEM_ENTER[] = THEME1_ROOT "list_item_enter.png";
inline constexpr char LIST_ITEM_INFO[] = THEME1_ROOT "list_item_info.png";
inline constexpr char LIST_ITEM_INFO_CLICK[] = THEME1_ROOT "list_item_info_click.png";
inline constexpr char DIALING_SEPARATOR[] = THEME1_ROOT "dialing_separator.png";

// Page control.
inline constexpr char PAGE_CTRL_TOP[] = THEME1_ROOT "page_ctrl_top.png";
inline constexpr char PAGE_CTRL_MID[] = THEME1_ROOT "page_ctrl_mid.png";
inline constexpr char PAGE_CTRL_BOTTOM[] = THEME1_ROOT "page_ctrl_bottom.png";
inline constexpr char PAGE_CTRL_UP_CLICK[] = THEME1_ROOT "page_ctrl_up_click.png";
inline constexpr char PAGE_CTRL_DOWN_CLICK[] = THEME1_ROOT "page_ctrl_down_click.png";
inline constexpr char PAGE_CTRL_UP[] = THEME1_ROOT "page_ctrl_up.png";
inline constexpr char PAGE_CTRL_DOWN[] = THEME1_ROOT "page_ctrl_down.png";

// Edit fields and the combo box popup.
inline constexpr char EDIT_FIELD[] = THEME1_ROOT "edit_contact_info.png";
inline constexpr char EDIT_FIELD_FOCUS[] = THEME1_ROOT "edit_contact_info_focus.png";
inline constexpr char COMBO_LIST_UP[] = THEME1_ROOT "combo_list_up_backgroud.png";
inline constexpr char COMBO_LIST_MID[] = THEME1_ROOT "combo_list_mid_backgroud.png";
inline constexpr char COMBO_LIST_DOWN[] = THEME1_ROOT "combo_list_down_backgroud.png";

// Check marks and radio buttons.
inline constexpr char CHECK_NORMAL[] = THEME_COMMON "icon/check_normal.png";
inline constexpr char CHECK_SELECT[] = THEME_COMMON "icon/check_select.png";
inline constexpr char RADIO_OFF[] = THEME_COMMON "widget/radio_off.png";
inline constexpr char RADIO_ON[] = THEME_COMMON "widget/radio_on.png";

// Bluetooth rows.
inline constexpr char BLUE_ICON[] = THEME_COMMON "blue/blue_icon.png";
inline constexpr char BLUE_ICON_WHITE[] = THEME_COMMON "blue/blue_icon_white.png";
inline constexpr char AUTO_BLUE_ICON[] = THEME_COMMON "blue/auto_blue_icon.png";
inline constexpr char AUTO_BLUE_ICON_WHITE[] = THEME_COMMON "blue/auto_blue_icon_white.png";
inline constexpr char BLUE_MORE[] = THEME_COMMON "blue/blue_more.png";
inline constexpr char BLUE_MORE_WHITE[] = THEME_COMMON "blue/blue_more_white.png";
inline constexpr char BLUE_MORE_PRESS[] = THEME_COMMON "blue/blue_more_press.png";

// Popups.
inline constexpr char OPTION_BACKGROUND[] = THEME_COMMON "widget/option_background.png";
inline constexpr char BUTTON_ROW[] = THEME_COMMON "button/btn_message.png";

// Contacts: the default photo and the presence marks.
inline constexpr char CONTACT_DEFAULT[] = THEME_COMMON "contacts/icon/default.png";
inline constexpr char PRESENCE_ONLINE[] = THEME_COMMON "icon/icon_presence_online.png";
inline constexpr char PRESENCE_AWAY[] = THEME_COMMON "icon/icon_presence_away.png";
inline constexpr char PRESENCE_BUSY[] = THEME_COMMON "icon/icon_presence_busy.png";
inline constexpr char PRESENCE_OFFLINE[] = THEME_COMMON "icon/icon_presence_offline.png";

// Tree rows.
inline constexpr char TREE_EXPAND[] = THEME_COMMON "icon/tree_expand.png";
inline constexpr char TREE_CURL[] = THEME_COMMON "icon/tree_curl.png";
inline constexpr char TREE_GROUP[] = THEME_COMMON "icon/tree_group.png";
inline constexpr char TREE_CONTACT[] = THEME_COMMON "icon/tree_contact.png";

// Directories of pictures named at run time.
inline constexpr char MENU_ICON_DIR[] = THEME_COMMON "menu/";
inline constexpr char STOCK_DIR[] = THEME_COMMON "stock/";

// The path below the theme root, as theme-gen writes it.
constexpr const char* UnderRoot(const char* path)
{
    return path + sizeof(THEME_ROOT) - 1;
}
}

// Every named picture above, for theme-gen and its test.
inline constexpr const char* THEME_PICTURES[] = {
    ThemePicture::MENU_BG,
    ThemePicture::SUBMENU_BG,
    ThemePicture::SOFTKEY_BG,
    ThemePicture::SOFTKEY_PRESS,
    ThemePicture::SOFTKEY_SAVE,
    ThemePicture::SOFTKEY_IME_DELETE,
    ThemePicture::SOFTKEY_ZERO_NEXT,
    ThemePicture::MENU_ICON_SELECT,
    ThemePicture::LIST_ITEM_CLICK_BG,
    ThemePicture::SETTING_LIST_SELECT_TOP,
    ThemePicture::SETTING_LIST_SELECT_MIDDLE,
    ThemePicture::SETTING_LIST_SELECT_BOTTOM,
    ThemePicture::LIST_RIGHT_LINE,
    ThemePicture::LIST_LEFT_LINE,
    ThemePicture::LIST_TITLE_BG,
    ThemePicture::LIST_ITEM_ENTER,
    ThemePicture::LIST_ITEM_INFO,
    ThemePicture::LIST_ITEM_INFO_CLICK,
    ThemePicture::DIALING_SEPARATOR,
    ThemePicture::PAGE_CTRL_TOP,
    ThemePicture::PAGE_CTRL_MID,
    ThemePicture::PAGE_CTRL_BOTTOM,
    ThemePicture::PAGE_CTRL_UP_CLICK,
    ThemePicture::PAGE_CTRL_DOWN_CLICK,
    ThemePicture::PAGE_CTRL_UP,
    ThemePicture::PAGE_CTRL_DOWN,
    ThemePicture::EDIT_FIELD,
    ThemePicture::EDIT_FIELD_FOCUS,
    ThemePicture::COMBO_LIST_UP,
    ThemePicture::COMBO_LIST_MID,
    ThemePicture::COMBO_LIST_DOWN,
    ThemePicture::CHECK_NORMAL,
    ThemePicture::CHECK_SELECT,
    ThemePicture::RADIO_OFF,
    ThemePicture::RADIO_ON,
    ThemePicture::BLUE_ICON,
    ThemePicture::BLUE_ICON_WHITE,
    ThemePicture::AUTO_BLUE_ICON,
    ThemePicture::AUTO_BLUE_ICON_WHITE,
    ThemePicture::BLUE_MORE,
    ThemePicture::BLUE_MORE_WHITE,
    ThemePicture::BLUE_MORE_PRESS,
    ThemePicture::OPTION_BACKGROUND,
    ThemePicture::BUTTON_ROW,
    ThemePicture::CONTACT_DEFAULT,
    ThemePicture::PRESENCE_ONLINE,
    ThemePicture::PRESENCE_AWAY,
    ThemePicture::PRESENCE_BUSY,
    ThemePicture::PRESENCE_OFFLINE,
    ThemePicture::TREE_EXPAND,
    ThemePicture::TREE_CURL,
    ThemePicture::TREE_GROUP,
    ThemePicture::TREE_CONTACT,
};
