/*
 * Turns INI text into a sorted map of normalized keys and values, and such a map back into text.
 * Parse splits the bytes into lines before decoding anything, so one badly encoded line leaves its
 * neighbours alone, and it carries the current group from line to line. Names pass through
 * percentDecode and values through unescapeValue; Serialize applies their counterparts
 * percentEncode and escapeValue, so a change to one side needs its match on the other. The raw
 * bytes Parse collects survive a rewrite when the caller hands them to Serialize along with the
 * values.
 */
#include "IniFile.h"

#include "TextDecode.h"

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
        if (s.at(i) == QLatin1Char('%')) {
            // 'U' is not a hex digit, so the two forms cannot be confused. A '%' without its
            // digits falls through and is kept as text: "%zz" stays "%zz".
            if (i + 1 < s.size() && s.at(i + 1) == QLatin1Char('U')) {
                const int v = readHex(s, i + 2, 4);
                if (v >= 0) {
                    out += QChar(static_cast<ushort>(v));
                    i += 5;
                    continue;
                }
            } else {
                // Each escape gives one UTF-16 unit, not one UTF-8 byte: "%E9" is U+00E9, while
                // "%C3%A9" becomes two characters.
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

// Half of a surrogate pair has no UTF-8 form, so toUtf8() would lose it; both encoders write it as
// an escape instead.
bool isLoneSurrogate(const QString& s, int i)
{
    const QChar c = s.at(i);
    if (c.isHighSurrogate())
        return i + 1 >= s.size() || !s.at(i + 1).isLowSurrogate();
    if (c.isLowSurrogate())
        return i == 0 || !s.at(i - 1).isHighSurrogate();
    return false;
}

// `asciiOnly`: every character above 0x7F too, for a line whose value is not UTF-8 (the whole
// line is then read as bytes, and a UTF-8 key would come back as Latin-1).
QString percentEncode(const QString& s, bool slashToo, bool asciiOnly = false)
{
    QString out;
    out.reserve(s.size());
    for (int i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        const ushort u = c.unicode();
        // These are characters the reader acts on: '=' ends a key, '[' opens a group, ';' and '#'
        // start comments, '\' turns into '/', and outer spaces are trimmed.
        const bool special = u <= 0x20 || u == 0x7F || c.isSpace() || u == '%' || u == '=' || u == '[' || u == ']' ||
                             u == ';' || u == '#' || u == '"' || u == '\\' || (slashToo && u == '/') ||
                             isLoneSurrogate(s, i) || (asciiOnly && u > 0x7F);
        // A space becomes "%20" and U+20AC becomes "%U20ac"; the fixed widths keep digits that
        // follow in the name out of the escape.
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
    // A quote opens a quoted value just at the very start. Backslash escapes are resolved in bare
    // values too.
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
        case '\\':
            out += QLatin1Char('\\');
            ++i;
            break;
        case '"':
            out += QLatin1Char('"');
            ++i;
            break;
        case 'n':
            out += QLatin1Char('\n');
            ++i;
            break;
        case 'r':
            out += QLatin1Char('\r');
            ++i;
            break;
        case 't':
            out += QLatin1Char('\t');
            ++i;
            break;
        case '0':
            out += QChar(0);
            ++i;
            break;
        case 'x': {
            int len = 0;
            int code = 0;
            // Takes as many hex digits as follow, up to four: "\x41g" gives "Ag", but "\x41b"
            // gives the single character U+041B. This is why escapeValue pads to four digits.
            while (len < 4 && i + 2 + len < v.size() && hexValue(v.at(i + 2 + len)) >= 0) {
                code = code * 16 + hexValue(v.at(i + 2 + len));
                ++len;
            }
            // With no digit the backslash is kept and the 'x' follows on the next turn, so "\xg"
            // stays as written.
            if (len == 0) {
                out += c;
                break;
            }
            out += QChar(static_cast<ushort>(code));
            // Passes the 'x' and the digits; the loop's own step passes the backslash.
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

// Leaves a value bare when it reads back unchanged, and quotes it otherwise. Outer spaces need the
// quotes because Parse trims the value; a line break must become "\x000a" because Parse splits
// lines before it looks at quotes.
QString escapeValue(const QString& v)
{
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

// A slash is taken over just after a character that is not one, which drops leading and doubled
// slashes in one pass. Normalizing twice changes nothing, so keyOf may pass in a group that is
// already normalized.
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

namespace {
bool isAsciiSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Works on bytes, so a Latin-1 no-break space (0xA0) at either end stays in the kept value, where
// QString::trimmed() would take it off.
QByteArray trimAscii(const QByteArray& b)
{
    int from = 0;
    int to = b.size();
    while (from < to && isAsciiSpace(b.at(from)))
        ++from;
    while (to > from && isAsciiSpace(b.at(to - 1)))
        --to;
    return b.mid(from, to - from);
}
} // namespace

// Bad lines are counted and skipped rather than ending the read. When a key comes twice, the later
// line wins.
ReadResult Parse(const QByteArray& bytes)
{
    ReadResult r;
    // Empty text counts as sound. Text whose last line has no line break is damaged even if that
    // line looks complete: "a=1" alone yields no value, just the damaged key "a".
    r.damaged = bytes.contains('\0') || (!bytes.isEmpty() && !bytes.endsWith('\n'));

    QString section; // empty: [General]
    bool sectionOk = true;
    // "key" of a key line in the current group; empty when the text names none.
    auto keyOf = [&](const QString& keyPart) -> QString {
        if (!sectionOk)
            return QString();
        QString rawKey = keyPart.trimmed();
        rawKey.replace(QLatin1Char('\\'), QLatin1Char('/'));
        // The key is tested without its group first: under "[Net]" the line "/=1" would otherwise
        // normalize to "Net", a key of no group.
        if (NormalizeKey(percentDecode(rawKey)).isEmpty())
            return QString();
        return NormalizeKey(section.isEmpty() ? percentDecode(rawKey)
                                              : section + QLatin1Char('/') + percentDecode(rawKey));
    };
    // The key a damaged line still names (its text up to the damage holds the whole key and '=').
    auto damagedKey = [&](const QByteArray& before) {
        const QString text = Host_DecodeLine(before).trimmed();
        const int eq = text.indexOf(QLatin1Char('='));
        if (eq <= 0 || text.startsWith(QLatin1Char(';')) || text.startsWith(QLatin1Char('#')) ||
            text.startsWith(QLatin1Char('[')))
            return;
        const QString key = keyOf(text.left(eq));
        if (!key.isEmpty() && !r.damagedKeys.contains(key))
            r.damagedKeys << key;
    };

    // A byte order mark left in place would hide the '[' or the key of the first line.
    int pos = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    int lineNo = 0;
    while (pos < bytes.size()) {
        const int end = bytes.indexOf('\n', pos);
        const QByteArray raw = bytes.mid(pos, (end < 0 ? bytes.size() : end) - pos);
        pos = end < 0 ? bytes.size() : end + 1;
        ++lineNo;
        auto bad = [&](const char* why) {
            ++r.badLines;
            r.problems << QStringLiteral("line %1: %2").arg(lineNo).arg(QLatin1String(why));
        };
        // Tested before comments and bad lines are sorted out, so these are listed in latin1Lines
        // as well.
        const bool utf8 = Host_IsValidUtf8(raw);
        if (!utf8) {
            r.latin1 = true;
            r.latin1Lines << lineNo;
        }
        if (end < 0) {
            // No line break after it: the text was cut inside this line.
            bad("cut short");
            // A cut line still names its key if the '=' was reached: "vol=5" gives "vol", "vo"
            // gives nothing.
            damagedKey(raw.left(raw.indexOf('\0') < 0 ? raw.size() : raw.indexOf('\0')));
            break;
        }
        if (raw.contains('\0')) {
            bad("holds NUL bytes");
            damagedKey(raw.left(raw.indexOf('\0')));
            continue;
        }
        // A line that is not UTF-8 is split at its first '=' (one byte in either encoding) and each
        // part decoded by itself; a value that is not UTF-8 keeps its bytes for the writer.
        const QString line = Host_DecodeLine(raw).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            QString name = line.mid(1);
            if (name.endsWith(QLatin1Char(']')))
                name.chop(1);
            else
                bad("group without ']'"); // the group is still taken: its keys are good
            name = name.trimmed();
            // "[General]" stands for no group, so its key "a" is stored as "a"; under "[%General]"
            // it is stored as "General/a". The match is case-sensitive and comes before decoding.
            if (name == QLatin1String("General")) {
                section.clear();
                sectionOk = true;
            } else {
                const QString group =
                    name == QLatin1String("%General") ? QStringLiteral("General") : NormalizeKey(percentDecode(name));
                // Keys that follow an unusable name are reported one by one until the next group
                // line, instead of landing in the previous group.
                sectionOk = !group.isEmpty();
                section = group;
                if (!sectionOk)
                    bad("empty group name; its keys are skipped");
            }
            continue;
        }
        const int eqByte = raw.indexOf('=');
        if (eqByte < 0) {
            bad("no '='");
            continue;
        }
        if (!sectionOk) {
            bad("key of an unusable group");
            continue;
        }
        QString keyPart;
        QString valuePart;
        QByteArray rawValue;
        if (utf8) {
            const int eq = line.indexOf(QLatin1Char('='));
            keyPart = line.left(eq);
            valuePart = line.mid(eq + 1).trimmed();
        } else {
            keyPart = Host_DecodeLine(raw.left(eqByte));
            const QByteArray v = trimAscii(raw.mid(eqByte + 1));
            // The bytes that are not UTF-8 were in the key, so the value is decoded normally and
            // needs no raw copy.
            if (Host_IsValidUtf8(v)) {
                valuePart = Host_DecodeLine(v).trimmed();
            } else {
                valuePart = QString::fromLatin1(v);
                rawValue = v;
            }
        }
        const QString key = keyOf(keyPart);
        if (key.isEmpty()) {
            bad("empty key");
            continue;
        }
        const QString value = unescapeValue(valuePart);
        r.values.insert(key, value);
        // An earlier line of the same key may have left raw bytes. If both lines decode to the
        // same text, Serialize would take those old bytes for current ones.
        if (rawValue.isEmpty())
            r.raw.remove(key);
        else
            r.raw.insert(key, RawValue{value, rawValue});
    }
    return r;
}

// Splits each key at its first slash: "a/b/c" becomes key "b/c" in group "a". Every line ends in a
// line break, which Parse requires of the last one. Keys that normalize to nothing are left out.
QByteArray Serialize(const Values& values, const RawValues& raw)
{
    QByteArray general;
    QMap<QString, QByteArray> groups; // group -> its lines
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        const QString key = NormalizeKey(it.key());
        if (key.isEmpty())
            continue;
        const int slash = key.indexOf(QLatin1Char('/'));
        const QString name = slash < 0 ? key : key.mid(slash + 1);
        const auto rawIt = raw.constFind(it.key());
        QByteArray line;
        // The old bytes are used while the value still equals the one read; an edited value is
        // written as UTF-8. The name is pure ASCII here, so toLatin1() loses nothing.
        if (rawIt != raw.constEnd() && rawIt->value == it.value() && !rawIt->bytes.isEmpty())
            line = percentEncode(name, false, true).toLatin1() + '=' + rawIt->bytes + '\n';
        else
            line = (percentEncode(name, false) + QLatin1Char('=') + escapeValue(it.value())).toUtf8() + '\n';
        if (slash < 0)
            general += line;
        else
            groups[key.left(slash)] += line;
    }
    QByteArray out;
    if (!general.isEmpty())
        out += "[General]\n" + general;
    for (auto it = groups.constBegin(); it != groups.constEnd(); ++it) {
        if (!out.isEmpty())
            out += '\n';
        // A real group called "General" must not merge with the keys of no group. One called
        // "%General" is written "%25General", so the two stay apart.
        const QString name =
            it.key() == QLatin1String("General") ? QStringLiteral("%General") : percentEncode(it.key(), true);
        out += '[' + name.toUtf8() + "]\n" + it.value();
    }
    return out;
}

} // namespace IniFile
