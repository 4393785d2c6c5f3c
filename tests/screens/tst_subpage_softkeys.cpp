// A settings page and the soft keys: the IME keys trimmed by the focus, keys without action blanked in their slots,
// in the page and in the sub menu that draws them; pending input committed by ReturnAllEdit; soft
// key presses; the page-data defaults.
#include "support/SubPageFixture.h"
#include "BaseUI/DlgSubMenu.h"
#include "BaseUI/modBaseUI.h"
#include "AppLog.h"
#include "MsgBox.h"
#include "support/TestSupport.h"

#include <QSignalSpy>

namespace {
CSoftKeyBarData key(const char* action)
{
    CSoftKeyBarData k;
    k.m_strSoftkeyAction = action;
    k.m_strSoftkeyTitle = QString::fromLatin1(action);
    return k;
}

QStringList actions(const std::vector<CSoftKeyBarData>& keys)
{
    QStringList out;
    for (const CSoftKeyBarData& k : keys)
        out << QString::fromStdString(k.m_strSoftkeyAction);
    return out;
}

// Records what the sub menu hands the page.
class CProtocolPage : public CTestSubPage
{
public:
    using CTestSubPage::CTestSubPage;
    void SetData(void* p) override { m_pData = p; }
    bool GetSoftkeyData(std::vector<CSoftKeyBarData>& keys) override
    {
        // This page has nothing to save: its fourth key goes.
        if (keys.size() > 3)
            keys[3].m_strSoftkeyAction.clear();
        return true;
    }
    void* m_pData = nullptr;
};
}

class tst_subpage_softkeys : public SubPageTestBase
{
    Q_OBJECT
private slots:
    void trimByFocus_data();
    void trimByFocus();
    void subMenuKeysFollowFocus();
    void nothingToChangeOffersNoSave_data();
    void nothingToChangeOffersNoSave();
    void coveredPageComesBackAsItWas();
    void pageAloneDrawsItsSoftKeys();
    void returnAllEditCommitsPending_data();
    void returnAllEditCommitsPending();
    void softKeyPress();
    void focusInMovesCursorAndRefreshes();
    void protocolDefaults();
};

void tst_subpage_softkeys::trimByFocus_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("expected");
    // Trimmed keys stay as blank slots, so that "SaveData" keeps its button.
    const QStringList withIme{"Back", "IME", "", "IMEDELETE", "SaveData"};
    const QStringList withoutIme{"Back", "", "", "", "SaveData"};
    // Layout "lectkn": label, line edit, combo, text edit, check box, no widget.
    QTest::newRow("label row") << 0 << withoutIme;
    QTest::newRow("line edit") << 1 << withIme;
    QTest::newRow("combo box") << 2 << withoutIme;
    QTest::newRow("text edit") << 3 << withIme;
    QTest::newRow("check box") << 4 << withoutIme;
    QTest::newRow("row without widget") << 5 << withoutIme;
}

void tst_subpage_softkeys::trimByFocus()
{
    QFETCH(int, row);
    QFETCH(QStringList, expected);
    QVERIFY(m_shown.show(QStringLiteral("lectkn")));
    m_shown.page->SetDefaultIndex(row);
    QCOMPARE(m_shown.selected(), row);
    // A key whose action was cleared sits between the IME keys.
    std::vector<CSoftKeyBarData> keys{key("Back"), key("IME"), key(""), key("IMEDELETE"), key("SaveData")};
    m_shown.page->ResetSetSoftKey(keys);
    QCOMPARE(actions(keys), expected);
    QCOMPARE(keys.front().m_strSoftkeyTitle, QStringLiteral("Back"));
    for (const CSoftKeyBarData& k : keys)
        if (k.m_strSoftkeyAction.empty())
            QVERIFY(k.m_strSoftkeyTitle.isEmpty());
}

void tst_subpage_softkeys::subMenuKeysFollowFocus()
{
    auto* menu = new CDlgSubMenu();
    QPointer<CDlgSubMenu> guard(menu);
    auto* page = new CTestSubPage(QStringLiteral("ecec"));
    UIManager_SetTopWindow(menu);
    QVERIFY(QTest::qWaitForWindowActive(GetMainWndInstance()));
    menu->SetSubPage(page, std::string(), 0);
    QCOMPARE(menu->GetCurrentSubPage(), static_cast<CDlgBaseSubPage*>(page));
    CMainWnd* wnd = GetMainWndInstance();
    // The four buttons as the person sees them: IME keys on an edit field only, Save always last.
    auto drawn = [wnd]() {
        QStringList out;
        for (int i = 0; i < 4; ++i)
            out << wnd->SoftButton(i)->m_strButtonName;
        return out;
    };
    const QStringList onEdit{"Exit", "IME", "IMEDELETE", "SaveData"};
    const QStringList onCombo{"Exit", "", "", "SaveData"};
    QCOMPARE(QApplication::focusWidget(), page->W(0));
    QCOMPARE(drawn(), onEdit);
    PressPhoneKey(Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), page->W(1));
    QCOMPARE(drawn(), onCombo);
    PressPhoneKey(Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), page->W(2));
    QCOMPARE(drawn(), onEdit);
    PressPhoneKey(Qt::Key_Down);
    QCOMPARE(drawn(), onCombo);
    // A tap on a field moves the focus as a key does, and the soft keys follow at once.
    QTest::mouseClick(page->W(0), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), page->W(0));
    QCOMPARE(drawn(), onEdit);
    QPointer<CTestSubPage> pageGuard(page);
    UIManager_PutPrivateDlg(menu);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!guard);
    delete pageGuard.data();
}

// A page of texts only, or of fields read-only by configuration, has nothing to save: no Save key,
// and OK saves nothing. One field to change brings Save back.
void tst_subpage_softkeys::nothingToChangeOffersNoSave_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<bool>("save");
    QTest::newRow("texts only") << "llln" << false;
    QTest::newRow("read-only and disabled fields") << "lrd" << false;
    QTest::newRow("one combo box") << "llc" << true;
    QTest::newRow("one check box") << "lkl" << true;
}

void tst_subpage_softkeys::nothingToChangeOffersNoSave()
{
    QFETCH(QString, layout);
    QFETCH(bool, save);
    QStringList boxes;
    MsgBox_SetResponder([&boxes](const MsgBoxRequest& req, QString*) {
        boxes << req.text;
        return 1;
    });
    auto* menu = new CDlgSubMenu();
    QPointer<CDlgSubMenu> guard(menu);
    auto* page = new CTestSubPage(layout);
    QPointer<CTestSubPage> pageGuard(page);
    UIManager_SetTopWindow(menu);
    QVERIFY(QTest::qWaitForWindowActive(GetMainWndInstance()));
    menu->SetSubPage(page, std::string(), 0);
    CMainWnd* wnd = GetMainWndInstance();
    QCOMPARE(wnd->SoftButton(3)->m_strButtonName, save ? QStringLiteral("SaveData") : QString());
    QCOMPARE(wnd->SoftButton(3)->GetTitle().isEmpty(), !save);
    PressPhoneKey(Qt::Key_Return);
    QCOMPARE(boxes, save ? QStringList{QStringLiteral("Success Saved!")} : QStringList());
    QCOMPARE(UIManager_GetTopWindow() == menu, !save);
    MsgBox_SetResponder({});
    if (guard)
        UIManager_PutPrivateDlg(menu);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete pageGuard.data();
}

namespace {
QStringList drawnKeys()
{
    QStringList out;
    for (int i = 0; i < 4; ++i)
        out << GetMainWndInstance()->SoftButton(i)->m_strButtonName;
    return out;
}
}

// A page covered by another dialog (a contact picker, a page opened by name) comes back as it was:
// the same page of rows, the same field with the focus, the same soft keys.
void tst_subpage_softkeys::coveredPageComesBackAsItWas()
{
    auto* menu = new CDlgSubMenu();
    QPointer<CDlgSubMenu> guard(menu);
    auto* page = new CTestSubPage(QStringLiteral("ccccccccceec"));
    QPointer<CTestSubPage> pageGuard(page);
    UIManager_SetTopWindow(menu);
    QVERIFY(QTest::qWaitForWindowActive(GetMainWndInstance()));
    menu->SetSubPage(page, std::string(), 0);
    PressPhoneKey(Qt::Key_Down, 9);
    QCOMPARE(page->GetFrameList()->GetSelectItem()->GetDataIndex(), 9);
    QCOMPARE(QApplication::focusWidget(), page->W(9));
    const QStringList onEdit{"Exit", "IME", "IMEDELETE", "SaveData"};
    QCOMPARE(drawnKeys(), onEdit);
    const QString imeTitle = GetMainWndInstance()->SoftButton(1)->GetTitle();

    auto* cover = new CBaseDialog();
    UIManager_SetTopWindow(cover);
    QVERIFY(!page->isVisible());
    UIManager_PutPrivateDlg(cover);
    QCoreApplication::processEvents();
    QCOMPARE(UIManager_GetTopWindow(), static_cast<CBaseDialog*>(menu));
    QCOMPARE(page->GetFrameList()->GetItemByIndex(0)->GetDataIndex(), 7);
    QCOMPARE(page->GetFrameList()->GetSelectItem()->GetDataIndex(), 9);
    QCOMPARE(QApplication::focusWidget(), page->W(9));
    QCOMPARE(drawnKeys(), onEdit);
    QCOMPARE(GetMainWndInstance()->SoftButton(1)->GetTitle(), imeTitle);

    UIManager_PutPrivateDlg(menu);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete pageGuard.data();
}

// A page opened by name as a window of its own draws the soft keys a sub menu would give it, and
// redraws them as the focus moves; OK saves it and closes it.
void tst_subpage_softkeys::pageAloneDrawsItsSoftKeys()
{
    CDialogFactory::RegisterDialog(QStringLiteral("CTestAlonePage"),
                                   []() -> CBaseDialog* { return new CTestSubPage(QStringLiteral("kee")); });
    AddPageNameMap("test_alone", "CTestAlonePage");
    QStringList boxes;
    MsgBox_SetResponder([&boxes](const MsgBoxRequest& req, QString*) {
        boxes << req.text;
        return 1;
    });
    QVERIFY(BaseUI_OpenSubPage("test_alone", nullptr, nullptr));
    auto* page = dynamic_cast<CTestSubPage*>(UIManager_GetTopWindow());
    QVERIFY(page);
    QVERIFY(QTest::qWaitForWindowActive(GetMainWndInstance()));
    QVERIFY(page->IsShownAlone());
    QCOMPARE(QApplication::focusWidget(), page->W(0));
    QCOMPARE(drawnKeys(), (QStringList{"Exit", "", "", "SaveData"}));
    PressPhoneKey(Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), page->W(1));
    QCOMPARE(drawnKeys(), (QStringList{"Exit", "IME", "IMEDELETE", "SaveData"}));
    QVERIFY(!GetMainWndInstance()->SoftButton(1)->GetTitle().isEmpty());
    // The page fills the screen's width.
    QCOMPARE(page->GetFrameList()->width(), page->width());
    PressPhoneKey(Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(boxes, QStringList{QStringLiteral("Success Saved!")});
    QVERIFY(UIManager_GetTopWindow() != page);
    MsgBox_SetResponder({});
}

void tst_subpage_softkeys::returnAllEditCommitsPending_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<int>("typed"); // the record typed into
    QTest::newRow("second line edit") << QStringLiteral("ceee") << 2;
    QTest::newRow("first line edit") << QStringLiteral("ceee") << 1;
    QTest::newRow("text edit after line edits") << QStringLiteral("eekt") << 3;
}

void tst_subpage_softkeys::returnAllEditCommitsPending()
{
    QFETCH(QString, layout);
    QFETCH(int, typed);
    QVERIFY(m_shown.show(layout));
    CTestSubPage* page = m_shown.page;
    auto text = [page](int i) {
        if (auto* le = page->As<QLineEdit>(i))
            return le->text();
        if (auto* te = page->As<QTextEdit>(i))
            return te->toPlainText();
        return QString();
    };
    for (int i = 0; i < layout.size(); ++i)
        if (auto* le = page->As<QLineEdit>(i))
            le->setText(QStringLiteral("x"));
    page->SetDefaultIndex(typed);
    QWidget* edit = page->W(typed);
    QCOMPARE(QApplication::focusWidget(), edit);
    const QString before = text(typed);
    QTest::keyClick(edit, '2');
    QTest::keyClick(edit, '2');
    QVERIFY(qIsPreedit(edit));
    page->ReturnAllEdit();
    QVERIFY(!qIsPreedit(edit));
    QCOMPARE(text(typed), before + QStringLiteral("b"));
    // The others keep what they had; the focus stayed.
    for (int i = 0; i < layout.size(); ++i)
        if (i != typed && page->As<QLineEdit>(i))
            QCOMPARE(text(i), QStringLiteral("x"));
    QCOMPARE(QApplication::focusWidget(), edit);
    // Nothing pending: nothing changes.
    page->ReturnAllEdit();
    QCOMPARE(text(typed), before + QStringLiteral("b"));
}

void tst_subpage_softkeys::softKeyPress()
{
    CTestSubPage page(QStringLiteral("c"));
    QSignalSpy spy(&page, &CDlgBaseSubPage::ProcessPageAction);
    HostLog_Clear();
    page.OnSoftKeyAction(nullptr);
    QCOMPARE(spy.count(), 0);
    QVERIFY(HostLog_Contains(QStringLiteral("OnSoftKeyAction: no button")));
    qSoftButton button;
    button.m_strButtonName = QStringLiteral("SaveData");
    page.OnSoftKeyAction(&button);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("SaveData"));
}

void tst_subpage_softkeys::focusInMovesCursorAndRefreshes()
{
    QVERIFY(m_shown.show(QStringLiteral("ec")));
    auto* edit = m_shown.page->As<QLineEdit>(0);
    edit->setText(QStringLiteral("hello"));
    edit->setCursorPosition(1);
    m_shown.list()->setFocus();
    QSignalSpy refresh(m_shown.page.data(), &CDlgBaseSubPage::RefreshSoftkey);
    m_shown.page->setFocus();
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(m_shown.page.data()));
    QVERIFY(refresh.count() >= 1);
    QCOMPARE(edit->cursorPosition(), 5);
}

void tst_subpage_softkeys::protocolDefaults()
{
    CProtocolPage page(QStringLiteral("c"));
    QCOMPARE(page.GetPageMode(), PAGE_MODE_NORMAL);
    page.SetPageMode(PAGE_MODE_ZERO);
    QCOMPARE(page.GetPageMode(), PAGE_MODE_ZERO);
    page.SetOpenSubPageAction("OpenSubPage(language)");
    QCOMPARE(page.GetPageAction(), std::string("OpenSubPage(language)"));
    QVERIFY(page.m_pData);
    QCOMPARE(*static_cast<std::string*>(page.m_pData), std::string("OpenSubPage(language)"));

    InputDataErrorInfo info;
    QVERIFY(info.strErrorContent.isEmpty());
    QVERIFY(!info.pLineEdit);
    QVERIFY(page.IsInputDataValid(info));
    QVERIFY(info.strErrorContent.isEmpty() && !info.pLineEdit);
    QVERIFY(page.SaveCompleted());
    QVERIFY(!page.OnAction(QStringLiteral("SaveData")));
    QVERIFY(!page.ShouldBeCache());
    page.SetBeCache(true);
    QVERIFY(page.ShouldBeCache());
    QVERIFY(!page.IsCloseVerticalScrollBar());

    // A key that the page's GetSoftkeyData emptied is not drawn.
    std::vector<CSoftKeyBarData> keys{key("Back"), key("IME"), key("IMEDELETE"), key("SaveData")};
    QVERIFY(page.GetSoftkeyData(keys));
    page.ResetSetSoftKey(keys);
    QVERIFY(!actions(keys).contains(QStringLiteral("SaveData")));
    QCOMPARE(actions(keys).first(), QStringLiteral("Back"));
}

QTEST_MAIN(tst_subpage_softkeys)
#include "tst_subpage_softkeys.moc"
