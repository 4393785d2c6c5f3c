// The pages are written as a phone application writes them: derived from the library's page base,
// the rows handed to AddWidget, the contacts read from and saved to the host's contact directory.
#include "DirectoryPages.h"

#include "BaseUI/CDlgBaseSubPage.h"
#include "BaseUI/DlgSubMenu.h"
#include "BaseUI/TreeItem.h"
#include "BaseUI/TreeList.h"
#include "BaseUI/TreeListDelegate.h"
#include "BaseUI/modBaseUI.h"
#include "TalkUI/SearchWidget.h"
#include "UICommon/InputMethod/InputMethod.h"
#include "host/ConfigParser.h"
#include "host/ContactDirectory.h"
#include "host/LanguageHelper.h"
#include "host/MainWnd.h"
#include "host/ThemePictures.h"
#include "host/UIManager.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

namespace {

// Defines four pages and the calls that register and start them. Each page makes its widgets on
// the first LoadPageData and reuses them after that, while further overrides report whether the
// input has changed, is valid and could be saved. Contacts are read and written through
// CContactDirectory, the forward number through the configuration parser. The list page hands a
// contact's id to the contact page by pointer. Directory_Start registers the pages before it makes
// the menu that leads to them.
QWidgetPair row(const char* label, QWidget* widget)
{
    QWidgetPair pair;
    pair.strLabel = GetLanguageHelper()->TranslateText(label);
    pair.pWidget = widget;
    return pair;
}

// The type is tested before the cast, because only a key event may be treated as a QKeyEvent.
bool isKeyPress(QEvent* event, int key)
{
    return event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == key;
}

// Numbers come back as stored ("+1 39 2387 6412"): what the keypad dials is the digits, * and #,
// with a leading +.
QString dialable(const QString& number)
{
    // A plus is kept only while nothing else has been: "+1 39 2387 6412" gives "+13923876412", and
    // "12+3" gives "123".
    QString out;
    for (const QChar c : number)
        if (c.isDigit() || c == QLatin1Char('*') || c == QLatin1Char('#') || (c == QLatin1Char('+') && out.isEmpty()))
            out += c;
    return out;
}

// Read-only pages: Back only, no Save (OK then reaches the page's own widgets).
void backOnly(std::vector<CSoftKeyBarData>& keys)
{
    // Key 0 keeps what it held and the others turn blank. The vector keeps its length, and an
    // empty one is left alone.
    for (size_t i = 1; i < keys.size(); ++i)
        keys[i] = CSoftKeyBarData();
}

// "anywhere_Edit": one contact: name, numbers, group and ring tone; saved back to the directory.
class CContactPage : public CDlgBaseSubPage
{
    Q_OBJECT
public:
    // Directory_RegisterPages registers this function by its address; each call makes a new page
    // without a parent.
    static CBaseDialog* CreateInstance() { return new CContactPage(); }

    // The contact's id, from the list that opens the page.
    void BeforeSetSubPage(void* pData) override
    {
        // pData has to point to a qint64, as m_nOpenId of the list page does; a null pointer
        // leaves m_record as it is.
        if (pData)
            CContactDirectory::GetInstance().Get(*static_cast<const qint64*>(pData), m_record);
        m_strWindowTitle = m_record.strName;
    }

    bool LoadPageData() override
    {
        // The widgets are made once. The lines after this block run on each load and put the
        // values of m_record back, over anything typed and not saved.
        if (!m_pName) {
            m_pName = new QLineEdit(this);
            m_pName->setMaxLength(64);
            qInstallIME(m_pName, "Abc,abc,ABC,123");
            m_pOffice = new QLineEdit(this);
            m_pOffice->setMaxLength(32);
            qInstallIME(m_pOffice, "123");
            m_pMobile = new QLineEdit(this);
            m_pMobile->setMaxLength(32);
            qInstallIME(m_pMobile, "123");
            m_pGroup = new QComboBox(this);
            // The entry's data is an empty string, and Edited() reads the data, so the translated
            // word never reaches the directory.
            m_pGroup->addItem(GetLanguageHelper()->TranslateText("None"), QString());
            for (const QString& group : CContactDirectory::GetInstance().Groups())
                m_pGroup->addItem(group, group); // data: shown as stored
            m_pRingtone = new QComboBox(this);
            for (const char* tone : {"Default", "Ring1.wav", "Ring2.wav", "Ring3.wav"})
                m_pRingtone->addItem(QString::fromLatin1(tone), QString::fromLatin1(tone));
            m_vecWidgetPair = {row("Name", m_pName), row("Office Number", m_pOffice), row("Mobile Number", m_pMobile),
                               row("Group", m_pGroup), row("Ring Tone", m_pRingtone)};
            AddWidget(m_vecWidgetPair);
        }
        m_pName->setText(m_record.strName);
        m_pOffice->setText(m_record.strOfficeNumber);
        m_pMobile->setText(m_record.strMobileNumber);
        // findData gives -1 for a value that is not in the list, which qMax turns into the first
        // entry: None here, Default for the ring tone.
        m_pGroup->setCurrentIndex(qMax(0, m_pGroup->findData(m_record.strGroup)));
        m_pRingtone->setCurrentIndex(qMax(0, m_pRingtone->findData(m_record.strRingtone)));
        return true;
    }

    bool IsStatusChanged() override
    {
        ReturnAllEdit();
        // Edited() trims the name, so for a name stored without outer spaces, adding some does not
        // count as a change.
        return Edited().strName != m_record.strName || Edited().strOfficeNumber != m_record.strOfficeNumber ||
               Edited().strMobileNumber != m_record.strMobileNumber || Edited().strGroup != m_record.strGroup ||
               Edited().strRingtone != m_record.strRingtone;
    }

    bool IsInputDataValid(InputDataErrorInfo& info) override
    {
        // As numbers are stored: digits, * and #, a leading +, and the usual separators.
        static const QRegularExpression number(QStringLiteral("^\\+?[0-9*#() ./-]*$"));
        // Trimmed first, so a name of nothing but spaces is refused too.
        if (m_pName->text().trimmed().isEmpty()) {
            info.strErrorContent = QStringLiteral("Name cannot be empty!");
            info.pLineEdit = m_pName;
            return false;
        }
        // The pattern accepts empty text, so both numbers may be left out. "+39 (02) 55-1" passes;
        // "12a" and "1+2" do not. The first field that fails is the one reported.
        for (QLineEdit* edit : {m_pOffice, m_pMobile}) {
            if (!number.match(edit->text()).hasMatch()) {
                info.strErrorContent = QStringLiteral("Invalid number!");
                info.pLineEdit = edit;
                return false;
            }
        }
        return true;
    }

    bool SavePageData() override
    {
        const ContactRecord edited = Edited();
        if (!CContactDirectory::GetInstance().Update(edited))
            return false; // logged by the directory; the page stays with what was typed
        // Replaced only after the directory has accepted the update, so after a failed save
        // IsStatusChanged still sees the difference.
        m_record = edited;
        return true;
    }

private:
    ContactRecord Edited() const
    {
        // Starts from the loaded record, so the id and whatever the page does not show go back to
        // the directory unchanged.
        ContactRecord rec = m_record;
        rec.strName = m_pName->text().trimmed();
        rec.strOfficeNumber = m_pOffice->text();
        rec.strMobileNumber = m_pMobile->text();
        rec.strGroup = m_pGroup->currentData().toString();
        rec.strRingtone = m_pRingtone->currentData().toString();
        return rec;
    }

    ContactRecord m_record;
    QLineEdit* m_pName = nullptr;
    QLineEdit* m_pOffice = nullptr;
    QLineEdit* m_pMobile = nullptr;
    QComboBox* m_pGroup = nullptr;
    QComboBox* m_pRingtone = nullptr;
};

// "anywhere": the first contacts by name, a row each (name, number); OK opens the contact.
class CContactListPage : public CDlgBaseSubPage
{
    Q_OBJECT
public:
    static CBaseDialog* CreateInstance() { return new CContactListPage(); }

    bool LoadPageData() override
    {
        // Both vectors grow together, so index i means the same row in each, and Fill and
        // eventFilter count on that. The number of rows is fixed, however few contacts there are.
        if (m_vecNumbers.empty()) {
            for (int i = 0; i < DIRECTORY_LIST_SIZE; ++i) {
                auto* number = new QLineEdit(this);
                number->setReadOnly(true);
                m_vecNumbers.push_back(number);
                m_vecWidgetPair.push_back(row("", number));
            }
        }
        Fill();
        AddWidget(m_vecWidgetPair);
        return true;
    }
    bool IsStatusChanged() override { return false; }
    bool SavePageData() override { return true; }
    bool GetSoftkeyData(std::vector<CSoftKeyBarData>& keys) override
    {
        backOnly(keys);
        return true;
    }

    // Back from a contact: its new name and number show.
    void UpdateWnd() override
    {
        // Fill writes the numbers straight into the line edits, but labels reach the page through
        // AddWidget, so the rows are laid out again only when a label changed.
        if (!m_vecNumbers.empty() && Fill()) {
            MakeReadyForRelayout();
            AddWidget(m_vecWidgetPair);
        }
        CDlgBaseSubPage::UpdateWnd();
    }

    bool eventFilter(QObject* pTarget, QEvent* pEvent) override
    {
        if (isKeyPress(pEvent, Qt::Key_Return)) {
            for (size_t i = 0; i < m_vecNumbers.size(); ++i) {
                // A row beyond the last contact has no id, so OK on it opens nothing here and goes
                // on to the base class.
                if (m_vecNumbers[i]->hasFocus() && i < m_vecIds.size()) {
                    // Kept in a member because its address goes into the page data: it stays valid
                    // after this handler returns, as a local would not.
                    m_nOpenId = m_vecIds[i];
                    BaseUI_CreateSubPage(
                        SubMenuData(0, &m_nOpenId, nullptr, PAGE_MODE_NORMAL, "OpenSubPage(anywhere_Edit)"));
                    return true;
                }
            }
        }
        return CDlgBaseSubPage::eventFilter(pTarget, pEvent);
    }

private:
    // True when a label changed.
    bool Fill()
    {
        const QList<ContactRecord> contacts = CContactDirectory::GetInstance().List(0, DIRECTORY_LIST_SIZE);
        m_vecIds.clear();
        bool changed = false;
        for (int i = 0; i < m_vecWidgetPair.size(); ++i) {
            // Past the end of the list, value returns a default record. With three contacts, rows
            // 0 to 2 are filled, the others are emptied and disabled, and m_vecIds has three
            // entries, each at its row's index.
            const ContactRecord rec = contacts.value(i);
            const QString label = rec.strName;
            changed = changed || m_vecWidgetPair[i].strLabel != label;
            m_vecWidgetPair[i].strLabel = label; // names are data: never translated
            m_vecNumbers[size_t(i)]->setText(rec.strOfficeNumber.isEmpty() ? rec.strMobileNumber : rec.strOfficeNumber);
            m_vecNumbers[size_t(i)]->setEnabled(i < contacts.size());
            if (i < contacts.size())
                m_vecIds.push_back(rec.nId);
        }
        return changed;
    }

    std::vector<QLineEdit*> m_vecNumbers;
    std::vector<qint64> m_vecIds;
    qint64 m_nOpenId = -1;
};

// The groups of the directory as a tree of the library's ready rows: group, member count, members.
class CGroupSource : public CTreeListDelegate
{
public:
    // Adds to the maps and the shown ids without clearing them, so a second call would list every
    // group twice; CGroupsPage calls it once, when it makes the tree.
    void InitTreeData() override
    {
        CContactDirectory& directory = CContactDirectory::GetInstance();
        for (const QString& group : directory.Groups()) {
            if (group.contains(QLatin1Char('/')))
                continue; // sub-groups are listed with their own members: one level here
            const QList<ContactRecord> members = directory.ListGroup(group);
            // Parent id 0 marks a group, which LoadTreeData tests to choose the level and the
            // icon.
            auto* node = new CTreeDataNode(GetTreeId(), 0, !members.isEmpty());
            m_mapTreeNode[node->GetId()] = node;
            // Only groups go into the shown ids. Members are put in the node map alone, so the
            // tree starts with every group closed.
            m_vecShowId.push_back(node->GetId());
            m_mapText[node->GetId()] = {group, int(members.size())};
            for (const ContactRecord& member : members) {
                auto* child = new CTreeDataNode(GetTreeId(), node->GetId(), false);
                m_mapTreeNode[child->GetId()] = child;
                // -1 marks a member, which has no count of its own; a group without members has 0.
                m_mapText[child->GetId()] = {member.strName, -1};
            }
        }
    }

    void LoadTreeData(int nCount, int nDataIndex) override
    {
        auto* list = qobject_cast<CTreeList*>(GetFrameList());
        if (!list)
            return;
        // The rows are made anew at each load, so those of the page before are dropped first.
        list->ClearContent(false);
        list->SetTotalDataCount(GetShowCount());
        // Loads at most nCount shown nodes from nDataIndex on and stops at the last one, so the
        // final page can be shorter.
        for (int i = nDataIndex; i < GetShowCount() && i < nDataIndex + nCount; ++i) {
            CTreeDataNode* node = GetTreeDataNode(m_vecShowId[size_t(i)]);
            auto* item = new CTreeTextItem;
            item->setFixedHeight(SUBPAGE_ITEM_HEIGHT);
            item->SetDataIndex(i);
            const bool group = node->GetParentId() == 0;
            item->SetNode(*node, group ? 0 : 1);
            item->SetText(m_mapText[node->GetId()].first);
            item->SetCount(m_mapText[node->GetId()].second);
            item->SetIcon(group ? ThemePicture::TREE_GROUP : ThemePicture::TREE_CONTACT);
            // Once the list has taken a row, the row reports to this source; one the list refuses
            // is let go here, as nothing else holds it.
            if (list->AddItem(item, false))
                item->SetAction(this);
            else
                item->Release();
        }
        // The selection is found again by node id, since a node's place changes when a group above
        // it opens or closes. A negative index becomes the first row.
        list->SetSelectedIndex(qMax(0, list->GetIndexById(m_nSelectId)));
    }

private:
    std::map<int, std::pair<QString, int>> m_mapText;
};

// "broadsoft_directory_item_1": the groups. The tree list takes Up, Down and OK itself.
class CGroupsPage : public CDlgBaseSubPage
{
    Q_OBJECT
public:
    static CBaseDialog* CreateInstance() { return new CGroupsPage(); }
    // m_source is a member and is destroyed before the base class deletes its child widgets, the
    // tree among them, so the link is cut while both still exist.
    ~CGroupsPage() override { m_source.SetFrameList(nullptr); }

    bool LoadPageData() override
    {
        if (!m_pTree) {
            m_pTree = new CTreeList(this);
            m_pTree->setObjectName(QStringLiteral("GroupTree"));
            m_pTree->setGeometry(0, 0, SETTING_SUBPAGE_SIZE.width(), SETTING_SUBPAGE_SIZE.height());
            m_pTree->SetMaxPageItemCount(SUBPAGE_PAGE_ITEM_COUNT);
            m_pTree->SetContentPos(16, 16);
            m_pTree->SetItemSpace(1);
            m_pTree->setFocusPolicy(Qt::StrongFocus);
            // The source is filled before it is joined to the list, so the first RefreshData below
            // already finds the groups. Later loads skip this block and only go back to the first
            // row.
            m_source.InitTreeData();
            m_source.SetFrameList(m_pTree);
        }
        m_pTree->RefreshData(0);
        m_pTree->show();
        return true;
    }
    bool IsStatusChanged() override { return false; }
    bool SavePageData() override { return true; }
    bool GetSoftkeyData(std::vector<CSoftKeyBarData>& keys) override
    {
        backOnly(keys);
        return true;
    }
    // Up leaves for the sub menu's list only from the tree's first row.
    bool IsAtTop() const override
    {
        if (!m_pTree)
            return true;
        // The selected index counts rows on the page, so 0 alone is not enough: on a later page
        // the first row has a data index above 0, and Up must still move inside the tree. A tree
        // without rows counts as at the top.
        const CListItem* first = m_pTree->GetItemByIndex(0);
        return m_pTree->GetSelectIndex() <= 0 && (!first || first->GetDataIndex() == 0);
    }
    // Shown, the tree has the keys.
    void UpdateWnd() override
    {
        // The base class goes first, so that the focus set afterwards is the one that stays.
        CDlgBaseSubPage::UpdateWnd();
        if (m_pTree)
            m_pTree->setFocus(Qt::OtherFocusReason);
    }
    bool eventFilter(QObject* pTarget, QEvent* pEvent) override
    {
        // Returning false lets the event go on to the tree or the row it was meant for, and keeps
        // these keys from the base class's filter.
        if (pEvent->type() == QEvent::KeyPress && m_pTree &&
            (pTarget == m_pTree || m_pTree->isAncestorOf(qobject_cast<QWidget*>(pTarget))))
            return false; // to the tree; Back goes on to the sub menu
        return CDlgBaseSubPage::eventFilter(pTarget, pEvent);
    }

private:
    CGroupSource m_source;
    CTreeList* m_pTree = nullptr;
};

// "call_forward_always_forward": the number calls go to. Digits type it; the search table beside
// it finds contacts as they are typed: Down moves into it, OK picks the number, Up at its top or
// Back returns to the number. OK on the number (or Save) saves.
class CForwardPage : public CDlgBaseSubPage
{
    Q_OBJECT
public:
    static CBaseDialog* CreateInstance() { return new CForwardPage(); }

    bool LoadPageData() override
    {
        if (!m_pNumber) {
            m_pNumber = new QLineEdit(this);
            m_pNumber->setObjectName(QStringLiteral("ForwardNumber"));
            auto* label = new QLabel(GetLanguageHelper()->TranslateText("Forward to"), this);
            label->setGeometry(16, 8, 230, 30);
            m_pNumber->setGeometry(16, 40, 230, 40);
            m_pNumber->setMaxLength(32);
            qInstallIME(m_pNumber, "123");
            // The table draws 275 by 336 whatever its size: given that, at the page's right edge.
            m_pTable = new CSearchTable(this);
            m_pTable->setGeometry(SETTING_SUBPAGE_SIZE.width() - 275, 0, 275, 336);
            // textChanged fires for setText as well as for typing, so a stored number loaded below
            // and a number picked from the table also pass through here.
            connect(m_pNumber, &QLineEdit::textChanged, this, [this](const QString& text) {
                if (text.isEmpty())
                    m_pTable->ClearData();
                else
                    m_pTable->Search(text, 0, false);
            });
            connect(m_pTable, &CSearchTable::SearchTableNoFocus, this,
                    [this] { m_pNumber->setFocus(Qt::OtherFocusReason); });
        }
        m_pNumber->setText(QString::fromStdString(configParser_GetConfigString("Forward/Always")));
        m_pNumber->show();
        m_pTable->show();
        return true;
    }

    // In the results Up is the table's (from its first row back to the number).
    bool IsAtTop() const override { return !m_pTable || !m_pTable->hasFocus(); }

    void UpdateWnd() override
    {
        CDlgBaseSubPage::UpdateWnd();
        // A user already in the results stays there. The table is made together with the number
        // field, so testing the field covers both.
        if (m_pNumber && !m_pTable->hasFocus())
            m_pNumber->setFocus(Qt::OtherFocusReason);
    }

    bool IsStatusChanged() override
    {
        ReturnAllEdit();
        // Compared with the configuration as it is now, not with a copy, so nothing has to be
        // updated here after a save.
        return m_pNumber->text() != QString::fromStdString(configParser_GetConfigString("Forward/Always"));
    }

    bool IsInputDataValid(InputDataErrorInfo& info) override
    {
        // A number is valid when dialable leaves it unchanged: "12 34" fails because it comes back
        // as "1234", while an empty field passes.
        if (m_pNumber->text() != dialable(m_pNumber->text())) {
            info.strErrorContent = QStringLiteral("Invalid number!");
            info.pLineEdit = m_pNumber;
            return false;
        }
        return true;
    }

    bool SavePageData() override
    {
        return configParser_SetConfigStrings({{"Forward/Always", m_pNumber->text().toStdString()}});
    }

    bool eventFilter(QObject* pTarget, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::KeyPress && m_pTable) {
            const int key = static_cast<QKeyEvent*>(pEvent)->key();
            if (m_pTable->hasFocus()) {
                if (key == Qt::Key_Return) {
                    // A contact's number may hold spaces and brackets, which IsInputDataValid
                    // would refuse, so they are stripped before it goes into the field. If nothing
                    // is left, the key is used up and the focus stays in the table.
                    const QString number = dialable(m_pTable->GetCurrentItemNum());
                    if (!number.isEmpty()) {
                        m_pNumber->setText(number);
                        // Setting the text has just started a search through textChanged, so the
                        // table is cleared after it, not before.
                        m_pTable->ClearData();
                        m_pNumber->setFocus(Qt::OtherFocusReason);
                    }
                    return true;
                }
                // Back is used up here, so it leaves the table and not the page.
                if (key == Qt::Key_F13) {
                    m_pNumber->setFocus(Qt::OtherFocusReason);
                    return true;
                }
                return false; // Up and Down move in the table
            }
            if (key == Qt::Key_Down && m_pNumber->hasFocus()) {
                // The table takes the focus only when it has rows; without any, Down is still used
                // up and the number keeps the focus.
                if (m_pTable->GetItemCount() > 0) {
                    m_pTable->setFocus(Qt::OtherFocusReason);
                    m_pTable->SelectFirstItem();
                }
                return true;
            }
            if (key == Qt::Key_Up && m_pNumber->hasFocus())
                return true;
        }
        return CDlgBaseSubPage::eventFilter(pTarget, pEvent);
    }

private:
    QLineEdit* m_pNumber = nullptr;
    CSearchTable* m_pTable = nullptr;
};
} // namespace

void Directory_RegisterPages()
{
    // The string is the key a page is made by, and it need not match the name of the class
    // registered under it.
    CDialogFactory::RegisterDialog(QStringLiteral("CDlgAnyWhereLocationList"), &CContactListPage::CreateInstance);
    CDialogFactory::RegisterDialog(QStringLiteral("CDlgAnyWhereLocationEdit"), &CContactPage::CreateInstance);
    CDialogFactory::RegisterDialog(QStringLiteral("CDlgBroadsoftDirectory"), &CGroupsPage::CreateInstance);
    CDialogFactory::RegisterDialog(QStringLiteral("CDlgAlwaysForward"), &CForwardPage::CreateInstance);
}

// Returns the menu dialog, or null when the menu could not be made; by then the main window is
// already shown.
CBaseDialog* Directory_Start()
{
    // The example's own texts in the phone's language, beside the library's.
    GetLanguageHelper()->AddCatalogue(QStringLiteral("/phone/resource/lang/directory-example/"));
    BaseUI_RegisterDlgClass();
    // Has to come before BaseUI_CreateMenu, so that the pages can be found by name once the menu
    // is in use.
    Directory_RegisterPages();
    CMainWnd* wnd = GetMainWndInstance();
    wnd->show();
    wnd->activateWindow();
    if (!BaseUI_CreateMenu("OpenMenu(example_directory_menu.xml)", true))
        return nullptr;
    return UIManager_GetPrivateDlg("CDlgMenu");
}

#include "DirectoryPages.moc"
