// theme-gen ROOT: draws every theme picture under ROOT/phone/resource/theme/WrenImage/
// and lists what it wrote in index.txt there.
#include "ThemeCatalog.h"

#include <QDir>
#include <QFileInfo>
#include <QCoreApplication>
#include <QImage>
#include <QSaveFile>
#include <QSet>
#include <cstdio>

namespace {

// A broken table is a programming error; catch it before anything is written.
bool CheckTable(const std::vector<CatalogPicture>& pictures)
{
    QSet<QString> seen;
    bool ok = true;
    for (const CatalogPicture& pic : pictures) {
        const QString path = QString::fromUtf8(pic.path ? pic.path : "");
        if (path.isEmpty() || !path.endsWith(QLatin1String(".png")) || path.startsWith(QLatin1Char('/')) ||
            path.contains(QLatin1String(".."))) {
            std::fprintf(stderr, "theme-gen: bad picture path \"%s\"\n", qPrintable(path));
            ok = false;
        } else if (seen.contains(path)) {
            std::fprintf(stderr, "theme-gen: picture listed twice: %s\n", qPrintable(path));
            ok = false;
        }
        if (pic.size.width() <= 0 || pic.size.height() <= 0 || !pic.draw) {
            std::fprintf(stderr, "theme-gen: bad size or no drawing for %s\n", qPrintable(path));
            ok = false;
        }
        seen.insert(path);
    }
    return ok;
}

QImage Render(const CatalogPicture& pic)
{
    QImage img(pic.size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it must be cleared before drawing; parts the picture
    // leaves untouched stay transparent.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    pic.draw(p, QRectF(QPointF(0, 0), QSizeF(pic.size)));
    // Ends painting before the image is handed to the caller.
    p.end();
    return img;
}

QImage OpaqueCopy(const QImage& img)
{
    for (int y = 0; y < img.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(line[x]) != 255)
                return img;
    }
    return img.convertToFormat(QImage::Format_RGB32);
}

bool Write(const QString& file, const QImage& img)
{
    if (!QDir().mkpath(QFileInfo(file).absolutePath()))
        return false;
    // A save file leaves no half-written picture behind when the disk fills up.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    // An opaque picture (the backgrounds) is stored without alpha: it loads straight into a
    // pixmap, with no premultiplying of every pixel at each start.
    if (!OpaqueCopy(img).save(&out, "PNG"))
        return false;
    return out.commit();
}

} // namespace

int main(int argc, char** argv)
{
    // No text is drawn, so no windowing platform is needed.
    QCoreApplication app(argc, argv);
    if (argc != 2 || argv[1][0] == '\0') {
        std::fprintf(stderr, "usage: theme-gen ROOT\n");
        return 2;
    }
    const std::vector<CatalogPicture>& pictures = ThemePictures();
    if (!CheckTable(pictures))
        return 1;

    const QString base =
        QDir::cleanPath(QString::fromLocal8Bit(argv[1])) + QStringLiteral("/phone/resource/theme/WrenImage/");
    if (!QDir().mkpath(base)) {
        std::fprintf(stderr, "theme-gen: cannot create %s\n", qPrintable(QDir::toNativeSeparators(base)));
        return 1;
    }
    QByteArray index;
    int failures = 0;
    for (const CatalogPicture& pic : pictures) {
        const QString file = base + QString::fromUtf8(pic.path);
        if (!Write(file, Render(pic))) {
            std::fprintf(stderr, "theme-gen: cannot write %s\n", qPrintable(QDir::toNativeSeparators(file)));
            ++failures;
            continue;
        }
        index += pic.path;
        index += '\n';
    }

    const QString indexFile = base + QStringLiteral("index.txt");
    QSaveFile out(indexFile);
    if (!out.open(QIODevice::WriteOnly) || out.write(index) != index.size() || !out.commit()) {
        std::fprintf(stderr, "theme-gen: cannot write %s\n", qPrintable(QDir::toNativeSeparators(indexFile)));
        return 1;
    }
    if (failures) {
        std::fprintf(stderr, "theme-gen: %d of %zu pictures not written\n", failures, pictures.size());
        return 1;
    }
    return 0;
}
