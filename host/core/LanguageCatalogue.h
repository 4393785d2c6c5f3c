#pragma once
// The reader of a translation catalogue ("/phone/resource/lang/<language>.qm", compiled by
// lrelease from a Qt Linguist .ts file), without file access.
#include <QByteArray>
#include <QString>
#include <memory>

class QTranslator;

// The context every text of the catalogues lies in; texts passed as keys are marked for lupdate
// with QT_TRANSLATE_NOOP("BaseUI", "...") in it.
#define BASEUI_TRANSLATION_CONTEXT "BaseUI"

class CLanguageCatalogue
{
public:
    CLanguageCatalogue();
    ~CLanguageCatalogue();
    CLanguageCatalogue(const CLanguageCatalogue&) = delete;
    CLanguageCatalogue& operator=(const CLanguageCatalogue&) = delete;

    // Takes a catalogue's bytes; false (and an empty catalogue) when they are none.
    bool Load(const QByteArray& bytes);
    // True when every table and record of a compiled catalogue that a lookup reads lies inside
    // it. QTranslator reads them unchecked: a damaged catalogue would make it read out of bounds
    // (or divide by zero) when a text is looked up. A catalogue that names others is refused too:
    // the device's stand alone.
    static bool IsSound(const QByteArray& bytes);
    void Clear();
    bool IsEmpty() const;
    // The translation of `source`; empty when the catalogue has none.
    QString Find(const QString& source) const;
    // The locale the catalogue was written for ("de_DE"); empty when it names none.
    QString Locale() const;

private:
    QByteArray m_bytes; // the translator reads them in place
    std::unique_ptr<QTranslator> m_pTranslator;
};
