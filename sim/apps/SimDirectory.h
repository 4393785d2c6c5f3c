#pragma once
// phone-sim's directory: the phone's contacts (the host's contact directory) in a paged list of
// contact rows, an edit mode that deletes the checked contacts, a detail page that edits and
// saves one contact, and a menu of the directory's functions.
//
// Opened by the click action "OpenDirectory(local)" (the directory level of the main menu), or
// "OpenDirectory(group:NAME)" for the members of one group.
//
// Screens, all usable with the keys alone:
//   list      Up/Down select (the page turns at its ends), Left/Right turn the page, OK opens the
//             detail page, soft keys Back, Menu, Edit, Enter. Edit mode: OK checks, soft keys
//             Cancel, All, Delete, Check; the back key leaves edit mode.
//   detail    Up/Down move between fields, Left/Right change a combo box, the digit keys type
//             through the input method, OK or "Save" saves, back asks before dropping changes.
//   menu      Up/Down and OK, or a tap on an entry.
// Each screen tells scripts and tests what it shows through properties of its dialog:
//   list:   "contacts" (names on the page, ", "), "page" ("1/2"), "selected", "checked", "total", "mode"
//   detail: "field" (the focused row), "values" (title=value; ...)
//   menu:   "selected"
#include <QString>

#define SIM_DIRECTORY_CLASS "CDlgSimDirectory"
#define SIM_CONTACT_DETAIL_CLASS "CDlgSimContactDetail"
#define SIM_DIRECTORY_MENU_CLASS "CDlgSimDirectoryMenu"

// Registers the three dialogs and the "OpenDirectory" click action.
void Sim_RegisterDirectory();
// Opens the contact list; a group name shows only its members. False when it cannot open.
bool Sim_OpenDirectory(const QString& strGroup = QString());
