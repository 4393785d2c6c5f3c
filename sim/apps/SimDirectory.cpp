// phone-sim's directory: the contact list (its edit mode deletes contacts), and what opens the
// directory's screens. The detail page and the menu are in files of their own.
#include "sim/apps/SimDirectory.h"
#include "sim/apps/SimDirectoryCommon.h"

#include "sim/SimClock.h"
#include "sim/SimLook.h"
#include "sim/apps/SimDialing.h"

#include "BaseUI/ContactBaseItem.h"
#include "BaseUI/FrameList.h"
#include "BaseUI/FrameListDelegate.h"
#include "BaseUI/FrameListTitle.h"
#include "UICommon/InputMethod/InputMethod.h"
#include "AppLog.h"
#include "BaseDialog.h"
#include "ContactDirectory.h"
#include "LanguageHelper.h"
#include "MenuController.h"
#include "MsgBox.h"
#include "UIManager.h"

#include <QPointer>
#include <QSet>

#include <climits>

using namespace SimDirectory;

namespace {
const int CONTACTS_PER_PAGE = 7;
const int RETRY_MS = 2000; // a directory that failed is read again this often

// The letters of a digit key, lower case: the Latin ones, and the Hebrew ones while the phone
// speaks Hebrew (its names are typed with them).
QString KeyLetters(int nKey)
{
    QString letters;
    IMEManager* ime = getIMEManager();
    QStringList tables{QStringLiteral("abc")};
    if (GetLanguageHelper()->GetLanguage() == QLatin1String("Hebrew"))
        tables << QStringLiteral("Hebrew");
    for (const QString& table : tables) {
        const IMEKeyMap* keys = ime ? ime->name2Keys(chReferenceStringT<char>(table.toUtf8().constData())) : nullptr;
        if (!keys)
            continue;
        const auto it = keys->find(nKey);
        if (it != keys->end()) {
            const chReferenceStringT<unsigned short>& seq = it->second.GetKeySequence();
            letters += QString::fromUtf16(reinterpret_cast<const char16_t*>(seq.c_str()), int(seq.size()));
        }
    }
    QString out;
    for (QChar c : letters)
        if (c.isLetter())
            out += c.toLower();
    return out;
}

class CDlgSimDirectory;

class CContactSource : public CFrameListDelegate, public IFrameTitleAction
{
public:
    explicit CContactSource(CDlgSimDirectory* pDlg) : m_pDlg(pDlg) {}
    void OnLoadData(CFrameListBase* pList, int nDataIndex, int nDataCount) override;
    void OnItemAction(CFrameListBase* pList, CListItem* pItem, int nAction) override;
    void OnTitleAction(QObject* pList, CFrameListTitle* pTitle, int nAction) override;
    // Past either end the list wraps by the count of its last load; the directory may have grown
    // or shrunk since (another program, an import): they read it again first.
    bool OnLastPage() override;
    bool OnFirstPage() override;

private:
    // Shows the contact in the row (a row of this page or one taken from the spares).
    void Fill(CContactBaseItem* row, const ContactListEntry& rec, int nDataIndex);

    CDlgSimDirectory* m_pDlg;
    QList<QPointer<CContactBaseItem>> m_spare; // rows off the page, hidden, for the next one
};

class CDlgSimDirectory : public CSimListScreen
{
    Q_OBJECT
public:
    static CBaseDialog* CreateInstance() { return new CDlgSimDirectory(); }

    // The source gets the dialog's pointer before the dialog is complete, which works because its
    // constructor merely stores it. The source has to be connected before SetGroup, which loads
    // the first page through it.
    CDlgSimDirectory() : m_source(this)
    {
        Sim_LightPage(this);
        m_pList = makeList(this, CONTACTS_PER_PAGE);
        m_source.SetFrameList(m_pList);
        SetGroup(QString());
    }
    // The source is a member and goes before the list, which is a child widget, so the two are
    // separated first.
    ~CDlgSimDirectory() override { m_source.SetFrameList(nullptr); }

    // Another list: it starts on its first page, at its first contact. Read when shown (a list
    // being made is read once, when it comes on top).
    void SetGroup(const QString& strGroup)
    {
        m_strGroup = strGroup;
        m_setChecked.clear();
        m_pList->SetSelectedIndex(-1);
        m_bFromTop = true;
        m_strWindowTitle = m_strGroup.isEmpty() ? tr_("Local Directory") : m_strGroup;
        SetEdit(false);
    }

    // The records of the list, from nStart; the whole count in nTotal, read with them.
    // m_bFailed tells a directory that could not be read from an empty one.
    QList<ContactListEntry> Records(int nStart, int nCount, int& nTotal) const
    {
        CContactDirectory& dir = CContactDirectory::GetInstance();
        if (m_strGroup.isEmpty()) {
            const QList<ContactListEntry> page = dir.ListEntries(nStart, nCount, &nTotal);
            m_bFailed = dir.Failed();
            return page;
        }
        const QList<ContactRecord> all = dir.ListGroup(m_strGroup);
        m_bFailed = dir.Failed();
        nTotal = all.size();
        QList<ContactListEntry> page;
        for (const ContactRecord& rec : all.mid(nStart, nCount))
            page << ContactListEntry{rec.nId, rec.strName, firstNumber(rec), rec.strPhoto};
        return page;
    }

    bool IsFailed() const { return m_bFailed; }

    // After a load: a failing directory says so (and is read again every few seconds until it
    // answers), an empty one says that.
    void ShowLoadState()
    {
        m_pList->SetNote(m_bFailed ? tr_(QT_TRANSLATE_NOOP("BaseUI", "Directory unavailable"))
                                   : tr_(QT_TRANSLATE_NOOP("BaseUI", "No contacts")));
        if (m_bFailed && !m_pRetry) {
            m_pRetry = new QObject(this);
            SimClock::After(m_pRetry, RETRY_MS, true, [this]() {
                Reload();
                redraw(this);
            });
        } else if (!m_bFailed && m_pRetry) {
            m_pRetry->deleteLater();
            m_pRetry = nullptr;
        }
    }

    bool IsEdit() const { return m_bEdit; }
    bool IsChecked(qint64 nId) const { return m_setChecked.contains(nId); }
    qint64 IdOf(CListItem* pRow) const { return m_rowIds.value(pRow, -1); }
    void SetIdOf(CListItem* pRow, qint64 nId) { m_rowIds.insert(pRow, nId); }

    void SetEdit(bool bEdit)
    {
        m_bEdit = bEdit;
        if (!m_bEdit)
            m_setChecked.clear();
        if (m_bEdit) {
            auto* title = new CFrameSelectTitle(m_pList, &m_source);
            m_pList->SetFrameListTitle(title);
            m_pSelectTitle = title;
        } else {
            m_pList->SetFrameListTitle(nullptr);
            m_pSelectTitle = nullptr;
        }
        // The rows keep their height under the title (the photos are not cut): the page holds as
        // many as fit, six where seven do not.
        const int fit = m_bEdit && m_pSelectTitle ? (m_pList->height() - m_pSelectTitle->height()) / RowHeight()
                                                  : CONTACTS_PER_PAGE;
        m_pList->SetMaxPageItemCount(qBound(1, fit, CONTACTS_PER_PAGE));
        Reload();
        UpdateSoftkeys();
    }

    // The count of the list as read with its page.
    int Total() const { return m_pList->GetTotalDataCount(); }

    // The height of a row of the list without a title: seven rows fill the list.
    int RowHeight() const { return qMax(1, m_pList->height() / CONTACTS_PER_PAGE); }
    int PerPage() const { return qMax(1, m_pList->GetMaxPageItemCount()); }

    // Loads the page again (the directory may have changed), keeping the selected place; a page
    // past the end of a directory grown shorter loads its last page (CContactSource). Not while
    // hidden: the list is read when it is shown.
    void Reload()
    {
        if (!isVisible())
            return;
        const int selected = m_bFromTop ? 0 : m_pList->GetSelectItem() ? m_pList->GetSelectItem()->GetDataIndex() : 0;
        const int start = m_bFromTop ? 0 : m_pList->GetPageDataIndex();
        m_bFromTop = false;
        m_pList->RefreshData(start - start % PerPage());
        if (m_pList->GetTotalItemCount() > 0)
            m_pList->SelectByDataIndex(qBound(m_pList->GetPageDataIndex(), selected,
                                              m_pList->GetPageDataIndex() + m_pList->GetTotalItemCount() - 1));
        updateTitle();
        updateState();
    }

    // bFromRow says that the row's mark already has its new state; otherwise it is flipped here
    // first. The set of ids then follows the mark. Without a row or outside edit mode nothing
    // happens.
    void Toggle(CContactBaseItem* row, bool bFromRow)
    {
        if (!row || !m_bEdit)
            return;
        const qint64 id = IdOf(row);
        if (!bFromRow)
            row->SetChecked(!row->IsChecked(), true);
        if (row->IsChecked())
            m_setChecked.insert(id);
        else
            m_setChecked.remove(id);
        updateTitle();
        updateState();
    }

    void CheckAll(bool bAll)
    {
        m_setChecked.clear();
        if (bAll) {
            int total = 0;
            Records(0, 0, total);
            for (const ContactListEntry& rec : Records(0, total, total))
                m_setChecked.insert(rec.nId);
        }
        for (CListItem* item : m_pList->GetListItem())
            if (auto* row = qobject_cast<CContactBaseItem*>(item))
                row->SetChecked(m_setChecked.contains(IdOf(row)), true);
        updateTitle();
        updateState();
    }

    void DeleteChecked()
    {
        if (m_setChecked.isEmpty()) {
            MsgBox_PopupMessageBox(tr_(QT_TRANSLATE_NOOP("BaseUI", "Please select contacts first!")),
                                   POPUPBOX_TYPE_NOTE, SAVED_NOTE_MS);
            return;
        }
        if (MsgBox_PopupMessageBox(tr_(QT_TRANSLATE_NOOP("BaseUI", "Delete the selected contacts?")),
                                   POPUPBOX_TYPE_QUESTION, -1) != 1)
            return;
        const QList<qint64> ids = m_setChecked.values();
        CContactDirectory& dir = CContactDirectory::GetInstance();
        if (!dir.Remove(ids)) {
            // The directory removes the ids it knows even then: keep checked only what is left.
            HOST_LOG(Menu, Error, "directory: removing %d contacts failed", int(ids.size()));
            for (qint64 id : ids) {
                ContactRecord rec;
                if (!dir.Get(id, rec))
                    m_setChecked.remove(id);
            }
            MsgBox_PopupMessageBox(tr_(QT_TRANSLATE_NOOP("BaseUI", "Delete failed!")), POPUPBOX_TYPE_ERROR, -1);
            Reload();
            return;
        }
        HOST_LOG(Menu, Info, "directory: %d contacts removed", int(ids.size()));
        SetEdit(false);
    }

    void OpenSelected()
    {
        CListItem* row = m_pList->GetSelectItem();
        if (row && !OpenContactDetail(IdOf(row)))
            Reload(); // gone or unreadable: the list shows what is there now
    }

    // Left and Right turn the page, a digit jumps to a name (not while checking contacts).
    bool ScreenKey(int nKey) override
    {
        const bool digit = nKey >= Qt::Key_0 && nKey <= Qt::Key_9;
        if (!digit)
            m_nJumpKey = 0; // another key: the next digit starts from the top again
        switch (nKey) {
        case Qt::Key_Left:
            m_pList->OnPrePage();
            updateState();
            return true;
        case Qt::Key_Right:
            m_pList->OnNextPage();
            updateState();
            return true;
        default:
            if (digit && !m_bEdit) {
                JumpByKey(nKey);
                return true;
            }
            return false;
        }
    }

    void SelectionMoved() override { updateState(); }

    bool OnAction(const QString& action) override
    {
        if (action == QLatin1String("Exit") || action == QLatin1String("Cancel")) {
            if (m_bEdit)
                SetEdit(false);
            else
                UIManager_PutPrivateDlg(this);
            return true;
        }
        if (action == QLatin1String("Enter")) {
            if (m_bEdit)
                Toggle(qobject_cast<CContactBaseItem*>(m_pList->GetSelectItem()), false);
            else
                OpenSelected();
            return true;
        }
        if (action == QLatin1String("Edit")) {
            SetEdit(true);
            return true;
        }
        if (action == QLatin1String("CheckAll")) {
            CheckAll(m_setChecked.size() < Total());
            return true;
        }
        if (action == QLatin1String("Delete")) {
            DeleteChecked();
            return true;
        }
        if (action == QLatin1String("DirMenu"))
            return openMenu();
        if (action == QLatin1String("Dial")) {
            CListItem* row = m_pList->GetSelectItem();
            ContactRecord rec;
            if (row && CContactDirectory::GetInstance().Get(IdOf(row), rec))
                Sim_CallNumber(rec.strName, firstNumber(rec));
            return true;
        }
        return false;
    }

    // A digit key: the first contact whose name begins with one of the key's letters (6: M, N, O;
    // in Hebrew also its Hebrew letters); pressed again, the next one after it, round to the top.
    // Contacts without letters (bare numbers) are passed over.
    void JumpByKey(int nKey)
    {
        const bool again = nKey == m_nJumpKey;
        m_nJumpKey = nKey;
        const QString letters = KeyLetters(nKey);
        if (letters.isEmpty())
            return;
        auto begins = [&letters](const QString& strName) {
            const QString name = strName.normalized(QString::NormalizationForm_D);
            return !name.isEmpty() && letters.contains(name.at(0).toLower());
        };
        int found = -1;
        if (m_strGroup.isEmpty()) {
            // The whole directory: only the names under the key's initials are read (a name that
            // begins with a letter has a sort key that begins with it, folded).
            CContactDirectory& dir = CContactDirectory::GetInstance();
            const qint64 after = again && m_pList->GetSelectItem() ? IdOf(m_pList->GetSelectItem()) : -1;
            found = dir.IndexOfFirst(letters, begins, after);
            m_bFailed = dir.Failed();
        } else {
            int total = 0;
            const QList<ContactListEntry> all = Records(0, INT_MAX / 2, total);
            const int from = again && m_pList->GetSelectItem() ? m_pList->GetSelectItem()->GetDataIndex() : -1;
            for (int step = 1; step <= all.size() && found < 0; ++step) {
                const int i = (from + step) % all.size();
                if (begins(all.at(i).strName))
                    found = i;
            }
        }
        if (found >= 0) {
            m_pList->RefreshData(found - found % PerPage());
            m_pList->SelectByDataIndex(found);
            updateState();
            return;
        }
        HOST_LOG(Menu, Info, "directory: no name begins with the letters of key %c", char(nKey));
    }

protected:
    // Shown again when the detail page or the menu above it goes: the directory may have changed.
    void showEvent(QShowEvent* pEvent) override
    {
        CBaseDialog::showEvent(pEvent);
        Reload();
        m_pList->setFocus(Qt::OtherFocusReason);
    }

public:
    void UpdateSoftkeys()
    {
        m_vecSoftkey.assign(4, CSoftKeyBarData());
        if (m_bEdit) {
            m_vecSoftkey[0] = softkey("Cancel", QT_TRANSLATE_NOOP("BaseUI", "Cancel"));
            m_vecSoftkey[1] = softkey("CheckAll", QT_TRANSLATE_NOOP("BaseUI", "All"));
            m_vecSoftkey[2] = softkey("Delete", QT_TRANSLATE_NOOP("BaseUI", "Delete"));
            m_vecSoftkey[3] = softkey("Enter", QT_TRANSLATE_NOOP("BaseUI", "Check"));
        } else {
            // OK opens the contact; the fourth key calls it.
            m_vecSoftkey[0] = softkey("Exit", QT_TRANSLATE_NOOP("BaseUI", "Back"));
            m_vecSoftkey[1] = softkey("DirMenu", QT_TRANSLATE_NOOP("BaseUI", "Menu"));
            m_vecSoftkey[2] = softkey("Edit", QT_TRANSLATE_NOOP("BaseUI", "Edit"));
            m_vecSoftkey[3] = softkey("Dial", QT_TRANSLATE_NOOP("BaseUI", "Dial"));
        }
        redraw(this);
    }

private:
    bool openMenu()
    {
        // What the menu chose, done on the list once the menu has closed.
        return OpenDirectoryMenu([directory = QPointer<CDlgSimDirectory>(this)](const QString& what) {
            if (what == QLatin1String("new")) {
                OpenContactDetail(-1);
            } else if (what == QLatin1String("delete")) {
                if (directory)
                    directory->SetEdit(true);
            } else if (what.startsWith(QLatin1String("group:"))) {
                if (directory)
                    directory->SetGroup(what.mid(6));
            }
            if (directory)
                redraw(directory);
        });
    }

    void updateTitle()
    {
        if (!m_pSelectTitle)
            return;
        m_pSelectTitle->SetTotalAmount(Total(), false);
        m_pSelectTitle->SetSelectAmount(m_setChecked.size(), true);
    }

    void updateState()
    {
        QStringList names;
        for (CListItem* item : m_pList->GetListItem())
            if (auto* row = qobject_cast<CContactBaseItem*>(item))
                names << row->GetTitle();
        const int total = Total();
        const int pages = qMax(1, (total + PerPage() - 1) / PerPage());
        auto* selected = qobject_cast<CContactBaseItem*>(m_pList->GetSelectItem());
        const QString shown[] = {
            names.join(QStringLiteral(", ")),
            QStringLiteral("%1/%2").arg(m_pList->GetPageDataIndex() / PerPage() + 1).arg(pages),
            selected ? selected->GetTitle() : QString(),
            QString::number(m_setChecked.size()),
            QString::number(total),
            m_bEdit ? QStringLiteral("edit") : QStringLiteral("list"),
            m_bFailed    ? QStringLiteral("unavailable")
            : total == 0 ? QStringLiteral("empty")
                         : QStringLiteral("contacts"),
            names.isEmpty() ? m_pList->GetNote() : QString(),
        };
        // Only what changed: each property set looks its name up among all of the dialog's.
        static const char* const NAMES[] = {"contacts", "page", "selected", "checked",
                                            "total",    "mode", "state",    "note"};
        static_assert(sizeof(NAMES) / sizeof(NAMES[0]) == sizeof(shown) / sizeof(shown[0]), "one name a value");
        for (size_t i = 0; i < sizeof(NAMES) / sizeof(NAMES[0]); ++i) {
            if (m_bStateShown && m_shown[i] == shown[i])
                continue;
            m_shown[i] = shown[i];
            setProperty(NAMES[i], shown[i]);
        }
        m_bStateShown = true;
    }

    friend class CContactSource;
    CContactSource m_source;
    QPointer<CFrameSelectTitle> m_pSelectTitle;
    QString m_strGroup;
    bool m_bEdit = false;
    bool m_bFromTop = true; // the next load starts at the first contact (another list)
    int m_nJumpKey = 0;     // the digit pressed last in a row of the same digit
    mutable bool m_bFailed = false;
    QPointer<QObject> m_pRetry; // lives while the directory is read again by a timer
    QSet<qint64> m_setChecked;
    QHash<const CListItem*, qint64> m_rowIds; // the contact each row shows
    QString m_shown[8];                       // the properties as last set (updateState)
    bool m_bStateShown = false;
};

void CContactSource::Fill(CContactBaseItem* row, const ContactListEntry& rec, int nDataIndex)
{
    row->SetTitle(rec.strName);
    row->SetInfo(rec.strNumber);
    row->SetIcon(rec.strPhoto.toStdString());
    row->SetId(int(rec.nId));
    m_pDlg->SetIdOf(row, rec.nId);
    // What the row reads out (and what scripts check of the rows on a page): name and number.
    row->setAccessibleName(rec.strNumber.isEmpty() ? rec.strName : rec.strName + QStringLiteral(", ") + rec.strNumber);
    row->SetEdit(m_pDlg->IsEdit());
    row->SetDetail(!m_pDlg->IsEdit());
    row->SetChecked(m_pDlg->IsChecked(rec.nId), false);
    row->SetDataIndex(nDataIndex);
    row->setFixedHeight(m_pDlg->RowHeight());
    row->update();
}

void CContactSource::OnLoadData(CFrameListBase* pList, int nDataIndex, int nDataCount)
{
    if (!pList)
        return;
    const int start = qMax(0, nDataIndex);
    int total = 0;
    const QList<ContactListEntry> records = m_pDlg->Records(start, nDataCount, total);
    // A page past the end (the directory grew shorter): its last page instead, loaded after this.
    const int lastStart = total > 0 && nDataCount > 0 ? (total - 1) / nDataCount * nDataCount : 0;
    if (start > lastStart && !m_pDlg->IsFailed()) {
        pList->RefreshData(lastStart);
        return;
    }
    pList->SetTotalDataCount(total);
    SetPageDataIndex(start);
    // A page of as many contacts as the page on screen shows them in the same rows: a page turn
    // hides, shows and makes no widget, and the list paints once with the new texts. The rows are
    // a page's and stay the list's; each shows one contact of the page, as before.
    const QList<CListItem*> onPage = pList->GetListItem();
    bool same = !records.isEmpty() && onPage.size() == records.size();
    for (CListItem* item : onPage)
        same = same && qobject_cast<CContactBaseItem*>(item);
    if (same) {
        for (int i = 0; i < records.size(); ++i) {
            auto* row = static_cast<CContactBaseItem*>(onPage.at(i));
            // Fill sets all a row shows; only a press held over the turn is left to undo.
            if (row->IsDown() || row->IsDetailDown())
                row->ClearContent();
            Fill(row, records.at(i), start + i);
        }
        // As the list's default selection does after a load that made its rows anew.
        pList->SelectByIndex(0);
        m_pDlg->ShowLoadState();
        return;
    }
    // Another number of rows (the first page, the last one, an empty list): the rows of the page
    // before take the new page's contacts, the others wait hidden.
    for (CListItem* item : onPage)
        if (auto* row = qobject_cast<CContactBaseItem*>(item))
            m_spare.append(row);
    pList->DetachAllItem(false);
    int index = start;
    for (const ContactListEntry& rec : records) {
        CContactBaseItem* row = nullptr;
        while (!row && !m_spare.isEmpty())
            row = m_spare.takeFirst();
        if (row)
            row->ClearContent();
        else
            row = new CContactBaseItem(pList, this);
        Fill(row, rec, index++);
        if (!pList->AddItem(row, false))
            row->Release();
    }
    m_pDlg->ShowLoadState();
}

bool CContactSource::OnLastPage()
{
    CFrameListBase* list = GetAttachedList();
    if (!list)
        return false;
    int total = 0;
    m_pDlg->Records(0, 0, total);
    const int next = list->GetPageDataIndex() + list->GetMaxPageItemCount();
    if (!m_pDlg->IsFailed() && next < total) {
        // Pages have come after this one: the next of them, its first row selected.
        list->RefreshData(next);
        return true;
    }
    list->SetTotalDataCount(total);
    return false;
}

bool CContactSource::OnFirstPage()
{
    if (CFrameListBase* list = GetAttachedList()) {
        int total = 0;
        m_pDlg->Records(0, 0, total);
        list->SetTotalDataCount(total);
    }
    return false;
}

void CContactSource::OnItemAction(CFrameListBase* pList, CListItem* pItem, int nAction)
{
    if (!pList || !pItem)
        return;
    switch (nAction) {
    case LIST_ITEM_ACTION_CLICK:
        pList->SelectByDataIndex(pItem->GetDataIndex());
        m_pDlg->updateState();
        break;
    case LIST_ITEM_ACTION_CHECK:
        m_pDlg->Toggle(qobject_cast<CContactBaseItem*>(pItem), true);
        break;
    case LIST_ITEM_ACTION_DETAIL:
        pList->SelectByDataIndex(pItem->GetDataIndex());
        if (!OpenContactDetail(m_pDlg->IdOf(pItem)))
            m_pDlg->Reload();
        break;
    default:
        break;
    }
}

void CContactSource::OnTitleAction(QObject*, CFrameListTitle* pTitle, int nAction)
{
    auto* title = qobject_cast<CFrameSelectTitle*>(pTitle);
    if (title && nAction == FRAME_LIST_TITLE_ACTION_CHECK)
        m_pDlg->CheckAll(title->IsCheck());
}
}

void Sim_RegisterDirectory()
{
    CDialogFactory::RegisterDialog(QStringLiteral(SIM_DIRECTORY_CLASS), &CDlgSimDirectory::CreateInstance);
    RegisterContactDetail();
    RegisterDirectoryMenu();
    NS_MENU::CMenuController::GetInstance()->SetActionRunner(
        "OpenDirectory", [](const std::string&, const std::string& argument) {
            const QString arg = QString::fromStdString(argument);
            return Sim_OpenDirectory(arg.startsWith(QLatin1String("group:")) ? arg.mid(6) : QString());
        });
}

bool Sim_OpenDirectory(const QString& strGroup)
{
    auto* dlg =
        qobject_cast<CDlgSimDirectory*>(UIManager_CreatePrivateDlg(SIM_DIRECTORY_CLASS, SIM_DIRECTORY_CLASS, true));
    if (!dlg) {
        HOST_LOG(Menu, Error, "directory: the contact list did not open");
        return false;
    }
    // The group first: the list is read once, when it comes on top (or now, when it is there).
    dlg->SetGroup(strGroup);
    UIManager_SetTopWindow(dlg);
    UIManager_UpdateWnd(dlg);
    return true;
}

#include "SimDirectory.moc"
