/*
 * A modal box sits as a child on its mask, which is raised and shown with it, and carries a hidden
 * row of equal-width buttons. Clicks on the mask and the F13 key both end in OnDeactivate, while
 * other keys are judged by the type of the dialog on top. Construction and destruction keep one
 * static count of live boxes, and the last step of destruction reports how many are left.
 */
#include "BaseUI/DlgBasePopupBox.h"
#include "ThemePictures.h"

#include "BaseUI/BaseUIDefine.h"
#include "BaseUI/MaskFrame.h"
#include "AppLog.h"
#include "BaseDialog.h"
#include "ImageManager.h"
#include "UIManager.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTimer>
#include <QMouseEvent>
#include <QPainter>

namespace {
const QColor LINE_COLOR(150, 150, 150);
// Clear pixels between a button's text and a separator or the row's end.
constexpr int kTextMargin = 6;

// Keys that always reach the window below a popup box.
constexpr int kPassedKeys[] = {0x02000080, 0x02000081, Qt::Key_F9, Qt::Key_F10, Qt::Key_F11, Qt::Key_F16};
// Dialog types above which a popup box takes the keys.
constexpr int kKeyTakingTypes[] = {2, 9, 10, 11, 12, 13};
}

int CDlgBasePopupBox::iModalDialogTotal = 0;

// ---- button row ----

CMsgBoxButtonSet::CMsgBoxButtonSet(QWidget* parent) : QWidget(parent) {}

// n buttons need n - 1 gaps of one pixel. For 800 pixels and 4 buttons, (800 + 1 - 4) / 4 = 199,
// and 4 * 199 + 3 = 799 leaves one pixel unused at the right end.
int CMsgBoxButtonSet::ButtonWidth(int nRowWidth, int nButtons)
{
    return nButtons > 0 ? (nRowWidth + 1 - nButtons) / nButtons : 0;
}

void CMsgBoxButtonSet::AddButton(qUIPushButton* pButton)
{
    // The limit starts at 0, so SetMaxButtonCount must be called before the first button is added.
    if (!pButton || m_nButtonCount >= m_nMaxButtonCount)
        return;
    ++m_nButtonCount;
    pButton->setParent(this);
    m_vecButtons.push_back(pButton);
    RelayOut();
    pButton->show();
}

void CMsgBoxButtonSet::DetachAllBtn()
{
    for (qUIPushButton* b : m_vecButtons)
        if (b)
            b->hide();
    m_vecButtons.clear();
    m_nButtonCount = 0;
    update();
}

void CMsgBoxButtonSet::SetBackGround(std::string strPath)
{
    m_strBackGround = std::move(strPath);
    update();
}

void CMsgBoxButtonSet::RelayOut()
{
    if (m_vecButtons.empty())
        return;
    const int n = static_cast<int>(m_vecButtons.size());
    const int w = ButtonWidth(width(), n);
    int x = 0;
    for (int i = 0; i < n; ++i) {
        qUIPushButton* b = m_vecButtons[static_cast<size_t>(i)];
        if (!b)
            continue;
        b->setGeometry(x, 0, w, height());
        // The separators stand at w, 2w, ... (not in the gaps): keep the text clear of the ones
        // beside this button, and of the row's ends.
        int left = kTextMargin;
        int right = kTextMargin;
        if (i > 0 && m_vecButtons[static_cast<size_t>(i - 1)])
            left = qMax(left, i * w + 1 + kTextMargin - x);
        // Button i starts at i * (w + 1) but the separator after it stands at (i + 1) * w, which
        // is i pixels inside the button. With w = 199, button 2 covers 400 to 598, the line is at
        // 597 and the right margin becomes 8.
        if (i + 1 < n)
            right = qMax(right, x + w - (i + 1) * w + kTextMargin);
        b->setContentsMargins(left, 0, right, 0);
        x += w + 1;
    }
}

bool CMsgBoxButtonSet::eventFilter(QObject*, QEvent*)
{
    return false;
}

void CMsgBoxButtonSet::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QPixmap bg = GetThemeManager()->GetPixmap(m_strBackGround.c_str());
    if (!bg.isNull())
        p.drawPixmap(QRect(0, 0, width(), height()), bg);
    if (m_vecButtons.size() < 2)
        return;
    p.setPen(LINE_COLOR);
    const int w = ButtonWidth(width(), static_cast<int>(m_vecButtons.size()));
    int x = 0;
    for (size_t i = 0; i + 1 < m_vecButtons.size(); ++i) {
        x += w;
        if (m_vecButtons[i])
            p.drawLine(x, 7, x, 45);
    }
}

void CMsgBoxButtonSet::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    RelayOut();
}

// ---- popup box ----

CDlgBasePopupBox::CDlgBasePopupBox(CMaskFrame* pMaskFrame) : QDialog(nullptr, Qt::FramelessWindowHint)
{
    m_pMaskFrame = pMaskFrame;
    if (m_pMaskFrame) {
        // A child of its mask, not a window of its own: the mask's tests of a touch inside the box
        // compare positions in one coordinate system.
        setParent(m_pMaskFrame, Qt::Widget);
        connect(m_pMaskFrame, &CMaskFrame::click, this, &CDlgBasePopupBox::OnDeactivate);
        m_pMaskFrame->SetMaskRect(QRect());
    }
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::WindowModal);
    setFocusPolicy(Qt::NoFocus);
    setObjectName(QStringLiteral("CDlgBasePopupBox"));
    AddTotal();
    m_pButtonSet = new CMsgBoxButtonSet(this);
    m_pButtonSet->SetMaxButtonCount(4);
    m_pButtonSet->SetBackGround(ThemePicture::BUTTON_ROW);
    m_pButtonSet->hide();
}

CDlgBasePopupBox::~CDlgBasePopupBox()
{
    if (m_pMaskFrame) {
        // Until it is detached the box counts among the mask's children, and the test for an empty
        // mask below could not succeed.
        if (parent() == m_pMaskFrame)
            setParent(nullptr);
        if (m_pMaskFrame->children().isEmpty())
            m_pMaskFrame->hide();
    }
    ReduceTotal();
    // Sent after the decrement, so listeners get the number of boxes left. The derived part of the
    // box is already destroyed here.
    emit ModalDialogDestroy(iModalDialogTotal);
}

void CDlgBasePopupBox::AddTotal()
{
    ++iModalDialogTotal;
}

void CDlgBasePopupBox::ReduceTotal()
{
    --iModalDialogTotal;
    if (iModalDialogTotal < 0)
        HOST_WARNING("iModalDialogTotal less than zero");
}

int CDlgBasePopupBox::GetModalDialogTotal()
{
    return iModalDialogTotal;
}

void CDlgBasePopupBox::ShowPopBox()
{
    if (m_pMaskFrame) {
        m_pMaskFrame->raise();
        m_pMaskFrame->show();
    }
    raise();
    setVisible(true);
    // The box has the keys while it is up.
    setFocus(Qt::OtherFocusReason);
}

int CDlgBasePopupBox::Popup()
{
    if (m_pMaskFrame) {
        m_pMaskFrame->raise();
        m_pMaskFrame->show();
    }
    // Runs once exec has started its event loop and the box is visible; the call is dropped if the
    // box dies first.
    QTimer::singleShot(0, this, [this]() { setFocus(Qt::OtherFocusReason); });
    // exec deletes a WA_DeleteOnClose dialog before it returns, so the caller may use the result
    // but no longer the box.
    return exec();
}

void CDlgBasePopupBox::SetTitle(const QString& strTitle)
{
    if (m_pTitleLabel)
        m_pTitleLabel->setText(strTitle);
}

void CDlgBasePopupBox::SetMaskRect(const QRect& rect)
{
    if (m_pMaskFrame)
        m_pMaskFrame->SetMaskRect(rect);
}

void CDlgBasePopupBox::OnDeactivate()
{
    // A click runs whatever is connected to the button, as if the user had pressed it. Without a
    // button the virtual Deactivate decides, and the base version leaves the box open.
    if (m_pDeactivateButton)
        m_pDeactivateButton->click();
    else
        Deactivate();
}

void CDlgBasePopupBox::Deactivate() {}

bool CDlgBasePopupBox::OnKeyEvent(int nKey, bool bPress)
{
    if (!bPress)
        return false;
    // True means the box takes the key. F13 is tested before the top window, so it works whatever
    // dialog lies below.
    if (nKey == Qt::Key_F13) {
        OnDeactivate();
        return true;
    }
    for (int key : kPassedKeys)
        if (nKey == key)
            return false;
    const CBaseDialog* top = UIManager_GetTopWindow();
    if (!top)
        return false;
    // CDlgMenu has type 10, for example, so a box above the main menu takes the key.
    for (int type : kKeyTakingTypes)
        if (top->m_iType == type)
            return true;
    return false;
}

bool CDlgBasePopupBox::eventFilter(QObject* pObj, QEvent* pEvent)
{
    if (!pObj || !pEvent || !m_pMaskFrame || pObj != m_pMaskFrame)
        return false;
    if (pEvent->type() != QEvent::MouseButtonPress && pEvent->type() != QEvent::MouseButtonRelease)
        return false;
    const QPoint pos = static_cast<QMouseEvent*>(pEvent)->pos();
    if (geometry().contains(pos)) {
        m_pMaskFrame->ResetDown();
        return false;
    }
    return m_pMaskFrame->eventFilter(pObj, pEvent);
}
