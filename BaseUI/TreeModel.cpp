/*
 * Keeps the list of shown ids in step with nodes being expanded and collapsed. It works directly
 * on the owner's node map and shown list and caches two tables, child ids by parent and how often
 * each id is shown. Both are built on demand, when invalidated or when the container's size no
 * longer matches. Expanding inserts child ids right behind their node; collapsing removes the
 * block of descendants there. Each change to the list must also update the counts and the
 * remembered size.
 */
#include "BaseUI/TreeModel.h"

#include "AppLog.h"

#include <algorithm>
#include <unordered_set>

CTreeDataNode::CTreeDataNode(int nId, int nParentId, bool bHadChildren)
    : m_nId(nId), m_nParentId(nParentId), m_bHadChildren(bHadChildren)
{
}

CTreeDataNode::~CTreeDataNode() = default;

// Both containers must outlive the index. CTreeListDelegate declares it after them, so it is built
// last and destroyed first.
CTreeNodeIndex::CTreeNodeIndex(TreeNodeMap& mapNode, std::vector<int>& vecShowId)
    : m_mapNode(mapNode), m_vecShowId(vecShowId)
{
}

void CTreeNodeIndex::Invalidate()
{
    m_bChildrenValid = false;
    m_bShownValid = false;
}

void CTreeNodeIndex::SyncChildren()
{
    // The size reveals nodes added or removed, but not an exchange that leaves the size equal;
    // that needs Invalidate.
    if (!m_bChildrenValid || m_nChildrenBuiltFor != m_mapNode.size())
        BuildChildren();
}

void CTreeNodeIndex::SyncShown()
{
    if (!m_bShownValid || m_nShownBuiltFor != m_vecShowId.size())
        BuildShown();
}

void CTreeNodeIndex::BuildChildren()
{
    m_mapChildren.clear();
    // The map is ordered by id, so every child list comes out sorted.
    for (const auto& entry : m_mapNode) {
        const CTreeDataNode* node = entry.second;
        if (!node)
            continue;
        if (node->GetId() != entry.first)
            HOST_LOG(Menu, Warning, "CTreeNodeIndex: node %d is kept under id %d", node->GetId(), entry.first);
        // Filed under the map's key rather than the node's own id, so that Node() finds every
        // listed child.
        m_mapChildren[node->GetParentId()].push_back(entry.first);
    }
    m_nChildrenBuiltFor = m_mapNode.size();
    m_bChildrenValid = true;
}

void CTreeNodeIndex::BuildShown()
{
    m_mapShownCount.clear();
    m_mapShownCount.reserve(m_vecShowId.size());
    // Counted, not just marked, because an id may stand in the list twice; removing one entry then
    // leaves the other shown.
    for (int id : m_vecShowId)
        ++m_mapShownCount[id];
    m_nShownBuiltFor = m_vecShowId.size();
    m_bShownValid = true;
}

void CTreeNodeIndex::AddShown(int nId)
{
    ++m_mapShownCount[nId];
}

void CTreeNodeIndex::RemoveShown(int nId)
{
    auto it = m_mapShownCount.find(nId);
    // The entry has to go at zero, since callers test for its presence and not its value.
    if (it != m_mapShownCount.end() && --it->second <= 0)
        m_mapShownCount.erase(it);
}

CTreeDataNode* CTreeNodeIndex::Node(int nId) const
{
    auto it = m_mapNode.find(nId);
    return it == m_mapNode.end() ? nullptr : it->second;
}

bool CTreeNodeIndex::IsShown(int nId)
{
    SyncShown();
    return m_mapShownCount.count(nId) != 0;
}

// The hint spares a search of the whole list but is used only if the id really stands there. In
// {5, 7, 5}, id 5 with hint 2 gives 2, and without a usable hint the first match, 0.
int CTreeNodeIndex::Position(int nId, int nPosHint) const
{
    if (nPosHint >= 0 && size_t(nPosHint) < m_vecShowId.size() && m_vecShowId[size_t(nPosHint)] == nId)
        return nPosHint;
    auto it = std::find(m_vecShowId.begin(), m_vecShowId.end(), nId);
    return it == m_vecShowId.end() ? -1 : int(it - m_vecShowId.begin());
}

// The reference holds only until the children are next rebuilt, so copy the ids before doing
// anything that may cause that.
const std::vector<int>& CTreeNodeIndex::Children(int nParentId)
{
    static const std::vector<int> s_none;
    SyncChildren();
    auto it = m_mapChildren.find(nParentId);
    if (it == m_mapChildren.end())
        return s_none;
    // A child removed or moved under the same map size: the index is stale, build it again.
    for (int id : it->second) {
        const CTreeDataNode* node = Node(id);
        if (!node || node->GetParentId() != nParentId) {
            BuildChildren();
            it = m_mapChildren.find(nParentId);
            return it == m_mapChildren.end() ? s_none : it->second;
        }
    }
    return it->second;
}

// With {1, 2} shown and 3 and 4 under node 1, expanding 1 gives {1, 3, 4, 2}. A node with no child
// left to insert stays collapsed and the result is false.
bool CTreeNodeIndex::Expand(CTreeDataNode* pNode, int nPosHint)
{
    if (!pNode || pNode->IsExpanded())
        return false;
    const int id = pNode->GetId();
    SyncShown();
    if (!m_mapShownCount.count(id))
        return false; // not shown: nothing is inserted, the node stays collapsed
    std::vector<int> add;
    for (int child : Children(id))
        if (child != id && !m_mapShownCount.count(child))
            add.push_back(child);
    if (add.empty())
        return false;
    const int pos = Position(id, nPosHint);
    if (pos < 0) { // the count said shown: only a stale index gets here
        BuildShown();
        return false;
    }
    pNode->SetExpanded(true);
    m_vecShowId.insert(m_vecShowId.begin() + pos + 1, add.begin(), add.end());
    for (int child : add)
        AddShown(child);
    // The counts already include the new rows; recording the size spares the next SyncShown a full
    // rebuild.
    m_nShownBuiltFor = m_vecShowId.size();
    return true;
}

// With {1, 3, 5, 4, 2} shown, 3 and 4 under 1 and 5 under 3, collapsing 1 takes 3, 5 and 4, stops
// at 2 and leaves {1, 2}. Node 3 is collapsed as well, so expanding 1 again brings back only 3 and
// 4.
bool CTreeNodeIndex::Curl(CTreeDataNode* pNode, int nPosHint)
{
    if (!pNode || !pNode->IsExpanded())
        return false;
    SyncShown();
    const int id = pNode->GetId();
    const int pos = m_mapShownCount.count(id) ? Position(id, nPosHint) : -1;
    // The node itself is not shown, but rows below it may still be.
    if (pos < 0) {
        CurlHidden(pNode);
        pNode->SetExpanded(false);
        return true;
    }
    // The shown descendants stand in one block under the node: every entry whose parent is the
    // node or an entry already taken. Ids without a node inside the block are stale rows.
    std::unordered_set<int> inside{id};
    size_t end = size_t(pos) + 1;
    for (; end < m_vecShowId.size(); ++end) {
        const int entry = m_vecShowId[end];
        CTreeDataNode* node = Node(entry);
        if (!node)
            continue;
        if (entry == id || !inside.count(node->GetParentId()))
            break;
        inside.insert(entry);
        node->SetExpanded(false);
    }
    // The counts go first, while the ids can still be read from the list.
    for (size_t i = size_t(pos) + 1; i < end; ++i)
        RemoveShown(m_vecShowId[i]);
    m_vecShowId.erase(m_vecShowId.begin() + pos + 1, m_vecShowId.begin() + long(end));
    m_nShownBuiltFor = m_vecShowId.size();
    pNode->SetExpanded(false);
    return true;
}

void CTreeNodeIndex::CurlHidden(CTreeDataNode* pNode)
{
    // Descendants reached through expanded nodes are the only ones that can be shown.
    std::unordered_set<int> drop;
    std::vector<int> stack{pNode->GetId()};
    while (!stack.empty()) {
        const int parent = stack.back();
        stack.pop_back();
        for (int child : Children(parent)) {
            // The drop set also serves as the visited set, which ends the walk if parents form a
            // loop.
            if (child == pNode->GetId() || drop.count(child))
                continue;
            drop.insert(child);
            CTreeDataNode* node = Node(child);
            if (node && node->IsExpanded()) {
                node->SetExpanded(false);
                stack.push_back(child);
            }
        }
    }
    if (drop.empty())
        return;
    auto keep =
        std::remove_if(m_vecShowId.begin(), m_vecShowId.end(), [&](int entry) { return drop.count(entry) != 0; });
    if (keep != m_vecShowId.end()) {
        m_vecShowId.erase(keep, m_vecShowId.end());
        // The removed rows may be scattered over the list, so the counts are taken afresh.
        BuildShown();
    }
}

// The last expanded node in display order, not the one with the highest id: {4, 9, 2} with 4 and 2
// expanded gives 2.
CTreeDataNode* CTreeNodeIndex::MaxExpandedNode() const
{
    for (auto it = m_vecShowId.rbegin(); it != m_vecShowId.rend(); ++it) {
        CTreeDataNode* node = Node(*it);
        if (node && node->IsExpanded())
            return node;
    }
    return nullptr;
}

// Null means no shown node is expanded any more. With {1, 3, 5, 4, 2} and nodes 1 and 3 expanded,
// 3 goes first, leaving {1, 3, 4, 2}, then 1, leaving {1, 2}.
CTreeDataNode* CTreeNodeIndex::CurlAll()
{
    // Nothing behind the node just collapsed is expanded (the search came from the end), so
    // each search starts where the last one stopped: one pass over the shown ids in all.
    size_t end = m_vecShowId.size();
    CTreeDataNode* last = nullptr;
    for (int step = 0; step < MAX_TREE_STEPS; ++step) {
        last = nullptr;
        size_t at = std::min(end, m_vecShowId.size());
        while (at > 0) {
            CTreeDataNode* node = Node(m_vecShowId[at - 1]);
            if (node && node->IsExpanded()) {
                last = node;
                break;
            }
            --at;
        }
        if (!last)
            return nullptr;
        Curl(last, int(at - 1));
        end = at;
    }
    // Reached only when the step limit ran out; returns a node still expanded, if there is one.
    return MaxExpandedNode();
}

// Appends without clearing, nearest parent first: for 5 under 3 under 1 it adds 3, then 1. Parent
// id 0 marks the top level and is not added; the step limit ends a loop of parents.
void CTreeNodeIndex::ParentIds(std::vector<int>& vecOut, int nId) const
{
    const CTreeDataNode* node = Node(nId);
    for (int step = 0; node && step < MAX_TREE_STEPS; ++step) {
        const int parent = node->GetParentId();
        if (parent == 0)
            return;
        // Added before the lookup, so a parent id without a node is still reported and then ends
        // the walk.
        vecOut.push_back(parent);
        node = Node(parent);
    }
}
