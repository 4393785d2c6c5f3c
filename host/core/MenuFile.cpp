#include "MenuFile.h"

#include <QDomDocument>

bool MenuFile_IsWellFormedAction(const std::string& action)
{
    const auto open = action.find('(');
    if (open == std::string::npos || open == 0 || action.back() != ')')
        return false;
    for (size_t i = 0; i < open; ++i) {
        const char c = action[i];
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'))
            return false;
    }
    int depth = 0;
    for (size_t i = open; i < action.size(); ++i) {
        if (action[i] == '(')
            ++depth;
        else if (action[i] == ')' && --depth < 0)
            return false;
        // The verb's own parentheses close only at the end.
        if (depth == 0 && i + 1 != action.size())
            return false;
    }
    return depth == 0;
}

bool ParseMenuFile(const QByteArray& xml, MenuFileData& out, std::string& error)
{
    out = MenuFileData();
    QDomDocument doc;
    QString message;
    int line = 0;
    if (!doc.setContent(xml, &message, &line)) {
        error = "line " + std::to_string(line) + ": " + message.toStdString();
        return false;
    }
    const QDomElement root = doc.documentElement();
    if (root.tagName() != QLatin1String("menu")) {
        error = "the root element is not <menu>";
        return false;
    }
    out.title = root.attribute(QStringLiteral("title")).toStdString();
    out.view = root.attribute(QStringLiteral("view"), QStringLiteral("list")).toStdString();
    auto problem = [&](const QDomElement& e, const std::string& why) {
        out.problems.push_back(MenuFileProblem{e.lineNumber(), why});
    };
    if (out.view != "icon" && out.view != "list") {
        problem(root, "unknown view \"" + out.view + "\"; shown as a list");
        out.view = "list";
    }
    for (QDomElement e = root.firstChildElement(QStringLiteral("item")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("item"))) {
        const std::string display = e.attribute(QStringLiteral("display")).toStdString();
        const std::string click = e.attribute(QStringLiteral("click")).toStdString();
        if (click.empty()) {
            problem(e, "entry \"" + display + "\" has no click action; left out");
            continue;
        }
        if (!MenuFile_IsWellFormedAction(click)) {
            problem(e, "entry \"" + display + "\" has the malformed click action \"" + click + "\"; left out");
            continue;
        }
        MenuItemData rec;
        rec.m_strID = e.attribute(QStringLiteral("id")).toStdString();
        rec.m_strDisplayName = e.attribute(QStringLiteral("display")).toStdString();
        rec.m_strIconName = e.attribute(QStringLiteral("icon")).toStdString();
        rec.m_strClickAction = e.attribute(QStringLiteral("click")).toStdString();
        rec.m_strLongClickAction = e.attribute(QStringLiteral("longpress")).toStdString();
        if (e.attribute(QStringLiteral("translate")) == QLatin1String("false"))
            rec.m_strReserve = "notranslate";
        out.items.push_back(std::move(rec));
    }
    return true;
}

MenuFileData BuiltInMainMenu()
{
    MenuFileData menu;
    menu.title = "Main Menu";
    menu.view = "icon";
    MenuItemData settings;
    settings.m_strID = "setting";
    settings.m_strDisplayName = "Settings";
    settings.m_strIconName = "Setting.png";
    settings.m_strClickAction = "OpenMenu(setting_list.xml)";
    menu.items.push_back(settings);
    return menu;
}
