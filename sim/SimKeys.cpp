/*
 * Turns key names and PC keys into phone keys and delivers them to the widget that should have
 * them. SimKeyMapper catches the PC keys that differ from the phone's and passes them to
 * Sim_SendPhoneKey() or, for soft keys, straight to the main window. Sim_SendPhoneKey() sends a
 * press and a release synchronously, asking keyTarget() anew for each. While it does so,
 * s_injecting keeps the mapper's hands off the events.
 */
#include "sim/SimKeys.h"

#include "BaseDialog.h"
#include "MainWnd.h"
#include "UIManager.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {
// Tries the application's focus widget, then an active modal widget, then the top dialog, and last
// the main window. Null is possible only when the main window is missing too.
QWidget* keyTarget()
{
    if (QWidget* f = QApplication::focusWidget())
        return f;
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    // A window that is not active has no focus widget: its dialog's own focus child takes the key.
    if (CBaseDialog* top = UIManager_GetTopWindow()) {
        if (QWidget* inner = top->focusWidget())
            return inner;
        if (QWidget* proxy = top->focusProxy())
            return proxy;
        return top;
    }
    return GetMainWndInstance();
}

bool s_injecting = false;
}

// The text goes with both events, so a digit key needs it filled in, as Sim_ParseKeyName() does.
void Sim_SendPhoneKey(int key, const QString& text)
{
    QWidget* target = keyTarget();
    if (!target)
        return;
    s_injecting = true;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    // The press may have moved the focus or closed the widget: release goes to who has it now.
    QWidget* releaseTarget = keyTarget();
    if (releaseTarget) {
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(releaseTarget, &release);
    }
    s_injecting = false;
}

// Case and outer spaces don't matter. The text is filled only for digits, "*" and "#", and cleared
// for every other name, so an old value can't go out with the next key.
int Sim_ParseKeyName(const QString& rawName, QString* text)
{
    const QString name = rawName.trimmed().toLower();
    if (text)
        text->clear();
    if (name.size() == 1) {
        const QChar c = name.at(0);
        if (c.isDigit() || c == QLatin1Char('*') || c == QLatin1Char('#')) {
            if (text)
                *text = name;
            if (c.isDigit())
                return Qt::Key_0 + c.digitValue();
            return c == QLatin1Char('*') ? Qt::Key_Asterisk : Qt::Key_NumberSign;
        }
    }
    static const struct {
        const char* name;
        int key;
    } table[] = {
        {"up", Qt::Key_Up},       {"down", Qt::Key_Down}, {"left", Qt::Key_Left},
        {"right", Qt::Key_Right}, {"ok", Qt::Key_Return}, {"enter", Qt::Key_Return},
        {"back", Qt::Key_F13},    {"f13", Qt::Key_F13},   {"backspace", Qt::Key_Backspace},
    };
    for (const auto& row : table)
        if (name == QLatin1String(row.name))
            return row.key;
    if (name.startsWith(QLatin1String("soft")) && name.size() == 5) {
        const int n = name.at(4).digitValue();
        // "soft1" gives -100 and "soft4" gives -103, which keeps soft keys apart from the -1 of an
        // unknown name.
        if (n >= 1 && n <= 4)
            return -(100 + n - 1);
    }
    return -1;
}

bool SimKeyMapper::eventFilter(QObject* watched, QEvent* event)
{
    if (s_injecting || (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease))
        return QObject::eventFilter(watched, event);
    auto* ke = static_cast<QKeyEvent*>(event);
    const bool press = event->type() == QEvent::KeyPress;
    switch (ke->key()) {
    case Qt::Key_Escape:
        // The call sends press and release together, so the PC key's own release is swallowed
        // without sending anything.
        if (press)
            Sim_SendPhoneKey(Qt::Key_F13);
        return true;
    case Qt::Key_Enter:
        if (press)
            Sim_SendPhoneKey(Qt::Key_Return);
        return true;
    case Qt::Key_F1:
    case Qt::Key_F2:
    case Qt::Key_F3:
    case Qt::Key_F4:
        // A held key presses the soft key once, while held Escape and Enter repeat. F1 gives index
        // 0, F4 index 3.
        if (press && !ke->isAutoRepeat())
            GetMainWndInstance()->PressSoftkey(ke->key() - Qt::Key_F1);
        return true;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
