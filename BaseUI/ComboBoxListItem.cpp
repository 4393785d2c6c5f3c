/*
 * Builds a titled row around a child combo box, which alone holds the entries and the selection:
 * the setters look an entry up by text, index or data, and the getters read the current one back.
 * Entries have to be added before one is selected, because a lookup sees just what the box holds
 * at that moment. Placement has two modes, fixed rectangles or the list's content inset, and a
 * relayout acts in the second alone. The row paints its title itself, and the current text too
 * while the box is hidden.
 */
#include "BaseUI/ComboBoxListItem.h"
#include "BaseUI/MirrorLayout.h"
#include "BaseUI/VireoStyle.h"

#include "AppLog.h"
#include "WidgetUtility.h"

#include <QComboBox>
#include <QIcon>
#include <QStyle>
#include <QStylePainter>

CComboBoxListItem::CComboBoxListItem(QWidget* parent, IListItemAction* pAction) : CDetailListItemBase(parent, pAction)
{
    // The base constructor has already set the type word; the mask lets this add sub type bits
    // without touching the others.
    m_nType |= GetComboBoxListItemType() & LIST_ITEM_SUB_TYPE_MASK;
    m_pComboBox = new QComboBox(this);
    qComboBoxUtility::SetUpComboBox(m_pComboBox);
    m_pComboBox->setGeometry(COMBOBOX_ITEM_DEFAULT_RECT);
}

CComboBoxListItem::~CComboBoxListItem() = default;

void CComboBoxListItem::AddValue(const QString& strText, const QVariant& data)
{
    // QComboBox makes the first entry added to an empty box current, so a filled row has a
    // selection before any setter runs.
    if (m_pComboBox)
        m_pComboBox->addItem(QIcon(), strText, data);
}

void CComboBoxListItem::AddValue(const char* pText, const QVariant& data)
{
    AddValue(pText ? QString::fromUtf8(pText) : QString(), data);
}

void CComboBoxListItem::ClearValue()
{
    if (m_pComboBox)
        m_pComboBox->clear();
}

void CComboBoxListItem::SetValue(const QString& strValue)
{
    qComboBoxUtility::SetComboBoxSelectText(m_pComboBox, strValue);
}

QString CComboBoxListItem::GetValue() const
{
    return m_pComboBox ? m_pComboBox->currentText() : QString();
}

void CComboBoxListItem::SetCurrentIndex(int nIndex)
{
    if (!m_pComboBox || nIndex < 0)
        return;
    if (nIndex >= m_pComboBox->count()) {
        HOST_LOG(Menu, Warning, "CComboBoxListItem::SetCurrentIndex(%d): only %d entries", nIndex,
                 m_pComboBox->count());
        return;
    }
    m_pComboBox->setCurrentIndex(nIndex);
}

namespace {
// Byte strings are refused before the conversion, but whatever else toInt can convert passes: a
// QString "12" counts as 12.
bool intData(const QVariant& var, int& nValue)
{
    if (!var.isValid() || var.userType() == qMetaTypeId<std::string>())
        return false;
    bool ok = false;
    nValue = var.toInt(&ok);
    return ok;
}

bool stringData(const QVariant& var, std::string& strValue)
{
    // The type must match exactly, so an entry whose data is a QString is not found by a byte
    // string.
    if (var.userType() != qMetaTypeId<std::string>())
        return false;
    strValue = var.value<std::string>();
    return true;
}

void selectDefault(QComboBox* combo, int nDefaultIndex)
{
    // The usual default of -1 fails this test, which is what leaves the selection alone.
    if (nDefaultIndex >= 0 && nDefaultIndex < combo->count())
        combo->setCurrentIndex(nDefaultIndex);
}
}

void CComboBoxListItem::SetItemData(int nData, int nDefaultIndex)
{
    if (!m_pComboBox)
        return;
    for (int i = 0; i < m_pComboBox->count(); ++i) {
        int value = 0;
        // The success flag matters when nData is 0: value starts at 0, so an entry without a
        // number would otherwise match.
        if (intData(m_pComboBox->itemData(i), value) && value == nData) {
            m_pComboBox->setCurrentIndex(i);
            return;
        }
    }
    selectDefault(m_pComboBox, nDefaultIndex);
}

void CComboBoxListItem::SetItemData(const std::string& strData, int nDefaultIndex)
{
    if (!m_pComboBox)
        return;
    for (int i = 0; i < m_pComboBox->count(); ++i) {
        std::string value;
        if (stringData(m_pComboBox->itemData(i), value) && value == strData) {
            m_pComboBox->setCurrentIndex(i);
            return;
        }
    }
    selectDefault(m_pComboBox, nDefaultIndex);
}

// A result of 0 is ambiguous: the entry may hold 0, hold no number, or not exist.
int CComboBoxListItem::GetItemData() const
{
    int value = 0;
    if (!m_pComboBox || !intData(m_pComboBox->currentData(), value))
        return 0;
    return value;
}

std::string CComboBoxListItem::GetItemStringData() const
{
    std::string value;
    if (!m_pComboBox || !stringData(m_pComboBox->currentData(), value))
        return std::string();
    return value;
}

// The entries are counted only here, so call it after filling the box and again when their number
// changes.
void CComboBoxListItem::CheckOnlyShowText(bool bOnlyShowText)
{
    if (!m_pComboBox)
        return;
    if (bOnlyShowText && m_pComboBox->count() < 2) {
        m_bOnlyShowText = true;
        m_pComboBox->hide();
    } else {
        m_bOnlyShowText = false;
        m_pComboBox->raise();
        m_pComboBox->show();
    }
    update();
}

void CComboBoxListItem::InstallComboBoxFilter(QObject* pFilter)
{
    if (m_pComboBox && pFilter)
        m_pComboBox->installEventFilter(pFilter);
}

void CComboBoxListItem::SetComboBoxRect(int x, int y, int w, int h)
{
    SetComboBoxRect(QRect(x, y, w, h));
}

void CComboBoxListItem::SetComboBoxRect(const QRect& rc)
{
    if (m_pComboBox)
        m_pComboBox->setGeometry(rc);
}

void CComboBoxListItem::SetLayout(bool bLayoutByFrameList)
{
    m_bLayoutByFrameList = bLayoutByFrameList;
    if (m_bLayoutByFrameList) {
        LayoutByFrameList();
        return;
    }
    SetDefaultTitlePos();
    SetComboBoxRect(COMBOBOX_ITEM_DEFAULT_RECT);
    update();
}

void CComboBoxListItem::SetTitleWidth(int nWidth)
{
    // QRect's right edge is left + width - 1. With the title at 6 to 107, a width of 122 gives a
    // right edge of 127, a delta of 20, and a box at x 108 moves to 128, its size unchanged.
    const int oldRight = m_rcTitle.right();
    m_rcTitle.setRight(m_rcTitle.left() + nWidth - 1);
    const int delta = m_rcTitle.right() - oldRight;
    if (m_pComboBox)
        m_pComboBox->move(m_pComboBox->x() + delta, m_pComboBox->y());
    update();
}

void CComboBoxListItem::Relayout()
{
    if (m_bLayoutByFrameList)
        LayoutByFrameList();
}

void CComboBoxListItem::LayoutByFrameList()
{
    int left = 0;
    if (!GetListContentLeft(left))
        return;
    const int H = height();
    // Only positions change, sizes stay. In a row 43 high with inset 10, a title 102 wide puts the
    // box at x 112, and a box 36 high gets y (43 - 36) / 2 = 3.
    m_rcTitle.moveTo(left, (H - m_rcTitle.height()) / 2);
    if (m_pComboBox)
        m_pComboBox->move(left + m_rcTitle.width(), (H - m_pComboBox->height()) / 2);
    update();
}

void CComboBoxListItem::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    qWidgetUtility::MirrorPaintForDirection(painter, this);
    qWidgetUtility::SetUnfilteredPictures(painter);
    PaintTitle(painter);
    if (m_bOnlyShowText && m_pComboBox)
        // Where the box stands in the row as written (the painter mirrors it with the row).
        style()->drawItemText(
            &painter, CMirrorLayout::LogicalGeometry(m_pComboBox),
            Qt::AlignLeft | Qt::AlignVCenter |
                (VireoStyle::IsDataText(m_pComboBox) || m_pComboBox->currentData(VireoStyle::DATA_TEXT_ROLE).toBool()
                     ? VireoStyle::TEXT_IS_DATA
                     : 0),
            palette(), isEnabled(), m_pComboBox->currentText(), QPalette::NoRole);
}
