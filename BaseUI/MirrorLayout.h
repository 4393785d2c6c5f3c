#pragma once
// Right to left: the screens' rectangles are written for left-to-right languages. When a widget's
// layout direction is right to left, each child its parent places by hand (setGeometry, move) is
// shown mirrored about the parent's vertical centre: a child at x of width w stands at
// W - x - w (its right edge at W - 1 - x). The rectangles stay as written; in a left-to-right
// language nothing moves. Children that a QLayout or Qt itself places (a scroll area's viewport,
// a combo box's popup) are mirrored by Qt already and are left alone, as are windows. A row that
// paints mirrored (qWidgetUtility::MirrorPaintForDirection) gets its touches mirrored too.
#include "baseui_export.h"

#include <QObject>
#include <QRect>

class QMouseEvent;
class QWidget;

class BASEUI_EXPORT CMirrorLayout : public QObject
{
    Q_OBJECT
public:
    // The one filter, on the application (installed once; the style does it when it is polished).
    static void Install();

    // The child's rectangle as its parent's code wrote it (its geometry in a left-to-right layout).
    static QRect LogicalGeometry(const QWidget* widget);
    // True when the widget is shown mirrored in its parent.
    static bool IsMirrored(const QWidget* widget);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit CMirrorLayout(QObject* parent) : QObject(parent) {}
    static bool placedByHand(const QWidget* widget);
    static bool mirrorTouch(QWidget* widget, QMouseEvent* event);
    static void place(QWidget* widget);
    static void unmirror(QWidget* widget);
    // No longer mirrored by this filter, left where it stands.
    static void forget(QWidget* widget);
};
