// The main menu: levels, histories, the password guard, the back key and the reload messages.
#include "BaseUI/DlgMenu.h"
#include "BaseUI/modBaseUI.h"
#include "BaseUI/qIconView.h"
#include "AppLog.h"
#include "ConfigParser.h"
#include "MainWnd.h"
#include "MenuController.h"
#include "MsgBox.h"
#include "MsgHandler.h"
#include "UIManager.h"
#include "support/TestSupport.h"

#include <QtTest>

namespace {
// Used both as the action that opens a menu and as the value the histories are compared with,
// since slot 0 of the action history holds the opening action word for word.
const std::string kTop = "OpenMenu(menu_list.xml)";

QString title()
{
    return GetMainWndInstance()->GetTitle();
}

// Asks UIManager by class name on every call, so null means that no menu is registered at that
// moment. A dialog that has been closed but not yet deleted is therefore already gone for this
// helper.
CDlgMenu* liveMenu()
{
    return qobject_cast<CDlgMenu*>(UIManager_GetPrivateDlg("CDlgMenu"));
}

// Deletions asked for with deleteLater() are sent explicitly, because processEvents() alone does
// not promise to carry them out here. Tests call this before they check that a closed dialog is
// really destroyed.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Written over a menu file while the menu is open. Its three icons differ from the ten of the main
// list and the two of level_b, so the icon count alone tells whether the file was read again.
const QByteArray kThreeEntries = R"xml(<menu title="Main Menu" view="icon">
  <item display="One" icon="A.png" click="OpenMenu(level_b.xml)"/>
  <item display="Two" icon="B.png" click="OpenMenu(level_b.xml)"/>
  <item display="Three" icon="C.png" click="OpenMenu(level_b.xml)"/>
</menu>)xml";
// A list with a single entry is the case in which a reload leaves the level instead of showing it.
const QByteArray kOneEntry = R"xml(<menu title="Main Menu" view="icon">
  <item display="Only" icon="A.png" click="OpenMenu(level_b.xml)"/>
</menu>)xml";
}

// Each test opens a real menu dialog on a fresh fixture root, drives it through keys, taps, soft
// keys, SetData or host messages, and reads the outcome from the histories, the title and the
// grid. One dialog shows all icon levels: entering an icon refills the same grid and adds to the
// action, page and title histories, and going back takes one entry off again. Tests that open
// another kind of screen look at UIManager's top window instead.
class TestMainMenu : public QObject
{
    Q_OBJECT

    std::unique_ptr<MenuFixtureRoot> m_root;

    // Gives null both when the call fails and when it succeeds without a dialog. The second case
    // is real: with the keypad locked BaseUI_CreateMenu returns true and opens nothing.
    CDlgMenu* open(const std::string& action = kTop)
    {
        if (!BaseUI_CreateMenu(action, true))
            return nullptr;
        return liveMenu();
    }

    // Selects icon `index` (turning to its page) and presses OK on the grid.
    static void enter(CDlgMenu* menu, int index)
    {
        // The item has to be made current before the key is sent, because OK acts on the current
        // icon and enters nothing when there is none.
        menu->GetIconView()->SetCurrentItem(index);
        QTest::keyClick(menu->GetIconView(), Qt::Key_Return);
    }

private slots:
    // The catalogue translates just two texts, "Main Menu" and "Item A". Other entries keep their
    // own text, which is why later titles read "Posten A" for the first icon but "Item C" for the
    // third.
    void init()
    {
        m_root = std::make_unique<MenuFixtureRoot>("Main Menu\tHauptmenue\nItem A\tPosten A\n");
        BaseUI_RegisterDlgClass();
        MsgBox_SetResponder({});
    }

    // The order matters: the dialogs are put away and their pending deletions carried out while
    // the fixture root still exists, and the root goes last. The responder is cleared because a
    // test may have installed one that refers to its own local variables, which are gone by now.
    void cleanup()
    {
        UIManager_PutAllDlg();
        flushDeletes();
        MsgBox_SetResponder({});
        m_root.reset();
    }

    void opensTopLevelWithTitle()
    {
        CDlgMenu* menu = open();
        QVERIFY(menu);
        QCOMPARE(UIManager_GetTopWindow(), static_cast<CBaseDialog*>(menu));
        QCOMPARE(menu->m_iType, 10);
        QCOMPARE(title(), QStringLiteral("Hauptmenue"));
        // Ten icons need two grid pages. The icon at index 8 is already on the second one, which
        // the page tests below rely on.
        QCOMPARE(menu->GetIconView()->count(), 10);
        QCOMPARE(menu->GetIconView()->GetPageCount(), 2);
        QCOMPARE(menu->GetMenuAction(0), kTop);
        QCOMPARE(menu->GetTitleHistory().size(), size_t(1));
        // The same dialog comes back on the next call.
        QCOMPARE(open(), menu);
    }

    // Starts one level down, so the histories hold two entries. Asking for the top action must cut
    // them back to one instead of adding a third.
    void topLevelAskedAgainResetsHistory()
    {
        CDlgMenu* menu = open();
        enter(menu, 0);
        QCOMPARE(menu->GetCurrentAction(), std::string("OpenMenu(level_b.xml)"));
        QCOMPARE(title(), QStringLiteral("Posten A"));
        QCOMPARE(menu->GetIconView()->count(), 2);

        std::string top = kTop;
        menu->SetData(&top);
        QCOMPARE(title(), QStringLiteral("Hauptmenue"));
        QCOMPARE(menu->GetTitleHistory().size(), size_t(1));
        // An empty action and page -1 are what unused history slots give, so these two checks show
        // that slot 1 was emptied and not just passed over.
        QCOMPARE(menu->GetMenuAction(1), std::string());
        QCOMPARE(menu->GetPageIndex(1), -1);
        QCOMPARE(menu->GetCurrentAction(), kTop);
        // The deeper level's icons give way to the top level's.
        QCOMPARE(menu->GetIconView()->count(), 10);
        // Asked again while it is shown, a grid that holds icons is not reloaded.
        QListWidgetItem* first = menu->GetIconView()->item(0);
        // The item pointer is compared because the count would be 10 after a refill as well. The
        // same first item means the grid was left alone.
        menu->SetData(&top);
        QCOMPARE(menu->GetIconView()->item(0), first);

        // The top level stays recorded: a level entered now leads back to it, not out of the menu.
        enter(menu, 2);
        QCOMPARE(menu->GetCurrentAction(), std::string("OpenMenu(level_b.xml)"));
        QTest::keyClick(menu->GetIconView(), Qt::Key_F13);
        QVERIFY(liveMenu());
        QCOMPARE(menu->GetCurrentAction(), kTop);
        QCOMPARE(menu->GetIconView()->count(), 10);
    }

    // Depth 0 is the main list and depth 1 is level_b. Asking for level_b again must not record it
    // at depth 2, or Back would need two presses to leave it. A null pointer is accepted and
    // leaves the level as it is.
    void sameLevelAgainChangesNothing()
    {
        CDlgMenu* menu = open();
        enter(menu, 0);
        std::string level = "OpenMenu(level_b.xml)";
        menu->SetData(&level);
        QCOMPARE(menu->GetMenuAction(2), std::string());
        QCOMPARE(menu->GetCurrentAction(), level);
        menu->SetData(nullptr);
        QCOMPARE(menu->GetCurrentAction(), level);
    }

    // Button 1 confirms the box and 0 cancels it. The cancelled row supplies the right password on
    // purpose, so that only the button can be the reason for the refusal.
    void passwordGuard_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("opens");
        QTest::newRow("right password") << 1 << "1234" << true;
        QTest::newRow("wrong password") << 1 << "0000" << false;
        QTest::newRow("empty password") << 1 << "" << false;
        QTest::newRow("cancelled") << 0 << "1234" << false;
    }

    void passwordGuard()
    {
        QFETCH(int, button);
        QFETCH(QString, password);
        QFETCH(bool, opens);
        QStringList ran;
        // This runner only records the action and reports success, so no advanced screen opens.
        // The new title and the second title history entry checked below therefore do not come
        // from the runner. Opening the main list does not pass through it either, as the recorded
        // list holds just the guarded action.
        NS_MENU::CMenuController::GetInstance()->SetActionRunner("OpenMenu",
                                                                 [&ran](const std::string& a, const std::string&) {
                                                                     ran << QString::fromStdString(a);
                                                                     return true;
                                                                 });
        QString askedUser;
        // The output pointer is tested first, as a box may ask without offering a place for typed
        // text. Capturing by reference is fine while the test runs; cleanup() drops the responder
        // afterwards.
        MsgBox_SetResponder([&](const MsgBoxRequest& req, QString* typed) {
            askedUser = req.user;
            if (typed)
                *typed = password;
            return button;
        });
        // Cleared before the menu opens, so the check at the end covers every line logged while
        // opening it and answering the box.
        HostLog_Clear();
        CDlgMenu* menu = open();
        enter(menu, 9);
        QCOMPARE(askedUser, QStringLiteral("admin"));
        if (opens) {
            QCOMPARE(ran, QStringList{QStringLiteral("OpenMenu(advanced_setting_list.xml)")});
            QCOMPARE(title(), QStringLiteral("Advanced"));
            QCOMPARE(menu->GetTitleHistory().size(), size_t(2));
        } else {
            QVERIFY(ran.isEmpty());
            QCOMPARE(title(), QStringLiteral("Hauptmenue"));
            QCOMPARE(menu->GetTitleHistory().size(), size_t(1));
        }
        // Holds for both outcomes: neither a granted nor a refused entry leaves the icon selected.
        QVERIFY(menu->GetIconView()->selectedItems().isEmpty());
        // What was typed never reaches the log.
        for (const QString& line : HostLog_Lines())
            QVERIFY2(!line.contains(QStringLiteral("1234")), qPrintable(line));
    }

    // The QPointer becomes null when the dialog object is destroyed. That makes two separate
    // checks possible: the menu leaves UIManager as soon as the key is handled, and after
    // flushDeletes() the object itself is gone.
    void backKeyOnTopLevelCloses()
    {
        QPointer<CDlgMenu> menu = open();
        QTest::keyClick(menu->GetIconView(), Qt::Key_F13);
        QVERIFY(!liveMenu());
        QVERIFY(!UIManager_GetTopWindow());
        flushDeletes();
        QVERIFY(menu.isNull());
        // A new menu starts with empty histories.
        CDlgMenu* again = open();
        QVERIFY(again);
        QCOMPARE(again->GetMenuAction(1), std::string());
    }

    void backKeyReturnsToThePageLeft()
    {
        CDlgMenu* menu = open();
        enter(menu, 8); // on the second grid page
        // Page numbers start at 0. Entering index 8 stores page 1, the page being left, in slot 1,
        // while the new level starts on page 0. Back reads that 1 to turn the grid and then resets
        // the slot to -1.
        QCOMPARE(menu->GetPageIndex(1), 1);
        QCOMPARE(menu->GetCurrentAction(), std::string("OpenMenu(level_b.xml)"));
        QCOMPARE(menu->GetIconView()->GetCurrentPageIndex(), 0);
        QTest::keyClick(menu->GetIconView(), Qt::Key_F13);
        QCOMPARE(menu->GetCurrentAction(), kTop);
        QCOMPARE(menu->GetIconView()->count(), 10);
        QCOMPARE(menu->GetIconView()->GetCurrentPageIndex(), 1);
        QCOMPARE(menu->GetPageIndex(1), -1);
        QCOMPARE(title(), QStringLiteral("Hauptmenue"));
        // The Exit soft key goes back the same way: here it closes the menu.
        QVERIFY(menu->OnAction(QStringLiteral("Exit")));
        QVERIFY(!liveMenu());
    }

    // Back from a screen opened from the grid: the icon entered is current again, drawn as it was
    // before OK, on its grid page, and OK enters it once more.
    void backKeepsTheIconEntered_data()
    {
        QTest::addColumn<int>("rights"); // Right presses from nothing chosen: 1 is the first icon
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("opens"); // the top dialog the icon opens
        // The number of presses is the icon's index plus one, since the first press only chooses
        // index 0: 10 presses reach index 9, 9 reach index 8 and 3 reach index 2.
        QTest::newRow("sub menu, grid page 2") << 10 << "Advanced"
                                               << "CDlgSubMenu";
        QTest::newRow("icon level, grid page 2") << 9 << "Item I"
                                                 << "CDlgMenu";
        QTest::newRow("icon level, grid page 1") << 3 << "Item C"
                                                 << "CDlgMenu";
    }

    void backKeepsTheIconEntered()
    {
        QFETCH(int, rights);
        QFETCH(QString, icon);
        QFETCH(QString, opens);
        // The "Advanced" icon asks for a password before it opens, so the right one is supplied
        // for that row.
        MsgBox_SetResponder([](const MsgBoxRequest&, QString* typed) {
            if (typed)
                *typed = QStringLiteral("1234");
            return 1;
        });
        CDlgMenu* menu = open();
        QVERIFY(QTest::qWaitForWindowExposed(GetMainWndInstance()));
        CIconView* view = menu->GetIconView();
        PressPhoneKey(Qt::Key_Right, rights);
        QListWidgetItem* chosen = view->CurrentShownItem();
        QVERIFY(chosen);
        QCOMPARE(chosen->text(), icon);
        const int page = view->GetCurrentPageIndex();
        const QRect cell = view->visualItemRect(chosen);
        // The picture is taken after the icon is chosen but before OK, so a pressed or unselected
        // look left behind by the return would show up as a difference.
        const QImage before = view->grab(cell).toImage();

        PressPhoneKey(Qt::Key_Return);
        QCOMPARE(QString::fromLatin1(UIManager_GetTopWindow()->metaObject()->className()), opens);
        QCOMPARE(title(), icon);
        PressPhoneKey(Qt::Key_F13);
        flushDeletes();
        QCOMPARE(UIManager_GetTopWindow(), menu);
        QCOMPARE(title(), QStringLiteral("Hauptmenue"));
        QCOMPARE(view->GetCurrentPageIndex(), page);
        // The item is asked for again instead of reusing the earlier pointer: going through an
        // icon level refills the grid, and the items from before may no longer exist.
        QVERIFY(view->CurrentShownItem());
        QCOMPARE(view->CurrentShownItem()->text(), icon);
        QCOMPARE(view->grab(view->visualItemRect(view->CurrentShownItem())).toImage(), before);

        // The second OK shows that the icon is current for the keys as well, not merely drawn that
        // way.
        PressPhoneKey(Qt::Key_Return);
        QCOMPARE(QString::fromLatin1(UIManager_GetTopWindow()->metaObject()->className()), opens);
        QCOMPARE(title(), icon);
    }

    // OK before the keys chose an icon enters nothing (not the first icon); Right then starts on it.
    void okWithoutCurrentIconDoesNothing()
    {
        CDlgMenu* menu = open();
        QVERIFY(QTest::qWaitForWindowExposed(GetMainWndInstance()));
        PressPhoneKey(Qt::Key_Return);
        QCOMPARE(menu->GetCurrentAction(), kTop);
        QCOMPARE(UIManager_GetTopWindow(), menu);
        QCOMPARE(title(), QStringLiteral("Hauptmenue"));
        QVERIFY(!menu->GetIconView()->CurrentShownItem());
        PressPhoneKey(Qt::Key_Right);
        QCOMPARE(menu->GetIconView()->CurrentShownItem(), menu->GetIconView()->item(0));
    }

    // Soft keys are counted from 0, so Exit is the first and Enter the fourth. Both lead to the
    // same paths as the back key and OK on the grid.
    void softKeysAndTouch()
    {
        CDlgMenu* menu = open();
        CMainWnd* wnd = GetMainWndInstance();
        QCOMPARE(wnd->SoftButton(0)->m_strButtonName, QStringLiteral("Exit"));
        QCOMPARE(wnd->SoftButton(3)->m_strButtonName, QStringLiteral("Enter"));
        // Enter with nothing selected does nothing.
        QVERIFY(wnd->PressSoftkey(3));
        // The press counted as handled although nothing was entered; the unchanged action is what
        // shows that.
        QCOMPARE(menu->GetCurrentAction(), kTop);
        // A tap on an icon enters it.
        CIconView* view = menu->GetIconView();
        const QRect cell = view->visualItemRect(view->item(2));
        // The click goes to the viewport because visualItemRect() gives viewport coordinates. Sent
        // to the view itself, the point could be off by the frame.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        QCOMPARE(menu->GetCurrentAction(), std::string("OpenMenu(level_b.xml)"));
        QCOMPARE(title(), QStringLiteral("Item C"));
        QVERIFY(wnd->PressSoftkey(0));
        QCOMPARE(menu->GetCurrentAction(), kTop);
        QVERIFY(!menu->OnAction(QStringLiteral("Save")));
    }

    // Registered and reloading are two different things: the first two ids reach the menu but
    // leave the grid alone, as does an id it does not know.
    void reloadMessages_data()
    {
        QTest::addColumn<uint>("id");
        QTest::addColumn<bool>("reloads");
        QTest::newRow("0x71100218 registered, no reload") << 0x71100218u << false;
        QTest::newRow("0x7110027B registered, no reload") << 0x7110027Bu << false;
        QTest::newRow("0x71100219") << 0x71100219u << true;
        QTest::newRow("0x71100152") << 0x71100152u << true;
        QTest::newRow("0x711001B6") << 0x711001B6u << true;
        QTest::newRow("0x711002EE") << 0x711002EEu << true;
        QTest::newRow("2623") << 2623u << true;
        QTest::newRow("unknown id") << 0x71100300u << false;
    }

    void reloadMessages()
    {
        QFETCH(uint, id);
        QFETCH(bool, reloads);
        CDlgMenu* menu = open();
        // Written after the menu was opened, so the grid still holds the ten icons of the old list
        // until a message makes it read the file again.
        QVERIFY(m_root->writeMenu(QStringLiteral("menu_list.xml"), kThreeEntries));
        // Dispatching handles the message before the call returns, so the count can be checked on
        // the next line without running the event loop.
        Host_DispatchMsg(id);
        QCOMPARE(menu->GetIconView()->count(), reloads ? 3 : 10);
        QVERIFY(liveMenu());
    }

    // Message 2623 reloads the main list but not level_b. The file now has three entries, so a
    // count that stays at 2 proves it was not read again.
    void reloadOnlyForListedMenus()
    {
        CDlgMenu* menu = open();
        enter(menu, 0);
        QVERIFY(m_root->writeMenu(QStringLiteral("level_b.xml"), kThreeEntries));
        Host_DispatchMsg(2623);
        QCOMPARE(menu->GetIconView()->count(), 2);
    }

    // The menu starts on level_c and opens the main list one level down, so that a level exists to
    // fall back to. With the list at the top there would be none, which the second half covers.
    void reloadWithOneEntryGoesBack()
    {
        CDlgMenu* menu = open("OpenMenu(level_c.xml)");
        enter(menu, 1); // C two opens the main menu list as a level
        QCOMPARE(menu->GetCurrentAction(), kTop);
        // On a deeper level the title comes from the entry that was chosen, not from the title
        // written in the menu file.
        QCOMPARE(title(), QStringLiteral("C two"));
        QVERIFY(m_root->writeMenu(QStringLiteral("menu_list.xml"), kOneEntry));
        Host_PostMsg(0x71100219);
        // The message is posted, not dispatched, so the result arrives only when the event loop
        // runs. QTRY_COMPARE keeps running it until the action matches or time is up.
        QTRY_COMPARE(menu->GetCurrentAction(), std::string("OpenMenu(level_c.xml)"));
        QCOMPARE(title(), QStringLiteral("Hauptmenue"));
        QCOMPARE(menu->GetIconView()->count(), 2);
        // On the top level the same message closes the menu.
        UIManager_PutAllDlg();
        flushDeletes();
        CDlgMenu* top = open();
        // The one-entry file is still in place and opens normally with its single icon. Only a
        // reload treats one entry as a reason to leave.
        QCOMPARE(top->GetIconView()->count(), 1);
        Host_DispatchMsg(2623);
        QVERIFY(!liveMenu());
    }

    void reloadErrorChangesNothing()
    {
        CDlgMenu* menu = open();
        // The file goes first and the controller reloads after it, so the message finds no list
        // for this menu. The grid must then keep the icons it has instead of going empty.
        QFile::remove(m_root->file(QStringLiteral("/phone/resource/menu/menu_list.xml")));
        NS_MENU::CMenuController::GetInstance()->Reload();
        // Cleared after the controller's own reload, so the error line looked for below must come
        // from handling the message.
        HostLog_Clear();
        Host_DispatchMsg(2623);
        QCOMPARE(menu->GetIconView()->count(), 10);
        QVERIFY(HostLog_Contains(QStringLiteral("GetMenuListByClickAction Error! point is NULL")));
    }

    // The result tells whether a menu was there to take the message: 1 without one, 0 with one. It
    // says nothing about reloading, as 0x71100218 also gives 0 and never refills the grid.
    void messageWithoutMenu()
    {
        HostLog_Clear();
        ETL_MsgQueueHelper::msgObject msg;
        msg.message = 2623;
        QCOMPARE(OnFromMenuMsg(msg), 1);
        QVERIFY(HostLog_Contains(QStringLiteral("OnFromMenuMsg Menu is inexistence")));
        QVERIFY(HostLog_Contains(QStringLiteral("OnFromMenuMsg MsgID(2623)")));
        open();
        QCOMPARE(OnFromMenuMsg(msg), 0);
        msg.message = 0x71100218;
        QCOMPARE(OnFromMenuMsg(msg), 0);
    }

    // Two entries make three titles. Hiding clears the selection, and showing again removes the
    // last title, leaving two with "Posten A" on top.
    void showAgainDropsTheLastTitle()
    {
        CDlgMenu* menu = open();
        enter(menu, 0);
        enter(menu, 0);
        QCOMPARE(menu->GetTitleHistory().size(), size_t(3));
        menu->hide();
        QVERIFY(menu->GetIconView()->selectedItems().isEmpty());
        menu->show();
        QCOMPARE(menu->GetTitleHistory().size(), size_t(2));
        QCOMPARE(title(), QStringLiteral("Posten A"));
    }

    // Entered with the keys 25 levels deep: Back goes up one level every time and leaves the menu
    // from the top level.
    void deepHistoryGoesBackOneLevelAtATime()
    {
        CDlgMenu* menu = open();
        QVERIFY(QTest::qWaitForWindowExposed(GetMainWndInstance()));
        // The first icon of level_b opens level_c and the other way round, so even steps land on
        // level_b and odd ones on level_c.
        const std::string levels[2] = {"OpenMenu(level_b.xml)", "OpenMenu(level_c.xml)"};
        std::vector<std::string> shown{kTop};
        for (int i = 0; i < 25; ++i) {
            PressPhoneKey(Qt::Key_Right); // the first icon of the grid shown
            PressPhoneKey(Qt::Key_Return);
            QCOMPARE(menu->GetCurrentAction(), levels[i % 2]);
            shown.push_back(levels[i % 2]);
        }
        // The recorded path has 26 entries, the top level at 0 and the deepest at 25. The first
        // Back leaves 25, so the comparison starts at 24 and ends at 0.
        for (int i = 24; i >= 0; --i) {
            PressPhoneKey(Qt::Key_F13);
            QVERIFY(liveMenu());
            QCOMPARE(menu->GetCurrentAction(), shown[static_cast<size_t>(i)]);
        }
        QCOMPARE(title(), QStringLiteral("Hauptmenue"));
        QCOMPARE(menu->GetIconView()->count(), 10);
        PressPhoneKey(Qt::Key_F13);
        flushDeletes();
        QVERIFY(!liveMenu());
    }

    // Creation reports success even while locked, so the missing dialog is the only sign of the
    // lock. The setting is put back to 0 before the same menu is opened again.
    void keypadLockOpensNothing()
    {
        QVERIFY(configParser_SetConfigInt("KeyGuardLocked", 1));
        QVERIFY(BaseUI_CreateMenu(kTop, true));
        QVERIFY(!liveMenu());
        QVERIFY(configParser_SetConfigInt("KeyGuardLocked", 0));
        BaseUI_DestroyMenu(); // nothing to destroy: no effect
        QVERIFY(open());
        BaseUI_DestroyMenu();
        QVERIFY(!liveMenu());
    }

    void unknownMenuGivesAnEmptyGrid()
    {
        CDlgMenu* menu = open("OpenMenu(no_such_menu.xml)");
        QVERIFY(menu);
        QCOMPARE(menu->GetIconView()->count(), 0);
        // The main title appears although no such file exists, so the title of the top level does
        // not depend on the list being found.
        QCOMPARE(title(), QStringLiteral("Hauptmenue"));
    }
};

QTEST_MAIN(TestMainMenu)
#include "tst_mainmenu.moc"
