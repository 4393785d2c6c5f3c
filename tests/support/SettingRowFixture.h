#pragma once
// A stand-in for the list that holds settings rows: a settings page's content insets, selection
// passed back to the row, and the pressed-row picture the list would hand out.
#include "ListItem.h"

#include <string>

class CInsetList : public IListItemDelegate
{
public:
    explicit CInsetList(std::string strClickBg = std::string()) : m_strClickBg(std::move(strClickBg)) {}

    void OnDataIndexChange(CListItem*) override {}
    void OnSelectChange(CListItem* pItem, bool bSelect) override { pItem->SetSelected(bSelect); }
    void GetContentPos(int& nLeft, int& nRight) override
    {
        nLeft = 16;
        nRight = 16;
    }
    std::string GetSelectBg(int) override { return std::string(); }
    std::string GetClickBg(int) override { return m_strClickBg; }

private:
    std::string m_strClickBg;
};
