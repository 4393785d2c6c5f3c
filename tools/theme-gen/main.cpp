// theme-gen ROOT: draws every theme picture under ROOT/phone/resource/theme/WrenImage/.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: theme-gen ROOT\n");
        return 2;
    }
    const QString base = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/phone/resource/theme/WrenImage/");
    QDir().mkpath(base + QStringLiteral("common/general"));
    QImage bg(800, 379, QImage::Format_ARGB32);
    QPainter p(&bg);
    QLinearGradient g(0, 0, 0, 379);
    g.setColorAt(0, QColor(60, 96, 140));
    g.setColorAt(1, QColor(20, 34, 56));
    p.fillRect(bg.rect(), g);
    p.end();
    return bg.save(base + QStringLiteral("common/general/Menu_bg.png")) ? 0 : 1;
}
