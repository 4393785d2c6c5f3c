#include "BaseUI/ContactBaseItem.h"
#include "BaseUI/VireoStyle.h"

#include "ImageManager.h"
#include "WidgetUtility.h"

#include <QMouseEvent>
#include <QStylePainter>

CContactBaseItem::CContactBaseItem(QWidget* parent, IListItemAction* pAction)
    : CSimpleInfoListItem(parent, pAction), m_btnDetail(this)
{
    m_nType |= GetContactBaseItemType() & LIST_ITEM_SUB_TYPE_MASK;
    // A contact's name and number are the directory's data, never translation keys.
    VireoStyle::SetDataText(this);
    Relayout();
}

CContactBaseItem::~CContactBaseItem() = default;

QRect CContactBaseItem::DetailPaintRect(int nWidth)
{
    // For a row 480 wide this is x 428 to 457 and y 11 to 40, a picture of 30 by 30 inside the
    // larger touch area set by Relayout.
    return QRect(QPoint(nWidth - 52, 11), QPoint(nWidth - 23, 40));
}

QRect CContactBaseItem::CheckRect(int nLeft)
{
    return QRect(nLeft, 16, 22, 23);
}

// A row taking the next contact on a page turn is given the same modes again: only a change
// repaints.
void CContactBaseItem::SetEdit(bool bEdit)
{
    const bool changed = m_bEdit != bEdit || (bEdit && (m_bDetail || m_btnDetail.IsDown()));
    m_bEdit = bEdit;
    if (m_bEdit) {
        m_bDetail = false;
        m_btnDetail.ResetDown();
    }
    if (changed)
        update();
}

void CContactBaseItem::SetDetail(bool bDetail)
{
    const bool changed = m_bDetail != bDetail || (!bDetail && m_btnDetail.IsDown());
    m_bDetail = bDetail;
    if (!m_bDetail)
        m_btnDetail.ResetDown();
    if (changed)
        update();
}

void CContactBaseItem::SetChecked(bool bChecked, bool bRefresh)
{
    if (m_bChecked == bChecked)
        return;
    m_bChecked = bChecked;
    if (bRefresh)
        RefreshUI();
}

void CContactBaseItem::ClearContent()
{
    // The row's own flags and id are reset along with the base content, so a reused row does not
    // start out checked or in edit mode.
    m_bEdit = false;
    m_bChecked = false;
    m_bDetail = false;
    m_btnDetail.ResetDown();
    m_nId = 0;
    CSimpleInfoListItem::ClearContent();
}

void CContactBaseItem::Relayout()
{
    // In a row 480 wide the touch area starts at x 407 and ends at 478, one pixel short of the
    // right edge.
    m_btnDetail.SetRect(width() - 73, 1, 72, 53);
}

void CContactBaseItem::mousePressEvent(QMouseEvent* pEvent)
{
    Relayout(); // a row sized while hidden has had no resize event yet
    if (m_bDetail && m_btnDetail.ProcessMousePress(pEvent)) {
        pEvent->accept();
        update();
        return;
    }
    if (ProcessMousePress(pEvent))
        pEvent->accept();
    else
        pEvent->ignore();
}

void CContactBaseItem::ToggleChecked(QMouseEvent* pEvent)
{
    // The flag is flipped before the action, so a sink that asks IsChecked gets the new state.
    m_bChecked = !m_bChecked;
    pEvent->accept();
    RefreshUI();
    DoAction(LIST_ITEM_ACTION_CHECK); // the sink may release this row: nothing after it
}

void CContactBaseItem::mouseReleaseEvent(QMouseEvent* pEvent)
{
    if (m_bDetail && m_btnDetail.IsDown()) {
        if (m_btnDetail.ProcessMouseRelease(pEvent)) {
            update();
            // In edit mode a tap on a visible detail button checks the row like a tap anywhere
            // else on it.
            if (m_bEdit) {
                ToggleChecked(pEvent);
                return;
            }
            pEvent->accept();
            DoAction(LIST_ITEM_ACTION_DETAIL); // the sink may release this row: nothing after it
            return;
        }
        // Released off the button: it is up again and nothing happened.
        update();
        pEvent->ignore();
        return;
    }
    // Only a release on the row itself is a click; one dragged off the row checks nothing.
    const bool onRow = rect().contains(pEvent->pos());
    if (!ProcessMouseRelease(pEvent, true)) {
        // The button can be down here only if m_bDetail was off on entry, since the first branch
        // takes the other case.
        if (m_btnDetail.IsDown()) {
            m_btnDetail.ResetDown();
            update();
        }
        pEvent->ignore();
        return;
    }
    if (!m_bEdit || !onRow) {
        pEvent->accept();
        return;
    }
    ToggleChecked(pEvent);
}

void CContactBaseItem::PaintContact(QStylePainter& painter)
{
    Relayout();
    PaintDownBg(painter, nullptr, QRect());
    QPoint p(ContentLeft(), 0);
    if (m_bEdit) {
        const QPixmap check =
            GetThemeManager()->GetPixmap(m_bChecked ? CONTACT_ITEM_CHECK_SELECT : CONTACT_ITEM_CHECK_NORMAL);
        if (!check.isNull())
            qWidgetUtility::DrawUnmirroredPixmap(painter, CheckRect(p.x()), check, this);
        p.rx() += 32;
    }
    const QRect rcButton = m_btnDetail.GetRect();
    const int buttonLeft = rcButton.isNull() ? width() : rcButton.left();
    PaintDefault(painter, p, buttonLeft, CONTACT_ITEM_DEFAULT_PHOTO);
    if (m_bDetail)
        m_btnDetail.PaintButton(painter, CONTACT_ITEM_DETAIL, CONTACT_ITEM_DETAIL_CLICK, CONTACT_ITEM_DETAIL,
                                DetailPaintRect(width()));
}

void CContactBaseItem::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    qWidgetUtility::MirrorPaintForDirection(painter, this);
    qWidgetUtility::SetUnfilteredPictures(painter);
    PaintContact(painter);
}
