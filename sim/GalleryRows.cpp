/*
 * Serves rows kept in m_vecRows to a frame list page by page, and builds the list widget that
 * shows them. OnLoadData swaps the list's rows for the requested page and makes this source the
 * action of each row added. OnItemAction logs a row's action and turns a click into a selection by
 * the data index set during loading.
 */
#include "sim/GalleryRows.h"

#include "BaseUI/SettingItem.h"
#include "host/AppLog.h"
#include "host/ThemePictures.h"

#include <QPalette>
#include <QWidget>

void CGalleryRowSource::OnLoadData(CFrameListBase* pList, int nDataIndex, int nDataCount)
{
    if (!pList)
        return;
    const int total = int(m_vecRows.size());
    pList->DetachAllItem(true);
    pList->SetTotalDataCount(total);
    // Ends at the page's end or the last row, whichever comes first: index 8, count 4 and 10 rows
    // give rows 8 and 9. A negative index gives none.
    for (int i = nDataIndex; i >= 0 && i < total && i < nDataIndex + nDataCount; ++i) {
        CListItem* row = m_vecRows[size_t(i)];
        row->SetDataIndex(i);
        if (pList->AddItem(row, false))
            row->SetAction(this);
    }
    pList->AdjustChildWidget();
    SetPageDataIndex(nDataIndex);
}

void CGalleryRowSource::OnItemAction(CFrameListBase* pList, CListItem* pItem, int nAction)
{
    if (!pList || !pItem)
        return;
    auto* row = qobject_cast<CSettingItem*>(pItem);
    app_log(50, 6, "gallery rows: row %d action %d (%s)", pItem->GetDataIndex(), nAction,
            row ? row->GetActionText().toUtf8().constData() : "");
    if (nAction == LIST_ITEM_ACTION_CLICK)
        pList->SelectByDataIndex(pItem->GetDataIndex());
}

// The page must already have its size: the geometry is taken once, so a page 320 wide gives a list
// 312 wide. The page owns the list as its child.
CFrameList* Gallery_MakeRowList(QWidget* page, int nPerPage)
{
    page->setAutoFillBackground(true);
    QPalette pal = page->palette();
    pal.setColor(QPalette::Window, QColor(236, 238, 242));
    page->setPalette(pal);
    auto* list = new CFrameList(page);
    list->setGeometry(page->rect().adjusted(4, 0, -4, 0));
    list->SetMaxPageItemCount(nPerPage);
    list->SetGridLine(true, true);
    list->SetContentPos(16, 16);
    list->SetGridLineColor(QColor(162, 161, 161, 255));
    list->SetItemClickBG(ThemePicture::LIST_ITEM_CLICK_BG);
    list->SetItemSelectBG(ThemePicture::SETTING_LIST_SELECT_TOP, ThemePicture::SETTING_LIST_SELECT_MIDDLE,
                          ThemePicture::SETTING_LIST_SELECT_BOTTOM);
    list->SetLinePosY(1);
    list->SetLineHeight(1);
    list->SetItemSpace(0);
    list->SetLineImage(ThemePicture::LIST_RIGHT_LINE);
    return list;
}
