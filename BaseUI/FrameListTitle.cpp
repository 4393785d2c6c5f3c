/*
 * Draws the bars above a frame list and reports clicks on them to an action sink. The base class
 * holds the sink, the background and the layout hook; the tip bar adds one line of text, which the
 * search bar fills with a result count, and the select bar adds a check mark with its amounts.
 * Each paintEvent mirrors the painter for right-to-left layouts before it draws, so coordinates
 * are written for left to right. Many setters only store values, and the change shows at the next
 * paint.
 */
#include "BaseUI/FrameListTitle.h"
#include "BaseUI/VireoStyle.h"
#include "ThemePictures.h"

#include "BaseUI/BaseUIDefine.h"
#include "BaseUI/FrameList.h"
#include "AppLog.h"
#include "ImageManager.h"
#include "LanguageHelper.h"
#include "WidgetUtility.h"

#include <QMouseEvent>
#include <QStyle>
#include <QStylePainter>

// ---- CFrameListTitle

CFrameListTitle::CFrameListTitle(int nType, CFrameList* pList, IFrameTitleAction* pAction)
    : QWidget(pList), m_nType(nType), m_pAction(pAction)
{
}

CFrameListTitle::~CFrameListTitle() = default;

void CFrameListTitle::SetAction(IFrameTitleAction* pAction)
{
    m_pAction.reset(pAction);
}

void CFrameListTitle::SetShowBG(bool bShow)
{
    // Does not repaint; RefreshTitle or another update makes the change visible.
    m_bShowBG = bShow;
}

void CFrameListTitle::SetBgPic(const std::string& strPic)
{
    // The name itself is not looked up when painting: any non-empty value selects the shared theme
    // picture over the plain colour.
    m_strBgPic = strPic;
}

void CFrameListTitle::SetBgColor(const QColor& clr)
{
    m_clrBg = clr;
}

bool CFrameListTitle::DoAction(int nAction)
{
    IFrameTitleAction* action = m_pAction.get();
    QObject* list = parent();
    if (!action || !list)
        return false;
    action->OnTitleAction(list, this, nAction);
    return true;
}

void CFrameListTitle::RefreshTitle()
{
    // Relayout is virtual, so a subclass has its parts in place before the repaint is requested.
    Relayout();
    update();
}

void CFrameListTitle::PaintBG(QStylePainter& painter)
{
    if (!m_bShowBG)
        return;
    if (!m_strBgPic.empty()) {
        // The title bars of this theme all share one background picture.
        const QPixmap px = GetThemeManager()->GetPixmap(ThemePicture::LIST_TITLE_BG);
        if (!px.isNull()) {
            painter.drawPixmap(rect(), px);
            return;
        }
    }
    // Also reached when a picture is set but the theme cannot supply it, so the bar still gets a
    // background.
    painter.fillRect(rect(), m_clrBg);
}

// Empty hook for subclasses that place parts by the bar's size; it runs on every resize and from
// RefreshTitle.
void CFrameListTitle::Relayout() {}

void CFrameListTitle::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    qWidgetUtility::MirrorPaintForDirection(painter, this);
    qWidgetUtility::SetUnfilteredPictures(painter);
    PaintBG(painter);
}

void CFrameListTitle::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    Relayout();
}

// ---- CFrameTipTitle

CFrameTipTitle::CFrameTipTitle(CFrameList* pList, IFrameTitleAction* pAction)
    : CFrameTipTitle(FRAME_LIST_TITLE_TIP, pList, pAction)
{
}

CFrameTipTitle::CFrameTipTitle(int nType, CFrameList* pList, IFrameTitleAction* pAction)
    : CFrameListTitle(nType, pList, pAction)
{
    // Only the height counts here. Until the bar is given a width, PaintTip gets a right edge of
    // -1, left of x 16, and draws nothing.
    setGeometry(0, 0, 0, 55);
    // One-line rows: the type scale's first line, not bold (bold is a two-line row's first line).
    qWidgetUtility::setFontStyle(this, static_cast<int>(qWidgetUtility::TextSize::FirstLine), 50, false);
}

CFrameTipTitle::~CFrameTipTitle() = default;

bool CFrameTipTitle::IsTipTitle(CFrameListTitle* pTitle)
{
    // Compares the exact type, so a search title is not a tip title although its class derives
    // from this one.
    return pTitle && pTitle->GetType() == FRAME_LIST_TITLE_TIP;
}

void CFrameTipTitle::PaintTip(QStylePainter& painter, int nRight)
{
    // QRect built from two points includes both corners, hence the -1: nRight 200 covers x 16 to
    // 199.
    const int right = nRight == 0 ? width() - 1 : nRight - 1;
    const QRect rc(QPoint(16, 0), QPoint(right, height() - 1));
    if (!rc.isValid())
        return;
    // The flag marks text that is already translated, so the style draws it unchanged instead of
    // treating it as a key.
    style()->drawItemText(&painter, rc, Qt::AlignLeft | Qt::AlignVCenter | (m_bTipShown ? VireoStyle::TEXT_IS_DATA : 0),
                          palette(), isEnabled(), m_strTip, QPalette::NoRole);
}

// PaintBG is not called here, so the background settings have no effect on tip and search titles.
void CFrameTipTitle::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    qWidgetUtility::MirrorPaintForDirection(painter, this);
    qWidgetUtility::SetUnfilteredPictures(painter);
    PaintTip(painter, 0);
}

// ---- CFrameSearchTitle

CFrameSearchTitle::CFrameSearchTitle(CFrameList* pList, IFrameTitleAction* pAction)
    : CFrameTipTitle(FRAME_LIST_TITLE_SEARCH, pList, pAction)
{
}

CFrameSearchTitle::~CFrameSearchTitle() = default;

bool CFrameSearchTitle::IsSearchTitle(CFrameListTitle* pTitle)
{
    return pTitle && pTitle->GetType() == FRAME_LIST_TITLE_SEARCH;
}

void CFrameSearchTitle::SetSearchAmount(int nAmount)
{
    if (nAmount < 0) {
        HOST_WARNING("CFrameSearchTitle::SetSearchAmount: negative amount, showing 0");
        nAmount = 0;
    }
    // The label must be translated before the number is added, because the combined text is no
    // translation key. An amount of 12 gives "Search Result: 12" in English.
    m_strTip = GetLanguageHelper()->TranslateText(QT_TRANSLATE_NOOP("BaseUI", "Search Result")) +
               QStringLiteral(": %1").arg(nAmount);
    // Stays set until the next SetTip, which marks the text as a key again.
    m_bTipShown = true;
}

// ---- CFrameSelectTitle

CFrameSelectTitle::CFrameSelectTitle(CFrameList* pList, IFrameTitleAction* pAction)
    : CFrameListTitle(FRAME_LIST_TITLE_SELECT, pList, pAction), m_btnCheck(this)
{
    setGeometry(0, 0, 0, 55);
    m_btnCheck.SetRect(6, 1, 42, 53);
}

CFrameSelectTitle::~CFrameSelectTitle() = default;

bool CFrameSelectTitle::IsSelectTitle(CFrameListTitle* pTitle)
{
    return pTitle && pTitle->GetType() == FRAME_LIST_TITLE_SELECT;
}

void CFrameSelectTitle::SetCheck(bool bCheck)
{
    if (bCheck == m_bCheck)
        return;
    // Changes the mark alone: the amounts stay as they are and no action is reported.
    m_bCheck = bCheck;
    update();
}

void CFrameSelectTitle::SetSelectAmount(int nAmount, bool bRefresh)
{
    if (nAmount < 0) {
        HOST_WARNING("CFrameSelectTitle::SetSelectAmount: negative amount, using 0");
        nAmount = 0;
    }
    m_nSelectAmount = nAmount;
    // With a total of 5, selecting 5 sets the mark and 4 clears it; 0 of 0 stays unmarked. Set the
    // total first, since a later SetTotalAmount leaves the mark as it was.
    m_bCheck = nAmount != 0 && nAmount == m_nTotalAmount;
    if (bRefresh)
        update();
}

void CFrameSelectTitle::SetTotalAmount(int nAmount, bool bRefresh)
{
    if (nAmount < 0) {
        HOST_WARNING("CFrameSelectTitle::SetTotalAmount: negative amount, using 0");
        nAmount = 0;
    }
    m_nTotalAmount = nAmount;
    if (bRefresh)
        update();
}

QString CFrameSelectTitle::GetSelectText() const
{
    // Two amounts of ten digits need 24 characters and the terminating zero, so 32 bytes are
    // enough.
    char buf[32];
    qsnprintf(buf, sizeof(buf), " (%d/%d)", m_nSelectAmount, m_nTotalAmount);
    return GetLanguageHelper()->TranslateText(QT_TRANSLATE_NOOP("BaseUI", "Select All")) + QString::fromLatin1(buf);
}

void CFrameSelectTitle::PaintCheckBox(QStylePainter& painter)
{
    const char* picture = m_bCheck ? ThemePicture::CHECK_SELECT : ThemePicture::CHECK_NORMAL;
    const QPixmap px = GetThemeManager()->GetPixmap(picture);
    if (!px.isNull())
        painter.drawPixmap(QRect(QPoint(16, 16), QPoint(37, 38)), px);
    // The text starts right after the button's press area, not after the smaller picture, so it
    // keeps its place when the picture is missing.
    const QRect rcText(QPoint(m_btnCheck.GetRect().right() + 1, 0), QPoint(width() - 1, height() - 1));
    if (rcText.isValid())
        // Translated with its count already.
        style()->drawItemText(&painter, rcText, Qt::AlignLeft | Qt::AlignVCenter | VireoStyle::TEXT_IS_DATA, palette(),
                              isEnabled(), GetSelectText(), QPalette::NoRole);
}

void CFrameSelectTitle::mousePressEvent(QMouseEvent* pEvent)
{
    // A press the check box does not take goes to the base class, where QWidget ignores it and
    // lets the parent handle it.
    if (m_btnCheck.ProcessMousePress(pEvent))
        pEvent->accept();
    else
        CFrameListTitle::mousePressEvent(pEvent);
}

void CFrameSelectTitle::mouseReleaseEvent(QMouseEvent* pEvent)
{
    if (!m_btnCheck.ProcessMouseRelease(pEvent)) {
        CFrameListTitle::mouseReleaseEvent(pEvent);
        return;
    }
    pEvent->accept();
    // Flipped before the action is sent, so a sink asking IsCheck() gets the new state. The
    // amounts are not touched; adjusting them is left to the sink.
    m_bCheck = !m_bCheck;
    update();
    DoAction(FRAME_LIST_TITLE_ACTION_CHECK);
}

void CFrameSelectTitle::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    qWidgetUtility::MirrorPaintForDirection(painter, this);
    qWidgetUtility::SetUnfilteredPictures(painter);
    PaintBG(painter);
    PaintCheckBox(painter);
}

// ---- CTitleButton

CTitleButton::CTitleButton(QWidget* owner) : CButtonWrapper(owner) {}

CTitleButton::~CTitleButton() = default;

void CTitleButton::SetIconTop(int y)
{
    const int left = m_rcButton.left();
    const int right = m_rcButton.right();
    // right() is the last pixel inside the button, so 28 stands for the icon's width less one. A
    // button from x 0 to 99 puts the icon at (99 - 28) / 2 = 35, covering 35 to 63.
    m_rcIcon = QRect(left + (right - 28 - left) / 2, y, 29, 26);
}

void CTitleButton::SetTextTop(int y)
{
    // Takes the button's rectangle as it is now, as SetIconTop does; call both again after moving
    // or resizing the button.
    m_rcText = QRect(m_rcButton.left(), y, m_rcButton.width(), 26);
}

void CTitleButton::SetDefaultPos()
{
    // The icon covers y 6 to 31, so the text at 32 begins directly below it.
    SetIconTop(6);
    SetTextTop(32);
}

void CTitleButton::PaintIcon(QStylePainter& painter, const QRect& rc, const char* picture)
{
    if (!picture || !rc.isValid())
        return;
    const QPixmap px = GetThemeManager()->GetPixmap(picture);
    // A picture the theme lacks is skipped and leaves a gap; the text beside or below it does not
    // move.
    if (!px.isNull())
        painter.drawPixmap(rc, px);
}

void CTitleButton::PaintText(QStylePainter& painter, int nAlign, const QRect& rc, const QString& strText)
{
    // Style, palette and enabled state all come from the owner, so a button without one draws no
    // text. nAlign is passed on unchanged and may carry style flags such as
    // VireoStyle::TEXT_IS_DATA.
    QWidget* owner = GetOwner();
    if (!owner || !rc.isValid())
        return;
    owner->style()->drawItemText(&painter, rc, nAlign, owner->palette(), owner->isEnabled(), strText, QPalette::NoRole);
}

void CTitleButton::PaintHButton(QStylePainter& painter, const char* pressed, const char* icon, const QString& strText)
{
    // Drawn first so that icon and text lie on top; a null name leaves the background as it is.
    if (pressed)
        PaintButton(painter, nullptr, pressed, nullptr, m_rcButton);
    PaintIcon(painter, m_rcIcon, icon);
    PaintText(painter, Qt::AlignLeft | Qt::AlignVCenter, m_rcText, strText);
}

void CTitleButton::PaintVButton(QStylePainter& painter, const char* pressed, const char* icon, const QString& strText)
{
    if (pressed)
        PaintButton(painter, nullptr, pressed, nullptr, m_rcButton);
    PaintIcon(painter, m_rcIcon, icon);
    // Top alignment keeps the text close under the icon whatever the height of its rectangle.
    PaintText(painter, Qt::AlignHCenter | Qt::AlignTop, m_rcText, strText);
}
