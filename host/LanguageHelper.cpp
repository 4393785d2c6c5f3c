#include "host/LanguageHelper.h"

#include "host/AppLog.h"
#include "host/ConfigParser.h"
#include "host/HostPaths.h"
#include "host/LanguageText.h"

#include <QDir>
#include <QFile>

CLanguageHelper* GetLanguageHelper()
{
    static CLanguageHelper s_helper;
    return &s_helper;
}

bool CLanguageHelper::SetLanguage(const QString& language)
{
    m_bLoaded = true;
    m_strLanguage = language;
    m_mapText.clear();
    const QString path = Host_ResolvePath(QStringLiteral("/phone/resource/lang/") + language + QStringLiteral(".txt"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        app_log(50, 6, "no translation data for %s", language.toUtf8().constData());
        return false;
    }
    bool latin1 = false;
    m_mapText = ParseLanguageText(file.readAll(), &latin1);
    if (latin1)
        app_log(50, 4, "translation file %s.txt is not UTF-8; read as Latin-1", language.toUtf8().constData());
    return true;
}

bool CLanguageHelper::IsTranslationOf(const QString& text, const QString& key) const
{
    if (text == key || TranslateText(key) == text)
        return true;
    const QDir dir(Host_ResolvePath("/phone/resource/lang/"));
    for (const QString& name : dir.entryList({QStringLiteral("*.txt")}, QDir::Files)) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const auto table = ParseLanguageText(file.readAll());
        const auto it = table.constFind(key);
        if (it != table.constEnd() && it.value().trimmed() == text)
            return true;
    }
    return false;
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
    const auto it = m_mapText.constFind(text);
    return it == m_mapText.constEnd() ? text : it.value();
}

QString CLanguageHelper::ParseLangText(const QString& text) const
{
    if (text.isEmpty())
        return text;
    const QString whole = TranslateText(text);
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
