#include "BaseUI/CDlgBaseSubPage.h"

#include "BaseUI/SettingItemManager.h"
#include "UICommon/InputMethod/InputMethod.h"
#include "AppLog.h"
#include "CheckBox.h"
#include "LanguageHelper.h"
#include "MsgBox.h"
#include "MainWnd.h"
#include "SettingService.h"
#include "UIManager.h"
#include "WidgetUtility.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTextEdit>

#include "BaseUI/DlgSubMenu.h"

// ---- Pure helpers ----

int SubPage_FindFocusable(const std::vector<bool>& vecFocusable, int nFrom, int nStep)
{
    // The search does not wrap. With entries {no, yes, no, yes}, from 2 going +1 gives 3, from 2
    // going -1 gives 1, and from 4 going +1 gives -1, which MoveFocusField takes as the sign to
    // turn the page.
    const int size = static_cast<int>(vecFocusable.size());
    if (nStep == 0 || size == 0)
        return -1;
    // Larger steps are cut to one, so that no entry is jumped over.
    nStep = nStep > 0 ? 1 : -1;
    // A start before the first (after the last) entry searching towards them begins at the edge.
    if (nStep > 0 && nFrom < 0)
        nFrom = 0;
    if (nStep < 0 && nFrom >= size)
        nFrom = size - 1;
    // A start outside the list and heading away from it fails the condition at once, so no entry
    // is read out of range.
    for (int i = nFrom; i >= 0 && i < size; i += nStep)
        if (vecFocusable[static_cast<size_t>(i)])
            return i;
    return -1;
}

int SubPage_PageStart(int nIndex, int nPageSize)
{
    if (nIndex < 0 || nPageSize < 1)
        return -1;
    // Integer division drops the remainder: with 7 rows a page, index 9 gives 7 * 1 = 7 and index
    // 6 gives 0.
    return nPageSize * (nIndex / nPageSize);
}

void SubPage_TrimSoftKeys(std::vector<CSoftKeyBarData>& keys, bool bImeKeys)
{
    // A trimmed key leaves its slot blank: the keys after it stay under their buttons.
    for (CSoftKeyBarData& key : keys) {
        const bool ime = key.m_strSoftkeyAction == "IME" || key.m_strSoftkeyAction == "IMEDELETE";
        if (key.m_strSoftkeyAction.empty() || (!bImeKeys && ime))
            key.InitData();
    }
}

int SubPage_WrapIndex(int nCurrent, int nCount, int nStep)
{
    if (nCount < 1)
        return -1;
    // A current entry outside the list, such as -1 when nothing is chosen, enters at the near end:
    // the first entry going forward, the last going back.
    if (nCurrent < 0 || nCurrent >= nCount)
        return nStep < 0 ? nCount - 1 : 0;
    if (nStep < 0)
        return nCurrent > 0 ? nCurrent - 1 : nCount - 1;
    // In a list of 3, entry 2 is followed by 0, and going back from 0 leads to 2. A step of 0
    // counts as forward.
    return nCurrent + 1 < nCount ? nCurrent + 1 : 0;
}

namespace {
bool isEditableField(const QWidget* pWidget)
{
    if (!pWidget || !pWidget->isEnabled())
        return false;
    return qobject_cast<const QComboBox*>(pWidget) || qobject_cast<const QLineEdit*>(pWidget) ||
           qobject_cast<const qCheckBox*>(pWidget);
}

// Null gives false, because qobject_cast passes null through; callers rely on this and hand over
// widgets they have not checked.
bool isTextField(const QWidget* pWidget)
{
    return qobject_cast<const QLineEdit*>(pWidget) || qobject_cast<const QTextEdit*>(pWidget);
}
}

// ---- Construction ----

CDlgBaseSubPage::CDlgBaseSubPage(QWidget* parent) : CBaseDialog(parent)
{
    installEventFilter(this);
    resize(SETTING_SUBPAGE_SIZE);
    m_pFrameList = new CFrameList(this);
    if (m_pFrameList) {
        m_pFrameList->setFocusPolicy(Qt::StrongFocus);
        m_pFrameList->setFocus(Qt::OtherFocusReason);
        m_pFrameList->setGeometry(QRect(QPoint(0, 0), QPoint(535, height() - 1)));
        m_pFrameList->SetDelegate(this, false);
        m_pFrameList->SetDefaultSelect(true);
        m_pFrameList->SetMaxPageItemCount(SUBPAGE_PAGE_ITEM_COUNT);
        m_pFrameList->SetGridLine(true, true);
        m_pFrameList->SetContentPos(16, 16);
        m_pFrameList->SetGridLineColor(SUBPAGE_LINE_COLOR);
        m_pFrameList->SetItemClickBG(SUBPAGE_ITEM_CLICK_BG);
        // The focused row is marked as in every list (the sub menu's selection picture).
        m_pFrameList->SetItemSelectBG(ThemePicture::SETTING_LIST_SELECT_MIDDLE);
        m_pFrameList->SetLinePosY(1);
        m_pFrameList->SetLineHeight(1);
        m_pFrameList->SetItemSpace(1);
        m_pFrameList->SetLineImage(SUBPAGE_LINE_IMAGE);
    }
    SetItemClickBackGround(SUBPAGE_ITEM_CLICK_BG);
    // In a sub menu the sub menu redraws the keys on this signal; alone the page does.
    connect(this, &CDlgBaseSubPage::RefreshSoftkey, this, [this]() {
        if (m_bShownAlone)
            RedrawAloneSoftKeys();
    });
}

CDlgBaseSubPage::~CDlgBaseSubPage()
{
    // What follows moves the focus and hides widgets: none of that is for the page's own filter.
    removeEventFilter(this);
    // Finds the text fields through the rows, so it must run before m_vecItems is cleared. In a
    // destructor the call reaches this class's version, even where a derived page overrides it.
    UninstallAllIME();
    for (CSettingItem* item : m_vecItems)
        if (item)
            item->ClearContent();
    m_vecItems.clear();
    // The list is a child widget and is deleted only after this body has run; without this it
    // would still point to a page that is partly destroyed.
    if (m_pFrameList)
        m_pFrameList->SetDelegate(nullptr, false);
}

// ---- CBaseDialog defaults ----

void CDlgBaseSubPage::Init() {}
void CDlgBaseSubPage::Uninit() {}
void CDlgBaseSubPage::SetData(void*) {}

bool CDlgBaseSubPage::IsShowVolumeBar(int&, int&, int&, QRect&, std::string&) const
{
    return false;
}

bool CDlgBaseSubPage::OnAction(const QString&)
{
    return false;
}

void CDlgBaseSubPage::OnSoftKeyAction(qSoftButton* pButton)
{
    if (!pButton) {
        HOST_LOG(Menu, Warning, "CDlgBaseSubPage::OnSoftKeyAction: no button");
        return;
    }
    // A page shown on its own (not in a sub menu) is left with its back key.
    if (UIManager_GetTopWindow() == this && pButton->m_strButtonName == QLatin1String("Exit")) {
        if (m_bShownAlone)
            LeaveAlone();
        else
            UIManager_PutPrivateDlg(this);
        return;
    }
    if (m_bShownAlone && OnAloneAction(pButton->m_strButtonName))
        return;
    emit ProcessPageAction(pButton->m_strButtonName);
}

// ---- Page-data protocol defaults ----

void CDlgBaseSubPage::OnBack() {}
bool CDlgBaseSubPage::SaveCompleted()
{
    return true;
}
void CDlgBaseSubPage::SetPageMode(PAGE_MODE eMode)
{
    m_ePageMode = eMode;
}
bool CDlgBaseSubPage::IsInputDataValid(InputDataErrorInfo&)
{
    return true;
}
bool CDlgBaseSubPage::GetSoftkeyData(std::vector<CSoftKeyBarData>&)
{
    return false;
}
void CDlgBaseSubPage::BeforeSetSubPage(void*) {}
void CDlgBaseSubPage::AfterSetSubPage(void*) {}
void CDlgBaseSubPage::ExtraDialogInitData() {}

void CDlgBaseSubPage::SetOpenSubPageAction(const std::string& action)
{
    m_strPageAction = action;
    // SetData gets the address of the member, not of the argument, so the pointer stays valid
    // while the page lives, though the text changes with the next call. An override that reads it
    // must treat it as a std::string.
    SetData(&m_strPageAction);
}

void CDlgBaseSubPage::ReturnAllEdit()
{
    for (const QWidgetPair& pair : qAsConst(m_vecWidgetPair)) {
        if (!isTextField(pair.pWidget))
            continue;
        // The first text field for which this answers true ends the walk; the fields after it are
        // not asked.
        if (InputPreeditContent(pair.pWidget))
            break;
    }
}

void CDlgBaseSubPage::UninstallAllIME()
{
    for (CSettingItem* item : m_vecItems) {
        QWidget* widget = item ? item->GetWidget() : nullptr;
        if (isTextField(widget))
            qUninstallIME(widget);
    }
}

// ---- List data source ----

bool CDlgBaseSubPage::OnLastPage()
{
    return false;
}
bool CDlgBaseSubPage::OnFirstPage()
{
    return false;
}
bool CDlgBaseSubPage::IsFrameListAttach(CFrameListBase*)
{
    return true;
}
void CDlgBaseSubPage::OnFrameListDetach(CFrameListBase*) {}
void CDlgBaseSubPage::OnFrameListAttach(CFrameListBase*) {}

void CDlgBaseSubPage::OnLoadData(CFrameListBase* pList, int nDataIndex, int nDataCount)
{
    if (!m_pFrameList) {
        HideAllItem();
        HOST_LOG(Menu, Warning, "CDlgBaseSubPage::OnLoadData: the page has no list");
        return;
    }
    if (pList && pList != m_pFrameList) {
        HideAllItem();
        HOST_LOG(Menu, Warning, "CDlgBaseSubPage::OnLoadData: asked by a list that is not the page's");
        return;
    }
    if (nDataIndex < 0) {
        HOST_LOG(Menu, Warning, "CDlgBaseSubPage::OnLoadData: negative data index %d, loading from 0", nDataIndex);
        nDataIndex = 0;
    }
    // The rows of the last page leave it hidden; any other row still shown is hidden (a flag test for
    // the rest), and rows join the list as they are added to it: a page turn costs about the same on a
    // long page as on a short one.
    // A field of the last page that has the focus would hand it along the focus chain as its row is
    // hidden, out of the page (the menu on the left repaints for it); the list holds it meanwhile.
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus != m_pFrameList && isChildOf(focus, m_pFrameList))
        m_pFrameList->setFocus(Qt::OtherFocusReason);
    m_pFrameList->DetachAllItem(true);
    for (CSettingItem* item : m_vecItems)
        if (item && !item->isHidden())
            item->hide();
    const int nRows = static_cast<int>(m_vecItems.size());
    if (nDataIndex > nRows) {
        // The rows are hidden: the list must not keep them as its page either.
        HOST_LOG(Menu, Warning, "CDlgBaseSubPage::OnLoadData: data index %d beyond the %d rows", nDataIndex, nRows);
        return;
    }

    m_pFrameList->SetTotalDataCount(nRows);

    const int nMax = m_pFrameList->GetMaxPageItemCount();
    int nAdded = 0;
    for (int i = nDataIndex; i - nDataIndex < nDataCount && i < nRows && nAdded < nMax; ++i) {
        CSettingItem* item = m_vecItems[static_cast<size_t>(i)];
        if (item->IsSelected() && item->GetDataIndex() != m_iCurrentIndex)
            item->SetSelect(false);
        item->show();
        if (m_pFrameList->AddItem(item, false))
            ++nAdded;
        item->SetAction(this);
    }

    if (m_iCurrentIndex < nDataIndex)
        m_pFrameList->SelectByDataIndex(-1);
    else if (m_iCurrentIndex < nDataIndex + m_pFrameList->GetTotalItemCount())
        m_pFrameList->SetSelectedIndex(m_pFrameList->GetIndexByDataIndex(m_iCurrentIndex));
    else
        m_pFrameList->SelectByDataIndex(-1);
}

// ---- Rows ----

void CDlgBaseSubPage::AddWidget(QVector<QWidgetPair>& vecPairs, bool)
{
    if (!m_vecItems.empty())
        HOST_LOG(Menu, Warning, "CDlgBaseSubPage::AddWidget: %d rows of the last layout were not released",
                 static_cast<int>(m_vecItems.size()));
    m_vecItems.clear();
    m_bItemFocusMode = false;
    int nEditable = 0;
    int nActionRows = 0;
    int nDataIndex = 0;
    for (QWidgetPair& pair : vecPairs) {
        if (pair.pWidget)
            pair.pWidget->setParent(this);
        if (!Setting_ShouldConfigItemShow(pair.strConfigId)) {
            if (pair.pWidget)
                pair.pWidget->hide();
            // No row, so no data index: no other row's index may be taken for this record's.
            pair.nDataIndex = -1;
            continue;
        }
        if (pair.pWidget && Setting_ISConfigReadOnly(pair.strConfigId))
            pair.pWidget->setEnabled(false);
        pair.nDataIndex = nDataIndex;
        // Made on the list, so that loading a page need not move every row there.
        CSettingItem* item = CSettingItemManager::GetInstance()->CreateItemByType(
            pair.nItemType, m_pFrameList ? static_cast<QWidget*>(m_pFrameList) : this, pair);
        if (!item) {
            HOST_LOG(Menu, Warning, "CDlgBaseSubPage::AddWidget: no row for type %d (label '%s')", pair.nItemType,
                     pair.strLabel.toUtf8().constData());
            pair.nDataIndex = -1;
            continue;
        }
        item->SetAction(this);
        if (isEditableField(pair.pWidget))
            ++nEditable;
        else if (item->IsActionStop())
            ++nActionRows;
        item->SetHasPressEffect(m_bListHasPressEffect ? pair.bPressEffect : false);
        item->SetClickBg(m_strItemClickBg);
        item->hide();
        item->setFixedHeight(SUBPAGE_ITEM_HEIGHT);
        m_vecItems.push_back(item);
        ++nDataIndex;
    }
    // Rows with an action are stops of Up and Down as fields are: two stops of either kind move
    // from stop to stop rather than from page to page.
    m_bItemFocusMode = nEditable + nActionRows > 1;
    if (m_pFrameList)
        m_pFrameList->SetTotalDataCount(static_cast<int>(m_vecItems.size()));
}

// Drops the rows but keeps the value widgets, so that the page can lay the same widgets out again
// with AddWidget.
void CDlgBaseSubPage::MakeReadyForRelayout()
{
    // The list lets go of the rows first, so that it holds none of them while they are released.
    if (m_pFrameList)
        m_pFrameList->DetachAllItem(false);
    for (CSettingItem* item : m_vecItems) {
        if (!item)
            continue;
        // The widget is taken out and given back to the page before the row is released; left
        // inside, it would go with the row.
        if (QWidget* widget = item->TakeWidget())
            widget->setParent(this);
        // Later: the layout may be rebuilt from inside this row's own click.
        item->Release();
    }
    m_vecItems.clear();
    // The next layout may have fewer rows, so the old index must not carry over.
    m_iCurrentIndex = 0;
    if (m_pFrameList)
        m_pFrameList->ClearContent(false);
    m_vecWidgetPair.clear();
}

// Unlike MakeReadyForRelayout this gives up the value widgets too: a derived page must not use its
// pointers to them afterwards and has to create new ones.
void CDlgBaseSubPage::ClearAllContent()
{
    if (m_pFrameList)
        m_pFrameList->DetachAllItem(false);
    for (CSettingItem* item : m_vecItems) {
        if (!item)
            continue;
        if (QWidget* widget = item->TakeWidget()) {
            // Losing its parent takes the widget off the page at once, while the deletion itself
            // waits for the event loop.
            widget->setParent(nullptr);
            // Later: the page may clear itself from a signal of this very widget.
            widget->deleteLater();
        }
        item->Release();
    }
    if (m_pFrameList)
        m_pFrameList->ClearContent(false);
    m_vecItems.clear();
    m_iCurrentIndex = 0;
    m_vecWidgetPair.clear();
}

void CDlgBaseSubPage::HideAllItem()
{
    for (CSettingItem* item : m_vecItems)
        if (item)
            item->hide();
}

bool CDlgBaseSubPage::IsWidgetExist(QWidget* pWidget)
{
    if (!pWidget)
        return false;
    // Searches the records and not the rows shown, so a field on another list page counts as well.
    for (const QWidgetPair& pair : qAsConst(m_vecWidgetPair))
        if (pair.pWidget && isChildOf(pWidget, pair.pWidget))
            return true;
    return false;
}

void CDlgBaseSubPage::SetListHasPressEffect(bool bPressEffect)
{
    if (bPressEffect == m_bListHasPressEffect)
        return;
    // Kept for rows that AddWidget makes later; the loop below brings the existing rows into line.
    m_bListHasPressEffect = bPressEffect;
    for (CSettingItem* item : m_vecItems) {
        if (!item)
            continue;
        if (!bPressEffect) {
            item->SetHasPressEffect(false);
            continue;
        }
        // The record that belongs to the row is found by data index. Records without a row hold -1
        // and so match none.
        for (const QWidgetPair& pair : qAsConst(m_vecWidgetPair)) {
            if (pair.nDataIndex == item->GetDataIndex()) {
                item->SetHasPressEffect(pair.bPressEffect);
                break;
            }
        }
    }
}

void CDlgBaseSubPage::SetItemClickBackGround(std::string strPicture)
{
    // Rows take the picture over in AddWidget, so a change reaches only rows made after it.
    m_strItemClickBg = std::move(strPicture);
}

void CDlgBaseSubPage::SetCurrentIndex(int nIndex)
{
    if (nIndex < 0) {
        HOST_LOG(Menu, Warning, "CDlgBaseSubPage::SetCurrentIndex: negative index %d ignored", nIndex);
        return;
    }
    m_iCurrentIndex = nIndex;
}

CSettingItem* CDlgBaseSubPage::ItemAtPosition(int nIndex) const
{
    if (!m_pFrameList)
        return nullptr;
    // Takes a position, not a data index: with the second page shown, position 0 is the row with
    // data index 7. An item of another class gives null.
    return qobject_cast<CSettingItem*>(m_pFrameList->GetItemByIndex(nIndex));
}

bool CDlgBaseSubPage::IsFocusableItem(const CSettingItem* pItem)
{
    const QWidget* widget = pItem ? pItem->GetWidget() : nullptr;
    return widget && !qobject_cast<const QLabel*>(widget) && widget->isEnabled();
}

bool CDlgBaseSubPage::IsStopItem(const CSettingItem* pItem)
{
    return IsFocusableItem(pItem) || (pItem && pItem->IsActionStop());
}

bool CDlgBaseSubPage::IsRowOfPage(const QWidget* pWidget) const
{
    if (!pWidget)
        return false;
    for (const CSettingItem* item : m_vecItems)
        if (item == pWidget)
            return true;
    return false;
}

// ---- Selection and focus ----

void CDlgBaseSubPage::SetDefaultIndex(int nIndex, bool)
{
    if (nIndex < 0 || !m_pFrameList) {
        HOST_LOG(Menu, Info, "CDlgBaseSubPage::SetDefaultIndex(%d): nothing to select", nIndex);
        return;
    }
    const int nPageSize = m_pFrameList->GetMaxPageItemCount();
    if (nPageSize < 1)
        return;
    if (nIndex >= static_cast<int>(m_vecItems.size())) {
        // Loading from there would leave the page without a row.
        HOST_LOG(Menu, Warning, "CDlgBaseSubPage::SetDefaultIndex(%d): the page has %d rows", nIndex,
                 static_cast<int>(m_vecItems.size()));
        return;
    }
    if (m_pFrameList->GetIndexByDataIndex(nIndex) < 0)
        m_pFrameList->RefreshData(SubPage_PageStart(nIndex, nPageSize));
    m_iCurrentIndex = nIndex;
    m_pFrameList->SelectByDataIndex(nIndex);
}

void CDlgBaseSubPage::SetErrorFocus(QLineEdit* pEdit)
{
    if (!pEdit || !m_pFrameList) {
        HOST_LOG(Menu, Warning, "CDlgBaseSubPage::SetErrorFocus: no edit or no list");
        return;
    }
    int nIndex = -1;
    for (size_t i = 0; i < m_vecItems.size(); ++i) {
        if (m_vecItems[i] && m_vecItems[i]->GetWidget() == pEdit) {
            nIndex = static_cast<int>(i);
            break;
        }
    }
    if (nIndex < 0) {
        HOST_LOG(Menu, Warning, "CDlgBaseSubPage::SetErrorFocus: the edit is on no row of the page");
        return;
    }
    if (m_pFrameList->GetIndexByDataIndex(nIndex) < 0) {
        const int nStart = SubPage_PageStart(nIndex, m_pFrameList->GetMaxPageItemCount());
        if (nStart < 0) {
            HOST_LOG(Menu, Warning, "CDlgBaseSubPage::SetErrorFocus: the list has no page size");
            return;
        }
        m_pFrameList->RefreshData(nStart);
    }
    m_pFrameList->SelectByDataIndex(nIndex);
    pEdit->end(false);
}

void CDlgBaseSubPage::ProcessSelectedLine()
{
    if (m_pFrameList)
        m_pFrameList->SelectByIndex(m_pFrameList->GetSelectIndex());
}

void CDlgBaseSubPage::UpdateWnd()
{
    setFocus(Qt::ActiveWindowFocusReason);
    if (m_pFrameList) {
        const int nPageSize = m_pFrameList->GetMaxPageItemCount();
        if (m_pFrameList->GetTotalItemCount() == 0 && m_iCurrentIndex < nPageSize) {
            m_pFrameList->RefreshData(0);
            return;
        }
        if (nPageSize < 1)
            return;
        const int nRows = static_cast<int>(m_vecItems.size());
        if (nRows > 0 && m_iCurrentIndex >= nRows) {
            // A page loaded from past its rows would stay blank.
            HOST_LOG(Menu, Warning, "CDlgBaseSubPage::UpdateWnd: current row %d of %d rows, back to the first",
                     m_iCurrentIndex, nRows);
            m_iCurrentIndex = 0;
        }
        m_pFrameList->RefreshData(SubPage_PageStart(m_iCurrentIndex, nPageSize));
    }
    emit RefreshSoftkey();
}

void CDlgBaseSubPage::UpdateSoftkeyBySelectedItemType()
{
    if (!m_vecItems.empty()) {
        const int nIndex = m_pFrameList ? m_iCurrentIndex : 0;
        // The range is checked because SetCurrentIndex accepts an index beyond the rows.
        if (nIndex >= 0 && nIndex < static_cast<int>(m_vecItems.size()) && m_vecItems[static_cast<size_t>(nIndex)]) {
            if (auto* edit = qobject_cast<QLineEdit*>(m_vecItems[static_cast<size_t>(nIndex)]->GetWidget()))
                edit->end(false);
        }
    }
    emit RefreshSoftkey();
}

void CDlgBaseSubPage::showEvent(QShowEvent* pEvent)
{
    CBaseDialog::showEvent(pEvent);
}

void CDlgBaseSubPage::resizeEvent(QResizeEvent* pEvent)
{
    CBaseDialog::resizeEvent(pEvent);
    // Alone the page is as wide as the screen; in a sub menu it keeps the sub menu's page size.
    if (m_pFrameList && m_bShownAlone)
        m_pFrameList->setGeometry(QRect(QPoint(0, 0), QPoint(width() - 1, height() - 1)));
}

void CDlgBaseSubPage::SyncCurrentIndex()
{
    if (!m_pFrameList)
        return;
    const CListItem* selected = m_pFrameList->GetSelectItem();
    if (selected && selected->GetDataIndex() >= 0)
        m_iCurrentIndex = selected->GetDataIndex();
}

// ---- Shown alone ----

void CDlgBaseSubPage::SetShownAlone(bool bAlone)
{
    m_bShownAlone = bAlone;
    if (!bAlone) {
        if (m_pFrameList)
            m_pFrameList->setGeometry(QRect(QPoint(0, 0), QPoint(SETTING_SUBPAGE_SIZE.width() - 1, height() - 1)));
        return;
    }
    // The page colour a sub menu shows behind its page (its picture holds the menu list's panel too).
    QPalette pal = palette();
    pal.setColor(QPalette::Window, SUBPAGE_ALONE_BG_COLOR);
    setPalette(pal);
    setAutoFillBackground(true);
    if (m_pFrameList)
        m_pFrameList->setGeometry(rect());
    FillAloneSoftKeys();
}

void CDlgBaseSubPage::FillAloneSoftKeys()
{
    InitSoftKeyData();
    if (m_vecSoftkey.size() < 4)
        m_vecSoftkey.resize(4);
    m_vecSoftkey[1].m_strSoftkeyAction = "IME";
    m_vecSoftkey[2].m_strSoftkeyAction = "IMEDELETE";
    m_vecSoftkey[2].m_strIconPath = QString::fromLatin1(ThemePicture::SOFTKEY_IME_DELETE);
    if (HasChangeableRow()) {
        m_vecSoftkey[3].m_strSoftkeyAction = "SaveData";
        m_vecSoftkey[3].m_strSoftkeyTitle = GetLanguageHelper()->TranslateText(QT_TRANSLATE_NOOP("BaseUI", "Save"));
        m_vecSoftkey[3].m_strIconPath = QString::fromLatin1(ThemePicture::SOFTKEY_SAVE);
    } else {
        m_vecSoftkey[3].InitData();
    }
    GetSoftkeyData(m_vecSoftkey);
    ResetSetSoftKey(m_vecSoftkey);
}

void CDlgBaseSubPage::RedrawAloneSoftKeys()
{
    FillAloneSoftKeys();
    if (UIManager_GetTopWindow() != this)
        return;
    if (CMainWnd* wnd = GetMainWndInstance()) {
        wnd->DrawSoftkey(this);
        wnd->DisplayIMESoftkey(QApplication::focusWidget());
    }
}

bool CDlgBaseSubPage::OnAloneAction(const QString& action)
{
    if (action == QLatin1String("IME")) {
        if (CMainWnd* wnd = GetMainWndInstance())
            wnd->SwitchNextIMEName(QApplication::focusWidget());
        return true;
    }
    if (action == QLatin1String("IMEDELETE")) {
        qOnBackspaceClicked(this);
        return true;
    }
    if (action == QLatin1String("SaveData")) {
        SaveAlone();
        return true;
    }
    return false;
}

void CDlgBaseSubPage::SaveAlone()
{
    ReturnAllEdit();
    InputDataErrorInfo info;
    if (!IsInputDataValid(info)) {
        if (info.pLineEdit) {
            SetErrorFocus(info.pLineEdit);
            info.pLineEdit->setFocus(Qt::OtherFocusReason);
        }
        MsgBox_PopupMessageBox(GetLanguageHelper()->TranslateText(info.strErrorContent), POPUPBOX_TYPE_ERROR, 1500);
        return;
    }
    if (!SavePageData())
        return;
    QPointer<CDlgBaseSubPage> self(this);
    if (SaveCompleted())
        MsgBox_PopupMessageBox(GetLanguageHelper()->TranslateText(QT_TRANSLATE_NOOP("BaseUI", "Success Saved!")),
                               POPUPBOX_TYPE_NOTE, 1500);
    if (self)
        UIManager_PutPrivateDlg(this);
}

void CDlgBaseSubPage::LeaveAlone()
{
    // A changed page is never left without asking, as in a sub menu; "No" keeps it.
    if (IsStatusChanged() && MsgBox_PopupMessageBox(GetLanguageHelper()->TranslateText(QT_TRANSLATE_NOOP(
                                                        "BaseUI", "Do you want to discard your change?")),
                                                    POPUPBOX_TYPE_QUESTION, -1) != 1)
        return;
    OnBack();
    UIManager_PutPrivateDlg(this);
}

// ---- Rows clicked ----

void CDlgBaseSubPage::OnItemAction(CFrameListBase*, CListItem* pItem, int nAction)
{
    auto* item = qobject_cast<CSettingItem*>(pItem);
    if (!item || nAction != LIST_ITEM_ACTION_CLICK)
        return;
    // Updated before the signal goes out, so that a slot asking for GetCurrentIndex gets the row
    // just clicked.
    if (item->GetDataIndex() >= 0)
        m_iCurrentIndex = item->GetDataIndex();
    // A slot may delete the page while handling the action; the guarded pointer is then null and
    // the second signal is left out.
    QPointer<CDlgBaseSubPage> self(this);
    emit ProcessPageAction(item->GetActionText());
    if (self)
        emit RefreshSoftkey();
}

bool CDlgBaseSubPage::HasChangeableRow() const
{
    if (m_vecItems.empty())
        return true;
    for (const CSettingItem* item : m_vecItems) {
        if (!item)
            continue;
        if (ListItemType_Is(item->GetType(), LIST_ITEM_TYPE_SETTING_RADIO))
            return true;
        const QWidget* widget = item->GetWidget();
        if (isEditableField(widget) || (qobject_cast<const QTextEdit*>(widget) && widget->isEnabled()))
            return true;
    }
    return false;
}

bool CDlgBaseSubPage::IsAtTop() const
{
    if (!m_pFrameList)
        return true;
    const CListItem* first = m_pFrameList->GetItemByIndex(0);
    if (first && first->GetDataIndex() > 0)
        return false;
    if (auto* combo = qobject_cast<QComboBox*>(focusWidget()))
        if (combo->isVisible() && IsComboOpen(combo))
            return false;
    if (!m_bItemFocusMode)
        return true;
    for (int i = m_pFrameList->GetSelectIndex() - 1; i >= 0; --i)
        if (IsStopItem(ItemAtPosition(i)))
            return false;
    return true;
}

// ---- Soft keys and state ----

void CDlgBaseSubPage::ResetSetSoftKey(std::vector<CSoftKeyBarData>& keys)
{
    QWidget* focus = focusWidget();
    // The input-method keys stay only while an enabled text field has the page's focus.
    // isTextField comes first because it also rules out null.
    SubPage_TrimSoftKeys(keys, isTextField(focus) && focus->isEnabled());
}

bool CDlgBaseSubPage::IsTopPage()
{
    QWidget* parent = parentWidget();
    if (!parent)
        return false;
    // The page must sit directly in the top window, and that window must be a sub menu showing
    // this very page. A page that is itself the top window gets false.
    CBaseDialog* top = UIManager_GetTopWindow();
    if (!top || parent != top)
        return false;
    auto* menu = qobject_cast<CDlgSubMenu*>(top);
    return menu && menu->GetCurrentSubPage() == this;
}

// ---- Keys ----

bool CDlgBaseSubPage::IsComboOpen(QComboBox* pCombo) const
{
    // view() would build the popup list of a combo box never opened, which cannot be open.
    QAbstractItemView* view = pCombo ? pCombo->findChild<QAbstractItemView*>() : nullptr;
    return view && view->isVisible();
}

void CDlgBaseSubPage::MoveInOpenCombo(QComboBox* pCombo, bool bUp)
{
    QAbstractItemView* view = pCombo->view();
    QAbstractItemModel* model = pCombo->model();
    if (!view || !model || !view->selectionModel())
        return;
    const int nRow = view->currentIndex().row();
    const int nCount = model->rowCount(pCombo->rootModelIndex());
    HOST_LOG(Menu, Info, "PHONE_KEY_DOWN nValue is %d. nmaxCount is %d\n", nRow, nCount);
    const int nTarget = SubPage_WrapIndex(nRow, nCount, bUp ? -1 : 1);
    if (nTarget < 0)
        return;
    view->selectionModel()->setCurrentIndex(model->index(nTarget, pCombo->modelColumn(), pCombo->rootModelIndex()),
                                            QItemSelectionModel::ClearAndSelect);
}

void CDlgBaseSubPage::TurnPage(bool bUp)
{
    // Callers make sure there is a list. Going back selects the last row and going on the first,
    // so that the selection enters the new page from the side it came from.
    if (bUp) {
        m_pFrameList->OnNotifyPrePage();
        // The count is read after the turn because pages differ in length: on a page of three rows
        // this selects position 2.
        m_pFrameList->SelectByIndex(m_pFrameList->GetTotalItemCount() - 1);
    } else {
        m_pFrameList->OnNotifyNextPage();
        m_pFrameList->SelectByIndex(0);
    }
}

void CDlgBaseSubPage::MoveFocusField(bool bUp)
{
    const int nStep = bUp ? -1 : 1;
    // Page positions are looked up through the list's rows: on a later page the row at a position is
    // not the row of that data index.
    auto focusable = [this]() {
        std::vector<bool> vec(static_cast<size_t>(m_pFrameList->GetTotalItemCount()));
        for (size_t i = 0; i < vec.size(); ++i)
            vec[i] = IsStopItem(ItemAtPosition(static_cast<int>(i)));
        return vec;
    };
    const int nSelect = m_pFrameList->GetSelectIndex();
    int nFound = SubPage_FindFocusable(focusable(), nSelect + nStep, nStep);
    if (nFound >= 0) {
        m_pFrameList->SelectByIndex(nFound);
        return;
    }
    TurnPage(bUp);
    nFound = SubPage_FindFocusable(focusable(), m_pFrameList->GetSelectIndex(), nStep);
    if (nFound >= 0)
        m_pFrameList->SelectByIndex(nFound);
}

bool CDlgBaseSubPage::eventFilter(QObject* pTarget, QEvent* pEvent)
{
    if (!pEvent)
        return false;
    switch (pEvent->type()) {
    case QEvent::KeyPress:
        if (FilterKeyPress(pTarget, static_cast<QKeyEvent*>(pEvent)->key()))
            return true;
        // Alone, OK that no field took saves, as it does in a sub menu, when the page offers Save.
        if (m_bShownAlone && static_cast<QKeyEvent*>(pEvent)->key() == Qt::Key_Return &&
            UIManager_GetTopWindow() == this && MsgBox_GetPopupBoxCount() == 0) {
            for (const CSoftKeyBarData& key : m_vecSoftkey) {
                if (key.m_strSoftkeyAction == "SaveData") {
                    SaveAlone();
                    return true;
                }
            }
        }
        if (m_pFrameList && isChildOf(pTarget, this))
            return m_pFrameList->eventFilter(pTarget, pEvent);
        break;
    case QEvent::FocusIn:
        // A field or row taking the focus is where the person is now (the page itself is not).
        if (pTarget != this && pTarget && pTarget->isWidgetType() &&
            (IsWidgetExist(static_cast<QWidget*>(pTarget)) || IsRowOfPage(static_cast<QWidget*>(pTarget))))
            SyncCurrentIndex();
        UpdateSoftkeyBySelectedItemType();
        break;
    case QEvent::FocusOut:
        UpdateSoftkeyBySelectedItemType();
        break;
    case QEvent::Show:
        OnFilterShow();
        break;
    default:
        break;
    }
    return CBaseDialog::eventFilter(pTarget, pEvent);
}

bool CDlgBaseSubPage::FilterKeyPress(QObject* pTarget, int nKey)
{
    // This is the page's own memory of its focus field and may name a widget that is now hidden,
    // hence the check that follows.
    QWidget* focus = focusWidget();
    // A field that is not shown (its row is on another page) is not the focus field.
    if (focus && !focus->isVisible())
        focus = nullptr;
    auto* combo = qobject_cast<QComboBox*>(focus);
    switch (nKey) {
    case Qt::Key_Return:
        return FilterOkKey(pTarget, combo);
    case Qt::Key_Left:
    case Qt::Key_Right:
        return FilterLeftRightKey(focus, combo, nKey == Qt::Key_Left);
    case Qt::Key_Up:
    case Qt::Key_Down:
        return FilterUpDownKey(focus, combo, nKey == Qt::Key_Up);
    case Qt::Key_F13:
        return FilterBackKey(pTarget, combo);
    default:
        return false;
    }
}

bool CDlgBaseSubPage::FilterOkKey(QObject* pTarget, QComboBox* pCombo)
{
    // With the focus on a combo box OK is the box's (it opens its list): on its way to anything
    // else the key is taken.
    if (pCombo)
        return pTarget != pCombo;
    // On a row the keys chose for its action (an arrow row), OK runs the action as a tap does.
    CSettingItem* selected = m_pFrameList ? ItemAtPosition(m_pFrameList->GetSelectIndex()) : nullptr;
    if (selected && selected->IsActionStop() && selected->isVisible() &&
        (focusWidget() == selected || !IsWidgetExist(focusWidget()))) {
        selected->DoAction(LIST_ITEM_ACTION_CLICK); // the action may close the page: nothing after it
        return true;
    }
    return false;
}

bool CDlgBaseSubPage::FilterLeftRightKey(QWidget* pFocus, QComboBox* pCombo, bool bLeft)
{
    // A closed combo box changes its value directly and wraps around: with 3 entries, Right on
    // entry 2 selects 0. An empty box changes nothing, but the key is still taken.
    if (pCombo && !IsComboOpen(pCombo)) {
        const int nNext = SubPage_WrapIndex(pCombo->currentIndex(), pCombo->count(), bLeft ? -1 : 1);
        if (nNext >= 0)
            pCombo->setCurrentIndex(nNext);
        return true;
    }
    if (auto* check = qobject_cast<qCheckBox*>(pFocus)) {
        check->SetData(!check->GetData());
        return true;
    }
    return false;
}

bool CDlgBaseSubPage::FilterUpDownKey(QWidget* pFocus, QComboBox* pCombo, bool bUp)
{
    if (!m_pFrameList || m_pFrameList->GetTotalItemCount() < 1)
        return false;
    if (pCombo && IsComboOpen(pCombo)) {
        MoveInOpenCombo(pCombo, bUp);
        return true;
    }
    if (!m_bItemFocusMode) {
        if (m_pFrameList->GetTotalDataCount() > m_pFrameList->GetMaxPageItemCount()) {
            if (bUp)
                m_pFrameList->OnNotifyPrePage();
            else
                m_pFrameList->OnNotifyNextPage();
            // The rows of the page left are hidden: the focus goes to the first row shown,
            // never to a field of a page that is not on the screen (nor stays with the list,
            // which only holds it while the page turns).
            QWidget* now = QApplication::focusWidget();
            if (!now || now == m_pFrameList || !now->isVisible() || !isChildOf(now, this))
                m_pFrameList->SelectByIndex(0);
            SyncCurrentIndex();
        }
        return true;
    }
    if (!IsWidgetExist(pFocus) && !IsRowOfPage(pFocus))
        TurnPage(bUp);
    else
        MoveFocusField(bUp);
    SyncCurrentIndex();
    return true;
}

bool CDlgBaseSubPage::FilterBackKey(QObject* pTarget, QComboBox* pCombo)
{
    if (pCombo && pTarget != pCombo) {
        pCombo->hidePopup();
        return true;
    }
    if (UIManager_GetTopWindow() == this) {
        if (m_bShownAlone)
            LeaveAlone();
        else
            UIManager_PutPrivateDlg(this);
        return true;
    }
    return false;
}

void CDlgBaseSubPage::OnFilterShow()
{
    if (!m_vecItems.empty()) {
        // The row at the list's selected position; the first row without a list.
        CSettingItem* item = nullptr;
        if (m_pFrameList)
            item = ItemAtPosition(m_pFrameList->GetSelectIndex());
        else
            item = m_vecItems.front();
        QWidget* widget = item ? item->GetWidget() : nullptr;
        // A label takes no input, so a selected label row leaves the focus where it is.
        if (widget && !qobject_cast<QLabel*>(widget))
            widget->setFocus(Qt::OtherFocusReason);
    }
    // The focus is asked for again, since the lines above may just have moved it into the list.
    if (m_pFrameList && isChildOf(focusWidget(), m_pFrameList))
        emit RefreshSoftkey();
}
