/*
 * Plays a text script on the simulated phone, one line at a time: a line presses keys, touches the
 * screen, opens something or compares what is shown with a text. Start() queues next(), which
 * hands a line to runStep(); the step returns how many milliseconds the clock then runs, or a
 * negative number to end, and a timer leads on to the next line. A failed step is counted and
 * printed but does not stop the script. Message boxes take their answers from a process-wide
 * queue, so an answer has to be queued before the step that raises its box. Pictures are encoded
 * on pool threads, and finish() waits for them before it reports the result.
 */
#include "sim/SimScript.h"
#include "sim/SimLayoutCheck.h"

#include "sim/gallery/Gallery.h"
#include "sim/SimClock.h"
#include "sim/SimKeys.h"
#include "sim/SimShell.h"
#include "sim/apps/SimDirectory.h"
#include "sim/apps/SimSettingPage.h"

#include "BaseUI/CDlgBaseSubPage.h"
#include "BaseUI/DlgMenu.h"
#include "BaseUI/DlgSubMenu.h"
#include "BaseUI/FrameList.h"
#include "BaseUI/MenuView.h"
#include "BaseUI/PageCtrl.h"
#include "BaseUI/qIconView.h"
#include "BaseUI/SettingItem.h"
#include "BaseUI/modBaseUI.h"
#include "TalkUI/SearchWidget.h"
#include "AppLog.h"
#include "BaseDialog.h"
#include "ContactDirectory.h"
#include "LanguageHelper.h"
#include "MainWnd.h"
#include "MsgBox.h"
#include "UIManager.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QImageWriter>
#include <QMutexLocker>
#include <QThreadPool>
#include <QMouseEvent>
#include <QPainter>
#include <QQueue>
#include <QTimer>
#include <cstdio>

namespace {
// One queued reply: the result handed back to the box's caller, and the text for a password box,
// left empty for other answers.
struct BoxAnswer {
    int result;
    QString password;
};
// Returned by reference so that Start() can set it and the destructor can clear it. The box
// responder holds no script of its own and finds the one to draw for here.
SimScript*& runningScript()
{
    static SimScript* s = nullptr;
    return s;
}

// The texts of the boxes raised so far in this process. They are only added to, so a check also
// finds a box from a much earlier step.
QStringList& boxTexts()
{
    static QStringList s;
    return s;
}

// First in, first out. An answer no box has taken stays queued and goes to the next box, whichever
// that is.
QQueue<BoxAnswer>& answers()
{
    static QQueue<BoxAnswer> q;
    return q;
}

// The widget that has the keyboard focus, as the keys find it; null when none or not shown.
QWidget* focusWidget()
{
    // Qt reports no focus widget while the application has no active window; the top dialog still
    // remembers which of its children had the focus last.
    QWidget* f = QApplication::focusWidget();
    if (!f)
        if (CBaseDialog* top = UIManager_GetTopWindow())
            f = top->focusWidget();
    return f && f->isVisible() ? f : nullptr;
}

// Looks the focus up as focusWidget() does but keeps a hidden widget, so that a failure message
// can tell "hidden" from "none".
QString describeFocus()
{
    QWidget* f = QApplication::focusWidget();
    if (!f)
        if (CBaseDialog* top = UIManager_GetTopWindow())
            f = top->focusWidget();
    if (!f)
        return QStringLiteral("none");
    QString row;
    for (QWidget* w = f; w; w = w->parentWidget())
        if (auto* item = qobject_cast<CSettingItem*>(w)) {
            row = item->GetLabText();
            break;
        }
    return QStringLiteral("%1row '%2', class %3, name '%4'")
        .arg(f->isVisible() ? QString() : QStringLiteral("hidden "), row,
             QString::fromLatin1(f->metaObject()->className()), f->objectName());
}

// Accepts the class name, the object name or the label of the settings row around the focused
// widget. "none" matches when nothing visible has the focus.
bool focusIs(const QString& what)
{
    QWidget* f = focusWidget();
    if (!f)
        return what == QLatin1String("none");
    if (QString::fromLatin1(f->metaObject()->className()) == what || f->objectName() == what)
        return true;
    // The nearest settings row decides; rows further out are not asked, even when their label
    // would match.
    for (QWidget* w = f; w; w = w->parentWidget())
        if (auto* item = qobject_cast<CSettingItem*>(w))
            return item->GetLabText() == what;
    return false;
}

CDlgSubMenu* topSubMenu()
{
    // The cast passes null through, so no top window and a top window of another kind both give
    // null.
    return qobject_cast<CDlgSubMenu*>(UIManager_GetTopWindow());
}

// The page control shown for a list: a direct child of the list.
CPageCtrl* pageCtrlOf(QWidget* list)
{
    if (!list)
        return nullptr;
    // The first page control among the children decides. If it is hidden the list counts as having
    // none.
    for (QObject* c : list->children())
        if (auto* pc = qobject_cast<CPageCtrl*>(c))
            return pc->isVisible() ? pc : nullptr;
    return nullptr;
}

// The list that holds the focus: a page's frame list, a menu list or the icon grid.
QWidget* focusList()
{
    // The focused widget itself is tried first, then its parents outwards, so the innermost list
    // wins. Only when none is found does the second loop ask the enclosing page.
    for (QWidget* w = focusWidget(); w; w = w->parentWidget())
        if (qobject_cast<CFrameList*>(w) || qobject_cast<QListWidget*>(w) || qobject_cast<CSearchTable*>(w))
            return w;
    // The focus on a page itself: the page's list.
    for (QWidget* w = focusWidget(); w; w = w->parentWidget())
        if (auto* page = qobject_cast<CDlgBaseSubPage*>(w))
            return page->GetFrameList();
    return nullptr;
}

// A search row as the person reads it: name and number (one of them when they are the same).
QString searchRowText(CSearchResultFrame* f)
{
    return f->GetDisplayName() == f->GetNumber() ? f->GetNumber()
                                                 : f->GetDisplayName() + QStringLiteral(", ") + f->GetNumber();
}

// Each kind of list keeps its selection in its own way, so the kinds are tried in turn. A null or
// unknown list falls through to the last line, and a failed check then prints that text as what it
// saw.
QString selectedText(QWidget* list)
{
    if (auto* table = qobject_cast<CSearchTable*>(list)) {
        CSearchResultFrame* f = table->GetResultFrame(table->currentRow());
        // A row that exists but is hidden reads as nothing selected, as the person cannot see it.
        return f && !table->isRowHidden(table->currentRow()) ? searchRowText(f) : QStringLiteral("(nothing selected)");
    }
    if (auto* frame = qobject_cast<CFrameList*>(list)) {
        CListItem* row = frame->GetItemByIndex(frame->GetSelectIndex());
        if (auto* item = qobject_cast<CSettingItem*>(row))
            return item->GetLabText();
        // Other rows (tree rows, contacts) by their accessible name.
        return row ? row->accessibleName() : QStringLiteral("(nothing selected)");
    }
    auto* grid = qobject_cast<CSwitchPageListView*>(list);
    // A CSwitchPageList also passes the first cast; it is kept out here so that the plain list
    // case below reads it by Qt's current item.
    if (grid && !qobject_cast<CSwitchPageList*>(grid)) {
        // The icon grid: the icon drawn as current (Qt's own current index is not shown).
        QListWidgetItem* item =
            grid->selectedItems().isEmpty() ? grid->CurrentShownItem() : grid->selectedItems().first();
        return item && !grid->isRowHidden(grid->row(item)) ? item->data(Qt::DisplayRole).toString()
                                                           : QStringLiteral("(nothing selected)");
    }
    if (auto* view = qobject_cast<QListWidget*>(list)) {
        QListWidgetItem* item = view->currentItem();
        // A selected item goes before the current one, since the two can differ in a Qt list.
        if (!view->selectedItems().isEmpty())
            item = view->selectedItems().first();
        return item && !view->isRowHidden(view->row(item)) ? item->data(Qt::DisplayRole).toString()
                                                           : QStringLiteral("(nothing selected)");
    }
    return QStringLiteral("(no list has the focus)");
}

// Joins four places whatever is shown, a hidden or missing button giving an empty one. With "Menu"
// on the first button alone the result is "Menu|||".
QString softkeyText()
{
    QStringList titles;
    CMainWnd* wnd = GetMainWndInstance();
    for (int i = 0; i < 4; ++i) {
        qSoftButton* b = wnd->SoftButton(i);
        titles << (b && b->isVisible() ? b->GetTitle() : QString());
    }
    return titles.join(QLatin1Char('|'));
}

// Brings a script's text into the form softkeyText() returns: padded to four parts, trimmed, with
// a hyphen or en dash standing for an empty key. "Back | -" becomes "Back|||".
QString normaliseSoftkeys(const QString& value)
{
    QStringList parts = value.split(QLatin1Char('|'));
    while (parts.size() < 4)
        parts << QString();
    for (QString& p : parts) {
        p = p.trimmed();
        if (p == QLatin1String("-") || p == QString(QChar(0x2013)))
            p.clear();
    }
    return parts.join(QLatin1Char('|'));
}

// The rows on the page of the frame list that holds the focus, "|" between them, each by its
// accessible name (else its class), the selected one in brackets.
QString focusListRows()
{
    QWidget* f = QApplication::focusWidget();
    if (!f)
        if (CBaseDialog* top = UIManager_GetTopWindow())
            f = top->focusWidget();
    CFrameList* list = nullptr;
    // Stops at the innermost frame list, starting with the focused widget itself.
    for (QWidget* w = f; w && !list; w = w->parentWidget())
        list = qobject_cast<CFrameList*>(w);
    // The Dial screen: its search list, wherever the focus is (the keys type into the number).
    CSearchTable* table = nullptr;
    if (!list)
        if (CBaseDialog* top = UIManager_GetTopWindow())
            table = top->findChild<CSearchTable*>();
    if (table) {
        // A note set on the table stands in for its rows, so the check compares the note's text.
        if (!table->GetNoteText().isEmpty())
            return table->GetNoteText();
        QStringList rows;
        // Only the first six rows are looked at. Missing and hidden ones are left out altogether
        // and give no empty part between the bars.
        for (int r = 0; r < 6; ++r) {
            CSearchResultFrame* cell = table->GetResultFrame(r);
            if (!cell || table->isRowHidden(r))
                continue;
            const QString text = searchRowText(cell);
            // The brackets need the focus as well as the current row, because a table keeps a
            // current row while the person is typing elsewhere.
            rows << (table->hasFocus() && r == table->currentRow() ? QStringLiteral("[%1]").arg(text) : text);
        }
        return rows.join(QLatin1Char('|'));
    }
    if (!list)
        return QStringLiteral("(no list has the focus)");
    QStringList rows;
    const QList<CListItem*> items = list->GetListItem();
    for (int i = 0; i < items.size(); ++i) {
        QString text = items.at(i)->accessibleName();
        // A settings row: its label, and "=" what its value shows (a text, a field, a combo box).
        if (auto* row = qobject_cast<CSettingItem*>(items.at(i)); row && text.isEmpty()) {
            text = row->GetLabText();
            QWidget* value = row->GetWidget();
            if (auto* label = qobject_cast<QLabel*>(value))
                text += QLatin1Char('=') + label->text();
            else if (auto* edit = qobject_cast<QLineEdit*>(value))
                text += QLatin1Char('=') + edit->text();
            else if (auto* combo = qobject_cast<QComboBox*>(value))
                text += QLatin1Char('=') + combo->currentText();
        }
        // Last resort, so that a row without any text still takes its place and the number of
        // parts stays right.
        if (text.isEmpty())
            text = QString::fromLatin1(items.at(i)->metaObject()->className());
        rows << (i == list->GetSelectIndex() ? QStringLiteral("[%1]").arg(text) : text);
    }
    return rows.join(QLatin1Char('|'));
}

// Delivers the event directly to the innermost child at a point given in main window coordinates,
// or to the window itself where no child lies. Press and release each look up their target, so a
// release goes to whatever is at the point by then.
void sendMouse(QEvent::Type type, const QPoint& screenPos)
{
    CMainWnd* wnd = GetMainWndInstance();
    QWidget* target = wnd->childAt(screenPos);
    if (!target)
        target = wnd;
    const QPointF local = target->mapFrom(wnd, screenPos);
    // Qt's held-button state no longer includes the button whose release is being reported, hence
    // no button for a release.
    QMouseEvent ev(type, local, QPointF(screenPos), QPointF(wnd->mapToGlobal(screenPos)), Qt::LeftButton,
                   type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &ev);
}
}

void Sim_QueueBoxAnswer(int result, const QString& password)
{
    answers().enqueue(BoxAnswer{result, password});
}

void Sim_InstallScriptedBoxes()
{
    // Called in place of showing a box. It takes no picture while no script is registered, but
    // still notes the text and uses up an answer.
    MsgBox_SetResponder([](const MsgBoxRequest& req, QString* password) {
        // Noted before any answer is looked for, so that "expect box" also finds boxes nobody
        // answered.
        boxTexts() << req.text;
        if (runningScript())
            runningScript()->ScreenshotWithBox(MsgBox_RenderBox(req));
        if (answers().isEmpty()) {
            // Nobody answers: a note is taken as read, a question or password box as cancelled.
            HOST_LOG(Menu, Info, "phone-sim: unanswered box \"%s\"", req.text.toUtf8().constData());
            return req.type == POPUPBOX_TYPE_NOTE || req.type == POPUPBOX_TYPE_ERROR ? 1 : 0;
        }
        const BoxAnswer a = answers().dequeue();
        // The caller may pass no place for a password, as a plain question has no use for one.
        if (password)
            *password = a.password;
        return a.result;
    });
}

// An empty directory name turns pictures off; otherwise the directory is made along with its
// missing parents.
SimScript::SimScript(const QStringList& lines, const QString& screenshotDir, QObject* parent)
    : QObject(parent), m_lines(lines), m_strShotDir(screenshotDir)
{
    if (!m_strShotDir.isEmpty())
        QDir().mkpath(m_strShotDir);
    m_shotPool.setMaxThreadCount(kShotsInFlight);
}

SimScript::~SimScript()
{
    // Only the registered script clears the pointer, so that deleting an older one leaves a newer
    // one in place. Left set, the responder would call a deleted script at the next box.
    if (runningScript() == this)
        runningScript() = nullptr;
}

namespace {
// Lossless as ever, but with the fastest compression: encoding was half of what a run with
// screenshots spends, and the files are only looked at.
bool savePng(const QImage& img, const QString& file)
{
    QImageWriter writer(file, "png");
    // For PNG the quality only trades file size against speed; the pixels stay the same.
    writer.setQuality(80); // zlib level 1
    return writer.write(img);
}

// The screen: the main window and, over it, the popups that are up (an open combo box list, a menu).
QPixmap grabScreen()
{
    CMainWnd* wnd = GetMainWndInstance();
    QPixmap px = wnd->grab();
    QPainter p(&px);
    // Popups are windows of their own and are not part of the main window's grab. A popup at
    // 150,120 over a main window at 100,50 is drawn at 50,70.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != wnd && w->isVisible() && w->windowType() == Qt::Popup)
            p.drawPixmap(w->geometry().topLeft() - wnd->geometry().topLeft(), w->grab());
    return px;
}
}

// The box exists only as a picture made from its request, so it is laid over the screen here,
// centred as integer division allows.
void SimScript::ScreenshotWithBox(const QPixmap& box)
{
    if (m_strShotDir.isEmpty() || box.isNull())
        return;
    QPixmap screen = grabScreen();
    QPainter p(&screen);
    p.fillRect(screen.rect(), QColor(0, 0, 0, 122)); // the mask under a modal box
    p.drawPixmap((screen.width() - box.width()) / 2, (screen.height() - box.height()) / 2, box);
    // The painter has to let go of the pixmap before it is turned into an image.
    p.end();
    // Shares its running number with screenshot(), so the files sort in the order they were taken;
    // the seventh picture would be "007-box.png".
    writeShot(screen.toImage(),
              QStringLiteral("%1/%2-box.png").arg(m_strShotDir).arg(++m_nShot, 3, 10, QLatin1Char('0')));
}

// Registers the script for the box responder and makes the clock before any step runs. The first
// step waits for the event loop, so the caller gets control back first.
void SimScript::Start()
{
    runningScript() = this;
    m_pClock = std::make_unique<SimClock>();
    QTimer::singleShot(0, this, &SimScript::next);
}

// Moves the phone's clock on by ms and then lets everything that became due happen. Works without
// a clock too, when it only clears the queues.
void SimScript::runFor(int ms)
{
    if (m_pClock)
        m_pClock->advance(ms);
    // A few rounds: what a round does may queue more (a zero timer, a deferred delete, a search
    // the clock started, whose answer comes from the search service's worker).
    for (int i = 0; i < 4; ++i) {
        // The search worker is waited for first, so that an answer it has posted is there for
        // processEvents() below.
        SuperSearch_WaitIdle();
        // Asked for by type, because processEvents() can leave deferred deletes waiting for an
        // outer event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
}

// The end of a run, reached by a "quit" step or after the last line. The order matters: the clock
// is needed for the pending character, and the errors are complete only once the pool is done.
void SimScript::finish()
{
    // A window left open after the script types on real time again: the pending character first.
    runFor(IME_MULTITAP_TIMEOUT_MS);
    m_pClock.reset();
    m_shotPool.waitForDone();
    // No worker is left after the wait, so the list is read without its mutex. The stored line is
    // printed, as m_nLine has moved on since the picture was taken.
    for (const auto& error : m_vecShotErrors) {
        ++m_nFailures;
        std::fprintf(stderr, "phone-sim: line %d: %s\n", error.first, error.second.toUtf8().constData());
    }
    m_vecShotErrors.clear();
    // The result is 1 for any number of failures, not their count.
    emit finished(m_nFailures ? 1 : 0);
}

void SimScript::fail(const QString& why)
{
    ++m_nFailures;
    std::fprintf(stderr, "phone-sim: line %d: %s\n", m_nLine, why.toUtf8().constData());
}

// Checks the layout first and saves a picture after that. The check comes before the test for a
// directory, so its faults count even in a run without pictures.
void SimScript::screenshot(const QString& name)
{
    for (const QString& fault : SimLayoutCheck_Step(QStringLiteral("line %1 (%2)").arg(m_nLine).arg(name))) {
        ++m_nFailures;
        std::fprintf(stderr, "phone-sim: layout: %s\n", fault.toUtf8().constData());
    }
    if (m_strShotDir.isEmpty())
        return;
    // Number first, then name: a third picture called "menu" is written as "003-menu.png".
    writeShot(grabScreen().toImage(),
              QStringLiteral("%1/%2-%3.png").arg(m_strShotDir).arg(++m_nShot, 3, 10, QLatin1Char('0')).arg(name));
}

void SimScript::writeShot(const QImage& img, const QString& file)
{
    // Encoded beside the script (a picture is a value of its own), so that the phone plays on; a
    // file that could not be written fails the step that took it, reported at the end.
    // At most a few at a time, each picture let go as soon as it is written.
    const int line = m_nLine;
    // Blocks the script while all slots are taken, which bounds how many pictures wait in memory.
    // The line number is copied above because m_nLine changes while the worker is still encoding.
    m_shotSlots.acquire();
    m_shotPool.start([this, shot = img, file, line]() mutable {
        const bool written = savePng(shot, file);
        // The pixels are dropped before the slot is given back; the other way round a new picture
        // could come in while this one still held its memory. The lambda is mutable for this.
        shot = QImage();
        if (!written) {
            // Several workers can fail at the same time, and they share the one list.
            QMutexLocker lock(&m_shotMutex);
            m_vecShotErrors.push_back({line, QStringLiteral("cannot write %1").arg(file)});
        }
        m_shotSlots.release();
    });
}

// Runs one step and returns; the timer's callback calls it again for the following line, so the
// calls do not nest and the event loop runs between steps. Blank lines and lines starting with "#"
// are passed over at once.
void SimScript::next()
{
    while (m_nLine < m_lines.size()) {
        const QString line = m_lines.at(m_nLine++).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // Cleared for each step, since only touch and wait steps set it and their value would
        // otherwise delay the steps after them.
        m_nRealWait = 0;
        const int wait = runStep(line);
        // Zero is an ordinary step that needs no clock time; only a negative value ends the
        // script.
        if (wait < 0) {
            finish();
            return;
        }
        // Real time passes first, then the phone's clock is run. With this as the timer's context,
        // a script deleted in between is not called back.
        QTimer::singleShot(m_nRealWait, this, [this, line, wait]() {
            runFor(wait);
            const QString verb = line.section(QLatin1Char(' '), 0, 0);
            // These verbs get no picture of their own accord, and with it no layout check: "shot"
            // has just done both, and the others queue, compare, log or add data. After any other
            // verb the screen is taken as "step-" and the verb.
            if (verb != QLatin1String("shot") && verb != QLatin1String("answer") && verb != QLatin1String("expect") &&
                verb != QLatin1String("log") && verb != QLatin1String("contact"))
                screenshot(QStringLiteral("step-%1").arg(verb));
            next();
        });
        return;
    }
    finish();
}

// The script's verbs, and what "expect" can check.
int SimScript::runStep(const QString& line)
{
    // Several verbs share the touch handler, which tells them apart by the first word. A new verb
    // needs its entry here, or it is reported as unknown.
    static const QHash<QString, StepFn> s_steps = {
        {QStringLiteral("key"), &SimScript::stepKey},
        {QStringLiteral("text"), &SimScript::stepText},
        {QStringLiteral("tap"), &SimScript::stepTouch},
        {QStringLiteral("longpress"), &SimScript::stepTouch},
        {QStringLiteral("press"), &SimScript::stepTouch},
        {QStringLiteral("release"), &SimScript::stepTouch},
        {QStringLiteral("wait"), &SimScript::stepWait},
        {QStringLiteral("shot"), &SimScript::stepShot},
        {QStringLiteral("menu"), &SimScript::stepMenu},
        {QStringLiteral("gallery"), &SimScript::stepGallery},
        {QStringLiteral("answer"), &SimScript::stepAnswer},
        {QStringLiteral("expect"), &SimScript::stepExpect},
        {QStringLiteral("open"), &SimScript::stepOpen},
        {QStringLiteral("contact"), &SimScript::stepContact},
        {QStringLiteral("directory"), &SimScript::stepDirectory},
        {QStringLiteral("contactsfile"), &SimScript::stepContactsFile},
        {QStringLiteral("firststart"), &SimScript::stepFirstStart},
        {QStringLiteral("log"), &SimScript::stepLog},
        {QStringLiteral("lang"), &SimScript::stepLang},
        {QStringLiteral("quit"), &SimScript::stepQuit},
    };
    Step step;
    // Three views of one line. For "expect title Call log" the words are its four words, rest is
    // "title Call log" and value is "Call log". Value is cut at single spaces, so a second space
    // before the text stays in it and spoils an exact comparison.
    step.words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    step.rest = line.section(QLatin1Char(' '), 1).trimmed();
    step.value = line.section(QLatin1Char(' '), 2);
    const QString verb = step.words.value(0);
    const auto it = s_steps.constFind(verb);
    if (it == s_steps.constEnd()) {
        fail(QStringLiteral("unknown step '%1'").arg(verb));
        return 0;
    }
    return (this->*it.value())(step);
}

// Presses a named key, as often as the third word says. A count that is missing, zero or not a
// number means once.
int SimScript::stepKey(const Step& step)
{
    QString text;
    const int key = Sim_ParseKeyName(step.words.value(1), &text);
    const int count = qMax(1, step.words.value(2, QStringLiteral("1")).toInt());
    if (key == -1) {
        fail(QStringLiteral("unknown key '%1'").arg(step.words.value(1)));
        return 0;
    }
    for (int i = 0; i < count; ++i) {
        // Values from -100 down stand for soft keys: -100 is soft key 0 and -102 is soft key 2.
        // The value -1 has been turned away above.
        if (key <= -100)
            GetMainWndInstance()->PressSoftkey(-key - 100);
        else
            Sim_SendPhoneKey(key, text);
        // Lets the phone handle each press before the next, so that a later press meets the screen
        // the earlier one led to.
        QApplication::processEvents();
    }
    return 50;
}

// Types the rest of the line character by character, inner spaces included. A character that has
// no key is passed over without a failure, unlike an unknown name in a "key" step.
int SimScript::stepText(const Step& step)
{
    for (const QChar c : step.rest) {
        QString text;
        const int key = Sim_ParseKeyName(QString(c), &text);
        if (key >= 0)
            Sim_SendPhoneKey(key, text);
        QApplication::processEvents();
    }
    return 50;
}

// Coordinates are those of the main window. A tap is a press and a release at once, "press" and
// "release" are the two halves as steps of their own, and what remains is the long press.
int SimScript::stepTouch(const Step& step)
{
    QPoint pos(step.words.value(1).toInt(), step.words.value(2).toInt());
    // "tap X Y mirrored": the place of a thing laid out at X in a left-to-right language, which a
    // right-to-left one shows at the mirrored place.
    if (step.words.value(3) == QLatin1String("mirrored") && QApplication::layoutDirection() == Qt::RightToLeft)
        pos.setX(800 - 1 - pos.x());
    // A finger held down ("press") is lifted by a later "release" at the same place.
    if (step.words.value(0) == QLatin1String("release")) {
        sendMouse(QEvent::MouseButtonRelease, pos);
        return 50;
    }
    sendMouse(QEvent::MouseButtonPress, pos);
    if (step.words.value(0) == QLatin1String("press"))
        return 50;
    if (step.words.value(0) == QLatin1String("tap")) {
        sendMouse(QEvent::MouseButtonRelease, pos);
        return 50;
    }
    // The fourth word is the time to hold in milliseconds, 1200 when it is left out.
    const int hold = step.words.size() > 3 ? step.words.value(3).toInt() : 1200;
    QTimer::singleShot(hold, this, [pos]() { sendMouse(QEvent::MouseButtonRelease, pos); });
    // The release comes from a timer, so the script has to stay on this step in real time until
    // after it: a hold of 1200 waits 1250.
    m_nRealWait = hold + 50;
    return 50;
}

// "wait 500" moves the phone's clock by 500 ms without holding up the run; "wait 500 real" lets
// that much real time pass as well. Negative or unreadable numbers count as 0.
int SimScript::stepWait(const Step& step)
{
    const int ms = qMax(0, step.words.value(1).toInt());
    if (step.words.value(2) == QLatin1String("real"))
        m_nRealWait = ms;
    return ms;
}

int SimScript::stepShot(const Step& step)
{
    screenshot(step.words.value(1, QStringLiteral("shot")));
    return 0;
}

int SimScript::stepMenu(const Step& step)
{
    if (!BaseUI_CreateMenu(step.rest.toStdString(), true))
        fail(QStringLiteral("cannot open menu %1").arg(step.rest));
    return 50;
}

int SimScript::stepGallery(const Step& step)
{
    if (!Sim_ShowGallery(step.rest))
        fail(QStringLiteral("no gallery page '%1' (pages: %2)")
                 .arg(step.rest, Gallery_Names().join(QStringLiteral(", "))));
    return 100;
}

// Queues the reply for a box still to come. "password" gives result 1 with the rest of the line as
// the text, "ok" gives 1, and any other word gives 0.
int SimScript::stepAnswer(const Step& step)
{
    if (step.words.value(1) == QLatin1String("password"))
        Sim_QueueBoxAnswer(1, step.value);
    else
        Sim_QueueBoxAnswer(step.words.value(1) == QLatin1String("ok") ? 1 : 0);
    return 0;
}

// Looks up the check named by the second word and runs it on the text after it. A check returns an
// empty string when it holds, otherwise the reason, which becomes the failure.
int SimScript::stepExpect(const Step& step)
{
    static const QHash<QString, ExpectFn> s_checks = {
        {QStringLiteral("title"), &SimScript::expectTitle},
        {QStringLiteral("top"), &SimScript::expectTop},
        {QStringLiteral("focus"), &SimScript::expectFocus},
        {QStringLiteral("softkeys"), &SimScript::expectSoftkeys},
        {QStringLiteral("page"), &SimScript::expectPage},
        {QStringLiteral("menupage"), &SimScript::expectMenuPage},
        {QStringLiteral("selected"), &SimScript::expectSelected},
        {QStringLiteral("entry"), &SimScript::expectEntry},
        {QStringLiteral("current"), &SimScript::expectEntry},
        {QStringLiteral("rows"), &SimScript::expectRows},
        {QStringLiteral("box"), &SimScript::expectBox},
        {QStringLiteral("value"), &SimScript::expectValue},
    };
    QString what = step.words.value(1);
    QString value = step.value;
    if (what == QLatin1String("translated")) {
        // "expect translated WHAT TEXT": TEXT as the phone shows it in the language shown now.
        static const QStringList s_texts{
            QStringLiteral("title"),    QStringLiteral("box"),   QStringLiteral("focus"),   QStringLiteral("softkeys"),
            QStringLiteral("selected"), QStringLiteral("entry"), QStringLiteral("current"), QStringLiteral("rows")};
        what = step.words.value(2);
        if (!s_texts.contains(what)) {
            fail(QStringLiteral("'%1' is no text to translate").arg(what));
            return 0;
        }
        // Value still begins with WHAT here, so its first word is cut off. "expect translated
        // softkeys Back|OK" leaves "Back|OK", whose parts are looked up one by one because each is
        // a text of its own on the phone.
        QStringList parts = value.section(QLatin1Char(' '), 1).split(QLatin1Char('|'));
        for (QString& part : parts)
            part = GetLanguageHelper()->TranslateText(part.trimmed());
        value = parts.join(QLatin1Char('|'));
    }
    const auto it = s_checks.constFind(what);
    if (it == s_checks.constEnd()) {
        fail(QStringLiteral("unknown expectation '%1'").arg(what));
        return 0;
    }
    const QString why = (this->*it.value())(value);
    if (!why.isEmpty())
        fail(why);
    return 0;
}

int SimScript::stepOpen(const Step& step)
{
    if (!BaseUI_OpenSubPage(step.rest.toStdString(), nullptr, nullptr))
        fail(QStringLiteral("cannot open page %1").arg(step.rest));
    return 100;
}

// Fields are split at semicolons, in the order of the assignments below. Those left off at the end
// stay empty, but a name is required and is tested before anything is added.
int SimScript::stepContact(const Step& step)
{
    const QStringList f = step.rest.split(QLatin1Char(';'));
    ContactRecord rec;
    rec.strName = f.value(0).trimmed();
    rec.strOfficeNumber = f.value(1).trimmed();
    rec.strMobileNumber = f.value(2).trimmed();
    rec.strOtherNumber = f.value(3).trimmed();
    rec.strGroup = f.value(4).trimmed();
    rec.strRingtone = f.value(5).trimmed();
    if (rec.strName.isEmpty() || CContactDirectory::GetInstance().Add(rec) < 0)
        fail(QStringLiteral("cannot add the contact '%1'").arg(step.rest));
    return 0;
}

// Overwrites the contacts file with junk or puts the good bytes back. They are held in memory
// between the two steps, so "damage" has to come first, and "restore" before the next "damage",
// which keeps whatever the file then holds.
int SimScript::stepContactsFile(const Step& step)
{
    static QByteArray s_good;
    QFile f(CContactDirectory::GetInstance().FilePath());
    if (step.rest == QLatin1String("damage")) {
        if (!f.open(QIODevice::ReadWrite)) {
            fail(QStringLiteral("cannot open %1").arg(f.fileName()));
            return 0;
        }
        s_good = f.readAll();
        QByteArray junk = s_good;
        // Bit 7 stays set in each byte, as the mask leaves it alone, so no plain ASCII character
        // remains. The first bytes are a5, a4, a7.
        for (int i = 0; i < junk.size(); ++i)
            junk[i] = char(0xa5 ^ (i & 0x7f));
        // Writing from the start replaces as many bytes as were read, so the file keeps its
        // length.
        f.seek(0);
        f.write(junk);
    } else if (step.rest == QLatin1String("restore")) {
        // The tests run in order and stop at the first that fails: nothing kept, file not opened,
        // too little written. The resize cuts off what may have been added behind the good bytes.
        if (s_good.isEmpty() || !f.open(QIODevice::ReadWrite) || f.write(s_good) != s_good.size() ||
            !f.resize(s_good.size()))
            fail(QStringLiteral("cannot restore %1").arg(f.fileName()));
    } else {
        fail(QStringLiteral("contactsfile damage or restore, not '%1'").arg(step.rest));
    }
    return 0;
}

int SimScript::stepDirectory(const Step& step)
{
    if (!Sim_OpenDirectory(step.rest))
        fail(QStringLiteral("the directory did not open"));
    return 100;
}

int SimScript::stepFirstStart(const Step&)
{
    if (!Sim_StartFirstStart())
        fail(QStringLiteral("the first-start setup did not open"));
    return 100;
}

int SimScript::stepLog(const Step& step)
{
    HOST_LOG(Menu, Info, "script: %s", step.rest.toUtf8().constData());
    return 0;
}

int SimScript::stepLang(const Step& step)
{
    if (!Sim_SetLanguage(step.rest))
        fail(QStringLiteral("no language '%1'").arg(step.rest));
    return 50;
}

int SimScript::stepQuit(const Step&)
{
    // Negative, so next() goes to finish(): the lines after it are not run, but failures so far
    // still count.
    return -1;
}

QString SimScript::expectTitle(const QString& value)
{
    const QString title = GetMainWndInstance()->GetTitle();
    return title == value ? QString() : QStringLiteral("title is '%1', expected '%2'").arg(title, value);
}

// Either the class name or the object name will do. With no dialog open both read "none", so a
// script can check for that.
QString SimScript::expectTop(const QString& value)
{
    CBaseDialog* top = UIManager_GetTopWindow();
    const QString cls = top ? QString::fromLatin1(top->metaObject()->className()) : QStringLiteral("none");
    const QString name = top ? top->objectName() : QStringLiteral("none");
    if (cls == value || name == value)
        return QString();
    return QStringLiteral("top dialog is '%1' (%2), expected '%3'").arg(cls, name, value);
}

QString SimScript::expectFocus(const QString& value)
{
    return focusIs(value) ? QString() : QStringLiteral("focus is on %1, expected '%2'").arg(describeFocus(), value);
}

QString SimScript::expectSoftkeys(const QString& value)
{
    const QString seen = softkeyText();
    if (seen == normaliseSoftkeys(value))
        return QString();
    return QStringLiteral("soft keys read '%1', expected '%2'").arg(seen, normaliseSoftkeys(value));
}

namespace {
// A list without a visible page control, and no list at all, read as "none". "expect page none"
// therefore checks that no page number is shown.
QString pageControlReads(QWidget* list, const QString& value)
{
    CPageCtrl* pc = pageCtrlOf(list);
    const QString seen = pc ? pc->GetPageText() : QStringLiteral("none");
    return seen == value ? QString() : QStringLiteral("page control reads '%1', expected '%2'").arg(seen, value);
}
}

QString SimScript::expectPage(const QString& value)
{
    return pageControlReads(focusList(), value);
}

QString SimScript::expectMenuPage(const QString& value)
{
    return pageControlReads(topSubMenu() ? topSubMenu()->GetMenuView() : nullptr, value);
}

QString SimScript::expectSelected(const QString& value)
{
    const QString seen = selectedText(focusList());
    return seen == value ? QString() : QStringLiteral("selected row reads '%1', expected '%2'").arg(seen, value);
}

// Reads the entry from the menu itself, wherever the focus is: a sub menu's list or the main
// menu's icon grid. Under any other top window the list stays null and the check fails with the
// text for no list.
QString SimScript::expectEntry(const QString& value)
{
    QWidget* list = nullptr;
    if (CDlgSubMenu* sub = topSubMenu())
        list = sub->GetMenuView();
    else if (auto* menu = qobject_cast<CDlgMenu*>(UIManager_GetTopWindow()))
        list = menu->GetIconView();
    const QString seen = selectedText(list);
    return seen == value ? QString() : QStringLiteral("current menu entry reads '%1', expected '%2'").arg(seen, value);
}

QString SimScript::expectRows(const QString& value)
{
    const QString rows = focusListRows();
    // "*" stands for any one row text.
    const QStringList want = value.trimmed().split(QLatin1Char('|'));
    const QStringList got = rows.split(QLatin1Char('|'));
    // The number of rows has to agree first, which also keeps the index below within both lists.
    bool same = want.size() == got.size();
    for (int i = 0; same && i < want.size(); ++i) {
        const QString& w = want.at(i);
        const QString& g = got.at(i);
        // "[*]" takes any row as long as it is the selected one, while "*" takes a selected row
        // too. "A|[*]|*" matches "A|[B]|C".
        same = w == g || w == QLatin1String("*") || (w == QLatin1String("[*]") && g.startsWith(QLatin1Char('[')));
    }
    return same ? QString() : QStringLiteral("rows read '%1', expected '%2'").arg(rows, value.trimmed());
}

// The whole text has to be equal, not a part of it. On failure the boxes seen so far are listed to
// compare with.
QString SimScript::expectBox(const QString& value)
{
    if (boxTexts().contains(value))
        return QString();
    return QStringLiteral("no box said '%1' (boxes: %2)").arg(value, boxTexts().join(QStringLiteral(" | ")));
}

QString SimScript::expectValue(const QString& value)
{
    // "NAME TEXT": a property of the top dialog and what it should read.
    const QString name = value.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
    const QString text = value.section(QLatin1Char(' '), 1);
    CBaseDialog* top = UIManager_GetTopWindow();
    const QVariant v = top ? top->property(name.toUtf8().constData()) : QVariant();
    // Invalid both when there is no top dialog and when it has no property of that name, so a
    // misspelt name fails instead of matching an empty text.
    if (!v.isValid())
        return QStringLiteral("the top dialog has no value '%1'").arg(name);
    // Compared as text, so a number 3 matches "3" and a true flag matches "true".
    if (v.toString() != text)
        return QStringLiteral("value %1 is '%2', expected '%3'").arg(name, v.toString(), text);
    return QString();
}
