/*
 * Lays out and paints a settings row that ends in an arrow and can show an icon before its label
 * and a value widget after it. The constructors fill in texts, flags and icon first and then call
 * Relayout, which reads them all. Relayout places the label, the value widget and the arrow, while
 * the icon's place is worked out again at each paint. HasIcon ties both together: label shift and
 * icon drawing depend on the same test.
 */
#include "BaseUI/SettingMenuItem.h"

#include "AppLog.h"
#include "ETLString.h"
#include "ImageManager.h"
#include "MenuController.h"
#include "WidgetUtility.h"

#include <QLabel>
#include <QStylePainter>

namespace {
const int ICON_SPACE = 34; // label shift when an icon is shown
const int ICON_MAX_WIDTH = 29;
const int ICON_MAX_HEIGHT = 26;
const int ARROW_FROM_RIGHT = 50;
}

SettingMenuItemLayout SettingMenuItem_Layout(const QSize& row, int nLeft, bool bHasIcon, bool bHasWidget,
                                             int nWidgetHeight, bool bAlignRight)
{
    SettingMenuItemLayout layout;
    const int W = row.width();
    const int H = row.height();
    const int A = W - ARROW_FROM_RIGHT;
    const int left = nLeft + (bHasIcon ? ICON_SPACE : 0);
    if (bHasWidget) {
        layout.rcLabel = QRect(QPoint(left, 11), QPoint(194, 34));
        // Corners given as two points are inclusive, hence the -1 for the bottom. A row 46 high
        // with a widget 24 high gives 11 to 34, the same band as the label.
        const int top = (H - nWidgetHeight) / 2;
        const int bottom = top + nWidgetHeight - 1;
        // In a row 480 wide A is 430: a right-aligned value spans 218 to 417 and moves with the
        // row's width, while the other one stays at 205 to 397 at any width.
        layout.rcWidget = bAlignRight ? QRect(QPoint(A - 212, top), QPoint(A - 13, bottom))
                                      : QRect(QPoint(205, top), QPoint(397, bottom));
    } else {
        layout.rcLabel = QRect(QPoint(left, 11), QPoint(A - 11, 34));
    }
    layout.rcEnter = QRect(QPoint(A, 15), QPoint(A + 12, 31));
    return layout;
}

QRect SettingMenuItem_IconRect(const QSize& row, int nLeft, const QSize& icon)
{
    return QRect(nLeft, (row.height() - ICON_MAX_HEIGHT) / 2, qMin(icon.width(), ICON_MAX_WIDTH),
                 qMin(icon.height(), ICON_MAX_HEIGHT));
}

CSettingMenuItem::CSettingMenuItem(QWidget* parent, MenuItemData* pData, bool bShowIcon, int nDataIndex, bool bAddIndex,
                                   bool bAlignRight)
    : CSettingItem(parent, nullptr), m_btnEnter(this)
{
    // OR can only add bits, so this gives the menu word as long as the sub type bits are still 0,
    // as they are in LIST_ITEM_TYPE_SETTING: 0x04000000 becomes 0x04010000.
    m_nType |= GetSettingMenuItemType() & LIST_ITEM_SUB_TYPE_MASK;
    SetClickEffect(true);
    m_bAlignRight = bAlignRight;
    m_bShowIcon = bShowIcon;
    m_bAddIndex = bAddIndex;
    setData(pData, bShowIcon);
    // The label text and the data index must both be in place before AddIndex, which builds the
    // number from them.
    SetDataIndex(nDataIndex);
    if (m_bAddIndex)
        AddIndex();
    Relayout();
}

CSettingMenuItem::CSettingMenuItem(QWidget* parent, QWidgetPair& pair)
    : CSettingItem(parent, pair.strLabel, pair.pWidget, pair.strAction, pair.nDataIndex, pair.bAddIndex),
      m_btnEnter(this)
{
    m_nType |= GetSettingMenuItemType() & LIST_ITEM_SUB_TYPE_MASK;
    SetClickEffect(true);
    m_bShowIcon = pair.bShowIcon;
    m_bAlignRight = pair.bAlignRight;
    if (m_bShowIcon)
        LoadIcon(ThemePicture::MENU_ICON_DIR + pair.strIcon);
    Relayout();
}

CSettingMenuItem::~CSettingMenuItem() = default;

void CSettingMenuItem::LoadIcon(const std::string& strPath)
{
    // A failed load leaves a null pixmap, which makes HasIcon false, so Relayout reserves no 34
    // pixels for it.
    m_pmIcon = GetThemeManager()->GetPixmap(strPath.c_str());
    if (m_pmIcon.isNull())
        HOST_LOG(Menu, Warning, "CSettingMenuItem: icon \"%s\" not loaded, row shown without it", strPath.c_str());
}

void CSettingMenuItem::setData(MenuItemData* pData, bool bShowIcon)
{
    if (!pData) {
        HOST_WARNING("CSettingMenuItem::setData: null menu entry");
        return;
    }
    // The parameter only decides whether the picture is loaded; whether it is shown depends on
    // m_bShowIcon, which is not changed here.
    if (bShowIcon)
        LoadIcon(ThemePicture::MENU_ICON_DIR + pData->m_strIconName);
    m_strAction = toQString(pData->m_strClickAction, false);
    SetLabText(toQString(pData->m_strDisplayName, false));
}

void CSettingMenuItem::AddIcon(const char* path)
{
    if (!path || !*path)
        return;
    // The path is taken as it is, without MENU_ICON_DIR in front. The flag is raised only after a
    // successful load, and the label then has to move right to make room.
    LoadIcon(path);
    if (!m_pmIcon.isNull()) {
        m_bShowIcon = true;
        Relayout();
    }
}

void CSettingMenuItem::Relayout()
{
    int left = 0, right = 0;
    GetContentInsets(left, right);
    // Null once the page has deleted its widget; the label then gets the wide place, up to 11
    // pixels before the arrow.
    QWidget* widget = m_pWidget;
    const SettingMenuItemLayout layout = SettingMenuItem_Layout(size(), left, HasIcon(), widget != nullptr,
                                                                widget ? widget->height() : 0, m_bAlignRight);
    if (m_pLabel)
        m_pLabel->setGeometry(layout.rcLabel);
    if (widget) {
        if (m_bAlignRight) {
            if (auto* label = qobject_cast<QLabel*>(widget))
                label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        widget->setGeometry(layout.rcWidget);
        widget->raise();
    }
    m_btnEnter.SetRect(layout.rcEnter);
}

void CSettingMenuItem::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    qWidgetUtility::MirrorPaintForDirection(painter, this);
    qWidgetUtility::SetUnfilteredPictures(painter);
    // Backgrounds come first, since icon and arrow are drawn over them. Label and value are child
    // widgets and paint themselves afterwards, on top.
    PaintDownBg(painter, ClickBgOrNull(), QRect());
    PaintKeySelection(painter);
    ChangeStyleByPressAndSelectedState();
    if (HasIcon()) {
        int left = 0, right = 0;
        GetContentInsets(left, right);
        painter.drawPixmap(SettingMenuItem_IconRect(size(), left, m_pmIcon.size()), m_pmIcon);
    }
    m_btnEnter.PaintButton(painter, ThemePicture::LIST_ITEM_ENTER, ThemePicture::LIST_ITEM_ENTER,
                           ThemePicture::LIST_ITEM_ENTER);
}
