#pragma once
// Translation of the texts shown. Data: "/phone/resource/lang/<language>.qm", Qt Linguist
// catalogues compiled by lrelease (English source texts as keys, one context, "BaseUI").
// A key without translation is shown as it is; so is every key when the catalogue is missing
// or damaged (which is logged).
#include "LanguageCatalogue.h"

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class CLanguageHelper
{
public:
    QString TranslateText(const char* text) const;
    QString TranslateText(const QString& text) const;
    // A text that may carry language keys: a whole key is translated; otherwise every key
    // written as "{{key}}" inside the text is replaced by its translation.
    QString ParseLangText(const QString& text) const;

    // Loads the language's catalogue; an unknown language or a damaged catalogue leaves texts
    // untranslated (false). The application's layout direction follows the language; a change
    // from the language shown before reaches every widget as QEvent::LanguageChange.
    bool SetLanguage(const QString& language);
    // The language's own name, as its speakers write it ("Deutsch", "Fran\u00e7ais", "English"),
    // from the locale its catalogue was written for; the file name when it names none.
    QString GetLanguageName(const QString& language) const;
    // The locale of the language shown ("he_IL"); empty for English or without a catalogue.
    QString GetLocaleName() const { return m_catalogue.Locale(); }
    // True when the language shown is written right to left.
    bool IsRightToLeft() const { return m_bRightToLeft; }
    // While on, every text looked up that has a letter and no translation in the catalogue
    // shown is kept, for the check that every screen is translated (since the language shown was
    // set: a text of the language before, still shown, is one of them).
    void SetRecordMissing(bool on);
    QStringList GetMissingTexts() const;
    // While recording, every text looked up at all (found or not): what was taken for a key.
    QStringList GetLookedUpTexts() const;
    // True when `text` is what some language shows for `key` (the languages under "/phone/resource/lang/").
    bool IsTranslationOf(const QString& text, const QString& key) const;
    QString GetLanguage() const { return m_strLanguage; }
    // The languages there are catalogues for, and "English" (the texts' own language), by name.
    QStringList GetLanguageList() const;
    // The language configured as "Language" (default "English"), loaded on first use.
    void LoadConfiguredLanguage();
    // An application's own texts beside the library's. `folder` is a device folder holding one
    // catalogue per language, named as the library's ("/phone/resource/lang/myapp/Deutsch.qm",
    // compiled by lrelease, context "BaseUI"). A text is looked up in the library's catalogue
    // first, then in the applications' in the order they were added; each application catalogue
    // follows every change of language. A language the folder has no catalogue for shows the
    // application's texts as written. Adding a folder twice changes nothing. False, logged, for a
    // folder that is no absolute device path or climbs out of one ("..").
    bool AddCatalogue(const QString& folder);

private:
    struct OtherCatalogue {
        QDateTime modified;
        qint64 size = -1;
        std::shared_ptr<CLanguageCatalogue> catalogue;
    };

    void applyDirection();
    QString lookup(const QString& text, bool record) const;
    // The application catalogues for the language shown.
    void loadAddedCatalogues();
    bool hasCatalogue() const;

    QString m_strLanguage;
    CLanguageCatalogue m_catalogue;
    bool m_bLoaded = false;
    bool m_bRightToLeft = false;
    bool m_bRecordMissing = false;
    mutable QSet<QString> m_setMissing;
    mutable QSet<QString> m_setLookedUp;
    // The other languages' catalogues IsTranslationOf has read, by file path.
    mutable QHash<QString, OtherCatalogue> m_mapOther;
    // The applications' folders (device paths ending in "/"), in the order added, and their
    // catalogues of the language shown (null where a folder has none).
    QStringList m_listAddedFolder;
    std::vector<std::unique_ptr<CLanguageCatalogue>> m_vecAdded;
};

CLanguageHelper* GetLanguageHelper();
