#pragma once
// Painted buttons inside a widget: a touch or key area that knows whether it is held down,
// and a group of them that hands a press to the right button.
#include <QPointer>
#include <QRect>
#include <QVector>

class QKeyEvent;
class QMouseEvent;
class QStylePainter;
class QWidget;

class CButtonWrapper
{
public:
    explicit CButtonWrapper(QWidget* owner = nullptr);
    virtual ~CButtonWrapper();

    void SetRect(const QRect& rc);
    void SetRect(int x, int y, int w, int h);
    QRect GetRect() const { return m_rcButton; }

    // The key that presses the button as a touch does; 0 for none.
    void SetDownKey(int nKey) { m_nDownKey = nKey; }
    int GetDownKey() const { return m_nDownKey; }

    // True when the press hits the button: it is down then.
    bool ProcessMousePress(QMouseEvent* pEvent);
    // True when a held button is released on itself: a click. Any release lifts the button.
    bool ProcessMouseRelease(QMouseEvent* pEvent);
    bool ProcessKeyPress(QKeyEvent* pEvent);
    bool ProcessKeyRelease(QKeyEvent* pEvent);

    bool IsDown() const { return m_bDown; }
    void ResetDown();

    // Draws `down` while held (the normal picture when `down` is null), else `third` when the
    // owner is disabled and `third` is given, else `normal`; a null or unloadable picture draws
    // nothing. A null rectangle means the button's own.
    void PaintButton(QStylePainter& painter, const char* normal, const char* down, const char* third = nullptr,
                     QRect rc = QRect());

    QWidget* GetOwner() const { return m_pOwner; }

protected:
    void RepaintOwner();

    QPointer<QWidget> m_pOwner;
    QRect m_rcButton;
    int m_nDownKey = 0;
    bool m_bDown = false;
};

// A group of buttons that the owner does not give away: the bar only points at them.
class CBtnBarWrapper
{
public:
    // bHandleKey: key presses reach the buttons through their down keys; false: touches only.
    explicit CBtnBarWrapper(QWidget* owner = nullptr, bool bHandleKey = true);
    virtual ~CBtnBarWrapper();

    void SetBtnCount(int nCount);
    int GetBtnCount() const { return m_vecBtn.size(); }
    bool SetBtn(int nIndex, CButtonWrapper* pBtn);
    CButtonWrapper* GetBtn(int nIndex) const;

    bool ProcessKeyPress(QKeyEvent* pEvent);
    bool ProcessMousePress(QMouseEvent* pEvent);
    // The button that the release activated, or null.
    CButtonWrapper* ProcessKeyRelease(QKeyEvent* pEvent);
    CButtonWrapper* ProcessMouseRelease(QMouseEvent* pEvent);
    void ResetDown();

private:
    QPointer<QWidget> m_pOwner;
    bool m_bHandleKey;
    QVector<CButtonWrapper*> m_vecBtn;
};
