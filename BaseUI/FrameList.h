#pragma once
// The paged list frame of settings pages and the tree list: the host list base plus an optional
// title bar, a page control shown while there is more than one page, pressed and selected row
// backgrounds (first, middle, last row) and grid lines between the rows.
#include "baseui_export.h"
#include "BaseUI/FrameListTitle.h"
#include "BaseUI/PageCtrl.h"
#include "FrameListBase.h"

#include <QColor>
#include <QPointer>
#include <string>

// The three pictures of a row background: first row, middle rows, last row.
struct FrameListBgSet {
    std::string strTop;
    std::string strMid;
    std::string strBottom;
};

// Picture for the row at page position nIndex of a page holding nRowCount rows, nPerPage a page.
// bAllowTop: the first row may use the top picture (the list paints without it under a title).
BASEUI_TEST_EXPORT std::string FrameList_ChooseBg(const FrameListBgSet& set, int nIndex, int nRowCount, int nPerPage,
                                                  bool bOneItemBGBottom, bool bAllowTop);

class BASEUI_EXPORT CFrameList : public CFrameListBase, public IPageCtrlNotify
{
    Q_OBJECT
public:
    explicit CFrameList(QWidget* parent = nullptr);
    ~CFrameList() override;

    // The old title is hidden, taken off the list and deleted later; the new one is adopted.
    void SetFrameListTitle(CFrameListTitle* pTitle);
    CFrameListTitle* GetFrameListTitle() const { return m_pTitle; }
    CPageCtrl* GetPageCtrl() const { return m_pPageCtrl; }

    void SetGridLine(bool bGridLine, bool bInset = false);
    void SetOnlyTitleLine(bool bOnly);
    void SetCustomTitleLine(bool bCustom);
    void SetOneItemBGBottom(bool bBottom);
    void SetLinePosY(int nPosY);
    void SetLineHeight(int nHeight);
    void SetGridLineColor(const QColor& clr);
    void SetLineImage(const char* pImage);
    void SetItemSelectBG(const char* pTop, const char* pMid, const char* pBottom);
    void SetItemClickBG(const char* pTop, const char* pMid, const char* pBottom);
    // Middle picture only; null empties all three.
    void SetItemSelectBG(const char* pMid);
    void SetItemClickBG(const char* pMid);
    void SetPageCtrlFontSize(int nSize, int nWeight);

    const FrameListBgSet& GetSelectBgSet() const { return m_bgSelect; }
    const FrameListBgSet& GetClickBgSet() const { return m_bgClick; }
    // What paintEvent draws for the row at page position nIndex (empty for nothing).
    std::string GetPaintClickBg(int nIndex) const;
    std::string GetPaintSelectBg(int nIndex) const;
    // Whether paintEvent draws a grid line under the row at page position nIndex.
    bool HasGridLineBelow(int nIndex) const;

    void ResetAction() override;
    void OnDataIndexChange(CListItem* pItem) override;
    void AdjustChildWidget() override;
    // Up to the page control, where the backgrounds stop.
    QRect GetItemBackgroundRect(const CListItem* pItem) const override;
    void OnDataCountChange() override;
    QRect GetRowsRect() const override;
    void OnClearContent() override;
    std::string GetSelectBg(int nDataIndex) override;
    std::string GetClickBg(int nDataIndex) override;
    bool OnNotifyPrePage() override;
    bool OnNotifyNextPage() override;

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    // Nothing the list draws depends on its focus (QWidget repaints the whole list and its page
    // column for it, and a page turn hands the focus through the list).
    void focusInEvent(QFocusEvent* pEvent) override;
    void focusOutEvent(QFocusEvent* pEvent) override;

    void PaintGridLine(QPainter& painter, int x, int y);
    // The right edge of the rows' backgrounds.
    int BackgroundRight() const;
    // The page column's strip of the list (it must be shown).
    QRect ColumnStrip() const;

    CPageCtrl* m_pPageCtrl = nullptr;
    int m_nPaintedRows = -1; // rows of the last paint (their grid lines)
    QPointer<CFrameListTitle> m_pTitle;
    bool m_bGridLine = false;
    bool m_bGridLineInset = false;
    bool m_bOnlyTitleLine = false;
    bool m_bCustomTitleLine = false;
    bool m_bOneItemBGBottom = false;
    int m_nLinePosY = 1;
    int m_nLineHeight = 1;
    QColor m_clrGridLine{166, 166, 166, 255};
    FrameListBgSet m_bgSelect;
    FrameListBgSet m_bgClick;
    std::string m_strLineImage;
};
