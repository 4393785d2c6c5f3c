// The user paths of the library, each beside the plain-Qt code a Qt developer would write instead,
// measured in the same process: median wall time per run after warm-up and, under callgrind
// (--collect-atstart=no), the instructions of each run (one dump per case and side). tools/run-bench.sh
// builds in release mode, runs this twice (timed, then under callgrind) and prints the table.
//   bench_paths [--only CASE] [--side b|p] [--runs PERCENT]
// Lines "TIME<TAB>case<TAB>side<TAB>microseconds" and "HEAP<TAB>case<TAB>side<TAB>bytes" are the figures;
// side is "b" for BaseUI, "p" for plain Qt. Nothing here asserts anything about time.
#include "BaseUI/CDlgBaseSubPage.h"
#include "BaseUI/DlgMenu.h"
#include "BaseUI/DlgSubMenu.h"
#include "BaseUI/VireoStyle.h"
#include "BaseUI/modBaseUI.h"
#include "UICommon/InputMethod/IMEText.h"
#include "UICommon/InputMethod/InputMethod.h"
#include "CheckBox.h"
#include "HostPaths.h"
#include "ImageManager.h"
#include "MainWnd.h"
#include "UIManager.h"
#include "BaseUI/FrameList.h"
#include "ContactGenerator.h"
#include "ContactDirectory.h"
#include "sim/apps/SimDirectory.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QMap>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyleFactory>
#include <QTextCharFormat>
#include <QTextStream>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <malloc.h>
#include <map>
#include <memory>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
// Without the valgrind header the program still builds: the test is a constant 0, so the callgrind
// branches are never entered, and the other macros expand to nothing.
#define RUNNING_ON_VALGRIND 0
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_TOGGLE_COLLECT
#define CALLGRIND_DUMP_STATS_AT(x)
#endif

namespace {

const char* kImes = "2aB,abc,ABC,123";
const QStringList kChoices = {QStringLiteral("English"), QStringLiteral("Deutsch"), QStringLiteral("Francais"),
                              QStringLiteral("Italiano")};

// Lets every posted event through, the paint of the frame included.
void settle()
{
    // This program never calls exec(), and processEvents() holds back deletions requested outside
    // an event loop. They are therefore sent by their type as a last step; otherwise closed pages
    // would stay alive and weigh on later runs and on the heap figures.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Row i of a page: combo box, edit with input methods, check box, combo box, edit, check box, label.
enum RowKind {
    ROW_COMBO,
    ROW_EDIT,
    ROW_CHECK,
    ROW_LABEL
};
RowKind rowKind(int i)
{
    switch (i % 7) {
    case 0:
    case 3:
        return ROW_COMBO;
    case 1:
    case 4:
        return ROW_EDIT;
    case 2:
    case 5:
        return ROW_CHECK;
    default:
        return ROW_LABEL;
    }
}

// ---- BaseUI: a settings page as an application writes it ----

class CBenchPage : public CDlgBaseSubPage
{
public:
    explicit CBenchPage(int rows) : m_nRows(rows) {}
    bool LoadPageData() override
    {
        // The value widgets are created with the page as parent, so they have an owner before
        // AddWidget() sees them.
        for (int i = 0; i < m_nRows; ++i) {
            QWidgetPair pair;
            pair.strLabel = QStringLiteral("Setting %1").arg(i + 1);
            // The ids repeat after seven rows: row 9 gets BenchRow2, the same as row 2.
            pair.strConfigId = "BenchRow" + std::to_string(i % 7);
            switch (rowKind(i)) {
            case ROW_COMBO: {
                auto* combo = new QComboBox(this);
                combo->addItems(kChoices);
                combo->setCurrentIndex(i % kChoices.size());
                pair.pWidget = combo;
                break;
            }
            case ROW_EDIT: {
                auto* edit = new QLineEdit(this);
                edit->setText(QStringLiteral("value %1").arg(i));
                // Part of the measured cost of a BaseUI page: the edits of the plain page get no
                // input method.
                qInstallIME(edit, kImes);
                pair.pWidget = edit;
                break;
            }
            case ROW_CHECK: {
                auto* check = new qCheckBox(this);
                check->SetData(i % 2 == 0);
                pair.pWidget = check;
                break;
            }
            case ROW_LABEL:
                pair.pWidget = new QLabel(QStringLiteral("read only %1").arg(i), this);
                break;
            }
            m_vecWidgetPair.append(pair);
        }
        AddWidget(m_vecWidgetPair);
        return true;
    }
    bool IsStatusChanged() override { return false; }
    bool SavePageData() override { return true; }

private:
    int m_nRows;
};

CDlgSubMenu* openSettingsSubMenu()
{
    BaseUI_CreateSubMenu("OpenMenu(setting_list.xml)", 0);
    settle();
    // Null when the window on top is not a CDlgSubMenu. Callers use the result at once, so the
    // menu must have opened by the time settle() returns.
    return qobject_cast<CDlgSubMenu*>(UIManager_GetTopWindow());
}

void closeAll()
{
    UIManager_PutAllDlg();
    // Used as a teardown, so the destruction of the dialogs is finished before the next setup and
    // stays outside the timed part.
    settle();
}

// Key presses go to QApplication::focusWidget(), which is null while no window of the program is
// active. Cases that set or use the focus therefore activate the window first and wait for it.
void focusMainWnd()
{
    CMainWnd* wnd = GetMainWndInstance();
    wnd->activateWindow();
    (void)QTest::qWaitForWindowActive(wnd);
}

// ---- Plain Qt: the same screens as a Qt developer writes them ----

// A form page: label and value widget a row; beyond a screen, in a scroll area.
QWidget* makePlainPage(int rows, QWidget* parent)
{
    // Form and fields start without a parent. addRow() hands the fields to the form, and the form
    // itself goes to the given parent or to the scroll area, so deleting the parent frees the
    // whole page.
    auto* form = new QWidget;
    auto* layout = new QFormLayout(form);
    for (int i = 0; i < rows; ++i) {
        QWidget* w = nullptr;
        switch (rowKind(i)) {
        case ROW_COMBO: {
            auto* combo = new QComboBox;
            combo->addItems(kChoices);
            combo->setCurrentIndex(i % kChoices.size());
            w = combo;
            break;
        }
        case ROW_EDIT:
            w = new QLineEdit(QStringLiteral("value %1").arg(i));
            break;
        case ROW_CHECK: {
            auto* check = new QCheckBox;
            check->setChecked(i % 2 == 0);
            w = check;
            break;
        }
        case ROW_LABEL:
            w = new QLabel(QStringLiteral("read only %1").arg(i));
            break;
        }
        layout->addRow(QStringLiteral("Setting %1").arg(i + 1), w);
    }
    // Seven rows fit on the screen and need no scrolling, so the small page is spared the cost of
    // a scroll area.
    if (rows <= 7) {
        form->setParent(parent);
        return form;
    }
    auto* scroll = new QScrollArea(parent);
    // Lets the form follow the width of the viewport instead of keeping its own size hint.
    scroll->setWidgetResizable(true);
    scroll->setWidget(form);
    return scroll;
}

// Up and Down move between the fields of the page, as the keys do on the phone.
class PlainKeys : public QObject
{
public:
    explicit PlainKeys(QWidget* page) : m_page(page) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key != Qt::Key_Up && key != Qt::Key_Down)
            return false;
        auto* w = qobject_cast<QWidget*>(o);
        QWidget* next = w;
        do {
            next = key == Qt::Key_Down ? next->nextInFocusChain() : next->previousInFocusChain();
        } while (next != w && (!(next->focusPolicy() & Qt::TabFocus) || !next->isEnabled() ||
                               !next->isVisibleTo(m_page) || !m_page->isAncestorOf(next)));
        next->setFocus(key == Qt::Key_Down ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        if (auto* scroll = qobject_cast<QScrollArea*>(m_page))
            scroll->ensureWidgetVisible(next);
        return true;
    }
    void watch()
    {
        for (QWidget* w : m_page->findChildren<QWidget*>())
            if (w->focusPolicy() & Qt::TabFocus)
                w->installEventFilter(this);
    }

private:
    QWidget* m_page;
};

// The main window the plain screens are shown in, as the dialogs of the library are in CMainWnd.
QWidget* plainMainWindow()
{
    // Created at the first call and kept until the process ends, so the cost of a top-level window
    // falls into no more than one run.
    static QWidget* w = []() {
        auto* top = new QWidget;
        top->resize(800, 480);
        top->show();
        return top;
    }();
    return w;
}

// The sub menu: background picture, the menu's entries on the left, the pages on the right.
struct PlainShell {
    // Owns the list and the page stack through Qt's parent relation. The two raw pointers are
    // valid from make() until the window is reset or made anew.
    std::unique_ptr<QWidget> window;
    QListWidget* menu = nullptr;
    QStackedWidget* pages = nullptr;

    void make()
    {
        window = std::make_unique<QWidget>(plainMainWindow());
        window->setGeometry(0, 0, 800, 480);
        // The picture is read and scaled at each call. That counts in the submenu case, where
        // make() is part of the run, and not in the cases that call it from their setup.
        QPixmap bg(Host_ResolvePath("/phone/resource/theme/WrenImage/common/general/submenu_bg.png"));
        QPalette pal = window->palette();
        pal.setBrush(QPalette::Window, bg.scaled(window->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        window->setPalette(pal);
        window->setAutoFillBackground(true);
        auto* row = new QHBoxLayout(window.get());
        menu = new QListWidget;
        menu->setFixedWidth(256);
        for (const char* t : {"Language", "Time & Date", "DND", "Account 1", "Network", "Status", "Features", "Reboot"})
            menu->addItem(QString::fromLatin1(t));
        menu->setCurrentRow(0);
        pages = new QStackedWidget;
        row->addWidget(menu);
        row->addWidget(pages, 1);
    }
    void show()
    {
        window->show();
        // The shell is a child widget and cannot be activated itself; the top-level window is
        // activated in its place.
        plainMainWindow()->activateWindow();
        (void)QTest::qWaitForWindowActive(plainMainWindow());
        settle();
    }
};

// A multi-tap input written by hand: a key shows its next letter as pre-edit, a pause commits it.
class PlainMultiTap : public QObject
{
public:
    explicit PlainMultiTap(QLineEdit* edit) : m_edit(edit)
    {
        m_timer.setSingleShot(true);
        m_timer.setInterval(800);
        connect(&m_timer, &QTimer::timeout, this, [this]() { commit(); });
        edit->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(e)->key();
        static const char* const letters[] = {".,?!1", "abc2",  "def3", "ghi4", "jkl5",
                                              "mno6",  "pqrs7", "tuv8", "wxyz9"};
        if (key < Qt::Key_1 || key > Qt::Key_9)
            return false;
        const QString set = QString::fromLatin1(letters[key - Qt::Key_1]);
        if (key != m_key) {
            commit();
            m_key = key;
            m_index = 0;
        } else {
            m_index = (m_index + 1) % set.size();
        }
        m_preedit = set.at(m_index);
        // The pending letter is marked as the library marks it (the field's ink on a pale tint of the
        // highlight), and the cursor after it.
        QTextCharFormat format;
        QColor tint = m_edit->palette().color(QPalette::Highlight);
        tint.setAlphaF(0.3);
        format.setBackground(tint);
        format.setForeground(m_edit->palette().brush(QPalette::Text));
        QInputMethodEvent ev(m_preedit, {QInputMethodEvent::Attribute(QInputMethodEvent::TextFormat, 0, 1, format),
                                         QInputMethodEvent::Attribute(QInputMethodEvent::Cursor, 1, 0, QVariant())});
        QCoreApplication::sendEvent(m_edit, &ev);
        m_timer.start();
        return true;
    }
    void commit()
    {
        if (m_preedit.isEmpty())
            return;
        QInputMethodEvent ev;
        ev.setCommitString(m_preedit);
        m_preedit.clear();
        m_key = 0;
        QCoreApplication::sendEvent(m_edit, &ev);
    }

private:
    QLineEdit* m_edit;
    QTimer m_timer;
    int m_key = 0;
    int m_index = 0;
    QString m_preedit;
};

// A hand-written reader of the IME text file: UTF-16 through QTextStream, a section a header line,
// `k = "text"` a key.
int readPlainIme(const QByteArray& bytes)
{
    QTextStream in(bytes);
    // The encoding is taken from the byte order mark at the start, which is why the enlarged
    // inputs of the ime cases keep exactly one.
    in.setAutoDetectUnicode(true);
    QHash<QString, QString> keys;
    QString section;
    QString line;
    while (in.readLineInto(&line)) {
        if (line.startsWith(QLatin1Char('['))) {
            section = line.trimmed();
            continue;
        }
        // A line ahead of the first section header has no section to belong to and is dropped.
        if (section.isEmpty() || line.isEmpty())
            continue;
        const int q1 = line.indexOf(QLatin1Char('"'));
        const int q2 = line.lastIndexOf(QLatin1Char('"'));
        // Skips lines without a quoted text and those with an empty one, where the closing quote
        // directly follows the opening one.
        if (q1 < 0 || q2 <= q1 + 1)
            continue;
        keys.insert(section + line.at(0), line.mid(q1 + 1, q2 - q1 - 1));
    }
    return keys.size();
}

// ---- The run ----

struct Side {
    // An empty setup or teardown is skipped; run is called without a test and must be set.
    std::function<void()> setup, run, teardown;
};

struct Case {
    const char* name;
    int runs; // timed runs; the callgrind run uses max(1, runs / 50)
    Side base, plain;
    int group = 1; // setup and teardown hold a state over this many runs: the total is a multiple of it
    std::function<void()> before{}, after{}; // around all runs of the case (a device tree of its own)
    QByteArray label{}, peer{};              // what the path is and how the peer is configured (printed)
};

// Sorts the caller's vector in place. With an even count it takes the upper of the two middle
// values, the third of four; an empty vector gives 0.
double medianMicros(std::vector<qint64>& ns)
{
    std::sort(ns.begin(), ns.end());
    return ns.empty() ? 0.0 : double(ns[ns.size() / 2]) / 1000.0;
}

// BENCH_PAINTS=1: the widgets painted in each run, by class (what a path repaints, not its time).
class PaintCounter : public QObject
{
public:
    QMap<QString, int> counts;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && o->isWidgetType()) {
            QString name = QString::fromLatin1(o->metaObject()->className());
            if (auto* label = qobject_cast<QLabel*>(o))
                name += QLatin1Char(' ') + label->text();
            // BENCH_PAINTS=2: with the rectangle painted, in the window's coordinates.
            if (qEnvironmentVariableIntValue("BENCH_PAINTS") > 1) {
                auto* w = static_cast<QWidget*>(o);
                const QRect r = static_cast<QPaintEvent*>(e)->rect().translated(w->mapTo(w->window(), QPoint()));
                name += QStringLiteral(" [%1,%2 %3x%4]").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
            }
            ++counts[name];
        }
        return false;
    }
};

// One side of a case: its runs, a group at a time, so that the two sides take turns and meet the
// same load of a shared machine.
struct SideRun {
    // Case and side are held by reference and must outlive this object, as they do in measure().
    const Case& c;
    char sideName;
    const Side& side;
    int total = 0, runs = 0;
    std::vector<qint64> ns;
    std::unique_ptr<PaintCounter> painted;

    SideRun(const Case& cs, char name, const Side& sd, int total_, int runs_)
        : c(cs), sideName(name), side(sd), total(total_), runs(runs_)
    {
        if (qEnvironmentVariableIsSet("BENCH_PAINTS"))
            painted = std::make_unique<PaintCounter>();
    }

    void step(int from, int count)
    {
        const bool grind = RUNNING_ON_VALGRIND;
        for (int i = from; i < from + count && i < total; ++i) {
            if (side.setup)
                side.setup();
            const bool counted = i >= total - runs;
            if (counted && grind) {
                CALLGRIND_ZERO_STATS;
                CALLGRIND_TOGGLE_COLLECT;
            }
            if (painted && i == total - 1) {
                painted->counts.clear();
                qApp->installEventFilter(painted.get());
            }
            QElapsedTimer t;
            t.start();
            side.run();
            const qint64 e = t.nsecsElapsed();
            if (painted && i == total - 1) {
                qApp->removeEventFilter(painted.get());
                int sum = 0;
                for (auto it = painted->counts.cbegin(); it != painted->counts.cend(); ++it) {
                    std::fprintf(stderr, "  %s %c painted %3d x %s\n", c.name, sideName, it.value(),
                                 qPrintable(it.key()));
                    sum += it.value();
                }
                std::fprintf(stderr, "  %s %c painted %d widgets\n", c.name, sideName, sum);
            }
            if (counted && grind) {
                CALLGRIND_TOGGLE_COLLECT;
                const QByteArray tag =
                    QByteArray(c.name) + '|' + sideName + '|' + QByteArray::number(i - (total - runs));
                CALLGRIND_DUMP_STATS_AT(tag.constData());
            }
            if (counted)
                ns.push_back(e);
            if (side.teardown)
                side.teardown();
        }
    }

    void print()
    {
        // Under valgrind the wall times say nothing about the real speed, so the dumps are the
        // sole result there.
        if (!RUNNING_ON_VALGRIND)
            std::printf("TIME\t%s\t%c\t%.2f\n", c.name, sideName, medianMicros(ns));
        std::fflush(stdout);
    }
};

// What each path is and how its plain-Qt twin is written, one row a case (printed with the figures).
struct CaseText {
    const char* name;
    const char* label;
    const char* peer;
};
const CaseText kCaseTexts[] = {
    {"page7", "open a settings page in a sub menu, 7 rows, to the painted frame",
     "a QFormLayout page (label and field a row) added to the shell's QStackedWidget and made current"},
    {"page100", "the same, 100 rows",
     "the QFormLayout page in a QScrollArea (widgetResizable) beyond a screen of rows"},
    {"page1000", "the same, 1000 rows", "the same scroll area form"},
    {"submenu", "open a sub menu (with its first page, 7 rows)",
     "a settings dialog: background picture, a QListWidget of the menu entries (fixed width) beside a "
     "QStackedWidget holding the 7-row QFormLayout page"},
    {"down", "Down (and Up) within a page, to the painted frame",
     "the 7-row form; Up and Down move the focus along the focus chain (as Tab does), an event filter"},
    {"down-page", "Down (and Up) across a page boundary, 100 rows",
     "the 100-row scroll area form; the focus moves on and ensureWidgetVisible scrolls the field in"},
    {"repaint", "repaint sub menu + 7-row page (plain Qt in qVireoStyle)",
     "the settings dialog, repaint() of the whole"},
    {"repaint-fusion", "repaint sub menu + 7-row page (plain Qt in Fusion)", "the same dialog in the Fusion style"},
    {"mainmenu", "repaint the main menu",
     "a QListWidget in icon mode (96 px icons, 199x150 grid) over the same background; its viewport repainted"},
    {"keypad", "keypad press to pre-edit shown", nullptr},
    {"ime-x1", "reading the IME text file (2.7 KB)", "a QTextStream reader (UTF-16 detected, a QHash of the keys)"},
    {"ime-x10", "reading the IME text file x10", "the same reader"},
    {"ime-x100", "reading the IME text file x100", "the same reader"},
    {"heap", "heap per settings row (1000-row page)", "QFormLayout rows of the same fields in a scroll area"},
    {"startup-rss", "RSS at the first painted main menu", nullptr},
    {"text-cache", "heap per text the style keeps laid out (256 kept at most)", nullptr},
};

void printCaseText(const char* name, const QByteArray& label, const QByteArray& peer)
{
    const CaseText* row = nullptr;
    for (const CaseText& t : kCaseTexts)
        if (!std::strcmp(t.name, name))
            row = &t;
    const QByteArray l = !label.isEmpty() ? label : QByteArray(row ? row->label : nullptr);
    const QByteArray p = !peer.isEmpty() ? peer : QByteArray(row ? row->peer : nullptr);
    if (!l.isEmpty())
        std::printf("LABEL\t%s\t%s\n", name, l.constData());
    if (!p.isEmpty())
        std::printf("PEER\t%s\t%s\n", name, p.constData());
}

void measure(const Case& c, bool base, bool plain, int runsScale)
{
    printCaseText(c.name, c.label, c.peer);
    if (c.before)
        c.before();
    const bool grind = RUNNING_ON_VALGRIND;
    const int runs = grind ? std::max(1, c.runs / 50) : std::max(1, c.runs * runsScale / 100);
    const int warm = grind ? 1 : std::max(2, runs / 10);
    const int total = (warm + runs + c.group - 1) / c.group * c.group;
    // Turns of at least ten runs (or the case's group), BaseUI first.
    const int turn = std::max(c.group, (10 + c.group - 1) / c.group * c.group);
    SideRun b(c, 'b', c.base, total, runs);
    SideRun p(c, 'p', c.plain, total, runs);
    for (int from = 0; from < total; from += turn) {
        if (base)
            b.step(from, turn);
        if (plain)
            p.step(from, turn);
    }
    if (base)
        b.print();
    if (plain)
        p.print();
    if (c.after)
        c.after();
}

size_t heapInUse()
{
    malloc_trim(0);
    const struct mallinfo2 mi = mallinfo2();
    // Large blocks are obtained by mmap and appear in hblkhd, not in uordblks, so the sum is
    // needed for all bytes in use.
    return mi.uordblks + mi.hblkhd;
}

// ---- The directory at 1 000 / 10 000 / 100 000 contacts ----

// A device tree with `count` generated contacts (every tenth with one of the staged photos), made
// once beside the binary and kept for the next runs (the callgrind run among them).
QString directoryTree(int count)
{
    const QString root = QCoreApplication::applicationDirPath() + QStringLiteral("/bench-data/contacts-%1").arg(count);
    const QString db = root + QString::fromLatin1(CContactDirectory::DevicePath());
    if (QFileInfo::exists(db + QStringLiteral(".done")))
        return root;
    QDir(root).removeRecursively();
    QDir().mkpath(root + QStringLiteral("/config/contacts/photo"));
    QFile::link(QStringLiteral(BASEUI_STAGED_SYSROOT) + QStringLiteral("/phone"), root + QStringLiteral("/phone"));
    const QString stagedPhotos = QStringLiteral(BASEUI_STAGED_SYSROOT) + QStringLiteral("/config/contacts/photo");
    QStringList photos;
    for (const QString& f : QDir(stagedPhotos).entryList({QStringLiteral("*.png")}, QDir::Files).mid(0, 20)) {
        QFile::copy(stagedPhotos + QLatin1Char('/') + f, root + QStringLiteral("/config/contacts/photo/") + f);
        photos << QStringLiteral("/config/contacts/photo/") + f;
    }
    QList<ContactRecord> records = ContactGen_Make(count, 0, QString());
    for (int i = 0; i < records.size(); ++i)
        records[i].strPhoto = (i % 10 == 0 && !photos.isEmpty()) ? photos[(i / 10) % photos.size()] : QString();
    Host_SetRoot(root);
    CContactDirectory::GetInstance().Reopen();
    CContactDirectory::GetInstance().AddMany(records);
    CContactDirectory::GetInstance().Reopen();
    QFile done(db + QStringLiteral(".done"));
    done.open(QIODevice::WriteOnly);
    return root;
}

const char* const kPlainDirectoryQuery =
    "SELECT name || char(10) || CASE WHEN mobile <> '' THEN mobile WHEN office <> '' THEN office ELSE other END"
    " FROM contacts ORDER BY sort_key, name, id";

// The plain directory: a QListView over a QSqlQueryModel of the same file and order, seven rows a
// screen as the phone's list, uniform item sizes.
struct PlainDirectory {
    std::unique_ptr<QListView> view;
    std::unique_ptr<QSqlQueryModel> model;
    void open()
    {
        model = std::make_unique<QSqlQueryModel>();
        model->setQuery(QSqlQuery(QString::fromLatin1(kPlainDirectoryQuery),
                                  QSqlDatabase::database(QStringLiteral("bench-plain"))));
        view = std::make_unique<QListView>(plainMainWindow());
        view->setGeometry(4, CMainWnd::kTitleHeight, 792, 480 - CMainWnd::kTitleHeight - CMainWnd::kSoftkeyHeight);
        view->setUniformItemSizes(true);
        view->setGridSize(QSize(770, (480 - CMainWnd::kTitleHeight - CMainWnd::kSoftkeyHeight) / 7));
        view->setModel(model.get());
        view->setCurrentIndex(model->index(0, 0));
        view->show();
        plainMainWindow()->activateWindow();
        (void)QTest::qWaitForWindowActive(plainMainWindow());
        view->setFocus();
        settle();
    }
    void close()
    {
        view.reset();
        model.reset();
        settle();
    }
};

CFrameList* directoryList()
{
    QWidget* top = UIManager_GetTopWindow();
    return top ? top->findChild<CFrameList*>() : nullptr;
}
// ---- The cases ----

// What the cases share: the library's sub menu and page of the run, plain Qt's shell.
struct Bench {
    CDlgSubMenu* menu = nullptr;
    PlainShell shell;
    QPointer<CDlgBaseSubPage> page;
    void openMenu() { menu = openSettingsSubMenu(); }
    void plainShell()
    {
        shell.make();
        shell.show();
    }
    void plainClose()
    {
        shell.window.reset();
        settle();
    }
};
Bench* g_bench = nullptr;
Bench& B()
{
    return *g_bench;
}

// A key to the focus widget, to the painted frame.
void pressFocus(int key)
{
    QWidget* target = QApplication::focusWidget();
    if (target)
        QTest::keyClick(target, static_cast<Qt::Key>(key));
    settle();
}

// Open a settings page of `rows` rows in the sub menu.
Case pageCase(const char* name, int rows, int runs)
{
    Case c{name, runs, {}, {}};
    c.base.setup = []() {
        focusMainWnd();
        B().openMenu();
    };
    c.base.run = [rows]() {
        B().menu->SetSubPage(new CBenchPage(rows), "OpenSubPage(language)", 0);
        settle();
    };
    c.base.teardown = closeAll;
    c.plain.setup = []() { B().plainShell(); };
    c.plain.run = [rows]() {
        QWidget* p = makePlainPage(rows, B().shell.pages);
        B().shell.pages->addWidget(p);
        B().shell.pages->setCurrentWidget(p);
        settle();
    };
    c.plain.teardown = []() { B().plainClose(); };
    return c;
}

// Open the sub menu with its first page.
Case subMenuCase()
{
    Case c{"submenu", 200, {}, {}};
    c.base.setup = focusMainWnd;
    c.base.run = []() { B().openMenu(); };
    c.base.teardown = closeAll;
    c.plain.run = []() {
        B().shell.make();
        QWidget* p = makePlainPage(7, B().shell.pages);
        B().shell.pages->addWidget(p);
        B().shell.window->show();
        settle();
    };
    c.plain.teardown = []() { B().plainClose(); };
    return c;
}

// Down and Up between the fields of a page; the step goes back before the last field.
struct Walk {
    int step = 0;
    int key() { return (step++ % 10) < 5 ? Qt::Key_Down : Qt::Key_Up; }
};

Case downCase()
{
    auto walk = std::make_shared<Walk>();
    Case c{"down", 400, {}, {}};
    c.group = 10;
    c.base.setup = [walk]() {
        focusMainWnd();
        B().openMenu();
        B().menu->SetSubPage(new CBenchPage(7), "OpenSubPage(language)", 0);
        settle();
        walk->step = 0;
    };
    // Ten steps a setup: five Down, five Up.
    c.base.run = [walk]() { pressFocus(walk->key()); };
    c.base.teardown = [walk]() {
        if (walk->step % 10 == 0)
            closeAll();
    };
    // Setup and teardown around ten runs.
    auto baseSetup = c.base.setup;
    c.base.setup = [baseSetup, walk]() {
        if (walk->step % 10 == 0)
            baseSetup();
    };
    auto plainKeys = std::make_shared<std::unique_ptr<PlainKeys>>();
    c.plain.setup = [walk, plainKeys]() {
        if (walk->step % 10 != 0)
            return;
        B().plainShell();
        QWidget* p = makePlainPage(7, B().shell.pages);
        B().shell.pages->addWidget(p);
        *plainKeys = std::make_unique<PlainKeys>(p);
        (*plainKeys)->watch();
        settle();
        p->findChild<QComboBox*>()->setFocus();
        settle();
    };
    c.plain.run = c.base.run;
    c.plain.teardown = [walk, plainKeys]() {
        if (walk->step % 10 == 0) {
            plainKeys->reset();
            B().plainClose();
        }
    };
    return c;
}

Case downPageCase()
{
    // On a 100-row page: Down from the sixth field to the seventh turns the page, Up turns it back.
    Case c{"down-page", 200, {}, {}};
    c.group = 2;
    auto state = std::make_shared<int>(0);
    c.base.setup = [state]() {
        if (*state % 2)
            return;
        focusMainWnd();
        B().openMenu();
        B().menu->SetSubPage(new CBenchPage(100), "OpenSubPage(language)", 0);
        settle();
        B().page = B().menu->GetCurrentSubPage();
        B().page->SetDefaultIndex(5);
        settle();
    };
    c.base.run = [state]() { pressFocus((*state)++ % 2 ? Qt::Key_Up : Qt::Key_Down); };
    c.base.teardown = [state]() {
        if (*state % 2 == 0)
            closeAll();
    };
    auto plainKeys = std::make_shared<std::unique_ptr<PlainKeys>>();
    c.plain.setup = [state, plainKeys]() {
        if (*state % 2)
            return;
        B().plainShell();
        QWidget* p = makePlainPage(100, B().shell.pages);
        B().shell.pages->addWidget(p);
        *plainKeys = std::make_unique<PlainKeys>(p);
        (*plainKeys)->watch();
        settle();
        // The sixth field, at the bottom of the first screen: five Down from the first.
        plainMainWindow()->activateWindow();
        (void)QTest::qWaitForWindowActive(plainMainWindow());
        p->findChild<QComboBox*>()->setFocus();
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        if (qEnvironmentVariableIsSet("BENCH_DEBUG"))
            std::fprintf(stderr, "focus %s\n",
                         QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "none");
        settle();
    };
    c.plain.run = c.base.run;
    c.plain.teardown = [state, plainKeys]() {
        if (*state % 2 == 0) {
            plainKeys->reset();
            B().plainClose();
        }
    };
    return c;
}

// Repaint of the sub menu with a 7-row page; plain Qt in the given style (null: the application's).
Case repaintCase(const char* name, QStyle* plainStyle)
{
    Case c{name, 400, {}, {}};
    c.base.setup = []() {
        B().openMenu();
        settle();
    };
    c.base.run = []() { B().menu->repaint(); };
    c.base.teardown = closeAll;
    c.plain.setup = [plainStyle]() {
        B().plainShell();
        QWidget* p = makePlainPage(7, B().shell.pages);
        B().shell.pages->addWidget(p);
        if (plainStyle) {
            B().shell.window->setStyle(plainStyle);
            for (QWidget* w : B().shell.window->findChildren<QWidget*>())
                w->setStyle(plainStyle);
        }
        settle();
    };
    c.plain.run = []() { B().shell.window->repaint(); };
    c.plain.teardown = []() { B().plainClose(); };
    return c;
}

Case mainMenuCase()
{
    // The main menu: its grid of icons over the background picture.
    Case c{"mainmenu", 400, {}, {}};
    c.base.setup = []() {
        BaseUI_CreateMenu("OpenMenu(menu_list.xml)", true);
        settle();
    };
    c.base.run = []() { UIManager_GetTopWindow()->repaint(); };
    c.base.teardown = closeAll;
    auto plainMain = std::make_shared<std::unique_ptr<QListWidget>>();
    c.plain.setup = [plainMain]() {
        auto grid = std::make_unique<QListWidget>(plainMainWindow());
        grid->setGeometry(0, 0, 800, 480);
        grid->setViewMode(QListView::IconMode);
        grid->setIconSize(QSize(96, 96));
        grid->setGridSize(QSize(199, 150));
        QPalette pal = grid->viewport()->palette();
        pal.setBrush(QPalette::Base,
                     QPixmap(Host_ResolvePath("/phone/resource/theme/WrenImage/common/general/Menu_bg.png"))
                         .scaled(grid->size()));
        grid->viewport()->setPalette(pal);
        for (const char* icon :
             {"Status", "Features", "Directory", "History", "Message", "Setting", "Display", "Sound"})
            grid->addItem(new QListWidgetItem(
                QIcon(Host_ResolvePath(
                    QStringLiteral("/phone/resource/theme/WrenImage/common/menu/%1.png").arg(QLatin1String(icon)))),
                QString::fromLatin1(icon)));
        grid->show();
        settle();
        *plainMain = std::move(grid);
    };
    // The list's own repaint leaves its viewport, where the icons are, alone.
    c.plain.run = [plainMain]() { (*plainMain)->viewport()->repaint(); };
    c.plain.teardown = [plainMain]() {
        plainMain->reset();
        settle();
    };
    if (qEnvironmentVariableIsSet("BENCH_DEBUG")) {
        c.plain.teardown = [plainMain]() {
            (*plainMain)->grab().save(QStringLiteral("/tmp/bench-main-plain.png"));
            plainMain->reset();
        };
        c.base.teardown = []() {
            GetMainWndInstance()->grab().save(QStringLiteral("/tmp/bench-main-base.png"));
            closeAll();
        };
    }
    return c;
}

Case keypadCase()
{
    // A keypad key in an edit with input methods, to its pre-edit shown.
    Case c{"keypad", 400, {}, {}};
    c.group = 50;
    c.peer = "a multi-tap event filter on a QLineEdit: the key's next letter as a QInputMethodEvent pre-edit marked "
             "as the library marks it (Text ink on the highlight at 30 % alpha), sent at once; a QTimer of 800 ms "
             "commits";
    auto edit = std::make_shared<std::unique_ptr<QLineEdit>>();
    auto tap = std::make_shared<std::unique_ptr<PlainMultiTap>>();
    auto count = std::make_shared<int>(0);
    auto makeEdit = [edit]() {
        *edit = std::make_unique<QLineEdit>();
        (*edit)->resize(300, 40);
        (*edit)->show();
        (*edit)->activateWindow();
        (void)QTest::qWaitForWindowActive(edit->get());
        (*edit)->setFocus();
        settle();
    };
    c.base.setup = [edit, count, makeEdit]() {
        if ((*count)++ % 50)
            return;
        makeEdit();
        qInstallIME(edit->get(), "abc");
    };
    c.base.run = [edit]() {
        QTest::keyClick(edit->get(), Qt::Key_2);
        settle();
    };
    c.base.teardown = [edit, count]() {
        if (*count % 50)
            return;
        qUninstallIME(edit->get());
        edit->reset();
    };
    c.plain.setup = [edit, tap, count, makeEdit]() {
        if ((*count)++ % 50)
            return;
        makeEdit();
        *tap = std::make_unique<PlainMultiTap>(edit->get());
    };
    c.plain.run = c.base.run;
    c.plain.teardown = [edit, tap, count]() {
        if (*count % 50)
            return;
        tap->reset();
        edit->reset();
    };
    return c;
}

// A screen of row texts (a settings page's labels and values, in English, German and Hebrew) drawn
// through the style's drawItemText; the peer draws the same texts through Fusion's (QPainter::drawText).
Case itemTextCase(QStyle* plainStyle)
{
    Case c{"item-text", 400, {}, {}};
    auto image = std::make_shared<QImage>(QSize(536, 340), QImage::Format_ARGB32_Premultiplied);
    static const char* const kTexts[] = {"Language",
                                         "English",
                                         "Time format",
                                         "24 hours",
                                         "Ring tone volume",
                                         "5",
                                         "Größe ändern",
                                         "Straße 12",
                                         "Paramètres réseau",
                                         "Ecran de veille",
                                         "\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d \xd7\xa2\xd7\x95\xd7\x9c\xd7\x9d",
                                         "\xd7\x93\xd7\xa0\xd7\x99 2",
                                         "A setting whose name is far too long for its row",
                                         "2/15"};
    auto draw = [image](const QStyle* style) {
        image->fill(QColor(230, 236, 244));
        QPainter p(image.get());
        QFont font = p.font();
        font.setPixelSize(22);
        p.setFont(font);
        p.setPen(Qt::black);
        QPalette pal;
        int y = 0;
        for (const char* t : kTexts) {
            style->drawItemText(&p, QRect(16, y, 240, 24), Qt::AlignLeft | Qt::AlignVCenter, pal, true,
                                QString::fromUtf8(t));
            y += 24;
        }
    };
    c.base.run = [draw]() { draw(QApplication::style()); };
    c.plain.run = [draw, plainStyle]() { draw(plainStyle); };
    c.peer = "the same 14 texts drawn into the same picture through Fusion's drawItemText (QPainter::drawText)";
    c.label = "draw a screen of 14 row texts (labels and values) through the style";
    return c;
}

// The IME text file (ime1) `times` over.
Case imeCase(const QByteArray& ime1, const char* name, int times, int runs)
{
    QByteArray bytes = ime1.left(2);
    for (int i = 0; i < times; ++i)
        bytes += ime1.mid(2);
    Case c{name, runs, {}, {}};
    c.base.run = [bytes]() {
        CIMETextReader reader;
        reader.Feed(reinterpret_cast<const unsigned char*>(bytes.constData()), static_cast<size_t>(bytes.size()));
        reader.Finish();
    };
    c.plain.run = [bytes]() { readPlainIme(bytes); };
    return c;
}

// The directory: opening the list, and turning a page in the middle of it, Right and Left
// (plain Qt: PageDown and PageUp in the list view), at 1 000, 10 000 and 100 000 contacts.
std::vector<Case> directoryCases()
{
    std::vector<Case> cases;
    auto plainDir = std::make_shared<PlainDirectory>();
    auto dirBefore = [](int count) {
        return [count]() {
            const QString root = directoryTree(count);
            Host_SetRoot(root);
            CContactDirectory::GetInstance().Reopen();
            CContactDirectory::GetInstance().Count();
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench-plain"));
            db.setDatabaseName(CContactDirectory::GetInstance().FilePath());
            db.open();
        };
    };
    auto dirAfter = []() {
        QSqlDatabase::database(QStringLiteral("bench-plain")).close();
        QSqlDatabase::removeDatabase(QStringLiteral("bench-plain"));
        CContactDirectory::GetInstance().Reopen();
        Host_SetRoot(QStringLiteral(BASEUI_STAGED_SYSROOT));
    };
    const QByteArray dirPeer =
        QByteArray("QListView (uniformItemSizes, grid 770x") +
        QByteArray::number((480 - CMainWnd::kTitleHeight - CMainWnd::kSoftkeyHeight) / 7) +
        ", two-line text: name and first number) over QSqlQueryModel on the same file: " + kPlainDirectoryQuery;
    for (int count : {1000, 10000, 100000}) {
        static std::vector<QByteArray> names;
        names.push_back("dir-open-" + QByteArray::number(count / 1000) + "k");
        Case open{names.back().constData(), 100, {}, {}};
        open.before = dirBefore(count);
        open.after = dirAfter;
        open.label = "open the directory list, " + QByteArray::number(count) + " contacts, to the painted frame";
        open.peer = dirPeer;
        open.base.setup = focusMainWnd;
        open.base.run = []() {
            Sim_OpenDirectory();
            settle();
        };
        open.base.teardown = closeAll;
        open.plain.run = [plainDir]() { plainDir->open(); };
        open.plain.teardown = [plainDir]() { plainDir->close(); };
        cases.push_back(open);

        names.push_back("dir-turn-" + QByteArray::number(count / 1000) + "k");
        Case turn{names.back().constData(), 200, {}, {}};
        turn.group = 20;
        turn.before = dirBefore(count);
        turn.after = dirAfter;
        turn.label = "turn a page (on and back) in the middle of " + QByteArray::number(count) + " contacts";
        turn.peer = dirPeer + "; PageDown / PageUp";
        auto step = std::make_shared<int>(0);
        const int middle = count / 2 / 7 * 7;
        turn.base.setup = [step, middle]() {
            if (*step % 20)
                return;
            focusMainWnd();
            Sim_OpenDirectory();
            settle();
            directoryList()->RefreshData(middle);
            settle();
        };
        turn.base.run = [step]() { pressFocus((*step)++ % 2 ? Qt::Key_Left : Qt::Key_Right); };
        turn.base.teardown = [step]() {
            if (*step % 20 == 0)
                closeAll();
        };
        turn.plain.setup = [step, middle, plainDir]() {
            if (*step % 20)
                return;
            plainDir->open();
            QSqlQueryModel* model = plainDir->model.get();
            while (model->rowCount() < middle + 20 && model->canFetchMore())
                model->fetchMore();
            plainDir->view->setCurrentIndex(model->index(middle, 0));
            plainDir->view->scrollTo(model->index(middle, 0), QAbstractItemView::PositionAtTop);
            settle();
        };
        turn.plain.run = [step]() { pressFocus((*step)++ % 2 ? Qt::Key_PageUp : Qt::Key_PageDown); };
        turn.plain.teardown = [step, plainDir]() {
            if (*step % 20 == 0)
                plainDir->close();
        };
        cases.push_back(turn);
    }
    return cases;
}

// Start-up to the first painted main menu, each side a process of its own (startup_base,
// startup_plain); not under callgrind, which run-bench.sh runs on the two programs instead.
std::vector<Case> startupCases()
{
    std::vector<Case> cases;
    auto rss = std::make_shared<std::map<char, std::vector<long>>>();
    auto startProcess = [rss](const char* program, char side) {
        return [rss, program, side]() {
            QProcess proc;
            proc.setProcessChannelMode(QProcess::SeparateChannels);
            proc.start(QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(program),
                       QStringList());
            proc.waitForFinished(30000);
            const QByteArray out = proc.readAllStandardOutput();
            const int at = out.indexOf("PAINTED ");
            if (at >= 0)
                (*rss)[side].push_back(out.mid(at + 8).trimmed().toLong());
        };
    };
    if (!RUNNING_ON_VALGRIND) {
        Case start{"startup", 20, {}, {}};
        start.label = "start-up to the first painted main menu (a process)";
        start.peer =
            "a QListWidget in icon mode (uniformItemSizes, the same 8 icons and background files), Qt alone linked";
        start.base.run = startProcess("startup_base", 'b');
        start.plain.run = startProcess("startup_plain", 'p');
        start.after = [rss]() {
            printCaseText("startup-rss", QByteArray(), QByteArray());
            for (char side : {'b', 'p'}) {
                std::vector<long>& v = (*rss)[side];
                std::sort(v.begin(), v.end());
                if (!v.empty())
                    std::printf("HEAP\tstartup-rss\t%c\t%ld\n", side, v[v.size() / 2] * 1024);
            }
        };
        cases.push_back(start);
    }
    return cases;
}

// Heap per settings row: a 1000-row page, shown, against the plain form of 1000 rows.
void measureHeap()
{
    const int rows = 1000;
    focusMainWnd();
    B().openMenu();
    size_t before = heapInUse();
    B().menu->SetSubPage(new CBenchPage(rows), "OpenSubPage(language)", 0);
    settle();
    const size_t base = heapInUse() - before;
    closeAll();
    B().plainShell();
    before = heapInUse();
    QWidget* p = makePlainPage(rows, B().shell.pages);
    B().shell.pages->addWidget(p);
    B().shell.pages->setCurrentWidget(p);
    settle();
    const size_t plain = heapInUse() - before;
    B().plainClose();
    printCaseText("heap", QByteArray(), QByteArray());
    std::printf("HEAP\theap\tb\t%.0f\n", double(base) / rows);
    std::printf("HEAP\theap\tp\t%.0f\n", double(plain) / rows);
}

// Heap the style's kept texts take a text (its layout, and the shown text before it): the fonts and
// glyphs warmed by ten texts, then 256 more (the layout cache's size) drawn once each.
void measureTextCacheHeap()
{
    QImage image(QSize(400, 40), QImage::Format_ARGB32_Premultiplied);
    auto drawAll = [&image](int from, int count) {
        QPainter p(&image);
        QFont font = p.font();
        font.setPixelSize(22);
        p.setFont(font);
        p.setPen(Qt::black);
        for (int i = from; i < from + count; ++i)
            QApplication::style()->drawItemText(&p, QRect(0, 0, 400, 40), Qt::AlignLeft | Qt::AlignVCenter, QPalette(),
                                                true, QStringLiteral("Setting number %1 of the page").arg(i));
    };
    drawAll(0, 10);
    const size_t before = heapInUse();
    drawAll(1000, 256); // 246 more kept: the ten first go as the cache fills
    const size_t after = heapInUse();
    printCaseText("text-cache", QByteArray(), QByteArray());
    std::printf("HEAP\ttext-cache\tb\t%.0f\n", double(after > before ? after - before : 0) / 246);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsEmpty("PHONE_ROOT"))
        Host_SetRoot(QStringLiteral(BASEUI_STAGED_SYSROOT));
    // As on the phone: the whole application draws with the library's style.
    QApplication::setStyle(new qVireoStyle);

    const char* only = nullptr;
    char sideOnly = 0; // for a profiler: one side alone
    int scale = 100;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--only") && i + 1 < argc)
            only = argv[++i];
        else if (!std::strcmp(argv[i], "--side") && i + 1 < argc)
            sideOnly = argv[++i][0];
        else if (!std::strcmp(argv[i], "--runs") && i + 1 < argc)
            scale = std::max(1, atoi(argv[++i]));
    }

    BaseUI_RegisterDlgClass();
    Sim_RegisterDirectory();
    // The sub menu's first entry opens a 7-row page.
    CDialogFactory::RegisterDialog(QStringLiteral("CDlgLanguage"), []() -> CBaseDialog* { return new CBenchPage(7); });
    CMainWnd* wnd = GetMainWndInstance();
    wnd->show();
    focusMainWnd();
    Bench bench;
    g_bench = &bench;

    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QFile imeFile(Host_ResolvePath("/phone/factory/ime/ime.txt"));
    QByteArray ime1;
    if (imeFile.open(QIODevice::ReadOnly))
        ime1 = imeFile.readAll();

    // The paths, one row each: the case's name and runs, its two sides in the function that makes it.
    std::vector<Case> cases = {
        pageCase("page7", 7, 200),
        pageCase("page100", 100, 60),
        pageCase("page1000", 1000, 15),
        subMenuCase(),
        downCase(),
        downPageCase(),
        repaintCase("repaint", nullptr),
        repaintCase("repaint-fusion", fusion.get()),
        mainMenuCase(),
        keypadCase(),
        itemTextCase(fusion.get()),
        imeCase(ime1, "ime-x1", 1, 2000),
        imeCase(ime1, "ime-x10", 10, 500),
        imeCase(ime1, "ime-x100", 100, 100),
    };
    for (const std::vector<Case>& more : {directoryCases(), startupCases()})
        cases.insert(cases.end(), more.begin(), more.end());

    for (Case& c : cases) {
        if (only && std::strcmp(only, c.name))
            continue;
        std::fprintf(stderr, "%s ...\n", c.name);
        measure(c, sideOnly != 'p', sideOnly != 'b', scale);
    }
    if (!RUNNING_ON_VALGRIND && (!only || !std::strcmp(only, "heap")))
        measureHeap();
    if (!RUNNING_ON_VALGRIND && (!only || !std::strcmp(only, "text-cache")))
        measureTextCacheHeap();
    return 0;
}
