#pragma once
// The two interfaces through which a paged list talks to its data source and its rows to their
// action sink. They live with the list base because the base calls them; the library's delegate
// classes (BaseUI/FrameListDelegate.h) implement them.

class CFrameListBase;
class CListItem;

// Data source of a paged list.
class IFrameListDelegate
{
public:
    virtual ~IFrameListDelegate() {}
    // Paging past the last / before the first page: true when the delegate took care of it,
    // false lets the list do its default (wrap around).
    virtual bool OnLastPage() = 0;
    virtual bool OnFirstPage() = 0;
    // The list needs at most nDataCount rows from data index nDataIndex.
    virtual void OnLoadData(CFrameListBase* pList, int nDataIndex, int nDataCount) = 0;
    virtual bool IsFrameListAttach(CFrameListBase* pList) = 0;
    virtual void OnFrameListDetach(CFrameListBase* pList) = 0;
    virtual void OnFrameListAttach(CFrameListBase* pList) = 0;
};

// Action codes a row reports to its sink.
enum LIST_ITEM_ACTION {
    LIST_ITEM_ACTION_CLICK = 1,
    LIST_ITEM_ACTION_CHECK = 2,
    LIST_ITEM_ACTION_DETAIL = 3,
};

// Receives the actions of the rows of a list.
class IListItemAction
{
public:
    virtual ~IListItemAction() {}
    virtual void OnItemAction(CFrameListBase* pList, CListItem* pItem, int nAction) = 0;
};
