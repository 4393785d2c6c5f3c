/*
 * Decodes bytes as UTF-8 if the whole text passes a strict check, else all of it as Latin-1; one
 * bad sequence decides for the entire text.
 */
#include "host/TextDecode.h"

bool Host_IsValidUtf8(const char* bytes, int size)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes);
    int i = 0;
    while (i < size) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int n = 0;
        unsigned int cp = 0;
        if (c >= 0xC2 && c <= 0xDF) {
            n = 1;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            // The lead byte gives its low bits, each following byte six more: E2 82 AC goes 0x2,
            // 0x82, 0x20AC.
            n = 2;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            n = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        for (int k = 1; k <= n; ++k) {
            // The bound is tested first, so a sequence cut off at the end fails without reading
            // past it.
            if (i + k >= size || (p[i + k] & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        // Well-shaped but forbidden: E0 80 80 yields 0, ED A0 80 yields U+D800, F4 90 80 80 yields
        // 0x110000.
        if ((n == 2 && cp < 0x800) || (n == 3 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += n + 1;
    }
    return true;
}

bool Host_IsValidUtf8(const QByteArray& bytes)
{
    return Host_IsValidUtf8(bytes.constData(), bytes.size());
}

QString Host_DecodeText(const QByteArray& bytes, bool* pLatin1)
{
    int start = 0;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        start = 3;
    const char* data = bytes.constData() + start;
    const int size = bytes.size() - start;
    const bool utf8 = Host_IsValidUtf8(data, size);
    if (pLatin1)
        *pLatin1 = !utf8;
    // QString::fromUtf8 drops one leading mark itself; a second one is text.
    return utf8 ? QString::fromUtf8(bytes.constData(), bytes.size()) : QString::fromLatin1(data, size);
}
