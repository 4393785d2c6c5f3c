/*
 * Loads pictures from disk on first use and keeps them in process-wide caches, one per manager
 * plus one for the numbered stock pictures. Entries stay until Clear or, for stock pictures, a
 * reload.
 */
#include "host/ImageManager.h"
#include "host/ThemePictures.h"

#include "host/AppLog.h"
#include "host/HostPaths.h"

#include <QMap>

QPixmap CPictureManager::GetPixmap(const char* path)
{
    return path ? GetPixmap(QString::fromUtf8(path)) : QPixmap();
}

QPixmap CPictureManager::GetPixmap(const QString& path)
{
    if (path.isEmpty())
        return QPixmap();
    auto it = m_cache.constFind(path);
    if (it != m_cache.constEnd())
        return it.value();
    QPixmap px(Host_ResolvePath(path));
    if (px.isNull())
        app_log(49, 4, "picture not loaded: %s", path.toUtf8().constData());
    // A null pixmap is stored too, so a missing file is not tried or logged again until Clear.
    m_cache.insert(path, px);
    return px;
}

void CPictureManager::Clear()
{
    m_cache.clear();
}

CPictureManager* GetThemeManager()
{
    static CPictureManager s_theme;
    return &s_theme;
}

CPictureManager* GetImageManager()
{
    static CPictureManager s_images;
    return &s_images;
}

namespace myPxCache {
namespace {
QMap<int, QSharedPointer<QPixmap>>& cache()
{
    static QMap<int, QSharedPointer<QPixmap>> s;
    return s;
}
}

QWeakPointer<QPixmap> GetPxCache(int id, bool reload)
{
    auto& c = cache();
    if (!reload) {
        auto it = c.constFind(id);
        if (it != c.constEnd())
            return it.value().toWeakRef();
    }
    QPixmap px(Host_ResolvePath(QString::fromLatin1(ThemePicture::STOCK_DIR) + QString::number(id) + QStringLiteral(".png")));
    if (px.isNull()) {
        app_log(49, 4, "stock picture %d not loaded", id);
        c.remove(id);
        return QWeakPointer<QPixmap>();
    }
    // The map holds the lasting reference; callers get a weak one that expires on Clear or reload
    // unless they hold a strong one. Failures are not stored here, so the next call tries the file
    // again.
    auto shared = QSharedPointer<QPixmap>::create(px);
    c.insert(id, shared);
    return shared.toWeakRef();
}

void Clear()
{
    cache().clear();
}
}
