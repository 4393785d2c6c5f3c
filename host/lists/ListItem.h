#pragma once
// Base of every row of a paged list: data index, pressed and selected state, the action sink to
// which it reports, and the list (its IListItemDelegate) that it asks for backgrounds.
#include "FrameListInterface.h"
#include "InterfaceGuard.h"

#include <QWidget>
#include <string>

class QMouseEvent;
class QStylePainter;

// The list as its rows see it.
class IListItemDelegate
{
public:
    virtual ~IListItemDelegate() {}
    virtual void OnDataIndexChange(CListItem* pItem) = 0;
    virtual void OnSelectChange(CListItem* pItem, bool bSelect) = 0;
    virtual void GetContentPos(int& nLeft, int& nRight) = 0;
    // Picture paths; empty for none.
    virtual std::string GetSelectBg(int nDataIndex) = 0;
    virtual std::string GetClickBg(int nDataIndex) = 0;
};

class CListItem : public QWidget
{
    Q_OBJECT
public:
    CListItem(int nType, QWidget* parent = nullptr, IListItemAction* pAction = nullptr);
    ~CListItem() override;

    // Takes the row off its list and deletes it later, so that a row may be released from
    // inside its own click.
    virtual void Release();
    virtual void SetDelegate(IListItemDelegate* pDelegate);
    // Back to a blank row: no data index, not down, not selected.
    virtual void ClearContent();
    // Selection through the list (the list deselects the others); without a list, SetSelected.
    virtual void SetSelect(bool bSelect);
    // The row's own selected state only.
    virtual void SetSelected(bool bSelected);
    virtual void Relayout();

    int GetType() const { return m_nType; }
    void SetAction(IListItemAction* pAction);
    IListItemAction* GetAction() const { return m_pAction.get(); }
    IListItemDelegate* GetListDelegate() const { return m_guardDelegate.get(); }
    // The list that holds the row, or null.
    CFrameListBase* GetFrameList() const;

    // Hands nAction (LIST_ITEM_ACTION_*) to the sink; false without a live sink.
    bool DoAction(int nAction);

    int GetDataIndex() const { return m_nDataIndex; }
    void SetDataIndex(int nDataIndex);

    bool IsDown() const { return m_bDown; }
    bool IsSelected() const { return m_bSelected; }
    // True while the row is selected and lies on its list's selection picture, where its texts
    // are written white (black on the selection blue cannot be read).
    bool IsOnSelectionMark() const;
    bool IsNeedDrawClickBg() const { return m_bNeedDrawClickBg; }
    void SetNeedDrawClickBG(bool bNeed) { m_bNeedDrawClickBg = bNeed; }

    // While the row is down: `picture` (null or empty: the list's click background) scaled
    // into `rc` (null: the whole row).
    void PaintDownBg(QStylePainter& painter, const char* picture = nullptr, const QRect& rc = QRect());

    // Whether the row took the event. A release that ends a press on the row reports a click
    // when bClick is set.
    bool ProcessMousePress(QMouseEvent* pEvent);
    bool ProcessMouseRelease(QMouseEvent* pEvent, bool bClick = true);
    // Repaints the row and the list behind it (the list paints the row backgrounds).
    void RefreshUI();

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void moveEvent(QMoveEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;

    int m_nType;
    IListItemDelegate* m_pDelegate = nullptr;

private:
    friend class CFrameListBase;
    CInterfaceGuard<IListItemDelegate> m_guardDelegate;
    CInterfaceGuard<IListItemAction> m_pAction;
    int m_nDataIndex = -1;
    bool m_bDown = false;
    bool m_bSelected = false;
    bool m_bNeedDrawClickBg = true;
};
