/*
 * Shows a list widget's items one grid page at a time by hiding the rows outside the page, and
 * turns touches and keys into action signals. Paging, key movement and SetCurrentItem lead to
 * ShowPage, which clamps the page and gives ShowItems the row range. The mark m_current is kept
 * apart from Qt's selection: presses, selection changes and SetCurrentItem move it, and the
 * delegate reads it to draw the highlight. A press starts the long-press timer; once that has
 * fired, the click that follows is swallowed.
 */
#include "SwitchPageListView.h"

#include "ListPaging.h"
#include "ThemePictures.h"
#include "WidgetUtility.h"

#include "ImageManager.h"
#include "LanguageHelper.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPalette>
#include <QStyledItemDelegate>

namespace {
constexpr int kLongPressMs = 1000;

// Icon centred at the top of its cell, caption below it; the current item on a highlight.
class GridDelegate : public QStyledItemDelegate
{
public:
    // The view is both the parent that deletes the delegate and the source of its sizes, colours
    // and mark, so the delegate does not outlive m_view.
    explicit GridDelegate(CSwitchPageListView* view) : QStyledItemDelegate(view), m_view(view) {}

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return m_view->GetItemSize(); }

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QRect cell = option.rect;
        // Either state is enough: the selection, or the grid's own mark, which keeps the highlight
        // on an item after it has been deselected.
        const bool current = (option.state & QStyle::State_Selected) || m_view->IsCurrentShown(index);
        const QSize icon = m_view->iconSize().isValid() ? m_view->iconSize() : QSize(64, 64);
        // Centred across the cell and 14 pixels down: a 64-pixel icon in a 100-pixel cell starts
        // (100 - 64) / 2 = 18 pixels from the left.
        const QRect iconRect(cell.x() + (cell.width() - icon.width()) / 2, cell.y() + 14, icon.width(), icon.height());
        if (current) {
            const QPixmap bg = GetThemeManager()->GetPixmap(ThemePicture::MENU_ICON_SELECT);
            const QRect hl = cell.adjusted(24, 4, -24, -4);
            if (!bg.isNull())
                p->drawPixmap(hl, bg);
            else {
                // The pen removed for the borderless highlight is set again before the caption is
                // drawn.
                p->setPen(Qt::NoPen);
                p->setBrush(qWidgetUtility::kNoThemeSelection);
                p->drawRoundedRect(hl, 10, 10);
            }
        }
        const QIcon ic = qvariant_cast<QIcon>(index.data(Qt::DecorationRole));
        if (!ic.isNull())
            ic.paint(p, iconRect);
        // An invalid colour given to SetTextColor hands the choice to the item's own foreground
        // colour.
        QColor color = current ? m_view->GetCurrentTextColor() : m_view->GetOtherTextColor();
        if (!color.isValid())
            color = qvariant_cast<QColor>(index.data(Qt::ForegroundRole));
        p->setPen(color);
        p->setFont(option.font);
        // The caption gets what is left under the icon. In a 100 by 100 cell at the origin a
        // 64-pixel icon ends at 77, so the text starts at 85 and has 99 - 77 - 8 = 14 pixels of
        // height.
        const QRect textRect(cell.x() + 4, iconRect.bottom() + 8, cell.width() - 8,
                             cell.bottom() - iconRect.bottom() - 8);
        const QString text =
            option.fontMetrics.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, textRect.width());
        // An item without an alignment has no value to convert, so ok turns false and the default
        // applies; testing for 0 instead would not tell unset from a stored 0.
        bool ok = false;
        int align = index.data(Qt::TextAlignmentRole).toInt(&ok);
        if (!ok)
            align = Qt::AlignTop | Qt::AlignHCenter;
        p->drawText(textRect, align, text);
    }

private:
    CSwitchPageListView* m_view;
};
}

CSwitchPageListViewItem::CSwitchPageListViewItem() = default;
CSwitchPageListViewItem::~CSwitchPageListViewItem() = default;

void CSwitchPageListViewItem::SetClickAction(const char* action)
{
    // Null is stored as an empty string, so the getters and the comparisons with an action need no
    // null case.
    m_strClickAction = QString::fromUtf8(action ? action : "");
}

void CSwitchPageListViewItem::SetLongPressAction(const char* action)
{
    m_strLongPressAction = QString::fromUtf8(action ? action : "");
}

void CSwitchPageListViewItem::SetShowName(const char* name)
{
    m_strShowName = QString::fromUtf8(name ? name : "");
}

CSwitchPageListView::CSwitchPageListView(QWidget* parent) : QListWidget(parent)
{
    setViewMode(QListView::IconMode);
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setSpacing(0);
    setUniformItemSizes(true);
    setItemDelegate(new GridDelegate(this));
    setAttribute(Qt::WA_TranslucentBackground);
    viewport()->setAutoFillBackground(false);
    // Transparent by the palette: a style sheet would put a style-sheet style over the theme's
    // for this view and cost the first paint its parsing.
    QPalette transparent = palette();
    transparent.setColor(QPalette::Base, Qt::transparent);
    setPalette(transparent);
    m_timerLongPress.setSingleShot(true);
    m_timerLongPress.setInterval(kLongPressMs);
    connect(&m_timerLongPress, &QTimer::timeout, this, &CSwitchPageListView::OnLongPressTimer);
    connect(this, &QListWidget::itemPressed, this, &CSwitchPageListView::OnItemPressed);
    // A touched or selected item is the current one from then on.
    connect(this, &QListWidget::itemPressed, this, [this](QListWidgetItem* item) {
        if (item)
            m_current = indexFromItem(item);
    });
    // An emptied selection leaves m_current alone, which is what keeps the person's place after an
    // item is deselected.
    connect(this, &QListWidget::itemSelectionChanged, this, [this]() {
        const QList<QListWidgetItem*> sel = selectedItems();
        if (!sel.isEmpty())
            m_current = indexFromItem(sel.first());
    });
    // The pressed item is forgotten before OnItemClicked runs, so receivers that remove items do
    // not leave the pointer dangling. A click that ends a long press uses up the flag and goes no
    // further.
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        m_timerLongPress.stop();
        m_pPressedItem = nullptr;
        if (m_bLongPressed) {
            m_bLongPressed = false;
            return;
        }
        OnItemClicked(item);
    });
}

CSwitchPageListView::~CSwitchPageListView() = default;

void CSwitchPageListView::changeEvent(QEvent* event)
{
    QListWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    for (int i = 0; i < count(); ++i) {
        auto* entry = dynamic_cast<CSwitchPageListViewItem*>(item(i));
        if (!entry || entry->GetShowName().isEmpty() || entry->data(HOST_DATA_TEXT_ROLE).toBool())
            continue;
        // Translation starts from the show name, since the text on display is already in the
        // earlier language and is no key.
        entry->setData(Qt::DisplayRole, GetLanguageHelper()->TranslateText(entry->GetShowName()));
    }
    doItemsLayout();
    ShowPage(m_nCurrentPage);
    viewport()->update();
}

void CSwitchPageListView::setMatrixGrid(int columns, int rows)
{
    // At least one column and one row keep ItemsPerPage above zero, and SetCurrentItem divides by
    // it. The page number is kept, not the items on it, so other items may come into view.
    m_nColumns = qMax(1, columns);
    m_nRows = qMax(1, rows);
    ShowPage(m_nCurrentPage);
}

void CSwitchPageListView::SetItemSize(const QSize& size)
{
    if (!size.isValid())
        return;
    // Item size and grid step differ on purpose: for a width of 200 the step is 199, so four cells
    // take 796 pixels of an 800-pixel view, while GetItemSize still reports 200.
    m_sizeItem = size;
    // QListView wraps a row one pixel early: cells that exactly fill the width need that pixel back.
    setGridSize(QSize(qMax(1, size.width() - 1), size.height()));
}

void CSwitchPageListView::SetItemFont(const QFont& font)
{
    setFont(font);
}

void CSwitchPageListView::SetTextColor(const QColor& current, const QColor& others)
{
    m_clrCurrent = current;
    m_clrOthers = others;
    viewport()->update();
}

int CSwitchPageListView::ItemsPerPage() const
{
    return m_nColumns * m_nRows;
}

int CSwitchPageListView::GetPageCount()
{
    // One page even when empty, so that page numbers stay valid.
    return qMax(1, ListPaging::PageCount(count(), ItemsPerPage()));
}

// Shows rows first to first + number - 1; for page 1 of a 4 by 2 grid these are rows 8 to 15.
// QListView leaves hidden rows out of its layout, so the page starts at the top of the view.
void CSwitchPageListView::ShowItems(int first, int number)
{
    for (int i = 0; i < count(); ++i)
        setRowHidden(i, i < first || i >= first + number);
    viewport()->update();
}

void CSwitchPageListView::ShowPage(int page)
{
    const int pages = GetPageCount();
    page = qBound(0, page, pages - 1);
    const bool changed = page != m_nCurrentPage;
    m_nCurrentPage = page;
    // Done even when the page stays the same, because rows added since the last call, or a new
    // grid size, need their hidden state worked out again. PageChanged follows only a real change,
    // once the rows are in place.
    ShowItems(page * ItemsPerPage(), ItemsPerPage());
    if (changed)
        emit PageChanged(page);
}

void CSwitchPageListView::PageUp()
{
    const int pages = GetPageCount();
    // Adding the page count keeps the remainder from going negative: from page 0 of 3, (0 - 1 + 3)
    // % 3 gives page 2.
    ShowPage((m_nCurrentPage - 1 + pages) % pages);
}

void CSwitchPageListView::PageDown()
{
    ShowPage((m_nCurrentPage + 1) % GetPageCount());
}

void CSwitchPageListView::SetCurrentItem(int index)
{
    if (index < 0 || index >= count())
        return;
    // The page is shown before the row becomes current, so the row is visible by then. In a 4 by 2
    // grid index 10 is on page 10 / 8 = 1.
    ShowPage(index / ItemsPerPage());
    setCurrentRow(index);
    // Set directly, as a row that is already selected causes no selection change to move the mark.
    m_current = indexFromItem(item(index));
    item(index)->setSelected(true);
    viewport()->update();
}

void CSwitchPageListView::SetCurrentMarkShown(bool bShown)
{
    if (m_bCurrentMarkShown == bShown)
        return;
    m_bCurrentMarkShown = bShown;
    viewport()->update();
}

bool CSwitchPageListView::IsCurrentShown(const QModelIndex& index) const
{
    // m_current is a persistent index: it follows its item when rows before it come or go, and
    // turns invalid when the item is removed.
    return m_bCurrentMarkShown && index.isValid() && m_current.isValid() && index.row() == m_current.row() &&
           !isRowHidden(index.row());
}

QListWidgetItem* CSwitchPageListView::CurrentShownItem() const
{
    // Validity is tested before the row is used, since an invalid index has row -1.
    if (!m_bCurrentMarkShown || !m_current.isValid() || isRowHidden(m_current.row()))
        return nullptr;
    return item(m_current.row());
}

void CSwitchPageListView::SetCurrentItem(const QString& clickAction)
{
    // The first item with this action wins; without a match the page and the mark stay as they
    // are.
    for (int i = 0; i < count(); ++i) {
        auto* it = dynamic_cast<CSwitchPageListViewItem*>(item(i));
        if (it && it->GetClickAction() == clickAction) {
            SetCurrentItem(i);
            return;
        }
    }
}

void CSwitchPageListView::OnItemClicked(QListWidgetItem* item)
{
    auto* it = dynamic_cast<CSwitchPageListViewItem*>(item);
    if (it)
        emit ItemClickAction(it->GetClickAction());
}

void CSwitchPageListView::OnItemPressed(QListWidgetItem* item)
{
    m_pPressedItem = item;
    // Clears a flag left by a long press that ended without a click, for example released off the
    // item; otherwise the next click would be swallowed.
    m_bLongPressed = false;
    if (item)
        m_timerLongPress.start();
}

void CSwitchPageListView::OnLongPressTimer()
{
    auto* it = dynamic_cast<CSwitchPageListViewItem*>(m_pPressedItem);
    if (!it)
        return;
    // Set even when the item has no long-press action, so a press held for the full time never
    // counts as a click.
    m_bLongPressed = true;
    if (!it->GetLongPressAction().isEmpty())
        emit ItemLongPressAction(it->GetLongPressAction());
}

void CSwitchPageListView::OnItemEntered()
{
    const QList<QListWidgetItem*> sel = selectedItems();
    auto* it = sel.isEmpty() ? nullptr : dynamic_cast<CSwitchPageListViewItem*>(sel.first());
    if (it)
        emit ItemEnterAction(it->GetClickAction());
}

void CSwitchPageListView::mouseReleaseEvent(QMouseEvent* event)
{
    // Stopped before the base class handles the release, because that is where itemClicked is
    // emitted and the timer must not fire while its receivers run. The pressed item is also
    // cleared afterwards, for releases that give no click.
    m_timerLongPress.stop();
    QListWidget::mouseReleaseEvent(event);
    m_pPressedItem = nullptr;
}

void CSwitchPageListView::moveCurrent(int delta)
{
    if (count() == 0)
        return;
    // A mark on another page, or one switched off, counts as none here, so the move begins on the
    // page shown.
    QListWidgetItem* current = CurrentShownItem();
    int row = current ? this->row(current) : -1;
    if (row < 0) {
        // Nothing chosen yet: start on the first item of the page shown.
        row = qMin(m_nCurrentPage * ItemsPerPage(), count() - 1);
    } else {
        // The remainder can be negative in C++, hence the correction. With 10 items and 4 columns,
        // Up from row 1 gives -3 and then row 7, and Down from row 8 gives row 2; wrapping may
        // change the column.
        row = (row + delta) % count();
        if (row < 0)
            row += count();
    }
    SetCurrentItem(row);
}

void CSwitchPageListView::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
        moveCurrent(-1);
        break;
    case Qt::Key_Right:
        moveCurrent(1);
        break;
    case Qt::Key_Up:
        moveCurrent(-m_nColumns);
        break;
    case Qt::Key_Down:
        moveCurrent(m_nColumns);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // OK enters the current item; with none chosen it does nothing.
        if (selectedItems().isEmpty()) {
            if (QListWidgetItem* current = CurrentShownItem())
                current->setSelected(true);
        }
        if (!selectedItems().isEmpty())
            OnItemEntered();
        break;
    default:
        event->ignore();
        return;
    }
    event->accept();
}
