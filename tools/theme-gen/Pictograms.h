#pragma once
// Pictograms drawn in a 100 by 100 design square (see theme::designSpace) in one colour.
// Cut-outs are cleared from the layer, so draw them on a transparent layer (theme::withShadow does).
#include <QColor>
#include <QPainter>

namespace pictogram {

using Fn = void (*)(QPainter&, const QColor&);

void gear(QPainter& p, const QColor& c);
void addressBook(QPainter& p, const QColor& c);
void clockHistory(QPainter& p, const QColor& c);
// The call lists: a handset with the calls' direction.
void callsAll(QPainter& p, const QColor& c);
void callsMissed(QPainter& p, const QColor& c);
void callsPlaced(QPainter& p, const QColor& c);
void callsReceived(QPainter& p, const QColor& c);
void trash(QPainter& p, const QColor& c);
void envelope(QPainter& p, const QColor& c);
void info(QPainter& p, const QColor& c);
void star(QPainter& p, const QColor& c);
void wrench(QPainter& p, const QColor& c);
void monitor(QPainter& p, const QColor& c);
void speaker(QPainter& p, const QColor& c);
void bluetooth(QPainter& p, const QColor& c);
void globe(QPainter& p, const QColor& c);
void person(QPainter& p, const QColor& c);
void speechBubbles(QPainter& p, const QColor& c);
void calendar(QPainter& p, const QColor& c);
void noEntry(QPainter& p, const QColor& c);
void padlock(QPainter& p, const QColor& c);
void circularArrow(QPainter& p, const QColor& c);
void power(QPainter& p, const QColor& c);
void picture(QPainter& p, const QColor& c);
void bell(QPainter& p, const QColor& c);

void floppy(QPainter& p, const QColor& c);
void backspace(QPainter& p, const QColor& c);
void nextArrow(QPainter& p, const QColor& c);
void threeDots(QPainter& p, const QColor& c);
void letterA(QPainter& p, const QColor& c);

} // namespace pictogram
