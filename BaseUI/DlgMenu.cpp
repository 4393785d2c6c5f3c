/*
 * Shows one menu level at a time as an icon grid and keeps the way back to the top.
 * BaseUI_CreateMenu hands an action to SetData, which records the level being left;
 * EnterMenuAction runs the chosen icon's action and pushes its title; BackLastMenu takes the
 * newest record back. SetData writes the action into the first empty history slot, the same slot
 * where EnterMenuAction has already put page and icon, so the two must agree on it. Host messages
 * arrive in OnFromMenuMsg, which finds the dialog by name and may reload or leave the level.
 */
#include "BaseUI/DlgMenu.h"
#include "ThemePictures.h"

#include "BaseUI/BaseUIDefine.h"
#include "BaseUI/qIconView.h"
#include "AppLog.h"
#include "ConfigParser.h"
#include "LanguageHelper.h"
#include "MainWnd.h"
#include "MenuController.h"
#include "MsgBox.h"
#include "SettingService.h"
#include "UIManager.h"
#include "WidgetUtility.h"

#include <QEvent>
#include <QKeyEvent>

namespace {
constexpr unsigned int kMsgMenuChanged = 0xA3F; // 2623

struct MsgRange {
    unsigned int first;
    unsigned int last;
};
constexpr MsgRange kMsgRanges[] = {
    {0x71100218, 0x7110027B}, {0x71100152, 0x71100152},           {0x711001B6, 0x711001B6},
    {0x711002EE, 0x711002EE}, {kMsgMenuChanged, kMsgMenuChanged},
};
// Just these messages refresh the menu. The first range registers 0x71100218 to 0x7110027B, yet of
// those only 0x71100219 is acted on.
constexpr unsigned int kReloadIds[] = {0x71100219, 0x71100152, 0x711001B6, 0x711002EE, kMsgMenuChanged};

const char* const kAdvancedMenu = "OpenMenu(advanced_setting_list.xml)";
// GetMenuAction returns a reference, so its empty result needs an object that outlives the call.
const std::string kEmpty;
}

CDlgMenu::CDlgMenu(QWidget* parent) : CBaseDialog(parent)
{
    m_iType = 10;
    m_uFlags |= 0x1u;
    for (int& page : m_arrPageIndex)
        page = -1;
    for (int& item : m_arrItemIndex)
        item = -1;
    m_vecTitle.clear();
    SetSoftkeyType(SOFTKEY_TYPE_DEFAULT);
    InitData();
}

CDlgMenu::~CDlgMenu()
{
    UnRegisterMsg();
}

CBaseDialog* CDlgMenu::CreateInstance()
{
    return new CDlgMenu();
}

void CDlgMenu::InitData()
{
    m_strCurAction.clear();
    m_iLastPage = 0;
    for (int i = 0; i < kHistorySize; ++i) {
        m_arrMenuAction[i].clear();
        m_arrPageIndex[i] = -1;
        m_arrItemIndex[i] = -1;
    }
    RegisterMsg();
    m_pIconView = new CIconView(this);
    if (m_pIconView) {
        m_pIconView->setMatrixGrid(4, 2);
        m_pIconView->setIconSize(QSize(77, 71));
        m_pIconView->SetItemSize(QSize(200, 150));
        connect(m_pIconView, &CIconView::ItemEntered, this, &CDlgMenu::EnterMenuAction);
        // Both corners belong to a QRect, so this is 800 by 310 pixels: room for four items of 200
        // across and two of 150 down.
        m_pIconView->setGeometry(QRect(QPoint(0, 35), QPoint(799, 344)));
        m_pIconView->SetTextColor(MENU_SELECT_COLOR, MENU_UNSELECT_COLOR);
        // Navigation keys belong to the grid; keys it leaves (the back key) come back to the dialog.
        setFocusProxy(m_pIconView);
    }
    qWidgetUtility::SetBackGround(this, ThemePicture::MENU_BG, false);
    // The dialog filters its own events too, which is how eventFilter sees its Show and Hide.
    installEventFilter(this);
}

void CDlgMenu::RegisterMsg()
{
    for (const MsgRange& r : kMsgRanges)
        EtlMsgHandler_RegisterMsgHandle(r.first, r.last, OnFromMenuMsg);
}

void CDlgMenu::UnRegisterMsg()
{
    for (const MsgRange& r : kMsgRanges)
        EtlMsgHandler_UnregisterMsgHandle(r.first, r.last, OnFromMenuMsg);
}

void CDlgMenu::Init() {}

void CDlgMenu::Uninit()
{
    ClearPageData();
}

void CDlgMenu::ClearPageData()
{
    // Slot 0 is cleared as well, so the next SetData counts as a first opening unless the caller
    // puts the top action back. The titles are left alone.
    m_vecDeepLevel.clear();
    for (int i = 0; i < kHistorySize; ++i) {
        m_arrMenuAction[i].clear();
        m_arrPageIndex[i] = -1;
        m_arrItemIndex[i] = -1;
    }
    m_strCurAction.clear();
    m_iLastPage = 0;
}

const std::string& CDlgMenu::GetMenuAction(int index) const
{
    return index >= 0 && index < kHistorySize ? m_arrMenuAction[index] : kEmpty;
}

int CDlgMenu::GetPageIndex(int index) const
{
    return index >= 0 && index < kHistorySize ? m_arrPageIndex[index] : -1;
}

void CDlgMenu::changeEvent(QEvent* pEvent)
{
    CBaseDialog::changeEvent(pEvent);
    if (pEvent->type() != QEvent::LanguageChange)
        return;
    std::map<std::string, std::string> keys;
    // Titles are stored as translated text, so the old text has to lead back to its key. The first
    // title is the main menu's, and insert does not overwrite its key if another title has the
    // same text.
    keys[m_vecTitle.empty() ? std::string() : m_vecTitle.front()] = QT_TRANSLATE_NOOP("BaseUI", "Main Menu");
    for (const auto& kv : m_mapTitleKey)
        keys.insert(kv);
    m_mapTitleKey.clear();
    for (std::string& title : m_vecTitle) {
        const auto it = keys.find(title);
        if (it == keys.end())
            continue;
        title = GetLanguageHelper()->TranslateText(it->second.c_str()).toStdString();
        // Filed under the new text, since the next change of language will look it up by what is
        // shown then.
        m_mapTitleKey[title] = it->second;
    }
    if (!m_vecTitle.empty() && UIManager_GetTopWindow() == this)
        SetTitle(QString::fromStdString(m_vecTitle.back()));
}

void CDlgMenu::SetTitle(const QString& title)
{
    if (CMainWnd* wnd = GetMainWndInstance())
        wnd->SetTitle(QString::fromUtf8(title.toUtf8()), this);
}

void CDlgMenu::BackLastTitle()
{
    if (m_vecTitle.size() < 2)
        return;
    SetTitle(QString::fromUtf8(m_vecTitle[m_vecTitle.size() - 2].c_str()));
    m_vecTitle.pop_back();
}

void CDlgMenu::loadMenu(const std::string& action)
{
    MenuItemListData data = NS_MENU::CMenuController::GetInstance()->GetMenuListByClickAction(action);
    m_pIconView->clear();
    m_pIconView->LoadMenuItemData(&data);
}

void CDlgMenu::SetData(void* pData)
{
    if (!pData)
        return;
    // Copied at once: pData must point to a std::string, and BaseUI_CreateMenu passes the address
    // of its own parameter.
    const std::string action = *static_cast<const std::string*>(pData);
    const QString mainTitle = GetLanguageHelper()->TranslateText(QT_TRANSLATE_NOOP("BaseUI", "Main Menu"));
    if (m_arrMenuAction[0].empty()) {
        SetTitle(mainTitle);
        m_vecTitle.clear();
        m_vecTitle.push_back(mainTitle.toUtf8().toStdString());
        m_arrMenuAction[0] = action;
        m_strCurAction = action;
    } else if (action == m_arrMenuAction[0]) {
        // A deeper level on show gives way to the top level's icons.
        if (m_strCurAction != action && m_pIconView)
            m_pIconView->clear();
        ClearPageData();
        // The top level stays recorded, so that a level entered next still leads back to it.
        m_arrMenuAction[0] = action;
        SetTitle(mainTitle);
        m_vecTitle.clear();
        m_vecTitle.push_back(mainTitle.toUtf8().toStdString());
        m_strCurAction = action;
    } else if (action == m_strCurAction) {
        // The level shown is asked for again: nothing changes.
    } else {
        bool recorded = false;
        // What is recorded is the level being left. From top level A into B, slot 1 gets A, beside
        // the A in slot 0; from B into C, slot 2 gets B.
        for (int i = 0; i < kHistorySize; ++i) {
            if (m_arrMenuAction[i].empty()) {
                m_arrMenuAction[i] = m_strCurAction;
                recorded = true;
                break;
            }
        }
        // Slots 1 to 19 hold the first 19 levels left. The twentieth goes here, with the page and
        // icon that EnterMenuAction kept in members because no slot was free for them.
        if (!recorded)
            m_vecDeepLevel.push_back(DeepLevel{m_strCurAction, m_iEnterPage, m_iEnterItem});
        m_strCurAction = action;
    }
    if (m_pIconView && m_pIconView->count() == 0)
        loadMenu(m_strCurAction);
}

void CDlgMenu::EnterMenuAction()
{
    if (!m_pIconView)
        return;
    const QList<QListWidgetItem*> selected = m_pIconView->selectedItems();
    if (selected.isEmpty())
        return;
    auto* item = dynamic_cast<CSwitchPageListViewItem*>(selected.first());
    const std::string action = item ? item->GetClickAction().toUtf8().toStdString() : std::string();

    m_iEnterPage = m_pIconView->GetCurrentPageIndex();
    m_iEnterItem = m_pIconView->row(selected.first());
    // The slot's action is still empty here; SetData fills it if a deeper level opens. If none
    // does, the next entry overwrites this page and icon.
    for (int i = 0; i < kHistorySize; ++i) {
        if (m_arrMenuAction[i].empty()) {
            m_arrPageIndex[i] = m_iEnterPage;
            m_arrItemIndex[i] = m_iEnterItem;
            break;
        }
    }

    if (action == kAdvancedMenu) {
        const std::string user = Setting_GetUserNameByUserMode(Setting_GetUserMode());
        // While the box asks, the icon under it is not marked: its highlight would stand out
        // above the box in the selection blue of the box's own default button.
        m_pIconView->CancelItemSelect();
        m_pIconView->SetCurrentMarkShown(false);
        const int answer = MsgBox_PopupPasswordBox(QString::fromStdString(user));
        m_pIconView->SetCurrentMarkShown(true);
        if (answer != 1)
            return;
    }

    const QString title = selected.first()->data(Qt::DisplayRole).toString();
    if (auto* entry = dynamic_cast<CSwitchPageListViewItem*>(selected.first()))
        if (!entry->GetShowName().isEmpty())
            m_mapTitleKey[title.toStdString()] = entry->GetShowName().toStdString();
    // A row number can be checked against count() after DoAction; an item pointer might by then
    // belong to a cleared grid.
    const int row = m_pIconView->row(selected.first());
    m_pIconView->CancelItemSelect();
    // The title changes only when the action opened something; else the icon stays chosen.
    if (!NS_MENU::CMenuController::GetInstance()->DoAction(action)) {
        HOST_LOG(Menu, Warning, "CDlgMenu: '%s' opened nothing", action.c_str());
        if (UIManager_GetTopWindow() == this && row >= 0 && row < m_pIconView->count())
            m_pIconView->SetCurrentItem(row);
        return;
    }
    m_vecTitle.push_back(title.toUtf8().toStdString());
    if (CMainWnd* wnd = GetMainWndInstance())
        wnd->SetTitle(title, this);
}

void CDlgMenu::BackLastMenu()
{
    // An empty slot 1 means the top level is shown, so Back closes the menu. The dialog may be
    // gone after UIManager_PutPrivateDlg, so nothing of it is touched afterwards.
    if (m_arrMenuAction[1].empty() || m_vecTitle.empty()) {
        m_vecTitle.clear();
        UIManager_PutPrivateDlg(this);
        return;
    }
    int item = -1;
    if (!m_vecDeepLevel.empty()) {
        m_strCurAction = m_vecDeepLevel.back().action;
        m_iLastPage = m_vecDeepLevel.back().page;
        item = m_vecDeepLevel.back().item;
        m_vecDeepLevel.pop_back();
    } else {
        // A full history goes back from its last entry.
        int i = 1;
        // Finds the first free slot; the level to return to is in the one before it. With A, A, B
        // in slots 0 to 2, i stops at 3 and the menu returns to B; the next Back stops at 2 and
        // returns to A.
        while (i < kHistorySize && !m_arrMenuAction[i].empty())
            ++i;
        m_strCurAction = m_arrMenuAction[i - 1];
        m_arrMenuAction[i - 1].clear();
        m_iLastPage = m_arrPageIndex[i - 1];
        item = m_arrItemIndex[i - 1];
        // Slot i can still hold the page and icon of an entry that opened no deeper level. With a
        // full history i is 20, which is outside the arrays.
        if (i < kHistorySize) {
            m_arrPageIndex[i] = -1;
            m_arrItemIndex[i] = -1;
        }
        m_arrPageIndex[i - 1] = -1;
        m_arrItemIndex[i - 1] = -1;
    }
    MenuItemListData data = NS_MENU::CMenuController::GetInstance()->GetMenuListByClickAction(m_strCurAction);
    if (!m_pIconView)
        return;
    m_pIconView->clear();
    BackLastTitle();
    m_pIconView->LoadMenuItemData(&data);
    m_pIconView->ShowPage(m_iLastPage == -1 ? 0 : m_iLastPage);
    // The icon that opened the level left is current again, on the page it stands on (the page
    // left); it is not selected, so nothing is entered until OK.
    if (item >= 0 && item < m_pIconView->count() &&
        item / m_pIconView->ItemsPerPage() == m_pIconView->GetCurrentPageIndex()) {
        // With 8 icons a page, icon 10 belongs to page 10 / 8 = 1. If the grid shows a different
        // page, no icon is made current.
        m_pIconView->SetCurrentItem(item);
        m_pIconView->CancelItemSelect();
    }
}

bool CDlgMenu::OnAction(const QString& action)
{
    if (action == QLatin1String("Exit")) {
        BackLastMenu();
        return true;
    }
    if (action == QLatin1String("Enter")) {
        EnterMenuAction();
        return true;
    }
    return false;
}

void CDlgMenu::OnSoftKeyAction(qSoftButton* pbtn)
{
    if (pbtn)
        OnAction(pbtn->m_strButtonName);
}

void CDlgMenu::UpdateMenuFromMSG()
{
    HOST_LOG(Menu, Info, "CDlgMenu::UpdateMenuFromMSG MenuAction(%s)\n", m_strCurAction.c_str());
    if (m_strCurAction != "OpenMenu(directory_list.xml)" && m_strCurAction != "OpenMenu(calllog_list.xml)" &&
        m_strCurAction != "OpenMenu(menu_list.xml)")
        return;
    MenuItemListData data = NS_MENU::CMenuController::GetInstance()->GetMenuListByClickAction(m_strCurAction);
    if (!data.m_pMenuItemList) {
        HOST_LOG(Menu, Warning, "CDlgMenu::UpdateMenuFromMSG: GetMenuListByClickAction Error! point is NULL\n");
        return;
    }
    if (!m_pIconView)
        return;
    // A list of one item or none is not shown as a level: the steps after this block go up one
    // level, or close the menu when it is at the top.
    if (data.m_pMenuItemList->size() > 1) {
        m_pIconView->clear();
        m_pIconView->LoadMenuItemData(&data);
        if (!isHidden())
            update();
        return;
    }
    if (configParser_GetConfigInt("AdvancedVarEnabled") != 0)
        m_pIconView->clear();
    BackLastMenu();
}

bool CDlgMenu::eventFilter(QObject* pObject, QEvent* pEvent)
{
    if (!pObject || !pEvent)
        return false;
    if (!isChildOf(pObject, this) && !isChildOf(this, pObject))
        return CBaseDialog::eventFilter(pObject, pEvent);
    switch (pEvent->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(pEvent)->key() == Qt::Key_F13) {
            BackLastMenu();
            return true;
        }
        break;
    case QEvent::Show:
        if (pObject == this) {
            // An entry that opened another window pushed that window's title, which is dropped
            // when the menu is shown again. With only the main title there is nothing to drop.
            if (m_vecTitle.size() >= 2)
                BackLastTitle();
            setFocus(Qt::OtherFocusReason);
        }
        break;
    case QEvent::Hide:
        if (pObject == this && m_pIconView)
            m_pIconView->CancelItemSelect();
        break;
    default:
        break;
    }
    return CBaseDialog::eventFilter(pObject, pEvent);
}

int OnFromMenuMsg(ETL_MsgQueueHelper::msgObject& msg)
{
    HOST_LOG(Menu, Info, "OnFromMenuMsg MsgID(%d)\n", static_cast<int>(msg.message));
    // Looked up for each message, because the registered handler is a plain function and the menu
    // can be closed between messages.
    CBaseDialog* dlg = UIManager_GetPrivateDlg("CDlgMenu");
    auto* menu = dlg ? qobject_cast<CDlgMenu*>(dlg) : nullptr;
    if (!menu) {
        HOST_WARNING("OnFromMenuMsg Menu is inexistence");
        return 1;
    }
    for (unsigned int id : kReloadIds) {
        if (msg.message == id) {
            // This can close the menu, so the pointer is not used again.
            menu->UpdateMenuFromMSG();
            break;
        }
    }
    return 0;
}

bool BaseUI_CreateMenu(std::string action, bool setTop)
{
    // True here means only that nothing failed: when the key guard refuses the menu module, no
    // dialog is made.
    if (!keyGuard_IsEnableModuld(KEY_GUARD_MODULE_MENU, nullptr))
        return true;
    CBaseDialog* dlg = UIManager_CreatePrivateDlg("CDlgMenu", "CDlgMenu", true);
    if (!dlg)
        return false;
    dlg->SetData(&action);
    if (setTop)
        UIManager_SetTopWindow(dlg);
    UIManager_UpdateWnd(dlg);
    return true;
}

void BaseUI_DestroyMenu()
{
    if (CBaseDialog* dlg = UIManager_GetPrivateDlg("CDlgMenu"))
        UIManager_PutPrivateDlg(dlg);
}
