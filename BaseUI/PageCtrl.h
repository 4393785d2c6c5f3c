#pragma once
// The page column at the right edge of a paged list: up button, page number, down button.
// Taps and the Up / Down keys become page requests to its owner.
#include "baseui_export.h"
#include "ButtonWrapper.h"
#include "InterfaceGuard.h"

#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

class BASEUI_EXPORT IPageCtrlNotify
{
public:
    virtual ~IPageCtrlNotify() {}
    virtual bool OnNotifyPrePage() = 0;
    virtual bool OnNotifyNextPage() = 0;
};

class QFontMetrics;

// The lines the page text is drawn in within `nWidth`: the text itself when it fits, else the
// current page with its "/" over the page count.
BASEUI_EXPORT QStringList PageCtrl_TextLines(const QString& text, const QFontMetrics& fm, int nWidth);

class BASEUI_EXPORT CPageCtrl : public QWidget
{
    Q_OBJECT
public:
    CPageCtrl(QWidget* parent, IPageCtrlNotify* pNotify);
    ~CPageCtrl() override;

    void SetPageCtrlNotify(IPageCtrlNotify* pNotify);
    IPageCtrlNotify* GetPageCtrlNotify() const { return m_pNotify.get(); }
    int GetPageNo() const { return m_nPageNo; }
    int GetPageCount() const { return m_nPageCount; }
    QString GetPageText() const { return m_strPage; }

    // Stores count (at least 1) and page (at least 0); no repaint.
    void SetPageInfo(int nCount, int nPageNo);
    // Stores the page (at least 0) and repaints.
    void SetPageNo(int nPageNo);
    // Ignored for a rectangle whose right edge is left of its left edge (or bottom above top).
    void SetRect(const QRect& rc);
    // Repaints the page text (and what lies under it): what a new page or page count changes.
    void UpdatePageArea();
    void SetRect(int x, int y, int w, int h);
    void ReLayout();

    QRect GetUpRect() const { return m_btnUp.GetRect(); }
    QRect GetDownRect() const { return m_btnDown.GetRect(); }
    QRect GetPageRect() const { return m_rcPage; }

    static int GetDefaultWidth() { return 48; }
    static int GetRightMargin() { return 2; }
    int GetTopMargin() const { return 2; }
    int GetBottomMargin() const { return 2; }

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void keyReleaseEvent(QKeyEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;

    // True while another paged list on the screen has the keyboard focus (this one is dimmed).
    bool IsOtherListFocused() const;

private:
    void UpdatePageText();
    void Notify(CButtonWrapper* pBtn);

    int m_nPageNo = 0;
    int m_nPageCount = 1;
    QRect m_rcPage;
    CInterfaceGuard<IPageCtrlNotify> m_pNotify;
    CButtonWrapper m_btnUp;
    CButtonWrapper m_btnDown;
    CBtnBarWrapper m_btnBar;
    QString m_strPage;
    bool m_bPaintedDimmed = false; // how the last paint drew the column
};
