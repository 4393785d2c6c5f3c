// Start-up of an application on the library, to its first painted main menu: what phone-sim does
// before its menu shows (root, style, fonts, dialog classes, main window, menu). Prints
// "PAINTED <rss kB>" on stdout at the first paint and quits; the time of each phase on stderr.
// Under callgrind each phase is a dump of its own ("phase|NAME").
#include "BaseUI/VireoStyle.h"
#include "BaseUI/modBaseUI.h"
#include "HostPaths.h"
#include "MainWnd.h"
#include "UIManager.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPaintEvent>

#include <cstdio>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_DUMP_STATS_AT(x)
#endif

#include "StartupCommon.h"

int main(int argc, char** argv)
{
    QElapsedTimer clock;
    clock.start();
    Phases phases(clock);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Host_SetRoot(qEnvironmentVariableIsEmpty("PHONE_ROOT") ? QStringLiteral(BASEUI_STAGED_SYSROOT)
                                                           : QString::fromLocal8Bit(qgetenv("PHONE_ROOT")));
    QApplication app(argc, argv);
    phases.mark("application");
    QApplication::setStyle(new qVireoStyle);
    phases.mark("style");
    // The first font asked for reads fontconfig's configuration: the same on both sides.
    QFont font = QApplication::font();
    font.setPixelSize(17);
    QApplication::setFont(font);
    phases.mark("fonts");
    BaseUI_RegisterDlgClass();
    phases.mark("dialog classes");
    CMainWnd* wnd = GetMainWndInstance();
    wnd->show();
    phases.mark("main window");
    FirstPaint painted(phases);
    app.installEventFilter(&painted);
    BaseUI_CreateMenu("OpenMenu(menu_list.xml)", true);
    painted.watch(UIManager_GetTopWindow());
    phases.mark("main menu made");
    return app.exec();
}
