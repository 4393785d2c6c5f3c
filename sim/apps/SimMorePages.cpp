// The further pages of phone-sim's menus, so that every entry opens a screen: the status pages
// (made-up but plausible values of a desk phone on an office network), call features, display,
// voice mail, Bluetooth, the call logs and the remote phone books. Rows with an arrow call or act
// on OK; pages of texts only offer no Save.
#include "sim/apps/SimDialing.h"
#include "sim/apps/SimSettingPage.h"

#include "ConfigParser.h"
#include "LanguageHelper.h"
#include "MsgBox.h"

#include <QLabel>

namespace {
// The lookup runs at the moment of the call, so a text returned here stays in the language then in
// force. Rows that have to follow a later change of language hand over a lambda that calls this,
// so that the lookup can be repeated.
QString tr_(const char* text)
{
    return GetLanguageHelper()->TranslateText(text);
}

// An empty result from the store always gives the fallback, so a setting that holds an empty text
// shows the fallback instead of a blank row.
QString config(const char* key, const QString& fallback)
{
    const std::string v = configParser_GetConfigString(key);
    return v.empty() ? fallback : QString::fromStdString(v);
}

// A row's "Call(NUMBER)" action: the number, else empty.
QString calledNumber(const QString& action)
{
    // Both ends must match, or the action is not a call and the result is empty. "Call(" takes 5
    // characters and the closing parenthesis 1, hence the 6 below: "Call(*97)" has 9 characters,
    // so mid(5, 3) gives "*97". "Call()" passes this test too but yields an empty number, which
    // the caller treats like any other action.
    if (!action.startsWith(QLatin1String("Call(")) || !action.endsWith(QLatin1Char(')')))
        return QString();
    return action.mid(5, action.size() - 6);
}

// A page whose arrow rows call: OK on a row calls its number.
class CSimCallingPage : public CSimSettingPage
{
    Q_OBJECT
public:
    // The rows carry their number inside the action text, and this method takes it out again
    // through calledNumber. Everything that is not a call goes on to the base class, so a derived
    // page keeps the standard actions without doing anything for them.
    bool OnAction(const QString& action) override
    {
        const QString number = calledNumber(action);
        if (number.isEmpty())
            return CSimSettingPage::OnAction(action);
        // The action holds only the number, so the name is looked up among the rows by the
        // complete action text. If none matches, the name stays empty and the call is still made.
        QString name;
        // The search does not stop at the first match, so the last row with this action gives the
        // name. Two rows with the same number should therefore carry the same label, as the two
        // "Anna Berg" entries of the call log do.
        for (const QWidgetPair& pair : qAsConst(m_vecWidgetPair))
            if (pair.strAction == action)
                name = pair.strLabel;
        // The number goes on exactly as the row holds it, with its spaces and any leading plus
        // sign.
        Sim_CallNumber(name, number);
        return true;
    }
};

// "status_network"
class CDlgStatusNetwork : public CSimSettingPage
{
    Q_OBJECT
public:
    // Each page has such a function because the dialog factory is given a plain function pointer
    // and not a type. Every call makes a new page, which the caller takes over.
    static CBaseDialog* CreateInstance() { return new CDlgStatusNetwork(); }

protected:
    // The stored values are read while the rows are built, so this page shows the settings as they
    // were at that time. The fallbacks are the factory values that CDlgNetworkWANPort gives the
    // same keys, and a change to one of them has to be made in both places.
    void BuildRows() override
    {
        // The untranslated word is kept here and the lambda translates it on each call. The lambda
        // captures by copy, because this local variable is gone once BuildRows returns.
        const QString type = config("Network/Type", QStringLiteral("DHCP"));
        AddInfo(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "WAN Port Type")),
                [=]() { return tr_(type.toUtf8().constData()); });
        AddInfo(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "IP Address")),
                config("Network/IP", QStringLiteral("192.168.1.20")));
        AddInfo(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Subnet Mask")),
                config("Network/Mask", QStringLiteral("255.255.255.0")));
        AddInfo(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Gateway")),
                config("Network/Gateway", QStringLiteral("192.168.1.1")));
        // From this row on nothing comes from the configuration, so these values stay the same
        // whatever the WAN port page stores.
        AddInfo(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Primary DNS")), QStringLiteral("192.168.1.1"));
        AddInfo(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Backup DNS")), QStringLiteral("9.9.9.9"));
        AddInfo(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "MAC")), QStringLiteral("00:15:65:00:00:01"));
        AddInfo(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Link Speed")), QStringLiteral("100 Mbit/s"));
        AddInfo(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "LLDP")),
                [=]() { return tr_(QT_TRANSLATE_NOOP("BaseUI", "Enabled")); });
    }
};

// "status_phone"
class CDlgStatusPhone : public CSimSettingPage
{
    Q_OBJECT
public:
    static CBaseDialog* CreateInstance() { return new CDlgStatusPhone(); }

protected:
    // Texts that depend on the language are lambdas, the rest are fixed strings. Uptime fills its
    // two places in order of their numbers: "%1 d %2" with 3 and "04:17" becomes "3 d 04:17". A
    // translation may move %1 and %2 but has to keep both.
    void BuildRows() override
    {
        AddInfo(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Model")), QStringLiteral("SIM-800"));
        AddInfo(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Firmware")), QStringLiteral("1.0.0"));
        AddInfo(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Hardware")), QStringLiteral("1.0.0.2"));
        AddInfo(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Serial Number")), QStringLiteral("8000 2612 0042"));
        // Days and hours:minutes, the day's unit in the language shown.
        AddInfo(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Uptime")),
                [=]() { return tr_(QT_TRANSLATE_NOOP("BaseUI", "%1 d %2")).arg(3).arg(QStringLiteral("04:17")); });
        // The language by its own name, as the language page lists it (not the catalogue's file).
        AddInfo(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Language")),
                [=]() { return GetLanguageHelper()->GetLanguageName(GetLanguageHelper()->GetLanguage()); });
    }
};

// "status_accounts" (and "account_list")
class CDlgStatusAccounts : public CSimSettingPage
{
    Q_OBJECT
public:
    static CBaseDialog* CreateInstance() { return new CDlgStatusAccounts(); }

protected:
    // Only the first account reads the configuration, from the "Account1/" keys that CDlgAccount
    // edits. The other two are always shown as disabled.
    void BuildRows() override
    {
        // The comparison is with the English option word that CDlgAccount lists for this key, not
        // with its translation. Any other stored value, and an empty one, counts as disabled.
        const bool active = config("Account1/Enable", QStringLiteral("Disabled")) == QLatin1String("Enabled");
        const QString user = config("Account1/UserName", QStringLiteral("1001"));
        const QString server = config("Account1/Server", QStringLiteral("pbx.example.com"));
        AddInfo(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Account 1")), user + QLatin1Char('@') + server);
        // The lambda holds a copy of the flag and not of the finished text, so the word can be
        // looked up again in another language while the state stays as it was read.
        AddInfo(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Status")), [=]() {
            return QStringLiteral("%1").arg(active ? tr_(QT_TRANSLATE_NOOP("BaseUI", "Registered"))
                                                   : tr_(QT_TRANSLATE_NOOP("BaseUI", "Disabled")));
        });
        AddInfo(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Account 2")),
                [=]() { return tr_(QT_TRANSLATE_NOOP("BaseUI", "Disabled")); });
        AddInfo(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Account 3")),
                [=]() { return tr_(QT_TRANSLATE_NOOP("BaseUI", "Disabled")); });
    }
};

// "call_forward_always_forward"
class CDlgAlwaysForward : public CSimSettingPage
{
    Q_OBJECT
public:
    static CBaseDialog* CreateInstance() { return new CDlgAlwaysForward(); }

protected:
    // The target and both codes use the "123_Dial" input mode, as the mailbox numbers of
    // CDlgSetVoiceMail do, while plain counts such as the redial interval use "123". The default
    // codes begin with a star, so the mode chosen here must be able to type one.
    void BuildRows() override
    {
        AddCheck(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Forward All")), "Forward/Always", false);
        AddEdit(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Forward to")), "Forward/Target", "123_Dial", QString(),
                false, 32);
        AddEdit(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "On Code")), "Forward/OnCode", "123_Dial",
                QStringLiteral("*72"), false, 16);
        AddEdit(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Off Code")), "Forward/OffCode", "123_Dial",
                QStringLiteral("*73"), false, 16);
    }
};

// "advanced_call_feature_auto_redial"
class CDlgAutoRedial : public CSimSettingPage
{
    Q_OBJECT
public:
    static CBaseDialog* CreateInstance() { return new CDlgAutoRedial(); }

    // On a bad interval this fills in both the message and the field at fault and returns false.
    // The message is left untranslated here, marked only for the catalogue. BuildRows must have
    // run before, since the field pointer is used without a test.
    bool IsInputDataValid(InputDataErrorInfo& info) override
    {
        bool ok = false;
        // toInt returns 0 and clears ok when the text is empty or not a number, so ok is tested
        // along with the range.
        const int interval = m_pInterval->text().toInt(&ok);
        // Both limits are allowed: 1 and 300 pass, 0 and 301 do not. The three characters given to
        // the field still admit numbers up to 999, so its length cannot replace this test.
        if (!ok || interval < 1 || interval > 300) {
            info.strErrorContent = QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Interval: 1 to 300 seconds!"));
            info.pLineEdit = m_pInterval;
            return false;
        }
        return true;
    }

protected:
    void BuildRows() override
    {
        AddCheck(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Auto Redial")), "Redial/Enable", false);
        // The field is kept because IsInputDataValid reads its text. The default of 10 lies inside
        // the permitted range, so an untouched page passes the check.
        m_pInterval = AddEdit(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Interval (s)")), "Redial/Interval", "123",
                              QStringLiteral("10"), false, 3);
        // The options are bare numbers and so are not marked for translation, unlike the word
        // options of other pages.
        AddCombo(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Times")), "Redial/Times",
                 {QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("10")}, QStringLiteral("5"));
    }

private:
    // Null until BuildRows sets it, and filled again from there whenever the rows are built anew.
    QLineEdit* m_pInterval = nullptr;
};

// "intercom"
class CDlgIntercom : public CSimSettingPage
{
    Q_OBJECT
public:
    static CBaseDialog* CreateInstance() { return new CDlgIntercom(); }

protected:
    // These are four independent switches: none is checked against another, so Intercom Mute can
    // be set while Intercom Allow is off.
    void BuildRows() override
    {
        AddCheck(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Intercom Allow")), "Intercom/Allow", true);
        AddCheck(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Intercom Mute")), "Intercom/Mute", false);
        AddCheck(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Intercom Tone")), "Intercom/Tone", true);
        AddCheck(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Barge In")), "Intercom/Barge", false);
    }
};

// "display_general"
class CDlgDisplayGeneral : public CSimSettingPage
{
    Q_OBJECT
public:
    static CBaseDialog* CreateInstance() { return new CDlgDisplayGeneral(); }

protected:
    // The level is a bare number and needs no catalogue entry, while the times are words and are
    // marked for translation. Each default is written exactly like one of its options, and
    // renaming an option means changing the default with it.
    void BuildRows() override
    {
        AddCombo(
            QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Backlight")), "Display/Backlight",
            {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")},
            QStringLiteral("4"));
        AddCombo(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Backlight Time")), "Display/BacklightTime",
                 {QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Always on")),
                  QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "30 s")),
                  QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "1 min")),
                  QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "5 min"))},
                 QStringLiteral("1 min"));
    }
};

// "display_wallpaper"
class CDlgDisplayWallpaper : public CSimSettingPage
{
    Q_OBJECT
public:
    static CBaseDialog* CreateInstance() { return new CDlgDisplayWallpaper(); }

protected:
    // The default is the English source text of the first option, so both have to be changed
    // together.
    void BuildRows() override
    {
        AddCombo(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Wallpaper")), "Display/Wallpaper",
                 {QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Default")),
                  QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Blue Sky")),
                  QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Plain"))},
                 QStringLiteral("Default"));
    }
};

// "display_theme"
class CDlgDisplayTheme : public CSimSettingPage
{
    Q_OBJECT
public:
    static CBaseDialog* CreateInstance() { return new CDlgDisplayTheme(); }

protected:
    // The theme is the only one in its list, so the row has a single value to offer. A further
    // theme needs an entry in that list, and the default must remain one of the entries.
    void BuildRows() override
    {
        // A theme by its name.
        AddChoice(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Theme")), "Display/Theme", {QStringLiteral("Theme1")}, {},
                  QStringLiteral("Theme1"));
    }
};

// "display_screen_saver"
class CDlgDisplayScreenSaver : public CSimSettingPage
{
    Q_OBJECT
public:
    static CBaseDialog* CreateInstance() { return new CDlgDisplayScreenSaver(); }

protected:
    // The wait time is a setting of its own under "ScreenSaver/Wait" and is offered whether or not
    // the switch above it is on.
    void BuildRows() override
    {
        AddCheck(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Screen Saver")), "ScreenSaver/Enable", false);
        AddCombo(
            QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Wait Time")), "ScreenSaver/Wait",
            {QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "1 min")), QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "5 min")),
             QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "15 min")), QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "1 h"))},
            QStringLiteral("15 min"));
    }
};

// "view_voice_mail": the messages waiting per account; OK calls the mailbox.
class CDlgViewVoiceMail : public CSimCallingPage
{
    Q_OBJECT
public:
    static CBaseDialog* CreateInstance() { return new CDlgViewVoiceMail(); }

protected:
    // The mailbox number shown nowhere on the row travels in its action, and CSimCallingPage takes
    // it out when OK is pressed.
    void BuildRows() override
    {
        // This is the key and the default that CDlgSetVoiceMail uses for the first account, so a
        // number stored there is the one called here. If the stored text is empty, "*97" is
        // called.
        const QString mailbox = config("VoiceMail/Account1", QStringLiteral("*97"));
        // The label and the count are translated once, while the row is built. With the default
        // mailbox the action reads "Call(*97)".
        AddArrow(tr_(QT_TRANSLATE_NOOP("BaseUI", "Account 1")), tr_(QT_TRANSLATE_NOOP("BaseUI", "2 new, 5 old")),
                 QStringLiteral("Call(%1)").arg(mailbox), false);
        // The second account is a row of text without an action, so there is nothing to call on
        // it.
        AddInfo(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Account 2")),
                [=]() { return tr_(QT_TRANSLATE_NOOP("BaseUI", "No messages")); });
    }
};

// "set_voice_mail"
class CDlgSetVoiceMail : public CSimSettingPage
{
    Q_OBJECT
public:
    static CBaseDialog* CreateInstance() { return new CDlgSetVoiceMail(); }

protected:
    // The first account has a default mailbox and the second has none. The "*97" here must stay
    // the same as the fallback in CDlgViewVoiceMail, or that page would call a number this one
    // does not show.
    void BuildRows() override
    {
        AddEdit(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Account 1")), "VoiceMail/Account1", "123_Dial",
                QStringLiteral("*97"), false, 32);
        AddEdit(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Account 2")), "VoiceMail/Account2", "123_Dial", QString(),
                false, 32);
    }
};

// "bluetooth": the switch, the phone's name, the devices paired with it.
class CDlgBluetoothMenu : public CSimSettingPage
{
    Q_OBJECT
public:
    static CBaseDialog* CreateInstance() { return new CDlgBluetoothMenu(); }

    // Device rows are answered here with a message only: nothing is stored and the row is not
    // changed, so it still reads "Paired" afterwards. Other actions are left to the base class.
    bool OnAction(const QString& action) override
    {
        if (!action.startsWith(QLatin1String("Device(")))
            return CSimSettingPage::OnAction(action);
        // "Device(" takes 7 characters and the closing parenthesis 1, hence the 8. "Device(Headset
        // BH-200)" has 22 characters, so mid(7, 14) gives "Headset BH-200". Only the beginning was
        // tested, so every device action has to end in exactly one closing parenthesis.
        const QString device = action.mid(7, action.size() - 8);
        MsgBox_PopupMessageBox(device + QStringLiteral(": ") + tr_(QT_TRANSLATE_NOOP("BaseUI", "Connected")),
                               POPUPBOX_TYPE_NOTE, 1500);
        return true;
    }

protected:
    void BuildRows() override
    {
        AddCheck(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Bluetooth")), "Bluetooth/Enable", true);
        AddEdit(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Device Name")), "Bluetooth/Name", "Abc,abc,ABC,123",
                QStringLiteral("SIM-800"), false, 32);
        // The device name stands both in the label and in the action. The message of OnAction
        // takes it from the action, so the two must be kept alike.
        AddArrow(QStringLiteral("Headset BH-200"), tr_(QT_TRANSLATE_NOOP("BaseUI", "Paired")),
                 QStringLiteral("Device(Headset BH-200)"), false);
        AddArrow(QStringLiteral("Phone of Anna"), tr_(QT_TRANSLATE_NOOP("BaseUI", "Paired")),
                 QStringLiteral("Device(Phone of Anna)"), false);
    }
};

// "broadsoft_call_log_item_1" to "_4": all, missed, placed and received calls. OK calls back.
class CDlgBroadsoftCalllog : public CSimCallingPage
{
    Q_OBJECT
public:
    static CBaseDialog* CreateInstance() { return new CDlgBroadsoftCalllog(); }

protected:
    // One class serves all four logs. The action that opened the page decides which kind of call
    // is kept, and each remaining call becomes a row whose action CSimCallingPage can dial.
    void BuildRows() override
    {
        struct Call {
            const char* name;
            const char* number;
            char kind; // m missed, p placed, r received
        };
        static const Call calls[] = {
            {"Anna Berg", "030 5550 1201", 'm'},
            {"Jonas Weber", "0171 5550 3344", 'r'},
            {"", "0301 5550 100", 'm'},
            {"Reception", "100", 'p'},
            {"Marta Nowak", "+48 22 555 0147", 'r'},
            {"Chris Hall", "+44 20 7946 0321", 'p'},
            {"Anna Berg", "030 5550 1201", 'p'},
            {"Support", "0800 555 0199", 'r'},
            {"", "+49 171 5550 777", 'm'},
        };
        // Zero stands for no filter. It remains when none of the names below is found in the
        // page's action, which is how "item_1" comes to list every call.
        char kind = 0;
        if (m_strPageAction.find("item_2") != std::string::npos)
            kind = 'm';
        else if (m_strPageAction.find("item_3") != std::string::npos)
            kind = 'p';
        else if (m_strPageAction.find("item_4") != std::string::npos)
            kind = 'r';
        // The table's order is the order on the screen, as the filter only leaves rows out. Of the
        // nine calls each kind has three, so "item_2" shows three rows and "item_1" all nine.
        for (const Call& c : calls) {
            if (kind && c.kind != kind)
                continue;
            const QString number = QString::fromUtf8(c.number);
            // A caller without a name is listed under the number. The row below then leaves its
            // value column blank, so the number does not appear twice.
            const QString name = *c.name ? QString::fromUtf8(c.name) : number;
            // The value column holds the whole number, newest call first.
            AddArrow(name, name == number ? QString() : number, QStringLiteral("Call(%1)").arg(number), false);
        }
    }
};

// "broadsoft_directory_item_1": the remote phone book (OK calls); "_2": the blacklist.
class CDlgBroadsoftDirectory : public CSimCallingPage
{
    Q_OBJECT
public:
    static CBaseDialog* CreateInstance() { return new CDlgBroadsoftDirectory(); }

protected:
    // The same class shows two different lists, chosen by the action that opened the page. Only
    // the phone book has rows that call.
    void BuildRows() override
    {
        // The return at the end of this branch keeps the phone book entries off the blacklist
        // page.
        if (m_strPageAction.find("item_2") != std::string::npos) {
            // Blocked numbers: nothing to call, nothing to change here.
            AddInfo(QStringLiteral("+44 20 7946 0999"), [=]() { return tr_(QT_TRANSLATE_NOOP("BaseUI", "Blocked")); });
            AddInfo(QStringLiteral("0900 555 0123"), [=]() { return tr_(QT_TRANSLATE_NOOP("BaseUI", "Blocked")); });
            return;
        }
        // Each entry is a name followed by its number. The rows appear in this order without being
        // sorted, so a new entry belongs at its alphabetical place.
        static const char* const entries[][2] = {
            {"Accounting", "030 5550 2000"},
            {"Facility", "030 5550 2100"},
            {"Helpdesk", "030 5550 2200"},
            {"Human Resources", "030 5550 2300"},
            {"Reception", "100"},
            {"Sales Team", "030 5550 2400"},
            {"Security", "030 5550 2500"},
            {"Training Room", "030 5550 2600"},
        };
        for (const auto& e : entries)
            AddArrow(QString::fromUtf8(e[0]), QString::fromUtf8(e[1]),
                     QStringLiteral("Call(%1)").arg(QString::fromUtf8(e[1])), false);
    }
};

}

// Makes the pages above known to the dialog factory under their class names. Sim_RegisterApps
// calls this, and a page added to this file needs a line in the table to be opened by name.
void Sim_RegisterMorePages()
{
    // The names are plain text that the compiler does not compare with the functions beside them,
    // so each pair has to be kept matching by hand.
    const struct {
        const char* name;
        CBaseDialog* (*create)();
    } pages[] = {
        {"CDlgStatusNetwork", &CDlgStatusNetwork::CreateInstance},
        {"CDlgStatusPhone", &CDlgStatusPhone::CreateInstance},
        {"CDlgStatusAccounts", &CDlgStatusAccounts::CreateInstance},
        {"CDlgAlwaysForward", &CDlgAlwaysForward::CreateInstance},
        {"CDlgAutoRedial", &CDlgAutoRedial::CreateInstance},
        {"CDlgIntercom", &CDlgIntercom::CreateInstance},
        {"CDlgDisplayGeneral", &CDlgDisplayGeneral::CreateInstance},
        {"CDlgDisplayWallpaper", &CDlgDisplayWallpaper::CreateInstance},
        {"CDlgDisplayTheme", &CDlgDisplayTheme::CreateInstance},
        {"CDlgDisplayScreenSaver", &CDlgDisplayScreenSaver::CreateInstance},
        {"CDlgViewVoiceMail", &CDlgViewVoiceMail::CreateInstance},
        {"CDlgSetVoiceMail", &CDlgSetVoiceMail::CreateInstance},
        {"CDlgBluetoothMenu", &CDlgBluetoothMenu::CreateInstance},
        {"CDlgBroadsoftCalllog", &CDlgBroadsoftCalllog::CreateInstance},
        {"CDlgBroadsoftDirectory", &CDlgBroadsoftDirectory::CreateInstance},
    };
    // Each name is turned into a QString of its own and the function pointer is passed by value,
    // so the table itself may end with this function.
    for (const auto& p : pages)
        CDialogFactory::RegisterDialog(QString::fromLatin1(p.name), p.create);
}

#include "SimMorePages.moc"
