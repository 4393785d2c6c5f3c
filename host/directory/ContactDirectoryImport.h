#pragma once
// Contacts a user brings along: a CSV file (a header row naming the columns) or a vCard file.
#include "ContactDirectory.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Every entry that cannot be taken is counted in *pSkipped and logged with its line number; what
// the directory does not take (a group deeper than its levels, a photo outside its photo folder)
// is logged too. Both readers are linear in the size of the file.
//
// CSV with a header row. Known columns (case ignored): Name (or "First Name" and "Last Name"),
// Office / Work / Business Phone, Mobile / Cell, Other / Home Phone, Group / Category, Ringtone,
// Photo, Presence. Fields may be quoted ("a, b" and "" for a quote); "," or ";" separates. UTF-8,
// or else ISO-8859-1. Skipped: rows without a name and without a number, rows holding a NUL, a
// quote never closed (its line; reading goes on at the next), a field longer than the limit.
QList<ContactRecord> ContactImport_ReadCsv(const QByteArray& content, int* pSkipped = nullptr);
// vCard 2.1 / 3.0 / 4.0: FN (or N), TEL with TYPE work / cell / home, CATEGORIES, PHOTO (base64
// or a data: URI, into *pPhotos beside each record, empty for none); folded lines, escaped texts,
// quoted-printable values (soft line breaks in them only) and CHARSET=ISO-8859-1 are read. A card
// whose END is missing before the next BEGIN is taken; skipped: cards without a name and without
// a number, a card cut off at the end of the file, a number past the third of a card.
QList<ContactRecord> ContactImport_ReadVCard(const QByteArray& content, int* pSkipped = nullptr,
                                             QList<QByteArray>* pPhotos = nullptr);
// Stores an imported picture in the directory's photo folder (named by its content); its device
// path, or empty when it is no picture or cannot be written.
QString ContactImport_StorePhoto(const QByteArray& bytes);
// Reads a file of either kind (by its content) into the directory in one transaction; the
// number added, -1 when the file cannot be read or nothing in it is a contact.
int ContactImport_ImportFile(const QString& realPath);
