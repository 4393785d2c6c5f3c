// The multi-tap key engine: key runs, the 800 ms commit, other keys, the length limit, switching.
// Time-outs come from a driven clock; a few tests run on Qt's timers end to end.
#include "UICommon/InputMethod/InputMethod.h"
#include "AppLog.h"
#include "ConfigParser.h"
#include "support/TestSupport.h"
#include "support/ImeFixture.h"

#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QtTest>

// Types phone keys into real edits with an IME installed and checks what the widget holds and what
// it was sent on the way. A press shows a letter as preedit; another key, a time-out or a switch
// settles it as a commit, which usually reaches the widget through the event loop, so a test lets
// events run before it reads the text. The manager from getIMEManager() serves the whole run,
// while window, edits and clock are rebuilt for each test and data row.
class tst_ime_engine : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    // QtTest finds the rows of typing() by the _data suffix, so the two must be renamed together;
    // init() and cleanup() run around each row.
    void typing_data();
    void typing();
    void threePressesThenTimeout();
    void singleCharacterKeysCommitAtOnce();
    void emptyKeyCommitsPending();
    void rightCommitsWithoutMoving();
    void navigationWithoutPending();
    void lengthLimitWithPending();
    void lengthLimitAfterStaleTimer_data();
    void lengthLimitAfterStaleTimer();
    void lengthLimitWithQueuedCommits();
    void textEditLimit();
    void otherKeysPassThrough();

    void switchingAndTitles();
    void allImeNames_data();
    void allImeNames();
    void setCurrentImeOnlyInstalled();
    void switchWhilePendingKeepsOrder();
    void installErrors();
    void hebrewOnlyWhereAllowed();
    void firstChar();

    void keyMapsFromFileAndBuiltin();
    void destroyedWidgetUnbinds();

private:
    // Without the clock, which a test drops at its start, the multi-tap timers are Qt's.
    void useRealTimers() { m_clock.reset(); }

    std::unique_ptr<ScopedPhoneRoot> m_root;
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<QWidget> m_window;
    // Both edits are children of m_window, which deletes them: the pointers hold from init() to
    // cleanup().
    QLineEdit* m_edit = nullptr;
    QLineEdit* m_other = nullptr;
};

void tst_ime_engine::initTestCase()
{
    // The engine reads the IME file once: from a private tree, through the factory copy.
    m_root = std::make_unique<ScopedPhoneRoot>();
    QVERIFY(QFile::exists(m_root->file("/phone/factory/ime/ime.txt")));
    // The first call makes the manager and so reads the IME file. The private tree has to exist by
    // now, since the engine does not read again later.
    QVERIFY(getIMEManager());
    QVERIFY(QFile::exists(m_root->file("/config/ime/ime.txt")));
}

void tst_ime_engine::init()
{
    // The clock stands before an IME is installed, so the multi-tap timers of the test run on it
    // unless useRealTimers() drops it.
    m_clock = std::make_unique<ManualClock>();
    m_window = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(m_window.get());
    m_edit = new QLineEdit(m_window.get());
    m_other = new QLineEdit(m_window.get());
    layout->addWidget(m_edit);
    layout->addWidget(m_other);
    m_window->show();
    m_window->activateWindow();
    // Focus needs an active window: without this wait focusWidget() could still be null. If a
    // check in init() fails, QtTest does not run the test itself.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    m_edit->setFocus();
    QCOMPARE(QApplication::focusWidget(), m_edit);
}

// QtTest calls this after a failed test too. The IMEs come off while the edits still exist, since
// m_window.reset() deletes both; the clock goes after them, in the reverse order of init().
void tst_ime_engine::cleanup()
{
    qUninstallIME(m_edit);
    qUninstallIME(m_other);
    m_window.reset();
    m_clock.reset();
    configParser_RemoveConfig("InstallHebrewForAllEdit");
}

// Each character of keys is a phone key, except the blank, which stands for the time-out that
// settles a pending letter. A row without a final blank has to end on a key that commits by
// itself.
void tst_ime_engine::typing_data()
{
    QTest::addColumn<QString>("ime");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expected");
    // Another key settles the run before it: 555 steps through j, k and l, the first 6 commits the
    // l, and 666 gives the o, settled by the blank.
    QTest::newRow("lo") << "abc"
                        << "555666 "
                        << "lo";
    QTest::newRow("ma") << "abc"
                        << "66662 "
                        << "ma";
    QTest::newRow("wraps") << "abc"
                           << "2222 "
                           << "a";
    QTest::newRow("same key after time-out") << "abc"
                                             << "2 22 "
                                             << "ab";
    QTest::newRow("space key") << "abc"
                               << "20 3 "
                               << "a d";
    QTest::newRow("star cycles") << "abc"
                                 << "*** "
                                 << ":";
    QTest::newRow("ABC") << "ABC"
                         << "7777 "
                         << "S";
    // In 2aB the digit comes first: four presses of 2 step through 2, a and b to c, and a single 3
    // gives the digit.
    QTest::newRow("2aB") << "2aB"
                         << "2222 3 "
                         << "c3";
    QTest::newRow("123") << "123"
                         << "2*#0"
                         << "2.#0";
    // The factory file's number keys: * gives the star, then the plus of international numbers.
    QTest::newRow("123_Dial star") << "123_Dial"
                                   << "* ** "
                                   << "*+";
    // Read from the file it has the "[123_Dial]" texts, so * steps through them too.
    QTest::newRow("123_Star_Only_Dial") << "123_Star_Only_Dial"
                                        << "** "
                                        << "+";
    // The whole list is needed: with "Hebrew,abc" the edit would start in abc, see
    // hebrewOnlyWhereAllowed(). Two presses of key 3 give the second letter of its text.
    QTest::newRow("Hebrew") << "Hebrew,2aB,123,abc,ABC"
                            << "33 " << QString::fromUtf8("ב");
}

void tst_ime_engine::typing()
{
    QFETCH(QString, ime);
    QFETCH(QString, keys);
    QFETCH(QString, expected);
    qInstallIME(m_edit, ime.toUtf8().constData());
    ImeSpy spy(m_edit);
    type(m_edit, keys);
    QCOMPARE(m_edit->text(), expected);
    QVERIFY(!qIsPreedit(m_edit));
    QCOMPARE(spy.shownPreedit, QString());
    QCOMPARE(spy.commits.join(QString()).size(), expected.size()); // nothing committed twice
}

// The waits take real time here. Each press of 2 replaces the preedit, while text() stays empty
// because QLineEdit keeps a preedit out of it until it is committed.
void tst_ime_engine::threePressesThenTimeout()
{
    useRealTimers();
    qInstallIME(m_edit, "abc");
    ImeSpy spy(m_edit);
    for (const char* expected : {"a", "b", "c"}) {
        QTest::keyClick(m_edit, '2');
        deliver();
        QCOMPARE(spy.shownPreedit, QString::fromLatin1(expected));
        QVERIFY(qIsPreedit(m_edit));
        QCOMPARE(m_edit->text(), QString());
    }
    // Well inside the 800 ms nothing is committed yet.
    QTest::qWait(300);
    QCOMPARE(m_edit->text(), QString());
    QVERIFY(qIsPreedit(m_edit));
    waitTimeout();
    QCOMPARE(m_edit->text(), QStringLiteral("c"));
    QCOMPARE(spy.shownPreedit, QString());
    QVERIFY(!qIsPreedit(m_edit));
    QCOMPARE(spy.commits, QStringList{"c"});
    QCOMPARE(spy.preedits, (QStringList{"a", "b", "c"}));
}

// Key 4 has one character in 123, so there is nothing to step through: it is never preedit, but
// its commit still needs deliver() to arrive.
void tst_ime_engine::singleCharacterKeysCommitAtOnce()
{
    qInstallIME(m_edit, "123");
    QTest::keyClick(m_edit, '4');
    QVERIFY(!qIsPreedit(m_edit));
    deliver();
    QCOMPARE(m_edit->text(), QStringLiteral("4"));
    // '#' in abc is a one-character key: it commits the pending letter first, in order.
    qSetCurrentIME(m_edit, "123");
    // Installing appends and would leave 123 current, so the old list has to go first. The 4 stays
    // in the edit and starts the expected text.
    qUninstallIME(m_edit);
    qInstallIME(m_edit, "abc");
    type(m_edit, "22#");
    QVERIFY(!qIsPreedit(m_edit));
    QCOMPARE(m_edit->text(), QStringLiteral("4b#"));
}

// Key 1 has no text in abc. Alone it does nothing, not even an empty commit; after 33 it settles
// the pending e and adds nothing of its own.
void tst_ime_engine::emptyKeyCommitsPending()
{
    qInstallIME(m_edit, "abc");
    ImeSpy spy(m_edit);
    type(m_edit, "1");
    QCOMPARE(m_edit->text(), QString());
    QVERIFY(spy.commits.isEmpty() && spy.preedits.isEmpty());
    type(m_edit, "33");
    QVERIFY(qIsPreedit(m_edit));
    type(m_edit, "1");
    QCOMPARE(m_edit->text(), QStringLiteral("e"));
    QVERIFY(!qIsPreedit(m_edit));
    QCOMPARE(spy.shownPreedit, QString());
    // Lets the time of the old run pass: the e must not be committed a second time.
    waitTimeout();
    QCOMPARE(m_edit->text(), QStringLiteral("e"));
}

// An arrow pressed while a letter is pending only settles it. In xy with the cursor at 1, the a
// goes in and puts the cursor at 2; had the key moved it as well, it would be at 3.
void tst_ime_engine::rightCommitsWithoutMoving()
{
    qInstallIME(m_edit, "abc");
    m_edit->setText("xy");
    m_edit->setCursorPosition(1);
    type(m_edit, "2");
    QTest::keyClick(m_edit, Qt::Key_Right);
    QCOMPARE(m_edit->text(), QStringLiteral("xay")); // already there: the key delivered the commit
    QCOMPARE(m_edit->cursorPosition(), 2);
    QVERIFY(!qIsPreedit(m_edit));
    QTest::keyClick(m_edit, Qt::Key_Right);
    QCOMPARE(m_edit->cursorPosition(), 3);
    waitTimeout();
    QCOMPARE(m_edit->text(), QStringLiteral("xay"));
}

void tst_ime_engine::navigationWithoutPending()
{
    qInstallIME(m_edit, "abc");
    m_edit->setText("abc");
    m_edit->setCursorPosition(1);
    QTest::keyClick(m_edit, Qt::Key_Left);
    QCOMPARE(m_edit->cursorPosition(), 0);
    QTest::keyClick(m_edit, Qt::Key_Left);
    QCOMPARE(m_edit->cursorPosition(), 0);

    // The window deletes this edit, but cleanup() knows only the two line edits, so the test takes
    // the IME off itself.
    auto* te = new QTextEdit(m_window.get());
    te->setPlainText("ab\ncd");
    te->show();
    te->setFocus();
    qInstallIME(te, "abc");
    QTextCursor c = te->textCursor();
    c.setPosition(1);
    te->setTextCursor(c);
    QTest::keyClick(te, Qt::Key_Down);
    // The line break takes a position too: the second line starts at 3, so its column 1 is 4.
    QCOMPARE(te->textCursor().position(), 4);
    QTest::keyClick(te, Qt::Key_Left);
    QCOMPARE(te->textCursor().position(), 3);
    // A pending letter: the first arrow only commits it.
    type(te, "2");
    QTest::keyClick(te, Qt::Key_Up);
    QCOMPARE(te->toPlainText(), QStringLiteral("ab\nacd"));
    // The a went in at 3 and left the cursor at 4; had Up moved it, it would stand in the first
    // line, at 2 or less.
    QCOMPARE(te->textCursor().position(), 4);
    qUninstallIME(te);
}

// The pending letter counts against the limit: x, y and a make 3, so key 3 settles the a but must
// not show a d that the edit could not take.
void tst_ime_engine::lengthLimitWithPending()
{
    qInstallIME(m_edit, "abc");
    m_edit->setMaxLength(3);
    m_edit->setText("xy");
    ImeSpy spy(m_edit);
    type(m_edit, "2");
    QCOMPARE(spy.shownPreedit, QStringLiteral("a"));
    type(m_edit, "3");
    QCOMPARE(m_edit->text(), QStringLiteral("xya"));
    QCOMPARE(spy.shownPreedit, QString());
    QCOMPARE(spy.preedits, QStringList{"a"});
    QVERIFY(!qIsPreedit(m_edit));
    type(m_edit, "3 2 ");
    QCOMPARE(m_edit->text(), QStringLiteral("xya"));
    QCOMPARE(spy.preedits, QStringList{"a"});
}

void tst_ime_engine::lengthLimitAfterStaleTimer_data()
{
    QTest::addColumn<QString>("settleKey"); // what settles the pending letter before the last key
    QTest::newRow("Right") << "right";
    QTest::newRow("empty key") << "1";
    QTest::newRow("one-character key") << "#";
}

void tst_ime_engine::lengthLimitAfterStaleTimer()
{
    // Once the pending letter is settled, the last free place takes a letter at once: the old
    // multi-tap timer must not make the engine count a commit that already arrived.
    QFETCH(QString, settleKey);
    qInstallIME(m_edit, "abc");
    // x and b take two places and # types itself into a third, so its row gets a limit of 4: in
    // each row exactly one place is left for the d.
    m_edit->setMaxLength(settleKey == QLatin1String("#") ? 4 : 3);
    m_edit->setText("x");
    type(m_edit, "22");
    if (settleKey == QLatin1String("right"))
        QTest::keyClick(m_edit, Qt::Key_Right);
    else
        type(m_edit, settleKey);
    deliver();
    ImeSpy spy(m_edit);
    type(m_edit, "3");
    QCOMPARE(spy.shownPreedit, QStringLiteral("d"));
    waitTimeout();
    QCOMPARE(m_edit->text(), settleKey == QLatin1String("#") ? QStringLiteral("xb#d") : QStringLiteral("xbd"));
}

// text() still says x while the commits wait, so the engine has to count them as well: x, a and d
// make 3, and the g of the third key finds no place.
void tst_ime_engine::lengthLimitWithQueuedCommits()
{
    // Keys faster than the event loop: two commits are still queued when the third key comes.
    qInstallIME(m_edit, "abc");
    m_edit->setMaxLength(3);
    m_edit->setText("x");
    ImeSpy spy(m_edit);
    // keyClick() and not type(), which lets queued events arrive before it returns.
    QTest::keyClick(m_edit, '2');
    QTest::keyClick(m_edit, '3');
    QTest::keyClick(m_edit, '4');
    deliver();
    QVERIFY(!spy.preedits.contains("g")); // never shown, so never lost
    waitTimeout();
    QCOMPARE(m_edit->text(), QStringLiteral("xad"));
}

// QTextEdit has no length limit of its own, so the engine supplies one. Before an IME is
// installed, reading it gives -1 and setting it fails; installing starts it at 200.
void tst_ime_engine::textEditLimit()
{
    auto* te = new QTextEdit(m_window.get());
    te->show();
    te->setFocus();
    QCOMPARE(qGetQTextEditMaxLength(te), -1);
    QVERIFY(!qSetQTextEditMaxLength(te, 2));
    qInstallIME(te, "abc");
    QCOMPARE(qGetQTextEditMaxLength(te), 200);
    QVERIFY(qSetQTextEditMaxLength(te, 2));
    QCOMPARE(qGetQTextEditMaxLength(te), 2);
    type(te, "2 3 4 ");
    QCOMPARE(te->toPlainText(), QStringLiteral("ad"));
    qUninstallIME(te);
}

// qPassEventToEdit() returns true when the engine took the key. It returns false for a key it has
// no use for, an edit without an IME, a null pointer or an object that is no widget.
void tst_ime_engine::otherKeysPassThrough()
{
    qInstallIME(m_edit, "abc");
    m_edit->setText("ab");
    QTest::keyClick(m_edit, Qt::Key_Backspace);
    QCOMPARE(m_edit->text(), QStringLiteral("a"));
    // With a letter pending, any other key only commits it.
    type(m_edit, "3");
    // Backspace settles the d and deletes nothing; otherwise the text would be back to a.
    QTest::keyClick(m_edit, Qt::Key_Backspace);
    deliver();
    QCOMPARE(m_edit->text(), QStringLiteral("ad"));
    QKeyEvent back(QEvent::KeyPress, Qt::Key_F13, Qt::NoModifier);
    QVERIFY(!qPassEventToEdit(m_edit, &back));
    QKeyEvent two(QEvent::KeyPress, Qt::Key_2, Qt::NoModifier, "2");
    QVERIFY(qPassEventToEdit(m_edit, &two));
    QVERIFY(qIsPreedit(m_edit));
    QVERIFY(!qPassEventToEdit(nullptr, &two));
    QVERIFY(!qPassEventToEdit(m_edit, nullptr));
    QVERIFY(!qPassEventToEdit(m_other, &two));
    QObject notWidget;
    QVERIFY(!qPassEventToEdit(&notWidget, &two));
}

// An IME has a name, by which it is installed, and a title. Switching returns the title, so 123_IP
// comes back as 123 and only qGetCurrentIMEName() tells it from the other number IMEs.
void tst_ime_engine::switchingAndTitles()
{
    qInstallIME(m_edit, "abc,ABC,123_IP");
    QCOMPARE(str(qGetCurrentIMEName(m_edit)), QStringLiteral("abc"));
    QCOMPARE(str(qShift2NextIME(m_edit)), QStringLiteral("ABC"));
    QCOMPARE(str(qShift2NextIME(m_edit)), QStringLiteral("123"));
    QCOMPARE(str(qGetCurrentIMEName(m_edit)), QStringLiteral("123_IP"));
    QCOMPARE(str(qGetCurrentIMETitle(m_edit)), QStringLiteral("123"));
    QCOMPARE(str(qShift2NextIME(m_edit)), QStringLiteral("abc"));
    QCOMPARE(str(qShift2NextIME(nullptr)), QString());
    QCOMPARE(str(qGetCurrentIMEName(m_other)), QString());
    QCOMPARE(str(qGetCurrentIMETitle(nullptr)), QString());
}

// The list leaves out the current IME, starts with the one after it and goes round the end: with
// ABC current in abc, ABC, 123 it is 123, then abc. Each entry is a title with a blank before it.
void tst_ime_engine::allImeNames_data()
{
    QTest::addColumn<QString>("installed");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("expected");
    QTest::newRow("middle") << "abc,ABC,123"
                            << "ABC"
                            << " 123 abc";
    QTest::newRow("first") << "abc,ABC,123"
                           << "abc"
                           << " ABC 123";
    QTest::newRow("last") << "abc,ABC,123"
                          << "123"
                          << " abc ABC";
    QTest::newRow("one") << "abc"
                         << "abc"
                         << "";
    QTest::newRow("titles") << "123_Dial,abc"
                            << "abc"
                            << " 123";
}

void tst_ime_engine::allImeNames()
{
    QFETCH(QString, installed);
    QFETCH(QString, current);
    QFETCH(QString, expected);
    qInstallIME(m_edit, installed.toUtf8().constData());
    qSetCurrentIME(m_edit, current.toUtf8().constData());
    QCOMPARE(str(qGetCurrentIMEName(m_edit)), current);
    QCOMPARE(str(qGetAllIMEName(m_edit)), expected);
    // The same order as switching reaches them.
    QStringList order;
    // One step fewer than there are IMEs, as one more would come back to the current one: three
    // names have two commas, so i is 1 and 2. A single name makes no step and order stays empty.
    for (int i = 1; i < installed.count(',') + 1; ++i)
        order << str(qShift2NextIME(m_edit));
    QCOMPARE(order.isEmpty() ? QString() : QLatin1Char(' ') + order.join(' '), expected);
}

// A name outside the edit's own list changes nothing, be it a real IME such as ABC, an unknown
// word or null.
void tst_ime_engine::setCurrentImeOnlyInstalled()
{
    qInstallIME(m_edit, "abc,123");
    qSetCurrentIME(m_edit, "ABC");
    QCOMPARE(str(qGetCurrentIMEName(m_edit)), QStringLiteral("abc"));
    qSetCurrentIME(m_edit, "nonsense");
    qSetCurrentIME(m_edit, nullptr);
    QCOMPARE(str(qGetCurrentIMEName(m_edit)), QStringLiteral("abc"));
    qSetCurrentIME(m_edit, "123");
    QCOMPARE(str(qGetCurrentIMEName(m_edit)), QStringLiteral("123"));
    qSetCurrentIME(m_other, "123");
    QCOMPARE(str(qGetCurrentIMEName(m_other)), QString());
}

void tst_ime_engine::switchWhilePendingKeepsOrder()
{
    // A letter pending when the IME changes is settled first: "a" then "2", never "2a" or lost.
    qInstallIME(m_edit, "abc,123,ABC");
    type(m_edit, "2");
    qShift2NextIME(m_edit);
    type(m_edit, "2");
    waitTimeout();
    QCOMPARE(m_edit->text(), QStringLiteral("a2"));
    // Goes on from 123 to ABC. The B left pending by 22 has to be settled by qSetCurrentIME(),
    // just as qShift2NextIME() settled the a.
    qShift2NextIME(m_edit);
    type(m_edit, "22");
    qSetCurrentIME(m_edit, "abc");
    type(m_edit, "2 ");
    QCOMPARE(m_edit->text(), QStringLiteral("a2Ba"));
}

// The log is cleared before each bad call, so a message found afterwards comes from that call
// alone.
void tst_ime_engine::installErrors()
{
    HostLog_Clear();
    qInstallIME(nullptr, "abc");
    QVERIFY(HostLog_Contains("InstallIME error"));
    HostLog_Clear();
    qInstallIME(m_edit, nullptr);
    QVERIFY(HostLog_Contains("InstallIME error"));
    QCOMPARE(str(qGetCurrentIMEName(m_edit)), QString());
    HostLog_Clear();
    // The unknown and the empty name are logged and skipped, and the rest of the list still
    // counts: 123 is the only IME installed.
    qInstallIME(m_edit, "xyz,,123");
    QVERIFY(HostLog_Contains("In Funtion(name2Keys) not find keyMap"));
    QVERIFY(HostLog_Contains("pMapKeys is Null!"));
    QCOMPARE(str(qGetCurrentIMEName(m_edit)), QStringLiteral("123"));
    QCOMPARE(str(qGetAllIMEName(m_edit)), QString());
    // Installing again appends.
    qInstallIME(m_edit, "abc");
    QCOMPARE(str(qGetAllIMEName(m_edit)), QStringLiteral(" abc"));
    type(m_edit, "2");
    QCOMPARE(m_edit->text(), QStringLiteral("2")); // one event filter, one character
}

// Hebrew is dropped from the first list but accepted with the five-name list, or in any edit here
// once InstallHebrewForAllEdit is 1. When it is dropped, the next name becomes current.
void tst_ime_engine::hebrewOnlyWhereAllowed()
{
    qInstallIME(m_edit, "Hebrew,abc");
    QCOMPARE(str(qGetCurrentIMEName(m_edit)), QStringLiteral("abc"));
    qInstallIME(m_other, "Hebrew,2aB,123,abc,ABC");
    QCOMPARE(str(qGetCurrentIMEName(m_other)), QStringLiteral("Hebrew"));
    QCOMPARE(str(qGetAllIMEName(m_other)), QStringLiteral(" 2aB 123 abc ABC"));
    qUninstallIME(m_edit);
    QVERIFY(configParser_SetConfigInt("InstallHebrewForAllEdit", 1));
    qInstallIME(m_edit, "Hebrew,abc");
    QCOMPARE(str(qGetCurrentIMEName(m_edit)), QStringLiteral("Hebrew"));
    // Hebrew switched off on the phone: never installed.
    qUninstallIME(m_edit);
    // This setting wins: InstallHebrewForAllEdit is still 1, and the list is the one that gave
    // m_other Hebrew.
    QVERIFY(configParser_SetConfigInt("EnableHebrew", 0));
    qInstallIME(m_edit, "Hebrew,2aB,123,abc,ABC");
    QCOMPARE(str(qGetCurrentIMEName(m_edit)), QStringLiteral("2aB"));
    // cleanup() does not remove this key, so the test takes it back itself.
    QVERIFY(configParser_RemoveConfig("EnableHebrew"));
}

// Needs no widget. A key without text, a key that is not on the phone pad, an unknown name and
// null all give an empty string.
void tst_ime_engine::firstChar()
{
    QCOMPARE(qGetIMEFirstChar("abc", Qt::Key_2), QStringLiteral("a"));
    QCOMPARE(qGetIMEFirstChar("2aB", Qt::Key_9), QStringLiteral("9"));
    QCOMPARE(qGetIMEFirstChar("abc", Qt::Key_1), QString());
    QCOMPARE(qGetIMEFirstChar("abc", Qt::Key_A), QString());
    QCOMPARE(qGetIMEFirstChar("nonsense", Qt::Key_2), QString());
    QCOMPARE(qGetIMEFirstChar(nullptr, Qt::Key_2), QString());
    QCOMPARE(qGetIMEFirstChar("Hebrew", Qt::Key_3), QString::fromUtf8("א"));
}

// Compares the live manager with one made without a file and one made from a small custom file. A
// new manager reads the tree in place at that moment, so each block sets up its ScopedPhoneRoot
// first.
void tst_ime_engine::keyMapsFromFileAndBuiltin()
{
    IMEManager* live = getIMEManager();
    std::list<chReferenceStringT<char>> names = live->GetIMENames();
    QCOMPARE(int(names.size()), 9);
    {
        // No file and no factory copy: the built-in tables, without Hebrew.
        ScopedPhoneRoot bare(false, false);
        IMEManager builtin;
        QCOMPARE(int(builtin.GetIMENames().size()), 8);
        QVERIFY(!builtin.name2Keys(chReferenceStringT<char>("Hebrew")));
        // The factory file carries the very texts of the built-in tables, but for the star of the
        // number keys ("[123_Dial]"): there the file offers the plus of international numbers,
        // "*+", where the built-in table has "*.:@". "123_Star_Only_Dial" is made from that section.
        for (const auto& name : builtin.GetIMENames()) {
            const bool starOnly = name == chReferenceStringT<char>("123_Star_Only_Dial");
            const bool dial = starOnly || name == chReferenceStringT<char>("123_Dial");
            // The live star-only map was made from the "[123_Dial]" texts, so its counterpart here
            // is the built-in 123_Dial and not the built-in map of the same name.
            const IMEKeyMap* a = builtin.name2Keys(starOnly ? chReferenceStringT<char>("123_Dial") : name);
            const IMEKeyMap* b = live->name2Keys(name);
            QVERIFY(a && b);
            QCOMPARE(int(a->size()), 12);
            QCOMPARE(int(b->size()), 12);
            for (const auto& k : *a) {
                if (dial && k.first == Qt::Key_Asterisk) {
                    QCOMPARE(
                        QString::fromUtf16(reinterpret_cast<const char16_t*>(b->at(k.first).GetKeySequence().c_str())),
                        QStringLiteral("*+"));
                    continue;
                }
                QVERIFY2(k.second.GetKeySequence() == b->at(k.first).GetKeySequence(), name.c_str());
            }
        }
        QCOMPARE(builtin.GetIMEFirstChar("123_Dial", Qt::Key_Asterisk), QStringLiteral("*"));
    }
    {
        // "123_Star_Only_Dial" read from a file takes the "[123_Dial]" texts, key * included.
        ScopedPhoneRoot custom(false, false);
        // utf16() gives the mark and the text in the machine's own byte order, so the two agree.
        // The size is two bytes per unit, without the closing zero. The plus stands first, unlike
        // in the factory file, so the result shows which file was read.
        QString file = QStringLiteral("\uFEFF[123_Dial]\r\n* = \"+*\"\r\n2 = \"2\"\r\n");
        QByteArray bytes(reinterpret_cast<const char*>(file.utf16()), file.size() * 2);
        QVERIFY(custom.writeFile("/config/ime/ime.txt", bytes));
        IMEManager fromFile;
        QCOMPARE(fromFile.GetIMEFirstChar("123_Star_Only_Dial", Qt::Key_Asterisk), QStringLiteral("+"));
        QCOMPARE(fromFile.GetIMEFirstChar("123_Dial", Qt::Key_2), QStringLiteral("2"));
        // Sections the file does not fill keep the built-in keys; Hebrew has none and is left out.
        const IMEKeyMap* abc = fromFile.name2Keys(chReferenceStringT<char>("abc"));
        QVERIFY(abc);
        QCOMPARE(int(abc->size()), 12);
        QCOMPARE(fromFile.GetIMEFirstChar("abc", Qt::Key_2), QStringLiteral("a"));
        // Key 1 is in the map with an empty text; were it left out, at() would throw.
        QCOMPARE(abc->at(Qt::Key_1).length(), 0);
        QVERIFY(!fromFile.name2Keys(chReferenceStringT<char>("Hebrew")));
    }
}

// Deletes an edit while a letter is pending. Its binding has to go with it, or the later time-out
// would act on a widget that no longer exists.
void tst_ime_engine::destroyedWidgetUnbinds()
{
    useRealTimers(); // the record's Qt timer must go with it
    auto* edit = new QLineEdit(m_window.get());
    edit->show();
    edit->setFocus();
    qInstallIME(edit, "abc");
    type(edit, "2");
    QVERIFY(qIsPreedit(edit));
    // Kept only as a value to look up; it is not dereferenced after the delete.
    QWidget* dangling = edit;
    delete edit;
    QVERIFY(!getIMEManager()->findImeItem(dangling));
    waitTimeout();
    QCOMPARE(m_edit->text(), QString());
    // A new widget bound afterwards starts clean.
    qInstallIME(m_other, "123");
    QCOMPARE(str(qGetCurrentIMEName(m_other)), QStringLiteral("123"));
}

QTEST_MAIN(tst_ime_engine)
#include "tst_ime_engine.moc"
