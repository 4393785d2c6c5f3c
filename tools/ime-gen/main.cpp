// Writes an IME text file: UTF-8 text with LF line ends in, UTF-16 with CR LF out.
//   ime-gen IN OUT [--be] [--no-bom]     (default: little-endian with byte-order mark)
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {
// Decodes UTF-8 into UTF-16 code units; false on malformed input.
bool utf8ToUtf16(const std::string& in, std::vector<unsigned short>& out)
{
    size_t i = 0;
    while (i < in.size()) {
        const unsigned char c = static_cast<unsigned char>(in[i]);
        unsigned cp = 0;
        int extra = 0;
        if (c < 0x80) {
            cp = c;
        } else if ((c & 0xE0) == 0xC0) {
            cp = c & 0x1F;
            extra = 1;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F;
            extra = 2;
        } else if ((c & 0xF8) == 0xF0) {
            cp = c & 0x07;
            extra = 3;
        } else {
            return false;
        }
        // The last byte of the sequence sits at i + extra, so that index must lie inside the text.
        // Input ending in E2 82 has extra 2 and only one byte after the lead, and is refused here
        // before the loop below could read past the end.
        if (i + static_cast<size_t>(extra) >= in.size())
            return false; // truncated sequence
        for (int k = 1; k <= extra; ++k) {
            const unsigned char cc = static_cast<unsigned char>(in[i + k]);
            if ((cc & 0xC0) != 0x80)
                return false;
            // Each continuation byte adds six low bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += static_cast<size_t>(extra) + 1;
        if (cp >= 0x10000) {
            // Code points from 0x10000 up need a surrogate pair. For 0x1F600 the rest is 0xF600,
            // whose top ten bits give 0xD83D and whose low ten bits give 0xDE00.
            cp -= 0x10000;
            out.push_back(static_cast<unsigned short>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<unsigned short>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<unsigned short>(cp));
        }
    }
    return true;
}
}

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: ime-gen IN OUT [--be] [--no-bom]\n");
        return 2;
    }
    bool bigEndian = false, bom = true;
    for (int i = 3; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--be"))
            bigEndian = true;
        else if (!std::strcmp(argv[i], "--no-bom"))
            bom = false;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "ime-gen: cannot read %s\n", argv[1]);
        return 1;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string crlf;
    crlf.reserve(text.size() + text.size() / 16);
    for (char c : text) {
        // Dropping every CR and adding one before each LF gives the same output for LF and CR LF
        // input. Working on bytes is sound because neither value can occur inside a multi-byte
        // UTF-8 sequence.
        if (c == '\r')
            continue;
        if (c == '\n')
            crlf += '\r';
        crlf += c;
    }
    std::vector<unsigned short> units;
    if (!utf8ToUtf16(crlf, units)) {
        std::fprintf(stderr, "ime-gen: %s is not UTF-8\n", argv[1]);
        return 1;
    }
    std::vector<unsigned char> bytes;
    // The mark goes in as an ordinary unit, so the loop below gives it the same byte order as the
    // text: FF FE by default, FE FF with --be.
    if (bom)
        units.insert(units.begin(), 0xFEFF);
    for (unsigned short u : units) {
        const unsigned char hi = static_cast<unsigned char>(u >> 8), lo = static_cast<unsigned char>(u & 0xFF);
        bytes.push_back(bigEndian ? hi : lo);
        bytes.push_back(bigEndian ? lo : hi);
    }
    // The output is built beside the target and takes its name only at the end, so a failed write
    // does not leave a half-written OUT.
    const std::string tmp = std::string(argv[2]) + ".tmp";
    std::FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) {
        std::fprintf(stderr, "ime-gen: cannot write %s\n", argv[2]);
        return 1;
    }
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // Closing comes first because buffered data may fail only then, and it must happen even after
    // a short write. The rename is reached only when both succeeded.
    if (std::fclose(f) != 0 || !ok || std::rename(tmp.c_str(), argv[2]) != 0) {
        std::remove(tmp.c_str());
        std::fprintf(stderr, "ime-gen: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
