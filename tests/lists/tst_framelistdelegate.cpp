// Frame list delegates: attach and detach rules (no list left with a dead delegate, no row with a
// dead sink), RefreshFrameList rounding, and the index arithmetic for subclasses.
#include "BaseUI/FrameList.h"
#include "BaseUI/FrameListDelegate.h"

#include <QtTest>

namespace {
class CRow : public CListItem
{
public:
    CRow() : CListItem(0) {}
};

class CSource : public CFrameListDelegate
{
public:
    // Serves up to nDataCount of a fixed 30 rows and notes the start of each load, so a test can
    // see whether the source was reached and with which index.
    void OnLoadData(CFrameListBase* pList, int nDataIndex, int nDataCount) override
    {
        m_listLoads.append(nDataIndex);
        pList->ClearContent(false);
        pList->SetTotalDataCount(30);
        for (int i = nDataIndex; i < 30 && i < nDataIndex + nDataCount; ++i) {
            auto* row = new CRow;
            row->SetDataIndex(i);
            pList->AddItem(row);
            // The source is also the sink of its rows, so when it leaves a list, the rows still on
            // that page have to lose this pointer too.
            row->SetAction(this);
        }
    }
    void OnItemAction(CFrameListBase*, CListItem*, int) override { ++m_nActions; }
    QList<int> m_listLoads;
    int m_nActions = 0;
};
}

class TestFrameListDelegate : public QObject
{
    Q_OBJECT
private slots:
    // Whichever side makes the connection, both must end up knowing each other: the list its
    // delegate and the delegate its list.
    void wiringFromEitherSide()
    {
        CSource viaDelegate, viaList;
        CFrameList a, b;
        viaDelegate.SetFrameList(&a);
        // The cast selects the interface part of the object, so both sides of the comparison have
        // the same pointer type.
        QCOMPARE(a.GetFrameDelegate(), static_cast<IFrameListDelegate*>(&viaDelegate));
        QCOMPARE(viaDelegate.GetFrameList(), &a);
        b.SetDelegate(&viaList);
        QCOMPARE(b.GetFrameDelegate(), static_cast<IFrameListDelegate*>(&viaList));
        QVERIFY(viaList.IsAttach(&b));
        QVERIFY(viaList.IsFrameListAttach(&b));
        QVERIFY(!viaList.IsAttach(nullptr));
    }

    // Setting the list that is already set must not detach it first, since that would take the
    // sink off the rows already loaded.
    void setFrameListAgainDoesNotReset()
    {
        CSource source;
        CFrameList list;
        source.SetFrameList(&list);
        list.RefreshData(0);
        source.SetFrameList(&list);
        QVERIFY(list.GetItemByIndex(0)->GetAction());
        QCOMPARE(list.GetFrameDelegate(), source.GetDelegate());
    }

    // Null names no list, so neither call may touch the connection that exists.
    void attachNullKeepsTheList()
    {
        CSource source;
        CFrameList list;
        source.SetFrameList(&list);
        source.Attach(nullptr);
        QCOMPARE(source.GetFrameList(), &list);
        source.Detach(nullptr);
        QCOMPARE(source.GetFrameList(), &list);
    }

    void movingToAnotherListResetsTheOld_data()
    {
        QTest::addColumn<bool>("throughList");
        QTest::newRow("SetFrameList") << false;
        QTest::newRow("list SetDelegate") << true;
    }
    void movingToAnotherListResetsTheOld()
    {
        QFETCH(bool, throughList);
        CSource source;
        CFrameList first, second;
        source.SetFrameList(&first);
        first.RefreshData(0);
        // Both ways of moving the source have to give the same result. The old list keeps its
        // rows, but loses its delegate and the rows lose their sink.
        if (throughList)
            second.SetDelegate(source.GetDelegate());
        else
            source.SetFrameList(&second);
        QVERIFY(!first.GetFrameDelegate());
        QVERIFY(!first.GetItemByIndex(0)->GetAction());
        QCOMPARE(second.GetFrameDelegate(), source.GetDelegate());
        QCOMPARE(source.GetFrameList(), &second);
        QVERIFY(!first.RefreshData(0)); // the old list no longer reaches the source
    }

    void deadDelegateLeavesNothingBehind()
    {
        CFrameList list;
        auto* source = new CSource;
        source->SetFrameList(&list);
        list.RefreshData(0);
        CListItem* row = list.GetItemByIndex(0);
        // Release ends the source made with new, so no delete follows. The list and its row live
        // on, and the checks below look for pointers they might still hold to it.
        QVERIFY(CFrameListDelegateBase::Release(source));
        QVERIFY(!list.GetFrameDelegate());
        QVERIFY(!row->GetAction());
        QVERIFY(!row->DoAction(LIST_ITEM_ACTION_CLICK));
        QVERIFY(!list.OnNextPage());
        // Releasing null counts as success, so callers need no check of their own.
        QVERIFY(CFrameListDelegateBase::Release(nullptr));
    }

    // The other order of destruction: the source outlives its list, must forget it, and must take
    // a later refresh without loading.
    void deadListLeavesNothingBehind()
    {
        CSource source;
        auto* list = new CFrameList;
        source.SetFrameList(list);
        delete list;
        QVERIFY(!source.GetFrameList());
        source.RefreshFrameList(); // nothing attached: nothing happens
        QVERIFY(source.m_listLoads.isEmpty());
    }

    // The index is rounded down to a page start: 9 / 7 * 7 = 7 and 6 / 7 * 7 = 0, while 14 is one
    // already. With a page size of 0 there is nothing to divide by, so 9 stays 9.
    void refreshRoundsToPageStart_data()
    {
        QTest::addColumn<int>("perPage");
        QTest::addColumn<int>("pageIndex");
        QTest::addColumn<int>("loaded");
        QTest::newRow("9 at 7") << 7 << 9 << 7;
        QTest::newRow("14 at 7") << 7 << 14 << 14;
        QTest::newRow("6 at 7") << 7 << 6 << 0;
        QTest::newRow("no page size keeps the index") << 0 << 9 << 9;
    }
    void refreshRoundsToPageStart()
    {
        QFETCH(int, perPage);
        QFETCH(int, pageIndex);
        QFETCH(int, loaded);
        CSource source;
        CFrameList list;
        list.SetMaxPageItemCount(perPage);
        source.SetFrameList(&list);
        source.SetPageDataIndex(pageIndex);
        // Needed for the refresh to load at all; refreshOnHiddenListDoesNothing covers the other
        // case.
        list.show();
        source.RefreshFrameList();
        // Comparing the whole list of loads also catches a second one. The rounded index has to be
        // stored in the source as well, not just passed to the load.
        QCOMPARE(source.m_listLoads, QList<int>({loaded}));
        QCOMPARE(source.GetPageDataIndex(), loaded);
    }

    // The list is never shown, so the refresh must neither load nor round the stored 9 down to 7.
    void refreshOnHiddenListDoesNothing()
    {
        CSource source;
        CFrameList list;
        source.SetFrameList(&list);
        source.SetPageDataIndex(9);
        source.RefreshFrameList();
        QVERIFY(source.m_listLoads.isEmpty());
        QCOMPARE(source.GetPageDataIndex(), 9);
    }

    // a2 and b2 are the values expected in a and b after the call. A negative a becomes 0, and b
    // then becomes the smaller of c and d: 7 for 20 and 7, 4 for 4 and 7. With d at 0 both end at
    // 0.
    void adjustDataIndex_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("c");
        QTest::addColumn<int>("d");
        QTest::addColumn<int>("a2");
        QTest::addColumn<int>("b2");
        QTest::newRow("negative start") << -3 << 9 << 20 << 7 << 0 << 7;
        QTest::newRow("negative start, c smaller") << -1 << 9 << 4 << 7 << 0 << 4;
        QTest::newRow("inside") << 5 << 9 << 20 << 7 << 5 << 9;
        QTest::newRow("past the end") << 25 << 9 << 20 << 7 << 14 << -7;
        QTest::newRow("c equals d") << 25 << 9 << 7 << 7 << 0 << 7;
        QTest::newRow("d zero") << 25 << 9 << 7 << 0 << 0 << 0;
    }
    void adjustDataIndex()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, c);
        QFETCH(int, d);
        QFETCH(int, a2);
        QFETCH(int, b2);
        // The call changes a and b in place. QFETCH made them local copies, so the test table
        // stays as it was.
        CFrameListDelegate::AdjustDataIndex(a, b, c, d);
        QCOMPARE(a, a2);
        QCOMPARE(b, b2);
    }
};

// Supplies main with the application object that the widgets in these tests need.
QTEST_MAIN(TestFrameListDelegate)
#include "tst_framelistdelegate.moc"
