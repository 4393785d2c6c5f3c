/*
 * Paints a translucent dark layer and turns a press and release on a watched object into one click
 * signal. Mouse events count only when they come through eventFilter(), so the mask has to be
 * installed as an event filter.
 */
#include "BaseUI/MaskFrame.h"

#include <QEvent>
#include <QPainter>

CMaskFrame::CMaskFrame(QWidget* parent) : QWidget(parent)
{
    QPalette pal = palette();
    pal.setBrush(QPalette::Window, QColor(0, 0, 0, 0));
    setPalette(pal);
}

CMaskFrame::~CMaskFrame() = default;

void CMaskFrame::SetMaskRect(const QRect& rc)
{
    m_rcMask = rc;
    update();
}

bool CMaskFrame::eventFilter(QObject* pObject, QEvent* pEvent)
{
    if (!pEvent)
        return false;
    switch (pEvent->type()) {
    case QEvent::MouseButtonPress:
        m_bDown = true;
        return true;
    case QEvent::MouseButtonRelease:
        // A release with no press before it, or after ResetDown(), is swallowed without a signal.
        if (m_bDown) {
            m_bDown = false;
            emit click();
        }
        return true;
    default:
        return QWidget::eventFilter(pObject, pEvent);
    }
}

void CMaskFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(m_rcMask.isValid() ? m_rcMask : rect(), QColor(0, 0, 0, 122));
}
