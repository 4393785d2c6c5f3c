#pragma once
// Picture caches of the host. Paths are device paths, resolved under the host root.
//
// The theme's own pictures (under THEME_ROOT) stay once loaded: a fixed set that every screen
// draws. Any other picture (contact photos, pictures of a call) is kept while it is among the most
// recently used within a byte budget, so that paging through a directory of any size holds a few
// pages' worth and no more.
#include <QHash>
#include <QPixmap>
#include <QSharedPointer>
#include <QString>
#include <QWeakPointer>

#include <list>

class CPictureManager
{
public:
    // The cached picture; a null pixmap when it cannot be loaded (logged, module 49).
    QPixmap GetPixmap(const char* path);
    QPixmap GetPixmap(const QString& path);
    // The picture scaled (unfiltered) to `size`, kept like the picture itself, so that a row draws
    // a photo of another size without scaling it at every paint; an empty size: the picture as is.
    QPixmap GetPixmap(const QString& path, const QSize& size);
    void Clear();

    // The budget of the pictures outside the theme, in bytes (decoded size); 4 MiB unless set.
    void SetCacheLimit(qint64 nBytes);
    qint64 GetCacheLimit() const { return m_nLimit; }
    // What those pictures take now, and how many pictures (theme ones included) are kept.
    qint64 GetCachedBytes() const { return m_nBytes; }
    int GetCachedCount() const { return m_cache.size(); }

    static constexpr qint64 DEFAULT_CACHE_LIMIT = 4 * 1024 * 1024;

private:
    struct Entry {
        QPixmap px;
        qint64 cost = 0;
        bool pinned = false;
        std::list<QString>::iterator use; // in m_listUse unless pinned
    };
    void Trim();
    QPixmap Keep(const QString& key, const QPixmap& px, bool pinned);

    QHash<QString, Entry> m_cache;
    std::list<QString> m_listUse; // pictures outside the theme, most recently used first
    qint64 m_nBytes = 0;
    qint64 m_nLimit = DEFAULT_CACHE_LIMIT;
};

CPictureManager* GetThemeManager();
CPictureManager* GetImageManager();

// Stock pictures by number, drawn by the theme: ThemePicture::STOCK_DIR "<id>.png".
namespace myPxCache {
QWeakPointer<QPixmap> GetPxCache(int id, bool reload = false);
void Clear();
}
