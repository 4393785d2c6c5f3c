// The plain-Qt twin of startup_base: a window with the same icon grid over the same background
// picture (a QListWidget in icon mode, the theme's files), Qt alone linked, to its first paint.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QPaintEvent>

#include <cstdio>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
// Without valgrind's header the macro expands to nothing, so code that uses it still builds and
// simply makes no dumps.
#define CALLGRIND_DUMP_STATS_AT(x)
#endif

#include "StartupCommon.h"

// Builds one 800 by 480 icon grid with eight theme pictures and enters the event loop, marking the
// end of each phase on the way. The clock starts before anything else, so the time to build
// QApplication is counted.
int main(int argc, char** argv)
{
    QElapsedTimer clock;
    clock.start();
    Phases phases(clock);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QString theme = QStringLiteral(BASEUI_STAGED_SYSROOT "/phone/resource/theme/WrenImage/common/");
    QApplication app(argc, argv);
    phases.mark("application");
    QFont font = QApplication::font();
    font.setPixelSize(17);
    QApplication::setFont(font);
    phases.mark("fonts");
    QListWidget grid;
    grid.setGeometry(0, 0, 800, 480);
    grid.setViewMode(QListView::IconMode);
    grid.setUniformItemSizes(true);
    grid.setIconSize(QSize(96, 96));
    // Four cells of 199 take 796 of the 800 pixels.
    grid.setGridSize(QSize(199, 150));
    QPalette pal = grid.viewport()->palette();
    pal.setBrush(QPalette::Base, QPixmap(theme + QStringLiteral("general/Menu_bg.png")));
    grid.viewport()->setPalette(pal);
    for (const char* icon : {"Status", "Features", "Directory", "History", "Message", "Setting", "Display", "Sound"})
        grid.addItem(new QListWidgetItem(QIcon(theme + QStringLiteral("menu/%1.png").arg(QLatin1String(icon))),
                                         QString::fromLatin1(icon)));
    phases.mark("grid made");
    FirstPaint painted(phases);
    app.installEventFilter(&painted);
    // A list widget paints its items on its viewport, so that is the widget to watch; this comes
    // before show so that the first paint cannot be missed.
    painted.watch(grid.viewport());
    grid.show();
    phases.mark("shown");
    return app.exec();
}
