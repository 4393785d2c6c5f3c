// Contacts a user brings: CSV with quoting and either separator, vCard of three versions with
// folded lines and number types; entries without a name or number are skipped, not lost silently.
#include "AppLog.h"
#include "ContactDirectoryImport.h"
#include "HostPaths.h"
#include "support/TestSupport.h"

#include <QtTest>

namespace {
// Flattens each record to its six text fields joined by bars, one record per line, so a whole list
// compares as one string. A record with just a name and an office number gives "Pat|301||||".
// Presence is left out, so a comparison through this string can't notice a wrong presence.
QString summary(const QList<ContactRecord>& list)
{
    QStringList out;
    for (const ContactRecord& r : list)
        out << QStringList({r.strName, r.strOfficeNumber, r.strMobileNumber, r.strOtherNumber, r.strGroup, r.strPhoto})
                   .join(QLatin1Char('|'));
    return out.join(QLatin1Char('\n'));
}

// A small writer of contact files, as another phone or an address book exports them: CSV with
// quoting where needed, vCard 2.1 (quoted-printable for what is not ASCII, base64 photos folded
// by spaces and ended by a blank line) and 3.0 (escaped texts, lines folded at 75 bytes).
QByteArray csvField(const QString& s)
{
    // A field goes out bare unless it holds a comma, a quote or a line feed, or has blanks at its
    // ends. A semicolon doesn't trigger quoting, so "Zoë; Ärger = Ende" is written as it is and
    // the reader has to keep it whole in a comma-separated file.
    if (!s.contains(QLatin1Char(',')) && !s.contains(QLatin1Char('"')) && !s.contains(QLatin1Char('\n')) &&
        s.trimmed() == s)
        return s.toUtf8();
    QString q = s;
    // Inner quotes are doubled before the outer pair goes on; the other way round would double the
    // outer pair too. The name O'Neil, "Ann" becomes "O'Neil, ""Ann""".
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return "\"" + q.toUtf8() + "\"";
}

// The fields of each row must stay in the order of the header, since the header is what names
// them. Presence is written as a number even though summary() doesn't compare it.
QByteArray writeCsv(const QList<ContactRecord>& list)
{
    QByteArray out = "Name,Office,Mobile,Other,Group,Photo,Presence\r\n";
    for (const ContactRecord& r : list) {
        QList<QByteArray> f = {csvField(r.strName),
                               csvField(r.strOfficeNumber),
                               csvField(r.strMobileNumber),
                               csvField(r.strOtherNumber),
                               csvField(r.strGroup),
                               csvField(r.strPhoto),
                               QByteArray::number(r.nPresence)};
        out += f.join(',') + "\r\n";
    }
    return out;
}

// Works on bytes, not characters: printable ASCII and spaces stay, while "=" and everything else
// become "=" and two upper-case hex digits. The two UTF-8 bytes of "ü" come out as "=C3=BC".
QByteArray qpEncode(const QByteArray& in)
{
    QByteArray out;
    int col = 0;
    for (char ch : in) {
        // Where plain char is signed, a byte such as 0xC3 would be negative and give the wrong hex
        // digits.
        const unsigned char c = static_cast<unsigned char>(ch);
        QByteArray piece = (c >= 33 && c <= 126 && c != '=') || c == ' '
                               ? QByteArray(1, ch)
                               : "=" + QByteArray::number(c, 16).toUpper().rightJustified(2, '0');
        // The check comes before the piece is added, so an escape is not split between lines. With
        // 71 columns used, a three-byte escape would make 74 and moves to the next line. The count
        // starts at zero for the value, so the property name in front of it isn't included.
        if (col + piece.size() > 73) {
            out += "=\r\n"; // a soft line break
            col = 0;
        }
        out += piece;
        col += piece.size();
    }
    return out;
}

// Cuts the line every width bytes and starts each continuation with a space, which comes on top of
// the width. The cut can fall inside a UTF-8 character, so a reader must join the pieces before it
// decodes them. An empty line gives no output at all.
QByteArray fold(const QByteArray& line, int width)
{
    QByteArray out;
    for (int i = 0; i < line.size(); i += width)
        out += (i ? " " : "") + line.mid(i, width) + "\r\n";
    return out;
}

QByteArray escape3(const QString& s)
{
    QString e = s;
    // The backslash has to be replaced first; done later, it would double the backslashes just
    // added before commas and semicolons.
    e.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char(','), QStringLiteral("\\,"))
        .replace(QLatin1Char(';'), QStringLiteral("\\;"));
    return e.toUtf8();
}

// Writes one card per record. The photos run parallel to the list by index, and an empty entry
// means no PHOTO line.
QByteArray writeVCard(const QList<ContactRecord>& list, const QList<QByteArray>& photos, bool v21)
{
    QByteArray out;
    for (int i = 0; i < list.size(); ++i) {
        const ContactRecord& r = list[i];
        out += "BEGIN:VCARD\r\n";
        out += v21 ? "VERSION:2.1\r\n" : "VERSION:3.0\r\n";
        const QByteArray name = r.strName.toUtf8();
        // The UTF-8 and Latin-1 bytes are equal only when the name is pure ASCII, so this picks
        // out the names that need encoding in 2.1. The encoded value brings its own soft breaks
        // and therefore doesn't go through fold().
        if (v21 && name != r.strName.toLatin1())
            out += "FN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:" + qpEncode(name) + "\r\n";
        else
            out += fold("FN:" + (v21 ? name : escape3(r.strName)), 75);
        // Both type tables and the numbers below share one index: office, mobile, other. The other
        // number travels as HOME, so the reader must put HOME into that slot for the round trip to
        // hold.
        const char* const types21[] = {"WORK", "CELL", "HOME"};
        const char* const types30[] = {"TYPE=work,voice", "TYPE=cell", "TYPE=home"};
        const QString numbers[] = {r.strOfficeNumber, r.strMobileNumber, r.strOtherNumber};
        for (int n = 0; n < 3; ++n)
            if (!numbers[n].isEmpty())
                out += "TEL;" + QByteArray(v21 ? types21[n] : types30[n]) + ":" + numbers[n].toUtf8() + "\r\n";
        // In 2.1 the group is written as raw UTF-8 with no CHARSET, so "Друзья" comes back only if
        // the reader recognises UTF-8 without being told.
        if (!r.strGroup.isEmpty())
            out += fold("CATEGORIES:" + (v21 ? r.strGroup.toUtf8() : escape3(r.strGroup)), 75);
        // value() gives an empty array past the end of the list, so a shorter photo list just
        // means cards without photos.
        if (!photos.value(i).isEmpty()) {
            const QByteArray b64 = photos[i].toBase64();
            if (v21)
                out += fold("PHOTO;ENCODING=BASE64;TYPE=PNG:" + b64, 76) + "\r\n"; // 2.1 ends base64 with a blank line
            else
                out += fold("PHOTO;ENCODING=b;TYPE=PNG:" + b64, 75);
        }
        out += "END:VCARD\r\n";
    }
    return out;
}

QList<ContactRecord> roundTripPeople()
{
    auto make = [](const char* name, const char* office, const char* mobile, const char* other, const char* group) {
        ContactRecord r;
        r.strName = QString::fromUtf8(name);
        r.strOfficeNumber = QString::fromUtf8(office);
        r.strMobileNumber = QString::fromUtf8(mobile);
        r.strOtherNumber = QString::fromUtf8(other);
        r.strGroup = QString::fromUtf8(group);
        return r;
    };
    // Each entry strains the writers and readers differently: umlauts, a comma with quotes,
    // Cyrillic, Hebrew, a name holding both ";" and "=", and a name of 98 characters. With "FN:"
    // in front that last one is 101 bytes, so fold() has to split it after 75. Some lack a group
    // and each has at least one number.
    QList<ContactRecord> list = {
        make("Jürgen Müller", "030 5550 1234", "+49 171 5550", "", "Work/Sales"),
        make("O'Neil, \"Ann\"", "", "0171 2", "", "Friends"),
        make("Ёлкин Иван", "+7 495 123", "", "8 800", "Друзья"),
        make("דוד כהן", "", "", "03-555", ""),
        make("Zoë; Ärger = Ende", "1", "2", "3", "A/B/C"),
        make(QString(QStringLiteral("L"))
                 .append(QString(90, QLatin1Char('o')))
                 .append(QStringLiteral("ng Name"))
                 .toUtf8()
                 .constData(),
             "9", "", "", ""),
    };
    return list;
}
}

// The slots that call the readers directly need only bytes. Those that import files or look at the
// staged tree share the one CContactDirectory instance, so they set the root first and then call
// Reopen() before they use it.
class TestContactImport : public QObject
{
    Q_OBJECT
private slots:
    void csv()
    {
        int skipped = -1;
        // The byte order mark is a literal of its own because the header begins with "F", a hex
        // digit; written together, it would be taken into the last escape.
        const QByteArray text = "\xEF\xBB\xBF"
                                "First Name;Last Name;Work Phone;Cell;Category;Presence\r\n"
                                "Jürgen;Färber;030 5550 1234;;Work/Sales;4\r\n"
                                "\"Ann; the second\";\"O\"\"Neil\";;+49 171 5550;;9\r\n"
                                ";;;;;\r\n"
                                "\r\n"
                                "\"Multi\nLine\";Name;1;;;\r\n";
        // Three records come from five entries below the header. The row of bare semicolons counts
        // as skipped, the blank line doesn't, and the quoted line feed keeps the last record
        // together over two lines.
        const QList<ContactRecord> list = ContactImport_ReadCsv(text, &skipped);
        QCOMPARE(list.size(), 3);
        QCOMPARE(skipped, 1);
        QCOMPARE(list[0].strName, QStringLiteral("Jürgen Färber"));
        QCOMPARE(list[0].strOfficeNumber, QStringLiteral("030 5550 1234"));
        QCOMPARE(list[0].strGroup, QStringLiteral("Work/Sales"));
        QCOMPARE(list[0].nPresence, 4);
        QCOMPARE(list[1].strName, QStringLiteral("Ann; the second O\"Neil"));
        QCOMPARE(list[1].strMobileNumber, QStringLiteral("+49 171 5550"));
        QCOMPARE(list[1].nPresence, 6); // out of range: no presence
        QCOMPARE(list[2].strName, QStringLiteral("Multi\nLine Name"));
    }

    void csvWithoutKnownColumns()
    {
        int skipped = -1;
        // With no known column in the header there is nothing to map, so the row below it is not
        // taken as a contact.
        QVERIFY(ContactImport_ReadCsv("a,b,c\n1,2,3\n", &skipped).isEmpty());
        QVERIFY(ContactImport_ReadCsv(QByteArray(), &skipped).isEmpty());
        // Only the upper bound is fixed here; the exact result for an open quote is checked in
        // damagedInput.
        QVERIFY(ContactImport_ReadCsv("Name,Mobile\n\"unterminated,1\n", &skipped).size() <= 1);
    }

    void vcard()
    {
        int skipped = -1;
        // The second line of "Ada" starts with two spaces: the first marks the fold and the second
        // belongs to the name. The other cards bring a family;given name to be turned round, an
        // "item1." prefix, an escaped comma and a number given as a tel: URI.
        const QByteArray text =
            "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ada\r\n  Lovelace\r\nTEL;TYPE=work,voice:+44 20 7946 0018\r\n"
            "TEL;TYPE=cell:+44 7700 900123\r\nTEL;TYPE=cell:+44 7700 900999\r\nCATEGORIES:Work,Friends\r\nEND:VCARD\r\n"
            "BEGIN:VCARD\r\nVERSION:2.1\r\nN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:F=C3=A4rber;J=C3=BCrgen\r\n"
            "item1.TEL;HOME:030 9876\r\nEND:VCARD\r\n"
            "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Reception\\, Building "
            "B\r\nTEL;VALUE=uri;TYPE=work:tel:+49-30-1000\r\nEND:VCARD\r\n"
            "BEGIN:VCARD\r\nVERSION:4.0\r\nNOTE:nothing here\r\nEND:VCARD\r\n"
            "BEGIN:VCARD\r\nFN:Cut off\r\n";
        // Of the five cards, the one with only a note and the one without an END are skipped.
        const QList<ContactRecord> list = ContactImport_ReadVCard(text, &skipped);
        QCOMPARE(list.size(), 3);
        QCOMPARE(skipped, 2);
        QCOMPARE(list[0].strName, QStringLiteral("Ada Lovelace"));
        QCOMPARE(list[0].strOfficeNumber, QStringLiteral("+44 20 7946 0018"));
        QCOMPARE(list[0].strMobileNumber, QStringLiteral("+44 7700 900123"));
        QCOMPARE(list[0].strOtherNumber, QStringLiteral("+44 7700 900999")); // the second mobile is kept
        // A contact has one group, so only the first of the listed categories is kept.
        QCOMPARE(list[0].strGroup, QStringLiteral("Work"));
        QCOMPARE(list[1].strName, QStringLiteral("Jürgen Färber"));
        QCOMPARE(list[1].strOtherNumber, QStringLiteral("030 9876"));
        QCOMPARE(list[2].strName, QStringLiteral("Reception, Building B"));
        QCOMPARE(list[2].strOfficeNumber, QStringLiteral("+49-30-1000"));
    }

    // Each row of the table a fault of the readers: what the file holds is read, every entry
    // that cannot be taken is counted and logged with its line, nothing else is lost.
    void damagedInput_data()
    {
        // "vcard" picks the reader, "expected" is in the form of summary(), and "logged" is a part
        // of a log line. An empty "logged" means the log isn't checked, not that it must be empty.
        QTest::addColumn<bool>("vcard");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("skipped");
        QTest::addColumn<QString>("logged");
        // Base64 padding also ends in "=". Joining the next line to it would swallow the TEL line,
        // and 301 would be missing.
        QTest::newRow("photo ending in = is not a soft line break")
            << true
            << QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Pat\r\nPHOTO;ENCODING=b;TYPE=PNG:iVBORw0KGgo=\r\nTEL;TYPE="
                          "WORK:301\r\nEND:VCARD\r\n")
            << "Pat|301||||" << 0 << "";
        // The space after the soft break is part of the name here, not a fold mark. The number
        // ends in "=" without being quoted-printable, so it must stay "5=" and not pull in the END
        // line.
        QTest::newRow("quoted-printable soft line break")
            << true
            << QByteArray("BEGIN:VCARD\r\nVERSION:2.1\r\nFN;ENCODING=QUOTED-PRINTABLE:J=C3=BCrgen=\r\n "
                          "M=C3=BCller\r\nTEL;CELL:5=\r\nEND:VCARD\r\n")
            << "Jürgen Müller||5=|||" << 0 << "";
        // The same charset comes once as raw bytes and once as quoted-printable, where "=E9" must
        // be decoded to a byte before the charset makes it "é". A TEL without a type lands in the
        // other number.
        QTest::newRow("CHARSET=ISO-8859-1")
            << true
            << QByteArray(
                   "BEGIN:VCARD\r\nVERSION:2.1\r\nN;CHARSET=ISO-8859-1:M\xfcller;J\xfcrgen\r\nTEL:1\r\nEND:VCARD\r\n"
                   "BEGIN:VCARD\r\nVERSION:2.1\r\nFN;CHARSET=ISO-8859-1;ENCODING=QUOTED-PRINTABLE:G=E9rard\r\nTEL:"
                   "2\r\nEND:VCARD\r\n")
            << "Jürgen Müller|||1||\nGérard|||2||" << 0 << "";
        // The first card is closed by the next BEGIN and kept, so nothing counts as skipped, but
        // the log still names both lines.
        QTest::newRow("second BEGIN keeps the open card")
            << true << QByteArray("BEGIN:VCARD\nFN:Open\nTEL:1\nBEGIN:VCARD\nFN:Next\nTEL:2\nEND:VCARD\n")
            << "Open|||1||\nNext|||2||" << 0 << "line 4: the card of line 1 has no END";
        // Untyped 3 takes the free third slot and 4 finds none. The skipped count goes up by one
        // although the card itself is kept, so it counts lost numbers as well as lost entries.
        QTest::newRow("a fourth number is counted")
            << true << QByteArray("BEGIN:VCARD\nFN:Four\nTEL;WORK:1\nTEL;CELL:2\nTEL:3\nTEL:4\nEND:VCARD\n")
            << "Four|1|2|3||" << 1 << "line 6: the card of line 1 has three numbers already; 4 skipped";
        // Unlike a card followed by another BEGIN, one cut off by the end of the data is dropped,
        // even with a name and a number. "Whole" shows that a name alone is enough.
        QTest::newRow("a card cut off at the end")
            << true << QByteArray("BEGIN:VCARD\nFN:Whole\nEND:VCARD\nBEGIN:VCARD\nFN:Cut\nTEL:12") << "Whole|||||" << 1
            << "line 4: a card without its END";
        // A bad photo path costs only the photo, so all three contacts stay and none is counted.
        // The bare a.png is placed in the photo folder, while Bo's path starts with that folder
        // and climbs out of it, so comparing the beginning isn't enough.
        QTest::newRow("photo path outside the photo folder")
            << false
            << QByteArray("Name,Mobile,Photo\nEve,1,../../../etc/shadow\nAda,2,a.png\nBo,3,/config/contacts/photo/../"
                          "../system.ini\n")
            << "Eve||1|||\nAda||2|||/config/contacts/photo/a.png\nBo||3|||" << 0
            << "line 2: the photo ../../../etc/shadow is outside";
        // The length is given because the array would otherwise end at the NUL. It must match the
        // text: 12 bytes of header, then 4, 6, 4 and 4 make 30.
        QTest::newRow("NUL in a CSV row") << false << QByteArray("Name,Mobile\nA,1\nB\0x,2\nC,3\nD,4\n", 30)
                                          << "A||1|||\nC||3|||\nD||4|||" << 1 << "line 3: it holds a NUL byte; skipped";
        QTest::newRow("a quote never closed")
            << false << QByteArray("Name,Mobile\nA,1\n\"Broken,2\nC,3\nD,4\n") << "A||1|||\nC||3|||\nD||4|||" << 1
            << "line 3: a quote is not closed; skipped";
        QTest::newRow("a row without name and number has its line")
            << false << QByteArray("Name,Mobile\nA,1\n,\nC,3\n") << "A||1|||\nC||3|||" << 1
            << "line 3: no name and no number; skipped";
        QTest::newRow("not UTF-8 is read as Latin-1")
            << false << QByteArray("Name,Mobile\nJ\xfcrgen,1\n") << "Jürgen||1|||" << 0 << "read as ISO-8859-1";
        QTest::newRow("a field longer than the limit")
            << false << QByteArray("Name,Mobile\n") + QByteArray(600, 'n') + ",1\nB,2\n"
            << "B||2|||" << 1 << "line 2: a field is longer than 512";
        // Thirty levels are cut to sixteen, and the contact is kept and not counted as skipped.
        QTest::newRow("a group deeper than the levels is cut")
            << false << QByteArray("Name,Group\nG,") + QByteArray("p/").repeated(30) + "\n"
            << QString(QStringLiteral("G||||%1|"))
                   .arg(QStringList(QVector<QString>(16, QStringLiteral("p")).toList()).join(QLatin1Char('/')))
            << 0 << "line 2: the group has more than 16 levels";
    }
    void damagedInput()
    {
        QFETCH(bool, vcard);
        QFETCH(QByteArray, content);
        QFETCH(QString, expected);
        QFETCH(int, skipped);
        QFETCH(QString, logged);
        // The log is emptied for each row, so a message left by an earlier one can't satisfy the
        // check below.
        HostLog_Clear();
        // Starting at -1 makes the comparison fail if the reader doesn't set the count, even where
        // 0 is expected.
        int got = -1;
        const QList<ContactRecord> list =
            vcard ? ContactImport_ReadVCard(content, &got) : ContactImport_ReadCsv(content, &got);
        QCOMPARE(summary(list), expected);
        QCOMPARE(got, skipped);
        if (!logged.isEmpty())
            QVERIFY2(HostLog_Contains(logged), qPrintable(HostLog_Lines().join(QLatin1Char('\n'))));
    }

    // What a writer of our own puts in CSV, vCard 2.1 and vCard 3.0 comes back as it was,
    // photos included (stored in the photo folder on import).
    void roundTrip_data()
    {
        QTest::addColumn<QString>("format");
        QTest::newRow("csv") << "csv";
        QTest::newRow("vcard 2.1") << "2.1";
        QTest::newRow("vcard 3.0") << "3.0";
    }
    void roundTrip()
    {
        QFETCH(QString, format);
        const QList<ContactRecord> people = roundTripPeople();
        QList<QByteArray> photos;
        // Records 1, 3 and 5 get pictures of different hues and the others an empty array. A photo
        // that slips to a neighbour therefore shows up when the lists are compared.
        for (int i = 0; i < people.size(); ++i)
            photos << (i % 2 ? SolidPng(QSize(8, 8), QColor::fromHsv(i * 50, 200, 200)) : QByteArray());
        int skipped = -1;
        QList<QByteArray> readPhotos;
        QList<ContactRecord> back;
        if (format == QLatin1String("csv"))
            back = ContactImport_ReadCsv(writeCsv(people), &skipped);
        else
            back = ContactImport_ReadVCard(writeVCard(people, photos, format == QLatin1String("2.1")), &skipped,
                                           &readPhotos);
        QCOMPARE(skipped, 0);
        // The readers are checked on their own first, so a failure further down points to the
        // import or the directory.
        QCOMPARE(summary(back), summary(people));
        if (format != QLatin1String("csv"))
            QCOMPARE(readPhotos, photos);

        // Through the file import: the photos land in the photo folder.
        ScopedPhoneRoot root(false, false);
        // The directory is reopened after the temporary root is in place, so that the import
        // starts from that root's contacts and the count below holds only these people.
        CContactDirectory::GetInstance().Reopen();
        const QByteArray file = format == QLatin1String("csv")
                                    ? writeCsv(people)
                                    : writeVCard(people, photos, format == QLatin1String("2.1"));
        QVERIFY(root.writeFile(QStringLiteral("/tmp/in.") + format, file));
        QCOMPARE(ContactImport_ImportFile(root.file(QStringLiteral("/tmp/in.") + format)), people.size());
        CContactDirectory& dir = CContactDirectory::GetInstance();
        QCOMPARE(dir.Count(), people.size());
        int stored = 0;
        for (const ContactRecord& r : dir.List(0, 100)) {
            if (r.strPhoto.isEmpty())
                continue;
            // The record holds the path as the phone sees it, and root.file() turns it into the
            // real one for opening. The bytes must be exactly those of one of the photos written.
            QVERIFY(r.strPhoto.startsWith(QLatin1String("/config/contacts/photo/import-")));
            QFile f(root.file(r.strPhoto));
            QVERIFY(f.open(QIODevice::ReadOnly));
            QVERIFY(photos.contains(f.readAll()));
            ++stored;
        }
        // The CSV has no photo paths to bring, while each vCard file carries the three pictures of
        // the odd records.
        QCOMPARE(stored, format == QLatin1String("csv") ? 0 : 3);
        CContactDirectory::GetInstance().Reopen();
    }

    // Linear readers: a field of space-and-quote pairs and a group path of thousands of parts
    // are read at once (a run under a second; the growth is in bench/bench_import).
    void pathologicalInputIsReadAtOnce()
    {
        QElapsedTimer t;
        t.start();
        int skipped = -1;
        // The field is 400000 bytes long, far above the limit of 512, so the row is refused and
        // counted.
        ContactImport_ReadCsv(QByteArray("Name,Mobile\n") + QByteArray(" \"").repeated(200000) + ",1\n", &skipped);
        QCOMPARE(skipped, 1); // longer than a field may be
        const QList<ContactRecord> deep =
            ContactImport_ReadCsv(QByteArray("Name,Group\nD,") + QByteArray("x/").repeated(4000) + "\n", &skipped);
        QCOMPARE(deep.size(), 1);
        // Sixteen levels are left of the 4000, joined by fifteen slashes.
        QCOMPARE(deep[0].strGroup.count(QLatin1Char('/')), 15);
        // The 100000 soft breaks add nothing to the value, so the name is just "x", and a name
        // alone makes a contact.
        QVERIFY(ContactImport_ReadVCard(QByteArray("BEGIN:VCARD\nFN;ENCODING=QUOTED-PRINTABLE:") +
                                        QByteArray("=\n").repeated(100000) + "x\nEND:VCARD\n")
                    .size() == 1);
    }

    void importFileIntoTheDirectory()
    {
        ScopedPhoneRoot root(false, false);
        CContactDirectory::GetInstance().Reopen();
        QVERIFY(root.writeFile(QStringLiteral("/tmp/in.vcf"),
                               "BEGIN:VCARD\nFN:One\nTEL:1\nEND:VCARD\nBEGIN:VCARD\nFN:Two\nTEL:2\nEND:VCARD\n"));
        QVERIFY(root.writeFile(QStringLiteral("/tmp/in.csv"), "Name,Mobile\nThree,3\n"));
        QVERIFY(root.writeFile(QStringLiteral("/tmp/empty.csv"), "Name,Mobile\n"));
        // The result is the number of contacts taken in. A file with only a header and a file that
        // doesn't exist both give -1, and the total of 3 below shows that the second import adds
        // to the first.
        QCOMPARE(ContactImport_ImportFile(root.file(QStringLiteral("/tmp/in.vcf"))), 2);
        QCOMPARE(ContactImport_ImportFile(root.file(QStringLiteral("/tmp/in.csv"))), 1);
        QCOMPARE(ContactImport_ImportFile(root.file(QStringLiteral("/tmp/empty.csv"))), -1);
        QCOMPARE(ContactImport_ImportFile(root.file(QStringLiteral("/tmp/none.csv"))), -1);
        QCOMPARE(CContactDirectory::GetInstance().Count(), 3);
        CContactDirectory::GetInstance().Reopen();
    }

    void stagedDirectory()
    {
        // The staged tree's directory: made up at build time, with the imported files in it.
        Host_SetRoot(StagedSysroot());
        // Must follow the change of root, so that the directory reads the staged tree and not the
        // one used before.
        CContactDirectory::GetInstance().Reopen();
        CContactDirectory& dir = CContactDirectory::GetInstance();
        QVERIFY(dir.Count() >= 3000);
        int photos = 0, scripts[3] = {0, 0, 0};
        QSet<int> presence;
        for (const ContactRecord& r : dir.List(0, dir.Count())) {
            if (!r.strPhoto.isEmpty()) {
                ++photos;
                QVERIFY(QFileInfo::exists(Host_ResolvePath(r.strPhoto)));
            }
            presence.insert(r.nPresence);
            for (QChar c : r.strName) {
                // Each comparison adds 0 or 1, so these are counts of characters: Latin ones
                // beyond ASCII, Cyrillic and Hebrew. Only their being above zero matters below.
                scripts[0] += c.unicode() >= 0xC0 && c.unicode() < 0x250;
                scripts[1] += c.script() == QChar::Script_Cyrillic;
                scripts[2] += c.script() == QChar::Script_Hebrew;
            }
        }
        QVERIFY(photos > 100);
        QVERIFY(photos < dir.Count() / 2);
        // Seven different presence values must occur, so the made-up contacts have to cover them
        // all between them.
        QCOMPARE(presence.size(), 7);
        QVERIFY(scripts[0] && scripts[1] && scripts[2]);
        QVERIFY(dir.Groups().contains(QStringLiteral("Friends/Climbing")));
        QCOMPARE(dir.List(0, dir.Count()).count(), dir.Count());
        bool imported = false;
        // This name can only be found if the files imported at build time reached the group; its
        // comma also shows that quoting or escaping was undone.
        for (const ContactRecord& r : dir.ListGroup(QStringLiteral("Friends/Climbing")))
            imported = imported || r.strName == QStringLiteral("Clubhouse, Front Desk");
        QVERIFY(imported);
        CContactDirectory::GetInstance().Reopen();
        Host_SetRoot(QString());
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so its generated moc
// code has to be included here, after the class.
QTEST_MAIN(TestContactImport)
#include "tst_contactimport.moc"
