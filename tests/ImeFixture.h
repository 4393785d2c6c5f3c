#pragma once
// Helpers of the input method tests: a spy on input method events, typing keys with the multi-tap
// time-out, the IME names as text, and a multi-tap clock the test drives.
#include "UICommon/InputMethod/InputMethod.h"

#include <QInputMethodEvent>
#include <QMap>
#include <QPointer>
#include <QTimerEvent>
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

// A multi-tap clock the test moves on: due timers are delivered as QTimerEvents when it advances.
class ManualClock : public IMultiTapClock
{
public:
    ManualClock()
    {
        IME_SetMultiTapClock(this);
        activeClock() = this;
    }
    ~ManualClock() override
    {
        IME_SetMultiTapClock(nullptr);
        activeClock() = nullptr;
    }
    int startTimer(QObject* receiver, int interval) override
    {
        m_timers[++m_nLastId] = Timer{QPointer<QObject>(receiver), interval, m_nNow + interval};
        return m_nLastId;
    }
    void killTimer(QObject*, int id) override { m_timers.remove(id); }
    int running() const { return m_timers.size(); }
    // Moves the time on by ms, firing each timer as often as it falls due, earliest first.
    void advance(qint64 ms)
    {
        const qint64 until = m_nNow + ms;
        for (;;) {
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
            t.deadline += t.interval;
            if (!t.receiver) {
                m_timers.remove(due);
                continue;
            }
            QTimerEvent event(due);
            QCoreApplication::sendEvent(t.receiver, &event);
        }
        m_nNow = until;
    }

private:
    struct Timer {
        QPointer<QObject> receiver;
        int interval = 0;
        qint64 deadline = 0;
    };
    QMap<int, Timer> m_timers;
    qint64 m_nNow = 0;
    int m_nLastId = 0;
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
