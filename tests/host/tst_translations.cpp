// The translation catalogues: the staged tree's Qt Linguist catalogues as the language object reads
// them, a missing text or catalogue showing the source text, a damaged catalogue logged and ignored,
// the language list, and lupdate finding every text the catalogues translate.
#include "support/TestSupport.h"

#include "AppLog.h"
#include "LanguageCatalogue.h"
#include "LanguageHelper.h"

#include <QtTest>
#include <QXmlStreamReader>
#include <QtEndian>

namespace {
// One message element of a .ts file. An empty type means a finished translation, because readTs
// takes the text of the type attribute and a finished message has none.
struct Message {
    QString source;
    QString translation;
    QString type; // "", "unfinished", "vanished", "obsolete"
};

// Gives back an empty list both when the file cannot be opened and when its XML is broken, so a
// caller has to check the size before looping, or its loop would pass without comparing anything.
QList<Message> readTs(const QString& path)
{
    QList<Message> out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return out;
    QXmlStreamReader xml(&f);
    Message m;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("message")) {
            // Starts from a blank record so that nothing of the previous message carries over when
            // an element is absent.
            m = Message();
        } else if (xml.name() == QLatin1String("source")) {
            m.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // The attribute has to be read before readElementText(), which moves the reader on to
            // the end tag, where no attributes are left.
            m.type = xml.attributes().value(QLatin1String("type")).toString();
            m.translation = xml.readElementText();
            // The record is complete only here, since the source comes before its translation. A
            // message without a translation element is therefore not in the list.
            out << m;
        }
    }
    // A parse error throws away what was read so far, so half a file cannot pass for a whole one.
    // readElementText() also raises an error on a child element, so a message with plural forms
    // inside its translation would empty the list too.
    return xml.hasError() ? QList<Message>() : out;
}

// A compiled catalogue made by hand, block by block, to damage one table at a time.
QByteArray be32(quint32 v)
{
    QByteArray b(4, '\0');
    qToBigEndian(v, reinterpret_cast<uchar*>(b.data()));
    return b;
}

// A top-level table of the catalogue: one tag byte, a four-byte length, then the data. The length
// is taken from the data, so the rows that need a wrong length patch it afterwards or write the
// bytes themselves.
QByteArray block(uchar tag, const QByteArray& data)
{
    return QByteArray(1, char(tag)) + be32(quint32(data.size())) + data;
}

// The same layout as block(), but for the parts of one record inside the messages table. Empty
// data still gives five bytes, the tag and a length of zero.
QByteArray field(uchar tag, const QByteArray& data)
{
    return QByteArray(1, char(tag)) + be32(quint32(data.size())) + data;
}

// The hash under which QTranslator looks a source text up, so a hand-made table must use the same
// one. "Save" runs 0x53, 0x591, 0x5986, 0x598c5; the top four bits stay clear, so no folding
// happens for it.
quint32 elfHash(const char* text)
{
    quint32 h = 0;
    for (const uchar* k = reinterpret_cast<const uchar*>(text); *k; ++k) {
        h = (h << 4) + *k;
        const quint32 g = h & 0xf0000000u;
        // The top four bits are folded into bits 4 to 7 and then cleared, so the next shift by
        // four loses nothing.
        if (g)
            h ^= g >> 24;
        h &= ~g;
    }
    // Zero is not used as a hash: an empty text gives 1.
    return h ? h : 1;
}

// Each hand-made catalogue starts with these 16 bytes, so that it gets past the check of the file
// type and its tables are what is judged.
const QByteArray kMagic("\x3c\xb8\x64\x18\xca\xef\x9c\x95\xcd\x21\x1c\xbf\x60\xa1\xbd\xdd", 16);

// "Save" -> "Hi" in the context "BaseUI", as lrelease lays a record out.
QByteArray saveRecord()
{
    // The translation is UTF-16 in big-endian order, two bytes a letter, so "Hi" takes four bytes,
    // and the explicit length keeps the zero bytes in the literal. The closing byte 1 ends the
    // record, which is 9 + 5 + 9 + 11 + 1 = 35 bytes long.
    return field(3, QByteArray("\0H\0i", 4)) + field(8, QByteArray()) + field(6, "Save") + field(7, "BaseUI") +
           QByteArray(1, '\1');
}

// Builds a catalogue with a single hash entry of eight bytes: the hash of "Save" and the offset of
// its record in the messages table. The defaults give a sound file; a test damages the offset, the
// messages or an extra table put in front.
QByteArray handMade(const QByteArray& messages, quint32 offset = 0, const QByteArray& extra = QByteArray())
{
    return kMagic + extra + block(0x42, be32(elfHash("Save")) + be32(offset)) + block(0x69, messages);
}

QString tsFile(const QString& language)
{
    return QStringLiteral(BASEUI_SOURCE_DIR "/sysroot/lang/") + language + QStringLiteral(".ts");
}
} // namespace

// The tests share one language object for the whole process, so the language one test sets would
// still be shown in the next. Where a test has a partner ending in _data, it runs once for each
// row of it and fetches the columns by name.
class TestTranslations : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this after each test function and each data row, also after a failed one. A
    // ScopedPhoneRoot local to the test is already gone by then.
    void cleanup() { GetLanguageHelper()->SetLanguage(QStringLiteral("English")); }

    // The staged catalogues translate, through both forms of the call.
    void catalogueTranslates_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("shown");
        QTest::newRow("German title") << "Deutsch"
                                      << "Main Menu" << QString::fromUtf8("Hauptmen\xc3\xbc");
        // The literal is split after \xbc because a hex escape takes in every hex digit that
        // follows: unsplit, the "c" of "ck" would become part of the escape.
        QTest::newRow("German soft key") << "Deutsch"
                                         << "Back"
                                         << QString::fromUtf8("Zur\xc3\xbc"
                                                              "ck");
        QTest::newRow("German note") << "Deutsch"
                                     << "Success Saved!"
                                     << "Erfolgreich gespeichert!";
        // The places %1 and %2 come back unfilled, as the lookup does not touch them.
        QTest::newRow("German with places") << "Deutsch"
                                            << "%1 contacts, %2 groups"
                                            << "%1 Kontakte, %2 Gruppen";
        QTest::newRow("German with an ampersand") << "Deutsch"
                                                  << "Time & Date"
                                                  << "Datum & Uhrzeit";
        QTest::newRow("Hebrew title") << "Hebrew"
                                      << "Settings"
                                      << QString::fromUtf8("\xd7\x94\xd7\x92\xd7\x93\xd7\xa8\xd7\x95\xd7\xaa");
        QTest::newRow("Hebrew soft key") << "Hebrew"
                                         << "Save" << QString::fromUtf8("\xd7\xa9\xd7\x9e\xd7\x95\xd7\xa8");
        QTest::newRow("French") << "Francais"
                                << "Language"
                                << "Langue";
    }

    void catalogueTranslates()
    {
        QFETCH(QString, language);
        QFETCH(QString, source);
        QFETCH(QString, shown);
        QVERIFY(GetLanguageHelper()->SetLanguage(language));
        QCOMPARE(GetLanguageHelper()->GetLanguage(), language);
        QCOMPARE(GetLanguageHelper()->TranslateText(source), shown);
        QCOMPARE(GetLanguageHelper()->TranslateText(source.toUtf8().constData()), shown);
        QCOMPARE(GetLanguageHelper()->ParseLangText(QStringLiteral("{{") + source + QStringLiteral("}} !")),
                 shown + QStringLiteral(" !"));
    }

    // Every finished translation of the catalogues' sources is what the staged tree shows: the build
    // compiled the catalogues as they are, and dropped nothing.
    void stagedCataloguesHoldTheSources_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("German") << "Deutsch";
        QTest::newRow("Hebrew") << "Hebrew";
        QTest::newRow("French") << "Francais";
    }

    void stagedCataloguesHoldTheSources()
    {
        QFETCH(QString, language);
        const QList<Message> messages = readTs(tsFile(language));
        // Guards against an empty list from readTs, with which the loop below would compare
        // nothing and pass.
        QVERIFY(messages.size() > 10);
        QVERIFY(GetLanguageHelper()->SetLanguage(language));
        int finished = 0;
        for (const Message& m : messages) {
            const QString shown = GetLanguageHelper()->TranslateText(m.source);
            // Only finished messages and untranslated ones have a defined result here. A draft
            // with some text, or a message marked vanished or obsolete, is looked up but not
            // compared.
            if (m.type.isEmpty() && !m.translation.isEmpty()) {
                QCOMPARE(shown, m.translation);
                ++finished;
            } else if (m.type == QLatin1String("unfinished") && m.translation.isEmpty()) {
                QCOMPARE(shown, m.source); // not translated yet: the source text
            }
        }
        // The messages may be many and yet none of them finished, so the comparisons really made
        // are counted as well.
        QVERIFY(finished > 10);
    }

    // Every shipped catalogue is finished: no text waits for its translation, none is empty.
    void shippedCataloguesAreFinished_data() { stagedCataloguesHoldTheSources_data(); }

    // Collects the open texts first and asserts once, so a failure names all of them for that
    // language and not just the first.
    void shippedCataloguesAreFinished()
    {
        QFETCH(QString, language);
        const QList<Message> messages = readTs(tsFile(language));
        QVERIFY(!messages.isEmpty());
        QStringList open;
        // Stricter than the test above: a type of whatever kind counts as open, vanished and
        // obsolete included, and so does a translation of nothing but spaces.
        for (const Message& m : messages)
            if (!m.type.isEmpty() || m.translation.trimmed().isEmpty())
                open << m.source;
        QVERIFY2(open.isEmpty(),
                 qPrintable(language + QStringLiteral(": no translation for ") + open.join(QStringLiteral(" | "))));
    }

    // Each language by its own name, whatever the language shown.
    void languagesByTheirOwnNames_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::newRow("English") << "English";
        QTest::newRow("German") << "Deutsch";
        QTest::newRow("Hebrew") << "Hebrew";
        QTest::newRow("French") << "Francais";
    }

    void languagesByTheirOwnNames()
    {
        QFETCH(QString, shown);
        GetLanguageHelper()->SetLanguage(shown);
        QCOMPARE(GetLanguageHelper()->GetLanguageName(QStringLiteral("Deutsch")), QStringLiteral("Deutsch"));
        // Split for the same reason as the German soft key: the "a" of "ais" is a hex digit and
        // would be drawn into the escape.
        QCOMPARE(GetLanguageHelper()->GetLanguageName(QStringLiteral("Francais")), QString::fromUtf8("Fran\xc3\xa7"
                                                                                                     "ais"));
        QCOMPARE(GetLanguageHelper()->GetLanguageName(QStringLiteral("Hebrew")),
                 QString::fromUtf8("\xd7\xa2\xd7\x91\xd7\xa8\xd7\x99\xd7\xaa"));
        QCOMPARE(GetLanguageHelper()->GetLanguageName(QStringLiteral("English")), QStringLiteral("English"));
        // A language without a catalogue, or a catalogue naming no locale, keeps its file name.
        QCOMPARE(GetLanguageHelper()->GetLanguageName(QStringLiteral("Klingon")), QStringLiteral("Klingon"));
        // A name that leaves the language folder comes back unchanged too, with no name taken from
        // outside the folder.
        QCOMPARE(GetLanguageHelper()->GetLanguageName(QStringLiteral("../Outside")), QStringLiteral("../Outside"));
    }

    // Only a right-to-left language turns the application's layout.
    void layoutDirectionFollowsTheLanguage()
    {
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        QVERIFY(GetLanguageHelper()->SetLanguage(QStringLiteral("Hebrew")));
        QVERIFY(GetLanguageHelper()->IsRightToLeft());
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
        QVERIFY(GetLanguageHelper()->SetLanguage(QStringLiteral("Deutsch")));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        // Starts from the right-to-left layout on purpose: when the next language cannot be
        // loaded, the direction has to go back as well, and from a left-to-right start a stale
        // direction would not show.
        GetLanguageHelper()->SetLanguage(QStringLiteral("Hebrew"));
        GetLanguageHelper()->SetLanguage(QStringLiteral("Klingon"));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    }

    // What is looked up and not found is kept while recording: a text with a letter, not a number,
    // and of a text with keys inside only the keys.
    void missingTextsAreRecorded()
    {
        QVERIFY(GetLanguageHelper()->SetLanguage(QStringLiteral("Deutsch")));
        GetLanguageHelper()->SetRecordMissing(true);
        // This one is found in the German catalogue, so it must not turn up in the list.
        GetLanguageHelper()->TranslateText("Main Menu");
        GetLanguageHelper()->TranslateText("No such text");
        // Has no translation either, but also no letter, so it is not recorded.
        GetLanguageHelper()->TranslateText("12:00");
        GetLanguageHelper()->ParseLangText(QStringLiteral("{{Back}} {{Nowhere}} 3"));
        // The list keeps the order of the lookups. From the ParseLangText call only "Nowhere" is
        // added: "Back" is translated, and the "3" lies outside the braces.
        QCOMPARE(GetLanguageHelper()->GetMissingTexts(), QStringList({"No such text", "Nowhere"}));
        // After recording is switched off the list reads as empty, although it held two texts, and
        // a further miss does not enter it.
        GetLanguageHelper()->SetRecordMissing(false);
        GetLanguageHelper()->TranslateText("Still not there");
        QVERIFY(GetLanguageHelper()->GetMissingTexts().isEmpty());
    }

    // Texts a catalogue does not have, and languages without a catalogue, show the source text.
    void missingTranslationShowsTheSource_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("source");
        QTest::newRow("unknown text") << "Deutsch"
                                      << "No such text on any screen";
        QTest::newRow("empty text") << "Deutsch"
                                    << "";
        // The lookup is case-sensitive: the catalogue has "Main Menu", which does not answer for
        // "main menu".
        QTest::newRow("case differs") << "Deutsch"
                                      << "main menu";
        QTest::newRow("Hebrew, unknown text") << "Hebrew"
                                              << "Invalid hotline delay!";
        QTest::newRow("no catalogue") << "Klingon"
                                      << "Main Menu";
        QTest::newRow("the texts' own language") << "English"
                                                 << "Main Menu";
    }

    void missingTranslationShowsTheSource()
    {
        QFETCH(QString, language);
        QFETCH(QString, source);
        // The result is not asserted, because the rows mix languages that load with "Klingon", for
        // which SetLanguage returns false.
        GetLanguageHelper()->SetLanguage(language);
        QCOMPARE(GetLanguageHelper()->TranslateText(source), source);
        QCOMPARE(GetLanguageHelper()->TranslateText(source.toUtf8().constData()), source);
    }

    void missingCatalogueIsLogged()
    {
        HostLog_Clear();
        QVERIFY(!GetLanguageHelper()->SetLanguage(QStringLiteral("Klingon")));
        QVERIFY(HostLog_Contains(QStringLiteral("no translation data for Klingon")));
        // The cast picks the overload for C strings. A null pointer gives an empty text instead of
        // being read.
        QCOMPARE(GetLanguageHelper()->TranslateText(static_cast<const char*>(nullptr)), QString());
    }

    // A damaged catalogue is logged and ignored: the source texts show, nothing faults, and the next
    // good catalogue is read as usual.
    void damagedCatalogueIsIgnored_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QFile garbage(FixturePath(QStringLiteral("lang/damaged.qm")));
        QVERIFY(garbage.open(QIODevice::ReadOnly));
        QTest::newRow("garbage after the magic number") << garbage.readAll();
        QFile good(StagedSysroot() + QStringLiteral("/phone/resource/lang/Deutsch.qm"));
        QVERIFY(good.open(QIODevice::ReadOnly));
        const QByteArray bytes = good.readAll();
        // The magic number at the front survives the cut, so the damage has to be found in the
        // tables behind it.
        QTest::newRow("cut in half") << bytes.left(bytes.size() / 2);
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("a text file") << QByteArray("Main Menu\tHauptmen\xc3\xbc\n");
        QTest::newRow("a .ts file") << QByteArray(
            "<?xml version=\"1.0\"?><TS version=\"2.1\"><context><name>BaseUI</name>"
            "<message><source>Main Menu</source><translation>X</translation>"
            "</message></context></TS>");
    }

    void damagedCatalogueIsIgnored()
    {
        QFETCH(QByteArray, bytes);
        ScopedPhoneRoot root(false);
        QVERIFY(root.writeFile(QStringLiteral("/phone/resource/lang/Deutsch.qm"), bytes));
        // A good catalogue beside the damaged one, needed below to show that the damage stays with
        // the one file.
        QVERIFY(root.writeCatalogue(QStringLiteral("Hebrew"), "Main Menu\tHEBREW\n"));
        HostLog_Clear();
        // The file exists, yet the result is the same false as for a missing one; only the log
        // line tells the two cases apart.
        QVERIFY(!GetLanguageHelper()->SetLanguage(QStringLiteral("Deutsch")));
        QVERIFY2(
            HostLog_Contains(QStringLiteral("translation catalogue Deutsch.qm is damaged; showing the source texts")),
            qPrintable(HostLog_Lines().join(QLatin1Char('\n'))));
        QCOMPARE(GetLanguageHelper()->TranslateText("Main Menu"), QStringLiteral("Main Menu"));
        QCOMPARE(GetLanguageHelper()->ParseLangText(QStringLiteral("{{Back}}")), QStringLiteral("Back"));
        // "X" is the translation in the .ts row, so this would be true if anything had been taken
        // from that file.
        QVERIFY(!GetLanguageHelper()->IsTranslationOf(QStringLiteral("X"), QStringLiteral("Main Menu")));
        // IsTranslationOf looks beyond the language shown, and the damaged German catalogue must
        // not stop it from reaching the Hebrew one.
        QVERIFY(GetLanguageHelper()->IsTranslationOf(QStringLiteral("HEBREW"), QStringLiteral("Main Menu")));
        QVERIFY(GetLanguageHelper()->SetLanguage(QStringLiteral("Hebrew")));
        QCOMPARE(GetLanguageHelper()->TranslateText("Main Menu"), QStringLiteral("HEBREW"));
    }

    // A catalogue whose tables point outside it is refused before anything reads them: QTranslator
    // would read out of bounds (or divide by zero) when a text is looked up.
    void unsoundCatalogueIsRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QFile found(FixturePath(QStringLiteral("lang/lookup-out-of-bounds.qm")));
        QVERIFY(found.open(QIODevice::ReadOnly));
        QTest::newRow("the fuzzer's find") << found.readAll();
        // The hash entry points to byte 4000 of a messages table that is 35 bytes long.
        QTest::newRow("offset past the messages") << handMade(saveRecord(), 4000);
        QByteArray longTranslation = saveRecord();
        // Bytes 1 to 4 of the record are the length of its first field, the translation. It now
        // claims 400 bytes where the whole record has 35.
        longTranslation.replace(1, 4, be32(400));
        QTest::newRow("translation longer than its block") << handMade(longTranslation);
        // The source field is put together by hand, since field() would write the true length: it
        // claims 64 bytes and four follow.
        QTest::newRow("source longer than its block")
            << handMade(field(3, QByteArray("\0H", 2)) + QByteArray(1, '\6') + be32(64) + "Save");
        // The tag of the source field is followed by two of its four length bytes, so reading the
        // length itself would run over the end.
        QTest::newRow("source length cut") << handMade(field(3, QByteArray("\0H", 2)) + QByteArray("\6\0\0", 3));
        // The comment's length of zero is the last thing in the block: its data would start right
        // at the end, and no end tag follows.
        QTest::newRow("empty comment at the block's end")
            << handMade(field(3, QByteArray("\0H", 2)) + field(8, QByteArray()));
        // The table opens with its slot count, here zero. The hash of a context is taken modulo
        // that count, which is the division by zero named above.
        QTest::newRow("context table of no slots") << handMade(saveRecord(), 0, block(0x2f, QByteArray("\0\0\0\0", 4)));
        // One slot with the value 1. Slot values count in units of two bytes after the slots, so
        // the chain starts at byte 2 + 2 + 2 = 6. The only byte there is "a", which read as a
        // length means 97 more bytes.
        QTest::newRow("context chain past its table")
            << handMade(saveRecord(), 0, block(0x2f, QByteArray("\0\1\0\1\6Ba", 7)));
        // An entry of the hash table takes eight bytes; with "xy" added the table has ten, which
        // is no whole number of entries.
        QTest::newRow("hash table cut") << kMagic + block(0x42, be32(elfHash("Save")) + be32(0) + "xy") +
                                               block(0x69, saveRecord());
        // The entry's offset of 0 looks harmless, but there is no messages table for it to point
        // into.
        QTest::newRow("hashes without messages") << kMagic + block(0x42, be32(elfHash("Save")) + be32(0));
        // The hash and messages tables are the sound ones here; the added block alone is the
        // reason for the refusal.
        QTest::newRow("names another catalogue") << handMade(saveRecord(), 0, block(0x96, field(0, "Deutsch")));
        // The header announces 1000 bytes and the file ends after four.
        QTest::newRow("block longer than the file") << kMagic + QByteArray(1, '\x42') + be32(1000) + be32(1);
    }

    void unsoundCatalogueIsRefused()
    {
        QFETCH(QByteArray, bytes);
        // The bytes are tried at three levels: the check alone, a catalogue object, which must
        // stay empty after the refused load, and below the language object reading them from a
        // file.
        QVERIFY(!CLanguageCatalogue::IsSound(bytes));
        CLanguageCatalogue catalogue;
        QVERIFY(!catalogue.Load(bytes));
        QVERIFY(catalogue.IsEmpty());
        QCOMPARE(catalogue.Find(QStringLiteral("Save")), QString());

        ScopedPhoneRoot root(false);
        QVERIFY(root.writeFile(QStringLiteral("/phone/resource/lang/Deutsch.qm"), bytes));
        HostLog_Clear();
        QVERIFY(!GetLanguageHelper()->SetLanguage(QStringLiteral("Deutsch")));
        QVERIFY(
            HostLog_Contains(QStringLiteral("translation catalogue Deutsch.qm is damaged; showing the source texts")));
        for (const char* text : {"Save", "Advanced", "Back", "Main Menu"})
            QCOMPARE(GetLanguageHelper()->TranslateText(text), QLatin1String(text));
        // "Hi" is the translation in the hand-made records, so a match would mean that the search
        // through the catalogues had read the refused file.
        QVERIFY(!GetLanguageHelper()->IsTranslationOf(QStringLiteral("Hi"), QStringLiteral("Save")));
    }

    // The hand-made catalogue itself is sound: the rows above differ from it in one table only.
    void handMadeCatalogueTranslates()
    {
        const QByteArray bytes = handMade(saveRecord());
        QVERIFY(CLanguageCatalogue::IsSound(bytes));
        CLanguageCatalogue catalogue;
        QVERIFY(catalogue.Load(bytes));
        QCOMPARE(catalogue.Find(QStringLiteral("Save")), QStringLiteral("Hi"));
        // Find returns an empty text for a miss. Falling back to the source text is the work of
        // the language object, not of the catalogue.
        QCOMPARE(catalogue.Find(QStringLiteral("Back")), QString());
        // The sound counterpart of the context rows: one slot of value 1 leads to byte 6, past two
        // filler bytes. There the length 6 and "BaseUI" follow, and a zero length ends the chain.
        const QByteArray withContexts =
            handMade(saveRecord(), 0, block(0x2f, QByteArray("\0\1\0\1\0\0", 6) + "\6BaseUI" + QByteArray(1, '\0')));
        QVERIFY(CLanguageCatalogue::IsSound(withContexts));
    }

    // An application's own catalogues beside the library's: its texts translated in the language
    // shown, the library's texts still the library's, every change of language followed, a
    // language it has no catalogue for showing its texts as written, a damaged one logged, and a
    // folder that is no device path refused. In a process of its own: an added folder stays.
    void applicationCatalogue()
    {
        // The outer run only starts the same test again in a new process and passes its output on
        // if it fails; the checks below run in the inner one.
        if (!InFreshProcess()) {
            QByteArray output;
            QVERIFY2(RunInFreshProcess(&output), output.constData());
            return;
        }
        ScopedPhoneRoot root;
        const QString app = QStringLiteral("/phone/resource/lang/myapp/");
        // First a file of the tree's own: the folders above it are no longer the staged tree's.
        QVERIFY(root.writeFile(app + QStringLiteral("Hebrew.qm"), QByteArray("no catalogue")));
        QVERIFY(
            WriteCatalogue(root.file(app + QStringLiteral("Deutsch.qm")), "Hotline\tHeisse Leitung\nBack\tRetour\n"));
        QVERIFY(WriteCatalogue(root.file(app + QStringLiteral("Francais.qm")), "Hotline\tLigne directe\n"));
        // Makes sure the files went into the temporary tree and not through it into the staged
        // one, which other tests read.
        QVERIFY(!QFileInfo::exists(StagedSysroot() + app));
        QVERIFY(GetLanguageHelper()->SetLanguage(QStringLiteral("Deutsch")));
        // Before the folder is added, the app's text is unknown although the file already lies
        // there.
        QCOMPARE(GetLanguageHelper()->TranslateText("Hotline"), QStringLiteral("Hotline"));
        QVERIFY(GetLanguageHelper()->AddCatalogue(app));
        // Without the slash at its end the path means the same folder, and adding it again is
        // accepted. The next lines show that adding works at once, with no new SetLanguage call.
        QVERIFY(GetLanguageHelper()->AddCatalogue(app.chopped(1))); // the same folder
        QCOMPARE(GetLanguageHelper()->TranslateText("Hotline"), QStringLiteral("Heisse Leitung"));
        // Both catalogues translate "Back", and the library's wins over the app's "Retour".
        QCOMPARE(GetLanguageHelper()->TranslateText("Back"), QString::fromUtf8("Zur\xc3\xbc"
                                                                               "ck"));
        QCOMPARE(GetLanguageHelper()->ParseLangText(QStringLiteral("{{Hotline}}: 1")),
                 QStringLiteral("Heisse Leitung: 1"));
        GetLanguageHelper()->SetRecordMissing(true);
        // A text found only in the application's catalogue counts as found, so it is not recorded
        // as missing.
        GetLanguageHelper()->TranslateText("Hotline");
        QVERIFY(!GetLanguageHelper()->GetMissingTexts().contains(QStringLiteral("Hotline")));
        GetLanguageHelper()->SetRecordMissing(false);
        QVERIFY(GetLanguageHelper()->SetLanguage(QStringLiteral("Francais")));
        QCOMPARE(GetLanguageHelper()->TranslateText("Hotline"), QStringLiteral("Ligne directe"));
        QCOMPARE(GetLanguageHelper()->TranslateText("Back"), QStringLiteral("Retour")); // the library's
        HostLog_Clear();
        // Still true, because the library's own Hebrew catalogue loads; the damaged file of the
        // application only costs its own texts.
        QVERIFY(GetLanguageHelper()->SetLanguage(QStringLiteral("Hebrew")));
        QVERIFY(
            HostLog_Contains(QStringLiteral("translation catalogue /phone/resource/lang/myapp/Hebrew.qm is damaged")));
        QCOMPARE(GetLanguageHelper()->TranslateText("Hotline"), QStringLiteral("Hotline"));
        GetLanguageHelper()->SetLanguage(QStringLiteral("English"));
        QCOMPARE(GetLanguageHelper()->TranslateText("Hotline"), QStringLiteral("Hotline"));
        // In turn a relative path, one that climbs out through "..", an empty one and one with
        // backslashes.
        for (const char* bad : {"phone/resource/lang/myapp", "/phone/resource/../../etc", "", "\\phone\\lang"}) {
            HostLog_Clear();
            QVERIFY2(!GetLanguageHelper()->AddCatalogue(QString::fromUtf8(bad)), bad);
            QVERIFY(HostLog_Contains(QStringLiteral("is no device path; not added")));
        }
    }

    // The language names one file of the language folder: a name reaching out of it is refused.
    void languageIsAFileName_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("parent folder") << "../Outside";
        QTest::newRow("sub folder") << "sub/Inside";
        QTest::newRow("hidden") << ".Hidden";
        QTest::newRow("backslash") << "..\\Outside";
    }

    void languageIsAFileName()
    {
        QFETCH(QString, language);
        ScopedPhoneRoot root(false);
        QVERIFY(root.writeCatalogue(QStringLiteral("Outside"), "Main Menu\tOUT\n"));
        // The catalogue is written into the language folder and then moved one level up, where
        // "../Outside" would find it. With a good file really there, the refusal can only come
        // from the name.
        QVERIFY(QFile::rename(root.file(QStringLiteral("/phone/resource/lang/Outside.qm")),
                              root.file(QStringLiteral("/phone/resource/Outside.qm"))));
        // This one and the hidden one exist as well, so that a lookup by plain path would succeed
        // and show "IN" or "HIDDEN".
        QVERIFY(root.writeCatalogue(QStringLiteral("sub/Inside"), "Main Menu\tIN\n"));
        QVERIFY(root.writeCatalogue(QStringLiteral(".Hidden"), "Main Menu\tHIDDEN\n"));
        HostLog_Clear();
        QVERIFY(!GetLanguageHelper()->SetLanguage(language));
        QVERIFY(HostLog_Contains(QStringLiteral("is no file name; showing the source texts")));
        QCOMPARE(GetLanguageHelper()->TranslateText("Main Menu"), QStringLiteral("Main Menu"));
    }

    // The settings' list of languages: English and one language a catalogue.
    void languageListFollowsTheCatalogues()
    {
        const QStringList staged = GetLanguageHelper()->GetLanguageList();
        QCOMPARE(staged.first(), QStringLiteral("English"));
        for (const char* language : {"Deutsch", "Hebrew", "Francais"})
            QVERIFY2(staged.contains(QLatin1String(language)), language);
        // The list holds language names, with the file suffix taken off.
        QVERIFY(!staged.contains(QStringLiteral("Deutsch.qm")));

        ScopedPhoneRoot root(false);
        QVERIFY(root.writeCatalogue(QStringLiteral("Svenska"), "Main Menu\tHuvudmeny\n"));
        QVERIFY(root.writeFile(QStringLiteral("/phone/resource/lang/notes.txt"), "not a catalogue"));
        // Compared as a whole list: the text file adds no language, and none of the staged
        // catalogues shows through the temporary tree.
        QCOMPARE(GetLanguageHelper()->GetLanguageList(), QStringList({"English", "Svenska"}));
    }

    // A soft key made in one language is known as the host's own key in another.
    void translationOfAnyLanguage()
    {
        // With English shown no translation is in use, so the matches below have to come from
        // searching the other languages' catalogues.
        GetLanguageHelper()->SetLanguage(QStringLiteral("English"));
        QVERIFY(GetLanguageHelper()->IsTranslationOf(QString::fromUtf8("Zur\xc3\xbc"
                                                                       "ck"),
                                                     QStringLiteral("Back")));
        QVERIFY(GetLanguageHelper()->IsTranslationOf(QString::fromUtf8("\xd7\x97\xd7\x96\xd7\x95\xd7\xa8"),
                                                     QStringLiteral("Back")));
        // The source text counts as its own translation, which covers a key made while English was
        // shown.
        QVERIFY(GetLanguageHelper()->IsTranslationOf(QStringLiteral("Back"), QStringLiteral("Back")));
        QVERIFY(!GetLanguageHelper()->IsTranslationOf(QStringLiteral("Speichern"), QStringLiteral("Back")));
        // An empty text must not match a source that no catalogue has: a failed lookup is empty
        // too, and comparing the two would wrongly give true.
        QVERIFY(!GetLanguageHelper()->IsTranslationOf(QString(), QStringLiteral("No such text")));
    }

    // lupdate over the sources and menus (the documented update) finds every text the catalogues
    // translate: a text passed as a key without its mark would come out as vanished here.
    void lupdateFindsEveryTranslatedText()
    {
        QTemporaryDir work;
        QStringList copies;
        // The update rewrites its .ts files in place, so it gets copies in a temporary folder and
        // the source tree stays as it is.
        for (const char* language : {"Deutsch", "Hebrew", "Francais"}) {
            const QString copy = work.filePath(QLatin1String(language) + QStringLiteral(".ts"));
            QVERIFY(QFile::copy(tsFile(QLatin1String(language)), copy));
            copies << copy;
        }
        QProcess update;
        // Joins the error output to the normal one, so the single readAll() below shows both when
        // the update fails.
        update.setProcessChannelMode(QProcess::MergedChannels);
        // CMake takes the -D values only if they stand before -P. The files go in as one CMake
        // list joined by semicolons, which need no quoting because no shell is involved.
        update.start(QStringLiteral(BASEUI_CMAKE),
                     {QStringLiteral("-DLUPDATE=" BASEUI_LUPDATE), QStringLiteral("-DSOURCE_DIR=" BASEUI_SOURCE_DIR),
                      QStringLiteral("-DWORK_DIR=") + work.filePath(QStringLiteral("lupdate")),
                      QStringLiteral("-DTS_FILES=") + copies.join(QLatin1Char(';')), QStringLiteral("-P"),
                      QStringLiteral(BASEUI_SOURCE_DIR "/cmake/UpdateTranslations.cmake")});
        QVERIFY(update.waitForFinished(120000));
        QVERIFY2(update.exitStatus() == QProcess::NormalExit && update.exitCode() == 0, update.readAll().constData());
        for (const QString& copy : copies) {
            // The copy keeps its language as base name, which leads back to the untouched original
            // for the comparison.
            const QList<Message> before = readTs(tsFile(QFileInfo(copy).baseName()));
            const QList<Message> after = readTs(copy);
            QVERIFY(!after.isEmpty());
            QStringList lost;
            // Only entries that still carry a translation count as lost; a vanished one without
            // text has nothing to lose.
            for (const Message& m : after)
                if ((m.type == QLatin1String("vanished") || m.type == QLatin1String("obsolete")) &&
                    !m.translation.isEmpty())
                    lost << m.source;
            QVERIFY2(lost.isEmpty(),
                     qPrintable(QFileInfo(copy).fileName() + QStringLiteral(": not found in the sources: ") +
                                lost.join(QStringLiteral(" | "))));
            // Every text the sources mark has its translation already.
            QStringList untranslated;
            for (const Message& m : after)
                if (m.type == QLatin1String("unfinished"))
                    untranslated << m.source;
            QVERIFY2(untranslated.isEmpty(), qPrintable(QFileInfo(copy).fileName() +
                                                        QStringLiteral(": marked in the sources, not translated: ") +
                                                        untranslated.join(QStringLiteral(" | "))));
            // Nothing translated before is lost on the way.
            int translatedBefore = 0, translatedAfter = 0;
            for (const Message& m : before)
                translatedBefore += m.type.isEmpty() && !m.translation.isEmpty();
            for (const Message& m : after)
                translatedAfter += m.type.isEmpty() && !m.translation.isEmpty();
            // A finished text that turned into a draft or vanished lowers the second count, even
            // if the two checks above were to let it through.
            QCOMPARE(translatedAfter, translatedBefore);
        }
    }
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
