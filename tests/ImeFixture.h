#pragma once
// Helpers of the input method tests: a spy on input method events, typing keys with the multi-tap
// time-out, and the IME names as text.
#include "UICommon/InputMethod/InputMethod.h"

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

inline void waitTimeout()
{
    QTest::qWait(IME_MULTITAP_TIMEOUT_MS + 250);
}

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
}

using namespace ImeFixture;
