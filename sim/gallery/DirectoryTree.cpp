/*
 * Turns slash-separated group paths and their members into a tree and shows it a page at a time.
 * Load creates the nodes, files them by id in m_mapTreeNode, puts the top-level ids into
 * m_vecShowId and reports the change. LoadTreeData takes the ids of one page from m_vecShowId and
 * gives each node to a row, which copies what it needs in SetNode and paints from those copies.
 * Row widgets are made when first needed and then serve every page.
 */
#include "sim/gallery/DirectoryTree.h"

#include "BaseUI/VireoStyle.h"
#include "ThemePictures.h"

#include "BaseUI/BaseUIDefine.h"
#include "BaseUI/TreeList.h"
#include "ETLString.h"
#include "LanguageHelper.h"
#include "WidgetUtility.h"

#include <QHash>
#include <QStyle>
#include <QStylePainter>

namespace {
const char* const EXPAND_PIC = ThemePicture::TREE_EXPAND;
const char* const CURL_PIC = ThemePicture::TREE_CURL;
const char* const GROUP_PIC = ThemePicture::TREE_GROUP;
const char* const CONTACT_PIC = ThemePicture::TREE_CONTACT;
}

CDirectoryTreeRow::CDirectoryTreeRow(QWidget* parent) : CTreeItem(parent)
{
    // Group and contact names, numbers: the directory's data.
    VireoStyle::SetDataText(this);
}

void CDirectoryTreeRow::SetNode(const CDirectoryTreeNode* pNode)
{
    SetId(pNode->GetId());
    SetHadChildren(pNode->IsHadChildren());
    SetExpand(pNode->IsExpanded());
    // Limited before the cast to unsigned char: level 300 becomes 254, where the bare cast would
    // wrap to 44.
    SetLevel(static_cast<unsigned char>(qBound(0, pNode->m_nLevel, 254)));
    m_bGroup = pNode->m_bGroup;
    // The number counts direct members only, not those of sub-groups: "Sales" with three members
    // of its own shows "Sales (3)".
    m_strName = m_bGroup ? QStringLiteral("%1 (%2)").arg(pNode->m_strName).arg(pNode->m_nMembers) : pNode->m_strName;
    // A contact saved without a name shows its number as the name: once is enough.
    m_strNumber = pNode->m_strNumber == pNode->m_strName ? QString() : pNode->m_strNumber;
    // Reads the state set at the top of this method, so it has to follow those calls. A group with
    // neither sub-groups nor members gets no suffix.
    const QString state = !IsHadChildren() ? QString()
                          : IsExpand()     ? QStringLiteral(" (open)")
                                           : QStringLiteral(" (closed)");
    setAccessibleName(pNode->m_strName + state);
    update();
}

void CDirectoryTreeRow::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    qWidgetUtility::MirrorPaintForDirection(painter, this);
    qWidgetUtility::SetUnfilteredPictures(painter);
    int left = 0, right = 0;
    if (IListItemDelegate* list = GetListDelegate())
        list->GetContentPos(left, right);
    // Mark and icon are 16 high at y + 15: centred in the row.
    QPoint pt(m_nContentLeft + LEVEL_INDENT * (GetLevel() == LEVEL_NONE ? 0 : GetLevel()), height() / 2 - 23);
    PaintExpand(painter, pt, EXPAND_PIC, CURL_PIC);
    PaintRawIcon(painter, pt, m_bGroup ? GROUP_PIC : CONTACT_PIC);
    const bool light = IsSelected() || IsDown();
    // The text starts 8 pixels after pt, and its width is chosen so that it ends at the list's
    // right content margin.
    QRect rc(pt.x() + 8, 0, width() - right - pt.x() - 8, height());
    if (!m_strNumber.isEmpty()) {
        const int numberWidth = fontMetrics().horizontalAdvance(m_strNumber) + 4;
        painter.setPen(light ? QColor(Qt::white) : QColor(0x55, 0x60, 0x70));
        style()->drawItemText(&painter, rc, Qt::AlignRight | Qt::AlignVCenter, palette(), isEnabled(), m_strNumber,
                              QPalette::NoRole);
        // The number is drawn first and its space taken off, so that the name is cut before
        // reaching it. A number 80 pixels wide takes 84 with its allowance and 12 more as a gap,
        // 96 in all.
        rc.setRight(rc.right() - numberWidth - 12);
    }
    painter.setPen(light ? Qt::white : Qt::black);
    style()->drawItemText(&painter, rc, Qt::AlignLeft | Qt::AlignVCenter, palette(), isEnabled(),
                          CutOffText(m_strName, fontMetrics(), rc.width()), QPalette::NoRole);
}

void CDirectoryTreeSource::Load(const QStringList& groups, const ListGroupFn& listGroup)
{
    Clear();
    QHash<QString, CDirectoryTreeNode*> byPath;
    std::vector<std::pair<QString, CDirectoryTreeNode*>> order;
    // Groups first, a parent before its sub-groups (a path whose parent is not listed gets it).
    std::function<CDirectoryTreeNode*(const QString&)> group = [&](const QString& path) -> CDirectoryTreeNode* {
        // A path already made is returned as it is, so duplicates in the list and parents shared
        // by several groups give one node.
        if (CDirectoryTreeNode* known = byPath.value(path))
            return known;
        // "A/B/C" alone first makes "A", then "A/B", then the group "C" at level 2. Without a
        // slash cut is -1 and the whole path is the name; a slash at the very start gives no
        // parent either.
        const int cut = path.lastIndexOf(QLatin1Char('/'));
        CDirectoryTreeNode* parent = cut > 0 ? group(path.left(cut)) : nullptr;
        // A group's name is what the person typed: shown as it is, in every language.
        const QString name = path.mid(cut + 1);
        auto* node = new CDirectoryTreeNode(GetTreeId(), parent ? parent->GetId() : 0, true, name,
                                            parent ? parent->m_nLevel + 1 : 0);
        // Every node goes into the map, but only top-level ids go into m_vecShowId, so a freshly
        // loaded tree shows just the top-level groups.
        m_mapTreeNode[node->GetId()] = node;
        if (parent)
            parent->SetHadChildren(true);
        else
            m_vecShowId.push_back(node->GetId());
        byPath.insert(path, node);
        // Recorded after the parent's own call has returned, so parents stand before children.
        // Parents made only because a sub-group needed them are in it too and are asked for
        // members as well.
        order.emplace_back(path, node);
        return node;
    };
    for (const QString& path : groups)
        if (!path.isEmpty())
            group(path);
    // A second pass, so that all groups have taken their ids before the first member takes one.
    for (const auto& entry : order) {
        CDirectoryTreeNode* owner = entry.second;
        for (const Member& member : listGroup(entry.first)) {
            auto* node =
                new CDirectoryTreeNode(GetTreeId(), owner->GetId(), false, member.strName, owner->m_nLevel + 1);
            node->m_strNumber = member.strNumber;
            m_mapTreeNode[node->GetId()] = node;
            owner->SetHadChildren(true);
            ++owner->m_nMembers;
        }
    }
    OnTreeDataChanged();
}

CTreeList* CDirectoryTreeSource::List() const
{
    // Null when no list is set or the list is not a CTreeList; LoadTreeData then does nothing.
    return qobject_cast<CTreeList*>(GetFrameList());
}

void CDirectoryTreeSource::LoadTreeData(int nCount, int nDataIndex)
{
    CTreeList* list = List();
    if (!list)
        return;
    list->DetachAllItem(false);
    list->SetTotalDataCount(GetShowCount());
    int slot = 0;
    // i counts through all shown nodes, slot through the places on this page. With seven rows a
    // page, the second page runs i from 7 to 13 and slot from 0 to 6, so the same seven widgets
    // are used again.
    for (int i = nDataIndex; i >= 0 && i < GetShowCount() && i < nDataIndex + nCount; ++i, ++slot) {
        auto* node = static_cast<CDirectoryTreeNode*>(GetTreeDataNode(m_vecShowId[size_t(i)]));
        if (!node)
            continue;
        if (size_t(slot) >= m_vecRows.size())
            m_vecRows.emplace_back();
        // The QPointer turns null when the list has deleted the row, and a new row is then made
        // for the slot.
        if (!m_vecRows[size_t(slot)]) {
            auto* row = new CDirectoryTreeRow(list);
            qWidgetUtility::setFontStyle(row, 16, 50, false);
            m_vecRows[size_t(slot)] = row;
        }
        CDirectoryTreeRow* row = m_vecRows[size_t(slot)];
        // A reused row may still carry the mark from the page it showed before.
        row->SetSelected(false);
        row->SetDataIndex(i);
        if (list->AddItem(row, false)) {
            row->SetNode(node);
            row->SetAction(this);
        }
    }
    // The selection mark, not through the row: that would open or close it.
    const int selected = list->GetIndexById(m_nSelectId);
    // When the selected id is not among the shown nodes, the first row is selected instead.
    list->SetSelectedIndex(selected >= 0 ? selected : 0);
}
