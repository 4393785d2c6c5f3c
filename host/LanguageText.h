#pragma once
// The reader of a translation file ("/phone/resource/lang/<language>.txt"), without file access.
#include <QByteArray>
#include <QHash>
#include <QString>

// The table of a translation file's bytes: "key<TAB>translation" lines, "#" comments, CR LF or LF.
// A file that is not valid UTF-8 is read as Latin-1 (`*pLatin1` set).
QHash<QString, QString> ParseLanguageText(const QByteArray& bytes, bool* pLatin1 = nullptr);
