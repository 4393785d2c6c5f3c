// The INI reader and writer of the configuration: values that need quoting or escaping come back
// as they were, files of the earlier writer still read, and bad lines are counted, not fatal.
#include "host/IniFile.h"

#include <QtTest>

class TestIniFile : public QObject
{
    Q_OBJECT
private slots:
    // Each pair goes through Serialize and Parse in memory; no file is touched.
    void valuesSurviveWriteAndRead_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("plain") << "Language" << "Deutsch";
        QTest::newRow("empty") << "Account1/Label" << "";
        // Unquoted values lose the blanks around them when read, so these survive only if the
        // writer quotes them.
        QTest::newRow("spaces around") << "Account1/Label" << "  front desk ";
        // The value ends in a backslash, which must not escape the closing quote.
        QTest::newRow("quotes and backslashes") << "A/b" << "say \"hi\" \\ C:\\dir\\";
        QTest::newRow("comment signs") << "A/b" << "; not a comment # nor this";
        QTest::newRow("line breaks and tabs") << "A/b" << "one\ntwo\r\tthree";
        // The literal is split because a C++ hex escape takes in all hex digits that follow, and
        // the a of "ais" is one.
        QTest::newRow("UTF-8") << "Language" << QString::fromUtf8("Fran\xc3\xa7" "ais \xd7\xa2\xd7\x91\xd7\xa8\xd7\x99\xd7\xaa");
        // The same trap in the file format: B, E, E and F must not be read as part of the escape
        // for the character before them.
        QTest::newRow("hex digits after an escape") << "A/b" << QString(QChar(1)) + QStringLiteral("BEEF");
        QTest::newRow("a key with signs") << "Dial Plan/Rule=1 [x]" << "1";
        QTest::newRow("a deeper key") << "Account1/Codec/Order" << "PCMU,PCMA";
        // The group [General] holds the keys without a group, so a group really called General
        // needs another spelling to stay apart.
        QTest::newRow("a group named General") << "General/x" << "1";
        QTest::newRow("a password digest") << "Password/admin" << "sha256$00ff$abcdef";
    }

    void valuesSurviveWriteAndRead()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        IniFile::Values v;
        v.insert(key, value);
        // A second key without a group shows that both kinds live side by side in one text.
        v.insert(QStringLiteral("PhoneType"), QStringLiteral("23"));
        const QByteArray text = IniFile::Serialize(v);
        const IniFile::ReadResult r = IniFile::Parse(text);
        QCOMPARE(r.badLines, 0);
        QVERIFY(!r.damaged);
        QCOMPARE(r.values, v);
        // Parse takes a text without a final line break as cut off, so the writer must end with
        // one.
        QVERIFY(text.endsWith('\n'));
    }

    // Files of the earlier writer (groups, "%General", quoted values, \x escapes, CR LF).
    void earlierFilesStillRead()
    {
        const QByteArray text = "[General]\r\nLanguage=English\r\nUserMode = 1 \r\n\r\n[%General]\r\nx=2\r\n"
                                "[Account1]\r\nLabel=\"a, b\"\r\nName=Fran\\x00e7ois\r\nSub\\Key=3\r\nDial%20Plan=4\r\n";
        const IniFile::ReadResult r = IniFile::Parse(text);
        QCOMPARE(r.badLines, 0);
        QCOMPARE(r.values.value(QStringLiteral("Language")), QStringLiteral("English"));
        QCOMPARE(r.values.value(QStringLiteral("UserMode")), QStringLiteral("1"));
        QCOMPARE(r.values.value(QStringLiteral("General/x")), QStringLiteral("2"));
        QCOMPARE(r.values.value(QStringLiteral("Account1/Label")), QStringLiteral("a, b"));
        // The escape ends at the o, which is no hex digit, leaving 00e7, the ç.
        QCOMPARE(r.values.value(QStringLiteral("Account1/Name")), QString::fromUtf8("Fran\xc3\xa7ois"));
        // A backslash in a key separates levels like a slash, and in the next check %20 stands for
        // a blank.
        QCOMPARE(r.values.value(QStringLiteral("Account1/Sub/Key")), QStringLiteral("3"));
        QCOMPARE(r.values.value(QStringLiteral("Account1/Dial Plan")), QStringLiteral("4"));
    }

    void badLinesAreCountedAndSkipped()
    {
        const IniFile::ReadResult r = IniFile::Parse("[General]\nA=1\njunk\n[]\nB=2\n[Ok\nC=3\n=4\n");
        QCOMPARE(r.values.value(QStringLiteral("A")), QStringLiteral("1"));
        QVERIFY(!r.values.contains(QStringLiteral("B"))); // below a group without a name
        QCOMPARE(r.values.value(QStringLiteral("Ok/C")), QStringLiteral("3"));
        // The five are junk, the empty group name, B=2 below it, the unclosed [Ok and =4 without a
        // key. The unclosed group is counted but still opened, which is why C is found under Ok.
        QCOMPARE(r.badLines, 5);
        QCOMPARE(r.problems.value(0), QStringLiteral("line 3: no '='"));
        QVERIFY(!r.damaged);
        // Without a line break at the end the last value may be incomplete, so B is dropped while
        // A is kept.
        const IniFile::ReadResult cut = IniFile::Parse("[General]\nA=1\nB=2");
        QVERIFY(cut.damaged);
        QCOMPARE(cut.values.value(QStringLiteral("A")), QStringLiteral("1"));
        QVERIFY(!cut.values.contains(QStringLiteral("B")));
    }

    void normalizedKeys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("normal");
        QTest::newRow("plain") << "a/b" << "a/b";
        QTest::newRow("doubled") << "a//b" << "a/b";
        QTest::newRow("ends") << "/a/b/" << "a/b";
        QTest::newRow("backslash") << "a\\b" << "a/b";
        // A key made of separators alone has no parts left and becomes empty.
        QTest::newRow("nothing") << "//" << "";
    }

    void normalizedKeys()
    {
        QFETCH(QString, key);
        QFETCH(QString, normal);
        QCOMPARE(IniFile::NormalizeKey(key), normal);
    }
};

QTEST_APPLESS_MAIN(TestIniFile)
#include "tst_inifile.moc"
