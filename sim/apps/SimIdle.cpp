/*
 * Shows the phone's resting screen: time, date and account state, with soft keys and number keys
 * that lead to the menu, the directory and dialing. Refresh reads everything from the
 * configuration again each time the screen is shown, updated or given the focus, so no setting is
 * kept between calls. The soft keys and OK go through OnAction, while a digit, star or hash opens
 * dialing directly with that character. The dialog must be registered before Sim_ShowIdle can
 * create it by its class name.
 */
#include "sim/apps/SimIdle.h"

#include "BaseUI/VireoStyle.h"

#include "sim/apps/SimDialing.h"
#include "sim/apps/SimDirectory.h"

#include "BaseUI/DlgMenu.h"
#include "BaseDialog.h"
#include "ConfigParser.h"
#include "LanguageHelper.h"
#include "MainWnd.h"
#include "ThemePictures.h"
#include "UIManager.h"
#include "WidgetUtility.h"

#include <QDate>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QShowEvent>
#include <QTime>

namespace {
QString tr_(const char* text)
{
    return GetLanguageHelper()->TranslateText(text);
}

// A value stored as empty counts as missing and gives the fallback too.
QString config(const char* key, const QString& fallback)
{
    const std::string v = configParser_GetConfigString(key);
    return v.empty() ? fallback : QString::fromStdString(v);
}

// Day and month names in the phone's language.
QLocale localeOfLanguage(const QString& language)
{
    // The names must match the language helper's spelling exactly. Any other language gets British
    // English dates.
    if (language == QLatin1String("Deutsch"))
        return QLocale(QLocale::German, QLocale::Germany);
    if (language == QLatin1String("Hebrew"))
        return QLocale(QLocale::Hebrew, QLocale::Israel);
    if (language == QLatin1String("Francais"))
        return QLocale(QLocale::French, QLocale::France);
    return QLocale(QLocale::English, QLocale::UnitedKingdom);
}

class CDlgSimIdle : public CBaseDialog
{
    Q_OBJECT
public:
    static CBaseDialog* CreateInstance() { return new CDlgSimIdle(); }

    CDlgSimIdle()
    {
        qWidgetUtility::SetBackGround(this, ThemePicture::MENU_BG, false);
        m_pTime = makeLabel(72, true);
        m_pDate = makeLabel(24, false);
        m_pStatus = makeLabel(20, false);
        // Figures and addresses read left to right in every language.
        m_pTime->setLayoutDirection(Qt::LeftToRight);
        // Without a focus policy that accepts it, the dialog would not get the key presses handled
        // in keyPressEvent.
        setFocusPolicy(Qt::StrongFocus);
    }

    void GetSoftkey(std::vector<CSoftKeyBarData>& keys) override
    {
        // Built anew on each call, so the titles follow the current language. The third place
        // stays blank.
        keys.assign(4, CSoftKeyBarData());
        keys[0].m_strSoftkeyAction = "Menu";
        keys[0].m_strSoftkeyTitle = tr_(QT_TRANSLATE_NOOP("BaseUI", "Menu"));
        keys[1].m_strSoftkeyAction = "Directory";
        keys[1].m_strSoftkeyTitle = tr_(QT_TRANSLATE_NOOP("BaseUI", "Directory"));
        keys[3].m_strSoftkeyAction = "Dial";
        keys[3].m_strSoftkeyTitle = tr_(QT_TRANSLATE_NOOP("BaseUI", "Dial"));
    }

    bool OnAction(const QString& action) override
    {
        if (action == QLatin1String("Menu"))
            return BaseUI_CreateMenu("OpenMenu(menu_list.xml)", true);
        if (action == QLatin1String("Directory"))
            return Sim_OpenDirectory();
        if (action == QLatin1String("Dial"))
            return Sim_OpenDialing();
        return false;
    }

    void OnSoftKeyAction(qSoftButton* pButton) override
    {
        // The button's name is taken as the action, so it has to equal one of the action strings
        // set in GetSoftkey.
        if (pButton)
            OnAction(pButton->m_strButtonName);
    }

    void UpdateWnd() override
    {
        Refresh();
        setFocus(Qt::OtherFocusReason);
    }

    void OnFocusChanged(bool bFocus) override
    {
        // On top again: what was set meanwhile (time, language, account) shows.
        if (bFocus) {
            Refresh();
            setFocus(Qt::OtherFocusReason);
        }
    }

protected:
    void keyPressEvent(QKeyEvent* key) override
    {
        const int k = key->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            OnAction(QStringLiteral("Menu"));
            return;
        }
        if ((k >= Qt::Key_0 && k <= Qt::Key_9) || k == Qt::Key_Asterisk || k == Qt::Key_NumberSign) {
            // The pressed character goes along as the first one dialed. When the event has no text
            // the key code serves instead, since Qt's codes for these keys equal their characters:
            // Key_5 is 0x35, which is "5".
            Sim_OpenDialing(key->text().isEmpty() ? QString(QChar(k)) : key->text().left(1));
            return;
        }
        // Nothing lies below the idle screen: Back stays here.
        if (k != Qt::Key_F13)
            CBaseDialog::keyPressEvent(key);
    }
    void showEvent(QShowEvent* event) override
    {
        Refresh();
        CBaseDialog::showEvent(event);
    }
    // The labels span the full width and center their own text, so only the width follows the
    // window. The rows are fixed: time from 40 to 136, date from 140 to 176, status from 236 to
    // 266.
    void resizeEvent(QResizeEvent* event) override
    {
        CBaseDialog::resizeEvent(event);
        const int w = width();
        m_pTime->setGeometry(0, 40, w, 96);
        m_pDate->setGeometry(0, 140, w, 36);
        m_pStatus->setGeometry(0, 236, w, 30);
    }

private:
    // The label is a child of the dialog and is deleted with it. Its place is set later, in
    // resizeEvent.
    QLabel* makeLabel(int pixels, bool bold)
    {
        auto* label = new QLabel(this);
        QFont f = font();
        f.setPixelSize(pixels);
        f.setBold(bold);
        label->setFont(f);
        label->setAlignment(Qt::AlignCenter);
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, QColor(0x1d, 0x33, 0x55));
        label->setPalette(pal);
        return label;
    }

    void Refresh()
    {
        const QLocale locale = localeOfLanguage(GetLanguageHelper()->GetLanguage());
        // The fallback covers a missing setting, and the validity checks below cover one that does
        // not parse: "25:00" gives an invalid time and shows as 12:00.
        QTime time = QTime::fromString(config("DateTime/Time", QStringLiteral("12:00")), QStringLiteral("HH:mm"));
        QDate date =
            QDate::fromString(config("DateTime/Date", QStringLiteral("2026-12-22")), QStringLiteral("yyyy-MM-dd"));
        if (!time.isValid())
            time = QTime(12, 0);
        if (!date.isValid())
            date = QDate(2026, 12, 22);
        // Only the exact text "12 Hour" switches the format: 13:05 then shows as 1:05 PM,
        // otherwise as 13:05.
        const bool twelve = config("DateTime/Format", QStringLiteral("24 Hour")) == QLatin1String("12 Hour");
        m_pTime->setText(time.toString(twelve ? QStringLiteral("h:mm AP") : QStringLiteral("HH:mm")));
        m_pDate->setText(locale.toString(date, QStringLiteral("dddd, d MMMM yyyy")));
        // Written in the language by the locale: no key.
        VireoStyle::SetDataText(m_pDate);
        // An exact match again, so a missing or differently written value counts as disabled.
        const bool active = config("Account1/Enable", QStringLiteral("Disabled")) == QLatin1String("Enabled");
        // A label wins. Without one the name is put together as user@server, each half with its
        // own fallback.
        QString account = config("Account1/Label", QString());
        if (account.isEmpty())
            account = config("Account1/UserName", QStringLiteral("1001")) + QLatin1Char('@') +
                      config("Account1/Server", QStringLiteral("pbx.example.com"));
        m_pStatus->setText(active ? tr_(QT_TRANSLATE_NOOP("BaseUI", "Registered"))
                                  : tr_(QT_TRANSLATE_NOOP("BaseUI", "Account disabled")));
        // Read back from the labels, so scripts see the same text as the screen.
        setProperty("time", m_pTime->text());
        setProperty("date", m_pDate->text());
        setProperty("account", account);
        // The title bar names the phone's line, as a desk phone's idle screen does.
        m_strWindowTitle = account;
        // The title bar is shared, so it is changed only while this dialog is on top. A refresh
        // underneath another screen just stores the title.
        if (CMainWnd* wnd = GetMainWndInstance())
            if (UIManager_GetTopWindow() == this)
                wnd->SetTitle(m_strWindowTitle, this);
    }

    QLabel* m_pTime = nullptr;
    QLabel* m_pDate = nullptr;
    QLabel* m_pStatus = nullptr;
};
}

void Sim_RegisterIdle()
{
    CDialogFactory::RegisterDialog(QStringLiteral(SIM_IDLE_CLASS), &CDlgSimIdle::CreateInstance);
}

// Returns false when the dialog cannot be created, and the window on top then stays as it was.
bool Sim_ShowIdle()
{
    CBaseDialog* dlg = UIManager_CreatePrivateDlg(SIM_IDLE_CLASS, SIM_IDLE_CLASS, true);
    if (!dlg)
        return false;
    UIManager_SetTopWindow(dlg);
    UIManager_UpdateWnd(dlg);
    return true;
}

#include "SimIdle.moc"
