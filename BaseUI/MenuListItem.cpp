/*
 * Draws menu rows and turns a click on their arrow into a selection. The row and its arrow button
 * track the press separately, and the selection is set only if both accept the release. The
 * arrow's place depends on the row's width, so Relayout runs again before it is used for painting
 * or a press. The icon row reuses all of this and only shifts the text to the right.
 */
#include "BaseUI/MenuListItem.h"

#include "ImageManager.h"
#include "WidgetUtility.h"

#include <QMouseEvent>
#include <QStyle>
#include <QStylePainter>

CMenuListItem::CMenuListItem(QWidget* parent, IListItemAction* pAction)
    : CListItem(GetMenuListItemType(), parent, pAction), m_btnEnter(this)
{
    setGeometry(0, 0, 0, MENU_ITEM_HEIGHT);
    // One-line rows: the type scale's first line, not bold (bold is a two-line row's first line).
    qWidgetUtility::setFontStyle(this, static_cast<int>(qWidgetUtility::TextSize::FirstLine), 50, false);
    Relayout();
}

CMenuListItem::~CMenuListItem() = default;

void CMenuListItem::SetMenu(const std::string& strMenu)
{
    m_strMenu = QString::fromStdString(strMenu);
}

void CMenuListItem::ClearContent()
{
    m_strMenu.clear();
    // A row emptied in the middle of a press must not show its next content with the arrow still
    // down.
    m_btnEnter.ResetDown();
    CListItem::ClearContent();
}

void CMenuListItem::Relayout()
{
    const int W = width();
    // The press area is 39 by 39, larger than the arrow drawn in it. In a row 240 wide it spans x
    // 185 to 223.
    m_btnEnter.SetRect(QRect(QPoint(W - 55, 8), QPoint(W - 17, 46)));
}

QRect CMenuListItem::EnterPaintRect(int nWidth)
{
    // For a width of 240 this is x 198 to 210 and y 19 to 35, centred in the press area; change
    // both together.
    return QRect(QPoint(nWidth - 42, 19), QPoint(nWidth - 30, 35));
}

int CMenuListItem::ContentLeft() const
{
    // Without a list delegate the content starts at 0.
    int left = 0, right = 0;
    if (IListItemDelegate* delegate = GetListDelegate())
        delegate->GetContentPos(left, right);
    return left;
}

void CMenuListItem::PaintMenu(QStylePainter& painter, const QRect& rc)
{
    if (m_strMenu.isEmpty())
        return;
    painter.setPen(IsDown() || IsOnSelectionMark() ? Qt::white : Qt::black);
    style()->drawItemText(&painter, rc, Qt::AlignLeft | Qt::AlignVCenter, palette(), isEnabled(), m_strMenu,
                          QPalette::NoRole);
}

void CMenuListItem::PaintMenu(QStylePainter& painter, const QPoint& p)
{
    Relayout();
    // The text ends where the arrow's press area begins: x 184 in a row 240 wide.
    PaintMenu(painter, QRect(p, QPoint(m_btnEnter.GetRect().left() - 1, p.y() + MENU_ITEM_HEIGHT - 1)));
}

void CMenuListItem::PaintEnterBtn(QStylePainter& painter)
{
    Relayout();
    m_btnEnter.PaintButton(painter, MENU_ITEM_ENTER_PICTURE, MENU_ITEM_ENTER_PICTURE, MENU_ITEM_ENTER_PICTURE,
                           EnterPaintRect(width()));
}

void CMenuListItem::mousePressEvent(QMouseEvent* pEvent)
{
    Relayout(); // a row sized while hidden has had no resize event yet
    // The row must take the press before the arrow sees it, so the arrow is never down alone.
    if (ProcessMousePress(pEvent)) {
        m_btnEnter.ProcessMousePress(pEvent);
        pEvent->accept();
        return;
    }
    pEvent->ignore();
}

void CMenuListItem::mouseReleaseEvent(QMouseEvent* pEvent)
{
    // Read before the row handles the release, so the arrow's state from the press is what counts
    // below.
    const bool arrowDown = m_btnEnter.IsDown();
    if (!ProcessMouseRelease(pEvent, true)) {
        // The arrow never gets this release, so it is lifted here or it would stay pressed.
        if (arrowDown)
            m_btnEnter.ResetDown();
        pEvent->ignore();
        return;
    }
    pEvent->accept();
    if (arrowDown && m_btnEnter.ProcessMouseRelease(pEvent)) {
        // The selection is reported afresh, even for the row already selected.
        if (IsSelected())
            SetSelect(false);
        SetSelect(true);
    }
}

void CMenuListItem::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    qWidgetUtility::MirrorPaintForDirection(painter, this);
    qWidgetUtility::SetUnfilteredPictures(painter);
    PaintMenu(painter, QPoint(ContentLeft(), 0));
    PaintEnterBtn(painter);
}

CIconMenuListItem::CIconMenuListItem(QWidget* parent, IListItemAction* pAction) : CMenuListItem(parent, pAction)
{
    // Adds the icon row's sub type to the type already set by the base constructor; the mask keeps
    // other bits out.
    m_nType |= GetIconMenuListItemType() & LIST_ITEM_SUB_TYPE_MASK;
}

CIconMenuListItem::~CIconMenuListItem() = default;

void CIconMenuListItem::ClearContent()
{
    m_strIconPath.clear();
    CMenuListItem::ClearContent();
}

QRect CIconMenuListItem::IconRect(const QPoint& p)
{
    // Both corners are included, so +38 gives 39 pixels, level with the arrow's press area.
    return QRect(QPoint(p.x(), p.y() + 8), QPoint(p.x() + 38, p.y() + 46));
}

void CIconMenuListItem::PaintIcon(QStylePainter& painter, const QRect& rc)
{
    if (m_strIconPath.empty())
        return;
    const QPixmap px = GetThemeManager()->GetPixmap(m_strIconPath.c_str());
    if (!px.isNull())
        painter.drawPixmap(rc, px);
}

void CIconMenuListItem::PaintIcon(QStylePainter& painter, const QPoint& p)
{
    PaintIcon(painter, IconRect(p));
}

void CIconMenuListItem::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    qWidgetUtility::MirrorPaintForDirection(painter, this);
    qWidgetUtility::SetUnfilteredPictures(painter);
    // Comes first so that icon, text and arrow are painted over it.
    PaintDownBg(painter, nullptr, QRect());
    QPoint p(ContentLeft(), 0);
    PaintIcon(painter, p);
    // 39 pixels of icon and a gap of 10. The shift applies without an icon too, so the texts of
    // all such rows line up.
    p.rx() += 49;
    PaintMenu(painter, p);
    PaintEnterBtn(painter);
}
