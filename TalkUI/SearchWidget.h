#pragma once
// The contact search list of the call screens: for each key its owner passes in, the table asks
// the search service for one page of six matches and shows them in six reused result cells with
// photo, presence, name and number. While the key is empty it shows the owner's custom list.
//
// What it draws has a fixed size whatever size it is given: six rows of 56 pixels in a 225 pixel
// column, the page control beside it, 275 by 336 in all. Give it that size (setGeometry); it does
// not take it by itself, and a larger one leaves the rest empty. Numbers (GetCurrentItemNum,
// the signals) come as the directory stores them, formatted as typed or imported
// ("+1 39 2387 6412"): compare or dial their digits, not the text.
#include "baseui_export.h"
#include "BaseUI/PageCtrl.h"
#include "SuperSearch.h"
#include "TaskAction.h"

#include <QFont>
#include <QFrame>
#include <QPixmap>
#include <QString>
#include <QTableWidget>
#include <QTableWidgetItem>
#include <QTimer>
#include <QVariant>

#include <list>
#include <memory>
#include <string>
#include <vector>

class QLabel;

struct SearchItemData {
    QString strDisplayName;
    QString strNumber;
    QString strContactPic;
    QString strPresencePic;
    QVariant varData;
};

// The presence icon of a presence state; empty for a value without one.
BASEUI_TEST_EXPORT QString PresenceTypeToPic(_PRESENCE_TYPE ePresence);
// Loads a picture file of any common format, whatever its extension says.
BASEUI_TEST_EXPORT bool LoadQpixmap(QPixmap& pixmap, QString strPath);

class BASEUI_EXPORT CSearchResultFrame : public QFrame, public QTableWidgetItem
{
    Q_OBJECT
public:
    explicit CSearchResultFrame(QWidget* parent = nullptr);
    ~CSearchResultFrame() override;

    void SetDisplayName(const QString& strName) { m_strDisplayName = strName; }
    void SetNumber(const QString& strNumber) { m_strNumber = strNumber; }
    void SetContactPic(const QString& strPic);
    void SetPresencePic(const QString& strPic);
    void SetDrawShading(bool bDraw);
    QString GetDisplayName() const { return m_strDisplayName; }
    QString GetNumber() const { return m_strNumber; }
    QString GetContactPic() const { return m_strContactPic; }
    QString GetPresencePic() const { return m_strPresencePic; }
    bool GetDrawShading() const { return m_bDrawShading; }
    // The owner's value for the row (the table sets it with the row's other values).
    void SetData(const QVariant& var) { m_varData = var; }
    QVariant GetData() const { return m_varData; }
    // Where the texts end (217 in a table of the usual 285 pixels); a wider table gives its rows
    // room for a whole name and number.
    void SetTextRight(int nRight) { m_nTextRight = nRight; }
    // What the search key matched, drawn in the highlight colour (UTF-16 positions).
    void SetNameMatches(const std::vector<SuperSearchSpan>& spans) { m_vecNameMatch = spans; }
    void SetNumberMatches(const std::vector<SuperSearchSpan>& spans) { m_vecNumMatch = spans; }
    const std::vector<SuperSearchSpan>& GetNameMatches() const { return m_vecNameMatch; }
    const std::vector<SuperSearchSpan>& GetNumberMatches() const { return m_vecNumMatch; }
    // The contact's numbers (kind and number); the one shown is `nShown`. Empty for a custom row.
    void SetNumbers(const std::vector<SuperSearchNumber>& numbers, int nShown);
    const std::vector<SuperSearchNumber>& GetNumbers() const { return m_vecNumbers; }
    // Which of the numbers is shown (its kind, "Office", "Mobile" or "Other"; empty for none).
    QString GetNumberKind() const;
    int GetShownNumber() const { return m_nShownNumber; }
    // Shows the contact's next number (after the last, the first again); false with fewer than two.
    bool ShowNextNumber();
    // Repaints the parts whose values changed: the photo (and presence), the name's line, the
    // number, and the kind drawn after it (with the number: its end moves with the kind).
    void UpdateParts(bool bPhoto, bool bName, bool bNumber, bool bKind);
    // The kind of the number shown as drawn after it ("Office ›"), and its width; empty for none.
    QString ShownKind(int* pWidth) const;
    // The colour of matched text on a row that is not the current one, and on the current one.
    static QColor MatchColor(bool bCurrent);

protected:
    void paintEvent(QPaintEvent* pEvent) override;

private:
    int m_nTextRight = 217;
    QString m_strDisplayName;
    QString m_strNumber;
    QString m_strContactPic;
    QString m_strPresencePic;
    QVariant m_varData;
    bool m_bDrawShading = false;
    std::vector<SuperSearchSpan> m_vecNameMatch, m_vecNumMatch;
    std::vector<SuperSearchNumber> m_vecNumbers;
    int m_nShownNumber = -1;
    // What the last paint laid out (name, number, kind) and the photo as drawn: a repaint with the
    // same values lays out and scales nothing.
    struct TextLine;
    std::unique_ptr<TextLine> m_pLines[3];
    struct KindMemo {
        QString kind, language, shown;
        QFont font;
        bool bMulti = false, bRtl = false, bValid = false;
        int nRight = 0, nWidth = 0;
    };
    mutable KindMemo m_kindMemo;
    QPixmap m_pixPhoto;
    qint64 m_nPhotoSource = 0;
    QString m_strPhotoPath;
    bool m_bPhotoLoaded = false;
    void drawLine(QPainter& painter, int nLine, const QRect& rc, Qt::LayoutDirection dir, const QString& text,
                  const std::vector<SuperSearchSpan>& spans, const QColor& mark, bool bCentred = false);
    QPixmap photo();
    QRect partRect(int nPart) const;
};

enum SEARCH_SELECT_ITEM {
    SEARCH_SELECT_NONE = 0,
    SEARCH_SELECT_FIRST = 1,
    SEARCH_SELECT_LAST = 2,
};

class BASEUI_EXPORT CSearchTable : public QTableWidget, public NS_TA::CTaskActionCallbackBase, public IPageCtrlNotify
{
    Q_OBJECT
public:
    enum {
        SEARCH_PAGE_ROWS = 6
    };

    explicit CSearchTable(QWidget* parent = nullptr);
    ~CSearchTable() override;

    void Search(QString strKey, int nPageIndex, bool bDelay);
    void Search(const char* pszKey);
    void ShowSearchPage(int nPageIndex);
    void SetPageDown(SEARCH_SELECT_ITEM eSelect);
    void SetPageUp(SEARCH_SELECT_ITEM eSelect);
    void SelectFirstItem();
    void SelectLastItem();

    void SetCustomList(const std::list<SearchItemData>& list);
    void UpdateCustomListToTable();
    void AddCustomItem(QString strDisplayName, QString strNumber, const QVariant& varData);
    void ClearCustomList();
    bool IsCustomListChanged(std::list<SearchItemData>& list);

    void ClearData();
    void ClearDisplayData();
    bool IsSelectItem();
    QString GetCurrentItemNum();
    QVariant GetCurrentItemData();
    SearchItemData GetCurrentItemContent();
    std::string GetNumber(const SuperSearchItemData* pItem);

    void LoadTableData(const SuperSearchListData& data);
    int LoadCustomList(int& nRow, int nMaxRow);
    int LoadSearchData(const SuperSearchListData& data, int& nRow, int nMaxRow);

    // State, for the owner and tests.
    QString GetSearchKey() const { return m_strSearchKey; }
    int GetPageIndex() const { return m_nPageIndex; }
    int GetPageCount() const { return m_nPageCount; }
    int GetItemCount() const { return m_nItemCount; }
    bool IsSearchPending() const;
    // The wait before the last key's search (400 ms after one character, else 300).
    int GetSearchDelay() const;
    CPageCtrl* GetPageCtrl() const { return m_pPageCtrl; }
    CSearchResultFrame* GetResultFrame(int nRow) const;
    // The note shown instead of rows: "No contacts found", "Directory unavailable"; empty when none.
    QString GetNoteText() const;

signals:
    void clickItem(QString strNumber, QVariant varData);
    void enterItem(QString strNumber, QVariant varData);
    void SearchTableNoFocus();

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
    // While a finger holds a row down its mark takes the pressed tint.
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void hideEvent(QHideEvent* pEvent) override;
    // Wider than its usual 285 pixels, the table keeps its page control at its right edge and
    // gives the rows the room before it.
    void resizeEvent(QResizeEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;
    void OnTaskActionCallback(NS_TA::CTaskAction* pAction) override;
    bool OnNotifyPrePage() override;
    bool OnNotifyNextPage() override;

private slots:
    void OnCurrentCellChanged(int currentRow, int currentColumn, int previousRow, int previousColumn);
    void OnCellClicked(int nRow, int nColumn);
    void OnTimeroutSearch();

private:
    void InitWidget();
    // The last row that shows a result (rows past it are hidden); -1 when none does.
    int LastShownRow() const;
    void SetCellTextColor(int nRow, const QColor& color);
    std::string KeyBytes() const { return m_strSearchKey.toUtf8().toStdString(); }

    std::list<SearchItemData> m_listCustom;
    int m_nPageIndex = 0;
    int m_nPageCount = 0;
    int m_nItemCount = 0;
    QString m_strSearchKey;
    QLabel* m_pClickBgLabel = nullptr;
    CPageCtrl* m_pPageCtrl = nullptr;
    SEARCH_SELECT_ITEM m_eSelectItem = SEARCH_SELECT_NONE;
    // The wait before a search, on the clock that drives the input method's timers (a test's or
    // phone-sim's script clock when one is set).
    class CSearchDelay;
    std::unique_ptr<CSearchDelay> m_pDelay;
    QLabel* m_pNoteLabel = nullptr;
    // The answer for the current key that arrived while the table was not shown.
    std::unique_ptr<SuperSearchListData> m_pHiddenAnswer;
    void ShowNote(const SuperSearchListData* pAnswer);
    // What the rows show: the key and page of the last load.
    bool m_bLoaded = false;
    QString m_strLoadedKey;
    int m_nLoadedPage = 0;
};
