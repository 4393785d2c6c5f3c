// The module's page-name table row by row: a plain lookup, run without a device tree or a GUI
// (each row of it used to pay a settings test's set-up).
#include "BaseUI/modBaseUI.h"

#include <QRegularExpression>
#include <QtTest>

namespace {
struct TableCase {
    const char* page;
    const char* className;
    int row;
};

// Every name of every row, in table order, with substring rows reached through longer names.
const TableCase kTable[] = {
    {"network", "CDlgAnonymousCall", 1},
    {"callControl", "CDlgCallControl", 2},
    {"ARLineSelect", "CDlgARLineSelect", 3},
    {"AWLineSelect", "CDlgAWLineSelect", 4},
    {"ROLineSelect", "CDlgROLineSelect", 5},
    {"HNLineSelect", "CDlgHNLineSelect", 6},
    {"SRPLineSelect", "CDlgSRPLineSelect", 7},
    {"anywhere", "CDlgAnyWhereLocationList", 8},
    {"anywhere_new", "CDlgAnyWhereLocationNew", 9},
    {"anywhere_Edit", "CDlgAnyWhereLocationEdit", 10},
    {"remote_office", "CDlgRemoteOfficeNew", 11},
    {"simultaneous_ring", "CDlgSimultaneousRingNumbers", 12},
    {"simultaneous_ring_new", "CDlgSimultaneousRingNew", 13},
    {"GroupNightForward", "CDlgGroupNightFWD", 14},
    {"GroupNightForward_LineSelect", "CDlgGroupNightFWDLineSelect", 15},
    {"Mobility", "CDlgMobility", 16},
    {"Mobility_LineSelect", "CDlgMobilityLineSelect", 17},
    {"phone", "CDlgDoNotDisturb", 18},
    {"advanced_call_feature_auto_redial", "CDlgAutoRedial", 19},
    {"call_forward_always_forward", "CDlgAlwaysForward", 20},
    {"call_forward_busy_forward", "CDlgBusyForward", 21},
    {"call_forward_no_answer_forward", "CDlgNoAnswerForward", 22},
    {"call_waiting", "CDlgCallWaiting", 23},
    {"dnd", "CDlgDoNotDisturb", 24},
    {"intercom", "CDlgIntercom", 25},
    {"language", "CDlgLanguage", 26},
    {"userMode", "CDlgAuthority", 27},
    {"date_and_time_format", "CDlgDateTimeFormat", 28},
    {"date_and_time_dhcp_time", "CDlgDHCPTime", 29},
    {"date_and_time_general", "CDlgDateTimeGeneral", 30},
    {"set_password", "CDlgSetPassword", 31},
    {"anonymous_call_line", "CDlgAnonymousCall", 32},
    {"anonymous_call_line_3", "CDlgAnonymousCall", 32},
    {"broadsoft_directory_item_1", "CDlgBroadsoftDirectory", 33},
    {"broadsoft_directory_item_2", "CDlgBroadsoftDirectory", 33},
    {"broadsoft_directory_item_3", "CDlgBroadsoftDirectory", 33},
    {"broadsoft_directory_item_4", "CDlgBroadsoftDirectory", 33},
    {"broadsoft_directory_item_5", "CDlgBroadsoftDirectory", 33},
    {"broadsoft_directory_item_6", "CDlgBroadsoftDirectory", 33},
    {"broadsoft_call_log_item_1", "CDlgBroadsoftCalllog", 34},
    {"broadsoft_call_log_item_2", "CDlgBroadsoftCalllog", 34},
    {"broadsoft_call_log_item_3", "CDlgBroadsoftCalllog", 34},
    {"broadsoft_call_log_item_4", "CDlgBroadsoftCalllog", 34},
    {"advanced_call_feature_call_completion", "CDlgCallCompletion", 35},
    {"advanced_call_feature_general", "CDlgGeneral", 36},
    {"advanced_call_feature_hotline", "CDlgHotline", 37},
    {"advanced_call_feature_default_account", "CDlgDefaultAccount", 38},
    {"dss_key", "CDlgDssKey", 39},
    {"dss_key_2", "CDlgDssKey", 39},
    {"status_general", "CDlgStatusGeneral", 40},
    {"status_network", "CDlgStatusNetwork", 41},
    {"status_phone", "CDlgStatusPhone", 42},
    {"status_rtp", "CDlgStatusRTP", 43},
    {"line_key_item_3", "CDlgDssKey", 44},
    {"memory_key_item_1", "CDlgDssKey", 44},
    {"expand_key_item_12", "CDlgDssKey", 44},
    {"status_accounts", "CDlgStatusAccounts", 45},
    {"account_list", "CDlgStatusAccounts", 45},
    {"auto_answer", "CDlgAutoAnswer", 46},
    {"account_2", "CDlgAccount", 47},
    {"account_", "CDlgAccount", 47},
    {"network_wvlan", "CDlgNetwork_VLAN", 48},
    {"network_pcvlan", "CDlgNetwork_VLAN", 49},
    {"network_router", "CDlgNetworkRouter", 50},
    {"network_dhcp_server", "CDlgNetworkDHCPServer", 51},
    {"network_wweb_server", "CDlgNetworkWebServer", 52},
    {"network_wvpn", "CDlgNetwork_VPN", 53},
    {"network_w802.1x", "CDlgNetworkX_Mode", 54},
    {"network_wan_port", "CDlgNetworkWANPort", 55},
    {"auto_provision", "CDlgAutoProvision", 56},
    {"set_aes_key", "CDlgSetAESKey", 57},
    {"FWD_international", "CDlgFWDInternational", 58},
    {"door_phone_operation", "CDlgDoorPhone", 59},
    {"door_phone_setting_1", "CDlgDoorPhone", 59},
    {"door_phone_setting_2", "CDlgDoorPhone", 59},
    {"ip_camera_operation", "CDlgIpCamera", 60},
    {"ip_camera_setting_1", "CDlgIpCamera", 60},
    {"ip_camera_setting_2", "CDlgIpCamera", 60},
    {"sound_general", "CDlgSoundGeneral", 61},
    {"sound_ringtone", "CDlgRingtone", 62},
    {"display_general", "CDlgDisplayGeneral", 63},
    {"display_wallpaper", "CDlgDisplayWallpaper", 64},
    {"display_theme", "CDlgDisplayTheme", 65},
    {"display_screen_saver", "CDlgDisplayScreenSaver", 66},
    {"display_photo_manager", "CDlgDisplayPhoto", 67},
    {"view_voice_mail", "CDlgViewVoiceMail", 68},
    {"set_voice_mail", "CDlgSetVoiceMail", 69},
    {"reset_to_factory", "CDlgResetToFactory", 70},
    {"reboot_page", "CDlgRebootPage", 71},
    {"video_global", "CDlgVideoSetting", 72},
    {"video_line", "CDlgVideoSetting", 72},
    {"video_line_1", "CDlgVideoSetting", 72},
    {"disposition_code", "CDlgACDDispositionCode", 73},
    {"emergency_escalation", "CDlgACDEscalateTo", 74},
    {"initial_state", "CDlgACDInitialState", 75},
    {"unavailable_reason", "CDlgACDUnavailableReason", 76},
    {"acd_status_select", "CDlgACDStatusSelect", 77},
    {"hoteling_login", "CDlgHotelingLogin", 78},
    {"call_forward_for_custom", "CDlgCustomForward", 79},
    {"call_forward_option", "CDlgCustomForwardOption", 80},
    {"status_ip_mode_status", "CDlgIPModeStatus", 81},
    {"network_wan_port_option", "CDlgWanPortOption", 82},
    {"dnd_custom", "CDlgDNDCustom", 83},
    {"unlock_pin", "CDlgUnlockPIN", 84},
    {"key_guard_lock", "CDlgKeyGuardLock", 85},
    {"contrast", "CDlgContrast", 86},
    {"enter_password", "CDlgAskPassword", 87},
    {"bluetooth", "CDlgBluetoothMenu", 88},
    {"hotdesk_base", "CDlgHotDeskBase", 89},
    {"my_status", "CDlgMyStatus", 90},
    {"dsskey_frame", "CDlgDsskeyFrame", 91},
    {"my_device_information", "CDlgBluetoothDetail", 92},
    {"autop_code_authorized", "CDlgAutoPCodeAuthorized", 93},
    // The order of the substring rows decides.
    {"account_dss_key", "CDlgDssKey", 39},         // row 39 before row 47
    {"account_line_key_item_1", "CDlgDssKey", 44}, // row 44 before row 47
    {"my_account_list", "CDlgAccount", 47},        // not the exact name of row 45
    {"status_account_x", "CDlgAccount", 47},
    {"x_anonymous_call_line", "CDlgAnonymousCall", 32},
    // Exact rows do not match longer names; nothing matches these.
    {"unknown", "", 0},
    {"", "", 0},
    {"Language", "", 0},
    {"language ", "", 0},
    {"broadsoft_directory_item_7", "", 0},
    {"broadsoft_call_log_item_5", "", 0},
    {"door_phone_setting_3", "", 0},
    {"account", "", 0},
    {"network_", "", 0},
    {"OpenSubPage(language)", "", 0},
};
}

class TestPageNames : public QObject
{
    Q_OBJECT
private slots:
    void pageNameTable_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("className");
        QTest::addColumn<int>("row");
        for (const TableCase& c : kTable)
            QTest::newRow(*c.page ? c.page : "(empty)")
                << QString::fromLatin1(c.page) << QString::fromLatin1(c.className) << c.row;
    }
    void pageNameTable()
    {
        QFETCH(QString, page);
        QFETCH(QString, className);
        QFETCH(int, row);
        const PageTableMatch m = BaseUI_MatchPageName(page.toStdString());
        QCOMPARE(QString::fromStdString(m.className), className);
        QCOMPARE(m.row, row);
        // Rows 2 to 17 name the instance after the class; all others leave it empty.
        const bool named = row >= 2 && row <= 17;
        QCOMPARE(QString::fromStdString(m.instanceName), named ? className : QString());
    }

    void tableHasAllRowsInOrder()
    {
        // Each row number from 1 to 93 is reached by a name of the table above, in rising order.
        int expected = 1;
        for (const TableCase& c : kTable) {
            if (c.row == expected)
                ++expected;
            else if (c.row > expected)
                QFAIL(qPrintable(QStringLiteral("row %1 is skipped").arg(expected)));
        }
        QCOMPARE(expected, 94);
    }

    // What an application asks: the table's names answer as a menu click opens them, a name
    // the application registered answers with its own class first.
    void publicLookupKnowsTableAndRegisteredNames()
    {
        for (const TableCase& c : kTable) {
            const std::string page = c.page;
            QCOMPARE(QString::fromStdString(BaseUI_GetPageClassName(page)), QString::fromLatin1(c.className));
            QCOMPARE(BaseUI_IsPageNameKnown(page), *c.className != 0);
        }
        AddPageNameMap("my_forwarding", "CDlgMyForwarding");
        AddPageNameMap("language", "CDlgMyLanguage"); // a table name registered: the registration counts
        QCOMPARE(BaseUI_GetPageClassName("my_forwarding"), std::string("CDlgMyForwarding"));
        QVERIFY(BaseUI_IsPageNameKnown("my_forwarding"));
        QCOMPARE(BaseUI_GetPageClassName("language"), std::string("CDlgMyLanguage"));
        QVERIFY(!BaseUI_IsPageNameKnown("my_forwarding_2"));
    }

    // The README's list of page names is the table itself, row by row.
    void readmeListsEveryRow()
    {
        QFile readme(QStringLiteral(BASEUI_SOURCE_DIR "/README.md"));
        QVERIFY(readme.open(QIODevice::ReadOnly | QIODevice::Text));
        const QString text = QString::fromUtf8(readme.readAll());
        const int begin = text.indexOf(QStringLiteral("<!-- page-name table -->"));
        const int end = text.indexOf(QStringLiteral("<!-- end of page-name table -->"));
        QVERIFY2(begin >= 0 && end > begin, "the README has no page-name table");
        QStringList lines;
        static const QRegularExpression rowLine(QStringLiteral("^\\| (\\d+) \\| (.*) \\| `(\\w+)` \\|$"));
        const std::vector<PageTableRow> rows = BaseUI_PageTableRows();
        int n = 0;
        for (const QString& line : text.mid(begin, end - begin).split(QLatin1Char('\n'))) {
            const QRegularExpressionMatch m = rowLine.match(line);
            if (!m.hasMatch())
                continue;
            QVERIFY2(size_t(n) < rows.size(), qPrintable(line));
            const PageTableRow& row = rows[size_t(n++)];
            QCOMPARE(m.captured(1).toInt(), n);
            QStringList names;
            for (const std::string& name : row.exact)
                names << QStringLiteral("`%1`").arg(QString::fromStdString(name));
            for (const std::string& name : row.has)
                names << QStringLiteral("containing `%1`").arg(QString::fromStdString(name));
            QCOMPARE(m.captured(2), names.join(QStringLiteral(", ")));
            QCOMPARE(m.captured(3), QString::fromStdString(row.className));
        }
        QCOMPARE(size_t(n), rows.size());
    }
};

QTEST_GUILESS_MAIN(TestPageNames)
#include "tst_pagenames.moc"
