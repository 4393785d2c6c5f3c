#pragma once
// The reader of one menu file ("/phone/resource/menu/*.xml").
#include "MenuController.h"

#include <QByteArray>
#include <string>
#include <vector>

// What the reader did not take as written, by line of the file.
struct MenuFileProblem {
    int line = 0;
    std::string why;
};

// One menu file as read, without any file access. Entries the phone cannot use (no click
// action, or one not of the form Verb(argument) with balanced parentheses) are left out; an unknown
// view is shown as a list; each is listed in `problems`.
struct MenuFileData {
    std::string title;
    std::string view; // "icon" or "list"; "list" when the file names none
    std::vector<MenuItemData> items;
    std::vector<MenuFileProblem> problems;
};
// False with the reason in `error` for text that is not a <menu> document.
bool ParseMenuFile(const QByteArray& xml, MenuFileData& out, std::string& error);
// True for "Verb(argument)": a verb of letters, digits and '_', and parentheses that balance.
bool MenuFile_IsWellFormedAction(const std::string& action);
// The main menu shown when "menu_list.xml" is broken or has no entries: it still reaches the settings.
MenuFileData BuiltInMainMenu();
