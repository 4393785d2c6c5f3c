// The multi-tap decision on its own, without widget or timer: the IME tables typed through it, with
// time-outs, other keys, the back key, focus loss and a length limit.
#include "UICommon/InputMethod/InputMethod.h"
#include "UICommon/InputMethod/MultiTap.h"
#include "support/TestSupport.h"

#include <QtTest>

#include <memory>

namespace {
// The texts of the engine are UTF-8. They become QString here so that lengths and limits count
// characters and not bytes, which matters for Hebrew.
QString str(const chReferenceStringT<char>& s)
{
    return QString::fromUtf8(s.c_str());
}

// An edit as the engine serves it: committed text goes in at once, a pre-edit is only shown.
struct PlainEdit {
    // Holds committed text only, so hasRoom() does not count the pending character.
    QString text;
    int limit = 200;
    QString shown;        // the pending character shown, or empty
    QStringList preedits; // every pre-edit shown, in order

    bool hasRoom() const { return text.size() < limit; }
    void commit(const chReferenceStringT<char>& s)
    {
        shown.clear();
        // Does not look at the limit: a second check here could lose a character the user has
        // already seen. An empty string just clears what is shown.
        text += str(s); // admitted when it was shown
    }
};

// Plays keys on the decision as the engine does: digits, '*' and '#' are presses of that key,
// ' ' the time-out, '>' another key (Right), '<' the back key, '|' focus loss.
void play(MultiTap& tap, PlainEdit& edit, const IMEKeyMap& keys, const QString& script)
{
    for (QChar c : script) {
        switch (c.toLatin1()) {
        case ' ':
        case '>':
            // With nothing pending, settle() gives an empty string and the text stays as it is.
            edit.commit(tap.settle());
            break;
        case '<':
            // drop() tells whether there was a pending character to take away. If not, the back
            // key deletes the last committed one, and chop() on an empty text does nothing.
            if (tap.drop())
                edit.shown.clear();
            else
                edit.text.chop(1);
            break;
        case '|':
            // The pre-edit has to be read before reset() forgets it. Focus loss keeps the
            // character, unlike the back key.
            if (tap.isPending())
                edit.text += str(tap.preedit());
            edit.shown.clear();
            tap.reset();
            break;
        default: {
            // The script character is the key code itself, as Qt::Key_0 to Qt::Key_9, '*' and '#'
            // have the values of their characters.
            const int key = c.toLatin1();
            const MultiTap::Press press = tap.press(key, keys.at(key));
            // The old character goes in before the room is checked, so it counts. With "xy" and
            // limit 3, the script "23" commits "a" and then finds no place for "d".
            if (!press.commit.empty())
                edit.commit(press.commit);
            if (press.text.empty())
                break;
            // Only a character that takes a new place needs room; the next one of a run replaces
            // the one shown. A refused pending character must also be taken back in the decision,
            // while a one-character key leaves nothing pending to undo.
            if (press.needsRoom && !edit.hasRoom()) {
                if (press.pending)
                    tap.refuse();
                break;
            }
            if (press.pending) {
                edit.shown = str(press.text);
                edit.preedits << edit.shown;
            } else {
                edit.text += str(press.text);
            }
        }
        }
        // After every script character the decision and the edit must agree on what is pending. A
        // failure here returns from play() only, but the test is still marked as failed.
        QCOMPARE(tap.isPending(), !edit.shown.isEmpty());
        QCOMPARE(str(tap.preedit()), edit.shown);
    }
}
}

class tst_ime_multitap : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void typing_data();
    void typing();
    void runOfOneKey();
    void refusedCharacterStartsNewRun();
    void settleWithNothingPendingKeepsRun();
    void settledByPress();

private:
    // The reference points into the tables of m_engine and is valid only as long as it lives.
    const IMEKeyMap& keys(const char* ime) const;

    std::unique_ptr<ScopedPhoneRoot> m_root;
    std::unique_ptr<IMEManager> m_engine;
};

void tst_ime_multitap::initTestCase()
{
    // The tables as the engine reads them from the factory IME file.
    m_root = std::make_unique<ScopedPhoneRoot>();
    m_engine = std::make_unique<IMEManager>();
    QCOMPARE(int(m_engine->GetIMENames().size()), 9);
}

void tst_ime_multitap::cleanupTestCase()
{
    // The engine goes before the root it was set up in, the reverse of initTestCase().
    m_engine.reset();
    m_root.reset();
}

const IMEKeyMap& tst_ime_multitap::keys(const char* ime) const
{
    // Static, so that the reference returned for an unknown IME stays valid. The empty map then
    // fails the size check in typing().
    static const IMEKeyMap none;
    const IMEKeyMap* map = m_engine->name2Keys(chReferenceStringT<char>(ime));
    return map ? *map : none;
}

void tst_ime_multitap::typing_data()
{
    QTest::addColumn<QString>("ime");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("preedits"); // every pre-edit shown, in order

    // The first 6 commits "l" and starts its own run. The space at the end is the time-out that
    // commits "o".
    QTest::newRow("lo") << "abc"
                        << "" << 200 << "555666 "
                        << "lo"
                        << "j,k,l,m,n,o";
    QTest::newRow("another key commits") << "abc"
                                         << "" << 200 << "66662 "
                                         << "ma"
                                         << "m,n,o,m,a";
    // The fourth press on a key with three characters comes back to the first.
    QTest::newRow("wraps") << "abc"
                           << "" << 200 << "2222 "
                           << "a"
                           << "a,b,c,a";
    QTest::newRow("same key after time-out") << "abc"
                                             << "" << 200 << "2 22 "
                                             << "ab"
                                             << "a,a,b";
    // Key 0 has the space as its one character, so it goes in at once and is missing from the list
    // of pre-edits. The blanks in the script are time-outs, not typed spaces.
    QTest::newRow("space key") << "abc"
                               << "" << 200 << "20 3 "
                               << "a d"
                               << "a,d";
    QTest::newRow("star cycles") << "abc"
                                 << "" << 200 << "*** "
                                 << ":"
                                 << ".,*,:";
    QTest::newRow("ABC") << "ABC"
                         << "" << 200 << "7777 "
                         << "S"
                         << "P,Q,R,S";
    // In this table the digit comes first and the letters follow, so a single press of 3 gives
    // "3".
    QTest::newRow("2aB") << "2aB"
                         << "" << 200 << "2222 3 "
                         << "c3"
                         << "2,a,b,c,3";
    // Only the star has more than one character here. Its "." is shown as a pre-edit and committed
    // by the '#' that follows.
    QTest::newRow("123 digits commit at once") << "123"
                                               << "" << 200 << "2*#0"
                                               << "2.#0"
                                               << ".";
    QTest::newRow("123 star") << "123"
                              << "" << 200 << "** "
                              << "*"
                              << ".,*";
    // The factory file's number keys: the star, then the plus of international numbers.
    QTest::newRow("123_Dial star") << "123_Dial"
                                   << "" << 200 << "* ** "
                                   << "*+"
                                   << "*,*,+";
    QTest::newRow("123_Star_Only_Dial") << "123_Star_Only_Dial"
                                        << "" << 200 << "** "
                                        << "+"
                                        << "*,+";
    QTest::newRow("123_IP") << "123_IP"
                            << "" << 200 << "1*2 "
                            << "1.2"
                            << ".";
    QTest::newRow("Hebrew") << "Hebrew"
                            << "" << 200 << "33 " << QString::fromUtf8("ב") << QString::fromUtf8("א,ב");
    // The table gives lower-case letters even for "Abc", so the capitals cannot come from this
    // decision.
    QTest::newRow("Abc has the lower-case table") << "Abc"
                                                  << "" << 200 << "44 "
                                                  << "h"
                                                  << "g,h";
    // There is no time-out at the end: key 1 has no characters in "abc", yet pressing it is enough
    // to commit "e".
    QTest::newRow("empty key commits pending") << "abc"
                                               << "" << 200 << "331"
                                               << "e"
                                               << "d,e";
    QTest::newRow("empty key alone") << "abc"
                                     << "" << 200 << "11 "
                                     << ""
                                     << "";
    QTest::newRow("one-character key commits pending first") << "abc"
                                                             << "" << 200 << "22#"
                                                             << "b#"
                                                             << "a,b";
    QTest::newRow("other key commits") << "abc"
                                       << "" << 200 << "2>2 "
                                       << "aa"
                                       << "a,a";
    QTest::newRow("back key drops pending") << "abc"
                                            << "xy" << 200 << "222<"
                                            << "xy"
                                            << "a,b,c";
    QTest::newRow("back key without pending") << "abc"
                                              << "xy" << 200 << "<"
                                              << "x"
                                              << "";
    // The "b" goes into the text with the focus loss, and the next 2 begins a new run at "a".
    QTest::newRow("focus loss keeps pending") << "abc"
                                              << "" << 200 << "22|2 "
                                              << "ba"
                                              << "a,b,a";
    // The last free place: shown, then the next key commits it and shows nothing more.
    QTest::newRow("limit: other key") << "abc"
                                      << "xy" << 3 << "23 "
                                      << "xya"
                                      << "a";
    // The one free place is enough for the whole run, because only its first press asks for room.
    QTest::newRow("limit: same key cycles") << "abc"
                                            << "xy" << 3 << "222 "
                                            << "xyc"
                                            << "a,b,c";
    // Neither the letters nor the one-character key find room, so nothing is shown and the text
    // stays.
    QTest::newRow("limit: full") << "abc"
                                 << "xyz" << 3 << "2#3 "
                                 << "xyz"
                                 << "";
    // The 4 takes the last place and the 5 is refused. Neither was ever pending, so no pre-edit is
    // listed.
    QTest::newRow("limit: one-character key") << "123"
                                              << "x" << 2 << "45"
                                              << "x4"
                                              << "";
}

void tst_ime_multitap::typing()
{
    QFETCH(QString, ime);
    QFETCH(QString, start);
    QFETCH(int, limit);
    QFETCH(QString, script);
    QFETCH(QString, text);
    QFETCH(QString, preedits);
    const IMEKeyMap& map = keys(ime.toUtf8().constData());
    // Guards against a misspelt or missing IME, for which keys() returns an empty map.
    QCOMPARE(int(map.size()), IME_KEY_COUNT);
    MultiTap tap;
    PlainEdit edit;
    edit.text = start;
    edit.limit = limit;
    play(tap, edit, map, script);
    // The text alone would not tell a wrong character shown on the way, so the list of pre-edits
    // is compared as well.
    QCOMPARE(edit.text, text);
    QCOMPARE(edit.preedits.join(QLatin1Char(',')), preedits);
}

void tst_ime_multitap::runOfOneKey()
{
    // The press count of a run, and a fresh run after the pending character is settled.
    const IMEKeyMap& abc = keys("abc");
    MultiTap tap;
    QCOMPARE(tap.pressCount(), 0);
    MultiTap::Press p = tap.press(Qt::Key_2, abc.at(Qt::Key_2));
    QVERIFY(p.pending && p.needsRoom && p.commit.empty());
    QCOMPARE(tap.pressCount(), 1);
    QCOMPARE(tap.lastKey(), int(Qt::Key_2));
    p = tap.press(Qt::Key_2, abc.at(Qt::Key_2));
    QVERIFY(p.pending);
    QVERIFY(!p.needsRoom); // replaces the character shown
    QCOMPARE(str(p.text), QStringLiteral("b"));
    QCOMPARE(tap.pressCount(), 2);
    // Settling hands out the character and ends the run, so the count falls to 0 and the next
    // press of the same key gives "a", not "c".
    QCOMPARE(str(tap.settle()), QStringLiteral("b"));
    QCOMPARE(tap.pressCount(), 0);
    QVERIFY(!tap.isPending());
    p = tap.press(Qt::Key_2, abc.at(Qt::Key_2));
    QCOMPARE(str(p.text), QStringLiteral("a"));
    QVERIFY(p.needsRoom);
}

void tst_ime_multitap::refusedCharacterStartsNewRun()
{
    const IMEKeyMap& abc = keys("abc");
    MultiTap tap;
    tap.press(Qt::Key_2, abc.at(Qt::Key_2));
    // Takes the press back as if it had not happened. If the count stayed at 1, the next press
    // would give "b" although "a" was never shown.
    tap.refuse();
    QVERIFY(!tap.isPending());
    QCOMPARE(tap.pressCount(), 0);
    const MultiTap::Press p = tap.press(Qt::Key_2, abc.at(Qt::Key_2));
    QCOMPARE(str(p.text), QStringLiteral("a"));
    QVERIFY(p.commit.empty());
    QVERIFY(p.needsRoom);
}

void tst_ime_multitap::settleWithNothingPendingKeepsRun()
{
    // A key without characters still counts its presses: settling then has nothing to give.
    const IMEKeyMap& abc = keys("abc");
    MultiTap tap;
    const MultiTap::Press p = tap.press(Qt::Key_1, abc.at(Qt::Key_1));
    QVERIFY(p.text.empty() && p.commit.empty() && !p.pending);
    QCOMPARE(tap.pressCount(), 1);
    // Nothing is given out and the count stays at 1. Only reset() clears it.
    QVERIFY(tap.settle().empty());
    QCOMPARE(tap.pressCount(), 1);
    QVERIFY(!tap.drop());
    tap.reset();
    QCOMPARE(tap.pressCount(), 0);
}

void tst_ime_multitap::settledByPress()
{
    // The engine counts a character committed by this very press as not yet in the widget.
    const IMEKeyMap& abc = keys("abc");
    MultiTap tap;
    tap.press(Qt::Key_2, abc.at(Qt::Key_2));
    QVERIFY(!tap.settledByPress());
    const MultiTap::Press p = tap.press(Qt::Key_3, abc.at(Qt::Key_3));
    QCOMPARE(str(p.commit), QStringLiteral("a"));
    // True only for the latest press: the 3 has just committed "a". A second 3 goes on with its
    // own run and commits nothing, so the flag falls again.
    QVERIFY(tap.settledByPress());
    tap.press(Qt::Key_3, abc.at(Qt::Key_3));
    QVERIFY(!tap.settledByPress());
    // Commits the pending "e" and brings in '#' at once. The flag is set although nothing is
    // pending any more, and the settle() that follows gives nothing but clears it.
    tap.press(Qt::Key_NumberSign, abc.at(Qt::Key_NumberSign));
    QVERIFY(tap.settledByPress());
    QVERIFY(tap.settle().empty());
    QVERIFY(!tap.settledByPress());
}

// Sets up a QCoreApplication only, which is enough as no widget is created here.
QTEST_GUILESS_MAIN(tst_ime_multitap)
#include "tst_ime_multitap.moc"
