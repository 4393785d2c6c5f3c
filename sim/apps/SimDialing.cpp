// phone-sim's dialing screen, written as a call application would write it: the digits typed
// become the search key of the contact search table; while nothing is typed the table shows the
// recent numbers. Down (or Up) moves into the list, OK or a tap "calls" the contact.
#include "sim/apps/SimDialing.h"

#include "TalkUI/SearchWidget.h"
#include "AppLog.h"
#include "BaseDialog.h"
#include "ContactDirectory.h"
#include "LanguageHelper.h"
#include "MainWnd.h"
#include "MenuController.h"
#include "MsgBox.h"
#include "SuperSearch.h"
#include "UIManager.h"

#include <QKeyEvent>

#include <algorithm>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace {
// The text is fetched in the language set at the time of the call, so a label keeps its old
// wording until it is filled again.
QString tr_(const char* text)
{
    return GetLanguageHelper()->TranslateText(text);
}

class CDlgDialing : public CBaseDialog
{
    Q_OBJECT
public:
    static CBaseDialog* CreateInstance() { return new CDlgDialing(); }

    CDlgDialing()
    {
        setObjectName(QStringLiteral("CDlgDialing"));
        QPalette pal = palette();
        pal.setColor(QPalette::Window, QColor(0xe9, 0xee, 0xf4));
        setPalette(pal);
        setAutoFillBackground(true);

        m_pHeading = new QLabel(this);
        // The left column holds the number; the right one, wide enough for a name and a whole
        // number, the contacts found.
        m_pHeading->setGeometry(16, 16, 300, 28);
        QFont bold = font();
        bold.setPixelSize(20);
        bold.setBold(true);
        m_pHeading->setFont(bold);

        m_pNumber = new QLineEdit(this);
        m_pNumber->setObjectName(QStringLiteral("dialNumber"));
        m_pNumber->setGeometry(16, 52, 300, 64);
        // Editable for its caret (where the next digit goes); the keys reach it through this
        // dialog only, which takes digits, * # + alone.
        m_pNumber->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9*#+]*")), m_pNumber));
        m_pNumber->setTextMargins(12, 0, 12, 0);
        m_pNumber->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // The number reads left to right in every language.
        m_pNumber->setLayoutDirection(Qt::LeftToRight);
        QFont big = font();
        big.setPixelSize(32);
        big.setBold(true);
        m_pNumber->setFont(big);

        m_pHint = new QLabel(this);
        m_pHint->setGeometry(16, 128, 300, 200);
        m_pHint->setWordWrap(true);
        m_pHint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        QFont hint = font();
        hint.setPixelSize(17);
        m_pHint->setFont(hint);

        m_pListTitle = new QLabel(this);
        m_pListTitle->setGeometry(332, 2, 456, 20);
        QFont small = font();
        small.setPixelSize(15);
        small.setBold(true);
        m_pListTitle->setFont(small);

        m_pTable = new CSearchTable(this);
        m_pTable->setObjectName(QStringLiteral("dialSearch"));
        m_pTable->setGeometry(332, 24, 460, 336);
        connect(m_pTable, &CSearchTable::enterItem, this, &CDlgDialing::OnPick);
        connect(m_pTable, &CSearchTable::clickItem, this, &CDlgDialing::OnPick);
        connect(m_pTable, &CSearchTable::SearchTableNoFocus, this,
                [this]() { m_pNumber->setFocus(Qt::OtherFocusReason); });

        m_strWindowTitle = tr_("Dial");
        UpdateTexts();
        m_pTable->SetCustomList(RecentNumbers());
        m_pNumber->setFocus(Qt::OtherFocusReason);
    }

    void OnFocusChanged(bool bFocus) override
    {
        // On top again: the keys go to the number, unless the list kept the focus.
        if (bFocus && !m_pTable->hasFocus())
            m_pNumber->setFocus(Qt::OtherFocusReason);
    }

    void GetSoftkey(std::vector<CSoftKeyBarData>& keys) override
    {
        // Starts from four blank keys, so the third stays empty and Call sits on the fourth.
        keys.assign(4, CSoftKeyBarData());
        keys[0].m_strSoftkeyAction = "Exit";
        keys[0].m_strSoftkeyTitle = tr_(QT_TRANSLATE_NOOP("BaseUI", "Back"));
        keys[1].m_strSoftkeyAction = "Delete";
        keys[1].m_strSoftkeyTitle = tr_(QT_TRANSLATE_NOOP("BaseUI", "Delete"));
        keys[3].m_strSoftkeyAction = "Call";
        keys[3].m_strSoftkeyTitle = tr_(QT_TRANSLATE_NOOP("BaseUI", "Call"));
    }

    bool OnAction(const QString& action) override
    {
        if (action == QLatin1String("Exit")) {
            UIManager_PutPrivateDlg(this);
            return true;
        }
        if (action == QLatin1String("Delete")) {
            DeleteDigit();
            return true;
        }
        if (action == QLatin1String("Call")) {
            // A selected row wins over typed digits. Without one the typed number is called with
            // no name, and with an empty field the key is used up without any effect.
            if (m_pTable->IsSelectItem())
                OnPick(m_pTable->GetCurrentItemNum(), m_pTable->GetCurrentItemData());
            else if (!m_pNumber->text().isEmpty())
                Call(QString(), m_pNumber->text());
            return true;
        }
        return false;
    }

    bool eventFilter(QObject* target, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return CBaseDialog::eventFilter(target, event);
        auto* key = static_cast<QKeyEvent*>(event);
        const int k = key->key();
        const bool inList = m_pTable->hasFocus();
        if ((k >= Qt::Key_0 && k <= Qt::Key_9) || k == Qt::Key_Asterisk || k == Qt::Key_NumberSign) {
            // Digits always go to the number, also while the list holds the focus.
            AddDigit(key->text().isEmpty() ? QChar(QLatin1Char(char(k))) : key->text().at(0));
            return true;
        }
        if (k == Qt::Key_F13) {
            UIManager_PutPrivateDlg(this);
            return true;
        }
        // The table has no use for Left: it deletes wherever the focus is.
        if (k == Qt::Key_Left || k == Qt::Key_Backspace) {
            DeleteDigit();
            return true;
        }
        if (inList)
            return false; // the table moves, pages and picks
        // The caret stays after the last digit: no key but those above edits the number.
        if (target == m_pNumber && k != Qt::Key_Down && k != Qt::Key_Up && k != Qt::Key_Return && k != Qt::Key_Enter)
            return true;
        switch (k) {
        case Qt::Key_Down:
            m_pTable->SelectFirstItem();
            return true;
        case Qt::Key_Up:
            m_pTable->SelectLastItem();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            OnAction(QStringLiteral("Call"));
            return true;
        default:
            return CBaseDialog::eventFilter(target, event);
        }
    }

    // Digits typed before the screen opened (the idle screen hands on the first one).
    void TypeDigits(const QString& digits)
    {
        for (QChar c : digits)
            AddDigit(c);
    }

private slots:
    void OnPick(QString strNumber, QVariant varData)
    {
        QString name;
        for (int r = 0; r < 6; ++r) {
            const CSearchResultFrame* f = m_pTable->GetResultFrame(r);
            if (f && !m_pTable->isRowHidden(r) && f->GetNumber() == strNumber) {
                name = f->GetDisplayName();
                if (r == m_pTable->currentRow())
                    break;
            }
        }
        HOST_LOG(Search, Info, "dialing: picked %s (%s)", strNumber.toUtf8().constData(),
                 varData.toString().toUtf8().constData());
        Call(name == strNumber ? QString() : name, strNumber);
    }

private:
    void AddDigit(QChar c)
    {
        // With 32 characters in the field a further digit is ignored, and neither the focus nor
        // the search changes.
        if (m_pNumber->text().size() >= 32)
            return;
        m_pNumber->setText(m_pNumber->text() + c);
        m_pNumber->setFocus(Qt::OtherFocusReason);
        Search();
    }

    // On an empty field it returns early, so Left pressed among the recent numbers neither moves
    // the focus nor reloads the list.
    void DeleteDigit()
    {
        QString t = m_pNumber->text();
        if (t.isEmpty())
            return;
        t.chop(1);
        m_pNumber->setText(t);
        m_pNumber->setFocus(Qt::OtherFocusReason);
        Search();
    }

    // Expects the field to hold its new text already. Deleting the 5 of "5" leaves an empty key
    // and brings the recent numbers back; "03" is searched for as a key. The texts follow, because
    // the list title depends on the same field.
    void Search()
    {
        const QString key = m_pNumber->text();
        if (key.isEmpty())
            m_pTable->Search(QString(), 0, false); // the recent numbers at once
        else
            m_pTable->Search(key.toUtf8().constData());
        UpdateTexts();
    }

    void UpdateTexts()
    {
        m_pHeading->setText(tr_(QT_TRANSLATE_NOOP("BaseUI", "Enter a number")));
        m_pListTitle->setText(m_pNumber->text().isEmpty() ? tr_(QT_TRANSLATE_NOOP("BaseUI", "Recent calls"))
                                                          : tr_(QT_TRANSLATE_NOOP("BaseUI", "Contacts")));
        QString hint = tr_(QT_TRANSLATE_NOOP(
            "BaseUI", "Type digits to find a contact by name or number. Down moves into the list, OK calls."));
        if (!m_strLastCall.isEmpty())
            hint = m_strLastCall + QStringLiteral("\n\n") + hint;
        m_pHint->setText(hint);
    }

    void Call(const QString& name, const QString& number)
    {
        const QString who = name.isEmpty() ? number : name + QStringLiteral(", ") + number;
        m_strLastCall = tr_(QT_TRANSLATE_NOOP("BaseUI", "Last call:")) + QLatin1Char(' ') + who;
        // The call log: the search puts the contacts called recently and often first.
        SuperSearch_NoteCall(number.toStdString());
        CallLog().push_front({name, number});
        if (CallLog().size() > 20)
            CallLog().pop_back();
        m_pTable->SetCustomList(RecentNumbers());
        UpdateTexts();
        MsgBox_PopupMessageBox(tr_(QT_TRANSLATE_NOOP("BaseUI", "Calling")) + QStringLiteral(": ") + who,
                               POPUPBOX_TYPE_NOTE, 1500);
    }

    // What the phone dialled last: contacts of the directory, with and without a photo, and
    // numbers that are in no contact (their name is the number).
    // The calls made since the phone started, the newest first (name, number).
    static std::list<std::pair<QString, QString>>& CallLog()
    {
        static std::list<std::pair<QString, QString>> s_log;
        return s_log;
    }

    static std::list<SearchItemData> RecentNumbers()
    {
        std::list<SearchItemData> list;
        for (const auto& call : CallLog()) {
            SearchItemData item;
            item.strDisplayName = call.first.isEmpty() ? call.second : call.first;
            item.strNumber = call.second;
            list.push_back(item);
        }
        int withPhoto = 0, without = 0;
        for (const ContactRecord& r : CContactDirectory::GetInstance().List(0, 400)) {
            const QString number = !r.strMobileNumber.isEmpty() ? r.strMobileNumber : r.strOfficeNumber;
            // Contacts that are only a number come as the numbers below.
            if (number.isEmpty() ||
                !std::any_of(r.strName.begin(), r.strName.end(), [](QChar c) { return c.isLetter(); }))
                continue;
            const bool photo = !r.strPhoto.isEmpty();
            if ((photo && withPhoto >= 4) || (!photo && without >= 2))
                continue;
            (photo ? withPhoto : without)++;
            SearchItemData item;
            item.strDisplayName = r.strName;
            item.strNumber = number;
            item.strContactPic = r.strPhoto;
            item.strPresencePic = PresenceTypeToPic(static_cast<_PRESENCE_TYPE>(r.nPresence));
            item.varData = r.nId;
            list.push_back(item);
            if (withPhoto + without == 3) {
                SearchItemData unknown;
                unknown.strDisplayName = unknown.strNumber = QStringLiteral("0301 5550 100");
                list.push_back(unknown);
            }
            if (withPhoto + without == 6)
                break;
        }
        SearchItemData last;
        last.strDisplayName = last.strNumber = QStringLiteral("+49 171 5550 777");
        list.push_back(last);
        return list;
    }

    // The widgets are children of the dialog, which deletes them; these pointers own nothing.
    QLabel* m_pHeading = nullptr;
    QLineEdit* m_pNumber = nullptr;
    QLabel* m_pHint = nullptr;
    QLabel* m_pListTitle = nullptr;
    CSearchTable* m_pTable = nullptr;
    // Empty until the first call from this dialog, which is how UpdateTexts knows to show the
    // plain hint.
    QString m_strLastCall;
};

// Both arguments of the action are ignored. False tells the caller that no dialog could be
// created.
bool openDialing(const std::string&, const std::string&)
{
    CBaseDialog* dlg = UIManager_CreatePrivateDlg("CDlgDialing", "CDlgDialing", true);
    if (!dlg)
        return false;
    UIManager_SetTopWindow(dlg);
    UIManager_UpdateWnd(dlg);
    return true;
}
}

bool Sim_OpenDialing(const QString& digits)
{
    if (!openDialing(std::string(), std::string()))
        return false;
    if (auto* dlg = qobject_cast<CDlgDialing*>(UIManager_GetPrivateDlg("CDlgDialing")))
        dlg->TypeDigits(digits);
    return true;
}

void Sim_CallNumber(const QString& name, const QString& number)
{
    if (number.isEmpty())
        return;
    const QString who = name.isEmpty() || name == number ? number : name + QStringLiteral(", ") + number;
    HOST_LOG(Search, Info, "calling %s", number.toUtf8().constData());
    MsgBox_PopupMessageBox(tr_(QT_TRANSLATE_NOOP("BaseUI", "Calling")) + QStringLiteral(": ") + who, POPUPBOX_TYPE_NOTE,
                           1500);
}

// Has to run before the action is used: openDialing asks for the dialog by the very name
// registered here.
void Sim_RegisterDialing()
{
    CDialogFactory::RegisterDialog(QStringLiteral("CDlgDialing"), &CDlgDialing::CreateInstance);
    NS_MENU::CMenuController::GetInstance()->SetActionRunner("OpenDialing", openDialing);
}

#include "SimDialing.moc"
