// The first key after start against the tenth, with 10 000 and 100 000 contacts: the search
// table on the directory's search service, started as the phone starts (the index built in the
// background), and with the index left to the first key, beside QCompleter over the same names
// (sorted model, uniform rows, a popup of six) in the same run. Figures: GUI-thread CPU, total CPU
// (all threads) and wall time of a key, to the painted page.
#include "ContactGenerator.h"
#include "TalkUI/SearchWidget.h"
#include "ContactDirectory.h"
#include "HostPaths.h"
#include "SuperSearch.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {
double cpuMs(clockid_t clock)
{
    timespec ts{};
    clock_gettime(clock, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

struct Cost {
    double gui = 0, total = 0, wall = 0;
};

class CTimedTable : public CSearchTable
{
public:
    using CSearchTable::CSearchTable;
    QEventLoop* m_pLoop = nullptr;

protected:
    void OnTaskActionCallback(NS_TA::CTaskAction* pAction) override
    {
        CSearchTable::OnTaskActionCallback(pAction);
        if (m_pLoop)
            m_pLoop->quit();
    }
};

Cost key(CTimedTable& table, QWidget& window, const QString& k)
{
    const double g0 = cpuMs(CLOCK_THREAD_CPUTIME_ID), t0 = cpuMs(CLOCK_PROCESS_CPUTIME_ID);
    QElapsedTimer wall;
    wall.start();
    QEventLoop loop;
    table.m_pLoop = &loop;
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    table.Search(k, 0, false);
    loop.exec();
    table.m_pLoop = nullptr;
    window.repaint();
    return {cpuMs(CLOCK_THREAD_CPUTIME_ID) - g0, cpuMs(CLOCK_PROCESS_CPUTIME_ID) - t0, wall.nsecsElapsed() / 1e6};
}

Cost completerKey(QCompleter& completer, const QString& prefix)
{
    const double g0 = cpuMs(CLOCK_THREAD_CPUTIME_ID), t0 = cpuMs(CLOCK_PROCESS_CPUTIME_ID);
    QElapsedTimer wall;
    wall.start();
    completer.setCompletionPrefix(prefix);
    completer.complete();
    completer.popup()->repaint();
    QCoreApplication::processEvents();
    return {cpuMs(CLOCK_THREAD_CPUTIME_ID) - g0, cpuMs(CLOCK_PROCESS_CPUTIME_ID) - t0, wall.nsecsElapsed() / 1e6};
}

// Ten keys as a person types them, two names (the completer types their letters): each key finds
// contacts, the tenth too.
const char* const KEYS[10] = {"5", "52", "527", "5276", "52766", "6", "64", "645", "6455", "64553"};
const char* const LETTERS[10] = {"j", "ja", "jas", "jaso", "jason", "m", "mi", "mil", "mill", "mille"};

void print(const char* what, const Cost& c)
{
    std::printf("  %-58s %9.3f ms %9.3f ms %9.3f ms\n", what, c.gui, c.total, c.wall);
}

void run(int count, const QList<ContactRecord>& base)
{
    QTemporaryDir root;
    QFile::link(QStringLiteral(BASEUI_STAGED_SYSROOT) + QStringLiteral("/phone"),
                root.path() + QStringLiteral("/phone"));
    Host_SetRoot(root.path());
    CContactDirectory::GetInstance().Reopen();
    CContactDirectory::GetInstance().AddMany(base.mid(0, count));

    QWidget window;
    window.resize(300, 340);
    CTimedTable table(&window);
    table.setGeometry(0, 0, 285, 336);
    window.show();
    QCoreApplication::processEvents();

    std::printf("\n%d contacts                                                     GUI CPU    total CPU         wall\n",
                count);
    for (bool prepared : {false, true}) {
        // A new start: the worker's index is made anew (another region reads every number again).
        SuperSearch_WaitIdle();
        static int start = 0;
        // Each start on a directory the worker has not indexed yet: a changed file.
        ContactRecord extra;
        extra.strName = QStringLiteral("Start %1").arg(++start);
        CContactDirectory::GetInstance().Add(extra);
        QElapsedTimer ready;
        ready.start();
        if (prepared) {
            SuperSearch_Prepare();
            SuperSearch_WaitIdle(60000);
        }
        const double readyMs = ready.nsecsElapsed() / 1e6;
        Cost first = key(table, window, QString::fromLatin1(KEYS[0]));
        Cost tenth, later;
        for (int i = 1; i < 10; ++i) {
            tenth = key(table, window, QString::fromLatin1(KEYS[i]));
            later.gui += tenth.gui / 9;
            later.total += tenth.total / 9;
            later.wall += tenth.wall / 9;
        }
        if (prepared)
            std::printf("  index built at start, in the background: %.0f ms before the first key\n", readyMs);
        print(prepared ? "search table, first key (index built at start)"
                       : "search table, first key (index built by the key)",
              first);
        print(prepared ? "search table, tenth key (index built at start)"
                       : "search table, tenth key (index built by the key)",
              tenth);
        print(prepared ? "search table, keys 2-10 on average (index built at start)"
                       : "search table, keys 2-10 on average (index built by the key)",
              later);
    }
    SuperSearch_WaitIdle();

    // Plain Qt as an expert sets it up: a sorted model (binary search), uniform rows, six shown.
    QStringList names;
    for (const ContactRecord& r : base.mid(0, count))
        names << r.strName;
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    QLineEdit edit;
    edit.resize(300, 40);
    edit.show();
    QStringListModel model(names);
    QCompleter completer(&model);
    completer.setWidget(&edit);
    completer.setCaseSensitivity(Qt::CaseInsensitive);
    completer.setModelSorting(QCompleter::CaseInsensitivelySortedModel);
    completer.setMaxVisibleItems(6);
    if (auto* view = qobject_cast<QListView*>(completer.popup())) {
        view->setUniformItemSizes(true);
        view->setLayoutMode(QListView::Batched);
    }
    const Cost cFirst = completerKey(completer, QString::fromLatin1(LETTERS[0]));
    Cost cTenth, cLater;
    for (int i = 1; i < 10; ++i) {
        cTenth = completerKey(completer, QString::fromLatin1(LETTERS[i]));
        cLater.gui += cTenth.gui / 9;
        cLater.total += cTenth.total / 9;
        cLater.wall += cTenth.wall / 9;
    }
    completer.popup()->hide();
    print("QCompleter (sorted, uniform rows), first key", cFirst);
    print("QCompleter (sorted, uniform rows), tenth key", cTenth);
    print("QCompleter (sorted, uniform rows), keys 2-10 on average", cLater);
    CContactDirectory::GetInstance().Reopen();
    Host_SetRoot(QString());
}
}

int main(int argc, char** argv)
{
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& msg) {
        if (type != QtDebugMsg && !msg.contains(QLatin1String("This plugin does not support")))
            std::fprintf(stderr, "%s\n", qPrintable(msg));
    });
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("PHONE_LOG_LEVEL", "3");
    QApplication app(argc, argv);
    std::printf("bench_search_firstkey: the first and the tenth key, per key\n");
    const QList<ContactRecord> base = ContactGen_Make(100000, 0, QString());
    for (int count : {10000, 100000})
        run(count, base);
    return 0;
}
