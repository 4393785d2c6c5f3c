#include "LanguageCatalogue.h"

#include <QTranslator>

#include <cstring>

namespace {
// The compiled format (lrelease's): a magic number, then blocks of a tag byte, a big-endian
// length and the data; a lookup reads the hash table, the message records it points at and the
// context table. The walk below follows QTranslator's reading step by step.
const uchar kMagic[16] = {0x3c, 0xb8, 0x64, 0x18, 0xca, 0xef, 0x9c, 0x95,
                          0xcd, 0x21, 0x1c, 0xbf, 0x60, 0xa1, 0xbd, 0xdd};
enum Block : uchar {
    Contexts = 0x2f,
    Hashes = 0x42,
    Messages = 0x69,
    Dependencies = 0x96
};
enum Record : uchar {
    End = 1,
    Translation = 3,
    Obsolete1 = 5,
    SourceText = 6,
    Context = 7,
    Comment = 8
};

quint32 read32(const uchar* p)
{
    return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]);
}
quint16 read16(const uchar* p)
{
    return quint16((p[0] << 8) | p[1]);
}

struct Span {
    const uchar* data = nullptr;
    qint64 size = 0;
};

// One message record from `at`: every length it holds stays inside the block.
bool isSoundRecord(const Span& messages, qint64 at)
{
    qint64 pos = at;
    for (;;) {
        if (pos >= messages.size)
            return true; // read as the end
        const uchar tag = messages.data[pos++];
        switch (tag) {
        case End:
            return true;
        case Obsolete1:
            if (messages.size - pos < 4)
                return false;
            pos += 4;
            break;
        case Translation:
        case SourceText:
        case Context:
        case Comment: {
            if (messages.size - pos < 4)
                return false;
            const quint32 len = read32(messages.data + pos);
            pos += 4;
            if (tag == Translation && len == 0xffffffffu)
                return true; // no text: the reader stops at the byte after it
            if (len > quint64(messages.size - pos))
                return false;
            if (tag == Comment && pos == messages.size)
                return false; // the reader looks at the comment's first byte even when it is empty
            pos += len;
            break;
        }
        default:
            return true; // the reader stops at a tag it does not know
        }
    }
}

// The context table: a size, that many slots, each chain of (length, name) ending in a 0.
bool isSoundContexts(const Span& contexts)
{
    if (contexts.size < 2)
        return false;
    const qint64 tableSize = read16(contexts.data);
    if (tableSize == 0 || 2 + 2 * tableSize > contexts.size)
        return false;
    for (qint64 g = 0; g < tableSize; ++g) {
        const quint16 off = read16(contexts.data + 2 + 2 * g);
        if (off == 0)
            continue;
        qint64 c = 2 + 2 * tableSize + 2 * qint64(off);
        for (;;) {
            if (c >= contexts.size)
                return false;
            const uchar len = contexts.data[c++];
            if (len == 0)
                break;
            if (len > contexts.size - c)
                return false;
            c += len;
        }
    }
    return true;
}
} // namespace

bool CLanguageCatalogue::IsSound(const QByteArray& bytes)
{
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    const qint64 size = bytes.size();
    if (size < qint64(sizeof kMagic) || memcmp(data, kMagic, sizeof kMagic) != 0)
        return false;
    Span contexts, hashes, messages;
    qint64 pos = sizeof kMagic;
    while (pos < size - 5) {
        const uchar tag = data[pos++];
        const quint32 len = read32(data + pos);
        pos += 4;
        if (tag == 0 || len == 0)
            break; // the reader stops here too
        if (len > quint64(size - pos))
            return false;
        const Span block{data + pos, qint64(len)};
        if (tag == Contexts)
            contexts = block;
        else if (tag == Hashes)
            hashes = block;
        else if (tag == Messages)
            messages = block;
        else if (tag == Dependencies)
            return false;
        pos += len;
    }
    if (contexts.data && !isSoundContexts(contexts))
        return false;
    if (!hashes.data)
        return true;
    if (hashes.size % 8 != 0 || !messages.data)
        return false;
    for (qint64 h = 0; h < hashes.size; h += 8) {
        const quint32 offset = read32(hashes.data + h + 4);
        if (offset >= quint64(messages.size) || !isSoundRecord(messages, offset))
            return false;
    }
    return true;
}

CLanguageCatalogue::CLanguageCatalogue() = default;
CLanguageCatalogue::~CLanguageCatalogue() = default;

bool CLanguageCatalogue::Load(const QByteArray& bytes)
{
    Clear();
    if (!IsSound(bytes))
        return false;
    m_bytes = bytes;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(reinterpret_cast<const uchar*>(m_bytes.constData()), m_bytes.size())) {
        m_bytes.clear();
        return false;
    }
    m_pTranslator = std::move(translator);
    return true;
}

void CLanguageCatalogue::Clear()
{
    m_pTranslator.reset();
    m_bytes.clear();
}

bool CLanguageCatalogue::IsEmpty() const
{
    return !m_pTranslator || m_pTranslator->isEmpty();
}

QString CLanguageCatalogue::Find(const QString& source) const
{
    if (!m_pTranslator || source.isEmpty())
        return QString();
    return m_pTranslator->translate(BASEUI_TRANSLATION_CONTEXT, source.toUtf8().constData());
}

QString CLanguageCatalogue::Locale() const
{
    return m_pTranslator ? m_pTranslator->language() : QString();
}
