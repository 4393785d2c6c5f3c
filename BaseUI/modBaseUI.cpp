#include "BaseUI/modBaseUI.h"

#include "BaseUI/DlgPageMenu.h"
#include "BaseUI/qIconView.h"
#include "AppLog.h"
#include "BaseDialog.h"
#include "LanguageHelper.h"
#include "MenuController.h"
#include "SettingService.h"
#include "UIManager.h"

#include <cstdio>
#include <vector>

namespace {
// Consulted for BaseUI_OpenSubPage. A name added here stays unknown to CreatePage, which searches
// pageTable() instead.
std::map<std::string, std::string> s_mapPageName;
// Next suffixes for the instance names of sub menus and page menus. They only go up, so a sub menu
// opened over another one gets a name of its own.
int iSubMenuID = 0;
int iPageMenuID = 0;

// The VLAN pages learn from this which port they show; static so that a page may keep the pointer.
const int kVlanWan = 0;
const int kVlanPc = 1;

struct PageRow {
    std::vector<const char*> exact; // names matched exactly
    std::vector<const char*> has;   // names matched as substrings
    const char* className;
    bool instanceIsClass; // rows 2 to 17
    const int* before;    // BeforeSetSubPage argument right after creation, or null
};

// Tested in this order; the first row that matches wins.
const std::vector<PageRow>& pageTable()
{
    static const std::vector<PageRow> rows = {
        {{"network"}, {}, "CDlgAnonymousCall", false, nullptr},
        {{"callControl"}, {}, "CDlgCallControl", true, nullptr},
        {{"ARLineSelect"}, {}, "CDlgARLineSelect", true, nullptr},
        {{"AWLineSelect"}, {}, "CDlgAWLineSelect", true, nullptr},
        {{"ROLineSelect"}, {}, "CDlgROLineSelect", true, nullptr},
        {{"HNLineSelect"}, {}, "CDlgHNLineSelect", true, nullptr},
        {{"SRPLineSelect"}, {}, "CDlgSRPLineSelect", true, nullptr},
        {{"anywhere"}, {}, "CDlgAnyWhereLocationList", true, nullptr},
        {{"anywhere_new"}, {}, "CDlgAnyWhereLocationNew", true, nullptr},
        {{"anywhere_Edit"}, {}, "CDlgAnyWhereLocationEdit", true, nullptr},
        {{"remote_office"}, {}, "CDlgRemoteOfficeNew", true, nullptr},
        {{"simultaneous_ring"}, {}, "CDlgSimultaneousRingNumbers", true, nullptr},
        {{"simultaneous_ring_new"}, {}, "CDlgSimultaneousRingNew", true, nullptr},
        {{"GroupNightForward"}, {}, "CDlgGroupNightFWD", true, nullptr},
        {{"GroupNightForward_LineSelect"}, {}, "CDlgGroupNightFWDLineSelect", true, nullptr},
        {{"Mobility"}, {}, "CDlgMobility", true, nullptr},
        {{"Mobility_LineSelect"}, {}, "CDlgMobilityLineSelect", true, nullptr},
        {{"phone"}, {}, "CDlgDoNotDisturb", false, nullptr},
        {{"advanced_call_feature_auto_redial"}, {}, "CDlgAutoRedial", false, nullptr},
        {{"call_forward_always_forward"}, {}, "CDlgAlwaysForward", false, nullptr},
        {{"call_forward_busy_forward"}, {}, "CDlgBusyForward", false, nullptr},
        {{"call_forward_no_answer_forward"}, {}, "CDlgNoAnswerForward", false, nullptr},
        {{"call_waiting"}, {}, "CDlgCallWaiting", false, nullptr},
        {{"dnd"}, {}, "CDlgDoNotDisturb", false, nullptr},
        {{"intercom"}, {}, "CDlgIntercom", false, nullptr},
        {{"language"}, {}, "CDlgLanguage", false, nullptr},
        {{"userMode"}, {}, "CDlgAuthority", false, nullptr},
        {{"date_and_time_format"}, {}, "CDlgDateTimeFormat", false, nullptr},
        {{"date_and_time_dhcp_time"}, {}, "CDlgDHCPTime", false, nullptr},
        {{"date_and_time_general"}, {}, "CDlgDateTimeGeneral", false, nullptr},
        {{"set_password"}, {}, "CDlgSetPassword", false, nullptr},
        {{}, {"anonymous_call_line"}, "CDlgAnonymousCall", false, nullptr},
        {{"broadsoft_directory_item_1", "broadsoft_directory_item_2", "broadsoft_directory_item_3",
          "broadsoft_directory_item_4", "broadsoft_directory_item_5", "broadsoft_directory_item_6"},
         {},
         "CDlgBroadsoftDirectory",
         false,
         nullptr},
        {{"broadsoft_call_log_item_1", "broadsoft_call_log_item_2", "broadsoft_call_log_item_3",
          "broadsoft_call_log_item_4"},
         {},
         "CDlgBroadsoftCalllog",
         false,
         nullptr},
        {{"advanced_call_feature_call_completion"}, {}, "CDlgCallCompletion", false, nullptr},
        {{"advanced_call_feature_general"}, {}, "CDlgGeneral", false, nullptr},
        {{"advanced_call_feature_hotline"}, {}, "CDlgHotline", false, nullptr},
        {{"advanced_call_feature_default_account"}, {}, "CDlgDefaultAccount", false, nullptr},
        {{}, {"dss_key"}, "CDlgDssKey", false, nullptr},
        {{"status_general"}, {}, "CDlgStatusGeneral", false, nullptr},
        {{"status_network"}, {}, "CDlgStatusNetwork", false, nullptr},
        {{"status_phone"}, {}, "CDlgStatusPhone", false, nullptr},
        {{"status_rtp"}, {}, "CDlgStatusRTP", false, nullptr},
        {{}, {"line_key_item_", "memory_key_item_", "expand_key_item_"}, "CDlgDssKey", false, nullptr},
        {{"status_accounts", "account_list"}, {}, "CDlgStatusAccounts", false, nullptr},
        {{"auto_answer"}, {}, "CDlgAutoAnswer", false, nullptr},
        {{}, {"account_"}, "CDlgAccount", false, nullptr},
        {{"network_wvlan"}, {}, "CDlgNetwork_VLAN", false, &kVlanWan},
        {{"network_pcvlan"}, {}, "CDlgNetwork_VLAN", false, &kVlanPc},
        {{"network_router"}, {}, "CDlgNetworkRouter", false, nullptr},
        {{"network_dhcp_server"}, {}, "CDlgNetworkDHCPServer", false, nullptr},
        {{"network_wweb_server"}, {}, "CDlgNetworkWebServer", false, nullptr},
        {{"network_wvpn"}, {}, "CDlgNetwork_VPN", false, nullptr},
        {{"network_w802.1x"}, {}, "CDlgNetworkX_Mode", false, nullptr},
        {{"network_wan_port"}, {}, "CDlgNetworkWANPort", false, nullptr},
        {{"auto_provision"}, {}, "CDlgAutoProvision", false, nullptr},
        {{"set_aes_key"}, {}, "CDlgSetAESKey", false, nullptr},
        {{"FWD_international"}, {}, "CDlgFWDInternational", false, nullptr},
        {{"door_phone_operation", "door_phone_setting_1", "door_phone_setting_2"}, {}, "CDlgDoorPhone", false, nullptr},
        {{"ip_camera_operation", "ip_camera_setting_1", "ip_camera_setting_2"}, {}, "CDlgIpCamera", false, nullptr},
        {{"sound_general"}, {}, "CDlgSoundGeneral", false, nullptr},
        {{"sound_ringtone"}, {}, "CDlgRingtone", false, nullptr},
        {{"display_general"}, {}, "CDlgDisplayGeneral", false, nullptr},
        {{"display_wallpaper"}, {}, "CDlgDisplayWallpaper", false, nullptr},
        {{"display_theme"}, {}, "CDlgDisplayTheme", false, nullptr},
        {{"display_screen_saver"}, {}, "CDlgDisplayScreenSaver", false, nullptr},
        {{"display_photo_manager"}, {}, "CDlgDisplayPhoto", false, nullptr},
        {{"view_voice_mail"}, {}, "CDlgViewVoiceMail", false, nullptr},
        {{"set_voice_mail"}, {}, "CDlgSetVoiceMail", false, nullptr},
        {{"reset_to_factory"}, {}, "CDlgResetToFactory", false, nullptr},
        {{"reboot_page"}, {}, "CDlgRebootPage", false, nullptr},
        {{"video_global"}, {"video_line"}, "CDlgVideoSetting", false, nullptr},
        {{"disposition_code"}, {}, "CDlgACDDispositionCode", false, nullptr},
        {{"emergency_escalation"}, {}, "CDlgACDEscalateTo", false, nullptr},
        {{"initial_state"}, {}, "CDlgACDInitialState", false, nullptr},
        {{"unavailable_reason"}, {}, "CDlgACDUnavailableReason", false, nullptr},
        {{"acd_status_select"}, {}, "CDlgACDStatusSelect", false, nullptr},
        {{"hoteling_login"}, {}, "CDlgHotelingLogin", false, nullptr},
        {{"call_forward_for_custom"}, {}, "CDlgCustomForward", false, nullptr},
        {{"call_forward_option"}, {}, "CDlgCustomForwardOption", false, nullptr},
        {{"status_ip_mode_status"}, {}, "CDlgIPModeStatus", false, nullptr},
        {{"network_wan_port_option"}, {}, "CDlgWanPortOption", false, nullptr},
        {{"dnd_custom"}, {}, "CDlgDNDCustom", false, nullptr},
        {{"unlock_pin"}, {}, "CDlgUnlockPIN", false, nullptr},
        {{"key_guard_lock"}, {}, "CDlgKeyGuardLock", false, nullptr},
        {{"contrast"}, {}, "CDlgContrast", false, nullptr},
        {{"enter_password"}, {}, "CDlgAskPassword", false, nullptr},
        {{"bluetooth"}, {}, "CDlgBluetoothMenu", false, nullptr},
        {{"hotdesk_base"}, {}, "CDlgHotDeskBase", false, nullptr},
        {{"my_status"}, {}, "CDlgMyStatus", false, nullptr},
        {{"dsskey_frame"}, {}, "CDlgDsskeyFrame", false, nullptr},
        {{"my_device_information"}, {}, "CDlgBluetoothDetail", false, nullptr},
        {{"autop_code_authorized"}, {}, "CDlgAutoPCodeAuthorized", false, nullptr},
    };
    return rows;
}

// Walks the table from the top and returns the first matching row, with its position counted from
// 1 in rowNumber; no match gives null and 0. For example, memory_key_item_3 equals no exact name
// and ends at the row with the substring memory_key_item_. Upper and lower case count as
// different.
const PageRow* matchRow(const std::string& page, int* rowNumber)
{
    int n = 0;
    for (const PageRow& row : pageTable()) {
        ++n;
        for (const char* name : row.exact)
            if (page == name) {
                *rowNumber = n;
                return &row;
            }
        // Substrings come after this row's exact names but before the exact names of later rows.
        for (const char* part : row.has)
            if (page.find(part) != std::string::npos) {
                *rowNumber = n;
                return &row;
            }
    }
    *rowNumber = 0;
    return nullptr;
}

// Gives CDlgSubMenu_0, then CDlgSubMenu_1 and so on. The counter advances even if the dialog is
// then not created, so no number is handed out twice.
std::string nextInstanceName(const char* className, int& counter)
{
    char name[64];
    std::snprintf(name, sizeof name, "%s_%d", className, counter);
    ++counter;
    return name;
}

// Null when the top window is not a sub menu; callers take that as having no place to put a page.
CDlgSubMenu* topSubMenu()
{
    return qobject_cast<CDlgSubMenu*>(UIManager_GetTopWindow());
}

// Makes the sub menu of a record: mode, data, shown. Null when the host cannot make it.
CDlgSubMenu* createSubMenu(PAGE_MODE mode, const std::string& action)
{
    auto* menu = qobject_cast<CDlgSubMenu*>(
        UIManager_CreatePrivateDlg("CDlgSubMenu", nextInstanceName("CDlgSubMenu", iSubMenuID), true));
    if (!menu)
        return nullptr;
    menu->SetPageMode(mode);
    // The pointer given to SetData is good only until this function returns, because data is a
    // local copy.
    std::string data = action;
    menu->SetData(&data);
    UIManager_UpdateWnd(menu);
    // Raised only if the update has left the menu hidden. runOpenSubPage and
    // BaseUI_CreateSubMenuWithSubPage go on to a lookup through topSubMenu(), so they count on
    // this menu being the top window by now.
    if (menu->isHidden())
        UIManager_SetTopWindow(menu);
    return menu;
}

// How the menu controller's click actions open the library's screens.
bool runOpenMenu(const std::string& action, const std::string&)
{
    NS_MENU::CMenuController* controller = NS_MENU::CMenuController::GetInstance();
    const std::string view = controller->GetMenuView(action);
    if (view == "icon") {
        // An icon level replaces the grid of the main menu, which records it as a level of its history.
        auto* menu = qobject_cast<CDlgMenu*>(UIManager_GetPrivateDlg("CDlgMenu"));
        if (menu && menu->GetIconView() && menu->GetCurrentAction() != action)
            menu->GetIconView()->clear();
        return BaseUI_CreateMenu(action, true);
    }
    if (view == "list")
        return BaseUI_CreateSubMenu(action, 0);
    HOST_LOG(Menu, Warning, "no menu behind '%s'", action.c_str());
    return false;
}

bool runOpenSubPage(const std::string& action, const std::string&)
{
    if (topSubMenu() || action == "OpenSubPage(reboot)")
        return BaseUI_CreateSubPage(action, 0);
    // From any other screen (the main menu): a sub menu of its own shows the page.
    CDlgSubMenu* menu = createSubMenu(PAGE_MODE_NORMAL, action);
    if (!menu)
        return false;
    if (!BaseUI_CreateSubPage(action, 0)) {
        HOST_LOG(Menu, Warning, "no page behind '%s'", action.c_str());
        UIManager_PutPrivateDlg(menu);
        return false;
    }
    return true;
}

// Passes -1 so that no entry is preselected. Unlike runOpenSubPage it does not make a sub menu,
// and returns false when none is on top.
bool runOpenPage(const std::string& action, const std::string&)
{
    return BaseUI_CreatePageMenu(action, -1);
}
}

void BaseUI_RegisterDlgClass()
{
    // The names registered here are the strings that createSubMenu, BaseUI_CreatePageMenu and
    // runOpenMenu ask the UI manager for, so both places must change together.
    CDialogFactory::RegisterDialog(QStringLiteral("CDlgMenu"), &CDlgMenu::CreateInstance);
    CDialogFactory::RegisterDialog(QStringLiteral("CDlgSubMenu"), &CDlgSubMenu::CreateInstance);
    CDialogFactory::RegisterDialog(QStringLiteral("CDlgPageMenu"), &CDlgPageMenu::CreateInstance);

    // These names are also rows of pageTable() with the same classes, so each page can open in a
    // window of its own as well as inside a sub menu.
    AddPageNameMap("hoteling_login", "CDlgHotelingLogin");
    AddPageNameMap("disposition_code", "CDlgACDDispositionCode");
    AddPageNameMap("emergency_escalation", "CDlgACDEscalateTo");
    AddPageNameMap("unavailable_reason", "CDlgACDUnavailableReason");
    AddPageNameMap("autop_code_authorized", "CDlgAutoPCodeAuthorized");

    NS_MENU::CMenuController* controller = NS_MENU::CMenuController::GetInstance();
    controller->SetActionRunner("OpenMenu", runOpenMenu);
    controller->SetActionRunner("OpenSubPage", runOpenSubPage);
    controller->SetActionRunner("OpenPage", runOpenPage);
}

// std::map::insert leaves an existing entry untouched. A name added before BaseUI_RegisterDlgClass
// runs therefore wins over the built-in class for that name.
void AddPageNameMap(const std::string& page, const std::string& className)
{
    s_mapPageName.insert({page, className});
}

namespace {
std::string registeredClassName(const std::string& page)
{
    const auto it = s_mapPageName.find(page);
    return it == s_mapPageName.end() ? std::string() : it->second;
}
}

std::string BaseUI_GetPageClassName(const std::string& page)
{
    // The table's names used to answer "" here although a menu click opens them.
    std::string className = registeredClassName(page);
    if (className.empty())
        className = BaseUI_MatchPageName(page).className;
    return className;
}

bool BaseUI_IsPageNameKnown(const std::string& page)
{
    return !BaseUI_GetPageClassName(page).empty();
}

std::vector<PageTableRow> BaseUI_PageTableRows()
{
    std::vector<PageTableRow> rows;
    for (const PageRow& row : pageTable())
        rows.push_back({std::vector<std::string>(row.exact.begin(), row.exact.end()),
                        std::vector<std::string>(row.has.begin(), row.has.end()), row.className});
    return rows;
}

bool BaseUI_OpenSubPage(const std::string& page, void* pBefore, void* pAfter)
{
    // Only the registered names: a table name opens inside a sub menu (BaseUI_CreateSubPage).
    const std::string className = registeredClassName(page);
    if (page.empty())
        return false;
    CBaseDialog* dlg = UIManager_GetPrivateDlg(className);
    // A page that a sub menu shows stays there: this page is another one.
    if (dlg && qobject_cast<CBaseDialog*>(dlg->parentWidget()))
        dlg = nullptr;
    if (!dlg)
        dlg = UIManager_CreatePrivateDlg(className, "", true);
    if (!dlg)
        return false;
    auto* subPage = qobject_cast<CDlgBaseSubPage*>(dlg);
    if (!dlg->inherits("CDlgBaseSubPage") || !subPage)
        return false;
    // A window of its own: the title a sub menu would give it (its page's menu entry), and the soft
    // keys the page draws itself.
    if (subPage->m_strWindowTitle.isEmpty())
        subPage->m_strWindowTitle = GetLanguageHelper()->TranslateText(
            NS_MENU::CMenuController::GetInstance()->GetTitleByClickAction("OpenSubPage(" + page + ")").c_str());
    subPage->SetShownAlone(true);
    UIManager_SetTopWindow(subPage);
    subPage->BeforeSetSubPage(pBefore);
    UIManager_UpdateWnd(subPage);
    subPage->AfterSetSubPage(pAfter);
    return true;
}

bool BaseUI_CreateSubMenu(const SubMenuData& data, int index)
{
    CDlgSubMenu* menu = createSubMenu(data.ePageMode, data.strMenuAction);
    if (!menu)
        return false;
    menu->SetSubMenuData(data);
    // A negative index selects nothing here, so whatever SetSubMenuData chose stays.
    if (index >= 0)
        menu->SelectItemIndex(index, false);
    return true;
}

// The index travels inside the record, and -1 goes as the argument so that the overload above does
// not make a selection of its own.
bool BaseUI_CreateSubMenu(std::string action, int iIndex)
{
    return BaseUI_CreateSubMenu(SubMenuData(iIndex, nullptr, nullptr, PAGE_MODE_NORMAL, action), -1);
}

bool BaseUI_CreateSubMenu(std::string action, std::string item, int index, PAGE_MODE mode)
{
    CDlgSubMenu* menu = createSubMenu(mode, action);
    if (!menu)
        return false;
    menu->SetCurrentItem(QString::fromStdString(item));
    // Index 0 counts as not given and keeps the entry set by name; another index is selected on
    // top of it.
    if (index != 0)
        menu->SelectItemIndex(index, false);
    return true;
}

bool BaseUI_CreateSubMenuWithSubPage(const SubMenuData& menuData, const SubMenuData& pageData, bool useItem,
                                     const std::string& item)
{
    // Both actions are needed; when one is empty nothing is created.
    if (menuData.strMenuAction.empty() || pageData.strMenuAction.empty())
        return false;
    CDlgSubMenu* menu = createSubMenu(menuData.ePageMode, menuData.strMenuAction);
    if (!menu)
        return false;
    // Selecting the entry must not open that entry's page: the page comes below.
    menu->DisconnectMenuView();
    if (useItem) {
        // The entry is chosen by name here, so the record carries index -1 and null data pointers,
        // and the index and pointers of menuData are not used.
        menu->SetSubMenuData(SubMenuData(-1, nullptr, nullptr, PAGE_MODE_NORMAL, menuData.strMenuAction));
        menu->SetCurrentItem(QString::fromStdString(item));
    } else {
        menu->SetSubMenuData(menuData);
    }
    // Connected again only after the entry is selected, so that later choices in the menu open
    // their pages.
    menu->ConnectMenuView();
    // The result is not passed on: true tells the caller that the sub menu is open, not that the
    // page is.
    BaseUI_CreateSubPage(pageData);
    return true;
}

bool BaseUI_CreateSubPage(const SubMenuData& data)
{
    const std::string& action = data.strMenuAction;
    if (action == "OpenSubPage(reboot)") {
        SettingUI_ConfirmToReboot();
        return true;
    }
    HOST_LOG(Menu, Info, "BaseUI_CreateSubPage\n");
    CDlgSubMenu* menu = topSubMenu();
    if (!menu)
        return false;
    static const std::string kPrefix = "OpenSubPage(";
    const auto at = action.find(kPrefix);
    std::string pageName;
    std::string openAction;
    if (at != std::string::npos) {
        const size_t start = at + kPrefix.size();
        pageName = action.size() > start ? action.substr(start, action.size() - 1 - start) : std::string();
        openAction = action;
    } else {
        pageName = action;
        openAction = kPrefix + pageName + ")";
    }
    CDlgBaseSubPage* page = CreatePage(pageName);
    if (!page)
        return false;
    page->BeforeSetSubPage(data.pBeforeData);
    menu->m_strWindowTitle = GetLanguageHelper()->TranslateText(
        NS_MENU::CMenuController::GetInstance()->GetTitleByClickAction(openAction).c_str());
    page->AfterSetSubPage(data.pAfterData);
    UIManager_UpdateWnd(menu);
    menu->SetSubPage(page, action, data.iIndex);
    return true;
}

bool BaseUI_CreateSubPage(const std::string& action, int iIndex)
{
    return BaseUI_CreateSubPage(SubMenuData(iIndex, nullptr, nullptr, PAGE_MODE_NORMAL, action));
}

bool BaseUI_CreatePageMenu(const std::string& action, int index)
{
    HOST_LOG(Menu, Info, "BaseUI_CreatePageMenu\n");
    CDlgSubMenu* menu = topSubMenu();
    if (!menu)
        return false;
    menu->SetPageMode(PAGE_MODE_NORMAL);
    const std::string openAction = action.find("OpenPage(") != std::string::npos ? action : "OpenPage(" + action + ")";
    auto* page = qobject_cast<CDlgPageMenu*>(
        UIManager_CreatePrivateDlg("CDlgPageMenu", nextInstanceName("CDlgPageMenu", iPageMenuID), true));
    if (!page)
        return false;
    menu->m_strWindowTitle = GetLanguageHelper()->TranslateText(
        NS_MENU::CMenuController::GetInstance()->GetTitleByClickAction(openAction).c_str());
    UIManager_UpdateWnd(menu);
    // The page loads its menu from the action it is given: a bare menu name must name it too.
    menu->SetSubPage(page, openAction, index);
    if (index >= 0)
        page->SetDefaultIndex(index, true);
    return true;
}

bool BaseUI_CreatePage(const std::string&, int)
{
    // An instance that the UI manager already holds is used again, so repeated calls bring up the
    // same window.
    CBaseDialog* dlg = UIManager_GetPrivateDlg("CDlgHotDeskBase");
    if (!dlg)
        dlg = UIManager_CreatePrivateDlg("CDlgHotDeskBase", "", true);
    if (!dlg)
        return false;
    UIManager_SetTopWindow(dlg);
    UIManager_UpdateWnd(dlg);
    return true;
}

// Tells which row CreatePage would use, without creating a dialog. Row numbers are positions in
// pageTable(), so inserting a row shifts the number of every row below it.
PageTableMatch BaseUI_MatchPageName(const std::string& page)
{
    PageTableMatch match;
    const PageRow* row = matchRow(page, &match.row);
    if (row) {
        match.className = row->className;
        match.instanceName = row->instanceIsClass ? row->className : "";
    }
    return match;
}

CDlgBaseSubPage* CreatePage(const std::string& page)
{
    int rowNumber = 0;
    const PageRow* row = matchRow(page, &rowNumber);
    if (!row) {
        HOST_LOG(Menu, Warning, "CreatePage: no page is named '%s'", page.c_str());
        return nullptr;
    }
    CBaseDialog* dlg = UIManager_CreatePrivateDlg(row->className, row->instanceIsClass ? row->className : "", true);
    if (!dlg)
        return nullptr;
    auto* subPage = qobject_cast<CDlgBaseSubPage*>(dlg);
    if (!subPage) {
        UIManager_PutPrivateDlg(dlg);
        return nullptr;
    }
    if (row->before)
        subPage->BeforeSetSubPage(const_cast<int*>(row->before));
    return subPage;
}
