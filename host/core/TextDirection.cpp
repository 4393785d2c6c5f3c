/*
 * Tells whether a text holds Hebrew or right-to-left characters and turns such a text into display
 * order with FriBidi. The text is converted to UTF-32 for that, as FriBidi works on whole code
 * points. When FriBidi fails, the text stays in its stored order.
 */
#include "TextDirection.h"

#include "AppLog.h"
#include "ConfigParser.h"

#include <fribidi.h>

#include <vector>

#include <algorithm>

namespace {
bool isHebrewLetter(unsigned short u)
{
    return (u >= 0x05D0 && u <= 0x05EA) || (u >= 0x05F0 && u <= 0x05F2);
}

// DirR is the class of Hebrew letters, DirAL that of Arabic ones. Digits, Arabic ones too, have
// classes of their own and do not count.
bool isRtl(QChar c)
{
    const QChar::Direction d = c.direction();
    return d == QChar::DirR || d == QChar::DirAL;
}
}

bool CommonUnits_GetEnableHebrew()
{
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
    ReverseRTLMaskString(text, text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
}

void ReverseRTLMaskString(QString& text, Qt::LayoutDirection paragraph)
{
    if (!IsStringContainRTLChar(text))
        return;
    QVector<uint> logical = text.toUcs4();
    const FriBidiStrIndex n = FriBidiStrIndex(logical.size());
    std::vector<FriBidiChar> visual(size_t(n) + 1, 0);
    // A variable of its own, because FriBidi takes the direction by pointer and may write the
    // resolved one back.
    FriBidiParType base = paragraph == Qt::RightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
    if (!fribidi_log2vis(reinterpret_cast<const FriBidiChar*>(logical.constData()), n, &base, visual.data(), nullptr,
                         nullptr, nullptr)) {
        HOST_LOG(Menu, Warning, "ReverseRTLMaskString: no display order for a text of %d characters, shown as stored",
                 int(n));
        return;
    }
    // The display form has as many code points as the stored one, so n are taken and the vector's
    // extra zero is left out.
    text = QString::fromUcs4(reinterpret_cast<const char32_t*>(visual.data()), int(n));
}
