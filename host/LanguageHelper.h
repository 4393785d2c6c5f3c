#pragma once
// Translation of the texts shown. Data: "/phone/resource/lang/<language>.qm", Qt Linguist
// catalogues compiled by lrelease (English source texts as keys, one context, "BaseUI").
// A key without translation is shown as it is; so is every key when the catalogue is missing
// or damaged (which is logged).
#include "host/LanguageCatalogue.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>

class CLanguageHelper
{
public:
    QString TranslateText(const char* text) const;
    QString TranslateText(const QString& text) const;
    // A text that may carry language keys: a whole key is translated; otherwise every key
    // written as "{{key}}" inside the text is replaced by its translation.
    QString ParseLangText(const QString& text) const;

    // Loads the language's catalogue; an unknown language or a damaged catalogue leaves texts
    // untranslated (false).
    bool SetLanguage(const QString& language);
    // True when `text` is what some language shows for `key` (the languages under "/phone/resource/lang/").
    bool IsTranslationOf(const QString& text, const QString& key) const;
    QString GetLanguage() const { return m_strLanguage; }
    // The languages there are catalogues for, and "English" (the texts' own language), by name.
    QStringList GetLanguageList() const;
    // The language configured as "Language" (default "English"), loaded on first use.
    void LoadConfiguredLanguage();

private:
    struct OtherCatalogue {
        QDateTime modified;
        qint64 size = -1;
        std::shared_ptr<CLanguageCatalogue> catalogue;
    };

    QString m_strLanguage;
    CLanguageCatalogue m_catalogue;
    bool m_bLoaded = false;
    // The other languages' catalogues IsTranslationOf has read, by file path.
    mutable QHash<QString, OtherCatalogue> m_mapOther;
};

CLanguageHelper* GetLanguageHelper();
