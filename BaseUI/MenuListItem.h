#pragma once
// Menu rows of frame lists: a text with an arrow at the right (CMenuListItem), and the same with
// an icon in front (CIconMenuListItem). 55 pixels high; the list gives the width.
#include "baseui_export.h"
#include "ThemePictures.h"
#include "BaseUI/SettingItem.h"
#include "ButtonWrapper.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <string>

class QStylePainter;

#define MENU_ITEM_ENTER_PICTURE ThemePicture::LIST_ITEM_ENTER
constexpr int MENU_ITEM_HEIGHT = 55;

class BASEUI_EXPORT CMenuListItem : public CListItem
{
    Q_OBJECT
public:
    CMenuListItem(QWidget* parent = nullptr, IListItemAction* pAction = nullptr);
    ~CMenuListItem() override;

    static int GetMenuListItemType() { return LIST_ITEM_TYPE_MENU_LIST; }

    void SetMenu(const QString& strMenu) { m_strMenu = strMenu; }
    void SetMenu(const std::string& strMenu);
    QString GetMenu() const { return m_strMenu; }
    void SetId(int nId) { m_nId = nId; }
    int GetId() const { return m_nId; }
    QRect GetEnterRect() const { return m_btnEnter.GetRect(); }
    bool IsEnterDown() const { return m_btnEnter.IsDown(); }

    void ClearContent() override;
    void Relayout() override;

    // Where the arrow is painted in a row nWidth wide.
    static QRect EnterPaintRect(int nWidth);

    // A non-empty text, white while pressed, else black, left aligned and vertically centred.
    void PaintMenu(QStylePainter& painter, const QRect& rc);
    // From p to just before the arrow, the row's height.
    void PaintMenu(QStylePainter& painter, const QPoint& p);
    void PaintEnterBtn(QStylePainter& painter);

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
    int ContentLeft() const;

    int m_nId = 0;
    QString m_strMenu;
    CButtonWrapper m_btnEnter;
};

class BASEUI_EXPORT CIconMenuListItem : public CMenuListItem
{
    Q_OBJECT
public:
    CIconMenuListItem(QWidget* parent = nullptr, IListItemAction* pAction = nullptr);
    ~CIconMenuListItem() override;

    static int GetIconMenuListItemType() { return LIST_ITEM_TYPE_ICON_MENU_LIST; }

    void SetIconPath(const std::string& strPath) { m_strIconPath = strPath; }
    std::string GetIconPath() const { return m_strIconPath; }

    void ClearContent() override;

    // A path that loads, scaled into rc.
    void PaintIcon(QStylePainter& painter, const QRect& rc);
    // The 39 by 39 square at (p.x, p.y + 8).
    void PaintIcon(QStylePainter& painter, const QPoint& p);
    static QRect IconRect(const QPoint& p);

protected:
    void paintEvent(QPaintEvent* pEvent) override;

    std::string m_strIconPath;
};
