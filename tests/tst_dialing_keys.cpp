// The Dial screen's search with the keys, through the window stack and the real search service:
// an answer that arrives while another screen covers the Dial screen is shown when it comes back,
// OK on a search row reports that row's own contact, and a key that finds nothing says so.
#include "SubMenuFixture.h"
#include "TalkUI/SearchWidget.h"
#include "AppLog.h"
#include "BaseDialog.h"
#include "ConfigParser.h"
#include "ContactDirectory.h"
#include "MenuController.h"
#include "MsgBox.h"
#include "SuperSearch.h"
#include "UIManager.h"
#include "sim/apps/SimDialing.h"
#include "support/TestSupport.h"

#include <QtTest>

namespace {
// Another screen over the Dial screen (an incoming call, say).
class CDlgCover : public CBaseDialog
{
public:
    static CBaseDialog* CreateInstance() { return new CDlgCover(); }
    CDlgCover() { setObjectName(QStringLiteral("CDlgCover")); }
};

struct DialRoot : ScopedPhoneRoot {
    DialRoot() : ScopedPhoneRoot(true, true)
    {
        QDir(file(QStringLiteral("/config/contacts"))).removeRecursively();
        CContactDirectory::GetInstance().Reopen();
        for (const auto& c : {std::make_pair("Alpha", "5550 111"), std::make_pair("Bravo", "5561 222")}) {
            ContactRecord r;
            r.strName = QString::fromLatin1(c.first);
            r.strOfficeNumber = QString::fromLatin1(c.second);
            ids << CContactDirectory::GetInstance().Add(r);
        }
    }
    ~DialRoot() { CContactDirectory::GetInstance().Reopen(); }
    QList<qint64> ids;
};

CSearchTable* dialTable()
{
    CBaseDialog* top = UIManager_GetTopWindow();
    return top ? top->findChild<CSearchTable*>(QStringLiteral("dialSearch")) : nullptr;
}

QStringList shown(CSearchTable* t)
{
    QStringList out;
    for (int r = 0; r < 6; ++r)
        if (!t->isRowHidden(r))
            out << t->GetResultFrame(r)->GetDisplayName();
    return out;
}

// The search for the typed key has run and its answer has come back.
bool answered(CSearchTable* t)
{
    return QTest::qWaitFor([t]() { return !t->IsSearchPending() && SuperSearch_WaitIdle(0); }, 5000)
        && (QCoreApplication::processEvents(), true);
}
}

class tst_dialing_keys : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Sim_RegisterDialing();
        CDialogFactory::RegisterDialog(QStringLiteral("CDlgCover"), &CDlgCover::CreateInstance);
    }

    void init()
    {
        QVERIFY(ActivateMainWnd());
        MsgBox_SetResponder([](const MsgBoxRequest&, QString*) { return 1; });
        SuperSearch_ClearCalls();
    }

    void cleanup()
    {
        MsgBox_SetResponder(nullptr);
        while (CBaseDialog* top = UIManager_GetTopWindow())
            UIManager_PutPrivateDlg(top);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void answerWhileCoveredIsShownOnReturn()
    {
        DialRoot root;
        QVERIFY(NS_MENU::CMenuController::GetInstance()->DoAction("OpenDialing(dial)"));
        CSearchTable* table = dialTable();
        QVERIFY(table);
        PressPhoneKey(Qt::Key_5, 2);
        QVERIFY(answered(table));
        QTRY_COMPARE(shown(table), QStringList({"Alpha", "Bravo"}));
        PressPhoneKey(Qt::Key_6);
        // Before its answer comes, another screen covers the Dial screen.
        CBaseDialog* cover = UIManager_CreatePrivateDlg("CDlgCover", "CDlgCover", true);
        QVERIFY(cover);
        UIManager_SetTopWindow(cover);
        QVERIFY(!table->isVisible());
        QVERIFY(answered(table));
        UIManager_PutPrivateDlg(cover);
        QVERIFY(table->isVisible());
        QCOMPARE(table->GetSearchKey(), QStringLiteral("556"));
        QCOMPARE(shown(table), QStringList({"Bravo"}));
        QCOMPARE(table->GetItemCount(), 1);
    }

    void okOnASearchRowReportsItsContact()
    {
        DialRoot root;
        QVERIFY(NS_MENU::CMenuController::GetInstance()->DoAction("OpenDialing(dial)"));
        CSearchTable* table = dialTable();
        QVERIFY(table);
        // The recent calls first: their rows carry their own data.
        PressPhoneKey(Qt::Key_Down);
        PressPhoneKey(Qt::Key_Up);
        PressPhoneKey(Qt::Key_5);
        PressPhoneKey(Qt::Key_5);
        PressPhoneKey(Qt::Key_6);
        QVERIFY(answered(table));
        QTRY_COMPARE(shown(table), QStringList({"Bravo"}));
        HostLog_Clear();
        PressPhoneKey(Qt::Key_Down);
        PressPhoneKey(Qt::Key_Return);
        QVERIFY2(HostLog_Contains(QStringLiteral("picked 5561 222 (%1)").arg(root.ids[1])), "the row's data is Bravo's id");
    }

    void calledContactComesFirst()
    {
        DialRoot root;
        QVERIFY(NS_MENU::CMenuController::GetInstance()->DoAction("OpenDialing(dial)"));
        CSearchTable* table = dialTable();
        QVERIFY(table);
        PressPhoneKey(Qt::Key_5, 2);
        QVERIFY(answered(table));
        QTRY_COMPARE(shown(table), QStringList({"Alpha", "Bravo"}));
        // Bravo called from the list: the next search puts it first.
        PressPhoneKey(Qt::Key_Down, 2);
        PressPhoneKey(Qt::Key_Return);
        PressPhoneKey(Qt::Key_Left, 2);
        PressPhoneKey(Qt::Key_5, 2);
        QVERIFY(answered(table));
        QTRY_COMPARE(shown(table), QStringList({"Bravo", "Alpha"}));
        // Off by the setting: by name again.
        QVERIFY(configParser_SetConfigString("Search/OrderByUse", "0"));
        PressPhoneKey(Qt::Key_Left);
        PressPhoneKey(Qt::Key_5);
        QVERIFY(answered(table));
        QTRY_COMPARE(shown(table), QStringList({"Alpha", "Bravo"}));
    }

    void keyThatFindsNothingSaysSo()
    {
        DialRoot root;
        QVERIFY(NS_MENU::CMenuController::GetInstance()->DoAction("OpenDialing(dial)"));
        CSearchTable* table = dialTable();
        QVERIFY(table);
        PressPhoneKey(Qt::Key_9, 4);
        QVERIFY(answered(table));
        QTRY_COMPARE(table->GetNoteText(), QStringLiteral("No contacts found"));
        QVERIFY(shown(table).isEmpty());
        PressPhoneKey(Qt::Key_Left, 4);
        QVERIFY(answered(table));
        QCOMPARE(table->GetNoteText(), QString());
    }
};

QTEST_MAIN(tst_dialing_keys)
#include "tst_dialing_keys.moc"
