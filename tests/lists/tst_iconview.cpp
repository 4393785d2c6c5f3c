// The icon grid: loading from a menu list, default selection, entered icons and deselection.
#include "BaseUI/qIconView.h"
#include "LanguageHelper.h"
#include "MenuController.h"
#include "support/TestSupport.h"

#include <QtTest>
#include <deque>

namespace {
// A menu list that owns its records.

}

class TestIconView : public QObject
{
    Q_OBJECT
private slots:
    // The 4 by 2 grid holds 8 icons a page, so 10 entries need two pages and 23 need three. Of 30
    // entries just the first 23 are taken, and an empty list still counts as one page.
    void loadsAtMost23_data()
    {
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("icons");
        QTest::addColumn<int>("pages");
        QTest::newRow("empty") << 0 << 0 << 1;
        QTest::newRow("one page") << 8 << 8 << 1;
        QTest::newRow("two pages") << 10 << 10 << 2;
        QTest::newRow("exactly 23") << 23 << 23 << 3;
        QTest::newRow("30 entries") << 30 << 23 << 3;
    }

    void loadsAtMost23()
    {
        QFETCH(int, entries);
        QFETCH(int, icons);
        QFETCH(int, pages);
        CIconView view;
        view.setMatrixGrid(4, 2);
        // Set before loading, because the load is what selects the first icon.
        view.SetDefaultSelect(true);
        MenuListFixture list(entries);
        QVERIFY(view.LoadMenuItemData(&list.data));
        QCOMPARE(view.GetItemCount(), icons);
        QCOMPARE(view.count(), icons);
        QCOMPARE(view.GetPageCount(), pages);
        QCOMPARE(view.GetCurrentPageIndex(), 0);
        QCOMPARE(view.selectedItems().size(), icons > 0 ? 1 : 0);
        if (icons > 0) {
            QCOMPARE(view.selectedItems().first(), view.item(0));
            QCOMPARE(view.item(0)->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            // 36 is Qt::AlignHCenter (4) plus Qt::AlignTop (32): the caption is centred across the
            // cell and starts at its top.
            QCOMPARE(view.item(0)->data(Qt::TextAlignmentRole).toInt(), 36);
            // Only the first page is shown.
            for (int i = 0; i < icons; ++i)
                QCOMPARE(view.isRowHidden(i), i >= 8);
        }
        // Runs for 23 and for 30 entries: in both, the icon at index 22 must carry the action of
        // entry 22, so the surplus is cut from the end. The cast is needed because item() returns
        // the plain Qt item type.
        if (icons == 23)
            QCOMPARE(static_cast<CSwitchPageListViewItem*>(view.item(22))->GetClickAction(),
                     QStringLiteral("OpenSubPage(page_22)"));
    }

    void nullListChangesNothing()
    {
        CIconView view;
        MenuListFixture list(3);
        QVERIFY(view.LoadMenuItemData(&list.data));
        QVERIFY(!view.LoadMenuItemData(nullptr));
        // A record with no menu list set is refused just like a null record. Both have to be
        // refused before the view is cleared, so the 3 icons loaded earlier stay.
        MenuItemListData noList;
        QVERIFY(!view.LoadMenuItemData(&noList));
        QCOMPARE(view.count(), 3);
        QCOMPARE(view.GetItemCount(), 3);
        QCOMPARE(view.size(), QSize(800, 344));
    }

    void noDefaultSelection()
    {
        CIconView view;
        MenuListFixture list(5);
        QVERIFY(view.LoadMenuItemData(&list.data));
        QVERIFY(view.selectedItems().isEmpty());
        view.CancelItemSelect(); // nothing selected: no effect
        QVERIFY(view.selectedItems().isEmpty());
        // Selected by hand, since this view selects nothing on load and the next call needs
        // something to clear.
        view.item(3)->setSelected(true);
        view.CancelItemSelect();
        QVERIFY(view.selectedItems().isEmpty());
    }

    void nullEntryIsAnEmptyIcon()
    {
        CIconView view;
        // The list holds one null pointer. It has to become a selectable icon without a caption,
        // not be skipped, so the icon count still matches the entry count.
        std::list<MenuItemData*> items{nullptr};
        MenuItemListData data;
        data.m_pMenuItemList = &items;
        QVERIFY(view.LoadMenuItemData(&data));
        QCOMPARE(view.count(), 1);
        QVERIFY(view.item(0)->data(Qt::DisplayRole).toString().isEmpty());
        QVERIFY(view.item(0)->flags() & Qt::ItemIsSelectable);
    }

    void entersOnlyWhenVisible()
    {
        QWidget window;
        window.resize(800, 400);
        auto* view = new CIconView(&window);
        view->setMatrixGrid(4, 2);
        // Four cells of 200 fill the window's width of 800, and two rows of 150 fit into its
        // height of 400, so the icon clicked later is in view.
        view->setIconSize(QSize(77, 71));
        view->SetItemSize(QSize(200, 150));
        MenuListFixture list(10);
        QVERIFY(view->LoadMenuItemData(&list.data));
        QSignalSpy entered(view, &CIconView::ItemEntered);
        // Calls the slot by name before the window is shown, so the click must not lead to
        // ItemEntered.
        QMetaObject::invokeMethod(view, "OnItemClicked", Q_ARG(QListWidgetItem*, view->item(0)));
        QCOMPARE(entered.count(), 0);

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Read after the window is exposed, when the view has its final size and the icons have
        // their places.
        const QRect cell = view->visualItemRect(view->item(1));
        QVERIFY(cell.isValid());
        // Sent to the viewport because an item view gets its mouse events there, and
        // visualItemRect uses the viewport's coordinates.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        QCOMPARE(entered.count(), 1);
        QCOMPARE(view->selectedItems().value(0), view->item(1));
        // OK on the grid enters the selected icon.
        QTest::keyClick(view, Qt::Key_Return);
        QCOMPARE(entered.count(), 2);
    }

    void captionIsTranslatedAndIconFromTheTheme()
    {
        ScopedPhoneRoot root(false, false);
        root.writeFile(QStringLiteral("/phone/resource/theme/WrenImage/common/menu/A.png"),
                       SolidPng(QSize(8, 8), Qt::red));
        // A tab parts the source text from its translation. Picture and catalogue are written, and
        // the language chosen, before the first icon is built.
        root.writeCatalogue(QStringLiteral("Test"), "Entry 0\tEintrag 0\n");
        GetLanguageHelper()->SetLanguage(QStringLiteral("Test"));
        MenuItemData withIcon;
        withIcon.m_strDisplayName = "Entry 0";
        withIcon.m_strIconName = "A.png";
        withIcon.m_strClickAction = "OpenMenu(x.xml)";
        CIconViewItem item(&withIcon);
        QCOMPARE(item.data(Qt::DisplayRole).toString(), QStringLiteral("Eintrag 0"));
        QCOMPARE(item.GetClickAction(), QStringLiteral("OpenMenu(x.xml)"));
        QCOMPARE(qvariant_cast<QColor>(item.data(Qt::ForegroundRole)), QColor(Qt::white));
        const QIcon icon = qvariant_cast<QIcon>(item.data(Qt::DecorationRole));
        QVERIFY(!icon.isNull());
        // Samples the middle of the 8 by 8 picture, so the test proves that this file was loaded
        // and not just that some icon is set.
        QCOMPARE(icon.pixmap(8, 8).toImage().pixelColor(4, 4), QColor(Qt::red));

        // A copy that differs just in its picture name, so the null icon below can come from
        // nothing but the missing picture.
        MenuItemData missing = withIcon;
        missing.m_strIconName = "none.png";
        CIconViewItem noPicture(&missing);
        QVERIFY(qvariant_cast<QIcon>(noPicture.data(Qt::DecorationRole)).isNull());
        // The language helper is reached through a global function, so the test language would
        // otherwise stay set for code that runs later.
        GetLanguageHelper()->SetLanguage(QStringLiteral("English"));
    }
};

// Item views and pixmaps need a running GUI application, which this macro's main creates before
// the tests start.
QTEST_MAIN(TestIconView)
#include "tst_iconview.moc"
