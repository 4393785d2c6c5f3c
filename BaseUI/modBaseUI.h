#pragma once
// The library's front door: dialog registration, the page-name table and the entry points
// that open menus, sub menus and pages.
#include "BaseUI/BaseUIExport.h"
#include "BaseUI/CDlgBaseSubPage.h"
#include "BaseUI/DlgMenu.h"
#include "BaseUI/DlgSubMenu.h"

#include <map>
#include <string>

// Registers the library's dialog classes with the host's factory, adds the built-in page names
// and tells the menu controller how click actions open the library's screens. Call once after loading.
BASEUI_EXPORT void BaseUI_RegisterDlgClass();

// Adds a page name; a name already present keeps its first class.
BASEUI_EXPORT void AddPageNameMap(const std::string& page, const std::string& className);
// The class registered for a page name; empty when none.
BASEUI_TEST_EXPORT std::string BaseUI_GetPageClassName(const std::string& page);

// Opens a registered page as a window of its own.
BASEUI_EXPORT bool BaseUI_OpenSubPage(const std::string& page, void* pBefore = nullptr, void* pAfter = nullptr);

BASEUI_EXPORT bool BaseUI_CreateSubMenu(const SubMenuData& data, int index);
BASEUI_EXPORT bool BaseUI_CreateSubMenu(std::string action, int iIndex = 0);
BASEUI_EXPORT bool BaseUI_CreateSubMenu(std::string action, std::string item, int index, PAGE_MODE mode = PAGE_MODE_NORMAL);
BASEUI_EXPORT bool BaseUI_CreateSubMenuWithSubPage(const SubMenuData& menu, const SubMenuData& page, bool useItem, const std::string& item);

// Opens a page inside the sub menu on top.
BASEUI_EXPORT bool BaseUI_CreateSubPage(const SubMenuData& data);
BASEUI_EXPORT bool BaseUI_CreateSubPage(const std::string& action, int iIndex = 0);
// Shows a menu level as a page of the sub menu on top.
BASEUI_EXPORT bool BaseUI_CreatePageMenu(const std::string& action, int index = -1);
// Opens the hot-desk page, whatever the arguments.
BASEUI_EXPORT bool BaseUI_CreatePage(const std::string& name, int index = 0);

// The page of a page name, made through the page-name table; null when no row matches.
BASEUI_EXPORT CDlgBaseSubPage* CreatePage(const std::string& page);
// The dialog class and instance name the table gives a page name (empty class: no row matches).
struct PageTableMatch {
    std::string className;
    std::string instanceName;
    int row = 0; // 1 to 93; 0 when no row matches
};
BASEUI_TEST_EXPORT PageTableMatch BaseUI_MatchPageName(const std::string& page);
