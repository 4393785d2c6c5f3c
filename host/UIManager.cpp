/*
 * Keeps the dialogs on one stack and shows the topmost in the main window. New dialogs wait hidden
 * at the front of the vector until UIManager_SetTopWindow moves them to its end, which is the top,
 * so shown entries stand above waiting ones. Putting the top dialog away uncovers the next shown
 * one, or clears title and softkeys if there is none. The stack does not own the dialogs: its
 * pointers turn null when one is destroyed, and the public functions prune such entries first.
 */
#include "host/UIManager.h"

#include "host/AppLog.h"
#include "host/BaseDialog.h"
#include "host/MainWnd.h"

#include <QPointer>
#include <QVariant>

namespace {
struct Entry {
    std::string name;
    QPointer<CBaseDialog> dialog;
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
        if (!it->dialog)
            it = s.erase(it);
        else
            ++it;
    }
}

Entry* find(const CBaseDialog* d)
{
    for (Entry& e : stack())
        if (e.dialog == d)
            return &e;
    return nullptr;
}

void showOnTop(CBaseDialog* dlg)
{
    CMainWnd* wnd = GetMainWndInstance();
    if (!wnd)
        return;
    QWidget* area = wnd->DialogArea();
    for (const Entry& e : stack())
        if (e.dialog && e.dialog != dlg && e.dialog->isVisible())
            e.dialog->hide();
    if (dlg->parentWidget() != area) {
        // Reparenting hides a widget, so the call to show has to come after it.
        dlg->setParent(area, Qt::Widget);
    }
    dlg->setGeometry(0, 0, area->width(), area->height());
    if (!wnd->isVisible())
        wnd->show();
    dlg->show();
    dlg->raise();
}
}

CBaseDialog* UIManager_CreatePrivateDlg(const std::string& className, const std::string& instanceName, bool)
{
    prune();
    const std::string name = instanceName.empty() ? className : instanceName;
    if (CBaseDialog* live = UIManager_GetPrivateDlg(name))
        return live;
    CBaseDialog* dlg = CDialogFactory::CreateDialog(QString::fromStdString(className));
    if (!dlg) {
        app_log(50, 3, "UIManager: cannot create %s (%s)", className.c_str(), name.c_str());
        return nullptr;
    }
    dlg->setObjectName(QString::fromStdString(name));
    dlg->setProperty("host_class", QString::fromStdString(className));
    dlg->hide();
    // Entered before Init runs, so code called from Init can already find the dialog by name. At
    // the front it leaves the current top alone.
    stack().insert(stack().begin(), Entry{name, dlg, false});
    dlg->Init();
    return dlg;
}

CBaseDialog* UIManager_GetPrivateDlg(const std::string& instanceName)
{
    prune();
    if (instanceName.empty())
        return nullptr;
    for (const Entry& e : stack())
        if (e.name == instanceName)
            return e.dialog;
    return nullptr;
}

void UIManager_PutPrivateDlg(CBaseDialog* pDialog)
{
    prune();
    if (!pDialog)
        return;
    // Asked before the entry is erased; afterwards the next dialog down would be taken for the
    // top.
    CBaseDialog* top = UIManager_GetTopWindow();
    auto& s = stack();
    bool found = false;
    for (auto it = s.begin(); it != s.end(); ++it) {
        if (it->dialog == pDialog) {
            s.erase(it);
            found = true;
            break;
        }
    }
    if (!found) {
        app_log(50, 4, "UIManager_PutPrivateDlg: dialog is not on the window stack");
        return;
    }
    const bool wasTop = pDialog == top;
    // The dialog is already off the stack, so lookups made during Uninit no longer return it.
    pDialog->Uninit();
    pDialog->hide();
    // The caller may be inside the dialog's own handler: release after the event in hand.
    pDialog->deleteLater();
    if (wasTop && !s.empty() && s.back().dialog && s.back().shown) {
        UIManager_SetTopWindow(s.back().dialog);
        UIManager_UpdateWnd(s.back().dialog);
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
    // A dialog not yet on the stack is entered under its object name; one already there keeps its
    // entry's name and just moves up.
    Entry entry{pDialog->objectName().toStdString(), pDialog, true};
    for (auto it = s.begin(); it != s.end(); ++it) {
        if (it->dialog == pDialog) {
            entry = *it;
            entry.shown = true;
            s.erase(it);
            break;
        }
    }
    s.push_back(entry);
    showOnTop(pDialog);
    if (oldTop && oldTop != pDialog)
        oldTop->OnFocusChanged(false);
    if (oldTop != pDialog)
        pDialog->OnFocusChanged(true);
}

CBaseDialog* UIManager_GetTopWindow()
{
    prune();
    auto& s = stack();
    // If the last entry was never shown, none was, because waiting dialogs are inserted below the
    // shown ones.
    if (!s.empty() && s.back().shown)
        return s.back().dialog;
    return nullptr;
}

void UIManager_UpdateWnd(CBaseDialog* pDialog)
{
    prune();
    if (!pDialog || !find(pDialog))
        return;
    // A covered dialog still refreshes its own content, but title and softkeys are drawn for the
    // top one alone.
    pDialog->UpdateWnd();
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

std::vector<CBaseDialog*> UIManager_GetDialogStack()
{
    prune();
    std::vector<CBaseDialog*> out;
    for (const Entry& e : stack())
        out.push_back(e.dialog);
    return out;
}

void UIManager_PutAllDlg()
{
    prune();
    // Works from the top down. Each pass takes one entry off, and a shown dialog underneath comes
    // up until its own turn.
    while (!stack().empty()) {
        CBaseDialog* d = stack().back().dialog;
        UIManager_PutPrivateDlg(d);
        prune();
    }
}
