#pragma once
// The contact row of directory lists: photo, name and number, a detail button at the right,
// and an edit mode in which a check mark stands in front and a tap checks or unchecks the row.
#include "BaseUI/SimpleInfoListItem.h"
#include "host/ButtonWrapper.h"

#define CONTACT_ITEM_CHECK_SELECT "/phone/resource/theme/WrenImage/common/icon/check_select.png"
#define CONTACT_ITEM_CHECK_NORMAL "/phone/resource/theme/WrenImage/common/icon/check_normal.png"
#define CONTACT_ITEM_DEFAULT_PHOTO "/phone/resource/theme/WrenImage/common/contacts/icon/default.png"
#define CONTACT_ITEM_DETAIL "/phone/resource/theme/WrenImage/Theme1/list_item_info.png"
#define CONTACT_ITEM_DETAIL_CLICK "/phone/resource/theme/WrenImage/Theme1/list_item_info_click.png"

class CContactBaseItem : public CSimpleInfoListItem
{
    Q_OBJECT
public:
    CContactBaseItem(QWidget* parent = nullptr, IListItemAction* pAction = nullptr);
    ~CContactBaseItem() override;

    static int GetContactBaseItemType() { return LIST_ITEM_TYPE_CONTACT_BASE; }

    // Entering edit mode hides the detail button; SetDetail(true) afterwards shows it again.
    void SetEdit(bool bEdit);
    void SetDetail(bool bDetail);
    // Changes only when different; repaints only with bRefresh.
    void SetChecked(bool bChecked, bool bRefresh = true);
    void SetId(int nId) { m_nId = nId; }
    bool IsEdit() const { return m_bEdit; }
    bool IsChecked() const { return m_bChecked; }
    bool IsDetail() const { return m_bDetail; }
    int GetId() const { return m_nId; }
    QRect GetDetailRect() const { return m_btnDetail.GetRect(); }
    bool IsDetailDown() const { return m_btnDetail.IsDown(); }

    void ClearContent() override;
    void Relayout() override;

    // Where the detail button is painted in a row nWidth wide.
    static QRect DetailPaintRect(int nWidth);
    // Where the check mark is painted for content inset nLeft.
    static QRect CheckRect(int nLeft);

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
    void PaintContact(QStylePainter& painter);

    bool m_bEdit = false;
    bool m_bChecked = false;
    bool m_bDetail = false;
    CButtonWrapper m_btnDetail;
    int m_nId = 0;

private:
    void ToggleChecked(QMouseEvent* pEvent);
};
