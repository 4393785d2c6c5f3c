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

// A value whose bytes are not UTF-8 (read as Latin-1), as it stands in the file. While the value is
// still the one read, the writer puts these bytes back: the decoding never changes what is stored.
struct RawValue {
    QString value;
    QByteArray bytes;
    bool operator==(const RawValue& o) const { return value == o.value && bytes == o.bytes; }
};
using RawValues = QMap<QString, RawValue>;

struct ReadResult {
    Values values;
    int badLines = 0;
    // The text was cut short (no line break after its last line) or holds NUL bytes: those lines
    // are dropped, and the values of a sound copy, where there is one, should take their place.
    bool damaged = false;
    QStringList damagedKeys; // keys of the dropped lines, where the line still names one
    bool latin1 = false;     // some lines are not valid UTF-8: their parts were read as Latin-1
    QList<int> latin1Lines;  // their numbers, from 1
    RawValues raw;           // the values of those lines that are not UTF-8 themselves
    QStringList problems;    // one entry per bad line, "line N: why"
};

ReadResult Parse(const QByteArray& bytes);
// `raw`: values to write back as the bytes they were read from (see RawValue).
QByteArray Serialize(const Values& values, const RawValues& raw = RawValues());

// "a//b/" -> "a/b", "\" read as "/"; empty when nothing is left.
QString NormalizeKey(const QString& key);

} // namespace IniFile
