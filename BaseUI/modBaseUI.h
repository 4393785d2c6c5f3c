#pragma once
// The library's front door: dialog registration, the page-name table and the entry points
// that open menus, sub menus and pages.
#include "baseui_export.h"
#include "BaseUI/CDlgBaseSubPage.h"
#include "BaseUI/DlgMenu.h"
#include "BaseUI/DlgSubMenu.h"

#include <map>
#include <string>
#include <vector>

// Registers the library's dialog classes with the host's factory, adds the built-in page names
// and tells the menu controller how click actions open the library's screens. Call once after loading.
BASEUI_EXPORT void BaseUI_RegisterDlgClass();

// Adds a page name; a name already present keeps its first class.
BASEUI_EXPORT void AddPageNameMap(const std::string& page, const std::string& className);
// The dialog class a page name opens: the one AddPageNameMap registered for it (what
// BaseUI_OpenSubPage opens), else the page-name table's (what "OpenSubPage(name)" in a menu file
// and BaseUI_CreateSubPage open); empty when neither knows the name. The README lists the table.
// The application registers that class with CDialogFactory::RegisterDialog.
BASEUI_EXPORT std::string BaseUI_GetPageClassName(const std::string& page);
// True when BaseUI_GetPageClassName gives a class for the name.
BASEUI_EXPORT bool BaseUI_IsPageNameKnown(const std::string& page);

// Opens a registered page as a window of its own.
BASEUI_EXPORT bool BaseUI_OpenSubPage(const std::string& page, void* pBefore = nullptr, void* pAfter = nullptr);

BASEUI_EXPORT bool BaseUI_CreateSubMenu(const SubMenuData& data, int index);
BASEUI_EXPORT bool BaseUI_CreateSubMenu(std::string action, int iIndex = 0);
BASEUI_EXPORT bool BaseUI_CreateSubMenu(std::string action, std::string item, int index,
                                        PAGE_MODE mode = PAGE_MODE_NORMAL);
BASEUI_EXPORT bool BaseUI_CreateSubMenuWithSubPage(const SubMenuData& menu, const SubMenuData& page, bool useItem,
                                                   const std::string& item);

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
// The table's rows in the order they are tried, for the README's list and its test.
struct PageTableRow {
    std::vector<std::string> exact; // names matched exactly
    std::vector<std::string> has;   // names matched as substrings
    std::string className;
};
BASEUI_TEST_EXPORT std::vector<PageTableRow> BaseUI_PageTableRows();
