#include "QWSInputMethod.h"

#include "AppLog.h"

#include <QApplication>
#include <QHash>
#include <QInputMethodEvent>
#include <QPalette>
#include <QTextCharFormat>
#include <QWidget>

namespace {
// A plain pointer: it must stay usable while static objects are destroyed at exit.
QWSInputMethod* s_pCurrent = nullptr;

QHash<const QObject*, int>& undelivered()
{
    static QHash<const QObject*, int> s_mapUndelivered;
    return s_mapUndelivered;
}

// A queued event keeps count of the committed characters it carries until it is delivered or
// dropped with its receiver.
class CQueuedInputMethodEvent : public QInputMethodEvent
{
public:
    using QInputMethodEvent::QInputMethodEvent;
    ~CQueuedInputMethodEvent() override
    {
        if (!m_pTarget || m_nCommitted == 0)
            return;
        auto it = undelivered().find(m_pTarget);
        if (it != undelivered().end() && (it.value() -= m_nCommitted) <= 0)
            undelivered().erase(it);
    }
    void post(QWidget* target)
    {
        m_pTarget = target;
        m_nCommitted = commitString().size();
        if (m_nCommitted > 0)
            undelivered()[target] += m_nCommitted;
        QCoreApplication::postEvent(target, this);
    }

private:
    const QObject* m_pTarget = nullptr;
    int m_nCommitted = 0;
};

void post(CQueuedInputMethodEvent* event)
{
    QWidget* target = QWSInputMethod::targetWidget();
    if (!target) {
        HOST_LOG(InputMethod, Debug, "input method event without focus widget dropped");
        delete event;
        return;
    }
    event->post(target);
}
}

QWSInputMethod::QWSInputMethod() = default;

QWSInputMethod::~QWSInputMethod()
{
    if (s_pCurrent == this)
        s_pCurrent = nullptr;
}

int QWSInputMethod::undeliveredCommitLength(const QObject* widget)
{
    return widget ? undelivered().value(widget, 0) : 0;
}

QWidget* QWSInputMethod::targetWidget()
{
    return QApplication::focusWidget();
}

void QWSInputMethod::sendPreeditString(const QString& preeditString, int cursorPosition, int selectionLength)
{
    QList<QInputMethodEvent::Attribute> attributes;
    const int n = preeditString.size();
    QWidget* target = targetWidget();
    const QPalette pal = target ? target->palette() : QPalette();
    // The letter still being chosen: in the field's own ink on a pale tint of the highlight. White
    // on a solid block lost its descenders below the block and merged with a focused field's blue
    // edge when it stood first; an underline would cross the descenders.
    QTextCharFormat preeditFormat;
    const QColor highlight = pal.color(QPalette::Highlight);
    QColor tint = highlight;
    tint.setAlphaF(0.3);
    preeditFormat.setBackground(tint);
    preeditFormat.setForeground(pal.brush(QPalette::Text));
    int selStart = cursorPosition, selLength = selectionLength;
    if (selLength < 0) {
        selStart += selLength;
        selLength = -selLength;
    }
    selStart = qBound(0, selStart, n);
    selLength = qBound(0, selLength, n - selStart);
    if (selLength == 0) {
        if (n > 0)
            attributes << QInputMethodEvent::Attribute(QInputMethodEvent::TextFormat, 0, n, preeditFormat);
    } else {
        QTextCharFormat selectionFormat;
        selectionFormat.setBackground(pal.brush(QPalette::HighlightedText));
        selectionFormat.setForeground(pal.brush(QPalette::Highlight));
        if (selStart > 0)
            attributes << QInputMethodEvent::Attribute(QInputMethodEvent::TextFormat, 0, selStart, preeditFormat);
        attributes << QInputMethodEvent::Attribute(QInputMethodEvent::TextFormat, selStart, selLength, selectionFormat);
        if (selStart + selLength < n)
            attributes << QInputMethodEvent::Attribute(QInputMethodEvent::TextFormat, selStart + selLength,
                                                       n - selStart - selLength, preeditFormat);
    }
    // The highlighted character itself marks the place; no blinking cursor inside the pre-edit.
    attributes << QInputMethodEvent::Attribute(QInputMethodEvent::Cursor, qBound(0, cursorPosition, n), 0, QVariant());
    post(new CQueuedInputMethodEvent(preeditString, attributes));
}

void QWSInputMethod::sendCommitString(const QString& commitString, int replaceFromPosition, int replacementLength)
{
    auto* event = new CQueuedInputMethodEvent();
    event->setCommitString(commitString, replaceFromPosition, qMax(0, replacementLength));
    post(event);
}

void QWSInputMethod::reset() {}

void QWSServer::setCurrentInputMethod(QWSInputMethod* im)
{
    s_pCurrent = im;
}

QWSInputMethod* QWSServer::currentInputMethod()
{
    return s_pCurrent;
}

void QWSServer::resetInputMethod()
{
    if (QWSInputMethod* im = s_pCurrent)
        im->reset();
}
