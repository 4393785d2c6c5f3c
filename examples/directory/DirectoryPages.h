#pragma once
// The directory example's pages and its start.
#include <QString>

class CBaseDialog;

// The page classes under the names the library's page-name table gives the menu's pages:
//   "anywhere"                     CDlgAnyWhereLocationList  the contacts, OK opens one
//   "anywhere_Edit"                CDlgAnyWhereLocationEdit  one contact's edits and combo boxes
//   "broadsoft_directory_item_1"   CDlgBroadsoftDirectory    the groups as a tree
//   "call_forward_always_forward"  CDlgAlwaysForward         a number, or a contact picked by search
void Directory_RegisterPages();

// Adds the example's translation catalogues, registers the library's dialogs and the pages, shows the main window and opens the example's
// main menu. The main menu dialog, or null when it could not be opened.
CBaseDialog* Directory_Start();

// How many contacts the contact list shows (the first ones by name): a small example.
constexpr int DIRECTORY_LIST_SIZE = 14;
