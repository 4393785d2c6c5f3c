/*
 * Detects Hebrew and other right-to-left text and reverses its runs in place, leaving the rest of
 * the string in order. The Hebrew test goes by code ranges, the general one by Unicode direction,
 * so Arabic letters satisfy only the second.
 */
#include "host/TextDirection.h"

#include "host/ConfigParser.h"

#include <algorithm>

namespace {
bool isHebrewLetter(unsigned short u)
{
    // Covers the letters with their final forms and the Yiddish digraphs; vowel points alone do
    // not count.
    return (u >= 0x05D0 && u <= 0x05EA) || (u >= 0x05F0 && u <= 0x05F2);
}

bool isRtl(QChar c)
{
    const QChar::Direction d = c.direction();
    return d == QChar::DirR || d == QChar::DirAL;
}

// Blanks and punctuation between right-to-left letters go with them; digits keep their order.
bool isNeutral(QChar c)
{
    const QChar::Direction d = c.direction();
    return d == QChar::DirWS || d == QChar::DirON || d == QChar::DirCS || d == QChar::DirES || d == QChar::DirET;
}
}

bool CommonUnits_GetEnableHebrew()
{
    // A missing or empty setting means enabled; only a value read as 0 turns it off.
    if (configParser_GetConfigString("EnableHebrew").empty())
        return true;
    return configParser_GetConfigInt("EnableHebrew") != 0;
}

bool IsStringContainHebrew(const chReferenceStringT<unsigned short>& text)
{
    const unsigned short* p = text.c_str();
    for (size_t i = 0; i < text.size(); ++i)
        if (isHebrewLetter(p[i]))
            return true;
    return false;
}

bool IsStringContainHebrew(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return isHebrewLetter(c.unicode()); });
}

bool IsStringContainRTLChar(const chReferenceStringT<unsigned short>& text)
{
    return IsStringContainRTLChar(toQString(text));
}

bool IsStringContainRTLChar(const QString& text)
{
    return std::any_of(text.begin(), text.end(), isRtl);
}

void ReverseRTLMaskString(QString& text)
{
    if (!IsStringContainRTLChar(text))
        return;
    const int n = text.size();
    int i = 0;
    while (i < n) {
        if (!isRtl(text.at(i))) {
            ++i;
            continue;
        }
        // A run starts at an RTL character and ends at its last RTL character; neutrals between
        // RTL characters belong to the run.
        int end = i, j = i + 1;
        while (j < n && (isRtl(text.at(j)) || isNeutral(text.at(j)))) {
            // Only a right-to-left letter moves the end, so trailing blanks and punctuation stay
            // put: with R1 and R2 as such letters, "R1 R2, 12" becomes "R2 R1, 12".
            if (isRtl(text.at(j)))
                end = j;
            ++j;
        }
        std::reverse(text.begin() + i, text.begin() + end + 1);
        i = end + 1;
    }
}
