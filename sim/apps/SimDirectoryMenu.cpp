// phone-sim's directory menu: a new contact, deleting contacts, the groups to show, the count.
#include "sim/apps/SimDirectoryCommon.h"

#include "sim/SimLook.h"
#include "sim/apps/SimDirectory.h"

#include "BaseUI/FrameList.h"
#include "BaseUI/MenuListItem.h"
#include "BaseUI/SimpleInfoListItem.h"
#include "BaseUI/VireoStyle.h"
#include "ContactDirectory.h"
#include "ThemePictures.h"
#include "UIManager.h"

#include <functional>

namespace SimDirectory {
namespace {
// Each row that does something carries its choice as text in the property "run". OK, the Enter
// soft key and a click all end in Run, which hands that text to the callback given to Load.
class CDlgSimDirectoryMenu : public CSimListScreen, public IListItemAction
{
    Q_OBJECT
public:
    static CBaseDialog* CreateInstance() { return new CDlgSimDirectoryMenu(); }

    CDlgSimDirectoryMenu()
    {
        Sim_LightPage(this);
        m_pList = makeList(this, 6);
        m_strWindowTitle = tr_(QT_TRANSLATE_NOOP("BaseUI", "Directory Menu"));
        m_source.sink = this;
        // Four places, of which only the first and last are filled. Their action names must match
        // the strings OnAction compares with.
        m_vecSoftkey.assign(4, CSoftKeyBarData());
        m_vecSoftkey[0] = softkey("Exit", QT_TRANSLATE_NOOP("BaseUI", "Back"));
        m_vecSoftkey[3] = softkey("Enter", QT_TRANSLATE_NOOP("BaseUI", "Enter"));
    }
    // Members are destroyed before the base class, so the source is taken off the list while both
    // still exist.
    ~CDlgSimDirectoryMenu() override { m_source.SetFrameList(nullptr); }

    // Call once per dialog, before it is shown: rows are appended and never cleared. Three fixed
    // rows, the groups and the count row make the list, so 2 groups fill one page of 6 and a third
    // starts a second page.
    void Load(const std::function<void(const QString& choice)>& onChoice)
    {
        m_onChoice = onChoice;
        addIconMenu(QT_TRANSLATE_NOOP("BaseUI", "New Contact"), THEME_COMMON "menu/Directory.png",
                    QStringLiteral("new"));
        addIconMenu(QT_TRANSLATE_NOOP("BaseUI", "Delete Contacts"), THEME_COMMON "menu/Delete.png",
                    QStringLiteral("delete"));
        // An empty name after "group:" stands for all contacts.
        addMenu(tr_(QT_TRANSLATE_NOOP("BaseUI", "All Contacts")), QStringLiteral("group:"));
        CContactDirectory& dir = CContactDirectory::GetInstance();
        const QStringList groups = dir.Groups();
        // Asked after each of the two reads, so a failure in either one replaces the counts with
        // the message.
        bool failed = dir.Failed();
        for (const QString& g : groups)
            addMenu(g, QStringLiteral("group:") + g);
        auto* info = new CSimpleInfoListItem(this);
        info->SetTitle(tr_("Local Directory"));
        const int count = dir.Count();
        failed = failed || dir.Failed();
        // Not "0 contacts" for a directory that cannot be read.
        info->SetInfo(failed
                          ? tr_(QT_TRANSLATE_NOOP("BaseUI", "Directory unavailable"))
                          : tr_(QT_TRANSLATE_NOOP("BaseUI", "%1 contacts, %2 groups")).arg(count).arg(groups.size()));
        info->SetIcon(THEME_COMMON "menu/Status.png");
        info->hide();
        m_source.rows.push_back(info);
        m_source.SetFrameList(m_pList);
        m_pList->RefreshData(0);
        updateState();
    }

    void SelectionMoved() override { updateState(); }

    bool OnAction(const QString& action) override
    {
        if (action == QLatin1String("Exit")) {
            UIManager_PutPrivateDlg(this);
            return true;
        }
        if (action == QLatin1String("Enter")) {
            Run(m_pList->GetSelectItem());
            return true;
        }
        return false;
    }

    // The keys work through the list, so it takes the focus whenever the dialog gets it.
    void OnFocusChanged(bool bFocus) override
    {
        if (bFocus)
            m_pList->setFocus(Qt::OtherFocusReason);
    }

    void OnItemAction(CFrameListBase* pList, CListItem* pItem, int nAction) override
    {
        if (pList && pItem && nAction == LIST_ITEM_ACTION_CLICK) {
            // A click does not rely on the selection having moved: it selects the row and reports
            // it first. Run comes last because it puts the dialog away.
            pList->SelectByDataIndex(pItem->GetDataIndex());
            updateState();
            Run(pItem);
        }
    }

    void Run(CListItem* pItem)
    {
        if (!pItem)
            return;
        // The count row has no "run" property, which reads as an empty string, so choosing it
        // leaves the menu open.
        const QString what = pItem->property("run").toString();
        if (what.isEmpty())
            return;
        // The menu goes first: what it chose opens over the list, or changes it.
        const std::function<void(const QString&)> onChoice = m_onChoice;
        // From here on only the local copies of the choice and the callback are used, so nothing
        // depends on the dialog or its rows after it is put away.
        UIManager_PutPrivateDlg(this);
        if (onChoice)
            onChoice(what);
    }

private:
    void addIconMenu(const char* text, const char* icon, const QString& run)
    {
        auto* row = new CIconMenuListItem(this);
        row->SetMenu(tr_(text));
        row->SetIconPath(icon);
        row->setProperty("run", run);
        row->hide();
        m_source.rows.push_back(row);
    }

    // Takes finished text, unlike addIconMenu, which translates the key it is given.
    void addMenu(const QString& text, const QString& run)
    {
        auto* row = new CMenuListItem(this);
        // Translated here or a group's name: shown as it is.
        row->SetMenu(text);
        VireoStyle::SetDataText(row);
        row->setProperty("run", run);
        row->hide();
        m_source.rows.push_back(row);
    }

    // Publishes the title of the selected row. With no selection both casts give null and the
    // property becomes empty.
    void updateState()
    {
        CListItem* row = m_pList->GetSelectItem();
        QString text;
        if (auto* menu = qobject_cast<CMenuListItem*>(row))
            text = menu->GetMenu();
        else if (auto* info = qobject_cast<CSimpleInfoListItem*>(row))
            text = info->GetTitle();
        setProperty("selected", text);
    }

    CRowPages m_source;
    std::function<void(const QString&)> m_onChoice;
};
}

// The rows are loaded before the dialog goes on top, so it is first drawn complete. When false is
// returned, onChoice is never called.
bool OpenDirectoryMenu(const std::function<void(const QString& choice)>& onChoice)
{
    auto* dlg = qobject_cast<CDlgSimDirectoryMenu*>(UIManager_CreatePrivateDlg(SIM_DIRECTORY_MENU_CLASS, "", true));
    if (!dlg)
        return false;
    dlg->Load(onChoice);
    UIManager_SetTopWindow(dlg);
    UIManager_UpdateWnd(dlg);
    return true;
}

void RegisterDirectoryMenu()
{
    CDialogFactory::RegisterDialog(QStringLiteral(SIM_DIRECTORY_MENU_CLASS), &CDlgSimDirectoryMenu::CreateInstance);
}
}

#include "SimDirectoryMenu.moc"
