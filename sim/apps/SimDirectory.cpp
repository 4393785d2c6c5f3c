#include "sim/apps/SimDirectory.h"
#include "sim/SimClock.h"

#include "BaseUI/VireoStyle.h"
#include "sim/SimLook.h"
#include "sim/apps/SimDialing.h"
#include "ThemePictures.h"

#include "BaseUI/BaseUIDefine.h"
#include "BaseUI/ComboBoxListItem.h"
#include "BaseUI/ContactBaseItem.h"
#include "BaseUI/DetailListItem.h"
#include "BaseUI/EditListItem.h"
#include "BaseUI/FrameList.h"
#include "BaseUI/FrameListDelegate.h"
#include "BaseUI/FrameListTitle.h"
#include "BaseUI/MenuListItem.h"
#include "BaseUI/SimpleInfoListItem.h"
#include "UICommon/InputMethod/InputMethod.h"
#include "AppLog.h"
#include "BaseDialog.h"
#include "ContactDirectory.h"
#include "LanguageHelper.h"
#include "MainWnd.h"
#include "MenuController.h"
#include "MsgBox.h"
#include "UIManager.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>

#include <climits>
#include <vector>

namespace {
const int CONTACTS_PER_PAGE = 7;
const int SAVED_NOTE_MS = 1500;
const int RETRY_MS = 2000; // a directory that failed is read again this often

QString tr_(const char* text)
{
    return GetLanguageHelper()->TranslateText(text);
}

CSoftKeyBarData softkey(const char* action, const char* title, const char* icon = nullptr)
{
    CSoftKeyBarData key;
    key.m_strSoftkeyAction = action;
    key.m_strSoftkeyTitle = title ? tr_(title) : QString();
    if (icon)
        key.m_strIconPath = QString::fromUtf8(icon);
    return key;
}

// The frame list every directory screen uses: the settings look, rows numbered by page.
CFrameList* makeList(QWidget* parent, int nPerPage)
{
    auto* list = Sim_MakeSettingsList(parent, QRect(4, 0, 792, 480 - CMainWnd::kTitleHeight - CMainWnd::kSoftkeyHeight), nPerPage);
    list->SetDefaultSelect(true);
    list->setFocusPolicy(Qt::StrongFocus);
    return list;
}

void redraw(CBaseDialog* dlg)
{
    if (UIManager_GetTopWindow() == dlg)
        UIManager_UpdateWnd(dlg);
}

QString firstNumber(const ContactRecord& rec)
{
    for (const QString& n : {rec.strMobileNumber, rec.strOfficeNumber, rec.strOtherNumber})
        if (!n.isEmpty())
            return n;
    return QString();
}

QString presenceText(int nPresence)
{
    switch (nPresence) {
    case 0:
    case 1: return tr_(QT_TRANSLATE_NOOP("BaseUI", "Online"));
    case 2:
    case 3: return tr_(QT_TRANSLATE_NOOP("BaseUI", "Away"));
    case 4: return tr_(QT_TRANSLATE_NOOP("BaseUI", "Busy"));
    case 5: return tr_(QT_TRANSLATE_NOOP("BaseUI", "Offline"));
    default: return tr_(QT_TRANSLATE_NOOP("BaseUI", "Unknown"));
    }
}

// A number may hold digits, the keypad's * and #, a leading +, blanks, dashes, dots and brackets.
bool validNumber(const QString& number)
{
    static const QRegularExpression re(QStringLiteral("^\\+?[0-9*#() .-]*$"));
    return re.match(number).hasMatch();
}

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

// Rows that stay their screen's own; the list shows a page of them.
class CRowPages : public CFrameListDelegate
{
public:
    std::vector<CListItem*> rows;
    IListItemAction* sink = nullptr;

    void OnLoadData(CFrameListBase* pList, int nDataIndex, int nDataCount) override
    {
        if (!pList)
            return;
        const int total = int(rows.size());
        pList->DetachAllItem(false);
        pList->SetTotalDataCount(total);
        for (int i = nDataIndex; i >= 0 && i < total && i < nDataIndex + nDataCount; ++i) {
            CListItem* row = rows[size_t(i)];
            row->SetDataIndex(i);
            if (pList->AddItem(row, false))
                row->SetAction(sink ? sink : this);
        }
        SetPageDataIndex(nDataIndex);
    }
    void OnItemAction(CFrameListBase*, CListItem*, int) override {}
};

// ---- the detail page ----

class CDlgSimContactDetail : public CBaseDialog, public IListItemAction
{
    Q_OBJECT
public:
    static CBaseDialog* CreateInstance() { return new CDlgSimContactDetail(); }

    CDlgSimContactDetail()
    {
        Sim_LightPage(this);
        m_pList = makeList(this, 7);
        m_pName = addEdit(QT_TRANSLATE_NOOP("BaseUI", "Name"), EDIT_TYPE_NAME, "Abc,abc,ABC,123", "Abc");
        m_pOffice = addEdit(QT_TRANSLATE_NOOP("BaseUI", "Office"), EDIT_TYPE_NUMBER, "123_Dial", "123_Dial");
        m_pMobile = addEdit(QT_TRANSLATE_NOOP("BaseUI", "Mobile"), EDIT_TYPE_NUMBER, "123_Dial", "123_Dial");
        m_pOther = addEdit(QT_TRANSLATE_NOOP("BaseUI", "Other"), EDIT_TYPE_NUMBER, "123_Dial", "123_Dial");
        m_pGroup = addCombo(QT_TRANSLATE_NOOP("BaseUI", "Group"));
        m_pRing = addCombo(QT_TRANSLATE_NOOP("BaseUI", "Ring Tone"));
        // The groups the person made and the ring tones' file names, shown as they are.
        VireoStyle::SetDataText(m_pGroup->GetComboBox());
        VireoStyle::SetDataText(m_pRing->GetComboBox());
        m_pPresence = new CDetailListItem(this);
        m_pPresence->SetTitle(tr_(QT_TRANSLATE_NOOP("BaseUI", "Presence")));
        addRow(m_pPresence, QT_TRANSLATE_NOOP("BaseUI", "Presence"));
        m_source.sink = this;
        m_source.SetFrameList(m_pList);
    }

    ~CDlgSimContactDetail() override
    {
        for (CEditListItem* edit : {m_pName, m_pOffice, m_pMobile, m_pOther})
            qUninstallIME(edit->GetLineEdit());
        m_source.SetFrameList(nullptr);
    }

    // Shows the contact of that id; -1 (or an id the directory does not know) a new contact.
    void Load(qint64 nId)
    {
        m_rec = ContactRecord();
        if (nId >= 0 && !CContactDirectory::GetInstance().Get(nId, m_rec)) {
            app_log(50, 4, "directory: no contact %lld, showing a new one", static_cast<long long>(nId));
            m_rec = ContactRecord();
        }
        m_pName->SetValue(m_rec.strName);
        m_pOffice->SetValue(m_rec.strOfficeNumber);
        m_pMobile->SetValue(m_rec.strMobileNumber);
        m_pOther->SetValue(m_rec.strOtherNumber);

        m_pGroup->ClearValue();
        m_pGroup->AddValue(tr_(QT_TRANSLATE_NOOP("BaseUI", "None")), QVariant::fromValue(std::string()));
        QStringList groups = CContactDirectory::GetInstance().Groups();
        // A group the list does not know would be lost on saving: offer it too.
        if (!m_rec.strGroup.isEmpty() && !groups.contains(m_rec.strGroup))
            groups << m_rec.strGroup;
        for (const QString& g : groups)
            m_pGroup->AddValue(g, QVariant::fromValue(g.toStdString()));
        m_pGroup->SetItemData(m_rec.strGroup.toStdString(), 0);
        m_pGroup->CheckOnlyShowText(true);

        m_pRing->ClearValue();
        m_pRing->AddValue(tr_(QT_TRANSLATE_NOOP("BaseUI", "Default")), QVariant::fromValue(std::string()));
        QStringList tones;
        for (int i = 1; i <= 5; ++i)
            tones << QStringLiteral("Ring%1.wav").arg(i);
        if (!m_rec.strRingtone.isEmpty() && !tones.contains(m_rec.strRingtone))
            tones << m_rec.strRingtone;
        for (const QString& t : tones)
            m_pRing->AddValue(Sim_RingToneName(t), QVariant::fromValue(t.toStdString()));
        m_pRing->SetItemData(m_rec.strRingtone.toStdString(), 0);

        m_pPresence->SetValue(m_rec.nId < 0 ? QStringLiteral("-") : presenceText(m_rec.nPresence));
        m_strWindowTitle = m_rec.nId < 0 ? tr_(QT_TRANSLATE_NOOP("BaseUI", "New Contact")) : m_rec.strName;
        m_pList->RefreshData(0);
        FocusRow(0);
    }

    qint64 GetId() const { return m_rec.nId; }

    bool eventFilter(QObject* target, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn) {
            const int row = rowOfWidget(target);
            if (row >= 0 && row != m_nFocus)
                FocusRow(row, false);
            return false;
        }
        if (event->type() != QEvent::KeyPress)
            return CBaseDialog::eventFilter(target, event);
        auto* combo = qobject_cast<CComboBoxListItem*>(rowAt(m_nFocus));
        // An open combo list takes its own keys.
        if (combo && combo->GetComboBox()->view() && combo->GetComboBox()->view()->isVisible())
            return false;
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Up:
            FocusRow(m_nFocus - 1);
            return true;
        case Qt::Key_Down:
            FocusRow(m_nFocus + 1);
            return true;
        case Qt::Key_Left:
        case Qt::Key_Right:
            if (combo && !combo->IsOnlyShowText()) {
                QComboBox* box = combo->GetComboBox();
                const int step = static_cast<QKeyEvent*>(event)->key() == Qt::Key_Right ? 1 : -1;
                if (box->count() > 0)
                    box->setCurrentIndex((box->currentIndex() + step + box->count()) % box->count());
                updateState();
                return true;
            }
            return false;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            Save();
            return true;
        case Qt::Key_F13:
            Back();
            return true;
        default:
            return false;
        }
    }

    void OnSoftKeyAction(qSoftButton* pButton) override
    {
        if (!pButton)
            return;
        if (pButton->m_strButtonName == QLatin1String("IME")) {
            qOnIMEButtonClicked(this, pButton);
            return;
        }
        if (pButton->m_strButtonName == QLatin1String("IMEDELETE")) {
            qOnBackspaceClicked(this);
            updateState();
            return;
        }
        OnAction(pButton->m_strButtonName);
    }

    bool OnAction(const QString& action) override
    {
        if (action == QLatin1String("Exit") || action == QLatin1String("Back")) {
            Back();
            return true;
        }
        if (action == QLatin1String("SaveData")) {
            Save();
            return true;
        }
        if (action == QLatin1String("Dial")) {
            // The number with the focus, else the contact's first number, as the page shows them.
            commitInput();
            const ContactRecord now = collect();
            auto* edit = qobject_cast<CEditListItem*>(rowAt(m_nFocus));
            QString number = edit && edit != m_pName ? edit->GetValue().trimmed() : QString();
            if (number.isEmpty())
                number = firstNumber(now);
            if (number.isEmpty())
                MsgBox_PopupMessageBox(tr_(QT_TRANSLATE_NOOP("BaseUI", "No number to call!")), POPUPBOX_TYPE_NOTE, SAVED_NOTE_MS);
            else
                Sim_CallNumber(now.strName, number);
            return true;
        }
        return false;
    }

    void OnFocusChanged(bool bFocus) override
    {
        if (bFocus)
            FocusRow(m_nFocus, false);
    }

    // Rows report taps: a tap on a row puts the focus on its field.
    void OnItemAction(CFrameListBase*, CListItem* pItem, int nAction) override
    {
        if (nAction != LIST_ITEM_ACTION_CLICK)
            return;
        const int row = rowIndex(pItem);
        if (row >= 0)
            FocusRow(row);
    }

    void FocusRow(int nRow, bool bMoveFocus = true)
    {
        const int count = int(m_source.rows.size());
        if (count == 0)
            return;
        m_nFocus = (nRow % count + count) % count;
        m_pList->SelectByDataIndex(m_nFocus);
        CListItem* row = rowAt(m_nFocus);
        if (bMoveFocus) {
            if (auto* edit = qobject_cast<CEditListItem*>(row))
                edit->SetEditFocus();
            else if (auto* combo = qobject_cast<CComboBoxListItem*>(row); combo && !combo->IsOnlyShowText())
                combo->GetComboBox()->setFocus(Qt::OtherFocusReason);
            else
                m_pList->setFocus(Qt::OtherFocusReason);
        }
        UpdateSoftkeys();
        updateState();
    }

    void UpdateSoftkeys()
    {
        m_vecSoftkey.assign(4, CSoftKeyBarData());
        m_vecSoftkey[0] = softkey("Exit", QT_TRANSLATE_NOOP("BaseUI", "Back"));
        auto* edit = qobject_cast<CEditListItem*>(rowAt(m_nFocus));
        // The name takes several input methods; a number field has one, so its second key calls.
        if (edit && edit == m_pName) {
            m_vecSoftkey[1] = softkey("IME", nullptr);
            m_vecSoftkey[1].m_strSoftkeyTitle = QString::fromUtf8(qGetCurrentIMETitle(edit->GetLineEdit()).c_str());
        } else {
            m_vecSoftkey[1] = softkey("Dial", QT_TRANSLATE_NOOP("BaseUI", "Dial"));
        }
        if (edit)
            m_vecSoftkey[2] = softkey("IMEDELETE", QT_TRANSLATE_NOOP("BaseUI", "Delete"), ThemePicture::SOFTKEY_IME_DELETE);
        m_vecSoftkey[3] = softkey("SaveData", QT_TRANSLATE_NOOP("BaseUI", "Save"), ThemePicture::SOFTKEY_SAVE);
        redraw(this);
    }

    void Back()
    {
        commitInput();
        if (IsChanged()
            && MsgBox_PopupMessageBox(tr_(QT_TRANSLATE_NOOP("BaseUI", "Do you want to discard your change?")), POPUPBOX_TYPE_QUESTION, -1) != 1)
            return;
        UIManager_PutPrivateDlg(this);
    }

    bool IsChanged() const
    {
        const ContactRecord now = collect();
        return now.strName != m_rec.strName || now.strOfficeNumber != m_rec.strOfficeNumber
               || now.strMobileNumber != m_rec.strMobileNumber || now.strOtherNumber != m_rec.strOtherNumber
               || now.strGroup != m_rec.strGroup || now.strRingtone != m_rec.strRingtone;
    }

    void Save()
    {
        commitInput();
        ContactRecord rec = collect();
        if (rec.strName.isEmpty()) {
            refuse(tr_(QT_TRANSLATE_NOOP("BaseUI", "Name cannot be empty!")), m_pName);
            return;
        }
        for (CEditListItem* number : {m_pOffice, m_pMobile, m_pOther}) {
            if (!validNumber(number->GetValue().trimmed())) {
                refuse(tr_(QT_TRANSLATE_NOOP("BaseUI", "Invalid number!")), number);
                return;
            }
        }
        CContactDirectory& dir = CContactDirectory::GetInstance();
        bool ok = false;
        if (rec.nId < 0) {
            ok = (rec.nId = dir.Add(rec)) >= 0;
        } else {
            // Only what the person changed: another writer's changes to the rest stay.
            QStringList conflicts;
            int result = dir.UpdateChanged(m_rec, rec, &conflicts);
            if (result == CContactDirectory::UPDATE_CONFLICT) {
                QStringList fields;
                for (const QString& c : conflicts)
                    if (CListItem* row = rowOfColumn(c))
                        fields << tr_(row->property("key").toString().toUtf8().constData());
                const QString question = tr_(QT_TRANSLATE_NOOP("BaseUI", "Changed elsewhere meanwhile: %1. Overwrite?"))
                                             .arg(fields.join(QStringLiteral(", ")));
                if (MsgBox_PopupMessageBox(question, POPUPBOX_TYPE_QUESTION, -1) != 1) {
                    // Kept: the page shows the stored values of those fields, the person's other
                    // changes stay for the next Save.
                    takeStored(conflicts);
                    return;
                }
                result = dir.UpdateChanged(m_rec, rec, nullptr, true);
            }
            if (result == CContactDirectory::UPDATE_GONE) {
                app_log(50, 4, "directory: contact %lld is gone; not saved", static_cast<long long>(rec.nId));
                MsgBox_PopupMessageBox(tr_(QT_TRANSLATE_NOOP("BaseUI", "This contact no longer exists.")), POPUPBOX_TYPE_ERROR, -1);
                return;
            }
            ok = result == CContactDirectory::UPDATE_OK;
        }
        if (!ok) {
            app_log(50, 3, "directory: saving contact \"%s\" failed", rec.strName.toUtf8().constData());
            MsgBox_PopupMessageBox(tr_(QT_TRANSLATE_NOOP("BaseUI", "Save failed!")), POPUPBOX_TYPE_ERROR, -1);
            return;
        }
        m_rec = rec;
        app_log(50, 6, "directory: contact %lld saved", static_cast<long long>(rec.nId));
        MsgBox_PopupMessageBox(tr_(QT_TRANSLATE_NOOP("BaseUI", "Success Saved!")), POPUPBOX_TYPE_NOTE, SAVED_NOTE_MS);
        UIManager_PutPrivateDlg(this);
    }

private:
    CEditListItem* addEdit(const char* title, EDIT_TYPE type, const char* imes, const char* ime)
    {
        auto* row = new CEditListItem(this);
        row->SetTitle(tr_(title));
        row->SetInputInfo(type, imes, ime);
        addRow(row, title);
        row->GetLineEdit()->installEventFilter(this);
        return row;
    }

    CComboBoxListItem* addCombo(const char* title)
    {
        auto* row = new CComboBoxListItem(this);
        row->SetTitle(tr_(title));
        addRow(row, title);
        row->InstallComboBoxFilter(this);
        return row;
    }

    void addRow(CDetailListItemBase* row, const char* key)
    {
        // The fields run from the titles to the list's right inset: a long name or number shows
        // whole instead of being cut in 244 pixels beside an empty half of the row.
        int left = 0, right = 0;
        m_pList->GetContentPos(left, right);
        const int fieldWidth = m_pList->width() - left - 150 - right;
        if (auto* edit = qobject_cast<CEditListItem*>(row)) {
            edit->SetTitleWidth(150);
            edit->SetLayout(true);
            if (QLineEdit* field = edit->GetLineEdit())
                field->resize(fieldWidth, field->height());
            edit->SetEditBgRect(QRect(edit->GetEditBgRect().topLeft(), QSize(fieldWidth, edit->GetEditBgRect().height())));
        } else if (auto* combo = qobject_cast<CComboBoxListItem*>(row)) {
            combo->SetTitleWidth(150);
            combo->SetLayout(true);
            if (QComboBox* field = combo->GetComboBox())
                field->resize(fieldWidth, field->height());
        } else if (auto* detail = qobject_cast<CDetailListItem*>(row)) {
            // The list gives each of its seven rows an equal share of its height.
            const int h = m_pList->height() / 7;
            detail->SetTitleRect(16, 0, 150, h);
            detail->SetValueRect(16 + 150, 0, 400, h);
        }
        row->setProperty("key", QString::fromUtf8(key));
        row->hide();
        m_source.rows.push_back(row);
    }

    CListItem* rowAt(int nRow) const
    {
        return nRow >= 0 && nRow < int(m_source.rows.size()) ? m_source.rows[size_t(nRow)] : nullptr;
    }

    int rowIndex(const CListItem* row) const
    {
        for (size_t i = 0; i < m_source.rows.size(); ++i)
            if (m_source.rows[i] == row)
                return int(i);
        return -1;
    }

    int rowOfWidget(QObject* w) const
    {
        for (size_t i = 0; i < m_source.rows.size(); ++i) {
            CListItem* row = m_source.rows[i];
            if (auto* edit = qobject_cast<CEditListItem*>(row); edit && edit->GetLineEdit() == w)
                return int(i);
            if (auto* combo = qobject_cast<CComboBoxListItem*>(row); combo && combo->GetComboBox() == w)
                return int(i);
        }
        return -1;
    }

    void commitInput()
    {
        for (CEditListItem* edit : {m_pName, m_pOffice, m_pMobile, m_pOther})
            edit->ReturnAllInput();
    }

    ContactRecord collect() const
    {
        ContactRecord rec = m_rec;
        rec.strName = m_pName->GetValue().trimmed();
        rec.strOfficeNumber = m_pOffice->GetValue().trimmed();
        rec.strMobileNumber = m_pMobile->GetValue().trimmed();
        rec.strOtherNumber = m_pOther->GetValue().trimmed();
        rec.strGroup = QString::fromStdString(m_pGroup->GetItemStringData());
        rec.strRingtone = QString::fromStdString(m_pRing->GetItemStringData());
        return rec;
    }

    // The row of a directory column (UpdateChanged's names), or null.
    CListItem* rowOfColumn(const QString& column) const
    {
        static const char* const MAP[][2] = {{"name", "Name"}, {"office", "Office"}, {"mobile", "Mobile"}, {"other", "Other"},
                                             {"grp", "Group"}, {"ringtone", "Ring Tone"}, {"presence", "Presence"}};
        for (const auto& m : MAP)
            if (column == QLatin1String(m[0]))
                for (CListItem* row : m_source.rows)
                    if (row->property("key").toString() == QLatin1String(m[1]))
                        return row;
        return nullptr;
    }

    // The stored record becomes the one edited; the conflicting fields show its values.
    void takeStored(const QStringList& columns)
    {
        ContactRecord stored;
        if (!CContactDirectory::GetInstance().Get(m_rec.nId, stored))
            return;
        const ContactRecord now = collect();
        m_rec = stored;
        auto pick = [&](const char* column, const QString& mine, const QString& theirs) {
            return columns.contains(QLatin1String(column)) ? theirs : mine;
        };
        m_pName->SetValue(pick("name", now.strName, stored.strName));
        m_pOffice->SetValue(pick("office", now.strOfficeNumber, stored.strOfficeNumber));
        m_pMobile->SetValue(pick("mobile", now.strMobileNumber, stored.strMobileNumber));
        m_pOther->SetValue(pick("other", now.strOtherNumber, stored.strOtherNumber));
        if (columns.contains(QLatin1String("grp")))
            m_pGroup->SetItemData(stored.strGroup.toStdString(), 0);
        if (columns.contains(QLatin1String("ringtone")))
            m_pRing->SetItemData(stored.strRingtone.toStdString(), 0);
        m_pPresence->SetValue(presenceText(stored.nPresence));
        updateState();
    }

    void refuse(const QString& text, CEditListItem* row)
    {
        MsgBox_PopupMessageBox(text, POPUPBOX_TYPE_ERROR, -1);
        FocusRow(rowIndex(row));
    }

    void updateState()
    {
        CListItem* row = rowAt(m_nFocus);
        setProperty("field", row ? row->property("key").toString() : QString());
        QStringList values;
        for (CListItem* r : m_source.rows)
            if (auto* d = qobject_cast<CDetailListItemBase*>(r))
                values << r->property("key").toString() + QLatin1Char('=') + d->GetValue();
        setProperty("values", values.join(QStringLiteral("; ")));
    }

    CFrameList* m_pList = nullptr;
    CRowPages m_source;
    CEditListItem* m_pName = nullptr;
    CEditListItem* m_pOffice = nullptr;
    CEditListItem* m_pMobile = nullptr;
    CEditListItem* m_pOther = nullptr;
    CComboBoxListItem* m_pGroup = nullptr;
    CComboBoxListItem* m_pRing = nullptr;
    CDetailListItem* m_pPresence = nullptr;
    ContactRecord m_rec;
    int m_nFocus = 0;
};

bool openDetail(qint64 nId)
{
    // A listed contact that cannot be read is never shown as a blank new one.
    if (nId >= 0) {
        ContactRecord rec;
        CContactDirectory& dir = CContactDirectory::GetInstance();
        if (!dir.Get(nId, rec)) {
            const bool failed = dir.Failed();
            app_log(50, 4, "directory: contact %lld %s", static_cast<long long>(nId), failed ? "unreadable" : "gone");
            MsgBox_PopupMessageBox(failed ? tr_(QT_TRANSLATE_NOOP("BaseUI", "Directory unavailable"))
                                          : tr_(QT_TRANSLATE_NOOP("BaseUI", "This contact no longer exists.")),
                                   POPUPBOX_TYPE_ERROR, -1);
            return false;
        }
    }
    auto* dlg = qobject_cast<CDlgSimContactDetail*>(UIManager_CreatePrivateDlg(SIM_CONTACT_DETAIL_CLASS, "", true));
    if (!dlg) {
        app_log(50, 3, "directory: the detail page did not open");
        return false;
    }
    UIManager_SetTopWindow(dlg);
    dlg->Load(nId);
    UIManager_UpdateWnd(dlg);
    return true;
}

// ---- the contact list ----

class CDlgSimDirectory;

class CContactSource : public CFrameListDelegate, public IFrameTitleAction
{
public:
    explicit CContactSource(CDlgSimDirectory* pDlg) : m_pDlg(pDlg) {}
    void OnLoadData(CFrameListBase* pList, int nDataIndex, int nDataCount) override;
    void OnItemAction(CFrameListBase* pList, CListItem* pItem, int nAction) override;
    void OnTitleAction(QObject* pList, CFrameListTitle* pTitle, int nAction) override;

private:
    CDlgSimDirectory* m_pDlg;
    QList<QPointer<CContactBaseItem>> m_spare; // rows off the page, hidden, for the next one
};

class CDlgSimDirectory : public CBaseDialog
{
    Q_OBJECT
public:
    static CBaseDialog* CreateInstance() { return new CDlgSimDirectory(); }

    CDlgSimDirectory() : m_source(this)
    {
        Sim_LightPage(this);
        m_pList = makeList(this, CONTACTS_PER_PAGE);
        m_source.SetFrameList(m_pList);
        SetGroup(QString());
    }
    ~CDlgSimDirectory() override { m_source.SetFrameList(nullptr); }

    void SetGroup(const QString& strGroup)
    {
        m_strGroup = strGroup;
        m_setChecked.clear();
        // Another list: it starts on its first page, at its first contact.
        m_pList->SetSelectedIndex(-1);
        m_pList->RefreshData(0);
        m_strWindowTitle = m_strGroup.isEmpty() ? tr_("Local Directory") : m_strGroup;
        SetEdit(false);
    }

    // The records of the list, from nStart; the whole count in nTotal. m_bFailed tells a
    // directory that could not be read from an empty one.
    QList<ContactRecord> Records(int nStart, int nCount, int& nTotal) const
    {
        CContactDirectory& dir = CContactDirectory::GetInstance();
        if (m_strGroup.isEmpty()) {
            nTotal = dir.Count();
            m_bFailed = dir.Failed();
            const QList<ContactRecord> page = nCount > 0 && !m_bFailed ? dir.List(nStart, nCount) : QList<ContactRecord>();
            m_bFailed = m_bFailed || dir.Failed();
            return page;
        }
        const QList<ContactRecord> all = dir.ListGroup(m_strGroup);
        m_bFailed = dir.Failed();
        nTotal = all.size();
        return all.mid(nStart, nCount);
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
    qint64 IdOf(CListItem* pRow) const { return pRow ? pRow->property("contactId").toLongLong() : -1; }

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
        const int fit = m_bEdit && m_pSelectTitle ? (m_pList->height() - m_pSelectTitle->height()) / RowHeight() : CONTACTS_PER_PAGE;
        m_pList->SetMaxPageItemCount(qBound(1, fit, CONTACTS_PER_PAGE));
        Reload();
        UpdateSoftkeys();
    }

    // The height of a row of the list without a title: seven rows fill the list.
    int RowHeight() const { return qMax(1, m_pList->height() / CONTACTS_PER_PAGE); }
    int PerPage() const { return qMax(1, m_pList->GetMaxPageItemCount()); }

    // Loads the page again (the directory may have changed), keeping the selected place.
    void Reload()
    {
        const int selected = m_pList->GetSelectItem() ? m_pList->GetSelectItem()->GetDataIndex() : 0;
        int total = 0;
        Records(0, 0, total);
        const int lastStart = total > 0 ? ((total - 1) / PerPage()) * PerPage() : 0;
        const int start = qMin(m_pList->GetPageDataIndex(), lastStart);
        m_pList->RefreshData(start - start % PerPage());
        if (m_pList->GetTotalItemCount() > 0)
            m_pList->SelectByDataIndex(qBound(m_pList->GetPageDataIndex(), selected,
                                              m_pList->GetPageDataIndex() + m_pList->GetTotalItemCount() - 1));
        updateTitle();
        updateState();
    }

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
            for (const ContactRecord& rec : Records(0, total, total))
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
            MsgBox_PopupMessageBox(tr_(QT_TRANSLATE_NOOP("BaseUI", "Please select contacts first!")), POPUPBOX_TYPE_NOTE, SAVED_NOTE_MS);
            return;
        }
        if (MsgBox_PopupMessageBox(tr_(QT_TRANSLATE_NOOP("BaseUI", "Delete the selected contacts?")), POPUPBOX_TYPE_QUESTION, -1) != 1)
            return;
        const QList<qint64> ids = m_setChecked.values();
        CContactDirectory& dir = CContactDirectory::GetInstance();
        if (!dir.Remove(ids)) {
            // The directory removes the ids it knows even then: keep checked only what is left.
            app_log(50, 3, "directory: removing %d contacts failed", int(ids.size()));
            for (qint64 id : ids) {
                ContactRecord rec;
                if (!dir.Get(id, rec))
                    m_setChecked.remove(id);
            }
            MsgBox_PopupMessageBox(tr_(QT_TRANSLATE_NOOP("BaseUI", "Delete failed!")), POPUPBOX_TYPE_ERROR, -1);
            Reload();
            return;
        }
        app_log(50, 6, "directory: %d contacts removed", int(ids.size()));
        SetEdit(false);
    }

    void OpenSelected()
    {
        CListItem* row = m_pList->GetSelectItem();
        if (row && !openDetail(IdOf(row)))
            Reload(); // gone or unreadable: the list shows what is there now
    }

    bool eventFilter(QObject* target, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return CBaseDialog::eventFilter(target, event);
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key < Qt::Key_0 || key > Qt::Key_9)
            m_nJumpKey = 0; // another key: the next digit starts from the top again
        switch (key) {
        case Qt::Key_Up:
        case Qt::Key_Down: {
            const bool used = m_pList->eventFilter(m_pList, event);
            updateState();
            return used;
        }
        case Qt::Key_Left:
            m_pList->OnPrePage();
            updateState();
            return true;
        case Qt::Key_Right:
            m_pList->OnNextPage();
            updateState();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            OnAction(QStringLiteral("Enter"));
            return true;
        case Qt::Key_F13:
            OnAction(QStringLiteral("Exit"));
            return true;
        default:
            if (!m_bEdit && static_cast<QKeyEvent*>(event)->key() >= Qt::Key_0 && static_cast<QKeyEvent*>(event)->key() <= Qt::Key_9) {
                JumpByKey(static_cast<QKeyEvent*>(event)->key());
                return true;
            }
            return false;
        }
    }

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
            int total = 0;
            Records(0, 0, total);
            CheckAll(m_setChecked.size() < total);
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
        int total = 0;
        const QList<ContactRecord> all = Records(0, INT_MAX / 2, total);
        if (all.isEmpty())
            return;
        const int from = again && m_pList->GetSelectItem() ? m_pList->GetSelectItem()->GetDataIndex() : -1;
        for (int step = 1; step <= all.size(); ++step) {
            const int i = (from + step) % all.size();
            const QString name = all.at(i).strName.normalized(QString::NormalizationForm_D);
            if (!name.isEmpty() && letters.contains(name.at(0).toLower())) {
                m_pList->RefreshData(i - i % PerPage());
                m_pList->SelectByDataIndex(i);
                updateState();
                return;
            }
        }
        app_log(50, 6, "directory: no name begins with the letters of key %c", char(nKey));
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
    bool openMenu();

    void updateTitle()
    {
        if (!m_pSelectTitle)
            return;
        int total = 0;
        Records(0, 0, total);
        m_pSelectTitle->SetTotalAmount(total, false);
        m_pSelectTitle->SetSelectAmount(m_setChecked.size(), true);
    }

    void updateState()
    {
        QStringList names;
        for (CListItem* item : m_pList->GetListItem())
            if (auto* row = qobject_cast<CContactBaseItem*>(item))
                names << row->GetTitle();
        int total = 0;
        Records(0, 0, total);
        const int pages = qMax(1, (total + PerPage() - 1) / PerPage());
        auto* selected = qobject_cast<CContactBaseItem*>(m_pList->GetSelectItem());
        setProperty("contacts", names.join(QStringLiteral(", ")));
        setProperty("page", QStringLiteral("%1/%2").arg(m_pList->GetPageDataIndex() / PerPage() + 1).arg(pages));
        setProperty("selected", selected ? selected->GetTitle() : QString());
        setProperty("checked", QString::number(m_setChecked.size()));
        setProperty("total", QString::number(total));
        setProperty("mode", m_bEdit ? QStringLiteral("edit") : QStringLiteral("list"));
        setProperty("state", m_bFailed ? QStringLiteral("unavailable") : total == 0 ? QStringLiteral("empty") : QStringLiteral("contacts"));
        setProperty("note", names.isEmpty() ? m_pList->GetNote() : QString());
    }

    friend class CContactSource;
    CContactSource m_source;
    CFrameList* m_pList = nullptr;
    QPointer<CFrameSelectTitle> m_pSelectTitle;
    QString m_strGroup;
    bool m_bEdit = false;
    int m_nJumpKey = 0; // the digit pressed last in a row of the same digit
    mutable bool m_bFailed = false;
    QPointer<QObject> m_pRetry; // lives while the directory is read again by a timer
    QSet<qint64> m_setChecked;
};

void CContactSource::OnLoadData(CFrameListBase* pList, int nDataIndex, int nDataCount)
{
    if (!pList)
        return;
    // The rows of the page before take the new page's contacts: a page turn makes no widgets,
    // and the list paints once, with the new rows in place.
    for (CListItem* item : pList->GetListItem())
        if (auto* row = qobject_cast<CContactBaseItem*>(item))
            m_spare.append(row);
    pList->DetachAllItem(false);
    int total = 0;
    const QList<ContactRecord> records = m_pDlg->Records(qMax(0, nDataIndex), nDataCount, total);
    pList->SetTotalDataCount(total);
    int index = qMax(0, nDataIndex);
    for (const ContactRecord& rec : records) {
        CContactBaseItem* row = nullptr;
        while (!row && !m_spare.isEmpty())
            row = m_spare.takeFirst();
        if (row)
            row->ClearContent();
        else
            row = new CContactBaseItem(pList, this);
        row->SetTitle(rec.strName);
        row->SetInfo(firstNumber(rec));
        row->SetIcon(rec.strPhoto.toStdString());
        row->SetId(int(rec.nId));
        row->setProperty("contactId", rec.nId);
        row->SetEdit(m_pDlg->IsEdit());
        row->SetDetail(!m_pDlg->IsEdit());
        row->SetChecked(m_pDlg->IsChecked(rec.nId), false);
        row->SetDataIndex(index++);
        row->setFixedHeight(m_pDlg->RowHeight());
        if (!pList->AddItem(row, false))
            row->Release();
    }
    SetPageDataIndex(qMax(0, nDataIndex));
    m_pDlg->ShowLoadState();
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
        if (!openDetail(m_pDlg->IdOf(pItem)))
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

// ---- the directory's menu ----

class CDlgSimDirectoryMenu : public CBaseDialog, public IListItemAction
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
        m_vecSoftkey.assign(4, CSoftKeyBarData());
        m_vecSoftkey[0] = softkey("Exit", QT_TRANSLATE_NOOP("BaseUI", "Back"));
        m_vecSoftkey[3] = softkey("Enter", QT_TRANSLATE_NOOP("BaseUI", "Enter"));
    }
    ~CDlgSimDirectoryMenu() override { m_source.SetFrameList(nullptr); }

    void Load(CDlgSimDirectory* pList)
    {
        m_pDirectory = pList;
        addIconMenu(QT_TRANSLATE_NOOP("BaseUI", "New Contact"), THEME_COMMON "menu/Directory.png", QStringLiteral("new"));
        addIconMenu(QT_TRANSLATE_NOOP("BaseUI", "Delete Contacts"), THEME_COMMON "menu/Delete.png", QStringLiteral("delete"));
        addMenu(tr_(QT_TRANSLATE_NOOP("BaseUI", "All Contacts")), QStringLiteral("group:"));
        CContactDirectory& dir = CContactDirectory::GetInstance();
        const QStringList groups = dir.Groups();
        bool failed = dir.Failed();
        for (const QString& g : groups)
            addMenu(g, QStringLiteral("group:") + g);
        auto* info = new CSimpleInfoListItem(this);
        info->SetTitle(tr_("Local Directory"));
        const int count = dir.Count();
        failed = failed || dir.Failed();
        // Not "0 contacts" for a directory that cannot be read.
        info->SetInfo(failed ? tr_(QT_TRANSLATE_NOOP("BaseUI", "Directory unavailable"))
                             : tr_(QT_TRANSLATE_NOOP("BaseUI", "%1 contacts, %2 groups")).arg(count).arg(groups.size()));
        info->SetIcon(THEME_COMMON "menu/Status.png");
        info->hide();
        m_source.rows.push_back(info);
        m_source.SetFrameList(m_pList);
        m_pList->RefreshData(0);
        updateState();
    }

    bool eventFilter(QObject* target, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return CBaseDialog::eventFilter(target, event);
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down: {
            const bool used = m_pList->eventFilter(m_pList, event);
            updateState();
            return used;
        }
        case Qt::Key_Return:
        case Qt::Key_Enter:
            Run(m_pList->GetSelectItem());
            return true;
        case Qt::Key_F13:
            UIManager_PutPrivateDlg(this);
            return true;
        default:
            return false;
        }
    }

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

    void OnFocusChanged(bool bFocus) override
    {
        if (bFocus)
            m_pList->setFocus(Qt::OtherFocusReason);
    }

    void OnItemAction(CFrameListBase* pList, CListItem* pItem, int nAction) override
    {
        if (pList && pItem && nAction == LIST_ITEM_ACTION_CLICK) {
            pList->SelectByDataIndex(pItem->GetDataIndex());
            updateState();
            Run(pItem);
        }
    }

    void Run(CListItem* pItem)
    {
        if (!pItem)
            return;
        const QString what = pItem->property("run").toString();
        if (what.isEmpty())
            return;
        QPointer<CDlgSimDirectory> directory = m_pDirectory;
        UIManager_PutPrivateDlg(this);
        if (what == QLatin1String("new")) {
            openDetail(-1);
        } else if (what == QLatin1String("delete")) {
            if (directory)
                directory->SetEdit(true);
        } else if (what.startsWith(QLatin1String("group:"))) {
            if (directory)
                directory->SetGroup(what.mid(6));
        }
        if (directory)
            redraw(directory);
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

    CFrameList* m_pList = nullptr;
    CRowPages m_source;
    QPointer<CDlgSimDirectory> m_pDirectory;
};

bool CDlgSimDirectory::openMenu()
{
    auto* dlg = qobject_cast<CDlgSimDirectoryMenu*>(UIManager_CreatePrivateDlg(SIM_DIRECTORY_MENU_CLASS, "", true));
    if (!dlg)
        return false;
    dlg->Load(this);
    UIManager_SetTopWindow(dlg);
    UIManager_UpdateWnd(dlg);
    return true;
}
}

void Sim_RegisterDirectory()
{
    CDialogFactory::RegisterDialog(QStringLiteral(SIM_DIRECTORY_CLASS), &CDlgSimDirectory::CreateInstance);
    CDialogFactory::RegisterDialog(QStringLiteral(SIM_CONTACT_DETAIL_CLASS), &CDlgSimContactDetail::CreateInstance);
    CDialogFactory::RegisterDialog(QStringLiteral(SIM_DIRECTORY_MENU_CLASS), &CDlgSimDirectoryMenu::CreateInstance);
    NS_MENU::CMenuController::GetInstance()->SetActionRunner(
        "OpenDirectory", [](const std::string&, const std::string& argument) {
            const QString arg = QString::fromStdString(argument);
            return Sim_OpenDirectory(arg.startsWith(QLatin1String("group:")) ? arg.mid(6) : QString());
        });
}

bool Sim_OpenDirectory(const QString& strGroup)
{
    auto* dlg = qobject_cast<CDlgSimDirectory*>(UIManager_CreatePrivateDlg(SIM_DIRECTORY_CLASS, SIM_DIRECTORY_CLASS, true));
    if (!dlg) {
        app_log(50, 3, "directory: the contact list did not open");
        return false;
    }
    UIManager_SetTopWindow(dlg);
    dlg->SetGroup(strGroup);
    UIManager_UpdateWnd(dlg);
    return true;
}

#include "SimDirectory.moc"
