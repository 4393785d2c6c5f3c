#include "BaseUI/DlgPageMenu.h"

#include "BaseUI/SettingMenuItem.h"
#include "host/LanguageHelper.h"

CDlgPageMenu::CDlgPageMenu(QWidget* parent) : CDlgBaseSubPage(parent) {}

CDlgPageMenu::~CDlgPageMenu() = default;

CBaseDialog* CDlgPageMenu::CreateInstance()
{
    return new CDlgPageMenu();
}

void CDlgPageMenu::SetData(void*) {}

bool CDlgPageMenu::LoadPageData()
{
    MenuItemListData list = NS_MENU::CMenuController::GetInstance()->GetMenuListByClickAction(m_strPageAction);
    SetContent(list.m_pMenuItemList);
    setFocus(Qt::OtherFocusReason);
    return true;
}

bool CDlgPageMenu::IsAddIcon(std::string action)
{
    return !action.empty() && m_strPageAction == "OpenPage(text_message_list.xml)";
}

void CDlgPageMenu::SetContent(std::list<MenuItemData*>* pList)
{
    if (!pList)
        return;
    int n = 0;
    for (MenuItemData* entry : *pList) {
        const bool icons = IsAddIcon(m_strPageAction);
        MenuItemData shown = entry ? *entry : MenuItemData();
        shown.m_strDisplayName = GetLanguageHelper()->TranslateText(shown.m_strDisplayName.c_str()).toUtf8().toStdString();
        m_dequeEntry.push_back(shown);
        auto* row = new CSettingMenuItem(this, &m_dequeEntry.back(), icons, n, true, false);
        row->hide();
        row->setFixedHeight(47);
        m_vecItems.push_back(row);
        row->SetClickBg(m_strItemClickBg);
        ++n;
    }
    if (m_pFrameList)
        m_pFrameList->SetTotalDataCount(static_cast<int>(m_vecItems.size()));
}

bool CDlgPageMenu::OnAction(const QString& action)
{
    return NS_MENU::CMenuController::GetInstance()->DoAction(action.toUtf8().toStdString());
}

bool CDlgPageMenu::IsStatusChanged()
{
    return false;
}

bool CDlgPageMenu::SavePageData()
{
    return true;
}

bool CDlgPageMenu::GetSoftkeyData(std::vector<CSoftKeyBarData>& keys)
{
    if (keys.size() > 3) {
        keys[3].m_strSoftkeyAction.clear();
        keys[3].m_strSoftkeyTitle.clear();
    }
    return true;
}
