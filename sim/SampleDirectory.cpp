/*
 * Serves a fixed contact directory from one constant map of group path to member names. Ids and
 * office numbers are not stored: SampleDirectory_ListGroup computes them from the group's position
 * in the sorted list and the member's position in the group. Adding or removing a group therefore
 * renumbers the groups sorted after it.
 */
#include "sim/SampleDirectory.h"

#include <QMap>

namespace {
const QMap<QString, QStringList>& Members()
{
    // Group names are translation keys; the members are people's names.
    static const QMap<QString, QStringList> s_members = {
        {QStringLiteral("Colleagues"), {QStringLiteral("Olivia Brown"), QStringLiteral("Noah Davis")}},
        {QStringLiteral("Colleagues/Sales"),
         {QStringLiteral("Emma Wilson"), QStringLiteral("Liam Moore"), QStringLiteral("Ava Taylor"), QStringLiteral("Lucas Anderson"),
          QStringLiteral("Mia Thomas"), QStringLiteral("Ethan Jackson"), QStringLiteral("Sofia White"), QStringLiteral("Mason Harris"),
          QStringLiteral("Chloe Martin")}},
        {QStringLiteral("Colleagues/Sales/Export"), {QStringLiteral("Jonas Becker"), QStringLiteral("Lea Hoffmann"), QStringLiteral("Noa Levi")}},
        {QStringLiteral("Colleagues/Support"),
         {QStringLiteral("Helpdesk"), QStringLiteral("Grace Lee"), QStringLiteral("Henry Clark"), QStringLiteral("Ella Lewis")}},
        {QStringLiteral("Family"), {QStringLiteral("Mum"), QStringLiteral("Dad"), QStringLiteral("Sam")}},
        {QStringLiteral("Friends"),
         {QStringLiteral("Zoe Walker"), QStringLiteral("Jack Hall"), QStringLiteral("Lily Young"), QStringLiteral("Leo King"),
          QStringLiteral("Ruby Scott")}},
        {QStringLiteral("Suppliers"), {QStringLiteral("Paper & Co"), QStringLiteral("Office Water")}},
    };
    return s_members;
}
}

QStringList SampleDirectory_Groups()
{
    QStringList groups = Members().keys();
    groups.sort();
    return groups;
}

QList<SampleContact> SampleDirectory_ListGroup(const QString& strGroup)
{
    QList<SampleContact> out;
    const QStringList names = Members().value(strGroup);
    // Ids and numbers follow the group's place, so that they stay the same from run to run.
    const int base = 100 * (SampleDirectory_Groups().indexOf(strGroup) + 1);
    // Friends is sixth in sorted order, so base is 600 and its first member gets id 601 and number
    // 4601. The 101st member of a group would repeat the first id of the next. For an unknown
    // group base is 0, but there are no names to number.
    for (int i = 0; i < names.size(); ++i) {
        SampleContact c;
        c.strName = names.at(i);
        c.nId = base + i + 1;
        c.strOfficeNumber = QString::number(4000 + base + i + 1);
        out << c;
    }
    return out;
}
