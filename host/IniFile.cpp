/*
 * Turns the bytes of an INI file into a flat map from slash-separated keys to values, and back.
 * Parse carries on past bad lines, counting and describing them while it keeps the good ones. Key
 * names go through percentDecode and NormalizeKey, values through unescapeValue; Serialize applies
 * percentEncode and escapeValue in the other direction, so a change to one side needs its match on
 * the other. Keys under [General] or ahead of the first group have no group in front.
 */
#include "host/IniFile.h"

#include "host/TextDecode.h"

namespace IniFile {

namespace {

int hexValue(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// Reads `count` hex digits at `pos`; -1 when they are not all there.
int readHex(const QString& s, int pos, int count)
{
    if (pos + count > s.size())
        return -1;
    int v = 0;
    for (int i = 0; i < count; ++i) {
        const int h = hexValue(s.at(pos + i));
        if (h < 0)
            return -1;
        v = v * 16 + h;
    }
    return v;
}

// "%XX" and "%UXXXX" as written for keys and group names.
QString percentDecode(const QString& s)
{
    if (!s.contains(QLatin1Char('%')))
        return s;
    QString out;
    out.reserve(s.size());
    for (int i = 0; i < s.size(); ++i) {
        // A sequence with missing or wrong digits falls through and is copied as written. "%E9"
        // stands for the character U+00E9, not for a UTF-8 byte.
        if (s.at(i) == QLatin1Char('%')) {
            if (i + 1 < s.size() && s.at(i + 1) == QLatin1Char('U')) {
                const int v = readHex(s, i + 2, 4);
                if (v >= 0) {
                    out += QChar(static_cast<ushort>(v));
                    // Five here plus the loop's own step pass the six characters of "%U20AC".
                    i += 5;
                    continue;
                }
            } else {
                const int v = readHex(s, i + 1, 2);
                if (v >= 0) {
                    out += QChar(static_cast<ushort>(v));
                    i += 2;
                    continue;
                }
            }
        }
        out += s.at(i);
    }
    return out;
}

// Half of a surrogate pair on its own has no UTF-8 form and would be lost in Serialize's toUtf8,
// so both encoders write it as an escape.
bool isLoneSurrogate(const QString& s, int i)
{
    const QChar c = s.at(i);
    if (c.isHighSurrogate())
        return i + 1 >= s.size() || !s.at(i + 1).isLowSurrogate();
    if (c.isLowSurrogate())
        return i == 0 || !s.at(i - 1).isHighSurrogate();
    return false;
}

// Works on UTF-16 units: a space becomes "%20", U+3000 becomes "%U3000". Keys keep their slashes,
// since those separate levels that Parse reads back.
QString percentEncode(const QString& s, bool slashToo)
{
    QString out;
    out.reserve(s.size());
    for (int i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        const ushort u = c.unicode();
        const bool special = u <= 0x20 || u == 0x7F || c.isSpace() || u == '%' || u == '=' || u == '[' || u == ']' || u == ';'
            || u == '#' || u == '"' || u == '\\' || (slashToo && u == '/') || isLoneSurrogate(s, i);
        if (!special)
            out += c;
        else if (u < 0x100)
            out += QStringLiteral("%%1").arg(u, 2, 16, QLatin1Char('0'));
        else
            out += QStringLiteral("%U%1").arg(u, 4, 16, QLatin1Char('0'));
    }
    return out;
}

// Backslash escapes of a value: \\ \" \n \r \t \0 and \xH to \xHHHH.
QString unescapeValue(const QString& v)
{
    QString out;
    out.reserve(v.size());
    int i = 0;
    bool quoted = false;
    // Escapes are decoded with or without quotes; a missing closing quote lets the value run to
    // the end of the line.
    if (v.startsWith(QLatin1Char('"'))) {
        quoted = true;
        i = 1;
    }
    for (; i < v.size(); ++i) {
        const QChar c = v.at(i);
        if (quoted && c == QLatin1Char('"'))
            break; // what follows the closing quote is not part of the value
        if (c != QLatin1Char('\\') || i + 1 >= v.size()) {
            out += c;
            continue;
        }
        const QChar n = v.at(i + 1);
        switch (n.unicode()) {
        case '\\': out += QLatin1Char('\\'); ++i; break;
        case '"': out += QLatin1Char('"'); ++i; break;
        case 'n': out += QLatin1Char('\n'); ++i; break;
        case 'r': out += QLatin1Char('\r'); ++i; break;
        case 't': out += QLatin1Char('\t'); ++i; break;
        case '0': out += QChar(0); ++i; break;
        case 'x': {
            int len = 0;
            int code = 0;
            // Takes as many hex digits as follow, up to four: "\x41B" is one character, U+041B,
            // not "A" and "B".
            while (len < 4 && i + 2 + len < v.size() && hexValue(v.at(i + 2 + len)) >= 0) {
                code = code * 16 + hexValue(v.at(i + 2 + len));
                ++len;
            }
            if (len == 0) {
                out += c;
                break;
            }
            out += QChar(static_cast<ushort>(code));
            i += 1 + len;
            break;
        }
        default:
            out += c; // an unknown escape stays as it is written
            break;
        }
    }
    return out;
}

QString escapeValue(const QString& v)
{
    // Parse trims the text after '=', so a value with white space at either end needs quotes to
    // keep it.
    bool plain = v.isEmpty() || (!v.at(0).isSpace() && !v.at(v.size() - 1).isSpace());
    for (int i = 0; plain && i < v.size(); ++i) {
        const ushort u = v.at(i).unicode();
        if (u < 0x20 || u == 0x7F || u == '"' || u == '\\' || u == ';' || isLoneSurrogate(v, i))
            plain = false;
    }
    // Characters QString::trimmed() takes off would also be lost at either end.
    if (plain && !v.isEmpty() && v.trimmed().size() != v.size())
        plain = false;
    if (plain)
        return v;
    // Control characters get all four digits so that a following letter is not drawn into the
    // escape: a line break before "a" is written \x000aa and reads back as two characters.
    QString out = QStringLiteral("\"");
    for (int i = 0; i < v.size(); ++i) {
        const QChar c = v.at(i);
        const ushort u = c.unicode();
        if (u == '\\')
            out += QStringLiteral("\\\\");
        else if (u == '"')
            out += QStringLiteral("\\\"");
        else if (u < 0x20 || u == 0x7F || isLoneSurrogate(v, i))
            out += QStringLiteral("\\x%1").arg(u, 4, 16, QLatin1Char('0'));
        else
            out += c;
    }
    out += QLatin1Char('"');
    return out;
}

} // namespace

// Brings the spellings of a key to one form for Parse and Serialize: "\a//b/" becomes "a/b", and a
// key of slashes alone becomes empty.
QString NormalizeKey(const QString& key)
{
    QString out;
    out.reserve(key.size());
    for (QChar c : key) {
        if (c == QLatin1Char('\\'))
            c = QLatin1Char('/');
        if (c == QLatin1Char('/') && (out.isEmpty() || out.endsWith(QLatin1Char('/'))))
            continue;
        out += c;
    }
    while (out.endsWith(QLatin1Char('/')))
        out.chop(1);
    return out;
}

ReadResult Parse(const QByteArray& bytes)
{
    ReadResult r;
    const QString text = Host_DecodeText(bytes, &r.latin1);
    // Bad lines do not set this; only a NUL byte or a missing final line break does. An empty file
    // counts as undamaged.
    r.damaged = bytes.contains('\0') || (!bytes.isEmpty() && !bytes.endsWith('\n'));

    const QStringList lines = text.split(QLatin1Char('\n'));
    QString section;      // empty: [General]
    bool sectionOk = true;
    // The last entry after a final line break is empty; without the break it is a cut line.
    const int count = lines.size();
    for (int n = 0; n < count; ++n) {
        QString line = lines.at(n);
        const int lineNo = n + 1;
        auto bad = [&](const char* why) {
            ++r.badLines;
            r.problems << QStringLiteral("line %1: %2").arg(lineNo).arg(QLatin1String(why));
        };
        // The last piece is not parsed in either case: "a=1\nb=2" yields only a, as the value of b
        // may be incomplete.
        if (n == count - 1) {
            if (!line.isEmpty() && !bytes.endsWith('\n'))
                bad("cut short");
            break;
        }
        if (line.contains(QChar(0))) {
            bad("holds NUL bytes");
            continue;
        }
        // Also takes off the carriage return of CRLF files.
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            QString raw = line.mid(1);
            if (raw.endsWith(QLatin1Char(']')))
                raw.chop(1);
            else
                bad("group without ']'"); // the group is still taken: its keys are good
            raw = raw.trimmed();
            // The plain name means keys without a group, so a group really named General has its
            // own spelling, "%General".
            if (raw == QLatin1String("General")) {
                section.clear();
                sectionOk = true;
            } else {
                const QString name = raw == QLatin1String("%General") ? QStringLiteral("General")
                                                                      : NormalizeKey(percentDecode(raw));
                // Keys below a nameless group are dropped and counted as bad; otherwise they would
                // pass for keys without a group.
                sectionOk = !name.isEmpty();
                section = name;
                if (!sectionOk)
                    bad("empty group name; its keys are skipped");
            }
            continue;
        }
        // The first '=' divides the line: "a=b=c" is key a with value "b=c".
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq < 0) {
            bad("no '='");
            continue;
        }
        if (!sectionOk) {
            bad("key of an unusable group");
            continue;
        }
        QString rawKey = line.left(eq).trimmed();
        rawKey.replace(QLatin1Char('\\'), QLatin1Char('/'));
        const QString key = NormalizeKey(section.isEmpty() ? percentDecode(rawKey)
                                                           : section + QLatin1Char('/') + percentDecode(rawKey));
        // The key is tested alone as well: "/" under [Net] joins to "Net", which is not empty.
        if (key.isEmpty() || NormalizeKey(percentDecode(rawKey)).isEmpty()) {
            bad("empty key");
            continue;
        }
        r.values.insert(key, unescapeValue(line.mid(eq + 1).trimmed()));
    }
    return r;
}

QByteArray Serialize(const Values& values)
{
    QString general;
    // Sorted by name, so the groups come out in the same order each time.
    QMap<QString, QString> groups; // group -> its lines
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        const QString key = NormalizeKey(it.key());
        if (key.isEmpty())
            continue;
        // Only the first slash makes the group: "a/b/c" goes under [a] as "b/c".
        const int slash = key.indexOf(QLatin1Char('/'));
        const QString value = escapeValue(it.value());
        if (slash < 0) {
            general += percentEncode(key, false) + QLatin1Char('=') + value + QLatin1Char('\n');
            continue;
        }
        const QString group = key.left(slash);
        groups[group] += percentEncode(key.mid(slash + 1), false) + QLatin1Char('=') + value + QLatin1Char('\n');
    }
    QString out;
    if (!general.isEmpty())
        out += QStringLiteral("[General]\n") + general;
    for (auto it = groups.constBegin(); it != groups.constEnd(); ++it) {
        if (!out.isEmpty())
            out += QLatin1Char('\n');
        const QString name = it.key() == QLatin1String("General") ? QStringLiteral("%General")
                                                                   : percentEncode(it.key(), true);
        out += QLatin1Char('[') + name + QStringLiteral("]\n") + it.value();
    }
    // Each line written ends in a line break, so the output passes Parse's check for a cut file.
    return out.toUtf8();
}

} // namespace IniFile
