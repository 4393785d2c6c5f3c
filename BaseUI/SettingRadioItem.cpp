/*
 * Shows a settings row as a radio mark with a label beside it. The mark is a child label whose
 * background brush carries the picture, and SetSelected swaps that picture whenever the row's
 * selection is set. Init has to create the mark before Relayout can place it, which is the order
 * the constructors keep.
 */
#include "BaseUI/SettingRadioItem.h"

#include "ImageManager.h"
#include "WidgetUtility.h"

#include <QLabel>
#include <QStylePainter>

SettingRadioItemLayout SettingRadioItem_Layout(const QSize& row, int nLeft)
{
    SettingRadioItemLayout layout;
    layout.rcRadio = QRect(QPoint(nLeft, (row.height() - RADIO_SIZE.height()) / 2), RADIO_SIZE);
    // With an inset of 10 the mark covers 10 to 29 and the label starts at 39, running to 322
    // whatever the row's width.
    const int labelLeft = nLeft + RADIO_SIZE.width() - 1 + 10;
    layout.rcLabel = QRect(QPoint(labelLeft, 11), QPoint(labelLeft + 283, 34));
    return layout;
}

CSettingRadioItem::CSettingRadioItem(QWidget* parent, IListItemAction* pAction) : CSettingItem(parent, pAction)
{
    m_nType |= GetSettingRadioItemType() & LIST_ITEM_SUB_TYPE_MASK;
    SetClickEffect(true);
    Init();
}

CSettingRadioItem::CSettingRadioItem(QWidget* parent, const QString& strLabel, const QString& strAction, int nDataIndex,
                                     bool bAddIndex)
    : CSettingItem(parent, strLabel, nullptr, strAction, nDataIndex, bAddIndex)
{
    m_nType |= GetSettingRadioItemType() & LIST_ITEM_SUB_TYPE_MASK;
    SetClickEffect(true);
    Init();
    Relayout();
}

CSettingRadioItem::CSettingRadioItem(QWidget* parent, QWidgetPair& pair)
    : CSettingItem(parent, pair.strLabel, nullptr, pair.strAction, pair.nDataIndex, false)
{
    m_nType |= GetSettingRadioItemType() & LIST_ITEM_SUB_TYPE_MASK;
    SetClickEffect(true);
    Init();
    Relayout();
}

CSettingRadioItem::~CSettingRadioItem() = default;

void CSettingRadioItem::Init()
{
    // Makes a repeated call harmless: the row keeps its one mark and the picture it shows.
    if (m_pRadio)
        return;
    m_pRadio = new QLabel(this);
    // Without this the label would not paint its Window brush, and the mark would stay invisible.
    // A pixmap brush repeats over a larger area, so the label is kept at the picture area of
    // RADIO_SIZE.
    m_pRadio->setAutoFillBackground(true);
    m_pRadio->resize(RADIO_SIZE);
    SetRadioPicture(ThemePicture::RADIO_OFF);
}

void CSettingRadioItem::SetRadioPicture(const char* pPicture)
{
    // Only the pointer is kept, so the string must outlive the row, as the ThemePicture constants
    // do.
    m_pRadioPicture = pPicture;
    if (!m_pRadio)
        return;
    QPalette pal = m_pRadio->palette();
    const QPixmap px = GetThemeManager()->GetPixmap(pPicture);
    // A picture that does not load leaves the mark empty rather than showing an old state.
    pal.setBrush(QPalette::Window, px.isNull() ? QBrush(Qt::transparent) : QBrush(px));
    m_pRadio->setPalette(pal);
}

void CSettingRadioItem::SetSelected(bool bSelected)
{
    CSettingItem::SetSelected(bSelected);
    SetRadioPicture(bSelected ? ThemePicture::RADIO_ON : ThemePicture::RADIO_OFF);
    update();
}

void CSettingRadioItem::Relayout()
{
    int left = 0, right = 0;
    GetContentInsets(left, right);
    const SettingRadioItemLayout layout = SettingRadioItem_Layout(size(), left);
    if (m_pRadio)
        m_pRadio->setGeometry(layout.rcRadio);
    if (m_pLabel)
        m_pLabel->setGeometry(layout.rcLabel);
}

void CSettingRadioItem::paintEvent(QPaintEvent*)
{
    ChangeStyleByPressAndSelectedState();
    QStylePainter painter(this);
    qWidgetUtility::MirrorPaintForDirection(painter, this);
    qWidgetUtility::SetUnfilteredPictures(painter);
    // Only the background is painted here; the mark and the label are child widgets and draw
    // themselves over it.
    PaintDownBg(painter, ClickBgOrNull(), QRect());
}
