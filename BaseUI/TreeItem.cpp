/*
 * Keeps the tree state of a row and paints its expand mark and icon as steps from left to right.
 * Each paint step moves the caller's point on, so a derived row calls them in order and then draws
 * its text at the point left over. The content inset is a stored copy, refreshed by SetLevel and
 * SetDelegate.
 */
#include "BaseUI/TreeItem.h"

#include "BaseUI/SettingItem.h"
#include "host/ImageManager.h"

#include <QStylePainter>

namespace {
// Where a mark or an icon stands inside its 21-pixel step of the row.
const int PICTURE_LEFT = 5;
const int PICTURE_TOP = 15;
const int PICTURE_SIZE = 16;

void PaintStepPicture(QStylePainter& painter, const QPoint& pt, const char* pszPicture)
{
    if (!pszPicture || !*pszPicture)
        return;
    const QPixmap px = GetThemeManager()->GetPixmap(pszPicture);
    if (!px.isNull())
        painter.drawPixmap(QRect(pt.x() + PICTURE_LEFT, pt.y() + PICTURE_TOP, PICTURE_SIZE, PICTURE_SIZE), px);
}
}

CTreeItem::CTreeItem(QWidget* parent, IListItemAction* pAction) : CListItem(LIST_ITEM_TYPE_TREE, parent, pAction) {}

CTreeItem::~CTreeItem() = default;

void CTreeItem::SetLevel(unsigned char ucLevel)
{
    m_ucLevel = ucLevel;
    int left = 0, right = 0;
    if (IListItemDelegate* list = GetListDelegate())
        list->GetContentPos(left, right);
    m_nContentLeft = left;
}

void CTreeItem::SetDelegate(IListItemDelegate* pDelegate)
{
    CListItem::SetDelegate(pDelegate);
    // The level stays the same; the call rereads the inset from the new list, so it must follow
    // the base call.
    SetLevel(m_ucLevel);
}

void CTreeItem::ClearContact()
{
    m_nId = 0;
    m_ucLevel = LEVEL_NONE;
    m_bHadChildren = false;
    m_bExpand = false;
    m_nContentLeft = 0;
    CListItem::ClearContent();
}

void CTreeItem::PaintExpand(QStylePainter& painter, QPoint& pt, const char* pszExpandPic, const char* pszCurlPic)
{
    if (m_bHadChildren)
        PaintStepPicture(painter, pt, m_bExpand ? pszExpandPic : pszCurlPic);
    // Moves on even when no mark was drawn, so rows with and without children keep their icons
    // aligned.
    pt.setX(pt.x() + PAINT_STEP);
}

void CTreeItem::PaintRawIcon(QStylePainter& painter, QPoint& pt, const char* pszIcon)
{
    PaintStepPicture(painter, pt, pszIcon);
    pt.setX(pt.x() + PAINT_STEP);
}
