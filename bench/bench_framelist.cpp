// Page turns of a frame list whose source builds the rows of each page on demand, against a plain
// Qt widget that throws away and rebuilds seven child widgets per page. Prints the time ratio.
#include "BaseUI/FrameList.h"
#include "BaseUI/FrameListDelegate.h"
#include "HostPaths.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <cstdio>
#include <vector>

namespace {
const int TOTAL = 300;
// With seven rows a page, 300 rows make 43 pages, so 2000 turns wrap past the end many times and
// short last pages are part of the average.
const int TURNS = 2000;

class CRow : public CListItem
{
public:
    CRow() : CListItem(0) {}
};

class CSource : public CFrameListDelegate
{
public:
    void OnLoadData(CFrameListBase* pList, int nDataIndex, int nDataCount) override
    {
        // The old rows go first, so the list holds just the page asked for.
        pList->ClearContent(false);
        pList->SetTotalDataCount(TOTAL);
        // Both bounds matter on the last page: index 294 with a count of 7 gives rows 294 to 299,
        // six instead of seven.
        for (int i = nDataIndex; i < TOTAL && i < nDataIndex + nDataCount; ++i) {
            auto* row = new CRow;
            row->SetDataIndex(i);
            pList->AddItem(row, false);
            row->SetAction(this);
        }
    }
    void OnItemAction(CFrameListBase*, CListItem*, int) override {}
};

qint64 RunFrameList()
{
    CSource source;
    CFrameList list;
    list.resize(536, 336);
    source.SetFrameList(&list);
    // The first page is loaded before the clock starts, so the time covers page turns alone.
    list.RefreshData(0);
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < TURNS; ++i) {
        list.OnNextPage();
        // No event loop runs here, so objects given to deleteLater() would pile up; delivering
        // their deletion inside the timed loop makes each turn pay for it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return timer.nsecsElapsed();
}

qint64 RunBaseline()
{
    QWidget frame;
    frame.resize(536, 336);
    std::vector<QWidget*> rows;
    int start = 0;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < TURNS; ++i) {
        for (QWidget* w : rows)
            w->deleteLater();
        rows.clear();
        // Wraps to the first page once the next start would pass the end: 294 + 7 = 301, so 294 is
        // followed by 0.
        start = start + 7 >= TOTAL ? 0 : start + 7;
        for (int r = start; r < TOTAL && r < start + 7; ++r) {
            auto* w = new QWidget(&frame);
            w->setGeometry(0, (r - start) * 48, 536, 47);
            // The frame itself is never shown, so this paints nothing; the baseline measures
            // creating and destroying widgets.
            w->show();
            rows.push_back(w);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return timer.nsecsElapsed();
}
}

int main(int argc, char** argv)
{
    // Must be set before QApplication is constructed, which picks the platform plugin then; a
    // platform chosen by the caller is kept.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsEmpty("PHONE_ROOT"))
        Host_SetRoot(QStringLiteral(BASEUI_STAGED_SYSROOT));
    RunBaseline(); // warm up
    const qint64 base = RunBaseline();
    const qint64 list = RunFrameList();
    // Nanoseconds over 1000 and over the turns: 40 000 000 ns for 2000 turns is 20 us a turn. A
    // ratio above 1 means the frame list took longer than the baseline.
    std::printf("framelist page turn (%d turns, %d rows on demand): %.1f us/turn, baseline %.1f us/turn, ratio %.2f\n",
                TURNS, TOTAL, list / 1000.0 / TURNS, base / 1000.0 / TURNS, double(list) / double(base));
    return 0;
}
