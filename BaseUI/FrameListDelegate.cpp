/*
 * Keeps the link between a data source and the one list it feeds, from whichever side the change
 * starts. SetFrameList and RefreshFrameList act on the list, while the OnFrameList... callbacks
 * only record what it reports. Both directions share m_pFrameList, so it is updated before calls
 * that may lead back here.
 */
#include "BaseUI/FrameListDelegate.h"

#include "BaseUI/FrameList.h"
#include "AppLog.h"

#include <algorithm>

CFrameListDelegateBase::CFrameListDelegateBase() = default;

CFrameListDelegateBase::~CFrameListDelegateBase()
{
    // GetDelegate() is pure and the derived part is gone: the list is reset by pointer.
    if (CFrameListBase* list = m_pFrameList) {
        // Cleared first, so a detach reported from inside ResetDelegate finds nothing left to do.
        // After ~CFrameListDelegate the pointer is already null and this block is skipped.
        m_pFrameList = nullptr;
        list->ResetAction();
        list->ResetDelegate();
    }
}

void CFrameListDelegateBase::ResetAttachedList()
{
    // The local copy keeps the list reachable for both calls even if m_pFrameList is cleared by a
    // Detach in between.
    if (CFrameListBase* list = m_pFrameList) {
        list->ResetAction();
        list->ResetDelegate();
    }
}

CFrameList* CFrameListDelegateBase::GetFrameList() const
{
    return qobject_cast<CFrameList*>(m_pFrameList.data());
}

void CFrameListDelegateBase::SetFrameList(CFrameList* pList)
{
    if (pList == m_pFrameList.data())
        return;
    ResetAttachedList();
    // Stored before SetDelegate, so an Attach arriving from inside that call sees the same list
    // and returns early. The comparison below avoids handing over a delegate the list already has.
    m_pFrameList = pList;
    if (pList && pList->GetFrameDelegate() != GetDelegate())
        pList->SetDelegate(GetDelegate(), false);
}

void CFrameListDelegateBase::SetPageDataIndex(int nIndex)
{
    if (nIndex < 0) {
        HOST_WARNING("CFrameListDelegateBase::SetPageDataIndex: negative index, using 0");
        nIndex = 0;
    }
    m_nPageDataIndex = nIndex;
}

void CFrameListDelegateBase::Attach(CFrameListBase* pList)
{
    if (!pList)
        return;
    // Re-attaching the same list must not reset it: it is taking this delegate right now.
    if (pList == m_pFrameList.data())
        return;
    CFrameListBase* old = m_pFrameList;
    // The old list is reset only while it still holds this delegate; one that has since taken
    // another keeps it.
    if (old && old->GetFrameDelegate() == GetDelegate()) {
        old->ResetAction();
        old->ResetDelegate();
    }
    m_pFrameList = pList;
}

void CFrameListDelegateBase::Detach(CFrameListBase* pList)
{
    // A late detach from a former list does not match and leaves the current link alone.
    if (pList && pList == m_pFrameList.data())
        m_pFrameList = nullptr;
}

bool CFrameListDelegateBase::IsAttach(CFrameListBase* pList) const
{
    return pList && pList == m_pFrameList.data();
}

void CFrameListDelegateBase::RefreshFrameList()
{
    CFrameListBase* list = m_pFrameList;
    if (!list || !list->isVisible())
        return;
    const int n = list->GetMaxPageItemCount();
    // With 10 items per page, index 23 is stored as 20. The test also keeps a page size of 0 out
    // of the modulo.
    if (n >= 1)
        m_nPageDataIndex -= m_nPageDataIndex % n;
    list->RefreshData(m_nPageDataIndex);
}

bool CFrameListDelegateBase::Release()
{
    // The object must come from new, and the caller must not touch it afterwards.
    delete this;
    return true;
}

bool CFrameListDelegateBase::Release(CFrameListDelegateBase* pDelegate)
{
    delete pDelegate;
    return true;
}

CFrameListDelegate::CFrameListDelegate() = default;

CFrameListDelegate::~CFrameListDelegate()
{
    // Here GetDelegate() still answers, so the list is reset only if it holds this delegate.
    if (CFrameListBase* list = m_pFrameList) {
        m_pFrameList = nullptr;
        list->ResetAction();
        if (list->GetFrameDelegate() == static_cast<IFrameListDelegate*>(this))
            list->ResetDelegate();
    }
}

IFrameListDelegate* CFrameListDelegate::GetDelegate() const
{
    return const_cast<CFrameListDelegate*>(this);
}

bool CFrameListDelegate::OnLastPage()
{
    return false;
}

bool CFrameListDelegate::OnFirstPage()
{
    return false;
}

bool CFrameListDelegate::IsFrameListAttach(CFrameListBase* pList)
{
    return IsAttach(pList);
}

void CFrameListDelegate::OnFrameListDetach(CFrameListBase* pList)
{
    Detach(pList);
}

void CFrameListDelegate::OnFrameListAttach(CFrameListBase* pList)
{
    // Only another list is reset: the one attaching now must keep this delegate.
    if (m_pFrameList && m_pFrameList.data() != pList)
        SetFrameList(nullptr);
    // The old link is null by now, so Attach just stores the pointer; a null pList leaves the
    // delegate detached.
    Attach(pList);
}

void CFrameListDelegate::AdjustDataIndex(int& a, int& b, int c, int d)
{
    if (a < 0) {
        a = 0;
        b = std::min(c, d);
    } else if (a < c) {
        // already inside
    } else if (c != 0 && d != 0 && c != d) {
        const int r = c % d;
        a = c - r;
        b = d - a;
    } else {
        a = 0;
        b = d;
    }
}
