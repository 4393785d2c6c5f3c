/*
 * Shows one page of row widgets out of a larger data set and handles paging, selection and layout
 * for it. RefreshData asks the delegate for a page through LoadPage, rows come in through AddItem,
 * and LoadPage then settles the default selection, the geometry and the note. Up and Down move the
 * selection and, at the edge of the page, go through OnNextPage or OnPrePage back to RefreshData.
 * m_listItem holds the rows in display order and m_nSelectIndex is a position in it, or -1 for
 * none, so code that changes one must keep the other in step. A source has to be set with
 * SetDelegate before anything loads.
 */
#include "FrameListBase.h"

#include "AppLog.h"
#include "ListPaging.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPointer>

CFrameListBase::CFrameListBase(QWidget* parent) : QWidget(parent) {}

CFrameListBase::~CFrameListBase()
{
    // The rows die after this body (with QWidget's children) or live on elsewhere: either way
    // they must not call back into this list.
    for (CListItem* item : qAsConst(m_listItem))
        if (item)
            item->SetDelegate(nullptr);
    m_listItem.clear();
    // A data source that outlives the list must not keep pointing at it.
    if (IFrameListDelegate* delegate = m_pDelegate.get()) {
        // Cleared before the detach call, so a source that asks for a refresh from inside it finds
        // nothing to load from.
        m_pDelegate.reset();
        if (delegate->IsFrameListAttach(this))
            delegate->OnFrameListDetach(this);
    }
}

// Swaps the source: the old one is detached, the new one attached, and the pointer stored last.
// While either call runs RefreshData returns false, so a first load has to follow this call.
// Setting the same source again does nothing, and the second argument is ignored.
void CFrameListBase::SetDelegate(IFrameListDelegate* pDelegate, bool)
{
    IFrameListDelegate* old = m_pDelegate.get();
    if (old == pDelegate)
        return;
    // Cleared before the calls: the sources may reset this list while they attach and detach.
    m_pDelegate.reset();
    if (old && old->IsFrameListAttach(this))
        old->OnFrameListDetach(this);
    if (pDelegate) {
        pDelegate->OnFrameListAttach(this);
        m_pDelegate.reset(pDelegate);
    }
}

// Forgets the source without calling it, unlike SetDelegate(nullptr), which tells an attached
// source that it is detached.
void CFrameListBase::ResetDelegate()
{
    m_pDelegate.reset();
}

// Loads the page starting at nDataIndex. True means that the load ran or was queued behind the one
// in progress, not that rows arrived; false means there is no source. Only the latest queued
// request is kept: if the load of 0 asks for 10 and then 20, just 20 is loaded next.
bool CFrameListBase::RefreshData(int nDataIndex)
{
    if (nDataIndex < 0) {
        HOST_WARNING("CFrameListBase::RefreshData: negative data index, loading from 0");
        nDataIndex = 0;
    }
    IFrameListDelegate* delegate = m_pDelegate.get();
    if (!delegate) {
        HOST_LOG(Menu, Info, "CFrameListBase::RefreshData(%d): no data source", nDataIndex);
        return false;
    }
    if (m_bInLoad) {
        // Nested, each load could start the next one without end (and did, until the stack ran out).
        m_nPendingLoad = nDataIndex;
        return true;
    }
    // The source may destroy the list while it loads, so members are read after a load only while
    // this pointer still holds.
    QPointer<CFrameListBase> self(this);
    m_bInLoad = true;
    LoadPage(nDataIndex, delegate);
    // A source that asks again on every load is cut off rather than loaded forever.
    const int kMaxFollowing = 4;
    // Runs the requests made during the load, one after another. At most four follow the first
    // load, so one call makes five loads at the most.
    for (int n = 0; self && m_nPendingLoad >= 0; ++n) {
        const int next = m_nPendingLoad;
        // Taken off before loading, so that a new request from LoadPage can be told from this one,
        // and a request dropped at the limit does not linger for a later refresh.
        m_nPendingLoad = -1;
        if (n == kMaxFollowing) {
            HOST_WARNING("CFrameListBase::RefreshData: every load asks for another; stopped");
            break;
        }
        if (IFrameListDelegate* d = m_pDelegate.get())
            LoadPage(next, d);
    }
    if (self)
        m_bInLoad = false;
    return true;
}

void CFrameListBase::LoadPage(int nDataIndex, IFrameListDelegate* pDelegate)
{
    // Only RefreshData loads, with a source, and under its guard against nesting.
    Q_ASSERT(pDelegate);
    Q_ASSERT(m_bInLoad);
    // Set before the source is called, because AddItem numbers rows from it.
    m_nPageDataIndex = nDataIndex;
    // True only while OnLoadData runs. In that time selection calls set m_bSelectChosen, and
    // ClearContent keeps the page index.
    m_bLoading = true;
    m_bSelectChosen = false;
    QPointer<CFrameListBase> self(this);
    pDelegate->OnLoadData(this, nDataIndex, m_nMaxPageItemCount);
    if (!self)
        return;
    m_bLoading = false;
    // The first row is selected by default only when the load left nothing selected and made no
    // choice of its own. Deliberately selecting nothing during the load counts as a choice.
    if (m_bDefaultSelect && !m_bSelectChosen && m_nSelectIndex < 0 && !m_listItem.isEmpty())
        SelectByIndex(0);
    // Selecting can run code outside the list too, so its existence is checked again.
    if (!self)
        return;
    AdjustChildWidget();
    RefreshNoteLabel();
    update(GetRowsRect());
}

// Loads the page after this one. When there is none the source is asked first: true from
// OnLastPage keeps the current page, otherwise paging wraps to the start. False means no load was
// made, and OnNavigateKey then leaves the selection alone.
bool CFrameListBase::OnNextPage()
{
    const int n = m_nMaxPageItemCount;
    if (n < 1)
        return false;
    int next = ListPaging::NextPageStart(m_nPageDataIndex, m_nTotalDataCount, n);
    if (next < 0) {
        IFrameListDelegate* delegate = m_pDelegate.get();
        if (delegate && delegate->OnLastPage())
            return false;
        next = 0;
    }
    return RefreshData(next);
}

// The counterpart of OnNextPage: before the first page, OnFirstPage may stop the move, otherwise
// paging wraps to the last page, worked out from m_nTotalDataCount.
bool CFrameListBase::OnPrePage()
{
    const int n = m_nMaxPageItemCount;
    if (n < 1)
        return false;
    int pre = ListPaging::PrePageStart(m_nPageDataIndex, n);
    if (pre < 0) {
        IFrameListDelegate* delegate = m_pDelegate.get();
        if (delegate && delegate->OnFirstPage())
            return false;
        pre = ListPaging::LastPageStart(m_nTotalDataCount, n);
    }
    return RefreshData(pre);
}

void CFrameListBase::ResetAction()
{
    for (CListItem* item : qAsConst(m_listItem))
        item->SetAction(nullptr);
}

// Puts a row at the end of the page and makes it a child of this list. All refusals come before
// the first change, so on false the row keeps its parent and its list. With bRefresh false the
// caller has to see to the layout, as LoadPage does after a load.
bool CFrameListBase::AddItem(CListItem* pItem, bool bRefresh)
{
    if (!pItem) {
        HOST_WARNING("CFrameListBase::AddItem: null row");
        return false;
    }
    if (m_listItem.contains(pItem)) {
        HOST_LOG(Menu, Warning, "CFrameListBase::AddItem: row already on the page");
        return false;
    }
    if (m_listItem.size() >= m_nMaxPageItemCount) {
        HOST_LOG(Menu, Warning, "CFrameListBase::AddItem: page full (%d rows)", m_nMaxPageItemCount);
        return false;
    }
    // A row coming from another list leaves it first.
    if (CFrameListBase* other = pItem->GetFrameList())
        other->ForgetItem(pItem);
    if (pItem->parentWidget() != this)
        pItem->setParent(this);
    // A row without a data index takes its place in the page.
    if (pItem->GetDataIndex() < 0)
        pItem->m_nDataIndex = m_nPageDataIndex + m_listItem.size();
    // Appended after the numbering above, which counts the rows already there: on a page starting
    // at 20 with three rows, the new row gets 23.
    m_listItem.append(pItem);
    pItem->SetDelegate(this);
    if (pItem->IsSelected()) {
        // The page has one selected row at most: a row that comes in selected keeps it only
        // when nothing else is.
        if (m_nSelectIndex < 0)
            m_nSelectIndex = m_listItem.size() - 1;
        else
            pItem->SetSelected(false);
    }
    // Needed because Qt hides a widget when its parent changes, and DetachItem hides rows too.
    pItem->show();
    OnDataIndexChange(pItem);
    if (bRefresh) {
        AdjustChildWidget();
        RefreshNoteLabel();
        update(GetRowsRect());
    }
    return true;
}

// The row is hidden but not released, and its parent is not changed here: while it remains a child
// of this list, it is deleted with it.
void CFrameListBase::DetachItem(CListItem* pItem)
{
    pItem->SetDelegate(nullptr);
    pItem->hide();
}

// Takes the rows off the page without releasing them; the total count and page index stay, unlike
// in ClearContent.
void CFrameListBase::DetachAllItem(bool bRefresh)
{
    // Rows are handled from a copy after the page is emptied, so calls back into the list
    // meanwhile find no rows and no selection.
    const QList<CListItem*> items = m_listItem;
    m_listItem.clear();
    m_nSelectIndex = -1;
    for (CListItem* item : items)
        DetachItem(item);
    if (bRefresh) {
        RefreshNoteLabel();
        update(GetRowsRect());
    }
}

// Releases every row and resets the total. The total is set directly, so OnDataCountChange is not
// called; OnClearContent is the notice for this case.
void CFrameListBase::ClearContent(bool bRefresh)
{
    // With the page emptied first, a row that reaches ForgetItem while being released is no longer
    // found, and the loop over the copy is not disturbed.
    const QList<CListItem*> items = m_listItem;
    m_listItem.clear();
    m_nSelectIndex = -1;
    for (CListItem* item : items)
        item->Release();
    m_nTotalDataCount = 0;
    // A data source clearing the page it is loading keeps the page it was asked for.
    if (!m_bLoading)
        m_nPageDataIndex = 0;
    OnClearContent();
    RefreshNoteLabel();
    if (bRefresh) {
        AdjustChildWidget();
        update(GetRowsRect());
    }
}

// Releases the row, so the caller must not use it afterwards. The total count and the data indices
// of the other rows stay as they were.
bool CFrameListBase::DelItemByIndex(int nIndex, bool bRefresh)
{
    if (nIndex < 0 || nIndex >= m_listItem.size()) {
        HOST_LOG(Menu, Warning, "CFrameListBase::DelItemByIndex: no row at %d (%d on the page)", nIndex,
                 int(m_listItem.size()));
        return false;
    }
    CListItem* item = m_listItem.at(nIndex);
    item->Release(); // leaves the page through ForgetItem
    if (bRefresh) {
        AdjustChildWidget();
        RefreshNoteLabel();
        update(GetRowsRect());
    }
    return true;
}

bool CFrameListBase::DelItemByDataIndex(int nDataIndex, bool bRefresh)
{
    const int index = GetIndexByDataIndex(nDataIndex);
    if (index < 0) {
        HOST_LOG(Menu, Warning, "CFrameListBase::DelItemByDataIndex: no row of data index %d on the page", nDataIndex);
        return false;
    }
    return DelItemByIndex(index, bRefresh);
}

// Takes a row off the page without releasing or hiding it, and keeps the selection on the same
// row: with row 3 selected, removing row 1 makes it 2, and removing row 3 itself makes it -1. A
// row not on the page is ignored.
void CFrameListBase::ForgetItem(CListItem* pItem)
{
    const int index = m_listItem.indexOf(pItem);
    if (index < 0)
        return;
    m_listItem.removeAt(index);
    if (m_nSelectIndex == index)
        m_nSelectIndex = -1;
    else if (m_nSelectIndex > index)
        --m_nSelectIndex;
    pItem->SetDelegate(nullptr);
    update(GetRowsRect());
}

void CFrameListBase::OnDataIndexChange(CListItem*) {}

// Applies a selection change to a row. Selecting goes through SetSelectedIndex, which clears the
// other rows, and then calls OnSelectItem; deselecting does not call it. A row that is not on this
// page just takes the new state.
void CFrameListBase::OnSelectChange(CListItem* pItem, bool bSelect)
{
    const int index = GetIndexByItem(pItem);
    if (index < 0) {
        if (pItem)
            pItem->SetSelected(bSelect);
        return;
    }
    if (bSelect) {
        SetSelectedIndex(index);
        OnSelectItem();
    } else {
        if (m_nSelectIndex == index)
            m_nSelectIndex = -1;
        if (m_bLoading)
            m_bSelectChosen = true;
        // The row repaints its own band.
        pItem->SetSelected(false);
    }
}

void CFrameListBase::GetContentPos(int& nLeft, int& nRight)
{
    nLeft = m_nContentLeft;
    nRight = m_nContentRight;
}

// Lays out the rows and gives the note label the same area inside the margins. Widths and heights
// are held at 0 when the margins exceed the widget.
void CFrameListBase::AdjustChildWidget()
{
    const int width = qMax(0, this->width() - m_nLeftMargin - m_nRightMargin);
    if (m_pNoteLabel)
        m_pNoteLabel->setGeometry(m_nLeftMargin, m_nTopMargin, width, qMax(0, height() - m_nTopMargin));
    AdjustChildItem(m_nLeftMargin, m_nTopMargin, width);
}

void CFrameListBase::RefreshNoteLabel()
{
    if (!m_pNoteLabel)
        return;
    const bool show = m_listItem.isEmpty() && !m_strNote.isEmpty();
    m_pNoteLabel->setVisible(show);
    if (show)
        m_pNoteLabel->raise();
}

void CFrameListBase::OnDataCountChange() {}

void CFrameListBase::OnClearContent() {}

void CFrameListBase::OnSelectItem()
{
    // The rows whose selection changed have asked for their own repaint already.
}

std::string CFrameListBase::GetSelectBg(int)
{
    return std::string();
}

std::string CFrameListBase::GetClickBg(int)
{
    return std::string();
}

// Records the size of the whole data set for paging. It loads nothing, and OnDataCountChange is
// called even when the count is the same.
void CFrameListBase::SetTotalDataCount(int nCount)
{
    if (nCount < 0) {
        HOST_WARNING("CFrameListBase::SetTotalDataCount: negative count, using 0");
        nCount = 0;
    }
    m_nTotalDataCount = nCount;
    OnDataCountChange();
}

// A negative count keeps the old value. Zero turns paging off and makes AddItem refuse every row;
// a lower count does not remove rows already on the page.
void CFrameListBase::SetMaxPageItemCount(int nCount)
{
    if (nCount < 0) {
        HOST_WARNING("CFrameListBase::SetMaxPageItemCount: negative count ignored");
        return;
    }
    m_nMaxPageItemCount = nCount;
}

CListItem* CFrameListBase::GetItemByIndex(int nIndex) const
{
    return (nIndex >= 0 && nIndex < m_listItem.size()) ? m_listItem.at(nIndex) : nullptr;
}

CListItem* CFrameListBase::GetItemByDataIndex(int nDataIndex) const
{
    return GetItemByIndex(GetIndexByDataIndex(nDataIndex));
}

// Compares the rows' own data indices, since a row may arrive with one that does not follow from
// its position. With duplicates the first row wins.
int CFrameListBase::GetIndexByDataIndex(int nDataIndex) const
{
    if (nDataIndex < 0)
        return -1;
    for (int i = 0; i < m_listItem.size(); ++i)
        if (m_listItem.at(i)->GetDataIndex() == nDataIndex)
            return i;
    return -1;
}

int CFrameListBase::GetIndexByItem(const CListItem* pItem) const
{
    return pItem ? m_listItem.indexOf(const_cast<CListItem*>(pItem)) : -1;
}

// An index of -1 is the quiet way to clear the selection; other indices without a row clear it
// too, but are logged.
void CFrameListBase::SelectByIndex(int nIndex)
{
    CListItem* item = GetItemByIndex(nIndex);
    if (!item) {
        if (nIndex != -1)
            HOST_LOG(Menu, Info, "CFrameListBase::SelectByIndex: no row at %d, selecting nothing", nIndex);
        SetSelectedIndex(-1);
        return;
    }
    if (m_bLoading)
        m_bSelectChosen = true;
    item->SetSelect(true);
}

void CFrameListBase::SelectByDataIndex(int nDataIndex)
{
    SelectByIndex(GetIndexByDataIndex(nDataIndex));
}

// Sets the selection and every row's state to match, without calling OnSelectItem.
void CFrameListBase::SetSelectedIndex(int nIndex)
{
    if (nIndex < -1 || nIndex >= m_listItem.size()) {
        HOST_LOG(Menu, Info, "CFrameListBase::SetSelectedIndex: no row at %d, selecting nothing", nIndex);
        nIndex = -1;
    }
    if (m_bLoading)
        m_bSelectChosen = true;
    m_nSelectIndex = nIndex;
    // Only the rows whose state changes repaint: the one selected before and the one selected now.
    for (int i = 0; i < m_listItem.size(); ++i)
        m_listItem.at(i)->SetSelected(i == nIndex);
}

// Only stores the insets; nothing is laid out or repainted here.
void CFrameListBase::SetContentPos(int nLeft, int nRight)
{
    if (nLeft < 0 || nRight < 0) {
        HOST_WARNING("CFrameListBase::SetContentPos: negative inset, using 0");
        nLeft = qMax(0, nLeft);
        nRight = qMax(0, nRight);
    }
    m_nContentLeft = nLeft;
    m_nContentRight = nRight;
}

void CFrameListBase::SetItemSpace(int nSpace)
{
    if (nSpace < 0) {
        HOST_WARNING("CFrameListBase::SetItemSpace: negative space, using 0");
        nSpace = 0;
    }
    m_nItemSpace = nSpace;
}

void CFrameListBase::SetFrameMargin(int nLeft, int nTop, int nRight)
{
    m_nLeftMargin = qMax(0, nLeft);
    m_nTopMargin = qMax(0, nTop);
    m_nRightMargin = qMax(0, nRight);
    AdjustChildWidget();
}

// The band spans the full width of the list, margins included; only its top and height come from
// the row.
QRect CFrameListBase::GetItemBackgroundRect(const CListItem* pItem) const
{
    return pItem ? QRect(0, pItem->y(), width(), pItem->height()) : QRect();
}

// Stacks the rows from nTop. The share is worked out from the page's capacity, not the rows
// present, so a partly filled page keeps its row height. With height 500, top 20, six rows and
// space 4 it is (500 - 20 - 20) / 6 = 76, and the 4 pixels left over stay at the bottom.
void CFrameListBase::AdjustChildItem(int nLeft, int nTop, int nWidth)
{
    const int n = m_nMaxPageItemCount;
    const int space = m_nItemSpace;
    int share = 0;
    if (n >= 1)
        share = qMax(0, (height() - nTop - (n - 1) * space) / n);
    int y = nTop;
    for (CListItem* item : qAsConst(m_listItem)) {
        // Equal minimum and maximum heights mark a row of fixed height, which keeps it instead of
        // taking the share.
        const bool fixed = item->minimumHeight() == item->maximumHeight();
        const int h = fixed ? item->maximumHeight() : share;
        item->setGeometry(nLeft, y, qMax(0, nWidth), h);
        y += h + space;
    }
}

// The label is made with the first non-empty note and kept from then on. It starts hidden, as
// RefreshNoteLabel decides when it shows: only on an empty page with a text.
void CFrameListBase::SetNote(const QString& strNote)
{
    m_strNote = strNote;
    if (!m_pNoteLabel && !strNote.isEmpty()) {
        m_pNoteLabel = new QLabel(this);
        m_pNoteLabel->setAlignment(Qt::AlignCenter);
        m_pNoteLabel->setWordWrap(true);
        m_pNoteLabel->hide();
    }
    if (m_pNoteLabel)
        m_pNoteLabel->setText(strNote);
    AdjustChildWidget();
    RefreshNoteLabel();
}

// With nothing selected, Up starts at the last row and Down at the first. Past an edge the page
// turns, and Up counts the rows afresh because the new page may be shorter. On a page with rows
// both keys count as handled even when the selection cannot move.
bool CFrameListBase::OnNavigateKey(int nKey)
{
    if (nKey != Qt::Key_Up && nKey != Qt::Key_Down)
        return false;
    const int count = m_listItem.size();
    if (count == 0)
        return false;
    const int sel = m_nSelectIndex;
    if (nKey == Qt::Key_Up) {
        if (sel > 0)
            SelectByIndex(sel - 1);
        else if (sel < 0)
            SelectByIndex(count - 1);
        else if (OnPrePage())
            SelectByIndex(m_listItem.size() - 1);
    } else {
        if (sel < 0)
            SelectByIndex(0);
        else if (sel + 1 < count)
            SelectByIndex(sel + 1);
        else if (OnNextPage())
            SelectByIndex(0);
    }
    return true;
}

// Lets another widget's arrow keys drive the list once the list is installed as its event filter;
// a handled key does not reach that widget.
bool CFrameListBase::eventFilter(QObject* pObject, QEvent* pEvent)
{
    if (pEvent && pEvent->type() == QEvent::KeyPress && OnNavigateKey(static_cast<QKeyEvent*>(pEvent)->key()))
        return true;
    return QWidget::eventFilter(pObject, pEvent);
}

void CFrameListBase::keyPressEvent(QKeyEvent* pEvent)
{
    if (OnNavigateKey(pEvent->key()))
        pEvent->accept();
    else
        QWidget::keyPressEvent(pEvent);
}

// The shared row height depends on the height of the list, so each resize lays the rows out again.
void CFrameListBase::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    AdjustChildWidget();
}
