/*
 * Turns the paged grid into a vertical list of one column and adds its own row movement, row
 * backgrounds and a way back to the row left last. Page changes made here go through
 * showPageIndex, which takes the page counted from 0 as m_nCurrentPage holds it; ShowPage converts
 * from numbers counted from 1. A change of the current row arrives in OnCurrentItemChange, which
 * remembers the row that was left for RollackPreItem.
 */
#include "SwitchPageList.h"

#include "ListPaging.h"

#include <QKeyEvent>
#include <QStyledItemDelegate>

CSwitchPageList::CSwitchPageList(QWidget* parent) : CSwitchPageListView(parent)
{
    setViewMode(QListView::ListMode);
    setFlow(QListView::TopToBottom);
    setWrapping(false);
    setItemDelegate(new QStyledItemDelegate(this));
    // The current row shows its background picture, not the selection colour.
    QPalette pal = palette();
    pal.setBrush(QPalette::All, QPalette::Highlight, Qt::transparent);
    pal.setBrush(QPalette::All, QPalette::HighlightedText, Qt::white);
    setPalette(pal);
    // The slot is virtual, so an override in a derived list is reached through this same
    // connection.
    connect(this, &QListWidget::currentItemChanged, this, &CSwitchPageList::OnCurrentItemChange);
    CSwitchPageListView::setMatrixGrid(1, 7);
}

CSwitchPageList::~CSwitchPageList() = default;

void CSwitchPageList::Reset()
{
    // With signals blocked, clear() does not reach OnCurrentItemChange, which would handle rows
    // that are being deleted and record one as the previous row.
    const QSignalBlocker block(this);
    clear();
    m_nCurrentPage = 0;
    m_bBgSwitch = true;
    m_iPreItemIndex = -1;
}

// Going back is itself a row change, so a second call returns to the row just left: after a move
// from 2 to 5 the first call selects 2 and stores 5. The range check covers rows removed since.
void CSwitchPageList::RollackPreItem()
{
    if (m_iPreItemIndex >= 0 && m_iPreItemIndex < count())
        SetCurrentItem(m_iPreItemIndex);
}

int CSwitchPageList::GetCurrentItemIndex() const
{
    return currentRow();
}

void CSwitchPageList::showPageIndex(int index)
{
    CSwitchPageListView::ShowPage(index);
}

void CSwitchPageList::ShowPage(int page)
{
    showPageIndex(page <= 1 ? 0 : page - 1);
}

void CSwitchPageList::setMatrixGrid(int columns, int rows)
{
    m_nColumns = qMax(1, columns);
    m_nRows = qMax(1, rows);
    // Uses showPageIndex because m_nCurrentPage counts from 0 while the overridden ShowPage counts
    // from 1.
    showPageIndex(m_nCurrentPage);
}

void CSwitchPageList::PageUp()
{
    const int pages = GetPageCount();
    showPageIndex((m_nCurrentPage - 1 + pages) % pages);
}

void CSwitchPageList::PageDown()
{
    showPageIndex((m_nCurrentPage + 1) % GetPageCount());
}

void CSwitchPageList::SetCurrentItem(int index)
{
    if (index < 0 || index >= count())
        return;
    // The page comes first so that the row is no longer hidden when it becomes current.
    showPageIndex(ListPaging::PageOfIndex(index, ItemsPerPage()));
    setCurrentRow(index);
}

void CSwitchPageList::SetCurrentItem(const QString& clickAction)
{
    for (int i = 0; i < count(); ++i) {
        auto* it = dynamic_cast<CSwitchPageListViewItem*>(item(i));
        if (it && it->GetClickAction() == clickAction) {
            SetCurrentItem(i);
            return;
        }
    }
}

void CSwitchPageList::OnItemClicked(QListWidgetItem* item)
{
    CSwitchPageListView::OnItemClicked(item);
    auto* it = dynamic_cast<CSwitchPageListViewItem*>(item);
    if (it)
        emit ItemClicked(it->GetClickAction());
}

void CSwitchPageList::SetPreviousItemBg(QListWidgetItem* item)
{
    if (item)
        item->setBackground(QBrush());
}

void CSwitchPageList::SetCurrentItemBg(QListWidgetItem*) {}

void CSwitchPageList::OnCurrentItemChange(QListWidgetItem* current, QListWidgetItem* previous)
{
    if (previous) {
        m_iPreItemIndex = row(previous);
        if (m_bBgSwitch)
            SetPreviousItemBg(previous);
    }
    if (current)
        SetCurrentItemBg(current);
}

void CSwitchPageList::keyPressEvent(QKeyEvent* event)
{
    if (!event)
        return;
    const int key = event->key();
    if ((key == Qt::Key_Up || key == Qt::Key_Down) && count() > 0) {
        int r = currentRow();
        // A current row on another page is hidden, so movement restarts on the first row of the
        // page shown: page 1 with 7 rows starts at row 7, or at the last row if there are fewer.
        if (r < 0 || isRowHidden(r))
            r = qMin(m_nCurrentPage * ItemsPerPage(), count() - 1);
        else
            r = (r + (key == Qt::Key_Up ? -1 : 1) + count()) % count();
        SetCurrentItem(r);
        event->accept();
        return;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (currentRow() < 0 && count() > 0)
            SetCurrentItem(qMin(m_nCurrentPage * ItemsPerPage(), count() - 1));
        // Enter acts as a click here, so it emits ItemClickAction and ItemClicked rather than the
        // grid's ItemEnterAction.
        if (QListWidgetItem* it = currentItem())
            OnItemClicked(it);
        event->accept();
        return;
    }
    event->ignore();
}
