// The edit binding and the IME functions: name format, Hebrew direction, focus loss, backspace,
// returning an edit's text, the IME soft key. Time-outs come from a driven clock, except where a
// test runs on Qt's timers end to end.
#include "UICommon/InputMethod/InputMethod.h"
#include "AppLog.h"
#include "ConfigParser.h"
#include "MainWnd.h"
#include "PswLineEdit.h"
#include "support/TestSupport.h"
#include "support/ImeFixture.h"

#include <QDialog>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QtTest>

// Puts input modes on Qt edits, sends them phone key presses and compares the text, preedit,
// direction or mode name that results. A multi-tap letter stays pending, shown as preedit, until a
// time-out, another key, loss of focus or a read of the edit turns it into text; backspace and
// uninstalling drop it instead. The cases follow these ways and check that a letter lands once, in
// order, or not at all. The edits and the clock are made anew for a test, while the phone root and
// the main window last for the whole run, so a test that changes those puts them back.
class tst_ime_binding : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void toNameFormat_data();
    void toNameFormat();
    void nameFormatTyping();
    void nameFormatOffKeepsCapitals();
    void nameFormatTextEdit();
    void nameFormatErrors();
    void hebrewDirection();
    void hebrewDirectionTextEdit();
    void focusOutInsertsPending_data();
    void focusOutInsertsPending();
    void focusOutKeepsQueuedOrder();
    void backspace();
    void backspaceTextEdit();
    void returnEdit();
    void inputPreeditContent();
    void readRightAfterKey();
    void imeSoftKey();
    void uninstallTakesPreeditOff();

private:
    std::unique_ptr<ScopedPhoneRoot> m_root;
    // Has to exist before a binding is installed if the test is to drive the time-outs. It may be
    // empty by the time cleanup runs, because one test drops it early.
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<QDialog> m_dialog;
    // Both edits are children of m_dialog and are deleted with it, so the pointers hold good from
    // init until cleanup resets the dialog.
    QLineEdit* m_edit = nullptr;
    QLineEdit* m_other = nullptr;
};

// The phone root comes first because the engine reads its key file from below it.
void tst_ime_binding::initTestCase()
{
    m_root = std::make_unique<ScopedPhoneRoot>();
    QVERIFY(getIMEManager());
}

void tst_ime_binding::init()
{
    m_clock = std::make_unique<ManualClock>();
    m_dialog = std::make_unique<QDialog>();
    auto* layout = new QVBoxLayout(m_dialog.get());
    m_edit = new QLineEdit(m_dialog.get());
    m_other = new QLineEdit(m_dialog.get());
    layout->addWidget(m_edit);
    layout->addWidget(m_other);
    m_dialog->show();
    m_dialog->activateWindow();
    // Qt gives the keyboard focus to a widget only in an active window, so without this wait the
    // focus check below could fail by chance.
    QVERIFY(QTest::qWaitForWindowActive(m_dialog.get()));
    m_edit->setFocus();
    QCOMPARE(QApplication::focusWidget(), m_edit);
}

// The bindings come off while the edits still exist, as resetting the dialog deletes them.
// Uninstalling an edit that has no binding must do nothing, since few tests install one on
// m_other.
void tst_ime_binding::cleanup()
{
    qUninstallIME(m_edit);
    qUninstallIME(m_other);
    m_dialog.reset();
    m_clock.reset();
}

void tst_ime_binding::toNameFormat_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    // The rest of a word is lowered as well as its first letter raised: "jOHN" gives "John", not
    // "JOHN".
    QTest::newRow("mixed case") << "jOHN sMITH"
                                << "John Smith";
    QTest::newRow("only blanks separate") << "anne-marie o'neil"
                                          << "Anne-marie O'neil";
    QTest::newRow("leading blanks") << "  mary"
                                    << "  Mary";
    QTest::newRow("empty") << ""
                           << "";
    // The blank at the end has no letter after it to raise, so the conversion must cope with the
    // string ending there.
    QTest::newRow("trailing blank") << "john "
                                    << "John ";
    QTest::newRow("tab is no separator") << "a\tb"
                                         << "A\tb";
}

void tst_ime_binding::toNameFormat()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(ToNameFormat(in), out);
}

// "Abc" is the first mode of the list, and it alone switches name format on, without a call to
// qSetNameFormat. The multi-tap letters come in lower case and are raised at the start of the text
// and after a blank.
void tst_ime_binding::nameFormatTyping()
{
    qInstallIME(m_edit, "Abc,abc");
    // j o h n, a blank, s
    type(m_edit, "5666 44 66 0 7777 ");
    QCOMPARE(m_edit->text(), QStringLiteral("John S"));
    QCOMPARE(m_edit->cursorPosition(), 6);
    // Typing in the middle: the cursor stays where the user typed.
    m_edit->setCursorPosition(1);
    // The new letter lands at position 1, inside the word, so it stays small and the cursor moves
    // from 1 to 2. Replacing the whole text with setText would leave the cursor at the end, at 7.
    type(m_edit, "2 ");
    QCOMPARE(m_edit->text(), QStringLiteral("Jaohn S"));
    QCOMPARE(m_edit->cursorPosition(), 2);
}

void tst_ime_binding::nameFormatOffKeepsCapitals()
{
    qInstallIME(m_edit, "Abc,abc");
    type(m_edit, "22 ");
    QCOMPARE(m_edit->text(), QStringLiteral("B"));
    QCOMPARE(str(qShift2NextIME(m_edit)), QStringLiteral("abc"));
    // The mode is now "abc", so the a after the blank stays small, while the B typed in name
    // format is not lowered again.
    type(m_edit, "0 2 ");
    QCOMPARE(m_edit->text(), QStringLiteral("B a"));
    // Programmatic text is left alone even in name format.
    qSetCurrentIME(m_edit, "Abc");
    m_edit->setText("x y");
    QCOMPARE(m_edit->text(), QStringLiteral("x y"));
}

void tst_ime_binding::nameFormatTextEdit()
{
    auto* te = new QTextEdit(m_dialog.get());
    te->show();
    te->setFocus();
    qInstallIME(te, "abc");
    // Name format can also be laid over a plain "abc" binding: the keys give "a d" and the edit
    // shows "A D".
    qSetNameFormat(te, true);
    type(te, "2 0 3 ");
    QCOMPARE(te->toPlainText(), QStringLiteral("A D"));
    QCOMPARE(te->textCursor().position(), 3);
    qSetNameFormat(te, false);
    type(te, "3 ");
    // Switching the format off affects later typing only; "A D" keeps its capitals and the new d
    // is small.
    QCOMPARE(te->toPlainText(), QStringLiteral("A Dd"));
    // cleanup knows only the two line edits, so a test that binds a widget of its own takes the
    // binding off itself.
    qUninstallIME(te);
}

void tst_ime_binding::nameFormatErrors()
{
    HostLog_Clear();
    qSetNameFormat(nullptr, true);
    QVERIFY(HostLog_Contains("SetNameFormat error"));
    // Emptied again so that the message from the null widget can't satisfy the next check.
    HostLog_Clear();
    QWidget plain;
    // A widget that is no edit can be given a binding without complaint here; it is qSetNameFormat
    // that reports the wrong type.
    qInstallIME(&plain, "abc");
    qSetNameFormat(&plain, true);
    QVERIFY(HostLog_Contains("SetNameFormat error"));
    qUninstallIME(&plain);
    // An edit without IME: no record, nothing happens.
    HostLog_Clear();
    qSetNameFormat(m_other, true);
    QVERIFY(!HostLog_Contains("SetNameFormat error"));
    m_other->setFocus();
    QTest::keyClicks(m_other, "ab");
    QCOMPARE(m_other->text(), QStringLiteral("ab"));
}

void tst_ime_binding::hebrewDirection()
{
    qInstallIME(m_edit, "Hebrew,2aB,123,abc,ABC");
    QCOMPARE(m_edit->layoutDirection(), Qt::LeftToRight);
    // The first press of 3 only makes alef pending. The direction must already follow it, before
    // the time-out puts it in the text.
    type(m_edit, "3");
    QCOMPARE(m_edit->layoutDirection(), Qt::RightToLeft); // at the press already
    waitTimeout();
    QCOMPARE(m_edit->text(), QString::fromUtf8("א"));
    // Removing the one Hebrew letter leaves the edit empty, and an empty edit goes back to
    // left-to-right.
    m_edit->backspace();
    QCOMPARE(m_edit->layoutDirection(), Qt::LeftToRight);
    // One Hebrew letter anywhere is enough: this text starts with Latin letters and still turns
    // right-to-left.
    m_edit->setText(QString::fromUtf8("abc ש"));
    QCOMPARE(m_edit->layoutDirection(), Qt::RightToLeft);
    m_edit->setText("abc");
    QCOMPARE(m_edit->layoutDirection(), Qt::LeftToRight);

    // Hebrew switched off on the phone: a new binding follows no direction.
    QVERIFY(configParser_SetConfigInt("EnableHebrew", 0));
    qInstallIME(m_other, "abc");
    m_other->setText(QString::fromUtf8("ש"));
    QCOMPARE(m_other->layoutDirection(), Qt::LeftToRight);
    // The phone root is shared by the whole run, so the setting has to go before the next test
    // binds an edit and expects Hebrew direction.
    QVERIFY(configParser_RemoveConfig("EnableHebrew"));
}

void tst_ime_binding::hebrewDirectionTextEdit()
{
    auto* te = new QTextEdit(m_dialog.get());
    qInstallIME(te, "abc");
    te->setPlainText(QString::fromUtf8("שלום"));
    // The right side itself: a bare AlignRight is a Hebrew paragraph's end, its left side.
    QCOMPARE(te->alignment(), Qt::AlignRight | Qt::AlignAbsolute);
    te->setPlainText("hello");
    QCOMPARE(te->alignment(), Qt::Alignment(Qt::AlignLeft));
    // An alignment other than left or right counts as chosen, and Hebrew text must not override
    // it.
    te->setAlignment(Qt::AlignHCenter);
    te->insertPlainText(QString::fromUtf8("ש"));
    QCOMPARE(te->alignment(), Qt::Alignment(Qt::AlignHCenter));
    qUninstallIME(te);
}

void tst_ime_binding::focusOutInsertsPending_data()
{
    QTest::addColumn<bool>("textEdit");
    QTest::newRow("QLineEdit") << false;
    QTest::newRow("QTextEdit") << true;
}

void tst_ime_binding::focusOutInsertsPending()
{
    QFETCH(bool, textEdit);
    QWidget* w = m_edit;
    if (textEdit) {
        auto* te = new QTextEdit(m_dialog.get());
        te->show();
        te->setFocus();
        w = te;
    }
    qInstallIME(w, "abc");
    ImeSpy spy(w);
    type(w, "22");
    QVERIFY(qIsPreedit(w));
    // setFocus delivers the focus-out event before it returns, so the pending b must be in the
    // text on the next line, without a pass of the event loop.
    m_other->setFocus();
    auto text = [&] { return textEdit ? static_cast<QTextEdit*>(w)->toPlainText() : m_edit->text(); };
    QCOMPARE(text(), QStringLiteral("b"));
    QVERIFY(!qIsPreedit(w));
    QCOMPARE(spy.shownPreedit, QString());
    // The time-out of the same letter must have been cancelled, or the text would become "bb"
    // here.
    waitTimeout();
    QCOMPARE(text(), QStringLiteral("b"));
    QCOMPARE(m_other->text(), QString());
    QVERIFY(spy.commits.isEmpty());
    if (textEdit)
        qUninstallIME(w);
}

void tst_ime_binding::focusOutKeepsQueuedOrder()
{
    // Focus leaves before the event loop has delivered the commit of the first letter.
    qInstallIME(m_edit, "abc");
    QTest::keyClick(m_edit, '2');
    // This press settles the a, whose commit is still queued, and makes d pending. Inserting d at
    // focus loss ahead of that commit would give "da".
    QTest::keyClick(m_edit, '3');
    m_other->setFocus();
    QCoreApplication::processEvents();
    QCOMPARE(m_edit->text(), QStringLiteral("ad"));
    QCOMPARE(m_other->text(), QString());
}

void tst_ime_binding::backspace()
{
    qInstallIME(m_edit, "abc");
    m_edit->setText("ab");
    ImeSpy spy(m_edit);
    type(m_edit, "222");
    QCOMPARE(spy.shownPreedit, QStringLiteral("c"));
    // The first backspace takes back only the pending c and leaves "ab" alone; the second, with
    // nothing pending, deletes the b.
    qOnBackspaceClicked(m_dialog.get());
    QCoreApplication::processEvents();
    QCOMPARE(m_edit->text(), QStringLiteral("ab"));
    QCOMPARE(spy.shownPreedit, QString());
    QVERIFY(!qIsPreedit(m_edit));
    qOnBackspaceClicked(m_dialog.get());
    QCOMPARE(m_edit->text(), QStringLiteral("a"));
    // A letter taken back must not return when its time-out would have come.
    waitTimeout();
    QCOMPARE(m_edit->text(), QStringLiteral("a"));
    QVERIFY(spy.commits.isEmpty());
    qOnBackspaceClicked(nullptr);
    QCOMPARE(m_edit->text(), QStringLiteral("a"));
}

void tst_ime_binding::backspaceTextEdit()
{
    auto* te = new QTextEdit(m_dialog.get());
    te->setPlainText("xyz");
    te->show();
    te->setFocus();
    QTextCursor c = te->textCursor();
    // Puts the cursor between y and z, so the deletions show that backspace works at the cursor: y
    // goes first, then x, and z stays.
    c.setPosition(2);
    te->setTextCursor(c);
    qOnBackspaceClicked(m_dialog.get()); // no IME installed: still deletes
    QCOMPARE(te->toPlainText(), QStringLiteral("xz"));
    qInstallIME(te, "abc");
    type(te, "2");
    qOnBackspaceClicked(m_dialog.get());
    QCoreApplication::processEvents();
    QCOMPARE(te->toPlainText(), QStringLiteral("xz"));
    qOnBackspaceClicked(m_dialog.get());
    QCOMPARE(te->toPlainText(), QStringLiteral("z"));
    qUninstallIME(te);
}

void tst_ime_binding::returnEdit()
{
    qInstallIME(m_edit, "abc");
    m_edit->setText("ab");
    type(m_edit, "222");
    // Reading settles the pending letter first, so a page that saves in the middle of a multi-tap
    // gets "abc" and not "ab".
    QCOMPARE(qReturnEdit(m_edit), QStringLiteral("abc"));
    QVERIFY(!qIsPreedit(m_edit));
    waitTimeout();
    QCOMPARE(m_edit->text(), QStringLiteral("abc"));

    auto* psw = new qPswLineEdit(m_dialog.get());
    psw->show();
    psw->setFocus();
    qInstallIME(psw, "123,abc");
    type(psw, "12");
    qSetCurrentIME(psw, "abc");
    type(psw, "33");
    // The digits go in directly and the pending e is added by the read. The result is the real
    // text, although the edit displays something else.
    QCOMPARE(qReturnEdit(psw), QStringLiteral("12e"));
    QVERIFY(psw->displayText() != QStringLiteral("12e"));
    qUninstallIME(psw);

    auto* te = new QTextEdit(m_dialog.get());
    te->setPlainText("line\nnext");
    QCOMPARE(qReturnEdit(te), QStringLiteral("line\nnext"));
    QWidget plain;
    // A widget that is no edit, like a null pointer, gives an empty string.
    QCOMPARE(qReturnEdit(&plain), QString());
    QCOMPARE(qReturnEdit(nullptr), QString());
}

void tst_ime_binding::inputPreeditContent()
{
    qInstallIME(m_edit, "abc");
    QVERIFY(!InputPreeditContent(m_edit));
    type(m_edit, "44");
    // The result tells whether a pending letter was put into the text. A second call, an edit
    // without a binding and a null pointer give false.
    QVERIFY(InputPreeditContent(m_edit));
    QCOMPARE(m_edit->text(), QStringLiteral("h"));
    QVERIFY(!qIsPreedit(m_edit));
    QVERIFY(!InputPreeditContent(m_edit));
    QVERIFY(!InputPreeditContent(m_other));
    QVERIFY(!InputPreeditContent(nullptr));
    waitTimeout();
    QCOMPARE(m_edit->text(), QStringLiteral("h"));
}

void tst_ime_binding::readRightAfterKey()
{
    // Save pressed in the same pass of the event loop as the last key: the page reads the edit
    // before the key's character has been delivered, and must find it there all the same.
    qInstallIME(m_edit, "123,abc");
    // A digit in "123" mode is never pending, but its character still waits in the event queue
    // when the edit is read.
    QTest::keyClick(m_edit, '4');
    QCOMPARE(qReturnEdit(m_edit), QStringLiteral("4"));
    QTest::keyClick(m_edit, '5');
    // False does not mean that nothing happened: the queued 5 is delivered by this call, and the
    // text below holds it.
    QVERIFY(!InputPreeditContent(m_edit)); // nothing was pending
    QCOMPARE(m_edit->text(), QStringLiteral("45"));
    qSetCurrentIME(m_edit, "abc");
    QTest::keyClick(m_edit, '2');
    QTest::keyClick(m_edit, '#'); // commits a, then # itself
    // Both the a and the # are queued by now, so the call gives false again and must deliver them
    // in the order typed.
    QVERIFY(!InputPreeditContent(m_edit));
    QCOMPARE(m_edit->text(), QStringLiteral("45a#"));
}

void tst_ime_binding::imeSoftKey()
{
    qInstallIME(m_edit, "abc,ABC,123");
    qSoftButton ime;
    ime.m_strButtonName = QStringLiteral("IME");
    ime.SetTitle("abc");
    // The list runs abc, ABC, 123 and then abc again. One click moves the focused edit on by one
    // and writes the new name on the button.
    qOnIMEButtonClicked(m_dialog.get(), &ime);
    QCOMPARE(ime.GetTitle(), QStringLiteral("ABC"));
    qSoftButton other;
    // The button name has to match as a whole; this one merely starts with "IME". The mode still
    // moves on to "123", but the caption is left alone.
    other.m_strButtonName = QStringLiteral("IMEDELETE");
    other.SetTitle("Delete");
    qOnIMEButtonClicked(m_dialog.get(), &other);
    QCOMPARE(other.GetTitle(), QStringLiteral("Delete"));
    QCOMPARE(str(qGetCurrentIMEName(m_edit)), QStringLiteral("123"));
    // Without a button the mode is switched all the same, and from the last entry it wraps round
    // to "abc".
    qOnIMEButtonClicked(m_dialog.get(), nullptr);
    QCOMPARE(str(qGetCurrentIMEName(m_edit)), QStringLiteral("abc"));
    // Focus on an edit without IME: the caption is cleared.
    m_other->setFocus();
    qOnIMEButtonClicked(m_dialog.get(), &ime);
    QCOMPARE(ime.GetTitle(), QString());

    // The main window's "IME" key shows the title through the hooks made with the engine.
    CMainWnd* wnd = GetMainWndInstance();
    QVERIFY(wnd);
    qSoftButton* key = wnd->SoftButton(0);
    key->m_strButtonName = QStringLiteral("IME");
    wnd->DisplayIMESoftkey(m_edit);
    QCOMPARE(key->GetTitle(), QStringLiteral("abc"));
    wnd->SwitchNextIMEName(m_edit);
    QCOMPARE(key->GetTitle(), QStringLiteral("ABC"));
    QCOMPARE(str(qGetCurrentIMEName(m_edit)), QStringLiteral("ABC"));
    // The main window outlives this test, so its key must not keep a name that would make it an
    // IME key later.
    key->m_strButtonName.clear();
}

void tst_ime_binding::uninstallTakesPreeditOff()
{
    // The pending letter is dropped with the record, and is not left shown in the edit; its Qt
    // timer goes with it.
    m_clock.reset();
    qInstallIME(m_edit, "abc");
    ImeSpy spy(m_edit);
    type(m_edit, "2");
    QCOMPARE(spy.shownPreedit, QStringLiteral("a"));
    qUninstallIME(m_edit);
    QCOMPARE(spy.shownPreedit, QString());
    // Waits past the time-out that the dropped letter would have had; a timer left running would
    // put the a into the edit.
    waitTimeout();
    QCOMPARE(m_edit->text(), QString());
    QTest::keyClick(m_edit, '2');
    QCOMPARE(m_edit->text(), QStringLiteral("2")); // no filter any more: the plain key
}

QTEST_MAIN(tst_ime_binding)
#include "tst_ime_binding.moc"
