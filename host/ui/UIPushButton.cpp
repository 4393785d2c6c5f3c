#include "UIPushButton.h"

#include "LanguageHelper.h"
#include "WidgetUtility.h"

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
    p.setPen(isEnabled() ? palette().color(QPalette::ButtonText)
                         : palette().color(QPalette::Disabled, QPalette::ButtonText));
    // The text keeps inside the contents margins (the button row keeps it off its dividers). A
    // text too wide there takes the next smaller size of the type scale, then a second line,
    // before anything is cut.
    const QRect area = contentsRect();
    QFont f = font();
    const CLanguageHelper* lang = GetLanguageHelper();
    const QString shown = lang ? lang->ParseLangText(text()) : text();
    int flags = Qt::AlignCenter;
    const int second = static_cast<int>(qWidgetUtility::TextSize::SecondLine);
    if (QFontMetrics(f).horizontalAdvance(shown) > area.width() && QFontInfo(f).pixelSize() > second)
        f = qWidgetUtility::PhoneFont(f, second, f.weight());
    if (QFontMetrics(f).horizontalAdvance(shown) > area.width() && shown.trimmed().contains(QLatin1Char(' ')))
        flags |= Qt::TextWordWrap;
    p.setFont(f);
    // Through the style, as every text on the phone: translated, turned for right-to-left, cut to fit.
    style()->drawItemText(&p, area, flags, palette(), isEnabled(), text(), QPalette::NoRole);
}
