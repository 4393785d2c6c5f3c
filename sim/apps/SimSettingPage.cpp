/*
 * Builds a settings page out of rows and ties its editable widgets to configuration keys through
 * read and write functions. LoadPageData calls the derived page's BuildRows once; the Add
 * functions collect one record per row, and AddWidget then turns the records into list rows. Each
 * Binding also remembers a baseline, the value read back after loading or saving, and
 * IsStatusChanged compares the widgets with it. SavePageData writes the bound values in one call.
 * Label keys and numbers are kept in two lists parallel to the row records, so a language change
 * can make the texts again.
 */
#include "sim/SimLook.h"
#include "sim/apps/SimSettingPage.h"

#include "BaseUI/SettingItem.h"
#include "BaseUI/VireoStyle.h"

#include <QEvent>

#include "UICommon/InputMethod/InputMethod.h"
#include "CheckBox.h"
#include "ConfigParser.h"
#include "LanguageHelper.h"
#include "MsgBox.h"
#include "PswLineEdit.h"

#include <QLabel>

CSimSettingPage::CSimSettingPage(QWidget* parent) : CDlgBaseSubPage(parent) {}

void CSimSettingPage::SetPageMode(PAGE_MODE eMode)
{
    CDlgBaseSubPage::SetPageMode(eMode);
    // In the first-start setup the pages of a stage are kept and saved together by "Next".
    SetBeCache(eMode == PAGE_MODE_ZERO);
}

// The m_bBuilt test matters as much as the mode: a second LoadPageData would write the stored
// values over what was typed but not yet saved.
void CSimSettingPage::BeforeSetSubPage(void*)
{
    // Only alone: in a sub menu the page is loaded once it knows its open action.
    if (!m_bBuilt && IsShownAlone())
        LoadPageData();
}

void CSimSettingPage::bind(const QString& label, const char* key, QWidget* widget, const QString& fallback,
                           std::function<QString()> read, std::function<void(const QString&)> write)
{
    QWidgetPair pair;
    // Both label lists must grow with each row record, because labelText and changeEvent use one
    // index for all three. The label goes in first since labelText reads it back from the lists.
    m_listLabelKey << label;
    m_listLabelNumber << -1;
    pair.strLabel = labelText(m_listLabelKey.size() - 1);
    pair.pWidget = widget;
    pair.strConfigId = key;
    m_vecWidgetPair.push_back(pair);
    Binding b;
    b.key = key;
    b.read = std::move(read);
    b.write = std::move(write);
    // An empty string counts as not set and gives the fallback.
    const std::string stored = configParser_GetConfigString(key);
    b.write(stored.empty() ? fallback : QString::fromStdString(stored));
    // The baseline is read back from the widget, not taken from the configuration, because the
    // widget may not hold the stored text exactly. If "7" is stored and a combo box only offers
    // "1" and "2" with fallback "2", the baseline is "2" and the page opens as unchanged.
    b.stored = b.read();
    m_vecBinding.push_back(b);
}

namespace {
// Sound files by their names, other entries translated.
QString comboItemText(const QString& item)
{
    return item.endsWith(QLatin1String(".wav")) ? Sim_RingToneName(item) : GetLanguageHelper()->TranslateText(item);
}
}

QComboBox* CSimSettingPage::AddCombo(const QString& label, const char* key, const QStringList& items,
                                     const QString& fallback)
{
    auto* combo = new QComboBox(this);
    for (const QString& item : items)
        combo->addItem(comboItemText(item), item);
    m_vecTranslatedCombo.push_back(combo);
    // The functions capture the bare widget pointer, so the widget has to live as long as its
    // binding. The item data is what gets read and saved, never the translated text.
    bind(
        label, key, combo, fallback, [combo]() { return combo->currentData().toString(); },
        [combo, items, fallback](const QString& v) {
            // A value that is not in the list selects the fallback, and a fallback that is not
            // there either selects the first item: indexOf gives -1, which qMax raises to 0.
            const int i = items.indexOf(v);
            combo->setCurrentIndex(i >= 0 ? i : qMax(0, items.indexOf(fallback)));
        });
    return combo;
}

QComboBox* CSimSettingPage::AddChoice(const QString& label, const char* key, const QStringList& items,
                                      const QStringList& shown, const QString& fallback)
{
    auto* combo = new QComboBox(this);
    // With fewer shown texts than items the rest show their stored value: for three items and two
    // texts, the third item appears as itself. The combo box stays out of m_vecTranslatedCombo, so
    // changeEvent leaves these texts alone.
    for (int i = 0; i < items.size(); ++i)
        combo->addItem(i < shown.size() ? shown.at(i) : items.at(i), items.at(i));
    VireoStyle::SetDataText(combo);
    bind(
        label, key, combo, fallback, [combo]() { return combo->currentData().toString(); },
        [combo, items, fallback](const QString& v) {
            const int i = items.indexOf(v);
            combo->setCurrentIndex(i >= 0 ? i : qMax(0, items.indexOf(fallback)));
        });
    return combo;
}

void CSimSettingPage::changeEvent(QEvent* event)
{
    CDlgBaseSubPage::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // The item data still holds the untranslated key, so the new text is made from it. Changing
    // only the item text keeps the selection and the data, and the page does not become changed.
    for (QComboBox* combo : m_vecTranslatedCombo)
        for (int i = 0; i < combo->count(); ++i)
            combo->setItemText(i, comboItemText(combo->itemData(i).toString()));
    for (const auto& value : m_vecTranslatedValue)
        value.first->setText(value.second());
    const std::vector<CSettingItem*>& rows = GetItems();
    // The record's nDataIndex leads to the row that shows it. Records without a row, or with an
    // index beyond the rows, only get their new label text stored.
    for (int i = 0; i < m_vecWidgetPair.size() && i < m_listLabelKey.size(); ++i) {
        QWidgetPair& pair = m_vecWidgetPair[i];
        pair.strLabel = labelText(i);
        if (pair.nDataIndex >= 0 && size_t(pair.nDataIndex) < rows.size())
            rows[size_t(pair.nDataIndex)]->SetLabText(pair.strLabel);
    }
}

QLineEdit* CSimSettingPage::AddEdit(const QString& label, const char* key, const char* imes, const QString& fallback,
                                    bool password, int maxLength)
{
    QLineEdit* edit = password ? new qPswLineEdit(this) : new QLineEdit(this);
    // The limit is set before bind writes the stored text, so a longer value is cut on loading and
    // the cut text becomes the baseline.
    edit->setMaxLength(maxLength);
    if (imes)
        qInstallIME(edit, imes);
    bind(
        label, key, edit, fallback, [edit]() { return edit->text(); }, [edit](const QString& v) { edit->setText(v); });
    return edit;
}

qCheckBox* CSimSettingPage::AddCheck(const QString& label, const char* key, bool fallback)
{
    auto* check = new qCheckBox(this);
    // Only "1" ticks the box. A stored "true" shows as not ticked, reads back as "0" and is saved
    // as "0".
    bind(
        label, key, check, fallback ? QStringLiteral("1") : QStringLiteral("0"),
        [check]() { return check->GetData() ? QStringLiteral("1") : QStringLiteral("0"); },
        [check](const QString& v) { check->SetData(v == QLatin1String("1")); });
    return check;
}

QString CSimSettingPage::labelText(int i) const
{
    if (m_listLabelNumber.at(i) == kLabelAsWritten)
        return m_listLabelKey.at(i);
    const QString shown = GetLanguageHelper()->TranslateText(m_listLabelKey.at(i));
    return m_listLabelNumber.at(i) >= 0 ? shown.arg(m_listLabelNumber.at(i)) : shown;
}

QLabel* CSimSettingPage::AddInfo(const QString& label, std::function<QString()> value, int labelNumber)
{
    // The function is called for the first text before it is moved into the list below; the other
    // way round it would be empty here. It is called again on each language change, so what it
    // captures must last as long as the page.
    QLabel* info = AddInfo(label, value(), labelNumber);
    m_vecTranslatedValue.emplace_back(info, std::move(value));
    return info;
}

QLabel* CSimSettingPage::AddInfo(const QString& label, const QString& text, int labelNumber)
{
    auto* info = new QLabel(text, this);
    VireoStyle::SetDataText(info);
    QWidgetPair pair;
    m_listLabelKey << label;
    m_listLabelNumber << labelNumber;
    pair.strLabel = labelText(m_listLabelKey.size() - 1);
    pair.pWidget = info;
    m_vecWidgetPair.push_back(pair);
    return info;
}

void CSimSettingPage::AddArrow(const QString& label, const QString& text, const QString& action, bool translate)
{
    // No configuration key and no Binding: the row takes no part in change checks or saving.
    // Without a text the record keeps no widget of its own.
    QWidgetPair pair;
    m_listLabelKey << label;
    m_listLabelNumber << (translate ? -1 : kLabelAsWritten);
    pair.strLabel = labelText(m_listLabelKey.size() - 1);
    pair.nItemType = SETTING_ITEM_KIND_MENU;
    pair.strAction = action;
    pair.bPressEffect = true;
    pair.bAlignRight = true;
    if (!text.isEmpty()) {
        auto* shown = new QLabel(translate ? GetLanguageHelper()->TranslateText(text) : text, this);
        // Translated here, or a name: shown as it is.
        VireoStyle::SetDataText(shown);
        pair.pWidget = shown;
    }
    m_vecWidgetPair.push_back(pair);
}

bool CSimSettingPage::LoadPageData()
{
    if (m_bBuilt) {
        // Loaded again: the widgets show what is stored now.
        for (Binding& b : m_vecBinding) {
            const std::string stored = configParser_GetConfigString(b.key.c_str());
            if (!stored.empty())
                b.write(QString::fromStdString(stored));
            b.stored = b.read();
        }
        return true;
    }
    // Set before the rows are built, so that LoadPageData called again takes the branch above and
    // does not add the rows twice.
    m_bBuilt = true;
    BuildRows();
    AddWidget(m_vecWidgetPair);
    // A label that is a name (a paired device, a number) is shown as it is.
    const std::vector<CSettingItem*>& rows = GetItems();
    for (int i = 0; i < m_vecWidgetPair.size() && i < m_listLabelNumber.size(); ++i) {
        const int row = m_vecWidgetPair.at(i).nDataIndex;
        if (m_listLabelNumber.at(i) == kLabelAsWritten && row >= 0 && size_t(row) < rows.size())
            VireoStyle::SetDataText(rows[size_t(row)]->GetLabel());
    }
    return true;
}

bool CSimSettingPage::IsStatusChanged()
{
    ReturnAllEdit();
    // Compares current values with the baseline and keeps no changed mark, so typing something and
    // then restoring the old text counts as unchanged.
    for (const Binding& b : m_vecBinding)
        if (b.read() != b.stored)
            return true;
    return false;
}

bool CSimSettingPage::SavePageData()
{
    std::vector<std::pair<std::string, std::string>> values;
    for (const Binding& b : m_vecBinding)
        values.emplace_back(b.key, b.read().toStdString());
    if (!configParser_SetConfigStrings(values)) {
        // The page stays open with what was typed; the user must know nothing was stored.
        MsgBox_PopupMessageBox(GetLanguageHelper()->TranslateText(QT_TRANSLATE_NOOP("BaseUI", "Save failed!")),
                               POPUPBOX_TYPE_ERROR, 3000);
        return false;
    }
    // The baseline moves only after a successful write. After a failure the edits still count as
    // changed and can be saved again. AfterSave runs last, when the page already counts as
    // unchanged.
    for (Binding& b : m_vecBinding)
        b.stored = b.read();
    AfterSave();
    return true;
}
