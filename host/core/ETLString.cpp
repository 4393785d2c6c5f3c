/*
 * Converts between UTF-8, 16-bit strings and QString, splits strings at a token and formats
 * printf-style. The 16-bit conversions all pass through QString, which does the actual
 * transcoding.
 */
#include "ETLString.h"

#include <cstdarg>
#include <cstdio>

namespace ETL_MiscHelper {
chReferenceStringT<char> chW2UTF8(const chReferenceStringT<unsigned short>& text)
{
    if (text.empty())
        return chReferenceStringT<char>();
    const QByteArray utf8 = toQString(text).toUtf8();
    return chReferenceStringT<char>(utf8.constData(), static_cast<size_t>(utf8.size()));
}

chReferenceStringT<unsigned short> chUTF82W(const chReferenceStringT<char>& text)
{
    if (text.empty())
        return chReferenceStringT<unsigned short>();
    return toWString(QString::fromUtf8(text.c_str(), static_cast<int>(text.size())));
}
}

namespace ETL_StringHelper {
// Takes the next phrase off the front of strSource, so it can be called in a loop until it returns
// false. With ';' the source "a;b" gives "a" and then "b". A leading token gives an empty phrase
// with true, but "a;" gives only "a", because the emptied source ends the loop.
bool etlPeekPhraseByCharToken(chReferenceStringT<char>& strSource, chReferenceStringT<char>& strPhrase, char token)
{
    strPhrase.clear();
    if (strSource.empty())
        return false;
    const size_t pos = strSource.find(token);
    if (pos == chReferenceStringT<char>::npos) {
        strPhrase = strSource;
        strSource.clear();
    } else {
        strPhrase = strSource.substr(0, pos);
        strSource = strSource.substr(pos + 1);
    }
    return true;
}
}

int CommonAPI_FormatString(char* buf, size_t size, const char* format, ...)
{
    // A null buffer is accepted with size 0, which only measures. The result is the full length
    // without the NUL, so a value of `size` or more means the text was cut.
    if (!format || (!buf && size > 0))
        return -1;
    va_list ap;
    va_start(ap, format);
    const int n = std::vsnprintf(buf, size, format, ap);
    va_end(ap);
    return n;
}

chReferenceStringT<char> CommonAPI_FormatString(const char* format, ...)
{
    if (!format)
        return chReferenceStringT<char>();
    va_list ap;
    va_start(ap, format);
    va_list ap2;
    // Two passes need two lists: the first measures and uses up `ap`, the second writes from the
    // copy.
    va_copy(ap2, ap);
    const int n = std::vsnprintf(nullptr, 0, format, ap);
    va_end(ap);
    chReferenceStringT<char> result;
    // An empty result or a formatting error leaves the returned string empty.
    if (n > 0) {
        std::vector<char> buf(static_cast<size_t>(n) + 1);
        std::vsnprintf(buf.data(), buf.size(), format, ap2);
        result = chReferenceStringT<char>(buf.data(), static_cast<size_t>(n));
    }
    va_end(ap2);
    return result;
}

std::string fromQString(const QString& text)
{
    return text.toStdString();
}

chReferenceStringT<unsigned short> toWString(const QString& text)
{
    return chReferenceStringT<unsigned short>(reinterpret_cast<const unsigned short*>(text.utf16()),
                                              static_cast<size_t>(text.size()));
}

QString toQString(const chReferenceStringT<unsigned short>& text)
{
    // The length is passed explicitly, so a NUL inside the text does not end it.
    return QString(reinterpret_cast<const QChar*>(text.c_str()), static_cast<int>(text.size()));
}
