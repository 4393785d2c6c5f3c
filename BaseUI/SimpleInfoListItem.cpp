/*
 * Paints a row made of a picture and two lines of text, a title above an info line. A paint runs
 * from paintEvent through PaintDefault to PaintIconInfo, which draws the picture and then hands
 * the remaining width to PaintInfo. The setters only store values and ask for no repaint. The two
 * fonts are static and so shared by the rows: changing a size through one row changes the others
 * at their next paint.
 */
#include "BaseUI/SimpleInfoListItem.h"

#include "ImageManager.h"
#include "ThemePictures.h"
#include "WidgetUtility.h"

#include <QPixmap>
#include <QStyle>
#include <QStylePainter>

QFont CSimpleInfoListItem::s_fontTitle;
QFont CSimpleInfoListItem::s_fontInfo;
bool CSimpleInfoListItem::s_bFontInit = false;

QRect SimpleInfoListItem_TitleRect(const QPoint& q, int nWidth)
{
    // nWidth counts from q, not from the text, so the 10-pixel gap is taken out of it: q at 0 with
    // width 200 gives 10 to 199. The title ends at y 29 and the info line starts at 30, so the two
    // never overlap.
    return QRect(QPoint(q.x() + 10, q.y() + 8), QPoint(q.x() + nWidth - 1, q.y() + 29));
}

QRect SimpleInfoListItem_InfoRect(const QPoint& q, int nWidth)
{
    return QRect(QPoint(q.x() + 10, q.y() + 30), QPoint(q.x() + nWidth - 1, q.y() + 47));
}

namespace {
// Sizes in pixels, so that the two lines keep their place in the 55-pixel row on any screen.
// The flag decides the weight.
void setFontSize(QFont& font, int nSize, int, bool bBold)
{
    font = qWidgetUtility::PhoneFont(font, nSize, bBold ? 75 : 50);
}
}

CSimpleInfoListItem::CSimpleInfoListItem(QWidget* parent, IListItemAction* pAction)
    : CListItem(GetSimpleInfoListItemType(), parent, pAction)
{
    setGeometry(0, 0, 0, INFO_ITEM_HEIGHT);
    // Only the first row sets up the shared fonts; later rows must not, or they would undo sizes
    // set in the meantime. The row's own font is copied first because the size calls build on the
    // font already stored.
    if (!s_bFontInit) {
        s_bFontInit = true;
        s_fontTitle = font();
        s_fontInfo = font();
        SetTitleFontSize(16, 75, true);
        SetInfoFontSize(14, 50, false);
    }
}

CSimpleInfoListItem::~CSimpleInfoListItem() = default;

void CSimpleInfoListItem::SetTitleFontSize(int nSize, int nWeight, bool bBold)
{
    setFontSize(s_fontTitle, nSize, nWeight, bBold);
}

void CSimpleInfoListItem::SetInfoFontSize(int nSize, int nWeight, bool bBold)
{
    setFontSize(s_fontInfo, nSize, nWeight, bBold);
}

void CSimpleInfoListItem::SetTitle(const std::string& strTitle)
{
    m_strTitle = QString::fromStdString(strTitle);
}

void CSimpleInfoListItem::SetInfo(const std::string& strInfo)
{
    m_strInfo = QString::fromStdString(strInfo);
}

void CSimpleInfoListItem::ClearContent()
{
    m_strTitle.clear();
    m_strInfo.clear();
    // With no icon path left, the next paint falls back to the default picture, if its caller
    // passes one.
    m_strIcon.clear();
    CListItem::ClearContent();
}

int CSimpleInfoListItem::ContentLeft() const
{
    int left = 0, right = 0;
    // Without a list delegate the content starts at 0. The right inset is fetched along with the
    // left one but not needed here.
    if (IListItemDelegate* delegate = GetListDelegate())
        delegate->GetContentPos(left, right);
    return left;
}

namespace {
// Theme pictures stay loaded for the run; anything else (a contact's photo) goes to the picture
// cache of the images, which keeps only so many.
CPictureManager* cacheOf(const std::string& path)
{
    // Tests whether the path begins with THEME_ROOT. The -1 leaves out the terminating zero, and
    // sizeof gives the length only while THEME_ROOT is a literal or an array, not a pointer. A
    // path shorter than the root simply compares unequal.
    const bool theme = path.compare(0, sizeof(THEME_ROOT) - 1, THEME_ROOT) == 0;
    return theme ? GetThemeManager() : GetImageManager();
}

QPixmap loadIcon(const std::string& icon, const char* pDefaultIcon, const QSize& size)
{
    if (!icon.empty()) {
        const QPixmap px = cacheOf(icon)->GetPixmap(QString::fromStdString(icon), size);
        if (!px.isNull())
            return px;
    }
    // Reached when the row has no icon or its icon did not load. The result may still be null, so
    // the painting code tests it before drawing.
    if (pDefaultIcon && *pDefaultIcon)
        return GetThemeManager()->GetPixmap(QString::fromUtf8(pDefaultIcon), size);
    return QPixmap();
}
} // namespace

QPixmap CSimpleInfoListItem::LoadIcon(const char* pDefaultIcon) const
{
    return loadIcon(m_strIcon, pDefaultIcon, QSize());
}

void CSimpleInfoListItem::PaintIcon(QStylePainter& painter, const QRect& rc, const char* pDefaultIcon)
{
    // A photo of another size is scaled once, not at every paint of every page: unfiltered, the
    // scaled copy has the pixels the painter would draw. The copy is kept in the photo's own cache,
    // within its budget.
    const bool once = !painter.testRenderHint(QPainter::SmoothPixmapTransform);
    // With smooth scaling on, the picture is fetched without a target size and the painter fits it
    // to the rectangle.
    const QPixmap px = loadIcon(m_strIcon, pDefaultIcon, once ? rc.size() : QSize());
    if (!px.isNull())
        qWidgetUtility::DrawUnmirroredPixmap(painter, rc, px, this);
}

void CSimpleInfoListItem::PaintIcon(QStylePainter& painter, const QPoint& p, const char* pDefaultIcon)
{
    PaintIcon(painter, QRect(p.x(), p.y(), INFO_ITEM_ICON_SIZE, INFO_ITEM_ICON_SIZE), pDefaultIcon);
}

void CSimpleInfoListItem::PaintInfo(QStylePainter& painter, const QRect& rcTitle, const QRect& rcInfo, int nTitleAlign,
                                    int nInfoAlign)
{
    painter.setPen(IsDown() || IsOnSelectionMark() ? Qt::white : Qt::black);
    if (!m_strTitle.isEmpty()) {
        painter.setFont(s_fontTitle);
        // NoRole makes the style draw with the painter's current pen; a palette role here would
        // override the white or black chosen above.
        style()->drawItemText(&painter, rcTitle, nTitleAlign | Qt::AlignLeft, palette(), isEnabled(), m_strTitle,
                              QPalette::NoRole);
    }
    if (!m_strInfo.isEmpty()) {
        painter.setFont(s_fontInfo);
        style()->drawItemText(&painter, rcInfo, nInfoAlign | Qt::AlignLeft, palette(), isEnabled(), m_strInfo,
                              QPalette::NoRole);
    }
}

void CSimpleInfoListItem::PaintInfo(QStylePainter& painter, const QPoint& q, int nWidth)
{
    PaintInfo(painter, SimpleInfoListItem_TitleRect(q, nWidth), SimpleInfoListItem_InfoRect(q, nWidth), Qt::AlignTop,
              Qt::AlignBottom);
}

void CSimpleInfoListItem::PaintIconInfo(QStylePainter& painter, const QPoint& p, int nRight, const char* pDefaultIcon)
{
    PaintIcon(painter, QPoint(p.x(), p.y() + 7), pDefaultIcon);
    // The texts end at nRight (a detail button's left edge) or at the row's edge, never past it.
    const QPoint q(p.x() + INFO_ITEM_ICON_SIZE, p.y());
    // 0 stands for no limit given. The last text column is one before the limit: nRight 250 ends
    // the texts at 249, and a row 320 wide without a limit ends them at 318.
    const int limit = nRight != 0 ? nRight : width() - 1;
    PaintInfo(painter, q, limit - q.x());
}

void CSimpleInfoListItem::PaintDefault(QStylePainter& painter, const QPoint& p, int nRight, const char* pDefaultIcon)
{
    PaintIconInfo(painter, p, nRight, pDefaultIcon);
}

void CSimpleInfoListItem::PaintDefault(QStylePainter& painter, QPixmap& pixmap, const QPoint& p, int nRight)
{
    if (!pixmap.isNull())
        qWidgetUtility::DrawUnmirroredPixmap(painter, QRect(p.x(), p.y() + 7, INFO_ITEM_ICON_SIZE, INFO_ITEM_ICON_SIZE),
                                             pixmap, this);
    // The texts keep this offset even when the pixmap is null, so they stay in the same column
    // with or without a picture.
    const QPoint q(p.x() + 40, p.y());
    const int limit = nRight != 0 ? nRight : width() - 1;
    PaintInfo(painter, q, limit - q.x());
}

void CSimpleInfoListItem::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    qWidgetUtility::MirrorPaintForDirection(painter, this);
    qWidgetUtility::SetUnfilteredPictures(painter);
    // No right limit and no default picture: the texts may run to the row's edge, and a row whose
    // icon is missing shows text only.
    PaintDefault(painter, QPoint(ContentLeft(), 0), 0, nullptr);
}
