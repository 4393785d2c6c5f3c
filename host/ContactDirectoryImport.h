#pragma once
// Contacts a user brings along: a CSV file (a header row naming the columns) or a vCard file.
#include "host/ContactDirectory.h"

#include <QByteArray>
#include <QList>
#include <QString>

// CSV with a header row. Known columns (case ignored): Name (or "First Name" and "Last Name"),
// Office / Work / Business Phone, Mobile / Cell, Other / Home Phone, Group / Category, Ringtone,
// Photo, Presence. Fields may be quoted ("a, b" and "" for a quote); "," or ";" separates.
// Rows without a name and without a number are skipped; bad rows are counted in *pSkipped.
QList<ContactRecord> ContactImport_ReadCsv(const QByteArray& content, int* pSkipped = nullptr);
// vCard 2.1 / 3.0 / 4.0: FN (or N), TEL with TYPE work / cell / home, CATEGORIES; folded lines and
// escaped texts are read. Cards without a name and without a number are skipped.
QList<ContactRecord> ContactImport_ReadVCard(const QByteArray& content, int* pSkipped = nullptr);
// Reads a file of either kind (by its content) into the directory in one transaction; the
// number added, -1 when the file cannot be read or nothing in it is a contact.
int ContactImport_ImportFile(const QString& realPath);
