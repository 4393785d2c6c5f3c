// The host's menu controller reading the menu definitions.
#include "AppLog.h"
#include "MenuController.h"
#include "MenuFile.h"
#include "support/TestSupport.h"

#include <QtTest>

using NS_MENU::CMenuController;

// Drives the menu controller and the parser beneath it with small XML menus, most of them from a
// fixture that is made anew for each test. A click action such as "OpenMenu(menu_list.xml)" is
// split into verb and argument, the argument names the file, and the file yields entries, a view
// and a title. ParseMenuFile and SplitAction are also tested directly, without the steps around
// them. The controller is one instance shared by all tests, so whatever a test registers with it
// has to be taken out again.
class TestMenuController : public QObject
{
    Q_OBJECT
    std::unique_ptr<MenuFixtureRoot> m_root;

private slots:
    // Qt Test calls this before every test function and again for every data row, so a row never
    // starts with the fixture object of the row before.
    void init() { m_root = std::make_unique<MenuFixtureRoot>(); }
    // The old fixture has to be gone before init() makes the next. With the assignment alone the
    // new one would be built first and the old one's destructor would run after it.
    void cleanup() { m_root.reset(); }

    void readsEntriesInOrder()
    {
        const MenuItemListData data =
            CMenuController::GetInstance()->GetMenuListByClickAction("OpenMenu(menu_list.xml)");
        QVERIFY(data.m_pMenuItemList);
        QCOMPARE(data.m_pMenuItemList->size(), size_t(10));
        const MenuItemData* first = data.m_pMenuItemList->front();
        QCOMPARE(first->m_strDisplayName, std::string("Item A"));
        QCOMPARE(first->m_strIconName, std::string("A.png"));
        QCOMPARE(first->m_strClickAction, std::string("OpenMenu(level_b.xml)"));
        QCOMPARE(first->m_strLongClickAction, std::string("LongA"));
        QCOMPARE(data.m_pMenuItemList->back()->m_strClickAction, std::string("OpenMenu(advanced_setting_list.xml)"));
        // The view is asked for with the same click action as the list, not with a file name.
        QCOMPARE(CMenuController::GetInstance()->GetMenuView("OpenMenu(menu_list.xml)"), std::string("icon"));
        QCOMPARE(CMenuController::GetInstance()->GetMenuView("OpenMenu(advanced_setting_list.xml)"),
                 std::string("list"));
    }

    // The rows fail at different stages: the first four are well-formed OpenMenu actions whose
    // file is missing, unreadable as a menu or not inside the menu folder, the fifth has another
    // verb, and the last two cannot be split at all.
    void actionsThatNameNoMenu_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("missing file") << "OpenMenu(nothing.xml)";
        QTest::newRow("malformed file") << "OpenMenu(broken.xml)";
        QTest::newRow("a path outside the menus") << "OpenMenu(../../config/system.ini)";
        QTest::newRow("absolute path") << "OpenMenu(/etc/passwd)";
        QTest::newRow("not a menu action") << "OpenSubPage(language)";
        QTest::newRow("no parentheses") << "menu_list.xml";
        QTest::newRow("empty") << "";
    }

    void actionsThatNameNoMenu()
    {
        QFETCH(QString, action);
        // Cleared so that a line left by an earlier row cannot satisfy the check for a log entry
        // below.
        HostLog_Clear();
        const MenuItemListData data = CMenuController::GetInstance()->GetMenuListByClickAction(action.toStdString());
        // Failure is shown by a null list, not by an empty one, so callers have to test the
        // pointer before they use it.
        QVERIFY(!data.m_pMenuItemList);
        QVERIFY(!HostLog_Lines().isEmpty());
    }

    // Entries the phone cannot use are left out with a log line naming the file and the line; an
    // unknown view shows the menu as a list. The good entries around them stay, in order.
    void entriesThePhoneCannotUse_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<QByteArray>("item");
        QTest::addColumn<QString>("logged");
        QTest::addColumn<int>("kept");
        // Shared by the rows whose menu itself is in order, so that the entry alone is at fault.
        const QByteArray list = "<menu title=\"Odd\" view=\"list\">";
        QTest::newRow("unknown view") << QByteArray("<menu title=\"Odd\" view=\"grid\">")
                                      << QByteArray("<item display=\"Mid\" click=\"OpenSubPage(mid)\"/>")
                                      << "menu file odd.xml line 2: unknown view \"grid\"; shown as a list" << 3;
        QTest::newRow("no click action") << list << QByteArray("<item display=\"Mid\"/>")
                                         << "menu file odd.xml line 4: entry \"Mid\" has no click action; left out"
                                         << 2;
        QTest::newRow("empty click action")
            << list << QByteArray("<item display=\"Mid\" click=\"\"/>")
            << "menu file odd.xml line 4: entry \"Mid\" has no click action; left out" << 2;
        QTest::newRow("unbalanced")
            << list << QByteArray("<item display=\"Mid\" click=\"OpenSubPage(a\"/>")
            << "menu file odd.xml line 4: entry \"Mid\" has the malformed click action \"OpenSubPage(a\"; left out"
            << 2;
        // The last character is a closing parenthesis, but the one after "a" already closes the
        // first, and "b)" is left over. Looking at the two ends of the text would not find this.
        QTest::newRow("closed early")
            << list << QByteArray("<item display=\"Mid\" click=\"OpenSubPage(a)b)\"/>")
            << "menu file odd.xml line 4: entry \"Mid\" has the malformed click action \"OpenSubPage(a)b)\"; left out"
            << 2;
        // Here the single closing parenthesis belongs to the inner opening one and the outer stays
        // open. Only counting the depth tells this from a whole action.
        QTest::newRow("open inside")
            << list << QByteArray("<item display=\"Mid\" click=\"OpenSubPage(a(b)\"/>")
            << "menu file odd.xml line 4: entry \"Mid\" has the malformed click action \"OpenSubPage(a(b)\"; left out"
            << 2;
        QTest::newRow("no verb")
            << list << QByteArray("<item display=\"Mid\" click=\"language\"/>")
            << "menu file odd.xml line 4: entry \"Mid\" has the malformed click action \"language\"; left out" << 2;
    }

    void entriesThePhoneCannotUse()
    {
        QFETCH(QByteArray, head);
        QFETCH(QByteArray, item);
        QFETCH(QString, logged);
        QFETCH(int, kept);
        const QByteArray xml = "<?xml version=\"1.0\"?>\n" + head +
                               "\n  <item display=\"First\" click=\"OpenSubPage(first)\"/>\n  " + item +
                               "\n  <item display=\"Last\" click=\"OpenPage(sub_short.xml)\"/>\n</menu>\n";
        // Written before the controller is asked for odd.xml, since every row puts different text
        // under the same name.
        QVERIFY(m_root->writeMenu(QStringLiteral("odd.xml"), xml));
        HostLog_Clear();
        CMenuController* c = CMenuController::GetInstance();
        const MenuItemListData data = c->GetMenuListByClickAction("OpenMenu(odd.xml)");
        QVERIFY(data.m_pMenuItemList);
        QCOMPARE(int(data.m_pMenuItemList->size()), kept);
        QCOMPARE(data.m_pMenuItemList->front()->m_strDisplayName, std::string("First"));
        QCOMPARE(data.m_pMenuItemList->back()->m_strDisplayName, std::string("Last"));
        // Holds for each row: the heads say "list", apart from "grid", which falls back to it.
        QCOMPARE(c->GetMenuView("OpenMenu(odd.xml)"), std::string("list"));
        // The prefix is joined to the row's text, so a change in how log lines begin fails here as
        // well. On failure the whole log is printed.
        QVERIFY2(HostLog_Contains(QStringLiteral("50:4:") + logged),
                 qPrintable(HostLog_Lines().join(QLatin1Char('\n'))));
        for (const MenuItemData* entry : *data.m_pMenuItemList)
            QVERIFY(!entry->m_strClickAction.empty());
    }

    // What counts as a menu and as its entries: the menu's own <item> children, names as written,
    // the whole text well formed. Rows: the entries' click actions kept, or "refused".
    void menuFileStructure_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QStringList>("kept");
        const QByteArray item = "<item display=\"A\" click=\"OpenMenu(a.xml)\"/>";
        QTest::newRow("entries in order")
            << QByteArray("<menu>" + item + "<item display=\"B\" click=\"Run(b)\"/></menu>")
            << QStringList({"OpenMenu(a.xml)", "Run(b)"});
        // Neither the item within <group> nor the one within another item counts. Only B is a
        // direct child of the menu, so a search through all descendants would give three entries
        // instead of one.
        QTest::newRow("an item inside another element is no entry")
            << QByteArray("<menu><group>" + item +
                          "</group><item display=\"B\" click=\"Run(b)\"><item "
                          "display=\"C\" click=\"Run(c)\"/></item></menu>")
            << QStringList({"Run(b)"});
        // The entity v is declared in the text itself and expands to "Run", and &#x61; is the
        // letter a, so the action is compared after expansion, as Run(a).
        QTest::newRow("entities and character references")
            << QByteArray(
                   "<!DOCTYPE menu [<!ENTITY v \"Run\">]><menu><item display=\"&amp;\" click=\"&v;(&#x61;)\"/></menu>")
            << QStringList({"Run(a)"});
        QTest::newRow("comments and instructions around")
            << QByteArray("<?xml version=\"1.0\"?><!-- c --><menu>" + item + "</menu><!-- end -->\n")
            << QStringList({"OpenMenu(a.xml)"});
        // The local name is "menu", but the name as written is "x:menu", and that is what decides.
        QTest::newRow("a prefixed root is not <menu>")
            << QByteArray("<x:menu xmlns:x=\"urn:x\">" + item + "</x:menu>") << QStringList({"refused"});
        QTest::newRow("another root") << QByteArray("<menus>" + item + "</menus>") << QStringList({"refused"});
        // The first menu is complete and could be used by itself, but a second root makes the text
        // ill formed, so reading has to go on to the end before the result is accepted.
        QTest::newRow("content after the root")
            << QByteArray("<menu>" + item + "</menu><menu/>") << QStringList({"refused"});
        QTest::newRow("cut short") << QByteArray("<menu>" + item) << QStringList({"refused"});
        QTest::newRow("a repeated attribute")
            << QByteArray("<menu><item click=\"Run(a)\" click=\"Run(b)\"/></menu>") << QStringList({"refused"});
        QTest::newRow("empty") << QByteArray() << QStringList({"refused"});
    }
    void menuFileStructure()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QStringList, kept);
        MenuFileData menu;
        std::string error;
        const bool ok = ParseMenuFile(xml, menu, error);
        QStringList got;
        for (const MenuItemData& e : menu.items)
            got << QString::fromStdString(e.m_strClickAction);
        // A refusal must carry a message and leave no entries. In the row cut short one entry has
        // been read before the error shows, and a caller must not be handed half a menu. The list
        // is then replaced by the word "refused", so that one column can describe both outcomes.
        if (!ok) {
            QVERIFY(!error.empty());
            QVERIFY(menu.items.empty());
            got = QStringList({"refused"});
        }
        QCOMPARE(got, kept);
    }

    void titles()
    {
        CMenuController* c = CMenuController::GetInstance();
        QCOMPARE(c->GetTitleByClickAction("OpenMenu(level_b.xml)"), std::string("Level B"));
        QCOMPARE(c->GetTitleByClickAction("OpenSubPage(language)"), std::string("Item B"));
        QCOMPARE(c->GetTitleByClickAction("OpenSubPage(network_wan_port)"), std::string("Network"));
        // An action without a known title gives an empty string, so a caller that needs a heading
        // has to check for it.
        QCOMPARE(c->GetTitleByClickAction("OpenSubPage(unknown)"), std::string());
    }

    void doActionRunsTheVerbsRunner()
    {
        CMenuController* c = CMenuController::GetInstance();
        QStringList ran;
        // The runner gets the whole action and the argument apart. It answers true for "language"
        // alone, so the checks below show that DoAction hands on the runner's own result.
        c->SetActionRunner("OpenSubPage", [&](const std::string& a, const std::string& arg) {
            ran << QString::fromStdString(a + "|" + arg);
            return arg == "language";
        });
        QVERIFY(c->DoAction("OpenSubPage(language)"));
        QVERIFY(!c->DoAction("OpenSubPage(dnd)"));
        QVERIFY(!c->DoAction("Frobnicate(x)"));
        QVERIFY(!c->DoAction("not an action"));
        // Exactly two calls: an unknown verb and a text that is no action return false without
        // reaching the runner of another verb.
        QCOMPARE(ran, (QStringList{QStringLiteral("OpenSubPage(language)|language"),
                                   QStringLiteral("OpenSubPage(dnd)|dnd")}));
        // An empty function takes the runner out. The lambda refers to the local list "ran", and
        // the shared controller would otherwise keep that reference after the list is gone.
        c->SetActionRunner("OpenSubPage", {});
        QVERIFY(!c->DoAction("OpenSubPage(language)"));
    }

    void recordsOutliveAReload()
    {
        CMenuController* c = CMenuController::GetInstance();
        MenuItemListData before = c->GetMenuListByClickAction("OpenMenu(level_b.xml)");
        QVERIFY(before.m_pMenuItemList);
        MenuItemData* kept = before.m_pMenuItemList->front();
        // The same file is given new content between two readings, so the second must not be
        // answered from what the first one read.
        QVERIFY(m_root->writeMenu(
            QStringLiteral("level_b.xml"),
            "<menu title=\"New B\" view=\"icon\"><item display=\"fresh\" click=\"OpenMenu(x.xml)\"/></menu>"));
        const MenuItemListData after = c->GetMenuListByClickAction("OpenMenu(level_b.xml)");
        QCOMPARE(after.m_pMenuItemList->size(), size_t(1));
        QCOMPARE(after.m_pMenuItemList->front()->m_strDisplayName, std::string("fresh"));
        // A pointer taken from the first reading has to stay valid after the second, so a reload
        // may not free or overwrite the earlier records.
        QCOMPARE(kept->m_strDisplayName, std::string("B one")); // still a live record
    }

    void splitAction_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("verb");
        QTest::addColumn<QString>("argument");
        QTest::newRow("menu") << "OpenMenu(menu_list.xml)" << true << "OpenMenu"
                              << "menu_list.xml";
        // The argument runs up to the parenthesis that closes the first one, so inner pairs belong
        // to it: "a(b)", not "a(b".
        QTest::newRow("nested parentheses") << "OpenSubPage(a(b))" << true << "OpenSubPage"
                                            << "a(b)";
        QTest::newRow("empty argument") << "OpenPage()" << true << "OpenPage"
                                        << "";
        QTest::newRow("unclosed") << "OpenMenu(menu" << false << ""
                                  << "";
        QTest::newRow("no verb") << "(x)" << false << ""
                                 << "";
    }

    void splitAction()
    {
        QFETCH(QString, action);
        QFETCH(bool, ok);
        QFETCH(QString, verb);
        QFETCH(QString, argument);
        std::string v, a;
        QCOMPARE(CMenuController::SplitAction(action.toStdString(), v, a), ok);
        // The outputs are compared only on success; after a false result a caller should not count
        // on what they hold.
        if (ok) {
            QCOMPARE(QString::fromStdString(v), verb);
            QCOMPARE(QString::fromStdString(a), argument);
        }
    }
};

QTEST_MAIN(TestMenuController)
#include "tst_menucontroller.moc"
