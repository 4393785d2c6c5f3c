#include "sim/SimLayoutCheck.h"

#include "BaseUI/VireoStyle.h"
#include "MainWnd.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QPixmap>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <vector>

namespace {
struct Cut {
    QPointer<const QWidget> widget;
    QRect rect;
    QString text;
    QString shown;
    int nNeeded;
    bool bData;
};

bool s_bEnabled = false;
std::vector<Cut> s_vecCuts;
QSet<QString> s_setReported;

void onCut(const VireoStyle::CutText& cut)
{
    s_vecCuts.push_back({cut.widget, cut.rect, cut.text, cut.shown, cut.nNeeded, cut.bData});
}

QString describe(const QWidget* w)
{
    QString name = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty())
        name += QLatin1Char('#') + w->objectName();
    return name;
}

// What of a widget is on the screen (not clipped by its parents), in screen coordinates.
QRect visibleGlobal(const QWidget* w)
{
    QRect r(w->mapToGlobal(QPoint(0, 0)), w->size());
    for (const QWidget* p = w->parentWidget(); p && !w->isWindow(); p = p->parentWidget()) {
        r &= QRect(p->mapToGlobal(QPoint(0, 0)), p->size());
        if (p->isWindow())
            break;
    }
    return r;
}

bool related(const QWidget* a, const QWidget* b)
{
    return a == b || a->isAncestorOf(b) || b->isAncestorOf(a);
}

void collect(const QWidget* w, std::vector<const QWidget*>& out)
{
    for (const QObject* o : w->children())
        if (const auto* c = qobject_cast<const QWidget*>(o))
            if (c->isVisible() && !c->isWindow()) {
                out.push_back(c);
                collect(c, out);
            }
}

// The width a text of `w` could take from `text` (screen coordinates) to either side: within the
// visible part of the widget's parent, up to the nearest other widget shown beside it.
int roomFor(const QWidget* w, const QRect& text)
{
    const QWidget* holder = w->isWindow() || !w->parentWidget() ? w : w->parentWidget();
    const QRect bound = visibleGlobal(holder);
    int right = bound.right(), left = bound.left();
    std::vector<const QWidget*> all;
    collect(w->window(), all);
    for (const QWidget* o : all) {
        if (related(o, w) || o->isAncestorOf(holder))
            continue;
        const QRect g = visibleGlobal(o);
        if (g.isEmpty() || g.bottom() < text.top() || g.top() > text.bottom())
            continue;
        // A widget that begins inside the text's place ends its room there too.
        if (g.left() > text.left())
            right = qMin(right, g.left() - 1);
        if (g.right() < text.right())
            left = qMax(left, g.right() + 1);
    }
    return qMax(right - text.left() + 1, text.right() - left + 1);
}

// A widget that scrolls (an item view's cell widgets, a scroll area's contents) may lie outside.
bool scrolls(const QWidget* w)
{
    const QWidget* parent = w->parentWidget();
    const auto* area = parent ? qobject_cast<const QAbstractScrollArea*>(parent->parentWidget()) : nullptr;
    return area && area->viewport() == parent;
}

// Sticking out by a frame's width is the design (the sub menu's list lies 2 pixels over its edge).
bool outside(const QWidget* parent, const QWidget* child)
{
    return !parent->rect().adjusted(-2, -2, 2, 2).contains(child->geometry());
}

void checkTree(const QWidget* w, QStringList& faults, const QRect& screen, const QRect& softkeys, bool inArea)
{
    for (const QObject* o : w->children()) {
        const auto* c = qobject_cast<const QWidget*>(o);
        if (!c || !c->isVisible() || c->isWindow())
            continue;
        // Zero-sized helpers draw nothing.
        if (c->width() > 0 && c->height() > 0 && !scrolls(c) && outside(w, c))
            faults << QStringLiteral("%1 at (%2,%3 %4x%5) outside its parent %6 (%7x%8)")
                          .arg(describe(c))
                          .arg(c->x())
                          .arg(c->y())
                          .arg(c->width())
                          .arg(c->height())
                          .arg(describe(w))
                          .arg(w->width())
                          .arg(w->height());
        if (inArea) {
            const QRect global(c->mapToGlobal(QPoint(0, 0)), c->size());
            if (global.intersects(softkeys) && c->width() > 0 && c->height() > 0)
                faults << QStringLiteral("%1 over the soft keys").arg(describe(c));
        }
        checkTree(c, faults, screen, softkeys, inArea);
    }
}
}

void SimLayoutCheck_Enable()
{
    s_bEnabled = true;
    VireoStyle::SetCutObserver(&onCut);
}

bool SimLayoutCheck_Enabled()
{
    return s_bEnabled;
}

QStringList SimLayoutCheck_Step(const QString& where)
{
    QStringList faults;
    CMainWnd* wnd = GetMainWndInstance();
    if (!s_bEnabled || !wnd)
        return faults;
    s_vecCuts.clear();
    // Painting is what cuts: every window shown, as the screenshot would.
    (void)wnd->grab();
    const QRect screen(wnd->mapToGlobal(QPoint(0, 0)), wnd->size());
    QRect softkeys;
    QWidget* area = nullptr;
    for (QObject* o : wnd->children()) {
        auto* c = qobject_cast<QWidget*>(o);
        if (!c || !c->isVisible())
            continue;
        if (c->objectName() == QLatin1String("SoftkeyBar"))
            softkeys = QRect(c->mapToGlobal(QPoint(0, 0)), c->size());
        if (c->objectName() == QLatin1String("DialogArea"))
            area = c;
    }
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible() || top == wnd || top->windowType() != Qt::Popup)
            continue;
        (void)top->grab();
        const QRect g = top->geometry();
        if (!screen.contains(g))
            faults << QStringLiteral("popup %1 at (%2,%3 %4x%5) off the screen")
                          .arg(describe(top))
                          .arg(g.x())
                          .arg(g.y())
                          .arg(g.width())
                          .arg(g.height());
        else if (softkeys.isValid() && g.intersects(softkeys))
            faults << QStringLiteral("popup %1 at (%2,%3 %4x%5) over the soft keys")
                          .arg(describe(top))
                          .arg(g.x())
                          .arg(g.y())
                          .arg(g.width())
                          .arg(g.height());
        checkTree(top, faults, screen, softkeys, false);
    }
    if (area)
        checkTree(area, faults, screen, softkeys, true);

    for (const Cut& cut : s_vecCuts) {
        if (!cut.widget)
            continue;
        const QWidget* w = cut.widget;
        // A gallery's sample of a cut text; the search result cell's text rectangles are the
        // phone's own, whatever width the cell has.
        if (w->property("cutOnPurpose").toBool() || w->inherits("CSearchResultFrame"))
            continue;
        const QRect text = QRect(w->mapToGlobal(cut.rect.topLeft()), cut.rect.size()) & visibleGlobal(w);
        if (text.isEmpty())
            continue;
        const int room = roomFor(w, text);
        // The style cuts 3 pixels short of the edge.
        if (cut.nNeeded + 3 <= room)
            faults << QStringLiteral(
                          "\"%1\" cut to \"%2\" in %3: needs %4 px, %5 px there, %6 px with the room beside it")
                          .arg(cut.text, cut.shown, describe(w))
                          .arg(cut.nNeeded)
                          .arg(cut.rect.width())
                          .arg(room);
        // No room beside it (a label column, a field, a button of fixed width): a name or a number
        // may be cut there, the phone's own text may not; its language has to fit the place.
        else if (!cut.bData)
            faults << QStringLiteral("\"%1\" cut to \"%2\" in %3: needs %4 px, longer than its fixed place of %5 px")
                          .arg(cut.text, cut.shown, describe(w))
                          .arg(cut.nNeeded)
                          .arg(room);
    }
    s_vecCuts.clear();

    QStringList fresh;
    for (const QString& f : faults) {
        if (s_setReported.contains(f))
            continue;
        s_setReported.insert(f);
        fresh << QStringLiteral("%1: %2").arg(where, f);
    }
    return fresh;
}
