/*
 * Paints the shared look of the theme pictures from a rectangle, a few colours and a QPainter. The
 * gradient and path helpers feed panel(), which the selection, light panel and check box looks
 * build on, while field() strokes rounded paths itself. Nothing is remembered between calls; what
 * is shared is the constant palette in the header. Functions that change pen, brush or clip wrap
 * that in save() and restore(), but designSpace() leaves its transform on the painter for the
 * caller.
 */
#include "ThemeDraw.h"

#include <QImage>
#include <QtMath>

namespace theme {

// The gradient is anchored to r's own coordinates, so the shape it fills has to use the same
// coordinate system.
QLinearGradient vertical(const QRectF& r, const QColor& top, const QColor& bottom)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    return g;
}

QLinearGradient horizontal(const QRectF& r, const QColor& edge, const QColor& centre)
{
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0, edge);
    g.setColorAt(0.5, centre);
    g.setColorAt(1, edge);
    return g;
}

// Takes the colour by value, so the palette constants passed in stay unchanged.
QColor withAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

QPainterPath roundedPath(const QRectF& r, qreal radius, int corners)
{
    QPainterPath path;
    // d is the corner diameter, capped by the shorter side so opposite arcs cannot overlap: a 20
    // by 10 rectangle with radius 8 gets d = 10, not 16.
    const qreal d = 2 * qMin(radius, qMin(r.width(), r.height()) / 2);
    if (d <= 0 || corners == 0) {
        path.addRect(r);
        return path;
    }
    // The outline runs clockwise from the top edge, just after the top left corner. Qt measures
    // arc angles counter-clockwise from three o'clock, hence the -90 sweeps. Each line stops where
    // the next arc begins; a square corner gets a line to the corner point instead.
    path.moveTo(r.left() + ((corners & TopLeft) ? d / 2 : 0), r.top());
    if (corners & TopRight) {
        path.lineTo(r.right() - d / 2, r.top());
        path.arcTo(QRectF(r.right() - d, r.top(), d, d), 90, -90);
    } else {
        path.lineTo(r.topRight());
    }
    if (corners & BottomRight) {
        path.lineTo(r.right(), r.bottom() - d / 2);
        path.arcTo(QRectF(r.right() - d, r.bottom() - d, d, d), 0, -90);
    } else {
        path.lineTo(r.bottomRight());
    }
    if (corners & BottomLeft) {
        path.lineTo(r.left() + d / 2, r.bottom());
        path.arcTo(QRectF(r.left(), r.bottom() - d, d, d), 270, -90);
    } else {
        path.lineTo(r.bottomLeft());
    }
    if (corners & TopLeft) {
        path.lineTo(r.left(), r.top() + d / 2);
        path.arcTo(QRectF(r.left(), r.top(), d, d), 180, -90);
    } else {
        path.lineTo(r.topLeft());
    }
    path.closeSubpath();
    return path;
}

void panel(QPainter& p, const QRectF& r, qreal radius, const QBrush& fill, const QColor& border, qreal borderWidth,
           int corners)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(roundedPath(r, radius, corners));
    // An invalid colour, the default argument, means no border.
    if (border.isValid() && borderWidth > 0) {
        // The pen straddles the path, so inset by half its width to keep the border inside r.
        const qreal h = borderWidth / 2;
        p.setPen(QPen(border, borderWidth));
        p.setBrush(Qt::NoBrush);
        // The radius shrinks with the inset so the border's outer edge follows the fill: radius 5
        // and width 2 give a path of radius 4 whose stroke reaches out to 5.
        p.drawPath(roundedPath(r.adjusted(h, h, -h, -h), qMax<qreal>(0, radius - h), corners));
    }
    p.restore();
}

void selection(QPainter& p, const QRectF& r, qreal radius, int corners, int alpha)
{
    panel(p, r, radius, vertical(r, withAlpha(colour::SelectTop, alpha), withAlpha(colour::SelectBottom, alpha)),
          withAlpha(colour::SelectBottom.darker(115), alpha), 1.0, corners);
    p.save();
    // Without the clip the highlight would stick out past rounded top corners.
    p.setClipPath(roundedPath(r, radius, corners));
    // The highlight fades along with the panel: alpha 255 gives 70, alpha 128 gives 35.
    p.fillRect(QRectF(r.left() + 1, r.top() + 1, r.width() - 2, 1), QColor(255, 255, 255, alpha * 70 / 255));
    p.restore();
}

void lightPanel(QPainter& p, const QRectF& r, qreal radius, int corners, bool border)
{
    panel(p, r, radius, vertical(r, colour::PanelTop, colour::PanelBottom), border ? colour::Edge : QColor(), 1.0,
          corners);
}

void field(QPainter& p, const QRectF& r, bool focused)
{
    const qreal radius = 5;
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(r, QColor(0xe9, 0xee, 0xf4), colour::FieldFill));
    p.drawPath(roundedPath(r, radius));
    if (focused) {
        p.setPen(QPen(colour::Select, 2));
        p.setBrush(Qt::NoBrush);
        // This ring covers the outer 2 units; the fainter line below, centred at 2.5, covers the
        // unit from 2 to 3 and so touches it without overlap.
        p.drawPath(roundedPath(r.adjusted(1, 1, -1, -1), radius - 1));
        p.setPen(QPen(withAlpha(colour::Select, 70), 1));
        p.drawPath(roundedPath(r.adjusted(2.5, 2.5, -2.5, -2.5), radius - 2));
    } else {
        p.setPen(QPen(colour::Edge, 1));
        p.setBrush(Qt::NoBrush);
        p.drawPath(roundedPath(r.adjusted(0.5, 0.5, -0.5, -0.5), radius - 0.5));
        // Inner shade along the top edge gives the field its depth.
        p.setPen(QPen(QColor(0, 0, 0, 28), 1));
        // Centred at 1.5, the shade lies directly under the 1 unit border, and it stops short of
        // both corner arcs.
        p.drawLine(QPointF(r.left() + radius, r.top() + 1.5), QPointF(r.right() - radius, r.top() + 1.5));
    }
    p.restore();
}

// The tip is always the middle point. That lets triangle() close the points into a filled shape
// and chevron() leave them open as two arms meeting at the tip. Any value other than up, left or
// right points down.
static QPolygonF arrowPoints(const QRectF& r, Qt::ArrowType dir)
{
    const QPointF c = r.center();
    switch (dir) {
    case Qt::UpArrow:
        return QPolygonF({QPointF(r.left(), r.bottom()), QPointF(c.x(), r.top()), QPointF(r.right(), r.bottom())});
    case Qt::LeftArrow:
        return QPolygonF({QPointF(r.right(), r.top()), QPointF(r.left(), c.y()), QPointF(r.right(), r.bottom())});
    case Qt::RightArrow:
        return QPolygonF({QPointF(r.left(), r.top()), QPointF(r.right(), c.y()), QPointF(r.left(), r.bottom())});
    case Qt::DownArrow:
    case Qt::NoArrow:
    default:
        return QPolygonF({QPointF(r.left(), r.top()), QPointF(c.x(), r.bottom()), QPointF(r.right(), r.top())});
    }
}

void triangle(QPainter& p, const QRectF& r, Qt::ArrowType dir, const QColor& c)
{
    p.save();
    p.setPen(QPen(c, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(c);
    p.drawPolygon(arrowPoints(r, dir));
    p.restore();
}

void chevron(QPainter& p, const QRectF& r, Qt::ArrowType dir, const QColor& c, qreal width)
{
    p.save();
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // Insetting by half the pen width makes room for the round caps at the arm ends.
    const qreal h = width / 2;
    p.drawPolyline(arrowPoints(r.adjusted(h, h, -h, -h), dir));
    p.restore();
}

void checkMark(QPainter& p, const QRectF& r, const QColor& c, qreal width)
{
    p.save();
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // The points are fractions of r, so the mark scales with it: in a 100 by 100 square they are
    // (10, 52), (40, 82) and (92, 16).
    const QPointF pts[] = {QPointF(r.left() + r.width() * 0.10, r.top() + r.height() * 0.52),
                           QPointF(r.left() + r.width() * 0.40, r.top() + r.height() * 0.82),
                           QPointF(r.left() + r.width() * 0.92, r.top() + r.height() * 0.16)};
    p.drawPolyline(pts, 3);
    p.restore();
}

void checkBox(QPainter& p, const QRectF& r, bool on)
{
    // Square box centred in r; the rest stays clear so scaled use keeps the shape.
    const qreal side = qMin(r.width(), r.height()) - 2;
    const QRectF box(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    const qreal radius = side / 6;
    if (on) {
        panel(p, box, radius, vertical(box, colour::SelectTop, colour::SelectBottom), colour::SelectBottom.darker(120));
        // The mark gets the middle 60 percent of the box. Its stroke is 2 units until side passes
        // 16, then grows as side / 8.
        checkMark(p, box.adjusted(side * 0.2, side * 0.2, -side * 0.2, -side * 0.2), colour::Glyph,
                  qMax<qreal>(2, side / 8));
    } else {
        panel(p, box, radius, vertical(box, colour::FieldFill, QColor(0xe3, 0xe9, 0xf0)), colour::Edge,
              qMax<qreal>(1, side / 14));
    }
}

void radio(QPainter& p, const QRectF& r, bool on)
{
    const qreal side = qMin(r.width(), r.height()) - 1;
    const QRectF ring(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    p.save();
    if (on) {
        p.setPen(QPen(colour::SelectBottom.darker(120), 1));
        p.setBrush(vertical(ring, colour::SelectTop, colour::SelectBottom));
        p.drawEllipse(ring.adjusted(0.5, 0.5, -0.5, -0.5));
        p.setPen(Qt::NoPen);
        p.setBrush(colour::Glyph);
        // The dot scales with the ring: side 15 gives a dot 6 wide.
        const qreal dot = side * 0.4;
        p.drawEllipse(QRectF(ring.center().x() - dot / 2, ring.center().y() - dot / 2, dot, dot));
    } else {
        p.setPen(QPen(colour::Edge, qMax<qreal>(1, side / 14)));
        p.setBrush(vertical(ring, colour::FieldFill, QColor(0xe3, 0xe9, 0xf0)));
        p.drawEllipse(ring.adjusted(0.75, 0.75, -0.75, -0.75));
    }
    p.restore();
}

// The line's thickness is r's height; the painter's pen plays no part.
void hLine(QPainter& p, const QRectF& r, const QColor& c)
{
    p.fillRect(r, c);
}

void withShadow(QPainter& p, const QRectF& r, const std::function<void(QPainter&)>& glyph, qreal dy, int alpha)
{
    // Rounded up so a fractional size does not cut off the last row or column: 10.2 becomes 11.
    const QSize size(qCeil(r.width()), qCeil(r.height()));
    QImage layer(size, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter lp(&layer);
        lp.setRenderHint(QPainter::Antialiasing);
        // Moves r's corner to the layer's origin, so the glyph can draw in the same coordinates as
        // on p.
        lp.translate(-r.topLeft());
        glyph(lp);
    }
    // The block above has ended its painter, so the drawing is complete here. The copy detaches
    // when painted on, leaving layer with the glyph's own colours.
    QImage shade = layer;
    {
        QPainter sp(&shade);
        // SourceIn keeps the glyph's coverage but replaces its colour: with alpha 110 a solid
        // pixel becomes 110, a half covered one about 55, and clear pixels stay clear.
        sp.setCompositionMode(QPainter::CompositionMode_SourceIn);
        sp.fillRect(shade.rect(), QColor(0x06, 0x0e, 0x1a, alpha));
    }
    // The shadow goes first so the glyph covers it; it reaches dy below r.
    p.drawImage(r.topLeft() + QPointF(0, dy), shade);
    p.drawImage(r.topLeft(), layer);
}

// Translation comes before scaling so the offset is in r's units. With r 200 by 100 at the origin
// and side 80, the origin moves to (60, 10) and the scale is 0.8, so design point (50, 50) lands
// on r's centre (100, 50). Callers that go on drawing in the old coordinates must save and restore
// the painter around this.
void designSpace(QPainter& p, const QRectF& r, qreal side)
{
    p.translate(r.center().x() - side / 2, r.center().y() - side / 2);
    p.scale(side / 100.0, side / 100.0);
}

} // namespace theme
