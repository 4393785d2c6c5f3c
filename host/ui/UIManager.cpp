#include "UIManager.h"
#include "WidgetUtility.h"

#include "AppLog.h"
#include "BaseDialog.h"
#include "MainWnd.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QVariant>

namespace {
struct Entry {
    std::string name;
    // Held as a QObject: while a dialog is being destroyed (its children going, the focus moving)
    // it is no longer a CBaseDialog, and dialog() then answers null.
    QPointer<QObject> object;
    CBaseDialog* dialog() const { return qobject_cast<CBaseDialog*>(object.data()); }
    bool shown = false; // has been set on top; created dialogs wait at the bottom until then
};

std::vector<Entry>& stack()
{
    static std::vector<Entry> s;
    return s;
}

// Drops entries whose dialog someone else destroyed.
void prune()
{
    auto& s = stack();
    for (auto it = s.begin(); it != s.end();) {
        if (!it->dialog())
            it = s.erase(it);
        else
            ++it;
    }
}

Entry* find(const CBaseDialog* d)
{
    for (Entry& e : stack())
        if (e.dialog() == d)
            return &e;
    return nullptr;
}

// Keys for any widget inside the top dialog pass the dialog's eventFilter first, as on the phone:
// the dialog decides about navigation, OK and back before the focused field sees the key.
// Focus changes of its widgets pass it too, so that it can follow them.
class KeyRouter : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject* target, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            // The top dialog follows the focus of its widgets (soft keys); it never takes the event.
            CBaseDialog* top = UIManager_GetTopWindow();
            if (top && target != top && target->isWidgetType() && isChildOf(target, top))
                top->eventFilter(target, event);
            return false;
        }
        if (event->type() == QEvent::ShortcutOverride) {
            // A popup list may close on the override of its key: the press that follows is then
            // the popup's, not the dialog's.
            QWidget* popup = QApplication::activePopupWidget();
            auto* key = static_cast<QKeyEvent*>(event);
            if (popup && isChildOf(target, popup)) {
                m_nPopupKey = key->key();
                m_ulPopupKeyTime = key->timestamp();
            }
            return false;
        }
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return false;
        if (event->type() == QEvent::KeyPress && m_nPopupKey) {
            auto* key = static_cast<QKeyEvent*>(event);
            const bool closedByOverride =
                key->key() == m_nPopupKey && key->timestamp() == m_ulPopupKeyTime && !QApplication::activePopupWidget();
            m_nPopupKey = 0;
            if (closedByOverride)
                return true;
        }
        if (!target->isWidgetType())
            return false;
        if (QApplication::activeModalWidget() && !isInsideStack(target))
            return false; // a modal box above the dialogs has the keys
        CBaseDialog* top = UIManager_GetTopWindow();
        if (top && isChildOf(target, top))
            return target == top || isInsideBox(target, top) ? false : top->eventFilter(target, event);
        if (!isInsideStack(target))
            return false;
        // A dialog that is not on top never gets keys: they go to the one the person sees.
        if (top && !m_bForwarding) {
            QWidget* focus = top->focusWidget();
            QWidget* to = focus && focus->isVisible() && isChildOf(focus, top) ? focus : top;
            auto* key = static_cast<QKeyEvent*>(event);
            QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->text(), key->isAutoRepeat(),
                           static_cast<ushort>(key->count()));
            m_bForwarding = true;
            QApplication::sendEvent(to, &copy);
            m_bForwarding = false;
        }
        return true;
    }

private:
    // A box (a dialog that is none of the stack's) shown inside a dialog takes its own keys.
    static bool isInsideBox(QObject* target, QObject* top)
    {
        for (QObject* p = target; p && p != top; p = p->parent())
            if (qobject_cast<QDialog*>(p) && !qobject_cast<CBaseDialog*>(p))
                return true;
        return false;
    }
    static bool isInsideStack(QObject* target)
    {
        for (const Entry& e : stack())
            if (e.dialog() && isChildOf(target, e.dialog()))
                return true;
        return false;
    }
    bool m_bForwarding = false;
    int m_nPopupKey = 0;
    ulong m_ulPopupKeyTime = 0;
};

bool focusIsShownInside(QWidget* focus, CBaseDialog* dlg)
{
    if (!focus || focus == dlg || !focus->isVisible() || !focus->isEnabled())
        return false;
    for (QWidget* p = focus; p; p = p->parentWidget())
        if (p == dlg)
            return true;
    return false;
}

// The top dialog takes the keyboard focus once it is shown: the widget that had it inside the
// dialog before, else the dialog's focus proxy, else where the dialog's UpdateWnd puts it.
void focusTop(CBaseDialog* dlg, QWidget* before)
{
    for (QWidget* last : {dlg->focusWidget(), before}) {
        if (focusIsShownInside(last, dlg)) {
            last->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    if (dlg->focusProxy()) {
        dlg->setFocus(Qt::OtherFocusReason);
        return;
    }
    dlg->UpdateWnd();
    if (focusIsShownInside(QApplication::focusWidget(), dlg) || focusIsShownInside(dlg->focusWidget(), dlg))
        return;
    // Else the first widget of the dialog that takes the focus, else the dialog itself.
    for (QWidget* w = dlg->nextInFocusChain(); w && w != dlg; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && focusIsShownInside(w, dlg)) {
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    dlg->setFocus(Qt::OtherFocusReason);
}

void installKeyRouter()
{
    static QPointer<KeyRouter> s_router;
    if (s_router || !QCoreApplication::instance())
        return;
    s_router = new KeyRouter(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(s_router);
}

void showOnTop(CBaseDialog* dlg)
{
    installKeyRouter();
    CMainWnd* wnd = GetMainWndInstance();
    if (!wnd)
        return;
    QWidget* area = wnd->DialogArea();
    // Only the dialogs shown in the area give way; a page shown inside another dialog stays part of it.
    for (const Entry& e : stack())
        if (e.dialog() && e.dialog() != dlg && e.dialog()->parentWidget() == area && e.dialog()->isVisible())
            e.dialog()->hide();
    // Moving the dialog into the area drops the focus it set while it was made.
    QPointer<QWidget> before = dlg->focusWidget();
    if (dlg->parentWidget() != area) {
        dlg->setParent(area, Qt::Widget);
    }
    dlg->setGeometry(0, 0, area->width(), area->height());
    if (!wnd->isVisible())
        wnd->show();
    dlg->show();
    dlg->raise();
    focusTop(dlg, before);
}
}

static void refreshChrome(CBaseDialog* pDialog);

CBaseDialog* UIManager_CreatePrivateDlg(const std::string& className, const std::string& instanceName, bool)
{
    prune();
    // A named instance lives once and is handed out again; an unnamed one is made anew each time
    // (two pages of one class must not share one dialog) and is found later by its class name.
    const std::string name = instanceName.empty() ? className : instanceName;
    if (!instanceName.empty())
        if (CBaseDialog* live = UIManager_GetPrivateDlg(name))
            return live;
    CBaseDialog* dlg = CDialogFactory::CreateDialog(QString::fromStdString(className));
    if (!dlg) {
        HOST_LOG(Menu, Error, "UIManager: cannot create %s (%s)", className.c_str(), name.c_str());
        return nullptr;
    }
    dlg->setObjectName(QString::fromStdString(name));
    dlg->setProperty("host_class", QString::fromStdString(className));
    dlg->hide();
    // Made but not yet shown: below every shown dialog, above the ones made before it.
    auto& s = stack();
    auto at = s.begin();
    while (at != s.end() && !at->shown)
        ++at;
    s.insert(at, Entry{name, dlg, false});
    dlg->Init();
    return dlg;
}

CBaseDialog* UIManager_GetPrivateDlg(const std::string& instanceName)
{
    prune();
    if (instanceName.empty())
        return nullptr;
    // Newest first: of several unnamed dialogs of one class, the last one made or shown.
    const auto& s = stack();
    for (auto it = s.rbegin(); it != s.rend(); ++it)
        if (it->name == instanceName)
            return it->dialog();
    return nullptr;
}

void UIManager_PutPrivateDlg(CBaseDialog* pDialog)
{
    prune();
    if (!pDialog)
        return;
    CBaseDialog* top = UIManager_GetTopWindow();
    auto& s = stack();
    bool found = false;
    for (auto it = s.begin(); it != s.end(); ++it) {
        if (it->dialog() == pDialog) {
            s.erase(it);
            found = true;
            break;
        }
    }
    if (!found) {
        HOST_LOG(Menu, Warning, "UIManager_PutPrivateDlg: dialog is not on the window stack");
        return;
    }
    const bool wasTop = pDialog == top;
    pDialog->Uninit();
    pDialog->hide();
    // The caller may be inside the dialog's own handler: release after the event in hand.
    pDialog->deleteLater();
    if (wasTop && !s.empty() && s.back().dialog() && s.back().shown) {
        UIManager_SetTopWindow(s.back().dialog());
        UIManager_UpdateWnd(s.back().dialog());
    } else if (s.empty() || !UIManager_GetTopWindow()) {
        if (CMainWnd* wnd = GetMainWndInstance()) {
            wnd->SetTitle(QString(), nullptr);
            wnd->DrawSoftkey(nullptr);
        }
    }
}

void UIManager_SetTopWindow(CBaseDialog* pDialog)
{
    prune();
    if (!pDialog)
        return;
    auto& s = stack();
    CBaseDialog* oldTop = UIManager_GetTopWindow();
    Entry entry{pDialog->objectName().toStdString(), pDialog, true};
    for (auto it = s.begin(); it != s.end(); ++it) {
        if (it->dialog() == pDialog) {
            entry = *it;
            entry.shown = true;
            s.erase(it);
            break;
        }
    }
    s.push_back(entry);
    showOnTop(pDialog);
    refreshChrome(pDialog);
    if (oldTop && oldTop != pDialog)
        oldTop->OnFocusChanged(false);
    if (oldTop != pDialog)
        pDialog->OnFocusChanged(true);
}

CBaseDialog* UIManager_GetTopWindow()
{
    prune();
    auto& s = stack();
    if (!s.empty() && s.back().shown)
        return s.back().dialog();
    return nullptr;
}

// Title and soft keys of the main window follow the top dialog.
static void refreshChrome(CBaseDialog* pDialog)
{
    CMainWnd* wnd = GetMainWndInstance();
    if (!wnd || pDialog != UIManager_GetTopWindow())
        return;
    TitleInfo info;
    if (pDialog->IsShowTitle(info)) {
        QString title = pDialog->GetWindowTitle();
        if (title.isEmpty())
            title = pDialog->property("host_title").toString();
        wnd->SetTitle(title, pDialog);
    }
    wnd->DrawSoftkey(pDialog);
}

void UIManager_UpdateWnd(CBaseDialog* pDialog)
{
    prune();
    if (!pDialog || !find(pDialog))
        return;
    pDialog->UpdateWnd();
    refreshChrome(pDialog);
}

std::vector<CBaseDialog*> UIManager_GetDialogStack()
{
    prune();
    std::vector<CBaseDialog*> out;
    for (const Entry& e : stack())
        out.push_back(e.dialog());
    return out;
}

void UIManager_PutAllDlg()
{
    prune();
    while (!stack().empty()) {
        CBaseDialog* d = stack().back().dialog();
        UIManager_PutPrivateDlg(d);
        prune();
    }
}
