#pragma once
// The base of every settings page: the right-hand part of a sub menu that shows the page's rows
// in a paged list, moves the selection and the focus between the value widgets with the keys,
// drives combo boxes and check boxes from Left and Right, and carries the page-data protocol
// (load, changed, validate, save) with which the sub menu drives it.
//
// For a page of one's own: build the rows once in LoadPageData (AddWidget with label/widget
// pairs) and fill them there every time; IsStatusChanged says whether the person changed
// something (Back asks before discarding), IsInputDataValid refuses bad input (its text is
// shown, its edit gets the focus), SavePageData saves. In the sub menu, OK saves as the Save soft
// key does, from any row that does not use OK itself (an open combo list picks); after a save,
// and on Back, the page closes, and with the sub menu's last page the whole sub menu closes.
// Keys reach eventFilter before the focused widget: take a key there before calling the base.
#include "baseui_export.h"
#include "ThemePictures.h"
#include "BaseUI/FrameList.h"
#include "BaseUI/SettingItem.h"
#include "BaseDialog.h"

#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>
#include <string>
#include <vector>

class QComboBox;
class QLineEdit;
class qSoftButton;

enum PAGE_MODE {
    PAGE_MODE_NORMAL = 0, // the fourth soft key saves
    PAGE_MODE_ZERO = 1,   // first-start setup: the fourth soft key goes to the next stage
};

// What a page reports when it refuses its input.
struct InputDataErrorInfo {
    QString strErrorContent; // translated by the sub menu before it is shown
    QLineEdit* pLineEdit = nullptr;
};

inline const QSize SETTING_SUBPAGE_SIZE(536, 336);
inline const QRect RECT_SETTING_SUBPAGE(QPoint(256, 0), QPoint(791, 335));
inline const QColor SUBPAGE_LINE_COLOR(162, 161, 161, 255);
inline const QColor SUBPAGE_ALONE_BG_COLOR(0xe9, 0xee, 0xf4);

constexpr int SUBPAGE_ITEM_HEIGHT = 47;
constexpr int SUBPAGE_PAGE_ITEM_COUNT = 7;
#define SUBPAGE_ITEM_CLICK_BG ThemePicture::LIST_ITEM_CLICK_BG
#define SUBPAGE_LINE_IMAGE ThemePicture::LIST_RIGHT_LINE

// ---- Pure helpers (no widgets) ----

// The next focusable entry from nFrom going by nStep (+1 or -1), nFrom included; -1 when none.
BASEUI_TEST_EXPORT int SubPage_FindFocusable(const std::vector<bool>& vecFocusable, int nFrom, int nStep);
// Data index at which the page holding nIndex begins; -1 for a negative index or page size.
BASEUI_TEST_EXPORT int SubPage_PageStart(int nIndex, int nPageSize);
// Blanks the keys without an action, and "IME" and "IMEDELETE" unless bImeKeys; every key keeps its slot.
BASEUI_TEST_EXPORT void SubPage_TrimSoftKeys(std::vector<CSoftKeyBarData>& keys, bool bImeKeys);
// Entry next to nCurrent in a list of nCount entries, wrapping around; -1 for an empty list.
BASEUI_TEST_EXPORT int SubPage_WrapIndex(int nCurrent, int nCount, int nStep);

class BASEUI_EXPORT CDlgBaseSubPage : public CBaseDialog, public IFrameListDelegate, public IListItemAction
{
    Q_OBJECT
public:
    explicit CDlgBaseSubPage(QWidget* parent = nullptr);
    ~CDlgBaseSubPage() override;

    // ---- CBaseDialog ----
    void Init() override;
    void Uninit() override;
    void UpdateWnd() override;
    void SetData(void* pData) override;
    bool IsShowVolumeBar(int& iVolume, int& iMin, int& iMax, QRect& rc, std::string& strBg) const override;
    bool OnAction(const QString& action) override;
    void OnSoftKeyAction(qSoftButton* pButton) override;

    // ---- Data source and row-action sink of the list ----
    bool OnLastPage() override;
    bool OnFirstPage() override;
    void OnLoadData(CFrameListBase* pList, int nDataIndex, int nDataCount) override;
    bool IsFrameListAttach(CFrameListBase* pList) override;
    void OnFrameListDetach(CFrameListBase* pList) override;
    void OnFrameListAttach(CFrameListBase* pList) override;
    void OnItemAction(CFrameListBase* pList, CListItem* pItem, int nAction) override;

    // ---- Page-data protocol ----
    virtual bool LoadPageData() = 0;
    virtual bool IsStatusChanged() = 0;
    virtual bool SavePageData() = 0;
    virtual void OnBack();
    virtual bool SaveCompleted();
    virtual void SetDefaultIndex(int nIndex, bool bReserved = false);
    virtual void SetPageMode(PAGE_MODE eMode);
    virtual void ReturnAllEdit();
    virtual void UninstallAllIME();
    virtual bool IsInputDataValid(InputDataErrorInfo& info);
    virtual bool GetSoftkeyData(std::vector<CSoftKeyBarData>& keys);
    virtual void SetOpenSubPageAction(const std::string& action);
    virtual void BeforeSetSubPage(void* pData);
    virtual void AfterSetSubPage(void* pData);
    virtual void ProcessSelectedLine();
    virtual void AddWidget(QVector<QWidgetPair>& vecPairs, bool bReserved = false);
    virtual bool IsWidgetExist(QWidget* pWidget);
    virtual void ExtraDialogInitData();
    virtual void MakeReadyForRelayout();
    virtual void ClearAllContent();
    virtual void UpdateSoftkeyBySelectedItemType();

    bool eventFilter(QObject* pTarget, QEvent* pEvent) override;

    // ---- Rows ----
    void HideAllItem();
    void SetListHasPressEffect(bool bPressEffect);
    void SetItemClickBackGround(std::string strPicture);
    void SetCurrentIndex(int nIndex);
    int GetCurrentIndex() const { return m_iCurrentIndex; }
    void SetErrorFocus(QLineEdit* pEdit);

    // Up has nowhere to go on this page but round to its end: the first page of rows is shown and no
    // stop stands above the selected row (the sub menu then hands Up to its menu list). A page with
    // widgets of its own that take Up (a tree list, a search table) says where its top is.
    virtual bool IsAtTop() const;

    // The page holds something the person can change: an enabled field or a radio row. A page of
    // rows with none (texts only, read-only by configuration) has nothing to save and offers no Save;
    // a page without rows of the base is its own and is taken to have something.
    bool HasChangeableRow() const;

    // Shown as a window of its own (BaseUI_OpenSubPage), with no sub menu around it: the page then
    // draws the soft keys a sub menu would give it (IME, delete, Save) and does what they say.
    void SetShownAlone(bool bAlone);
    bool IsShownAlone() const { return m_bShownAlone; }

    // ---- Soft keys and state ----
    void ResetSetSoftKey(std::vector<CSoftKeyBarData>& keys);
    bool IsTopPage();
    bool ShouldBeCache() const { return m_bBeCache; }
    void SetBeCache(bool bCache) { m_bBeCache = bCache; }
    bool IsCloseVerticalScrollBar() const { return m_bCloseVerticalScrollBar; }
    PAGE_MODE GetPageMode() const { return m_ePageMode; }
    std::string GetPageAction() const { return m_strPageAction; }
    bool IsItemFocusMode() const { return m_bItemFocusMode; }

    // Read access for the sub menu, phone-sim and tests.
    CFrameList* GetFrameList() const { return m_pFrameList; }
    const std::vector<CSettingItem*>& GetItems() const { return m_vecItems; }

signals:
    void currentFocusWgtChange(QRect wgtRect);
    void ProcessPageAction(QString strAction);
    void RefreshSoftkey();
    void BtnBackClick();

protected:
    void showEvent(QShowEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;

    // The data index of the row the list has selected becomes the current index, so that the page
    // is loaded again where the person left it (after a dialog covered it, for one).
    void SyncCurrentIndex();
    // Alone: the soft keys and what they do.
    void FillAloneSoftKeys();
    void RedrawAloneSoftKeys();
    bool OnAloneAction(const QString& action);
    void SaveAlone();
    void LeaveAlone();

    // The row at page position nIndex of the list, or null.
    CSettingItem* ItemAtPosition(int nIndex) const;
    // A row whose value widget exists, is no label and is enabled.
    static bool IsFocusableItem(const CSettingItem* pItem);
    // Where Up and Down stop: a focusable field, or a row that has an action (an arrow row).
    static bool IsStopItem(const CSettingItem* pItem);
    // The widget is one of the page's rows (an action row holds the focus itself).
    bool IsRowOfPage(const QWidget* pWidget) const;
    // The page filter, one member a key or event; true: the key is taken.
    bool FilterKeyPress(QObject* pTarget, int nKey);
    bool FilterOkKey(QObject* pTarget, QComboBox* pCombo);
    bool FilterLeftRightKey(QWidget* pFocus, QComboBox* pCombo, bool bLeft);
    bool FilterUpDownKey(QWidget* pFocus, QComboBox* pCombo, bool bUp);
    bool FilterBackKey(QObject* pTarget, QComboBox* pCombo);
    void OnFilterShow();
    // The next or previous page, its first or last row selected; bUp for the previous.
    void TurnPage(bool bUp);
    // Up and Down between fields; bUp for Up.
    void MoveFocusField(bool bUp);
    // Up and Down inside an open combo box list.
    void MoveInOpenCombo(QComboBox* pCombo, bool bUp);
    bool IsComboOpen(QComboBox* pCombo) const;

    std::string m_strPageAction;
    PAGE_MODE m_ePageMode = PAGE_MODE_NORMAL;
    bool m_bBeCache = false;
    int m_iReserved = 0;
    bool m_bCloseVerticalScrollBar = false;
    CFrameList* m_pFrameList = nullptr;
    QVector<QWidgetPair> m_vecWidgetPair;
    std::vector<CSettingItem*> m_vecItems;
    int m_iCurrentIndex = 0;
    bool m_bItemFocusMode = true;
    bool m_bListHasPressEffect = true;
    std::string m_strItemClickBg = SUBPAGE_ITEM_CLICK_BG;
    bool m_bShownAlone = false;
};
