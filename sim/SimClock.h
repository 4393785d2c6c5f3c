#pragma once
// The time of a script: a script says how long the phone runs ("wait", the pause after each step),
// and the multi-tap time-outs fall due on that time, not on the wall clock. A script then plays
// alike on a loaded machine and needs no real waiting for them.
#include "UICommon/InputMethod/InputMethod.h"

#include <QMap>
#include <QPointer>

#include <functional>

class SimClock : public IMultiTapClock
{
public:
    SimClock();
    ~SimClock() override;
    int startTimer(QObject* receiver, int interval) override;
    void killTimer(QObject* receiver, int id) override;
    // Moves the time on by ms, delivering each timer as often as it falls due, earliest first.
    void advance(qint64 ms);
    // How many timers run on it.
    int Running() const { return m_timers.size(); }

    // The clock of the script that plays, or null.
    static SimClock* Active();
    // phone-sim's own timers (gallery pages): fn after ms, and every ms after that when bRepeat,
    // while ctx lives; on the script's clock when one plays, else on Qt's.
    static void After(QObject* ctx, int ms, bool bRepeat, std::function<void()> fn);

private:
    struct Timer {
        QPointer<QObject> receiver;
        int interval = 0;
        qint64 deadline = 0;
        std::function<void()> fn; // a callback instead of a timer event
        bool repeat = true;
    };
    QMap<int, Timer> m_timers;
    qint64 m_nNow = 0;
    int m_nLastId = 0;
};
