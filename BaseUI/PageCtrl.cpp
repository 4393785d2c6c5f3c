#include "BaseUI/PageCtrl.h"

#include "BaseUI/VireoStyle.h"
#include "ThemePictures.h"

#include "BaseUI/BaseUIDefine.h"
#include "ImageManager.h"
#include "WidgetUtility.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStylePainter>

namespace {
void DrawPicture(QStylePainter& painter, const char* path, const QRect& target, const QRect& source = QRect())
{
    if (!target.isValid())
        return;
    const QPixmap px = GetThemeManager()->GetPixmap(path);
    if (px.isNull())
        return;
    // Stretched once for the column's height and kept (the middle picture on every page turn).
    if (source.isNull() || source == px.rect())
        painter.drawPixmap(target.topLeft(), VireoStyle::ScaledPixmap(px, target.size()));
    else
        painter.drawPixmap(target, px, source);
}
}

QStringList PageCtrl_TextLines(const QString& text, const QFontMetrics& fm, int nWidth)
{
    // The style cuts a text that does not fit; a page text is never cut but wrapped after its "/".
    const int slash = text.indexOf(QLatin1Char('/'));
    if (fm.horizontalAdvance(text) <= nWidth || slash < 0)
        return {text};
    return {text.left(slash + 1), text.mid(slash + 1)};
}

CPageCtrl::CPageCtrl(QWidget* parent, IPageCtrlNotify* pNotify)
    : QWidget(parent), m_pNotify(pNotify), m_btnUp(this), m_btnDown(this), m_btnBar(this, true)
{
    setGeometry(0, 0, GetDefaultWidth(), 0);
    setAttribute(Qt::WA_TranslucentBackground);
    m_btnUp.SetDownKey(Qt::Key_Up);
    m_btnDown.SetDownKey(Qt::Key_Down);
    m_btnBar.SetBtnCount(2);
    m_btnBar.SetBtn(0, &m_btnUp);
    m_btnBar.SetBtn(1, &m_btnDown);
    UpdatePageText();
    ReLayout();
    // Drawn dimmed while another paged list has the keys: repainted when a focus move changes that,
    // not on every move (Down in a page would repaint the menu's column beside it).
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        connect(app, &QApplication::focusChanged, this, [this]() {
            if (isVisible() && IsOtherListFocused() != m_bPaintedDimmed)
                update();
        });
}

CPageCtrl::~CPageCtrl() = default;

bool CPageCtrl::IsOtherListFocused() const
{
    const QWidget* owner = parentWidget();
    const QWidget* focus = QApplication::focusWidget();
    if (!owner || !focus || focus == owner || owner->isAncestorOf(focus))
        return false;
    // The focus lies in another list with a page control of its own shown: two page columns on
    // one screen, the one of the list without the keys is dimmed.
    for (const QWidget* w = focus; w; w = w->parentWidget()) {
        if (w->isWindow())
            break;
        for (const QObject* o : w->children()) {
            const auto* other = qobject_cast<const CPageCtrl*>(o);
            if (other && other != this && other->isVisible())
                return true;
        }
    }
    return false;
}

void CPageCtrl::SetPageCtrlNotify(IPageCtrlNotify* pNotify)
{
    m_pNotify.reset(pNotify);
}

// Pages are stored from 0 and shown from 1: page 0 of 3 reads "1/3".
void CPageCtrl::UpdatePageText()
{
    char buf[32];
    qsnprintf(buf, sizeof(buf), "%d/%d", m_nPageNo + 1, m_nPageCount);
    m_strPage = QString::fromLatin1(buf);
}

void CPageCtrl::SetPageInfo(int nCount, int nPageNo)
{
    m_nPageCount = qMax(nCount, 1);
    // Never past the last page: a list whose total shrank without a reload would read "3/2".
    m_nPageNo = qBound(0, nPageNo, m_nPageCount - 1);
    UpdatePageText();
}

void CPageCtrl::SetPageNo(int nPageNo)
{
    const int nOld = m_nPageNo;
    m_nPageNo = qBound(0, nPageNo, m_nPageCount - 1);
    UpdatePageText();
    // Only the text changes with the page: the pictures of the column stay as they are.
    if (m_nPageNo != nOld)
        UpdatePageArea();
}

void CPageCtrl::UpdatePageArea()
{
    update(m_rcPage);
}

void CPageCtrl::SetRect(const QRect& rc)
{
    if (rc.left() > rc.right() || rc.top() > rc.bottom())
        return;
    // Laid out again with every page the list loads: the same place is no change.
    if (rc == geometry())
        return;
    setGeometry(rc);
    ReLayout();
    update();
}

void CPageCtrl::SetRect(int x, int y, int w, int h)
{
    SetRect(QRect(x, y, w, h));
}

// At a height of 332, half is 166: up covers y 2 to 163, down 167 to 328, and the number 116 to
// 215. The number's area overlaps both buttons and only places the text.
void CPageCtrl::ReLayout()
{
    const int h = height();
    const int half = h / 2;
    m_btnUp.SetRect(2, 2, 44, half - 4);
    m_btnDown.SetRect(2, h + 1 - half, 44, half - 4);
    m_rcPage = QRect(QPoint(0, half - 50), QPoint(47, half + 49));
}

void CPageCtrl::Notify(CButtonWrapper* pBtn)
{
    IPageCtrlNotify* notify = m_pNotify.get();
    if (!pBtn || !notify)
        return;
    if (pBtn == &m_btnUp)
        notify->OnNotifyPrePage();
    else if (pBtn == &m_btnDown)
        notify->OnNotifyNextPage();
}

void CPageCtrl::mousePressEvent(QMouseEvent* pEvent)
{
    m_btnBar.ProcessMousePress(pEvent);
    pEvent->accept();
}

void CPageCtrl::mouseReleaseEvent(QMouseEvent* pEvent)
{
    pEvent->accept();
    Notify(m_btnBar.ProcessMouseRelease(pEvent));
}

void CPageCtrl::keyPressEvent(QKeyEvent* pEvent)
{
    m_btnBar.ProcessKeyPress(pEvent);
    pEvent->accept();
}

void CPageCtrl::keyReleaseEvent(QKeyEvent* pEvent)
{
    pEvent->accept();
    Notify(m_btnBar.ProcessKeyRelease(pEvent));
}

void CPageCtrl::paintEvent(QPaintEvent* pEvent)
{
    QStylePainter painter(this);
    qWidgetUtility::SetUnfilteredPictures(painter);
    m_bPaintedDimmed = IsOtherListFocused();
    if (m_bPaintedDimmed)
        painter.setOpacity(0.45);
    const int h = height();
    // A page turn repaints the text alone: the pictures outside it are left out.
    const QRect dirty = pEvent ? pEvent->rect() : rect();
    auto draw = [&](const char* path, const QRect& target, const QRect& source = QRect()) {
        if (dirty.intersects(target))
            DrawPicture(painter, path, target, source);
    };
    draw(ThemePicture::PAGE_CTRL_TOP, QRect(0, 0, 48, 28));
    draw(ThemePicture::PAGE_CTRL_MID, QRect(0, 27, 48, h - 56), QRect(0, 0, 48, 26));
    draw(ThemePicture::PAGE_CTRL_BOTTOM, QRect(0, h - 29, 48, 28));

    const int arrowTop = (h / 2 - 16) / 2;
    if (dirty.intersects(m_btnUp.GetRect()))
        m_btnUp.PaintButton(painter, nullptr, ThemePicture::PAGE_CTRL_UP_CLICK);
    draw(ThemePicture::PAGE_CTRL_UP, QRect(16, arrowTop, 16, 16));
    if (dirty.intersects(m_btnDown.GetRect()))
        m_btnDown.PaintButton(painter, nullptr, ThemePicture::PAGE_CTRL_DOWN_CLICK);
    draw(ThemePicture::PAGE_CTRL_DOWN, QRect(16, h - 1 - arrowTop, 16, 16));

    // Three-digit pages ("430/431") do not fit the 48-pixel column on one line: current page over
    // page count then, each line whole.
    const QStringList lines = PageCtrl_TextLines(m_strPage, painter.fontMetrics(), m_rcPage.width());
    if (lines.size() == 1) {
        style()->drawItemText(&painter, m_rcPage, Qt::AlignCenter, palette(), isEnabled(), m_strPage);
        return;
    }
    const int lineHeight = painter.fontMetrics().height();
    const int mid = m_rcPage.center().y();
    const QRect top(m_rcPage.left(), mid - lineHeight, m_rcPage.width(), lineHeight);
    const QRect bottom(m_rcPage.left(), mid, m_rcPage.width(), lineHeight);
    style()->drawItemText(&painter, top, Qt::AlignHCenter | Qt::AlignBottom, palette(), isEnabled(), lines.at(0));
    style()->drawItemText(&painter, bottom, Qt::AlignHCenter | Qt::AlignTop, palette(), isEnabled(), lines.at(1));
}
