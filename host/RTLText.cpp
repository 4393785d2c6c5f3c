/*
 * Reads the Hebrew switch and puts text with right-to-left letters into display order by reversing
 * each such run where it stands. Text outside the runs keeps its place.
 */
#include "host/RTLText.h"

#include "host/ConfigParser.h"

#include <algorithm>

namespace {
bool isRtl(QChar c)
{
    const QChar::Direction d = c.direction();
    return d == QChar::DirR || d == QChar::DirAL;
}

bool isNeutral(QChar c)
{
    const QChar::Direction d = c.direction();
    return d == QChar::DirWS || d == QChar::DirON || d == QChar::DirCS || d == QChar::DirES || d == QChar::DirET;
}
}

__attribute__((weak)) bool CommonUnits_GetEnableHebrew()
{
    if (configParser_GetConfigString("EnableHebrew").empty())
        return true;
    return configParser_GetConfigInt("EnableHebrew") != 0;
}

__attribute__((weak)) bool IsStringContainRTLChar(const QString& text)
{
    return std::any_of(text.cbegin(), text.cend(), isRtl);
}

__attribute__((weak)) void ReverseRTLMaskString(QString& text)
{
    if (!IsStringContainRTLChar(text))
        return;
    // Each right-to-left run (neutrals between its letters included) is reversed in place.
    int i = 0;
    const int n = text.size();
    while (i < n) {
        if (!isRtl(text.at(i))) {
            ++i;
            continue;
        }
        int end = i + 1;
        int lastRtl = i;
        // Digits and left-to-right letters end a run, while spaces and punctuation continue it.
        // The reversal stops at lastRtl, so neutrals after the last right-to-left letter stay put:
        // in two such letters followed by "! a", just the two letters swap.
        while (end < n && (isRtl(text.at(end)) || isNeutral(text.at(end)))) {
            if (isRtl(text.at(end)))
                lastRtl = end;
            ++end;
        }
        std::reverse(text.begin() + i, text.begin() + lastRtl + 1);
        i = lastRtl + 1;
    }
}
