// The pages of phone-sim's applications: language, date and time, do not disturb, account,
// network, sound, status, call waiting, and the first-start setup that runs two of them as stages.
#include "sim/apps/SimSettingPage.h"
#include "sim/apps/SimDirectory.h"
#include "sim/apps/SimDialing.h"
#include "sim/apps/SimIdle.h"

#include "BaseUI/modBaseUI.h"
#include "AppLog.h"
#include "AppServices.h"
#include "ConfigParser.h"
#include "HostPaths.h"
#include "LanguageHelper.h"
#include "MsgHandler.h"
#include "UIManager.h"

#include <QDate>
#include <QDir>
#include <QRegularExpression>
#include <QTime>

namespace {

// "language": the language of every text the phone shows.
class CDlgLanguage : public CSimSettingPage
{
    Q_OBJECT
public:
    static CBaseDialog* CreateInstance() { return new CDlgLanguage(); }

protected:
    // Two lists are built side by side: the identifiers of the languages and, at the same
    // positions, the names to show for them.
    void BuildRows() override
    {
        QStringList languages = GetLanguageHelper()->GetLanguageList();
        // The "Test" entry is removed before the names are collected. Doing it afterwards would
        // leave one name too many and shift the names against the languages.
        languages.removeAll(QStringLiteral("Test"));
        // Each language by its own name, whatever the language shown.
        QStringList names;
        for (const QString& language : languages)
            names << GetLanguageHelper()->GetLanguageName(language);
        // Both lists go in together and must have the same length and order, or a row would show
        // one language and select another.
        AddChoice(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Language")), "Language", languages, names,
                  QStringLiteral("English"));
    }

    // The helper loads the language from the configuration, so the new choice has to be stored
    // before this runs.
    void AfterSave() override
    {
        // The language is loaded before the message is posted, since menus that reloaded earlier
        // would still fetch the old texts.
        GetLanguageHelper()->LoadConfiguredLanguage();
        // Menus show their entries in the new language once they reload.
        Host_PostMsg(2623);
    }
};

// "date_and_time_general": time and date typed with the digit keys, checked before saving.
class CDlgDateTimeGeneral : public CSimSettingPage
{
    Q_OBJECT
public:
    static CBaseDialog* CreateInstance() { return new CDlgDateTimeGeneral(); }

    // Time is checked before date and the first failure ends the check, so with both wrong only
    // the time is reported. Both fields come from BuildRows, which must have run before.
    bool IsInputDataValid(InputDataErrorInfo& info) override
    {
        // Parsing checks the value as well as the form: "23:59" passes, while "24:00" gives an
        // invalid time and is refused.
        if (!QTime::fromString(m_pTime->text(), QStringLiteral("HH:mm")).isValid()) {
            info.strErrorContent = QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Invalid time!"));
            info.pLineEdit = m_pTime;
            return false;
        }
        // The calendar is respected too: "2026-02-28" is accepted and "2026-02-29" is not, as 2026
        // is no leap year.
        if (!QDate::fromString(m_pDate->text(), QStringLiteral("yyyy-MM-dd")).isValid()) {
            info.strErrorContent = QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Invalid date!"));
            info.pLineEdit = m_pDate;
            return false;
        }
        return true;
    }

protected:
    void BuildRows() override
    {
        // The 5 characters fit "HH:mm" exactly, and the 10 of the date below fit "yyyy-MM-dd". A
        // change to either format in IsInputDataValid needs a matching length and default here.
        m_pTime = AddEdit(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Time")), "DateTime/Time", "123",
                          QStringLiteral("12:00"), false, 5);
        m_pDate = AddEdit(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Date")), "DateTime/Date", "123",
                          QStringLiteral("2026-12-22"), false, 10);
        AddCombo(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Time Format")), "DateTime/Format",
                 {QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "24 Hour")),
                  QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "12 Hour"))},
                 QStringLiteral("24 Hour"));
        AddCombo(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Time Zone")), "DateTime/Zone",
                 {QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "-05 US Eastern")),
                  QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "0 GMT")),
                  QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "+01 Central Europe")),
                  QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "+08 China"))},
                 QStringLiteral("0 GMT"));
    }

private:
    // Both fields are null until BuildRows creates them and are then read by IsInputDataValid.
    QLineEdit* m_pTime = nullptr;
    QLineEdit* m_pDate = nullptr;
};

// "dnd" and "phone": do not disturb.
class CDlgDoNotDisturb : public CSimSettingPage
{
    Q_OBJECT
public:
    static CBaseDialog* CreateInstance() { return new CDlgDoNotDisturb(); }

protected:
    // The return codes are given with an empty list of names, because a code needs no separate
    // text to be shown. CDlgLanguage is the case where the two differ.
    void BuildRows() override
    {
        AddCheck(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "DND Status")), "DND/Enable", false);
        AddChoice(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Return Code")), "DND/ReturnCode",
                  {QStringLiteral("480"), QStringLiteral("486")}, {}, QStringLiteral("480"));
    }
};

// "account_N": a SIP account of more than one page of rows.
class CDlgAccount : public CSimSettingPage
{
    Q_OBJECT
public:
    static CBaseDialog* CreateInstance() { return new CDlgAccount(); }

    // The port is the only field checked, so the names, the password and the server may be left
    // empty.
    bool IsInputDataValid(InputDataErrorInfo& info) override
    {
        bool ok = false;
        const int port = m_pPort->text().toInt(&ok);
        // Ports run from 1 to 65535. Five digits can still give 65536 to 99999, which is why the
        // length of the field is not enough. An empty field clears ok and is refused as well.
        if (!ok || port < 1 || port > 65535) {
            info.strErrorContent = QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Invalid port!"));
            info.pLineEdit = m_pPort;
            return false;
        }
        return true;
    }

protected:
    void BuildRows() override
    {
        // CDlgStatusAccounts compares the value of this key with the English word "Enabled", so
        // renaming the option here would make that page show the account as disabled.
        AddCombo(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Line Active")), "Account1/Enable",
                 {QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Disabled")),
                  QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Enabled"))},
                 QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Disabled")));
        AddEdit(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Label")), "Account1/Label", "Abc,abc,ABC,123", QString());
        AddEdit(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Display Name")), "Account1/DisplayName", "Abc,abc,ABC,123",
                QString());
        AddEdit(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Register Name")), "Account1/RegisterName", "abc,ABC,123",
                QString());
        AddEdit(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "User Name")), "Account1/UserName", "123,abc,ABC",
                QString());
        // The SIP digest needs the secret itself; it is only ever shown masked and never logged.
        AddEdit(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Password")), "Account1/Password", "abc,ABC,123", QString(),
                true);
        AddEdit(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "SIP Server")), "Account1/Server", "abc,123", QString(),
                false, 99);
        // Kept for the check in IsInputDataValid. The default 5060 is the standard SIP port and
        // passes it.
        m_pPort = AddEdit(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "SIP Port")), "Account1/Port", "123",
                          QStringLiteral("5060"), false, 5);
        AddChoice(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Transport")), "Account1/Transport",
                  {QStringLiteral("UDP"), QStringLiteral("TCP"), QStringLiteral("TLS")}, {}, QStringLiteral("UDP"));
    }

private:
    QLineEdit* m_pPort = nullptr;
};

// "network_wan_port": a change here takes effect after a restart.
class CDlgNetworkWANPort : public CSimSettingPage
{
    Q_OBJECT
public:
    static CBaseDialog* CreateInstance() { return new CDlgNetworkWANPort(); }

    // The addresses matter only for a static connection, so they are checked in that case alone.
    // The first bad one, in the order address, mask, gateway, is the one reported.
    bool IsInputDataValid(InputDataErrorInfo& info) override
    {
        static const QRegularExpression ipv4(
            QStringLiteral(R"(^((25[0-5]|2[0-4]\d|1?\d?\d)\.){3}(25[0-5]|2[0-4]\d|1?\d?\d)$)"));
        // Index 1 is "Static IP" in the list BuildRows passes to the combo box. Reordering that
        // list means changing this number too.
        if (m_pType->currentIndex() != 1)
            return true;
        for (QLineEdit* e : {m_pIP, m_pMask, m_pGateway}) {
            if (!ipv4.match(e->text()).hasMatch()) {
                info.strErrorContent = QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Invalid IP address!"));
                info.pLineEdit = e;
                return false;
            }
        }
        return true;
    }

protected:
    void BuildRows() override
    {
        m_pType = AddCombo(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "WAN Port Type")), "Network/Type",
                           {QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "DHCP")),
                            QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Static IP")),
                            QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "PPPoE"))},
                           QStringLiteral("DHCP"));
        m_pIP = AddEdit(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "IP Address")), "Network/IP", "123",
                        QStringLiteral("192.168.1.20"), false, 15);
        m_pMask = AddEdit(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Subnet Mask")), "Network/Mask", "123",
                          QStringLiteral("255.255.255.0"), false, 15);
        m_pGateway = AddEdit(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Gateway")), "Network/Gateway", "123",
                             QStringLiteral("192.168.1.1"), false, 15);
    }

    // The flag is set without comparing old and new values, so saving unchanged settings marks the
    // network as changed as well.
    void AfterSave() override { GetNetworkChangeObjectInstance()->SetNetworkChangeFlag(true); }

private:
    // These four are null until BuildRows has run, and IsInputDataValid uses them without a test.
    QComboBox* m_pType = nullptr;
    QLineEdit* m_pIP = nullptr;
    QLineEdit* m_pMask = nullptr;
    QLineEdit* m_pGateway = nullptr;
};

// "sound_general": opened from the main menu's Sound icon.
class CDlgSoundGeneral : public CSimSettingPage
{
    Q_OBJECT
public:
    static CBaseDialog* CreateInstance() { return new CDlgSoundGeneral(); }

protected:
    // The ring tones are file names and are shown untranslated, so only the labels are marked for
    // the catalogue.
    void BuildRows() override
    {
        AddChoice(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Ring Tone")), "Sound/RingTone",
                  {QStringLiteral("Ring1.wav"), QStringLiteral("Ring2.wav"), QStringLiteral("Ring3.wav")}, {},
                  QStringLiteral("Ring1.wav"));
        AddCheck(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Key Tone")), "Sound/KeyTone", true);
    }
};

// "status_general": what the phone is, a page of texts longer than the screen.
class CDlgStatusGeneral : public CSimSettingPage
{
    Q_OBJECT
public:
    static CBaseDialog* CreateInstance() { return new CDlgStatusGeneral(); }

protected:
    // Fixed values are passed as strings. Those that depend on the language are lambdas, so that
    // they can be looked up again when it changes.
    void BuildRows() override
    {
        AddInfo(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Model")), QStringLiteral("phone-sim"));
        AddInfo(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Hardware")), QStringLiteral("1.0"));
        AddInfo(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Firmware")), QStringLiteral("1.0.0"));
        AddInfo(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "MAC")), QStringLiteral("00:15:65:00:00:01"));
        // The address the network page shows too: the factory one until another is stored.
        const std::string ip = configParser_GetConfigString("Network/IP");
        AddInfo(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "IP Address")),
                ip.empty() ? QStringLiteral("192.168.1.20") : QString::fromStdString(ip));
        // An empty setting is shown as "DHCP", the default of CDlgNetworkWANPort. The lambda below
        // owns a copy of this string, so the pointer from c_str() remains valid while the text is
        // translated.
        const std::string type = configParser_GetConfigString("Network/Type");
        AddInfo(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "WAN Port Type")),
                [=]() { return GetLanguageHelper()->TranslateText(type.empty() ? "DHCP" : type.c_str()); });
        AddInfo(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Language")),
                [=]() { return GetLanguageHelper()->GetLanguageName(GetLanguageHelper()->GetLanguage()); });
        AddInfo(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Product ID")), QStringLiteral("SIM-800"));
        AddInfo(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Certificate")),
                [=]() { return GetLanguageHelper()->TranslateText(QT_TRANSLATE_NOOP("BaseUI", "Factory Installed")); });
    }
};

// "call_waiting": one setting above more rows than a page holds.
class CDlgCallWaiting : public CSimSettingPage
{
    Q_OBJECT
public:
    static CBaseDialog* CreateInstance() { return new CDlgCallWaiting(); }

protected:
    void BuildRows() override
    {
        AddCombo(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Call Waiting")), "CallWaiting/Enable",
                 {QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Disabled")),
                  QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Enabled"))},
                 QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Enabled")));
        // The line number is passed apart from the label, so the catalogue needs the single text
        // "Line %1" for all eight rows.
        for (int line = 1; line <= 8; ++line)
            AddInfo(
                QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Line %1")),
                [=]() { return GetLanguageHelper()->TranslateText(QT_TRANSLATE_NOOP("BaseUI", "Idle")); }, line);
    }
};

// The first-start setup: language, then network, each a stage shown as a sub menu.
const char* const kZeroStages[] = {"OpenMenu(zero_language_list.xml)", "OpenMenu(zero_network_list.xml)"};
// Goes with kZeroStages position by position: the page at an index opens on top of the menu at the
// same index. A further stage needs an entry in both arrays, and the limit of 2 in onZeroStage has
// to grow with them.
const char* const kZeroPages[] = {"OpenSubPage(language)", "OpenSubPage(network_wan_port)"};

// Opens the stage's menu first and its page over it, and returns true only if both succeed. The
// index is not checked here, so callers must pass 0 or 1.
bool openStage(int stage)
{
    if (!BaseUI_CreateSubMenu(kZeroStages[stage], "", 0, PAGE_MODE_ZERO))
        return false;
    return BaseUI_CreateSubPage(SubMenuData(0, nullptr, nullptr, PAGE_MODE_ZERO, kZeroPages[stage]));
}

// Moves the setup on when a stage is left. "next" from the language stage opens the network stage,
// "next" from there finishes the setup, and going back from the language stage leaves for the main
// menu.
void onZeroStage(const std::string& stage, const std::string& direction)
{
    // The stage is recognized by its full action text. One that is not in kZeroStages leaves -1
    // here, and the function returns before it has touched any window.
    int current = -1;
    for (int i = 0; i < 2; ++i)
        if (stage == kZeroStages[i])
            current = i;
    if (current < 0)
        return;
    // The stage's page is taken off before the next one opens. Later the top window would already
    // be the new page, and that one would be removed instead.
    if (CBaseDialog* top = UIManager_GetTopWindow())
        UIManager_PutPrivateDlg(top);
    // Every direction other than "next" counts as a step back.
    const int next = direction == "next" ? current + 1 : current - 1;
    if (next >= 0 && next < 2) {
        openStage(next);
        return;
    }
    // Only stepping past the last stage stores the flag: from stage 1, "next" gives 2. Going back
    // from stage 0 gives -1, which skips this block and reaches the main menu with the setup not
    // marked as done.
    if (next >= 2) {
        configParser_SetConfigInt("FirstStartDone", 1);
        HOST_LOG(Menu, Info, "first-start setup finished");
    }
    BaseUI_CreateMenu("OpenMenu(menu_list.xml)", true);
}
}

// Makes all pages, page names and the setup handler known. It has to run before a page is opened
// by its class name and before Sim_StartFirstStart.
void Sim_RegisterApps()
{
    CDialogFactory::RegisterDialog(QStringLiteral("CDlgLanguage"), &CDlgLanguage::CreateInstance);
    CDialogFactory::RegisterDialog(QStringLiteral("CDlgDateTimeGeneral"), &CDlgDateTimeGeneral::CreateInstance);
    CDialogFactory::RegisterDialog(QStringLiteral("CDlgDoNotDisturb"), &CDlgDoNotDisturb::CreateInstance);
    CDialogFactory::RegisterDialog(QStringLiteral("CDlgAccount"), &CDlgAccount::CreateInstance);
    CDialogFactory::RegisterDialog(QStringLiteral("CDlgNetworkWANPort"), &CDlgNetworkWANPort::CreateInstance);
    CDialogFactory::RegisterDialog(QStringLiteral("CDlgSoundGeneral"), &CDlgSoundGeneral::CreateInstance);
    CDialogFactory::RegisterDialog(QStringLiteral("CDlgStatusGeneral"), &CDlgStatusGeneral::CreateInstance);
    CDialogFactory::RegisterDialog(QStringLiteral("CDlgCallWaiting"), &CDlgCallWaiting::CreateInstance);
    // Pages that the phone opens by name over whatever is shown (BaseUI_OpenSubPage).
    AddPageNameMap("dnd", "CDlgDoNotDisturb");
    // The class named here is registered by Sim_RegisterMorePages further down, so this entry is
    // usable only once that call has been made.
    AddPageNameMap("call_forward_always_forward", "CDlgAlwaysForward");
    // Without this handler the first stage would still open, but leaving it would not reach
    // onZeroStage and so would not bring up the next one.
    Host_SetZeroStageHandler(onZeroStage);
    Sim_RegisterMorePages();
    Sim_RegisterIdle();
    Sim_RegisterDirectory();
    Sim_RegisterDialing();
}

// Opens the language stage only and returns at once. The later stages are opened by onZeroStage as
// the user moves on, so true means that the setup has started, not that it is finished.
// "FirstStartDone" is not looked at here, which leaves the decision to the caller.
bool Sim_StartFirstStart()
{
    return openStage(0);
}

#include "SimPages.moc"
