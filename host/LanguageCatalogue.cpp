#include "host/LanguageCatalogue.h"

#include <QTranslator>

CLanguageCatalogue::CLanguageCatalogue() = default;
CLanguageCatalogue::~CLanguageCatalogue() = default;

bool CLanguageCatalogue::Load(const QByteArray& bytes)
{
    Clear();
    if (bytes.isEmpty())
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
