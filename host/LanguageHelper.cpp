/*
 * Turns source texts into the texts of the chosen language. One shared helper holds the current
 * catalogue, which the first lookup loads from the configuration unless SetLanguage ran before.
 * TranslateText falls back to the text itself, so a failed load only means that source texts are
 * shown. A second set of catalogues, cached per file, serves to tell whether a text is some
 * language's rendering of a key.
 */
#include "host/LanguageHelper.h"

#include "host/AppLog.h"
#include "host/ConfigParser.h"
#include "host/HostPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
const char* const kLangDir = "/phone/resource/lang/";
const char* const kSuffix = ".qm";

// A language names one file of the language folder, nothing beside or above it.
bool isLanguageName(const QString& language)
{
    return !language.isEmpty() && !language.startsWith(QLatin1Char('.')) && !language.contains(QLatin1Char('/'))
        && !language.contains(QLatin1Char('\\'));
}
} // namespace

CLanguageHelper* GetLanguageHelper()
{
    static CLanguageHelper s_helper;
    return &s_helper;
}

bool CLanguageHelper::SetLanguage(const QString& language)
{
    // Set before anything can fail: a failed load counts as done, so TranslateText does not try
    // the disk again for each text.
    m_bLoaded = true;
    m_strLanguage = language;
    m_catalogue.Clear();
    m_mapOther.clear();
    const QByteArray name = language.toUtf8();
    if (!isLanguageName(language)) {
        app_log(50, 4, "language \"%s\" is no file name; showing the source texts", name.constData());
        return false;
    }
    QFile file(Host_ResolvePath(QLatin1String(kLangDir) + language + QLatin1String(kSuffix)));
    if (!file.open(QIODevice::ReadOnly)) {
        app_log(50, 6, "no translation data for %s", name.constData());
        return false;
    }
    if (!m_catalogue.Load(file.readAll())) {
        app_log(50, 3, "translation catalogue %s.qm is damaged; showing the source texts", name.constData());
        return false;
    }
    return true;
}

bool CLanguageHelper::IsTranslationOf(const QString& text, const QString& key) const
{
    if (text == key || TranslateText(key) == text)
        return true;
    const QDir dir(Host_ResolvePath(kLangDir));
    for (const QFileInfo& info : dir.entryInfoList({QLatin1String("*") + QLatin1String(kSuffix)}, QDir::Files)) {
        OtherCatalogue& other = m_mapOther[info.filePath()];
        // A file is read again only when its time or size changed; one that failed to load keeps
        // an empty catalogue, which matches no text.
        if (!other.catalogue || other.modified != info.lastModified() || other.size != info.size()) {
            other.modified = info.lastModified();
            other.size = info.size();
            other.catalogue = std::make_shared<CLanguageCatalogue>();
            QFile file(info.filePath());
            if (file.open(QIODevice::ReadOnly))
                other.catalogue->Load(file.readAll());
        }
        // Only the catalogue's side is trimmed, so `text` matches only without outer blanks. A
        // missing key gives an empty string, which must not count as a match for an empty `text`.
        if (other.catalogue->Find(key).trimmed() == text)
            return !text.isEmpty();
    }
    return false;
}

QStringList CLanguageHelper::GetLanguageList() const
{
    QStringList languages{QStringLiteral("English")};
    const QDir dir(Host_ResolvePath(kLangDir));
    for (const QString& f : dir.entryList({QLatin1String("*") + QLatin1String(kSuffix)}, QDir::Files, QDir::Name)) {
        // "German.qm" less its 3 last characters gives "German"; an "English.qm" adds no second
        // "English".
        const QString name = f.chopped(int(qstrlen(kSuffix)));
        if (!languages.contains(name))
            languages << name;
    }
    return languages;
}

void CLanguageHelper::LoadConfiguredLanguage()
{
    QString lang = QString::fromStdString(configParser_GetConfigString("Language"));
    if (lang.isEmpty())
        lang = QStringLiteral("English");
    SetLanguage(lang);
}

QString CLanguageHelper::TranslateText(const char* text) const
{
    return TranslateText(QString::fromUtf8(text ? text : ""));
}

QString CLanguageHelper::TranslateText(const QString& text) const
{
    if (!m_bLoaded)
        const_cast<CLanguageHelper*>(this)->LoadConfiguredLanguage();
    const QString translated = m_catalogue.Find(text);
    return translated.isEmpty() ? text : translated;
}

QString CLanguageHelper::ParseLangText(const QString& text) const
{
    if (text.isEmpty())
        return text;
    const QString whole = TranslateText(text);
    // Braces matter only when the text as a whole has no translation of its own.
    if (whole != text || !text.contains(QLatin1String("{{")))
        return whole;
    QString out;
    int pos = 0;
    while (pos < text.size()) {
        const int open = text.indexOf(QLatin1String("{{"), pos);
        const int close = open < 0 ? -1 : text.indexOf(QLatin1String("}}"), open + 2);
        // An opening without a closing leaves the rest as written, braces included.
        if (open < 0 || close < 0) {
            out += QStringView(text).mid(pos);
            break;
        }
        out += QStringView(text).mid(pos, open - pos);
        // In "a {{Yes}} b" open is 2 and close is 7, so the key is the 3 characters from 4, "Yes",
        // and the scan goes on at 9.
        out += TranslateText(text.mid(open + 2, close - open - 2));
        pos = close + 2;
    }
    return out;
}
