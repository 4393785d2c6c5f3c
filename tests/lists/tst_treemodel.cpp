// The tree model without widgets: expand and collapse on the shown ids, the parent walk,
// collapse-all, ids, and random expand/collapse sequences on nested trees and on ids out of
// display order, checked against a plain model of "which rows are shown".
#include "BaseUI/TreeListDelegate.h"
#include "BaseUI/TreeModel.h"

#include <QtTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <set>

namespace {
// Owns the nodes of a tree for the index to work on.
struct TreeFixture {
    TreeNodeMap nodes;
    std::vector<int> shown;
    CTreeNodeIndex index{nodes, shown};

    ~TreeFixture()
    {
        for (auto& entry : nodes)
            delete entry.second;
    }
    CTreeDataNode* add(int id, int parent)
    {
        auto* node = new CTreeDataNode(id, parent, false);
        nodes[id] = node;
        if (CTreeDataNode* p = index.Node(parent))
            p->SetHadChildren(true);
        return node;
    }
    CTreeDataNode* node(int id) { return index.Node(id); }
};

// What a person expects of a tree: the top-level nodes in their order, under an expanded node
// its children in the order of their ids, each with its own children when it is expanded.
struct ReferenceTree {
    std::map<int, int> parent;                // id -> parent id
    std::map<int, std::vector<int>> children; // sorted
    std::vector<int> roots;                   // display order of the top level
    std::set<int> expanded;

    void add(int id, int p)
    {
        parent[id] = p;
        if (p == 0)
            roots.push_back(id);
        else {
            auto& c = children[p];
            c.insert(std::upper_bound(c.begin(), c.end(), id), id);
        }
    }
    std::vector<int> shownRows() const
    {
        std::vector<int> out;
        std::function<void(int)> walk = [&](int id) {
            out.push_back(id);
            if (!expanded.count(id))
                return;
            auto it = children.find(id);
            if (it != children.end())
                for (int c : it->second)
                    walk(c);
        };
        for (int r : roots)
            walk(r);
        return out;
    }
    bool isShown(int id) const
    {
        for (int p = parent.at(id); p != 0; p = parent.at(p))
            if (!expanded.count(p))
                return false;
        return true;
    }
    void expand(int id)
    {
        if (isShown(id) && children.count(id) && !children.at(id).empty())
            expanded.insert(id);
    }
    void curl(int id)
    {
        std::function<void(int)> drop = [&](int n) {
            expanded.erase(n);
            auto it = children.find(n);
            if (it != children.end())
                for (int c : it->second)
                    drop(c);
        };
        drop(id);
    }
};

// The collapse as the walk over the shown ids that keeps smaller ids and stops at the next
// sibling: right where ids follow the display order and only top-level nodes are expanded.
void SiblingWalkCurl(TreeNodeMap& nodes, std::vector<int>& shown, CTreeDataNode* node)
{
    if (!node || !node->IsExpanded())
        return;
    std::vector<int> out;
    size_t i = 0;
    for (; i < shown.size(); ++i) {
        const int id = shown[i];
        auto it = nodes.find(id);
        CTreeDataNode* n = it == nodes.end() ? nullptr : it->second;
        if (id <= node->GetId()) {
            out.push_back(id);
            continue;
        }
        if (id > node->GetId() && n && n->GetParentId() == node->GetParentId())
            break;
    }
    out.insert(out.end(), shown.begin() + long(i), shown.end());
    shown = out;
    node->SetExpanded(false);
}

// A tree source without a list: LoadTreeData only counts its calls.
class CCountingSource : public CTreeListDelegate
{
public:
    void InitTreeData() override {}
    void LoadTreeData(int nCount, int nDataIndex) override
    {
        ++m_nLoads;
        m_nLastCount = nCount;
        m_nLastIndex = nDataIndex;
    }
    CTreeDataNode* add(int parent, bool bShow)
    {
        auto* node = new CTreeDataNode(GetTreeId(), parent, false);
        m_mapTreeNode[node->GetId()] = node;
        if (CTreeDataNode* p = GetTreeDataNode(parent))
            p->SetHadChildren(true);
        if (bShow)
            m_vecShowId.push_back(node->GetId());
        return node;
    }
    std::vector<int>& shown() { return m_vecShowId; }
    std::map<int, CTreeDataNode*>& nodes() { return m_mapTreeNode; }
    int m_nLoads = 0;
    int m_nLastCount = -1;
    int m_nLastIndex = -1;
};

QString Ids(const std::vector<int>& v)
{
    QStringList s;
    for (int id : v)
        s << QString::number(id);
    return s.join(QLatin1Char(','));
}
} // namespace

class tst_treemodel : public QObject
{
    Q_OBJECT
private slots:
    void expandThenCurlStopsAtTheNextSibling()
    {
        TreeFixture t;
        t.add(1, 0);
        t.add(2, 1);
        t.add(3, 1);
        t.add(4, 0);
        t.shown = {1, 4};
        QVERIFY(t.index.Expand(t.node(1)));
        QCOMPARE(Ids(t.shown), QStringLiteral("1,2,3,4"));
        QVERIFY(t.node(1)->IsExpanded());
        QVERIFY(t.index.Curl(t.node(1)));
        QCOMPARE(Ids(t.shown), QStringLiteral("1,4"));
        QVERIFY(!t.node(1)->IsExpanded());
        // Again: the same children in the same order.
        QVERIFY(t.index.Expand(t.node(1)));
        QCOMPARE(Ids(t.shown), QStringLiteral("1,2,3,4"));
    }

    void expandThatChangesNothing_data()
    {
        QTest::addColumn<int>("node");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("expanded");
        // 1 has children 2, 3 (hidden); 4 has none; 5 is a hidden child of 2... not shown.
        QTest::newRow("no children") << 4 << "1,4" << false;
        QTest::newRow("not shown") << 2 << "1,4" << false;
        QTest::newRow("unknown id") << 99 << "1,4" << false;
    }
    void expandThatChangesNothing()
    {
        QFETCH(int, node);
        QFETCH(QString, after);
        QFETCH(bool, expanded);
        TreeFixture t;
        t.add(1, 0);
        t.add(2, 1);
        t.add(3, 1);
        t.add(4, 0);
        t.add(5, 2);
        t.shown = {1, 4};
        QVERIFY(!t.index.Expand(t.node(node)));
        QCOMPARE(Ids(t.shown), after);
        if (t.node(node))
            QCOMPARE(t.node(node)->IsExpanded(), expanded);
    }

    void expandAndCurlOfTheWrongStateAreIgnored()
    {
        TreeFixture t;
        t.add(1, 0);
        t.add(2, 1);
        t.shown = {1};
        QVERIFY(!t.index.Curl(t.node(1)));
        QVERIFY(!t.index.Curl(nullptr));
        QVERIFY(!t.index.Expand(nullptr));
        QVERIFY(t.index.Expand(t.node(1)));
        QVERIFY(!t.index.Expand(t.node(1)));
        QCOMPARE(Ids(t.shown), QStringLiteral("1,2"));
    }

    // A group inside a group, and a group made after its members (ids out of display order):
    // the walk over ids would leave rows behind or take the wrong ones.
    void curlRemovesExactlyTheShownDescendants()
    {
        TreeFixture t;
        // Members 1..3 were made first, their group 10 afterwards; group 20 holds group 10.
        t.add(20, 0);
        t.add(10, 20);
        t.add(1, 10);
        t.add(2, 10);
        t.add(3, 20);
        t.add(30, 0);
        t.add(4, 30);
        t.shown = {20, 30};
        QVERIFY(t.index.Expand(t.node(20)));
        QCOMPARE(Ids(t.shown), QStringLiteral("20,3,10,30"));
        QVERIFY(t.index.Expand(t.node(10)));
        QCOMPARE(Ids(t.shown), QStringLiteral("20,3,10,1,2,30"));
        QVERIFY(t.index.Expand(t.node(30)));
        QCOMPARE(Ids(t.shown), QStringLiteral("20,3,10,1,2,30,4"));
        // The inner group alone.
        QVERIFY(t.index.Curl(t.node(10)));
        QCOMPARE(Ids(t.shown), QStringLiteral("20,3,10,30,4"));
        QVERIFY(t.index.Expand(t.node(10)));
        // The outer group takes the inner one's rows with it, and the inner one is collapsed:
        // opening the outer group again shows one level.
        QVERIFY(t.index.Curl(t.node(20)));
        QCOMPARE(Ids(t.shown), QStringLiteral("20,30,4"));
        QVERIFY(!t.node(10)->IsExpanded());
        QVERIFY(t.index.Expand(t.node(20)));
        QCOMPARE(Ids(t.shown), QStringLiteral("20,3,10,30,4"));
    }

    void curlDropsStaleIdsInsideTheBlock()
    {
        TreeFixture t;
        t.add(1, 0);
        t.add(2, 1);
        t.add(4, 0);
        t.shown = {1, 4};
        QVERIFY(t.index.Expand(t.node(1)));
        t.shown.insert(t.shown.begin() + 2, 77); // a row whose node is gone: 1, 2, 77, 4
        QVERIFY(t.index.Curl(t.node(1)));
        QCOMPARE(Ids(t.shown), QStringLiteral("1,4"));
    }

    void curlOfAHiddenExpandedNodeTakesItsShownRows()
    {
        TreeFixture t;
        t.add(1, 0);
        t.add(2, 1);
        t.add(3, 1);
        t.shown = {2, 3}; // the source shows the members without their group
        t.node(1)->SetExpanded(true);
        QVERIFY(t.index.Curl(t.node(1)));
        QCOMPARE(Ids(t.shown), QString());
        QVERIFY(!t.node(1)->IsExpanded());
    }

    void aWrongPositionHintIsNotTrusted()
    {
        TreeFixture t;
        t.add(1, 0);
        t.add(2, 1);
        t.add(4, 0);
        t.add(5, 4);
        t.shown = {1, 4};
        QVERIFY(t.index.Expand(t.node(4), 0)); // 4 stands at 1, not 0
        QCOMPARE(Ids(t.shown), QStringLiteral("1,4,5"));
        QVERIFY(t.index.Curl(t.node(4), 7)); // past the end
        QCOMPARE(Ids(t.shown), QStringLiteral("1,4"));
    }

    // The owner fills and edits the containers itself; the index follows.
    void theIndexFollowsTheOwnersEdits()
    {
        TreeFixture t;
        t.add(1, 0);
        t.add(2, 1);
        t.shown = {1};
        QVERIFY(t.index.Expand(t.node(1)));
        QVERIFY(t.index.Curl(t.node(1)));
        // A member added later (the map grows): shown on the next expand.
        t.add(3, 1);
        QVERIFY(t.index.Expand(t.node(1)));
        QCOMPARE(Ids(t.shown), QStringLiteral("1,2,3"));
        QVERIFY(t.index.Curl(t.node(1)));
        // A member moved to another group under the same id, map size unchanged: noticed when
        // the old group's list no longer matches the map.
        t.add(5, 0);
        delete t.nodes[2];
        t.nodes[2] = new CTreeDataNode(2, 5, false);
        t.shown = {1, 5};
        QVERIFY(t.index.Expand(t.node(1)));
        QCOMPARE(Ids(t.shown), QStringLiteral("1,3,5"));
        QVERIFY(t.index.Expand(t.node(5)));
        QCOMPARE(Ids(t.shown), QStringLiteral("1,3,5,2"));
        // Shown ids rewritten in place, same size: after Invalidate the index reads them again
        // (else it would take 3 for hidden and show it twice).
        QVERIFY(t.index.Curl(t.node(5)));
        QVERIFY(t.index.Curl(t.node(1)));
        QCOMPARE(Ids(t.shown), QStringLiteral("1,5"));
        t.shown[1] = 3;
        t.index.Invalidate();
        QVERIFY(!t.index.Expand(t.node(1)));
        QCOMPARE(Ids(t.shown), QStringLiteral("1,3"));
    }

    void curlAllCollapsesEveryNode()
    {
        TreeFixture t;
        t.add(1, 0);
        t.add(2, 1);
        t.add(3, 2);
        t.add(4, 0);
        t.add(5, 4);
        t.shown = {1, 4};
        QVERIFY(t.index.Expand(t.node(1)));
        QVERIFY(t.index.Expand(t.node(2)));
        QVERIFY(t.index.Expand(t.node(4)));
        QCOMPARE(t.index.MaxExpandedNode(), t.node(4));
        QCOMPARE(t.index.CurlAll(), static_cast<CTreeDataNode*>(nullptr));
        QCOMPARE(Ids(t.shown), QStringLiteral("1,4"));
        for (int id : {1, 2, 4})
            QVERIFY(!t.node(id)->IsExpanded());
        QCOMPARE(t.index.MaxExpandedNode(), static_cast<CTreeDataNode*>(nullptr));
    }

    void curlAllStopsAfterItsBound()
    {
        TreeFixture t;
        const int groups = CTreeNodeIndex::MAX_TREE_STEPS + 5;
        for (int g = 0; g < groups; ++g) {
            t.add(2 * g + 1, 0);
            t.add(2 * g + 2, 2 * g + 1);
            t.shown.push_back(2 * g + 1);
        }
        for (int g = 0; g < groups; ++g)
            QVERIFY(t.index.Expand(t.node(2 * g + 1)));
        // The last 1000 groups are collapsed; the first five stay open, the last of them is returned.
        QCOMPARE(t.index.CurlAll(), t.node(9));
        QVERIFY(t.node(1)->IsExpanded());
        QVERIFY(!t.node(11)->IsExpanded());
        QCOMPARE(int(t.shown.size()), groups + 5);
    }

    void parentWalk()
    {
        TreeFixture t;
        t.add(1, 0);
        t.add(2, 1);
        t.add(3, 2);
        t.add(7, 3);
        std::vector<int> out{42};
        t.index.ParentIds(out, 7);
        QCOMPARE(Ids(out), QStringLiteral("42,3,2,1"));
        out.clear();
        t.index.ParentIds(out, 99);
        QVERIFY(out.empty());
        t.index.ParentIds(out, 1);
        QVERIFY(out.empty());
        // A parent without a node ends the walk after its id.
        t.add(8, 50);
        t.index.ParentIds(out, 8);
        QCOMPARE(Ids(out), QStringLiteral("50"));
        // A loop in the parents stops after 1000 ids.
        t.add(60, 61);
        t.add(61, 60);
        out.clear();
        t.index.ParentIds(out, 60);
        QCOMPARE(int(out.size()), CTreeNodeIndex::MAX_TREE_STEPS);
    }

    // Random trees, nested groups, ids handed out in a random order, random expand and collapse
    // of any node (shown or not, open or closed): the shown ids and the expanded flags always
    // match the plain model.
    void randomSequencesMatchTheReference_data()
    {
        QTest::addColumn<unsigned>("seed");
        QTest::addColumn<int>("nodes");
        QTest::addColumn<int>("maxFanOut");
        for (unsigned seed : {1u, 7u, 42u, 1234u, 99991u})
            QTest::newRow(qPrintable(QStringLiteral("wide seed %1").arg(seed))) << seed << 60 << 6;
        for (unsigned seed : {3u, 17u, 2026u})
            QTest::newRow(qPrintable(QStringLiteral("deep seed %1").arg(seed))) << seed << 80 << 2;
        QTest::newRow("large seed 5") << 5u << 600 << 8;
    }
    void randomSequencesMatchTheReference()
    {
        QFETCH(unsigned, seed);
        QFETCH(int, nodes);
        QFETCH(int, maxFanOut);
        std::mt19937 rng(seed);
        // Shape first (parent by position), then ids as a random permutation.
        std::vector<int> parentPos(size_t(nodes), -1);
        std::vector<int> childCount(size_t(nodes), 0);
        for (int i = 1; i < nodes; ++i) {
            int p;
            do {
                p = int(rng() % unsigned(i + 1)) - 1; // -1: top level
            } while (p >= 0 && childCount[size_t(p)] >= maxFanOut);
            parentPos[size_t(i)] = p;
            if (p >= 0)
                ++childCount[size_t(p)];
        }
        std::vector<int> ids(static_cast<size_t>(nodes));
        for (int i = 0; i < nodes; ++i)
            ids[size_t(i)] = i + 1;
        std::shuffle(ids.begin(), ids.end(), rng);

        TreeFixture t;
        ReferenceTree ref;
        for (int i = 0; i < nodes; ++i) {
            const int id = ids[size_t(i)];
            const int parent = parentPos[size_t(i)] < 0 ? 0 : ids[size_t(parentPos[size_t(i)])];
            t.nodes[id] = new CTreeDataNode(id, parent, childCount[size_t(i)] > 0);
            ref.add(id, parent);
            if (parent == 0)
                t.shown.push_back(id);
        }
        QCOMPARE(Ids(t.shown), Ids(ref.shownRows()));

        for (int step = 0; step < 4000; ++step) {
            const int id = int(rng() % unsigned(nodes)) + 1;
            CTreeDataNode* node = t.node(id);
            const int roll = int(rng() % 100);
            if (roll == 0) {
                t.index.CurlAll();
                ref.expanded.clear();
            } else if (node->IsExpanded()) {
                t.index.Curl(node, int(rng() % unsigned(t.shown.size() + 1)) - 1);
                ref.curl(id);
            } else {
                t.index.Expand(node, int(rng() % unsigned(t.shown.size() + 1)) - 1);
                ref.expand(id);
            }
            const std::vector<int> want = ref.shownRows();
            if (t.shown != want)
                QFAIL(qPrintable(
                    QStringLiteral("step %1 on %2: %3 instead of %4").arg(step).arg(id).arg(Ids(t.shown), Ids(want))));
            for (auto& entry : t.nodes)
                if (entry.second->IsExpanded() != (ref.expanded.count(entry.first) != 0))
                    QFAIL(qPrintable(QStringLiteral("step %1: node %2 expanded %3")
                                         .arg(step)
                                         .arg(entry.first)
                                         .arg(entry.second->IsExpanded())));
        }
    }

    // Where ids follow the display order and only top-level nodes are opened and closed, the
    // collapse gives what the walk to the next sibling gives.
    void topLevelTogglesMatchTheSiblingWalk_data()
    {
        QTest::addColumn<unsigned>("seed");
        for (unsigned seed : {2u, 11u, 123u, 4567u})
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
    }
    void topLevelTogglesMatchTheSiblingWalk()
    {
        QFETCH(unsigned, seed);
        std::mt19937 rng(seed);
        TreeFixture a, b;
        std::vector<int> top;
        int next = 1;
        for (int g = 0; g < 12; ++g) {
            const int group = next++;
            top.push_back(group);
            a.add(group, 0);
            b.add(group, 0);
            const int members = int(rng() % 5);
            for (int m = 0; m < members; ++m) {
                a.add(next, group);
                b.add(next, group);
                ++next;
            }
        }
        a.shown = b.shown = top;
        for (int step = 0; step < 500; ++step) {
            const int group = top[rng() % top.size()];
            if (a.node(group)->IsExpanded()) {
                a.index.Curl(a.node(group));
                SiblingWalkCurl(b.nodes, b.shown, b.node(group));
            } else {
                a.index.Expand(a.node(group));
                b.index.Expand(b.node(group));
            }
            QCOMPARE(Ids(a.shown), Ids(b.shown));
        }
    }

    void sourceHandsOutIdsAndKeepsThemAfterClear()
    {
        CCountingSource source;
        QCOMPARE(source.GetTreeId(), 1);
        QCOMPARE(source.GetTreeId(), 2);
        source.add(0, true);
        source.Clear();
        QVERIFY(source.shown().empty());
        QVERIFY(source.nodes().empty());
        QCOMPARE(source.GetTreeId(), 4);
        QCOMPARE(source.GetSelectId(), 0);
        QVERIFY(!source.GetSelectTreeDataNode());
    }

    void sourceExpandCurlAndWalk()
    {
        CCountingSource source;
        CTreeDataNode* a = source.add(0, true);  // 1
        CTreeDataNode* b = source.add(1, false); // 2
        CTreeDataNode* c = source.add(2, false); // 3
        CTreeDataNode* d = source.add(3, false); // 4
        source.add(0, true);                     // 5
        std::vector<int> walk;
        source.GetParentTreeIdSet(walk, d->GetId());
        QCOMPARE(Ids(walk), QStringLiteral("3,2,1"));
        source.ExpandNode(a);
        source.ExpandNode(b);
        source.ExpandNode(c);
        QCOMPARE(Ids(source.shown()), QStringLiteral("1,2,3,4,5"));
        QCOMPARE(source.GetMaxExpandedNode(), c);
        source.CurlNode(b);
        QCOMPARE(Ids(source.shown()), QStringLiteral("1,2,5"));
        QVERIFY(!c->IsExpanded());
        QCOMPARE(source.CurlAllNode(), static_cast<CTreeDataNode*>(nullptr));
        QCOMPARE(Ids(source.shown()), QStringLiteral("1,5"));
        // Without a list nothing is loaded.
        source.OnLoadData(nullptr, 0, 7);
        QCOMPARE(source.m_nLoads, 0);
    }

    void sourceFilledInPlaceAfterOnTreeDataChanged()
    {
        CCountingSource source;
        CTreeDataNode* a = source.add(0, true);
        CTreeDataNode* b = source.add(0, true);
        source.add(a->GetId(), false);
        source.add(b->GetId(), false);
        source.ExpandNode(a);
        QCOMPARE(Ids(source.shown()), QStringLiteral("1,3,2"));
        source.CurlNode(a);
        // The source swaps its top level in place.
        source.shown() = {2, 1};
        source.OnTreeDataChanged();
        source.ExpandNode(b);
        QCOMPARE(Ids(source.shown()), QStringLiteral("2,4,1"));
    }
};

QTEST_MAIN(tst_treemodel)
#include "tst_treemodel.moc"
