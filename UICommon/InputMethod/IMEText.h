#pragma once
// The IME text file "/config/ime/ime.txt": the characters of the twelve keypad keys for each input
// method, UTF-16 with byte-order mark and CR LF line ends. InitIMEText reads it into the eight
// tables below; freeIMEText empties them.
#include "baseui_export.h"
#include "ETLString.h"

#include <cstddef>
#include <string>
#include <vector>

#define IME_KEY_COUNT 12
#define IME_SECTION_COUNT 8
// A line, CR and LF included, holds at most this many UTF-16 code units.
#define IME_LINE_MAX_UNITS 127
// Limits of a line's UTF-8 form and of the parts of a key's text.
#define IME_LINE_MAX_UTF8 255
#define IME_PART_MAX_UTF8 127

// Slot i holds the text of key '1'..'9' (0..8), '0' (9), '*' (10), '#' (11): zero-terminated UTF-16
// in a block from malloc, or null when the key has no text.
extern BASEUI_EXPORT unsigned short* pwText_123[IME_KEY_COUNT];
extern BASEUI_EXPORT unsigned short* pwText_abc[IME_KEY_COUNT];
extern BASEUI_EXPORT unsigned short* pwText_ABC[IME_KEY_COUNT];
extern BASEUI_EXPORT unsigned short* pwText_2aB[IME_KEY_COUNT];
extern BASEUI_EXPORT unsigned short* pwText_123_Dial[IME_KEY_COUNT];
extern BASEUI_EXPORT unsigned short* pwText_123_IP[IME_KEY_COUNT];
extern BASEUI_EXPORT unsigned short* pwText_Abc[IME_KEY_COUNT];
extern BASEUI_EXPORT unsigned short* pwText_hebrew[IME_KEY_COUNT];

// 1 when the file was read to its end and gave at least one key text, 0 otherwise (the tables are
// then untouched). A missing file is first copied with the rest of "/phone/factory/ime/" into
// "/config/ime/"; a file that gives no key text at all (empty, cut before its first key, not
// UTF-16) is kept as "ime.txt.bad" and replaced from the factory copy, which is read instead.
BASEUI_EXPORT int InitIMEText();
// Frees every text of the eight tables; safe when nothing is loaded.
BASEUI_EXPORT void freeIMEText();

// The section names in the order they are tested, and the table of each.
BASEUI_TEST_EXPORT const char* IME_SectionName(int section);
BASEUI_TEST_EXPORT unsigned short** IME_SectionTable(int section);
// The slot of a key character of the file, or -1.
BASEUI_TEST_EXPORT int IME_KeySlot(char key);

// Copies every file of "/phone/factory/ime/" into "/config/ime/" (replacing files of the same name).
BASEUI_TEST_EXPORT bool IME_CopyFactoryFiles();

// The reader itself, fed with the file's bytes in any pieces; it holds what it read until Apply().
class BASEUI_TEST_EXPORT CIMETextReader
{
public:
    enum ByteOrder {
        BigEndian,
        LittleEndian
    };

    void Feed(const unsigned char* data, size_t size);
    // Ends the input: a last line without LF is read now.
    void Finish();
    // Stores the texts read into the eight tables (a slot read replaces the slot's old text).
    void Apply() const;

    ByteOrder byteOrder() const { return m_eByteOrder; }
    // What was read for a section and slot: set, and its text.
    bool isSet(int section, int slot) const;
    chReferenceStringT<unsigned short> text(int section, int slot) const;
    int rejectedLines() const { return m_nRejected; }
    // The key texts read, over all sections.
    int textCount() const;

private:
    void takeUnit(unsigned short unit);
    void endLine(bool bHadLF);
    void parseLine(const std::vector<unsigned short>& units, bool bHadLF);

    size_t m_nBytes = 0;
    unsigned char m_arrBom[2] = {0, 0};
    int m_nPendingByte = -1;
    ByteOrder m_eByteOrder = BigEndian;
    std::vector<unsigned short> m_vecLine;
    std::string m_strLine;                 // the line's UTF-8 when it is ASCII, kept for the next
    std::vector<unsigned short> m_vecText; // a key's text being put together
    size_t m_nLineUnits = 0;               // units of the physical line, LF included
    bool m_bLineCut = false;               // a zero unit ended the line's content
    int m_nLineNo = 0;
    int m_nSection = -1;
    int m_nRejected = 0;
    bool m_arrSet[IME_SECTION_COUNT][IME_KEY_COUNT] = {};
    chReferenceStringT<unsigned short> m_arrText[IME_SECTION_COUNT][IME_KEY_COUNT];
};
