/*
 * Splits the decoded text into lines and collects their keys and translations in a hash.
 */
#include "host/LanguageText.h"

#include "host/TextDecode.h"

QHash<QString, QString> ParseLanguageText(const QByteArray& bytes, bool* pLatin1)
{
    QHash<QString, QString> table;
    const QString text = Host_DecodeText(bytes, pLatin1);
    for (QString line : text.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const int tab = line.indexOf(QLatin1Char('\t'));
        if (tab <= 0)
            continue;
        // Only the first tab separates, so later ones stay in the translation; a repeated key
        // keeps its last line.
        table.insert(line.left(tab), line.mid(tab + 1));
    }
    return table;
}
