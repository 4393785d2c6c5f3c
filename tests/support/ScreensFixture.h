#pragma once
// The base of the tests that look at screens with real texts in English, German and Hebrew: each
// function runs on a device tree of its own with the style fixture's theme and the two translation
// tables the test gives, and data functions take the three languages from languages_data().
#include "BaseUI/VireoStyle.h"
#include "support/StyleFixture.h"
#include "ConfigParser.h"
#include "LanguageHelper.h"

#include <QApplication>
#include <QImage>
#include <QObject>
#include <QPixmapCache>
#include <QtTest>

#include <memory>

namespace ScreensFixture {
// Text ink: near black (the fixture's pictures are all coloured).
inline bool isInk(QRgb p)
{
    return qAlpha(p) > 128 && qRed(p) < 100 && qGreen(p) < 100 && qBlue(p) < 100;
}

// The ink's bounding box inside `area` (null when there is none).
inline QRect inkBox(const QImage& img, const QRect& area)
{
    QRect box;
    const QRect r = area.intersected(img.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (isInk(img.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}
}

class ScreensTestBase : public QObject
{
    Q_OBJECT
public:
    ScreensTestBase(const char* german, const char* hebrew) : m_pGerman(german), m_pHebrew(hebrew) {}

protected:
    // The rows of a data function that runs in the three languages.
    static void languages_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << QStringLiteral("English");
        QTest::newRow("German") << QStringLiteral("Deutsch");
        QTest::newRow("Hebrew") << QStringLiteral("Hebrew");
    }

    std::unique_ptr<ScopedPhoneRoot> m_root;

private slots:
    // As on the phone: the application's style, which the popups of combo boxes take.
    void initTestCase() { QApplication::setStyle(new qVireoStyle); }

    void init()
    {
        m_root = std::make_unique<ScopedPhoneRoot>(false);
        StyleFixture::writeTheme(*m_root);
        m_root->writeCatalogue(QStringLiteral("Deutsch"), m_pGerman);
        m_root->writeCatalogue(QStringLiteral("Hebrew"), m_pHebrew);
        configParser_SetConfigInt("EnableHebrew", 1);
        QPixmapCache::clear();
    }
    void cleanup()
    {
        GetLanguageHelper()->SetLanguage(QStringLiteral("None"));
        m_root.reset();
    }

private:
    const char* m_pGerman;
    const char* m_pHebrew;
};
