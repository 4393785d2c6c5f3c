#include "host/UIPushButton.h"

#include <QPainter>
#include <QStyle>

qUIPushButton::qUIPushButton(QWidget* parent) : QPushButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setFlat(true);
}

qUIPushButton::qUIPushButton(const QString& text, QWidget* parent) : qUIPushButton(parent)
{
    setText(text);
}

void qUIPushButton::paintEvent(QPaintEvent*)
{
    // The row behind the buttons carries the face; a button only darkens while pressed.
    QPainter p(this);
    if (isDown())
        p.fillRect(rect(), QColor(0, 0, 0, 60));
    p.setPen(isEnabled() ? palette().color(QPalette::ButtonText) : palette().color(QPalette::Disabled, QPalette::ButtonText));
    p.setFont(font());
    // Through the style, as every text on the phone: translated, turned for right-to-left, cut to fit.
    style()->drawItemText(&p, rect(), Qt::AlignCenter, palette(), isEnabled(), text(), QPalette::NoRole);
}
