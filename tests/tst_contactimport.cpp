// Contacts a user brings: CSV with quoting and either separator, vCard of three versions with
// folded lines and number types; entries without a name or number are skipped, not lost silently.
#include "host/ContactDirectoryImport.h"
#include "host/HostPaths.h"
#include "support/TestSupport.h"

#include <QtTest>

// Feeds in-memory CSV and vCard text to the two readers and checks each record field by field,
// together with the count of skipped entries. The import test then goes through real files: one
// call picks up a file, stores its contacts in the directory and returns how many it took, or -1.
// The last test reads a ready-made directory of thousands of contacts through the same singleton.
// Because the directory outlives a test, the tests that use it call Reopen after the root is set
// and again at their end.
class TestContactImport : public QObject
{
    Q_OBJECT
private slots:
    void csv()
    {
        int skipped = -1;
        // The literal is split after the byte order mark because F is a hex digit: written in one
        // piece, "\xBFF" would be read as one longer escape. The mark must also not stick to the
        // first heading, or "First Name" would go unrecognised.
        const QByteArray text = "\xEF\xBB\xBF" "First Name;Last Name;Work Phone;Cell;Category;Presence\r\n"
                                "Jürgen;Färber;030 5550 1234;;Work/Sales;4\r\n"
                                "\"Ann; the second\";\"O\"\"Neil\";;+49 171 5550;;9\r\n"
                                ";;;;;\r\n"
                                "\r\n"
                                "\"Multi\nLine\";Name;1;;;\r\n";
        const QList<ContactRecord> list = ContactImport_ReadCsv(text, &skipped);
        QCOMPARE(list.size(), 3);
        // Five rows follow the heading and three become records. Of the two without a contact, the
        // separators and the blank line, just one is counted.
        QCOMPARE(skipped, 1);
        QCOMPARE(list[0].strName, QStringLiteral("Jürgen Färber"));
        QCOMPARE(list[0].strOfficeNumber, QStringLiteral("030 5550 1234"));
        QCOMPARE(list[0].strGroup, QStringLiteral("Work/Sales"));
        QCOMPARE(list[0].nPresence, 4);
        // A separator inside quotes stays in the text and a doubled quote becomes a single one.
        QCOMPARE(list[1].strName, QStringLiteral("Ann; the second O\"Neil"));
        QCOMPARE(list[1].strMobileNumber, QStringLiteral("+49 171 5550"));
        QCOMPARE(list[1].nPresence, 6); // out of range: no presence
        QCOMPARE(list[2].strName, QStringLiteral("Multi\nLine Name"));
    }

    void csvWithoutKnownColumns()
    {
        int skipped = -1;
        QVERIFY(ContactImport_ReadCsv("a,b,c\n1,2,3\n", &skipped).isEmpty());
        QVERIFY(ContactImport_ReadCsv(QByteArray(), &skipped).isEmpty());
        // The open quote swallows the comma and the rest of the text, so the reader may return one
        // record or none; the point is that it comes back at all.
        QVERIFY(ContactImport_ReadCsv("Name,Mobile\n\"unterminated,1\n", &skipped).size() <= 1);
    }

    void vcard()
    {
        int skipped = -1;
        // Unfolding removes the line break and one space. The second space stays and parts "Ada"
        // from "Lovelace".
        const QByteArray text = "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ada\r\n  Lovelace\r\nTEL;TYPE=work,voice:+44 20 7946 0018\r\n"
                                "TEL;TYPE=cell:+44 7700 900123\r\nTEL;TYPE=cell:+44 7700 900999\r\nCATEGORIES:Work,Friends\r\nEND:VCARD\r\n"
                                "BEGIN:VCARD\r\nVERSION:2.1\r\nN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:F=C3=A4rber;J=C3=BCrgen\r\n"
                                "item1.TEL;HOME:030 9876\r\nEND:VCARD\r\n"
                                "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Reception\\, Building B\r\nTEL;VALUE=uri;TYPE=work:tel:+49-30-1000\r\nEND:VCARD\r\n"
                                "BEGIN:VCARD\r\nVERSION:4.0\r\nNOTE:nothing here\r\nEND:VCARD\r\n"
                                "BEGIN:VCARD\r\nFN:Cut off\r\n";
        const QList<ContactRecord> list = ContactImport_ReadVCard(text, &skipped);
        QCOMPARE(list.size(), 3);
        // Five cards begin: the one holding just a note and the one without an END line are
        // skipped.
        QCOMPARE(skipped, 2);
        QCOMPARE(list[0].strName, QStringLiteral("Ada Lovelace"));
        QCOMPARE(list[0].strOfficeNumber, QStringLiteral("+44 20 7946 0018"));
        QCOMPARE(list[0].strMobileNumber, QStringLiteral("+44 7700 900123"));
        QCOMPARE(list[0].strOtherNumber, QStringLiteral("+44 7700 900999")); // the second mobile is kept
        QCOMPARE(list[0].strGroup, QStringLiteral("Work"));
        // N lists the family name first, so the reader swaps the parts after decoding =C3=A4 and
        // =C3=BC as UTF-8.
        QCOMPARE(list[1].strName, QStringLiteral("Jürgen Färber"));
        QCOMPARE(list[1].strOtherNumber, QStringLiteral("030 9876"));
        QCOMPARE(list[2].strName, QStringLiteral("Reception, Building B"));
        QCOMPARE(list[2].strOfficeNumber, QStringLiteral("+49-30-1000"));
    }

    void importFileIntoTheDirectory()
    {
        ScopedPhoneRoot root(false, false);
        CContactDirectory::GetInstance().Reopen();
        QVERIFY(root.writeFile(QStringLiteral("/tmp/in.vcf"), "BEGIN:VCARD\nFN:One\nTEL:1\nEND:VCARD\nBEGIN:VCARD\nFN:Two\nTEL:2\nEND:VCARD\n"));
        QVERIFY(root.writeFile(QStringLiteral("/tmp/in.csv"), "Name,Mobile\nThree,3\n"));
        QVERIFY(root.writeFile(QStringLiteral("/tmp/empty.csv"), "Name,Mobile\n"));
        QCOMPARE(ContactImport_ImportFile(root.file(QStringLiteral("/tmp/in.vcf"))), 2);
        QCOMPARE(ContactImport_ImportFile(root.file(QStringLiteral("/tmp/in.csv"))), 1);
        // A file with headings but no contacts gives -1, not 0, the same answer as a missing file.
        QCOMPARE(ContactImport_ImportFile(root.file(QStringLiteral("/tmp/empty.csv"))), -1);
        QCOMPARE(ContactImport_ImportFile(root.file(QStringLiteral("/tmp/none.csv"))), -1);
        // 2 + 1 from the good files; this holds only if the directory starts empty and the failed
        // imports add nothing.
        QCOMPARE(CContactDirectory::GetInstance().Count(), 3);
        CContactDirectory::GetInstance().Reopen();
    }

    void stagedDirectory()
    {
        // The staged tree's directory: made up at build time, with the imported files in it.
        Host_SetRoot(StagedSysroot());
        CContactDirectory::GetInstance().Reopen();
        CContactDirectory& dir = CContactDirectory::GetInstance();
        QVERIFY(dir.Count() >= 3000);
        int photos = 0, scripts[3] = {0, 0, 0};
        QSet<int> presence;
        for (const ContactRecord& r : dir.List(0, dir.Count())) {
            if (!r.strPhoto.isEmpty()) {
                ++photos;
                // Records hold the path as the phone sees it, so it has to be resolved against the
                // staged root before the file can be looked up.
                QVERIFY(QFileInfo::exists(Host_ResolvePath(r.strPhoto)));
            }
            presence.insert(r.nPresence);
            for (QChar c : r.strName) {
                // Each comparison adds 0 or 1, so these count letters: accented Latin, Cyrillic
                // and Hebrew.
                scripts[0] += c.unicode() >= 0xC0 && c.unicode() < 0x250;
                scripts[1] += c.script() == QChar::Script_Cyrillic;
                scripts[2] += c.script() == QChar::Script_Hebrew;
            }
        }
        QVERIFY(photos > 100);
        QVERIFY(photos < dir.Count() / 2);
        // Seven distinct values, so a state missing from the data fails as surely as an extra one.
        QCOMPARE(presence.size(), 7);
        QVERIFY(scripts[0] && scripts[1] && scripts[2]);
        QVERIFY(dir.Groups().contains(QStringLiteral("Friends/Climbing")));
        QCOMPARE(dir.List(0, dir.Count()).count(), dir.Count());
        bool imported = false;
        for (const ContactRecord& r : dir.ListGroup(QStringLiteral("Friends/Climbing")))
            imported = imported || r.strName == QStringLiteral("Clubhouse, Front Desk");
        QVERIFY(imported);
        CContactDirectory::GetInstance().Reopen();
        Host_SetRoot(QString());
    }
};

QTEST_MAIN(TestContactImport)
#include "tst_contactimport.moc"
