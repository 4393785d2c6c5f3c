/*
 * Turns CSV text or vCard cards into ContactRecord lists and passes them to the contact directory.
 * ContactImport_ImportFile loads the whole file, chooses a reader by content and stores the result
 * through AddMany; the two readers work on bytes alone and never open the database. Both keep a
 * record only when worthKeeping accepts it and report the number refused through pSkipped, which
 * may be null. The CSV reader pulls one record at a time through csvRecord, while the vCard reader
 * joins folded lines first and then fills a single record between BEGIN and END.
 */
#include "host/ContactDirectoryImport.h"

#include "host/AppLog.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>

namespace {
const int LOG_MODULE = 4;

QString decode(const QByteArray& content)
{
    QByteArray b = content;
    if (b.startsWith("\xEF\xBB\xBF"))
        b.remove(0, 3);
    return QString::fromUtf8(b);
}

// One CSV record; false at the end of the text. Quoted fields may hold separators and line ends.
bool csvRecord(const QString& text, int& pos, QChar sep, QStringList& fields)
{
    // The caller keeps pos between calls: it ends up behind the record and its line end, so the
    // next call continues there.
    fields.clear();
    if (pos >= text.size())
        return false;
    QString field;
    bool quoted = false, wasQuoted = false;
    while (pos < text.size()) {
        const QChar c = text[pos++];
        if (quoted) {
            if (c == QLatin1Char('"')) {
                // A doubled quote inside a quoted field stands for one quote character, so "a
                // ""b""" gives a "b".
                if (pos < text.size() && text[pos] == QLatin1Char('"')) {
                    field += c;
                    ++pos;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"') && field.trimmed().isEmpty() && !wasQuoted) {
            // Only blanks came before this quote, and they are dropped. From here wasQuoted keeps
            // the field from being trimmed, so blanks inside the quotes survive, and makes a later
            // quote in the same field ordinary text.
            field.clear();
            quoted = wasQuoted = true;
        } else if (c == sep) {
            fields << (wasQuoted ? field : field.trimmed());
            field.clear();
            wasQuoted = false;
        } else if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            // CR LF counts as one line end; otherwise the LF would be read as an extra blank
            // record.
            if (c == QLatin1Char('\r') && pos < text.size() && text[pos] == QLatin1Char('\n'))
                ++pos;
            break;
        } else {
            field += c;
        }
    }
    // The last field has no separator behind it, so it is added here. A blank line therefore
    // yields one empty field, which the CSV reader tests for.
    fields << (wasQuoted ? field : field.trimmed());
    return true;
}

// A name or one number is enough; a group, photo or ringtone alone does not make a contact.
bool worthKeeping(const ContactRecord& r)
{
    return !r.strName.trimmed().isEmpty() || !r.strOfficeNumber.isEmpty() || !r.strMobileNumber.isEmpty()
           || !r.strOtherNumber.isEmpty();
}

// An escaped n becomes a space, keeping names on one line; any other escaped character stands for
// itself, so "Smith\, Anna" gives "Smith, Anna". A lone backslash at the end is kept.
QString unescapeVCard(const QString& v)
{
    QString out;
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

QByteArray quotedPrintable(const QByteArray& in)
{
    QByteArray out;
    for (int i = 0; i < in.size(); ++i) {
        // Needs two more bytes behind the equals sign. If they are not a hex number, the sign is
        // copied as it stands and the bytes after it are read normally.
        if (in[i] == '=' && i + 2 < in.size()) {
            bool ok = false;
            const int v = in.mid(i + 1, 2).toInt(&ok, 16);
            if (ok) {
                out += char(v);
                // Together with the loop's own step this passes all three bytes of the escape.
                i += 2;
                continue;
            }
        }
        out += in[i];
    }
    return out;
}
}

QList<ContactRecord> ContactImport_ReadCsv(const QByteArray& content, int* pSkipped)
{
    QList<ContactRecord> out;
    int skipped = 0;
    const QString text = decode(content);
    const int firstLine = text.indexOf(QLatin1Char('\n'));
    const QString head = text.left(firstLine < 0 ? text.size() : firstLine);
    // The separator is guessed from the header line alone and then used for every row:
    // "Name;Mobile" has one semicolon and no comma, so semicolon wins. A tie falls to the comma.
    const QChar sep = head.count(QLatin1Char(';')) > head.count(QLatin1Char(',')) ? QLatin1Char(';') : QLatin1Char(',');
    int pos = 0;
    QStringList fields;
    if (!csvRecord(text, pos, sep, fields)) {
        if (pSkipped)
            *pSkipped = 0;
        return out;
    }
    // Maps each header name, trimmed and in lower case, to its position. When a name occurs twice,
    // the later column replaces the earlier.
    QHash<QString, int> column;
    for (int i = 0; i < fields.size(); ++i)
        column.insert(fields[i].trimmed().toLower(), i);
    // Returns the column of the first listed name that the header has, or -1, so the order of the
    // names is their priority.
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
    // Without a name or number column worthKeeping would refuse every row, so reading stops here
    // with nothing counted as skipped.
    if (cName < 0 && cFirst < 0 && cLast < 0 && cOffice < 0 && cMobile < 0 && cOther < 0) {
        app_log(LOG_MODULE, 4, "ContactImport: the CSV header names no known column");
        if (pSkipped)
            *pSkipped = 0;
        return out;
    }
    while (csvRecord(text, pos, sep, fields)) {
        if (fields.size() == 1 && fields[0].isEmpty())
            continue; // blank line
        // Gives an empty text for an absent column (-1) and for rows shorter than the header.
        auto at = [&](int c) { return c >= 0 && c < fields.size() ? fields[c] : QString(); };
        ContactRecord r;
        r.strName = at(cName);
        // Trimming removes the joining space when only one part is there: an empty first name and
        // "Smith" give "Smith".
        if (r.strName.isEmpty())
            r.strName = (at(cFirst) + QLatin1Char(' ') + at(cLast)).trimmed();
        r.strOfficeNumber = at(cOffice);
        r.strMobileNumber = at(cMobile);
        r.strOtherNumber = at(cOther);
        r.strGroup = ContactDirectory_NormalGroup(at(cGroup));
        r.strRingtone = at(cRing);
        r.strPhoto = at(cPhoto);
        bool ok = false;
        const int presence = at(cPresence).toInt(&ok);
        // Values from 0 to 6 are taken over; a missing, non-numeric or out-of-range one becomes 6.
        r.nPresence = ok && presence >= 0 && presence <= 6 ? presence : 6;
        if (worthKeeping(r))
            out << r;
        else
            ++skipped;
    }
    if (pSkipped)
        *pSkipped = skipped;
    return out;
}

QList<ContactRecord> ContactImport_ReadVCard(const QByteArray& content, int* pSkipped)
{
    QList<ContactRecord> out;
    int skipped = 0;
    // Unfold: a line starting with a space or tab continues the one before.
    QByteArray b = content;
    // Left in place, the mark would stick to the first property name, and the first BEGIN would
    // not be recognised.
    if (b.startsWith("\xEF\xBB\xBF"))
        b.remove(0, 3);
    // Must come before the joins below, which look for a bare LF: "TEL:+49\r\n 123" becomes
    // "TEL:+49123".
    b.replace("\r\n", "\n");
    b.replace("\n ", "").replace("\n\t", "");
    b.replace("=\n", ""); // quoted-printable soft line breaks
    bool inCard = false;
    ContactRecord r;
    QString nameFromN;
    for (const QByteArray& raw : b.split('\n')) {
        const int colon = raw.indexOf(':');
        if (colon < 0)
            continue;
        const QByteArray left = raw.left(colon).trimmed();
        QByteArray value = raw.mid(colon + 1);
        const QList<QByteArray> parts = left.split(';');
        QByteArray prop = parts.value(0).toUpper();
        const int dot = prop.lastIndexOf('.'); // grouped properties: item1.TEL
        if (dot >= 0)
            prop = prop.mid(dot + 1);
        const QByteArray params = left.toUpper();
        // Decoded as bytes before the UTF-8 conversion, because one character may span several
        // escapes: "=C3=84" is a single letter.
        if (params.contains("QUOTED-PRINTABLE"))
            value = quotedPrintable(value);
        const QString v = QString::fromUtf8(value).trimmed();
        if (prop == "BEGIN" && v.compare(QLatin1String("VCARD"), Qt::CaseInsensitive) == 0) {
            inCard = true;
            r = ContactRecord();
            r.nPresence = 6;
            nameFromN.clear();
        } else if (!inCard) {
            continue;
        } else if (prop == "END") {
            inCard = false;
            // FN wins over N whichever comes first in the card, since the name from N is held
            // aside until the end.
            if (r.strName.isEmpty())
                r.strName = nameFromN;
            if (worthKeeping(r))
                out << r;
            else
                ++skipped;
        } else if (prop == "FN") {
            r.strName = unescapeVCard(v);
        } else if (prop == "N") {
            // Family;Given;Additional;Prefix;Suffix
            const QStringList n = v.split(QLatin1Char(';'));
            // "Smith;Anna;;;" gives "Anna Smith"; simplified() removes the extra space when a part
            // is missing.
            nameFromN = (unescapeVCard(n.value(1)) + QLatin1Char(' ') + unescapeVCard(n.value(0))).simplified();
        } else if (prop == "TEL") {
            QString number = unescapeVCard(v);
            if (number.startsWith(QLatin1String("tel:"), Qt::CaseInsensitive))
                number = number.mid(4);
            // WORK is tested before CELL, so a number marked as both goes to the office slot; one
            // with neither mark starts at the other slot. Three unmarked numbers thus fill other,
            // mobile and office in turn, and a fourth is dropped.
            QString* slot = &r.strOtherNumber;
            if (params.contains("WORK"))
                slot = &r.strOfficeNumber;
            else if (params.contains("CELL") || params.contains("MOBILE"))
                slot = &r.strMobileNumber;
            // A slot already taken leaves the number for the next free one.
            QString* order[] = {slot, &r.strMobileNumber, &r.strOfficeNumber, &r.strOtherNumber};
            for (QString* s : order)
                if (s->isEmpty()) {
                    *s = number;
                    break;
                }
        } else if (prop == "CATEGORIES") {
            // A contact has one group, so only the first category is used: "Friends,Climbing"
            // gives "Friends".
            r.strGroup = ContactDirectory_NormalGroup(unescapeVCard(v.section(QLatin1Char(','), 0, 0)));
        }
    }
    if (inCard)
        ++skipped; // a card without its end
    if (pSkipped)
        *pSkipped = skipped;
    return out;
}

int ContactImport_ImportFile(const QString& realPath)
{
    QFile f(realPath);
    if (!f.open(QIODevice::ReadOnly)) {
        app_log(LOG_MODULE, 3, "ContactImport: cannot read %s", realPath.toUtf8().constData());
        return -1;
    }
    const QByteArray content = f.readAll();
    int skipped = 0;
    // The file's extension plays no part; the card start has to appear within the first 512 bytes,
    // in either case.
    const bool vcard = content.left(512).toUpper().contains("BEGIN:VCARD");
    const QList<ContactRecord> records = vcard ? ContactImport_ReadVCard(content, &skipped) : ContactImport_ReadCsv(content, &skipped);
    if (skipped)
        app_log(LOG_MODULE, 4, "ContactImport: %d entries of %s skipped", skipped, realPath.toUtf8().constData());
    if (records.isEmpty()) {
        app_log(LOG_MODULE, 4, "ContactImport: no contact in %s", realPath.toUtf8().constData());
        return -1;
    }
    // Reached with at least one record; AddMany's own -1 is passed on when storing fails.
    return CContactDirectory::GetInstance().AddMany(records);
}
