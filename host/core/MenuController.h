#pragma once
// The menu controller: menu definitions from XML files in "/phone/resource/menu/", looked up by click action.
// Entries without a click action or with a malformed one are left out, an unknown view is read as
// "list"; each with a log line naming the file and the line.
//
// A file holds one menu level:
//   <menu title="Settings" view="list">          view: "icon" (main-menu grid) or "list" (sub menu)
//     <item id="lang" display="Language" icon="language.png"
//           click="OpenSubPage(language)" longpress=""/>
//   </menu>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct MenuItemData {
    std::string m_strID;
    std::string m_strDisplayName; // a translation key
    std::string m_strIconName;    // under the theme's "common/menu/"
    std::string m_strReserve;     // "notranslate" for a display text that is not a key (translate="false")
    std::string m_strClickAction;
    std::string m_strLongClickAction;
};

struct MenuItemListData {
    std::string m_strMenuName;
    std::list<MenuItemData*>* m_pMenuItemList = nullptr; // null when the action names no menu
};

enum TRAN_TEXT_TYPE {
    TRAN_TEXT_MENU = 0,
};

// True when the display text of the menu entry with this click action is a translation key.
bool IsNeedTranslateByAction(TRAN_TEXT_TYPE type, const std::string& text, const std::string& action);

namespace NS_MENU {

class CMenuController
{
public:
    static CMenuController* GetInstance();

    MenuItemListData GetMenuListByClickAction(const std::string& action) const;
    std::string GetTitleByClickAction(const std::string& action) const;
    // Runs a click action through the runner registered for its verb ("OpenMenu", "OpenSubPage", ...).
    bool DoAction(const std::string& action);

    // "icon" or "list" for an OpenMenu(...) action; empty when unknown.
    std::string GetMenuView(const std::string& action) const;

    // The library registers how each verb opens its screen; the host has no link to the library.
    using ActionRunner = std::function<bool(const std::string& action, const std::string& argument)>;
    void SetActionRunner(const std::string& verb, ActionRunner runner);

    // The entry with this click action and display text, or null.
    const MenuItemData* FindItem(const std::string& action, const std::string& text) const;

    // Forgets what was read so that changed files are read again. Records handed out stay valid.
    void Reload();

    // Splits "Verb(argument)" into its parts; false for any other form.
    static bool SplitAction(const std::string& action, std::string& verb, std::string& argument);

private:
    struct Menu {
        std::string title;
        std::string view;
        std::list<MenuItemData*> items;
    };
    const Menu* loadMenu(const std::string& file) const;
    void loadAll() const;

    mutable std::map<std::string, std::unique_ptr<Menu>> m_mapMenu;
    mutable bool m_bAllLoaded = false;
    // Records stay alive after a reload: callers may still hold them.
    mutable std::vector<std::unique_ptr<MenuItemData>> m_vecRecords;
    mutable std::vector<std::unique_ptr<Menu>> m_vecRetired;
    std::map<std::string, ActionRunner> m_mapRunner;
};

} // namespace NS_MENU
