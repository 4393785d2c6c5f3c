/*
 * Decides line by line whether bytes are UTF-8 or Latin-1 and decodes them accordingly. The text
 * decoder skips a leading byte-order mark, cuts at line feeds and gives each piece to the line
 * decoder, which asks the validator. The line decoder raises the Latin-1 flag but does not clear
 * it, so the flag adds up over a text's lines.
 */
#include "TextDecode.h"

#include <cstring>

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
        // C0 and C1 could only begin overlong two-byte forms; leaving them out here spares a range
        // check for n == 1 below.
        if (c >= 0xC2 && c <= 0xDF) {
            n = 1;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            n = 2;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            n = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        for (int k = 1; k <= n; ++k) {
            if (i + k >= size || (p[i + k] & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        // The length must be the shortest possible: E0 80 AF gives cp 0x2F with n == 2, below
        // 0x800, and is refused.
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

QString Host_DecodeLine(const char* bytes, int size, bool* pLatin1)
{
    if (Host_IsValidUtf8(bytes, size)) {
        // QString::fromUtf8 would drop a byte-order mark at the start; here it is text.
        if (size >= 3 && std::memcmp(bytes, "\xEF\xBB\xBF", 3) == 0)
            return QChar(0xFEFF) + Host_DecodeLine(bytes + 3, size - 3, pLatin1);
        return QString::fromUtf8(bytes, size);
    }
    if (pLatin1)
        *pLatin1 = true;
    return QString::fromLatin1(bytes, size);
}

QString Host_DecodeLine(const QByteArray& bytes, bool* pLatin1)
{
    return Host_DecodeLine(bytes.constData(), bytes.size(), pLatin1);
}

QString Host_DecodeText(const QByteArray& bytes, bool* pLatin1)
{
    if (pLatin1)
        *pLatin1 = false;
    int pos = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    const char* data = bytes.constData();
    QString out;
    out.reserve(bytes.size());
    // A line break is one byte in both encodings and never inside a UTF-8 sequence.
    for (;;) {
        // For "a\n" the loop adds "a", the break and then an empty last piece, so a break at the
        // end is kept.
        const int end = bytes.indexOf('\n', pos);
        const int stop = end < 0 ? bytes.size() : end;
        out += Host_DecodeLine(data + pos, stop - pos, pLatin1);
        if (end < 0)
            break;
        out += QLatin1Char('\n');
        pos = end + 1;
    }
    return out;
}
