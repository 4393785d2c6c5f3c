#pragma once
// Data sources of the frame lists. IFrameListDelegate and IListItemAction are declared with the
// host list base (host/lists/FrameListInterface.h), which calls them.
//
// A delegate is attached to at most one list. Attaching elsewhere, setting another list, or
// destroying the delegate first resets the old list's row actions and drops the delegate from
// it; a list that dies first detaches itself, so neither side keeps a dead pointer.
#include "baseui_export.h"
#include "FrameListInterface.h"

#include <QPointer>

class CFrameList;
class CFrameListBase;

class BASEUI_EXPORT CFrameListDelegateBase
{
public:
    CFrameListDelegateBase();
    virtual ~CFrameListDelegateBase();

    // Reloads the current page (rounded down to a page start) of a visible attached list.
    virtual void RefreshFrameList();
    virtual IFrameListDelegate* GetDelegate() const = 0;

    // The attached list as a frame list (null when detached or not a frame list).
    CFrameList* GetFrameList() const;
    CFrameListBase* GetAttachedList() const { return m_pFrameList; }
    void SetFrameList(CFrameList* pList);
    void SetPageDataIndex(int nIndex);
    int GetPageDataIndex() const { return m_nPageDataIndex; }

    void Attach(CFrameListBase* pList);
    void Detach(CFrameListBase* pList);
    bool IsAttach(CFrameListBase* pList) const;

    // Deletes the object; true. The static form also takes a null delegate.
    bool Release();
    static bool Release(CFrameListDelegateBase* pDelegate);

protected:
    // Resets the attached list's row actions and drops this delegate from it.
    void ResetAttachedList();

    QPointer<CFrameListBase> m_pFrameList;
    int m_nPageDataIndex = 0;
};

// The default answers of a data source; subclasses add OnLoadData and OnItemAction.
class BASEUI_EXPORT CFrameListDelegate : public CFrameListDelegateBase,
                                         public IFrameListDelegate,
                                         public IListItemAction
{
public:
    CFrameListDelegate();
    ~CFrameListDelegate() override;

    IFrameListDelegate* GetDelegate() const override;
    bool OnLastPage() override;
    bool OnFirstPage() override;
    bool IsFrameListAttach(CFrameListBase* pList) override;
    void OnFrameListDetach(CFrameListBase* pList) override;
    void OnFrameListAttach(CFrameListBase* pList) override;

    // Arithmetic for subclasses: a < 0 gives a = 0, b = min(c, d); a < c leaves both; else, with
    // c and d non-zero and different, a = c - c mod d and b = d - a; otherwise a = 0, b = d.
    static void AdjustDataIndex(int& a, int& b, int c, int d);
};
