/*
 * Turns presses of the twelve keypad keys into text for QLineEdit and QTextEdit fields. The single
 * IMEManager builds one key map for each input method, from the text file or the built-in keys,
 * and keeps one imeItem for each widget. The item filters the widget's events: a key press goes
 * through its multi-tap state, and the character is sent as pre-edit or commit by the shared
 * IMFrame, while a timer settles a character left pending. What is sent may still be queued, so
 * code that reads or edits a field first calls deliverQueuedInput. The q functions at the end are
 * the outside entry points.
 */
#include "UICommon/InputMethod/InputMethod.h"

#include "AppLog.h"
#include "ConfigParser.h"
#include "LanguageHelper.h"
#include "MainWnd.h"
#include "PswLineEdit.h"
#include "TextDirection.h"

#include <QApplication>
#include <QDialog>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimerEvent>

#include <algorithm>
#include <cstring>

// The right side whatever a paragraph's own direction: a bare AlignRight means the paragraph's
// end, the left side of a Hebrew one.
constexpr Qt::Alignment kFieldRight = Qt::AlignRight | Qt::AlignAbsolute;

namespace {
// Slot i of a key table belongs to this Qt key code.
const int s_arrSlotKey[IME_KEY_COUNT] = {0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x30, 0x2A, 0x23};

// The key texts stand in the slot order of s_arrSlotKey. An empty text still makes a key of the
// map, one that types nothing.
struct BuiltinTable {
    const char* name;
    const char* keys[IME_KEY_COUNT];
};

// Used when the IME text file cannot be read; there is no built-in Hebrew.
const BuiltinTable s_arrBuiltin[] = {
    {"123", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", ".*:/@[]", "#"}},
    {"abc", {"", "abc", "def", "ghi", "jkl", "mno", "pqrs", "tuv", "wxyz", " ", ".*:/@+-$[]", "#"}},
    {"Abc", {"", "abc", "def", "ghi", "jkl", "mno", "pqrs", "tuv", "wxyz", " ", ".*:/@+-$[]", "#"}},
    {"ABC", {"", "ABC", "DEF", "GHI", "JKL", "MNO", "PQRS", "TUV", "WXYZ", " ", ".*:/@+-$[]", "#"}},
    {"2aB",
     {"1", "2abcABC", "3defDEF", "4ghiGHI", "5jklJKL", "6mnoMNO", "7pqrsPQRS", "8tuvTUV", "9wxyzWXYZ", "0",
      ".*:/@+-$[]", "#"}},
    {"123_Dial", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "*.:@", "#"}},
    {"123_Star_Only_Dial", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "*", "#"}},
    {"123_IP", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", ".*:/@[]", "#"}},
};

// Ties a method's name to the global table its keys are read from. The names must equal those of
// s_arrBuiltin, because findBuiltin looks up the replacement by the same name.
struct FileTable {
    const char* name;
    unsigned short** table;
};

// The two dial methods share pwText_123_Dial, so a text in the file's dial section reaches both.
const FileTable s_arrFileTables[] = {
    {"123", pwText_123},
    {"abc", pwText_abc},
    {"Abc", pwText_Abc},
    {"ABC", pwText_ABC},
    {"2aB", pwText_2aB},
    {"123_Dial", pwText_123_Dial},
    {"123_Star_Only_Dial", pwText_123_Dial},
    {"123_IP", pwText_123_IP},
    {"Hebrew", pwText_hebrew},
};

// Not owned. While it is null the items use Qt's own timers.
IMultiTapClock* s_pMultiTapClock = nullptr;

// InstallIME compares the whole string, so a list with the same names in another order or with
// blanks is not this list.
const char* const HEBREW_IME_LIST = "Hebrew,2aB,123,abc,ABC";

bool isArrowKey(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Up || key == Qt::Key_Right || key == Qt::Key_Down;
}

chReferenceStringT<unsigned short> toW(const QString& text)
{
    return ETL_MiscHelper::chUTF82W(chReferenceStringT<char>(fromQString(text)));
}

// Hands the widget what the input method has sent it and the event loop has not delivered yet, in
// order: a key must act on the text as typed so far, even when keys come faster than the loop.
// Only the widget's input method events: other queued events (further keys) keep their turn.
void deliverQueuedInput(QWidget* widget)
{
    // Qt takes a null receiver to mean all objects, so the test keeps a missing widget from
    // delivering the events of the others.
    if (widget)
        QCoreApplication::sendPostedEvents(widget, QEvent::InputMethod);
}
}

// ---------------------------------------------------------------- qKeySequence

void qKeySequence::setKeySequence(const char* utf8)
{
    // Null keeps the sequence as it was; an empty string clears it.
    if (!utf8)
        return;
    m_strKeySequence = ETL_MiscHelper::chUTF82W(chReferenceStringT<char>(utf8));
}

// n is the number of the press, counted from 1, and wraps around. With "abc" press 4 gives (4 - 1)
// % 3 = 0, so "a" again. For n = 0 the remainder is -1, which is raised to 2 and gives "c". An
// empty sequence returns early, as the remainder by zero is undefined.
chReferenceStringT<char> qKeySequence::GetKeyResult(int n) const
{
    const int len = length();
    if (len == 0)
        return chReferenceStringT<char>();
    int i = (n - 1) % len;
    if (i < 0)
        i += len;
    return ETL_MiscHelper::chW2UTF8(m_strKeySequence.substr(static_cast<size_t>(i), 1));
}

// ---------------------------------------------------------------- IMFrame and the output channel

IMFrame::~IMFrame()
{
    QWSServer::resetInputMethod();
}

// Creates the frame on first use and registers it with the window server at once, so that all
// output goes through the same object.
IMFrame* getInstanceIME()
{
    static std::unique_ptr<IMFrame> s_pFrame;
    if (!s_pFrame) {
        s_pFrame = std::make_unique<IMFrame>();
        QWSServer::setCurrentInputMethod(s_pFrame.get());
    }
    return s_pFrame.get();
}

void imeSendPreeditContent(const chReferenceStringT<char>& text)
{
    // The 1 puts the cursor behind the single character shown.
    getInstanceIME()->sendPreeditString(toQString(text, false), 1, 0);
}

void imeSendCommitContent(const chReferenceStringT<char>& text)
{
    // The two zeros mean that the commit replaces no text already in the field.
    getInstanceIME()->sendCommitString(toQString(text, false), 0, 0);
}

// ---------------------------------------------------------------- imeItem

IMultiTapClock::~IMultiTapClock() = default;

// Change the clock only while no item has a timer running: stopTimer uses the clock set at that
// moment, so a timer started on another one would not be found.
void IME_SetMultiTapClock(IMultiTapClock* clock)
{
    s_pMultiTapClock = clock;
}

IMultiTapClock* IME_MultiTapClock()
{
    return s_pMultiTapClock;
}

imeItem::imeItem() = default;

// The connection is cut because its function holds a bare pointer to this item and would use it
// after the delete. The timer is stopped by hand because Qt cleans up only its own timers, not
// those of a clock set from outside.
imeItem::~imeItem()
{
    QObject::disconnect(m_connHostDestroyed);
    stopTimer();
}

// Goes by the running timer, not by the multi-tap state: -1 is the value for no timer.
bool pImeHighlighting(imeItem& item)
{
    return item.m_nTimerId != -1;
}

// The direction signals are connected only if Hebrew is enabled at this moment; enabling it later
// does not reach a widget already set up.
void imeItem::SetHostWidget(QWidget* widget)
{
    if (!widget)
        return;
    m_pHostWidget = widget;
    if (!CommonUnits_GetEnableHebrew())
        return;
    if (auto* le = qobject_cast<QLineEdit*>(widget)) {
        // Disconnecting first keeps one connection however often the widget is set, so each change
        // is checked once.
        disconnect(le, &QLineEdit::textChanged, this, qOverload<const QString&>(&imeItem::CheckTextDirection));
        connect(le, &QLineEdit::textChanged, this, qOverload<const QString&>(&imeItem::CheckTextDirection),
                Qt::UniqueConnection);
    } else if (auto* te = qobject_cast<QTextEdit*>(widget)) {
        disconnect(te, &QTextEdit::textChanged, this, qOverload<>(&imeItem::CheckTextDirection));
        connect(te, &QTextEdit::textChanged, this, qOverload<>(&imeItem::CheckTextDirection), Qt::UniqueConnection);
        // An empty field of a right-to-left screen starts at the right too.
        CheckTextDirection();
    }
}

void imeItem::clearShownPreedit()
{
    if (!m_pHostWidget)
        return;
    // First what is still queued for the widget, in order; then an empty event removes the pre-edit.
    QCoreApplication::sendPostedEvents(m_pHostWidget, QEvent::InputMethod);
    // Sent before the queued events, it would be undone by a pre-edit still waiting there.
    QInputMethodEvent clear;
    QCoreApplication::sendEvent(m_pHostWidget, &clear);
}

// Called by Qt as the widget's filter and directly by passEventToEdit. True means that the event
// is used up. Losing the focus returns false, so that the widget still handles it itself.
bool imeItem::eventFilter(QObject* object, QEvent* event)
{
    if (!object || !event || object != m_pHostWidget)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        return OnKeyPress(object, event);
    case QEvent::FocusOut:
        if (m_tap.isPending()) {
            // The text is read before the multi-tap state is reset below, and it is inserted
            // directly so that it is in the field at once instead of waiting in the event queue.
            const QString text = toQString(m_tap.preedit(), false);
            // The pending character becomes ordinary text where the pre-edit was shown.
            clearShownPreedit();
            if (auto* le = qobject_cast<QLineEdit*>(m_pHostWidget))
                le->insert(text);
            else if (auto* te = qobject_cast<QTextEdit*>(m_pHostWidget))
                te->insertPlainText(text);
        }
        m_tap.reset();
        stopTimer();
        return false;
    default:
        return false;
    }
}

// The first map added becomes the current one, so the order of names given to InstallIME decides
// the method a field starts with. The item only points to the maps; the manager owns them.
void imeItem::AddKeymaps(IMEKeyMap* keymaps)
{
    if (!keymaps)
        return;
    m_listValidKeyMaps.push_back(keymaps);
    if (!m_pCurrentKeyMaps)
        SetCurrentkeymaps(keymaps);
}

// Null keeps the current map and only renews the name format. For a new map the order matters:
// first the pending character is committed, then the queue is delivered, and only then may the
// name format start or stop.
void imeItem::SetCurrentkeymaps(IMEKeyMap* keymaps)
{
    if (keymaps) {
        if (keymaps != m_pCurrentKeyMaps && m_tap.isPending()) {
            // The character typed in the old IME is settled before the new IME's keys count.
            commitInput();
            stopTimer();
        }
        m_pCurrentKeyMaps = keymaps;
    }
    // What was typed in the old IME reaches the widget before the new IME's name format applies.
    deliverQueuedInput(m_pHostWidget);
    // The name is looked up through the manager, so the item must be registered there before this
    // is called. The call also overrides an earlier SetNameFormat.
    SetNameFormat(getIMEManager()->GetCurrentIMEName(m_pHostWidget) == chReferenceStringT<char>("Abc"));
}

// Goes round the list: after the last map comes the first, and a list of one gives the same map
// again. A current map that is not in the list leads to the first one.
IMEKeyMap* imeItem::GetNextKeymaps() const
{
    if (m_listValidKeyMaps.empty())
        return nullptr;
    auto it = std::find(m_listValidKeyMaps.begin(), m_listValidKeyMaps.end(), m_pCurrentKeyMaps);
    if (it == m_listValidKeyMaps.end())
        return m_listValidKeyMaps.front();
    ++it;
    return it == m_listValidKeyMaps.end() ? m_listValidKeyMaps.front() : *it;
}

// Returns true when the key was used up here. A key that is not in the map settles a pending
// character or moves the cursor; a key of the map goes on to the multi-tap state, and its result
// decides between commit, pre-edit and nothing.
bool imeItem::OnKeyPress(QObject* object, QEvent* event)
{
    Q_UNUSED(object);
    if (!m_pCurrentKeyMaps || !event || event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    deliverQueuedInput(m_pHostWidget);
    auto it = m_pCurrentKeyMaps->find(key);
    if (it == m_pCurrentKeyMaps->end()) {
        // With a character pending, such a key only settles it and is used up: the first press of
        // an arrow key does not move the cursor, the second does.
        if (m_tap.isPending()) {
            commitInput();
            stopTimer();
            if (isArrowKey(key))
                deliverQueuedInput(m_pHostWidget);
            return true;
        }
        if (auto* le = qobject_cast<QLineEdit*>(m_pHostWidget)) {
            if (key == Qt::Key_Left) {
                // Positions count along the stored text, so left goes one back in it even in a
                // right-to-left field.
                le->setCursorPosition(qMax(0, le->cursorPosition() - 1));
                return true;
            }
            if (key == Qt::Key_Right) {
                // At the end of the text this asks for a position behind it, which Qt ignores.
                le->setCursorPosition(le->cursorPosition() + 1);
                return true;
            }
            return false;
        }
        if (auto* te = qobject_cast<QTextEdit*>(m_pHostWidget)) {
            QTextCursor::MoveOperation op;
            switch (key) {
            case Qt::Key_Left:
                op = QTextCursor::Left;
                break;
            case Qt::Key_Right:
                op = QTextCursor::Right;
                break;
            case Qt::Key_Up:
                op = QTextCursor::Up;
                break;
            case Qt::Key_Down:
                op = QTextCursor::Down;
                break;
            default:
                return false;
            }
            // textCursor returns a copy; without setTextCursor the visible cursor would stay where
            // it is.
            QTextCursor cursor = te->textCursor();
            cursor.movePosition(op, QTextCursor::MoveAnchor);
            te->setTextCursor(cursor);
            return true;
        }
        return false;
    }

    const qKeySequence sequence = it->second;
    // The character test first: it is cheap, the Hebrew switch reads the configuration.
    if (IsStringContainHebrew(sequence.GetKeySequence()) && CommonUnits_GetEnableHebrew()) {
        // The field is turned before the character is sent, so that the first Hebrew letter
        // already appears on the right side.
        if (auto* le = qobject_cast<QLineEdit*>(m_pHostWidget)) {
            if (le->layoutDirection() == Qt::LeftToRight)
                le->setLayoutDirection(Qt::RightToLeft);
        } else if (auto* te = qobject_cast<QTextEdit*>(m_pHostWidget)) {
            // Only the plain left alignment is changed; a centred field keeps its own.
            if (te->alignment() == Qt::AlignLeft)
                te->setAlignment(kFieldRight);
        }
    }

    // The press can carry two things: a character that it settles, sent first so that it comes
    // before the new one, and the character of this key.
    const MultiTap::Press press = m_tap.press(key, sequence);
    if (!press.commit.empty())
        imeSendCommitContent(press.commit);
    // The key is used up all the same, or the widget would type the digit by itself.
    if (press.text.empty()) {
        stopTimer(); // nothing is pending now
        return true;
    }
    if (!press.pending) {
        // The result is not needed: in a full field the character is lost and the key is used up
        // either way.
        sendCommitToEdit(press.text);
        stopTimer();
        return true;
    }
    // Without a need for room the length is not checked, so a field that is full can still change
    // the character shown. Each accepted press starts the full wait again.
    if (!press.needsRoom) {
        imeSendPreeditContent(press.text);
        startTimer();
    } else if (sendPreeditToEdit(press.text)) {
        startTimer();
    } else {
        // Nothing was shown: the next press of this key starts a new run.
        m_tap.refuse();
        stopTimer();
    }
    return true;
}

// Only sends the pending character. The timer keeps running, so the callers stop it afterwards;
// they also deliver the queue where the text is needed at once. False means that nothing was
// pending.
bool imeItem::commitInput()
{
    const chReferenceStringT<char> text = m_tap.settle();
    if (text.empty())
        return false;
    imeSendCommitContent(text);
    return true;
}

void imeItem::startTimer()
{
    stopTimer();
    m_nTimerId = s_pMultiTapClock ? s_pMultiTapClock->startTimer(this, IME_MULTITAP_TIMEOUT_MS)
                                  : QObject::startTimer(IME_MULTITAP_TIMEOUT_MS);
    // Qt returns 0 when it cannot start a timer, while -1 is the value for none here. The
    // character then stays pending until another key, a change of method or the loss of focus
    // settles it.
    if (m_nTimerId == 0)
        m_nTimerId = -1;
}

void imeItem::stopTimer()
{
    if (m_nTimerId != -1) {
        if (s_pMultiTapClock)
            s_pMultiTapClock->killTimer(this, m_nTimerId);
        else
            killTimer(m_nTimerId);
        m_nTimerId = -1;
    }
}

void imeItem::timerEvent(QTimerEvent* event)
{
    // Timers with another id are left to the base class.
    if (!event || event->timerId() != m_nTimerId) {
        QObject::timerEvent(event);
        return;
    }
    commitInput();
    // Qt's timers repeat, so this one must be stopped to fire only once.
    stopTimer();
}

// Tells whether the field has no room for one more character. With a limit of 10, nine characters
// in the field and one still queued, 9 + 1 reaches the limit and the new one is refused. Widgets
// of other kinds are not limited here.
bool imeItem::isTextOverflow() const
{
    int length = 0, limit = 0;
    if (auto* le = qobject_cast<QLineEdit*>(m_pHostWidget)) {
        length = le->text().size();
        limit = le->maxLength();
    } else if (auto* te = qobject_cast<QTextEdit*>(m_pHostWidget)) {
        length = te->toPlainText().size();
        // QTextEdit has no length limit of its own, so the item carries the one given to
        // setQTextEditMaxLength.
        limit = m_nMaxLength;
    } else {
        return false;
    }
    // A character just committed by this key press has not reached the widget yet; with fast
    // typing the queue may hold more than that one.
    int queued = (m_nTimerId != -1 && m_tap.settledByPress()) ? 1 : 0;
    // The larger of the two, not the sum, because the character just settled may already be among
    // the queued ones.
    queued = qMax(queued, QWSInputMethod::undeliveredCommitLength(m_pHostWidget));
    return length + queued >= limit;
}

// False means that nothing was sent; OnKeyPress then has to take the press back from the multi-tap
// state.
bool imeItem::sendPreeditToEdit(const chReferenceStringT<char>& text) const
{
    if (isTextOverflow())
        return false;
    imeSendPreeditContent(text);
    return true;
}

bool imeItem::sendCommitToEdit(const chReferenceStringT<char>& text) const
{
    if (isTextOverflow())
        return false;
    imeSendCommitContent(text);
    return true;
}

// Connects the field to the automatic capitals. A line edit uses textEdited, which setText does
// not emit, so AutoUpper does not call itself. A text edit has only textChanged, and there
// AutoUpper stops by comparing the texts.
void imeItem::SetNameFormat(bool on)
{
    // Without this test a second call with the same value would connect or disconnect again.
    if (on == m_bNameFormat)
        return;
    m_bNameFormat = on;
    if (!m_pHostWidget)
        return;
    if (auto* te = qobject_cast<QTextEdit*>(m_pHostWidget)) {
        if (on)
            connect(te, &QTextEdit::textChanged, this, qOverload<>(&imeItem::AutoUpper), Qt::UniqueConnection);
        else
            disconnect(te, &QTextEdit::textChanged, this, qOverload<>(&imeItem::AutoUpper));
    } else if (auto* le = qobject_cast<QLineEdit*>(m_pHostWidget)) {
        if (on)
            connect(le, &QLineEdit::textEdited, this, qOverload<const QString&>(&imeItem::AutoUpper),
                    Qt::UniqueConnection);
        else
            disconnect(le, &QLineEdit::textEdited, this, qOverload<const QString&>(&imeItem::AutoUpper));
    }
}

void imeItem::AutoUpper()
{
    auto* te = qobject_cast<QTextEdit*>(m_pHostWidget);
    if (!te)
        return;
    const QString text = te->toPlainText();
    const QTextCursor cursor = te->textCursor();
    const int position = cursor.position();
    const QString formatted = ToNameFormat(text);
    // setPlainText emits textChanged and so calls this method again; the nested call finds the
    // text already formatted and does not set it once more.
    if (formatted != text) {
        te->setPlainText(formatted);
        // The old cursor belonged to the replaced text: put a cursor at the same place.
        QTextCursor restored = te->textCursor();
        // The position is limited to the new length because a position outside the document is not
        // valid.
        restored.setPosition(qMin(position, formatted.size()));
        te->setTextCursor(restored);
    } else {
        te->setTextCursor(cursor);
    }
}

void imeItem::AutoUpper(const QString& strText)
{
    auto* le = qobject_cast<QLineEdit*>(m_pHostWidget);
    if (!le)
        return;
    // setText moves the cursor to the end, so typing in the middle of a name needs the old place
    // restored.
    const int position = le->cursorPosition();
    le->setText(ToNameFormat(strText));
    le->setCursorPosition(position);
}

// A text without Hebrew stands as the screen reads: at the left in a left-to-right language, at
// the right in a right-to-left one (its own script would put a Latin name or a number at the left
// of a Hebrew screen). Hebrew turns the field right to left in either.
void imeItem::CheckTextDirection()
{
    auto* te = qobject_cast<QTextEdit*>(m_pHostWidget);
    if (!te)
        return;
    const Qt::Alignment alignment = te->alignment();
    // Only the plain sides are ours: a centred or justified field keeps what its owner set.
    if (alignment != Qt::AlignLeft && alignment != Qt::AlignRight && alignment != kFieldRight)
        return;
    // The whole text is searched, so the field turns back only when its last Hebrew letter is
    // gone.
    const bool hebrew = IsStringContainHebrew(toW(te->toPlainText()));
    const Qt::Alignment wanted = (hebrew || te->layoutDirection() == Qt::RightToLeft) ? kFieldRight : Qt::AlignLeft;
    // Needed to end the recursion too: the format change below makes Qt emit textChanged, which
    // calls this method again, and by then the alignment is the wanted one.
    if (alignment == wanted)
        return;
    // Every paragraph, not only the caret's.
    QTextCursor all(te->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setAlignment(wanted);
    // Merging changes the alignment alone and keeps the other properties of each paragraph.
    all.mergeBlockFormat(format);
}

void imeItem::CheckTextDirection(const QString& strText)
{
    auto* le = qobject_cast<QLineEdit*>(m_pHostWidget);
    if (!le)
        return;
    if (IsStringContainHebrew(toW(strText))) {
        if (le->layoutDirection() == Qt::LeftToRight)
            le->setLayoutDirection(Qt::RightToLeft);
    } else if (le->testAttribute(Qt::WA_SetLayoutDirection)) {
        // Back to the direction of the screen it stands on, and on with it when the language changes.
        le->unsetLayoutDirection();
    }
}

// Makes a capital of the first letter and of each letter after a blank, all others small: "MEETING
// room-B" becomes "Meeting Room-b". Only the blank starts a word, so the letter after a hyphen
// stays small.
QString ToNameFormat(QString text)
{
    if (text.isEmpty())
        return text;
    text = text.toLower();
    for (int i = 0; i < text.size(); ++i)
        if (i == 0 || text.at(i - 1) == QLatin1Char(' '))
            text[i] = text.at(i).toUpper();
    return text;
}

// ---------------------------------------------------------------- IMEManager

namespace {
// Case counts, as "abc", "Abc" and "ABC" are different methods. Null means that there are no
// built-in keys, as for "Hebrew".
const BuiltinTable* findBuiltin(const char* name)
{
    for (const BuiltinTable& bt : s_arrBuiltin)
        if (std::strcmp(bt.name, name) == 0)
            return &bt;
    return nullptr;
}

void fillBuiltin(IMEKeyMap& map, const BuiltinTable& bt)
{
    for (int i = 0; i < IME_KEY_COUNT; ++i)
        map[s_arrSlotKey[i]].setKeySequence(bt.keys[i]);
}
}

// Builds the key maps once. With a usable file each method takes its own table and falls back to
// the built-in keys by itself; without one all methods are built in, and Hebrew is missing.
IMEManager::IMEManager()
{
    if (InitIMEText() == 1) {
        for (const FileTable& ft : s_arrFileTables) {
            const bool bAny = std::any_of(ft.table, ft.table + IME_KEY_COUNT, [](unsigned short* t) { return t; });
            if (!bAny) {
                // A section the file does not fill (cut off, misspelt) keeps the built-in keys.
                const BuiltinTable* bt = findBuiltin(ft.name);
                HOST_LOG(InputMethod, Warning, "IME %s has no key text in the file, %s\n", ft.name,
                         bt ? "built-in keys used" : "not available");
                // A method without built-in keys gets no map at all, so name2Keys does not find it
                // and InstallIME passes over its name.
                if (bt)
                    fillBuiltin(m_mapKeyMaps[chReferenceStringT<char>(ft.name)], *bt);
                continue;
            }
            IMEKeyMap& map = m_mapKeyMaps[chReferenceStringT<char>(ft.name)];
            for (int i = 0; i < IME_KEY_COUNT; ++i) {
                qKeySequence seq;
                if (ft.table[i])
                    seq.setKeySequence(chReferenceStringT<unsigned short>(ft.table[i]));
                // A slot without text is entered with an empty sequence. The key then counts as
                // one of the map and is used up without typing, instead of going on to the widget.
                map[s_arrSlotKey[i]] = seq;
            }
        }
        // The loop above reads the global tables, so they may be freed only after it.
        freeIMEText();
    } else {
        for (const BuiltinTable& bt : s_arrBuiltin)
            fillBuiltin(m_mapKeyMaps[chReferenceStringT<char>(bt.name)], bt);
    }
}

IMEManager::~IMEManager()
{
    // The items left here have living widgets, because OnHostDestroyed removes those whose widget
    // is gone. The filter is taken off before its item is deleted.
    for (imeItem* item : m_listImeItem) {
        if (item->m_pHostWidget)
            item->m_pHostWidget->removeEventFilter(item);
        delete item;
    }
    m_listImeItem.clear();
    m_mapItemOfWidget.clear();
}

IMEManager* getIMEManager()
{
    static std::unique_ptr<IMEManager> s_pManager;
    if (!s_pManager) {
        // The output frame is set up first, so that it is registered before an item can send
        // something.
        getInstanceIME();
        s_pManager = std::make_unique<IMEManager>();
        // The main window shows the IME title on its "IME" soft key and switches through us.
        if (CMainWnd* wnd = GetMainWndInstance()) {
            wnd->SetImeHooks([](QWidget* focus) { return toQString(qGetCurrentIMETitle(focus), false); },
                             [](QWidget* focus) { return toQString(qShift2NextIME(focus), false); });
        }
    }
    return s_pManager.get();
}

// Only looks up and creates nothing, so a widget without an installed method gives null. The map
// holds the place in the item list, which lets a record be removed without a search.
imeItem* IMEManager::findImeItem(QWidget* widget) const
{
    if (!widget)
        return nullptr;
    const auto it = m_mapItemOfWidget.find(widget);
    return it == m_mapItemOfWidget.end() ? nullptr : *it->second;
}

imeItem* IMEManager::getIMEItem(QWidget* widget)
{
    if (!widget)
        return nullptr;
    if (imeItem* item = findImeItem(widget))
        return item;
    auto* item = new imeItem();
    // The item enters the list before the map, because the map stores its list position. Positions
    // in a std::list stay valid while other items come and go.
    m_listImeItem.push_back(item);
    m_mapItemOfWidget[widget] = std::prev(m_listImeItem.end());
    item->SetHostWidget(widget);
    // A widget destroyed without UninstallIME takes its record with it.
    item->m_connHostDestroyed =
        QObject::connect(widget, &QObject::destroyed, [item]() { getIMEManager()->OnHostDestroyed(item); });
    return item;
}

// Runs while the widget is being destroyed, so its address serves only as a key and nothing is
// called on it.
void IMEManager::OnHostDestroyed(imeItem* item)
{
    const auto found = item ? m_mapItemOfWidget.find(item->m_pHostWidget) : m_mapItemOfWidget.end();
    // The second test makes sure that the record found under this address is that of the same
    // item.
    if (found == m_mapItemOfWidget.end() || *found->second != item)
        return;
    m_listImeItem.erase(found->second);
    m_mapItemOfWidget.erase(found);
    item->m_pHostWidget = nullptr; // its filters and connections went with it
    delete item;
}

// Adds the methods of a comma-separated list to the widget, in that order. Names without a key map
// are logged and passed over. A second call for the same widget adds its names to those already
// there.
void IMEManager::InstallIME(QWidget* widget, const char* names)
{
    if (!widget || !names) {
        HOST_LOG(InputMethod, Info, "InstallIME error\n");
        return;
    }
    imeItem* item = getIMEItem(widget);
    widget->installEventFilter(item);
    // Hebrew needs the general switch and, besides that, either the setting for all fields or
    // exactly the Hebrew list. Otherwise its name is dropped and the other names are still
    // installed.
    const bool hebrewAllowed =
        CommonUnits_GetEnableHebrew() &&
        (configParser_GetConfigInt("InstallHebrewForAllEdit") == 1 || std::strcmp(names, HEBREW_IME_LIST) == 0);
    chReferenceStringT<char> source(names), name;
    while (ETL_StringHelper::etlPeekPhraseByCharToken(source, name, ',')) {
        if (!hebrewAllowed && name == chReferenceStringT<char>("Hebrew"))
            continue;
        IMEKeyMap* keymaps = name2Keys(name);
        if (!keymaps) {
            HOST_LOG(InputMethod, Info, "pMapKeys is Null!\n");
            continue;
        }
        item->AddKeymaps(keymaps);
    }
}

// Undoes InstallIME while the widget lives. The name format goes first because it needs the widget
// to disconnect; the delete then stops the timer and cuts the connection to the widget's
// destruction.
void IMEManager::UninstallIME(QWidget* widget)
{
    if (!widget)
        return;
    const auto found = m_mapItemOfWidget.find(widget);
    if (found == m_mapItemOfWidget.end())
        return;
    // Copied out because erasing the map entry makes the found iterator invalid.
    const auto inList = found->second;
    imeItem* item = *inList;
    if (item->m_bNameFormat)
        item->SetNameFormat(false);
    widget->removeEventFilter(item);
    if (item->m_tap.isPending())
        item->clearShownPreedit(); // the pending character is dropped: do not leave it shown
    m_listImeItem.erase(inList);
    m_mapItemOfWidget.erase(widget);
    delete item;
}

// Gives the address of the map inside m_mapKeyMaps. Items keep it and keyMaps2Name recognises a
// method by it, so entries must not be removed or replaced while items exist.
IMEKeyMap* IMEManager::name2Keys(const chReferenceStringT<char>& name)
{
    auto it = m_mapKeyMaps.find(name);
    if (it == m_mapKeyMaps.end()) {
        HOST_LOG(InputMethod, Info, "In Funtion(name2Keys) not find keyMap\n");
        return nullptr;
    }
    return &it->second;
}

// Finds the name by the address of the map, not by its keys, as two methods can have the same
// keys. Hebrew comes back translated, so the result cannot be used to look up a map.
chReferenceStringT<char> IMEManager::keyMaps2Name(const IMEKeyMap* keymaps) const
{
    if (keymaps) {
        for (const auto& entry : m_mapKeyMaps) {
            if (&entry.second != keymaps)
                continue;
            if (entry.first == chReferenceStringT<char>("Hebrew"))
                return chReferenceStringT<char>(
                    fromQString(GetLanguageHelper()->TranslateText(QT_TRANSLATE_NOOP("BaseUI", "Hebrew"))));
            return entry.first;
        }
    }
    HOST_LOG(InputMethod, Info, "In Funtion(keyMaps2Name) not find keyMap\n");
    return chReferenceStringT<char>();
}

// All methods whose name begins with "123" share one title, so the soft key shows "123" for
// "123_Dial" and "123_IP" alike.
chReferenceStringT<char> IMEManager::keyMaps2Title(const IMEKeyMap* keymaps) const
{
    const chReferenceStringT<char> name = keyMaps2Name(keymaps);
    if (name.startsWith(chReferenceStringT<char>("123")))
        return chReferenceStringT<char>("123");
    return name;
}

// Accepts the name as shown or as registered: "Hebrew" is found even when the screen language
// shows it by another word.
bool IMEManager::IsIMEExist(const chReferenceStringT<char>& name, imeItem* item) const
{
    if (!item)
        return false;
    for (const IMEKeyMap* keymaps : item->m_listValidKeyMaps) {
        if (keyMaps2Name(keymaps) == name)
            return true;
        // The registered name counts too, whatever the shown name is translated to.
        auto it = m_mapKeyMaps.find(name);
        if (it != m_mapKeyMaps.end() && &it->second == keymaps)
            return true;
    }
    return false;
}

chReferenceStringT<char> IMEManager::GetCurrentIMEName(QWidget* widget) const
{
    imeItem* item = findImeItem(widget);
    if (!item || !item->m_pCurrentKeyMaps)
        return chReferenceStringT<char>();
    return keyMaps2Name(item->m_pCurrentKeyMaps);
}

chReferenceStringT<char> IMEManager::GetCurrentIMETitle(QWidget* widget) const
{
    imeItem* item = findImeItem(widget);
    if (!item || !item->m_pCurrentKeyMaps)
        return chReferenceStringT<char>();
    return keyMaps2Title(item->m_pCurrentKeyMaps);
}

// Lists the titles of the other methods in the order in which switching reaches them. With 2aB,
// 123, abc, ABC and 123 as the current one, the part after it is " abc ABC" and the part before it
// " 2aB", so the result is " abc ABC 2aB", with a blank in front.
chReferenceStringT<char> IMEManager::GetAllIMEName(QWidget* widget) const
{
    imeItem* item = findImeItem(widget);
    if (!item || !item->m_pCurrentKeyMaps)
        return chReferenceStringT<char>();
    chReferenceStringT<char> strIMEName, strLast; // after the current one, before it
    bool afterCurrent = false, seenCurrent = false;
    for (const IMEKeyMap* keymaps : item->m_listValidKeyMaps) {
        if (!seenCurrent && keymaps == item->m_pCurrentKeyMaps) {
            seenCurrent = afterCurrent = true;
            continue;
        }
        chReferenceStringT<char>& part = afterCurrent ? strIMEName : strLast;
        part += ' ';
        part += keyMaps2Title(keymaps);
    }
    HOST_LOG(InputMethod, Debug, "strLast(%s), strIMEName(%s)\n", strLast.c_str(), strIMEName.c_str());
    return strIMEName + strLast;
}

// Returns the title of the method now in use. It is empty, and nothing has changed, when the
// widget has no item or its list is empty.
chReferenceStringT<char> IMEManager::Shift2NextIME(QWidget* widget)
{
    imeItem* item = findImeItem(widget);
    if (!item)
        return chReferenceStringT<char>();
    IMEKeyMap* next = item->GetNextKeymaps();
    if (!next)
        return chReferenceStringT<char>();
    item->SetCurrentkeymaps(next);
    return keyMaps2Title(next);
}

// Chooses only among the methods installed for this widget; with another name the current one
// stays.
void IMEManager::SetCurrentIME(QWidget* widget, const char* name)
{
    imeItem* item = findImeItem(widget);
    if (!item || !name)
        return;
    const chReferenceStringT<char> strName(name);
    if (!IsIMEExist(strName, item))
        return;
    IMEKeyMap* keymaps = nullptr;
    for (IMEKeyMap* candidate : item->m_listValidKeyMaps) {
        auto it = m_mapKeyMaps.find(strName);
        if ((it != m_mapKeyMaps.end() && &it->second == candidate) || keyMaps2Name(candidate) == strName) {
            keymaps = candidate;
            break;
        }
    }
    if (keymaps)
        item->SetCurrentkeymaps(keymaps);
}

// Needs no widget. The key is the Qt key code, so 0x32 in the built-in "abc" gives "a", the result
// of the first press.
QString IMEManager::GetIMEFirstChar(const char* name, int key) const
{
    if (!name)
        return QString();
    auto it = m_mapKeyMaps.find(chReferenceStringT<char>(name));
    if (it == m_mapKeyMaps.end())
        return QString();
    auto k = it->second.find(key);
    if (k == it->second.end())
        return QString();
    return toQString(k->second.GetKeyResult(1), false);
}

void IMEManager::SetNameFormat(QWidget* widget, bool on)
{
    // inherits accepts derived classes too. The setting lasts until the next change of method,
    // which sets the format again by the method's name.
    if (!widget || (!widget->inherits("QLineEdit") && !widget->inherits("QTextEdit"))) {
        HOST_LOG(InputMethod, Info, "SetNameFormat error\n");
        return;
    }
    if (imeItem* item = findImeItem(widget))
        item->SetNameFormat(on);
}

bool IMEManager::passEventToEdit(QObject* object, QEvent* event)
{
    // The type test must come before the cast to QWidget, because the cast itself checks nothing.
    if (!object || !event || !object->isWidgetType())
        return false;
    imeItem* item = findImeItem(static_cast<QWidget*>(object));
    return item ? item->eventFilter(object, event) : false;
}

int IMEManager::getQTextEditMaxLength(QWidget* widget) const
{
    imeItem* item = findImeItem(widget);
    return item ? item->m_nMaxLength : -1;
}

// The limit is kept in the item, so a method must be installed first; false tells that there was
// none. Text already in the field is not shortened.
bool IMEManager::setQTextEditMaxLength(QWidget* widget, int length)
{
    imeItem* item = findImeItem(widget);
    if (!item)
        return false;
    item->m_nMaxLength = length;
    return true;
}

std::list<chReferenceStringT<char>> IMEManager::GetIMENames() const
{
    std::list<chReferenceStringT<char>> names;
    for (const auto& entry : m_mapKeyMaps)
        names.push_back(entry.first);
    return names;
}

// ---------------------------------------------------------------- exported functions

void qInstallIME(QWidget* edit, const char* imeNames)
{
    getIMEManager()->InstallIME(edit, imeNames);
}

void qUninstallIME(QWidget* edit)
{
    getIMEManager()->UninstallIME(edit);
}

void qSetCurrentIME(QWidget* edit, const char* imeName)
{
    getIMEManager()->SetCurrentIME(edit, imeName);
}

chReferenceStringT<char> qShift2NextIME(QWidget* edit)
{
    return getIMEManager()->Shift2NextIME(edit);
}

chReferenceStringT<char> qGetCurrentIMEName(QWidget* edit)
{
    return getIMEManager()->GetCurrentIMEName(edit);
}

chReferenceStringT<char> qGetCurrentIMETitle(QWidget* edit)
{
    return getIMEManager()->GetCurrentIMETitle(edit);
}

chReferenceStringT<char> qGetAllIMEName(QWidget* edit)
{
    return getIMEManager()->GetAllIMEName(edit);
}

QString qGetIMEFirstChar(const char* imeName, int key)
{
    return getIMEManager()->GetIMEFirstChar(imeName, key);
}

// Switches the method of the field with the focus even when no soft key is given. The title is
// written only to the key named "IME", so that a key with another meaning keeps its text.
void qOnIMEButtonClicked(QDialog* dialog, qSoftButton* softKey)
{
    const QString title = toQString(qShift2NextIME(dialog ? dialog->focusWidget() : nullptr), false);
    if (softKey && softKey->m_strButtonName == QLatin1String("IME"))
        softKey->SetTitle(title);
}

void qOnBackspaceClicked(QWidget* dialog)
{
    QWidget* w = dialog ? dialog->focusWidget() : nullptr;
    if (!w)
        return;
    deliverQueuedInput(w);
    imeItem* item = getIMEManager()->findImeItem(w);
    if (item && item->m_tap.drop()) {
        // The pending character is discarded; nothing before it is deleted.
        item->stopTimer();
        // The empty commit inserts nothing, but it ends the pre-edit and so takes the dropped
        // character off the screen.
        imeSendCommitContent(chReferenceStringT<char>());
        return;
    }
    if (auto* le = qobject_cast<QLineEdit*>(w)) {
        le->backspace();
    } else if (auto* te = qobject_cast<QTextEdit*>(w)) {
        QTextCursor cursor = te->textCursor();
        // A copy of the cursor is enough, as it edits the same document and Qt moves the visible
        // cursor along. A selection is deleted as a whole.
        cursor.deletePreviousChar();
    }
}

namespace {
// Commits a pending character and lets it reach the widget.
bool commitPending(QWidget* edit)
{
    imeItem* item = getIMEManager()->findImeItem(edit);
    if (!item || !item->m_tap.isPending())
        return false;
    item->commitInput();
    item->stopTimer();
    // This runs all waiting events, not only the commit, so a handler may even destroy the widget.
    // Callers must check it before they use it again.
    QCoreApplication::processEvents();
    return true;
}
}

// True when a character was still pending and has been committed now; false when the text was
// already complete.
bool InputPreeditContent(QWidget* edit)
{
    // The page reads the edit next: a character committed a moment ago must be in it too.
    deliverQueuedInput(edit);
    return commitPending(edit);
}

QString qReturnEdit(QWidget* edit)
{
    // Committing runs the event loop, which can delete the widget; the guard then turns null and
    // the result is empty.
    QPointer<QWidget> guard(edit);
    commitPending(edit);
    if (!guard)
        return QString();
    deliverQueuedInput(edit); // a character committed a moment ago is part of the text
    // Tested before QLineEdit, so that a field of this class answers with its own text().
    if (auto* psw = qobject_cast<qPswLineEdit*>(edit))
        return psw->text();
    if (auto* le = qobject_cast<QLineEdit*>(edit))
        return le->text();
    if (auto* te = qobject_cast<QTextEdit*>(edit))
        return te->toPlainText();
    return QString();
}

// True only while the multi-tap timer runs, so a widget without an installed method gives false.
bool qIsPreedit(QWidget* edit)
{
    imeItem* item = getIMEManager()->findImeItem(edit);
    return item && pImeHighlighting(*item);
}

bool qPassEventToEdit(QObject* object, QEvent* event)
{
    return getIMEManager()->passEventToEdit(object, event);
}

int qGetQTextEditMaxLength(QWidget* edit)
{
    return getIMEManager()->getQTextEditMaxLength(edit);
}

bool qSetQTextEditMaxLength(QWidget* edit, int length)
{
    return getIMEManager()->setQTextEditMaxLength(edit, length);
}

void qSetNameFormat(QWidget* edit, bool on)
{
    getIMEManager()->SetNameFormat(edit, on);
}
