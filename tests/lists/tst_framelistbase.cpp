// The host's paged list base and its rows: paging through a data source that builds rows on
// demand, selection, layout, the note label, bad input and the pointers between list, rows, sinks.
#include "AppLog.h"
#include "FrameListBase.h"
#include "ListPaging.h"

#include <QLabel>
#include <QPointer>
#include <QtTest>

namespace {
// The smallest row that can go on a page. It passes a fixed 0 to the base, so rows differ just by
// what a test sets on them: data index, action sink and size.
class CPlainRow : public CListItem
{
public:
    explicit CPlainRow(QWidget* parent = nullptr) : CListItem(0, parent) {}
};

// A data source of nTotal rows that makes the rows of each page as it is asked for them.
class CDemandSource : public IFrameListDelegate, public IListItemAction
{
public:
    // The total stays writable after construction, which lets noteLabelShowsOnlyOnAnEmptyPage grow
    // the source from 0 to 4 rows between two loads.
    explicit CDemandSource(int nTotal) : m_nTotal(nTotal) {}

    // Counts the turn past the last page and answers with m_bTakeLast. With false the list wraps
    // to the first page itself; with true the list leaves its page as it is and OnNextPage returns
    // false.
    bool OnLastPage() override
    {
        ++m_nLastHits;
        return m_bTakeLast;
    }
    bool OnFirstPage() override
    {
        ++m_nFirstHits;
        return m_bTakeFirst;
    }
    // Empties the page, sets the total and then adds new rows from nDataIndex up to the nearer of
    // the total and nDataIndex + nDataCount. With 303 rows, a load at 301 for 7 makes rows 301 and
    // 302; a start past the end makes none.
    void OnLoadData(CFrameListBase* pList, int nDataIndex, int nDataCount) override
    {
        ++m_nLoads;
        m_listRequests.append(nDataIndex);
        // The old rows have to go first, because the list refuses a row once its page is full.
        pList->ClearContent(false);
        pList->SetTotalDataCount(m_nTotal);
        for (int i = nDataIndex; i < m_nTotal && i < nDataIndex + nDataCount; ++i) {
            auto* row = new CPlainRow;
            // Set before AddItem, since the list gives a row without an index one of its own, as
            // detachKeepsRowsAndHidesThem checks.
            row->SetDataIndex(i);
            row->SetAction(this);
            pList->AddItem(row, false);
        }
        // -1 is a real choice, no selected row, so a different value has to mean that no call is
        // made.
        if (m_nSelectOnLoad != -2)
            pList->SelectByIndex(m_nSelectOnLoad);
    }
    bool IsFrameListAttach(CFrameListBase* pList) override { return pList == m_pList; }
    void OnFrameListDetach(CFrameListBase* pList) override
    {
        // A detach from some other list must not clear the pointer to the list now in use.
        if (pList == m_pList)
            m_pList = nullptr;
    }
    void OnFrameListAttach(CFrameListBase* pList) override { m_pList = pList; }

    void OnItemAction(CFrameListBase* pList, CListItem* pItem, int nAction) override
    {
        // Recorded before the reload below, while pItem is still on its page. The data index is
        // stored instead of the row, so the record can be checked after the row is deleted; a null
        // row is stored as -1.
        m_listActions.append({pList, pItem ? pItem->GetDataIndex() : -1, nAction});
        if (m_bReloadOnClick && pList)
            pList->RefreshData(pList->GetPageDataIndex()); // releases the clicked row
    }

    struct Action {
        CFrameListBase* list;
        int dataIndex;
        int action;
    };
    int m_nTotal;
    CFrameListBase* m_pList = nullptr;
    int m_nLoads = 0, m_nLastHits = 0, m_nFirstHits = 0;
    bool m_bTakeLast = false, m_bTakeFirst = false, m_bReloadOnClick = false;
    int m_nSelectOnLoad = -2; // -2: leave the selection to the list
    // Start index of each load in order, which tells a load at 21 followed by one at 14 from a
    // single load at 14.
    QList<int> m_listRequests;
    QList<Action> m_listActions;
};

// Lists the data indexes in page order, so that one comparison with Range checks the number of
// rows, their order and their content.
QList<int> ShownIndexes(const CFrameListBase& list)
{
    QList<int> out;
    for (CListItem* row : list.GetListItem())
        out.append(row->GetDataIndex());
    return out;
}

QList<int> Range(int first, int count)
{
    QList<int> out;
    for (int i = 0; i < count; ++i)
        out.append(first + i);
    return out;
}

// Objects released with deleteLater die when their DeferredDelete event is handled, and a running
// test function does not return to the event loop by itself. Sending these events here lets a test
// check what is left.
void FlushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
}

// Tests that need a list build their own, so nothing passes from one to the next except the host
// log, which badInputGivesClearResults clears first. QtTest runs a slot once for each row that its
// _data partner adds.
class TestFrameListBase : public QObject
{
    Q_OBJECT
private slots:
    // In next and pre, -1 means there is no such page. 15 rows at 7 per page start at 0, 7 and 14:
    // three pages, nothing after 14, and 7 before it.
    void pagingArithmetic_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("perPage");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("next");
        QTest::addColumn<int>("pre");
        QTest::addColumn<int>("last");
        QTest::newRow("15 at 7, first page") << 15 << 7 << 0 << 3 << 7 << -1 << 14;
        QTest::newRow("15 at 7, last page") << 15 << 7 << 14 << 3 << -1 << 7 << 14;
        QTest::newRow("14 at 7, second page is last") << 14 << 7 << 7 << 2 << -1 << 0 << 7;
        QTest::newRow("7 at 7, one page") << 7 << 7 << 0 << 1 << -1 << -1 << 0;
        QTest::newRow("empty list") << 0 << 7 << 0 << 0 << -1 << -1 << 0;
        // A start off the page grid moves by a whole page and is not rounded: 9 + 7 = 16 and 9 - 7
        // = 2. From 3 a step back would give -4, so it stops at 0, whereas from 0 there is no
        // previous page.
        QTest::newRow("odd start 9 goes back to 2") << 30 << 7 << 9 << 5 << 16 << 2 << 28;
        QTest::newRow("odd start 3 goes back to 0") << 30 << 7 << 3 << 5 << 10 << 0 << 28;
        QTest::newRow("no page size") << 15 << 0 << 0 << 0 << -1 << -1 << 0;
        // Rounding up with (total + perPage - 1) / perPage would overflow here. With a 32-bit int
        // the total is 7 * 306783378 + 1, so there are 306783379 pages and the last holds one row.
        QTest::newRow("huge total does not overflow")
            << INT_MAX << 7 << 0 << INT_MAX / 7 + 1 << 7 << -1 << (INT_MAX - 1) / 7 * 7;
    }
    void pagingArithmetic()
    {
        QFETCH(int, total);
        QFETCH(int, perPage);
        QFETCH(int, start);
        QFETCH(int, pages);
        QFETCH(int, next);
        QFETCH(int, pre);
        QFETCH(int, last);
        QCOMPARE(ListPaging::PageCount(total, perPage), pages);
        QCOMPARE(ListPaging::NextPageStart(start, total, perPage), next);
        QCOMPARE(ListPaging::PrePageStart(start, perPage), pre);
        QCOMPARE(ListPaging::LastPageStart(total, perPage), last);
    }

    // A few hundred rows built on demand: which rows are on screen after each turn, wrap-around
    // at both ends, and no row of an old page left behind.
    void pagingThroughOnDemandSource()
    {
        // 303 rows at 7 per page make 43 full pages and a 44th with 2 rows. The source is declared
        // before the list so that the list dies first and can still tell its source to detach.
        CDemandSource source(303);
        CFrameListBase list;
        list.resize(400, 7 * 40);
        list.SetMaxPageItemCount(7);
        list.SetDelegate(&source);
        QCOMPARE(source.m_pList, &list);
        QVERIFY(list.RefreshData(0));
        QCOMPARE(ShownIndexes(list), Range(0, 7));

        // Page 0 is already shown, so 43 turns lead to the start 43 * 7 = 301, where qMin cuts the
        // expected row count to 303 - 301 = 2.
        for (int page = 1; page < 44; ++page) {
            QVERIFY(list.OnNextPage());
            const int first = page * 7;
            QCOMPARE(ShownIndexes(list), Range(first, qMin(7, 303 - first)));
            QCOMPARE(list.GetPageDataIndex(), first);
        }
        QCOMPARE(ShownIndexes(list), Range(301, 2)); // the short last page
        // Arriving on the last page must not call the hook; the turn beyond it does.
        QCOMPARE(source.m_nLastHits, 0);
        QVERIFY(list.OnNextPage());
        QCOMPARE(source.m_nLastHits, 1);
        QCOMPARE(ShownIndexes(list), Range(0, 7)); // wrapped to the first page
        QVERIFY(list.OnPrePage());
        QCOMPARE(source.m_nFirstHits, 1);
        QCOMPARE(ShownIndexes(list), Range(301, 2)); // and back to the last
        QVERIFY(list.OnPrePage());
        // 301 - 7 = 294: the step back uses the page size, not the 2 rows that were on screen.
        QCOMPARE(ShownIndexes(list), Range(294, 7));

        // Released rows may still be children of the list until their deferred deletion has run,
        // so counting before the flush would prove nothing.
        FlushDeletes();
        QCOMPARE(list.findChildren<CListItem*>().size(), 7); // released rows are gone
    }

    // With 10 rows at 7 per page, the start 7 is the last page and holds rows 7 to 9. Both hooks
    // answer true here, so neither end may wrap.
    void hooksTakeOverAtTheEnds()
    {
        CDemandSource source(10);
        source.m_bTakeLast = true;
        source.m_bTakeFirst = true;
        CFrameListBase list;
        list.SetMaxPageItemCount(7);
        list.SetDelegate(&source);
        list.RefreshData(7);
        // Kept for comparison, because the same rows on screen would not show whether the page had
        // been loaded again.
        const int loads = source.m_nLoads;
        QVERIFY(!list.OnNextPage());
        QCOMPARE(source.m_nLoads, loads);
        QCOMPARE(ShownIndexes(list), Range(7, 3));
        list.RefreshData(0);
        QVERIFY(!list.OnPrePage());
        QCOMPARE(ShownIndexes(list), Range(0, 7));
    }

    // The expected value is a place on the page, not a data index: the page starts at 7, so place
    // 3 is data row 10. In the last row the source's -1 has to win over the default selection.
    void defaultSelectionAfterLoad_data()
    {
        QTest::addColumn<bool>("defaultSelect");
        QTest::addColumn<int>("sourceChoice");
        QTest::addColumn<int>("expected");
        QTest::newRow("default select") << true << -2 << 0;
        QTest::newRow("no default select") << false << -2 << -1;
        QTest::newRow("source selects row 3") << true << 3 << 3;
        QTest::newRow("source selects nothing on purpose") << true << -1 << -1;
    }
    void defaultSelectionAfterLoad()
    {
        QFETCH(bool, defaultSelect);
        QFETCH(int, sourceChoice);
        QFETCH(int, expected);
        CDemandSource source(20);
        source.m_nSelectOnLoad = sourceChoice;
        CFrameListBase list;
        list.SetDefaultSelect(defaultSelect);
        list.SetDelegate(&source);
        list.RefreshData(7);
        QCOMPARE(list.GetSelectIndex(), expected);
        // Checks the rows' own flags against the list's index: one row is marked, or none when the
        // index is -1.
        int selected = 0;
        for (CListItem* row : list.GetListItem())
            selected += row->IsSelected() ? 1 : 0;
        QCOMPARE(selected, expected < 0 ? 0 : 1);
        if (expected >= 0)
            QVERIFY(list.GetItemByIndex(expected)->IsSelected());
    }

    // A source that asks for another page from inside a load (here: a page past the end moved
    // back to the last one) gets it after that load, never nested in it; one that asks on every
    // load is stopped, not followed until the stack runs out.
    void loadAskedForDuringALoad_data()
    {
        QTest::addColumn<bool>("always");
        QTest::newRow("once, to the last page") << false;
        QTest::newRow("on every load") << true;
    }
    void loadAskedForDuringALoad()
    {
        QFETCH(bool, always);
        // Does the normal load and then asks for another page before returning. The depth goes up
        // on entry and down on exit, so a maximum of 1 proves that the loads ran one after the
        // other.
        class CAskingSource : public CDemandSource
        {
        public:
            using CDemandSource::CDemandSource;
            void OnLoadData(CFrameListBase* pList, int nDataIndex, int nDataCount) override
            {
                ++m_nDepth;
                m_nMaxDepth = std::max(m_nMaxDepth, m_nDepth);
                CDemandSource::OnLoadData(pList, nDataIndex, nDataCount);
                // Going back and forth between 0 and 7 asks for a different page each time, so the
                // source never ends the chain and the list has to.
                if (m_bAlways)
                    pList->RefreshData(nDataIndex == 0 ? 7 : 0);
                else if (nDataIndex >= m_nTotal)
                    pList->RefreshData(ListPaging::LastPageStart(m_nTotal, nDataCount));
                --m_nDepth;
            }
            bool m_bAlways = false;
            int m_nDepth = 0, m_nMaxDepth = 0;
        };
        CAskingSource source(17);
        source.m_bAlways = always;
        CFrameListBase list;
        list.SetDefaultSelect(true);
        list.SetDelegate(&source);
        // 21 lies past the end of 17 rows, so that load adds no row and asks for the last page
        // start, 14.
        QVERIFY(list.RefreshData(always ? 0 : 21));
        QCOMPARE(source.m_nMaxDepth, 1);
        if (always) {
            // The list has to give up after five loads, the first one included; this number must
            // follow if its limit changes.
            QCOMPARE(source.m_nLoads, 5);
        } else {
            QCOMPARE(source.m_listRequests, (QList<int>{21, 14}));
            QCOMPARE(ShownIndexes(list), Range(14, 3));
            // The default selection has to land on the page that was loaded last, whose first row
            // is data row 14.
            QCOMPARE(list.GetSelectItem()->GetDataIndex(), 14);
        }
        // The list loads normally afterwards.
        source.m_bAlways = false;
        // Having stopped a chain, the list must not act as if a load were still running.
        QVERIFY(list.RefreshData(7));
        QCOMPARE(ShownIndexes(list), Range(7, 7));
    }

    void selectionByIndexAndDataIndex()
    {
        CDemandSource source(20);
        CFrameListBase list;
        list.SetDelegate(&source);
        list.RefreshData(7);
        // The page holds data rows 7 to 13, so data row 10 is at place 10 - 7 = 3.
        list.SelectByDataIndex(10);
        QCOMPARE(list.GetSelectIndex(), 3);
        list.GetItemByIndex(5)->SetSelect(true); // a row selecting itself goes through the list
        QCOMPARE(list.GetSelectIndex(), 5);
        QVERIFY(!list.GetItemByIndex(3)->IsSelected());
        list.SelectByDataIndex(2); // another page: nothing
        QCOMPARE(list.GetSelectIndex(), -1);
        QVERIFY(!list.GetItemByIndex(5)->IsSelected());
        list.SetSelectedIndex(9); // out of range: nothing
        QCOMPARE(list.GetSelectIndex(), -1);
        // Both sides of the page's end: 13 is its last row, at place 6, and 14 already belongs to
        // the next page.
        QCOMPARE(list.GetIndexByDataIndex(13), 6);
        QCOMPARE(list.GetIndexByDataIndex(14), -1);
        QCOMPARE(list.GetIndexByDataIndex(-1), -1);
        QVERIFY(!list.GetItemByIndex(-1));
        QVERIFY(!list.GetItemByIndex(7));
        QCOMPARE(list.GetItemByDataIndex(12), list.GetItemByIndex(5));
    }

    void navigationKeysPageAtTheEnds()
    {
        CDemandSource source(17);
        CFrameListBase list;
        list.SetDefaultSelect(true);
        list.SetDelegate(&source);
        list.RefreshData(0);
        // Default selection starts the page at row 0, so six steps reach the bottom row of a page
        // of 7.
        for (int i = 0; i < 6; ++i)
            QTest::keyClick(&list, Qt::Key_Down);
        QCOMPARE(list.GetSelectItem()->GetDataIndex(), 6);
        QTest::keyClick(&list, Qt::Key_Down); // bottom row: next page, first row
        QCOMPARE(list.GetPageDataIndex(), 7);
        QCOMPARE(list.GetSelectItem()->GetDataIndex(), 7);
        QTest::keyClick(&list, Qt::Key_Up); // top row: previous page, last row
        QCOMPARE(list.GetPageDataIndex(), 0);
        // The default selection alone would leave the top row selected after the load, so going up
        // has to move it to the bottom row, data row 6.
        QCOMPARE(list.GetSelectItem()->GetDataIndex(), 6);
        list.SelectByIndex(0);
        QTest::keyClick(&list, Qt::Key_Up); // first page: wraps to the short last page
        QCOMPARE(ShownIndexes(list), Range(14, 3));
        QCOMPARE(list.GetSelectItem()->GetDataIndex(), 16);

        // The page's filter hands keys to the list the same way.
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        // Down from data row 16, the very last, wraps to row 0. The filter returns true for a key
        // it used up and false for one it leaves to others, as with the digit below.
        QVERIFY(list.eventFilter(&list, &down));
        QCOMPARE(list.GetSelectItem()->GetDataIndex(), 0);
        QKeyEvent other(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier);
        QVERIFY(!list.eventFilter(&list, &other));
    }

    void rowClickReachesSinkEvenWhenItReloads()
    {
        CDemandSource source(10);
        source.m_bReloadOnClick = true;
        CFrameListBase list;
        list.resize(300, 280);
        list.SetDelegate(&source);
        list.RefreshData(0);
        // A QPointer turns null when its object is destroyed, so the row's end can be checked
        // without touching freed memory.
        QPointer<CListItem> row = list.GetItemByIndex(2);
        QTest::mouseClick(row.data(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(source.m_listActions.size(), 1);
        QCOMPARE(source.m_listActions[0].list, &list);
        QCOMPARE(source.m_listActions[0].dataIndex, 2);
        QCOMPARE(source.m_listActions[0].action, int(LIST_ITEM_ACTION_CLICK));
        FlushDeletes();
        QVERIFY(row.isNull()); // released by the reload, after its click finished
        QCOMPARE(ShownIndexes(list), Range(0, 7));

        // A press released outside the row is no click.
        CListItem* other = list.GetItemByIndex(1);
        // QTest sends both events straight to the row, so it gets the release although x = -20
        // lies outside it. It has to drop its pressed state and report nothing.
        QTest::mousePress(other, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QVERIFY(other->IsDown());
        QTest::mouseRelease(other, Qt::LeftButton, Qt::NoModifier, QPoint(-20, 5));
        QVERIFY(!other->IsDown());
        QCOMPARE(source.m_listActions.size(), 1);
    }

    void rowNeverCallsDeadSinkOrDeadList()
    {
        // A sink that is a QObject is forgotten when it dies.
        struct CObjectSink : QObject, IListItemAction {
            int hits = 0;
            void OnItemAction(CFrameListBase*, CListItem*, int) override { ++hits; }
        };
        auto* sink = new CObjectSink;
        CPlainRow row;
        row.SetAction(sink);
        QVERIFY(row.DoAction(LIST_ITEM_ACTION_DETAIL));
        QCOMPARE(sink->hits, 1);
        delete sink;
        // With its sink gone the row gives back null, and DoAction returns false to show that
        // nobody took the action.
        QVERIFY(!row.GetAction());
        QVERIFY(!row.DoAction(LIST_ITEM_ACTION_CLICK));

        // A row outliving its list drops the list.
        auto* list = new CFrameListBase;
        auto* kept = new CPlainRow;
        list->AddItem(kept);
        // Without a parent the row is not deleted along with the list's children. It still belongs
        // to the list's page, so the row's link to its list is separate from Qt ownership.
        kept->setParent(nullptr);
        QCOMPARE(kept->GetFrameList(), list);
        delete list;
        QVERIFY(!kept->GetListDelegate());
        kept->SetSelect(true); // no list: own state only
        QVERIFY(kept->IsSelected());
        kept->SetDataIndex(4);
        delete kept;
    }

    void rowDeletedElsewhereLeavesThePage()
    {
        CDemandSource source(7);
        CFrameListBase list;
        list.SetDelegate(&source);
        list.RefreshData(0);
        list.SelectByIndex(4);
        // Deleting the row directly, not through the list, moves the later rows up: data row 4
        // goes from place 4 to place 3, and the selected index has to follow it.
        delete list.GetItemByIndex(2);
        QCOMPARE(ShownIndexes(list), QList<int>({0, 1, 3, 4, 5, 6}));
        QCOMPARE(list.GetSelectItem()->GetDataIndex(), 4); // the selection follows its row
        // Place 3 now holds data row 4, the selected one, so its release must clear the selection.
        // Of 7 rows, 5 stay.
        list.GetItemByIndex(3)->Release();
        QCOMPARE(list.GetSelectIndex(), -1);
        QCOMPARE(list.GetTotalItemCount(), 5);
    }

    // The source outlives the list here, so the list's destructor has to call OnFrameListDetach or
    // the source would keep a pointer to freed memory.
    void listDyingFirstDetachesItsSource()
    {
        CDemandSource source(7);
        auto* list = new CFrameListBase;
        list->SetDelegate(&source);
        QCOMPARE(source.m_pList, list);
        delete list;
        QVERIFY(!source.m_pList);
    }

    void badInputGivesClearResults()
    {
        // Without this, the search for the message below could match one logged by an earlier
        // test.
        HostLog_Clear();
        CDemandSource source(3); // outlives the list
        CFrameListBase list;
        QVERIFY(!list.RefreshData(0)); // no data source
        QVERIFY(!list.AddItem(nullptr));
        list.SetTotalDataCount(-5);
        QCOMPARE(list.GetTotalDataCount(), 0);
        list.SetMaxPageItemCount(-1);
        QCOMPARE(list.GetMaxPageItemCount(), 7);
        QVERIFY(!list.DelItemByIndex(-1));
        QVERIFY(!list.DelItemByIndex(0));
        QVERIFY(!list.DelItemByDataIndex(3));
        list.SetContentPos(-4, 16);
        // Both start at -1, which is neither expected result, so a value that was never written
        // would fail.
        int left = -1, right = -1;
        list.GetContentPos(left, right);
        QCOMPARE(left, 0);
        QCOMPARE(right, 16);
        QVERIFY(HostLog_Contains("negative count"));

        list.SetDelegate(&source);
        QVERIFY(list.RefreshData(-3));
        // The negative start is raised to 0 before the source sees it.
        QCOMPARE(source.m_listRequests.last(), 0);

        // A full page and a row twice are refused.
        list.SetMaxPageItemCount(3);
        list.RefreshData(0);
        // Its parent is the list, so the refused row is still freed.
        auto* extra = new CPlainRow(&list);
        QVERIFY(!list.AddItem(extra));
        QVERIFY(!list.AddItem(list.GetItemByIndex(0)));
        QCOMPARE(list.GetTotalItemCount(), 3);
    }

    void detachKeepsRowsAndHidesThem()
    {
        CFrameListBase list;
        list.show();
        CPlainRow a, b;
        a.SetDataIndex(5);
        QVERIFY(list.AddItem(&a));
        QVERIFY(list.AddItem(&b));
        QCOMPARE(b.GetDataIndex(), 1); // a row without an index takes its page place
        QVERIFY(a.isVisibleTo(&list));
        list.SelectByIndex(1);
        // Detaching hands the rows back without deleting them, which rows on the stack need. The
        // true argument also hides them, and they stay children of the list.
        list.DetachAllItem(true);
        QCOMPARE(list.GetTotalItemCount(), 0);
        QCOMPARE(list.GetSelectIndex(), -1);
        QVERIFY(!a.GetListDelegate());
        QVERIFY(a.isHidden());
        QCOMPARE(a.parentWidget(), &list);
        a.setParent(nullptr);
        b.setParent(nullptr);
    }

    void rowsSpreadOverThePage()
    {
        CFrameListBase list;
        list.resize(300, 7 * 47 + 6);
        list.SetMaxPageItemCount(7);
        list.SetItemSpace(1);
        list.SetFrameMargin(4, 10, 6);
        CPlainRow shared, fixed, after;
        fixed.setFixedHeight(30);
        list.AddItem(&shared);
        list.AddItem(&fixed);
        list.AddItem(&after);
        list.AdjustChildWidget();
        // The height is 7 * 47 + 6 = 335, so the share is (335 - 10 - 6) / 7 = 45, remainder
        // dropped. It is divided by the page size and not by the 3 rows present, so rows on a
        // short page do not grow.
        const int share = (list.height() - 10 - 6) / 7;
        QCOMPARE(shared.geometry(), QRect(4, 10, 290, share));
        // The fixed row starts at 10 + 45 + 1 = 56 and keeps its 30 pixels; the next starts at 56
        // + 30 + 1 = 87. The width is 300 - 4 - 6 = 290.
        QCOMPARE(fixed.geometry(), QRect(4, 10 + share + 1, 290, 30));
        QCOMPARE(after.geometry(), QRect(4, 10 + share + 1 + 31, 290, share));
        list.DetachAllItem();
        shared.setParent(nullptr);
        fixed.setParent(nullptr);
        after.setParent(nullptr);
    }

    void noteLabelShowsOnlyOnAnEmptyPage()
    {
        CDemandSource source(0);
        CFrameListBase list;
        list.resize(300, 200);
        list.SetDelegate(&source);
        list.RefreshData(0);
        QVERIFY(!list.findChild<QLabel*>()); // no note text, no label
        list.SetNote(QStringLiteral("None"));
        auto* note = list.findChild<QLabel*>();
        QVERIFY(note);
        // The list itself is never shown, so isVisible would be false in any case; isVisibleTo
        // tells whether the label would appear with its list.
        QVERIFY(note->isVisibleTo(&list));
        QCOMPARE(note->text(), QStringLiteral("None"));
        source.m_nTotal = 4;
        list.RefreshData(0);
        QVERIFY(!note->isVisibleTo(&list));
        list.ClearContent(true);
        QVERIFY(note->isVisibleTo(&list));
    }
};

// The Q_OBJECT class is defined in a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(TestFrameListBase)
#include "tst_framelistbase.moc"
