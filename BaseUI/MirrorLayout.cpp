#include "BaseUI/MirrorLayout.h"

#include "WidgetUtility.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace {
// The x the parent's code gave the child, and the x the mirror put it at.
const char* const kLogicalX = "baseuiLogicalX";
const char* const kShownX = "baseuiMirroredX";
// A field whose start of line the mirror holds at the right.
const char* const kHeldRight = "baseuiFieldHeldRight";

// Qt's line edit aligns its text by the text's own script: a Latin name or a number stood at the
// left of a right-to-left screen, and so did the caret of an empty field. Right to left, a field
// aligned to the start of its line is held at the right; an alignment its owner chose is kept.
void alignField(QLineEdit* edit)
{
    const Qt::Alignment alignment = edit->alignment();
    const Qt::Alignment vertical = alignment & ~Qt::Alignment(Qt::AlignHorizontal_Mask);
    const Qt::Alignment horizontal = alignment & Qt::AlignHorizontal_Mask;
    const bool held = edit->property(kHeldRight).toBool();
    if (edit->layoutDirection() == Qt::RightToLeft) {
        if (!held && horizontal == Qt::AlignLeading) {
            edit->setProperty(kHeldRight, true);
            edit->setAlignment(vertical | Qt::AlignRight | Qt::AlignAbsolute);
        }
    } else if (held) {
        edit->setProperty(kHeldRight, QVariant());
        if (horizontal == (Qt::AlignRight | Qt::AlignAbsolute))
            edit->setAlignment(vertical | Qt::AlignLeading);
    }
}

// The multi-line field, by its document's own alignment (a paragraph's alignment, the input
// method's among them, goes before it).
void alignField(QWidget* field, QTextDocument* document)
{
    if (!document)
        return;
    QTextOption option = document->defaultTextOption();
    const Qt::Alignment horizontal = option.alignment() & Qt::AlignHorizontal_Mask;
    const bool held = field->property(kHeldRight).toBool();
    if (field->layoutDirection() == Qt::RightToLeft) {
        if (held || (horizontal != 0 && horizontal != Qt::AlignLeading))
            return;
        field->setProperty(kHeldRight, true);
        option.setAlignment((option.alignment() & ~Qt::Alignment(Qt::AlignHorizontal_Mask)) | Qt::AlignRight |
                            Qt::AlignAbsolute);
    } else {
        if (!held)
            return;
        field->setProperty(kHeldRight, QVariant());
        if (horizontal != (Qt::AlignRight | Qt::AlignAbsolute))
            return;
        option.setAlignment((option.alignment() & ~Qt::Alignment(Qt::AlignHorizontal_Mask)) | Qt::AlignLeading);
    }
    document->setDefaultTextOption(option);
}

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
    // Asked on every paint: a dynamic property alone, without property()'s search of the declared
    // ones by name first.
    return widget && widget->dynamicPropertyNames().contains(kShownX);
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

namespace {
bool inLayout(const QLayout* layout, const QWidget* widget)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == widget)
            return true;
        if (const QLayout* nested = item->layout())
            if (inLayout(nested, widget))
                return true;
    }
    return false;
}
}

bool CMirrorLayout::placedByHand(const QWidget* widget)
{
    const QWidget* parent = widget->parentWidget();
    if (!parent || widget->isWindow() || widget->objectName().startsWith(QLatin1String("qt_")))
        return false;
    // An item view places the widgets on its viewport itself (a table's cell widgets), mirrored.
    if (parent->objectName().startsWith(QLatin1String("qt_")))
        return false;
    // A layout mirrors its own widgets, those of the layouts nested in it too (a box's button row).
    if (parent->layout() && inLayout(parent->layout(), widget))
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

void CMirrorLayout::forget(QWidget* widget)
{
    widget->setProperty(kShownX, QVariant());
    widget->setProperty(kLogicalX, QVariant());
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
    if (s_bSending || !widget->property(qWidgetUtility::HOST_PAINT_MIRRORED_PROPERTY).toBool() ||
        widget->layoutDirection() != Qt::RightToLeft)
        return false;
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    const QPointF local = event->position(), scene = event->scenePosition(), global = event->globalPosition();
#else
    const QPointF local = event->localPos(), scene = event->windowPos(), global = event->screenPos();
#endif
    QMouseEvent mirrored(event->type(), QPointF(widget->width() - 1 - local.x(), local.y()), scene, global,
                         event->button(), event->buttons(), event->modifiers());
    s_bSending = true;
    QCoreApplication::sendEvent(widget, &mirrored);
    s_bSending = false;
    event->setAccepted(mirrored.isAccepted());
    return true;
}

bool CMirrorLayout::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease || type == QEvent::MouseMove ||
         type == QEvent::MouseButtonDblClick) &&
        watched->isWidgetType())
        return mirrorTouch(static_cast<QWidget*>(watched), static_cast<QMouseEvent*>(event));
    if (type == QEvent::Polish || type == QEvent::LayoutDirectionChange) {
        if (auto* edit = qobject_cast<QLineEdit*>(watched))
            alignField(edit);
        else if (auto* text = qobject_cast<QTextEdit*>(watched))
            alignField(text, text->document());
        else if (auto* plain = qobject_cast<QPlainTextEdit*>(watched))
            alignField(plain, plain->document());
    }
    if (type != QEvent::Move && type != QEvent::Resize && type != QEvent::LayoutDirectionChange &&
        type != QEvent::ParentChange)
        return false;
    if (!watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    const bool wanted = placedByHand(widget) && widget->parentWidget()->layoutDirection() == Qt::RightToLeft;
    switch (type) {
    case QEvent::Move:
        if (!wanted) {
            // Moved by its code while no longer mirrored, or by a layout it went into since: that
            // is where it stands.
            if (IsMirrored(widget) && (widget->x() != widget->property(kShownX).toInt() || !placedByHand(widget)))
                forget(widget);
            break;
        }
        place(widget);
        break;
    case QEvent::Resize:
        // A new width moves the mirrored left edge; the children mirrored in this widget move too.
        // A child mirrored when it was made and put into a layout after is the layout's now (it
        // mirrors it itself): mirrored again, a form's labels stood on the left.
        if (wanted)
            place(widget);
        for (QObject* child : widget->children()) {
            auto* c = child->isWidgetType() ? static_cast<QWidget*>(child) : nullptr;
            if (!c || !IsMirrored(c))
                continue;
            if (placedByHand(c))
                place(c);
            else
                forget(c);
        }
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
