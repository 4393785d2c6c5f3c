#pragma once
// Shared colours and drawing helpers of the theme pictures, so every picture keeps one look.
#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <functional>

namespace theme {

namespace colour {
// Dark blue/steel backgrounds.
const QColor BgDeep(0x12, 0x20, 0x34);
const QColor BgMid(0x24, 0x3d, 0x60);
const QColor BgLight(0x3b, 0x5f, 0x8c);
// Selection blue and its gradient ends.
const QColor Select(0x4f, 0x86, 0xc6);
const QColor SelectTop(0x64, 0x9a, 0xd7);
const QColor SelectBottom(0x43, 0x77, 0xb5);
// Light panels behind black row texts.
const QColor PanelTop(0xf1, 0xf4, 0xf8);
const QColor PanelBottom(0xdc, 0xe3, 0xec);
const QColor FieldFill(0xfb, 0xfc, 0xfe);
const QColor Edge(0x8f, 0xa3, 0xbb);
const QColor Separator(0xc4, 0xcb, 0xd4);
// Marks drawn on light panels, where white would vanish.
const QColor Ink(0x2c, 0x4a, 0x72);
const QColor Glyph(0xff, 0xff, 0xff);
// Column of the page control: mid steel, readable with black and white.
const QColor ColumnEdge(0x5a, 0x78, 0xa0);
const QColor ColumnCentre(0x8a, 0xa4, 0xc4);
} // namespace colour

enum Corner {
    TopLeft = 1,
    TopRight = 2,
    BottomLeft = 4,
    BottomRight = 8,
    TopCorners = 3,
    BottomCorners = 12,
    AllCorners = 15
};

QLinearGradient vertical(const QRectF& r, const QColor& top, const QColor& bottom);
QLinearGradient horizontal(const QRectF& r, const QColor& edge, const QColor& centre);
QColor withAlpha(QColor c, int alpha);

// A rectangle with only the chosen corners rounded.
QPainterPath roundedPath(const QRectF& r, qreal radius, int corners = AllCorners);

// Filled rounded panel with an optional border drawn inside the rectangle.
void panel(QPainter& p, const QRectF& r, qreal radius, const QBrush& fill, const QColor& border = QColor(),
           qreal borderWidth = 1.0, int corners = AllCorners);
// The selection look: blue gradient with a faint highlight along the top.
void selection(QPainter& p, const QRectF& r, qreal radius, int corners = AllCorners, int alpha = 255);
// The light panel look used behind black texts.
void lightPanel(QPainter& p, const QRectF& r, qreal radius, int corners = AllCorners, bool border = true);
// The edit field look, normal or focused.
void field(QPainter& p, const QRectF& r, bool focused);

void triangle(QPainter& p, const QRectF& r, Qt::ArrowType dir, const QColor& c);
void chevron(QPainter& p, const QRectF& r, Qt::ArrowType dir, const QColor& c, qreal width);
void checkMark(QPainter& p, const QRectF& r, const QColor& c, qreal width);
void checkBox(QPainter& p, const QRectF& r, bool on);
void radio(QPainter& p, const QRectF& r, bool on);
void hLine(QPainter& p, const QRectF& r, const QColor& c);

// Draws `glyph` (in white) with a soft dark shadow below it; the glyph sees a painter on a clear layer of r's size.
void withShadow(QPainter& p, const QRectF& r, const std::function<void(QPainter&)>& glyph, qreal dy = 1.5,
                int alpha = 110);

// Maps a 100 by 100 design square centred in r with the given side; pictograms are drawn in that square.
void designSpace(QPainter& p, const QRectF& r, qreal side);

} // namespace theme
