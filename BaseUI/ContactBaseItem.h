#pragma once
// The contact row of directory lists: photo, name and number, a detail button at the right,
// and an edit mode in which a check mark stands in front and a tap checks or unchecks the row.
#include "baseui_export.h"
#include "ThemePictures.h"
#include "BaseUI/SimpleInfoListItem.h"
#include "ButtonWrapper.h"

#define CONTACT_ITEM_CHECK_SELECT ThemePicture::CHECK_SELECT
#define CONTACT_ITEM_CHECK_NORMAL ThemePicture::CHECK_NORMAL
#define CONTACT_ITEM_DEFAULT_PHOTO ThemePicture::CONTACT_DEFAULT
#define CONTACT_ITEM_DETAIL ThemePicture::LIST_ITEM_INFO
#define CONTACT_ITEM_DETAIL_CLICK ThemePicture::LIST_ITEM_INFO_CLICK

class BASEUI_EXPORT CContactBaseItem : public CSimpleInfoListItem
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
