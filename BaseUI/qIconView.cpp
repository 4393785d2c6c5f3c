#include "BaseUI/qIconView.h"
#include "ThemePictures.h"

#include "BaseUI/BaseUIDefine.h"
#include "ImageManager.h"
#include "LanguageHelper.h"

CIconViewItem::CIconViewItem() = default;

CIconViewItem::CIconViewItem(MenuItemData* pData)
{
    if (!pData)
        return;
    SetClickAction(pData->m_strClickAction.c_str());
    // The key is kept: a new language translates it again.
    SetShowName(pData->m_strDisplayName.c_str());
    setData(Qt::DisplayRole, GetLanguageHelper()->TranslateText(pData->m_strDisplayName.c_str()));
    setData(Qt::ForegroundRole, QColor(Qt::white));
    const std::string path = std::string(ThemePicture::MENU_ICON_DIR) + pData->m_strIconName;
    const QPixmap px = GetThemeManager()->GetPixmap(path.c_str());
    setData(Qt::DecorationRole, px.isNull() ? QIcon() : QIcon(px));
}

CIconView::CIconView(QWidget* parent) : CSwitchPageListView(parent)
{
    setFixedSize(RECT_MENU.size());
}

bool CIconView::LoadMenuItemData(MenuItemListData* pData)
{
    if (!pData || !pData->m_pMenuItemList)
        return false;
    int created = 0;
    for (MenuItemData* entry : *pData->m_pMenuItemList) {
        if (created >= kMaxIconCount)
            continue;
        auto* item = new CIconViewItem(entry);
        item->setData(Qt::TextAlignmentRole, int(Qt::AlignTop | Qt::AlignHCenter));
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        insertItem(count(), item);
        ++created;
    }
    m_nItemCount = created;
    ShowPage(0);
    if (m_bDefaultSelect && m_nItemCount >= 1)
        item(0)->setSelected(true);
    return true;
}

void CIconView::SetDefaultSelect(bool bSelect)
{
    m_bDefaultSelect = bSelect;
}

void CIconView::CancelItemSelect()
{
    const QList<QListWidgetItem*> selected = selectedItems();
    if (selected.isEmpty())
        return;
    QListWidgetItem* first = selected.first();
    if (first->listWidget())
        first->setSelected(false);
}

void CIconView::OnItemClicked(QListWidgetItem*)
{
    OnItemEntered();
}

void CIconView::OnItemEntered()
{
    if (isVisible())
        emit ItemEntered();
}
