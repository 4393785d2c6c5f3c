#pragma once
// Text files of the device are UTF-8; older ones were written in Latin-1. A file that is not valid
// UTF-8 is read as Latin-1 rather than shown with replacement characters.
#include <QByteArray>
#include <QString>

// True when `bytes` is well-formed UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF).
bool Host_IsValidUtf8(const char* bytes, int size);
bool Host_IsValidUtf8(const QByteArray& bytes);

// Decodes UTF-8 (a leading byte-order mark is dropped); invalid UTF-8 is decoded as Latin-1 and
// `*pLatin1` (when given) set true.
QString Host_DecodeText(const QByteArray& bytes, bool* pLatin1 = nullptr);
