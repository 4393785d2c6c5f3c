#pragma once
// The full-screen main menu: an icon grid of one menu level with a back history of 20 levels.
#include "baseui_export.h"
#include "BaseDialog.h"
#include "MsgHandler.h"

#include <map>
#include <string>
#include <vector>

class CIconView;
class qSoftButton;

class BASEUI_EXPORT CDlgMenu : public CBaseDialog
{
    Q_OBJECT
public:
    static constexpr int kHistorySize = 20;

    explicit CDlgMenu(QWidget* parent = nullptr);
    ~CDlgMenu() override;

    static CBaseDialog* CreateInstance();

    bool eventFilter(QObject* pObject, QEvent* pEvent) override;
    void Init() override;
    void Uninit() override;
    void SetData(void* pData) override;
    bool OnAction(const QString& action) override;

    void InitData();
    void RegisterMsg();
    void UnRegisterMsg();
    void ClearPageData();
    void SetTitle(const QString& title);
    void BackLastTitle();
    void UpdateMenuFromMSG();

    // Read access for the host and tests.
    CIconView* GetIconView() const { return m_pIconView; }
    const std::string& GetMenuAction(int index) const;
    int GetPageIndex(int index) const;
    const std::vector<std::string>& GetTitleHistory() const { return m_vecTitle; }
    const std::string& GetCurrentAction() const { return m_strCurAction; }
    int GetLastPage() const { return m_iLastPage; }

private slots:
    void EnterMenuAction();
    void BackLastMenu();
    void OnSoftKeyAction(qSoftButton* pbtn) override;

protected:
    // A new language: the titles of the levels entered and the icons' texts.
    void changeEvent(QEvent* pEvent) override;

private:
    void loadMenu(const std::string& action);

    CIconView* m_pIconView = nullptr;
    std::string m_arrMenuAction[kHistorySize];
    int m_arrPageIndex[kHistorySize];
    std::vector<std::string> m_vecTitle;
    // The translation key of each title shown, by its text, for a change of language.
    std::map<std::string, std::string> m_mapTitleKey;
    std::string m_strCurAction;
    int m_iLastPage = 0;
    // For each entry of m_arrMenuAction, the icon entered when that level was left (-1: none):
    // going back shows it current again, so that OK enters it once more.
    int m_arrItemIndex[kHistorySize];
    struct DeepLevel {
        std::string action;
        int page;
        int item;
    };
    // Levels entered beyond the 20 of the history, with their pages: Back still goes up one level.
    std::vector<DeepLevel> m_vecDeepLevel;
    int m_iEnterPage = 0;
    int m_iEnterItem = -1;
};

// Host message handler of the main menu.
BASEUI_TEST_EXPORT int OnFromMenuMsg(ETL_MsgQueueHelper::msgObject& msg);

// Opens the main menu on the menu of `action` ("OpenMenu(menu_list.xml)").
BASEUI_EXPORT bool BaseUI_CreateMenu(std::string action, bool setTop = true);
BASEUI_EXPORT void BaseUI_DestroyMenu();
