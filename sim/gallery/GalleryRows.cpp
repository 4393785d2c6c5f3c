/*
 * Feeds a frame list from a fixed set of rows: when the list asks for a page, the old rows are
 * detached and the wanted range is attached, with this source receiving their actions.
 */
#include "sim/gallery/GalleryRows.h"

#include "BaseUI/SettingItem.h"
#include "AppLog.h"
#include "sim/SimLook.h"

#include <QWidget>

void CGalleryRowSource::OnLoadData(CFrameListBase* pList, int nDataIndex, int nDataCount)
{
    if (!pList)
        return;
    const int total = int(m_vecRows.size());
    pList->DetachAllItem(true);
    pList->SetTotalDataCount(total);
    // The range stops at the last row: nine rows at six a page give indexes 6 to 8 on the second
    // page. A negative start adds nothing.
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
    // The cast gives null for other kinds of rows, which are logged with an empty action text.
    HOST_LOG(Menu, Info, "gallery rows: row %d action %d (%s)", pItem->GetDataIndex(), nAction,
             row ? row->GetActionText().toUtf8().constData() : "");
    if (nAction == LIST_ITEM_ACTION_CLICK)
        pList->SelectByDataIndex(pItem->GetDataIndex());
}

CFrameList* Gallery_MakeRowList(QWidget* page, int nPerPage)
{
    Sim_LightPage(page);
    return Sim_MakeSettingsList(page, page->rect().adjusted(4, 0, -4, 0), nPerPage);
}
