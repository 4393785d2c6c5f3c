#include "BaseUI/VireoStyle.h"
#include "host/ThemePictures.h"

#include "BaseUI/BaseUIDefine.h"
#include "host/LanguageHelper.h"
#include "host/TextDirection.h"
#include "host/WidgetUtility.h"

#include <QPainter>
#include <QPixmapCache>
#include <QStyleOption>
#include <QWidget>
#include <cmath>

namespace VireoStyle {

const char* const PIC_FIELD = ThemePicture::EDIT_FIELD;
const char* const PIC_FIELD_FOCUS = ThemePicture::EDIT_FIELD_FOCUS;
const char* const PIC_LIST_LEFT_LINE = ThemePicture::LIST_LEFT_LINE;
const char* const PIC_COMBO_LIST_UP = ThemePicture::COMBO_LIST_UP;
const char* const PIC_COMBO_LIST_MID = ThemePicture::COMBO_LIST_MID;
const char* const PIC_COMBO_LIST_DOWN = ThemePicture::COMBO_LIST_DOWN;

bool PixelMetricValue(QStyle::PixelMetric metric, int& value)
{
    switch (metric) {
    case QStyle::PM_ScrollBarExtent: value = 48; return true;
    case QStyle::PM_MenuHMargin:
    case QStyle::PM_MenuVMargin:
    case QStyle::PM_MenuPanelWidth: value = 0; return true;
    case QStyle::PM_IndicatorWidth: value = 28; return true;
    case QStyle::PM_IndicatorHeight: value = 30; return true;
    case QStyle::PM_ExclusiveIndicatorWidth:
    case QStyle::PM_ExclusiveIndicatorHeight: value = 28; return true;
    case QStyle::PM_TabBarScrollButtonWidth: value = 1; return true;
    default: return false;
    }
}

QString DisplayText(const QString& text)
{
    if (text.isEmpty())
        return text;
    QString out = GetLanguageHelper()->ParseLangText(text);
    // The character test first: it is cheap, the Hebrew switch reads the configuration.
    if (IsStringContainRTLChar(out) && CommonUnits_GetEnableHebrew()) {
        ReverseRTLMaskString(out);
        // Already in display order: the override keeps QPainter's own bidi pass from turning it back.
        out.prepend(QChar(0x202D));
    }
    return out;
}

QString ItemText(const QString& text, int flags, const QFontMetrics& fm, int width)
{
    QString out = DisplayText(text);
    // A text that fits stays whole (a label sized to its text would otherwise lose its end);
    // one that does not is cut 3 pixels short of the edge.
    if (!(flags & Qt::TextWordWrap) && fm.horizontalAdvance(out) > width)
        out = CutOffText(out, fm, width - 3);
    return out;
}

QRect FieldPictureRect(const QRect& field, const QSize& picture)
{
    if (field.size() == QSize(246, 36))
        return QRect(QPoint(field.left(), field.top() + 1), picture);
    return field;
}

bool FieldBackgroundWanted(const QBrush& base)
{
    return base.color() != WidgetTransparentColor && base.texture().isNull() && base.style() != Qt::TexturePattern;
}

QRect ComboArrowRect(const QRect& common, int widgetWidth)
{
    QRect r = common;
    r.setLeft(widgetWidth >= 0 ? widgetWidth - 52 : common.left() - 51);
    return r;
}

QRect ComboEditFieldRect(const QRect& common)
{
    QRect r = common;
    r.setRight(common.right() - 51);
    return r;
}

QRect ComboPopupRect(const QRect& common)
{
    return common.adjusted(1, 0, -1, 0);
}

int ComboArrowPicture(bool popupShown, bool popupAbove)
{
    if (!popupShown)
        return STOCK_COMBO_ARROW;
    return popupAbove ? STOCK_COMBO_ARROW_ABOVE : STOCK_COMBO_ARROW_BELOW;
}

QRect ScrollBarSubLineRect(const QRect& common)
{
    QRect r = common;
    r.setBottom(common.bottom() - 23);
    return r;
}

QRect ScrollBarAddLineRect(const QRect& common)
{
    QRect r = common;
    r.setTop(common.top() + 23);
    return r;
}

int SliderLength(qint64 range, int commonHeight)
{
    if (range <= 0)
        return commonHeight;
    if (range < 5)
        return int(100 / range);
    return int(500 / range);
}

QRect SliderRect(const QRect& common, qint64 minimum, qint64 maximum, int value, int widgetHeight)
{
    // 64-bit: the full int range must not overflow; an inverted range counts as none.
    const qint64 range = maximum - minimum;
    const int length = SliderLength(range, common.height());
    int pos = 0;
    if (range > 0) {
        const float f = float((widgetHeight - length) - 8) / float(range) * float(value);
        // Out-of-range values (a hand-made option) are clamped before the conversion.
        pos = std::isfinite(f) ? int(qBound(-1.0e9f, f, 1.0e9f)) : 0;
    }
    return QRect(QPoint(common.left() + 1, pos), QPoint(common.right() + 1, pos + length));
}

QRect SliderPictureRect(const QRect& slider)
{
    return QRect(slider.left() - 1, slider.top() + 3, 4, slider.bottom() - slider.top() + 1);
}

QRect GrooveRect(const QRect& bar)
{
    return QRect(bar.left() + 1, bar.top() + 4, 2, bar.bottom() - bar.top() - 7);
}

QRect CheckIndicatorRect(const QRect& opt)
{
    return QRect(opt.topLeft(), QSize(28, 30));
}

QRect RadioIndicatorRect(const QRect& opt, int refHeight)
{
    const int d = refHeight - 20;
    const int down = d >= 0 ? d / 2 : -((-d + 1) / 2);
    return QRect(opt.left() + 2, opt.top() + down, 20, 20);
}

QRect MenuSeparatorRect(const QRect& r)
{
    const int d = r.bottom() - 1 - r.top();
    const int y = r.top() + (d >= 0 ? d / 2 : -((-d + 1) / 2));
    return QRect(r.left(), y, r.width(), 2);
}

int SwitchPageTextWidth(int widgetWidth, bool scrollBarAlwaysOn)
{
    return widgetWidth - (scrollBarAlwaysOn ? 55 : 20);
}

PopupFramePieces ComboPopupPieces(int width, int height, bool opensAbove)
{
    const int w = width - 1;
    const int h = height - 1;
    if (opensAbove)
        return {PIC_COMBO_LIST_UP, QRect(QPoint(0, 0), QPoint(w, 29)), PIC_COMBO_LIST_MID, QRect(QPoint(0, 30), QPoint(w, h))};
    return {PIC_COMBO_LIST_MID, QRect(QPoint(0, 0), QPoint(w, h - 30)), PIC_COMBO_LIST_DOWN, QRect(QPoint(0, h - 29), QPoint(w, h))};
}

QString ScaledPixmapKey(const QPixmap& source, const QSize& size)
{
    return QStringLiteral("vireo:%1:%2x%3").arg(source.cacheKey()).arg(size.width()).arg(size.height());
}

QPixmap ScaledPixmap(const QPixmap& source, const QSize& size)
{
    if (source.isNull() || size.isEmpty())
        return QPixmap();
    if (source.size() == size)
        return source;
    const QString key = ScaledPixmapKey(source, size);
    QPixmap scaled;
    if (QPixmapCache::find(key, &scaled))
        return scaled;
    scaled = source.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QPixmapCache::insert(key, scaled);
    return scaled;
}

}

using namespace VireoStyle;

qVireoStyle::qVireoStyle() = default;
qVireoStyle::~qVireoStyle() = default;

void qVireoStyle::polish(QWidget* widget)
{
    QCommonStyle::polish(widget);
    // Scroll bars paint only a thin groove and slider here; what lies around them is the parent's.
    if (widget && widget->inherits("QScrollBar"))
        widget->setAttribute(Qt::WA_OpaquePaintEvent, false);
}

int qVireoStyle::pixelMetric(PixelMetric m, const QStyleOption* opt, const QWidget* widget) const
{
    int value = 0;
    if (PixelMetricValue(m, value))
        return value;
    return QCommonStyle::pixelMetric(m, opt, widget);
}

int qVireoStyle::styleHint(StyleHint sh, const QStyleOption* opt, const QWidget* w, QStyleHintReturn* shret) const
{
    // A plain list pops up, not a menu over the current item.
    if (sh == SH_ComboBox_Popup)
        return 0;
    return QCommonStyle::styleHint(sh, opt, w, shret);
}

QSize qVireoStyle::sizeFromContents(ContentsType ct, const QStyleOption* opt, const QSize& contentsSize, const QWidget* widget) const
{
    if (ct != CT_MenuItem)
        return QCommonStyle::sizeFromContents(ct, opt, contentsSize, widget);
    if (!widget)
        return QSize(-1, -1);
    // A QMenu asks for its items' sizes from inside its own sizeHint(); a nested request
    // takes the content width instead of recursing without end.
    static bool s_bInSizeHint = false;
    if (s_bInSizeHint)
        return QSize(QCommonStyle::sizeFromContents(ct, opt, contentsSize, widget).width(), 36);
    s_bInSizeHint = true;
    const int width = widget->sizeHint().width();
    s_bInSizeHint = false;
    return QSize(width, 36);
}

QRect qVireoStyle::subElementRect(SubElement r, const QStyleOption* opt, const QWidget* widget) const
{
    // QCommonStyle reads the tab bar's layout direction from the widget without checking it.
    if (!widget && (r == SE_TabBarScrollLeftButton || r == SE_TabBarScrollRightButton))
        return QRect();
    return QCommonStyle::subElementRect(r, opt, widget);
}

QRect qVireoStyle::subControlRect(ComplexControl cc, const QStyleOptionComplex* opt, SubControl sc, const QWidget* w) const
{
    const QRect common = QCommonStyle::subControlRect(cc, opt, sc, w);
    if (cc == CC_ComboBox) {
        switch (sc) {
        case SC_ComboBoxArrow: return ComboArrowRect(common, w ? w->width() : -1);
        case SC_ComboBoxEditField: return ComboEditFieldRect(common);
        case SC_ComboBoxListBoxPopup: return ComboPopupRect(common);
        default: return common;
        }
    }
    if (cc == CC_ScrollBar) {
        switch (sc) {
        case SC_ScrollBarSubLine: return ScrollBarSubLineRect(common);
        case SC_ScrollBarAddLine: return ScrollBarAddLineRect(common);
        case SC_ScrollBarSlider: {
            const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(opt);
            if (!bar || !w)
                return common;
            return SliderRect(common, bar->minimum, bar->maximum, bar->sliderValue, w->height());
        }
        default: return common;
        }
    }
    return common;
}

void qVireoStyle::drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& pal, bool enabled,
                               const QString& text, QPalette::ColorRole textRole) const
{
    if (!painter)
        return;
    const QString shown = ItemText(text, flags, painter->fontMetrics(), rect.width());
    QStyle::drawItemText(painter, rect, flags, pal, enabled, shown, textRole);
}

QColor qVireoStyle::myGetStateColor(QStyle::State state) const
{
    return (state & State_HasFocus) ? QColor(Qt::white) : QColor(183, 205, 230, 255);
}
