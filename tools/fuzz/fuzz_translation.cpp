// libFuzzer target: the translation catalogue reader (a .qm that lrelease wrote, or anything a
// damaged file holds). Whatever the bytes, loading and looking texts up must not fault, and bytes
// that are refused leave a catalogue that translates nothing.
#include "LanguageCatalogue.h"

#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));
    CLanguageCatalogue catalogue;
    const bool loaded = catalogue.Load(bytes);
    // Texts of the seed catalogues, and texts cut from the input itself (which can hit what a
    // mutated catalogue holds).
    QStringList keys{QStringLiteral("Main Menu"),      QStringLiteral("Save"),
                     QStringLiteral("Success Saved!"), QStringLiteral("%1 contacts, %2 groups"),
                     QStringLiteral("Hebrew"),         QStringLiteral("")};
    for (int at = 0; at + 4 <= bytes.size() && keys.size() < 24; at += 1 + bytes.size() / 16)
        keys << QString::fromUtf8(bytes.mid(at, 4 + (static_cast<unsigned char>(bytes[at]) % 24)));
    for (const QString& key : keys) {
        const QString text = catalogue.Find(key);
        if (!loaded && !text.isEmpty())
            std::abort();
        if (key.isEmpty() && !text.isEmpty())
            std::abort();
    }
    if (!loaded && !catalogue.IsEmpty())
        std::abort();
    // A catalogue loads again the same way: nothing of the first load stays behind.
    if (catalogue.Load(bytes) != loaded)
        std::abort();
    return 0;
}
