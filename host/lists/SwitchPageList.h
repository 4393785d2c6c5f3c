#pragma once
// The host's paged vertical menu list (one column, a page of rows at a time), under the menu view.
// Pages are counted from 1 here: ShowPage(0) and ShowPage(1) both show the first page.
// Rows are drawn by the application style through a plain item delegate.
#include "SwitchPageListView.h"

class CSwitchPageList : public CSwitchPageListView
{
    Q_OBJECT
public:
    explicit CSwitchPageList(QWidget* parent = nullptr);
    ~CSwitchPageList() override;

    // Forgets all rows; back to the first page with the background switch on.
    void Reset();
    // The row that was current before the last change becomes current again.
    void RollackPreItem();
    int GetCurrentItemIndex() const;
    // The page shown, counted from 1.
    int GetCurrentPageNo() const { return m_nCurrentPage + 1; }

    void ShowPage(int page) override;
    // These keep to the numbering from 1 (the grid base counts from 0).
    void setMatrixGrid(int columns, int rows);
    void PageUp();
    void PageDown();
    void SetCurrentItem(int index);
    void SetCurrentItem(const QString& clickAction);

signals:
    void ItemClicked(const QString& action);

protected slots:
    void OnItemClicked(QListWidgetItem* item) override;
    virtual void SetPreviousItemBg(QListWidgetItem* item);
    virtual void SetCurrentItemBg(QListWidgetItem* item);
    virtual void OnCurrentItemChange(QListWidgetItem* current, QListWidgetItem* previous);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showPageIndex(int index);

    // Row backgrounds follow the current row while this is on.
    bool m_bBgSwitch = true;
    int m_iPreItemIndex = -1;
};
