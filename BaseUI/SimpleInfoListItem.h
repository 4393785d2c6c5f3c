#pragma once
// Information rows of frame lists: an icon with a bold title line and a smaller information
// line (CSimpleInfoListItem), and the contact row built on it (ContactBaseItem.h). 55 pixels
// high; the list gives the width and the left content inset.
#include "baseui_export.h"
#include "BaseUI/SettingItem.h"

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>
#include <string>

class QPixmap;
class QStylePainter;

constexpr int INFO_ITEM_HEIGHT = 55;
constexpr int INFO_ITEM_ICON_SIZE = 41;

// Rectangles of the two text lines at text position q, `width` wide from q.
BASEUI_TEST_EXPORT QRect SimpleInfoListItem_TitleRect(const QPoint& q, int nWidth);
BASEUI_TEST_EXPORT QRect SimpleInfoListItem_InfoRect(const QPoint& q, int nWidth);

class BASEUI_EXPORT CSimpleInfoListItem : public CListItem
{
    Q_OBJECT
public:
    CSimpleInfoListItem(QWidget* parent = nullptr, IListItemAction* pAction = nullptr);
    ~CSimpleInfoListItem() override;

    static int GetSimpleInfoListItemType() { return LIST_ITEM_TYPE_SIMPLE_INFO; }

    // Class-wide: the size (pixels, as points on the phone's 72-dpi screen), then the weight, then bold (75) or normal (50) by the flag.
    static void SetTitleFontSize(int nSize, int nWeight, bool bBold);
    static void SetInfoFontSize(int nSize, int nWeight, bool bBold);
    static QFont GetTitleFont() { return s_fontTitle; }
    static QFont GetInfoFont() { return s_fontInfo; }

    // No repaint.
    void SetTitle(const QString& strTitle) { m_strTitle = strTitle; }
    void SetTitle(const std::string& strTitle);
    void SetInfo(const QString& strInfo) { m_strInfo = strInfo; }
    void SetInfo(const std::string& strInfo);
    void SetIcon(const std::string& strIcon) { m_strIcon = strIcon; }
    QString GetTitle() const { return m_strTitle; }
    QString GetInfo() const { return m_strInfo; }
    std::string GetIcon() const { return m_strIcon; }

    void ClearContent() override;

    // The picture the icon shows: the row's icon through the theme manager, else through the
    // image manager, else the default (null pointer: none). A null pixmap for none.
    QPixmap LoadIcon(const char* pDefaultIcon) const;

    void PaintIcon(QStylePainter& painter, const QRect& rc, const char* pDefaultIcon);
    // The 41 by 41 square at p.
    void PaintIcon(QStylePainter& painter, const QPoint& p, const char* pDefaultIcon);
    void PaintInfo(QStylePainter& painter, const QRect& rcTitle, const QRect& rcInfo, int nTitleAlign, int nInfoAlign);
    // The two lines at text position q, nWidth wide from q.
    void PaintInfo(QStylePainter& painter, const QPoint& q, int nWidth);
    // Icon at p, texts after it up to x nRight (0: the row's right edge).
    void PaintIconInfo(QStylePainter& painter, const QPoint& p, int nRight, const char* pDefaultIcon);
    void PaintDefault(QStylePainter& painter, const QPoint& p, int nRight, const char* pDefaultIcon);
    void PaintDefault(QStylePainter& painter, QPixmap& pixmap, const QPoint& p, int nRight);

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    // The list's left content inset, 0 without a list.
    int ContentLeft() const;

    QString m_strTitle;
    QString m_strInfo;
    std::string m_strIcon;

    static QFont s_fontTitle;
    static QFont s_fontInfo;
    static bool s_bFontInit;
};
