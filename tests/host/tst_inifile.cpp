// The INI reader and writer of the configuration: values that need quoting or escaping come back
// as they were, files of the earlier writer still read, and bad lines are counted, not fatal.
#include "IniFile.h"

#include <QtTest>

// Takes INI text through IniFile::Parse and IniFile::Serialize and compares the values, the bytes
// and the reports of bad or cut lines. Most tests work on literal text; the round trips feed the
// output of one call to the other, so a change to the writer's quoting or escaping has to be
// matched in the reader. Keys are flat strings such as "Account1/Label", where the part before the
// slash is the group in brackets. The tests share no state and can run in any order.
class TestIniFile : public QObject
{
    Q_OBJECT
private slots:
    void valuesSurviveWriteAndRead_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("plain") << "Language"
                               << "Deutsch";
        QTest::newRow("empty") << "Account1/Label"
                               << "";
        QTest::newRow("spaces around") << "Account1/Label"
                                       << "  front desk ";
        QTest::newRow("quotes and backslashes") << "A/b"
                                                << "say \"hi\" \\ C:\\dir\\";
        QTest::newRow("comment signs") << "A/b"
                                       << "; not a comment # nor this";
        QTest::newRow("line breaks and tabs") << "A/b"
                                              << "one\ntwo\r\tthree";
        // The literals are split after \xa7 because a C++ hex escape takes in every hex digit that
        // follows, and the "a" of "ais" is one.
        QTest::newRow("UTF-8") << "Language"
                               << QString::fromUtf8("Fran\xc3\xa7"
                                                    "ais \xd7\xa2\xd7\x91\xd7\xa8\xd7\x99\xd7\xaa");
        // The character with code 1 has to be escaped, and "BEEF" after it is all hex digits. An
        // escape of open length such as \x1 would swallow them on reading and give back one wrong
        // character.
        QTest::newRow("hex digits after an escape") << "A/b" << QString(QChar(1)) + QStringLiteral("BEEF");
        QTest::newRow("a key with signs") << "Dial Plan/Rule=1 [x]"
                                          << "1";
        QTest::newRow("a deeper key") << "Account1/Codec/Order"
                                      << "PCMU,PCMA";
        QTest::newRow("a group named General") << "General/x"
                                               << "1";
        QTest::newRow("a password digest") << "Password/admin"
                                           << "sha256$00ff$abcdef";
    }

    void valuesSurviveWriteAndRead()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        IniFile::Values v;
        v.insert(key, value);
        // A second key without a group stands beside each row's key, so a row with a group of its
        // own must come back under it. "General/x" in particular must not fall together with the
        // ungrouped keys, which are read from [General].
        v.insert(QStringLiteral("PhoneType"), QStringLiteral("23"));
        const QByteArray text = IniFile::Serialize(v);
        const IniFile::ReadResult r = IniFile::Parse(text);
        QCOMPARE(r.badLines, 0);
        QVERIFY(!r.damaged);
        QCOMPARE(r.values, v);
        QVERIFY(text.endsWith('\n'));
    }

    // Files of the earlier writer (groups, "%General", quoted values, \x escapes, CR LF).
    void earlierFilesStillRead()
    {
        // \\x00e7 reaches the parser as the text \x00e7, and the "o" after it ends the escape
        // because it is no hex digit. [General] holds the keys without a group, while [%General]
        // stands for a real group called General.
        const QByteArray text =
            "[General]\r\nLanguage=English\r\nUserMode = 1 \r\n\r\n[%General]\r\nx=2\r\n"
            "[Account1]\r\nLabel=\"a, b\"\r\nName=Fran\\x00e7ois\r\nSub\\Key=3\r\nDial%20Plan=4\r\n";
        const IniFile::ReadResult r = IniFile::Parse(text);
        QCOMPARE(r.badLines, 0);
        QCOMPARE(r.values.value(QStringLiteral("Language")), QStringLiteral("English"));
        QCOMPARE(r.values.value(QStringLiteral("UserMode")), QStringLiteral("1"));
        QCOMPARE(r.values.value(QStringLiteral("General/x")), QStringLiteral("2"));
        QCOMPARE(r.values.value(QStringLiteral("Account1/Label")), QStringLiteral("a, b"));
        QCOMPARE(r.values.value(QStringLiteral("Account1/Name")), QString::fromUtf8("Fran\xc3\xa7ois"));
        QCOMPARE(r.values.value(QStringLiteral("Account1/Sub/Key")), QStringLiteral("3"));
        QCOMPARE(r.values.value(QStringLiteral("Account1/Dial Plan")), QStringLiteral("4"));
    }

    void badLinesAreCountedAndSkipped()
    {
        const IniFile::ReadResult r = IniFile::Parse("[General]\nA=1\njunk\n[]\nB=2\n[Ok\nC=3\n=4\n");
        QCOMPARE(r.values.value(QStringLiteral("A")), QStringLiteral("1"));
        QVERIFY(!r.values.contains(QStringLiteral("B"))); // below a group without a name
        QCOMPARE(r.values.value(QStringLiteral("Ok/C")), QStringLiteral("3"));
        QCOMPARE(r.badLines, 5);
        QCOMPARE(r.problems.value(0), QStringLiteral("line 3: no '='"));
        QVERIFY(!r.damaged);
        // Without a final line feed the last line counts as cut: B=2 could be the start of B=23.
        // It is dropped and the result marked damaged, which is why the writer must end its text
        // with a line feed.
        const IniFile::ReadResult cut = IniFile::Parse("[General]\nA=1\nB=2");
        QVERIFY(cut.damaged);
        QCOMPARE(cut.values.value(QStringLiteral("A")), QStringLiteral("1"));
        QVERIFY(!cut.values.contains(QStringLiteral("B")));
    }

    // Each line by itself: a UTF-8 line stays UTF-8 beside one that is not, and a value that is not
    // UTF-8 goes back as its own bytes, never encoded a second time.
    void linesThatAreNotUtf8_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("UTF-8 beside Latin-1") << QByteArray("[General]\nA=J\xc3\xbcrgen\nB=J\xfcrgen\n") << "A"
                                              << QString::fromUtf8("J\xc3\xbcrgen") << QByteArray("A=J\xc3\xbcrgen\n");
        QTest::newRow("the Latin-1 value") << QByteArray("[General]\nA=J\xc3\xbcrgen\nB=J\xfcrgen\n") << "B"
                                           << QString::fromUtf8("J\xc3\xbcrgen") << QByteArray("B=J\xfcrgen\n");
        // Key and value are decoded apart, though they share a line. On writing, the value's bytes
        // and quotes return as they were, the blanks around "=" do not, and the ö of the key, code
        // 0xF6, becomes %f6.
        QTest::newRow("a UTF-8 key, a Latin-1 value")
            << QByteArray("[Gr\xc3\xbc\xc3\x9f"
                          "e]\nSch\xc3\xb6n = \"\xe9t\xe9\" \n")
            << QString::fromUtf8("Gr\xc3\xbc\xc3\x9f"
                                 "e/Sch\xc3\xb6n")
            << QString::fromUtf8("\xc3\xa9t\xc3\xa9") << QByteArray("Sch%f6n=\"\xe9t\xe9\"\n");
        // The reverse case: the key's byte 0xDF is read as ß and written as UTF-8, so a key's
        // original bytes are not kept as a value's are.
        QTest::newRow("a Latin-1 key, a UTF-8 value") << QByteArray("[General]\nStra\xdf"
                                                                    "e=K\xc3\xb6ln\n")
                                                      << QString::fromUtf8("Stra\xc3\x9f"
                                                                           "e")
                                                      << QString::fromUtf8("K\xc3\xb6ln")
                                                      << QByteArray("Stra\xc3\x9f"
                                                                    "e=K\xc3\xb6ln\n");
    }

    void linesThatAreNotUtf8()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QByteArray, written);
        const IniFile::ReadResult r = IniFile::Parse(text);
        // One line that is not UTF-8 sets the flag for the whole text, also in the rows whose own
        // value is UTF-8.
        QVERIFY(r.latin1);
        QCOMPARE(r.badLines, 0);
        QCOMPARE(r.values.value(key), value);
        const QByteArray saved = IniFile::Serialize(r.values, r.raw);
        QVERIFY2(saved.contains(written), saved.constData());
        // A second round must change neither values nor bytes; an encoding that shifts a little at
        // each save would show here.
        const IniFile::ReadResult again = IniFile::Parse(saved);
        QCOMPARE(again.values, r.values);
        QCOMPARE(IniFile::Serialize(again.values, again.raw), saved);
        // A value set anew is written as UTF-8.
        IniFile::Values changed = r.values;
        // r.raw is passed on unchanged, so bytes held there for the old value must give way to the
        // new one.
        changed[key] = QStringLiteral("new");
        QVERIFY(IniFile::Serialize(changed, r.raw).contains("=new\n"));
    }

    // Cut and NUL lines name the keys they held, for the caller to find their last good values.
    void damagedLinesNameTheirKeys()
    {
        // The length 35 is given because a QByteArray made from a plain C string would end at the
        // first NUL. It counts every byte up to C=2 and has to be corrected when the text changes.
        const IniFile::ReadResult r = IniFile::Parse(QByteArray("[General]\nA=1\nB=x\0y\nLa\0ng=z\n[G]\nC=2", 35));
        QVERIFY(r.damaged);
        QCOMPARE(r.values.value(QStringLiteral("A")), QStringLiteral("1"));
        // B has its NUL in the value and G/C is cut at the end, so both keys are known. The third
        // line has the NUL inside the key itself, so there is no name to report.
        QCOMPARE(r.damagedKeys, (QStringList{QStringLiteral("B"), QStringLiteral("G/C")}));
        QCOMPARE(r.values.size(), 1);
    }

    void normalizedKeys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("normal");
        QTest::newRow("plain") << "a/b"
                               << "a/b";
        QTest::newRow("doubled") << "a//b"
                                 << "a/b";
        QTest::newRow("ends") << "/a/b/"
                              << "a/b";
        // A backslash separates groups just as a slash does, which lets an earlier file's Sub\Key
        // be found as Sub/Key.
        QTest::newRow("backslash") << "a\\b"
                                   << "a/b";
        QTest::newRow("nothing") << "//"
                                 << "";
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
