// phone-sim's contact detail page: edits and saves one contact of the directory.
#include "sim/apps/SimDirectoryCommon.h"

#include "sim/SimLook.h"
#include "sim/apps/SimDialing.h"
#include "sim/apps/SimDirectory.h"

#include "BaseUI/ComboBoxListItem.h"
#include "BaseUI/DetailListItem.h"
#include "BaseUI/EditListItem.h"
#include "BaseUI/FrameList.h"
#include "BaseUI/VireoStyle.h"
#include "UICommon/InputMethod/InputMethod.h"
#include "AppLog.h"
#include "ContactDirectory.h"
#include "MainWnd.h"
#include "MsgBox.h"
#include "ThemePictures.h"
#include "UIManager.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>

namespace SimDirectory {
namespace {
// Values outside 0 to 5, negative ones included, read "Unknown". The text is translated at each
// call, so it follows the language set at that moment.
QString presenceText(int nPresence)
{
    switch (nPresence) {
    case 0:
    case 1:
        return tr_(QT_TRANSLATE_NOOP("BaseUI", "Online"));
    case 2:
    case 3:
        return tr_(QT_TRANSLATE_NOOP("BaseUI", "Away"));
    case 4:
        return tr_(QT_TRANSLATE_NOOP("BaseUI", "Busy"));
    case 5:
        return tr_(QT_TRANSLATE_NOOP("BaseUI", "Offline"));
    default:
        return tr_(QT_TRANSLATE_NOOP("BaseUI", "Unknown"));
    }
}

// A number may hold digits, the keypad's * and #, a leading +, blanks, dashes, dots and brackets.
bool validNumber(const QString& number)
{
    // The plus is optional and only allowed in front: "+49 (30) 12-34" matches, "12+34" does not.
    // The star lets an empty string through, so a contact may leave number fields blank. The dash
    // stands last in the brackets to mean itself and not a range.
    static const QRegularExpression re(QStringLiteral("^\\+?[0-9*#() .-]*$"));
    return re.match(number).hasMatch();
}

// The page works on two versions of a contact: m_rec, as last read or saved, and the one in the
// widgets, which collect() reads out. Load fills both; IsChanged and Save compare them. Keys in
// the fields arrive in eventFilter, soft keys in OnSoftKeyAction and OnAction, taps in
// OnItemAction. Changes of row meet in FocusRow, which keeps the selection, keyboard focus, soft
// keys and reported properties in step.
class CDlgSimContactDetail : public CBaseDialog, public IListItemAction
{
    Q_OBJECT
public:
    static CBaseDialog* CreateInstance() { return new CDlgSimContactDetail(); }

    CDlgSimContactDetail()
    {
        Sim_LightPage(this);
        // The list has to exist before the first row is added, because addRow measures it. The
        // order of the calls below is the order of the rows: Name is row 0, Presence row 6.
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
        // Tied to the list only now that all seven rows are in the source.
        m_source.SetFrameList(m_pList);
    }

    ~CDlgSimContactDetail() override
    {
        // Done in the destructor's body, while the edit rows' widgets still exist.
        for (CEditListItem* edit : {m_pName, m_pOffice, m_pMobile, m_pOther})
            qUninstallIME(edit->GetLineEdit());
        // m_source is a member and is destroyed before the base class deletes the child widgets,
        // so the list must let go of it first.
        m_source.SetFrameList(nullptr);
    }

    // Shows the contact of that id; -1 (or an id the directory does not know) a new contact.
    void Load(qint64 nId)
    {
        // Cleared first: for a new contact Get is skipped and the page goes on with this blank
        // record. A negative nId means "not stored yet" throughout the page.
        m_rec = ContactRecord();
        if (nId >= 0 && !CContactDirectory::GetInstance().Get(nId, m_rec)) {
            HOST_LOG(Menu, Warning, "directory: no contact %lld, showing a new one", static_cast<long long>(nId));
            // Drops whatever the failed Get may have left in the record.
            m_rec = ContactRecord();
        }
        m_pName->SetValue(m_rec.strName);
        m_pOffice->SetValue(m_rec.strOfficeNumber);
        m_pMobile->SetValue(m_rec.strMobileNumber);
        m_pOther->SetValue(m_rec.strOtherNumber);

        m_pGroup->ClearValue();
        // Each entry carries the stored value as its data beside the label. collect() reads the
        // data, so the translated word "None" is never saved as a group name.
        m_pGroup->AddValue(tr_(QT_TRANSLATE_NOOP("BaseUI", "None")), QVariant::fromValue(std::string()));
        QStringList groups = CContactDirectory::GetInstance().Groups();
        // A group the list does not know would be lost on saving: offer it too.
        if (!m_rec.strGroup.isEmpty() && !groups.contains(m_rec.strGroup))
            groups << m_rec.strGroup;
        for (const QString& g : groups)
            m_pGroup->AddValue(g, QVariant::fromValue(g.toStdString()));
        // Chooses by the stored value, not the label, so it has to come after the entries are
        // added.
        m_pGroup->SetItemData(m_rec.strGroup.toStdString(), 0);
        m_pGroup->CheckOnlyShowText(true);

        m_pRing->ClearValue();
        m_pRing->AddValue(tr_(QT_TRANSLATE_NOOP("BaseUI", "Default")), QVariant::fromValue(std::string()));
        QStringList tones;
        // Gives Ring1.wav to Ring5.wav. These file names are what is stored; Sim_RingToneName
        // supplies only the label.
        for (int i = 1; i <= 5; ++i)
            tones << QStringLiteral("Ring%1.wav").arg(i);
        // As with the group: a stored tone outside the five gets an entry of its own, so that
        // opening and saving the contact does not replace it.
        if (!m_rec.strRingtone.isEmpty() && !tones.contains(m_rec.strRingtone))
            tones << m_rec.strRingtone;
        for (const QString& t : tones)
            m_pRing->AddValue(Sim_RingToneName(t), QVariant::fromValue(t.toStdString()));
        m_pRing->SetItemData(m_rec.strRingtone.toStdString(), 0);

        // A new contact has no presence to show yet, hence the dash.
        m_pPresence->SetValue(m_rec.nId < 0 ? QStringLiteral("-") : presenceText(m_rec.nPresence));
        m_strWindowTitle = m_rec.nId < 0 ? tr_(QT_TRANSLATE_NOOP("BaseUI", "New Contact")) : m_rec.strName;
        m_pList->RefreshData(0);
        // Comes last, because FocusRow also publishes the rows' values through updateState, and
        // they must be filled in by then.
        FocusRow(0);
    }

    qint64 GetId() const { return m_rec.nId; }

    // Returning true consumes a key; false leaves it to the field, which is how digits and cursor
    // keys reach a line edit. Keys act on the row in m_nFocus, not on the widget that sent the
    // event.
    bool eventFilter(QObject* target, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn) {
            const int row = rowOfWidget(target);
            // Catches a focus that moved without FocusRow, as when a field itself is touched. When
            // FocusRow moves it, m_nFocus already names the new row and nothing happens here,
            // which prevents a second round. The focus is already in place, so it is not set
            // again.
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
            // A combo that only shows text has nothing to step through, so the key is passed on.
            if (combo && !combo->IsOnlyShowText()) {
                QComboBox* box = combo->GetComboBox();
                const int step = static_cast<QKeyEvent*>(event)->key() == Qt::Key_Right ? 1 : -1;
                // Steps with wrap-around: with 6 entries, Left on entry 0 gives (0 - 1 + 6) % 6 =
                // 5, and Right on entry 5 gives (5 + 1 + 6) % 6 = 0. Adding the count keeps the
                // left side from going negative; the check above avoids a modulo by zero.
                if (box->count() > 0)
                    box->setCurrentIndex((box->currentIndex() + step + box->count()) % box->count());
                // The row stays the same, so FocusRow does not run and the reported values are
                // refreshed here.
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
        // The two input method keys are handled before OnAction because they work on the field
        // with the focus and, for "IME", need the button itself.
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

    // Returns false for a name the page does not handle.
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
            // Built from the widgets, so a number just typed can be called without being saved;
            // the directory is not touched.
            const ContactRecord now = collect();
            auto* edit = qobject_cast<CEditListItem*>(rowAt(m_nFocus));
            // The name row is left out since its text is no number. On the group, ring tone and
            // presence rows the cast gives null, so those also fall through to the contact's first
            // number.
            QString number = edit && edit != m_pName ? edit->GetValue().trimmed() : QString();
            if (number.isEmpty())
                number = firstNumber(now);
            if (number.isEmpty())
                MsgBox_PopupMessageBox(tr_(QT_TRANSLATE_NOOP("BaseUI", "No number to call!")), POPUPBOX_TYPE_NOTE,
                                       SAVED_NOTE_MS);
            else
                Sim_CallNumber(now.strName, number);
            return true;
        }
        return false;
    }

    void OnFocusChanged(bool bFocus) override
    {
        // The focus is already being given to the page: only the selection, soft keys and reported
        // state are brought up to date.
        if (bFocus)
            FocusRow(m_nFocus, false);
    }

    // Rows report taps: a tap on a row puts the focus on its field.
    void OnItemAction(CFrameListBase*, CListItem* pItem, int nAction) override
    {
        if (nAction != LIST_ITEM_ACTION_CLICK)
            return;
        const int row = rowIndex(pItem);
        // An item that is not found gives -1, which FocusRow would take as a step up from row 0
        // and wrap to the last row.
        if (row >= 0)
            FocusRow(row);
    }

    // Accepts a row one past either end and wraps it. bMoveFocus is false when the keyboard focus
    // is already where it belongs.
    void FocusRow(int nRow, bool bMoveFocus = true)
    {
        const int count = int(m_source.rows.size());
        if (count == 0)
            return;
        // In C++ the remainder keeps the sign, hence the second step: with 7 rows, -1 gives (-1 +
        // 7) % 7 = 6, and 7 gives 0. m_nFocus is set before the focus moves, because eventFilter
        // compares against it when the FocusIn event arrives.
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
        // Starts from four blank keys, so that a key of the previous row, such as Delete, does not
        // linger on a row without a text field.
        m_vecSoftkey.assign(4, CSoftKeyBarData());
        m_vecSoftkey[0] = softkey("Exit", QT_TRANSLATE_NOOP("BaseUI", "Back"));
        auto* edit = qobject_cast<CEditListItem*>(rowAt(m_nFocus));
        // The name takes several input methods; a number field has one, so its second key calls.
        if (edit && edit == m_pName) {
            m_vecSoftkey[1] = softkey("IME", nullptr);
            // The key is labelled with the input method now active in the name field, so it has no
            // fixed text of its own.
            m_vecSoftkey[1].m_strSoftkeyTitle = QString::fromUtf8(qGetCurrentIMETitle(edit->GetLineEdit()).c_str());
        } else {
            m_vecSoftkey[1] = softkey("Dial", QT_TRANSLATE_NOOP("BaseUI", "Dial"));
        }
        if (edit)
            m_vecSoftkey[2] =
                softkey("IMEDELETE", QT_TRANSLATE_NOOP("BaseUI", "Delete"), ThemePicture::SOFTKEY_IME_DELETE);
        m_vecSoftkey[3] = softkey("SaveData", QT_TRANSLATE_NOOP("BaseUI", "Save"), ThemePicture::SOFTKEY_SAVE);
        redraw(this);
    }

    void Back()
    {
        // Without this, a character still pending in an input method would be missing from the
        // comparison, and the page could close without asking.
        commitInput();
        // The question appears only when something differs. An answer other than 1 keeps the page
        // open with its input.
        if (IsChanged() &&
            MsgBox_PopupMessageBox(tr_(QT_TRANSLATE_NOOP("BaseUI", "Do you want to discard your change?")),
                                   POPUPBOX_TYPE_QUESTION, -1) != 1)
            return;
        UIManager_PutPrivateDlg(this);
    }

    // Both sides are compared field by field; blanks typed at the ends do not count, as collect()
    // trims them ("Ann " equals "Ann"). Presence is left out because the page cannot edit it.
    bool IsChanged() const
    {
        const ContactRecord now = collect();
        return now.strName != m_rec.strName || now.strOfficeNumber != m_rec.strOfficeNumber ||
               now.strMobileNumber != m_rec.strMobileNumber || now.strOtherNumber != m_rec.strOtherNumber ||
               now.strGroup != m_rec.strGroup || now.strRingtone != m_rec.strRingtone;
    }

    // Checks the input, then adds or updates the contact. The page closes only after a successful
    // write; every other way out returns with the page open, so the person can correct the input
    // or try again.
    void Save()
    {
        commitInput();
        ContactRecord rec = collect();
        // The name is already trimmed, so one made of blanks alone is refused too.
        if (rec.strName.isEmpty()) {
            refuse(tr_(QT_TRANSLATE_NOOP("BaseUI", "Name cannot be empty!")), m_pName);
            return;
        }
        // Checked in row order; the first invalid number gets the focus and the rest wait for the
        // next Save.
        for (CEditListItem* number : {m_pOffice, m_pMobile, m_pOther}) {
            if (!validNumber(number->GetValue().trimmed())) {
                refuse(tr_(QT_TRANSLATE_NOOP("BaseUI", "Invalid number!")), number);
                return;
            }
        }
        CContactDirectory& dir = CContactDirectory::GetInstance();
        bool ok = false;
        if (rec.nId < 0) {
            // Add gives the new id, or a negative value on failure. Only the local rec takes that
            // value, so after a failure m_rec still counts as new and the next Save adds again.
            ok = (rec.nId = dir.Add(rec)) >= 0;
        } else {
            // Only what the person changed: another writer's changes to the rest stay.
            QStringList conflicts;
            // m_rec, the contact as this page read it, is the base that shows which fields the
            // person changed. Example: mobile was "100" when loaded, the person typed "200" and
            // another writer stored "300" meanwhile: a conflict.
            int result = dir.UpdateChanged(m_rec, rec, &conflicts);
            if (result == CContactDirectory::UPDATE_CONFLICT) {
                QStringList fields;
                // Turns column names into the labels on the page, for instance "grp" into the
                // translated "Group". A column without a row is left out of the message.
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
                // The last argument forces the write now that the person has agreed. The contact
                // may have been deleted while the question was open, so the checks below look at
                // this second result.
                result = dir.UpdateChanged(m_rec, rec, nullptr, true);
            }
            if (result == CContactDirectory::UPDATE_GONE) {
                HOST_LOG(Menu, Warning, "directory: contact %lld is gone; not saved", static_cast<long long>(rec.nId));
                MsgBox_PopupMessageBox(tr_(QT_TRANSLATE_NOOP("BaseUI", "This contact no longer exists.")),
                                       POPUPBOX_TYPE_ERROR, -1);
                return;
            }
            // Any result but UPDATE_OK counts as a failed save.
            ok = result == CContactDirectory::UPDATE_OK;
        }
        if (!ok) {
            HOST_LOG(Menu, Error, "directory: saving contact \"%s\" failed", rec.strName.toUtf8().constData());
            MsgBox_PopupMessageBox(tr_(QT_TRANSLATE_NOOP("BaseUI", "Save failed!")), POPUPBOX_TYPE_ERROR, -1);
            return;
        }
        // From here the page counts as unchanged, so leaving it would not ask about discarding.
        m_rec = rec;
        HOST_LOG(Menu, Info, "directory: contact %lld saved", static_cast<long long>(rec.nId));
        MsgBox_PopupMessageBox(tr_(QT_TRANSLATE_NOOP("BaseUI", "Success Saved!")), POPUPBOX_TYPE_NOTE, SAVED_NOTE_MS);
        UIManager_PutPrivateDlg(this);
    }

private:
    // The title is passed untranslated: it is translated for display and kept as it is for the
    // row's key.
    CEditListItem* addEdit(const char* title, EDIT_TYPE type, const char* imes, const char* ime)
    {
        auto* row = new CEditListItem(this);
        row->SetTitle(tr_(title));
        row->SetInputInfo(type, imes, ime);
        addRow(row, title);
        // Set on the inner line edit, since that is the widget that receives the focus and the
        // keys; rowOfWidget finds the row again from the same object.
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

    // Lays the row out by its kind, names it and appends it to the source. The position in the
    // source is the row number used by FocusRow and rowAt.
    void addRow(CDetailListItemBase* row, const char* key)
    {
        // The fields run from the titles to the list's right inset: a long name or number shows
        // whole instead of being cut in 244 pixels beside an empty half of the row.
        int left = 0, right = 0;
        m_pList->GetContentPos(left, right);
        // What is left beside the insets and the 150 pixel title: a list 800 wide with insets of
        // 16 on both sides would give 800 - 16 - 150 - 16 = 618.
        const int fieldWidth = m_pList->width() - left - 150 - right;
        if (auto* edit = qobject_cast<CEditListItem*>(row)) {
            edit->SetTitleWidth(150);
            edit->SetLayout(true);
            if (QLineEdit* field = edit->GetLineEdit())
                field->resize(fieldWidth, field->height());
            // Only the width changes; the background keeps its corner and height, to match the
            // resized field.
            edit->SetEditBgRect(
                QRect(edit->GetEditBgRect().topLeft(), QSize(fieldWidth, edit->GetEditBgRect().height())));
        } else if (auto* combo = qobject_cast<CComboBoxListItem*>(row)) {
            combo->SetTitleWidth(150);
            combo->SetLayout(true);
            if (QComboBox* field = combo->GetComboBox())
                field->resize(fieldWidth, field->height());
        } else if (auto* detail = qobject_cast<CDetailListItem*>(row)) {
            // The list gives each of its seven rows an equal share of its height.
            const int h = m_pList->height() / 7;
            detail->SetTitleRect(16, 0, 150, h);
            // The value starts where the title ends, at 16 + 150 = 166.
            detail->SetValueRect(16 + 150, 0, 400, h);
        }
        // The key stays the untranslated title in every language. rowOfColumn, the conflict
        // message and updateState rely on it.
        row->setProperty("key", QString::fromUtf8(key));
        row->hide();
        m_source.rows.push_back(row);
    }

    // Null for a row out of range. Callers can pass that straight to qobject_cast, which gives
    // null for null.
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

    // Finds the row by its inner field. The presence row has none, so for it and for foreign
    // widgets the result is -1 and eventFilter leaves the focus row alone.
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

    // Makes the fields take over input still pending in their input methods. Dial, Back and Save
    // call it before collect(), which sees only what the fields hold.
    void commitInput()
    {
        for (CEditListItem* edit : {m_pName, m_pOffice, m_pMobile, m_pOther})
            edit->ReturnAllInput();
    }

    ContactRecord collect() const
    {
        // Starts as a copy of m_rec so that what the page cannot edit, such as the id and the
        // presence, is carried along. Neither m_rec nor the widgets change.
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
        // Directory column on the left, row key on the right. The right side must match the titles
        // given in the constructor letter for letter, or the row is not found.
        static const char* const MAP[][2] = {{"name", "Name"},        {"office", "Office"}, {"mobile", "Mobile"},
                                             {"other", "Other"},      {"grp", "Group"},     {"ringtone", "Ring Tone"},
                                             {"presence", "Presence"}};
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
        // If the contact cannot be read now, the page and its base stay as they were.
        if (!CContactDirectory::GetInstance().Get(m_rec.nId, stored))
            return;
        // Read before the SetValue calls below overwrite the widgets.
        const ContactRecord now = collect();
        // Example: loaded office "10" and mobile "20", typed "11" and "21", while mobile was
        // stored as "25" elsewhere. The base becomes "10" and "25", the page shows "11" and "25":
        // the mobile conflict is settled and the office still counts as changed.
        m_rec = stored;
        auto pick = [&](const char* column, const QString& mine, const QString& theirs) {
            return columns.contains(QLatin1String(column)) ? theirs : mine;
        };
        m_pName->SetValue(pick("name", now.strName, stored.strName));
        m_pOffice->SetValue(pick("office", now.strOfficeNumber, stored.strOfficeNumber));
        m_pMobile->SetValue(pick("mobile", now.strMobileNumber, stored.strMobileNumber));
        m_pOther->SetValue(pick("other", now.strOtherNumber, stored.strOtherNumber));
        // The combos are set only on a conflict; otherwise they already show the person's choice.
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
        // Runs once the box has been answered, so the focus ends up in the field to correct.
        FocusRow(rowIndex(row));
    }

    // Publishes the page's state as dynamic properties, which a script can check with "expect
    // value": "field" is the key of the row with the focus, "values" all rows in order, such as
    // "Name=Ann; Office=4711; ...".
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
    // Holds the rows in display order; a row's index here is its row number everywhere in the
    // class.
    CRowPages m_source;
    CEditListItem* m_pName = nullptr;
    CEditListItem* m_pOffice = nullptr;
    CEditListItem* m_pMobile = nullptr;
    CEditListItem* m_pOther = nullptr;
    CComboBoxListItem* m_pGroup = nullptr;
    CComboBoxListItem* m_pRing = nullptr;
    CDetailListItem* m_pPresence = nullptr;
    // The contact as last read or saved, never with unsaved edits: the base for IsChanged and
    // UpdateChanged.
    ContactRecord m_rec;
    // Index into m_source.rows, kept in range by FocusRow.
    int m_nFocus = 0;
};
}

// Returns true once the page is open, without waiting for it to be closed; false when the contact
// could not be read or the page not created. A negative id opens a blank page for a new contact.
bool OpenContactDetail(qint64 nId)
{
    // A listed contact that cannot be read is never shown as a blank new one.
    if (nId >= 0) {
        // A trial read before any page exists, because Load would fall back to a blank record.
        // Load reads the contact again for itself.
        ContactRecord rec;
        CContactDirectory& dir = CContactDirectory::GetInstance();
        if (!dir.Get(nId, rec)) {
            // Asked right after the read it refers to; it tells a directory that cannot be read
            // from a contact that has been deleted.
            const bool failed = dir.Failed();
            HOST_LOG(Menu, Warning, "directory: contact %lld %s", static_cast<long long>(nId),
                     failed ? "unreadable" : "gone");
            MsgBox_PopupMessageBox(failed ? tr_(QT_TRANSLATE_NOOP("BaseUI", "Directory unavailable"))
                                          : tr_(QT_TRANSLATE_NOOP("BaseUI", "This contact no longer exists.")),
                                   POPUPBOX_TYPE_ERROR, -1);
            return false;
        }
    }
    auto* dlg = qobject_cast<CDlgSimContactDetail*>(UIManager_CreatePrivateDlg(SIM_CONTACT_DETAIL_CLASS, "", true));
    if (!dlg) {
        HOST_LOG(Menu, Error, "directory: the detail page did not open");
        return false;
    }
    UIManager_SetTopWindow(dlg);
    dlg->Load(nId);
    // Comes after Load, which sets the title and the soft keys that belong to this contact.
    UIManager_UpdateWnd(dlg);
    return true;
}

void RegisterContactDetail()
{
    // Must have run before OpenContactDetail, which asks for the page by this same class name.
    CDialogFactory::RegisterDialog(QStringLiteral(SIM_CONTACT_DETAIL_CLASS), &CDlgSimContactDetail::CreateInstance);
}
}

#include "SimContactDetail.moc"
