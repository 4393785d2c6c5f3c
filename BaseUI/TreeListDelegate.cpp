#include "BaseUI/TreeListDelegate.h"

#include "BaseUI/TreeItem.h"
#include "BaseUI/TreeList.h"
#include "AppLog.h"

#include <set>

CTreeListDelegate::CTreeListDelegate() : m_treeIndex(m_mapTreeNode, m_vecShowId) {}

CTreeListDelegate::~CTreeListDelegate()
{
    Clear();
}

IFrameListDelegate* CTreeListDelegate::GetDelegate() const
{
    return static_cast<ITreeListDelegate*>(const_cast<CTreeListDelegate*>(this));
}

bool CTreeListDelegate::OnLastPage()
{
    return false;
}

bool CTreeListDelegate::OnFirstPage()
{
    return false;
}

bool CTreeListDelegate::IsFrameListAttach(CFrameListBase* pList)
{
    return IsAttach(pList);
}

void CTreeListDelegate::OnFrameListDetach(CFrameListBase* pList)
{
    Detach(pList);
}

void CTreeListDelegate::OnFrameListAttach(CFrameListBase* pList)
{
    Attach(pList);
}

void CTreeListDelegate::OnLoadData(CFrameListBase* pList, int nDataIndex, int nDataCount)
{
    if (!pList || !IsAttach(pList))
        return;
    // Expand and collapse build the page again from here: remember which page is on screen.
    m_nPageDataIndex = nDataIndex < 0 ? 0 : nDataIndex;
    LoadTreeData(nDataCount, nDataIndex);
}

void CTreeListDelegate::OnItemAction(CFrameListBase* pList, CListItem* pItem, int nAction)
{
    if (nAction != LIST_ITEM_ACTION_CLICK || !pItem || !IsAttach(pList))
        return;
    auto* item = qobject_cast<CTreeItem*>(pItem);
    if (!item) {
        HOST_LOG(Menu, Warning, "CTreeListDelegate::OnItemAction: the clicked row is not a tree row");
        return;
    }
    m_nSelectId = item->GetId();
    auto* tree = qobject_cast<CTreeList*>(pList);
    const int index = tree ? tree->GetIndexById(m_nSelectId) : -1;
    // Through the row: its list flips it and asks this source to expand or collapse. The row
    // may be rebuilt meanwhile; it is not touched after this call.
    if (index >= 0)
        pList->SelectByIndex(index);
}

void CTreeListDelegate::ClampPageDataIndex(CTreeList* pList)
{
    const int total = int(m_vecShowId.size());
    if (m_nPageDataIndex < total || m_nPageDataIndex == 0)
        return;
    const int n = pList->GetMaxPageItemCount();
    m_nPageDataIndex = (n >= 1 && total > 0) ? ((total - 1) / n) * n : 0;
}

void CTreeListDelegate::OnItemExpand(CTreeList* pList, CTreeItem* pItem)
{
    if (!pList || !pItem || !IsAttach(pList))
        return;
    CTreeDataNode* node = GetTreeDataNode(pItem->GetId());
    if (!node || node->IsExpanded())
        return;
    m_treeIndex.Expand(node, pItem->GetDataIndex());
    RebuildPage(pList);
}

void CTreeListDelegate::OnItemCurl(CTreeList* pList, CTreeItem* pItem)
{
    if (!pList || !pItem || !IsAttach(pList))
        return;
    CTreeDataNode* node = GetTreeDataNode(pItem->GetId());
    if (!node || !node->IsExpanded())
        return;
    m_treeIndex.Curl(node, pItem->GetDataIndex());
    // A collapse near the end may leave the page on screen past the last row.
    ClampPageDataIndex(pList);
    RebuildPage(pList);
}

void CTreeListDelegate::RebuildPage(CTreeList* pList)
{
    // Through the list when it holds this source: LoadTreeData(page size, page start) as well,
    // and the list keeps its page start, lays the new rows out and repaints.
    if (pList->GetFrameDelegate() == GetDelegate())
        pList->RefreshData(m_nPageDataIndex);
    else
        LoadTreeData(pList->GetMaxPageItemCount(), m_nPageDataIndex);
}

int CTreeListDelegate::GetTreeId()
{
    return ++m_nTreeId;
}

CTreeDataNode* CTreeListDelegate::GetTreeDataNode(int nId) const
{
    return m_treeIndex.Node(nId);
}

CTreeDataNode* CTreeListDelegate::GetSelectTreeDataNode() const
{
    return GetTreeDataNode(m_nSelectId);
}

CTreeDataNode* CTreeListDelegate::GetMaxExpandedNode() const
{
    return m_treeIndex.MaxExpandedNode();
}

void CTreeListDelegate::GetParentTreeIdSet(std::vector<int>& vecParentId, int nId) const
{
    m_treeIndex.ParentIds(vecParentId, nId);
}

void CTreeListDelegate::ExpandNode(CTreeDataNode* pNode)
{
    m_treeIndex.Expand(pNode);
}

void CTreeListDelegate::CurlNode(CTreeDataNode* pNode)
{
    m_treeIndex.Curl(pNode);
}

CTreeDataNode* CTreeListDelegate::CurlAllNode()
{
    return m_treeIndex.CurlAll();
}

void CTreeListDelegate::Clear()
{
    // A node kept under two ids is deleted once.
    std::set<CTreeDataNode*> nodes;
    for (auto& entry : m_mapTreeNode)
        nodes.insert(entry.second);
    for (CTreeDataNode* node : nodes)
        delete node;
    m_mapTreeNode.clear();
    m_vecShowId.clear();
    m_treeIndex.Invalidate();
}

void CTreeListDelegate::OnTreeDataChanged()
{
    m_treeIndex.Invalidate();
}
