#pragma once
// Right-to-left helpers of the host that the style needs. These definitions are weak: the host's
// text-direction unit supplies the real ones where it has them.
#include <QString>

// Whether Hebrew is enabled on this telephone (configuration "EnableHebrew", on when unset).
bool CommonUnits_GetEnableHebrew();
// True when the UTF-16 text holds a right-to-left character.
bool IsStringContainRTLChar(const QString& text);
// Turns a text holding right-to-left characters into display order, in place.
void ReverseRTLMaskString(QString& text);
