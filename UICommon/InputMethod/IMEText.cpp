/*
 * Loads the keypad texts from a UTF-16 file into eight global tables. InitIMEText reads the file
 * in pieces and hands them to a CIMETextReader, which joins bytes into code units, units into
 * lines, and reads each line as a section name or a key text. The reader keeps its results to
 * itself until Apply copies them into the tables, so a failed or empty read changes no table. The
 * order is Feed as often as needed, Finish once, then Apply. When the file is missing or gives no
 * text, the factory files are copied over it and it is read a second time.
 */
#include "UICommon/InputMethod/IMEText.h"

#include "AppLog.h"
#include "HostPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

// Each entry that is not null owns a block from malloc. Apply frees the old block when it stores a
// new one and freeIMEText frees them all, so a pointer taken from a table is valid only until
// then.
unsigned short* pwText_123[IME_KEY_COUNT] = {};
unsigned short* pwText_abc[IME_KEY_COUNT] = {};
unsigned short* pwText_ABC[IME_KEY_COUNT] = {};
unsigned short* pwText_2aB[IME_KEY_COUNT] = {};
unsigned short* pwText_123_Dial[IME_KEY_COUNT] = {};
unsigned short* pwText_123_IP[IME_KEY_COUNT] = {};
unsigned short* pwText_Abc[IME_KEY_COUNT] = {};
unsigned short* pwText_hebrew[IME_KEY_COUNT] = {};

namespace {
// Both directory names end with a slash because InitIMEText joins directory and file name without
// adding one.
constexpr const char* IME_DIR = "/config/ime/";
constexpr const char* IME_FILE = "ime.txt";
constexpr const char* IME_FACTORY_DIR = "/phone/factory/ime/";

// The index here is the section number used by the reader, by Apply and by s_arrSectionTable, so
// both arrays must keep the same order. The brackets are part of the name: they keep "[123]" from
// being found in "[123_Dial]". Case counts, as "[abc]", "[ABC]" and "[Abc]" are three sections.
const char* const s_arrSectionName[IME_SECTION_COUNT] = {"[123]",      "[abc]",    "[ABC]", "[2aB]",
                                                         "[123_Dial]", "[123_IP]", "[Abc]", "[Hebrew]"};
unsigned short** const s_arrSectionTable[IME_SECTION_COUNT] = {
    pwText_123, pwText_abc, pwText_ABC, pwText_2aB, pwText_123_Dial, pwText_123_IP, pwText_Abc, pwText_hebrew};

const chReferenceStringT<char> s_strQuote("\"");
}

const char* IME_SectionName(int section)
{
    return section >= 0 && section < IME_SECTION_COUNT ? s_arrSectionName[section] : nullptr;
}

// The pointer returned is the live global table, not a copy; an index out of range gives null.
unsigned short** IME_SectionTable(int section)
{
    return section >= 0 && section < IME_SECTION_COUNT ? s_arrSectionTable[section] : nullptr;
}

// Key '5' gives slot 4 and key '0' gives slot 9, after the nine digits before it. The -1 for other
// characters makes parseLine pass over a line that does not begin with a key.
int IME_KeySlot(char key)
{
    if (key >= '1' && key <= '9')
        return key - '1';
    switch (key) {
    case '0':
        return 9;
    case '*':
        return 10;
    case '#':
        return 11;
    default:
        return -1;
    }
}

// The pieces may be cut anywhere, even inside the mark or a code unit, because the state between
// calls is kept in the members. For example the piece FE FF 00 sets the big-endian order and keeps
// 00 waiting; the next piece, 31, completes the unit 0x0031.
void CIMETextReader::Feed(const unsigned char* data, size_t size)
{
    if (!data)
        return;
    size_t i = 0;
    for (; i < size && m_nBytes < 2; ++i) {
        // The first two bytes are the byte-order mark, or are dropped when they are none.
        m_arrBom[m_nBytes++] = data[i];
        if (m_nBytes == 2) {
            if (m_arrBom[0] == 0xFE && m_arrBom[1] == 0xFF) {
                HOST_LOG(InputMethod, Info, "IME Text is BigEndian\n\n");
                m_eByteOrder = BigEndian;
            } else if (m_arrBom[0] == 0xFF && m_arrBom[1] == 0xFE) {
                HOST_LOG(InputMethod, Info, "IME Text is LittleEndian\n\n");
                m_eByteOrder = LittleEndian;
            } else {
                m_eByteOrder = BigEndian;
            }
            // One unit more than the limit is the most that takeUnit stores, so the buffer does
            // not grow again.
            m_vecLine.reserve(IME_LINE_MAX_UNITS + 1);
        }
    }
    if (i < size && m_nPendingByte >= 0) {
        // The second byte of a unit begun in the last piece.
        const unsigned first = static_cast<unsigned>(m_nPendingByte);
        const unsigned b = data[i++];
        m_nPendingByte = -1;
        ++m_nBytes;
        takeUnit(m_eByteOrder == BigEndian ? static_cast<unsigned short>((first << 8) | b)
                                           : static_cast<unsigned short>((b << 8) | first));
    }
    // Whole units straight from the bytes, two at a time.
    const size_t nPairs = (size - i) / 2;
    m_nBytes += nPairs * 2;
    if (m_eByteOrder == BigEndian) {
        for (size_t k = 0; k < nPairs; ++k, i += 2)
            takeUnit(static_cast<unsigned short>((data[i] << 8) | data[i + 1]));
    } else {
        for (size_t k = 0; k < nPairs; ++k, i += 2)
            takeUnit(static_cast<unsigned short>((data[i + 1] << 8) | data[i]));
    }
    // With five bytes left, two units were taken above and the fifth byte waits here for the next
    // call.
    if (i < size) {
        m_nPendingByte = data[i];
        ++m_nBytes;
    }
}

// Counts each unit of the physical line, also those that are not stored, so that endLine can judge
// the real length of a line that was cut or is too long.
void CIMETextReader::takeUnit(unsigned short unit)
{
    // Lines are split at the code unit LF, never at a byte 0x0A inside another character.
    ++m_nLineUnits;
    if (unit == 0x000A) {
        endLine(true);
        return;
    }
    // A zero unit ends the content of its line: it and what follows are dropped up to the next LF,
    // where endLine lifts the cut.
    if (unit == 0)
        m_bLineCut = true;
    // The size test only bounds the memory. A line that reaches it has more than 127 units and is
    // rejected as a whole in endLine.
    if (!m_bLineCut && m_vecLine.size() <= IME_LINE_MAX_UNITS)
        m_vecLine.push_back(unit);
}

void CIMETextReader::Finish()
{
    // An odd last byte is no code unit and is dropped.
    m_nPendingByte = -1;
    // After a final LF the count is 0, so no empty extra line is read.
    if (m_nLineUnits > 0)
        endLine(false);
}

// The length counts CR and LF: 125 characters with both make 127 units and pass, one character
// more is rejected. Rejected lines are numbered too, so the number in the log is the line's place
// in the file.
void CIMETextReader::endLine(bool bHadLF)
{
    ++m_nLineNo;
    if (m_nLineUnits > IME_LINE_MAX_UNITS) {
        HOST_LOG(InputMethod, Info, "IME line %d too long (%zu units), ignored\n", m_nLineNo, m_nLineUnits);
        ++m_nRejected;
    } else {
        parseLine(m_vecLine, bHadLF);
    }
    // The reset is needed after a rejected line as well, or the next line would start with its
    // units and count.
    m_vecLine.clear();
    m_nLineUnits = 0;
    m_bLineCut = false;
}

void CIMETextReader::parseLine(const std::vector<unsigned short>& units, bool bHadLF)
{
    size_t n = units.size();
    bool bLineEnd = bHadLF;
    // The line end (CR LF, or a lone LF or CR at its very end) is not part of any text.
    if (n > 0 && units[n - 1] == 0x000D) {
        --n;
        bLineEnd = true;
    }
    // One conversion a line into a buffer kept from line to line; the parts are read in place.
    // A line of ASCII (most of the file) is its own UTF-8.
    bool bAscii = true;
    for (size_t i = 0; i < n && bAscii; ++i)
        bAscii = units[i] < 0x80;
    QByteArray converted;
    const char* data = nullptr;
    size_t size = n;
    if (bAscii) {
        m_strLine.resize(n);
        for (size_t i = 0; i < n; ++i)
            m_strLine[i] = static_cast<char>(units[i]);
        data = m_strLine.data();
    } else {
        // fromRawData does not copy, so the string must not outlive the units; here it lives only
        // until toUtf8 has made its own bytes.
        converted = QString::fromRawData(reinterpret_cast<const QChar*>(units.data()), static_cast<int>(n)).toUtf8();
        data = converted.constData();
        size = static_cast<size_t>(converted.size());
    }
    // The limit of 127 units does not cover this one: a unit outside ASCII can take three bytes,
    // so 100 of them make 300.
    if (size > IME_LINE_MAX_UTF8) {
        HOST_LOG(InputMethod, Info, "IME line %d too long (%zu bytes), ignored\n", m_nLineNo, size);
        ++m_nRejected;
        return;
    }
    const std::string_view line(data, size);
    // Every section name begins with '['.
    if (line.find('[') != std::string_view::npos) {
        // A name counts wherever it stands in the line. A key text such as ".*:/@[]" gets this far
        // because of its bracket, but it holds no section name and is read as a key line below.
        for (int s = 0; s < IME_SECTION_COUNT; ++s) {
            if (line.find(s_arrSectionName[s]) != std::string_view::npos) {
                m_nSection = s;
                return;
            }
        }
    }
    // Key lines before the first section name belong to no table and are passed over.
    if (size == 0 || m_nSection < 0)
        return;
    // The key must be the very first character, as blanks before it are not skipped.
    const int slot = IME_KeySlot(line[0]);
    if (slot < 0)
        return;
    const size_t p1 = line.find('"', 1);
    if (p1 == std::string_view::npos)
        return;
    const size_t p2 = line.find('"', p1 + 1);
    if (p2 == std::string_view::npos)
        return; // no closing quote: no text
    const int q1 = static_cast<int>(p1);
    const int q2 = static_cast<int>(p2);
    // Lengths here are bytes of UTF-8, not characters. An empty text between the quotes leaves the
    // slot as it was.
    const int nFirst = q2 - q1 - 1;
    if (nFirst == 0)
        return;
    if (nFirst > IME_PART_MAX_UTF8) {
        HOST_LOG(InputMethod, Info, "IME line %d: key text too long, ignored\n", m_nLineNo);
        ++m_nRejected;
        return;
    }
    // The text: the first part, then a quote and the second part where the line has one.
    const int nRest = static_cast<int>(size) - q2 - 1;
    const char* rest = data + q2 + 1;
    int nSecond = -1; // -1: no quote and no second part
    if (nRest == 0) {
        // Closing quote at the line end gives the text; at the very end of the file a quote follows.
        if (!bLineEnd)
            nSecond = 0;
    } else if (rest[0] == '"') {
        // Two quotes in a row mean that the quote itself ends the text: 1="ab"" gives ab and a
        // quote.
        nSecond = 0;
    } else if (rest[0] != '\r') {
        // For 1="ab"cd" the rest is cd and a quote, so two bytes are taken and the text becomes
        // ab"cd. Without a third quote all up to the line end is taken, blanks included.
        const void* q3 = std::memchr(rest, '"', static_cast<size_t>(nRest));
        nSecond = q3 ? static_cast<int>(static_cast<const char*>(q3) - rest) : nRest;
        if (nSecond > IME_PART_MAX_UTF8) {
            HOST_LOG(InputMethod, Info, "IME line %d: key text too long, ignored\n", m_nLineNo);
            ++m_nRejected;
            return;
        }
    }
    if (bAscii) {
        m_vecText.assign(data + q1 + 1, data + q2);
        if (nSecond >= 0) {
            m_vecText.push_back('"');
            m_vecText.insert(m_vecText.end(), rest, rest + nSecond);
        }
        m_arrText[m_nSection][slot] = chReferenceStringT<unsigned short>(m_vecText.data(), m_vecText.size());
    } else {
        // The line is valid UTF-8 (made from UTF-16 above) and a quote never splits a character.
        QString text = QString::fromUtf8(data + q1 + 1, nFirst);
        if (nSecond >= 0) {
            text += QLatin1Char('"');
            text += QString::fromUtf8(rest, nSecond);
        }
        m_arrText[m_nSection][slot] = chReferenceStringT<unsigned short>(
            reinterpret_cast<const unsigned short*>(text.utf16()), static_cast<size_t>(text.size()));
    }
    // Each return above leaves what the slot had from an earlier line. When a key comes twice in a
    // section, its later valid line wins.
    m_arrSet[m_nSection][slot] = true;
}

bool CIMETextReader::isSet(int section, int slot) const
{
    return section >= 0 && section < IME_SECTION_COUNT && slot >= 0 && slot < IME_KEY_COUNT && m_arrSet[section][slot];
}

// InitIMEText takes 0 as the sign of a file that cannot be used.
int CIMETextReader::textCount() const
{
    int n = 0;
    for (const auto& section : m_arrSet)
        for (bool set : section)
            n += set ? 1 : 0;
    return n;
}

chReferenceStringT<unsigned short> CIMETextReader::text(int section, int slot) const
{
    return isSet(section, slot) ? m_arrText[section][slot] : chReferenceStringT<unsigned short>();
}

// Slots that were not read keep what the tables hold from before. The blocks are independent of
// the reader, which may be destroyed afterwards.
void CIMETextReader::Apply() const
{
    for (int s = 0; s < IME_SECTION_COUNT; ++s) {
        unsigned short** table = s_arrSectionTable[s];
        for (int k = 0; k < IME_KEY_COUNT; ++k) {
            if (!m_arrSet[s][k])
                continue;
            const chReferenceStringT<unsigned short>& t = m_arrText[s][k];
            // One unit more for the closing zero: "abc" needs four. The block must come from
            // malloc because it is released with free.
            auto* block = static_cast<unsigned short*>(std::malloc((t.size() + 1) * sizeof(unsigned short)));
            if (!block) {
                HOST_LOG(InputMethod, Error, "IME text: out of memory\n");
                continue;
            }
            std::memcpy(block, t.c_str(), (t.size() + 1) * sizeof(unsigned short));
            std::free(table[k]); // a key read again replaces its old text
            table[k] = block;
        }
    }
}

// A file that fails does not stop the others, but makes the result false; so do an empty factory
// directory and a target that cannot be created.
bool IME_CopyFactoryFiles()
{
    const QString from = Host_ResolvePath(IME_FACTORY_DIR);
    const QString to = Host_ResolvePath(IME_DIR);
    const QFileInfoList files = QDir(from).entryInfoList(QDir::Files, QDir::Name);
    if (files.isEmpty()) {
        HOST_LOG(InputMethod, Info, "no factory IME files in %s\n", IME_FACTORY_DIR);
        return false;
    }
    if (!QDir().mkpath(to)) {
        HOST_LOG(InputMethod, Info, "cannot create %s\n", IME_DIR);
        return false;
    }
    bool ok = true;
    for (const QFileInfo& fi : files) {
        QFile in(fi.absoluteFilePath());
        // QSaveFile writes to a temporary file and replaces the target only in commit, so a copy
        // that breaks off leaves the old file whole.
        QSaveFile out(QDir(to).filePath(fi.fileName()));
        bool copied = in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly);
        while (copied && !in.atEnd()) {
            const QByteArray chunk = in.read(65536);
            // An empty read before the end of the file counts as a failure; otherwise the loop
            // would not end.
            copied = !chunk.isEmpty() && out.write(chunk) == chunk.size();
        }
        if (copied)
            copied = in.error() == QFileDevice::NoError && out.commit();
        else
            out.cancelWriting();
        if (!copied) {
            HOST_LOG(InputMethod, Info, "cannot copy %s to %s\n", fi.fileName().toUtf8().constData(), IME_DIR);
            ok = false;
        }
    }
    return ok;
}

namespace {
// A missing file is told apart from one that cannot be opened, because only the missing one is
// fetched from the factory directory.
enum ReadResult {
    READ_OK,
    READ_NO_FILE,
    READ_OPEN_FAILED,
    READ_FAILED
};

ReadResult readIMEFile(const QByteArray& realPath, CIMETextReader& reader)
{
    FILE* fp = std::fopen(realPath.constData(), "rb");
    // errno must be read right here, before another library call can change it.
    if (!fp)
        return errno == ENOENT ? READ_NO_FILE : READ_OPEN_FAILED;
    unsigned char buf[4096];
    size_t got;
    while ((got = std::fread(buf, 1, sizeof buf, fp)) > 0)
        reader.Feed(buf, got);
    // fread returns 0 at the end and on an error alike; only ferror tells them apart, and it needs
    // the file still open.
    const bool bReadError = std::ferror(fp) != 0;
    std::fclose(fp);
    if (bReadError)
        return READ_FAILED;
    reader.Finish();
    return READ_OK;
}
}

int InitIMEText()
{
    HOST_LOG(InputMethod, Info, "Init IME Text From file!\n");
    char path[256];
    CommonAPI_FormatString(path, sizeof path, "%s%s", IME_DIR, IME_FILE);
    const QString resolved = Host_ResolvePath(path);
    const QByteArray realPath = QFile::encodeName(resolved);
    auto reader = std::make_unique<CIMETextReader>();
    ReadResult result = readIMEFile(realPath, *reader);
    if (result == READ_NO_FILE) {
        HOST_LOG(InputMethod, Info, "%s is not exist\n", path);
        // The result is not needed: even if another file failed, ime.txt may have been copied, and
        // the second read shows it. The reader was fed nothing yet and can be used again.
        IME_CopyFactoryFiles();
        result = readIMEFile(realPath, *reader);
    } else if (result == READ_OK && reader->textCount() == 0) {
        // A file without one key text leaves no key typing: keep it aside, take the factory copy.
        HOST_LOG(InputMethod, Warning, "%s gives no key text, replaced from %s\n", path, IME_FACTORY_DIR);
        const QString kept = resolved + QStringLiteral(".bad");
        // QFile::copy does not overwrite, so the file kept the last time has to go first.
        QFile::remove(kept);
        if (!QFile::copy(resolved, kept))
            HOST_LOG(InputMethod, Warning, "cannot keep the damaged %s\n", path);
        if (IME_CopyFactoryFiles()) {
            // A new reader, because the old one still holds the byte order, section and line count
            // of the rejected file.
            reader = std::make_unique<CIMETextReader>();
            result = readIMEFile(realPath, *reader);
        }
    }
    if (result == READ_NO_FILE || result == READ_OPEN_FAILED) {
        HOST_LOG(InputMethod, Info, "Failed to open ime file\n\n");
        return 0;
    }
    if (result == READ_FAILED) {
        HOST_LOG(InputMethod, Info, "Failed to read ime file\n\n");
        return 0;
    }
    if (reader->textCount() == 0) {
        HOST_LOG(InputMethod, Warning, "%s gives no key text, built-in keys used\n", path);
        return 0;
    }
    // The tables change only here, after each way to fail has returned.
    reader->Apply();
    // This loop only logs. A section without keys is no failure; IMEManager gives it the built-in
    // keys where there are any.
    for (int s = 0; s < IME_SECTION_COUNT; ++s) {
        bool any = false;
        for (int k = 0; k < IME_KEY_COUNT; ++k)
            any = any || s_arrSectionTable[s][k];
        if (!any)
            HOST_LOG(InputMethod, Info, "IME section %s has no keys\n", s_arrSectionName[s]);
    }
    return 1;
}

void freeIMEText()
{
    for (unsigned short** table : s_arrSectionTable) {
        for (int k = 0; k < IME_KEY_COUNT; ++k) {
            std::free(table[k]);
            // With the pointers cleared, a second call frees nothing twice and a later Apply
            // starts from empty slots.
            table[k] = nullptr;
        }
    }
}
