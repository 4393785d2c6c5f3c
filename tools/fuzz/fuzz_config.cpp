// libFuzzer target: the configuration reader and writer. Whatever the reader keeps, the writer's
// text must read back to the same values, and writing those again gives the same text.
#include "IniFile.h"
#include "TextDecode.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));
    const IniFile::ReadResult first = IniFile::Parse(bytes);
    const QByteArray written = IniFile::Serialize(first.values);
    const IniFile::ReadResult again = IniFile::Parse(written);
    if (again.values != first.values || again.badLines != 0 || again.damaged || again.latin1)
        std::abort();
    if (IniFile::Serialize(again.values) != written)
        std::abort();
    // Written with the bytes of the values that are not UTF-8: the same values again, and stable.
    const QByteArray kept = IniFile::Serialize(first.values, first.raw);
    const IniFile::ReadResult keptAgain = IniFile::Parse(kept);
    if (keptAgain.values != first.values || keptAgain.badLines != 0 || keptAgain.damaged)
        std::abort();
    if (IniFile::Serialize(keptAgain.values, keptAgain.raw) != kept)
        std::abort();
    if (first.latin1 != !first.latin1Lines.isEmpty())
        std::abort();
    // Keys as the writers get them.
    for (auto it = first.values.constBegin(); it != first.values.constEnd(); ++it)
        if (IniFile::NormalizeKey(it.key()) != it.key())
            std::abort();
    // The text decoding the reader uses, line by line: valid UTF-8 decodes without loss, any other
    // line is read as Latin-1, one character a byte.
    bool latin1 = false;
    const QString text = Host_DecodeText(bytes, &latin1);
    const QByteArray body = bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
    if (latin1 != !Host_IsValidUtf8(body) || first.latin1 != latin1)
        std::abort();
    if (!latin1 && text.toUtf8() != body)
        std::abort();
    if (text.count(QLatin1Char('\n')) != body.count('\n'))
        std::abort();
    return 0;
}
