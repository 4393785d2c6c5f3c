#pragma once
// Small host widget helpers.
#include <QFontMetrics>
#include <QString>

class QObject;
class QWidget;

// True when a lies inside b (a is b or one of its descendants).
bool isChildOf(QObject* a, QObject* b);

// Cuts the text so that it fits `width` (an ellipsis marks the cut).
QString CutOffText(const QString& text, const QFontMetrics& fm, int width);

namespace qWidgetUtility {
// Paints the widget's background from a theme picture (device path), scaled to the widget.
void SetBackGround(QWidget* widget, const char* picture, bool autoFill = false);
void setFontStyle(QWidget* widget, int pixelSize, int weight, bool bold);
}
