#pragma once
// A menu level shown as a settings page of the sub menu: one numbered menu row per entry.
#include "baseui_export.h"
#include "BaseUI/CDlgBaseSubPage.h"
#include "MenuController.h"

#include <deque>

class BASEUI_EXPORT CDlgPageMenu : public CDlgBaseSubPage
{
    Q_OBJECT
public:
    explicit CDlgPageMenu(QWidget* parent = nullptr);
    ~CDlgPageMenu() override;

    static CBaseDialog* CreateInstance();

    void SetData(void* pData) override;
    bool OnAction(const QString& action) override;
    bool LoadPageData() override;
    bool IsStatusChanged() override;
    bool SavePageData() override;
    bool GetSoftkeyData(std::vector<CSoftKeyBarData>& keys) override;
    // Up and Down move one row (across pages, wrapping), OK runs the selected entry.
    bool eventFilter(QObject* pTarget, QEvent* pEvent) override;
    // The translated display text of the entry with this click action; empty when none.
    QString GetEntryTitle(const std::string& action) const;

    void SetContent(std::list<MenuItemData*>* pList);
    bool IsAddIcon(std::string action);

protected:
    // A new language: each row's text translated again from its entry's key.
    void changeEvent(QEvent* pEvent) override;

private:
    // The rows show translated copies of the controller's entries; its records keep their keys
    // (kept here too, in the same order, for a change of language).
    std::deque<MenuItemData> m_dequeEntry;
    std::deque<std::string> m_dequeKey;
};
