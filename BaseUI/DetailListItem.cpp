#include "BaseUI/DetailListItem.h"

#include "BaseUI/VireoStyle.h"
#include "LanguageHelper.h"
#include "WidgetUtility.h"

#include <QStyle>
#include <QStylePainter>

QString DetailListItem_ShownTitle(const QString& title)
{
    if (title.isEmpty())
        return title;
    // The colon as the language writes it: French puts a space before it ("Nom :").
    return GetLanguageHelper()
        ->TranslateText(QT_TRANSLATE_NOOP("BaseUI", "%1:"))
        .arg(GetLanguageHelper()->ParseLangText(title));
}

CDetailListItemBase::CDetailListItemBase(QWidget* parent, IListItemAction* pAction)
    : CListItem(GetDetailListItemBaseType(), parent, pAction), m_rcTitle(DETAIL_DEFAULT_TITLE_RECT)
{
    setGeometry(0, 0, 0, DETAIL_ITEM_HEIGHT);
    // One-line rows: the type scale's first line, not bold (bold is a two-line row's first line).
    qWidgetUtility::setFontStyle(this, static_cast<int>(qWidgetUtility::TextSize::FirstLine), 50, false);
}

CDetailListItemBase::~CDetailListItemBase() = default;

void CDetailListItemBase::SetTitle(const char* pTitle)
{
    m_strTitle = pTitle ? QString::fromUtf8(pTitle) : QString();
}

// The base has no place for a value, so it drops the text and GetValue returns an empty string.
void CDetailListItemBase::SetValue(const QString&) {}

QString CDetailListItemBase::GetValue() const
{
    return QString();
}

void CDetailListItemBase::SetValue(const char* pValue)
{
    // This call is virtual, so the text reaches the derived row's own SetValue.
    SetValue(pValue ? QString::fromUtf8(pValue) : QString());
}

void CDetailListItemBase::SetItemHeight(int nHeight)
{
    const QRect rc = geometry();
    setGeometry(rc.x(), rc.y(), rc.width(), nHeight);
}

void CDetailListItemBase::PaintTitle(QStylePainter& painter)
{
    // White on the selection blue and its pressed tint, as every row's texts; the value drawn
    // after the title takes the same pen.
    if (IsDown() || IsOnSelectionMark())
        painter.setPen(Qt::white);
    // The title is looked up whole, then takes its colon; the value is the record's data.
    style()->drawItemText(&painter, m_rcTitle, Qt::AlignLeft | Qt::AlignVCenter | VireoStyle::TEXT_IS_DATA, palette(),
                          isEnabled(), DetailListItem_ShownTitle(m_strTitle), QPalette::NoRole);
}

bool CDetailListItemBase::GetListContentLeft(int& nLeft) const
{
    IListItemDelegate* delegate = GetListDelegate();
    if (!delegate)
        return false;
    // The delegate reports both insets together; the right one is not used.
    int right = 0;
    nLeft = 0;
    delegate->GetContentPos(nLeft, right);
    return true;
}

CDetailListItem::CDetailListItem(QWidget* parent, IListItemAction* pAction)
    : CDetailListItemBase(parent, pAction), m_rcValue(DETAIL_DEFAULT_VALUE_RECT)
{
    m_nType |= GetDetailListItemType() & LIST_ITEM_SUB_TYPE_MASK;
}

CDetailListItem::~CDetailListItem() = default;

void CDetailListItem::SetValuePos(int x)
{
    // The rectangle is taken from the row's present size, so set the size first and call this
    // again after a resize. With x 108 in a row 200 by 43 the value is 92 wide.
    m_rcValue = QRect(QPoint(x, 0), QPoint(width() - 1, height() - 1));
}

void CDetailListItem::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    qWidgetUtility::MirrorPaintForDirection(painter, this);
    qWidgetUtility::SetUnfilteredPictures(painter);
    PaintDownBg(painter, nullptr, QRect());
    PaintTitle(painter);
    style()->drawItemText(&painter, m_rcValue, Qt::AlignLeft | Qt::AlignVCenter | VireoStyle::TEXT_IS_DATA, palette(),
                          isEnabled(), m_strValue, QPalette::NoRole);
}
