/*
 * Makes rectangles on a widget's surface behave as buttons without child widgets. The owner
 * forwards its mouse and key events; m_bDown holds the state from press to release, and a change
 * of state repaints the button's part of the owner. A bar offers an event to its buttons in index
 * order and, on release, returns the one that was clicked. Releases must be forwarded as well as
 * presses, or a button stays drawn as held until ResetDown.
 */
#include "ButtonWrapper.h"

#include "AppLog.h"
#include "ImageManager.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStylePainter>
#include <QWidget>

CButtonWrapper::CButtonWrapper(QWidget* owner) : m_pOwner(owner) {}

CButtonWrapper::~CButtonWrapper() = default;

void CButtonWrapper::SetRect(const QRect& rc)
{
    // Nothing is repainted here, so after moving a visible button the owner has to update the old
    // and new areas itself.
    m_rcButton = rc;
}

void CButtonWrapper::SetRect(int x, int y, int w, int h)
{
    SetRect(QRect(x, y, w, h));
}

void CButtonWrapper::RepaintOwner()
{
    if (m_pOwner)
        m_pOwner->update(m_rcButton);
}

bool CButtonWrapper::ProcessMousePress(QMouseEvent* pEvent)
{
    // The position is relative to the widget that got the event, so the rectangle must be in that
    // widget's coordinates. An empty rectangle is never hit.
    if (!pEvent || !m_rcButton.isValid() || !m_rcButton.contains(pEvent->pos()))
        return false;
    m_bDown = true;
    RepaintOwner();
    return true;
}

bool CButtonWrapper::ProcessMouseRelease(QMouseEvent* pEvent)
{
    if (!m_bDown)
        return false;
    // The button is lifted wherever the release falls, but it is a click only inside: a button at
    // x 10 and 80 wide covers 10 to 89, so letting go at 90 cancels.
    m_bDown = false;
    RepaintOwner();
    return pEvent && m_rcButton.contains(pEvent->pos());
}

bool CButtonWrapper::ProcessKeyPress(QKeyEvent* pEvent)
{
    // A key of 0 stands for no key, and such a button ignores the keyboard.
    if (!pEvent || m_nDownKey == 0 || pEvent->key() != m_nDownKey)
        return false;
    m_bDown = true;
    RepaintOwner();
    return true;
}

bool CButtonWrapper::ProcessKeyRelease(QKeyEvent* pEvent)
{
    // Requiring the down state keeps a release from counting when the button is up, as when the
    // press went elsewhere.
    if (!pEvent || !m_bDown || m_nDownKey == 0 || pEvent->key() != m_nDownKey)
        return false;
    m_bDown = false;
    RepaintOwner();
    return true;
}

void CButtonWrapper::ResetDown()
{
    if (!m_bDown)
        return;
    m_bDown = false;
    RepaintOwner();
}

void CButtonWrapper::PaintButton(QStylePainter& painter, const char* normal, const char* down, const char* third,
                                 QRect rc)
{
    // A null rectangle means the button's own.
    if (rc.isNull())
        rc = m_rcButton;
    const char* picture = normal;
    // Held comes before disabled, and a missing down or third picture falls back to the normal
    // one.
    if (m_bDown && down)
        picture = down;
    else if (!m_bDown && third && m_pOwner && !m_pOwner->isEnabled())
        picture = third;
    if (!picture || !*picture || !rc.isValid())
        return;
    const QPixmap px = GetThemeManager()->GetPixmap(picture);
    if (!px.isNull())
        painter.drawPixmap(rc, px);
}

CBtnBarWrapper::CBtnBarWrapper(QWidget* owner, bool bHandleKey) : m_pOwner(owner), m_bHandleKey(bHandleKey) {}

CBtnBarWrapper::~CBtnBarWrapper() = default;

void CBtnBarWrapper::SetBtnCount(int nCount)
{
    if (nCount < 0) {
        HOST_WARNING("CBtnBarWrapper::SetBtnCount: negative count");
        nCount = 0;
    }
    // Slots gained by growing hold no button until SetBtn fills them, which is why the loops below
    // skip null.
    m_vecBtn.resize(nCount);
}

bool CBtnBarWrapper::SetBtn(int nIndex, CButtonWrapper* pBtn)
{
    if (nIndex < 0 || nIndex >= m_vecBtn.size()) {
        HOST_LOG(Menu, Warning, "CBtnBarWrapper::SetBtn: index %d outside 0..%d", nIndex, int(m_vecBtn.size()) - 1);
        return false;
    }
    m_vecBtn[nIndex] = pBtn;
    return true;
}

CButtonWrapper* CBtnBarWrapper::GetBtn(int nIndex) const
{
    return (nIndex >= 0 && nIndex < m_vecBtn.size()) ? m_vecBtn[nIndex] : nullptr;
}

bool CBtnBarWrapper::ProcessKeyPress(QKeyEvent* pEvent)
{
    if (!m_bHandleKey || !pEvent)
        return false;
    for (CButtonWrapper* btn : qAsConst(m_vecBtn))
        if (btn && btn->ProcessKeyPress(pEvent))
            return true;
    return false;
}

bool CBtnBarWrapper::ProcessMousePress(QMouseEvent* pEvent)
{
    if (!pEvent)
        return false;
    for (CButtonWrapper* btn : qAsConst(m_vecBtn))
        if (btn && btn->ProcessMousePress(pEvent))
            return true;
    return false;
}

CButtonWrapper* CBtnBarWrapper::ProcessKeyRelease(QKeyEvent* pEvent)
{
    if (!m_bHandleKey || !pEvent)
        return nullptr;
    for (CButtonWrapper* btn : qAsConst(m_vecBtn))
        if (btn && btn->ProcessKeyRelease(pEvent))
            return btn;
    return nullptr;
}

CButtonWrapper* CBtnBarWrapper::ProcessMouseRelease(QMouseEvent* pEvent)
{
    // Every held button is lifted; the one released on itself is the click.
    CButtonWrapper* clicked = nullptr;
    for (CButtonWrapper* btn : qAsConst(m_vecBtn))
        if (btn && btn->ProcessMouseRelease(pEvent) && !clicked)
            clicked = btn;
    return clicked;
}

void CBtnBarWrapper::ResetDown()
{
    // Lifts held buttons without reporting a click, for a press whose release will not arrive.
    for (CButtonWrapper* btn : qAsConst(m_vecBtn))
        if (btn)
            btn->ResetDown();
}
