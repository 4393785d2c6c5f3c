// The sub menu's menu list: rows from menu entries, separator marks, row backgrounds, reloads, paging.
#include "BaseUI/MenuView.h"
#include "LanguageHelper.h"
#include "WidgetUtility.h"
#include "support/TestSupport.h"

#include <QtTest>
#include <deque>

namespace {

// The tests load generated menu entries into a view and check the rows, the page control and the
// signals that result. This helper gives a view its page shape, one column of seven rows, and runs
// before any load. Nearly every expected value follows from that seven: a row's index divided by 7
// gives its page, and the remainder gives its place on the page, which decides separator and
// background. Paging hides rows and keeps them in the list, so row indexes run on across pages.
void setUp(CMenuView& view)
{
    view.setGeometry(0, 0, 255, 336);
    view.setMatrixGrid(1, 7);
    // Seven rows of 48 fill the view's height of 336 exactly.
    view.SetItemSize(QSize(255, 48));
}
}

class TestMenuView : public QObject
{
    Q_OBJECT
private slots:
    void loadMarksSeparators_data()
    {
        QTest::addColumn<int>("entries");
        QTest::addColumn<bool>("pageCtrl");
        QTest::addColumn<int>("pages");
        // 15 entries make pages of 7, 7 and 1. Exactly 7 still fit one page and need no page
        // control; the eighth entry brings it in.
        QTest::newRow("15 entries") << 15 << true << 3;
        QTest::newRow("7 entries") << 7 << false << 1;
        QTest::newRow("8 entries") << 8 << true << 2;
    }

    void loadMarksSeparators()
    {
        QFETCH(int, entries);
        QFETCH(bool, pageCtrl);
        QFETCH(int, pages);
        CMenuView view;
        setUp(view);
        MenuListFixture list(entries);
        QVERIFY(view.LoadMenuItemData(&list.data));
        QCOMPARE(view.count(), entries);
        for (int i = 0; i < entries; ++i) {
            // Rows 6 and 13 end a page and carry no line. With 15 entries row 14 is the last of
            // the list but not the seventh of its page, so it keeps its mark.
            const bool lastOfPage = (i + 1) % 7 == 0;
            QCOMPARE(view.item(i)->data(Qt::UserRole).toBool(), !lastOfPage);
            QCOMPARE(view.item(i)->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            // 129 is Qt::AlignLeft (1) plus Qt::AlignVCenter (128).
            QCOMPARE(view.item(i)->data(Qt::TextAlignmentRole).toInt(), 129);
            QCOMPARE(view.item(i)->data(Qt::SizeHintRole).toSize(), QSize(255, 48));
        }
        // The view is never shown here, so isVisible would be false in either case. isVisibleTo
        // tells whether the control would appear together with the view.
        QCOMPARE(view.GetPageCtrl()->isVisibleTo(&view), pageCtrl);
        if (pageCtrl) {
            QCOMPARE(view.GetPageCtrl()->GetPageCount(), pages);
            QCOMPARE(view.GetPageCtrl()->GetPageNo(), 0);
        }
        // The cast is unchecked; it relies on the loader having created the rows as CMenuViewItem.
        auto* row = static_cast<CMenuViewItem*>(view.item(2));
        QCOMPARE(row->GetClickAction(), QStringLiteral("OpenSubPage(page_2)"));
        QCOMPARE(row->GetLongPressAction(), QStringLiteral("Long(2)"));
        QCOMPARE(row->GetShowName(), QStringLiteral("Row 2"));
    }

    void noSeparatorMarksWhenOff()
    {
        CMenuView view;
        setUp(view);
        view.SetItemLineShow(false);
        MenuListFixture list(9);
        QVERIFY(view.LoadMenuItemData(&list.data));
        // With the line switched off the role holds no value at all. This is stricter than reading
        // false, which toBool also returns for a missing value.
        for (int i = 0; i < 9; ++i)
            QVERIFY(!view.item(i)->data(Qt::UserRole).isValid());
    }

    void nullListsChangeNothing()
    {
        CMenuView view;
        setUp(view);
        QVERIFY(!view.LoadMenuItemData(nullptr));
        // A default-constructed list is refused like a null pointer, and the view stays empty.
        MenuItemListData none;
        QVERIFY(!view.ReLoadMenuItemData(&none));
        QVERIFY(!view.ReLoadMenuItemData(nullptr));
        QCOMPARE(view.count(), 0);
    }

    void atMost300Rows()
    {
        CMenuView view;
        setUp(view);
        MenuListFixture big(320);
        QVERIFY(view.LoadMenuItemData(&big.data));
        QCOMPARE(view.count(), 300);

        // A reload keeps as many rows as the new list has, up to the limit, whatever was loaded before.
        const int cases[][3] = {{10, 295, 295}, {200, 200, 200}, {300, 300, 300}, {300, 320, 300}, {0, 150, 150}};
        // Each case holds the rows loaded first, the rows in the new list and the rows expected.
        // {10, 295, 295} has to add 285 rows to the ten there; {300, 320, 300} has to leave out
        // the last 20.
        for (const auto& c : cases) {
            CMenuView again;
            setUp(again);
            MenuListFixture first(c[0]);
            // This also holds for the case with 0 entries: a fixture list without rows loads
            // successfully.
            QVERIFY(again.LoadMenuItemData(&first.data));
            MenuListFixture next(c[1], "New ");
            QVERIFY(again.ReLoadMenuItemData(&next.data));
            QCOMPARE(again.count(), c[2]);
            // The last row's text shows that the rows were refilled to the end: with 320 new
            // entries, row 299 reads "New 299".
            QCOMPARE(again.item(c[2] - 1)->text(), QStringLiteral("New %1").arg(c[2] - 1));
        }
    }

    // Weights are given on the 0..99 scale (50 normal, 75 bold); the page control's font gets the
    // same weight with either Qt (Qt 6's QFont counts 100..900).
    void pageControlFontWeight_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("weight");
        QTest::addColumn<int>("expected");
        // A weight of -1 means that the setter is not called, so this row tests the font the
        // control starts with.
        QTest::newRow("the default, 14 normal") << 0 << -1 << int(QFont::Normal);
        QTest::newRow("16 bold") << 16 << 75 << int(QFont::Bold);
        QTest::newRow("13 light") << 13 << 25 << int(QFont::Light);
        QTest::newRow("15 demibold") << 15 << 63 << int(QFont::DemiBold);
        QTest::newRow("15 black") << 15 << 87 << int(QFont::Black);
    }
    void pageControlFontWeight()
    {
        QFETCH(int, size);
        QFETCH(int, weight);
        QFETCH(int, expected);
        CMenuView view;
        setUp(view);
        if (weight >= 0)
            view.SetPageCtrlFontSize(size, weight);
        const QFont font = view.GetPageCtrl()->font();
        QCOMPARE(font.pixelSize(), size > 0 ? size : 14);
        QCOMPARE(int(font.weight()), expected);
        // QFont::bold is true for weights above Medium, so 63 already counts as bold while light
        // and normal do not.
        QCOMPARE(font.bold(), expected >= int(QFont::DemiBold));
    }

    // The page control reads the page shown however the list got there: keys, or an entry chosen.
    void pageControlFollowsThePage()
    {
        CMenuView view;
        setUp(view);
        MenuListFixture ten(10);
        QVERIFY(view.LoadMenuItemData(&ten.data));
        view.show();
        QCOMPARE(view.GetPageCtrl()->GetPageText(), QStringLiteral("1/2"));
        view.SetCurrentItem(0);
        // Seven steps from row 0 end on row 7, the first row of the second page; one step back up
        // returns to row 6 on the first.
        for (int i = 0; i < 7; ++i)
            QTest::keyClick(&view, Qt::Key_Down);
        QCOMPARE(view.currentRow(), 7);
        QCOMPARE(view.GetPageCtrl()->GetPageText(), QStringLiteral("2/2"));
        QTest::keyClick(&view, Qt::Key_Up);
        QCOMPARE(view.GetPageCtrl()->GetPageText(), QStringLiteral("1/2"));
        view.SetCurrentItem(9);
        QCOMPARE(view.GetPageCtrl()->GetPageText(), QStringLiteral("2/2"));
    }

    void reloadReusesRowsAndDropsTheRest()
    {
        CMenuView view;
        setUp(view);
        MenuListFixture ten(10);
        QVERIFY(view.LoadMenuItemData(&ten.data));
        // QPointer turns null if the row is deleted. A raw pointer could compare equal by chance
        // if a new row were given the same address.
        QPointer<CMenuViewItem> kept = static_cast<CMenuViewItem*>(view.item(0));
        // Row 5 is one of the six rows that the shorter list drops. After the reload no row is
        // current.
        view.setCurrentRow(5);
        MenuListFixture four(4, "Fresh ");
        QVERIFY(view.ReLoadMenuItemData(&four.data));
        QCOMPARE(view.count(), 4);
        QCOMPARE(static_cast<QListWidgetItem*>(kept.data()), view.item(0));
        QCOMPARE(view.item(0)->text(), QStringLiteral("Fresh 0"));
        QCOMPARE(view.item(3)->text(), QStringLiteral("Fresh 3"));
        // A reloaded row is aligned left only (1), without the vertical centring that the first
        // load sets (129).
        QCOMPARE(view.item(0)->data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft));
        QCOMPARE(view.currentRow(), -1);
        // Four rows fit one page: the control goes away with the surplus rows.
        QVERIFY(!view.GetPageCtrl()->isVisibleTo(&view));
    }

    void rowBackgroundByPlace_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("picture");
        // The place is row % 7: 0 gives top, 6 gives bottom and the rest mid. Row 7 is therefore a
        // top again and row 13 a bottom.
        QTest::newRow("row 0") << 0 << "top";
        QTest::newRow("row 1") << 1 << "mid";
        QTest::newRow("row 5") << 5 << "mid";
        QTest::newRow("row 6") << 6 << "bottom";
        QTest::newRow("row 7") << 7 << "top";
        QTest::newRow("row 13") << 13 << "bottom";
    }

    void rowBackgroundByPlace()
    {
        QFETCH(int, row);
        QFETCH(QString, picture);
        QCOMPARE(
            CMenuView::SelectBgForRow(row, 7, QStringLiteral("top"), QStringLiteral("mid"), QStringLiteral("bottom")),
            picture);
    }

    void currentRowGetsItsPicture()
    {
        ScopedPhoneRoot root(false, false);
        root.writeFile(QStringLiteral("/phone/resource/theme/WrenImage/Theme1/setting_list_select_top.png"),
                       SolidPng(QSize(4, 4), Qt::red));
        // Top and middle exist, bottom is never written, so the last row of a page has to manage
        // without its picture.
        root.writeFile(QStringLiteral("/phone/resource/theme/WrenImage/Theme1/setting_list_select_middle.png"),
                       SolidPng(QSize(4, 4), Qt::green));
        CMenuView view;
        setUp(view);
        view.SetSelectBg(QStringLiteral("/phone/resource/theme/WrenImage/Theme1/setting_list_select_top.png"),
                         QStringLiteral("/phone/resource/theme/WrenImage/Theme1/setting_list_select_middle.png"),
                         QStringLiteral("/phone/resource/theme/WrenImage/Theme1/setting_list_select_bottom.png"));
        MenuListFixture list(9);
        QVERIFY(view.LoadMenuItemData(&list.data));
        view.setCurrentRow(1);
        const QBrush mid = qvariant_cast<QBrush>(view.item(1)->data(Qt::BackgroundRole));
        // The 4 by 4 picture is scaled up to the item size.
        QCOMPARE(mid.texture().size(), QSize(255, 48));
        QCOMPARE(mid.texture().toImage().pixelColor(10, 10), QColor(Qt::green));
        // Row 7 opens the second page and so takes the top picture, which is red.
        view.setCurrentRow(7);
        QCOMPARE(qvariant_cast<QBrush>(view.item(7)->data(Qt::BackgroundRole)).texture().toImage().pixelColor(1, 1),
                 QColor(Qt::red));
        // The last row's picture is missing: the chosen row is still marked, in the built-in colour.
        view.setCurrentRow(6);
        const QBrush plain = qvariant_cast<QBrush>(view.item(6)->data(Qt::BackgroundRole));
        QCOMPARE(plain.style(), Qt::SolidPattern);
        QCOMPARE(plain.color(), qWidgetUtility::kNoThemeSelection);
        // Moving the selection clears the brush of the row left behind; otherwise two rows would
        // look chosen.
        QCOMPARE(qvariant_cast<QBrush>(view.item(7)->data(Qt::BackgroundRole)).style(), Qt::NoBrush);
    }

    void widgetShowReportsTheFirstRow()
    {
        CMenuView view;
        setUp(view);
        QSignalSpy clicked(&view, &CSwitchPageList::ItemClicked);
        view.OnWidgetShow();
        // An empty list has no first row to report, so no signal is sent.
        QCOMPARE(clicked.count(), 0);
        MenuListFixture list(3);
        QVERIFY(view.LoadMenuItemData(&list.data));
        view.OnWidgetShow();
        QCOMPARE(view.currentRow(), 0);
        // One signal in all, although the row also became current in the same call.
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.first().first().toString(), QStringLiteral("OpenSubPage(page_0)"));
    }

    void pageArrowsTurnPages()
    {
        CMenuView view;
        setUp(view);
        MenuListFixture list(15);
        QVERIFY(view.LoadMenuItemData(&list.data));
        view.OnNotifyNextPage();
        // The view counts pages from 1 and its page control from 0, so the second page is 2 here
        // and 1 there.
        QCOMPARE(view.GetCurrentPageNo(), 2);
        QCOMPARE(view.GetPageCtrl()->GetPageNo(), 1);
        // The second page shows rows 7 to 13; row 0 still exists but is hidden.
        QVERIFY(view.isRowHidden(0));
        QVERIFY(!view.isRowHidden(7));
        view.OnNotifyPrePage();
        QCOMPARE(view.GetCurrentPageNo(), 1);
        QCOMPARE(view.GetPageCtrl()->GetPageNo(), 0);
        view.Clear();
        QCOMPARE(view.count(), 0);
        // An emptied list is still on page 1, not 0.
        QCOMPARE(view.GetCurrentPageNo(), 1);
    }

    void untranslatedEntriesShowTheirText()
    {
        ScopedPhoneRoot root(false, false);
        // A catalogue line is the key, a tab, then the translation. The file is written before the
        // language is chosen, so that the lookup can find it.
        root.writeCatalogue(QStringLiteral("Test"), "Row 0\tZeile 0\n");
        GetLanguageHelper()->SetLanguage(QStringLiteral("Test"));
        MenuItemData key;
        key.m_strDisplayName = "Row 0";
        key.m_strClickAction = "OpenSubPage(x)";
        QCOMPARE(CMenuViewItem(&key).text(), QStringLiteral("Zeile 0"));
        MenuItemData user = key;
        user.m_strReserve = "notranslate";
        // Not in any menu file: the controller cannot say, so the text is taken as a key.
        QCOMPARE(CMenuViewItem(&user).text(), QStringLiteral("Zeile 0"));
        MenuItemData empty;
        // QString() compares equal to an empty string as well, so this accepts a null or an empty
        // text.
        QCOMPARE(CMenuViewItem(&empty).text(), QString());
        // The language helper is shared and outlives this test, so the language is set back for
        // whatever runs next.
        GetLanguageHelper()->SetLanguage(QStringLiteral("English"));
    }
};

QTEST_MAIN(TestMenuView)
#include "tst_menuview.moc"
