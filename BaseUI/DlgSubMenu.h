#pragma once
// The settings dialog: a menu list on the left, the page of the selected entry on the right,
// a stack of pages opened from one another and a cache of pages kept after leaving them.
// Keys: the page shown sees each key first (CDlgBaseSubPage::eventFilter); then OK runs the
// Save soft key's action where there is one, and Back closes the page. Save and Back close the
// page on top; when no page is left, the whole sub menu closes (the person is back where it was
// opened from), not just the page.
#include "baseui_export.h"
#include "BaseUI/CDlgBaseSubPage.h"
#include "BaseDialog.h"
#include "MsgHandler.h"

#include <list>
#include <map>
#include <set>
#include <string>
#include <vector>

class CMenuView;
class qSoftButton;

struct SubMenuData {
    int iIndex = -1;
    void* pBeforeData = nullptr;
    void* pAfterData = nullptr;
    PAGE_MODE ePageMode = PAGE_MODE_NORMAL;
    std::string strMenuAction;

    SubMenuData() = default;
    SubMenuData(int index, void* before, void* after, PAGE_MODE mode, std::string action)
        : iIndex(index), pBeforeData(before), pAfterData(after), ePageMode(mode), strMenuAction(std::move(action))
    {
    }
};

// Where the menu list stands and how big its rows are.
inline const QRect MENUVIEW_GEOMETRY(QPoint(-2, -2), QPoint(254, 337));
inline const QSize MENUVIEW_ITEM_SIZE(255, 48);

class BASEUI_EXPORT CDlgSubMenu : public CBaseDialog
{
    Q_OBJECT
public:
    explicit CDlgSubMenu(QWidget* parent = nullptr);
    ~CDlgSubMenu() override;

    static CBaseDialog* CreateInstance();

    static void AddSubMenu(CDlgSubMenu* pMenu);
    static void DeleteSubMenu(CDlgSubMenu* pMenu);
    static std::vector<CDlgSubMenu*> GetSubMenuList();

    void Init() override;
    void Uninit() override;
    void UpdateWnd() override;
    void SetData(void* pData) override;
    bool IsShowVolumeBar(int& iVolume, int& iMin, int& iMax, QRect& rc, std::string& strBg) const override;
    bool OnAction(const QString& action) override;
    virtual void SetSubPage(CDlgBaseSubPage* pPage, const std::string& action, int index);
    virtual bool OnUIAction(const QString& action, void* pData);

    bool eventFilter(QObject* pTarget, QEvent* pEvent) override;

    void SetSubMenuData(const SubMenuData& data);
    void SetPageMode(PAGE_MODE eMode) { m_ePageMode = eMode; }
    PAGE_MODE GetPageMode() const { return m_ePageMode; }
    CDlgBaseSubPage* GetCurrentSubPage() const { return m_pSubPage; }
    std::string GetPageAction() const { return m_strSubMenuAction; }
    const std::string& GetCurPageAction() const { return m_strCurPageAction; }
    void SetCurrentItem(const QString& clickAction);
    void SetCurrentItem(int index);
    void SelectItemIndex(int index, bool b);
    void ConnectMenuView();
    void DisconnectMenuView();
    void ClearPageData();
    void UpdatePageMenuFromMSG();

    void SetSoftKeyBarData();
    static std::string GetIconByAction(const std::string& action);

    // Read access for the host, phone-sim and tests.
    CMenuView* GetMenuView() const { return m_pMenuView; }
    const std::list<CDlgBaseSubPage*>& GetSubPageStack() const { return m_listSubPage; }
    const std::map<std::string, CDlgBaseSubPage*>& GetCachedPages() const { return m_mapCacheDlg; }

public slots:
    void OnProcessPageAction(QString strAction);
    void OnRefreshSoftkey();
    void OnBtnBackClick();
    virtual void OnMenuViewCurrentItemChange(QString action);
    void OnSoftKeyAction(qSoftButton* pbtn) override;

protected:
    // A new language: the title, the soft keys and the menu list's entries.
    void changeEvent(QEvent* pEvent) override;
    void OnBtnSaveClick();
    bool SaveCacheDlgData();
    int ResultDiscardChange();
    void NetworkChangeToReboot();
    void OnBtnIMEClick();
    void OnBtnDeleteClick();
    void AddSoftkeyIcon(std::vector<CSoftKeyBarData>& keys);

    void PushSubPage(CDlgBaseSubPage* pPage);
    void TakeSubPage();
    void ClearSubPageStack();
    void ReleaseCacheDlg();
    void RegisterMsg();
    void UnRegisterMsg();

private:
    // The actions of OnUIAction, each once the page has declined it.
    bool OnSwitchPageAction(const QString* clicked);
    bool OnEnterAction(); // false when there is no entry to enter
    bool OnBackAction();
    bool OnNextPageAction();
    bool OnRollackPageAction();
    void connectPage(CDlgBaseSubPage* pPage);
    void disconnectPage(CDlgBaseSubPage* pPage);
    // A page that asks to be kept is detached and held in the cache; any other goes back to the host.
    void releasePage(CDlgBaseSubPage* pPage);
    // Pages destroyed elsewhere leave the stack and the cache.
    void watchPage(CDlgBaseSubPage* pPage);
    void forgetPage(CDlgBaseSubPage* pPage);
    // The title of the entry with this click action in the menu the user is in.
    QString entryTitle(const std::string& action) const;
    // The keypad's road between the page and the menu list (normal mode, a list with entries):
    // the keys of the list and the page's Up at its top and Left where the field does not use it.
    bool canWalkToMenuList() const;
    bool filterMenuListKey(QObject* pTarget, int nKey);
    bool filterPageKeyToList(QObject* pTarget, QEvent* pEvent, int nKey);
    void focusMenuList();
    void focusPage();
    // The entry of the pages open: the bottom page's action (a page opened from it keeps it).
    std::string pageEntryAction() const;
    int keyTowardList() const;

    PAGE_MODE m_ePageMode = PAGE_MODE_NORMAL;
    std::string m_strSubMenuAction;
    std::string m_strCurPageAction;
    CDlgBaseSubPage* m_pSubPage = nullptr;
    CMenuView* m_pMenuView = nullptr;
    std::map<std::string, CDlgBaseSubPage*> m_mapCacheDlg;
    std::list<CDlgBaseSubPage*> m_listSubPage;
    std::set<CDlgBaseSubPage*> m_setWatched;

    static std::vector<CDlgSubMenu*> SubMenuList;
};

BASEUI_TEST_EXPORT int OnSubMenuMsg(ETL_MsgQueueHelper::msgObject& msg);
