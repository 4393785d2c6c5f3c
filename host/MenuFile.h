#pragma once
// The reader of one menu file ("/phone/resource/menu/*.xml").
#include "host/MenuController.h"

#include <QByteArray>
#include <string>
#include <vector>

// One menu file as read, without any file access.
struct MenuFileData {
    std::string title;
    std::string view; // "list" when the file names none
    std::vector<MenuItemData> items;
};
// False with the reason in `error` for text that is not a <menu> document.
bool ParseMenuFile(const QByteArray& xml, MenuFileData& out, std::string& error);
// The main menu shown when "menu_list.xml" is broken or has no entries: it still reaches the settings.
MenuFileData BuiltInMainMenu();
