#include "ImageManager.h"
#include "ThemePictures.h"

#include "AppLog.h"
#include "HostPaths.h"

#include <QImage>
#include <QMap>

QPixmap CPictureManager::GetPixmap(const char* path)
{
    return path ? GetPixmap(QString::fromUtf8(path)) : QPixmap();
}

namespace {
bool isThemePicture(const QString& path)
{
    return path.startsWith(QLatin1String(THEME_ROOT));
}

// Decoded size, plus what the entry itself takes (a picture that failed to load costs that too).
qint64 costOf(const QString& path, const QPixmap& px)
{
    const qint64 entry = 64 + qint64(path.size()) * 2;
    if (px.isNull())
        return entry;
    return entry + qint64(px.width()) * px.height() * qMax(1, px.depth()) / 8;
}
} // namespace

QPixmap CPictureManager::GetPixmap(const QString& path)
{
    if (path.isEmpty())
        return QPixmap();
    auto it = m_cache.find(path);
    if (it != m_cache.end()) {
        if (!it->pinned)
            m_listUse.splice(m_listUse.begin(), m_listUse, it->use);
        return it->px;
    }
    // Through QImage: QPixmap's own loading would keep a second copy in Qt's global QPixmapCache,
    // under a key of its own for every file, beside this cache.
    const QPixmap px = QPixmap::fromImage(QImage(Host_ResolvePath(path)));
    if (px.isNull())
        HOST_LOG(Picture, Warning, "picture not loaded: %s", path.toUtf8().constData());
    return Keep(path, px, isThemePicture(path));
}

QPixmap CPictureManager::GetPixmap(const QString& path, const QSize& size)
{
    if (size.isEmpty())
        return GetPixmap(path);
    // A name no file has: the picture's path, a NUL, the size.
    const QString key =
        path + QChar(0) + QString::number(size.width()) + QLatin1Char('x') + QString::number(size.height());
    auto it = m_cache.find(key);
    if (it != m_cache.end()) {
        if (!it->pinned)
            m_listUse.splice(m_listUse.begin(), m_listUse, it->use);
        return it->px;
    }
    const QPixmap px = GetPixmap(path);
    if (px.isNull() || px.size() == size)
        return px;
    return Keep(key, px.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation), isThemePicture(path));
}

QPixmap CPictureManager::Keep(const QString& key, const QPixmap& px, bool pinned)
{
    Entry e;
    e.px = px;
    e.pinned = pinned;
    if (!e.pinned) {
        e.cost = costOf(key, px);
        m_listUse.push_front(key);
        e.use = m_listUse.begin();
        m_nBytes += e.cost;
    }
    m_cache.insert(key, e);
    Trim();
    return px;
}

void CPictureManager::Trim()
{
    // The picture just asked for is at the front: it goes last, and only when it alone is over.
    while (m_nBytes > m_nLimit && !m_listUse.empty()) {
        const auto it = m_cache.find(m_listUse.back());
        m_listUse.pop_back();
        if (it == m_cache.end())
            continue;
        m_nBytes -= it->cost;
        Q_ASSERT(m_nBytes >= 0); // only what Keep counted is taken off
        m_cache.erase(it);
    }
}

void CPictureManager::SetCacheLimit(qint64 nBytes)
{
    m_nLimit = qMax<qint64>(0, nBytes);
    Trim();
}

void CPictureManager::Clear()
{
    m_cache.clear();
    m_listUse.clear();
    m_nBytes = 0;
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
    QPixmap px(
        Host_ResolvePath(QString::fromLatin1(ThemePicture::STOCK_DIR) + QString::number(id) + QStringLiteral(".png")));
    if (px.isNull()) {
        HOST_LOG(Picture, Warning, "stock picture %d not loaded", id);
        c.remove(id);
        return QWeakPointer<QPixmap>();
    }
    auto shared = QSharedPointer<QPixmap>::create(px);
    c.insert(id, shared);
    return shared.toWeakRef();
}

void Clear()
{
    cache().clear();
}
}
