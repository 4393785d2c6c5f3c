// libFuzzer target: the contact import's CSV and vCard readers on any bytes. Whatever they take
// is within the directory's limits: a name or a number, texts no longer than a field may be, a
// group of at most its levels, a photo path inside the photo folder, a presence it knows, and a
// photo beside a vCard record only when it is a picture.
#include "AppLog.h"
#include "ContactDirectoryImport.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    HostLog_SetPrintLevel(0); // every bad row is logged: keep the output to the fuzzer's
    return 0;
}

namespace {
void check(const ContactRecord& r)
{
    const int max = ContactDirectory_MaxFieldLength();
    if (r.strName.trimmed().isEmpty() && r.strOfficeNumber.isEmpty() && r.strMobileNumber.isEmpty() &&
        r.strOtherNumber.isEmpty())
        std::abort();
    for (const QString* s : {&r.strName, &r.strOfficeNumber, &r.strMobileNumber, &r.strOtherNumber, &r.strRingtone})
        if (s->size() > max)
            std::abort();
    if (r.strGroup != ContactDirectory_NormalGroup(r.strGroup) ||
        r.strGroup.count(QLatin1Char('/')) >= ContactDirectory_MaxGroupDepth())
        std::abort();
    if (!r.strPhoto.isEmpty() &&
        (!r.strPhoto.startsWith(QLatin1String("/config/contacts/photo/")) ||
         r.strPhoto.contains(QLatin1String("/../")) || r.strPhoto.endsWith(QLatin1String("/.."))))
        std::abort();
    if (r.nPresence < 0 || r.nPresence > 6)
        std::abort();
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));
    int skipped = -1;
    for (const ContactRecord& r : ContactImport_ReadCsv(bytes, &skipped))
        check(r);
    if (skipped < 0)
        std::abort();
    QList<QByteArray> photos;
    const QList<ContactRecord> cards = ContactImport_ReadVCard(bytes, &skipped, &photos);
    if (skipped < 0 || photos.size() != cards.size())
        std::abort();
    for (int i = 0; i < cards.size(); ++i) {
        check(cards[i]);
        if (!cards[i].strPhoto.isEmpty()) // a vCard names no photo file; the import stores it
            std::abort();
        if (!photos[i].isEmpty() && !photos[i].startsWith("\x89PNG") && !photos[i].startsWith("\xFF\xD8\xFF") &&
            !photos[i].startsWith("GIF8") && !photos[i].startsWith("BM"))
            std::abort();
    }
    return 0;
}
