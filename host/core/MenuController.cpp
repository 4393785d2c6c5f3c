#include "MenuController.h"

#include "AppLog.h"
#include "HostPaths.h"
#include "MenuFile.h"

#include <QDir>
#include <QFile>

namespace NS_MENU {

namespace {
constexpr const char* kMenuDir = "/phone/resource/menu/";
constexpr const char* kMainMenuFile = "menu_list.xml";

bool safeFileName(const std::string& name)
{
    // A menu name is a file of the menu directory, never a path.
    return !name.empty() && name.find('/') == std::string::npos && name.find("..") == std::string::npos;
}
}

CMenuController* CMenuController::GetInstance()
{
    static CMenuController s_controller;
    return &s_controller;
}

bool CMenuController::SplitAction(const std::string& action, std::string& verb, std::string& argument)
{
    const auto open = action.find('(');
    if (open == std::string::npos || open == 0 || action.size() < open + 2 || action.back() != ')')
        return false;
    verb = action.substr(0, open);
    argument = action.substr(open + 1, action.size() - open - 2);
    return true;
}

const CMenuController::Menu* CMenuController::loadMenu(const std::string& file) const
{
    if (!safeFileName(file)) {
        HOST_LOG(Menu, Warning, "menu name '%s' is not a file of the menu directory", file.c_str());
        return nullptr;
    }
    auto it = m_mapMenu.find(file);
    if (it != m_mapMenu.end())
        return it->second.get();

    MenuFileData parsed;
    std::string why;
    QFile f(Host_ResolvePath(std::string(kMenuDir) + file));
    if (!f.open(QIODevice::ReadOnly)) {
        HOST_LOG(Menu, Warning, "menu file %s not found", file.c_str());
        m_mapMenu[file] = nullptr;
        return nullptr;
    }
    bool ok = ParseMenuFile(f.readAll(), parsed, why);
    if (!ok)
        HOST_LOG(Menu, Error, "menu file %s is malformed (%s)", file.c_str(), why.c_str());
    for (const MenuFileProblem& p : parsed.problems)
        HOST_LOG(Menu, Warning, "menu file %s line %d: %s", file.c_str(), p.line, p.why.c_str());
    if ((!ok || parsed.items.empty()) && file == kMainMenuFile) {
        // Without its main menu the phone has no way on: a minimal one still reaches the settings.
        HOST_LOG(Menu, Error, "main menu %s is unusable (%s); showing the built-in main menu", file.c_str(),
                 ok ? "no entries" : why.c_str());
        parsed = BuiltInMainMenu();
        ok = true;
    }
    if (!ok) {
        m_mapMenu[file] = nullptr;
        return nullptr;
    }
    auto menu = std::make_unique<Menu>();
    menu->title = parsed.title;
    menu->view = parsed.view;
    for (MenuItemData& item : parsed.items) {
        auto rec = std::make_unique<MenuItemData>(std::move(item));
        menu->items.push_back(rec.get());
        m_vecRecords.push_back(std::move(rec));
    }
    const Menu* out = menu.get();
    m_mapMenu[file] = std::move(menu);
    return out;
}

void CMenuController::loadAll() const
{
    if (m_bAllLoaded)
        return;
    m_bAllLoaded = true;
    const QDir dir(Host_ResolvePath(kMenuDir));
    for (const QString& name : dir.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name))
        loadMenu(name.toStdString());
}

MenuItemListData CMenuController::GetMenuListByClickAction(const std::string& action) const
{
    MenuItemListData data;
    std::string verb, arg;
    if (!SplitAction(action, verb, arg) || (verb != "OpenMenu" && verb != "OpenPage")) {
        HOST_LOG(Menu, Warning, "GetMenuListByClickAction: %s names no menu", action.c_str());
        return data;
    }
    if (const Menu* m = loadMenu(arg)) {
        data.m_strMenuName = arg;
        data.m_pMenuItemList = &const_cast<Menu*>(m)->items;
    }
    return data;
}

std::string CMenuController::GetMenuView(const std::string& action) const
{
    std::string verb, arg;
    if (!SplitAction(action, verb, arg))
        return std::string();
    const Menu* m = loadMenu(arg);
    return m ? m->view : std::string();
}

std::string CMenuController::GetTitleByClickAction(const std::string& action) const
{
    std::string verb, arg;
    if (SplitAction(action, verb, arg) && (verb == "OpenMenu" || verb == "OpenPage")) {
        if (const Menu* m = loadMenu(arg))
            if (!m->title.empty())
                return m->title;
    }
    loadAll();
    for (const auto& kv : m_mapMenu) {
        if (!kv.second)
            continue;
        for (const MenuItemData* item : kv.second->items)
            if (item->m_strClickAction == action)
                return item->m_strDisplayName;
    }
    return std::string();
}

bool CMenuController::DoAction(const std::string& action)
{
    std::string verb, arg;
    if (!SplitAction(action, verb, arg)) {
        HOST_LOG(Menu, Warning, "DoAction: malformed action '%s'", action.c_str());
        return false;
    }
    auto it = m_mapRunner.find(verb);
    if (it == m_mapRunner.end() || !it->second) {
        HOST_LOG(Menu, Warning, "DoAction: nothing runs '%s'", action.c_str());
        return false;
    }
    HOST_LOG(Menu, Info, "DoAction %s", action.c_str());
    return it->second(action, arg);
}

void CMenuController::SetActionRunner(const std::string& verb, ActionRunner runner)
{
    m_mapRunner[verb] = std::move(runner);
}

const MenuItemData* CMenuController::FindItem(const std::string& action, const std::string& text) const
{
    loadAll();
    for (const auto& kv : m_mapMenu) {
        if (!kv.second)
            continue;
        for (const MenuItemData* item : kv.second->items)
            if (item->m_strClickAction == action && item->m_strDisplayName == text)
                return item;
    }
    return nullptr;
}

void CMenuController::Reload()
{
    for (auto& kv : m_mapMenu)
        if (kv.second)
            m_vecRetired.push_back(std::move(kv.second));
    m_mapMenu.clear();
    m_bAllLoaded = false;
}

} // namespace NS_MENU

bool IsNeedTranslateByAction(TRAN_TEXT_TYPE, const std::string& text, const std::string& action)
{
    if (text.empty())
        return false;
    const MenuItemData* item = NS_MENU::CMenuController::GetInstance()->FindItem(action, text);
    return !item || item->m_strReserve != "notranslate";
}
