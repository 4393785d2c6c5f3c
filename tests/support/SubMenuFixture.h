#pragma once
// Settings pages as a phone application writes them, registered under class names of the page table,
// and a device tree with the sub menu fixtures, for the sub menu, page menu and entry point tests.
#include "BaseUI/CDlgBaseSubPage.h"
#include "BaseUI/DlgSubMenu.h"
#include "BaseUI/MenuView.h"
#include "BaseUI/modBaseUI.h"
#include "AppServices.h"
#include "MainWnd.h"
#include "MenuController.h"
#include "MsgBox.h"
#include "UIManager.h"
#include "support/TestSupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QtTest>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

// What happened to the pages, one line per event ("load CDlgLanguage", "save CDlgAccount", ...).
inline QStringList& PageEvents()
{
    static QStringList s;
    return s;
}

// How the pages of a class behave; set before the page is made.
struct AppPageBehaviour {
    bool bCache = false;    // ShouldBeCache()
    bool bSaveOk = true;    // SavePageData()
    bool bCompleted = true; // SaveCompleted()
    bool bSaveKey = true;   // keeps the sub menu's fourth soft key
};
inline std::map<std::string, AppPageBehaviour>& PageBehaviour()
{
    static std::map<std::string, AppPageBehaviour> s;
    return s;
}

// A settings page with a combo box and a line edit. The text "bad" in the edit is refused.
class CAppPage : public CDlgBaseSubPage
{
public:
    explicit CAppPage(const char* cls) : m_strClass(cls)
    {
        const AppPageBehaviour b = PageBehaviour()[m_strClass];
        m_bBeCache = b.bCache;
        m_behaviour = b;
        s_live.insert(this);
        log("create");
    }
    ~CAppPage() override { s_live.erase(this); }

    bool LoadPageData() override
    {
        log("load");
        m_pCombo = new QComboBox(this);
        m_pCombo->addItems({QStringLiteral("English"), QStringLiteral("Deutsch"), QStringLiteral("Francais")});
        m_pEdit = new QLineEdit(this);
        m_pEdit->setText(QStringLiteral("value"));
        QVector<QWidgetPair> pairs;
        QWidgetPair combo;
        combo.strLabel = QStringLiteral("Choice");
        combo.pWidget = m_pCombo;
        pairs.append(combo);
        QWidgetPair edit;
        edit.strLabel = QStringLiteral("Text");
        edit.pWidget = m_pEdit;
        pairs.append(edit);
        m_vecWidgetPair = pairs;
        AddWidget(m_vecWidgetPair);
        return true;
    }
    bool IsStatusChanged() override
    {
        return m_pCombo && (m_pCombo->currentIndex() != 0 || m_pEdit->text() != QLatin1String("value"));
    }
    bool IsInputDataValid(InputDataErrorInfo& info) override
    {
        log("validate");
        if (m_pEdit && m_pEdit->text() == QLatin1String("bad")) {
            info.strErrorContent = QStringLiteral("Bad value");
            info.pLineEdit = m_pEdit;
            return false;
        }
        return true;
    }
    bool SavePageData() override
    {
        log("save");
        return m_behaviour.bSaveOk;
    }
    bool SaveCompleted() override
    {
        log("completed");
        return m_behaviour.bCompleted;
    }
    void OnBack() override { log("back"); }
    bool GetSoftkeyData(std::vector<CSoftKeyBarData>& keys) override
    {
        if (!m_behaviour.bSaveKey && keys.size() > 3) {
            keys[3].m_strSoftkeyAction.clear();
            keys[3].m_strSoftkeyTitle.clear();
        }
        return true;
    }
    void BeforeSetSubPage(void* p) override { m_vecBefore.push_back(p); }
    void AfterSetSubPage(void* p) override { m_vecAfter.push_back(p); }

    static bool IsLive(const void* p) { return s_live.count(static_cast<const CAppPage*>(p)) > 0; }
    static int LiveCount() { return static_cast<int>(s_live.size()); }

    std::string m_strClass;
    AppPageBehaviour m_behaviour;
    QComboBox* m_pCombo = nullptr;
    QLineEdit* m_pEdit = nullptr;
    std::vector<void*> m_vecBefore;
    std::vector<void*> m_vecAfter;

private:
    void log(const char* what)
    {
        PageEvents() << QStringLiteral("%1 %2").arg(QLatin1String(what), QString::fromStdString(m_strClass));
    }
    static inline std::set<const CAppPage*> s_live;
};

// The page classes registered by RegisterAppPages.
inline constexpr const char* kAppPageClasses[] = {
    "CDlgLanguage",     "CDlgAccount",        "CDlgStatusAccounts", "CDlgDssKey",
    "CDlgDoNotDisturb", "CDlgNetworkWANPort", "CDlgNetwork_VLAN",   "CDlgHotDeskBase",
};

template <size_t N>
CBaseDialog* MakeAppPage()
{
    return new CAppPage(kAppPageClasses[N]);
}

template <size_t... N>
void RegisterAppPagesImpl(std::index_sequence<N...>)
{
    (CDialogFactory::RegisterDialog(QString::fromLatin1(kAppPageClasses[N]), &MakeAppPage<N>), ...);
}

// The library's dialogs and the application pages; "CDlgAutoRedial" is a plain dialog, no settings page.
inline void RegisterAppPages()
{
    BaseUI_RegisterDlgClass();
    RegisterAppPagesImpl(std::make_index_sequence<sizeof(kAppPageClasses) / sizeof(kAppPageClasses[0])>());
    CDialogFactory::RegisterDialog(QStringLiteral("CDlgAutoRedial"),
                                   []() -> CBaseDialog* { return new CBaseDialog(); });
}

// The typical device tree: a main menu whose settings icon opens the sub menu of sub_settings.xml.
inline const QByteArray kSubMenuTranslations = "Language\tSprache\nSave\tSichern\nSuccess Saved!\tGespeichert!\n"
                                               "Do you want to discard your change?\tAenderung verwerfen?\n"
                                               "Bad value\tFalscher Wert\nNext\tWeiter\nSettings\tEinstellungen\n"
                                               "Status\tZustand\nMessages\tNachrichten\n";

inline std::unique_ptr<MenuFixtureRoot> MakeSubMenuRoot()
{
    auto root = std::make_unique<MenuFixtureRoot>(kSubMenuTranslations);
    // A main menu of its own so that the titles of the settings entries come from sub_settings.xml.
    root->writeMenu(
        QStringLiteral("menu_list.xml"),
        "<?xml version=\"1.0\"?>\n<menu title=\"Main Menu\" view=\"icon\">\n"
        "  <item id=\"set\" display=\"Settings\" icon=\"Settings.png\" click=\"OpenMenu(sub_settings.xml)\"/>\n"
        "</menu>\n");
    return root;
}

// Each box asked for, as "type|timeout|text".
struct BoxLog {
    QStringList boxes;
    int answer = 1;
    std::function<void(const MsgBoxRequest&)> during;

    void install()
    {
        MsgBox_SetResponder([this](const MsgBoxRequest& r, QString*) {
            boxes << QStringLiteral("%1|%2|%3").arg(r.type).arg(r.timeoutMs).arg(r.text);
            if (during)
                during(r);
            return answer;
        });
    }
};

inline void FlushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

inline CDlgSubMenu* TopSubMenu()
{
    return qobject_cast<CDlgSubMenu*>(UIManager_GetTopWindow());
}

inline CAppPage* CurrentAppPage(CDlgSubMenu* menu)
{
    return menu ? dynamic_cast<CAppPage*>(menu->GetCurrentSubPage()) : nullptr;
}

// Clicks menu entry `row` as a finger would.
inline bool ClickMenuRow(CDlgSubMenu* menu, int row)
{
    CMenuView* view = menu ? menu->GetMenuView() : nullptr;
    if (!view || row < 0 || row >= view->count())
        return false;
    view->SetCurrentItem(row);
    const QRect rect = view->visualItemRect(view->item(row));
    if (!rect.isValid())
        return false;
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    QCoreApplication::processEvents();
    return true;
}

inline bool ActivateMainWnd()
{
    CMainWnd* wnd = GetMainWndInstance();
    wnd->show();
    wnd->activateWindow();
    return QTest::qWaitForWindowActive(wnd);
}

inline std::vector<std::string> SoftKeyActions(const CBaseDialog* dlg)
{
    std::vector<std::string> out;
    for (const CSoftKeyBarData& k : dlg->m_vecSoftkey)
        out.push_back(k.m_strSoftkeyAction);
    return out;
}

inline const CSoftKeyBarData* SoftKey(const CBaseDialog* dlg, const std::string& action)
{
    for (const CSoftKeyBarData& k : dlg->m_vecSoftkey)
        if (k.m_strSoftkeyAction == action)
            return &k;
    return nullptr;
}

// The base of the sub menu, page menu and entry point tests: the application pages registered, a
// fresh device tree with the sub menu fixtures and an empty box log for every test function,
// reboots counted, and no dialog or page left after it. A test that needs more calls these first.
class SubMenuTestBase : public QObject
{
    Q_OBJECT
protected:
    std::unique_ptr<MenuFixtureRoot> m_root;
    BoxLog m_boxes;
    int m_nReboots = 0;

protected slots:
    void initTestCase()
    {
        RegisterAppPages();
        Host_SetRebootHandler([this]() { ++m_nReboots; });
    }
    void cleanupTestCase() { Host_SetRebootHandler({}); }
    void init()
    {
        m_root = MakeSubMenuRoot();
        m_boxes = BoxLog();
        m_boxes.install();
        m_nReboots = 0;
        PageEvents().clear();
        PageBehaviour().clear();
    }
    void cleanup()
    {
        UIManager_PutAllDlg();
        FlushDeletes();
        MsgBox_SetResponder({});
        m_root.reset();
        QCOMPARE(CAppPage::LiveCount(), 0);
    }
};
