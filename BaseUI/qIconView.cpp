/*
 * Turns a menu list into a grid of icon items and reports when one is entered. Each item takes its
 * action, label and picture path from its menu entry, but the picture itself is read only when the
 * view asks for the decoration. Clicks and the enter slot end in the same signal, which carries no
 * item.
 */
#include "BaseUI/qIconView.h"
#include "ThemePictures.h"

#include "BaseUI/BaseUIDefine.h"
#include "ImageManager.h"
#include "LanguageHelper.h"

CIconViewItem::CIconViewItem() = default;

CIconViewItem::CIconViewItem(MenuItemData* pData)
{
    // A null entry leaves a blank item, which LoadMenuItemData still inserts and counts.
    if (!pData)
        return;
    SetClickAction(pData->m_strClickAction.c_str());
    // The key is kept: a new language translates it again.
    SetShowName(pData->m_strDisplayName.c_str());
    setData(Qt::DisplayRole, GetLanguageHelper()->TranslateText(pData->m_strDisplayName.c_str()));
    setData(Qt::ForegroundRole, QColor(Qt::white));
    m_strIconPath = QString::fromStdString(std::string(ThemePicture::MENU_ICON_DIR) + pData->m_strIconName);
}

QVariant CIconViewItem::data(int role) const
{
    if (role != Qt::DecorationRole || m_strIconPath.isEmpty())
        return CSwitchPageListViewItem::data(role);
    // Kept here, not stored through setData: that would tell the view of a change while it paints.
    if (!m_bIconRead) {
        // Set before the read and whatever its result, so a missing picture is not looked up again
        // at every paint.
        m_bIconRead = true;
        const QPixmap px = GetThemeManager()->GetPixmap(m_strIconPath);
        m_icon = px.isNull() ? QIcon() : QIcon(px);
    }
    return m_icon;
}

void CIconViewItem::setData(int role, const QVariant& value)
{
    // With the path empty, data() hands the role to the base class, so an icon set explicitly
    // replaces the menu's picture.
    if (role == Qt::DecorationRole) {
        m_strIconPath.clear();
        m_icon.clear();
    }
    CSwitchPageListViewItem::setData(role, value);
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
        // A list of 30 entries gives 23 icons and an item count of 23; the rest are skipped.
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

// Read only while a list is loaded, so set it before LoadMenuItemData; it does not change the
// current selection.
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
    // A hidden grid stays silent, for clicks too, since OnItemClicked comes through here.
    if (isVisible())
        emit ItemEntered();
}
