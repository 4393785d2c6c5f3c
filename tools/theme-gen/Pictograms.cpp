/*
 * Draws each pictogram from fixed shapes, with y growing downwards, through the caller's painter
 * and in the caller's colour. The small helpers build paths and then either paint them or erase
 * them from what is already there, so the order of calls within a pictogram is part of its design:
 * a cut works only on earlier drawing, and a later fill can put colour back into the hole. Painter
 * state is saved and restored around each change, which lets the pieces be combined freely.
 * Scaling and antialiasing are left to the caller, since nothing here sets them.
 */
#include "Pictograms.h"

#include <QPainterPath>
#include <QtMath>

namespace pictogram {

namespace {

// Round caps and joins make a line reach half its width beyond its end points, so coordinates near
// the edge of the square must leave room for that.
QPen stroke(const QColor& c, qreal w)
{
    return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void fill(QPainter& p, const QPainterPath& path, const QColor& c)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(path);
    p.restore();
}

// Clears a shape out of what is already drawn.
void cut(QPainter& p, const QPainterPath& path)
{
    // The clear mode must not outlive this call, or the next fill would erase instead of paint.
    // The black brush only supplies coverage; its colour never shows.
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPath(path);
    p.restore();
}

// Erases only a band of width w along the path. The empty brush matters for open paths such as a
// flap or a cross, which would otherwise be closed and cleared as areas.
void cutStroke(QPainter& p, const QPainterPath& path, qreal w)
{
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.setPen(stroke(Qt::black, w));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.restore();
}

QPainterPath circle(qreal cx, qreal cy, qreal r)
{
    QPainterPath path;
    path.addEllipse(QPointF(cx, cy), r, r);
    return path;
}

QPainterPath roundRect(qreal x, qreal y, qreal w, qreal h, qreal r)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(x, y, w, h), r, r);
    return path;
}

// An open arc of a circle with an arrow head at its end; angles in degrees, counter-clockwise positive.
void arcArrow(QPainter& p, const QColor& c, qreal cx, qreal cy, qreal r, qreal startDeg, qreal spanDeg, qreal w)
{
    const QRectF box(cx - r, cy - r, 2 * r, 2 * r);
    QPainterPath arc;
    // Without this move the path would start at the origin, and arcTo would add a line from there
    // to the arc.
    arc.arcMoveTo(box, startDeg);
    arc.arcTo(box, startDeg, spanDeg);
    p.save();
    p.setPen(stroke(c, w));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc);
    p.restore();
    // Head: a triangle at the arc's end, pointing along the direction of travel.
    const qreal end = qDegreesToRadians(startDeg + spanDeg);
    // The sine is subtracted because angles run counter-clockwise while y grows downwards. For
    // clockHistory the end angle is 110 + 300 = 410, that is 50 degrees, which puts this point
    // near (73, 24).
    const QPointF tip(cx + r * qCos(end), cy - r * qSin(end));
    const qreal sign = spanDeg >= 0 ? 1 : -1;
    // The derivative of the point above, turned round for negative spans, so the head points the
    // way the arc was drawn.
    const QPointF tangent(-qSin(end) * sign, -qCos(end) * sign);
    const QPointF normal(qCos(end), -qSin(end));
    // The head scales with the line: at width 8 it is 15.2 long and 24 across its base, enough to
    // cover the arc's round cap.
    const qreal len = w * 1.9, half = w * 1.5;
    QPainterPath head;
    head.moveTo(tip + tangent * len);
    head.lineTo(tip + normal * half);
    head.lineTo(tip - normal * half);
    head.closeSubpath();
    fill(p, head, c);
}

} // namespace

void gear(QPainter& p, const QColor& c)
{
    QPainterPath body = circle(50, 50, 32);
    for (int i = 0; i < 8; ++i) {
        QTransform t;
        // The transform set last acts on the points first, so each tooth turns about the origin
        // and only then moves to the centre. Swapping the two calls would swing the centre itself
        // around.
        t.translate(50, 50);
        t.rotate(i * 45.0);
        QPainterPath tooth;
        // The tooth's inner end lies 26 from the centre, inside the body's radius of 32, so the
        // union has no gaps; its outer end stands 14 proud.
        tooth.addRoundedRect(QRectF(-8, -46, 16, 20), 3, 3);
        body = body.united(t.map(tooth));
    }
    fill(p, body.subtracted(circle(50, 50, 13)), c);
}

void addressBook(QPainter& p, const QColor& c)
{
    fill(p, roundRect(24, 8, 62, 84, 7), c);
    // Binding rings stick out on the left.
    for (int i = 0; i < 3; ++i)
        fill(p, roundRect(14, 22 + i * 22, 18, 8, 4), c);
    QPainterPath who = circle(56, 38, 11);
    QPainterPath shoulders;
    shoulders.addRoundedRect(QRectF(36, 54, 40, 30), 16, 16);
    // The rounded rectangle runs down to 84, but this clip ends at 78, which gives the shoulders a
    // straight lower edge.
    QPainterPath clipTo;
    clipTo.addRect(QRectF(30, 50, 52, 28));
    who = who.united(shoulders.intersected(clipTo));
    cut(p, who);
}

void clockHistory(QPainter& p, const QColor& c)
{
    // A span of 300 from 110 leaves a 60 degree gap at the top, where the arrow head sits. The
    // hands below start from the same centre, (50, 52).
    arcArrow(p, c, 50, 52, 36, 110, 300, 8);
    p.save();
    p.setPen(stroke(c, 8));
    p.drawLine(QPointF(50, 52), QPointF(50, 31));
    p.drawLine(QPointF(50, 52), QPointF(65, 61));
    p.restore();
}

void envelope(QPainter& p, const QColor& c)
{
    fill(p, roundRect(10, 22, 80, 58, 7), c);
    QPainterPath flap;
    flap.moveTo(16, 30);
    flap.lineTo(50, 56);
    flap.lineTo(84, 30);
    cutStroke(p, flap, 6);
}

void info(QPainter& p, const QColor& c)
{
    fill(p, circle(50, 50, 42), c);
    cut(p, circle(50, 29, 7));
    cut(p, roundRect(43, 43, 14, 36, 5));
}

void star(QPainter& p, const QColor& c)
{
    // Ten points, alternating between radius 44 and 19, start at the top because -90 degrees
    // points up here. The centre is at 54 since a five-pointed star reaches less far down: its
    // tips span about 10 to 90.
    QPolygonF pts;
    for (int i = 0; i < 10; ++i) {
        const qreal a = qDegreesToRadians(-90.0 + i * 36.0);
        const qreal r = (i % 2) ? 19.0 : 44.0;
        pts << QPointF(50 + r * qCos(a), 54 + r * qSin(a));
    }
    p.save();
    p.setPen(stroke(c, 6));
    p.setBrush(c);
    p.drawPolygon(pts);
    p.restore();
}

void wrench(QPainter& p, const QColor& c)
{
    // The wrench is built upright around the origin and then turned 45 degrees, so its head ends
    // up at the top right. The hole cut at the end must go through the same transform to stay in
    // the handle.
    QTransform t;
    t.translate(50, 50);
    t.rotate(45);
    QPainterPath head;
    head.addEllipse(QPointF(0, -24), 21, 21);
    QPainterPath handle;
    handle.addRoundedRect(QRectF(-8, -20, 16, 66), 8, 8);
    QPainterPath jaw;
    jaw.addRect(QRectF(-7.5, -50, 15, 26));
    fill(p, t.map(head.united(handle).subtracted(jaw)), c);
    cut(p, t.map(circle(0, 34, 4)));
}

void monitor(QPainter& p, const QColor& c)
{
    fill(p, roundRect(8, 14, 84, 58, 6), c);
    cut(p, roundRect(16, 22, 68, 42, 2));
    // A faint screen so the frame does not read as an empty box.
    QColor glass = c;
    // The tint shows only because the screen was cleared first; laid over the solid frame it would
    // change nothing.
    glass.setAlpha(90);
    fill(p, roundRect(16, 22, 68, 42, 2), glass);
    fill(p, roundRect(43, 70, 14, 14, 0), c);
    fill(p, roundRect(28, 82, 44, 8, 4), c);
}

void speaker(QPainter& p, const QColor& c)
{
    QPainterPath cone;
    cone.moveTo(10, 38);
    cone.lineTo(28, 38);
    cone.lineTo(50, 18);
    cone.lineTo(50, 82);
    cone.lineTo(28, 62);
    cone.lineTo(10, 62);
    cone.closeSubpath();
    p.save();
    p.setPen(stroke(c, 4));
    p.setBrush(c);
    p.drawPath(cone);
    p.setBrush(Qt::NoBrush);
    p.setPen(stroke(c, 7));
    // drawArc takes sixteenths of a degree, counted from three o'clock, so this runs from -50 to
    // +50 degrees and opens towards the cone.
    p.drawArc(QRectF(40, 30, 40, 40), -50 * 16, 100 * 16);
    p.drawArc(QRectF(30, 14, 72, 72), -50 * 16, 100 * 16);
    p.restore();
}

void bluetooth(QPainter& p, const QColor& c)
{
    // The order of the points traces the whole rune in one stroke: a diagonal, the lower tip, up
    // the spine, the upper tip and the other diagonal.
    const QPointF pts[] = {QPointF(30, 31), QPointF(68, 66), QPointF(50, 84),
                           QPointF(50, 16), QPointF(68, 34), QPointF(30, 69)};
    p.save();
    p.setPen(stroke(c, 8));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(pts, 6);
    p.restore();
}

void globe(QPainter& p, const QColor& c)
{
    p.save();
    p.setPen(stroke(c, 6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(50, 50), 40, 40);
    p.drawEllipse(QPointF(50, 50), 17, 40);
    p.drawLine(QPointF(10, 50), QPointF(90, 50));
    // At y 30 and 70 the circle is only about 69 wide, so the two lines below are drawn too long
    // and trimmed by the clip. The restore at the end also removes the clip.
    p.setClipPath(circle(50, 50, 40));
    p.drawLine(QPointF(10, 30), QPointF(90, 30));
    p.drawLine(QPointF(10, 70), QPointF(90, 70));
    p.restore();
}

void person(QPainter& p, const QColor& c)
{
    fill(p, circle(50, 32, 19), c);
    QPainterPath shoulders;
    shoulders.addRoundedRect(QRectF(14, 58, 72, 52), 30, 30);
    QPainterPath keep;
    // The shoulders' rectangle reaches 110, beyond the square; keeping only what lies above 92
    // gives them a straight base.
    keep.addRect(QRectF(0, 0, 100, 92));
    fill(p, shoulders.intersected(keep), c);
}

void speechBubbles(QPainter& p, const QColor& c)
{
    // Back bubble, outlined.
    QPainterPath back = roundRect(38, 38, 54, 40, 10);
    QPainterPath backTail;
    backTail.moveTo(74, 76);
    backTail.lineTo(86, 76);
    backTail.lineTo(88, 92);
    backTail.closeSubpath();
    p.save();
    p.setPen(stroke(c, 6));
    p.setBrush(Qt::NoBrush);
    // Joining bubble and tail first gives one outline, without a line across the place where they
    // meet.
    p.drawPath(back.united(backTail));
    p.restore();
    // Front bubble, solid, separated from the back one by a clear rim.
    QPainterPath front = roundRect(8, 10, 56, 42, 10);
    QPainterPath frontTail;
    frontTail.moveTo(16, 50);
    frontTail.lineTo(30, 50);
    frontTail.lineTo(14, 66);
    frontTail.closeSubpath();
    front = front.united(frontTail);
    // The 10 wide stroke clears 5 units on either side of the edge. The outer half is the rim
    // against the back bubble; the inner half is painted again by the fill that follows, so these
    // two must stay in this order.
    cutStroke(p, front, 10);
    fill(p, front, c);
    QPainterPath letter;
    letter.moveTo(24, 44);
    letter.lineTo(36, 18);
    letter.lineTo(48, 44);
    letter.moveTo(29, 35);
    letter.lineTo(43, 35);
    cutStroke(p, letter, 5);
}

void calendar(QPainter& p, const QColor& c)
{
    fill(p, roundRect(10, 16, 80, 76, 8), c);
    // The cells drawn next span x 22 to 77 and y 41 to 78, inside this opening of 17 to 83 by 36
    // to 85. More rows or columns would run into the frame.
    cut(p, roundRect(17, 36, 66, 49, 3));
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col)
            fill(p, roundRect(22 + col * 15, 41 + row * 14, 10, 9, 2), c);
    p.save();
    p.setPen(stroke(c, 7));
    p.drawLine(QPointF(30, 8), QPointF(30, 22));
    p.drawLine(QPointF(70, 8), QPointF(70, 22));
    p.restore();
    cut(p, circle(30, 26, 3));
    cut(p, circle(70, 26, 3));
}

void noEntry(QPainter& p, const QColor& c)
{
    fill(p, circle(50, 50, 42), c);
    cut(p, roundRect(24, 43, 52, 14, 4));
}

void padlock(QPainter& p, const QColor& c)
{
    QPainterPath shackle;
    shackle.moveTo(32, 48);
    shackle.lineTo(32, 32);
    // The arc starts at (32, 32), where the path already is, and goes clockwise over the top to
    // (68, 32), so both legs join it without a kink. The legs end at 48, hidden under the body
    // that starts at 44.
    shackle.arcTo(QRectF(32, 12, 36, 40), 180, -180);
    shackle.lineTo(68, 48);
    p.save();
    p.setPen(stroke(c, 9));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shackle);
    p.restore();
    fill(p, roundRect(18, 44, 64, 48, 8), c);
    cut(p, circle(50, 62, 7));
    cut(p, roundRect(46.5, 62, 7, 16, 3));
}

void circularArrow(QPainter& p, const QColor& c)
{
    // The negative span runs clockwise from 80 to -210 degrees, which is 150, leaving a 70 degree
    // gap at the upper left.
    arcArrow(p, c, 50, 52, 33, 80, -290, 9);
    fill(p, circle(50, 52, 8), c);
}

void power(QPainter& p, const QColor& c)
{
    p.save();
    p.setPen(stroke(c, 9));
    p.setBrush(Qt::NoBrush);
    // From 125 degrees a sweep of 290 ends at 55, so the 70 degree gap is centred on the top,
    // where the upright line passes through.
    p.drawArc(QRectF(16, 20, 68, 68), 125 * 16, 290 * 16);
    p.drawLine(QPointF(50, 12), QPointF(50, 50));
    p.restore();
}

void picture(QPainter& p, const QColor& c)
{
    fill(p, roundRect(8, 16, 84, 68, 6), c);
    cut(p, roundRect(15, 23, 70, 54, 2));
    QPainterPath hills;
    hills.moveTo(15, 77);
    hills.lineTo(38, 46);
    hills.lineTo(54, 64);
    hills.lineTo(66, 52);
    hills.lineTo(85, 74);
    hills.lineTo(85, 77);
    hills.closeSubpath();
    fill(p, hills, c);
    fill(p, circle(68, 36, 7), c);
}

void bell(QPainter& p, const QColor& c)
{
    QPainterPath body;
    body.moveTo(20, 74);
    body.cubicTo(30, 66, 26, 44, 32, 34);
    body.cubicTo(38, 20, 62, 20, 68, 34);
    body.cubicTo(74, 44, 70, 66, 80, 74);
    body.closeSubpath();
    // Uniting the parts paints their overlaps only once, so a translucent colour stays even.
    body = body.united(roundRect(14, 70, 72, 10, 5));
    body = body.united(circle(50, 18, 6));
    fill(p, body, c);
    fill(p, circle(50, 87, 7), c);
}

void floppy(QPainter& p, const QColor& c)
{
    QPainterPath disk;
    disk.moveTo(14, 10);
    disk.lineTo(74, 10);
    disk.lineTo(90, 26);
    disk.lineTo(90, 86);
    disk.quadTo(90, 90, 86, 90);
    disk.lineTo(14, 90);
    disk.quadTo(10, 90, 10, 86);
    disk.lineTo(10, 14);
    disk.quadTo(10, 10, 14, 10);
    disk.closeSubpath();
    fill(p, disk, c);
    cut(p, roundRect(26, 10, 40, 24, 2));
    // Put back after the cut, as the slot in the shutter; done before it, this would be erased.
    fill(p, roundRect(52, 14, 9, 16, 1), c);
    cut(p, roundRect(22, 50, 56, 34, 3));
}

void backspace(QPainter& p, const QColor& c)
{
    QPainterPath key;
    key.moveTo(6, 50);
    key.lineTo(30, 20);
    key.lineTo(88, 20);
    key.quadTo(94, 20, 94, 26);
    key.lineTo(94, 74);
    key.quadTo(94, 80, 88, 80);
    key.lineTo(30, 80);
    key.closeSubpath();
    fill(p, key, c);
    QPainterPath cross;
    cross.moveTo(46, 36);
    cross.lineTo(74, 64);
    cross.moveTo(74, 36);
    cross.lineTo(46, 64);
    cutStroke(p, cross, 8);
}

// The shaft stops at 78, short of the point at 82, so its round end stays hidden within the joint
// of the two barbs.
void nextArrow(QPainter& p, const QColor& c)
{
    p.save();
    p.setPen(stroke(c, 11));
    p.drawLine(QPointF(14, 50), QPointF(78, 50));
    p.drawLine(QPointF(54, 24), QPointF(82, 50));
    p.drawLine(QPointF(54, 76), QPointF(82, 50));
    p.restore();
}

namespace {
// A telephone handset, lying from top left to bottom right in the left part of the square.
void handset(QPainter& p, const QColor& c)
{
    // The handset is a thick curve with a rounded block turned into place at each end. The blocks
    // overlap the curve's ends, so moving the curve means moving both translations too.
    QPainterPath grip;
    grip.moveTo(20, 14);
    grip.cubicTo(8, 30, 30, 72, 60, 84);
    p.save();
    p.setPen(stroke(c, 13));
    p.setBrush(Qt::NoBrush);
    p.drawPath(grip);
    p.restore();
    QTransform ear;
    ear.translate(24, 16);
    ear.rotate(-35);
    QPainterPath earPiece;
    earPiece.addRoundedRect(QRectF(-9, -12, 20, 24), 6, 6);
    fill(p, ear.map(earPiece), c);
    QTransform mouth;
    mouth.translate(60, 80);
    mouth.rotate(-55);
    QPainterPath mouthPiece;
    mouthPiece.addRoundedRect(QRectF(-12, -9, 24, 20), 6, 6);
    fill(p, mouth.map(mouthPiece), c);
}

// A straight arrow from (x1, y1) to (x2, y2) with its head at the end.
void arrow(QPainter& p, const QColor& c, qreal x1, qreal y1, qreal x2, qreal y2)
{
    p.save();
    p.setPen(stroke(c, 7));
    const QLineF line(x1, y1, x2, y2);
    p.drawLine(line);
    // The line is reversed so that it starts at the tip. setLength and setAngle both keep the
    // start point fixed, so each barb stays on the tip and reaches 16 units back, 35 degrees to
    // either side.
    QLineF head = line;
    head.setP1(line.p2());
    head.setP2(line.p1());
    head.setLength(16);
    for (qreal turn : {35.0, -35.0}) {
        QLineF h = head;
        h.setAngle(head.angle() + turn);
        p.drawLine(h);
    }
    p.restore();
}
}

void callsAll(QPainter& p, const QColor& c)
{
    handset(p, c);
    arrow(p, c, 62, 40, 88, 14);
    arrow(p, c, 94, 34, 70, 58);
}

void callsMissed(QPainter& p, const QColor& c)
{
    handset(p, c);
    // A call that came in and was not answered: in, then away.
    p.save();
    p.setPen(stroke(c, 7));
    p.setBrush(Qt::NoBrush);
    QPainterPath bent;
    bent.moveTo(58, 20);
    bent.lineTo(74, 40);
    bent.lineTo(92, 14);
    p.drawPath(bent);
    p.drawLine(QLineF(92, 14, 78, 16));
    p.drawLine(QLineF(92, 14, 92, 28));
    p.restore();
}

void callsPlaced(QPainter& p, const QColor& c)
{
    handset(p, c);
    arrow(p, c, 60, 44, 90, 14);
}

void callsReceived(QPainter& p, const QColor& c)
{
    handset(p, c);
    // The same segment as in callsPlaced with its ends swapped, which puts the head next to the
    // handset.
    arrow(p, c, 90, 14, 60, 44);
}

void trash(QPainter& p, const QColor& c)
{
    fill(p, roundRect(20, 16, 60, 10, 3), c);
    fill(p, roundRect(40, 8, 20, 10, 3), c);
    QPainterPath bin;
    bin.moveTo(26, 30);
    bin.lineTo(74, 30);
    bin.lineTo(69, 92);
    bin.lineTo(31, 92);
    bin.closeSubpath();
    fill(p, bin, c);
    // The slots start at 37, 48 and 59 and end at 64, clear of the sloping sides, which at the
    // slots' lower end are still about 30 and 70.
    for (int i = 0; i < 3; ++i)
        cut(p, roundRect(37 + i * 11, 40, 5, 42, 2.5));
}

void threeDots(QPainter& p, const QColor& c)
{
    for (int i = 0; i < 3; ++i)
        fill(p, circle(24 + i * 26, 50, 9), c);
}

void letterA(QPainter& p, const QColor& c)
{
    QPainterPath a;
    a.moveTo(22, 88);
    a.lineTo(50, 12);
    a.lineTo(78, 88);
    // A second subpath for the crossbar. At this height the left leg's centre is at about 31.6, so
    // the bar's ends vanish inside the 14 wide legs.
    a.moveTo(33, 62);
    a.lineTo(67, 62);
    p.save();
    p.setPen(stroke(c, 14));
    p.setBrush(Qt::NoBrush);
    p.drawPath(a);
    p.restore();
}

} // namespace pictogram
