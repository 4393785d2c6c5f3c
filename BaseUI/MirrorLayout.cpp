#include "BaseUI/MirrorLayout.h"

#include "WidgetUtility.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace {
// The x the parent's code gave the child, and the x the mirror put it at.
const char* const kLogicalX = "baseuiLogicalX";
const char* const kShownX = "baseuiMirroredX";

QPointer<CMirrorLayout>& theFilter()
{
    static QPointer<CMirrorLayout> s_filter;
    return s_filter;
}
}

void CMirrorLayout::Install()
{
    if (theFilter() || !qApp)
        return;
    theFilter() = new CMirrorLayout(qApp);
    qApp->installEventFilter(theFilter());
}

bool CMirrorLayout::IsMirrored(const QWidget* widget)
{
    return widget && widget->property(kShownX).isValid();
}

QRect CMirrorLayout::LogicalGeometry(const QWidget* widget)
{
    if (!widget)
        return QRect();
    QRect r = widget->geometry();
    if (IsMirrored(widget))
        r.moveLeft(widget->property(kLogicalX).toInt());
    return r;
}

bool CMirrorLayout::placedByHand(const QWidget* widget)
{
    const QWidget* parent = widget->parentWidget();
    if (!parent || widget->isWindow() || widget->objectName().startsWith(QLatin1String("qt_")))
        return false;
    // An item view places the widgets on its viewport itself (a table's cell widgets), mirrored.
    if (parent->objectName().startsWith(QLatin1String("qt_")))
        return false;
    // A layout mirrors its own widgets.
    if (parent->layout() && parent->layout()->indexOf(const_cast<QWidget*>(widget)) >= 0)
        return false;
    // The parts of Qt's own composite widgets (a spin box's edit, a combo box's button) are Qt's.
    const char* const cls = parent->metaObject()->className();
    if (cls[0] == 'Q' && qstrcmp(cls, "QWidget") != 0 && qstrcmp(cls, "QFrame") != 0 && qstrcmp(cls, "QDialog") != 0)
        return false;
    return true;
}

void CMirrorLayout::place(QWidget* widget)
{
    const QWidget* parent = widget->parentWidget();
    // Not where the mirror put it: its code moved it (a hidden widget's move is reported only when
    // it shows), and that x is the one written.
    if (!IsMirrored(widget) || widget->x() != widget->property(kShownX).toInt())
        widget->setProperty(kLogicalX, widget->x());
    const int logical = widget->property(kLogicalX).toInt();
    const int shown = parent->width() - logical - widget->width();
    widget->setProperty(kShownX, shown);
    if (widget->x() != shown)
        widget->move(shown, widget->y());
}

void CMirrorLayout::unmirror(QWidget* widget)
{
    if (!IsMirrored(widget))
        return;
    const int logical = widget->property(kLogicalX).toInt();
    widget->setProperty(kShownX, QVariant());
    widget->setProperty(kLogicalX, QVariant());
    if (widget->x() != logical)
        widget->move(logical, widget->y());
}

bool CMirrorLayout::mirrorTouch(QWidget* widget, QMouseEvent* event)
{
    // A row painting mirrored finds its parts (a detail button, a check box) by the rectangles as
    // written: it is told where the finger is in them.
    static bool s_bSending = false;
    if (s_bSending || !widget->property(qWidgetUtility::HOST_PAINT_MIRRORED_PROPERTY).toBool()
        || widget->layoutDirection() != Qt::RightToLeft)
        return false;
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    const QPointF local = event->position(), scene = event->scenePosition(), global = event->globalPosition();
#else
    const QPointF local = event->localPos(), scene = event->windowPos(), global = event->screenPos();
#endif
    QMouseEvent mirrored(event->type(), QPointF(widget->width() - 1 - local.x(), local.y()), scene, global, event->button(),
                         event->buttons(), event->modifiers());
    s_bSending = true;
    QCoreApplication::sendEvent(widget, &mirrored);
    s_bSending = false;
    event->setAccepted(mirrored.isAccepted());
    return true;
}

bool CMirrorLayout::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease || type == QEvent::MouseMove
         || type == QEvent::MouseButtonDblClick)
        && watched->isWidgetType())
        return mirrorTouch(static_cast<QWidget*>(watched), static_cast<QMouseEvent*>(event));
    if (type != QEvent::Move && type != QEvent::Resize && type != QEvent::LayoutDirectionChange && type != QEvent::ParentChange)
        return false;
    if (!watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    const bool wanted = placedByHand(widget) && widget->parentWidget()->layoutDirection() == Qt::RightToLeft;
    switch (type) {
    case QEvent::Move:
        if (!wanted) {
            // Moved by its code while no longer mirrored: that is where it stands.
            if (IsMirrored(widget) && widget->x() != widget->property(kShownX).toInt())
                widget->setProperty(kShownX, QVariant()), widget->setProperty(kLogicalX, QVariant());
            break;
        }
        place(widget);
        break;
    case QEvent::Resize:
        // A new width moves the mirrored left edge; the children mirrored in this widget move too.
        if (wanted)
            place(widget);
        for (QObject* child : widget->children())
            if (child->isWidgetType() && IsMirrored(static_cast<QWidget*>(child)))
                place(static_cast<QWidget*>(child));
        break;
    case QEvent::LayoutDirectionChange:
    case QEvent::ParentChange:
        if (wanted)
            place(widget);
        else
            unmirror(widget);
        break;
    default:
        break;
    }
    return false;
}
