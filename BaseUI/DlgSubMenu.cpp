#include "BaseUI/DlgSubMenu.h"
#include "ThemePictures.h"

#include "BaseUI/BaseUIDefine.h"
#include "BaseUI/DlgBasePopupBox.h"
#include "BaseUI/DlgPageMenu.h"
#include "BaseUI/MenuView.h"
#include "UICommon/InputMethod/InputMethod.h"
#include "AppLog.h"
#include "AppServices.h"
#include "LanguageHelper.h"
#include "MainWnd.h"
#include "MenuController.h"
#include "MsgBox.h"
#include "UIManager.h"
#include "WidgetUtility.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

#include <algorithm>

namespace {
// Registration, unregistration and the test in OnSubMenuMsg have to use the same id.
constexpr unsigned int kMsgMenuChanged = 2623;

// Not named translate(): lupdate would take the calls for QCoreApplication::translate.
QString translated(const std::string& text)
{
    return GetLanguageHelper()->TranslateText(text.c_str());
}

std::string titleOf(const std::string& action)
{
    return NS_MENU::CMenuController::GetInstance()->GetTitleByClickAction(action);
}

// Drops every cache entry that holds the page.
void eraseCachedPage(std::map<std::string, CDlgBaseSubPage*>& cache, const CDlgBaseSubPage* pPage)
{
    // A page can sit under more than one key if its page action changed between two showings, so
    // the loop goes on after a match. Erasing makes the old iterator unusable, hence the one
    // returned by erase.
    for (auto it = cache.begin(); it != cache.end();) {
        if (it->second == pPage)
            it = cache.erase(it);
        else
            ++it;
    }
}
}

// Holds plain pointers: the constructor adds the dialog and the destructor takes it out, so
// OnSubMenuMsg can reach the menus that exist.
std::vector<CDlgSubMenu*> CDlgSubMenu::SubMenuList;

CDlgSubMenu::CDlgSubMenu(QWidget* parent) : CBaseDialog(parent)
{
    m_uFlags |= 0x1u;
    qWidgetUtility::SetBackGround(this, ThemePicture::SUBMENU_BG, true);
    m_pMenuView = new CMenuView(this);
    if (m_pMenuView) {
        m_pMenuView->setGeometry(MENUVIEW_GEOMETRY);
        m_pMenuView->setMatrixGrid(1, 7);
        m_pMenuView->setGridSize(MENUVIEW_ITEM_SIZE);
        m_pMenuView->SetItemSize(MENUVIEW_ITEM_SIZE);
        m_pMenuView->SetSelectBg(QString::fromLatin1(ThemePicture::SETTING_LIST_SELECT_TOP),
                                 QString::fromLatin1(ThemePicture::SETTING_LIST_SELECT_MIDDLE),
                                 QString::fromLatin1(ThemePicture::SETTING_LIST_SELECT_BOTTOM));
        m_pMenuView->SetItemFont(qWidgetUtility::PhoneFont(m_pMenuView->font(), qWidgetUtility::TextSize::FirstLine));
        m_pMenuView->SetTextColor(Qt::white, Qt::black);
        m_pMenuView->SetItemLineShow(true);
        ConnectMenuView();
    }
    SetSoftkeyType(SOFTKEY_TYPE_DEFAULT);
    installEventFilter(this);
    AddSubMenu(this);
    RegisterMsg();
}

CDlgSubMenu::~CDlgSubMenu()
{
    // Pages that die with the dialog's children must not call back into a dialog being destroyed.
    for (CDlgBaseSubPage* page : m_setWatched)
        disconnect(page, &QObject::destroyed, this, nullptr);
    m_setWatched.clear();
    // Has to come before the test for an empty list; otherwise the last dialog would still count
    // itself and the handler would stay registered.
    DeleteSubMenu(this);
    // One registration serves every sub menu: the last one to go takes it away.
    if (SubMenuList.empty())
        UnRegisterMsg();
    // Both containers hold plain pointers, so clearing them deletes no page. Handing pages back is
    // the work of Uninit.
    m_listSubPage.clear();
    m_mapCacheDlg.clear();
}

CBaseDialog* CDlgSubMenu::CreateInstance()
{
    return new CDlgSubMenu();
}

void CDlgSubMenu::AddSubMenu(CDlgSubMenu* pMenu)
{
    if (!pMenu)
        return;
    // A dialog already listed is not added again, so one message reloads it once.
    if (std::find(SubMenuList.begin(), SubMenuList.end(), pMenu) == SubMenuList.end())
        SubMenuList.push_back(pMenu);
}

void CDlgSubMenu::DeleteSubMenu(CDlgSubMenu* pMenu)
{
    SubMenuList.erase(std::remove(SubMenuList.begin(), SubMenuList.end(), pMenu), SubMenuList.end());
}

std::vector<CDlgSubMenu*> CDlgSubMenu::GetSubMenuList()
{
    // Returned by value, so adding or removing a menu during the caller's loop does not invalidate
    // its iterators. The copy does not keep the menus alive.
    return SubMenuList;
}

void CDlgSubMenu::RegisterMsg()
{
    EtlMsgHandler_RegisterMsgHandle(kMsgMenuChanged, kMsgMenuChanged, OnSubMenuMsg);
}

void CDlgSubMenu::UnRegisterMsg()
{
    EtlMsgHandler_UnregisterMsgHandle(kMsgMenuChanged, kMsgMenuChanged, OnSubMenuMsg);
}

void CDlgSubMenu::Init() {}

void CDlgSubMenu::Uninit()
{
    // TakeSubPage works on m_pSubPage, so each round first points it at the top of the stack; the
    // pop inside TakeSubPage is what ends the loop. ReleaseCacheDlg has to follow, because pages
    // that ask to be kept have just been moved to the cache.
    while (!m_listSubPage.empty()) {
        m_pSubPage = m_listSubPage.back();
        TakeSubPage();
    }
    m_pSubPage = nullptr;
    ReleaseCacheDlg();
    ClearPageData();
}

void CDlgSubMenu::UpdateWnd()
{
    if (m_pSubPage)
        m_pSubPage->UpdateWnd();
    else if (m_pMenuView)
        m_pMenuView->setFocus(Qt::OtherFocusReason); // the keys choose an entry of the list
    else
        setFocus(Qt::OtherFocusReason);
}

void CDlgSubMenu::SetData(void* pData)
{
    // Set before the null test, so a call without data still takes the type from the page mode.
    // The mode has to be in place by now; setting it later does not change the type here.
    m_iType = m_ePageMode == PAGE_MODE_ZERO ? 13 : 11;
    if (!pData)
        return;
    const std::string action = *static_cast<const std::string*>(pData);
    m_strSubMenuAction = action;
    m_strWindowTitle.clear();
    m_strWindowTitle = translated(titleOf(action));
    SetSoftKeyBarData();
    if (m_pMenuView) {
        m_pMenuView->Clear();
        MenuItemListData list = NS_MENU::CMenuController::GetInstance()->GetMenuListByClickAction(action);
        m_pMenuView->LoadMenuItemData(&list);
        m_pMenuView->ShowPage(1);
        // The constructor sets a 1 by 7 grid: with 7 entries the scroll display stays off, with 8
        // it comes on.
        m_pMenuView->SetScrollShow(m_pMenuView->count() > 7);
    }
    ClearSubPageStack();
}

bool CDlgSubMenu::IsShowVolumeBar(int& iVolume, int& iMin, int& iMax, QRect& rc, std::string& strBg) const
{
    return m_pSubPage ? m_pSubPage->IsShowVolumeBar(iVolume, iMin, iMax, rc, strBg) : false;
}

void CDlgSubMenu::changeEvent(QEvent* pEvent)
{
    CBaseDialog::changeEvent(pEvent);
    if (pEvent->type() != QEvent::LanguageChange)
        return;
    // The children (the menu list among them) have taken their new texts before this.
    QString title;
    if (m_pSubPage)
        title = entryTitle(m_strCurPageAction);
    if (title.isEmpty() && !m_strSubMenuAction.empty())
        title = translated(titleOf(m_strSubMenuAction));
    if (!title.isEmpty())
        m_strWindowTitle = title;
    if (m_pSubPage)
        SetSoftKeyBarData();
    else
        InitSoftKeyData();
}

void CDlgSubMenu::SetSubMenuData(const SubMenuData& data)
{
    // Stores the action and mode and moves the selection, but loads nothing; the list is filled by
    // SetData or UpdatePageMenuFromMSG.
    m_strSubMenuAction = data.strMenuAction;
    m_ePageMode = data.ePageMode;
    SetCurrentItem(data.iIndex);
}

void CDlgSubMenu::SetCurrentItem(const QString& clickAction)
{
    if (m_pMenuView)
        m_pMenuView->SetCurrentItem(clickAction);
}

void CDlgSubMenu::SetCurrentItem(int index)
{
    if (m_pMenuView)
        m_pMenuView->SetCurrentItem(index);
}

void CDlgSubMenu::SelectItemIndex(int index, bool b)
{
    if (m_pSubPage)
        m_pSubPage->SetDefaultIndex(index, b);
}

void CDlgSubMenu::ConnectMenuView()
{
    // With UniqueConnection a second call adds nothing; without it one click could run the slot
    // twice.
    if (m_pMenuView)
        connect(m_pMenuView, &CSwitchPageList::ItemClicked, this, &CDlgSubMenu::OnMenuViewCurrentItemChange,
                Qt::UniqueConnection);
}

void CDlgSubMenu::DisconnectMenuView()
{
    if (m_pMenuView)
        disconnect(m_pMenuView, &CSwitchPageList::ItemClicked, this, &CDlgSubMenu::OnMenuViewCurrentItemChange);
}

void CDlgSubMenu::ClearPageData()
{
    if (m_pMenuView)
        m_pMenuView->Reset();
}

void CDlgSubMenu::UpdatePageMenuFromMSG()
{
    if (!m_pMenuView)
        return;
    m_pMenuView->Reset();
    MenuItemListData list = NS_MENU::CMenuController::GetInstance()->GetMenuListByClickAction(m_strSubMenuAction);
    m_pMenuView->LoadMenuItemData(&list);
    m_pMenuView->SetCurrentItem(0);
    // While a page is open the list keeps showing the entry of that page, not the first one.
    for (auto it = m_listSubPage.rbegin(); it != m_listSubPage.rend(); ++it) {
        // Goes from the top page down and checks the current item after each try, because a page
        // opened from a page menu may have no entry in the list. With pages A and B on the stack
        // and only A listed, B fails the check, then A matches and ends the loop.
        if (!*it)
            continue;
        const QString action = QString::fromStdString((*it)->GetPageAction());
        m_pMenuView->SetCurrentItem(action);
        const auto* cur = dynamic_cast<CSwitchPageListViewItem*>(m_pMenuView->currentItem());
        if (cur && cur->GetClickAction() == action)
            break;
    }
}

bool CDlgSubMenu::OnAction(const QString& action)
{
    return OnUIAction(action, nullptr);
}

void CDlgSubMenu::OnSoftKeyAction(qSoftButton* pbtn)
{
    if (pbtn)
        OnAction(pbtn->m_strButtonName);
}

void CDlgSubMenu::OnMenuViewCurrentItemChange(QString action)
{
    // The pointer is to this call's own copy of the string, so OnSwitchPageAction may use it only
    // until it returns and must not store it.
    OnUIAction(QStringLiteral("SwitchPage"), &action);
}

// ---- pages ----

void CDlgSubMenu::connectPage(CDlgBaseSubPage* pPage)
{
    if (!pPage)
        return;
    connect(pPage, &CDlgBaseSubPage::ProcessPageAction, this, &CDlgSubMenu::OnProcessPageAction, Qt::UniqueConnection);
    connect(pPage, &CDlgBaseSubPage::RefreshSoftkey, this, &CDlgSubMenu::OnRefreshSoftkey, Qt::UniqueConnection);
    connect(pPage, &CDlgBaseSubPage::BtnBackClick, this, &CDlgSubMenu::OnBtnBackClick, Qt::UniqueConnection);
}

void CDlgSubMenu::disconnectPage(CDlgBaseSubPage* pPage)
{
    if (!pPage)
        return;
    disconnect(pPage, &CDlgBaseSubPage::ProcessPageAction, this, &CDlgSubMenu::OnProcessPageAction);
    disconnect(pPage, &CDlgBaseSubPage::RefreshSoftkey, this, &CDlgSubMenu::OnRefreshSoftkey);
    disconnect(pPage, &CDlgBaseSubPage::BtnBackClick, this, &CDlgSubMenu::OnBtnBackClick);
}

void CDlgSubMenu::watchPage(CDlgBaseSubPage* pPage)
{
    // The set makes sure that a page shown many times gets one destroyed connection.
    // UniqueConnection cannot do this job, as Qt does not support it for lambdas.
    if (!pPage || !m_setWatched.insert(pPage).second)
        return;
    // The pointer is kept as it was while alive: the slot only compares it, never uses it.
    connect(pPage, &QObject::destroyed, this, [this, pPage]() { forgetPage(pPage); });
}

void CDlgSubMenu::forgetPage(CDlgBaseSubPage* pPage)
{
    // Taking the address out of the set also lets a later page created at the same address be
    // watched again.
    m_setWatched.erase(pPage);
    if (m_pSubPage == pPage)
        m_pSubPage = nullptr;
    m_listSubPage.remove(pPage);
    eraseCachedPage(m_mapCacheDlg, pPage);
}

void CDlgSubMenu::releasePage(CDlgBaseSubPage* pPage)
{
    if (!pPage)
        return;
    if (pPage->ShouldBeCache()) {
        // Kept: detached from the dialog and held under its page action until the cache lets it go.
        pPage->hide();
        pPage->setParent(nullptr);
        const std::string key = pPage->GetPageAction();
        if (!key.empty())
            m_mapCacheDlg[key] = pPage;
        else
            HOST_LOG(Menu, Warning, "a page to be kept has no page action; it is handed back");
        if (!key.empty())
            return;
    }
    eraseCachedPage(m_mapCacheDlg, pPage);
    UIManager_PutPrivateDlg(pPage);
}

void CDlgSubMenu::SetSubPage(CDlgBaseSubPage* pPage, const std::string& action, int index)
{
    // A page other than the shown one replaces it; the same page is just set up and shown again. A
    // null page is ignored while one is shown, and with none shown the method ends at the next
    // null test.
    if (pPage != m_pSubPage) {
        if (!pPage)
            return;
        if (m_pSubPage) {
            m_pSubPage->hide();
            disconnectPage(m_pSubPage);
        }
        m_pSubPage = pPage;
        connectPage(m_pSubPage);
    }
    if (!m_pSubPage)
        return;
    watchPage(m_pSubPage);

    // Qt hides a widget when its parent is set, which is why show() has to come later in this
    // method.
    m_pSubPage->setParent(this, Qt::Widget);
    m_pSubPage->setGeometry(RECT_SETTING_SUBPAGE);
    m_pSubPage->SetPageMode(m_ePageMode);
    // An empty action leaves m_strCurPageAction as it was, and the title lookup below then uses
    // the former action.
    if (!action.empty()) {
        m_pSubPage->SetOpenSubPageAction(action);
        m_strCurPageAction = action;
    }
    // A page that asks to be kept is held under its page action from the moment it is shown, so that
    // saving the cached pages includes it; coming back from the cache it keeps the data it holds.
    bool fromCache = false;
    // The search has to run before the insertion below. After it, each kept page would be found in
    // the map, and a new one would never get its LoadPageData call.
    for (const auto& kv : m_mapCacheDlg)
        if (kv.second == m_pSubPage)
            fromCache = true;
    if (m_pSubPage->ShouldBeCache() && !m_pSubPage->GetPageAction().empty())
        m_mapCacheDlg[m_pSubPage->GetPageAction()] = m_pSubPage;
    bool onStack = false;
    for (CDlgBaseSubPage* p : m_listSubPage)
        if (p == m_pSubPage)
            onStack = true;
    // A page uncovered by Back is still on the stack, so it is neither pushed twice nor loaded
    // again, and its unsaved input is not overwritten by a reload.
    if (!onStack) {
        PushSubPage(m_pSubPage);
        if (!fromCache)
            m_pSubPage->LoadPageData();
    }
    // Titles are tried in order: the chosen entry, then the page's own window title. If both are
    // empty the former title stays.
    QString title = entryTitle(m_strCurPageAction);
    if (title.isEmpty())
        title = m_pSubPage->GetWindowTitle();
    if (!title.isEmpty())
        m_strWindowTitle = title;
    SetSoftKeyBarData();
    UIManager_UpdateWnd(this);
    m_pSubPage->raise();
    m_pSubPage->show();
    m_pSubPage->UpdateWnd();
    // An index of 0 makes no selection here, so a page shown again is not moved to its first row
    // by this call.
    if (index > 0)
        m_pSubPage->SetDefaultIndex(index, false);
    m_pSubPage->ExtraDialogInitData();
}

QString CDlgSubMenu::entryTitle(const std::string& action) const
{
    // The entry the user chose: on a page menu of the stack below the page, else in the menu list;
    // an action that several menus share takes the title of the menu the user is in.
    for (auto it = m_listSubPage.rbegin(); it != m_listSubPage.rend(); ++it) {
        // The shown page is skipped because its entries are what it offers next, not the one that
        // led to it.
        if (*it == m_pSubPage)
            continue;
        if (auto* pageMenu = qobject_cast<CDlgPageMenu*>(*it)) {
            const QString title = pageMenu->GetEntryTitle(action);
            if (!title.isEmpty())
                return title;
        }
    }
    if (m_pMenuView) {
        for (int i = 0; i < m_pMenuView->count(); ++i) {
            auto* entry = dynamic_cast<CSwitchPageListViewItem*>(m_pMenuView->item(i));
            if (entry && entry->GetClickAction().toStdString() == action)
                return entry->data(Qt::DisplayRole).toString();
        }
    }
    // Last resort when no open menu holds the action: the title the controller has for it.
    return translated(titleOf(action));
}

void CDlgSubMenu::PushSubPage(CDlgBaseSubPage* pPage)
{
    // Null must never enter the stack. TakeSubPage returns without popping when m_pSubPage is
    // null, so the loop in Uninit would not end.
    if (pPage)
        m_listSubPage.push_back(pPage);
}

void CDlgSubMenu::TakeSubPage()
{
    if (!m_pSubPage) {
        HOST_LOG(Menu, Debug, "CDlgSubMenu::TakeSubPage (NULL == m_pSubPage)\n");
        return;
    }
    CDlgBaseSubPage* page = m_pSubPage;
    disconnectPage(page);
    page->setParent(nullptr);
    if (!m_listSubPage.empty())
        m_listSubPage.pop_back();
    m_pSubPage = nullptr;
    releasePage(page);
}

void CDlgSubMenu::ClearSubPageStack()
{
    // Works on a copy, because a page destroyed during its release calls forgetPage, which changes
    // m_listSubPage and would break a loop over it.
    const std::list<CDlgBaseSubPage*> pages = m_listSubPage;
    m_listSubPage.clear();
    for (CDlgBaseSubPage* entry : pages) {
        disconnectPage(entry);
        releasePage(entry);
    }
    m_pSubPage = nullptr;
}

void CDlgSubMenu::ReleaseCacheDlg()
{
    // Copied and cleared first for the same reason as in ClearSubPageStack. Unlike releasePage
    // this does not ask ShouldBeCache, so kept pages go back to the host too.
    const std::map<std::string, CDlgBaseSubPage*> cached = m_mapCacheDlg;
    m_mapCacheDlg.clear();
    for (const auto& kv : cached) {
        CDlgBaseSubPage* page = kv.second;
        // The shown page can be in the cache as well, since SetSubPage enters it there on showing.
        // The pointer and the stack must drop it before it is handed back.
        if (page == m_pSubPage)
            m_pSubPage = nullptr;
        m_listSubPage.remove(page);
        disconnectPage(page);
        page->setParent(nullptr);
        UIManager_PutPrivateDlg(page);
    }
}

// ---- soft keys ----

std::string CDlgSubMenu::GetIconByAction(const std::string& action)
{
    if (action == "SaveData")
        return ThemePicture::SOFTKEY_SAVE;
    if (action == "IMEDELETE")
        return ThemePicture::SOFTKEY_IME_DELETE;
    return std::string();
}

void CDlgSubMenu::AddSoftkeyIcon(std::vector<CSoftKeyBarData>& keys)
{
    // Fills in an icon only where none is set, so one chosen earlier for a slot wins.
    for (CSoftKeyBarData& key : keys)
        if (key.m_strIconPath.isEmpty())
            key.m_strIconPath = QString::fromStdString(GetIconByAction(key.m_strSoftkeyAction));
}

void CDlgSubMenu::SetSoftKeyBarData()
{
    InitSoftKeyData();
    if (!m_pSubPage)
        return;
    if (m_vecSoftkey.size() < 4)
        m_vecSoftkey.resize(4);
    m_vecSoftkey[1].m_strSoftkeyAction = "IME";
    m_vecSoftkey[2].m_strSoftkeyAction = "IMEDELETE";
    if (m_ePageMode == PAGE_MODE_NORMAL && !m_pSubPage->HasChangeableRow()) {
        // A page with nothing to change has nothing to save: no Save key, and OK saves nothing.
        m_vecSoftkey[3].InitData();
    } else if (m_ePageMode == PAGE_MODE_NORMAL) {
        m_vecSoftkey[3].m_strSoftkeyAction = "SaveData";
        m_vecSoftkey[3].m_strSoftkeyTitle = translated(QT_TRANSLATE_NOOP("BaseUI", "Save"));
    } else if (m_ePageMode == PAGE_MODE_ZERO) {
        m_vecSoftkey[3].m_strSoftkeyAction = "NextPage";
        m_vecSoftkey[3].m_strSoftkeyTitle = translated(QT_TRANSLATE_NOOP("BaseUI", "Next"));
        m_vecSoftkey[3].m_strIconPath = QString::fromLatin1(ThemePicture::SOFTKEY_ZERO_NEXT);
    }
    m_pSubPage->GetSoftkeyData(m_vecSoftkey);
    m_pSubPage->ResetSetSoftKey(m_vecSoftkey);
    // The keys are the menu list's: no field takes text.
    if (m_pMenuView && isChildOf(QApplication::focusWidget(), m_pMenuView))
        SubPage_TrimSoftKeys(m_vecSoftkey, false);
    AddSoftkeyIcon(m_vecSoftkey);
}

void CDlgSubMenu::OnRefreshSoftkey()
{
    // The key data is rebuilt before the main window draws it; without a main window the data is
    // still brought up to date.
    SetSoftKeyBarData();
    if (CMainWnd* wnd = GetMainWndInstance()) {
        wnd->DrawSoftkey(this);
        wnd->DisplayIMESoftkey(QApplication::focusWidget());
    }
}

void CDlgSubMenu::OnBtnIMEClick()
{
    if (CMainWnd* wnd = GetMainWndInstance())
        wnd->SwitchNextIMEName(QApplication::focusWidget());
}

void CDlgSubMenu::OnBtnDeleteClick()
{
    qOnBackspaceClicked(this);
}

// ---- actions ----

void CDlgSubMenu::OnProcessPageAction(QString strAction)
{
    if (!m_pSubPage || sender() != m_pSubPage)
        return;
    HOST_LOG(SubMenuAction, Info, "SubMenu::OnProcessPageAction[%s]\n", strAction.toUtf8().constData());
    if (strAction == QLatin1String("SaveData"))
        OnBtnSaveClick();
    else
        m_pSubPage->OnAction(strAction);
}

bool CDlgSubMenu::OnUIAction(const QString& action, void* pData)
{
    HOST_LOG(Menu, Info, "CDlgSubMenu::OnAction(%s)\n", action.toUtf8().constData());
    if (m_pSubPage && m_pSubPage->OnAction(action)) {
        HOST_LOG(Menu, Info, "subpage handed the strTemp[%s]\n", action.toUtf8().constData());
        return true;
    }
    if (action == QLatin1String("SwitchPage"))
        return OnSwitchPageAction(static_cast<const QString*>(pData));
    if (action == QLatin1String("Enter") && OnEnterAction())
        return true;
    // The host's first soft key carries "Exit": on a sub menu it goes back like the back key.
    if (action == QLatin1String("Back") || action == QLatin1String("Exit"))
        return OnBackAction();
    if (action == QLatin1String("SaveData")) {
        OnBtnSaveClick();
        return true;
    }
    if (action == QLatin1String("NextPage"))
        return OnNextPageAction();
    if (action == QLatin1String("RollackPage"))
        return OnRollackPageAction();
    if (action == QLatin1String("IME")) {
        OnBtnIMEClick();
        return true;
    }
    if (action == QLatin1String("IMEDELETE")) {
        OnBtnDeleteClick();
        return true;
    }
    HOST_LOG(Menu, Warning, "handleSoftKeyAction action error(%s)!\n", action.toUtf8().constData());
    return false;
}

bool CDlgSubMenu::OnSwitchPageAction(const QString* clicked)
{
    // The entry of the page already shown: the page stays as it is, changes included, and OK in the
    // list goes back to it.
    if (m_pSubPage && clicked && clicked->toStdString() == m_strCurPageAction && m_listSubPage.size() == 1) {
        if (m_pMenuView && isChildOf(QApplication::focusWidget(), m_pMenuView))
            focusPage();
        return true;
    }
    if (m_pSubPage && clicked && clicked->toStdString() != m_strCurPageAction && !m_pSubPage->ShouldBeCache() &&
        m_pSubPage->IsStatusChanged() && ResultDiscardChange() != 1) {
        DisconnectMenuView();
        if (m_pMenuView)
            m_pMenuView->RollackPreItem();
        ConnectMenuView();
        return false;
    }
    ClearSubPageStack();
    if (!clicked)
        return true;
    const std::string target = clicked->toStdString();
    const auto it = m_mapCacheDlg.find(target);
    if (it != m_mapCacheDlg.end())
        SetSubPage(it->second, target, 0);
    else
        NS_MENU::CMenuController::GetInstance()->DoAction(target);
    return true;
}

bool CDlgSubMenu::OnEnterAction()
{
    // The host's Enter key with no page open enters the current menu entry.
    if (m_pSubPage || !m_pMenuView || !m_pMenuView->currentItem())
        return false;
    auto* entry = dynamic_cast<CSwitchPageListViewItem*>(m_pMenuView->currentItem());
    if (!entry)
        return false;
    OnMenuViewCurrentItemChange(entry->GetClickAction());
    return true;
}

bool CDlgSubMenu::OnBackAction()
{
    // A changed page is never left without asking; "No" keeps it.
    if (m_pSubPage && m_ePageMode == PAGE_MODE_NORMAL && !m_pSubPage->ShouldBeCache() &&
        m_pSubPage->IsStatusChanged() && ResultDiscardChange() != 1)
        return true;
    if (m_pSubPage)
        m_pSubPage->OnBack();
    if (m_ePageMode == PAGE_MODE_NORMAL)
        OnBtnBackClick();
    else
        OnUIAction(QStringLiteral("RollackPage"), nullptr); // the page has its say first
    return true;
}

bool CDlgSubMenu::OnNextPageAction()
{
    if (m_pSubPage)
        m_pSubPage->ReturnAllEdit();
    // Pages that ask to be kept are in the cache from their first showing, so this check covers
    // the shown one too. On a refusal the stage does not change and the refused page is on screen.
    if (SaveCacheDlgData()) {
        // TakeSubPage goes first because it may put the shown page in the cache, which
        // ReleaseCacheDlg then empties.
        TakeSubPage();
        ReleaseCacheDlg();
        zero_EnterNextStage(m_strSubMenuAction, "next");
    }
    return true;
}

bool CDlgSubMenu::OnRollackPageAction()
{
    if (m_pSubPage)
        m_pSubPage->ReturnAllEdit();
    // Going back a stage neither checks nor saves: the pages are released without a SavePageData
    // call.
    TakeSubPage();
    ReleaseCacheDlg();
    m_pSubPage = nullptr;
    zero_EnterNextStage(m_strSubMenuAction, "back");
    return true;
}

void CDlgSubMenu::OnBtnSaveClick()
{
    if (!m_pSubPage)
        return;
    // Runs before the validity check and the save; keep it ahead of both.
    m_pSubPage->ReturnAllEdit();
    InputDataErrorInfo info;
    if (m_pSubPage->IsInputDataValid(info)) {
        // A failed save leaves the page open. If SaveCompleted returns false just the message is
        // left out, and the dialog still goes back.
        if (!m_pSubPage->SavePageData())
            return;
        if (m_pSubPage->SaveCompleted())
            MsgBox_PopupMessageBox(translated(QT_TRANSLATE_NOOP("BaseUI", "Success Saved!")), POPUPBOX_TYPE_NOTE, 1500);
        OnBtnBackClick();
        return;
    }
    // The field is optional: without one the error message is still shown, but the focus stays
    // where it is.
    if (info.pLineEdit) {
        m_pSubPage->SetErrorFocus(info.pLineEdit);
        info.pLineEdit->setFocus(Qt::OtherFocusReason);
    }
    MsgBox_PopupMessageBox(GetLanguageHelper()->TranslateText(info.strErrorContent), POPUPBOX_TYPE_ERROR, 1500);
}

bool CDlgSubMenu::SaveCacheDlgData()
{
    HOST_LOG(Menu, Info, "CDlgSubMenu::SaveCacheDlgData\n");
    for (const auto& kv : m_mapCacheDlg) {
        InputDataErrorInfo info;
        if (kv.second->IsInputDataValid(info))
            continue;
        // The refused page is the one shown, its entry the one chosen, its bad field the focus.
        CDlgBaseSubPage* refused = kv.second;
        SetCurrentItem(QString::fromStdString(kv.first));
        if (refused != m_pSubPage) {
            const std::string key = kv.first;
            // The page shown goes back to the cache (or the host) as on a switch of entries.
            if (m_pSubPage)
                TakeSubPage();
            SetSubPage(refused, key, 0);
        }
        if (info.pLineEdit) {
            refused->SetErrorFocus(info.pLineEdit);
            info.pLineEdit->setFocus(Qt::OtherFocusReason);
        }
        MsgBox_PopupMessageBox(GetLanguageHelper()->TranslateText(info.strErrorContent), POPUPBOX_TYPE_ERROR, -1);
        return false;
    }
    for (const auto& kv : m_mapCacheDlg)
        if (kv.second->SavePageData())
            kv.second->SaveCompleted();
    return true;
}

int CDlgSubMenu::ResultDiscardChange()
{
    return MsgBox_PopupMessageBox(translated(QT_TRANSLATE_NOOP("BaseUI", "Do you want to discard your change?")),
                                  POPUPBOX_TYPE_QUESTION, -1);
}

void CDlgSubMenu::NetworkChangeToReboot()
{
    CNetworkChangeObject* change = GetNetworkChangeObjectInstance();
    if (!change->GetNetworkChangeFlag())
        return;
    change->ClearChangeFlag();
    if (MsgBox_PopupMessageBox(
            translated(QT_TRANSLATE_NOOP(
                "BaseUI", "Network configuration has changed, shall become effective after the restart?")),
            POPUPBOX_TYPE_QUESTION, -1) == 1)
        sysreboot();
}

void CDlgSubMenu::OnBtnBackClick()
{
    NetworkChangeToReboot();
    // With A and B on the stack, B is taken off and A is shown again without a reload. With A
    // alone, or no page at all, the stack ends up empty and the dialog itself goes back to the
    // host.
    TakeSubPage();
    if (m_listSubPage.empty()) {
        SetSubPage(nullptr, "", 0);
        // The host has the dialog from here on, so no member is used afterwards, neither here nor
        // in OnBackAction and OnBtnSaveClick. Keep new code ahead of this call.
        UIManager_PutPrivateDlg(this);
        return;
    }
    CDlgBaseSubPage* top = m_listSubPage.back();
    SetSubPage(top, top->GetPageAction(), 0);
}

// ---- keys ----

bool CDlgSubMenu::eventFilter(QObject* pTarget, QEvent* pEvent)
{
    if (!pTarget || !pEvent)
        return false;
    if (pEvent->type() == QEvent::FocusIn || pEvent->type() == QEvent::FocusOut) {
        // The page's fields report focus changes to the page (its soft keys); the page's own
        // events already reach its filter. The page is found from the field, so that a page being
        // destroyed (no longer a page) is left alone.
        for (QObject* p = pTarget->parent(); p && p != this; p = p->parent()) {
            auto* page = qobject_cast<CDlgBaseSubPage*>(p);
            if (page && page == m_pSubPage) {
                page->eventFilter(pTarget, pEvent);
                break;
            }
        }
        return false;
    }
    if (pEvent->type() != QEvent::KeyPress || !isChildOf(pTarget, this))
        return false;
    const int key = static_cast<QKeyEvent*>(pEvent)->key();
    if (m_pMenuView && isChildOf(pTarget, m_pMenuView) && m_pSubPage && canWalkToMenuList())
        return filterMenuListKey(pTarget, key);
    if (m_pSubPage && canWalkToMenuList() && isChildOf(pTarget, m_pSubPage) &&
        filterPageKeyToList(pTarget, pEvent, key))
        return true;
    if (m_ePageMode == PAGE_MODE_ZERO && key == Qt::Key_Return) {
        if (CDlgBasePopupBox::GetModalDialogTotal() != 0)
            return false;
        // OK in an open combo list picks the entry and closes the list; the stage stays.
        if (auto* combo = qobject_cast<QComboBox*>(m_pSubPage ? m_pSubPage->focusWidget() : nullptr))
            if (combo->view() && combo->view()->isVisible())
                return false;
        OnAction(QStringLiteral("NextPage"));
        return true;
    }
    if (key == Qt::Key_Return) {
        if (m_pSubPage && m_pSubPage->eventFilter(pTarget, pEvent))
            return true;
        if (MsgBox_GetPopupBoxCount() == 0) {
            for (const CSoftKeyBarData& k : m_vecSoftkey) {
                if (k.m_strSoftkeyAction == "SaveData") {
                    OnUIAction(QStringLiteral("SaveData"), nullptr);
                    return true;
                }
            }
        }
        return m_pSubPage ? m_pSubPage->eventFilter(pTarget, pEvent) : false;
    }
    if (key == Qt::Key_F13) {
        if (m_pSubPage && m_pSubPage->eventFilter(pTarget, pEvent))
            return true;
        OnAction(QStringLiteral("Back"));
        return true;
    }
    return m_pSubPage ? m_pSubPage->eventFilter(pTarget, pEvent) : false;
}

// ---- the road between page and menu list ----

bool CDlgSubMenu::canWalkToMenuList() const
{
    // In the first-start setup OK and the list belong to the stage.
    return m_ePageMode == PAGE_MODE_NORMAL && m_pMenuView && m_pMenuView->count() > 0 && m_pMenuView->isVisible();
}

int CDlgSubMenu::keyTowardList() const
{
    // The key that points at the list from the page: Left while the list stands left of the page
    // (a right-to-left screen may put it on the right).
    if (m_pMenuView && m_pSubPage && m_pMenuView->geometry().center().x() > m_pSubPage->geometry().center().x())
        return Qt::Key_Right;
    return Qt::Key_Left;
}

std::string CDlgSubMenu::pageEntryAction() const
{
    return m_listSubPage.empty() || !m_listSubPage.front() ? m_strCurPageAction
                                                           : m_listSubPage.front()->GetPageAction();
}

bool CDlgSubMenu::filterMenuListKey(QObject*, int nKey)
{
    // Up, Down and OK are the list's own; the key away from the list goes back to the page.
    if (nKey == Qt::Key_F13) {
        OnAction(QStringLiteral("Back"));
        return true;
    }
    if (nKey == (keyTowardList() == Qt::Key_Left ? Qt::Key_Right : Qt::Key_Left)) {
        focusPage();
        return true;
    }
    if (nKey == keyTowardList())
        return true;
    return false;
}

bool CDlgSubMenu::filterPageKeyToList(QObject* pTarget, QEvent* pEvent, int nKey)
{
    if (nKey == Qt::Key_Up) {
        if (!m_pSubPage->IsAtTop())
            return false;
        focusMenuList();
        return true;
    }
    if (nKey != keyTowardList())
        return false;
    // Combo boxes and check boxes take Left and Right for their values.
    if (m_pSubPage->eventFilter(pTarget, pEvent))
        return true;
    QWidget* focus = QApplication::focusWidget();
    if (auto* edit = qobject_cast<QLineEdit*>(focus)) {
        // The end of the text that lies towards the list: its start for text running away from the list.
        const bool towardStart = (edit->layoutDirection() == Qt::LeftToRight) == (keyTowardList() == Qt::Key_Left);
        const bool atStart = towardStart ? edit->cursorPosition() == 0 : edit->cursorPosition() == edit->text().size();
        if (!atStart || edit->hasSelectedText() || qIsPreedit(edit))
            return false; // the key moves the cursor
    } else if (auto* text = qobject_cast<QTextEdit*>(focus)) {
        if (!text->textCursor().atStart() || qIsPreedit(text))
            return false;
    } else if (focus && isChildOf(focus, m_pSubPage) && focus->isEnabled() && !qobject_cast<QLabel*>(focus) &&
               !qobject_cast<CListItem*>(focus) && !qobject_cast<CFrameListBase*>(focus)) {
        return false; // a field of the page's own kind: the key is its
    }
    focusMenuList();
    return true;
}

void CDlgSubMenu::focusMenuList()
{
    if (!m_pMenuView)
        return;
    // The list shows the entry of the pages open as its current one.
    const QListWidgetItem* current = m_pMenuView->currentItem();
    if (!current || m_pMenuView->isRowHidden(m_pMenuView->row(current))) {
        DisconnectMenuView();
        m_pMenuView->SetCurrentItem(QString::fromStdString(pageEntryAction()));
        if (!m_pMenuView->currentItem())
            m_pMenuView->SetCurrentItem(0);
        ConnectMenuView();
    }
    m_pMenuView->setFocus(Qt::OtherFocusReason);
    OnRefreshSoftkey();
}

void CDlgSubMenu::focusPage()
{
    if (!m_pSubPage)
        return;
    // The list's current entry goes back to the page's entry: the page shown is what it names.
    if (m_pMenuView) {
        DisconnectMenuView();
        m_pMenuView->SetCurrentItem(QString::fromStdString(pageEntryAction()));
        ConnectMenuView();
    }
    QWidget* last = m_pSubPage->focusWidget();
    if (last && last != m_pSubPage && last->isVisible() && isChildOf(last, m_pSubPage))
        last->setFocus(Qt::OtherFocusReason);
    else
        m_pSubPage->UpdateWnd();
    OnRefreshSoftkey();
}

int OnSubMenuMsg(ETL_MsgQueueHelper::msgObject& msg)
{
    HOST_LOG(Menu, Info, "OnSubMenuMsg MsgID(%d)\n", static_cast<int>(msg.message));
    if (msg.message == kMsgMenuChanged) {
        for (CDlgSubMenu* menu : CDlgSubMenu::GetSubMenuList()) {
            if (!menu) {
                ETL_TraceHelper::etlWarningMessage("OnSubMenuMsg Menu is inexistence", "CDlgSubMenu", __LINE__);
                continue;
            }
            menu->UpdatePageMenuFromMSG();
        }
    }
    return 0;
}
