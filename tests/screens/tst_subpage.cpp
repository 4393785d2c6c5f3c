// The settings page base: rows from records and configuration ids, the list data source and its
// selection, default and error rows, the show and focus handling, row clicks, relayout and clearing,
// and the page's end.
#include "support/SubPageFixture.h"
#include "BaseUI/DlgSubMenu.h"
#include "AppLog.h"
#include "support/TestSupport.h"

#include <QSignalSpy>

// Checks a settings page from its index arithmetic up to its destruction. The fixture turns a
// layout string into records, one letter each; the page turns records into rows, and the frame
// list loads those rows seven at a time. A row number is therefore the page start plus the
// position on that page, so row 9 is position 2 of the page starting at 7. Tests of the records
// build a bare page, while those that need focus, visibility or keys show one in a host dialog
// through m_shown.
class tst_subpage : public SubPageTestBase
{
    Q_OBJECT
private slots:
    void pureHelpers();
    void rowsFromRecords_data();
    void rowsFromRecords();
    void pressEffectFollowsRecords();
    void setDefaultIndex_data();
    void setDefaultIndex();
    void loadBeyondRowsLeavesNoGhostRows();
    void updateWndShowsPageOfCurrentRow();
    void showFocusesSelectedRowOnLaterPage();
    void setErrorFocus();
    void rowClickReportsAction();
    void relayoutFromInsideRowClick();
    void clearAllContentFromWidgetSignal();
    void destructionDetachesList();
    void isTopPage();
};

void tst_subpage::pureHelpers()
{
    // Only entries 1 and 4 are focusable. The search runs one way and does not wrap: upward from 5
    // and downward from 0 both end in -1.
    const std::vector<bool> f{false, true, false, false, true, false};
    QCOMPARE(SubPage_FindFocusable(f, 0, 1), 1);
    QCOMPARE(SubPage_FindFocusable(f, 2, 1), 4);
    QCOMPARE(SubPage_FindFocusable(f, 5, 1), -1);
    QCOMPARE(SubPage_FindFocusable(f, 3, -1), 1);
    QCOMPARE(SubPage_FindFocusable(f, 0, -1), -1);
    QCOMPARE(SubPage_FindFocusable(f, -1, -1), -1);
    QCOMPARE(SubPage_FindFocusable(f, -1, 1), 1); // nothing selected: from the top
    QCOMPARE(SubPage_FindFocusable(f, 9, -1), 4); // past the end: from the bottom
    QCOMPARE(SubPage_FindFocusable({}, 0, 1), -1);

    // The page start is the row rounded down to a multiple of the page size: 9 with size 7 gives
    // 7, and 6 gives 0. A negative row or a page size of zero gives -1.
    QCOMPARE(SubPage_PageStart(9, 7), 7);
    QCOMPARE(SubPage_PageStart(7, 7), 7);
    QCOMPARE(SubPage_PageStart(6, 7), 0);
    QCOMPARE(SubPage_PageStart(-1, 7), -1);
    QCOMPARE(SubPage_PageStart(3, 0), -1);

    QCOMPARE(SubPage_WrapIndex(0, 3, -1), 2);
    QCOMPARE(SubPage_WrapIndex(2, 3, 1), 0);
    // With nothing selected, a step forward gives the first entry and a step back the last. Plain
    // modulo arithmetic would get the second case wrong: (-1 - 1 + 3) % 3 is 1, not 2.
    QCOMPARE(SubPage_WrapIndex(-1, 3, 1), 0);
    QCOMPARE(SubPage_WrapIndex(-1, 3, -1), 2);
    QCOMPARE(SubPage_WrapIndex(0, 0, 1), -1);
}

void tst_subpage::rowsFromRecords_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("focusMode");
    QTest::addColumn<QList<int>>("dataIndexes"); // nDataIndex written into each record

    QTest::newRow("twelve combo boxes") << QStringLiteral("cccccccccccc") << 12 << true
                                        << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    // Records 1 and 5 are hidden and hold -1. Records 2, 3 and 4 close the gap as rows 1, 2 and 3,
    // so record and row numbers differ after the first hidden record.
    QTest::newRow("hidden id: no row, indexes stay consecutive")
        << QStringLiteral("chccch") << 4 << true << QList<int>{0, -1, 1, 2, 3, -1};
    QTest::newRow("unknown type: no row, no index") << QStringLiteral("cxc") << 2 << true << QList<int>{0, -1, 1};
    // Focus mode needs more than one editable field, and here only the combo box counts. The
    // record without a widget still makes a row, unlike a hidden or unknown one.
    QTest::newRow("one editable field pages") << QStringLiteral("clnd") << 4 << false << QList<int>{0, 1, 2, 3};
    QTest::newRow("read-only combo is no editable field") << QStringLiteral("cr") << 2 << false << QList<int>{0, 1};
    QTest::newRow("edit and check box are editable") << QStringLiteral("ek") << 2 << true << QList<int>{0, 1};
    QTest::newRow("no records") << QString() << 0 << false << QList<int>{};
}

void tst_subpage::rowsFromRecords()
{
    QFETCH(QString, layout);
    QFETCH(int, rows);
    QFETCH(bool, focusMode);
    QFETCH(QList<int>, dataIndexes);

    CTestSubPage page(layout);
    QCOMPARE(static_cast<int>(page.GetItems().size()), rows);
    QCOMPARE(page.GetFrameList()->GetTotalDataCount(), rows);
    QCOMPARE(page.IsItemFocusMode(), focusMode);
    // Goes over the records, not the rows, so that skipped ones are checked to hold -1 as well.
    for (int i = 0; i < layout.size(); ++i)
        QCOMPARE(page.Pairs().at(i).nDataIndex, dataIndexes.at(i));
    for (int i = 0; i < rows; ++i) {
        CSettingItem* row = page.GetItems()[static_cast<size_t>(i)];
        QCOMPARE(row->GetDataIndex(), i);
        QCOMPARE(row->height(), SUBPAGE_ITEM_HEIGHT);
        // The page is the action receiver of each row, which is how a row click arrives in its
        // OnItemAction.
        QCOMPARE(row->GetAction(), static_cast<IListItemAction*>(&page));
        QCOMPARE(row->GetClickBg(), std::string(SUBPAGE_ITEM_CLICK_BG));
    }
    for (int i = 0; i < layout.size(); ++i) {
        QWidget* w = page.W(i);
        const char kind = layout.at(i).toLatin1();
        // A hidden record still has its widget. No row holds it, so it must be hidden itself.
        if (kind == 'h') {
            QVERIFY(w);
            QVERIFY(w->isHidden());
        }
        if (kind == 'r')
            QVERIFY(!w->isEnabled());
        if (kind == 'c')
            QVERIFY(w->isEnabled());
    }
}

void tst_subpage::pressEffectFollowsRecords()
{
    CTestSubPage page;
    QVector<QWidgetPair>& pairs = page.Pairs();
    for (int i = 0; i < 4; ++i) {
        QWidgetPair p;
        p.strLabel = QString::number(i);
        // The effects alternate true, false, true, false. Hidden record 1 thus differs from record
        // 2, which takes row 1, and a mix-up of record and row numbers shows in the result.
        p.bPressEffect = (i % 2) == 0;
        p.strConfigId = i == 1 ? TEST_HIDDEN_ID : "";
        p.nDataIndex = i; // as left by an earlier layout
        pairs.append(p);
    }
    // The layout has to replace the old indexes. If record 1 kept its 1, it would still claim row
    // 1 beside record 2.
    page.AddWidget(pairs);
    // Records 0, 2, 3 make rows 0, 1, 2 with effects true, true, false.
    const auto& rows = page.GetItems();
    QCOMPARE(static_cast<int>(rows.size()), 3);
    QCOMPARE(rows[0]->HasPressEffect(), true);
    QCOMPARE(rows[1]->HasPressEffect(), true);
    QCOMPARE(rows[2]->HasPressEffect(), false);
    page.SetListHasPressEffect(false);
    for (CSettingItem* r : rows)
        QVERIFY(!r->HasPressEffect());
    // Turning the effect on again gives each row its own record's value back instead of setting
    // all to true, so row 2 stays without it.
    page.SetListHasPressEffect(true);
    QCOMPARE(rows[0]->HasPressEffect(), true);
    QCOMPARE(rows[1]->HasPressEffect(), true); // the hidden record's effect is not taken for row 1
    QCOMPARE(rows[2]->HasPressEffect(), false);
}

void tst_subpage::setDefaultIndex_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("expectedPageStart");
    QTest::addColumn<int>("expectedSelected");
    QTest::addColumn<int>("expectedCurrent");
    QTest::newRow("9 of 12 loads the second page") << 9 << 7 << 9 << 9;
    QTest::newRow("7 starts the second page") << 7 << 7 << 7 << 7;
    QTest::newRow("3 stays on the first page") << 3 << 0 << 3 << 3;
    // An index out of range leaves the page as it was first shown, with row 0 selected on the
    // first page.
    QTest::newRow("negative: nothing") << -1 << 0 << 0 << 0;
    QTest::newRow("past the rows: nothing") << 12 << 0 << 0 << 0;
}

void tst_subpage::setDefaultIndex()
{
    QFETCH(int, index);
    QFETCH(int, expectedPageStart);
    QFETCH(int, expectedSelected);
    QFETCH(int, expectedCurrent);
    QVERIFY(m_shown.show(QStringLiteral("cccccccccccc")));
    QCOMPARE(m_shown.selected(), 0);
    m_shown.page->SetDefaultIndex(index);
    QCOMPARE(m_shown.pageStart(), expectedPageStart);
    QCOMPARE(m_shown.selected(), expectedSelected);
    QCOMPARE(m_shown.page->GetCurrentIndex(), expectedCurrent);
    QCOMPARE(QApplication::focusWidget(), m_shown.page->RowWidget(expectedSelected));
    // Only the rows of the page are shown, and each shows its own field.
    for (int i = 0; i < 12; ++i) {
        // Twelve rows fill one page of seven and leave rows 7 to 11 for the second.
        const bool onPage = i >= expectedPageStart && i < expectedPageStart + 7;
        QCOMPARE(m_shown.page->GetItems()[static_cast<size_t>(i)]->isVisible(), onPage);
        QCOMPARE(m_shown.page->RowWidget(i)->isVisible(), onPage);
    }
}

void tst_subpage::loadBeyondRowsLeavesNoGhostRows()
{
    QVERIFY(m_shown.show(QStringLiteral("ccccc")));
    QCOMPARE(m_shown.list()->GetTotalItemCount(), 5);
    // Emptied first, so that the message found below can only come from this load.
    HostLog_Clear();
    // Asks for a page starting at row 9 when there are five rows. The five already on show must be
    // hidden and the list left without items.
    m_shown.page->OnLoadData(m_shown.list(), 9, 7);
    QVERIFY(HostLog_Contains(QStringLiteral("beyond the 5 rows")));
    for (CSettingItem* row : m_shown.page->GetItems())
        QVERIFY(!row->isVisible());
    QCOMPARE(m_shown.list()->GetTotalItemCount(), 0);
    // A list that is not the page's is not served.
    CFrameList other;
    m_shown.page->OnLoadData(&other, 0, 7);
    QCOMPARE(other.GetTotalItemCount(), 0);
}

void tst_subpage::updateWndShowsPageOfCurrentRow()
{
    QVERIFY(m_shown.show(QStringLiteral("cccccccccccc")));
    QSignalSpy refresh(m_shown.page.data(), &CDlgBaseSubPage::RefreshSoftkey);
    // Row 10 belongs to the page starting at 7, so UpdateWnd has to load that page before it can
    // select the row.
    m_shown.page->SetCurrentIndex(10);
    m_shown.page->UpdateWnd();
    QCOMPARE(m_shown.pageStart(), 7);
    QCOMPARE(m_shown.selected(), 10);
    QVERIFY(refresh.count() >= 1);
    // A current row past the rows does not leave a blank page.
    m_shown.page->SetCurrentIndex(40);
    m_shown.page->UpdateWnd();
    QCOMPARE(m_shown.pageStart(), 0);
    QCOMPARE(m_shown.selected(), 0);
    // A negative index is not stored as given; the page still reports row 0.
    m_shown.page->SetCurrentIndex(-2);
    QCOMPARE(m_shown.page->GetCurrentIndex(), 0);
}

void tst_subpage::showFocusesSelectedRowOnLaterPage()
{
    QVERIFY(m_shown.show(QStringLiteral("cccccccccccc")));
    m_shown.page->SetDefaultIndex(9);
    // Takes the focus off row 9 before hiding, so that finding it there again proves that show put
    // it back.
    m_shown.list()->setFocus();
    m_shown.page->hide();
    QVERIFY(QApplication::focusWidget() != m_shown.page->RowWidget(9));
    QSignalSpy refresh(m_shown.page.data(), &CDlgBaseSubPage::RefreshSoftkey);
    m_shown.page->show();
    // Position 2 of the second page: row 9, not row 2 of the hidden first page.
    QCOMPARE(QApplication::focusWidget(), m_shown.page->RowWidget(9));
    QVERIFY(refresh.count() >= 1);
}

void tst_subpage::setErrorFocus()
{
    QVERIFY(m_shown.show(QStringLiteral("eeeeeeeeeeee")));
    auto* edit = m_shown.page->As<QLineEdit>(8);
    edit->setText(QStringLiteral("192.168"));
    // The cursor starts at the front, so the 7 expected below, the length of the text, shows that
    // SetErrorFocus moved it to the end. Row 8 is not on the first page, so its page has to be
    // loaded too.
    edit->setCursorPosition(0);
    m_shown.page->SetErrorFocus(edit);
    QCOMPARE(m_shown.pageStart(), 7);
    QCOMPARE(m_shown.selected(), 8);
    QCOMPARE(QApplication::focusWidget(), edit);
    QCOMPARE(edit->cursorPosition(), 7);
    // Back on the shown page without a reload.
    auto* first = m_shown.page->As<QLineEdit>(7);
    m_shown.page->SetErrorFocus(first);
    QCOMPARE(m_shown.selected(), 7);
    // An edit that is on no row, or none at all.
    QLineEdit stranger;
    HostLog_Clear();
    m_shown.page->SetErrorFocus(&stranger);
    m_shown.page->SetErrorFocus(nullptr);
    QCOMPARE(m_shown.selected(), 7);
    QVERIFY(HostLog_Contains(QStringLiteral("on no row")));
}

void tst_subpage::rowClickReportsAction()
{
    QVERIFY(m_shown.show(QStringLiteral("lllllllllll")));
    m_shown.page->SetDefaultIndex(8);
    QSignalSpy actions(m_shown.page.data(), &CDlgBaseSubPage::ProcessPageAction);
    QSignalSpy refresh(m_shown.page.data(), &CDlgBaseSubPage::RefreshSoftkey);
    // Row 9 is on the shown page but is not the selected one, which is 8. The click must both move
    // the current index and report the action of that row's own record.
    CSettingItem* row = m_shown.page->GetItems()[9];
    QVERIFY(row->isVisible());
    QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, QPoint(40, 20));
    QCOMPARE(actions.count(), 1);
    QCOMPARE(actions.at(0).at(0).toString(), QStringLiteral("action9"));
    QCOMPARE(m_shown.page->GetCurrentIndex(), 9);
    QVERIFY(refresh.count() >= 1);
    // Other action codes are not clicks.
    m_shown.page->OnItemAction(m_shown.list(), row, LIST_ITEM_ACTION_DETAIL);
    m_shown.page->OnItemAction(m_shown.list(), nullptr, LIST_ITEM_ACTION_CLICK);
    QCOMPARE(actions.count(), 1);
}

void tst_subpage::relayoutFromInsideRowClick()
{
    // A page that rebuilds its rows when one is clicked: the row being clicked is released.
    QVERIFY(m_shown.show(QStringLiteral("ccl")));
    CTestSubPage* page = m_shown.page;
    QPointer<QWidget> combo = page->W(0);
    int rebuilt = 0;
    // This runs inside the click handling of a row it replaces. The order matters: let go of the
    // old rows, build the new ones, then have UpdateWnd load them into the list.
    connect(page, &CDlgBaseSubPage::ProcessPageAction, page, [page, &rebuilt](const QString&) {
        page->MakeReadyForRelayout();
        page->Build(QStringLiteral("ccl"));
        page->UpdateWnd();
        ++rebuilt;
    });
    QPointer<CSettingItem> oldRow = page->GetItems()[2];
    QTest::mouseClick(oldRow.data(), Qt::LeftButton, Qt::NoModifier, QPoint(40, 20));
    QCOMPARE(rebuilt, 1);
    QCOMPARE(static_cast<int>(page->GetItems().size()), 3);
    // The old value widgets outlive the relayout, in the page's hands, and out of sight.
    QVERIFY(combo);
    QCOMPARE(combo->parentWidget(), static_cast<QWidget*>(page));
    QVERIFY(!combo->isVisible());
    QCOMPARE(page->GetCurrentIndex(), 0);
    // Deferred deletes wait for the event loop, which a running test function has not returned to,
    // so they are delivered by hand before the old row is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!oldRow);
    QCOMPARE(m_shown.list()->GetTotalItemCount(), 3);
    QVERIFY(page->Pairs().size() == 3);
}

void tst_subpage::clearAllContentFromWidgetSignal()
{
    // Ten rows: three of them are on no page when the page is cleared.
    QVERIFY(m_shown.show(QStringLiteral("cceccccccc")));
    CTestSubPage* page = m_shown.page;
    QPointer<QComboBox> combo = page->As<QComboBox>(1);
    QPointer<QWidget> edit = page->W(2);
    // The page is cleared while the combo box is still emitting its signal, so the combo box must
    // outlive the call and can only be deleted later.
    connect(combo.data(), QOverload<int>::of(&QComboBox::currentIndexChanged), page,
            [page](int) { page->ClearAllContent(); });
    page->SetDefaultIndex(1);
    m_shown.key(Qt::Key_Right); // changes the entry, and so clears the page from the combo's signal
    QVERIFY(page->GetItems().empty());
    QVERIFY(page->Pairs().isEmpty());
    QCOMPARE(m_shown.list()->GetTotalItemCount(), 0);
    QCOMPARE(m_shown.list()->GetTotalDataCount(), 0);
    QCOMPARE(page->GetCurrentIndex(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Unlike a relayout, which keeps the old value widgets, clearing the content deletes them
    // along with the rows.
    QVERIFY(!combo);
    QVERIFY(!edit);
    QCOMPARE(page->findChildren<CSettingItem*>().size(), 0);
}

void tst_subpage::destructionDetachesList()
{
    auto* page = new CTestSubPage(QStringLiteral("ce"));
    CFrameList* list = page->GetFrameList();
    QCOMPARE(list->GetFrameDelegate(), static_cast<IFrameListDelegate*>(page));
    auto* edit = page->As<QLineEdit>(1);
    // The page gives its edit a length limit for text input. Uninstalling takes it away, and the
    // limit then reads as -1.
    QCOMPARE(qGetQTextEditMaxLength(edit), IME_DEFAULT_TEXTEDIT_MAX);
    page->UninstallAllIME();
    QCOMPARE(qGetQTextEditMaxLength(edit), -1);
    // The list holds the page as its delegate and must not outlive it. The spy expects its
    // destruction exactly once, during the delete.
    QSignalSpy destroyed(list, &QObject::destroyed);
    delete page;
    QCOMPARE(destroyed.count(), 1);
}

void tst_subpage::isTopPage()
{
    CTestSubPage alone;
    QVERIFY(!alone.IsTopPage());
    // On top, but in a dialog that is no sub menu.
    QVERIFY(m_shown.show(QStringLiteral("c")));
    QCOMPARE(UIManager_GetTopWindow(), static_cast<CBaseDialog*>(m_shown.host.get()));
    QVERIFY(!m_shown.page->IsTopPage());
    // Drops the page and host shown above before the sub menu becomes the top window.
    m_shown = ShownPage();

    // The current page of the sub menu on top.
    auto* menu = new CDlgSubMenu();
    QPointer<CDlgSubMenu> guard(menu);
    auto* page = new CTestSubPage(QStringLiteral("cc"));
    auto* other = new CTestSubPage(QStringLiteral("cc"));
    UIManager_SetTopWindow(menu);
    menu->SetSubPage(page, std::string(), 0);
    // Being a child of the top menu is not enough: this page is not the menu's current one.
    other->setParent(menu);
    QCOMPARE(menu->GetCurrentSubPage(), static_cast<CDlgBaseSubPage*>(page));
    QVERIFY(page->IsTopPage());
    QVERIFY(!other->IsTopPage());
    // Deleting a child takes it out of its parent, so the menu will not delete it a second time.
    delete other;
    // Closed as the window stack closes it; the page, not made by the host, is the test's to delete.
    QPointer<CTestSubPage> pageGuard(page);
    UIManager_PutPrivateDlg(menu);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!guard);
    // The guard turns null if closing the menu already deleted the page, and deleting null does
    // nothing.
    delete pageGuard.data();
}

// Creates the application object the widgets need and runs the test slots. The moc output is
// included below because the Q_OBJECT class is declared in this source file, not in a header.
QTEST_MAIN(tst_subpage)
#include "tst_subpage.moc"
