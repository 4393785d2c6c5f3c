/*
 * A list row that pairs the base class's title with a child line edit and paints the field picture
 * itself, behind the edit. Title rectangle, edit geometry and picture rectangle are separate
 * values, so the layout methods here move them together: to fixed default places, or in frame-list
 * mode from the list's content left and the row's height. Focus and read-only changes of the edit
 * arrive through an event filter that only schedules a repaint; the picture is chosen during
 * painting, from the edit's state at that moment.
 */
#include "BaseUI/EditListItem.h"
#include "TextDirection.h"
#include "LanguageHelper.h"

#include "BaseUI/BaseUIDefine.h"
#include "UICommon/InputMethod/InputMethod.h"
#include "ImageManager.h"
#include "WidgetUtility.h"

#include <QEvent>
#include <QLineEdit>
#include <QStylePainter>

CEditListItem::CEditListItem(QWidget* parent, IListItemAction* pAction)
    : CDetailListItemBase(parent, pAction), m_rcEditBg(DETAIL_DEFAULT_VALUE_RECT)
{
    // The mask limits what is added to the sub-type bits, and the OR keeps the type bits the base
    // class has set.
    m_nType |= GetEditListItemType() & LIST_ITEM_SUB_TYPE_MASK;
    m_pLineEdit = new QLineEdit(this);
    m_pLineEdit->setGeometry(DETAIL_DEFAULT_VALUE_RECT);
    QPalette pal = m_pLineEdit->palette();
    // A palette keeps separate brushes for the active, inactive and disabled groups. With one of
    // them left out, the edit's base would cover the row's picture in that state.
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        pal.setBrush(static_cast<QPalette::ColorGroup>(group), QPalette::Base, WidgetTransparentColor);
    m_pLineEdit->setPalette(pal);
    // The row's picture follows the edit's focus and read-only state.
    m_pLineEdit->installEventFilter(this);
}

CEditListItem::~CEditListItem() = default;

void CEditListItem::SetMaxLength(int nLength)
{
    if (m_pLineEdit)
        m_pLineEdit->setMaxLength(nLength);
}

void CEditListItem::SetReadOnly(bool bReadOnly)
{
    if (!m_pLineEdit)
        return;
    m_pLineEdit->setReadOnly(bReadOnly);
    update();
}

bool CEditListItem::IsReadOnly() const
{
    return m_pLineEdit && m_pLineEdit->isReadOnly();
}

void CEditListItem::SetEditFocus()
{
    if (m_pLineEdit)
        m_pLineEdit->setFocus(Qt::OtherFocusReason);
}

// Qt calls the filter installed last first, so pFilter sees the edit's events before the row does.
// If it returns true for a focus event, the row is not repainted for it.
void CEditListItem::InstallEditFilter(QObject* pFilter)
{
    if (m_pLineEdit && pFilter)
        m_pLineEdit->installEventFilter(pFilter);
}

void CEditListItem::SetEditRect(int x, int y, int w, int h)
{
    SetEditRect(QRect(x, y, w, h));
}

// Moves the edit alone. The picture behind it keeps its place until SetEditBgRect or a layout
// method moves it.
void CEditListItem::SetEditRect(const QRect& rc)
{
    if (m_pLineEdit)
        m_pLineEdit->setGeometry(rc);
}

void CEditListItem::SetValue(const QString& strValue)
{
    if (m_pLineEdit)
        m_pLineEdit->setText(strValue);
}

QString CEditListItem::GetValue() const
{
    return m_pLineEdit ? m_pLineEdit->text() : QString();
}

namespace {
// The list the input method installs Hebrew from (besides the "InstallHebrewForAllEdit" switch).
const char* const EDIT_HEBREW_IME_LIST = "Hebrew,2aB,123,abc,ABC";
}

void CEditListItem::SetInputInfo(EDIT_TYPE eType, const char* pImeList, const char* pCurrentIme)
{
    if (!m_pLineEdit)
        return;
    // A name is typed in the phone's language first: in the Hebrew interface the Hebrew input
    // method (with the Latin ones after it) is installed and current.
    if (eType == EDIT_TYPE_NAME && GetLanguageHelper()->GetLocaleName().startsWith(QLatin1String("he")) &&
        CommonUnits_GetEnableHebrew()) {
        // Both arguments of the caller are replaced here, so for a name field under a locale such
        // as he_IL they have no effect.
        pImeList = EDIT_HEBREW_IME_LIST;
        pCurrentIme = "Hebrew";
    }
    qInstallIME(m_pLineEdit, pImeList);
    qSetCurrentIME(m_pLineEdit, pCurrentIme);
    qLineEditUtility::SetMaxLength(m_pLineEdit, eType);
}

QString CEditListItem::ReturnAllInput()
{
    return m_pLineEdit ? qReturnEdit(m_pLineEdit) : QString();
}

void CEditListItem::SetLayout(bool bLayoutByFrameList)
{
    m_bLayoutByFrameList = bLayoutByFrameList;
    if (m_bLayoutByFrameList) {
        LayoutByFrameList();
        return;
    }
    SetDefaultTitlePos();
    SetEditRect(DETAIL_DEFAULT_VALUE_RECT);
    m_rcEditBg = DETAIL_DEFAULT_VALUE_RECT;
    update();
}

// The edit and its picture shift by the change in width and keep their own sizes. A title at x 10
// with width 100 ends at 109; with nWidth 120 it ends at 129, so both move 20 to the right.
void CEditListItem::SetTitleWidth(int nWidth)
{
    const int oldRight = m_rcTitle.right();
    m_rcTitle.setRight(m_rcTitle.left() + nWidth - 1);
    const int delta = m_rcTitle.right() - oldRight;
    if (m_pLineEdit)
        m_pLineEdit->move(m_pLineEdit->x() + delta, m_pLineEdit->y());
    m_rcEditBg.translate(delta, 0);
    update();
}

void CEditListItem::Relayout()
{
    if (m_bLayoutByFrameList)
        LayoutByFrameList();
}

void CEditListItem::LayoutByFrameList()
{
    int left = 0;
    // Without a content left from the list, the row keeps its current positions.
    if (!GetListContentLeft(left))
        return;
    const int H = height();
    // Only positions change here, not sizes. Each part is centred by its own height: in a row 60
    // high, a title 20 high starts at y 20 and an edit 40 high at y 10.
    m_rcTitle.moveTo(left, (H - m_rcTitle.height()) / 2);
    const int x = left + m_rcTitle.width();
    if (m_pLineEdit)
        m_pLineEdit->move(x, (H - m_pLineEdit->height()) / 2);
    m_rcEditBg.moveTo(x, (H - m_rcEditBg.height()) / 2);
    update();
}

std::string CEditListItem::EditBgPicture(const char* pPicture) const
{
    if (pPicture && *pPicture)
        return pPicture;
    // Tested before the read-only state, so a row with its own picture keeps it even while the
    // edit is read-only.
    if (!m_strEditBg.empty())
        return m_strEditBg;
    if (!m_pLineEdit || m_pLineEdit->isReadOnly())
        return std::string();
    return m_pLineEdit->hasFocus() ? EDIT_ITEM_BG_FOCUS_PICTURE : EDIT_ITEM_BG_PICTURE;
}

void CEditListItem::PaintEdit(QStylePainter& painter, const char* pPicture)
{
    const std::string picture = EditBgPicture(pPicture);
    if (picture.empty())
        return;
    const QPixmap px = GetThemeManager()->GetPixmap(picture.c_str());
    if (!px.isNull())
        painter.drawPixmap(m_rcEditBg, px);
}

bool CEditListItem::eventFilter(QObject* pObject, QEvent* pEvent)
{
    if (pObject == m_pLineEdit) {
        switch (pEvent->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::ReadOnlyChange:
            update();
            break;
        default:
            break;
        }
    }
    return CDetailListItemBase::eventFilter(pObject, pEvent);
}

void CEditListItem::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    // Both painter settings come before the drawing, because they affect only what is painted
    // after them.
    qWidgetUtility::MirrorPaintForDirection(painter, this);
    qWidgetUtility::SetUnfilteredPictures(painter);
    PaintTitle(painter);
    PaintEdit(painter, nullptr);
}
