#pragma once
// The library's front door: dialog registration, the page-name table and the entry points
// that open menus, sub menus and pages.
#include "BaseUI/DlgMenu.h"

#include <map>
#include <string>

// Registers the library's dialog classes with the host's factory, adds the built-in page names
// and tells the menu controller how click actions open the library's screens. Call once after loading.
void BaseUI_RegisterDlgClass();

// Adds a page name; a name already present keeps its first class.
void AddPageNameMap(const std::string& page, const std::string& className);
// The class registered for a page name; empty when none.
std::string BaseUI_GetPageClassName(const std::string& page);
