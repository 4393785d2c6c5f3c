// The host's picture caches: pictures outside the theme (contact photos) are kept within a byte
// budget, the most recently used first, so that paging a large directory does not grow the
// process; the theme's own pictures are kept for good.
#include "ImageManager.h"
#include "ThemePictures.h"
#include "support/TestSupport.h"

#include <QtTest>

namespace {
const QString kPinned = QStringLiteral(THEME_COMMON "test/pinned.png");

QString photo(int i)
{
    return QStringLiteral("/config/contacts/photo/p%1.png").arg(i);
}

// Pictures are told apart by their width: a picture read again from disk has the new one.
int widthOf(const QString& path)
{
    return GetThemeManager()->GetPixmap(path).width();
}
} // namespace

class tst_imagecache : public QObject
{
    Q_OBJECT
private slots:
    // 400 photos of 64x64 (16 KB each decoded, 6.4 MB in all) through the cache the directory's
    // rows use: the oldest are forgotten and read again when shown, the newest and the theme
    // picture are still the ones read first.
    void photosBeyondTheBudgetAreForgotten()
    {
        ScopedPhoneRoot root;
        const int n = 400;
        QVERIFY(root.writeFile(kPinned, SolidPng({16, 16}, Qt::red)));
        for (int i = 0; i < n; ++i)
            QVERIFY(root.writeFile(photo(i), SolidPng({64, 64}, QColor::fromHsv(i % 360, 200, 200))));
        QCOMPARE(widthOf(kPinned), 16);
        for (int i = 0; i < n; ++i)
            QCOMPARE(widthOf(photo(i)), 64);
        QVERIFY2(GetThemeManager()->GetCachedBytes() <= CPictureManager::DEFAULT_CACHE_LIMIT,
                 qPrintable(QString::number(GetThemeManager()->GetCachedBytes())));
        QVERIFY(GetThemeManager()->GetCachedCount() < n);
        // The same files now hold smaller pictures.
        QVERIFY(root.writeFile(kPinned, SolidPng({8, 8}, Qt::blue)));
        for (int i : {0, 1, n - 2, n - 1})
            QVERIFY(root.writeFile(photo(i), SolidPng({32, 32}, Qt::blue)));
        QCOMPARE(widthOf(kPinned), 16);
        QCOMPARE(widthOf(photo(n - 1)), 64);
        QCOMPARE(widthOf(photo(n - 2)), 64);
        QCOMPARE(widthOf(photo(0)), 32);
        QCOMPARE(widthOf(photo(1)), 32);
    }

    // The least recently used goes first: a photo shown again stays, one not shown again goes;
    // a budget of 0 keeps only the theme.
    void leastRecentlyUsedGoesFirst()
    {
        ScopedPhoneRoot root;
        CPictureManager* cache = GetThemeManager();
        QVERIFY(root.writeFile(kPinned, SolidPng({16, 16}, Qt::red)));
        for (int i = 0; i < 8; ++i)
            QVERIFY(root.writeFile(photo(i), SolidPng({64, 64}, Qt::green)));
        cache->SetCacheLimit(6 * 17000); // six photos of 64x64
        QCOMPARE(widthOf(kPinned), 16);
        for (int i = 0; i < 6; ++i)
            QCOMPARE(widthOf(photo(i)), 64);
        QCOMPARE(cache->GetCachedCount(), 7);
        QCOMPARE(widthOf(photo(0)), 64); // shown again: now the most recent
        QCOMPARE(widthOf(photo(6)), 64); // one more: photo 1 goes
        QCOMPARE(cache->GetCachedCount(), 7);
        QVERIFY(cache->GetCachedBytes() <= cache->GetCacheLimit());
        for (int i = 0; i < 8; ++i)
            QVERIFY(root.writeFile(photo(i), SolidPng({32, 32}, Qt::blue)));
        QCOMPARE(widthOf(photo(0)), 64);
        QCOMPARE(widthOf(photo(1)), 32);
        cache->SetCacheLimit(0);
        QCOMPARE(cache->GetCachedCount(), 1);
        QCOMPARE(cache->GetCachedBytes(), qint64(0));
        QCOMPARE(widthOf(kPinned), 16);
        cache->SetCacheLimit(CPictureManager::DEFAULT_CACHE_LIMIT);
        // A picture that does not load takes a little room like any other, and is tried again once gone.
        QVERIFY(cache->GetPixmap(QStringLiteral("/config/contacts/photo/none.png")).isNull());
        QVERIFY(cache->GetCachedBytes() > 0);
    }

    // A row draws a photo at its own size: the scaled copy is kept in the same cache and budget
    // (a theme picture's copy for good), and goes like any other picture.
    void scaledCopiesShareTheBudget()
    {
        ScopedPhoneRoot root;
        CPictureManager* cache = GetImageManager();
        QVERIFY(root.writeFile(kPinned, SolidPng({16, 16}, Qt::red)));
        QVERIFY(root.writeFile(photo(0), SolidPng({64, 64}, Qt::green)));
        const QPixmap small = cache->GetPixmap(photo(0), QSize(48, 40));
        QCOMPARE(small.size(), QSize(48, 40));
        QCOMPARE(small.toImage().pixelColor(20, 20), QColor(Qt::green));
        QCOMPARE(cache->GetPixmap(photo(0), QSize(48, 40)).cacheKey(), small.cacheKey());
        QCOMPARE(cache->GetPixmap(photo(0), QSize(64, 64)).cacheKey(), cache->GetPixmap(photo(0)).cacheKey());
        QCOMPARE(cache->GetPixmap(photo(0), QSize()).size(), QSize(64, 64));
        QCOMPARE(cache->GetPixmap(kPinned, QSize(8, 8)).size(), QSize(8, 8));
        QCOMPARE(cache->GetCachedCount(), 4); // the photo, its copy, the theme picture, its copy
        QVERIFY(cache->GetCachedBytes() > 64 * 64 * 4 + 48 * 40 * 4);
        cache->SetCacheLimit(0);
        QCOMPARE(cache->GetCachedCount(), 2);
        QVERIFY(cache->GetPixmap(QStringLiteral("/config/contacts/photo/none.png"), QSize(48, 40)).isNull());
        cache->SetCacheLimit(CPictureManager::DEFAULT_CACHE_LIMIT);
    }
};

QTEST_MAIN(tst_imagecache)
#include "tst_imagecache.moc"
