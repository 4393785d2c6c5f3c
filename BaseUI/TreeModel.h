#pragma once
// The tree behind a tree list: the node record, and the plain logic that turns expand and
// collapse into changes of the shown-id order. No widgets: tests drive it directly.
//
// The data source owns the nodes (a map by id) and the ids of the shown nodes in display order
// (a vector: a data index of the list is a position in it). CTreeNodeIndex works on those two
// containers and keeps beside them what makes a toggle cheap at any tree size:
//   - the children of each parent, sorted by id,
//   - a count of each shown id (is it shown?).
// So expanding or collapsing costs about the number of rows that appear or disappear plus a
// logarithm (and one block move inside the vector), not the size of the tree.
//
// The containers may be filled or changed directly by their owner. The index notices a change
// of either container's size and builds itself again; after an edit that keeps both sizes
// (a node replaced by another under the same id, ids rewritten in place) call Invalidate().
#include "baseui_export.h"
#include <cstddef>
#include <map>
#include <unordered_map>
#include <vector>

class BASEUI_EXPORT CTreeDataNode
{
public:
    CTreeDataNode(int nId, int nParentId, bool bHadChildren);
    virtual ~CTreeDataNode();

    int GetId() const { return m_nId; }
    int GetParentId() const { return m_nParentId; }
    bool IsHadChildren() const { return m_bHadChildren; }
    void SetHadChildren(bool bHadChildren) { m_bHadChildren = bHadChildren; }
    bool IsExpanded() const { return m_bExpanded; }
    void SetExpanded(bool bExpanded) { m_bExpanded = bExpanded; }

protected:
    int m_nId;
    int m_nParentId;
    bool m_bHadChildren;
    bool m_bExpanded = false;
};

using TreeNodeMap = std::map<int, CTreeDataNode*>;

class BASEUI_EXPORT CTreeNodeIndex
{
public:
    // Walks up the tree and collapse-all loops stop after this many steps.
    static const int MAX_TREE_STEPS = 1000;

    CTreeNodeIndex(TreeNodeMap& mapNode, std::vector<int>& vecShowId);
    // Bound to its owner's containers: not copied with them.
    CTreeNodeIndex(const CTreeNodeIndex&) = delete;
    CTreeNodeIndex& operator=(const CTreeNodeIndex&) = delete;

    // Inserts the node's children that are not shown, in the order of their ids, right after
    // the node, and marks it expanded. Nothing for a null or expanded node, a node that is not
    // shown, or one without children in the map (it stays collapsed). nPosHint: where the node
    // probably stands in the shown ids (a row's data index); checked, -1 for none.
    // True when rows were inserted.
    bool Expand(CTreeDataNode* pNode, int nPosHint = -1);

    // Removes exactly the node's shown descendants (the block below it whose parents lie inside
    // it, and stale ids without a node in that block), marks the node and every expanded
    // descendant collapsed. Nothing for a null or collapsed node. True when the node was expanded.
    bool Curl(CTreeDataNode* pNode, int nPosHint = -1);

    // The expanded node that stands last in the shown ids (ids without a node skipped), or null.
    CTreeDataNode* MaxExpandedNode() const;
    // Collapses the last expanded shown node until none is left, at most MAX_TREE_STEPS times;
    // returns what MaxExpandedNode() last gave (null when all are collapsed).
    CTreeDataNode* CurlAll();

    // The parent, grandparent ... ids of the node up to the top level, at most MAX_TREE_STEPS.
    void ParentIds(std::vector<int>& vecOut, int nId) const;

    CTreeDataNode* Node(int nId) const;
    bool IsShown(int nId);
    // Position of the id in the shown ids (the hint first when it is right), or -1.
    int Position(int nId, int nPosHint = -1) const;
    // The ids whose node names nParentId as parent, sorted.
    const std::vector<int>& Children(int nParentId);

    // The owner changed the containers in place without changing their sizes.
    void Invalidate();

private:
    void SyncChildren();
    void SyncShown();
    void BuildChildren();
    void BuildShown();
    void AddShown(int nId);
    void RemoveShown(int nId);
    // Collapse of a node that is not shown: drop its shown descendants wherever they stand.
    void CurlHidden(CTreeDataNode* pNode);

    TreeNodeMap& m_mapNode;
    std::vector<int>& m_vecShowId;

    std::unordered_map<int, std::vector<int>> m_mapChildren;
    std::unordered_map<int, int> m_mapShownCount;
    std::size_t m_nChildrenBuiltFor = 0;
    std::size_t m_nShownBuiltFor = 0;
    bool m_bChildrenValid = false;
    bool m_bShownValid = false;
};
