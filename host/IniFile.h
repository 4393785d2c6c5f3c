#pragma once
// Reader and writer of the INI text of "/config/system.ini", without any file access.
//
// Values are addressed by "Group/key"; a key of no group lives in "[General]". The reader keeps
// every good line and skips (and reports) a bad one; the writer's text reads back to the same values.
#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

namespace IniFile {

using Values = QMap<QString, QString>;

struct ReadResult {
    Values values;
    int badLines = 0;
    // The text was cut short (no line break after its last line) or holds NUL bytes:
    // its last line is dropped, and a sound copy, where there is one, should be preferred.
    bool damaged = false;
    bool latin1 = false;     // not valid UTF-8, read as Latin-1
    QStringList problems;    // one entry per bad line, "line N: why"
};

ReadResult Parse(const QByteArray& bytes);
QByteArray Serialize(const Values& values);

// "a//b/" -> "a/b", "\" read as "/"; empty when nothing is left.
QString NormalizeKey(const QString& key);

} // namespace IniFile
