// libFuzzer target: the configuration reader and writer. Whatever the reader keeps, the writer's
// text must read back to the same values, and writing those again gives the same text.
#include "host/IniFile.h"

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
    // Keys as the writers get them.
    for (auto it = first.values.constBegin(); it != first.values.constEnd(); ++it)
        if (IniFile::NormalizeKey(it.key()) != it.key())
            std::abort();
    return 0;
}
