#pragma once
// Data sources of a tree list. ITreeListDelegate is what the tree list asks of its source;
// CTreeListDelegate keeps every node by id and the ids of the shown nodes in display order,
// and turns expand and collapse requests into changes of that order (CTreeNodeIndex does the
// work, so a toggle costs about the rows that change, whatever the size of the tree).
//
// A concrete source derives from CTreeListDelegate, creates the nodes (ids from GetTreeId()),
// puts them into m_mapTreeNode, the first shown ids (say the top level) into m_vecShowId, and
// builds the rows of a page from m_vecShowId in LoadTreeData. A source that edits the two
// containers in place without changing their sizes calls OnTreeDataChanged().
#include "baseui_export.h"
#include "BaseUI/FrameListDelegate.h"
#include "BaseUI/TreeModel.h"
#include "FrameListBase.h"

#include <map>
#include <vector>

class CTreeItem;
class CTreeList;

class BASEUI_EXPORT ITreeListDelegate : public IFrameListDelegate
{
public:
    ~ITreeListDelegate() override {}
    virtual void OnItemExpand(CTreeList* pList, CTreeItem* pItem) = 0;
    // Collapse.
    virtual void OnItemCurl(CTreeList* pList, CTreeItem* pItem) = 0;
};

class BASEUI_EXPORT CTreeListDelegate : public CFrameListDelegateBase, public IListItemAction, public ITreeListDelegate
{
public:
    CTreeListDelegate();
    ~CTreeListDelegate() override;

    IFrameListDelegate* GetDelegate() const override;
    // Filled by the derived source as it sees fit (its nodes, say); the library never calls it.
    virtual void InitTreeData() = 0;

    bool OnLastPage() override;
    bool OnFirstPage() override;
    bool IsFrameListAttach(CFrameListBase* pList) override;
    void OnFrameListDetach(CFrameListBase* pList) override;
    void OnFrameListAttach(CFrameListBase* pList) override;
    void OnLoadData(CFrameListBase* pList, int nDataIndex, int nDataCount) override;
    // A click (1) of a row of the attached list: that node becomes the selected one and its row
    // is selected through the row, which expands or collapses it (CTreeList::OnSelectChange).
    void OnItemAction(CFrameListBase* pList, CListItem* pItem, int nAction) override;
    void OnItemExpand(CTreeList* pList, CTreeItem* pItem) override;
    void OnItemCurl(CTreeList* pList, CTreeItem* pItem) override;
    // Builds the rows of the page that begins at data index nDataIndex, at most nCount of them,
    // from m_vecShowId into the attached list.
    virtual void LoadTreeData(int nCount, int nDataIndex) = 0;

    // The next id: one more than the last handed out (the first is 1); Clear() does not restart it.
    int GetTreeId();
    CTreeDataNode* GetTreeDataNode(int nId) const;
    CTreeDataNode* GetSelectTreeDataNode() const;
    int GetSelectId() const { return m_nSelectId; }
    CTreeDataNode* GetMaxExpandedNode() const;
    // Appends the parent id of the node, its parent's parent id ... up to the top level.
    void GetParentTreeIdSet(std::vector<int>& vecParentId, int nId) const;

    void ExpandNode(CTreeDataNode* pNode);
    void CurlNode(CTreeDataNode* pNode);
    CTreeDataNode* CurlAllNode();

    // Deletes every node and empties the shown ids; the last id and the selected id stay.
    void Clear();
    // After an in-place edit of m_mapTreeNode or m_vecShowId that kept both sizes.
    void OnTreeDataChanged();

    const std::vector<int>& GetShowIds() const { return m_vecShowId; }
    int GetShowCount() const { return int(m_vecShowId.size()); }

protected:
    int m_nSelectId = 0;
    std::vector<int> m_vecShowId;
    std::map<int, CTreeDataNode*> m_mapTreeNode;
    int m_nTreeId = 0;
    CTreeNodeIndex m_treeIndex;

private:
    // The page start after the shown ids changed: still a page that has rows.
    void ClampPageDataIndex(CTreeList* pList);
    // The current page built again after an expand or a collapse.
    void RebuildPage(CTreeList* pList);
};
