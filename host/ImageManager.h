#pragma once
// Picture caches of the host. Paths are device paths, resolved under the host root.
#include <QHash>
#include <QPixmap>
#include <QSharedPointer>
#include <QString>
#include <QWeakPointer>

class CPictureManager
{
public:
    // The cached picture; a null pixmap when it cannot be loaded (logged once, module 49).
    QPixmap GetPixmap(const char* path);
    QPixmap GetPixmap(const QString& path);
    void Clear();

private:
    QHash<QString, QPixmap> m_cache;
};

CPictureManager* GetThemeManager();
CPictureManager* GetImageManager();

// Stock pictures by number, drawn by the theme: ThemePicture::STOCK_DIR "<id>.png".
namespace myPxCache {
QWeakPointer<QPixmap> GetPxCache(int id, bool reload = false);
void Clear();
}
