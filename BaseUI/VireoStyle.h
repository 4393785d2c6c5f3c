#pragma once
// The phone's widget style: fields, combo boxes, check boxes, radio buttons, scroll bars, menus and
// item views are painted from the theme's pictures; every text the style draws goes through the
// display text rule (translated, turned for right-to-left, cut to fit).
#include "baseui_export.h"
#include <QCommonStyle>
#include <QPainterPath>
#include <QPixmap>
#include <QRect>
#include <QString>

class QFont;
class QFontMetrics;
class QPainter;
class QWidget;

class BASEUI_EXPORT qVireoStyle : public QCommonStyle
{
    Q_OBJECT
public:
    qVireoStyle();
    ~qVireoStyle() override;

    using QCommonStyle::polish;
    void polish(QPalette& palette) override;
    void polish(QApplication* app) override;
    void polish(QWidget* widget) override;
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& pal, bool enabled,
                      const QString& text, QPalette::ColorRole textRole = QPalette::NoRole) const override;
    void drawPrimitive(PrimitiveElement pe, const QStyleOption* opt, QPainter* p,
                       const QWidget* w = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* opt, QPainter* p,
                     const QWidget* w = nullptr) const override;
    QRect subElementRect(SubElement r, const QStyleOption* opt, const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl cc, const QStyleOptionComplex* opt, QPainter* p,
                            const QWidget* w = nullptr) const override;
    QRect subControlRect(ComplexControl cc, const QStyleOptionComplex* opt, SubControl sc,
                         const QWidget* w = nullptr) const override;
    int pixelMetric(PixelMetric m, const QStyleOption* opt = nullptr, const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType ct, const QStyleOption* opt, const QSize& contentsSize,
                           const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint sh, const QStyleOption* opt = nullptr, const QWidget* w = nullptr,
                  QStyleHintReturn* shret = nullptr) const override;

    // Drawing helpers: true when something was drawn.
    bool myDrawMenuItem(ControlElement element, const QStyleOption* opt, QPainter* p, const QWidget* w) const;
    bool myDrawPnaelMenu(PrimitiveElement pe, const QStyleOption* opt, QPainter* p, const QWidget* w) const;
    bool myDrawScrollBar(ComplexControl cc, const QStyleOptionComplex* opt, QPainter* p, const QWidget* w) const;
    bool myDrawScrollBarSlider(ComplexControl cc, const QStyleOptionComplex* opt, QPainter* p, const QWidget* w) const;
    bool myDrawScrollBarSubLine(ComplexControl cc, const QStyleOptionComplex* opt, QPainter* p, const QWidget* w) const;
    bool myDrawScrollBarAddLine(ComplexControl cc, const QStyleOptionComplex* opt, QPainter* p, const QWidget* w) const;
    bool myDrawRadioButtonIndicator(PrimitiveElement pe, const QStyleOption* opt, QPainter* p, const QWidget* w) const;
    bool myDrawCheckBoxIndicator(PrimitiveElement pe, const QStyleOption* opt, QPainter* p, const QWidget* w) const;
    bool myDrawComboBoxArrow(ComplexControl cc, const QStyleOptionComplex* opt, QPainter* p, const QWidget* w) const;
    bool myDrawPushButtonLabel(const QStyleOption* opt, QPainter* p, const QWidget* w) const;
    QColor myGetStateColor(QStyle::State state) const;

private:
    bool myDrawLineEditPanel(const QStyleOption* opt, QPainter* p) const;
    bool myDrawItemViewItem(const QStyleOption* opt, QPainter* p, const QWidget* w) const;
    bool myDrawComboPopupFrame(QPainter* p, const QWidget* w) const;
    bool myDrawComboBoxLabel(const QStyleOption* opt, QPainter* p, const QWidget* w) const;
    bool myDrawButtonWithLabel(ControlElement element, const QStyleOption* opt, QPainter* p, const QWidget* w) const;
};

// The style's rules as plain functions, so that they can be checked without painting.
namespace VireoStyle {

// Theme pictures (device paths) and stock picture numbers.
extern BASEUI_TEST_EXPORT const char* const PIC_FIELD;
extern BASEUI_TEST_EXPORT const char* const PIC_FIELD_FOCUS;
extern BASEUI_TEST_EXPORT const char* const PIC_LIST_LEFT_LINE;
extern BASEUI_TEST_EXPORT const char* const PIC_COMBO_LIST_UP;
extern BASEUI_TEST_EXPORT const char* const PIC_COMBO_LIST_MID;
extern BASEUI_TEST_EXPORT const char* const PIC_COMBO_LIST_DOWN;
enum StockPicture {
    STOCK_COMBO_ARROW = 4,
    STOCK_COMBO_ARROW_BELOW = 5,
    STOCK_COMBO_ARROW_ABOVE = 6,
    STOCK_RADIO_ON = 7,
    STOCK_RADIO_OFF = 8,
    STOCK_CHECK_ON = 9,
    STOCK_CHECK_OFF = 10,
    STOCK_VSCROLL_GROOVE = 11,
    STOCK_VSCROLL_SUBLINE = 12,
    STOCK_VSCROLL_ADDLINE = 13,
    STOCK_VSCROLL_SLIDER = 14,
    STOCK_HSCROLL_GROOVE = 15,
    STOCK_HSCROLL_SUBLINE = 16,
    STOCK_HSCROLL_ADDLINE = 17,
    STOCK_HSCROLL_SLIDER = 18,
    STOCK_ICON_SELECT = 19,
    STOCK_MENU_PANEL = 20,
    STOCK_MENU_ITEM_SELECT = 21,
};

// Texts that are data (a contact's name, a number, a group a person typed, a network's name, a
// value) are drawn as they are, never looked up in the catalogue: a contact called "Support" is
// not the library's "Support". Three marks, for the three ways a text reaches the style:
// - TEXT_IS_DATA in the flags of a drawing call (drawItemText, and the flags of the text helpers
//   below); the style takes it out before Qt sees the flags;
// - the widget property DATA_TEXT_PROPERTY set to true: every text the style draws for that widget
//   (a label's, a combo box's entries, an item view's items, a button's) is data;
// - an item view's item whose DATA_TEXT_ROLE is true.
constexpr int TEXT_IS_DATA = 0x40000000;
extern BASEUI_EXPORT const char* const DATA_TEXT_PROPERTY;
constexpr int DATA_TEXT_ROLE = Qt::UserRole + 0x4454; // the host's HOST_DATA_TEXT_ROLE
// Marks (or unmarks) the texts of a widget as data.
BASEUI_EXPORT void SetDataText(QWidget* widget, bool data = true);
// True when the widget's texts are data (the widget or, for a combo box's list, its combo box).
BASEUI_EXPORT bool IsDataText(const QWidget* widget);
// The value of a flag set with setProperty() (a dynamic property, not a declared one), as a bool.
BASEUI_TEST_EXPORT bool HasDynamicFlag(const QObject* object, const char* name);

// The style's own value of a metric; false for metrics left to QCommonStyle.
BASEUI_TEST_EXPORT bool PixelMetricValue(QStyle::PixelMetric metric, int& value);

// Translated, and turned into display order when Hebrew is on and the text holds right-to-left
// characters: the order Qt's own layout shows, in a paragraph of direction `dir` (Qt::LayoutDirectionAuto,
// as Qt reads a text: the direction of its first strong character), fixed by a leading left-to-right
// override so that painting keeps it.
// A shown text as a painter of right-to-left direction draws it: a text of no right-to-left
// character is embedded left to right, so that its numbers and words keep their order.
BASEUI_TEST_EXPORT QString ForPainter(const QPainter* painter, const QString& shown);
// With TEXT_IS_DATA in `flags` the text is not translated.
BASEUI_TEST_EXPORT QString DisplayText(const QString& text, Qt::LayoutDirection dir = Qt::LayoutDirectionAuto,
                                       int flags = 0);
// The text as drawItemText draws it: the display text, cut to width - 3 with "…" unless it fits. A
// right-to-left text is cut at its logical end, so "…" stands on its left. A word-wrapped text is
// translated and left to Qt's layout to order line by line, a right-to-left one embedded as such.
BASEUI_TEST_EXPORT QString ItemText(const QString& text, int flags, const QFontMetrics& fm, int width,
                                    Qt::LayoutDirection dir = Qt::LayoutDirectionAuto);
// QPainter::drawText(rect, flags, text) as Qt draws it, with the layout of a one-line text kept for
// the next paint of that text in an equal font and direction (the style draws its item texts, rows
// and combo box labels with it).
BASEUI_TEST_EXPORT void DrawTextLine(QPainter* painter, const QRect& rect, int flags, const QString& text);
// ItemText with the metrics of `font` (a painter's font measures as the painter does), as a paint
// shows it: kept for the next paint of that text in an equal font, width, flags and direction (a new
// language or Hebrew switch is a new text).
BASEUI_TEST_EXPORT QString PaintedItemText(const QString& text, int flags, const QFont& font, int width,
                                           Qt::LayoutDirection dir = Qt::LayoutDirectionAuto);
// The display text cut to at most `width` pixels with "…" (no 3-pixel allowance).
BASEUI_TEST_EXPORT QString FitText(const QString& text, const QFontMetrics& fm, int width,
                                   Qt::LayoutDirection dir = Qt::LayoutDirectionAuto, int flags = 0);
// FitText with the metrics of `font`, kept for the next paint as PaintedItemText is.
BASEUI_TEST_EXPORT QString PaintedFitText(const QString& text, const QFont& font, int width,
                                          Qt::LayoutDirection dir = Qt::LayoutDirectionAuto, int flags = 0);
// How much wider the display text is than the text as written (0 when not wider): what a size
// computed from the written text lacks.
BASEUI_TEST_EXPORT int DisplayTextGrowth(const QString& text, const QFontMetrics& fm, int flags = 0);

// Height of a row in a combo box's open list: one a finger can hit.
constexpr int COMBO_LIST_ROW_HEIGHT = 40;
// Width a combo box gives its arrow at the right (left when mirrored).
constexpr int COMBO_ARROW_WIDTH = 52;

// Where the field picture goes: unscaled one pixel down for the 246 by 36 field, else stretched.
BASEUI_TEST_EXPORT QRect FieldPictureRect(const QRect& field, const QSize& picture);
// The field background is left to the widget when Base is the marker colour or a texture.
BASEUI_TEST_EXPORT bool FieldBackgroundWanted(const QBrush& base);

// Combo box sub-controls from QCommonStyle's left-to-right rectangle; widgetWidth < 0 when there is
// no widget. The edit field runs up to the arrow. A right-to-left box mirrors both.
BASEUI_TEST_EXPORT QRect ComboArrowRect(const QRect& common, int widgetWidth);
BASEUI_TEST_EXPORT QRect ComboEditFieldRect(const QRect& common, int arrowLeft);
BASEUI_TEST_EXPORT QRect ComboPopupRect(const QRect& common);
BASEUI_TEST_EXPORT int ComboArrowPicture(bool popupShown, bool popupAbove);

// Scroll-bar buttons and the slider arithmetic. A horizontal bar takes the vertical rules turned by
// 90 degrees: lengths along x, the widget's width in place of its height. The slider's place counts
// from the minimum.
BASEUI_TEST_EXPORT QRect ScrollBarSubLineRect(const QRect& common, Qt::Orientation orientation = Qt::Vertical);
BASEUI_TEST_EXPORT QRect ScrollBarAddLineRect(const QRect& common, Qt::Orientation orientation = Qt::Vertical);
BASEUI_TEST_EXPORT int SliderLength(qint64 range, int commonLength);
BASEUI_TEST_EXPORT QRect SliderRect(const QRect& common, qint64 minimum, qint64 maximum, int value, int widgetLength,
                                    Qt::Orientation orientation = Qt::Vertical);
BASEUI_TEST_EXPORT QRect SliderPictureRect(const QRect& slider, Qt::Orientation orientation = Qt::Vertical);
BASEUI_TEST_EXPORT QRect GrooveRect(const QRect& bar, Qt::Orientation orientation = Qt::Vertical);

// Indicator rectangles: the check box 28 by 30 at the top left; the radio 20 by 20 two pixels in,
// moved down by (refHeight - 20) / 2, rounding down (the style passes the indicator rectangle's
// height, which QCommonStyle has already centred in the button).
BASEUI_TEST_EXPORT QRect CheckIndicatorRect(const QRect& opt);
BASEUI_TEST_EXPORT QRect RadioIndicatorRect(const QRect& opt, int refHeight);
// A focused check box's ring: on the rounded outline of the box its picture draws in the 28 by 30
// indicator (a 26-pixel square, corners of a sixth of it), half over the box's edge, half outside.
constexpr int CHECK_FOCUS_WIDTH = 2;
BASEUI_TEST_EXPORT QRectF CheckBoxOutline(const QRect& indicator);
BASEUI_TEST_EXPORT QPainterPath CheckFocusPath(const QRect& indicator);
BASEUI_TEST_EXPORT QColor CheckFocusColor();

// The separator line of a menu item and the text width of a switch-page row.
BASEUI_TEST_EXPORT QRect MenuSeparatorRect(const QRect& itemRect);
BASEUI_TEST_EXPORT int SwitchPageTextWidth(int widgetWidth, bool scrollBarAlwaysOn);

// Combo popup pictures: {up, mid} when the popup opens above the box, else {mid, down}.
struct PopupFramePieces {
    const char* first;
    QRect firstRect;
    const char* second;
    QRect secondRect;
};
BASEUI_TEST_EXPORT PopupFramePieces ComboPopupPieces(int width, int height, bool opensAbove);

// A picture scaled to size (aspect ratio ignored, fast), from QPixmapCache after the first time.
BASEUI_TEST_EXPORT QPixmap ScaledPixmap(const QPixmap& source, const QSize& size);
BASEUI_TEST_EXPORT QString ScaledPixmapKey(const QPixmap& source, const QSize& size);
// A field picture in nine slices at another size: its rounded corners keep their size and only
// the edges and the middle stretch (kept in the pixmap cache as ScaledPixmap is).
BASEUI_TEST_EXPORT QPixmap FieldPixmap(const QPixmap& source, const QSize& size);
BASEUI_TEST_EXPORT QString FieldPixmapKey(const QPixmap& source, const QSize& size);

// Where a popup window goes so that it lies inside `area` (the screen above the soft keys): as it
// is when it fits; a list that runs below the area opens above its `anchor` (the combo box) when
// there is room there; otherwise it is moved, and at worst shortened, to fit.
BASEUI_TEST_EXPORT QRect PlacePopup(const QRect& popup, const QRect& anchor, const QRect& area);

// A text the style drew cut (an ellipsis in place of its end), reported to an observer set by a
// layout check (phone-sim, tests); nothing is reported while none is set.
struct CutText {
    const QWidget* widget = nullptr; // what was painted on (null for a picture)
    QRect rect;                      // where the text was to go, in the widget
    QString text;                    // the text as given
    QString shown;                   // what was drawn
    int nNeeded = 0;                 // the width the whole text takes
    bool bData = false;              // the user's data (a name, a number), not an interface text
};
using CutObserver = void (*)(const CutText&);
BASEUI_EXPORT void SetCutObserver(CutObserver observer);
// Reports `shown` when it is `text` cut (drawing helpers that cut without drawItemText).
BASEUI_EXPORT void NoteCut(QPainter* painter, const QRect& rect, const QString& text, const QString& shown,
                           const QWidget* widget = nullptr, bool bData = false);
}
