/*
 * Lays out and paints a paged list: an optional title on top, the rows under it, and a page
 * control beside them while there is more than one page. A change in the data count refreshes the
 * page numbers and may show or hide the control, which changes the width left for the rows and so
 * leads to a new layout. Backgrounds and grid lines are painted by the list, not by the rows. Each
 * paint records its row count, so that later partial repaints can tell when the lines under the
 * page column are out of date.
 */
#include "BaseUI/FrameList.h"

#include "BaseUI/FrameListTitle.h"
#include "BaseUI/MirrorLayout.h"
#include "BaseUI/VireoStyle.h"
#include "ImageManager.h"
#include "ListPaging.h"
#include "WidgetUtility.h"

#include <QFocusEvent>
#include <QLabel>
#include <QPainter>

namespace {
std::string FromChars(const char* p)
{
    // Building a std::string from a null pointer is undefined, so null becomes the empty string,
    // which the painting code takes as no picture.
    return p ? std::string(p) : std::string();
}

void DrawScaled(QPainter& painter, const std::string& path, const QRect& rc, bool bPressed = false)
{
    if (path.empty() || !rc.isValid())
        return;
    QPixmap px = GetThemeManager()->GetPixmap(path.c_str());
    if (bPressed)
        px = qWidgetUtility::PressedPicture(px);
    // Scaled once for the row's size and kept: a band moved by Down is then a copy, not a new
    // scaling of the picture on every paint.
    if (!px.isNull())
        painter.drawPixmap(rc.topLeft(), VireoStyle::ScaledPixmap(px, rc.size()));
}
}

// With 5 rows a page and all three pictures set, position 0 gets the top one, 1 to 3 the middle
// one and 4 the bottom one. If that page holds only 3 rows, the row at position 2 still gets the
// middle picture.
std::string FrameList_ChooseBg(const FrameListBgSet& set, int nIndex, int nRowCount, int nPerPage,
                               bool bOneItemBGBottom, bool bAllowTop)
{
    if (nIndex == 0) {
        // A lone row prefers the bottom picture to the top one when asked to, and this also holds
        // where the top picture is not allowed.
        if (bOneItemBGBottom && !set.strBottom.empty() && nRowCount == 1)
            return set.strBottom;
        if (bAllowTop && !set.strTop.empty())
            return set.strTop;
    }
    // The last slot of a page, whether or not the page is full.
    if (nIndex + 1 == nPerPage && !set.strBottom.empty())
        return set.strBottom;
    return set.strMid;
}

CFrameList::CFrameList(QWidget* parent) : CFrameListBase(parent)
{
    m_pPageCtrl = new CPageCtrl(this, this);
    // Stays hidden until OnDataCountChange finds more than one page.
    m_pPageCtrl->hide();
    SetPageCtrlFontSize(14, 50);
}

CFrameList::~CFrameList() = default;

void CFrameList::SetFrameListTitle(CFrameListTitle* pTitle)
{
    if (pTitle && pTitle == m_pTitle) {
        // Already ours: deleting it here would leave the list holding a dead title.
        AdjustChildWidget();
        return;
    }
    if (m_pTitle) {
        CFrameListTitle* old = m_pTitle;
        old->hide();
        old->setParent(nullptr);
        // Deferred deletion lets this be called from one of the old title's own handlers without
        // destroying it while it still runs.
        old->deleteLater();
        m_pTitle = nullptr;
    }
    if (pTitle) {
        m_pTitle = pTitle;
        pTitle->setParent(this);
        pTitle->show();
        pTitle->raise();
    }
    AdjustChildWidget();
}

// This setter and those after it, down to the click backgrounds, only store values and neither
// repaint nor lay out. The change shows with the next paint; the custom title line also moves the
// rows, at the next layout.
void CFrameList::SetGridLine(bool bGridLine, bool bInset)
{
    m_bGridLine = bGridLine;
    m_bGridLineInset = bInset;
}

void CFrameList::SetOnlyTitleLine(bool bOnly)
{
    m_bOnlyTitleLine = bOnly;
}

void CFrameList::SetCustomTitleLine(bool bCustom)
{
    m_bCustomTitleLine = bCustom;
}

void CFrameList::SetOneItemBGBottom(bool bBottom)
{
    m_bOneItemBGBottom = bBottom;
}

void CFrameList::SetLinePosY(int nPosY)
{
    m_nLinePosY = nPosY;
}

void CFrameList::SetLineHeight(int nHeight)
{
    m_nLineHeight = nHeight;
}

void CFrameList::SetGridLineColor(const QColor& clr)
{
    m_clrGridLine = clr;
}

void CFrameList::SetLineImage(const char* pImage)
{
    m_strLineImage = FromChars(pImage);
}

void CFrameList::SetItemSelectBG(const char* pTop, const char* pMid, const char* pBottom)
{
    m_bgSelect = FrameListBgSet{FromChars(pTop), FromChars(pMid), FromChars(pBottom)};
}

void CFrameList::SetItemClickBG(const char* pTop, const char* pMid, const char* pBottom)
{
    m_bgClick = FrameListBgSet{FromChars(pTop), FromChars(pMid), FromChars(pBottom)};
}

void CFrameList::SetItemSelectBG(const char* pMid)
{
    SetItemSelectBG(nullptr, pMid, nullptr);
}

void CFrameList::SetItemClickBG(const char* pMid)
{
    SetItemClickBG(nullptr, pMid, nullptr);
}

void CFrameList::SetPageCtrlFontSize(int nSize, int nWeight)
{
    if (m_pPageCtrl)
        qWidgetUtility::setFontStyle(m_pPageCtrl, nSize, nWeight, false);
}

// Takes a data index and converts it to a page position first. The top picture is allowed here
// even under a title, unlike in GetPaintSelectBg.
std::string CFrameList::GetSelectBg(int nDataIndex)
{
    return FrameList_ChooseBg(m_bgSelect, GetIndexByDataIndex(nDataIndex), GetTotalItemCount(), GetMaxPageItemCount(),
                              m_bOneItemBGBottom, true);
}

std::string CFrameList::GetClickBg(int nDataIndex)
{
    return FrameList_ChooseBg(m_bgClick, GetIndexByDataIndex(nDataIndex), GetTotalItemCount(), GetMaxPageItemCount(),
                              m_bOneItemBGBottom, true);
}

std::string CFrameList::GetPaintClickBg(int nIndex) const
{
    std::string pic = FrameList_ChooseBg(m_bgClick, nIndex, GetTotalItemCount(), GetMaxPageItemCount(),
                                         m_bOneItemBGBottom, m_pTitle.isNull());
    return pic.empty() ? m_bgClick.strMid : pic;
}

std::string CFrameList::GetPaintSelectBg(int nIndex) const
{
    std::string pic = FrameList_ChooseBg(m_bgSelect, nIndex, GetTotalItemCount(), GetMaxPageItemCount(),
                                         m_bOneItemBGBottom, m_pTitle.isNull());
    return pic.empty() ? m_bgSelect.strMid : pic;
}

// Repeats the conditions under which paintEvent draws the line, so the two must change together.
// With 5 rows a page, positions 0 to 3 can have a line and 4 has none.
bool CFrameList::HasGridLineBelow(int nIndex) const
{
    return m_bGridLine && !m_bOnlyTitleLine && nIndex >= 0 && nIndex < GetTotalItemCount() &&
           nIndex + 1 != GetMaxPageItemCount();
}

void CFrameList::ResetAction()
{
    CFrameListBase::ResetAction();
    if (m_pTitle)
        m_pTitle->SetAction(nullptr);
}

void CFrameList::OnDataIndexChange(CListItem* pItem)
{
    const int n = GetMaxPageItemCount();
    // Only the first row decides the page number, so when a whole page of rows gets new data
    // indexes the other rows leave the control alone.
    if (!pItem || pItem != GetItemByIndex(0) || !m_pPageCtrl || !m_pPageCtrl->isVisibleTo(this) || n < 1)
        return;
    const int page = ListPaging::PageOfIndex(pItem->GetDataIndex(), n);
    if (page != m_pPageCtrl->GetPageNo())
        m_pPageCtrl->SetPageNo(page);
}

// Space is handed out in order: the title takes its height from the top, the page control its
// width from the side, and the note label and the rows share what remains. For a list 400 wide
// with margins of 10, a control 40 wide and a control margin of 5, w drops from 380 to 335 and the
// control covers x 345 to 384.
void CFrameList::AdjustChildWidget()
{
    const int L = m_nLeftMargin;
    const int H = height();
    int w = width() - L - m_nRightMargin;
    int top = m_nTopMargin;
    if (m_pTitle) {
        const int h = m_pTitle->height();
        m_pTitle->setGeometry(L, m_nTopMargin, qMax(0, w), h);
        top = m_nTopMargin + h + (m_bCustomTitleLine ? m_nItemSpace : 0);
    }
    // isVisibleTo ignores whether the list itself is on screen, so a layout done before the list
    // is shown already reserves the column.
    if (m_pPageCtrl && m_pPageCtrl->isVisibleTo(this)) {
        w -= CPageCtrl::GetDefaultWidth() + CPageCtrl::GetRightMargin();
        m_pPageCtrl->SetRect(
            QRect(QPoint(L + w, top + m_pPageCtrl->GetTopMargin()),
                  QPoint(L + w + CPageCtrl::GetDefaultWidth() - 1, H - 1 - m_pPageCtrl->GetBottomMargin())));
    }
    if (m_pNoteLabel)
        m_pNoteLabel->setGeometry(QRect(QPoint(L, top), QPoint(L + qMax(0, w) - 1, H - 1)));
    AdjustChildItem(L, top, qMax(0, w));
    // Another number of rows than painted: their grid lines under the page column change.
    if (m_bGridLine && m_pPageCtrl && m_pPageCtrl->isVisibleTo(this) && GetTotalItemCount() != m_nPaintedRows)
        update(ColumnStrip());
}

void CFrameList::OnDataCountChange()
{
    if (!m_pPageCtrl)
        return;
    const int n = GetMaxPageItemCount();
    int pages = 0;
    if (n >= 1) {
        pages = ListPaging::PageCount(GetTotalDataCount(), n);
        CListItem* first = GetItemByIndex(0);
        const int current = first ? ListPaging::PageOfIndex(first->GetDataIndex(), n) : 0;
        m_pPageCtrl->SetPageInfo(pages, current);
    } else {
        // With no room for even one row there are no pages; pages stays 0 and a shown control is
        // hidden below.
        m_pPageCtrl->SetPageInfo(0, 0);
    }
    const bool visible = m_pPageCtrl->isVisibleTo(this);
    // The control is shown or hidden before AdjustChildWidget runs, because the layout reads its
    // visibility to decide how wide the rows are. While the visibility stays the same, refreshing
    // the control is enough.
    if (pages > 1 && !visible) {
        m_pPageCtrl->raise();
        m_pPageCtrl->show();
        AdjustChildWidget();
    } else if (pages <= 1 && visible) {
        m_pPageCtrl->hide();
        AdjustChildWidget();
    } else if (visible) {
        m_pPageCtrl->UpdatePageArea();
    }
}

void CFrameList::OnClearContent()
{
    if (!m_pPageCtrl)
        return;
    m_pPageCtrl->SetPageInfo(0, 0);
    if (m_pPageCtrl->isVisibleTo(this))
        m_pPageCtrl->hide();
}

bool CFrameList::OnNotifyPrePage()
{
    return OnPrePage();
}

bool CFrameList::OnNotifyNextPage()
{
    return OnNextPage();
}

void CFrameList::PaintGridLine(QPainter& painter, int x, int y)
{
    if (!m_bGridLine)
        return;
    const int W = width();
    if (!m_strLineImage.empty()) {
        const QPixmap px = GetThemeManager()->GetPixmap(m_strLineImage.c_str());
        // A picture that cannot be loaded means no line at all; the plain line is not used in its
        // place.
        if (px.isNull())
            return;
        // The picture is stretched to at least the line height (the whole picture once for the
        // list's width and kept: a page paints a line a row).
        const QRect source(0, 0, qMin(px.width(), W), px.height());
        // The line height counts only for pictures: one 1 pixel high with a line height of 3 is
        // drawn 3 high.
        const QRect target(x, y, W, qMax(px.height(), m_nLineHeight));
        // In a list 300 wide, a picture 10 wide is stretched to 300 through the kept scaled copy.
        // One 400 wide is cropped to its left 300 pixels instead, and takes the other branch.
        if (source == px.rect())
            painter.drawPixmap(target.topLeft(), VireoStyle::ScaledPixmap(px, target.size()));
        else
            painter.drawPixmap(target, px, source);
        return;
    }
    int x1 = x;
    int x2 = x + W;
    if (m_bGridLineInset) {
        x1 += m_nContentLeft;
        x2 -= m_nContentRight;
    }
    // Callers pass the bottom of a row or title, which is its last pixel line. A row from y 0 with
    // height 50 has bottom 49, so the default offset of 1 puts the line at y 50, just under it.
    // The colour is that of the painter's current pen, set in paintEvent.
    painter.drawLine(x1, y + m_nLinePosY, x2, y + m_nLinePosY);
}

int CFrameList::BackgroundRight() const
{
    // The backgrounds stop at the page control: it stands beside the rows, not on them. Written
    // left to right, as the rows' rectangles are (shownRect mirrors them).
    return m_pPageCtrl && m_pPageCtrl->isVisibleTo(this) ? CMirrorLayout::LogicalGeometry(m_pPageCtrl).left() - 1
                                                         : width() - 1;
}

namespace {
// A background written left to right, where it is shown: mirrored with its row when the row is.
QRect shownRect(const QWidget* list, const QWidget* row, const QRect& rc)
{
    if (!CMirrorLayout::IsMirrored(row))
        return rc;
    // In a list 300 wide, a rectangle covering x 0 to 239 is shown at 60 to 299.
    return QRect(list->width() - 1 - rc.right(), rc.top(), rc.width(), rc.height());
}
}

QRect CFrameList::GetRowsRect() const
{
    // The page column beside the rows keeps its picture on a page turn; its text repaints itself.
    // The grid lines run on under the column: when the number of rows changes outside a load, the
    // column's strip goes too (a load repaints it in AdjustChildWidget, with the rows it ends with).
    if (!m_pPageCtrl || !m_pPageCtrl->isVisibleTo(this) ||
        (m_bGridLine && !IsLoadingPage() && GetTotalItemCount() != m_nPaintedRows))
        return rect();
    // With a column at x 345 to 384 in a list 400 wide, the strip is 345 to 399 and the rows get 0
    // to 344. Mirrored, the column is at 15 to 54, the strip is 0 to 54 and the rows get 55 to
    // 399.
    const QRect strip = ColumnStrip();
    return strip.left() > 0 ? QRect(0, 0, strip.left(), height())
                            : QRect(strip.right() + 1, 0, width() - strip.right() - 1, height());
}

QRect CFrameList::ColumnStrip() const
{
    // From the column to the list's edge it stands at, margin included.
    const QRect column = m_pPageCtrl->geometry();
    // This is the real geometry, already mirrored, so the half in which the column starts tells
    // which edge it belongs to.
    return column.left() > width() / 2 ? QRect(column.left(), 0, width() - column.left(), height())
                                       : QRect(0, 0, column.right() + 1, height());
}

QRect CFrameList::GetItemBackgroundRect(const CListItem* pItem) const
{
    if (!pItem)
        return QRect();
    const QRect rc = CMirrorLayout::LogicalGeometry(pItem);
    // Starts at the list's edge rather than the row's, so it takes in both the pressed background,
    // which starts at x 1, and the selected one, which starts at the row's left.
    return shownRect(this, pItem, QRect(QPoint(0, rc.top()), QPoint(qMax(rc.left(), BackgroundRight()), rc.bottom())));
}

void CFrameList::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int W = width();
    if (m_bGridLine && m_strLineImage.empty())
        painter.setPen(m_clrGridLine);
    if (m_pTitle && !m_bCustomTitleLine)
        PaintGridLine(painter, m_pTitle->x(), m_pTitle->geometry().bottom());

    const QList<CListItem*> items = GetListItem();
    const int n = GetMaxPageItemCount();
    // AdjustChildWidget and GetRowsRect compare against this count to decide whether the column's
    // strip needs repainting too.
    m_nPaintedRows = GetTotalItemCount();
    const int right = BackgroundRight();
    for (int i = 0; i < n && i < items.size(); ++i) {
        CListItem* item = items.at(i);
        if (!item)
            continue;
        const QRect rcItem = item->geometry();
        const QRect rcLogical = CMirrorLayout::LogicalGeometry(item);
        const QRect rcWide(QPoint(rcLogical.left(), rcLogical.top()),
                           QPoint(qMax(rcLogical.left(), right), rcLogical.bottom()));
        // Pressed takes precedence over selected. A pressed row that wants no click background
        // gets none at all, even if it is also selected.
        if (item->IsDown()) {
            if (item->IsNeedDrawClickBg())
                DrawScaled(painter, GetPaintClickBg(i),
                           shownRect(this, item,
                                     QRect(QPoint(1, rcLogical.top()), QPoint(qMin(W - 2, right), rcLogical.bottom()))),
                           true);
        } else if (item->IsSelected()) {
            DrawScaled(painter, GetPaintSelectBg(i), shownRect(this, item, rcWide));
        }
        // The last slot of the page gets no line, whatever its state; a shorter page does have one
        // under its last row.
        if (!m_bOnlyTitleLine && i + 1 != n)
            PaintGridLine(painter, rcItem.left(), rcItem.bottom());
    }
}

void CFrameList::focusInEvent(QFocusEvent* pEvent)
{
    pEvent->accept();
}

void CFrameList::focusOutEvent(QFocusEvent* pEvent)
{
    pEvent->accept();
}

void CFrameList::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    // A new size changes both the width of the rows and the height of the page control.
    AdjustChildWidget();
}
