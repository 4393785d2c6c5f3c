// The pages are written as a phone application writes its settings pages: derived from the
// library's page base, their rows handed to AddWidget, their values kept in "/config/system.ini".
#include "ExamplePages.h"

#include "BaseUI/CDlgBaseSubPage.h"
#include "BaseUI/modBaseUI.h"
#include "UICommon/InputMethod/InputMethod.h"
#include "host/AppLog.h"
#include "host/ConfigParser.h"
#include "host/LanguageHelper.h"
#include "host/MainWnd.h"
#include "host/UIManager.h"

#include <QLineEdit>
#include <QRegularExpression>

namespace {

QString stored(const char* key, const QString& fallback = QString())
{
    const std::string value = configParser_GetConfigString(key);
    return value.empty() ? fallback : QString::fromStdString(value);
}

// One row: a translated label and its value widget.
QWidgetPair row(const char* label, QWidget* widget)
{
    QWidgetPair pair;
    pair.strLabel = GetLanguageHelper()->TranslateText(label);
    pair.pWidget = widget;
    return pair;
}

// "set_voice_mail": two edits with the keypad input method, the number with digits only,
// the mailbox name with letters first (the IME soft key switches between them).
class CDlgSetVoiceMail : public CDlgBaseSubPage
{
    Q_OBJECT
public:
    static CBaseDialog* CreateInstance() { return new CDlgSetVoiceMail(); }

    bool LoadPageData() override
    {
        if (!m_pNumber) {
            m_pNumber = new QLineEdit(this);
            m_pNumber->setMaxLength(32);
            qInstallIME(m_pNumber, "123");
            m_pName = new QLineEdit(this);
            m_pName->setMaxLength(32);
            qInstallIME(m_pName, "Abc,abc,ABC,123");
            m_vecWidgetPair = {row("Voice Mail Number", m_pNumber), row("Mailbox Name", m_pName)};
            AddWidget(m_vecWidgetPair);
        }
        m_pNumber->setText(stored("VoiceMail/Number"));
        m_pName->setText(stored("VoiceMail/Name"));
        return true;
    }

    bool IsStatusChanged() override
    {
        ReturnAllEdit();
        return m_pNumber->text() != stored("VoiceMail/Number") || m_pName->text() != stored("VoiceMail/Name");
    }

    bool SavePageData() override
    {
        return configParser_SetConfigStrings(
            {{"VoiceMail/Number", m_pNumber->text().toStdString()}, {"VoiceMail/Name", m_pName->text().toStdString()}});
    }

private:
    QLineEdit* m_pNumber = nullptr;
    QLineEdit* m_pName = nullptr;
};

// "advanced_call_feature_hotline": the number dialled when the handset is lifted, after a delay.
// Save refuses what the phone could not dial and names the row at fault.
class CDlgHotline : public CDlgBaseSubPage
{
    Q_OBJECT
public:
    static CBaseDialog* CreateInstance() { return new CDlgHotline(); }

    bool LoadPageData() override
    {
        if (!m_pNumber) {
            m_pNumber = new QLineEdit(this);
            m_pNumber->setMaxLength(32);
            qInstallIME(m_pNumber, "123");
            m_pDelay = new QLineEdit(this);
            m_pDelay->setMaxLength(2);
            qInstallIME(m_pDelay, "123");
            m_vecWidgetPair = {row("Hotline Number", m_pNumber), row("Delay (0-10 s)", m_pDelay)};
            AddWidget(m_vecWidgetPair);
        }
        m_pNumber->setText(stored("Hotline/Number"));
        m_pDelay->setText(stored("Hotline/Delay", QStringLiteral("4")));
        return true;
    }

    bool IsStatusChanged() override
    {
        ReturnAllEdit();
        return m_pNumber->text() != stored("Hotline/Number") ||
               m_pDelay->text() != stored("Hotline/Delay", QStringLiteral("4"));
    }

    bool IsInputDataValid(InputDataErrorInfo& info) override
    {
        // Empty turns the hotline off; otherwise what the keypad can dial.
        static const QRegularExpression dialable(QStringLiteral("^[0-9*#]*$"));
        if (!dialable.match(m_pNumber->text()).hasMatch()) {
            info.strErrorContent = QStringLiteral("Invalid hotline number!");
            info.pLineEdit = m_pNumber;
            return false;
        }
        bool ok = false;
        const int delay = m_pDelay->text().toInt(&ok);
        if (!ok || delay < 0 || delay > 10) {
            info.strErrorContent = QStringLiteral("Invalid hotline delay!");
            info.pLineEdit = m_pDelay;
            return false;
        }
        return true;
    }

    bool SavePageData() override
    {
        const bool saved = configParser_SetConfigStrings(
            {{"Hotline/Number", m_pNumber->text().toStdString()}, {"Hotline/Delay", m_pDelay->text().toStdString()}});
        if (saved)
            app_log(50, 6, "hotline saved");
        return saved;
    }

private:
    QLineEdit* m_pNumber = nullptr;
    QLineEdit* m_pDelay = nullptr;
};
}

void Example_RegisterPages()
{
    CDialogFactory::RegisterDialog(QStringLiteral("CDlgSetVoiceMail"), &CDlgSetVoiceMail::CreateInstance);
    CDialogFactory::RegisterDialog(QStringLiteral("CDlgHotline"), &CDlgHotline::CreateInstance);
}

CBaseDialog* Example_Start()
{
    // The example's own texts in the phone's language, beside the library's.
    GetLanguageHelper()->AddCatalogue(QStringLiteral("/phone/resource/lang/settings-example/"));
    BaseUI_RegisterDlgClass();
    Example_RegisterPages();
    CMainWnd* wnd = GetMainWndInstance();
    wnd->show();
    wnd->activateWindow();
    if (!BaseUI_CreateMenu("OpenMenu(example_menu.xml)", true))
        return nullptr;
    return UIManager_GetPrivateDlg("CDlgMenu");
}

#include "ExamplePages.moc"
