#pragma once
// What the gallery's row pages share: the settings pages' frame list on the light page background,
// and a source that hands it a page of rows that stay the gallery page's own.
#include "BaseUI/FrameList.h"
#include "BaseUI/FrameListDelegate.h"

#include <vector>

class CListItem;
class QWidget;

class CGalleryRowSource : public CFrameListDelegate
{
public:
    // The rows stay the page's (its children); the list only borrows a page of them.
    void SetRows(const std::vector<CListItem*>& rows) { m_vecRows = rows; }

    void OnLoadData(CFrameListBase* pList, int nDataIndex, int nDataCount) override;
    // A click selects the row; every action is logged.
    void OnItemAction(CFrameListBase* pList, CListItem* pItem, int nAction) override;

private:
    std::vector<CListItem*> m_vecRows;
};

// Gives `page` the light background of the settings screens (whose texts are black) and builds on
// it, inset by 4 pixels, the frame list of a settings page showing nPerPage rows a page.
CFrameList* Gallery_MakeRowList(QWidget* page, int nPerPage);
