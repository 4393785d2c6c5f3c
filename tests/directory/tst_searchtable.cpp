// The search table against a scripted search service whose answers the test releases in any
// order: the delay, the pages asked for, the custom list, stale answers, keys and taps.
#include "TalkUI/SearchWidget.h"
#include "AppLog.h"
#include "SuperSearch.h"
#include "sim/SimClock.h"
#include "support/TestSupport.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {
// One request as the service saw it. It keeps the callback's id rather than the pointer, so a test
// can still answer after the table that asked has been destroyed.
struct Asked {
    std::string key;
    int nStart;
    int nCount;
    quint64 nCallback;
};

// A result that counts how many of its kind are alive.
class CountedResult : public NS_SS::CSuperSearchCBData
{
public:
    // The count goes up here and down in the destructor. An answer that is never deleted leaves it
    // above zero, and one deleted twice would take it below.
    explicit CountedResult(const SuperSearchListData& d) : NS_SS::CSuperSearchCBData(d) { ++alive; }
    ~CountedResult() override { --alive; }
    static int alive;
};
int CountedResult::alive = 0;

// The service: remembers what it was asked; the test answers later.
class ScriptedService
{
public:
    ScriptedService()
    {
        // The handler keeps a pointer to this object, so the destructor has to take it out again.
        // The tests create the service before the screen; the table is therefore destroyed first
        // and can't call a handler that is gone.
        SuperSearch_SetHandler(
            [this](const std::string& key, int nStart, int nCount, NS_TA::CTaskActionCallbackBase* cb) {
                // The request is recorded even when it is refused. Returning false is how the
                // service tells the table that no answer will come.
                asked.push_back({key, nStart, nCount, cb->GetCallbackId()});
                return !refuse;
            });
    }
    ~ScriptedService() { SuperSearch_SetHandler(nullptr); }

    // Answers for `key` with the records nStart.. of a result of nTotal records named "<key>-<i>".
    void answer(const Asked& a, const std::string& key, int nTotal)
    {
        // The callback id decides who receives the answer, while the key only says what the answer
        // is for. Keeping them apart lets a test send an answer for another key to the right
        // receiver.
        SuperSearchListData data;
        data.strKey = key;
        data.nStart = a.nStart;
        data.nCount = a.nCount;
        data.nTotal = nTotal;
        // The range ends at the page or at the total, whichever comes first. With start 12, count
        // 6 and total 13 only record 12 is made; a start at or past the total gives an empty page
        // that still carries the total.
        for (int i = a.nStart; i < qMin(nTotal, a.nStart + a.nCount); ++i) {
            SuperSearchItemData item;
            item.strName = key + "-" + std::to_string(i);
            // Number and id both follow from the index: record 5 has the number "1005" and the id
            // 105, so a test can tell from a reported value which record it came from.
            item.strNum = "100" + std::to_string(i);
            item.ePresence = static_cast<_PRESENCE_TYPE>(i % 7);
            item.nContactId = 100 + i;
            data.listItems.push_back(item);
        }
        // The result is handed over with this call and not deleted here; CountedResult::alive
        // shows whether it is released. Events are processed afterwards so that a delivery waiting
        // in the event loop reaches the table before the test looks.
        NS_TA::TaskAction_Deliver(a.nCallback, new CountedResult(data));
        QCoreApplication::processEvents();
    }
    // The usual case, where the answer carries the key that was asked for.
    void answer(const Asked& a, int nTotal) { answer(a, a.key, nTotal); }

    std::vector<Asked> asked;
    // Set to true, it makes the service turn down the requests that follow.
    bool refuse = false;
};

// The window is the table's parent and deletes it, so the plain pointer is valid just as long as
// the screen. The window is shown at once because a hidden table holds answers back instead of
// showing them.
struct Screen {
    QWidget window;
    CSearchTable* table;
    Screen()
    {
        window.resize(300, 340);
        table = new CSearchTable(&window);
        table->setGeometry(0, 0, 280, 336);
        window.show();
    }
};

QStringList shownNames(CSearchTable* t)
{
    QStringList out;
    // Six is the number of rows on a page. A hidden row keeps its cell, and perhaps an old name in
    // it, so hidden rows are skipped rather than recognised by an empty name.
    for (int r = 0; r < 6; ++r)
        if (!t->isRowHidden(r))
            out << t->GetResultFrame(r)->GetDisplayName();
    return out;
}

std::list<SearchItemData> customList(int n)
{
    std::list<SearchItemData> list;
    // Counting starts at 1, so the second entry is "Recent 2" with the number "552" and the data
    // value 2, while its row is 1.
    for (int i = 1; i <= n; ++i) {
        SearchItemData item;
        item.strDisplayName = QStringLiteral("Recent %1").arg(i);
        item.strNumber = QStringLiteral("55%1").arg(i);
        item.varData = i;
        list.push_back(item);
    }
    return list;
}
}

class TestSearchTable : public QObject
{
    Q_OBJECT
private slots:
    // The wait before a search runs on the clock the test drives.
    void quickTypingSearchesOnceAfterTheLastKey()
    {
        // The clock is made before the table so that the table's wait starts on it, and time moves
        // only through advance().
        SimClock clock;
        ScriptedService service;
        Screen s;
        s.table->Search("1");
        QVERIFY(s.table->IsSearchPending());
        // One character waits 400 ms and two wait 300 ms, as a longer key narrows the search more.
        QCOMPARE(s.table->GetSearchDelay(), 400);
        clock.advance(150);
        s.table->Search("12");
        QCOMPARE(s.table->GetSearchDelay(), 300);
        // The second key came at 150 ms and its wait of 300 ms ends at 450 ms, so one millisecond
        // before that nothing may have been asked.
        clock.advance(299); // 449 ms after "1": its 400 ms wait was restarted
        QVERIFY(service.asked.empty());
        QVERIFY(s.table->IsSearchPending());
        clock.advance(1);
        QCOMPARE(service.asked.size(), size_t(1));
        QCOMPARE(service.asked[0].key, std::string("12"));
        QCOMPARE(service.asked[0].nStart, 0);
        QCOMPARE(service.asked[0].nCount, 6);
        QVERIFY(!s.table->IsSearchPending());
        // Far longer than either wait, this would bring out a timer that repeats or a first wait
        // that was never stopped.
        clock.advance(1000); // once
        QCOMPARE(service.asked.size(), size_t(1));
        QCOMPARE(clock.Running(), 0);
    }

    void singleCharacterWaitsLonger()
    {
        SimClock clock;
        ScriptedService service;
        Screen s;
        s.table->Search("5");
        clock.advance(399);
        QVERIFY(service.asked.empty()); // a two-character key would have searched by now
        clock.advance(1);
        QCOMPARE(service.asked.size(), size_t(1));
    }

    // A table gone with its wait pending leaves nothing on the clock; a wait started on a clock
    // that is gone since is not stopped there.
    void waitOutlivesNeitherTableNorClock()
    {
        ScriptedService service;
        {
            SimClock clock;
            {
                Screen s;
                s.table->Search("5");
                // The wait is counted while the screen exists. The screen goes at the end of the
                // inner block, before the clock, so advancing past 400 ms would run the wait if
                // the table had left it behind.
                QCOMPARE(clock.Running(), 1);
            }
            clock.advance(1000);
            QVERIFY(service.asked.empty());
            QCOMPARE(clock.Running(), 0);
        }
        // Now the other way round: this screen outlives the clock made in the block below, and its
        // table still remembers a wait that began there.
        Screen s;
        {
            SimClock clock;
            s.table->Search("5");
        }
        s.table->Search("55"); // its wait on a clock now gone: not killed there, started on Qt's
        QVERIFY(s.table->IsSearchPending());
        // This wait runs in real time, so it is ended here rather than left to run out.
        s.table->ClearData();
        QVERIFY(!s.table->IsSearchPending());
        QVERIFY(service.asked.empty());
    }

    void pagesAskedAndShown()
    {
        ScriptedService service;
        Screen s;
        HostLog_Clear();
        // With false as the last argument the search skips the wait, and the request is already
        // there on the next line without any time passing.
        s.table->Search(QStringLiteral("ab"), 0, false);
        QCOMPARE(service.asked.size(), size_t(1));
        // Thirteen results at six to a page make three pages of 6, 6 and 1.
        service.answer(service.asked[0], 13);
        QCOMPARE(CountedResult::alive, 0); // each answer is released once taken
        const QStringList lines = HostLog_Lines();
        // Each line must match in full, with its numbers. QVERIFY2 names the missing one, which a
        // bare check inside a loop would not.
        for (const char* line : {"4:6:CSearchTable::Search [ab]", "4:6:CSearchTable::OnTimeroutSearch begin",
                                 "4:6:CSearchTable::OnTimeroutSearch SuperSearch_SearchUnion [ab] [0] [6]",
                                 "4:6:SuperSearch Result[6]", "4:6:CSearchTable::LoadSearchData Size[13]",
                                 "4:6:nItemCount [13]", "4:6:nItemCount[13]", "4:6:nPageCount[3]", "4:6:SetPageInfo"})
            QVERIFY2(lines.contains(QString::fromLatin1(line)), line);
        QCOMPARE(s.table->GetItemCount(), 13);
        QCOMPARE(s.table->GetPageCount(), 3);
        QCOMPARE(shownNames(s.table).size(), 6);
        QVERIFY(s.table->GetPageCtrl()->isVisible());
        QCOMPARE(s.table->GetPageCtrl()->GetPageText(), QStringLiteral("1/3"));

        s.table->ShowSearchPage(2);
        // Pages count from 0, so page 2 starts at record 2 * 6 = 12. The full six are asked for
        // although only one is left, and the page text counts from 1 and reads 3/3.
        QCOMPARE(service.asked.back().nStart, 12);
        QCOMPARE(service.asked.back().nCount, 6);
        service.answer(service.asked.back(), 13);
        QCOMPARE(shownNames(s.table), QStringList({"ab-12"}));
        QCOMPARE(s.table->GetPageCtrl()->GetPageText(), QStringLiteral("3/3"));

        // The page control's arrows wrap.
        const QPoint down = s.table->GetPageCtrl()->GetDownRect().center();
        QTest::mouseClick(s.table->GetPageCtrl(), Qt::LeftButton, Qt::NoModifier, down);
        QCOMPARE(service.asked.back().nStart, 0);
        service.answer(service.asked.back(), 13);
        QCOMPARE(s.table->GetPageIndex(), 0);
        const QPoint up = s.table->GetPageCtrl()->GetUpRect().center();
        QTest::mouseClick(s.table->GetPageCtrl(), Qt::LeftButton, Qt::NoModifier, up);
        // The page index has moved although this request hasn't been answered yet: the table
        // changes page when it asks, not when the answer comes.
        QCOMPARE(s.table->GetPageIndex(), 2);
        QCOMPARE(service.asked.back().nStart, 12);
    }

    void pageWrapAndSinglePage()
    {
        ScriptedService service;
        Screen s;
        // The search may start on a later page before the total is known. After the answer with 13
        // results, Down from the last page, 2, wraps to 0, and Up from 0 wraps back to 2.
        s.table->Search(QStringLiteral("x"), 2, false);
        service.answer(service.asked.back(), 13);
        s.table->SetPageDown(SEARCH_SELECT_NONE);
        QCOMPARE(s.table->GetPageIndex(), 0);
        service.answer(service.asked.back(), 13);
        s.table->SetPageUp(SEARCH_SELECT_NONE);
        QCOMPARE(s.table->GetPageIndex(), 2);

        s.table->Search(QStringLiteral("y"), 0, false);
        service.answer(service.asked.back(), 4);
        // Four results fit on one page, so paging either way has nowhere to go. The number of
        // requests shows that the table doesn't fetch the same page again.
        const size_t before = service.asked.size();
        s.table->SetPageDown(SEARCH_SELECT_FIRST);
        s.table->SetPageUp(SEARCH_SELECT_LAST);
        QCOMPARE(service.asked.size(), before);
        QCOMPARE(s.table->GetPageIndex(), 0);
    }

    void customListWhileTheKeyIsEmpty()
    {
        ScriptedService service;
        Screen s;
        s.table->SetCustomList(customList(8));
        // Shown at once, before the service answers.
        QCOMPARE(shownNames(s.table),
                 QStringList({"Recent 1", "Recent 2", "Recent 3", "Recent 4", "Recent 5", "Recent 6"}));
        QCOMPARE(s.table->GetPageCount(), 2);
        QCOMPARE(service.asked.back().nStart, 0);
        // The custom entries come before the service's records and six of them fill the first
        // page. The service is still asked, but for no records.
        QCOMPARE(service.asked.back().nCount, 0);

        s.table->ShowSearchPage(1);
        QCOMPARE(shownNames(s.table), QStringList({"Recent 7", "Recent 8"}));
        for (int r = 2; r < 6; ++r)
            QVERIFY(s.table->isRowHidden(r));
        QCOMPARE(service.asked.back().nStart, 0);
        // Entries 7 and 8 take two rows of the second page, which leaves 6 - 2 = 4 for the
        // service. Its records start at 0 because none has been used on the page before.
        QCOMPARE(service.asked.back().nCount, 4);
        service.answer(service.asked.back(), 0);
        QCOMPARE(shownNames(s.table), QStringList({"Recent 7", "Recent 8"}));

        // With a key the custom list stays out of sight.
        s.table->Search(QStringLiteral("7"), 0, false);
        service.answer(service.asked.back(), 2);
        QCOMPARE(shownNames(s.table), QStringList({"7-0", "7-1"}));
        QCOMPARE(s.table->GetPageCount(), 1);

        // Building the same list again must not count as a change, and neither must another data
        // value. A different text in an entry or a different length does.
        std::list<SearchItemData> same = customList(8);
        QVERIFY(!s.table->IsCustomListChanged(same));
        same.back().varData = 99; // data values are not compared
        QVERIFY(!s.table->IsCustomListChanged(same));
        same.back().strPresencePic = QStringLiteral("x.png");
        QVERIFY(s.table->IsCustomListChanged(same));
        std::list<SearchItemData> shorter = customList(7);
        QVERIFY(s.table->IsCustomListChanged(shorter));
    }

    void staleAnswersAreDropped()
    {
        ScriptedService service;
        Screen s;
        s.table->Search(QStringLiteral("ab"), 0, false);
        // Kept as a copy, not a reference: the next search appends to the vector, which may move
        // its elements.
        const Asked forAb = service.asked.back();
        s.table->Search(QStringLiteral("abc"), 0, false);
        const Asked forAbc = service.asked.back();
        // The newer answer first, then the older one arrives late.
        service.answer(forAbc, "ABC", 2);
        // The answer names its key as "ABC" while "abc" was searched for, and it is shown all the
        // same, so upper and lower case don't make an answer stale.
        QCOMPARE(shownNames(s.table), QStringList({"ABC-0", "ABC-1"}));
        HostLog_Clear();
        // The total of 9 differs from the 2 on show, so a late answer that got through would be
        // seen in the item count as well as in the names.
        service.answer(forAb, 9);
        QCOMPARE(shownNames(s.table), QStringList({"ABC-0", "ABC-1"}));
        // Nothing but the callback's first line is logged for a dropped answer.
        QCOMPARE(HostLog_Lines().size(), 1);
        QVERIFY(HostLog_Lines().first().startsWith(QStringLiteral("4:6:CSearchTable::OnTaskActionCallback begin")));
        QCOMPARE(s.table->GetItemCount(), 2);
    }

    void answersOfAnotherKindAreIgnoredWhileHiddenOnesAreKept()
    {
        ScriptedService service;
        Screen s;
        s.table->Search(QStringLiteral("k"), 0, false);
        const Asked a = service.asked.back();
        // An action of another kind arrives under the id of the open request. It must not be read
        // as a search result, nor use the request up: the same id is answered again below.
        NS_TA::TaskAction_Deliver(a.nCallback, new NS_TA::CTaskAction(3));
        QCoreApplication::processEvents();
        QCOMPARE(shownNames(s.table).size(), 0);
        // Covered: the answer for the current key waits for the table to be shown again.
        s.window.hide();
        service.answer(a, 5);
        QCOMPARE(s.table->GetItemCount(), 0);
        s.window.show();
        // No search is repeated here. The answer kept while the window was hidden is loaded as
        // soon as the table is shown.
        QCOMPARE(shownNames(s.table).size(), 5);
        QCOMPARE(s.table->GetItemCount(), 5);
        // One for a key typed meanwhile is not.
        s.table->Search(QStringLiteral("k2"), 0, false);
        s.window.hide();
        // It comes through the callback of the request for "k2" but carries the key "k". The key
        // is what counts, so it isn't kept and the five results of before remain.
        service.answer(service.asked.back(), "k", 3);
        s.window.show();
        QCOMPARE(s.table->GetItemCount(), 5);
    }

    void answerAfterTheTableIsGone()
    {
        ScriptedService service;
        // Held by a pointer so that window and table can be destroyed in the middle of the test
        // while their request is still open.
        auto s = std::make_unique<Screen>();
        s->table->Search(QStringLiteral("gone"), 0, false);
        const Asked a = service.asked.back();
        s.reset();
        service.answer(a, 3); // released without a callback to take it
        QCOMPARE(CountedResult::alive, 0);
        // A table made later does not get it either.
        Screen again;
        // The new table already has its six cells, yet all its rows are hidden until it has
        // something to show.
        QVERIFY(again.table->GetResultFrame(0));
        QCOMPARE(shownNames(again.table).size(), 0);
    }

    void refusedSearchHidesTheRows()
    {
        ScriptedService service;
        Screen s;
        s.table->Search(QStringLiteral("ok"), 0, false);
        service.answer(service.asked.back(), 4);
        QCOMPARE(shownNames(s.table).size(), 4);
        // From here on the handler returns false. As no answer will follow, the table has to hide
        // the rows itself, or the results for "ok" would stay on show under the key "oko".
        service.refuse = true;
        s.table->Search(QStringLiteral("oko"), 0, false);
        QCOMPARE(shownNames(s.table).size(), 0);
    }

    void negativePageChangesNothing()
    {
        ScriptedService service;
        Screen s;
        s.table->Search(QStringLiteral("keep"), 1, false);
        // This leaves a wait running with a known key, page and delay, so the rejected call below
        // has something it could disturb. The checks after it cover all four.
        s.table->Search(QStringLiteral("abc"), 0, true);
        HostLog_Clear();
        s.table->Search(QStringLiteral("other"), -1, true);
        QVERIFY(HostLog_Contains(QStringLiteral("CSearchTable::Search parameter error!")));
        QCOMPARE(s.table->GetSearchKey(), QStringLiteral("abc"));
        QCOMPARE(s.table->GetPageIndex(), 0);
        QVERIFY(s.table->IsSearchPending());
        QCOMPARE(s.table->GetSearchDelay(), 300);
    }

    void keysMoveThroughRowsAndPages()
    {
        ScriptedService service;
        Screen s;
        QSignalSpy noFocus(s.table, &CSearchTable::SearchTableNoFocus);
        QSignalSpy entered(s.table, &CSearchTable::enterItem);
        s.table->Search(QStringLiteral("77"), 0, false);
        // Eight results make one page of six and one of two, which gives the keys both a full page
        // and a short one to cross.
        service.answer(service.asked.back(), 8);
        s.table->SelectFirstItem();
        QVERIFY(s.table->hasFocus());
        QCOMPARE(s.table->currentRow(), 0);
        QVERIFY(s.table->IsSelectItem());

        // Up on the first row of the first page: the table lets the focus go.
        QTest::keyClick(s.table, Qt::Key_Up);
        QCOMPARE(noFocus.count(), 1);
        QCOMPARE(s.table->currentRow(), -1);
        QVERIFY(!s.table->hasFocus());

        s.table->SelectFirstItem();
        // Five steps lead from row 0 to row 5, the last on the page, whose record 5 has the number
        // "1005". The next Down has to ask for another page.
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(s.table, Qt::Key_Down);
        QCOMPARE(s.table->currentRow(), 5);
        QCOMPARE(s.table->GetCurrentItemNum(), QStringLiteral("1005"));
        // Down past the last row: the next page, on its first row.
        QTest::keyClick(s.table, Qt::Key_Down);
        QCOMPARE(service.asked.back().nStart, 6);
        // The first row can be made current only when the page is there, so the table remembers
        // which end to select until the answer comes.
        service.answer(service.asked.back(), 8);
        QCOMPARE(s.table->GetPageIndex(), 1);
        QCOMPARE(s.table->currentRow(), 0);
        QCOMPARE(shownNames(s.table), QStringList({"77-6", "77-7"}));

        // The last page has two results: Down stops at the second and then lets the focus go.
        QTest::keyClick(s.table, Qt::Key_Down);
        QCOMPARE(s.table->currentRow(), 1);
        QTest::keyClick(s.table, Qt::Key_Return);
        QCOMPARE(entered.count(), 1);
        // Row 1 of the second page is record 6 + 1 = 7, so Return reports "1007".
        QCOMPARE(entered.at(0).at(0).toString(), QStringLiteral("1007"));
        QTest::keyClick(s.table, Qt::Key_Down);
        QCOMPARE(noFocus.count(), 2);
        QCOMPARE(s.table->currentRow(), -1);

        // Up past the first row of page 2: page 1 on its last row.
        s.table->setFocus();
        s.table->setCurrentCell(0, 0);
        QTest::keyClick(s.table, Qt::Key_Up);
        service.answer(service.asked.back(), 8);
        QCOMPARE(s.table->GetPageIndex(), 0);
        QCOMPARE(s.table->currentRow(), 5);

        // Keys the table does not use change nothing.
        QTest::keyClick(s.table, Qt::Key_5);
        QCOMPARE(s.table->currentRow(), 5);
    }

    void selectLastItemGoesToTheLastPage()
    {
        ScriptedService service;
        Screen s;
        s.table->Search(QStringLiteral("7"), 0, false);
        // Fifteen results make pages of 6, 6 and 3, so the last result is on page 2 in row 2, not
        // in the last of the six rows.
        service.answer(service.asked.back(), 15);
        s.table->SelectLastItem();
        QCOMPARE(service.asked.back().nStart, 12);
        service.answer(service.asked.back(), 15);
        QCOMPARE(s.table->GetPageIndex(), 2);
        QCOMPARE(s.table->currentRow(), 2); // the last result on the page
        QVERIFY(s.table->hasFocus());
        s.table->SelectFirstItem();
        // The first item is on another page now, so this too asks the service first and selects
        // after the answer.
        QCOMPARE(service.asked.back().nStart, 0);
        service.answer(service.asked.back(), 15);
        QCOMPARE(s.table->currentRow(), 0);
    }

    void tapAndOkReportTheRow()
    {
        ScriptedService service;
        Screen s;
        s.table->SetCustomList(customList(3));
        QSignalSpy clicked(s.table, &CSearchTable::clickItem);
        QSignalSpy entered(s.table, &CSearchTable::enterItem);
        // The click goes to the viewport because the row's rectangle is given in its coordinates.
        // Row 1 holds the second entry, so the signal carries "552" and the data value 2.
        const QRect cell = s.table->visualRect(s.table->model()->index(1, 0));
        QTest::mouseClick(s.table->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(100, cell.center().y()));
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0).at(0).toString(), QStringLiteral("552"));
        QCOMPARE(clicked.at(0).at(1).toInt(), 2);

        s.table->SelectFirstItem();
        QTest::keyClick(s.table, Qt::Key_Down);
        QTest::keyClick(s.table, Qt::Key_Return);
        QCOMPARE(entered.count(), 1);
        QCOMPARE(entered.at(0).at(1).toInt(), 2);
        QCOMPARE(s.table->GetCurrentItemContent().strDisplayName, QStringLiteral("Recent 2"));
        // The current row's cell is drawn white, the others black.
        QCOMPARE(s.table->GetResultFrame(1)->palette().color(QPalette::Active, QPalette::WindowText),
                 QColor(Qt::white));
        QCOMPARE(s.table->GetResultFrame(0)->palette().color(QPalette::Active, QPalette::WindowText),
                 QColor(Qt::black));
    }

    void noResultHasNoPages()
    {
        ScriptedService service;
        Screen s;
        s.table->Search(QStringLiteral("12"), 0, false);
        service.answer(service.asked.back(), 20);
        // Twenty results make four pages, a count that must not survive the empty result that
        // follows.
        QCOMPARE(s.table->GetPageCount(), 4);
        s.table->Search(QStringLiteral("129"), 0, false);
        service.answer(service.asked.back(), 0);
        QCOMPARE(s.table->GetPageCount(), 0);
        QVERIFY(!s.table->GetPageCtrl()->isVisible());
        QCOMPARE(shownNames(s.table).size(), 0);
        // Paging asks for nothing: there is no page of the old key to go to.
        const size_t before = service.asked.size();
        QSignalSpy noFocus(s.table, &CSearchTable::SearchTableNoFocus);
        s.table->setFocus();
        // With no row to move to, Down lets the focus go instead of turning the page.
        QTest::keyClick(s.table, Qt::Key_Down);
        QCOMPARE(noFocus.count(), 1);
        s.table->SetPageDown(SEARCH_SELECT_NONE);
        QCOMPARE(service.asked.size(), before);
    }

    void laterPageAfterTheResultShrankIsTheLastOne()
    {
        ScriptedService service;
        Screen s;
        s.table->Search(QStringLiteral("k"), 0, false);
        service.answer(service.asked.back(), 18);
        QCOMPARE(s.table->GetPageCount(), 3);
        s.table->SelectFirstItem();
        // Five presses reach row 5 and the sixth asks for the second page, which starts at record
        // 6.
        for (int i = 0; i < 6; ++i)
            QTest::keyClick(s.table, Qt::Key_Down);
        QCOMPARE(service.asked.back().nStart, 6);
        // Meanwhile the directory lost twelve contacts: page 2 of a one-page result.
        service.answer(service.asked.back(), 6);
        // The answer held no records, since start 6 is already the new total of 6. The table goes
        // back to the last page that exists and asks for that one.
        QCOMPARE(service.asked.back().nStart, 0);
        service.answer(service.asked.back(), 6);
        QCOMPARE(s.table->GetPageIndex(), 0);
        QCOMPARE(s.table->GetPageCount(), 1);
        QCOMPARE(s.table->GetPageCtrl()->GetPageCount(), 1);
        QCOMPARE(s.table->GetPageCtrl()->GetPageNo(), 0);
        QCOMPARE(shownNames(s.table).size(), 6);
        // The wish to land on the first row, made with the last Down, has survived the second
        // request.
        QCOMPARE(s.table->currentRow(), 0);
    }

    void searchRowReportsItsOwnContact()
    {
        ScriptedService service;
        Screen s;
        // The custom list stays stored while a key is searched. Row 1 could therefore wrongly
        // report the data value 2 of "Recent 2" instead of the id 101 that belongs to record 1.
        s.table->SetCustomList(customList(3));
        s.table->Search(QStringLiteral("k"), 0, false);
        service.answer(service.asked.back(), 3);
        QSignalSpy entered(s.table, &CSearchTable::enterItem);
        s.table->SelectFirstItem();
        QTest::keyClick(s.table, Qt::Key_Down);
        QTest::keyClick(s.table, Qt::Key_Return);
        QCOMPARE(entered.size(), 1);
        QCOMPARE(entered[0][0].toString(), QStringLiteral("1001"));
        QCOMPARE(entered[0][1].toLongLong(), 101LL); // not the custom row's 2
    }

    void emptyAndFailedAnswersSaySo()
    {
        ScriptedService service;
        Screen s;
        s.table->Search(QStringLiteral("zz"), 0, false);
        service.answer(service.asked.back(), 0);
        QCOMPARE(s.table->GetNoteText(), QStringLiteral("No contacts found"));
        // A failed search is delivered like any other answer and is marked by bFailed alone. It
        // has no records either, so without looking at the flag the table would say that no
        // contacts were found.
        SuperSearchListData failed;
        failed.strKey = "zz";
        failed.bFailed = true;
        s.table->Search(QStringLiteral("zz"), 0, false);
        NS_TA::TaskAction_Deliver(service.asked.back().nCallback, new NS_SS::CSuperSearchCBData(failed));
        QCoreApplication::processEvents();
        QCOMPARE(s.table->GetNoteText(), QStringLiteral("Directory unavailable"));
        s.table->Search(QStringLiteral("z"), 0, false);
        service.answer(service.asked.back(), 2);
        // Once there are results again the note has to go, or it would contradict the rows.
        QCOMPARE(s.table->GetNoteText(), QString());
    }

    void rightStepsThroughTheNumbers()
    {
        ScriptedService service;
        Screen s;
        SuperSearchListData data;
        data.strKey = "tri";
        data.nTotal = 1;
        SuperSearchItemData item;
        item.strName = "Tri Numbers";
        // The contact is found by its second number, so the row starts at "Mobile", index 1 of the
        // list. Right goes on to "Other" and then wraps round to "Office".
        item.strNum = "0171 4002";
        item.strNumName = "Mobile";
        item.nContactId = 9;
        item.vecNumbers = {{"4001", "Office"}, {"0171 4002", "Mobile"}, {"4003", "Other"}};
        data.listItems.push_back(item);
        s.table->Search(QStringLiteral("tri"), 0, false);
        NS_TA::TaskAction_Deliver(service.asked.back().nCallback, new NS_SS::CSuperSearchCBData(data));
        QCoreApplication::processEvents();
        QSignalSpy entered(s.table, &CSearchTable::enterItem);
        s.table->SelectFirstItem();
        QCOMPARE(s.table->GetResultFrame(0)->GetNumberKind(), QStringLiteral("Mobile"));
        QTest::keyClick(s.table, Qt::Key_Right);
        QCOMPARE(s.table->GetResultFrame(0)->GetNumberKind(), QStringLiteral("Other"));
        QTest::keyClick(s.table, Qt::Key_Right);
        QCOMPARE(s.table->GetResultFrame(0)->GetNumberKind(), QStringLiteral("Office"));
        QTest::keyClick(s.table, Qt::Key_Return);
        QCOMPARE(entered.size(), 1);
        // Return reports the number now chosen, not the one the search found, together with the id
        // of the same contact.
        QCOMPARE(entered[0][0].toString(), QStringLiteral("4001"));
        QCOMPARE(entered[0][1].toLongLong(), 9LL);
    }

    // The custom page is shown at once and again when the service answers: a person who moved in
    // the list meanwhile stays where they are.
    void lateAnswerForTheShownPageKeepsTheCurrentRow()
    {
        ScriptedService service;
        Screen s;
        s.table->SetCustomList(customList(8));
        QCOMPARE(shownNames(s.table).size(), 6);
        s.table->SelectFirstItem();
        QTest::keyClick(s.table, Qt::Key_Down);
        QCOMPARE(s.table->currentRow(), 1);
        // This answers the request made by SetCustomList(). It fills the page already on show a
        // second time, which must not reset the current row.
        service.answer(service.asked.back(), 0);
        QCOMPARE(s.table->currentRow(), 1);
        QVERIFY(s.table->IsSelectItem());
        QCOMPARE(s.table->GetCurrentItemNum(), QStringLiteral("552"));
        // A new key is a new list: nothing current.
        s.table->Search(QStringLiteral("k"), 0, false);
        service.answer(service.asked.back(), 4);
        QCOMPARE(s.table->currentRow(), -1);
    }

    void clearDataReturnsToIdle()
    {
        ScriptedService service;
        Screen s;
        s.table->Search(QStringLiteral("12"), 0, false);
        service.answer(service.asked.back(), 20);
        // Without the last argument the search waits, so ClearData() meets both a result of four
        // pages and a running wait, and has to end both.
        s.table->Search("123");
        s.table->ClearData();
        QVERIFY(!s.table->IsSearchPending());
        QVERIFY(s.table->GetSearchKey().isEmpty());
        QCOMPARE(s.table->GetPageCount(), 0);
        QVERIFY(!s.table->GetPageCtrl()->isVisible());
        QCOMPARE(shownNames(s.table).size(), 0);
    }
};

QTEST_MAIN(TestSearchTable)
#include "tst_searchtable.moc"
