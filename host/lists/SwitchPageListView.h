#pragma once
// Paged item views of the host: a grid that shows its items a page at a time (the main menu's icons),
// and its items that carry a click action.
#include <QColor>
#include <QListWidget>
#include <QListWidgetItem>
#include <QObject>
#include <QPersistentModelIndex>
#include <QTimer>

class CSwitchPageListViewItem : public QObject, public QListWidgetItem
{
    Q_OBJECT
public:
    CSwitchPageListViewItem();
    ~CSwitchPageListViewItem() override;

    void SetClickAction(const char* action);
    QString GetClickAction() const { return m_strClickAction; }
    void SetLongPressAction(const char* action);
    QString GetLongPressAction() const { return m_strLongPressAction; }
    void SetShowName(const char* name);
    QString GetShowName() const { return m_strShowName; }

private:
    QString m_strClickAction;
    QString m_strLongPressAction;
    QString m_strShowName;
};

// Pages are counted from 0: ShowPage(0) is the first page; a page beyond the last shows the last.
// Items stand on the pages in insertion order, columns times rows to a page.
class CSwitchPageListView : public QListWidget
{
    Q_OBJECT
public:
    explicit CSwitchPageListView(QWidget* parent = nullptr);
    ~CSwitchPageListView() override;

    void setMatrixGrid(int columns, int rows);
    int GetMartrixX() const { return m_nColumns; }
    int GetMartrixY() const { return m_nRows; }
    void SetItemSize(const QSize& size);
    QSize GetItemSize() const { return m_sizeItem; }
    void SetItemFont(const QFont& font);
    void SetTextColor(const QColor& current, const QColor& others);
    QColor GetCurrentTextColor() const { return m_clrCurrent; }
    QColor GetOtherTextColor() const { return m_clrOthers; }

    virtual void ShowPage(int page);
    virtual void ShowItems(int first, int count);
    virtual int GetPageCount();
    int GetCurrentPageIndex() const { return m_nCurrentPage; }
    int ItemsPerPage() const;
    // Previous / next page; they wrap around at the first and last page.
    void PageUp();
    void PageDown();

    void SetCurrentItem(int index);
    void SetCurrentItem(const QString& clickAction);
    // The item drawn as current: the one the keys or a touch last chose, while it stands on the page
    // shown. It stays when the selection goes (an entered icon is deselected), so that coming back to
    // the grid the person finds their place; null when nothing was chosen or it is on another page.
    QListWidgetItem* CurrentShownItem() const;
    bool IsCurrentShown(const QModelIndex& index) const;
    // Off while a box asks over the grid: no icon shows as chosen beside the box; the place is
    // kept and shown again when it is switched back on.
    void SetCurrentMarkShown(bool bShown);

    // The press that is still held, for the long-press timer (null when none).
    QListWidgetItem* PressedItem() const { return m_pPressedItem; }

signals:
    void ItemClickAction(const QString& action);
    void ItemLongPressAction(const QString& action);
    void ItemEnterAction(const QString& action);
    void PageChanged(int page);

protected slots:
    virtual void OnItemClicked(QListWidgetItem* item);
    virtual void OnItemPressed(QListWidgetItem* item);
    virtual void OnLongPressTimer();
    virtual void OnItemEntered();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // A new language: the entries shown by their translation key (their show name, not marked as
    // data) take the new translation, and the grid is laid out for the new widths.
    void changeEvent(QEvent* event) override;
    void moveCurrent(int delta);

    int m_nColumns = 1;
    int m_nRows = 1;
    int m_nCurrentPage = 0;
    QSize m_sizeItem{100, 100};
    QColor m_clrCurrent{Qt::white};
    QColor m_clrOthers{Qt::black};
    QTimer m_timerLongPress;
    QListWidgetItem* m_pPressedItem = nullptr;
    bool m_bLongPressed = false;
    bool m_bCurrentMarkShown = true;
    // The grid's current item, apart from the selection and from the view's own current index
    // (which Qt sets on any focus-in: no choice of the person's).
    QPersistentModelIndex m_current;
};
