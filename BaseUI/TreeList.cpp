#include "BaseUI/TreeList.h"

#include "BaseUI/TreeItem.h"
#include "BaseUI/TreeListDelegate.h"
#include "AppLog.h"

#include <QPointer>

CTreeList::CTreeList(QWidget* parent) : CFrameList(parent) {}

CTreeList::~CTreeList() = default;

void CTreeList::OnSelectChange(CListItem* pItem, bool bSelect)
{
    CFrameList::OnSelectChange(pItem, bSelect);
    auto* item = qobject_cast<CTreeItem*>(pItem);
    // A selection made while a page loads (the list's default selection, the source marking its
    // row) only selects: flipping there would build the page again from inside its own load.
    if (!bSelect || !item || !item->IsHadChildren() || IsLoadingPage())
        return;
    item->SetExpand(!item->IsExpand());
    // Every source of a tree list is a tree source; another kind only gets the selection.
    auto* source = dynamic_cast<ITreeListDelegate*>(GetFrameDelegate());
    if (!source) {
        if (GetFrameDelegate())
            HOST_LOG(Menu, Warning, "CTreeList::OnSelectChange: the data source is not a tree data source");
        return;
    }
    // The source builds the page again (the row may go with it): the row of the node pressed stays
    // selected, so that the next Down goes on from it, whether or not the source selects it.
    const int id = item->GetId();
    QPointer<CTreeList> self(this);
    if (item->IsExpand())
        source->OnItemExpand(this, item);
    else
        source->OnItemCurl(this, item);
    if (self && GetSelectIndex() < 0) {
        const int index = GetIndexById(id);
        if (index >= 0)
            SetSelectedIndex(index); // not SelectByIndex: that would open or close the group again
    }
}

CTreeItem* CTreeList::GetItemById(int nId) const
{
    const int index = GetIndexById(nId);
    return index < 0 ? nullptr : qobject_cast<CTreeItem*>(GetItemByIndex(index));
}

int CTreeList::GetIndexById(int nId) const
{
    const QList<CListItem*> items = GetListItem();
    for (int i = 0; i < items.size(); ++i) {
        auto* item = qobject_cast<CTreeItem*>(items.at(i));
        // Rows that are not tree rows are skipped but still count in the position returned.
        if (item && item->GetId() == nId)
            return i;
    }
    return -1;
}

bool CTreeList::DelItemById(int nId, bool bRefresh)
{
    const int index = GetIndexById(nId);
    if (index < 0) {
        HOST_LOG(Menu, Info, "CTreeList::DelItemById: no row of node %d on the page", nId);
        return false;
    }
    return DelItemByIndex(index, bRefresh);
}

bool CTreeList::OnNavigateKey(int nKey)
{
    const int count = GetTotalItemCount();
    if (nKey == Qt::Key_Return) {
        CListItem* item = GetSelectItem();
        if (!item)
            return false;
        item->DoAction(LIST_ITEM_ACTION_CLICK); // may rebuild the page: nothing after it
        return true;
    }
    if ((nKey != Qt::Key_Up && nKey != Qt::Key_Down) || count == 0)
        return false;
    const int sel = GetSelectIndex();
    if (nKey == Qt::Key_Up) {
        // Up from row 2 selects row 1, and with nothing selected it takes the last row. From row 0
        // the selection moves only if the page turned, and the count is read again because the new
        // page may be shorter.
        if (sel > 0)
            SetSelectedIndex(sel - 1);
        else if (sel < 0)
            SetSelectedIndex(count - 1);
        else if (OnPrePage())
            SetSelectedIndex(GetTotalItemCount() - 1);
    } else {
        if (sel < 0)
            SetSelectedIndex(0);
        else if (sel + 1 < count)
            SetSelectedIndex(sel + 1);
        else if (OnNextPage())
            SetSelectedIndex(0);
    }
    // The key counts as handled even when no page could be turned.
    return true;
}
