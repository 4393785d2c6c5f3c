/*
 * Gives the host's dialogs a common base, whose hooks mostly do nothing or return a fixed answer
 * until overridden, and a registry that creates dialogs by class name. The soft key type fills
 * four key records; GetSoftkey hands out a copy with the default titles in the present language,
 * and OnSoftKeyAction passes a button's name on to OnAction. A class has to be registered before
 * CreateDialog can make it.
 */
#include "BaseDialog.h"

#include "AppLog.h"
#include "LanguageHelper.h"
#include "MainWnd.h"

#include <QHash>
#include <QKeyEvent>
#include <QPixmap>

void CSoftKeyBarData::InitData()
{
    m_byType = 0;
    m_strSoftkeyAction.clear();
    m_strSoftkeyTitle.clear();
    m_strSlotName.clear();
    m_strIconPath.clear();
    m_pReceiver = nullptr;
}

CBaseDialog::CBaseDialog(QWidget* parent) : QDialog(parent)
{
    // Closing just hides the dialog; the object lives on until its parent or other owner deletes
    // it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    InitSoftKeyData();
}

// The derived part is already destroyed here, so virtual hooks called while hiding run the
// versions of this class, not the overrides.
CBaseDialog::~CBaseDialog()
{
    // Hidden while it is still a dialog of the stack: the focus that moves away on hiding is
    // reported to the window stack, which must not meet a half-destroyed dialog then.
    hide();
}

void CBaseDialog::SetSoftkeyType(SoftkeyType type)
{
    // Changing the type refills the records, even for the same type, so keys a dialog has set
    // itself must be set again afterwards.
    m_eSoftkeyType = type;
    InitSoftKeyData();
}

void CBaseDialog::InitSoftKeyData()
{
    // Replaces the old records with four blank ones; the default type then fills the first and
    // last, leaving 1 and 2 blank. The untranslated titles kept beside them are string literals,
    // so the stored pointers stay valid.
    m_vecSoftkey.assign(4, CSoftKeyBarData());
    m_vecDefaultTitle.clear();
    if (m_eSoftkeyType == SOFTKEY_TYPE_DEFAULT) {
        m_vecDefaultTitle = {{"Exit", QT_TRANSLATE_NOOP("BaseUI", "Back")},
                             {"Enter", QT_TRANSLATE_NOOP("BaseUI", "Enter")}};
        m_vecSoftkey[0].m_strSoftkeyAction = "Exit";
        m_vecSoftkey[0].m_strSoftkeyTitle = GetLanguageHelper()->TranslateText(QT_TRANSLATE_NOOP("BaseUI", "Back"));
        m_vecSoftkey[3].m_strSoftkeyAction = "Enter";
        m_vecSoftkey[3].m_strSoftkeyTitle = GetLanguageHelper()->TranslateText(QT_TRANSLATE_NOOP("BaseUI", "Enter"));
    }
}

bool CBaseDialog::eventFilter(QObject* watched, QEvent* event)
{
    return QDialog::eventFilter(watched, event);
}

void CBaseDialog::keyPressEvent(QKeyEvent* event)
{
    // QDialog's handling is left out altogether, so Enter does not press a default button either.
    event->ignore();
}

void CBaseDialog::Init() {}
void CBaseDialog::Uninit() {}
void CBaseDialog::UpdateWnd()
{
    update();
}
void CBaseDialog::OnFocusChanged(bool) {}
void CBaseDialog::OnReturnToIdle() {}
void CBaseDialog::SetData(void*) {}
void CBaseDialog::GetSoftkey(std::vector<CSoftKeyBarData>& keys)
{
    // The titles are updated in the caller's copy; m_vecSoftkey keeps the old ones, so the check
    // is repeated on each call. A key with the "Exit" action still titled "Back" follows the
    // language, while one the dialog has titled "Delete" keeps that.
    keys = m_vecSoftkey;
    // The host's own keys follow the language even when the dialog was made in another one.
    for (CSoftKeyBarData& key : keys) {
        for (const auto& def : m_vecDefaultTitle) {
            if (key.m_strSoftkeyAction != def.first)
                continue;
            const QString now = GetLanguageHelper()->TranslateText(def.second);
            if (key.m_strSoftkeyTitle != now && isTranslationOf(key.m_strSoftkeyTitle, def.second))
                key.m_strSoftkeyTitle = now;
        }
    }
}

bool CBaseDialog::isTranslationOf(const QString& title, const char* source)
{
    // Any language's text for the key counts; a title the dialog chose itself stays.
    return title == QLatin1String(source) || GetLanguageHelper()->IsTranslationOf(title, QString::fromUtf8(source));
}
bool CBaseDialog::IsShowTitle(TitleInfo&)
{
    return true;
}
bool CBaseDialog::ProcessTitleBarSelectAccount(int)
{
    return false;
}
void CBaseDialog::AfterShowTitle() {}
bool CBaseDialog::IsShowDsskey(bool& bExpand)
{
    // Written even though the answer is no, so the caller's variable has a definite value.
    bExpand = false;
    return false;
}
bool CBaseDialog::IsShowSoftkey()
{
    return true;
}
bool CBaseDialog::IsShowVolumeBar(int&, int&, int&, QRect&, std::string&) const
{
    return false;
}
bool CBaseDialog::IsAllowDssKeyHighlight()
{
    return true;
}
QPixmap CBaseDialog::GetCustomBackGround()
{
    return QPixmap();
}
bool CBaseDialog::OnDssKeyProcess()
{
    return false;
}
void CBaseDialog::OnRecycle() {}
bool CBaseDialog::IsReUsed() const
{
    return false;
}
QString CBaseDialog::GetWindowTitle() const
{
    return m_strWindowTitle;
}
bool CBaseDialog::IsRejectReturnToIdle(bool)
{
    // Tests bit 1 alone: flags of 3 reject the return, flags of 1 do not.
    return (m_uFlags & 0x2u) != 0;
}
bool CBaseDialog::AllowMouseEventOnKeyLock(MOUSE_EVENT_TYPE, int, int)
{
    return false;
}
bool CBaseDialog::AllowKeyPadEventOnKeyLock(int, bool)
{
    return false;
}
bool CBaseDialog::OnBackButtonClick()
{
    return false;
}
bool CBaseDialog::OnHomeButtonClick()
{
    return false;
}
bool CBaseDialog::OnAction(const QString&)
{
    return false;
}

void CBaseDialog::OnSoftKeyAction(qSoftButton* pButton)
{
    if (pButton)
        OnAction(pButton->m_strButtonName);
}

namespace CDialogFactory {
namespace {
QHash<QString, CreateFunc>& classes()
{
    // Built on first use, so a registration made from another file's static initialiser works
    // whatever the initialisation order.
    static QHash<QString, CreateFunc> s;
    return s;
}
}

void RegisterDialog(const QString& className, CreateFunc create)
{
    // Refusing a null function here lets CreateDialog call what it finds without a check.
    // Registering a name again replaces the earlier function.
    if (className.isEmpty() || !create)
        return;
    classes().insert(className, create);
}

bool IsRegistered(const QString& className)
{
    return classes().contains(className);
}

CBaseDialog* CreateDialog(const QString& className)
{
    const auto it = classes().constFind(className);
    if (it == classes().constEnd()) {
        HOST_LOG(Menu, Error, "dialog class '%s' is not registered", className.toUtf8().constData());
        return nullptr;
    }
    return it.value()();
}
}
