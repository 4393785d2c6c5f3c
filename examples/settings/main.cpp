// settings-example: a phone application's settings pages on the desktop.
//   settings-example            the example's main menu in a window; Escape or Back on it quits
// The device tree is $PHONE_ROOT, else the copy of the installed tree staged beside the program.
#include "ExamplePages.h"

#include "BaseUI/VireoStyle.h"
#include "host/BaseDialog.h"
#include "host/HostPaths.h"
#include "host/MainWnd.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <cstdio>

namespace {
// The phone's back key is Qt::Key_F13 and its soft keys are buttons of the main window; on a PC
// keyboard Escape is the back key and F1 to F4 press the soft keys.
class PcKeys : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (m_bSending || event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape) {
            QWidget* target = QApplication::focusWidget();
            if (!target)
                target = GetMainWndInstance();
            m_bSending = true;
            QKeyEvent back(QEvent::KeyPress, Qt::Key_F13, Qt::NoModifier);
            QApplication::sendEvent(target, &back);
            m_bSending = false;
            return true;
        }
        if (key >= Qt::Key_F1 && key <= Qt::Key_F4) {
            GetMainWndInstance()->PressSoftkey(key - Qt::Key_F1);
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_bSending = false;
};
}

int main(int argc, char** argv)
{
    // The library read its first device files while loading, under $PHONE_ROOT or "/": a root
    // chosen here goes through Host_SetRoot, after which the configuration is read from it.
    if (qEnvironmentVariableIsEmpty("PHONE_ROOT"))
        Host_SetRoot(QStringLiteral(EXAMPLE_DEVICE_DIR));
    QApplication app(argc, argv);
    // A tree without the example's menus would show an empty main menu: say so instead.
    const QString menuFile = Host_ResolvePath("/phone/resource/menu/example_menu.xml");
    if (!QFile::exists(menuFile)) {
        std::fprintf(stderr,
                     "settings-example: %s not found; PHONE_ROOT must name a device tree with the example's menus\n",
                     menuFile.toLocal8Bit().constData());
        return 2;
    }
    // Every standard control painted from the theme, as on the phone.
    QApplication::setStyle(new qVireoStyle);
    app.installEventFilter(new PcKeys(&app));
    CBaseDialog* menu = Example_Start();
    if (!menu)
        return 1;
    // Back on the main menu closes it: then the application is done.
    QObject::connect(menu, &QObject::destroyed, &app, &QApplication::quit);
    return app.exec();
}
