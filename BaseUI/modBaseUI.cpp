#include "BaseUI/modBaseUI.h"

#include "BaseUI/qIconView.h"
#include "host/AppLog.h"
#include "host/BaseDialog.h"
#include "host/MenuController.h"
#include "host/UIManager.h"

namespace {
std::map<std::string, std::string> s_mapPageName;

// An icon level replaces the grid of the main menu; the menu records it as a level of its history.
bool runOpenMenu(const std::string& action, const std::string&)
{
    NS_MENU::CMenuController* controller = NS_MENU::CMenuController::GetInstance();
    const std::string view = controller->GetMenuView(action);
    if (view == "icon") {
        auto* menu = qobject_cast<CDlgMenu*>(UIManager_GetPrivateDlg("CDlgMenu"));
        if (menu && menu->GetIconView() && menu->GetCurrentAction() != action)
            menu->GetIconView()->clear();
        return BaseUI_CreateMenu(action, true);
    }
    app_log(50, 4, "no screen opens '%s' (menu view '%s')", action.c_str(), view.c_str());
    return false;
}
}

void BaseUI_RegisterDlgClass()
{
    CDialogFactory::RegisterDialog(QStringLiteral("CDlgMenu"), &CDlgMenu::CreateInstance);

    AddPageNameMap("hoteling_login", "CDlgHotelingLogin");
    AddPageNameMap("disposition_code", "CDlgACDDispositionCode");
    AddPageNameMap("emergency_escalation", "CDlgACDEscalateTo");
    AddPageNameMap("unavailable_reason", "CDlgACDUnavailableReason");
    AddPageNameMap("autop_code_authorized", "CDlgAutoPCodeAuthorized");

    NS_MENU::CMenuController::GetInstance()->SetActionRunner("OpenMenu", runOpenMenu);
}

void AddPageNameMap(const std::string& page, const std::string& className)
{
    s_mapPageName.insert({page, className});
}

std::string BaseUI_GetPageClassName(const std::string& page)
{
    const auto it = s_mapPageName.find(page);
    return it == s_mapPageName.end() ? std::string() : it->second;
}
