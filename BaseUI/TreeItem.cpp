/*
 * Holds the state of tree rows and paints them. The base row copies node id, level and flags, and
 * its two painting steps advance one shared point by 21 pixels, so their call order sets the
 * layout: mark, icon, then text from wherever the point ended. The ready text row adds its own
 * contents on top; its setters store a value and ask for a repaint, and PaintRow reads everything
 * back when the row is drawn.
 */
#include "BaseUI/TreeItem.h"

#include "BaseUI/FrameList.h"
#include "BaseUI/SettingItem.h"
#include "BaseUI/TreeModel.h"
#include "ImageManager.h"
#include "ThemePictures.h"
#include "WidgetUtility.h"

#include <QStyle>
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

// The left inset is read from the list here and kept, so a later change of the list's inset shows
// only after another SetLevel or SetDelegate.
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
    // The same level is set again only to read the inset anew, now that the base has taken the
    // delegate.
    SetLevel(m_ucLevel);
}

void CTreeItem::ClearContact()
{
    m_nId = 0;
    m_ucLevel = LEVEL_NONE;
    m_bHadChildren = false;
    m_bExpand = false;
    m_nContentLeft = 0;
    // The qualified call runs the base version even when a derived row overrides ClearContent.
    CListItem::ClearContent();
}

void CTreeItem::PaintExpand(QStylePainter& painter, QPoint& pt, const char* pszExpandPic, const char* pszCurlPic)
{
    if (m_bHadChildren)
        PaintStepPicture(painter, pt, m_bExpand ? pszExpandPic : pszCurlPic);
    // The step is taken for rows without children too, so that the texts of groups and leaves on
    // one level line up.
    pt.setX(pt.x() + PAINT_STEP);
}

void CTreeItem::PaintRawIcon(QStylePainter& painter, QPoint& pt, const char* pszIcon)
{
    PaintStepPicture(painter, pt, pszIcon);
    pt.setX(pt.x() + PAINT_STEP);
}

// ---- CTreeTextItem ----

namespace {
// The row's content is drawn from y = PICTURE_TOP + PICTURE_SIZE / 2 above the row's middle.
const int PICTURE_MIDDLE = PICTURE_TOP + PICTURE_SIZE / 2;
const int TEXT_GAP = 8;
const int DETAIL_GAP = 12;
}

CTreeTextItem::CTreeTextItem(QWidget* parent, IListItemAction* pAction)
    : CTreeItem(parent, pAction), m_strExpandPic(ThemePicture::TREE_EXPAND), m_strCurlPic(ThemePicture::TREE_CURL)
{
    qWidgetUtility::setFontStyle(this, 16, 50, false);
}

CTreeTextItem::~CTreeTextItem() = default;

void CTreeTextItem::SetNode(const CTreeDataNode& node, unsigned char ucLevel)
{
    SetId(node.GetId());
    SetHadChildren(node.IsHadChildren());
    SetExpand(node.IsExpanded());
    SetLevel(ucLevel);
    // The name is built from the text and both flags, so it has to follow the setters above, which
    // do not refresh it.
    UpdateAccessibleName();
    update();
}

void CTreeTextItem::SetText(const QString& strText)
{
    m_strText = strText;
    UpdateAccessibleName();
    update();
}

void CTreeTextItem::SetCount(int nCount)
{
    m_nCount = nCount;
    update();
}

void CTreeTextItem::SetDetail(const QString& strDetail)
{
    m_strDetail = strDetail;
    update();
}

void CTreeTextItem::SetIcon(const char* pszIcon)
{
    // The path is copied, so the caller's buffer need not outlive the call.
    m_strIcon = pszIcon ? QByteArray(pszIcon) : QByteArray();
    update();
}

void CTreeTextItem::SetExpandPictures(const char* pszExpand, const char* pszCurl)
{
    m_strExpandPic = pszExpand ? QByteArray(pszExpand) : QByteArray();
    m_strCurlPic = pszCurl ? QByteArray(pszCurl) : QByteArray();
    update();
}

void CTreeTextItem::ClearContact()
{
    m_strText.clear();
    m_strDetail.clear();
    // Not 0, which would be painted as a count.
    m_nCount = -1;
    CTreeItem::ClearContact();
    // Comes after the base has reset the flags; earlier, the name could keep its open or closed
    // suffix.
    UpdateAccessibleName();
}

void CTreeTextItem::UpdateAccessibleName()
{
    const QString state = !IsHadChildren() ? QString()
                          : IsExpand()     ? QStringLiteral(" (open)")
                                           : QStringLiteral(" (closed)");
    setAccessibleName(m_strText + state);
}

void CTreeTextItem::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    PaintRow(painter);
}

void CTreeTextItem::PaintRow(QStylePainter& painter)
{
    qWidgetUtility::SetUnfilteredPictures(painter);
    const bool light = IsSelected() || IsDown();
    auto* list = qobject_cast<CFrameList*>(parentWidget());
    // A pressed row gets no selection picture here, and neither does a row whose parent is not a
    // CFrameList.
    if (IsSelected() && !IsDown() && list && list->GetSelectBgSet().strMid.empty()) {
        // The list paints the selection when it has pictures for it; without, the row does.
        static const FrameListBgSet theme{ThemePicture::SETTING_LIST_SELECT_TOP,
                                          ThemePicture::SETTING_LIST_SELECT_MIDDLE,
                                          ThemePicture::SETTING_LIST_SELECT_BOTTOM};
        const std::string pic = FrameList_ChooseBg(theme, list->GetIndexByItem(this), list->GetTotalItemCount(),
                                                   list->GetMaxPageItemCount(), false, true);
        const QPixmap px = GetThemeManager()->GetPixmap(pic.c_str());
        if (!px.isNull())
            painter.drawPixmap(rect(), px);
    }
    int left = 0, right = 0;
    if (IListItemDelegate* delegate = GetListDelegate())
        delegate->GetContentPos(left, right);
    // LEVEL_NONE is 255 and would indent the row by 24 * 255 = 6120 pixels, so it counts as level
    // 0.
    const int level = GetLevel() == LEVEL_NONE ? 0 : GetLevel();
    // Centres the pictures: in a row 55 high, y = 27 - 23 = 4, so a picture covers 19 to 34 around
    // the middle. With inset 10 and level 2, x = 10 + 48 = 58.
    QPoint pt(m_nContentLeft + LEVEL_INDENT * level, height() / 2 - PICTURE_MIDDLE);
    PaintExpand(painter, pt, m_strExpandPic.isEmpty() ? nullptr : m_strExpandPic.constData(),
                m_strCurlPic.isEmpty() ? nullptr : m_strCurlPic.constData());
    if (!m_strIcon.isEmpty())
        PaintRawIcon(painter, pt, m_strIcon.constData());
    // Ends at the right inset: in a row 300 wide with right inset 10 and pt.x at 100, the text
    // starts at 108 and is 300 - 10 - 100 - 8 = 182 wide.
    QRect rc(pt.x() + TEXT_GAP, 0, width() - right - pt.x() - TEXT_GAP, height());
    const QString side = !m_strDetail.isEmpty() ? m_strDetail : m_nCount >= 0 ? QString::number(m_nCount) : QString();
    if (!side.isEmpty()) {
        painter.setPen(light ? QColor(Qt::white) : QColor(0x55, 0x60, 0x70));
        style()->drawItemText(&painter, rc, Qt::AlignRight | Qt::AlignVCenter, palette(), isEnabled(), side,
                              QPalette::NoRole);
        // Takes the side text and a gap off the main text's room so the two cannot overlap: 182
        // less 30 and 12 leaves 140.
        rc.setRight(rc.right() - fontMetrics().horizontalAdvance(side) - DETAIL_GAP);
    }
    painter.setPen(light ? Qt::white : Qt::black);
    style()->drawItemText(&painter, rc, Qt::AlignLeft | Qt::AlignVCenter, palette(), isEnabled(),
                          CutOffText(m_strText, fontMetrics(), rc.width()), QPalette::NoRole);
}
