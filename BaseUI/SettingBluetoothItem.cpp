/*
 * Lays out, paints and handles touches for a Bluetooth device row, and does the lesser work of a
 * plain device list row. A device row's constructor stores the texts and flags, then InitCommon
 * sets up the note timer and the first layout. TextLayout hands the row's size, insets, font
 * heights and flags to the free function SettingBluetoothItem_Layout. Relayout and paintEvent both
 * use its result, so the touch area and the painted parts agree. The note text is shared state:
 * while it is set it narrows the title, painting it starts the timer, and the timeout clears it.
 */
#include "BaseUI/SettingBluetoothItem.h"
#include "BaseUI/VireoStyle.h"

#include "AppLog.h"
#include "ETLString.h"
#include "ImageManager.h"
#include "WidgetUtility.h"

#include <QLabel>
#include <QMouseEvent>
#include <QStyle>
#include <QStylePainter>
#include <QTimer>

namespace {
// Registered when the library loads, so that records can carry the data in a QVariant at once.
[[maybe_unused]] const int s_nBluetoothAddDataType = BluetoothAddData_RegisterMetaType();

// Measuring in TextLayout and drawing in paintText both take their font from here, so the line
// heights reserved are those of the text drawn.
QFont textFont(const QWidget* row, int nPointSize)
{
    return qWidgetUtility::PhoneFont(row->font(), nPointSize);
}

void paintText(QStylePainter& painter, QWidget* row, const QRect& rc, int nAlign, int nPointSize, const QString& text)
{
    painter.setFont(textFont(row, nPointSize));
    // NoRole names no palette colour, so the text is drawn in the pen the caller has set;
    // paintEvent must set it before the first text.
    row->style()->drawItemText(&painter, rc, nAlign, row->palette(), row->isEnabled(), text, QPalette::NoRole);
}
}

int BluetoothAddData_RegisterMetaType()
{
    return qRegisterMetaType<BluetoothAddData>("BluetoothAddData");
}

// The stored type must match exactly; nothing is converted. Both failures return a default record,
// but only a wrong type is logged as a warning. pOk may be null.
BluetoothAddData BluetoothAddData_FromVariant(const QVariant& var, bool* pOk)
{
    const bool ok = var.isValid() && var.userType() == qMetaTypeId<BluetoothAddData>();
    if (pOk)
        *pOk = ok;
    if (!ok) {
        if (var.isValid())
            HOST_LOG(Menu, Warning, "BluetoothAddData: extra data of type \"%s\" ignored, row shown empty",
                     var.typeName());
        else
            HOST_LOG(Menu, Info, "BluetoothAddData: row without extra data, shown empty");
        return BluetoothAddData();
    }
    return var.value<BluetoothAddData>();
}

// Pure arithmetic on its arguments, so it can be checked without a widget. For a 480 x 60 row with
// left inset 10, detail button, note and information line, the text column runs from x = 50 to 256
// and the note from 265 to 399.
SettingBluetoothItemLayout SettingBluetoothItem_Layout(const QSize& row, int nLeft, int nRight,
                                                       const SettingBluetoothItemTexts& texts)
{
    SettingBluetoothItemLayout layout;
    const int W = row.width();
    const int H = row.height();
    layout.rcIcon = QRect(nLeft, 8, 30, 30);
    layout.rcDetailButton = QRect(W - 51, 8, 30, 30);
    layout.rcDetailTouch = QRect(W - 76, 0, 76, H);
    // Corner points are inclusive in QRect, so W - 51 to W - 22 and 8 to 37 are 30 pixels each
    // way, the same square as rcDetailButton.
    layout.rcDetailPaint = QRect(QPoint(W - 51, 8), QPoint(W - 22, 37));

    // The text column: from beside the icon to the detail button's touch area (or the row's inset),
    // and to the note when one is shown.
    const int textLeft = nLeft + 40;
    // At W = 480 the column ends at 404 - 5 = 399 with the button, and at 475 without it when the
    // right inset is 0.
    const int columnRight = (texts.bShowDetail ? layout.rcDetailTouch.left() : W - nRight) - 5;
    const int noteLeft = 265;
    // The outer qMax keeps the text rectangles at least one pixel wide in a row too narrow for the
    // column.
    const int textRight = qMax(textLeft, texts.bHasNote ? qMin(columnRight, noteLeft - 9) : columnRight);
    layout.rcNote = QRect(QPoint(noteLeft, 10), QPoint(qMax(noteLeft, qMin(464, columnRight)), 39));

    const int gap = 2;
    const int hTitle = qMax(1, texts.nTitleHeight);
    const int hInfo = qMax(1, texts.nInfoHeight);
    const int total = texts.bHasInfo ? hTitle + gap + hInfo : hTitle;
    // With heights 25 and 20 the total is 47, so a row 60 high starts the title at 6 and the
    // information line at 33. Texts taller than the row start at 0 and run over the bottom edge,
    // not the top.
    const int top = qMax(0, (H - total) / 2);
    layout.rcTitle = QRect(textLeft, top, textRight - textLeft + 1, hTitle);
    layout.rcInfo = QRect(textLeft, top + hTitle + gap, textRight - textLeft + 1, hInfo);
    layout.rcLabel = QRect(QPoint(textLeft, 11), QPoint(textRight, 34));
    return layout;
}

const char* SettingBluetoothItem_IconPicture(bool bShowDetail, bool bAutoIcon, bool bDown)
{
    if (bShowDetail && bAutoIcon)
        return bDown ? ThemePicture::AUTO_BLUE_ICON_WHITE : ThemePicture::AUTO_BLUE_ICON;
    return bDown ? ThemePicture::BLUE_ICON_WHITE : ThemePicture::BLUE_ICON;
}

CSettingBluetoothItem::CSettingBluetoothItem(QWidget* parent, const QString& strLabel, const QString& strAction,
                                             const std::string& strInfo, const std::string& strNote,
                                             const std::string& strIcon, const QString& strTitle, int nDataIndex,
                                             bool bAddIndex, bool bFlag)
    : CSettingItem(parent, strLabel, nullptr, strAction, nDataIndex, bAddIndex), m_bFlag(bFlag), m_strIcon(strIcon),
      m_strTitle(strTitle), m_btnDetail(this), m_strInfo(strInfo), m_strNote(strNote)
{
    InitCommon();
}

// The base class gets the label, widget and action but is told not to number the row, whatever the
// pair says. Title, second line, note and flags come from varData alone.
CSettingBluetoothItem::CSettingBluetoothItem(QWidget* parent, QWidgetPair& pair, bool)
    : CSettingItem(parent, pair.strLabel, pair.pWidget, pair.strAction, pair.nDataIndex, false),
      m_strIcon(pair.strIcon), m_btnDetail(this)
{
    const BluetoothAddData data = BluetoothAddData_FromVariant(pair.varData);
    m_strDataName = data.strName;
    m_strTitle = m_strDataName;
    m_strInfo = data.strInfo;
    m_strNote = data.strNote;
    m_bShowDetail = data.bShowDetail;
    m_bKeepNote = data.bKeepNote;
    m_bAutoIcon = data.bAutoIcon;
    InitCommon();
}

CSettingBluetoothItem::~CSettingBluetoothItem() = default;

void CSettingBluetoothItem::InitCommon()
{
    // The base constructor has already set the setting item type; only the sub-type bits are added
    // to it.
    m_nType |= GetSettingBluetoothItemType() & LIST_ITEM_SUB_TYPE_MASK;
    // The base constructor switched the click effect off, so this has to come after it.
    SetClickEffect(true);
    m_pNoteTimer = new QTimer(this);
    m_pNoteTimer->setSingleShot(true);
    m_pNoteTimer->setInterval(BLUETOOTH_NOTE_TIME);
    connect(m_pNoteTimer, &QTimer::timeout, this, &CSettingBluetoothItem::RemoveNote);
    // The Relayout calls made by the base constructor ran the base version, as virtual calls do
    // during construction. This is the first to use this class's layout, and it needs the texts
    // and flags already stored.
    Relayout();
}

bool CSettingBluetoothItem::IsNoteTimerActive() const
{
    return m_pNoteTimer && m_pNoteTimer->isActive();
}

void CSettingBluetoothItem::RemoveNote()
{
    m_strNote.clear();
    // Without the note the title has its room back.
    Relayout();
    update();
}

// Computed afresh on each call, so it follows the current size, note and flags. The point sizes 16
// and 13 must stay equal to those paintEvent draws with.
SettingBluetoothItemLayout CSettingBluetoothItem::TextLayout() const
{
    int left = 0, right = 0;
    GetContentInsets(left, right);
    SettingBluetoothItemTexts texts;
    texts.bShowDetail = m_bShowDetail;
    texts.bHasNote = !m_strNote.empty();
    texts.bHasInfo = !m_strInfo.empty();
    texts.nTitleHeight = QFontMetrics(textFont(this, 16)).height();
    texts.nInfoHeight = QFontMetrics(textFont(this, 13)).height();
    return SettingBluetoothItem_Layout(size(), left, right, texts);
}

void CSettingBluetoothItem::Relayout()
{
    const SettingBluetoothItemLayout layout = TextLayout();
    // The detail button takes its whole touch area here, not only once it has been painted,
    // so that a touch means the same before and after the first paint.
    m_btnDetail.SetRect(m_bShowDetail ? layout.rcDetailTouch : layout.rcDetailButton);
    // The label stands beside the icon; a title, when there is one, takes its place.
    if (m_pLabel) {
        m_pLabel->setGeometry(layout.rcLabel);
        m_pLabel->setVisible(m_strTitle.isEmpty() && !m_strLabel.isEmpty());
    }
}

// A press the detail button takes does not reach the row's own handling, so the row is not pressed
// along with it.
void CSettingBluetoothItem::mousePressEvent(QMouseEvent* pEvent)
{
    if (m_bShowDetail && m_btnDetail.ProcessMousePress(pEvent)) {
        pEvent->accept();
        update();
        return;
    }
    CSettingItem::mousePressEvent(pEvent);
}

void CSettingBluetoothItem::mouseReleaseEvent(QMouseEvent* pEvent)
{
    if (!m_bShowDetail) {
        CSettingItem::mouseReleaseEvent(pEvent);
        return;
    }
    // Read before the release is processed, because the last step still needs to know where the
    // press began.
    const bool detailWasDown = m_btnDetail.IsDown();
    if (detailWasDown && m_btnDetail.ProcessMouseRelease(pEvent)) {
        pEvent->accept();
        update();
        DoAction(LIST_ITEM_ACTION_DETAIL); // the sink may release this row: nothing after it
        return;
    }
    if (ProcessMouseRelease(pEvent, true)) {
        pEvent->accept();
        return;
    }
    // The press began on the button but neither the button nor the row took the release: the
    // button is let go and repainted, and no action is sent.
    if (detailWasDown) {
        m_btnDetail.ResetDown();
        update();
    }
    pEvent->ignore();
}

void CSettingBluetoothItem::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    qWidgetUtility::MirrorPaintForDirection(painter, this);
    qWidgetUtility::SetUnfilteredPictures(painter);
    PaintDownBg(painter, ClickBgOrNull(), QRect());
    ChangeStyleByPressAndSelectedState();

    const SettingBluetoothItemLayout layout = TextLayout();
    const bool down = IsDown();

    const QPixmap icon =
        GetThemeManager()->GetPixmap(SettingBluetoothItem_IconPicture(m_bShowDetail, m_bAutoIcon, down));
    if (!icon.isNull())
        painter.drawPixmap(layout.rcIcon, icon);

    if (m_bShowDetail) {
        m_btnDetail.SetRect(layout.rcDetailTouch);
        const char* normal = down ? ThemePicture::BLUE_MORE_WHITE : ThemePicture::BLUE_MORE;
        m_btnDetail.PaintButton(painter, normal, ThemePicture::BLUE_MORE_PRESS, normal, layout.rcDetailPaint);
    }

    painter.setPen(down ? SETTING_ITEM_PRESS_COLOR : SETTING_ITEM_NORMAL_COLOR);
    if (!m_strTitle.isEmpty())
        paintText(painter, this, layout.rcTitle, Qt::AlignVCenter | Qt::AlignLeft, 16, m_strTitle);
    if (!m_strInfo.empty())
        // The device's address: data.
        paintText(painter, this, layout.rcInfo, Qt::AlignVCenter | Qt::AlignLeft | VireoStyle::TEXT_IS_DATA, 13,
                  toQString(m_strInfo));
    // With the 2000 ms interval, a note first painted at 0 and again at 1500 goes at 2000, not
    // 3500. A row that is never painted keeps its note, and a kept note never starts the timer.
    if (!m_strNote.empty()) {
        paintText(painter, this, layout.rcNote, Qt::AlignLeft | Qt::AlignVCenter, 16, toQString(m_strNote));
        // The note lives from its first paint; later paints do not prolong it.
        if (!m_bKeepNote && m_pNoteTimer && !m_pNoteTimer->isActive())
            m_pNoteTimer->start();
    }
}

CSettingBluetoothDeviceListItem::CSettingBluetoothDeviceListItem(QWidget* parent, int nDataIndex, bool bAddIndex)
    : CSettingItem(parent, nullptr)
{
    m_nType |= GetSettingBluetoothDeviceListItemType() & LIST_ITEM_SUB_TYPE_MASK;
    SetClickEffect(true);
    m_bAddIndex = bAddIndex;
    // AddIndex reads the data index, so it must be set first. Index 0 gives the number 1; a
    // negative index leaves the label as it is.
    SetDataIndex(nDataIndex);
    if (m_bAddIndex)
        AddIndex();
    Relayout();
}

CSettingBluetoothDeviceListItem::CSettingBluetoothDeviceListItem(QWidget* parent, QWidgetPair& pair)
    : CSettingItem(parent, pair.strLabel, pair.pWidget, pair.strAction, pair.nDataIndex, false)
{
    m_nType |= GetSettingBluetoothDeviceListItemType() & LIST_ITEM_SUB_TYPE_MASK;
    SetClickEffect(true);
    Relayout();
}

CSettingBluetoothDeviceListItem::~CSettingBluetoothDeviceListItem() = default;

QRect CSettingBluetoothDeviceListItem::LabelRect(int nLeft)
{
    // Both ends are inclusive: 460 pixels wide and 24 high, whatever the row's width.
    return QRect(QPoint(nLeft + 6, 11), QPoint(nLeft + 465, 34));
}

void CSettingBluetoothDeviceListItem::Relayout()
{
    int left = 0, right = 0;
    GetContentInsets(left, right);
    // The label may not exist yet, as it is made when the row is first shown or asked for;
    // EnsureLabel then calls Relayout again to place it.
    if (m_pLabel)
        m_pLabel->setGeometry(LabelRect(left));
}

// Only the pressed background and the colours are handled here; the label is a child widget and
// draws its own text.
void CSettingBluetoothDeviceListItem::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    qWidgetUtility::MirrorPaintForDirection(painter, this);
    qWidgetUtility::SetUnfilteredPictures(painter);
    PaintDownBg(painter, ClickBgOrNull(), QRect());
    ChangeStyleByPressAndSelectedState();
}
