#pragma once
#include <QColor>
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
// The built-in look when theme pictures are missing: a light page under the dark texts and a
// blue mark under the chosen entry, whose text is white.
const QColor kNoThemePage(226, 232, 240);
const QColor kNoThemeSelection(58, 108, 176);
// Paints the widget's background from a theme picture (device path), scaled to the widget.
void SetBackGround(QWidget* widget, const char* picture, bool autoFill = false);
void setFontStyle(QWidget* widget, int pixelSize, int weight, bool bold);
}
