#pragma once
// A paged frame list of tree rows (CTreeItem). Selecting a row that has children through the
// row (a tap, OK) flips it and asks the list's tree data source (ITreeListDelegate) to expand
// or collapse it; the source then builds the page again.
//
// Keys: Up and Down move the selection without going through the rows, so passing over a group
// does not open it (at the first or last row they turn the page); OK clicks the selected row,
// as a tap does. A selection made while a page loads (the list's default selection, a data
// source's SelectByIndex or SetSelectedIndex) only selects the row; it never opens or closes it.
#include "baseui_export.h"
#include "BaseUI/FrameList.h"

class CTreeItem;

class BASEUI_EXPORT CTreeList : public CFrameList
{
    Q_OBJECT
public:
    explicit CTreeList(QWidget* parent = nullptr);
    ~CTreeList() override;

    void OnSelectChange(CListItem* pItem, bool bSelect) override;

    // The first row of the current page with that node id, or null.
    CTreeItem* GetItemById(int nId) const;
    // Its position on the current page, or -1.
    int GetIndexById(int nId) const;
    // False when no row of the current page has that id; else DelItemByIndex(position, bRefresh).
    bool DelItemById(int nId, bool bRefresh = false);

protected:
    bool OnNavigateKey(int nKey) override;
};
