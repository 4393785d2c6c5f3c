/*
 * Turns the bytes of a CSV or vCard file into contact records and hands them to the contact
 * directory in one call. The import entry point reads the file, picks a reader by its content,
 * saves the pictures the vCard reader gives back and puts their device paths into the records
 * before the directory gets them. Both readers work on bytes in memory and write nothing to disk.
 * Both refuse an entry with neither name nor number and cut a group that is too deep; only a CSV
 * row can name a photo by its path, which is then confined to the photo folder.
 */
#include "ContactDirectoryImport.h"

#include "AppLog.h"
#include "HostPaths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>

namespace {
// A photo bigger than this is not a contact's picture.
const int MAX_PHOTO_BYTES = 1 << 20;
// A device path; Host_ResolvePath gives the real one for writing. The slash at the end matters:
// confinedPhoto tests this text as a prefix, and without the slash "/config/contacts/photos/a.png"
// would pass too.
const char* const PHOTO_FOLDER = "/config/contacts/photo/";

// Only logs. The caller raises its own skipped count, so the two must be kept together.
void skippedAt(int line, const char* why)
{
    HOST_LOG(Search, Warning, "ContactImport: line %d: %s; skipped", line, why);
}

// Walks from lead byte to lead byte and checks that the continuation bytes each one announces are
// there. Empty input counts as valid.
bool validUtf8(const char* p, int n)
{
    for (int i = 0; i < n;) {
        const unsigned char c = static_cast<unsigned char>(p[i]);
        // The top bits of the lead byte tell how many bytes follow: 0xC3 >> 5 is 6, so one; 0xE2
        // >> 4 is 14, so two; 0xF0 >> 3 is 30, so three. A continuation byte such as 0x80 matches
        // none and gives -1.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        // 0xC0 and 0xC1 could only start an overlong form of an ASCII character. The last test
        // refuses a sequence cut off by the end, before the loop below would read past it.
        if (extra < 0 || (extra == 1 && c < 0xC2) || (extra > 0 && i + extra >= n))
            return false;
        for (int k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(p[i + k]) & 0xC0) != 0x80)
                return false;
        i += extra + 1;
    }
    return true;
}

// UTF-8 (a byte-order mark dropped) when the bytes are UTF-8, else Latin-1, the usual other
// export of spreadsheets. The whole length: a NUL byte does not end the text.
QString decode(const QByteArray& content, bool bLog)
{
    const char* p = content.constData();
    int n = content.size();
    if (content.startsWith("\xEF\xBB\xBF")) {
        p += 3;
        n -= 3;
    }
    // One bad sequence turns the whole text to Latin-1. An "é" exported as the single byte 0xE9
    // announces two continuation bytes, and a comma after it is not one.
    if (validUtf8(p, n))
        return QString::fromUtf8(p, n);
    if (bLog)
        HOST_LOG(Search, Warning, "ContactImport: the file is not UTF-8; read as ISO-8859-1");
    return QString::fromLatin1(p, n);
}

// One CSV record from pos; false at the end of the text. Quoted fields may hold separators and
// line ends. Linear in the record's length. nLine counts the line ends passed; bUnclosed tells a
// quote never closed before the end of the text, bNul a NUL character in the record.
bool csvRecord(const QString& text, int& pos, QChar sep, QStringList& fields, int& nLine, bool& bUnclosed, bool& bNul)
{
    // The caller keeps pos and nLine between calls; fields and the two flags are set afresh for
    // each record.
    fields.clear();
    bUnclosed = bNul = false;
    // Text that ends with a line end therefore gives no extra empty record after it.
    if (pos >= text.size())
        return false;
    QString field;
    // wasQuoted outlives the closing quote, so that the field is later taken as it stands instead
    // of trimmed. onlySpace lets a quote open a field after leading blanks.
    bool quoted = false, wasQuoted = false, onlySpace = true;
    const QChar* data = text.constData();
    const int size = text.size();
    while (pos < size) {
        const QChar c = data[pos++];
        if (c.unicode() == 0)
            bNul = true;
        if (quoted) {
            if (c == QLatin1Char('"')) {
                // A doubled quote is one quote of the value: "a ""b""" in the file gives a "b".
                // The second one is stepped over here, else it would be taken for the closing
                // quote.
                if (pos < size && data[pos] == QLatin1Char('"')) {
                    field += c;
                    ++pos;
                } else {
                    quoted = false;
                }
            } else {
                // Line ends inside quotes belong to the value but must still be counted, or the
                // line numbers logged for later rows would be too low.
                if (c == QLatin1Char('\n'))
                    ++nLine;
                field += c;
            }
        } else if (c == QLatin1Char('"') && onlySpace && !wasQuoted) {
            // Drops the blanks before the opening quote. A quote further on in a field, or after
            // its closing quote, does not get here and is kept as plain text.
            field.clear();
            quoted = wasQuoted = true;
        } else if (c == sep) {
            fields << (wasQuoted ? field : field.trimmed());
            field.clear();
            wasQuoted = false;
            onlySpace = true;
        } else if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            // CR LF is taken as one line end, so it neither counts twice nor leaves an empty
            // record behind.
            if (c == QLatin1Char('\r') && pos < size && data[pos] == QLatin1Char('\n'))
                ++pos;
            ++nLine;
            break;
        } else {
            if (!c.isSpace())
                onlySpace = false;
            field += c;
        }
    }
    bUnclosed = quoted;
    // The last field has no separator after it and is added here. A record thus has at least one
    // field, and a blank line gives exactly one empty field, which ReadCsv relies on to pass over
    // it.
    fields << (wasQuoted ? field : field.trimmed());
    return true;
}

// A group, photo or ringtone alone does not make a contact. The name is trimmed for the test
// because a quoted CSV field keeps its blanks.
bool worthKeeping(const ContactRecord& r)
{
    return !r.strName.trimmed().isEmpty() || !r.strOfficeNumber.isEmpty() || !r.strMobileNumber.isEmpty() ||
           !r.strOtherNumber.isEmpty();
}

// The longest of the record's texts is within the limit.
bool withinLimits(const ContactRecord& r)
{
    // ReadCsv calls this before it fills in strPhoto, and so measures the photo text itself.
    const int max = ContactDirectory_MaxFieldLength();
    for (const QString* s :
         {&r.strName, &r.strOfficeNumber, &r.strMobileNumber, &r.strOtherNumber, &r.strRingtone, &r.strPhoto})
        if (s->size() > max)
            return false;
    // The group is a path of several levels, so its limit grows with the depth allowed.
    return r.strGroup.size() <= max * ContactDirectory_MaxGroupDepth();
}

// A group path in its stored form, cut to the levels the directory takes.
QString importGroup(const QString& group, int line)
{
    // Looks for the slash that follows the last level allowed. With a depth of 2, "a/b/c" finds
    // the slashes at 1 and 3 and is cut to the first 3 characters, "a/b"; "a/b" has no second
    // slash and is returned whole.
    const QString normal = ContactDirectory_NormalGroup(group);
    int slash = -1;
    for (int depth = 0; depth < ContactDirectory_MaxGroupDepth(); ++depth) {
        slash = normal.indexOf(QLatin1Char('/'), slash + 1);
        if (slash < 0)
            return normal;
    }
    HOST_LOG(Search, Warning, "ContactImport: line %d: the group has more than %d levels; cut to them", line,
             ContactDirectory_MaxGroupDepth());
    return normal.left(slash);
}

// A photo path inside the directory's photo folder ("2.png" is taken as in it), else empty: a
// path of an import must not point the phone at other files ("../../../etc/shadow").
QString confinedPhoto(const QString& path, int line)
{
    const QString t = path.trimmed();
    if (t.isEmpty())
        return QString();
    const QString folder = QString::fromLatin1(PHOTO_FOLDER);
    // The path is cleaned before the prefix test, since ".." steps would otherwise hide behind a
    // right beginning. "2.png" becomes "/config/contacts/photo/2.png", while "../../../etc/shadow"
    // climbs out to "/etc/shadow" and is refused.
    const QString clean = QDir::cleanPath(t.startsWith(QLatin1Char('/')) ? t : folder + t);
    // A NUL is refused because a path passed on as a C string would end there.
    if (clean.startsWith(folder) && clean.size() > folder.size() && !clean.contains(QChar(0)))
        return clean;
    HOST_LOG(Search, Warning, "ContactImport: line %d: the photo %s is outside %s; not taken", line,
             t.toUtf8().constData(), PHOTO_FOLDER);
    return QString();
}

// An escaped n or N becomes a space, and another escaped character stands for itself, so "a\,b"
// gives "a,b". A lone backslash at the very end is kept.
QString unescapeVCard(const QString& v)
{
    QString out;
    out.reserve(v.size());
    for (int i = 0; i < v.size(); ++i) {
        if (v[i] == QLatin1Char('\\') && i + 1 < v.size()) {
            const QChar n = v[++i];
            out += (n == QLatin1Char('n') || n == QLatin1Char('N')) ? QChar(QLatin1Char(' ')) : n;
        } else {
            out += v[i];
        }
    }
    return out;
}

// Gives -1 for a character that is no hex digit, which tells quotedPrintable to leave the text
// alone.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Gives bytes, not characters: "=C3=A9" becomes the two bytes of a UTF-8 "é", and propertyText
// applies the charset afterwards. A "=" without two hex digits after it stays as it is.
QByteArray quotedPrintable(const QByteArray& in)
{
    QByteArray out;
    out.reserve(in.size());
    for (int i = 0; i < in.size(); ++i) {
        if (in[i] == '=' && i + 2 < in.size()) {
            const int hi = hexValue(in[i + 1]), lo = hexValue(in[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out += char(hi * 16 + lo);
                i += 2;
                continue;
            }
        }
        out += in[i];
    }
    return out;
}

// One vCard property: group.NAME;PARAM=a,b;BARE:value
struct Property {
    // Upper case and without the group prefix, so that it can be compared directly.
    QByteArray name;
    QSet<QByteArray> types; // TYPE values and 2.1's bare parameters, upper case
    QByteArray encoding;    // QUOTED-PRINTABLE, B, BASE64 or empty
    QByteArray charset;     // upper case, or empty
    // Still encoded and escaped; propertyText or photoBytes decodes it.
    QByteArray value;       // raw
    int nLine = 0;
};

// "item1.TEL;TYPE=work,voice;PREF:+49 30" gives the name TEL, the types WORK, VOICE and PREF, and
// the value "+49 30".
Property parseProperty(const QByteArray& logical, int line)
{
    Property p;
    p.nLine = line;
    // The first colon ends the parameters; later ones, as in "tel:" or "data:" values, stay in the
    // value.
    const int colon = logical.indexOf(':');
    const QByteArray left = logical.left(colon < 0 ? logical.size() : colon).trimmed();
    p.value = colon < 0 ? QByteArray() : logical.mid(colon + 1);
    const QList<QByteArray> parts = left.split(';');
    p.name = parts.value(0).toUpper();
    const int dot = p.name.lastIndexOf('.'); // grouped properties: item1.TEL
    if (dot >= 0)
        p.name = p.name.mid(dot + 1);
    for (int i = 1; i < parts.size(); ++i) {
        const QByteArray param = parts[i].trimmed().toUpper();
        const int eq = param.indexOf('=');
        const QByteArray key = eq < 0 ? QByteArray() : param.left(eq).trimmed();
        QByteArray val = eq < 0 ? param : param.mid(eq + 1).trimmed();
        // Quotes around the value go before it is split at its commas, else TYPE="work,cell" would
        // leave a quote on both types.
        if (val.startsWith('"') && val.endsWith('"') && val.size() >= 2)
            val = val.mid(1, val.size() - 2);
        // vCard 2.1 may write the encoding without its key, so a bare word that names an encoding
        // is taken here and does not land among the types.
        if (key == "ENCODING" || (key.isEmpty() && (val == "QUOTED-PRINTABLE" || val == "BASE64" || val == "B")))
            p.encoding = val;
        else if (key == "CHARSET")
            p.charset = val;
        else if (key == "TYPE" || key.isEmpty())
            for (const QByteArray& t : val.split(','))
                p.types.insert(t.trimmed());
    }
    return p;
}

// Asked of the first physical line, before lines are joined, because the answer decides how they
// are joined. Only the part before the colon counts, so a value that mentions the word changes
// nothing.
bool isQuotedPrintable(const QByteArray& physicalLine)
{
    const int colon = physicalLine.indexOf(':');
    return colon > 0 && physicalLine.left(colon).toUpper().contains("QUOTED-PRINTABLE");
}

QString propertyText(const Property& p)
{
    const QByteArray bytes = p.encoding == "QUOTED-PRINTABLE" ? quotedPrintable(p.value) : p.value;
    // US-ASCII is a subset of Latin-1 and can be read the same way.
    if (p.charset == "ISO-8859-1" || p.charset == "LATIN1" || p.charset == "ISO8859-1" || p.charset == "US-ASCII")
        return QString::fromLatin1(bytes.constData(), bytes.size()).trimmed();
    if (!p.charset.isEmpty() && p.charset != "UTF-8" && p.charset != "UTF8")
        HOST_LOG(Search, Warning, "ContactImport: line %d: charset %s is not known; read as UTF-8", p.nLine,
                 p.charset.constData());
    // Bytes that are not valid UTF-8 still fall back to Latin-1 in decode. Logging is off there
    // because its message speaks of the whole file.
    return decode(bytes, false).trimmed();
}

// Goes by the first bytes of the data, not by the type the card states. The result also serves as
// the file extension in ContactImport_StorePhoto.
QByteArray pictureKind(const QByteArray& bytes)
{
    if (bytes.startsWith("\x89PNG\r\n\x1a\n"))
        return "png";
    if (bytes.startsWith("\xFF\xD8\xFF"))
        return "jpg";
    if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a"))
        return "gif";
    if (bytes.startsWith("BM"))
        return "bmp";
    return QByteArray();
}

// The picture of a PHOTO property (base64, inline or as a data: URI), or empty.
QByteArray photoBytes(const Property& p)
{
    QByteArray data = p.value.trimmed();
    const bool uri = data.startsWith("data:");
    if (uri) {
        const int comma = data.indexOf(',');
        // Only the part before the comma describes the data; a URI that is not base64 gives no
        // photo.
        if (comma < 0 || !data.left(comma).contains(";base64"))
            return QByteArray();
        data = data.mid(comma + 1);
    } else if (p.encoding != "B" && p.encoding != "BASE64") {
        HOST_LOG(Search, Warning, "ContactImport: line %d: a photo by reference is not taken", p.nLine);
        return QByteArray();
    }
    // Folding removes just one blank per line, and files may indent by more. The strict decoding
    // below would fail on what is left.
    data.replace(' ', QByteArray()).replace('\t', QByteArray());
    // Four base64 characters make three bytes, so the size is known before anything is decoded:
    // the limit of 1048576 bytes refuses data from 1398104 characters on.
    if (data.size() / 4 * 3 > MAX_PHOTO_BYTES) {
        HOST_LOG(Search, Warning, "ContactImport: line %d: the photo is larger than %d bytes; not taken", p.nLine,
                 MAX_PHOTO_BYTES);
        return QByteArray();
    }
    // Strict, so that one wrong character gives no picture instead of a damaged one.
    const auto decoded = QByteArray::fromBase64Encoding(data, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || pictureKind(*decoded).isEmpty()) {
        HOST_LOG(Search, Warning, "ContactImport: line %d: the photo is not a picture; not taken", p.nLine);
        return QByteArray();
    }
    return *decoded;
}
}

QList<ContactRecord> ContactImport_ReadCsv(const QByteArray& content, int* pSkipped)
{
    QList<ContactRecord> out;
    int skipped = 0;
    const QString text = decode(content, true);
    const int firstLine = text.indexOf(QLatin1Char('\n'));
    const QString head = text.left(firstLine < 0 ? text.size() : firstLine);
    // Chosen from the header line alone, as values in the rows may hold either character.
    // "Name;Office;Mobile" has two semicolons and no comma, so ";" is used; a tie, as with a
    // single column, gives ",".
    const QChar sep = head.count(QLatin1Char(';')) > head.count(QLatin1Char(',')) ? QLatin1Char(';') : QLatin1Char(',');
    int pos = 0, line = 1;
    bool unclosed = false, nul = false;
    QStringList fields;
    if (!csvRecord(text, pos, sep, fields, line, unclosed, nul)) {
        if (pSkipped)
            *pSkipped = 0;
        return out;
    }
    // Header name in lower case to its position. When a name occurs twice, the later column
    // replaces the earlier.
    QHash<QString, int> column;
    for (int i = 0; i < fields.size(); ++i)
        column.insert(fields[i].trimmed().toLower(), i);
    // The order of the names given decides, not the order of columns in the file: "name" wins over
    // "display name" wherever they stand. -1 means the column is absent.
    auto find = [&](std::initializer_list<const char*> names) {
        for (const char* n : names) {
            const auto it = column.constFind(QString::fromLatin1(n));
            if (it != column.constEnd())
                return it.value();
        }
        return -1;
    };
    const int cName = find({"name", "display name", "full name"}), cFirst = find({"first name", "given name"}),
              cLast = find({"last name", "family name", "surname"});
    const int cOffice = find({"office", "office number", "work", "work phone", "business phone"});
    const int cMobile = find({"mobile", "mobile number", "cell", "mobile phone", "cell phone"});
    const int cOther = find({"other", "other number", "home", "home phone", "other phone"});
    const int cGroup = find({"group", "groups", "category", "categories"});
    const int cRing = find({"ringtone", "ring"}), cPhoto = find({"photo", "picture"}), cPresence = find({"presence"});
    // Without a name or number column, worthKeeping would refuse every row, so reading stops here
    // with one log line.
    if (cName < 0 && cFirst < 0 && cLast < 0 && cOffice < 0 && cMobile < 0 && cOther < 0) {
        HOST_LOG(Search, Warning, "ContactImport: the CSV header names no known column");
        if (pSkipped)
            *pSkipped = 0;
        return out;
    }
    for (;;) {
        // Kept for the unclosed quote below: csvRecord has then run to the end of the text, and
        // both position and line must go back.
        const int start = pos, startLine = line;
        if (!csvRecord(text, pos, sep, fields, line, unclosed, nul))
            break;
        if (unclosed) {
            // A quote never closed would take the rest of the file as one field: this line is
            // skipped and reading goes on at the next.
            skippedAt(startLine, "a quote is not closed");
            ++skipped;
            const int end = text.indexOf(QLatin1Char('\n'), start);
            if (end < 0)
                break;
            pos = end + 1;
            line = startLine + 1;
            continue;
        }
        if (fields.size() == 1 && fields[0].isEmpty())
            continue; // blank line
        if (nul) {
            skippedAt(startLine, "it holds a NUL byte");
            ++skipped;
            continue;
        }
        // A column the header lacks (-1) and a row shorter than the header both read as an empty
        // text.
        auto at = [&](int c) { return c >= 0 && c < fields.size() ? fields[c] : QString(); };
        ContactRecord r;
        r.strName = at(cName);
        if (r.strName.isEmpty())
            r.strName = (at(cFirst) + QLatin1Char(' ') + at(cLast)).trimmed();
        r.strOfficeNumber = at(cOffice);
        r.strMobileNumber = at(cMobile);
        r.strOtherNumber = at(cOther);
        r.strRingtone = at(cRing);
        const QString photo = at(cPhoto);
        bool ok = false;
        const int presence = at(cPresence).toInt(&ok);
        // An empty, unreadable or out-of-range value becomes 6, the value vCard contacts get as
        // well.
        r.nPresence = ok && presence >= 0 && presence <= 6 ? presence : 6;
        if (!worthKeeping(r)) {
            skippedAt(startLine, "no name and no number");
            ++skipped;
            continue;
        }
        r.strGroup = at(cGroup);
        if (!withinLimits(r) || photo.size() > ContactDirectory_MaxFieldLength()) {
            HOST_LOG(Search, Warning, "ContactImport: line %d: a field is longer than %d characters; skipped",
                     startLine, ContactDirectory_MaxFieldLength());
            ++skipped;
            continue;
        }
        // Cut only after the length check, so a row that is skipped does not also log a group cut.
        r.strGroup = importGroup(r.strGroup, startLine);
        r.strPhoto = confinedPhoto(photo, startLine);
        out << r;
    }
    if (pSkipped)
        *pSkipped = skipped;
    return out;
}

// *pPhotos gets one entry per record returned, in the same order, since endCard appends to both
// lists together. The caller pairs them by index.
QList<ContactRecord> ContactImport_ReadVCard(const QByteArray& content, int* pSkipped, QList<QByteArray>* pPhotos)
{
    QList<ContactRecord> out;
    if (pPhotos)
        pPhotos->clear();
    int skipped = 0;
    QByteArray b = content;
    if (b.startsWith("\xEF\xBB\xBF"))
        b.remove(0, 3);
    const QList<QByteArray> lines = b.split('\n');
    bool inCard = false, cardBad = false;
    int cardLine = 0;
    ContactRecord r;
    QByteArray photo;
    // N is kept aside because FN may come before or after it; it is used only when the card ends
    // without a name from FN.
    QString nameFromN;
    auto endCard = [&](const char* why) {
        inCard = false;
        if (r.strName.isEmpty())
            r.strName = nameFromN;
        if (cardBad) {
            ++skipped; // logged where it went wrong
        } else if (!worthKeeping(r)) {
            skippedAt(cardLine, why ? why : "a card without a name and without a number");
            ++skipped;
        } else {
            out << r;
            if (pPhotos)
                *pPhotos << photo;
        }
    };
    QByteArray logical;
    // i counts physical lines and moves on past each joined one, so lineNo stays the line where
    // the property begins.
    for (int i = 0; i < lines.size();) {
        const int lineNo = i + 1;
        logical = lines[i++];
        if (logical.endsWith('\r'))
            logical.chop(1);
        // Folded lines (a space or tab at the start continues the line before); quoted-printable
        // values also continue after a soft line break, a "=" at the end, and only they do.
        const bool qp = isQuotedPrintable(logical);
        while (i < lines.size()) {
            QByteArray next = lines[i];
            if (next.endsWith('\r'))
                next.chop(1);
            // A soft break joins "=C3=" and "=A9" to "=C3=A9". The qp test keeps the "=" padding
            // that ends a base64 photo from swallowing the line after it.
            if (qp && logical.endsWith('=')) {
                logical.chop(1);
                logical += next; // a space that starts it is the value's
            } else if (!next.isEmpty() && (next[0] == ' ' || next[0] == '\t')) {
                logical += next.mid(1);
            } else {
                break;
            }
            ++i;
        }
        if (logical.trimmed().isEmpty() || logical.indexOf(':') < 0)
            continue;
        const Property p = parseProperty(logical, lineNo);
        if (p.name == "BEGIN" && p.value.trimmed().toUpper() == "VCARD") {
            if (inCard) {
                // The card before has no END: what it has is whole lines, so it is taken.
                HOST_LOG(Search, Warning, "ContactImport: line %d: the card of line %d has no END; taken as it is",
                         lineNo, cardLine);
                // Must run before the resets below, which clear the record it takes.
                endCard(nullptr);
            }
            inCard = true;
            cardBad = false;
            cardLine = lineNo;
            r = ContactRecord();
            r.nPresence = 6;
            photo.clear();
            nameFromN.clear();
            continue;
        }
        if (!inCard || cardBad)
            continue;
        if (p.name == "END") {
            endCard(nullptr);
            continue;
        }
        if (p.name == "PHOTO") {
            photo = photoBytes(p);
            continue;
        }
        if (p.name != "FN" && p.name != "N" && p.name != "TEL" && p.name != "CATEGORIES")
            continue;
        // Reached only for the four properties used, so others are not decoded and log nothing
        // about their charset.
        const QString v = propertyText(p);
        if (v.size() >
            ContactDirectory_MaxFieldLength() * (p.name == "CATEGORIES" ? ContactDirectory_MaxGroupDepth() : 1)) {
            HOST_LOG(Search, Warning,
                     "ContactImport: line %d: %s is longer than %d characters; the card of line %d skipped", lineNo,
                     p.name.constData(), ContactDirectory_MaxFieldLength(), cardLine);
            cardBad = true;
        } else if (p.name == "FN") {
            r.strName = unescapeVCard(v);
        } else if (p.name == "N") {
            // Family;Given;Additional;Prefix;Suffix
            const QStringList n = v.split(QLatin1Char(';'));
            // "Family;Given" becomes "Given Family"; simplified() removes the spare space when one
            // of the two is missing.
            nameFromN = (unescapeVCard(n.value(1)) + QLatin1Char(' ') + unescapeVCard(n.value(0))).simplified();
        } else if (p.name == "TEL") {
            QString number = unescapeVCard(v);
            // vCard 4.0 may write the number as a "tel:" URI; the scheme is not part of the
            // number.
            if (number.startsWith(QLatin1String("tel:"), Qt::CaseInsensitive))
                number = number.mid(4);
            if (number.isEmpty())
                continue;
            // WORK is asked before CELL, so a work mobile goes to the office number. A number of
            // neither type, such as HOME, starts at the other number.
            QString* slot = &r.strOtherNumber;
            if (p.types.contains("WORK"))
                slot = &r.strOfficeNumber;
            else if (p.types.contains("CELL") || p.types.contains("MOBILE"))
                slot = &r.strMobileNumber;
            // A slot already taken leaves the number for the next free one.
            QString* order[] = {slot, &r.strMobileNumber, &r.strOfficeNumber, &r.strOtherNumber};
            // With two WORK numbers, the first takes the office slot; the second finds it full and
            // goes to mobile, or to other if mobile is full too.
            bool placed = false;
            for (QString* s : order)
                if (s->isEmpty()) {
                    *s = number;
                    placed = true;
                    break;
                }
            if (!placed) {
                HOST_LOG(Search, Warning,
                         "ContactImport: line %d: the card of line %d has three numbers already; %s skipped", lineNo,
                         cardLine, number.toUtf8().constData());
                // Counts the number alone; the card itself is still taken.
                ++skipped;
            }
        } else if (p.name == "CATEGORIES") {
            // A contact has one group, so only the first category is used: "Work,Friends" gives
            // "Work".
            r.strGroup = importGroup(unescapeVCard(v.section(QLatin1Char(','), 0, 0)), lineNo);
        }
    }
    if (inCard) {
        // Cut off at the end of the file: its last line may be cut too.
        skippedAt(cardLine, "a card without its END at the end of the file");
        ++skipped;
    }
    if (pSkipped)
        *pSkipped = skipped;
    return out;
}

QString ContactImport_StorePhoto(const QByteArray& bytes)
{
    const QByteArray kind = pictureKind(bytes);
    if (kind.isEmpty())
        return QString();
    // The name is the first 20 hex digits of the content's SHA-1, so equal pictures share one
    // file, however many contacts or imports bring them.
    const QString name =
        QStringLiteral("import-%1.%2")
            .arg(QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().left(20)),
                 QString::fromLatin1(kind));
    const QString devicePath = QString::fromLatin1(PHOTO_FOLDER) + name;
    const QString real = Host_ResolvePath(devicePath.toUtf8().constData());
    if (QFileInfo::exists(real))
        return devicePath; // the same picture, imported before
    if (!QDir().mkpath(QFileInfo(real).absolutePath())) {
        HOST_LOG(Search, Error, "ContactImport: cannot make %s", PHOTO_FOLDER);
        return QString();
    }
    // Written under another name and renamed when complete. The exists() test above takes a file
    // with the final name as finished, so a partly written one must not appear there.
    QFile f(real + QStringLiteral(".part"));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size() || !f.flush()) {
        HOST_LOG(Search, Error, "ContactImport: cannot write %s", real.toUtf8().constData());
        f.remove();
        return QString();
    }
    f.close();
    if (!f.rename(real)) {
        f.remove();
        return QString();
    }
    return devicePath;
}

int ContactImport_ImportFile(const QString& realPath)
{
    QFile f(realPath);
    if (!f.open(QIODevice::ReadOnly)) {
        HOST_LOG(Search, Error, "ContactImport: cannot read %s", realPath.toUtf8().constData());
        return -1;
    }
    const QByteArray content = f.readAll();
    int skipped = 0;
    // The first 512 bytes decide, in either case of letters; whatever does not show a card there
    // is read as CSV.
    const bool vcard = content.left(512).toUpper().contains("BEGIN:VCARD");
    QList<QByteArray> photos;
    QList<ContactRecord> records =
        vcard ? ContactImport_ReadVCard(content, &skipped, &photos) : ContactImport_ReadCsv(content, &skipped);
    // Done before AddMany, so the records carry the path of a stored file. A photo that cannot be
    // stored leaves the path empty and the contact is still added. For CSV the list is empty and
    // nothing happens here.
    for (int i = 0; i < photos.size() && i < records.size(); ++i)
        if (!photos[i].isEmpty())
            records[i].strPhoto = ContactImport_StorePhoto(photos[i]);
    if (skipped)
        HOST_LOG(Search, Warning, "ContactImport: %d entries of %s skipped", skipped, realPath.toUtf8().constData());
    if (records.isEmpty()) {
        HOST_LOG(Search, Warning, "ContactImport: no contact in %s", realPath.toUtf8().constData());
        return -1;
    }
    const int added = CContactDirectory::GetInstance().AddMany(records);
    HOST_LOG(Search, Info, "ContactImport: %d added from %s, %d skipped", added, realPath.toUtf8().constData(),
             skipped);
    return added;
}
