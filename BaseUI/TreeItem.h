#pragma once
// Base of the rows of a tree list: the row's node id, its depth level, whether its node has
// children and whether the row shows it expanded, and the two painting steps every tree row
// uses, the expand mark and the row icon (21 pixels apiece, then the row paints its text).
// The library makes no tree rows itself; concrete rows derive from this class.
#include "BaseUI/BaseUIExport.h"
#include "host/ListItem.h"

#include <QPoint>

class QStylePainter;

class BASEUI_EXPORT CTreeItem : public CListItem
{
    Q_OBJECT
public:
    // No level.
    static const unsigned char LEVEL_NONE = 255;
    // Width a mark or an icon takes in a row.
    static const int PAINT_STEP = 21;

    explicit CTreeItem(QWidget* parent = nullptr, IListItemAction* pAction = nullptr);
    ~CTreeItem() override;

    void SetHadChildren(bool bHadChildren) { m_bHadChildren = bHadChildren; }
    bool IsHadChildren() const { return m_bHadChildren; }
    void SetExpand(bool bExpand) { m_bExpand = bExpand; }
    bool IsExpand() const { return m_bExpand; }
    void SetId(int nId) { m_nId = nId; }
    int GetId() const { return m_nId; }
    unsigned char GetLevel() const { return m_ucLevel; }
    // Stores the level and takes the content inset from the row's list (0 without one); the
    // level itself does not move the content: rows indent by level as they see fit.
    void SetLevel(unsigned char ucLevel);
    int GetContentLeft() const { return m_nContentLeft; }

    void SetDelegate(IListItemDelegate* pDelegate) override;
    // Back to an empty row: id 0, level none, both flags off, no inset, then ClearContent().
    virtual void ClearContact();

    // The expand mark of a row with children (pszExpandPic while shown expanded, pszCurlPic
    // while collapsed; a null picture draws nothing) in 16 by 16 at pt + (5, 15); pt.x += 21.
    void PaintExpand(QStylePainter& painter, QPoint& pt, const char* pszExpandPic, const char* pszCurlPic);
    // The row icon, when given and loadable, in 16 by 16 at pt + (5, 15); pt.x += 21.
    void PaintRawIcon(QStylePainter& painter, QPoint& pt, const char* pszIcon);

protected:
    bool m_bHadChildren = false;
    bool m_bExpand = false;
    unsigned char m_ucLevel = LEVEL_NONE;
    int m_nId = 0;
    int m_nContentLeft = 0;
};
