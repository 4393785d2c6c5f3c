#include "LanguageHelper.h"

#include "AppLog.h"
#include "ConfigParser.h"
#include "ETLString.h"
#include "HostPaths.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QWidget>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {
const char* const kLangDir = "/phone/resource/lang/";
const char* const kSuffix = ".qm";

// A language names one file of the language folder, nothing beside or above it.
bool isLanguageName(const QString& language)
{
    return !language.isEmpty() && !language.startsWith(QLatin1Char('.')) && !language.contains(QLatin1Char('/')) &&
           !language.contains(QLatin1Char('\\'));
}
} // namespace

CLanguageHelper* GetLanguageHelper()
{
    static CLanguageHelper s_helper;
    return &s_helper;
}

bool CLanguageHelper::SetLanguage(const QString& language)
{
    const bool wasLoaded = m_bLoaded;
    const QString before = m_strLanguage;
    bool ok = false;
    // What is recorded is of the language shown.
    if (before != language) {
        m_setMissing.clear();
        m_setLookedUp.clear();
    }
    m_bLoaded = true;
    m_strLanguage = language;
    m_catalogue.Clear();
    m_mapOther.clear();
    const QByteArray name = language.toUtf8();
    if (!isLanguageName(language)) {
        HOST_LOG(Menu, Warning, "language \"%s\" is no file name; showing the source texts", name.constData());
    } else {
        QFile file(Host_ResolvePath(QLatin1String(kLangDir) + language + QLatin1String(kSuffix)));
        if (!file.open(QIODevice::ReadOnly))
            HOST_LOG(Menu, Info, "no translation data for %s", name.constData());
        else if (!m_catalogue.Load(file.readAll()))
            HOST_LOG(Menu, Error, "translation catalogue %s.qm is damaged; showing the source texts", name.constData());
        else
            ok = true;
    }
    loadAddedCatalogues();
    const QString locale = m_catalogue.Locale();
    m_bRightToLeft = !locale.isEmpty() && QLocale(locale).textDirection() == Qt::RightToLeft;
    applyDirection();
    // The first load happens on the first text looked up, perhaps inside a paint: only a change
    // of language is announced to the widgets shown, which take their new texts and sizes.
    if (wasLoaded && before != language && qobject_cast<QApplication*>(QCoreApplication::instance())) {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            QEvent change(QEvent::LanguageChange);
            QCoreApplication::sendEvent(w, &change);
        }
    }
    return ok;
}

bool CLanguageHelper::AddCatalogue(const QString& folder)
{
    const QByteArray name = folder.toUtf8();
    const QStringList parts = folder.split(QLatin1Char('/'));
    if (!folder.startsWith(QLatin1Char('/')) || folder.contains(QLatin1Char('\\')) ||
        parts.contains(QLatin1String(".."))) {
        HOST_LOG(Menu, Error, "application catalogue folder \"%s\" is no device path; not added", name.constData());
        return false;
    }
    QString dir = folder;
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    if (m_listAddedFolder.contains(dir))
        return true;
    m_listAddedFolder << dir;
    // Before the first text the language is not known yet: its first load reads this one too.
    if (m_bLoaded)
        loadAddedCatalogues();
    return true;
}

void CLanguageHelper::loadAddedCatalogues()
{
    m_vecAdded.clear();
    if (!isLanguageName(m_strLanguage))
        return;
    const QByteArray language = m_strLanguage.toUtf8();
    for (const QString& dir : qAsConst(m_listAddedFolder)) {
        std::unique_ptr<CLanguageCatalogue> catalogue;
        QFile file(Host_ResolvePath(dir + m_strLanguage + QLatin1String(kSuffix)));
        if (file.open(QIODevice::ReadOnly)) {
            catalogue = std::make_unique<CLanguageCatalogue>();
            if (!catalogue->Load(file.readAll())) {
                HOST_LOG(Menu, Error, "translation catalogue %s%s.qm is damaged; its texts are shown as written",
                         dir.toUtf8().constData(), language.constData());
                catalogue.reset();
            }
        } else if (m_strLanguage != QLatin1String("English")) {
            HOST_LOG(Menu, Info, "no translation data for %s in %s", language.constData(), dir.toUtf8().constData());
        }
        m_vecAdded.push_back(std::move(catalogue));
    }
}

bool CLanguageHelper::hasCatalogue() const
{
    if (!m_catalogue.IsEmpty())
        return true;
    return std::any_of(m_vecAdded.begin(), m_vecAdded.end(), [](const auto& c) { return c && !c->IsEmpty(); });
}

void CLanguageHelper::applyDirection()
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::setLayoutDirection(m_bRightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
}

QString CLanguageHelper::GetLanguageName(const QString& language) const
{
    if (language == QLatin1String("English"))
        return language;
    QString locale;
    if (language == m_strLanguage && !m_catalogue.IsEmpty()) {
        locale = m_catalogue.Locale();
    } else if (isLanguageName(language)) {
        QFile file(Host_ResolvePath(QLatin1String(kLangDir) + language + QLatin1String(kSuffix)));
        CLanguageCatalogue catalogue;
        if (file.open(QIODevice::ReadOnly) && catalogue.Load(file.readAll()))
            locale = catalogue.Locale();
    }
    if (locale.isEmpty())
        return language;
    QString own = QLocale(locale).nativeLanguageName();
    if (own.isEmpty())
        return language;
    // CLDR writes some names in lower case ("fran\u00e7ais"); on a list of languages each
    // stands alone and begins with a capital.
    own[0] = own.at(0).toUpper();
    return own;
}

void CLanguageHelper::SetRecordMissing(bool on)
{
    m_bRecordMissing = on;
    m_setMissing.clear();
    m_setLookedUp.clear();
}

QStringList CLanguageHelper::GetLookedUpTexts() const
{
    QStringList out(m_setLookedUp.begin(), m_setLookedUp.end());
    out.sort();
    return out;
}

QStringList CLanguageHelper::GetMissingTexts() const
{
    QStringList out(m_setMissing.begin(), m_setMissing.end());
    out.sort();
    return out;
}

bool CLanguageHelper::IsTranslationOf(const QString& text, const QString& key) const
{
    if (text == key || TranslateText(key) == text)
        return true;
    const QDir dir(Host_ResolvePath(kLangDir));
    for (const QFileInfo& info : dir.entryInfoList({QLatin1String("*") + QLatin1String(kSuffix)}, QDir::Files)) {
        OtherCatalogue& other = m_mapOther[info.filePath()];
        if (!other.catalogue || other.modified != info.lastModified() || other.size != info.size()) {
            other.modified = info.lastModified();
            other.size = info.size();
            other.catalogue = std::make_shared<CLanguageCatalogue>();
            QFile file(info.filePath());
            if (file.open(QIODevice::ReadOnly))
                other.catalogue->Load(file.readAll());
        }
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
    return lookup(text, true);
}

QString CLanguageHelper::lookup(const QString& text, bool record) const
{
    if (!m_bLoaded)
        const_cast<CLanguageHelper*>(this)->LoadConfiguredLanguage();
    QString translated = m_catalogue.Find(text);
    for (size_t i = 0; translated.isEmpty() && i < m_vecAdded.size(); ++i)
        if (m_vecAdded[i])
            translated = m_vecAdded[i]->Find(text);
    if (m_bRecordMissing && !text.isEmpty())
        m_setLookedUp.insert(text);
    if (translated.isEmpty() && record && m_bRecordMissing && hasCatalogue() &&
        std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); }))
        m_setMissing.insert(text);
    return translated.isEmpty() ? text : translated;
}

QString CLanguageHelper::ParseLangText(const QString& text) const
{
    if (text.isEmpty())
        return text;
    // A text with keys inside is no key itself: only its keys count as missing.
    const QString whole = lookup(text, !text.contains(QLatin1String("{{")));
    if (whole != text || !text.contains(QLatin1String("{{")))
        return whole;
    QString out;
    int pos = 0;
    while (pos < text.size()) {
        const int open = text.indexOf(QLatin1String("{{"), pos);
        const int close = open < 0 ? -1 : text.indexOf(QLatin1String("}}"), open + 2);
        if (open < 0 || close < 0) {
            out += QStringView(text).mid(pos);
            break;
        }
        out += QStringView(text).mid(pos, open - pos);
        out += TranslateText(text.mid(open + 2, close - open - 2));
        pos = close + 2;
    }
    return out;
}

// The string type's conversions, here where they may translate.
QString toQString(const chReferenceStringT<char>& text, bool bTranslate)
{
    const QString s = QString::fromUtf8(text.c_str(), static_cast<int>(text.size()));
    return bTranslate ? GetLanguageHelper()->TranslateText(s) : s;
}

QString toQString(const std::string& text, bool bTranslate)
{
    const QString s = QString::fromStdString(text);
    return bTranslate ? GetLanguageHelper()->TranslateText(s) : s;
}

QString toQString(const char* text, bool bTranslate)
{
    const QString s = QString::fromUtf8(text ? text : "");
    return bTranslate ? GetLanguageHelper()->TranslateText(s) : s;
}
