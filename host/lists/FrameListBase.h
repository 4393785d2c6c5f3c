#pragma once
// The paged list of the host. It holds only the rows of the page on screen and asks its data
// source (IFrameListDelegate) for a page at a time; it is the IListItemDelegate of its rows.
//
// Choices of this list:
// - Paging past the last page (or before the first) first asks the data source's OnLastPage()
//   (OnFirstPage()); when the hook returns false the list wraps around to the first (last) page,
//   as a phone list does. With a single page that reloads the same page.
// - AdjustChildItem stacks the rows from the top, separated by the item space. A row of fixed
//   height (setFixedHeight) keeps it; any other row gets an equal share of the list's height
//   below the content top for the page's max item count.
// - The note label is made by SetNote and shown, centred over the content, while the page has
//   no row; without a note text (the default) nothing is shown.
// - SetDefaultSelect(true): after a load the first row is selected unless the data source made
//   a selection of its own during the load (SelectByIndex(-1) included).
// - A load never runs inside another: RefreshData asked for while a page loads (by its data
//   source, or by a row's selection during the load) runs once that load is done.
// - The boolean of AddItem, DetachAllItem, ClearContent and DelItem* asks for an immediate
//   relayout and repaint; a data source filling a page passes false, the load lays out at its end.
// - Up and Down move the selection; at the top (bottom) row they turn to the previous (next)
//   page and select its last (first) row. OnNavigateKey is the place to change that.
#include "FrameListInterface.h"
#include "InterfaceGuard.h"
#include "ListItem.h"

#include <QList>
#include <QPointer>
#include <QWidget>
#include <string>

class QLabel;

class CFrameListBase : public QWidget, public IListItemDelegate
{
    Q_OBJECT
public:
    explicit CFrameListBase(QWidget* parent = nullptr);
    ~CFrameListBase() override;

    // Data source. The flag is not used. Setting one detaches the old source first.
    void SetDelegate(IFrameListDelegate* pDelegate, bool bReserved = false);
    IFrameListDelegate* GetFrameDelegate() const { return m_pDelegate.get(); }
    // Forgets the data source without telling it (it is detaching itself).
    void ResetDelegate();

    // Asks the data source for the page that begins at nDataIndex; false without one.
    bool RefreshData(int nDataIndex);
    // Turn one page; false when nothing was loaded (no page size, or the hook took over).
    bool OnNextPage();
    bool OnPrePage();

    virtual void ResetAction();
    // Adds a row at the end of the current page; false for a null row, a row already on the
    // page, or a full page.
    virtual bool AddItem(CListItem* pItem, bool bRefresh = false);
    // Deletes every row of the page (later, see CListItem::Release); the data count becomes 0.
    virtual void ClearContent(bool bRefresh = false);
    virtual bool DelItemByIndex(int nIndex, bool bRefresh = false);
    virtual bool DelItemByDataIndex(int nDataIndex, bool bRefresh = false);
    // Takes all rows off the page without deleting them; they are hidden and keep their parent.
    void DetachAllItem(bool bRefresh = false);

    void OnDataIndexChange(CListItem* pItem) override;
    void OnSelectChange(CListItem* pItem, bool bSelect) override;
    void GetContentPos(int& nLeft, int& nRight) override;
    virtual void AdjustChildWidget();
    // Where the list paints a row's backgrounds (selected, pressed): what a row's change of state
    // repaints of the list. The row's band across the whole list unless a list says otherwise.
    virtual QRect GetItemBackgroundRect(const CListItem* pItem) const;
    // What a change of the page's rows repaints of the list: all of it unless a list keeps a part
    // the rows never reach (a page column) out of it.
    virtual QRect GetRowsRect() const { return rect(); }
    virtual void RefreshNoteLabel();
    virtual void OnDataCountChange();
    virtual void OnClearContent();
    virtual void OnSelectItem();
    std::string GetSelectBg(int nDataIndex) override;
    std::string GetClickBg(int nDataIndex) override;

    void SetTotalDataCount(int nCount);
    int GetTotalDataCount() const { return m_nTotalDataCount; }
    void SetMaxPageItemCount(int nCount);
    int GetMaxPageItemCount() const { return m_nMaxPageItemCount; }
    // Data index at which the page on screen was asked for.
    int GetPageDataIndex() const { return m_nPageDataIndex; }

    int GetTotalItemCount() const { return m_listItem.size(); }
    QList<CListItem*> GetListItem() const { return m_listItem; }
    CListItem* GetItemByIndex(int nIndex) const;
    CListItem* GetItemByDataIndex(int nDataIndex) const;
    int GetIndexByDataIndex(int nDataIndex) const;
    int GetIndexByItem(const CListItem* pItem) const;

    // Selection through the row (its SetSelect), then OnSelectItem; -1 selects nothing.
    void SelectByIndex(int nIndex);
    void SelectByDataIndex(int nDataIndex);
    // Marks the selection on the rows without going through them; -1 selects nothing.
    void SetSelectedIndex(int nIndex);
    int GetSelectIndex() const { return m_nSelectIndex; }
    CListItem* GetSelectItem() const { return GetItemByIndex(m_nSelectIndex); }
    void SetDefaultSelect(bool bDefault) { m_bDefaultSelect = bDefault; }
    bool IsDefaultSelect() const { return m_bDefaultSelect; }

    void SetContentPos(int nLeft, int nRight);
    void SetItemSpace(int nSpace);
    int GetItemSpace() const { return m_nItemSpace; }
    void SetFrameMargin(int nLeft, int nTop, int nRight);
    void AdjustChildItem(int nLeft, int nTop, int nWidth);

    void SetNote(const QString& strNote);
    QString GetNote() const { return m_strNote; }

    // Key filter for the page that owns the list: Up and Down (see OnNavigateKey).
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;

protected:
    // True from the start of a load to its end, the default selection included.
    bool IsLoadingPage() const { return m_bInLoad; }
    // Up and Down: see the notes at the top. True when the key was used.
    virtual bool OnNavigateKey(int nKey);

    void keyPressEvent(QKeyEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;

    QLabel* m_pNoteLabel = nullptr;
    int m_nLeftMargin = 0;
    int m_nTopMargin = 0;
    int m_nRightMargin = 0;
    int m_nItemSpace = 0;
    int m_nContentLeft = 0;
    int m_nContentRight = 0;

private:
    friend class CListItem;
    // A row that leaves on its own (Release, destructor).
    void ForgetItem(CListItem* pItem);
    void DetachItem(CListItem* pItem);

    CInterfaceGuard<IFrameListDelegate> m_pDelegate;
    QList<CListItem*> m_listItem;
    QString m_strNote;
    int m_nTotalDataCount = 0;
    int m_nMaxPageItemCount = 7;
    int m_nPageDataIndex = 0;
    int m_nSelectIndex = -1;
    bool m_bDefaultSelect = false;
    bool m_bLoading = false;
    bool m_bSelectChosen = false;
    bool m_bInLoad = false;
    int m_nPendingLoad = -1; // a load asked for during a load
    void LoadPage(int nDataIndex, IFrameListDelegate* pDelegate);
};
