// libFuzzer target: the translation file reader. Valid UTF-8 must decode without loss; anything
// else is read as Latin-1, one character a byte.
#include "host/LanguageText.h"
#include "host/TextDecode.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));
    bool latin1 = false;
    const QHash<QString, QString> table = ParseLanguageText(bytes, &latin1);
    for (auto it = table.constBegin(); it != table.constEnd(); ++it)
        if (it.key().isEmpty() || it.key().contains(QLatin1Char('\n')) || it.value().contains(QLatin1Char('\n')))
            std::abort();
    const QByteArray body = bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
    const QString text = Host_DecodeText(bytes);
    if (latin1 != !Host_IsValidUtf8(body))
        std::abort();
    if (!latin1 && text.toUtf8() != body)
        std::abort();
    if (latin1 && text.size() != body.size())
        std::abort();
    return 0;
}
