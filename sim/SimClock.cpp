/*
 * Keeps timers on a counted time that moves only in advance(), and makes the newest clock the
 * active one. Timers come in through startTimer() as events for a receiver, or through After() as
 * callbacks; both kinds share one map and one id counter. With no active clock, After() falls back
 * to a QTimer.
 */
#include "sim/SimClock.h"

#include <QCoreApplication>
#include <QTimer>
#include <QTimerEvent>

namespace {
SimClock*& activeClock()
{
    static SimClock* s = nullptr;
    return s;
}
}

SimClock::SimClock()
{
    IME_SetMultiTapClock(this);
    activeClock() = this;
}

SimClock::~SimClock()
{
    IME_SetMultiTapClock(nullptr);
    // A clock made later may have taken the place; it stays active.
    if (activeClock() == this)
        activeClock() = nullptr;
}

SimClock* SimClock::Active()
{
    return activeClock();
}

void SimClock::After(QObject* ctx, int ms, bool bRepeat, std::function<void()> fn)
{
    if (!ctx || !fn)
        return;
    if (SimClock* clock = Active()) {
        // At least 1 ms, since a repeating timer with interval 0 would stay due and advance()
        // would never end.
        const int interval = qMax(1, ms);
        clock->m_timers[++clock->m_nLastId] =
            Timer{QPointer<QObject>(ctx), interval, clock->m_nNow + interval, std::move(fn), bRepeat};
        return;
    }
    auto* timer = new QTimer(ctx);
    timer->setSingleShot(!bRepeat);
    timer->setInterval(ms);
    QObject::connect(timer, &QTimer::timeout, ctx, [timer, bRepeat, fn = std::move(fn)]() {
        fn();
        if (!bRepeat)
            timer->deleteLater();
    });
    timer->start();
}

int SimClock::startTimer(QObject* receiver, int interval)
{
    m_timers[++m_nLastId] =
        Timer{QPointer<QObject>(receiver), qMax(1, interval), m_nNow + qMax(1, interval), nullptr, true};
    return m_nLastId;
}

void SimClock::killTimer(QObject*, int id)
{
    m_timers.remove(id);
}

void SimClock::advance(qint64 ms)
{
    const qint64 until = m_nNow + qMax<qint64>(0, ms);
    for (;;) {
        // Ids start at 1, so 0 can mean that nothing is due.
        int due = 0;
        qint64 when = until + 1;
        for (auto it = m_timers.cbegin(); it != m_timers.cend(); ++it)
            if (it->deadline < when) {
                due = it.key();
                when = it->deadline;
            }
        if (!due)
            break;
        Timer& t = m_timers[due];
        m_nNow = t.deadline;
        // Moved on before delivery, as the handler may kill this timer. Interval 300 from time 0
        // with advance(1000) fires at 300, 600 and 900, leaving 1200 as the deadline.
        t.deadline += t.interval;
        if (!t.receiver) {
            m_timers.remove(due);
            continue;
        }
        if (t.fn) {
            // A copy, because the callback may change the map and t with it.
            const std::function<void()> fn = t.fn;
            if (!t.repeat)
                m_timers.remove(due);
            fn();
            continue;
        }
        QTimerEvent event(due);
        QCoreApplication::sendEvent(t.receiver, &event);
    }
    m_nNow = until;
}
