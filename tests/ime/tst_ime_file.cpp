// The IME text file reader: byte orders, line and quote rules, sections, limits, the factory copy.
#include "UICommon/InputMethod/IMEText.h"
#include "AppLog.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QtTest>

namespace {
enum Encoding {
    LE_BOM,
    BE_BOM,
    BE_NO_BOM,
    LE_NO_BOM
};

// The mark is prepended as a character and goes through the same byte order as the text: FF FE in
// little-endian, FE FF in big-endian. Likewise [ becomes 5B 00 or 00 5B.
QByteArray encode(const QString& text, Encoding enc)
{
    QByteArray out;
    const bool le = enc == LE_BOM || enc == LE_NO_BOM;
    QString t = text;
    if (enc == LE_BOM || enc == BE_BOM)
        t.prepend(QChar(0xFEFF));
    for (QChar c : t) {
        const char hi = char(c.unicode() >> 8), lo = char(c.unicode() & 0xFF);
        out.append(le ? lo : hi);
        out.append(le ? hi : lo);
    }
    return out;
}

// Hands over all bytes in one call. Finish() is needed for a last line without a line end, which
// Feed() alone cannot know to be complete.
CIMETextReader read(const QByteArray& bytes)
{
    CIMETextReader reader;
    reader.Feed(reinterpret_cast<const unsigned char*>(bytes.constData()), size_t(bytes.size()));
    reader.Finish();
    return reader;
}

// The length comes from the stored text, not from a closing zero. "<null>" stands for a slot that
// was never set, so a failed comparison shows it plainly.
QString text(const CIMETextReader& r, int section, int slot)
{
    return r.isSet(section, slot) ? QString(reinterpret_cast<const QChar*>(r.text(section, slot).c_str()),
                                            int(r.text(section, slot).size()))
                                  : QStringLiteral("<null>");
}

// The counterpart of text() for the global tables: a null pointer is an unset slot. fromUtf16()
// gets no length and reads up to the closing zero, so each stored text has to end with one.
QString slotText(unsigned short* const* table, int slot)
{
    return table[slot] ? QString::fromUtf16(reinterpret_cast<const char16_t*>(table[slot])) : QStringLiteral("<null>");
}

// Mind the case: "[ABC]" is section 2, which the tests below write as a plain number.
const int ABC = 1; // section index of "[abc]"
}

// The first tests pass bytes straight to CIMETextReader, through encode() and read(), and look at
// slots by section and key. From initReadsFileIntoTables() on, most call InitIMEText() on a
// ScopedPhoneRoot and check its result, the global tables, the log and what became of the files.
// Those tables outlive a test, so each one has to start from empty ones.
class tst_ime_file : public QObject
{
    Q_OBJECT
private slots:
    // Runs after each test and data row, failed ones included: texts left in the global tables
    // would look like keys of the next test's file.
    void cleanup() { freeIMEText(); }

    void byteOrder_data();
    void byteOrder();
    void keySlot_data();
    void keySlot();
    void quoteRules_data();
    void quoteRules();
    void sections_data();
    void sections();
    void lineLimits_data();
    void lineLimits();
    void lfByteInsideCharacter_data();
    void lfByteInsideCharacter();
    void brokenInputNeverCrashes_data();
    void brokenInputNeverCrashes();

    void initReadsFileIntoTables();
    void missingFileIsCopiedFromFactory();
    void missingFileWithoutFactoryFails();
    void unreadableFileFailsWithoutCopy();
    void fileWithoutKeyTextIsReplaced_data();
    void fileWithoutKeyTextIsReplaced();
    void fileWithoutKeyTextAndNoFactoryFails();
    void readingTwiceReplacesTexts();
    void freeIsSafeWhenEmpty();
    void factoryFileHasAllSections();
};

void tst_ime_file::byteOrder_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");
    const QString file = QStringLiteral("[abc]\r\n2 = \"abc\"\r\n3 = \"def\"\r\n");
    QTest::newRow("little-endian") << encode(file, LE_BOM) << "abc";
    QTest::newRow("big-endian") << encode(file, BE_BOM) << "abc";
    // Without a mark the first two bytes are dropped: here a junk unit, so the rest reads fine.
    QTest::newRow("no mark, junk first unit") << encode(QStringLiteral("X") + file, BE_NO_BOM) << "abc";
    // ...and here the '[' of the header, which is then no header any more.
    QTest::newRow("no mark, header first") << encode(file, BE_NO_BOM) << "<null>";
    // Without a mark the units are read as big-endian: 5B 00 becomes U+5B00 and not [, so no
    // header is found and the key lines are dropped.
    QTest::newRow("little-endian without mark") << encode(QStringLiteral("X") + file, LE_NO_BOM) << "<null>";
}

void tst_ime_file::byteOrder()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    const CIMETextReader r = read(bytes);
    QCOMPARE(text(r, ABC, 1), expected);
    if (expected != QLatin1String("<null>"))
        QCOMPARE(text(r, ABC, 2), QStringLiteral("def"));
}

// Slots follow the keypad, 1 to 9 and then 0, * and #, so key 0 is slot 9 and slot 0 is key 1.
void tst_ime_file::keySlot_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("slot");
    QTest::newRow("1") << "1" << 0;
    QTest::newRow("2") << "2" << 1;
    QTest::newRow("9") << "9" << 8;
    QTest::newRow("0") << "0" << 9;
    QTest::newRow("*") << "*" << 10;
    QTest::newRow("#") << "#" << 11;
}

void tst_ime_file::keySlot()
{
    QFETCH(QString, key);
    QFETCH(int, slot);
    const CIMETextReader r = read(encode(QStringLiteral("[abc]\r\n%1 = \"abc\"\r\n").arg(key), LE_BOM));
    // Looks at all slots, so a text that also landed in a second one does not go unnoticed.
    for (int s = 0; s < IME_KEY_COUNT; ++s)
        QCOMPARE(text(r, ABC, s), s == slot ? QStringLiteral("abc") : QStringLiteral("<null>"));
}

// The first unit of a line is the key; what follows is skipped up to the first quote, which opens
// the text. Only a quote right before the line end closes it, and one before that belongs to the
// text. A line without a second quote gives nothing.
void tst_ime_file::quoteRules_data()
{
    QTest::addColumn<QString>("line"); // the key line for key 1, as it stands in the file
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "1 = \"abc\"\r\n"
                           << "abc";
    QTest::newRow("quote inside") << "1 = \"ab\"c\"\r\n"
                                  << "ab\"c";
    QTest::newRow("quote at end") << "1 = \"abc\"\"\r\n"
                                  << "abc\"";
    // No line end follows the last quote, so it does not count as closing and stays in the text.
    QTest::newRow("last line without CR LF") << "1 = \"abc\""
                                             << "abc\"";
    QTest::newRow("second part to line end") << "1 = \"ab\"cd\r\n"
                                             << "ab\"cd";
    QTest::newRow("no blanks") << "1\"abc\"\r\n"
                               << "abc";
    QTest::newRow("anything before the quote") << "1 := key one \"x\"\r\n"
                                               << "x";
    QTest::newRow("LF only line end") << "1 = \"abc\"\n"
                                      << "abc";
    // An empty text leaves the slot unset instead of filling it with nothing.
    QTest::newRow("empty text ignored") << "1 = \"\"\r\n"
                                        << "<null>";
    QTest::newRow("no closing quote ignored") << "1 = \"abc\r\n"
                                              << "<null>";
    QTest::newRow("no quote ignored") << "1 = abc\r\n"
                                      << "<null>";
    QTest::newRow("leading blank ignored") << " 1 = \"abc\"\r\n"
                                           << "<null>";
    QTest::newRow("not a key ignored") << "a = \"abc\"\r\n"
                                       << "<null>";
    // The zero cuts the line off before its closing quote, so it ends up like the row without one.
    QTest::newRow("zero unit ends the line") << QStringLiteral("1 = \"ab") + QChar(0) + "c\"\r\n"
                                             << "<null>";
    QTest::newRow("Hebrew") << QString::fromUtf8("1 = \"\xD7\x90\xD7\x91\"\r\n")
                            << QString::fromUtf8("\xD7\x90\xD7\x91");
}

void tst_ime_file::quoteRules()
{
    QFETCH(QString, line);
    QFETCH(QString, expected);
    const CIMETextReader r = read(encode(QStringLiteral("[abc]\r\n") + line, LE_BOM));
    QCOMPARE(text(r, ABC, 0), expected);
}

// Sections 0 to 7 are 123, abc, ABC, 2aB, 123_Dial, 123_IP, Abc and Hebrew. A known header sends
// the key lines after it to its section until the next known header.
void tst_ime_file::sections_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("section");
    QTest::addColumn<QString>("expected"); // slot 1 (key 2) of that section
    QTest::newRow("before any header") << "2 = \"abc\"\r\n[abc]\r\n" << ABC << "<null>";
    // The name counts anywhere in the line, which is also why a key text that holds one acts as a
    // header further down.
    QTest::newRow("header with text around") << "x [ABC] y\r\n2 = \"ABC\"\r\n" << 2 << "ABC";
    QTest::newRow("123_Dial is not 123") << "[123_Dial]\r\n2 = \"D\"\r\n" << 4 << "D";
    QTest::newRow("123_Dial leaves 123") << "[123_Dial]\r\n2 = \"D\"\r\n" << 0 << "<null>";
    QTest::newRow("123_IP") << "[123_IP]\r\n2 = \"I\"\r\n" << 5 << "I";
    QTest::newRow("Abc is not abc") << "[Abc]\r\n2 = \"n\"\r\n" << 6 << "n";
    QTest::newRow("Hebrew") << "[Hebrew]\r\n2 = \"h\"\r\n" << 7 << "h";
    QTest::newRow("2aB") << "[2aB]\r\n2 = \"2a\"\r\n" << 3 << "2a";
    // The unknown [hebrew] is no header and so does not close [ABC]: the key line after it still
    // goes to section 2.
    QTest::newRow("case matters") << "[ABC]\r\n[hebrew]\r\n2 = \"x\"\r\n" << 2 << "x";
    // A key line whose text holds a section name is a header, not a key line.
    QTest::newRow("text holding a name") << "[123]\r\n2 = \"[abc]\"\r\n2 = \"q\"\r\n" << ABC << "q";
    QTest::newRow("text holding a name, old section") << "[123]\r\n2 = \"[abc]\"\r\n" << 0 << "<null>";
    QTest::newRow("later line replaces") << "[abc]\r\n2 = \"one\"\r\n2 = \"two\"\r\n" << ABC << "two";
    // Coming back to a section adds to it: the second [abc] sets key 3 and leaves the a of key 2
    // alone.
    QTest::newRow("section again") << "[abc]\r\n2 = \"a\"\r\n[ABC]\r\n[abc]\r\n3 = \"d\"\r\n" << ABC << "a";
}

void tst_ime_file::sections()
{
    QFETCH(QString, file);
    QFETCH(int, section);
    QFETCH(QString, expected);
    const CIMETextReader r = read(encode(file, LE_BOM));
    QCOMPARE(text(r, section, 1), expected);
}

void tst_ime_file::lineLimits_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("rejected");
    // Five units. The closing quote, CR and LF are three more, so 119 letters fill a line of 127
    // units (5 + 119 + 3), while 120 letters make 128 and are rejected.
    const QString head = QStringLiteral("2 = \"");
    // 127 units with the CR LF: accepted.
    const QString fits = head + QString(127 - 5 - 3, QLatin1Char('a')) + QStringLiteral("\"\r\n");
    QTest::newRow("127 units") << "[abc]\r\n" + fits << QString(119, QLatin1Char('a')) << 0;
    const QString tooLong = head + QString(120, QLatin1Char('a')) + QStringLiteral("\"\r\n");
    QTest::newRow("128 units rejected") << "[abc]\r\n" + tooLong << "<null>" << 1;
    // An over-long line is dropped whole; its tail never counts as a line of its own.
    const QString tail = QString(130, QLatin1Char(' ')) + QStringLiteral("[ABC]") + QStringLiteral("\r\n");
    // 130 blanks, the header and CR LF make 137 units. If the part past the limit were read as a
    // line, [ABC] would open section 2 and take the x.
    QTest::newRow("tail of a long line") << "[abc]\r\n" + tail + "2 = \"x\"\r\n"
                                         << "x" << 1;
    // 64 Hebrew letters are 128 bytes of UTF-8: more than a part may hold.
    const QString hebrew = head + QString(64, QChar(0x05D0)) + QStringLiteral("\"\r\n");
    // At 5 + 64 + 3 = 72 units the line itself is short enough, so only the byte limit can reject
    // it.
    QTest::newRow("part over 127 bytes") << "[abc]\r\n" + hebrew << "<null>" << 1;
    const QString hebrewFits = head + QString(63, QChar(0x05D0)) + QStringLiteral("\"\r\n");
    QTest::newRow("part of 126 bytes") << "[abc]\r\n" + hebrewFits << QString(63, QChar(0x05D0)) << 0;
    QTest::newRow("next line still read") << "[abc]\r\n" + tooLong + "2 = \"y\"\r\n"
                                          << "y" << 1;
}

void tst_ime_file::lineLimits()
{
    QFETCH(QString, file);
    QFETCH(QString, expected);
    QFETCH(int, rejected);
    const CIMETextReader r = read(encode(file, LE_BOM));
    QCOMPARE(text(r, ABC, 1), expected);
    // Section 2 has to stay empty in each row; this is what catches a tail read as a header.
    QCOMPARE(text(r, 2, 1), QStringLiteral("<null>"));
    QCOMPARE(r.rejectedLines(), rejected);
}

// U+040A is 0A 04 in little-endian and 04 0A in big-endian; U+0A05 is 05 0A and 0A 05. A line end
// is the whole unit U+000A, so a search for the single byte would cut these texts in two.
void tst_ime_file::lfByteInsideCharacter_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");
    // U+040A has the byte 0A as its low byte, U+0A05 as its high byte: neither ends a line.
    const QString nje = QStringLiteral("[abc]\r\n2 = \"") + QChar(0x040A) + QStringLiteral("x\"\r\n3 = \"d\"\r\n");
    QTest::newRow("little-endian U+040A") << encode(nje, LE_BOM) << QString(QChar(0x040A)) + "x";
    QTest::newRow("big-endian U+040A") << encode(nje, BE_BOM) << QString(QChar(0x040A)) + "x";
    const QString gu = QStringLiteral("[abc]\r\n2 = \"") + QChar(0x0A05) + QStringLiteral("\"\r\n3 = \"d\"\r\n");
    QTest::newRow("big-endian U+0A05") << encode(gu, BE_BOM) << QString(QChar(0x0A05));
    QTest::newRow("little-endian U+0A05") << encode(gu, LE_BOM) << QString(QChar(0x0A05));
}

void tst_ime_file::lfByteInsideCharacter()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    const CIMETextReader r = read(bytes);
    QCOMPARE(text(r, ABC, 1), expected);
    // The line after the special character shows that the reader did not lose its place.
    QCOMPARE(text(r, ABC, 2), QStringLiteral("d"));
}

void tst_ime_file::brokenInputNeverCrashes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");
    // The last line has no line end, so a byte added or cut there touches key 3 only and key 2 is
    // still abc.
    const QByteArray good = encode(QStringLiteral("[abc]\r\n2 = \"abc\"\r\n3 = \"def\""), LE_BOM);
    QTest::newRow("empty") << QByteArray() << "<null>";
    QTest::newRow("one byte") << QByteArray("\xFF", 1) << "<null>";
    QTest::newRow("mark only") << QByteArray("\xFF\xFE", 2) << "<null>";
    QTest::newRow("odd byte count") << good + QByteArray("\x41", 1) << "abc";
    QTest::newRow("cut inside a character") << good.left(good.size() - 1) << "abc";
    QTest::newRow("truncated inside the key line") << good.left(26) << "<null>";
    // 4000 bytes are 2000 units in a single line, far over the 127 a line may have, and no line
    // end ever comes.
    QByteArray noLf(4000, '\x41');
    QTest::newRow("no line end at all") << QByteArray("\xFF\xFE", 2) + noLf << "<null>";
    QByteArray surrogates = encode(QStringLiteral("[abc]\r\n2 = \""), LE_BOM);
    // The length 6 is given because the bytes hold zeros, where a plain string would end. The rest
    // of the line is encoded without a mark, which would otherwise stand inside the text.
    surrogates += QByteArray("\x00\xD8\x00\xDC\x00\xDC", 6) + encode(QStringLiteral("\"\r\n"), LE_NO_BOM);
    QTest::newRow("unpaired surrogates") << surrogates << "set";
}

void tst_ime_file::brokenInputNeverCrashes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    // Fed one byte at a time as well as whole: the result must not depend on the pieces.
    CIMETextReader whole = read(bytes);
    // Each byte is in b only for its own turn, so the reader has to keep half units and unfinished
    // lines by itself between the calls.
    CIMETextReader pieces;
    for (char b : bytes)
        pieces.Feed(reinterpret_cast<const unsigned char*>(&b), 1);
    pieces.Finish();
    for (int s = 0; s < IME_KEY_COUNT; ++s)
        QCOMPARE(text(pieces, ABC, s), text(whole, ABC, s));
    if (expected == QLatin1String("set"))
        QVERIFY(whole.isSet(ABC, 1));
    else
        QCOMPARE(text(whole, ABC, 1), expected);
}

void tst_ime_file::initReadsFileIntoTables()
{
    ScopedPhoneRoot root;
    QVERIFY(
        root.writeFile("/config/ime/ime.txt",
                       encode(QStringLiteral("[123]\r\n* = \".*\"\r\n[Hebrew]\r\n2 = \"\u05D3\u05D4\"\r\n"), BE_BOM)));
    HostLog_Clear();
    QCOMPARE(InitIMEText(), 1);
    QVERIFY(HostLog_Contains("IME Text is BigEndian"));
    QCOMPARE(slotText(pwText_123, 10), QStringLiteral(".*"));
    QCOMPARE(slotText(pwText_hebrew, 1), QString::fromUtf8("\xD7\x93\xD7\x94"));
    QCOMPARE(slotText(pwText_abc, 1), QStringLiteral("<null>"));
    QVERIFY(HostLog_Contains("IME section [abc] has no keys"));
    // Freeing has to set the pointers back to null, as the loop checks: slotText() takes a pointer
    // that is not null for a text.
    freeIMEText();
    for (int s = 0; s < IME_SECTION_COUNT; ++s)
        for (int k = 0; k < IME_KEY_COUNT; ++k)
            QVERIFY(!IME_SectionTable(s)[k]);
}

// The factory folder holds just what the test writes, and xyz differs from the abc of the staged
// file, so the text shows its source. The whole folder is copied, extra.dat too, and the missing
// /config/ime is made on the way.
void tst_ime_file::missingFileIsCopiedFromFactory()
{
    ScopedPhoneRoot root(false, false);
    QVERIFY(root.writeFile("/phone/factory/ime/ime.txt", encode(QStringLiteral("[abc]\r\n2 = \"xyz\"\r\n"), LE_BOM)));
    QVERIFY(root.writeFile("/phone/factory/ime/extra.dat", QByteArray("keep me")));
    QVERIFY(!QFile::exists(root.file("/config/ime")));
    HostLog_Clear();
    QCOMPARE(InitIMEText(), 1);
    QVERIFY(HostLog_Contains("/config/ime/ime.txt is not exist"));
    QCOMPARE(slotText(pwText_abc, 1), QStringLiteral("xyz"));
    QFile extra(root.file("/config/ime/extra.dat"));
    QVERIFY(extra.open(QIODevice::ReadOnly));
    QCOMPARE(extra.readAll(), QByteArray("keep me"));
    QVERIFY(QFile::exists(root.file("/config/ime/ime.txt")));
    // Next time the copy is read directly.
    freeIMEText();
    // Cleared so that the message from the first reading is not taken for one from the second.
    HostLog_Clear();
    QCOMPARE(InitIMEText(), 1);
    QVERIFY(!HostLog_Contains("is not exist"));
    QCOMPARE(slotText(pwText_abc, 1), QStringLiteral("xyz"));
}

void tst_ime_file::missingFileWithoutFactoryFails()
{
    ScopedPhoneRoot root(false, false);
    HostLog_Clear();
    QCOMPARE(InitIMEText(), 0);
    QVERIFY(HostLog_Contains("is not exist"));
    QVERIFY(HostLog_Contains("Failed to open ime file"));
    for (int s = 0; s < IME_SECTION_COUNT; ++s)
        for (int k = 0; k < IME_KEY_COUNT; ++k)
            QVERIFY(!IME_SectionTable(s)[k]);
}

// A file that is missing or gives no key text is replaced from the factory, but not one that
// exists and cannot be read: that fails with 0, although a good factory copy stands ready, and
// what is in its place stays there.
void tst_ime_file::unreadableFileFailsWithoutCopy()
{
    ScopedPhoneRoot root(false, false);
    QVERIFY(root.writeFile("/phone/factory/ime/ime.txt", encode(QStringLiteral("[abc]\r\n2 = \"xyz\"\r\n"), LE_BOM)));
    // A directory where the file should be: it exists but cannot be read as a file.
    QVERIFY(QDir().mkpath(root.file("/config/ime/ime.txt")));
    HostLog_Clear();
    QCOMPARE(InitIMEText(), 0);
    QVERIFY(!HostLog_Contains("is not exist"));
    QCOMPARE(slotText(pwText_abc, 1), QStringLiteral("<null>"));
    QVERIFY(QFileInfo(root.file("/config/ime/ime.txt")).isDir());
}

void tst_ime_file::fileWithoutKeyTextIsReplaced_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QString text = QStringLiteral("[abc]\r\n2 = \"xyz\"\r\n3 = \"def\"\r\n");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("mark only") << QByteArray("\xFF\xFE", 2);
    QByteArray garbage;
    // The fixed start value gives the same 3000 bytes in each run, so a failure can be repeated.
    quint32 x = 2463534242u;
    for (int i = 0; i < 3000; ++i) {
        x ^= x << 13, x ^= x >> 17, x ^= x << 5;
        garbage.append(char(x & 0xFF));
    }
    QTest::newRow("garbage") << garbage;
    // One byte per character here: the reader joins them in pairs and finds neither header nor
    // key.
    QTest::newRow("UTF-8") << text.toUtf8();
    QTest::newRow("little-endian without mark") << encode(text, LE_NO_BOM);
    QTest::newRow("cut before the first key text") << encode(QStringLiteral("[abc]\r\n2 = \"xy"), LE_BOM);
    QTest::newRow("comments only") << encode(QStringLiteral("; keys\r\n\r\n"), LE_BOM);
}

void tst_ime_file::fileWithoutKeyTextIsReplaced()
{
    // A file that gives no key text would leave no key typing: the factory copy takes its place,
    // and the damaged file is kept beside it.
    QFETCH(QByteArray, bytes);
    // Brings the staged factory file, whose key 2 in abc is abc. The damaged rows with readable
    // letters hold xyz, so the text found shows which file it came from.
    ScopedPhoneRoot root;
    QVERIFY(root.writeFile("/config/ime/ime.txt", bytes));
    HostLog_Clear();
    QCOMPARE(InitIMEText(), 1);
    QVERIFY(HostLog_Contains("/config/ime/ime.txt gives no key text, replaced from /phone/factory/ime/"));
    QCOMPARE(slotText(pwText_abc, 1), QStringLiteral("abc"));
    QCOMPARE(slotText(pwText_123, 3), QStringLiteral("4"));
    QFile factory(root.file("/phone/factory/ime/ime.txt")), now(root.file("/config/ime/ime.txt")),
        kept(root.file("/config/ime/ime.txt.bad"));
    QVERIFY(factory.open(QIODevice::ReadOnly) && now.open(QIODevice::ReadOnly) && kept.open(QIODevice::ReadOnly));
    QCOMPARE(now.readAll(), factory.readAll());
    QCOMPARE(kept.readAll(), bytes);
}

void tst_ime_file::fileWithoutKeyTextAndNoFactoryFails()
{
    // Nothing to replace it with: no success, the tables stay empty (the engine then uses its
    // built-in keys) and the file stays as it was.
    ScopedPhoneRoot root(false, false);
    const QByteArray bytes = QByteArray("[abc]\r\n2 = \"abc\"\r\n"); // UTF-8, not UTF-16
    QVERIFY(root.writeFile("/config/ime/ime.txt", bytes));
    HostLog_Clear();
    // The file can be opened and read, yet the result is 0: without a key text reading does not
    // count as success.
    QCOMPARE(InitIMEText(), 0);
    QVERIFY(HostLog_Contains("gives no key text, replaced from"));
    QVERIFY(HostLog_Contains("no factory IME files"));
    QVERIFY(HostLog_Contains("/config/ime/ime.txt gives no key text, built-in keys used"));
    for (int s = 0; s < IME_SECTION_COUNT; ++s)
        for (int k = 0; k < IME_KEY_COUNT; ++k)
            QVERIFY(!IME_SectionTable(s)[k]);
    QFile f(root.file("/config/ime/ime.txt"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), bytes);
}

void tst_ime_file::readingTwiceReplacesTexts()
{
    // Reading again without freeing replaces each slot read (the old block is released, which the
    // leak checker of the sanitizer build verifies) and keeps the slots the file does not name.
    ScopedPhoneRoot root;
    QVERIFY(
        root.writeFile("/config/ime/ime.txt", encode(QStringLiteral("[abc]\r\n2 = \"one\"\r\n3 = \"d\"\r\n"), LE_BOM)));
    QCOMPARE(InitIMEText(), 1);
    QVERIFY(root.writeFile("/config/ime/ime.txt", encode(QStringLiteral("[abc]\r\n2 = \"two\"\r\n"), LE_BOM)));
    QCOMPARE(InitIMEText(), 1);
    QCOMPARE(slotText(pwText_abc, 1), QStringLiteral("two"));
    // Key 3 is only in the first file and its d is still there, so whoever wants the keys of the
    // new file alone has to call freeIMEText() before reading.
    QCOMPARE(slotText(pwText_abc, 2), QStringLiteral("d"));
}

// The second call finds only null pointers and has to leave them so. cleanup() relies on this
// after the tests that never fill the tables.
void tst_ime_file::freeIsSafeWhenEmpty()
{
    freeIMEText();
    freeIMEText();
    for (int k = 0; k < IME_KEY_COUNT; ++k)
        QVERIFY(!pwText_abc[k]);
}

void tst_ime_file::factoryFileHasAllSections()
{
    // The staged factory file: UTF-16 little-endian with mark and CR LF, every section, Hebrew.
    QFile f(StagedSysroot() + QStringLiteral("/phone/factory/ime/ime.txt"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    QVERIFY(bytes.startsWith(QByteArray("\xFF\xFE", 2)));
    // The length 4 is needed because the literal holds zeros and would otherwise end after the CR.
    QVERIFY(bytes.contains(QByteArray("\r\0\n\0", 4)));
    const CIMETextReader r = read(bytes);
    QCOMPARE(r.byteOrder(), CIMETextReader::LittleEndian);
    QCOMPARE(r.rejectedLines(), 0);
    // Each slot has to be filled, except that key 1 may be empty in abc, ABC and Abc (sections 1,
    // 2 and 6). The engine tests count on that empty key in abc.
    for (int s = 0; s < IME_SECTION_COUNT; ++s)
        for (int k = 0; k < IME_KEY_COUNT; ++k)
            QVERIFY2(r.isSet(s, k) || (k == 0 && (s == 1 || s == 2 || s == 6)), IME_SectionName(s));
    // Section 7 is Hebrew and slot 2 is key 3: one press gives the first letter, two the second,
    // and the digit comes last.
    QCOMPARE(text(r, 7, 2), QString::fromUtf8("אבג3"));
    QCOMPARE(text(r, 4, 10), QStringLiteral("*+")); // number fields: the star, then the plus
}

// No widgets are used here, so a QCoreApplication is enough and the test needs no display.
QTEST_GUILESS_MAIN(tst_ime_file)
#include "tst_ime_file.moc"
