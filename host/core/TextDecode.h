#pragma once
// Text files of the device are UTF-8; older tools wrote Latin-1, and a file edited by both holds
// lines of each. A line that is valid UTF-8 is read as UTF-8, any other line as Latin-1, so that one
// old line neither turns the rest into mojibake nor is shown with replacement characters.
#include <QByteArray>
#include <QString>

// True when `bytes` is well-formed UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF).
bool Host_IsValidUtf8(const char* bytes, int size);
bool Host_IsValidUtf8(const QByteArray& bytes);

// One piece of text without its line break: UTF-8 when it is valid UTF-8, else Latin-1 (one
// character a byte) with `*pLatin1` (when given) set true.
QString Host_DecodeLine(const char* bytes, int size, bool* pLatin1 = nullptr);
QString Host_DecodeLine(const QByteArray& bytes, bool* pLatin1 = nullptr);

// A whole text, line by line as above (a leading byte-order mark is dropped); `*pLatin1` (when
// given) is set true when any line was read as Latin-1.
QString Host_DecodeText(const QByteArray& bytes, bool* pLatin1 = nullptr);
