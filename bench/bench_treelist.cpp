// Expand and collapse of one node with 10 children, to the painted page, in trees of 1 000 and
// 100 000 nodes (balanced and deep), with every other group open: the tree list (OK on the
// node's row: the source's index changes the shown ids, the page is built again from reused
// rows and painted) against QTreeView on a QStandardItemModel holding the same tree, expanded
// the same way, measured in the same run. Also the model alone (no widgets).
#include "BaseUI/BaseUIDefine.h"
#include "BaseUI/TreeItem.h"
#include "BaseUI/TreeList.h"
#include "BaseUI/TreeListDelegate.h"
#include "HostPaths.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPointer>
#include <QStandardItemModel>
#include <QStyle>
#include <QStylePainter>
#include <QTreeView>
#include <cstdio>
#include <functional>
#include <vector>

namespace {
// Builds the same numbered tree for three contestants and times the opening and closing of one
// chosen group in each. A Shape is a bare list of parent ids: CBenchSource turns it into nodes and
// shown ids for the tree list and the model-only run, RunTreeView into standard items. Each of the
// three runs starts with every group open but the target, times a first pair apart, then loops and
// returns averages in Figures. main puts both shapes through at two sizes, so the printed ratios
// show how the cost grows with the tree.
const int REPEAT = 200;
// A run stops early after this long (QTreeView takes whole seconds for a deep tree).
const qint64 MAX_RUN_NS = 3000000000LL;

// A tree as parent ids: parent[id] for ids 1..N (0: top level), and the node to toggle.
struct Shape {
    const char* name;
    std::vector<int> parent;
    int target = 0;
    // Slot 0 stands for the top level and is no node, so 1001 entries mean 1000 nodes.
    int size() const { return int(parent.size()) - 1; }
};

// Ids 1..10 on top, node p holds 10p+1 .. 10p+10. The node toggled sits in the middle and
// holds ten leaves.
Shape Balanced(int n)
{
    Shape s{"balanced", std::vector<int>(size_t(n) + 1, 0)};
    // Ids 1 to 10 keep parent 0; (k - 1) / 10 gives 1 for 11 to 20 and 2 for 21 to 30. A parent's
    // id is smaller than its children's in both shapes, and Build and RunTreeView rely on that.
    for (int k = 11; k <= n; ++k)
        s.parent[size_t(k)] = (k - 1) / 10;
    // For n = 1000 this is node 50 with children 501 to 510; for 100000 it is node 5000 with 50001
    // to 50010.
    s.target = n / 20;
    return s;
}

// A chain of n/10 groups, each inside the one before; each group holds the next one and nine
// members (the last one ten). The group toggled stands halfway down the chain.
Shape Deep(int n)
{
    const int groups = n / 10;
    Shape s{"deep", std::vector<int>(size_t(n) + 1, 0)};
    // Group 1 keeps parent 0 and is the only node at the top level.
    for (int g = 2; g <= groups; ++g)
        s.parent[size_t(g)] = g - 1;
    // Members are numbered after the groups: for n = 1000, group 1 holds 101 to 109 and group 2
    // holds 110 to 118. The test id <= n keeps the writes inside the vector.
    int id = groups + 1;
    for (int g = 1; g <= groups; ++g)
        for (int m = 0; m < (g == groups ? 10 : 9) && id <= n; ++m)
            s.parent[size_t(id++)] = g;
    // Half the chain hangs below the target. For n = 1000 it is group 50, with group 51 and
    // members 542 to 550 as children; 509 nodes lie below it and 491 are shown while it is closed.
    s.target = groups / 2;
    return s;
}

// Inverts the parent list. Ids are visited in rising order, so each list of children comes out
// sorted, and list 0 holds the top-level nodes.
std::vector<std::vector<int>> ChildrenOf(const Shape& s)
{
    std::vector<std::vector<int>> children(s.parent.size());
    for (int id = 1; id <= s.size(); ++id)
        children[size_t(s.parent[size_t(id)])].push_back(id);
    return children;
}

// Keeps the depth as an int: in the deep tree it goes far beyond what the unsigned char level of a
// row can hold.
class CBenchNode : public CTreeDataNode
{
public:
    CBenchNode(int nId, int nParentId, bool bHadChildren, int nLevel)
        : CTreeDataNode(nId, nParentId, bHadChildren), m_nLevel(nLevel)
    {
    }
    int m_nLevel;
};

// One row object serves many nodes in turn, so what paintEvent draws depends on LoadTreeData
// setting every value again at each load.
class CBenchRow : public CTreeItem
{
public:
    using CTreeItem::CTreeItem;
    QString m_strText;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        // The indent starts over every 20 levels, so that rows deep in the chain stay inside the
        // list: level 45 is drawn like level 5, 120 pixels in.
        QPoint pt(m_nContentLeft + 24 * (m_ucLevel == LEVEL_NONE ? 0 : m_ucLevel % 20), height() / 2 - 23);
        PaintExpand(painter, pt, THEME_COMMON "icon/tree_expand.png", THEME_COMMON "icon/tree_curl.png");
        PaintRawIcon(painter, pt,
                     IsHadChildren() ? THEME_COMMON "icon/tree_group.png" : THEME_COMMON "icon/tree_contact.png");
        painter.setPen(IsSelected() ? Qt::white : Qt::black);
        style()->drawItemText(&painter, QRect(pt.x() + 8, 0, width() - pt.x() - 24, height()),
                              Qt::AlignLeft | Qt::AlignVCenter, palette(), true, m_strText, QPalette::NoRole);
    }
};

class CBenchSource : public CTreeListDelegate
{
public:
    // The tree with every group open but the target.
    void Build(const Shape& s)
    {
        Clear();
        const auto children = ChildrenOf(s);
        std::vector<int> level(s.parent.size(), 0);
        for (int id = 1; id <= s.size(); ++id) {
            const int p = s.parent[size_t(id)];
            // One forward pass is enough, because the parent's level was worked out earlier in the
            // loop.
            level[size_t(id)] = p ? level[size_t(p)] + 1 : 0;
            auto* node = new CBenchNode(id, p, !children[size_t(id)].empty(), level[size_t(id)]);
            // Leaves are never marked open, and the target starts closed so that the first toggle
            // opens it.
            node->SetExpanded(node->IsHadChildren() && id != s.target);
            m_mapTreeNode[id] = node;
        }
        // Shown: depth first through the open groups, children in the order of their ids.
        std::vector<int> stack(children[0].rbegin(), children[0].rend());
        // A stack of its own instead of recursion: the deep shape with 100000 nodes nests 10000
        // groups. Children go on in reverse, so the smallest id is taken off first.
        while (!stack.empty()) {
            const int id = stack.back();
            stack.pop_back();
            m_vecShowId.push_back(id);
            // The target itself is listed, but its children are not pushed, which leaves its whole
            // subtree out of the shown ids.
            if (id != s.target)
                stack.insert(stack.end(), children[size_t(id)].rbegin(), children[size_t(id)].rend());
        }
        OnTreeDataChanged();
    }
    // Walks the shown ids one by one, so it is called only before the clocks start; -1 means the
    // node is not shown.
    int PositionOf(int id) const
    {
        for (size_t i = 0; i < m_vecShowId.size(); ++i)
            if (m_vecShowId[i] == id)
                return int(i);
        return -1;
    }
    CTreeNodeIndex& Index() { return m_treeIndex; }

    // Nothing to do here: the runs call Build with the shape they want.
    void InitTreeData() override {}
    void LoadTreeData(int nCount, int nDataIndex) override
    {
        auto* list = qobject_cast<CTreeList*>(GetFrameList());
        if (!list)
            return;
        // The rows have to outlive this call, since the loop below gives the same objects from
        // m_rows back to the list.
        list->DetachAllItem(false);
        list->SetTotalDataCount(GetShowCount());
        int slot = 0;
        // With nDataIndex 49 and nCount 7, shown positions 49 to 55 go into slots 0 to 6; the last
        // page may fill fewer slots.
        for (int i = nDataIndex; i < GetShowCount() && i < nDataIndex + nCount; ++i, ++slot) {
            auto* node = static_cast<CBenchNode*>(GetTreeDataNode(m_vecShowId[size_t(i)]));
            // A row is made only the first time its slot is needed, so toggles after that allocate
            // no rows here.
            if (size_t(slot) >= m_rows.size())
                m_rows.push_back(new CBenchRow(list));
            CBenchRow* row = m_rows[size_t(slot)];
            row->SetSelected(false);
            row->SetDataIndex(i);
            list->AddItem(row, false);
            row->SetAction(this);
            row->SetId(node->GetId());
            row->SetHadChildren(node->IsHadChildren());
            row->SetExpand(node->IsExpanded());
            // Held at 254 so that the cast cannot wrap: a level of 300 would otherwise arrive as
            // 44.
            row->SetLevel(static_cast<unsigned char>(std::min(node->m_nLevel, 254)));
            row->m_strText = QStringLiteral("Node %1").arg(node->GetId());
            row->update();
        }
        // A negative index from the lookup becomes 0, the first row of the page.
        list->SetSelectedIndex(std::max(0, list->GetIndexById(m_nSelectId)));
    }

private:
    std::vector<QPointer<CBenchRow>> m_rows;
};

// Times are averages in microseconds. shown stays -1 where a run does not count shown nodes, and
// Print then writes a dash.
struct Figures {
    double expandUs = 0;
    double curlUs = 0;
    int shown = -1;
    int repeats = 0;
    double firstUs = 0; // the first expand and collapse after loading
};

// sendEvent delivers straight to the widget and returns once the event is handled, so the whole
// toggle falls inside the timed span without an event loop.
void PressOk(QWidget* w)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
}

Figures RunTreeList(const Shape& s)
{
    QWidget window;
    window.resize(560, 340);
    auto* list = new CTreeList(&window);
    list->setGeometry(0, 0, 536, 336);
    list->SetMaxPageItemCount(7);
    list->SetContentPos(16, 16);
    list->SetItemSpace(1);
    list->SetGridLine(true, true);
    list->SetItemSelectBG(THEME1_ROOT "setting_list_select_middle.png");
    CBenchSource source;
    source.Build(s);
    source.SetFrameList(list);
    window.show();
    const int pos = source.PositionOf(s.target);
    // Rounds down to the start of a page of seven, the page size set above: position 53 loads from
    // 49.
    list->RefreshData(pos - pos % 7);
    list->SetSelectedIndex(list->GetIndexById(s.target));
    list->repaint();
    Figures f;
    f.shown = source.GetShowCount();
    QElapsedTimer timer;
    // The first toggle after loading also builds the source's index of children.
    timer.start();
    // Pressed twice, so the target is closed again when the loop starts.
    PressOk(list);
    PressOk(list);
    list->repaint();
    f.firstUs = timer.nsecsElapsed() / 1000.0;
    qint64 expand = 0, curl = 0;
    int i = 0;
    // The limit is tested before each round on the sum of both times, so at least one round runs
    // and the divisions below never see zero.
    for (; i < REPEAT && expand + curl < MAX_RUN_NS; ++i) {
        timer.start();
        PressOk(list); // opens the target: its row is selected
        // repaint paints before it returns; update would only queue the paint, outside the timed
        // span.
        list->repaint();
        expand += timer.nsecsElapsed();
        timer.start();
        PressOk(list);
        list->repaint();
        curl += timer.nsecsElapsed();
    }
    const int REPEAT_DONE = i;
    // After whole pairs of toggles the shown count and the target's row must be as they were, or
    // the times belong to some other work.
    if (source.GetShowCount() != f.shown || !list->GetItemById(s.target))
        std::printf("  (tree list: the toggles did not come back to the start)\n");
    f.repeats = REPEAT_DONE;
    f.expandUs = expand / 1000.0 / REPEAT_DONE;
    f.curlUs = curl / 1000.0 / REPEAT_DONE;
    // source is declared after window and so is destroyed before it, while the list still exists;
    // the link between them is cut first.
    source.SetFrameList(nullptr);
    return f;
}

// No list is attached to the source, so only the index is timed. pos stays right throughout,
// because each Curl undoes the Expand before it and the ids that come and go stand after the
// target.
Figures RunModelOnly(const Shape& s)
{
    CBenchSource source;
    source.Build(s);
    CTreeDataNode* node = source.GetTreeDataNode(s.target);
    const int pos = source.PositionOf(s.target);
    QElapsedTimer timer;
    timer.start();
    source.Index().Expand(node, pos);
    source.Index().Curl(node, pos);
    const double first = timer.nsecsElapsed() / 1000.0;
    qint64 expand = 0, curl = 0;
    const int repeat = REPEAT * 10;
    for (int i = 0; i < repeat; ++i) {
        timer.start();
        source.Index().Expand(node, pos);
        expand += timer.nsecsElapsed();
        timer.start();
        source.Index().Curl(node, pos);
        curl += timer.nsecsElapsed();
    }
    Figures f;
    f.shown = source.GetShowCount();
    f.firstUs = first;
    f.repeats = repeat;
    f.expandUs = expand / 1000.0 / repeat;
    f.curlUs = curl / 1000.0 / repeat;
    return f;
}

Figures RunTreeView(const Shape& s)
{
    QStandardItemModel model;
    std::vector<QStandardItem*> items(s.parent.size(), nullptr);
    QStandardItem* root = model.invisibleRootItem();
    const QIcon group(Host_ResolvePath(THEME_COMMON "icon/tree_group.png"));
    const QIcon member(Host_ResolvePath(THEME_COMMON "icon/tree_contact.png"));
    const auto children = ChildrenOf(s);
    for (int id = 1; id <= s.size(); ++id) {
        auto* item =
            new QStandardItem(children[size_t(id)].empty() ? member : group, QStringLiteral("Node %1").arg(id));
        item->setEditable(false);
        items[size_t(id)] = item;
        // The parent's item exists already, its id being smaller; appendRow hands the new item
        // over to the model.
        const int p = s.parent[size_t(id)];
        (p ? items[size_t(p)] : root)->appendRow(item);
    }
    QTreeView view;
    view.resize(536, 336);
    view.setHeaderHidden(true);
    view.setUniformRowHeights(true);
    // With animation the repaint that follows could show a step on the way and not the finished
    // page.
    view.setAnimated(false);
    view.setModel(&model);
    view.expandAll();
    // A plain index is enough: expanding and collapsing change the view, not the model, so it
    // stays valid through the loop.
    const QModelIndex target = items[size_t(s.target)]->index();
    view.collapse(target);
    view.show();
    view.setCurrentIndex(target);
    view.scrollTo(target, QAbstractItemView::PositionAtTop);
    view.viewport()->repaint();
    Figures f;
    QElapsedTimer timer;
    timer.start();
    view.expand(target);
    view.collapse(target);
    view.viewport()->repaint();
    f.firstUs = timer.nsecsElapsed() / 1000.0;
    qint64 expand = 0, curl = 0;
    int i = 0;
    for (; i < REPEAT && expand + curl < MAX_RUN_NS; ++i) {
        timer.start();
        view.expand(target);
        view.viewport()->repaint();
        expand += timer.nsecsElapsed();
        timer.start();
        view.collapse(target);
        view.viewport()->repaint();
        curl += timer.nsecsElapsed();
    }
    f.repeats = i;
    f.expandUs = expand / 1000.0 / i;
    f.curlUs = curl / 1000.0 / i;
    return f;
}

void Print(const char* what, const Shape& s, const Figures& f)
{
    const QByteArray shown = f.shown < 0 ? QByteArray("     -") : QByteArray::number(f.shown).rightJustified(6);
    std::printf(
        "  %-10s %-8s %6d nodes %s shown: expand %9.1f us, collapse %8.1f us (%4d times; first pair %9.1f us)\n", what,
        s.name, s.size(), shown.constData(), f.expandUs, f.curlUs, f.repeats, f.firstUs);
}
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsEmpty("PHONE_ROOT"))
        Host_SetRoot(QStringLiteral(BASEUI_STAGED_SYSROOT));
    std::printf("tree toggles of one node with 10 children, to the painted page (up to %d times each):\n", REPEAT);
    for (auto make : {&Balanced, &Deep}) {
        const Shape small = make(1000);
        const Shape large = make(100000);
        // The result is dropped: this run takes the one-time costs, such as loading pictures, so
        // that the first measured run does not.
        RunTreeList(small); // warm up
        const Figures listSmall = RunTreeList(small), listLarge = RunTreeList(large);
        const Figures viewSmall = RunTreeView(small), viewLarge = RunTreeView(large);
        const Figures modelSmall = RunModelOnly(small), modelLarge = RunModelOnly(large);
        Print("tree list", small, listSmall);
        Print("tree list", large, listLarge);
        Print("QTreeView", small, viewSmall);
        Print("QTreeView", large, viewLarge);
        Print("model", small, modelSmall);
        Print("model", large, modelLarge);
        std::printf("  %s: 100000/1000 tree list expand %.2f collapse %.2f; QTreeView expand %.2f collapse %.2f; "
                    "tree list / QTreeView at 100000: expand %.2f collapse %.2f\n",
                    small.name, listLarge.expandUs / listSmall.expandUs, listLarge.curlUs / listSmall.curlUs,
                    viewLarge.expandUs / viewSmall.expandUs, viewLarge.curlUs / viewSmall.curlUs,
                    listLarge.expandUs / viewLarge.expandUs, listLarge.curlUs / viewLarge.curlUs);
    }
    return 0;
}
