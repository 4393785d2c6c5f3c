// libFuzzer target: the IME text reader on any bytes, fed in pieces, then stored and freed.
#include "UICommon/InputMethod/IMEText.h"
#include "AppLog.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CIMETextReader reader;
    // The first byte chooses the piece size, so lines and code units get split at every place.
    const size_t piece = size > 0 ? (data[0] % 17) + 1 : 1;
    for (size_t at = 0; at < size; at += piece)
        reader.Feed(data + at, size - at < piece ? size - at : piece);
    reader.Finish();
    reader.Apply();
    for (int s = 0; s < IME_SECTION_COUNT; ++s)
        for (int k = 0; k < IME_KEY_COUNT; ++k)
            if (unsigned short* t = IME_SectionTable(s)[k])
                for (size_t i = 0; t[i]; ++i)
                    (void)t[i];
    freeIMEText();
    // The host log keeps its lines; dropping them keeps each run's heap balanced for the leak check.
    HostLog_Clear();
    return 0;
}
