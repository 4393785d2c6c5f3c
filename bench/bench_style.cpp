// Seven theme rows (fields 300 by 40, scaled from the 246 by 36 picture) painted by qVireoStyle with
// the scaled pictures rescaled on every paint (cache emptied first) and drawn from the cache, against
// QCommonStyle and Fusion painting the same fields. Prints times per paint and ratios.
//   bench_style [iterations]            timed run
//   bench_style --only MODE [iter]      one mode, for valgrind --tool=callgrind (MODE: uncached, cached, common, fusion)
#include "BaseUI/VireoStyle.h"
#include "HostPaths.h"

#include <QApplication>
#include <QCommonStyle>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QStyleFactory>
#include <QStyleOption>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {
// Times a style's line-edit panel drawing into an image in memory, with no window and no event
// loop. main makes the styles and one shared target, then hands each style to run, which paints
// one untimed pass and averages the timed ones after it. The pixmap cache belongs to the whole
// process, so the clearCache flag handed down to paintRows decides whether a pass can find its
// pictures there.
constexpr int kRows = 7;

// Kept out of line so that a profile shows the painting under a symbol of its own, not folded into
// run.
__attribute__((noinline)) void paintRows(QStyle* style, QPainter* p, bool clearCache)
{
    QStyleOptionFrame opt;
    opt.state = QStyle::State_Enabled;
    opt.lineWidth = 1;
    opt.palette = QPalette(Qt::white);
    for (int i = 0; i < kRows; ++i) {
        // Emptied before each row, not once per pass: the rows are all the same size, so a picture
        // cached by the first could serve the other six.
        if (clearCache)
            QPixmapCache::clear();
        // The last row starts at 4 + 6 * 47 = 286 and ends at 326, inside the 340 pixels of the
        // target.
        opt.rect = QRect(4, 4 + i * 47, 300, 40);
        style->drawPrimitive(QStyle::PE_PanelLineEdit, &opt, p, nullptr);
    }
}

double run(QStyle* style, bool clearCache, int iterations, QImage& target)
{
    QPainter p(&target);
    paintRows(style, &p, clearCache); // warm-up: pictures loaded, cache filled
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < iterations; ++i)
        paintRows(style, &p, clearCache);
    // Microseconds for a pass of seven rows, not for one row: 2000 passes in 50 ms give 25.
    return double(t.nsecsElapsed()) / iterations / 1000.0;
}
}

int main(int argc, char** argv)
{
    // Has to be set before QApplication is built, which loads the platform plugin.
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsEmpty("PHONE_ROOT"))
        Host_SetRoot(QStringLiteral(BASEUI_STAGED_SYSROOT));

    const char* only = nullptr;
    int iterations = 2000;
    for (int i = 1; i < argc; ++i) {
        // atoi gives 0 for text that is no number; qMax lifts that to 1, so run never divides by
        // zero.
        if (!std::strcmp(argv[i], "--only") && i + 1 < argc)
            only = argv[++i];
        else
            iterations = qMax(1, atoi(argv[i]));
    }

    qVireoStyle vireo;
    QCommonStyle common;
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QImage target(320, 340, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::transparent);

    if (only) {
        // Any word but common and fusion selects qVireoStyle, and only uncached empties the cache.
        QStyle* s = !std::strcmp(only, "common")   ? static_cast<QStyle*>(&common)
                    : !std::strcmp(only, "fusion") ? fusion.get()
                                                   : static_cast<QStyle*>(&vireo);
        const double us = run(s, !std::strcmp(only, "uncached"), iterations, target);
        std::printf("%s: %.2f us per paint of %d rows\n", only, us, kRows);
        return 0;
    }

    const double uncached = run(&vireo, true, iterations, target);
    const double cached = run(&vireo, false, iterations, target);
    const double plain = run(&common, false, iterations, target);
    const double fus = run(fusion.get(), false, iterations, target);
    std::printf("seven 300x40 theme rows, %d paints each\n", iterations);
    std::printf("  qVireoStyle, rescaled every paint : %8.2f us\n", uncached);
    std::printf("  qVireoStyle, from the cache       : %8.2f us\n", cached);
    std::printf("  QCommonStyle (plain Qt)           : %8.2f us\n", plain);
    std::printf("  Fusion (plain Qt)                 : %8.2f us\n", fus);
    std::printf("  rescaled / cached                 : %8.2f\n", uncached / cached);
    std::printf("  cached / QCommonStyle             : %8.2f\n", cached / plain);
    std::printf("  cached / Fusion                   : %8.2f\n", cached / fus);
    return 0;
}
