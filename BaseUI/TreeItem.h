#pragma once
// Base of the rows of a tree list: the row's node id, its depth level, whether its node has
// children and whether the row shows it expanded, and the two painting steps every tree row
// uses, the expand mark and the row icon (21 pixels apiece, then the row paints its text).
// Concrete rows derive from this class; CTreeTextItem below is a ready one.
#include "baseui_export.h"
#include "ListItem.h"

#include <QPoint>
#include <QString>

class CTreeDataNode;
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

// A ready tree row: indented by level, the expand mark (the theme's pictures unless others are
// set), an icon, the text cut to fit, and at the right a count (a group's members, say) or a
// detail text. Mark and icon stand centred in the row whatever its height. Selected, the row
// shows the theme's selection pictures when its list has none of its own (SetItemSelectBG), so
// a list of these rows shows where the selection is with nothing set up. Texts are shown as given
// (data, not translated). Use it as it is, or derive and override paintEvent, calling
// PaintRow and drawing more.
//
// Its accessible name is the text, with " (open)" or " (closed)" for a row with children.
class BASEUI_EXPORT CTreeTextItem : public CTreeItem
{
    Q_OBJECT
public:
    // Indent of one level.
    static const int LEVEL_INDENT = 24;

    explicit CTreeTextItem(QWidget* parent = nullptr, IListItemAction* pAction = nullptr);
    ~CTreeTextItem() override;

    // Id, children and expanded state from the node, and the level; the source calls this for
    // every row it builds in LoadTreeData.
    void SetNode(const CTreeDataNode& node, unsigned char ucLevel);
    void SetText(const QString& strText);
    QString GetText() const { return m_strText; }
    // Shown at the right; below 0 (the default) nothing.
    void SetCount(int nCount);
    int GetCount() const { return m_nCount; }
    // Shown at the right instead of the count when not empty.
    void SetDetail(const QString& strDetail);
    QString GetDetail() const { return m_strDetail; }
    // A theme picture path; null or empty for none (the text then starts where the icon stood).
    void SetIcon(const char* pszIcon);
    // The expand mark's two pictures (expanded, collapsed); null for none.
    void SetExpandPictures(const char* pszExpand, const char* pszCurl);
    void ClearContact() override;

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    // Selection background, mark, icon, text and count: what paintEvent paints.
    void PaintRow(QStylePainter& painter);

private:
    void UpdateAccessibleName();

    QString m_strText;
    QString m_strDetail;
    int m_nCount = -1;
    QByteArray m_strIcon;
    QByteArray m_strExpandPic;
    QByteArray m_strCurlPic;
};
