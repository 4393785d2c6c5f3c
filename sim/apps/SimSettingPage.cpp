#include "sim/apps/SimSettingPage.h"

#include "UICommon/InputMethod/InputMethod.h"
#include "host/CheckBox.h"
#include "host/ConfigParser.h"
#include "host/LanguageHelper.h"
#include "host/MsgBox.h"
#include "host/PswLineEdit.h"

#include <QLabel>

CSimSettingPage::CSimSettingPage(QWidget* parent) : CDlgBaseSubPage(parent) {}

void CSimSettingPage::SetPageMode(PAGE_MODE eMode)
{
    CDlgBaseSubPage::SetPageMode(eMode);
    // In the first-start setup the pages of a stage are kept and saved together by "Next".
    SetBeCache(eMode == PAGE_MODE_ZERO);
}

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
    pair.strLabel = GetLanguageHelper()->TranslateText(label);
    pair.pWidget = widget;
    pair.strConfigId = key;
    m_vecWidgetPair.push_back(pair);
    Binding b;
    b.key = key;
    b.read = std::move(read);
    b.write = std::move(write);
    const std::string stored = configParser_GetConfigString(key);
    b.write(stored.empty() ? fallback : QString::fromStdString(stored));
    b.stored = b.read();
    m_vecBinding.push_back(b);
}

QComboBox* CSimSettingPage::AddCombo(const QString& label, const char* key, const QStringList& items, const QString& fallback)
{
    auto* combo = new QComboBox(this);
    for (const QString& item : items)
        combo->addItem(GetLanguageHelper()->TranslateText(item), item);
    bind(label, key, combo, fallback, [combo]() { return combo->currentData().toString(); },
         [combo, items, fallback](const QString& v) {
             const int i = items.indexOf(v);
             combo->setCurrentIndex(i >= 0 ? i : qMax(0, items.indexOf(fallback)));
         });
    return combo;
}

QLineEdit* CSimSettingPage::AddEdit(const QString& label, const char* key, const char* imes, const QString& fallback,
                                    bool password, int maxLength)
{
    QLineEdit* edit = password ? new qPswLineEdit(this) : new QLineEdit(this);
    edit->setMaxLength(maxLength);
    if (imes)
        qInstallIME(edit, imes);
    bind(label, key, edit, fallback, [edit]() { return edit->text(); }, [edit](const QString& v) { edit->setText(v); });
    return edit;
}

qCheckBox* CSimSettingPage::AddCheck(const QString& label, const char* key, bool fallback)
{
    auto* check = new qCheckBox(this);
    bind(label, key, check, fallback ? QStringLiteral("1") : QStringLiteral("0"),
         [check]() { return check->GetData() ? QStringLiteral("1") : QStringLiteral("0"); },
         [check](const QString& v) { check->SetData(v == QLatin1String("1")); });
    return check;
}

QLabel* CSimSettingPage::AddInfo(const QString& label, const QString& text)
{
    auto* info = new QLabel(GetLanguageHelper()->TranslateText(text), this);
    QWidgetPair pair;
    pair.strLabel = GetLanguageHelper()->TranslateText(label);
    pair.pWidget = info;
    m_vecWidgetPair.push_back(pair);
    return info;
}

void CSimSettingPage::AddArrow(const QString& label, const QString& text, const QString& action, bool translate)
{
    QWidgetPair pair;
    pair.strLabel = translate ? GetLanguageHelper()->TranslateText(label) : label;
    pair.nItemType = SETTING_ITEM_KIND_MENU;
    pair.strAction = action;
    pair.bPressEffect = true;
    pair.bAlignRight = true;
    if (!text.isEmpty())
        pair.pWidget = new QLabel(translate ? GetLanguageHelper()->TranslateText(text) : text, this);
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
    m_bBuilt = true;
    BuildRows();
    AddWidget(m_vecWidgetPair);
    return true;
}

bool CSimSettingPage::IsStatusChanged()
{
    ReturnAllEdit();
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
        MsgBox_PopupMessageBox(GetLanguageHelper()->TranslateText(QT_TRANSLATE_NOOP("BaseUI", "Save failed!")), POPUPBOX_TYPE_ERROR, 3000);
        return false;
    }
    for (Binding& b : m_vecBinding)
        b.stored = b.read();
    AfterSave();
    return true;
}
