// Contact search per keystroke, with 1 000, 10 000 and 100 000 contacts, to the painted page: the search
// table on the directory's search service (digits: names by keypad, initials, numbers) against
// plain Qt over the same names, in the same run: QCompleter with its popup (substring, sorted
// prefix) and a QSortFilterProxyModel substring filter in a QListView, each configured as a Qt
// developer would (uniform item sizes, a sorted model for the prefix search). The ratios compare
// the same letter keys typed on both sides; the digit keys are the phone's own and shown beside.
// Figures: GUI-thread CPU, total CPU (all threads) and wall time, per keystroke.
#include "ContactGenerator.h"
#include "TalkUI/SearchWidget.h"
#include "ContactDirectory.h"
#include "HostPaths.h"
#include "SuperSearch.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QSortFilterProxyModel>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_DUMP_STATS_AT(x)
#endif

namespace {
// Under callgrind (tools/run-bench.sh): the instructions of all threads of one block of keys,
// dumped as "key|<contacts>|<side>|<keys>".
void dumpKeys(int count, const char* side, int keys)
{
    const QByteArray tag =
        QByteArrayLiteral("key|") + QByteArray::number(count) + '|' + side + '|' + QByteArray::number(keys);
    CALLGRIND_DUMP_STATS_AT(tag.constData());
    Q_UNUSED(tag);
}

// Before a block: what every thread did so far (the worker's index build) goes to a dump of its own.
void startKeys()
{
    CALLGRIND_DUMP_STATS_AT("setup");
}

// Milliseconds of CPU time on the given clock, useful only as the difference of two readings.
// Seconds and nanoseconds are joined into one number: 2 s and 500 000 ns give 2000.5.
double cpuMs(clockid_t clock)
{
    timespec ts{};
    clock_gettime(clock, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// Paint events per keystroke, of every widget (the cells, the page control, the popup's viewport).
class PaintCounter : public QObject
{
public:
    int n = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++n;
        return false;
    }
};
PaintCounter* s_pPaints = nullptr;

// What a keystroke invalidated is painted, as the phone's event loop paints it: each side
// repaints what it marked as changed, no more (neither side is forced to repaint everything).
void paintPending()
{
    QCoreApplication::processEvents();
}

struct Cost {
    double gui = 0, total = 0, wall = 0;
    int n = 0;
    long paints = 0;
    void add(double g, double t, double w)
    {
        gui += g;
        total += t;
        wall += w;
        ++n;
    }
    double p() const { return n ? double(paints) / n : 0; }
    double g() const { return n ? gui / n : 0; }
    double t() const { return n ? total / n : 0; }
    double w() const { return n ? wall / n : 0; }
};

// The table with a way to wait for its answers (the event loop sleeps meanwhile).
class CTimedTable : public CSearchTable
{
public:
    using CSearchTable::CSearchTable;
    // Points at the loop of the keystroke being timed. That loop lives on keystroke's stack, so
    // the pointer is null at other times and a callback arriving then reaches no dead loop.
    QEventLoop* m_pLoop = nullptr;

protected:
    // The base class handles the answer before the loop is told to quit, so keystroke goes on to
    // paint only after that work is done.
    void OnTaskActionCallback(NS_TA::CTaskAction* pAction) override
    {
        CSearchTable::OnTaskActionCallback(pAction);
        if (m_pLoop)
            m_pLoop->quit();
    }
};

// One keystroke: the search starts, the answer is loaded and the page painted.
void keystroke(CTimedTable& table, QWidget& window, const QString& key, Cost& cost)
{
    const double g0 = cpuMs(CLOCK_THREAD_CPUTIME_ID), t0 = cpuMs(CLOCK_PROCESS_CPUTIME_ID);
    QElapsedTimer wall;
    wall.start();
    QEventLoop loop;
    table.m_pLoop = &loop;
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    const int paints = s_pPaints->n;
    table.Search(key, 0, false);
    loop.exec();
    table.m_pLoop = nullptr;
    Q_UNUSED(window);
    paintPending();
    cost.paints += s_pPaints->n - paints;
    cost.add(cpuMs(CLOCK_THREAD_CPUTIME_ID) - g0, cpuMs(CLOCK_PROCESS_CPUTIME_ID) - t0, wall.nsecsElapsed() / 1e6);
}

void filterKeystroke(QSortFilterProxyModel& filter, QListView& view, const QString& text, Cost& cost)
{
    const double g0 = cpuMs(CLOCK_THREAD_CPUTIME_ID), t0 = cpuMs(CLOCK_PROCESS_CPUTIME_ID);
    QElapsedTimer wall;
    wall.start();
    const int paints = s_pPaints->n;
    filter.setFilterFixedString(text);
    Q_UNUSED(view);
    paintPending();
    cost.paints += s_pPaints->n - paints;
    cost.add(cpuMs(CLOCK_THREAD_CPUTIME_ID) - g0, cpuMs(CLOCK_PROCESS_CPUTIME_ID) - t0, wall.nsecsElapsed() / 1e6);
}

void completerKeystroke(QCompleter& completer, const QString& prefix, Cost& cost)
{
    const double g0 = cpuMs(CLOCK_THREAD_CPUTIME_ID), t0 = cpuMs(CLOCK_PROCESS_CPUTIME_ID);
    QElapsedTimer wall;
    wall.start();
    const int paints = s_pPaints->n;
    completer.setCompletionPrefix(prefix);
    completer.complete();
    paintPending();
    cost.paints += s_pPaints->n - paints;
    cost.add(cpuMs(CLOCK_THREAD_CPUTIME_ID) - g0, cpuMs(CLOCK_PROCESS_CPUTIME_ID) - t0, wall.nsecsElapsed() / 1e6);
}

// Keystroke sequences: what a user types, as digits for the table and as letters for the completer.
const char* const DIGIT_KEYS[][6] = {
    {"5", "52", "527", "5276", "52766", nullptr}, // jason
    {"6", "68", "688", "6884", "68843", nullptr}, // mu(e)ller -> "muell" by keypad
    {"7", "77", "772", "7726", nullptr, nullptr}, // smit.. sp..
    {"0", "03", "030", "0301", "03012", nullptr}, // a number
    {"4", "42", "422", "4225", nullptr, nullptr}, // иван
};
const char* const LETTER_KEYS[][6] = {
    {"j", "ja", "jas", "jaso", "jason", nullptr}, {"m", "mu", "mul", "mull", "mulle", nullptr},
    {"s", "sm", "smi", "smit", nullptr, nullptr}, {"a", "an", "ann", "anna", "anna ", nullptr},
    {"и", "ив", "ива", "иван", nullptr, nullptr},
};

void run(int count, const QList<ContactRecord>& base, const QString& photoDir)
{
    QTemporaryDir root;
    QFile::link(QStringLiteral(BASEUI_STAGED_SYSROOT) + QStringLiteral("/phone"),
                root.path() + QStringLiteral("/phone"));
    Host_SetRoot(root.path());
    QDir().mkpath(root.path() + QStringLiteral("/config/contacts/photo"));
    // Every tenth contact has one of the photos (copied from the staged tree).
    QStringList photos;
    for (const QString& f : QDir(photoDir).entryList({QStringLiteral("*.png")}, QDir::Files).mid(0, 20)) {
        QFile::copy(photoDir + QLatin1Char('/') + f, root.path() + QStringLiteral("/config/contacts/photo/") + f);
        photos << QStringLiteral("/config/contacts/photo/") + f;
    }
    QList<ContactRecord> records = base.mid(0, count);
    for (int i = 0; i < records.size(); ++i)
        records[i].strPhoto = (i % 10 == 0 && !photos.isEmpty()) ? photos[(i / 10) % photos.size()] : QString();
    CContactDirectory::GetInstance().Reopen();
    QElapsedTimer fill;
    fill.start();
    CContactDirectory::GetInstance().AddMany(records);
    const qint64 fillMs = fill.elapsed();
    const qint64 dbSize = QFileInfo(CContactDirectory::GetInstance().FilePath()).size();

    QWidget window;
    window.resize(300, 340);
    CTimedTable table(&window);
    table.setGeometry(0, 0, 285, 336);
    window.show();
    QCoreApplication::processEvents();

    // The first query builds the service's index.
    Cost first;
    keystroke(table, window, QStringLiteral("5"), first);
    // A person types into a directory written a while ago: past the service's quiet time (2.5 s
    // without a write), its keys are answered from memory without the worker.
    QThread::msleep(2600);
    const int here = SuperSearch_AnsweredHere();
    Cost digits, letters;
    for (int round = 0; round < 3; ++round) {
        int n = digits.n;
        startKeys();
        for (const auto& seq : DIGIT_KEYS)
            for (const char* const* k = seq; *k; ++k)
                keystroke(table, window, QString::fromUtf8(*k), digits);
        dumpKeys(count, "table-digits", digits.n - n);
        n = letters.n;
        startKeys();
        for (const auto& seq : LETTER_KEYS)
            for (const char* const* k = seq; *k; ++k)
                keystroke(table, window, QString::fromUtf8(*k), letters);
        dumpKeys(count, "table-letters", letters.n - n);
    }
    SuperSearch_WaitIdle();
    const int answeredHere = SuperSearch_AnsweredHere() - here;

    // Plain Qt over the same names.
    QStringList names;
    for (const ContactRecord& r : records)
        names << r.strName;
    QLineEdit edit;
    edit.resize(300, 40);
    edit.show();
    QStringListModel unsortedModel(names);
    QCompleter substring(&unsortedModel);
    substring.setWidget(&edit);
    substring.setCaseSensitivity(Qt::CaseInsensitive);
    substring.setFilterMode(Qt::MatchContains);
    // Without it the popup lays out every match to size its rows.
    static_cast<QListView*>(substring.popup())->setUniformItemSizes(true);
    QStringList sortedNames = names;
    std::sort(sortedNames.begin(), sortedNames.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    QStringListModel sortedModel(sortedNames);
    QCompleter prefix(&sortedModel);
    prefix.setWidget(&edit);
    prefix.setCaseSensitivity(Qt::CaseInsensitive);
    prefix.setModelSorting(QCompleter::CaseInsensitivelySortedModel);
    static_cast<QListView*>(prefix.popup())->setUniformItemSizes(true);
    // A filter over the sorted names, shown in a list the size of the search table.
    QSortFilterProxyModel filterModel;
    filterModel.setSourceModel(&sortedModel);
    filterModel.setFilterCaseSensitivity(Qt::CaseInsensitive);
    QListView filterView;
    filterView.setUniformItemSizes(true);
    filterView.setModel(&filterModel);
    filterView.resize(285, 336);
    filterView.show();
    Cost subCost, preCost, filterCost;
    for (int round = 0; round < 3; ++round) {
        for (const auto& seq : LETTER_KEYS)
            for (const char* const* k = seq; *k; ++k)
                completerKeystroke(substring, QString::fromUtf8(*k), subCost);
        substring.popup()->hide();
        const int n = preCost.n;
        startKeys();
        for (const auto& seq : LETTER_KEYS)
            for (const char* const* k = seq; *k; ++k)
                completerKeystroke(prefix, QString::fromUtf8(*k), preCost);
        dumpKeys(count, "prefix-completer", preCost.n - n);
        prefix.popup()->hide();
        for (const auto& seq : LETTER_KEYS)
            for (const char* const* k = seq; *k; ++k)
                filterKeystroke(filterModel, filterView, QString::fromUtf8(*k), filterCost);
        filterModel.setFilterFixedString(QString());
    }

    std::printf("\n%d contacts (database %.1f MB, filled in %lld ms; first query with the index build: %.0f ms wall, "
                "%.0f ms CPU)\n",
                count, dbSize / 1e6, static_cast<long long>(fillMs), first.w(), first.t());
    std::printf("  %-52s %10s %10s %10s %8s\n", "per keystroke, to the painted page", "GUI CPU", "total CPU", "wall",
                "paints");
    auto line = [](const char* what, const Cost& c) {
        std::printf("  %-52s %7.3f ms %7.3f ms %7.3f ms %8.1f\n", what, c.g(), c.t(), c.w(), c.p());
    };
    std::printf("  (%d of %d table keys answered from memory, the others by the worker)\n", answeredHere,
                digits.n + letters.n);
    line("search table, digit keys (names, initials, numbers)", digits);
    line("search table, letter keys", letters);
    line("QCompleter, substring, with popup", subCost);
    line("QCompleter, sorted prefix, with popup", preCost);
    line("QSortFilterProxyModel substring, QListView", filterCost);
    std::printf(
        "  ratios (search table / peer, the same letter keys): GUI CPU %.2f of the substring completer, %.2f of "
        "the sorted prefix, %.2f of the substring filter; total CPU %.2f, %.2f, %.2f\n",
        letters.g() / subCost.g(), letters.g() / preCost.g(), letters.g() / filterCost.g(), letters.t() / subCost.t(),
        letters.t() / preCost.t(), letters.t() / filterCost.t());
    std::printf("  ratios (search table, digit keys / the same peers): total CPU %.2f, %.2f, %.2f\n",
                digits.t() / subCost.t(), digits.t() / preCost.t(), digits.t() / filterCost.t());
    CContactDirectory::GetInstance().Reopen();
    Host_SetRoot(QString());
}
}

int main(int argc, char** argv)
{
    // The offscreen platform's notes about the completer's popup say nothing about the figures.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& msg) {
        if (type != QtDebugMsg && !msg.contains(QLatin1String("This plugin does not support")))
            std::fprintf(stderr, "%s\n", qPrintable(msg));
    });
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("PHONE_LOG_LEVEL", "3");
    QApplication app(argc, argv);
    PaintCounter paints;
    s_pPaints = &paints;
    app.installEventFilter(&paints);
    const QString photoDir = QStringLiteral(BASEUI_STAGED_SYSROOT) + QStringLiteral("/config/contacts/photo");
    std::printf("bench_search: contact search per keystroke (averages over %d keystrokes a kind)\n", 3 * 23);
    std::printf(
        "peers: QCompleter over a QStringListModel of the names, case-insensitive, popup with uniformItemSizes: "
        "(a) MatchContains on the unsorted names, (b) prefix on the names sorted case-insensitively "
        "(CaseInsensitivelySortedModel); (c) QSortFilterProxyModel over the sorted names, setFilterFixedString, "
        "case-insensitive, in a QListView 285x336 with uniformItemSizes. All typed the same letter keys as the "
        "table's letter row. The directory was last written 2.6 s before the table's keys (a quiet directory). "
        "After each key every side paints what it invalidated (the event loop's own paint, "
        "no forced repaint of the whole window); 'paints' counts the paint events of a key.\n");
    // Sizes to run: the arguments (e.g. "10000"), else all three.
    QList<int> counts;
    for (int i = 1; i < argc; ++i)
        if (const int n = QByteArray(argv[i]).toInt(); n > 0)
            counts << qMin(n, 100000);
    if (counts.isEmpty())
        counts = {1000, 10000, 100000};
    const QList<ContactRecord> base = ContactGen_Make(*std::max_element(counts.begin(), counts.end()), 0, QString());
    for (int count : counts)
        run(count, base, photoDir);
    return 0;
}
