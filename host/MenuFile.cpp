/*
 * Turns the XML text of one menu file into plain records, and supplies a fixed main menu for when
 * that text is unusable. ParseMenuFile touches no file or cache, so its caller decides what to do
 * about a failure or an empty menu.
 */
#include "host/MenuFile.h"

#include <QDomDocument>

bool ParseMenuFile(const QByteArray& xml, MenuFileData& out, std::string& error)
{
    // Clears a reused struct, so that no old entries remain and a failure leaves it empty.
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
    // Only direct item children of the root count; other elements are skipped, and a missing
    // attribute becomes an empty string.
    for (QDomElement e = root.firstChildElement(QStringLiteral("item")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("item"))) {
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
    // Must keep the "Verb(argument)" form that SplitAction accepts.
    settings.m_strClickAction = "OpenMenu(setting_list.xml)";
    menu.items.push_back(settings);
    return menu;
}
