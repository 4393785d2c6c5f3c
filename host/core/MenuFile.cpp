#include "MenuFile.h"

#include <QXmlStreamReader>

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
    // A stream reader (in Qt Core) rather than a document: the file is read once, top to bottom.
    // Names are taken as written, prefixes and all, and the whole text must be well formed.
    QXmlStreamReader reader(xml);
    reader.setNamespaceProcessing(false);
    auto text = [](const QXmlStreamAttributes& a, const char* name) {
        return a.value(QLatin1String(name)).toString().toStdString();
    };
    bool rootSeen = false;
    bool rootIsMenu = false;
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::EndElement) {
            --depth;
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        ++depth;
        const QXmlStreamAttributes a = reader.attributes();
        const int line = static_cast<int>(reader.lineNumber());
        if (!rootSeen) {
            rootSeen = true;
            rootIsMenu = reader.qualifiedName() == QLatin1String("menu");
            if (!rootIsMenu)
                continue;
            out.title = text(a, "title");
            out.view = a.hasAttribute(QLatin1String("view")) ? text(a, "view") : std::string("list");
            if (out.view != "icon" && out.view != "list") {
                out.problems.push_back(MenuFileProblem{line, "unknown view \"" + out.view + "\"; shown as a list"});
                out.view = "list";
            }
            continue;
        }
        // Entries are the menu's own children; anything deeper is not an entry.
        if (!rootIsMenu || depth != 2 || reader.qualifiedName() != QLatin1String("item"))
            continue;
        const std::string display = text(a, "display");
        const std::string click = text(a, "click");
        if (click.empty()) {
            out.problems.push_back(MenuFileProblem{line, "entry \"" + display + "\" has no click action; left out"});
            continue;
        }
        if (!MenuFile_IsWellFormedAction(click)) {
            out.problems.push_back(MenuFileProblem{line, "entry \"" + display + "\" has the malformed click action \"" +
                                                             click + "\"; left out"});
            continue;
        }
        MenuItemData rec;
        rec.m_strID = text(a, "id");
        rec.m_strDisplayName = display;
        rec.m_strIconName = text(a, "icon");
        rec.m_strClickAction = click;
        rec.m_strLongClickAction = text(a, "longpress");
        if (a.value(QLatin1String("translate")) == QLatin1String("false"))
            rec.m_strReserve = "notranslate";
        out.items.push_back(std::move(rec));
    }
    if (reader.hasError() || !rootSeen) {
        const QString message = reader.hasError() ? reader.errorString() : QStringLiteral("no root element");
        error = "line " + std::to_string(reader.lineNumber()) + ": " + message.toStdString();
        out = MenuFileData();
        return false;
    }
    if (!rootIsMenu) {
        error = "the root element is not <menu>";
        out = MenuFileData();
        return false;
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
