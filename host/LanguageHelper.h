#pragma once
// Translation of the texts shown. Data: "/phone/resource/lang/<language>.txt", UTF-8 lines
// "key<TAB>translation"; a key without translation is shown as it is.
#include <QHash>
#include <QString>

class CLanguageHelper
{
public:
    QString TranslateText(const char* text) const;
    QString TranslateText(const QString& text) const;
    // A text that may carry language keys: a whole key is translated; otherwise every key
    // written as "{{key}}" inside the text is replaced by its translation.
    QString ParseLangText(const QString& text) const;

    // Loads the language's table; an unknown language leaves texts untranslated.
    bool SetLanguage(const QString& language);
    // True when `text` is what some language shows for `key` (the languages under "/phone/resource/lang/").
    bool IsTranslationOf(const QString& text, const QString& key) const;
    QString GetLanguage() const { return m_strLanguage; }
    // The language configured as "Language" (default "English"), loaded on first use.
    void LoadConfiguredLanguage();

private:
    QString m_strLanguage;
    QHash<QString, QString> m_mapText;
    bool m_bLoaded = false;
};

CLanguageHelper* GetLanguageHelper();
