#pragma once
// The simulated applications' settings pages, written as a phone application would write them.
// Values live in the configuration file (written atomically by the host) and are read back on load.
#include "BaseUI/CDlgBaseSubPage.h"

#include <QComboBox>
#include <QLineEdit>
#include <functional>

class qCheckBox;
class QLabel;

// A page of rows backed by configuration keys.
class CSimSettingPage : public CDlgBaseSubPage
{
    Q_OBJECT
public:
    explicit CSimSettingPage(QWidget* parent = nullptr);

    bool LoadPageData() override;
    bool IsStatusChanged() override;
    bool SavePageData() override;
    void SetPageMode(PAGE_MODE eMode) override;
    // Opened by name as a window of its own, the page loads itself.
    void BeforeSetSubPage(void* pData) override;

protected:
    // Derived pages add their rows here, each bound to a configuration key.
    virtual void BuildRows() = 0;
    // Called after the values were stored.
    virtual void AfterSave() {}

    // `items` are what is stored and the translation keys of what is shown.
    QComboBox* AddCombo(const QString& label, const char* key, const QStringList& items, const QString& fallback);
    // The same with texts of their own to show for the items, which are data (never translated).
    QComboBox* AddChoice(const QString& label, const char* key, const QStringList& items, const QStringList& shown,
                         const QString& fallback);
    QLineEdit* AddEdit(const QString& label, const char* key, const char* imes, const QString& fallback,
                       bool password = false, int maxLength = 64);
    qCheckBox* AddCheck(const QString& label, const char* key, bool fallback);
    // A row that only shows a value (data, shown as it is); it holds nothing to save.
    // A label key with "%1" takes `labelNumber` in its place.
    QLabel* AddInfo(const QString& label, const QString& text, int labelNumber = -1);
    // The same with a value in the language shown (a translated word, a language's name): made
    // again when the language changes.
    QLabel* AddInfo(const QString& label, std::function<QString()> value, int labelNumber = -1);
    // A row with an arrow that does `action` on OK or a tap (handed to OnAction); `text` shows
    // beside its label when given. Names and numbers are shown as they are, never translated.
    void AddArrow(const QString& label, const QString& text, const QString& action, bool translate = true);
    // A new language: labels, the combo boxes' translated items and translated values anew.
    void changeEvent(QEvent* event) override;

private:
    // The row record of a widget bound to a configuration key, showing what is stored (or the fallback).
    void bind(const QString& label, const char* key, QWidget* widget, const QString& fallback,
              std::function<QString()> read, std::function<void(const QString&)> write);

    struct Binding {
        std::string key;
        std::function<QString()> read; // what the widget holds
        std::function<void(const QString&)> write;
        QString stored; // what the configuration held when loaded
    };
    std::vector<Binding> m_vecBinding;
    // The translation key of each row's label, in the order of the rows' records.
    QStringList m_listLabelKey;
    QList<int> m_listLabelNumber; // -1: none; kLabelAsWritten: a name, not a key
    static constexpr int kLabelAsWritten = -2;
    QString labelText(int i) const;
    // Combo boxes whose items are translated from their data.
    std::vector<QComboBox*> m_vecTranslatedCombo;
    // Values in the language shown, and how each is made.
    std::vector<std::pair<QLabel*, std::function<QString()>>> m_vecTranslatedValue;
    bool m_bBuilt = false;
};

// Registers the pages with the host's dialog factory and installs the first-start stages.
void Sim_RegisterApps();
// The further pages: status, features, display, message, Bluetooth, call logs, remote directories.
void Sim_RegisterMorePages();
// Starts the first-start setup (two stages in the first-start page mode).
bool Sim_StartFirstStart();
