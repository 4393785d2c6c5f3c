// The module's entry points: page names and instance names, sub menus, pages inside the sub menu
// on top, and what is left open when a call refuses (the page-name table row by row: tst_pagenames).
#include "support/SubMenuFixture.h"

#include "BaseUI/DlgPageMenu.h"

// Drives the entry points and judges them from outside: by what they return, by the dialog stack
// and top window that the UIManager calls report, and by the create and load lines in
// PageEvents(). A CAppPage keeps its class name and the before and after pointers it was given, so
// a test can see both which page was made and what data reached it. Refusals are checked by the
// return value and also by what is left open.
class TestEntryPoints : public SubMenuTestBase
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // This slot hides the base class's slot of the same name, so QtTest runs only this one;
        // without the explicit call the fixture's own set-up would be skipped.
        SubMenuTestBase::initTestCase();
        // A dialog that is neither a sub menu nor a settings page. refusedWhenTopIsNoSubMenu()
        // lays it over a sub menu, and openSubPageAsItsOwnWindow() maps a page name to it to get a
        // refusal.
        CDialogFactory::RegisterDialog(QStringLiteral("CDlgPlainProbe"),
                                       []() -> CBaseDialog* { return new CBaseDialog(); });
    }

    // The counters start at 0 when the library loads and never go back: checked in a process of
    // its own, whatever ran here before.
    void instanceNamesCountOnAfterClosing()
    {
        // The parent process takes this branch: it runs the test in a child, shows the child's
        // output if that fails, and returns. The child skips the branch and runs the rest.
        if (!InFreshProcess()) {
            QByteArray output;
            QVERIFY2(RunInFreshProcess(&output), output.constData());
            return;
        }
        QVERIFY(BaseUI_CreateSubMenu("OpenMenu(sub_settings.xml)", 0));
        // A QPointer turns null when its object is destroyed, so the later check proves the first
        // menu is gone before the second is made; a raw pointer would only dangle.
        QPointer<CDlgSubMenu> first = TopSubMenu();
        QVERIFY(first);
        QCOMPARE(first->objectName(), QStringLiteral("CDlgSubMenu_0"));
        QVERIFY(BaseUI_CreatePageMenu("OpenPage(sub_status.xml)", -1));
        // Sub menus and page menus count separately: the first page menu is number 0 too, although
        // a sub menu was made before it.
        QCOMPARE(first->GetCurrentSubPage()->objectName(), QStringLiteral("CDlgPageMenu_0"));
        UIManager_PutPrivateDlg(first);
        FlushDeletes();
        QVERIFY(!first);

        QVERIFY(BaseUI_CreateSubMenu("OpenMenu(sub_settings.xml)", 0));
        QCOMPARE(TopSubMenu()->objectName(), QStringLiteral("CDlgSubMenu_1"));
        // The bare file name is accepted as well as the OpenPage() form. The number goes on to 1
        // although this is the first page menu in the new sub menu.
        QVERIFY(BaseUI_CreatePageMenu("sub_status.xml", -1));
        QCOMPARE(TopSubMenu()->GetCurrentSubPage()->objectName(), QStringLiteral("CDlgPageMenu_1"));
        QVERIFY(BaseUI_CreateSubMenu("OpenMenu(sub_short.xml)", 0));
        QCOMPARE(TopSubMenu()->objectName(), QStringLiteral("CDlgSubMenu_2"));
    }

    void createPageMakesTheClassOfTheRow_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("className");
        QTest::newRow("language") << "language"
                                  << "CDlgLanguage";
        QTest::newRow("line_key_item_3") << "line_key_item_3"
                                         << "CDlgDssKey";
        QTest::newRow("dss_key_2") << "dss_key_2"
                                   << "CDlgDssKey";
        QTest::newRow("account_2") << "account_2"
                                   << "CDlgAccount";
        QTest::newRow("account_list") << "account_list"
                                      << "CDlgStatusAccounts";
        QTest::newRow("dnd") << "dnd"
                             << "CDlgDoNotDisturb";
        QTest::newRow("phone") << "phone"
                               << "CDlgDoNotDisturb";
    }
    void createPageMakesTheClassOfTheRow()
    {
        QFETCH(QString, page);
        QFETCH(QString, className);
        CDlgBaseSubPage* made = CreatePage(page.toStdString());
        // The cast gives null for a refused page as well as for a page of another type, so the one
        // check below covers both.
        auto* app = dynamic_cast<CAppPage*>(made);
        QVERIFY(app);
        QCOMPARE(QString::fromStdString(app->m_strClass), className);
        // The page is found under its class name, not its page name, so names that share a class,
        // such as line_key_item_3 and dss_key_2, lead to the same key.
        QCOMPARE(UIManager_GetPrivateDlg(className.toStdString()), made);
        QVERIFY(app->m_vecBefore.empty());
    }

    void createPageRefusals()
    {
        const size_t before = UIManager_GetDialogStack().size();
        // No row, a row whose class no one registered, and a class that is no settings page.
        QVERIFY(!CreatePage("nothing_here"));
        QVERIFY(!CreatePage("status_rtp"));
        QVERIFY(!CreatePage("advanced_call_feature_auto_redial"));
        // Pending deletes run before the stack is counted, so a dialog that was made and then
        // dropped does not disturb the two checks below.
        FlushDeletes();
        QCOMPARE(UIManager_GetDialogStack().size(), before);
        QVERIFY(!UIManager_GetPrivateDlg("CDlgAutoRedial"));
    }

    void vlanPagesLearnTheirPort_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("port");
        QTest::newRow("network_wvlan") << "network_wvlan" << 0;
        QTest::newRow("network_pcvlan") << "network_pcvlan" << 1;
    }
    void vlanPagesLearnTheirPort()
    {
        QFETCH(QString, page);
        QFETCH(int, port);
        auto* app = dynamic_cast<CAppPage*>(CreatePage(page.toStdString()));
        QVERIFY(app);
        // One entry means the port was handed over exactly once. It arrives as an untyped pointer
        // and is read back as an int: 0 for network_wvlan, 1 for network_pcvlan.
        QCOMPARE(app->m_vecBefore.size(), size_t(1));
        const int* p = static_cast<const int*>(app->m_vecBefore.front());
        QVERIFY(p);
        // The page may keep the pointer: it still reads the port after other calls ran.
        CreatePage(port == 0 ? "network_pcvlan" : "network_wvlan");
        QCOMPARE(*p, port);
    }

    void rebootActionOpensNothing_data()
    {
        QTest::addColumn<bool>("withSubMenu");
        QTest::addColumn<int>("answer");
        QTest::newRow("no sub menu, yes") << false << 1;
        QTest::newRow("no sub menu, no") << false << 0;
        QTest::newRow("sub menu, yes") << true << 1;
    }
    void rebootActionOpensNothing()
    {
        QFETCH(bool, withSubMenu);
        QFETCH(int, answer);
        if (withSubMenu)
            QVERIFY(BaseUI_CreateSubMenu("OpenMenu(sub_settings.xml)", 0));
        // This is a copy of the stack, so the comparison after the call covers the same dialogs in
        // the same order, not just their number.
        const std::vector<CBaseDialog*> stack = UIManager_GetDialogStack();
        // The answer must be set before the call, since the box is asked during it. The value
        // doubles as the expected number of reboots: 1 for yes, 0 for no. The call returns true
        // either way, because a declined reboot is still a handled action.
        m_boxes.answer = answer;
        QVERIFY(BaseUI_CreateSubPage("OpenSubPage(reboot)", 0));
        QCOMPARE(m_boxes.boxes, QStringList() << QStringLiteral("2|-1|Reboot the phone now?"));
        QCOMPARE(m_nReboots, answer);
        QCOMPARE(UIManager_GetDialogStack(), stack);
        if (withSubMenu)
            QVERIFY(!TopSubMenu()->GetCurrentSubPage());
    }

    void refusedWhenTopIsNoSubMenu_data()
    {
        QTest::addColumn<bool>("plainOnTop");
        QTest::newRow("nothing on top") << false;
        QTest::newRow("plain dialog on top") << true;
    }
    void refusedWhenTopIsNoSubMenu()
    {
        QFETCH(bool, plainOnTop);
        // A sub menu below the top dialog does not count.
        QVERIFY(BaseUI_CreateSubMenu("OpenMenu(sub_settings.xml)", 0));
        QPointer<CDlgSubMenu> menu = TopSubMenu();
        if (plainOnTop) {
            CBaseDialog* plain = UIManager_CreatePrivateDlg("CDlgPlainProbe", "plain", true);
            UIManager_SetTopWindow(plain);
        } else {
            // In this row the menu itself is closed, so no dialog is on top; in the other row it
            // stays open underneath the plain dialog.
            UIManager_PutPrivateDlg(menu);
            FlushDeletes();
            QVERIFY(!UIManager_GetTopWindow());
        }
        const size_t before = UIManager_GetDialogStack().size();
        QVERIFY(!BaseUI_CreateSubPage("OpenSubPage(language)", 0));
        QVERIFY(!BaseUI_CreatePageMenu("OpenPage(sub_status.xml)", 0));
        QCOMPARE(UIManager_GetDialogStack().size(), before);
        // The stack size alone would miss a page that was created and dropped again, so the event
        // log is checked for the creation too.
        QVERIFY(!PageEvents().contains(QStringLiteral("create CDlgLanguage")));
        // The pointer is null in the row that closed the menu, so only the row with the plain
        // dialog on top can look inside it.
        if (menu)
            QVERIFY(!menu->GetCurrentSubPage());
    }

    void languageWithAndWithoutPrefix_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("OpenSubPage(language)") << "OpenSubPage(language)";
        QTest::newRow("language") << "language";
    }
    void languageWithAndWithoutPrefix()
    {
        QFETCH(QString, action);
        QVERIFY(BaseUI_CreateSubMenu("OpenMenu(sub_short.xml)", 0));
        CDlgSubMenu* menu = TopSubMenu();
        int before = 7, after = 9;
        QVERIFY(BaseUI_CreateSubPage(SubMenuData(0, &before, &after, PAGE_MODE_NORMAL, action.toStdString())));
        CAppPage* page = CurrentAppPage(menu);
        QVERIFY(page);
        QCOMPARE(QString::fromStdString(page->m_strClass), QStringLiteral("CDlgLanguage"));
        // The addresses are compared, not the values 7 and 9: the page must get the caller's own
        // pointers, each of them once.
        QCOMPARE(page->m_vecBefore, std::vector<void*>{&before});
        QCOMPARE(page->m_vecAfter, std::vector<void*>{&after});
        // The title of the entry OpenSubPage(language), translated, in both cases.
        QCOMPARE(menu->m_strWindowTitle, QStringLiteral("Sprache"));
        QCOMPARE(GetMainWndInstance()->GetTitle(), QStringLiteral("Sprache"));
        // The page keeps the action exactly as the caller wrote it; the missing prefix is not
        // added to the bare name.
        QCOMPARE(QString::fromStdString(page->GetPageAction()), action);
        QCOMPARE(PageEvents().count(QStringLiteral("load CDlgLanguage")), 1);
    }

    void unknownPageLeavesNothingOpen()
    {
        QVERIFY(BaseUI_CreateSubMenu("OpenMenu(sub_settings.xml)", 0));
        CDlgSubMenu* menu = TopSubMenu();
        const std::vector<CBaseDialog*> stack = UIManager_GetDialogStack();
        QVERIFY(!BaseUI_CreateSubPage("OpenSubPage(no_such_page)", 0));
        QVERIFY(!BaseUI_CreateSubPage("no_such_page", 0));
        QVERIFY(!BaseUI_CreateSubPage("OpenSubPage(advanced_call_feature_auto_redial)", 0));
        FlushDeletes();
        QCOMPARE(UIManager_GetDialogStack(), stack);
        QCOMPARE(TopSubMenu(), menu);
        QVERIFY(!menu->GetCurrentSubPage());
        // A refused page must not stay in the sub menu's page stack either, even when it is not
        // the current page.
        QVERIFY(menu->GetSubPageStack().empty());
    }

    void openSubPageAsItsOwnWindow()
    {
        AddPageNameMap("probe_page", "CDlgLanguage");
        AddPageNameMap("probe_page", "CDlgAccount"); // the first class stays
        AddPageNameMap("probe_plain", "CDlgPlainProbe");
        QCOMPARE(BaseUI_GetPageClassName("probe_page"), std::string("CDlgLanguage"));

        // Three ways to be refused: an empty name, a name without a row, and a name whose class is
        // registered but is no settings page.
        QVERIFY(!BaseUI_OpenSubPage("", nullptr, nullptr));
        QVERIFY(!BaseUI_OpenSubPage("not_registered", nullptr, nullptr));
        QVERIFY(!BaseUI_OpenSubPage("probe_plain", nullptr, nullptr));
        QVERIFY(!UIManager_GetTopWindow());

        int before = 1, after = 2;
        QVERIFY(BaseUI_OpenSubPage("probe_page", &before, &after));
        auto* page = dynamic_cast<CAppPage*>(UIManager_GetTopWindow());
        QVERIFY(page);
        QCOMPARE(QString::fromStdString(page->m_strClass), QStringLiteral("CDlgLanguage"));
        QCOMPARE(page->m_vecBefore, std::vector<void*>{&before});
        QCOMPARE(page->m_vecAfter, std::vector<void*>{&after});
        // Asked again, the live page comes back on top.
        QVERIFY(BaseUI_OpenSubPage("probe_page", nullptr, nullptr));
        // The second call passes null pointers and still succeeds: it finds the live page, so the
        // log holds a single creation.
        QCOMPARE(UIManager_GetTopWindow(), page);
        QCOMPARE(PageEvents().count(QStringLiteral("create CDlgLanguage")), 1);
    }

    void registrationAddsDialogsAndNames_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("className");
        QTest::newRow("hoteling_login") << "hoteling_login"
                                        << "CDlgHotelingLogin";
        QTest::newRow("disposition_code") << "disposition_code"
                                          << "CDlgACDDispositionCode";
        QTest::newRow("emergency_escalation") << "emergency_escalation"
                                              << "CDlgACDEscalateTo";
        QTest::newRow("unavailable_reason") << "unavailable_reason"
                                            << "CDlgACDUnavailableReason";
        QTest::newRow("autop_code_authorized") << "autop_code_authorized"
                                               << "CDlgAutoPCodeAuthorized";
    }
    // The test calls no registration itself; it relies on the names and classes having been
    // registered before it runs.
    void registrationAddsDialogsAndNames()
    {
        QFETCH(QString, page);
        QFETCH(QString, className);
        QCOMPARE(QString::fromStdString(BaseUI_GetPageClassName(page.toStdString())), className);
        for (const char* cls : {"CDlgMenu", "CDlgSubMenu", "CDlgPageMenu"})
            QVERIFY(CDialogFactory::IsRegistered(QString::fromLatin1(cls)));
    }

    void subMenuRecordSetsModeAndSelection_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("type");
        QTest::newRow("normal, entry 2") << int(PAGE_MODE_NORMAL) << 2 << 11;
        QTest::newRow("zero, entry 0") << int(PAGE_MODE_ZERO) << 0 << 13;
    }
    void subMenuRecordSetsModeAndSelection()
    {
        // The mode travels through the table as an int, a type QtTest already handles, and is cast
        // back to PAGE_MODE for the record.
        QFETCH(int, mode);
        QFETCH(int, index);
        QFETCH(int, type);
        QVERIFY(BaseUI_CreateSubMenu(
            SubMenuData(index, nullptr, nullptr, PAGE_MODE(mode), "OpenMenu(sub_settings.xml)"), -1));
        CDlgSubMenu* menu = TopSubMenu();
        QVERIFY(menu);
        // The page mode decides the type of the menu: PAGE_MODE_NORMAL gives 11 and PAGE_MODE_ZERO
        // gives 13.
        QCOMPARE(menu->m_iType, type);
        QCOMPARE(int(menu->GetPageMode()), mode);
        QCOMPARE(menu->GetPageAction(), std::string("OpenMenu(sub_settings.xml)"));
        QCOMPARE(menu->GetMenuView()->count(), 8);
        QCOMPARE(menu->GetMenuView()->currentRow(), index);
        QCOMPARE(menu->m_strWindowTitle, QStringLiteral("Einstellungen"));
        // Selecting an entry does not open its page.
        QVERIFY(!menu->GetCurrentSubPage());
        QVERIFY(PageEvents().isEmpty());
    }

    void subMenuByItemAction()
    {
        QVERIFY(BaseUI_CreateSubMenu("OpenMenu(sub_settings.xml)", "OpenSubPage(network_wan_port)", 0, PAGE_MODE_ZERO));
        CDlgSubMenu* menu = TopSubMenu();
        // The row is looked up by the entry's action instead of a given index:
        // OpenSubPage(network_wan_port) is the entry at row 4, counted from 0.
        QCOMPARE(menu->GetMenuView()->currentRow(), 4);
        QCOMPARE(menu->m_iType, 13);
        QVERIFY(PageEvents().isEmpty());
    }

    void withSubPageRefusesEmptyActions_data()
    {
        QTest::addColumn<QString>("menuAction");
        QTest::addColumn<QString>("pageAction");
        QTest::newRow("no menu") << ""
                                 << "OpenSubPage(language)";
        QTest::newRow("no page") << "OpenMenu(sub_settings.xml)"
                                 << "";
    }
    void withSubPageRefusesEmptyActions()
    {
        QFETCH(QString, menuAction);
        QFETCH(QString, pageAction);
        QVERIFY(!BaseUI_CreateSubMenuWithSubPage(
            SubMenuData(0, nullptr, nullptr, PAGE_MODE_NORMAL, menuAction.toStdString()),
            SubMenuData(0, nullptr, nullptr, PAGE_MODE_NORMAL, pageAction.toStdString()), false, std::string()));
        // With the page action missing, the menu action is valid by itself, yet the menu must not
        // be left open: both actions are needed before anything is created.
        QVERIFY(UIManager_GetDialogStack().empty());
    }

    void withSubPageSelectsWithoutOpening_data()
    {
        QTest::addColumn<bool>("useItem");
        QTest::addColumn<int>("row");
        // By item, the action OpenSubPage(dss_key_2) leads to row 3; by index, the row is the 1
        // stored in menuData, and the item action has no effect.
        QTest::newRow("by item") << true << 3;
        QTest::newRow("by index") << false << 1;
    }
    void withSubPageSelectsWithoutOpening()
    {
        QFETCH(bool, useItem);
        QFETCH(int, row);
        QVERIFY(ActivateMainWnd());
        const SubMenuData menuData(1, nullptr, nullptr, PAGE_MODE_NORMAL, "OpenMenu(sub_settings.xml)");
        const SubMenuData pageData(0, nullptr, nullptr, PAGE_MODE_NORMAL, "OpenSubPage(language)");
        // The selected entry and the opened page are independent: the list may stand on dss_key_2
        // while the language page is shown.
        QVERIFY(BaseUI_CreateSubMenuWithSubPage(menuData, pageData, useItem, "OpenSubPage(dss_key_2)"));
        CDlgSubMenu* menu = TopSubMenu();
        QCOMPARE(menu->GetMenuView()->currentRow(), row);
        CAppPage* page = CurrentAppPage(menu);
        QVERIFY(page);
        QCOMPARE(QString::fromStdString(page->m_strClass), QStringLiteral("CDlgLanguage"));
        // Comparing the whole log shows that the selected entry's own page was not created on the
        // way, not even for a moment.
        QCOMPARE(PageEvents(), QStringList() << "create CDlgLanguage"
                                             << "load CDlgLanguage");
        // The menu list still switches pages afterwards.
        QVERIFY(ClickMenuRow(menu, 1));
        // In the by-index case row 1 is already selected, so the click has to open the account
        // page without any change of row.
        QCOMPARE(QString::fromStdString(CurrentAppPage(menu)->m_strClass), QStringLiteral("CDlgAccount"));
    }

    void withSubPageTrueWhateverThePage()
    {
        // The result reports on the menu, not on the page: the unknown page is refused, but the
        // menu stays open and the call still returns true.
        QVERIFY(BaseUI_CreateSubMenuWithSubPage(
            SubMenuData(0, nullptr, nullptr, PAGE_MODE_NORMAL, "OpenMenu(sub_settings.xml)"),
            SubMenuData(0, nullptr, nullptr, PAGE_MODE_NORMAL, "OpenSubPage(nothing)"), false, std::string()));
        QVERIFY(TopSubMenu());
        QVERIFY(!TopSubMenu()->GetCurrentSubPage());
    }

    void hotDeskPage()
    {
        QVERIFY(BaseUI_CreatePage("ignored", 5));
        auto* page = dynamic_cast<CAppPage*>(UIManager_GetTopWindow());
        QVERIFY(page);
        QCOMPARE(QString::fromStdString(page->m_strClass), QStringLiteral("CDlgHotDeskBase"));
        // Neither argument matters: a name with 5 and an empty name with 0 both lead to
        // CDlgHotDeskBase, and the second call reuses the live page.
        QVERIFY(BaseUI_CreatePage(std::string(), 0));
        QCOMPARE(PageEvents().count(QStringLiteral("create CDlgHotDeskBase")), 1);
    }

    void menuClickOpensTheLevelAndThePage()
    {
        // The controller's click actions reach the entry points: a list level and a page inside it.
        QVERIFY(NS_MENU::CMenuController::GetInstance()->DoAction("OpenMenu(sub_settings.xml)"));
        CDlgSubMenu* menu = TopSubMenu();
        QVERIFY(menu);
        // The order counts: a page action needs a sub menu on top, which the OpenMenu action above
        // has just provided.
        QVERIFY(NS_MENU::CMenuController::GetInstance()->DoAction("OpenSubPage(account_2)"));
        QCOMPARE(QString::fromStdString(CurrentAppPage(menu)->m_strClass), QStringLiteral("CDlgAccount"));
        QVERIFY(NS_MENU::CMenuController::GetInstance()->DoAction("OpenPage(sub_status.xml)"));
        QVERIFY(qobject_cast<CDlgPageMenu*>(menu->GetCurrentSubPage()));
        // The page menu goes on top of the account page instead of replacing it, so the sub menu's
        // stack holds both.
        QCOMPARE(menu->GetSubPageStack().size(), size_t(2));
    }
};

QTEST_MAIN(TestEntryPoints)
#include "tst_entrypoints.moc"
