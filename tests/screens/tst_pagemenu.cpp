// The page menu: a menu level shown as a settings page of the sub menu, numbered translated rows,
// icons only on the text message menu, the controller's actions, no save key and no discard question.
#include "support/SubMenuFixture.h"

#include "BaseUI/DlgPageMenu.h"
#include "BaseUI/FrameList.h"
#include "BaseUI/SettingMenuItem.h"
#include "LanguageHelper.h"

namespace {
// Accepts null so that the result of subMenuWithPageMenu() can be passed straight in. A failed
// setup, an empty sub menu and a current page of another class all come out as null, and one check
// in the test covers them.
CDlgPageMenu* currentPageMenu(CDlgSubMenu* menu)
{
    return menu ? qobject_cast<CDlgPageMenu*>(menu->GetCurrentSubPage()) : nullptr;
}

// A missing item or label becomes "?" instead of being skipped, so the list keeps its length and
// positions and a comparison shows which row is at fault.
QStringList rowLabels(const CDlgBaseSubPage* page)
{
    QStringList out;
    for (CSettingItem* item : page->GetItems())
        out << (item && item->GetLabel() ? item->GetLabel()->text() : QStringLiteral("?"));
    return out;
}
}

// Each test opens a sub menu, puts a page menu on its page stack and then looks at three sides of
// it: the rows made from the menu list, the sub menu's title, soft keys and stack, and the page
// opened when a row's action runs. Such a page lies on top of the page menu, which stays hidden in
// the stack and is shown again on Back.
class TestPageMenu : public SubMenuTestBase
{
    Q_OBJECT

    CDlgSubMenu* subMenuWithPageMenu(const std::string& action, int index = -1)
    {
        // The sub menu has to exist first, since the page menu becomes a child of it and its
        // current page. Index -1 asks for no particular row. Null tells the caller that one of the
        // two steps failed.
        if (!BaseUI_CreateSubMenu("OpenMenu(sub_settings.xml)", 0))
            return nullptr;
        CDlgSubMenu* menu = TopSubMenu();
        if (!BaseUI_CreatePageMenu(action, index))
            return nullptr;
        return menu;
    }

private slots:
    // This slot hides the one of the base class, so the base must be called by name, and first,
    // because it sets up the root the icons are written to. The icon files exist for every test,
    // so a row without an icon means the menu chose to show none, not that a picture was missing.
    void init()
    {
        SubMenuTestBase::init();
        for (const char* icon : {"accounts.png", "account.png", "language.png", "inbox.png", "outbox.png"})
            m_root->writeFile(QLatin1String(ThemePicture::MENU_ICON_DIR) + QLatin1String(icon),
                              SolidPng(QSize(16, 16), Qt::red));
        // Without an active window there is no focus widget, and the tests below send keys to that
        // widget or compare it.
        QVERIFY(ActivateMainWnd());
    }

    void rowsAreNumberedTranslatedCopies()
    {
        CDlgSubMenu* menu = subMenuWithPageMenu("OpenPage(sub_status.xml)");
        CDlgPageMenu* page = currentPageMenu(menu);
        QVERIFY(page);
        QCOMPARE(page->parentWidget(), menu);
        // A label is the row's position counted from 1, a dot and the translated name: the entry
        // at index 2, "Language", becomes "3. Sprache". The number is part of the label only and
        // does not touch the click action.
        QCOMPARE(rowLabels(page), QStringList() << "1. Accounts"
                                                << "2. Account 1"
                                                << "3. Sprache");
        QStringList actions;
        for (CSettingItem* item : page->GetItems())
            actions << item->GetActionText();
        QCOMPARE(actions, QStringList() << "OpenSubPage(account_list)"
                                        << "OpenSubPage(account_1)"
                                        << "OpenSubPage(language)");
        QCOMPARE(page->GetFrameList()->GetTotalDataCount(), 3);
        QCOMPARE(menu->m_strWindowTitle, QStringLiteral("Zustand"));
        QCOMPARE(menu->GetPageMode(), PAGE_MODE_NORMAL);
        // The controller's records keep their translation keys.
        const MenuItemListData list =
            NS_MENU::CMenuController::GetInstance()->GetMenuListByClickAction("OpenPage(sub_status.xml)");
        QVERIFY(list.m_pMenuItemList);
        QCOMPARE(list.m_pMenuItemList->back()->m_strDisplayName, std::string("Language"));
        // Looking the entry up by its untranslated name still works after the page has built its
        // rows, so translating must happen on copies.
        QVERIFY(NS_MENU::CMenuController::GetInstance()->FindItem("OpenSubPage(language)", "Language"));
    }

    void sameMenuTwiceIsTranslatedOnce()
    {
        // A second page menu of the same level translates from the keys again, not from the first's texts.
        m_root->writeCatalogue(QStringLiteral("Test"), kSubMenuTranslations + "Sprache\tSPRACHE\n");
        // The extra line turns "Sprache" into "SPRACHE". If the second page started from texts
        // already translated, its last row would read "3. SPRACHE"; starting from the key
        // "Language" it reads "3. Sprache".
        GetLanguageHelper()->SetLanguage(QStringLiteral("Test"));
        CDlgSubMenu* menu = subMenuWithPageMenu("OpenPage(sub_status.xml)");
        QVERIFY(BaseUI_CreatePageMenu("OpenPage(sub_status.xml)", -1));
        CDlgPageMenu* second = currentPageMenu(menu);
        // Opening the same level again stacks a second page instead of reusing or replacing the
        // first.
        QCOMPARE(menu->GetSubPageStack().size(), size_t(2));
        QCOMPARE(rowLabels(second).last(), QStringLiteral("3. Sprache"));
    }

    void iconsOnlyOnTheTextMessageMenu_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("icons");
        QTest::newRow("text messages") << "OpenPage(text_message_list.xml)" << true;
        QTest::newRow("other menu") << "OpenPage(sub_status.xml)" << false;
    }
    void iconsOnlyOnTheTextMessageMenu()
    {
        QFETCH(QString, action);
        QFETCH(bool, icons);
        CDlgPageMenu* page = currentPageMenu(subMenuWithPageMenu(action.toStdString()));
        QVERIFY(page);
        // Needed because the loop below would pass without checking anything on a page that has no
        // rows.
        QVERIFY(!page->GetItems().empty());
        for (CSettingItem* item : page->GetItems()) {
            auto* row = dynamic_cast<CSettingMenuItem*>(item);
            QVERIFY(row);
            QCOMPARE(row->IsShowIcon(), icons);
            QCOMPARE(row->HasIcon(), icons);
            QVERIFY(!row->IsAlignRight());
        }
        // For a name that is not empty the answer depends on the menu, not on the name. An empty
        // name is refused even on the text message menu.
        QCOMPARE(page->IsAddIcon("x"), icons);
        QVERIFY(!page->IsAddIcon(std::string()));
    }

    void emptyAndMissingListsGiveEmptyPages_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("no entries") << "OpenPage(sub_empty.xml)";
        QTest::newRow("no such menu") << "OpenPage(sub_missing.xml)";
    }
    // A list without entries and a menu that does not exist must end alike: a valid page with no
    // rows, not a failed creation. Setting null content on it is accepted and changes nothing.
    void emptyAndMissingListsGiveEmptyPages()
    {
        QFETCH(QString, action);
        CDlgSubMenu* menu = subMenuWithPageMenu(action.toStdString());
        CDlgPageMenu* page = currentPageMenu(menu);
        QVERIFY(page);
        QVERIFY(page->GetItems().empty());
        QCOMPARE(page->GetFrameList()->GetTotalDataCount(), 0);
        page->SetContent(nullptr);
        QVERIFY(page->GetItems().empty());
        // Back on the empty page closes the sub menu as on any only page.
        QPointer<CDlgSubMenu> guard = menu;
        QVERIFY(menu->OnAction(QStringLiteral("Back")));
        FlushDeletes();
        QVERIFY(!guard);
    }

    void noSaveKey()
    {
        CDlgSubMenu* menu = subMenuWithPageMenu("OpenPage(sub_status.xml)");
        QVERIFY(!SoftKey(menu, "SaveData"));
        // The extra parentheses keep the commas of the initializer list from being read as further
        // macro arguments. Of the four soft keys only the first has an action.
        QCOMPARE(SoftKeyActions(menu), (std::vector<std::string>{"Exit", "", "", ""}));
        // Return has no save key to press: nothing is saved or asked; it runs the entry selected,
        // whose page opens over the page menu.
        CDlgPageMenu* page = currentPageMenu(menu);
        PressPhoneKey(Qt::Key_Return);
        QVERIFY(m_boxes.boxes.isEmpty());
        QVERIFY(menu->GetCurrentSubPage() && menu->GetCurrentSubPage() != page);
        // The front of the stack is its bottom, so the page menu is still there beneath the page
        // it opened.
        QCOMPARE(menu->GetSubPageStack().front(), static_cast<CDlgBaseSubPage*>(page));
    }

    // Up and Down move one row, over the page boundary and around the ends; the page control follows.
    void keysMoveOneRowAcrossPages()
    {
        CDlgSubMenu* menu = subMenuWithPageMenu("OpenPage(sub_settings.xml)");
        CDlgPageMenu* page = currentPageMenu(menu);
        QVERIFY(page);
        CFrameList* list = page->GetFrameList();
        // Goes from the selected position to the row widget and takes that row's data index, which
        // counts through both pages. It gives -1 when no row is selected.
        auto selected = [list]() {
            auto* row = qobject_cast<CSettingItem*>(list->GetItemByIndex(list->GetSelectIndex()));
            return row ? row->GetDataIndex() : -1;
        };
        QCOMPARE(selected(), 0);
        PressPhoneKey(Qt::Key_Down);
        QCOMPARE(selected(), 1);
        // One press has already moved to row 1, so six more reach row 7, the last of eight. The
        // first page ends with row 6, which puts row 7 alone on "2/2", and the next Down wraps to
        // row 0 on "1/2".
        PressPhoneKey(Qt::Key_Down, 6);
        QCOMPARE(selected(), 7);
        QCOMPARE(list->GetPageCtrl()->GetPageText(), QStringLiteral("2/2"));
        PressPhoneKey(Qt::Key_Down);
        QCOMPARE(selected(), 0);
        QCOMPARE(list->GetPageCtrl()->GetPageText(), QStringLiteral("1/2"));
        // Up on the first row of the first page goes to the sub menu's list, not round to the end;
        // Right comes back to the row left.
        PressPhoneKey(Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(menu->GetMenuView()));
        QCOMPARE(selected(), 0);
        PressPhoneKey(Qt::Key_Right);
        // Focus has to return to the row widget itself, as the Down presses that follow are
        // handled from there.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(list->GetItemByIndex(0)));
        PressPhoneKey(Qt::Key_Down, 7);
        QCOMPARE(selected(), 7);
        PressPhoneKey(Qt::Key_Up);
        QCOMPARE(selected(), 6);
        QCOMPARE(list->GetPageCtrl()->GetPageText(), QStringLiteral("1/2"));
        QCOMPARE(menu->GetCurrentSubPage(), static_cast<CDlgBaseSubPage*>(page));
    }

    // False covers two different cases: an action nobody knows, and a known one whose target does
    // not exist. Neither may change the current page. Only an action that really opens something
    // gives true.
    void onActionRunsTheController()
    {
        CDlgSubMenu* menu = subMenuWithPageMenu("OpenPage(sub_status.xml)");
        CDlgPageMenu* page = currentPageMenu(menu);
        QVERIFY(!page->OnAction(QStringLiteral("Nonsense")));
        QVERIFY(!page->OnAction(QStringLiteral("OpenSubPage(nothing_here)")));
        QCOMPARE(menu->GetCurrentSubPage(), page);
        QVERIFY(page->OnAction(QStringLiteral("OpenSubPage(account_1)")));
        QCOMPARE(QString::fromStdString(CurrentAppPage(menu)->m_strClass), QStringLiteral("CDlgAccount"));
    }

    void rowActionOpensThePageAndBackReturns()
    {
        CDlgSubMenu* menu = subMenuWithPageMenu("OpenPage(sub_status.xml)");
        CDlgPageMenu* page = currentPageMenu(menu);
        // A row click makes the page report the entry's click action.
        emit page->ProcessPageAction(page->GetItems().at(2)->GetActionText());
        CAppPage* language = CurrentAppPage(menu);
        QVERIFY(language);
        QCOMPARE(QString::fromStdString(language->m_strClass), QStringLiteral("CDlgLanguage"));
        QCOMPARE(menu->GetSubPageStack().size(), size_t(2));
        QVERIFY(!page->isVisible());

        // Keys go to the focused field, here the page's first row, a combo box.
        QVERIFY(qobject_cast<QComboBox*>(QApplication::focusWidget()));
        // The key is sent to the combo box, not to the page, so this also shows that a focused
        // field does not swallow the back key.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F13);
        FlushDeletes();
        QCOMPARE(menu->GetCurrentSubPage(), page);
        QVERIFY(page->isVisible());
        // Going back restores the sub menu's record of the current action along with the page, and
        // its title too.
        QCOMPARE(menu->GetCurPageAction(), std::string("OpenPage(sub_status.xml)"));
        QCOMPARE(rowLabels(page).size(), 3);
        QCOMPARE(menu->m_strWindowTitle, QStringLiteral("Zustand"));
    }

    // A language changed while the page menu lies under the page it opened (the language page
    // saved): back on it, its rows read in the new language, numbered as before, and the title of
    // the page it opened is the new one too.
    void rowsFollowALanguageChange()
    {
        CDlgSubMenu* menu = subMenuWithPageMenu("OpenPage(sub_status.xml)");
        CDlgPageMenu* page = currentPageMenu(menu);
        QVERIFY(page);
        // The focus widget is asked for anew before each key because focus moves with the selected
        // row. Two presses go from row 0 to row 2, the language entry.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(CurrentAppPage(menu));
        QCOMPARE(menu->m_strWindowTitle, QStringLiteral("Sprache"));
        // This catalogue has no line for "Account 1", so that row keeps its text while the two
        // around it change.
        QVERIFY(
            m_root->writeCatalogue(QStringLiteral("Other"), "Language\tLangue\nStatus\tStatut\nAccounts\tComptes\n"));
        QVERIFY(GetLanguageHelper()->SetLanguage(QStringLiteral("Other")));
        // The title follows at once, while the opened page is still on top. The rows below are
        // read only after Back.
        QCOMPARE(menu->m_strWindowTitle, QStringLiteral("Langue"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F13);
        FlushDeletes();
        QCOMPARE(menu->GetCurrentSubPage(), page);
        QCOMPARE(rowLabels(page), QStringList() << "1. Comptes"
                                                << "2. Account 1"
                                                << "3. Langue");
        // The title of an entry is the translated name without the row number.
        QCOMPARE(page->GetEntryTitle("OpenSubPage(language)"), QStringLiteral("Langue"));
        GetLanguageHelper()->SetLanguage(QStringLiteral("Test"));
        // This time the language changes while the page menu is the visible page, so the rows must
        // be rewritten in place, without a return to the page.
        QCOMPARE(rowLabels(page).last(), QStringLiteral("3. Sprache"));
    }

    // Saving reports success although the page has nothing to save, so leaving it is not held up.
    // Choosing another row in the sub menu's list drops the page for good, and the QPointer shows
    // this once the pending deletions have run.
    void leavingNeverAsks()
    {
        CDlgSubMenu* menu = subMenuWithPageMenu("OpenPage(sub_status.xml)");
        QPointer<CDlgPageMenu> page = currentPageMenu(menu);
        QVERIFY(!page->IsStatusChanged());
        QVERIFY(page->SavePageData());
        QVERIFY(ClickMenuRow(menu, 1));
        FlushDeletes();
        QVERIFY(m_boxes.boxes.isEmpty());
        QVERIFY(!page);
        QCOMPARE(QString::fromStdString(CurrentAppPage(menu)->m_strClass), QStringLiteral("CDlgAccount"));
    }

    void bareMenuNameAndDefaultIndex_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("selected");
        QTest::newRow("bare name, row 2") << "sub_status.xml" << 2 << 2;
        QTest::newRow("full action, row 1") << "OpenPage(sub_status.xml)" << 1 << 1;
        QTest::newRow("no index") << "OpenPage(sub_status.xml)" << -1 << 0;
    }
    // A bare file name is completed to the full "OpenPage(...)" action, so both forms give the
    // same page action and title. Index -1 falls back to row 0. The selection is checked twice, as
    // the page's own index and as the row selected in the list, because the two must agree.
    void bareMenuNameAndDefaultIndex()
    {
        QFETCH(QString, action);
        QFETCH(int, index);
        QFETCH(int, selected);
        CDlgSubMenu* menu = subMenuWithPageMenu(action.toStdString(), index);
        CDlgPageMenu* page = currentPageMenu(menu);
        QVERIFY(page);
        QCOMPARE(rowLabels(page).size(), 3);
        QCOMPARE(page->GetPageAction(), std::string("OpenPage(sub_status.xml)"));
        QCOMPARE(menu->m_strWindowTitle, QStringLiteral("Zustand"));
        QCOMPARE(page->GetCurrentIndex(), selected);
        QCOMPARE(page->GetFrameList()->GetSelectItem()->GetDataIndex(), selected);
    }

    // The choice to show icons must also hold when the menu is named without "OpenPage(...)", so
    // it cannot rest on the exact text the caller passed.
    void bareTextMessageNameShowsIcons()
    {
        CDlgPageMenu* page = currentPageMenu(subMenuWithPageMenu("text_message_list.xml"));
        QVERIFY(page);
        QCOMPARE(page->GetItems().size(), size_t(2));
        QVERIFY(dynamic_cast<CSettingMenuItem*>(page->GetItems().front())->IsShowIcon());
    }
};

QTEST_MAIN(TestPageMenu)
#include "tst_pagemenu.moc"
