#pragma once
// Title bars over a frame list (tip, search result count, select-all with a check box) and the
// painted icon-and-text button used inside such bars.
#include "baseui_export.h"
#include "ButtonWrapper.h"
#include "InterfaceGuard.h"

#include <QColor>
#include <QString>
#include <QWidget>
#include <string>

class CFrameList;
class CFrameListTitle;
class QStylePainter;

enum FRAME_LIST_TITLE_TYPE {
    FRAME_LIST_TITLE_SELECT = 1,
    FRAME_LIST_TITLE_SEARCH = 2,
    FRAME_LIST_TITLE_TIP = 3,
};

// Action the select title reports when its check box is toggled.
#define FRAME_LIST_TITLE_ACTION_CHECK 1

class BASEUI_EXPORT IFrameTitleAction
{
public:
    virtual ~IFrameTitleAction() {}
    // pList is the title's parent, the frame list.
    virtual void OnTitleAction(QObject* pList, CFrameListTitle* pTitle, int nAction) = 0;
};

class BASEUI_EXPORT CFrameListTitle : public QWidget
{
    Q_OBJECT
public:
    CFrameListTitle(int nType, CFrameList* pList, IFrameTitleAction* pAction);
    ~CFrameListTitle() override;

    int GetType() const { return m_nType; }
    void SetAction(IFrameTitleAction* pAction);
    IFrameTitleAction* GetAction() const { return m_pAction.get(); }
    void SetShowBG(bool bShow);
    void SetBgPic(const std::string& strPic);
    void SetBgColor(const QColor& clr);

    // To the action sink, with the parent as the list; false without sink or parent.
    bool DoAction(int nAction);
    void RefreshTitle();
    void PaintBG(QStylePainter& painter);

    virtual void Relayout();

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;

    int m_nType;
    CInterfaceGuard<IFrameTitleAction> m_pAction;
    bool m_bShowBG = false;
    QColor m_clrBg = Qt::darkGray;
    std::string m_strBgPic;
};

class BASEUI_EXPORT CFrameTipTitle : public CFrameListTitle
{
    Q_OBJECT
public:
    CFrameTipTitle(CFrameList* pList, IFrameTitleAction* pAction = nullptr);
    ~CFrameTipTitle() override;

    static bool IsTipTitle(CFrameListTitle* pTitle);

    // A tip is a text the style translates (a key, or a key with "{{key}}" parts).
    void SetTip(const QString& strTip)
    {
        m_strTip = strTip;
        m_bTipShown = false;
    }
    void SetTip(const std::string& strTip) { SetTip(QString::fromStdString(strTip)); }
    QString GetTip() const { return m_strTip; }
    // Tip from x 16 to nRight - 1 (the title's right edge for 0).
    void PaintTip(QStylePainter& painter, int nRight);

protected:
    CFrameTipTitle(int nType, CFrameList* pList, IFrameTitleAction* pAction);
    void paintEvent(QPaintEvent* pEvent) override;

    QString m_strTip;
    // The tip is made here already translated (with a count): drawn as it is.
    bool m_bTipShown = false;
};

class BASEUI_EXPORT CFrameSearchTitle : public CFrameTipTitle
{
    Q_OBJECT
public:
    CFrameSearchTitle(CFrameList* pList, IFrameTitleAction* pAction = nullptr);
    ~CFrameSearchTitle() override;

    static bool IsSearchTitle(CFrameListTitle* pTitle);
    // "Search Result: n"; a negative amount shows 0.
    void SetSearchAmount(int nAmount);
};

class BASEUI_EXPORT CFrameSelectTitle : public CFrameListTitle
{
    Q_OBJECT
public:
    CFrameSelectTitle(CFrameList* pList, IFrameTitleAction* pAction = nullptr);
    ~CFrameSelectTitle() override;

    static bool IsSelectTitle(CFrameListTitle* pTitle);

    bool IsCheck() const { return m_bCheck; }
    void SetCheck(bool bCheck);
    // The check mark follows: set exactly when n is not 0 and equals the total. Negative: 0.
    void SetSelectAmount(int nAmount, bool bRefresh);
    // The check mark is not recomputed. Negative: 0.
    void SetTotalAmount(int nAmount, bool bRefresh);
    int GetSelectAmount() const { return m_nSelectAmount; }
    int GetTotalAmount() const { return m_nTotalAmount; }
    QRect GetCheckRect() const { return m_btnCheck.GetRect(); }
    QString GetSelectText() const;

    void PaintCheckBox(QStylePainter& painter);

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;

private:
    CButtonWrapper m_btnCheck;
    int m_nTotalAmount = 0;
    int m_nSelectAmount = 0;
    bool m_bCheck = false;
};

class BASEUI_EXPORT CTitleButton : public CButtonWrapper
{
public:
    explicit CTitleButton(QWidget* owner = nullptr);
    ~CTitleButton() override;

    // Icon 29 by 26 at y, centred in the button; text the button's width, 26 high from y.
    void SetIconTop(int y);
    void SetTextTop(int y);
    void SetDefaultPos();
    void SetIconRect(int x, int y, int w, int h) { m_rcIcon = QRect(x, y, w, h); }
    void SetIconRect(const QRect& rc) { m_rcIcon = rc; }
    void SetTextRect(int x, int y, int w, int h) { m_rcText = QRect(x, y, w, h); }
    void SetTextRect(const QRect& rc) { m_rcText = rc; }
    QRect GetIconRect() const { return m_rcIcon; }
    QRect GetTextRect() const { return m_rcText; }

    void PaintIcon(QStylePainter& painter, const QRect& rc, const char* picture);
    void PaintText(QStylePainter& painter, int nAlign, const QRect& rc, const QString& strText);
    // Pressed picture, then icon and text (left aligned, vertically centred).
    void PaintHButton(QStylePainter& painter, const char* pressed, const char* icon, const QString& strText);
    // The same with the text centred horizontally and at the top.
    void PaintVButton(QStylePainter& painter, const char* pressed, const char* icon, const QString& strText);

private:
    QRect m_rcIcon{0, 6, 29, 26};
    QRect m_rcText{0, 32, 0, 26};
};
