// The host's window stack, main window soft keys, message boxes and message queue.
#include "AppLog.h"
#include "BaseDialog.h"
#include "LanguageHelper.h"
#include "MainWnd.h"
#include "MsgBox.h"
#include "MsgHandler.h"
#include "SettingService.h"
#include "UIManager.h"
#include "support/TestSupport.h"

#include <QLineEdit>
#include <QtTest>

namespace {
QStringList s_actions;

class CDlgProbe : public CBaseDialog
{
    Q_OBJECT
public:
    static CBaseDialog* CreateInstance() { return new CDlgProbe(); }
    static int s_nInit;

    void Init() override { ++s_nInit; }
    bool OnAction(const QString& action) override
    {
        s_actions << objectName() + QLatin1Char(':') + action;
        if (action == QLatin1String("Close")) {
            // Dialogs put themselves away from their own handlers; they must live until it returns.
            UIManager_PutPrivateDlg(this);
            m_strWindowTitle = QStringLiteral("still alive");
            return true;
        }
        return false;
    }
};
int CDlgProbe::s_nInit = 0;

int s_handled[3] = {0, 0, 0};
int handlerA(ETL_MsgQueueHelper::msgObject& m)
{
    s_handled[0] += static_cast<int>(m.wParam);
    return 0;
}
int handlerB(ETL_MsgQueueHelper::msgObject&)
{
    ++s_handled[1];
    return 0;
}
int handlerUnregistersB(ETL_MsgQueueHelper::msgObject&)
{
    ++s_handled[2];
    EtlMsgHandler_UnregisterMsgHandle(10, 20, handlerB);
    return 0;
}

void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
}

class TestWindowStack : public QObject
{
    Q_OBJECT
    std::unique_ptr<ScopedPhoneRoot> m_root;

private slots:
    void initTestCase() { CDialogFactory::RegisterDialog(QStringLiteral("CDlgProbe"), &CDlgProbe::CreateInstance); }
    void init()
    {
        m_root = std::make_unique<ScopedPhoneRoot>();
        s_actions.clear();
        CDlgProbe::s_nInit = 0;
    }
    void cleanup()
    {
        UIManager_PutAllDlg();
        flushDeletes();
        MsgBox_SetResponder({});
        m_root.reset();
    }

    void createReturnsTheLiveDialog()
    {
        CBaseDialog* a = UIManager_CreatePrivateDlg("CDlgProbe", "probe_a", true);
        QVERIFY(a);
        QCOMPARE(UIManager_CreatePrivateDlg("CDlgProbe", "probe_a", true), a);
        QCOMPARE(CDlgProbe::s_nInit, 1); // the live one comes back without a second Init
        CBaseDialog* b = UIManager_CreatePrivateDlg("CDlgProbe", "probe_b", true);
        QVERIFY(b && b != a);
        QCOMPARE(UIManager_GetPrivateDlg("probe_a"), a);
        // Unnamed dialogs are made anew each time and found under their class name, newest first.
        CBaseDialog* c = UIManager_CreatePrivateDlg("CDlgProbe", "", true);
        QCOMPARE(UIManager_GetPrivateDlg("CDlgProbe"), c);
        CBaseDialog* d = UIManager_CreatePrivateDlg("CDlgProbe", "", true);
        QVERIFY(d && d != c);
        QCOMPARE(UIManager_GetPrivateDlg("CDlgProbe"), d);
        UIManager_PutPrivateDlg(d);
        QCOMPARE(UIManager_GetPrivateDlg("CDlgProbe"), c);
        QVERIFY(!UIManager_GetPrivateDlg(""));
        QVERIFY(!UIManager_GetPrivateDlg("nobody"));
        // Created dialogs wait below until they are set on top.
        QVERIFY(!UIManager_GetTopWindow());
    }

    void unknownClassGivesNull()
    {
        HostLog_Clear();
        QVERIFY(!UIManager_CreatePrivateDlg("CDlgNobodyRegistered", "x", true));
        QVERIFY(!UIManager_CreatePrivateDlg("", "", true));
        QVERIFY(HostLog_Contains(QStringLiteral("CDlgNobodyRegistered")));
        UIManager_PutPrivateDlg(nullptr);
        UIManager_SetTopWindow(nullptr);
        UIManager_UpdateWnd(nullptr);
    }

    void topWindowAndPutAway()
    {
        CBaseDialog* a = UIManager_CreatePrivateDlg("CDlgProbe", "probe_a", true);
        CBaseDialog* b = UIManager_CreatePrivateDlg("CDlgProbe", "probe_b", true);
        UIManager_SetTopWindow(a);
        UIManager_SetTopWindow(b);
        QCOMPARE(UIManager_GetTopWindow(), b);
        QVERIFY(b->isVisible());
        QVERIFY(!a->isVisible());
        QPointer<CBaseDialog> gone = b;
        UIManager_PutPrivateDlg(b);
        QCOMPARE(UIManager_GetTopWindow(), a);
        QVERIFY(a->isVisible());
        QVERIFY(!UIManager_GetPrivateDlg("probe_b"));
        flushDeletes();
        QVERIFY(gone.isNull());
        // A dialog put away twice, or one the stack never had, is ignored.
        UIManager_PutPrivateDlg(a);
        UIManager_PutPrivateDlg(a);
        CDlgProbe stranger;
        UIManager_PutPrivateDlg(&stranger);
        QVERIFY(!UIManager_GetTopWindow());
    }

    void putFromOwnHandlerIsSafe()
    {
        CBaseDialog* a = UIManager_CreatePrivateDlg("CDlgProbe", "probe_a", true);
        UIManager_SetTopWindow(a);
        a->m_vecSoftkey[1].m_strSoftkeyAction = "Close";
        a->m_vecSoftkey[1].m_strSoftkeyTitle = QStringLiteral("Close");
        UIManager_UpdateWnd(a);
        QPointer<CBaseDialog> guard = a;
        QVERIFY(GetMainWndInstance()->PressSoftkey(1));
        QVERIFY(!guard.isNull()); // released after the event in hand
        QCOMPARE(guard->m_strWindowTitle, QStringLiteral("still alive"));
        QVERIFY(!UIManager_GetPrivateDlg("probe_a"));
        flushDeletes();
        QVERIFY(guard.isNull());
        QCOMPARE(s_actions, QStringList{QStringLiteral("probe_a:Close")});
    }

    // The dialog set on top has the keys; one below never gets a key, even while a widget of it still
    // holds the focus; the dialog below gets the focus back when the top one closes.
    void keysGoToTheDialogOnTop()
    {
        CBaseDialog* a = UIManager_CreatePrivateDlg("CDlgProbe", "probe_a", true);
        auto* fieldA = new QLineEdit(a);
        UIManager_SetTopWindow(a);
        QVERIFY(QTest::qWaitForWindowActive(GetMainWndInstance()));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(fieldA));
        PressPhoneKey(Qt::Key_1);
        QCOMPARE(fieldA->text(), QStringLiteral("1"));

        CBaseDialog* b = UIManager_CreatePrivateDlg("CDlgProbe", "probe_b", true);
        auto* fieldB = new QLineEdit(b);
        UIManager_SetTopWindow(b);
        QVERIFY(!a->isVisible());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(fieldB));
        PressPhoneKey(Qt::Key_2);
        QCOMPARE(fieldB->text(), QStringLiteral("2"));
        QCOMPARE(fieldA->text(), QStringLiteral("1"));
        // A key that still finds a widget of the hidden dialog goes to the top one instead.
        QTest::keyClick(fieldA, Qt::Key_3);
        QCOMPARE(fieldA->text(), QStringLiteral("1"));
        QCOMPARE(fieldB->text(), QStringLiteral("23"));

        UIManager_PutPrivateDlg(b);
        flushDeletes();
        QCOMPARE(UIManager_GetTopWindow(), a);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(fieldA));
        PressPhoneKey(Qt::Key_4);
        QCOMPARE(fieldA->text(), QStringLiteral("14"));
    }

    // A message box over the top dialog has the keys while it is up; closed, it gives the focus back to
    // the field that had it.
    void boxGivesTheFocusBack()
    {
        MsgBox_SetResponder({});
        CBaseDialog* a = UIManager_CreatePrivateDlg("CDlgProbe", "probe_a", true);
        auto* field = new QLineEdit(a);
        UIManager_SetTopWindow(a);
        QVERIFY(QTest::qWaitForWindowActive(GetMainWndInstance()));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(field));
        bool sawBox = false;
        // Acts once the box is up and has taken the focus, however long that takes (a fixed 50 ms
        // lost the race under an emulator); after 5 s it goes on without (sawBox stays false).
        QTimer poll;
        poll.setInterval(5);
        int polls = 0;
        QObject::connect(&poll, &QTimer::timeout, [&poll, &polls, &sawBox, field]() {
            QWidget* box = QApplication::activeModalWidget();
            sawBox = box && QApplication::focusWidget() != field;
            if (!sawBox && ++polls < 1000)
                return;
            poll.stop();
            PressPhoneKey(Qt::Key_7); // goes to the box, not to the field under it
            if (auto* dialog = qobject_cast<QDialog*>(box))
                dialog->accept();
        });
        poll.start();
        QCOMPARE(MsgBox_PopupMessageBox(QStringLiteral("Sure?"), POPUPBOX_TYPE_QUESTION, -1), 1);
        poll.stop();
        QVERIFY(sawBox);
        QCOMPARE(field->text(), QString());
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(field));
        PressPhoneKey(Qt::Key_5);
        QCOMPARE(field->text(), QStringLiteral("5"));
    }

    void softKeysFollowTheTopDialog()
    {
        CBaseDialog* a = UIManager_CreatePrivateDlg("CDlgProbe", "probe_a", true);
        a->m_vecSoftkey[2].m_strSoftkeyAction = "SaveData";
        a->m_vecSoftkey[2].m_strSoftkeyTitle = QStringLiteral("Save");
        a->m_strWindowTitle = QStringLiteral("Probe");
        UIManager_SetTopWindow(a);
        UIManager_UpdateWnd(a);
        CMainWnd* wnd = GetMainWndInstance();
        QCOMPARE(wnd->GetTitle(), QStringLiteral("Probe"));
        QCOMPARE(wnd->SoftButton(2)->text(), QStringLiteral("Save"));
        QCOMPARE(wnd->SoftButton(0)->m_strButtonName, QStringLiteral("Exit"));
        QVERIFY(!wnd->SoftButton(1)->isEnabled());
        QVERIFY(!wnd->PressSoftkey(1)); // a key without action
        QVERIFY(!wnd->PressSoftkey(7));
        QVERIFY(wnd->PressSoftkey(2));
        QCOMPARE(s_actions, QStringList{QStringLiteral("probe_a:SaveData")});
        // A dialog that is not on top draws nothing.
        CBaseDialog* b = UIManager_CreatePrivateDlg("CDlgProbe", "probe_b", true);
        b->m_vecSoftkey[2].m_strSoftkeyTitle = QStringLiteral("Other");
        UIManager_UpdateWnd(b);
        QCOMPARE(wnd->SoftButton(2)->text(), QStringLiteral("Save"));
    }

    void hostKeysFollowTheLanguage()
    {
        CBaseDialog* a = UIManager_CreatePrivateDlg("CDlgProbe", "probe_a", true); // made in English
        a->m_vecSoftkey[3].m_strSoftkeyTitle = QStringLiteral("Mine");
        m_root->writeCatalogue(QStringLiteral("Test"), "Back\tZurueck\nEnter\tOeffnen\n");
        GetLanguageHelper()->SetLanguage(QStringLiteral("Test"));
        UIManager_SetTopWindow(a);
        CMainWnd* wnd = GetMainWndInstance();
        QCOMPARE(wnd->SoftButton(0)->text(), QStringLiteral("Zurueck"));
        QCOMPARE(wnd->SoftButton(3)->text(), QStringLiteral("Mine")); // a title the dialog chose stays
        GetLanguageHelper()->SetLanguage(QStringLiteral("English"));
        UIManager_UpdateWnd(a);
        QCOMPARE(wnd->SoftButton(0)->text(), QStringLiteral("Back"));
    }

    void messageBoxes()
    {
        int openDuring = -1;
        MsgBox_SetResponder([&](const MsgBoxRequest& req, QString*) {
            openDuring = MsgBox_GetPopupBoxCount();
            return req.type == POPUPBOX_TYPE_QUESTION ? 1 : 0;
        });
        QCOMPARE(MsgBox_PopupMessageBox(QStringLiteral("Sure?"), POPUPBOX_TYPE_QUESTION, -1), 1);
        QCOMPARE(openDuring, 1);
        QCOMPARE(MsgBox_GetPopupBoxCount(), 0);
        QCOMPARE(MsgBox_PopupMessageBox(QStringLiteral("Note"), POPUPBOX_TYPE_NOTE, 1500), 0);
    }

    void realNoteClosesOnItsTimeout()
    {
        QElapsedTimer t;
        t.start();
        QCOMPARE(MsgBox_PopupMessageBox(QStringLiteral("Saved"), POPUPBOX_TYPE_NOTE, 50), 1);
        QCOMPARE(MsgBox_PopupMessageBox(QStringLiteral("Sure?"), POPUPBOX_TYPE_QUESTION, 50), 0);
        QCOMPARE(MsgBox_GetPopupBoxCount(), 0);
    }

    void passwordBoxChecksTheStoredDigest_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("result");
        QTest::newRow("right") << "s3cret" << 1 << 1;
        QTest::newRow("wrong") << "s3cre" << 1 << 0;
        QTest::newRow("right but cancelled") << "s3cret" << 0 << 0;
    }

    void passwordBoxChecksTheStoredDigest()
    {
        QFETCH(QString, typed);
        QFETCH(int, button);
        QFETCH(int, result);
        QVERIFY(Setting_SetUserPassword("admin", QStringLiteral("s3cret")));
        // Only a digest is stored.
        QFile ini(m_root->file(QStringLiteral("/config/system.ini")));
        QVERIFY(ini.open(QIODevice::ReadOnly));
        QVERIFY(!ini.readAll().contains("s3cret"));
        MsgBox_SetResponder([&](const MsgBoxRequest&, QString* pw) {
            *pw = typed;
            return button;
        });
        HostLog_Clear();
        QCOMPARE(MsgBox_PopupPasswordBox(QStringLiteral("admin")), result);
        QVERIFY(!HostLog_Lines().join(QLatin1Char('\n')).contains(QStringLiteral("s3cre")));
        // A user with no password configured is never let in.
        QCOMPARE(MsgBox_PopupPasswordBox(QStringLiteral("nobody")), 0);
    }

    void messagesReachTheirRanges()
    {
        s_handled[0] = s_handled[1] = s_handled[2] = 0;
        EtlMsgHandler_RegisterMsgHandle(10, 20, handlerA);
        EtlMsgHandler_RegisterMsgHandle(10, 20, handlerA); // once is enough
        EtlMsgHandler_RegisterMsgHandle(15, 15, handlerB);
        QCOMPARE(Host_DispatchMsg(15, 2), 2);
        QCOMPARE(s_handled[0], 2);
        QCOMPARE(s_handled[1], 1);
        QCOMPARE(Host_DispatchMsg(21, 1), 0);
        Host_PostMsg(12, 5);
        QCOMPARE(s_handled[0], 2); // posted: runs later, on the GUI thread
        QTRY_COMPARE(s_handled[0], 7);
        EtlMsgHandler_UnregisterMsgHandle(10, 20, handlerA);
        EtlMsgHandler_UnregisterMsgHandle(15, 15, handlerB);
        QCOMPARE(Host_DispatchMsg(15, 1), 0);
        // A handler may drop another one while a message is being delivered.
        EtlMsgHandler_RegisterMsgHandle(10, 20, handlerUnregistersB);
        EtlMsgHandler_RegisterMsgHandle(10, 20, handlerB);
        QCOMPARE(Host_DispatchMsg(11), 1);
        QCOMPARE(s_handled[1], 1);
        EtlMsgHandler_UnregisterMsgHandle(10, 20, handlerUnregistersB);
    }
};

QTEST_MAIN(TestWindowStack)
#include "tst_windowstack.moc"
