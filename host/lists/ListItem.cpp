/*
 * Carries a row's mouse input and state changes to two partners, both held through guarded
 * pointers: the list it lies on and the sink for its actions. A press sets the down flag; the
 * release clears it and, if still inside the row, ends in DoAction. SetSelect hands selection to
 * the list when there is one, while SetSelected changes only the row's own flag. Changes of either
 * flag go through RefreshUI, since the list paints behind the row.
 */
#include "ListItem.h"

#include "AppLog.h"
#include "FrameListBase.h"
#include "ImageManager.h"
#include "WidgetUtility.h"

#include <QMouseEvent>
#include <QStylePainter>

CListItem::CListItem(int nType, QWidget* parent, IListItemAction* pAction) : QWidget(parent), m_nType(nType)
{
    m_pAction.reset(pAction);
}

CListItem::~CListItem()
{
    // A row deleted while on a list leaves it, so the list keeps no pointer to it.
    if (CFrameListBase* list = GetFrameList())
        list->ForgetItem(this);
}

void CListItem::Release()
{
    if (CFrameListBase* list = GetFrameList())
        list->ForgetItem(this);
    // With the delegate cleared, GetFrameList returns null, so the destructor that runs later does
    // not call ForgetItem a second time.
    SetDelegate(nullptr);
    m_pAction.reset();
    hide();
    deleteLater();
}

void CListItem::SetDelegate(IListItemDelegate* pDelegate)
{
    m_pDelegate = pDelegate;
    // Reads go through the guard, which turns null once a delegate that is a QObject is destroyed;
    // m_pDelegate is a plain copy and does not.
    m_guardDelegate.reset(pDelegate);
}

void CListItem::ClearContent()
{
    // Written directly rather than through SetDataIndex, so the list gets no OnDataIndexChange for
    // a row being blanked.
    m_nDataIndex = -1;
    m_bDown = false;
    m_bSelected = false;
    RefreshUI();
}

void CListItem::SetSelect(bool bSelect)
{
    if (IListItemDelegate* delegate = GetListDelegate())
        delegate->OnSelectChange(this, bSelect);
    else
        SetSelected(bSelect);
}

void CListItem::SetSelected(bool bSelected)
{
    if (m_bSelected == bSelected)
        return;
    m_bSelected = bSelected;
    RefreshUI();
}

void CListItem::Relayout() {}

void CListItem::SetAction(IListItemAction* pAction)
{
    m_pAction.reset(pAction);
}

CFrameListBase* CListItem::GetFrameList() const
{
    IListItemDelegate* delegate = GetListDelegate();
    // A delegate that is not a CFrameListBase gives null here, so a sink may receive a null list
    // from DoAction.
    return delegate ? dynamic_cast<CFrameListBase*>(delegate) : nullptr;
}

bool CListItem::DoAction(int nAction)
{
    IListItemAction* action = m_pAction.get();
    if (!action) {
        HOST_LOG(Menu, Debug, "CListItem::DoAction(%d): no action sink", nAction);
        return false;
    }
    action->OnItemAction(GetFrameList(), this, nAction);
    return true;
}

void CListItem::SetDataIndex(int nDataIndex)
{
    if (nDataIndex < -1) {
        HOST_WARNING("CListItem::SetDataIndex: negative data index");
        // -1 is the one negative value kept: -5 becomes -1, and a row already at -1 then returns
        // without notifying.
        nDataIndex = -1;
    }
    if (m_nDataIndex == nDataIndex)
        return;
    // Stored before the call, so the delegate reads the new index from the row.
    m_nDataIndex = nDataIndex;
    if (IListItemDelegate* delegate = GetListDelegate())
        delegate->OnDataIndexChange(this);
}

bool CListItem::IsOnSelectionMark() const
{
    IListItemDelegate* delegate = GetListDelegate();
    return m_bSelected && delegate && !delegate->GetSelectBg(m_nDataIndex).empty();
}

void CListItem::PaintDownBg(QStylePainter& painter, const char* picture, const QRect& rc)
{
    if (!m_bDown)
        return;
    std::string path = picture ? picture : "";
    if (path.empty()) {
        if (IListItemDelegate* delegate = GetListDelegate())
            path = delegate->GetClickBg(m_nDataIndex);
    }
    if (path.empty())
        return;
    const QPixmap px = qWidgetUtility::PressedPicture(GetThemeManager()->GetPixmap(path.c_str()));
    if (!px.isNull())
        painter.drawPixmap(rc.isNull() ? rect() : rc, px);
}

bool CListItem::ProcessMousePress(QMouseEvent* pEvent)
{
    if (!pEvent || !isEnabled() || pEvent->button() != Qt::LeftButton)
        return false;
    m_bDown = true;
    RefreshUI();
    return true;
}

bool CListItem::ProcessMouseRelease(QMouseEvent* pEvent, bool bClick)
{
    if (!m_bDown)
        return false;
    m_bDown = false;
    RefreshUI();
    // Letting go outside the row drops the click but still counts as handled, because the press
    // was this row's.
    if (bClick && pEvent && rect().contains(pEvent->pos()))
        DoAction(LIST_ITEM_ACTION_CLICK); // the sink may release this row: nothing after it
    return true;
}

void CListItem::RefreshUI()
{
    update();
    // The list paints the row's background beside the row as well.
    QWidget* parent = parentWidget();
    // A list names the area itself; another parent repaints a full-width strip, so a row at y 40
    // with height 30 covers 40 to 69.
    if (auto* list = qobject_cast<CFrameListBase*>(parent))
        list->update(list->GetItemBackgroundRect(this));
    else if (parent)
        parent->update(QRect(0, y(), parent->width(), height()));
}

void CListItem::mousePressEvent(QMouseEvent* pEvent)
{
    if (ProcessMousePress(pEvent))
        pEvent->accept();
    else
        QWidget::mousePressEvent(pEvent);
}

void CListItem::mouseReleaseEvent(QMouseEvent* pEvent)
{
    if (ProcessMouseRelease(pEvent, true))
        pEvent->accept();
    else
        QWidget::mouseReleaseEvent(pEvent);
}

void CListItem::moveEvent(QMoveEvent* pEvent)
{
    QWidget::moveEvent(pEvent);
    // The list paints this row's background where the row stands now.
    if (QWidget* parent = parentWidget())
        parent->update();
}

void CListItem::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    Relayout();
}
