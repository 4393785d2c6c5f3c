// The sub menu dialog: switching pages and the discard question, the page stack and Back, Return and
// saving, the first-start stages, the reboot question, soft keys, menu messages and the page cache.
#include "support/SubMenuFixture.h"

#include "BaseUI/DlgBasePopupBox.h"
#include "BaseUI/DlgPageMenu.h"
#include "BaseUI/PageCtrl.h"
#include "MsgHandler.h"
#include "WidgetUtility.h"

namespace {
// This action opens the menu of sub_settings.xml in normal mode; openAt falls back to it when a
// test names no other menu.
const char kSettings[] = "OpenMenu(sub_settings.xml)";
// Shown boxes are compared as one string of three fields parted by bars, with the text last. The
// middle field tells a box that closes by itself from one that waits: compare "1|1500|Falscher
// Wert" with "1|-1|Falscher Wert" further down.
const QString kSaved = QStringLiteral("0|1500|Gespeichert!");
const QString kDiscard = QStringLiteral("2|-1|Aenderung verwerfen?");
const QString kReboot =
    QStringLiteral("2|-1|Network configuration has changed, shall become effective after the restart?");
}

// Drives a real sub menu through clicks, keys and actions, then compares what was recorded on the
// way: page events, the message boxes shown and the first-start stages asked for. A test usually
// starts with openAt, and presets page behaviour or the box answer before the step that uses it.
// Pages and menus that may go away are held in QPointer, and FlushDeletes runs before such a
// pointer is expected to be null. m_stages is filled by a handler installed once for the whole
// run, so init empties it for each test.
class TestSubMenu : public SubMenuTestBase
{
    Q_OBJECT
    QStringList m_stages;

    // A sub menu of sub_settings.xml on top with the page of entry `row` opened by a click.
    CDlgSubMenu* openAt(int row, PAGE_MODE mode = PAGE_MODE_NORMAL, const char* action = kSettings)
    {
        // A null result stands for a menu that could not be created or, below, for a row that
        // could not be clicked.
        if (!BaseUI_CreateSubMenu(SubMenuData(-1, nullptr, nullptr, mode, action), -1))
            return nullptr;
        CDlgSubMenu* menu = TopSubMenu();
        // A negative row skips the click, which gives a menu with its list shown and no page open.
        if (row >= 0 && !ClickMenuRow(menu, row))
            return nullptr;
        return menu;
    }

    // Sends one key to a given widget. QVERIFY in a helper returns from the helper only, so after
    // a null target the test is marked as failed but the calling test function still runs on.
    static void key(QWidget* target, Qt::Key k)
    {
        QVERIFY(target);
        // The focus is set first because what a key does here depends on the focused field as well
        // as on the key.
        target->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(target, k);
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase()
    {
        // Qt Test calls initTestCase by name and finds the one of this class, so the setup of the
        // base class runs only through this call. The same holds for cleanupTestCase, init and
        // cleanup.
        SubMenuTestBase::initTestCase();
        // The handler notes the menu action and the direction as one string, for example
        // "OpenMenu(sub_zero.xml) next". It captures this, so it must not outlive the test object.
        Host_SetZeroStageHandler([this](const std::string& stage, const std::string& dir) {
            m_stages << QString::fromStdString(stage + " " + dir);
        });
    }
    void cleanupTestCase()
    {
        SubMenuTestBase::cleanupTestCase();
        // An empty handler replaces the lambda that points into this object.
        Host_SetZeroStageHandler({});
    }
    void init()
    {
        SubMenuTestBase::init();
        m_stages.clear();
        // The change flag lives in a shared object outside the test. Left set by one test, it
        // could bring up the reboot question in the next one and spoil its list of boxes.
        GetNetworkChangeObjectInstance()->ClearChangeFlag();
        // QApplication::focusWidget() gives a widget only while a window of the application is
        // active, and several tests compare it.
        QVERIFY(ActivateMainWnd());
    }
    void cleanup()
    {
        SubMenuTestBase::cleanup();
        // Checked after the base cleanup, so whatever menu a test left open must have taken itself
        // off the static list by now.
        QVERIFY(CDlgSubMenu::GetSubMenuList().empty());
    }

    void clickOpensThePageWithTitleAndKeys()
    {
        CDlgSubMenu* menu = openAt(0);
        QVERIFY(menu);
        CAppPage* page = CurrentAppPage(menu);
        QVERIFY(page);
        QCOMPARE(QString::fromStdString(page->m_strClass), QStringLiteral("CDlgLanguage"));
        // The page is a direct child of the menu while it is shown; the cache tests rely on this
        // changing when a page is put away.
        QCOMPARE(page->parentWidget(), menu);
        QCOMPARE(page->geometry(), RECT_SETTING_SUBPAGE);
        QVERIFY(page->isVisible());
        QCOMPARE(menu->GetCurPageAction(), std::string("OpenSubPage(language)"));
        QCOMPARE(page->GetPageAction(), std::string("OpenSubPage(language)"));
        QCOMPARE(menu->m_strWindowTitle, QStringLiteral("Sprache"));
        // The whole list is compared, so the page must be created once and loaded once, in that
        // order, with no other event in between.
        QCOMPARE(PageEvents(), QStringList() << "create CDlgLanguage"
                                             << "load CDlgLanguage");
        const CSoftKeyBarData* save = SoftKey(menu, "SaveData");
        QVERIFY(save);
        QCOMPARE(save->m_strSoftkeyTitle, QStringLiteral("Sichern"));
        QCOMPARE(save->m_strIconPath, QStringLiteral("/phone/resource/theme/WrenImage/common/softkey/save.png"));
        // The save key is the last one the dialog holds, and the main window must draw it at the
        // same index: with four keys that is button 3.
        QCOMPARE(GetMainWndInstance()->SoftButton(int(menu->m_vecSoftkey.size()) - 1)->m_strButtonName,
                 QStringLiteral("SaveData"));
    }

    void scrollBarFromEightEntries_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("entries");
        // Eight and seven entries stand on either side of the limit: 8 > 7 asks for the scroll
        // bar, 7 > 7 does not. The empty menu must still open, with a count of 0.
        QTest::newRow("8 entries") << "OpenMenu(sub_settings.xml)" << 8;
        QTest::newRow("7 entries") << "OpenMenu(sub_short.xml)" << 7;
        QTest::newRow("no entries") << "OpenMenu(sub_empty.xml)" << 0;
    }
    void scrollBarFromEightEntries()
    {
        QFETCH(QString, action);
        QFETCH(int, entries);
        QVERIFY(BaseUI_CreateSubMenu(action.toStdString(), 0));
        CMenuView* view = TopSubMenu()->GetMenuView();
        QCOMPARE(view->count(), entries);
        // isVisibleTo asks whether the bar would show if the view did, so the result does not
        // depend on the menu being on the screen.
        QCOMPARE(view->GetPageCtrl()->isVisibleTo(view), entries > 7);
    }

    void discardQuestionOnSwitch_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("no keeps the page") << 0;
        QTest::newRow("yes switches") << 1;
    }
    // Changes the open page, then clicks another entry. Answer 0 must leave everything as it was,
    // and answer 1 must throw the page away and open the new one.
    void discardQuestionOnSwitch()
    {
        QFETCH(int, answer);
        CDlgSubMenu* menu = openAt(0);
        QPointer<CAppPage> page = CurrentAppPage(menu);
        QVERIFY(page);
        // Moving the combo box off its loaded entry is what makes the page count as changed.
        page->m_pCombo->setCurrentIndex(2);
        // The answer has to be set before the click, because the question comes up and is answered
        // while the click is still being handled.
        m_boxes.answer = answer;
        QVERIFY(ClickMenuRow(menu, 1));
        // Without this the replaced page could still be waiting for its deletion, and the null
        // check in the "yes" case would say nothing.
        FlushDeletes();
        QCOMPARE(m_boxes.boxes, QStringList() << kDiscard);
        if (answer == 0) {
            QCOMPARE(CurrentAppPage(menu), page.data());
            QVERIFY(page->isVisible());
            QCOMPARE(page->m_pCombo->currentIndex(), 2);
            // The click had gone to row 1, so the list must be set back to row 0 to match the page
            // that stays.
            QCOMPARE(menu->GetMenuView()->currentRow(), 0);
            QCOMPARE(menu->GetCurPageAction(), std::string("OpenSubPage(language)"));
            QVERIFY(!PageEvents().contains(QStringLiteral("create CDlgAccount")));
            // The refusal is remembered as the row it came back to: the next click asks again.
            QVERIFY(ClickMenuRow(menu, 2));
            // The second click brings the count from one question to two, again without leaving
            // row 0.
            QCOMPARE(m_boxes.boxes.size(), 2);
            QCOMPARE(menu->GetMenuView()->currentRow(), 0);
        } else {
            QVERIFY(!page);
            QCOMPARE(QString::fromStdString(CurrentAppPage(menu)->m_strClass), QStringLiteral("CDlgAccount"));
            QCOMPARE(menu->GetMenuView()->currentRow(), 1);
            // A click on an entry replaces the open page instead of pushing onto it, so the stack
            // holds one page as before.
            QCOMPARE(menu->GetSubPageStack().size(), size_t(1));
        }
    }

    void noQuestionWithoutChangesOrOnTheSameEntry_data()
    {
        QTest::addColumn<bool>("changed");
        QTest::addColumn<int>("row");
        QTest::newRow("unchanged, other entry") << false << 1;
        QTest::newRow("changed, same entry") << true << 0;
    }
    // Two cases must stay silent: leaving an unchanged page for row 1, and clicking row 0 again
    // while its own page has unsaved text. In both the list ends on the clicked row with one page
    // on the stack.
    void noQuestionWithoutChangesOrOnTheSameEntry()
    {
        QFETCH(bool, changed);
        QFETCH(int, row);
        CDlgSubMenu* menu = openAt(0);
        if (changed)
            CurrentAppPage(menu)->m_pEdit->setText(QStringLiteral("typed"));
        QVERIFY(ClickMenuRow(menu, row));
        QVERIFY(m_boxes.boxes.isEmpty());
        QCOMPARE(menu->GetMenuView()->currentRow(), row);
        QVERIFY(CurrentAppPage(menu));
        QCOMPARE(menu->GetSubPageStack().size(), size_t(1));
    }

    void backOnTheOnlyPageClosesTheSubMenu()
    {
        // Both pointers are guarded because Back is expected to destroy the menu and the page with
        // it.
        QPointer<CDlgSubMenu> menu = openAt(0);
        QPointer<CAppPage> page = CurrentAppPage(menu);
        // F13 is the key these tests send for Back.
        key(page->m_pEdit, Qt::Key_F13);
        FlushDeletes();
        QVERIFY(!menu);
        QVERIFY(!page);
        // The page itself is told of Back before it goes, and leaving this way saves nothing.
        QVERIFY(PageEvents().contains(QStringLiteral("back CDlgLanguage")));
        QVERIFY(!PageEvents().contains(QStringLiteral("save CDlgLanguage")));
        QVERIFY(m_boxes.boxes.isEmpty());
        QVERIFY(!UIManager_GetTopWindow());
    }

    // Follows a page that is covered by another and uncovered again. The earlier page is hidden,
    // not destroyed, and must come back with its change, title and action, and with its signals
    // working.
    void backOnAPushedPageShowsTheEarlierOne()
    {
        CDlgSubMenu* menu = openAt(0);
        QPointer<CAppPage> first = CurrentAppPage(menu);
        first->m_pCombo->setCurrentIndex(1);
        // The page opens a page of its own, as an application page does from a row.
        QVERIFY(BaseUI_CreateSubPage("OpenSubPage(account_1)", 0));
        QPointer<CAppPage> second = CurrentAppPage(menu);
        QVERIFY(second && second != first);
        QVERIFY(!first->isVisible());
        // Unlike a click on an entry, BaseUI_CreateSubPage puts the new page on top of the open
        // one: the stack grows from 1 to 2.
        QCOMPARE(menu->GetSubPageStack().size(), size_t(2));
        QCOMPARE(menu->GetCurPageAction(), std::string("OpenSubPage(account_1)"));
        QCOMPARE(menu->m_strWindowTitle, QStringLiteral("Account 1"));

        key(second->m_pEdit, Qt::Key_F13);
        FlushDeletes();
        QVERIFY(!second);
        QCOMPARE(CurrentAppPage(menu), first.data());
        QVERIFY(first->isVisible());
        // Combo entry 1 was chosen before the second page opened, so finding it again shows that
        // the page was kept alive.
        QCOMPARE(first->m_pCombo->currentIndex(), 1);
        QCOMPARE(menu->GetCurPageAction(), std::string("OpenSubPage(language)"));
        QCOMPARE(menu->m_strWindowTitle, QStringLiteral("Sprache"));
        QCOMPARE(menu->GetSubPageStack().size(), size_t(1));
        // One load in total means the page was not loaded again on its return, which would have
        // put the stored value over the user's choice.
        QCOMPARE(PageEvents().count(QStringLiteral("load CDlgLanguage")), 1);
        // Pressing the earlier page's keys works again: its signals are connected.
        emit first->ProcessPageAction(QStringLiteral("SaveData"));
        QVERIFY(PageEvents().contains(QStringLiteral("save CDlgLanguage")));
    }

    void returnSaves_data()
    {
        QTest::addColumn<bool>("saveKey");
        QTest::addColumn<bool>("boxOpen");
        QTest::addColumn<bool>("saved");
        QTest::newRow("save key") << true << false << true;
        QTest::newRow("no save key") << false << false << false;
        QTest::newRow("save key, box open") << true << true << false;
    }
    // Return in the edit saves only if the page has a save key and no message box is open. A save
    // is followed by the note and then by Back, so one flag, saved, decides the event, the note
    // and the end of both the menu and the page.
    void returnSaves()
    {
        QFETCH(bool, saveKey);
        QFETCH(bool, boxOpen);
        QFETCH(bool, saved);
        // Behaviour is set per page class before the menu opens, since the page and its soft keys
        // are made during openAt.
        PageBehaviour()["CDlgLanguage"].bSaveKey = saveKey;
        QPointer<CDlgSubMenu> menu = openAt(0);
        QPointer<CAppPage> page = CurrentAppPage(menu);
        QCOMPARE(SoftKey(menu, "SaveData") != nullptr, saveKey);
        QLineEdit* edit = page->m_pEdit;
        if (boxOpen) {
            // Runs while a box is open and sends Return to the edit behind it. The test on the
            // text limits this to the probe box; a "saved" note, should one wrongly appear, must
            // not send another Return.
            m_boxes.during = [&](const MsgBoxRequest& r) {
                if (r.text == QLatin1String("probe"))
                    key(edit, Qt::Key_Return);
            };
            // The local edit pointer captured by reference is still valid, because the callback
            // does its work while this call is running.
            MsgBox_PopupMessageBox(QStringLiteral("probe"), POPUPBOX_TYPE_NOTE, -1);
        } else {
            key(edit, Qt::Key_Return);
        }
        FlushDeletes();
        QCOMPARE(PageEvents().contains(QStringLiteral("save CDlgLanguage")), saved);
        // Saved: the note, then back, which closes the sub menu of one page.
        QCOMPARE(m_boxes.boxes.contains(kSaved), saved);
        QCOMPARE(menu.isNull(), saved);
        QCOMPARE(page.isNull(), saved);
    }

    void returnOnAComboIsThePages()
    {
        CDlgSubMenu* menu = openAt(0);
        CAppPage* page = CurrentAppPage(menu);
        QVERIFY(page->m_pCombo->isVisible());
        page->m_pCombo->setFocus(Qt::OtherFocusReason);
        // The page takes Return for its focused combo box (any target but the box itself).
        QTest::keyClick(page->GetFrameList(), Qt::Key_Return);
        // Had the menu taken the key, the save would show up here, since returnSaves gets a save
        // event from Return in the edit of the same page class.
        QVERIFY(!PageEvents().contains(QStringLiteral("save CDlgLanguage")));
        QCOMPARE(TopSubMenu(), menu);
    }

    void saveOutcomes_data()
    {
        QTest::addColumn<bool>("saveOk");
        QTest::addColumn<bool>("completed");
        QTest::addColumn<bool>("note");
        QTest::addColumn<bool>("closed");
        QTest::newRow("saved and completed") << true << true << true << true;
        QTest::newRow("saved, not completed") << true << false << false << true;
        QTest::newRow("save failed") << false << true << false << false;
    }
    // A save that succeeds closes the menu whether or not the page reports completion, but the
    // note needs both. So true and false give no note and a closed menu, while false and true give
    // neither.
    void saveOutcomes()
    {
        QFETCH(bool, saveOk);
        QFETCH(bool, completed);
        QFETCH(bool, note);
        QFETCH(bool, closed);
        PageBehaviour()["CDlgLanguage"].bSaveOk = saveOk;
        PageBehaviour()["CDlgLanguage"].bCompleted = completed;
        QPointer<CDlgSubMenu> menu = openAt(0);
        // Triggers the action directly, as the save soft key does, so the outcome does not depend
        // on which field has the focus.
        QVERIFY(menu->OnAction(QStringLiteral("SaveData")));
        FlushDeletes();
        QCOMPARE(m_boxes.boxes, note ? QStringList() << kSaved : QStringList());
        QCOMPARE(menu.isNull(), closed);
    }

    // Saving ends with one step back, not with closing the whole menu: from a stack of two pages
    // the first is left, still open in the same menu.
    void saveOnAPushedPageGoesBackToTheEarlierOne()
    {
        CDlgSubMenu* menu = openAt(0);
        CAppPage* first = CurrentAppPage(menu);
        QVERIFY(BaseUI_CreateSubPage("OpenSubPage(account_1)", 0));
        QPointer<CAppPage> second = CurrentAppPage(menu);
        key(second->m_pEdit, Qt::Key_Return);
        FlushDeletes();
        QCOMPARE(m_boxes.boxes, QStringList() << kSaved);
        QVERIFY(!second);
        QCOMPARE(CurrentAppPage(menu), first);
        QCOMPARE(TopSubMenu(), menu);
        // Only the page on top is saved; the earlier one beneath it gets no save event.
        QCOMPARE(PageEvents().filter(QStringLiteral("save")), QStringList() << "save CDlgAccount");
    }

    void invalidInputShowsTheErrorAndFocusesTheEdit()
    {
        QPointer<CDlgSubMenu> menu = openAt(0);
        CAppPage* page = CurrentAppPage(menu);
        // The page of these tests refuses the text "bad" when its input is checked.
        page->m_pEdit->setText(QStringLiteral("bad"));
        // The focus is put on the combo box on purpose. Otherwise the edit might have it from the
        // start, and the last focus check would prove nothing.
        page->m_pCombo->setFocus(Qt::OtherFocusReason);
        QVERIFY(menu->OnAction(QStringLiteral("SaveData")));
        FlushDeletes();
        QCOMPARE(m_boxes.boxes, QStringList() << QStringLiteral("1|1500|Falscher Wert"));
        QVERIFY(menu);
        QCOMPARE(CurrentAppPage(menu), page);
        // page->focusWidget() is the child that has, or would get, the focus inside the page, so
        // this holds even right after a box was open.
        QCOMPARE(page->focusWidget(), page->m_pEdit);
        QVERIFY(!PageEvents().contains(QStringLiteral("save CDlgLanguage")));
    }

    void rebootQuestionAfterNetworkChange_data()
    {
        QTest::addColumn<bool>("flag");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("reboots");
        QTest::newRow("changed, yes") << true << 1 << 1;
        QTest::newRow("changed, no") << true << 0 << 0;
        QTest::newRow("unchanged") << false << 1 << 0;
    }
    // Leaving the network page asks about a restart only if the change flag is set, and only "yes"
    // restarts. Whatever the answer, the menu closes.
    void rebootQuestionAfterNetworkChange()
    {
        QFETCH(bool, flag);
        QFETCH(int, answer);
        QFETCH(int, reboots);
        QPointer<CDlgSubMenu> menu = openAt(4);
        QCOMPARE(QString::fromStdString(CurrentAppPage(menu)->m_strClass), QStringLiteral("CDlgNetworkWANPort"));
        // The flag is set by hand after the page has opened, in place of a real change of the
        // network settings.
        GetNetworkChangeObjectInstance()->SetNetworkChangeFlag(flag);
        m_boxes.answer = answer;
        key(CurrentAppPage(menu)->m_pEdit, Qt::Key_F13);
        FlushDeletes();
        QCOMPARE(m_boxes.boxes, flag ? QStringList() << kReboot : QStringList());
        QCOMPARE(m_nReboots, reboots);
        // The flag is down after "no" as well, so the same change is not asked about a second
        // time.
        QVERIFY(!GetNetworkChangeObjectInstance()->GetNetworkChangeFlag());
        QVERIFY(!menu);
    }

    // In the first-start mode a page gets a "next" key instead of the save key, and Return saves
    // it, tells the host to go to the next stage and gives the page back. The menu itself stays,
    // empty, unlike in normal mode.
    void zeroModeTypeKeysAndReturn()
    {
        PageBehaviour()["CDlgLanguage"].bCache = true;
        CDlgSubMenu* menu = openAt(0, PAGE_MODE_ZERO, "OpenMenu(sub_zero.xml)");
        QVERIFY(menu);
        QCOMPARE(menu->m_iType, 13);
        QPointer<CAppPage> page = CurrentAppPage(menu);
        QVERIFY(page);
        QCOMPARE(page->GetPageMode(), PAGE_MODE_ZERO);
        QVERIFY(!SoftKey(menu, "SaveData"));
        const CSoftKeyBarData* next = SoftKey(menu, "NextPage");
        QVERIFY(next);
        QCOMPARE(next->m_strSoftkeyTitle, QStringLiteral("Weiter"));
        QCOMPARE(next->m_strIconPath,
                 QStringLiteral("/phone/resource/theme/WrenImage/common/softkey/softkey_zero_next.png"));

        // A popup box of the library holds Return back from the stage.
        {
            // Merely constructing the box raises the count of modal dialogs. The block ends its
            // life, so the second Return below meets no box.
            CDlgBasePopupBox box(nullptr);
            QCOMPARE(CDlgBasePopupBox::GetModalDialogTotal(), 1);
            key(page->m_pEdit, Qt::Key_Return);
            QVERIFY(m_stages.isEmpty());
        }
        key(page->m_pEdit, Qt::Key_Return);
        FlushDeletes();
        QCOMPARE(m_stages, QStringList() << "OpenMenu(sub_zero.xml) next");
        // The order matters: the page is saved first and reports completion second.
        QCOMPARE(PageEvents().filter(QRegularExpression("^(save|completed)")), QStringList()
                                                                                   << "save CDlgLanguage"
                                                                                   << "completed CDlgLanguage");
        // The stage is over: the cached page went back to the host.
        QVERIFY(!page);
        QVERIFY(menu->GetCachedPages().empty());
        QVERIFY(!menu->GetCurrentSubPage());
    }

    // Leaving a stage covers the cached pages that are out of sight too. All input is checked
    // before anything is saved, so one refused page keeps the others from being stored halfway.
    void nextPageSavesEveryCachedPage()
    {
        PageBehaviour()["CDlgLanguage"].bCache = true;
        PageBehaviour()["CDlgAccount"].bCache = true;
        CDlgSubMenu* menu = openAt(0, PAGE_MODE_ZERO, "OpenMenu(sub_zero.xml)");
        QPointer<CAppPage> language = CurrentAppPage(menu);
        language->m_pCombo->setCurrentIndex(1);
        QVERIFY(ClickMenuRow(menu, 1));
        QPointer<CAppPage> account = CurrentAppPage(menu);
        QVERIFY(account && account != language);
        // A cached page is never asked about discarding and stays alive, detached.
        QVERIFY(m_boxes.boxes.isEmpty());
        // Runs any pending deletion now, so a cached page that had wrongly been marked for
        // deletion would be found missing in the next line.
        FlushDeletes();
        QVERIFY(language);
        // A page put away in the cache has no parent, so Qt does not destroy it as a child of the
        // menu.
        QVERIFY(!language->parentWidget());
        QVERIFY(!language->isVisible());
        // Both pages are in the cache, the one put away and the one being shown.
        QCOMPARE(menu->GetCachedPages().size(), size_t(2));

        account->m_pEdit->setText(QStringLiteral("bad"));
        QVERIFY(menu->OnAction(QStringLiteral("NextPage")));
        // Refused: the error stays until dismissed, the refusing page's entry is selected, no stage.
        QCOMPARE(m_boxes.boxes, QStringList() << QStringLiteral("1|-1|Falscher Wert"));
        QVERIFY(m_stages.isEmpty());
        // The Language page was fine and changed, yet it must not be saved while Account is
        // refused.
        QVERIFY(PageEvents().filter(QStringLiteral("save")).isEmpty());
        QCOMPARE(menu->GetMenuView()->currentRow(), 1);

        account->m_pEdit->setText(QStringLiteral("fine"));
        QVERIFY(menu->OnAction(QStringLiteral("NextPage")));
        FlushDeletes();
        QCOMPARE(m_stages, QStringList() << "OpenMenu(sub_zero.xml) next");
        // Each page is saved once, and Account comes before Language although it was opened later.
        QCOMPARE(PageEvents().filter(QStringLiteral("save")), QStringList() << "save CDlgAccount"
                                                                            << "save CDlgLanguage");
        QVERIFY(!language);
        QVERIFY(!account);
    }

    // OK on a stage whose other cached page is refused: that page is shown, its entry chosen and its
    // bad field has the focus; nothing is saved and the stage stays.
    void refusedCachedPageIsShownWithItsBadField()
    {
        PageBehaviour()["CDlgLanguage"].bCache = true;
        PageBehaviour()["CDlgAccount"].bCache = true;
        CDlgSubMenu* menu = openAt(0, PAGE_MODE_ZERO, "OpenMenu(sub_zero.xml)");
        QPointer<CAppPage> language = CurrentAppPage(menu);
        // The bad text goes into the page that is about to be put away, so the refusal comes from
        // a page the user cannot see at that moment.
        language->m_pEdit->setText(QStringLiteral("bad"));
        QVERIFY(ClickMenuRow(menu, 1));
        QPointer<CAppPage> account = CurrentAppPage(menu);
        QVERIFY(account && account != language);
        PressPhoneKey(Qt::Key_Return);
        QVERIFY(m_stages.isEmpty());
        QVERIFY(PageEvents().filter(QStringLiteral("save")).isEmpty());
        // The cast gives both sides of QCOMPARE the same type; the pointer comparisons further
        // down are cast for the same reason.
        QCOMPARE(menu->GetCurrentSubPage(), static_cast<CDlgBaseSubPage*>(language.data()));
        QVERIFY(language->isVisible());
        QVERIFY(!account->isVisible());
        QCOMPARE(menu->GetMenuView()->currentRow(), 0);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(language->m_pEdit));
        // Mended, OK goes on to the next stage.
        language->m_pEdit->setText(QStringLiteral("fine"));
        PressPhoneKey(Qt::Key_Return);
        FlushDeletes();
        QCOMPARE(m_stages, QStringList() << "OpenMenu(sub_zero.xml) next");
    }

    // In the first-start mode OK in an open combo list picks the entry and closes the list; only the
    // next OK goes on to the next stage.
    void okInAnOpenComboListStaysOnTheStage()
    {
        CDlgSubMenu* menu = openAt(0, PAGE_MODE_ZERO, "OpenMenu(sub_zero.xml)");
        QPointer<CAppPage> page = CurrentAppPage(menu);
        QComboBox* combo = page->m_pCombo;
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(combo));
        QTest::mouseClick(combo, Qt::LeftButton);
        // The list may need a few turns of the event loop to open or close, so QTRY_VERIFY keeps
        // checking until it does or the time runs out.
        QTRY_VERIFY(combo->view()->isVisible());
        PressPhoneKey(Qt::Key_Down);
        PressPhoneKey(Qt::Key_Return);
        // The first OK must end at the combo list: the page is still there, entry 1 is taken after
        // one Down from entry 0, and no stage has been recorded.
        QVERIFY(page);
        QTRY_VERIFY(!combo->view()->isVisible());
        QCOMPARE(combo->currentIndex(), 1);
        QVERIFY(m_stages.isEmpty());
        QCOMPARE(menu->GetCurrentSubPage(), static_cast<CDlgBaseSubPage*>(page.data()));
        PressPhoneKey(Qt::Key_Return);
        FlushDeletes();
        QCOMPARE(m_stages, QStringList() << "OpenMenu(sub_zero.xml) next");
    }

    void zeroModeBackGoesToTheEarlierStage()
    {
        QPointer<CDlgSubMenu> menu = openAt(0, PAGE_MODE_ZERO, "OpenMenu(sub_zero.xml)");
        QPointer<CAppPage> page = CurrentAppPage(menu);
        key(page->m_pEdit, Qt::Key_F13);
        FlushDeletes();
        // In this mode Back is a stage change too. It is reported with the direction "back" and
        // without a save, and the menu stays open without a page, where normal mode would have
        // closed it.
        QCOMPARE(m_stages, QStringList() << "OpenMenu(sub_zero.xml) back");
        QVERIFY(!page);
        QVERIFY(menu);
        QVERIFY(!menu->GetCurrentSubPage());
        QVERIFY(PageEvents().filter(QStringLiteral("save")).isEmpty());
    }

    void cachedPageComesBackWithItsData()
    {
        PageBehaviour()["CDlgLanguage"].bCache = true;
        QPointer<CDlgSubMenu> menu = openAt(0);
        QPointer<CAppPage> page = CurrentAppPage(menu);
        // The page enters the cache as soon as it opens, under its page action, and not only when
        // it is left.
        QCOMPARE(menu->GetCachedPages().count("OpenSubPage(language)"), size_t(1));
        page->m_pCombo->setCurrentIndex(2);
        QVERIFY(ClickMenuRow(menu, 1));
        FlushDeletes();
        QVERIFY(page);
        // Leaving a changed page raises no question here, because the cache keeps the change and
        // nothing would be lost.
        QVERIFY(m_boxes.boxes.isEmpty());
        QVERIFY(!page->parentWidget());

        QVERIFY(ClickMenuRow(menu, 0));
        FlushDeletes();
        QCOMPARE(CurrentAppPage(menu), page.data());
        QCOMPARE(page->parentWidget(), menu.data());
        QVERIFY(page->isVisible());
        QCOMPARE(page->m_pCombo->currentIndex(), 2);
        // Coming back reuses the same object: one create and one load over the whole test. A
        // second load would overwrite entry 2.
        QCOMPARE(PageEvents().count(QStringLiteral("create CDlgLanguage")), 1);
        QCOMPARE(PageEvents().count(QStringLiteral("load CDlgLanguage")), 1);

        // Back takes the page off the stack but the cache keeps it; closing the sub menu hands it back.
        key(page->m_pEdit, Qt::Key_F13);
        FlushDeletes();
        QVERIFY(!menu);
        QVERIFY(!page);
    }

    // Two pages of one class are two dialogs: each keeps its own data in the cache and is saved once.
    void cachedPagesOfOneClassStayApart()
    {
        // Rows 1 and 7 open the same class with the actions account_1 and account_2. The cache
        // goes by action; if it went by class, the second click would bring back the first page
        // with its data.
        PageBehaviour()["CDlgAccount"].bCache = true;
        QPointer<CDlgSubMenu> menu = openAt(1);
        QPointer<CAppPage> first = CurrentAppPage(menu);
        QVERIFY(first);
        first->m_pCombo->setCurrentIndex(1);
        QVERIFY(ClickMenuRow(menu, 7));
        FlushDeletes();
        QPointer<CAppPage> second = CurrentAppPage(menu);
        QVERIFY(second && second != first);
        // The second page starts at its own entry 0, not at the entry 1 chosen on the first page.
        QCOMPARE(second->m_pCombo->currentIndex(), 0);
        QCOMPARE(PageEvents().count(QStringLiteral("load CDlgAccount")), 2);
        QCOMPARE(menu->GetCachedPages().size(), size_t(2));
        QCOMPARE(menu->GetCachedPages().at("OpenSubPage(account_1)"), static_cast<CDlgBaseSubPage*>(first.data()));
        QCOMPARE(menu->GetCachedPages().at("OpenSubPage(account_2)"), static_cast<CDlgBaseSubPage*>(second.data()));
        QCOMPARE(first->m_pCombo->currentIndex(), 1);
    }

    // Without a page the keys choose an entry of the list; the host's Exit and Enter keys work too.
    // From a page to the menu list and back with the keys alone: Up at the top of the page (Left
    // where the field has no use for it), Up and Down choose an entry, Right goes back to the field
    // left, OK opens the entry chosen. Combo boxes keep Left, edits keep it until their cursor is
    // at the start.
    void pageAndListByKeys()
    {
        CDlgSubMenu* menu = openAt(0);
        QVERIFY(menu);
        CAppPage* language = CurrentAppPage(menu);
        QVERIFY(language);
        CMenuView* list = menu->GetMenuView();
        // Opening the page has already put the focus into its first field, where the key presses
        // begin.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(language->m_pCombo));
        PressPhoneKey(Qt::Key_Left);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(language->m_pCombo));
        QCOMPARE(language->m_pCombo->currentIndex(), 2); // the combo box's own Left: round to the last
        PressPhoneKey(Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(list));
        QCOMPARE(list->currentRow(), 0);
        // Here the chosen row and the open page part: row 1 is marked while the page of row 0
        // stays on view.
        PressPhoneKey(Qt::Key_Down);
        QCOMPARE(list->currentRow(), 1);
        QCOMPARE(menu->GetCurrentSubPage(), static_cast<CDlgBaseSubPage*>(language)); // moving opens nothing
        PressPhoneKey(Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(language->m_pCombo));
        QCOMPARE(list->currentRow(), 0); // the list names the page shown again
        QCOMPARE(language->m_pCombo->currentIndex(), 2);
        // The edit: Left moves its cursor; at the start of its text Left goes to the list.
        PressPhoneKey(Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(language->m_pEdit));
        // One place from the start gives Left exactly one move to make, from 1 to 0. The next Left
        // finds the cursor at the start and leaves for the list.
        language->m_pEdit->setCursorPosition(1);
        PressPhoneKey(Qt::Key_Left);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(language->m_pEdit));
        QCOMPARE(language->m_pEdit->cursorPosition(), 0);
        PressPhoneKey(Qt::Key_Left);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(list));
        PressPhoneKey(Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(language->m_pEdit));
        // Another entry: it opens (the changed page asks first; here it is thrown away).
        m_boxes.answer = 1;
        // Two presses are needed from the edit: the first goes up to the combo box, the second
        // from there to the list.
        PressPhoneKey(Qt::Key_Up);
        PressPhoneKey(Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(list));
        PressPhoneKey(Qt::Key_Down);
        // The page still carries its changed combo box, so the discard question comes up here, and
        // the answer 1 set above lets the new page open.
        PressPhoneKey(Qt::Key_Return);
        CAppPage* account = CurrentAppPage(menu);
        QVERIFY(account && account != language);
        QCOMPARE(QString::fromStdString(account->m_strClass), QStringLiteral("CDlgAccount"));
        // The focus must have moved into the new page, or the Up key that follows would start from
        // the wrong widget.
        QVERIFY(isChildOf(QApplication::focusWidget(), account));
        // Back keeps its meaning from the list: the only page closes the sub menu.
        QPointer<CDlgSubMenu> guard(menu);
        PressPhoneKey(Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(list));
        PressPhoneKey(Qt::Key_F13);
        FlushDeletes();
        QVERIFY(!guard);
    }

    void keysChooseAnEntryWithoutAPage()
    {
        QPointer<CDlgSubMenu> menu = openAt(-1);
        QVERIFY(menu);
        QVERIFY(!menu->GetCurrentSubPage());
        menu->UpdateWnd();
        QVERIFY(menu->GetMenuView()->hasFocus() || QApplication::focusWidget() == menu->GetMenuView());
        const int before = menu->GetMenuView()->currentRow();
        QTest::keyClick(menu->GetMenuView(), Qt::Key_Down);
        // A list with no row chosen reports -1 and the first Down gives 0; otherwise Down goes one
        // further, from 0 to 1.
        QCOMPARE(menu->GetMenuView()->currentRow(), before < 0 ? 0 : before + 1);
        // If the first Down only reached row 0, a second one is sent, so the test goes on from row
        // 1 whichever way the list started.
        if (menu->GetMenuView()->currentRow() == 0)
            QTest::keyClick(menu->GetMenuView(), Qt::Key_Down);
        QCOMPARE(menu->GetMenuView()->currentRow(), 1);
        QVERIFY(!menu->GetCurrentSubPage()); // moving alone opens nothing
        // Enter opens the marked entry, row 1, which shows that moving and opening are separate
        // steps.
        QVERIFY(menu->OnAction(QStringLiteral("Enter")));
        CAppPage* page = CurrentAppPage(menu);
        QVERIFY(page);
        QCOMPARE(QString::fromStdString(page->m_strClass), QStringLiteral("CDlgAccount"));
        // Exit, the host's first soft key, goes back: the only page closes the sub menu.
        QVERIFY(menu->OnAction(QStringLiteral("Exit")));
        FlushDeletes();
        QVERIFY(!menu);
    }

    // A click on an entry clears the whole stack, here Language, Account and the account list. The
    // cached Account page in the middle must be taken off the stack without being destroyed.
    void cachedPageOnAPushedStackSurvivesAClear()
    {
        PageBehaviour()["CDlgAccount"].bCache = true;
        CDlgSubMenu* menu = openAt(0);
        QVERIFY(BaseUI_CreateSubPage("OpenSubPage(account_1)", 0));
        QPointer<CAppPage> kept = CurrentAppPage(menu);
        QVERIFY(BaseUI_CreateSubPage("OpenSubPage(account_list)", 0));
        QCOMPARE(menu->GetSubPageStack().size(), size_t(3));
        QVERIFY(ClickMenuRow(menu, 3));
        FlushDeletes();
        QVERIFY(kept);
        QCOMPARE(menu->GetSubPageStack().size(), size_t(1));
        QCOMPARE(QString::fromStdString(CurrentAppPage(menu)->m_strClass), QStringLiteral("CDlgDssKey"));
        // Two pages are left alive: the new one on view and the cached one. The other two of the
        // old stack are gone.
        QCOMPARE(CAppPage::LiveCount(), 2);
        QCOMPARE(menu->GetCachedPages().at("OpenSubPage(account_1)"), static_cast<CDlgBaseSubPage*>(kept.data()));
    }

    void pageDestroyedElsewhereIsForgotten_data()
    {
        QTest::addColumn<bool>("cached");
        QTest::newRow("on the stack") << false;
        QTest::newRow("in the cache") << true;
    }
    // Deletes a page behind the menu's back and checks that neither the cache nor the stack still
    // points to it. The menu must then open a page and close as usual.
    void pageDestroyedElsewhereIsForgotten()
    {
        QFETCH(bool, cached);
        PageBehaviour()["CDlgLanguage"].bCache = cached;
        QPointer<CDlgSubMenu> menu = openAt(0);
        CAppPage* page = CurrentAppPage(menu);
        if (cached) {
            QVERIFY(ClickMenuRow(menu, 1));
            // Only Language is set to be cached, so the Account page now shown adds nothing to the
            // count.
            QCOMPARE(menu->GetCachedPages().size(), size_t(1));
        }
        delete page;
        // The page is gone by now. The loops compare its old address only and never look through
        // the pointer.
        for (const auto& kv : menu->GetCachedPages())
            QVERIFY(kv.second != page);
        for (CDlgBaseSubPage* p : menu->GetSubPageStack())
            QVERIFY(p != page);
        // An uncached page was the one on view, so the menu is left with no page. In the cached
        // case Account is still open, and this does not apply.
        if (!cached) {
            QVERIFY(!menu->GetCurrentSubPage());
            QVERIFY(menu->GetSubPageStack().empty());
        }
        // Going on after the loss is safe.
        QVERIFY(ClickMenuRow(menu, 0));
        QVERIFY(CurrentAppPage(menu));
        QCOMPARE(menu->GetSubPageStack().size(), size_t(1));
        QVERIFY(menu->OnAction(QStringLiteral("Back")));
        FlushDeletes();
        QVERIFY(!menu);
    }

    void subMenuDestroyedWithItsPages()
    {
        PageBehaviour()["CDlgAccount"].bCache = true;
        CDlgSubMenu* menu = openAt(1);
        // Guarded because the menu may take this page along when it is deleted. The pointer is
        // then null, and the delete at the end does nothing.
        QPointer<CAppPage> cached = CurrentAppPage(menu);
        QVERIFY(BaseUI_CreateSubPage("OpenSubPage(language)", 0));
        QPointer<CAppPage> child = CurrentAppPage(menu);
        // The dialog is deleted outright instead of being closed, so its destructor alone has to
        // deal with the pages and take the menu off the static list.
        delete menu;
        QVERIFY(!child);
        QVERIFY(CDlgSubMenu::GetSubMenuList().empty());
        // The cached page hangs on the dialog too while shown; a detached one stays the host's.
        delete cached.data();
    }

    void imeKeysFollowTheFocus_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("imeKeys");
        QTest::newRow("edit") << "edit" << true;
        QTest::newRow("disabled edit") << "disabled" << false;
        QTest::newRow("combo") << "combo" << false;
    }
    void imeKeysFollowTheFocus()
    {
        QFETCH(QString, focus);
        QFETCH(bool, imeKeys);
        CDlgSubMenu* menu = openAt(0);
        CAppPage* page = CurrentAppPage(menu);
        if (focus == QLatin1String("combo")) {
            page->m_pCombo->setFocus(Qt::OtherFocusReason);
        } else {
            page->m_pEdit->setFocus(Qt::OtherFocusReason);
            // Qt takes the focus away from a widget that is disabled while it has it, so in the
            // "disabled" case the edit was focused first and then lost its right to input.
            page->m_pEdit->setEnabled(focus == QLatin1String("edit"));
        }
        // The page asks for its soft keys to be worked out again; the checks below look at the
        // keys as they stand after this.
        emit page->RefreshSoftkey();
        QCOMPARE(SoftKey(menu, "IME") != nullptr, imeKeys);
        QCOMPARE(SoftKey(menu, "IMEDELETE") != nullptr, imeKeys);
        if (imeKeys)
            QCOMPARE(SoftKey(menu, "IMEDELETE")->m_strIconPath,
                     QStringLiteral("/phone/resource/theme/WrenImage/common/softkey/ime_delete.png"));
        QVERIFY(SoftKey(menu, "SaveData"));
        QVERIFY(SoftKey(menu, "Exit"));
        // The main window draws what the dialog holds.
        QStringList drawn;
        // Reads the buttons of the main window as well, since the keys held by the dialog and
        // those on the screen are two separate things that must agree.
        for (int i = 0; i < 4; ++i)
            drawn << GetMainWndInstance()->SoftButton(i)->m_strButtonName;
        QCOMPARE(drawn.contains(QStringLiteral("IME")), imeKeys);
    }

    void unknownActionIsRefused()
    {
        CDlgSubMenu* menu = openAt(0);
        // An unknown action is reported back as not handled, and it must not disturb the open
        // page.
        QVERIFY(!menu->OnAction(QStringLiteral("NoSuchAction")));
        QVERIFY(CurrentAppPage(menu));
        // Without a page the menu keeps its plain keys.
        QVERIFY(BaseUI_CreateSubMenu(kSettings, 0));
        // The list keeps four places, with Exit first and Enter last. The two empty names hold the
        // middle places, so Enter stays at index 3.
        QCOMPARE(SoftKeyActions(TopSubMenu()), (std::vector<std::string>{"Exit", "", "", "Enter"}));
    }

    void menuMessageReloadsEveryLiveSubMenu()
    {
        CDlgSubMenu* first = openAt(0);
        CDlgSubMenu* second = openAt(-1, PAGE_MODE_NORMAL, "OpenMenu(sub_short.xml)");
        QVERIFY(first && second && first != second);
        // Menus stand in the list in the order they were opened, and an earlier menu stays listed
        // while a later one covers it.
        QCOMPARE(CDlgSubMenu::GetSubMenuList(), (std::vector<CDlgSubMenu*>{first, second}));
        QVERIFY(m_root->writeMenu(QStringLiteral("sub_settings.xml"),
                                  "<?xml version=\"1.0\"?>\n<menu title=\"Settings\" view=\"list\">\n"
                                  "  <item id=\"a\" display=\"Only\" click=\"OpenSubPage(dnd)\"/>\n</menu>\n"));
        QVERIFY(m_root->writeMenu(QStringLiteral("sub_short.xml"),
                                  "<?xml version=\"1.0\"?>\n<menu title=\"Short\" view=\"list\">\n"
                                  "  <item id=\"a\" display=\"One\" click=\"OpenSubPage(dnd)\"/>\n"
                                  "  <item id=\"b\" display=\"Two\" click=\"OpenSubPage(language)\"/>\n</menu>\n"));
        // On this message the menus read their files again: the first drops from 8 entries to 1,
        // the second from 7 to 2, though only one of them is on top.
        Host_DispatchMsg(2623);
        QCOMPARE(first->GetMenuView()->count(), 1);
        QCOMPARE(first->GetMenuView()->item(0)->text(), QStringLiteral("Only"));
        QCOMPARE(second->GetMenuView()->count(), 2);
        QCOMPARE(second->GetMenuView()->currentRow(), 0);
        // Other ids leave the lists alone.
        m_root->writeMenu(QStringLiteral("sub_short.xml"),
                          "<?xml version=\"1.0\"?>\n<menu title=\"Short\" view=\"list\">\n</menu>\n");
        // The file on disk has no entries by now, so a count that stays at 2 proves that this
        // message did not cause a reread.
        Host_DispatchMsg(2624);
        QCOMPARE(second->GetMenuView()->count(), 2);
    }

    // A changed menu keeps the entry of the open page chosen, wherever that entry now stands.
    void menuMessageKeepsTheEntryOfTheOpenPage()
    {
        CDlgSubMenu* menu = openAt(-1);
        QVERIFY(ClickMenuRow(menu, 3));
        QCOMPARE(menu->GetCurPageAction(), std::string("OpenSubPage(dss_key_2)"));
        QFile original(FixturePath(QStringLiteral("menus/sub_settings.xml")));
        QVERIFY(original.open(QIODevice::ReadOnly));
        QByteArray xml = original.readAll();
        // Puts one new entry in front of the first. The eight entries become nine, and the entry
        // of the open page moves from row 3 to row 4.
        xml.replace("<item id=\"s1\"",
                    "<item id=\"s0\" display=\"Status\" click=\"OpenPage(sub_status.xml)\"/>\n  <item id=\"s1\"");
        QVERIFY(m_root->writeMenu(QStringLiteral("sub_settings.xml"), xml));
        Host_DispatchMsg(2623);
        CMenuView* view = menu->GetMenuView();
        QCOMPARE(view->count(), 9);
        // Keeping the old row number would leave row 3 marked, which now belongs to another entry.
        // The row has to be found again by the page action.
        QCOMPARE(view->currentRow(), 4);
        QCOMPARE(view->currentItem()->text(), QStringLiteral("DSS Key"));
        QCOMPARE(menu->GetCurPageAction(), std::string("OpenSubPage(dss_key_2)"));
        // Without an entry for the page the first entry is chosen.
        QVERIFY(m_root->writeMenu(QStringLiteral("sub_settings.xml"),
                                  "<?xml version=\"1.0\"?>\n<menu title=\"Settings\" view=\"list\">\n"
                                  "  <item id=\"a\" display=\"One\" click=\"OpenSubPage(dnd)\"/>\n"
                                  "  <item id=\"b\" display=\"Two\" click=\"OpenSubPage(language)\"/>\n</menu>\n"));
        Host_DispatchMsg(2623);
        // Neither new entry opens dss_key_2, so the choice falls back to row 0.
        QCOMPARE(view->currentRow(), 0);
    }

    void subMenuListFollowsLifetimes()
    {
        QPointer<CDlgSubMenu> a = openAt(-1);
        QPointer<CDlgSubMenu> b = openAt(-1);
        // Closes the lower of two menus while the other stays open, so the list must drop the
        // right one and not simply the last.
        UIManager_PutPrivateDlg(a);
        FlushDeletes();
        QCOMPARE(CDlgSubMenu::GetSubMenuList(), std::vector<CDlgSubMenu*>{b.data()});
        // Adding a menu that is already listed, or a null pointer, must change nothing. A double
        // entry would bring the size to 2.
        CDlgSubMenu::AddSubMenu(b);
        CDlgSubMenu::AddSubMenu(nullptr);
        QCOMPARE(CDlgSubMenu::GetSubMenuList().size(), size_t(1));
        // The sub menu that is left still hears the message after the other one closed.
        QVERIFY(m_root->writeMenu(QStringLiteral("sub_settings.xml"),
                                  "<?xml version=\"1.0\"?>\n<menu title=\"Settings\" view=\"list\">\n"
                                  "  <item id=\"a\" display=\"Only\" click=\"OpenSubPage(dnd)\"/>\n</menu>\n"));
        Host_DispatchMsg(2623);
        QCOMPARE(b->GetMenuView()->count(), 1);
    }
};

// Supplies main() with a QApplication, which the widgets need. The class is declared in a source
// file and uses Q_OBJECT, so its moc code has to be included below, after the class.
QTEST_MAIN(TestSubMenu)
#include "tst_submenu.moc"
