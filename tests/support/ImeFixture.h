#pragma once
// Helpers of the input method tests: a spy on input method events, typing keys with the multi-tap
// time-out, the IME names as text, and a multi-tap clock the test drives.
#include "UICommon/InputMethod/InputMethod.h"
#include "sim/SimClock.h"

#include <QInputMethodEvent>
#include <QtTest>

namespace ImeFixture {
// Records what input method events reach a widget.
class ImeSpy : public QObject
{
public:
    explicit ImeSpy(QWidget* w) { w->installEventFilter(this); }
    QStringList preedits, commits;
    QString shownPreedit;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::InputMethod) {
            auto* ime = static_cast<QInputMethodEvent*>(e);
            if (!ime->preeditString().isEmpty())
                preedits << ime->preeditString();
            if (!ime->commitString().isEmpty())
                commits << ime->commitString();
            shownPreedit = ime->preeditString();
        }
        return false;
    }
};

inline void deliver()
{
    QCoreApplication::processEvents();
}

class ManualClock;
// The driven clock in use, or null: then multi-tap timers are Qt's and time-outs are waited for.
inline ManualClock*& activeClock()
{
    static ManualClock* s_pClock = nullptr;
    return s_pClock;
}

// Lets the multi-tap time run out: on the driven clock when there is one, else a real wait.
inline void waitTimeout();

// Keys as typed: digits, '*', '#'; a blank waits for the multi-tap time-out.
inline void type(QWidget* w, const QString& keys)
{
    for (QChar c : keys) {
        if (c == QLatin1Char(' '))
            waitTimeout();
        else {
            QTest::keyClick(w, c.toLatin1());
            deliver();
        }
    }
}

inline QString str(const chReferenceStringT<char>& s)
{
    return QString::fromUtf8(s.c_str());
}

// A multi-tap clock the test moves on (phone-sim's script clock): due timers are delivered as
// QTimerEvents when it advances.
class ManualClock : public SimClock
{
public:
    ManualClock() { activeClock() = this; }
    ~ManualClock() override { activeClock() = nullptr; }
    int running() const { return Running(); }
};

inline void waitTimeout()
{
    if (ManualClock* clock = activeClock()) {
        clock->advance(IME_MULTITAP_TIMEOUT_MS);
        deliver();
    } else {
        QTest::qWait(IME_MULTITAP_TIMEOUT_MS + 250);
    }
}
}

using namespace ImeFixture;
