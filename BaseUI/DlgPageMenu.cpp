/*
 * Turns the menu list behind the page's action into numbered rows and runs the one chosen.
 * LoadPageData fetches the list and SetContent copies its entries, keeping the untranslated key of
 * each beside the translated copy. Entries, keys and rows are three sequences in the same order,
 * and GetEntryTitle and changeEvent rely on that to find a key by position. Nothing on the page is
 * saved.
 */
#include "BaseUI/DlgPageMenu.h"

#include "BaseUI/SettingMenuItem.h"
#include "BaseUI/VireoStyle.h"
#include "LanguageHelper.h"
#include "WidgetUtility.h"

#include <QEvent>
#include <QLabel>
#include <QKeyEvent>

CDlgPageMenu::CDlgPageMenu(QWidget* parent) : CDlgBaseSubPage(parent) {}

CDlgPageMenu::~CDlgPageMenu() = default;

CBaseDialog* CDlgPageMenu::CreateInstance()
{
    return new CDlgPageMenu();
}

// The argument is ignored; the level shown comes from m_strPageAction.
void CDlgPageMenu::SetData(void*) {}

bool CDlgPageMenu::LoadPageData()
{
    MenuItemListData list = NS_MENU::CMenuController::GetInstance()->GetMenuListByClickAction(m_strPageAction);
    SetContent(list.m_pMenuItemList);
    setFocus(Qt::OtherFocusReason);
    return true;
}

bool CDlgPageMenu::IsAddIcon(std::string action)
{
    // The argument only has to be non-empty; the choice depends on the page's own action.
    return !action.empty() && m_strPageAction == "OpenPage(text_message_list.xml)";
}

void CDlgPageMenu::SetContent(std::list<MenuItemData*>* pList)
{
    if (!pList)
        return;
    int n = 0;
    for (MenuItemData* entry : *pList) {
        const bool icons = IsAddIcon(m_strPageAction);
        // A null entry becomes a blank row, so that row numbers still match positions in the list.
        MenuItemData shown = entry ? *entry : MenuItemData();
        m_dequeKey.push_back(shown.m_strDisplayName);
        shown.m_strDisplayName =
            GetLanguageHelper()->TranslateText(shown.m_strDisplayName.c_str()).toUtf8().toStdString();
        // A deque leaves its elements in place when it grows at the end, so the pointer given to
        // each row below stays valid; a vector could move them.
        m_dequeEntry.push_back(shown);
        auto* row = new CSettingMenuItem(this, &m_dequeEntry.back(), icons, n, true, false);
        // Translated here, and again on a change of language: the numbered text is no key.
        if (row->GetLabel())
            VireoStyle::SetDataText(row->GetLabel());
        row->hide();
        row->setFixedHeight(47);
        m_vecItems.push_back(row);
        row->SetClickBg(m_strItemClickBg);
        ++n;
    }
    if (m_pFrameList)
        m_pFrameList->SetTotalDataCount(static_cast<int>(m_vecItems.size()));
}

bool CDlgPageMenu::OnAction(const QString& action)
{
    return NS_MENU::CMenuController::GetInstance()->DoAction(action.toUtf8().toStdString());
}

bool CDlgPageMenu::IsStatusChanged()
{
    return false;
}

bool CDlgPageMenu::SavePageData()
{
    return true;
}

bool CDlgPageMenu::GetSoftkeyData(std::vector<CSoftKeyBarData>& keys)
{
    // Only the fourth key is blanked, and only if the bar has that many; the others stay as the
    // caller set them.
    if (keys.size() > 3) {
        keys[3].m_strSoftkeyAction.clear();
        keys[3].m_strSoftkeyTitle.clear();
    }
    return true;
}

bool CDlgPageMenu::eventFilter(QObject* pTarget, QEvent* pEvent)
{
    if (!pEvent || pEvent->type() != QEvent::KeyPress || !m_pFrameList || !isChildOf(pTarget, this))
        return CDlgBaseSubPage::eventFilter(pTarget, pEvent);
    const int nKey = static_cast<QKeyEvent*>(pEvent)->key();
    const int nRows = static_cast<int>(m_vecItems.size());
    if ((nKey == Qt::Key_Up || nKey == Qt::Key_Down) && nRows > 0) {
        auto* selected = qobject_cast<CSettingItem*>(m_pFrameList->GetItemByIndex(m_pFrameList->GetSelectIndex()));
        // Without a selection the step starts from -1, just before the first row.
        const int nFrom = selected ? selected->GetDataIndex() : -1;
        SetDefaultIndex(SubPage_WrapIndex(nFrom, nRows, nKey == Qt::Key_Up ? -1 : 1));
        return true;
    }
    if (nKey == Qt::Key_Return) {
        auto* selected = qobject_cast<CSettingItem*>(m_pFrameList->GetItemByIndex(m_pFrameList->GetSelectIndex()));
        if (selected)
            OnItemAction(m_pFrameList, selected, LIST_ITEM_ACTION_CLICK);
        // Return is used up even when no row is selected.
        return true;
    }
    return CDlgBaseSubPage::eventFilter(pTarget, pEvent);
}

QString CDlgPageMenu::GetEntryTitle(const std::string& action) const
{
    // From the key: the sub menu asks while a language change goes round, perhaps before this
    // page has taken it.
    for (size_t i = 0; i < m_dequeEntry.size() && i < m_dequeKey.size(); ++i)
        if (!action.empty() && m_dequeEntry[i].m_strClickAction == action)
            return GetLanguageHelper()->TranslateText(m_dequeKey[i].c_str());
    return QString();
}

void CDlgPageMenu::changeEvent(QEvent* pEvent)
{
    CDlgBaseSubPage::changeEvent(pEvent);
    if (pEvent->type() != QEvent::LanguageChange)
        return;
    size_t i = 0;
    for (CSettingItem* row : m_vecItems) {
        if (i >= m_dequeEntry.size() || i >= m_dequeKey.size())
            break;
        // Entry and key advance even when the row is null, so later rows keep their own text. i
        // has already moved on, which is why the key is read at i - 1.
        MenuItemData& entry = m_dequeEntry[i++];
        entry.m_strDisplayName = GetLanguageHelper()->TranslateText(m_dequeKey[i - 1].c_str()).toUtf8().toStdString();
        if (!row)
            continue;
        row->SetLabText(QString::fromStdString(entry.m_strDisplayName));
        // The new text carries no number, so it has to be added again.
        row->AddIndex();
    }
}
