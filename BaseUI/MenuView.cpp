#include "BaseUI/MenuView.h"

#include "BaseUI/MirrorLayout.h"

#include "ETLString.h"
#include "ImageManager.h"
#include "LanguageHelper.h"
#include "WidgetUtility.h"

#include <QMouseEvent>
#include <QPainter>
#include <QFocusEvent>
#include <QResizeEvent>

CMenuViewItem::CMenuViewItem() = default;

CMenuViewItem::CMenuViewItem(MenuItemData* pData)
{
    SetItemData(pData);
}

void CMenuViewItem::SetItemData(MenuItemData* pData)
{
    if (!pData)
        return;
    SetClickAction(pData->m_strClickAction.c_str());
    SetShowName(pData->m_strDisplayName.c_str());
    setData(Qt::TextAlignmentRole, int(Qt::AlignLeft));
    // An entry that is no translation key (a name the user gave) is data: shown as it is.
    const bool key = IsNeedTranslateByAction(TRAN_TEXT_MENU, pData->m_strDisplayName, pData->m_strClickAction);
    setData(HOST_DATA_TEXT_ROLE, !key);
    if (key)
        setData(Qt::DisplayRole, GetLanguageHelper()->TranslateText(pData->m_strDisplayName.c_str()));
    else
        setData(Qt::DisplayRole, toQString(pData->m_strDisplayName, false));
    SetLongPressAction(pData->m_strLongClickAction.c_str());
}

CMenuView::CMenuView(QWidget* parent) : CSwitchPageList(parent)
{
    m_pPageCtrl = new CPageCtrl(this, this);
    m_pPageCtrl->SetRect(208, 4, 49, 332);
    qWidgetUtility::setFontStyle(m_pPageCtrl, 14, 50, false);
    m_pPageCtrl->hide();
    // Whatever turns the page (keys, a chosen entry, the page buttons), the control shows it.
    connect(this, &CSwitchPageListView::PageChanged, this, [this](int page) {
        if (m_pPageCtrl)
            m_pPageCtrl->SetPageNo(page);
    });
}

// Runs after the item's constructor, so this alignment replaces the plain left one from
// SetItemData. Inserting at count() appends, and the list then owns the item.
void CMenuView::prepareNewRow(CMenuViewItem* item)
{
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    item->setData(Qt::SizeHintRole, GetItemSize());
    item->setData(Qt::TextAlignmentRole, int(Qt::AlignLeft | Qt::AlignVCenter));
    insertItem(count(), item);
}

// n counts from 1. The last row of a page gets false: with 5 rows a page, n = 5 and 10 give false,
// n = 6 true. A page size of 0 skips the remainder and gives true.
void CMenuView::markLine(QListWidgetItem* item, int n)
{
    if (!m_bItemLineShow)
        return;
    const int perPage = GetMartrixY();
    item->setData(Qt::UserRole, !(perPage > 0 && n % perPage == 0));
}

void CMenuView::updatePageCtrl()
{
    if (!m_pPageCtrl)
        return;
    const int pages = GetPageCount();
    if (pages > 1) {
        m_pPageCtrl->show();
        m_pPageCtrl->SetPageInfo(pages, GetCurrentPageIndex());
    } else {
        m_pPageCtrl->hide();
    }
    // The current row's mark follows whether the page column is shown.
    if (QListWidgetItem* current = item(GetCurrentItemIndex()))
        SetCurrentItemBg(current);
}

// Appends to the rows already there, so a list to be filled afresh needs Clear first. Entries
// beyond kMaxRows are passed over, and n starts again at 1 on every load.
bool CMenuView::LoadMenuItemData(const MenuItemListData* pData)
{
    if (!pData || !pData->m_pMenuItemList)
        return false;
    int n = 0;
    for (MenuItemData* entry : *pData->m_pMenuItemList) {
        if (++n > kMaxRows)
            continue;
        auto* item = new CMenuViewItem(entry);
        prepareNewRow(item);
        setRowHidden(row(item), false);
        markLine(item, n);
    }
    ShowPage(1);
    updatePageCtrl();
    return true;
}

// Rewrites rows in place, adds what is missing and deletes the surplus. With 12 rows and 9
// entries, rows 0 to 8 are rewritten and 11, 10 and 9 go, from the end so that no kept row changes
// its index.
bool CMenuView::ReLoadMenuItemData(MenuItemListData* pData)
{
    if (!pData || !pData->m_pMenuItemList)
        return false;
    const int existing = count();
    int j = 0;
    for (MenuItemData* entry : *pData->m_pMenuItemList) {
        if (j + 1 > kMaxRows)
            break;
        if (j < existing) {
            if (auto* row = dynamic_cast<CMenuViewItem*>(item(j)))
                row->SetItemData(entry);
            markLine(item(j), j + 1);
        } else {
            auto* row = new CMenuViewItem(entry);
            prepareNewRow(row);
            markLine(row, j + 1);
        }
        ++j;
    }
    // The page control counts the rows that stay, not the surplus about to go.
    while (count() > j)
        delete takeItem(count() - 1);
    ShowPage(GetCurrentPageNo());
    updatePageCtrl();
    setCurrentRow(-1);
    return true;
}

void CMenuView::Clear()
{
    if (m_nCurrentPage != 0)
        m_nCurrentPage = 0;
    m_bBgSwitch = true;
    clear();
}

void CMenuView::SetSelectBg(QString strTop, QString strMiddle, QString strBottom)
{
    m_strSelectBgTop = std::move(strTop);
    m_strSelectBgMid = std::move(strMiddle);
    m_strSelectBgBottom = std::move(strBottom);
}

void CMenuView::SetItemLineShow(bool bShow)
{
    m_bItemLineShow = bShow;
}

void CMenuView::SetScrollShow(bool bShow)
{
    if (m_pPageCtrl)
        m_pPageCtrl->setVisible(bShow);
}

void CMenuView::SetPageCtrlFontSize(int nSize, int nWeight)
{
    if (m_pPageCtrl)
        qWidgetUtility::setFontStyle(m_pPageCtrl, nSize, nWeight, false);
}

// Acts like a click on the first row. With no rows there is no current item, and nothing is
// clicked.
void CMenuView::OnWidgetShow()
{
    if (count() > 0)
        setCurrentRow(0);
    if (QListWidgetItem* current = currentItem()) {
        SetCurrentItemBg(current);
        OnItemClicked(current);
    }
}

bool CMenuView::OnNotifyPrePage()
{
    PageUp();
    return true;
}

bool CMenuView::OnNotifyNextPage()
{
    PageDown();
    return true;
}

void CMenuView::OnItemClicked(QListWidgetItem* item)
{
    CSwitchPageList::OnItemClicked(item);
}

QString CMenuView::SelectBgForRow(int nRow, int nRowsPerPage, const QString& top, const QString& mid,
                                  const QString& bottom)
{
    const int perPage = qMax(1, nRowsPerPage);
    if (nRow % perPage == 0)
        return top;
    if ((nRow + 1) % perPage == 0)
        return bottom;
    return mid;
}

void CMenuView::SetCurrentItemBg(QListWidgetItem* item)
{
    if (!m_bBgSwitch || !item)
        return;
    const QString path =
        SelectBgForRow(row(item), GetMartrixY(), m_strSelectBgTop, m_strSelectBgMid, m_strSelectBgBottom);
    QPixmap px = GetThemeManager()->GetPixmap(path);
    if (m_bFingerDown)
        px = qWidgetUtility::PressedPicture(px);
    item->setData(Qt::BackgroundRole, QBrush());
    // With the page control shown over the rows' right end, the mark stops short of it: the rows
    // and their mark are never under the page column.
    // The brush tiles from the view's left edge: as wide as the row is drawn (the view may be a
    // few pixels wider than the item size), so that no second tile shows at its right end.
    QSize size = GetItemSize();
    if (isVisible() && viewport())
        size.setWidth(qMax(size.width(), viewport()->width()));
    int markWidth = size.width();
    if (m_pPageCtrl && !m_pPageCtrl->isHidden())
        markWidth = qBound(1, CMirrorLayout::LogicalGeometry(m_pPageCtrl).x() - 2, size.width());
    if (!px.isNull() && markWidth < size.width() && size.isValid()) {
        QPixmap mark(size);
        mark.fill(Qt::transparent);
        QPainter painter(&mark);
        // Right to left the page column stands at the left edge: the mark ends at the right.
        painter.drawPixmap(isRightToLeft() ? size.width() - markWidth : 0, 0,
                           px.scaled(QSize(markWidth, size.height()), Qt::IgnoreAspectRatio, Qt::FastTransformation));
        painter.end();
        item->setData(Qt::BackgroundRole, QBrush(mark));
    } else if (!px.isNull()) {
        item->setData(Qt::BackgroundRole, QBrush(px.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    } else if (!path.isEmpty())
        item->setData(Qt::BackgroundRole, QBrush(qWidgetUtility::kNoThemeSelection)); // still shows which row is chosen
}

void CMenuView::mousePressEvent(QMouseEvent* event)
{
    m_bFingerDown = event && event->button() == Qt::LeftButton;
    CSwitchPageList::mousePressEvent(event);
    if (m_bFingerDown)
        SetCurrentItemBg(currentItem());
}

void CMenuView::mouseReleaseEvent(QMouseEvent* event)
{
    const bool wasDown = m_bFingerDown;
    m_bFingerDown = false;
    // The mark in the selection again before the click opens what the row names.
    if (wasDown)
        SetCurrentItemBg(currentItem());
    CSwitchPageList::mouseReleaseEvent(event);
}

void CMenuView::focusOutEvent(QFocusEvent* event)
{
    event->accept();
}

namespace {
// The page column's width in the view.
constexpr int PAGE_COLUMN_WIDTH = 49;
}

void CMenuView::resizeEvent(QResizeEvent* event)
{
    CSwitchPageList::resizeEvent(event);
    // The column at the view's own right edge (the view's place in its parent does not matter;
    // in a right-to-left layout the mirror puts it at the left edge).
    if (m_pPageCtrl && !m_pPageCtrl->isHidden() && width() > PAGE_COLUMN_WIDTH && height() > 8)
        m_pPageCtrl->SetRect(width() - PAGE_COLUMN_WIDTH, 4, PAGE_COLUMN_WIDTH, height() - 8);
}
