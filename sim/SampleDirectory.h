#pragma once
// A small contact directory for phone-sim's tree page, in the shape of the phone's directory:
// group paths (sub-groups separated by "/", sorted) and the members of each group.
#include <QList>
#include <QString>
#include <QStringList>

struct SampleContact {
    QString strName;
    int nId = 0;
    QString strOfficeNumber;
};

// Every group path, sorted.
QStringList SampleDirectory_Groups();
// The members of one group (not of its sub-groups); empty for an unknown path.
QList<SampleContact> SampleDirectory_ListGroup(const QString& strGroup);
