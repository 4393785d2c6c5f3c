#pragma once
// Right-to-left text support of the phone (Hebrew).
#include "ETLString.h"

#include <QString>

// Whether Hebrew input is enabled on this telephone: configuration "EnableHebrew" (default on).
bool CommonUnits_GetEnableHebrew();

// True when the UTF-16 text holds a letter of the Hebrew block (U+05D0..U+05EA, U+05F0..U+05F2).
bool IsStringContainHebrew(const chReferenceStringT<unsigned short>& text);
bool IsStringContainHebrew(const QString& text);

// True when the UTF-16 text holds a right-to-left character (Hebrew, Arabic and the other RTL scripts).
bool IsStringContainRTLChar(const chReferenceStringT<unsigned short>& text);
bool IsStringContainRTLChar(const QString& text);

// Turns a text holding right-to-left characters into display order, in place, for painting that
// does no bidirectional reordering of its own. The order is the Unicode bidirectional algorithm's,
// the one Qt's own text layout shows, in a paragraph of the given direction (mirrored brackets
// included); without a direction, the text's own (that of its first strong character), as Qt reads
// it. A text without right-to-left characters is left as it is.
void ReverseRTLMaskString(QString& text);
void ReverseRTLMaskString(QString& text, Qt::LayoutDirection paragraph);
