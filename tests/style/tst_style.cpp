// The style's rules: metrics, sub-control rectangles, the slider arithmetic, the display text rule
// and the pictures that each control takes.
#include "BaseUI/BaseUIDefine.h"
#include "BaseUI/VireoStyle.h"
#include "support/StyleFixture.h"
#include "ConfigParser.h"
#include "LanguageHelper.h"
#include "ImageManager.h"
#include "SwitchPageList.h"
#include "WidgetUtility.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPixmapCache>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <QtTest>

using namespace StyleFixture;

namespace {
// The null widget makes the style work from the option alone, so what is checked is what it reads
// from the rectangle, the state and the palette. The default 400 by 120 canvas holds the
// rectangles of the field tests with room around them, which lets a test see paint that lands
// outside.
QImage paintPrimitive(qVireoStyle& style, QStyle::PrimitiveElement pe, const QStyleOption& opt,
                      const QSize& size = QSize(400, 120))
{
    QImage img = canvas(size);
    QPainter p(&img);
    style.drawPrimitive(pe, &opt, &p, nullptr);
    return img;
}

// Focus and the Base colour are the inputs that decide the field picture: focus selects
// FIELD_FOCUS over FIELD, and a Base of WidgetTransparentColor asks for no picture at all. The
// default white stands for an ordinary field.
QStyleOptionFrame fieldOption(const QRect& rect, bool focus, const QColor& base = Qt::white)
{
    QStyleOptionFrame opt;
    opt.rect = rect;
    opt.state = QStyle::State_Enabled | (focus ? QStyle::State_HasFocus : QStyle::State_None);
    opt.palette.setColor(QPalette::Base, base);
    return opt;
}

// QCommonStyle's rectangles under this style's metrics.
class ExposedStyle : public qVireoStyle
{
public:
    // The qualified call skips qVireoStyle's own subControlRect, but virtual calls made inside
    // QCommonStyle, such as pixelMetric, still land in qVireoStyle. The tests can therefore state
    // a rectangle as an offset from the common one without repeating Qt's layout numbers.
    QRect common(ComplexControl cc, const QStyleOptionComplex* opt, SubControl sc, const QWidget* w) const
    {
        return QCommonStyle::subControlRect(cc, opt, sc, w);
    }
};

// Exposes the option a delegate hands the style.
class OptionDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::initStyleOption;
};
}

// Qt Test runs init() before and cleanup() after each test function, and again for each row of its
// _data partner, so no row sees the theme files or cached pixmaps of the one before. Pictures are
// told apart by colour: a test grabs or paints an image and compares single pixels with the
// fixture's colours.
class TestStyle : public QObject
{
    Q_OBJECT
private slots:
    // The order matters for what follows: the root must exist before the theme is written into it,
    // and both are in place before a test asks for a picture.
    void init()
    {
        m_root = std::make_unique<ScopedPhoneRoot>(false);
        writeTheme(*m_root);
        // QPixmapCache belongs to the whole process and outlives the phone root. Without this,
        // scaledPicturesAreCached could find an entry left by an earlier test and fail its first
        // lookup.
        QPixmapCache::clear();
    }
    // The old root has to go here and not in the next init(): make_unique builds the new object
    // before the assignment releases the old one, so two roots would exist at once.
    void cleanup() { m_root.reset(); }

    // The metric travels as an int and metrics() casts it back. Other tests lean on these values:
    // 48 is the width they give their scroll bars, and 28 by 30 is the size that indicators()
    // expects of the check mark.
    void metrics_data()
    {
        QTest::addColumn<int>("metric");
        QTest::addColumn<int>("value");
        QTest::newRow("scroll bar extent") << int(QStyle::PM_ScrollBarExtent) << 48;
        QTest::newRow("menu h margin") << int(QStyle::PM_MenuHMargin) << 0;
        QTest::newRow("menu v margin") << int(QStyle::PM_MenuVMargin) << 0;
        QTest::newRow("menu panel width") << int(QStyle::PM_MenuPanelWidth) << 0;
        QTest::newRow("indicator width") << int(QStyle::PM_IndicatorWidth) << 28;
        QTest::newRow("indicator height") << int(QStyle::PM_IndicatorHeight) << 30;
        QTest::newRow("exclusive width") << int(QStyle::PM_ExclusiveIndicatorWidth) << 28;
        QTest::newRow("exclusive height") << int(QStyle::PM_ExclusiveIndicatorHeight) << 28;
        QTest::newRow("tab scroll button") << int(QStyle::PM_TabBarScrollButtonWidth) << 1;
    }
    void metrics()
    {
        QFETCH(int, metric);
        QFETCH(int, value);
        qVireoStyle style;
        QCOMPARE(style.pixelMetric(QStyle::PixelMetric(metric)), value);
    }

    void otherMetricsAndHintsAreCommonStyles()
    {
        qVireoStyle style;
        QCommonStyle common;
        // A metric that qVireoStyle does not set itself must fall through to QCommonStyle.
        // Comparing with a live QCommonStyle instead of a literal keeps the test valid where Qt
        // scales the number for the screen.
        QCOMPARE(style.pixelMetric(QStyle::PM_ButtonMargin), common.pixelMetric(QStyle::PM_ButtonMargin));
        QCOMPARE(style.pixelMetric(QStyle::PM_SliderThickness), common.pixelMetric(QStyle::PM_SliderThickness));
        // With this hint at 0, Qt opens the list below or above the box instead of over it. The up
        // and down arrows and the two layouts of the popup frame depend on that.
        QCOMPARE(style.styleHint(QStyle::SH_ComboBox_Popup), 0);
        QCOMPARE(style.styleHint(QStyle::SH_ItemView_ActivateItemOnSingleClick),
                 common.styleHint(QStyle::SH_ItemView_ActivateItemOnSingleClick));
    }

    void menuItemSize()
    {
        qVireoStyle style;
        QStyleOptionMenuItem opt;
        opt.text = QStringLiteral("Delete");
        // The contents size of 50 by 20 is ignored in both cases. With no widget to ask, the
        // answer is the invalid size -1 by -1; with one, it is the width of the widget's size hint
        // and a fixed row height of 36.
        QCOMPARE(style.sizeFromContents(QStyle::CT_MenuItem, &opt, QSize(50, 20), nullptr), QSize(-1, -1));
        QPushButton w(QStringLiteral("A button with a size hint"));
        QCOMPARE(style.sizeFromContents(QStyle::CT_MenuItem, &opt, QSize(50, 20), &w), QSize(w.sizeHint().width(), 36));
        // A plain QMenu asks for its item sizes from inside its own size hint: no endless recursion.
        QMenu menu;
        // Setting the style closes the loop that could recurse: QMenu::sizeHint() asks the style
        // for each item's size, and the style's answer for a widget uses that widget's size hint.
        menu.setStyle(&style);
        menu.addAction(QStringLiteral("First"));
        menu.addSeparator();
        menu.addAction(QStringLiteral("Second, a longer one"));
        const QSize hint = menu.sizeHint();
        // Two items and a separator: the separator counts as a full row of 36 too, so the menu is
        // at least 108 high. A lower bound is enough, as the menu may add space of its own.
        QVERIFY(hint.height() >= 3 * 36);
        QVERIFY(hint.width() > 0);
    }

    void sliderRect_data()
    {
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("bottom");
        // The rows fit one calculation. Here the length is 500 / 10 = 50, and the travel is 300 -
        // 8 - 50 = 242. Half the range is done, so the top is 242 * 5 / 10 = 121 and the bottom is
        // 121 + 50 = 171.
        QTest::newRow("range 10 at 5") << 0 << 10 << 5 << 300 << 121 << 171;
        QTest::newRow("range 10 at 0") << 0 << 10 << 0 << 300 << 0 << 50;
        // Ranges under 5 use 100 instead of 500 for the length: 100 / 2 = 50, 100 / 1 = 100 and
        // 100 / 4 = 25. At range 5 the rule changes over, and 500 / 5 gives 100 again, so the
        // slider is longer there than at range 4.
        QTest::newRow("range 2") << 0 << 2 << 1 << 300 << 121 << 171;
        QTest::newRow("range 1") << 0 << 1 << 1 << 300 << 192 << 292;
        QTest::newRow("range 4") << 0 << 4 << 0 << 300 << 0 << 25;
        QTest::newRow("range 5") << 0 << 5 << 0 << 300 << 0 << 100;
        // 500 / 1000 is 0 in whole numbers, so top and bottom are the same: 292 * 500 / 1000 =
        // 146. QRect counts its bottom row as inside, so one row of slider is left.
        QTest::newRow("range 1000 single row") << 0 << 1000 << 500 << 300 << 146 << 146;
        // The place counts from the minimum: the slider stays on the bar.
        QTest::newRow("minimum 10") << 10 << 20 << 15 << 300 << 121 << 171;
        // The far end of the travel: the length is 500 / 100 = 5, the top is 292 - 5 = 287 and the
        // bottom 292, which is 8 short of the bar's height. Without taking off the minimum, a
        // value of 200 would put the slider far below the bar.
        QTest::newRow("minimum 100 at the maximum") << 100 << 200 << 200 << 300 << 287 << 292;
    }
    void sliderRect()
    {
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, value);
        QFETCH(int, height);
        QFETCH(int, top);
        QFETCH(int, bottom);
        ExposedStyle style;
        QScrollBar bar(Qt::Vertical);
        bar.setStyle(&style);
        bar.resize(48, height);
        bar.setRange(minimum, maximum);
        bar.setValue(value);
        QStyleOptionSlider opt;
        // initFrom() copies just the general widget state, such as rectangle and palette. The
        // orientation, range and position belong to the slider option and have to be set by hand,
        // with the same numbers as the bar, or the two would describe different sliders.
        opt.initFrom(&bar);
        opt.orientation = Qt::Vertical;
        opt.minimum = minimum;
        opt.maximum = maximum;
        opt.sliderValue = opt.sliderPosition = value;
        opt.subControls = QStyle::SC_All;
        // The common rectangle is needed for the horizontal place alone. The style computes top
        // and bottom by itself, but takes left and right from QCommonStyle and moves them one
        // pixel to the right, so the width is unchanged.
        const QRect common = style.common(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, &bar);
        const QRect r = style.subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, &bar);
        QCOMPARE(r.top(), top);
        QCOMPARE(r.bottom(), bottom);
        QCOMPARE(r.left(), common.left() + 1);
        QCOMPARE(r.right(), common.right() + 1);
    }

    void sliderRangeZeroAndExtremes()
    {
        const QRect common(0, 48, 48, 120);
        // Minimum and maximum are equal, so there is no range to divide by. The slider then runs
        // from row 0 down to the common rectangle's height, 120, instead of keeping that
        // rectangle's top of 48.
        const QRect none = VireoStyle::SliderRect(common, 0, 0, 0, 300);
        QCOMPARE(none.top(), 0);
        QCOMPARE(none.bottom(), common.height());
        // The widest range and an inverted one: no overflow, no crash.
        const QRect wide = VireoStyle::SliderRect(common, INT_MIN, INT_MAX, INT_MAX, 300);
        // INT_MAX - INT_MIN is 4294967295, which does not fit an int, so the range has to be
        // worked out in a wider type. The length then comes to 0, and a rectangle whose top and
        // bottom are equal is 1 high.
        QCOMPARE(wide.height(), 1);
        const QRect inverted = VireoStyle::SliderRect(common, 10, 0, 5, 300);
        // With the minimum above the maximum, the range is negative. The slider must stay at the
        // top and not take a place from a negative division.
        QCOMPARE(inverted.top(), 0);
        // Without a widget the slider is QCommonStyle's.
        ExposedStyle style;
        QStyleOptionSlider opt;
        opt.rect = QRect(0, 0, 48, 300);
        opt.maximum = 10;
        opt.sliderValue = 5;
        QCOMPARE(style.subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, nullptr),
                 style.common(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, nullptr));
    }

    void scrollBarButtonsAndComboRects()
    {
        ExposedStyle style;
        QScrollBar bar(Qt::Vertical);
        bar.resize(48, 300);
        QStyleOptionSlider sb;
        sb.initFrom(&bar);
        sb.orientation = Qt::Vertical;
        sb.maximum = 10;
        const QRect sub = style.common(QStyle::CC_ScrollBar, &sb, QStyle::SC_ScrollBarSubLine, &bar);
        const QRect add = style.common(QStyle::CC_ScrollBar, &sb, QStyle::SC_ScrollBarAddLine, &bar);
        // Both buttons lose 23 rows on the side that faces the slider: the upper one keeps its top
        // and the lower one keeps its bottom, so they stay at the ends of the bar.
        QCOMPARE(style.subControlRect(QStyle::CC_ScrollBar, &sb, QStyle::SC_ScrollBarSubLine, &bar),
                 sub.adjusted(0, 0, 0, -23));
        QCOMPARE(style.subControlRect(QStyle::CC_ScrollBar, &sb, QStyle::SC_ScrollBarAddLine, &bar),
                 add.adjusted(0, 23, 0, 0));

        QComboBox combo;
        combo.resize(300, 40);
        QStyleOptionComboBox cb;
        cb.initFrom(&combo);
        const QRect arrow = style.common(QStyle::CC_ComboBox, &cb, QStyle::SC_ComboBoxArrow, &combo);
        const QRect myArrow = style.subControlRect(QStyle::CC_ComboBox, &cb, QStyle::SC_ComboBoxArrow, &combo);
        // With a widget, the arrow area is measured from the right side of the box: 300 - 52 =
        // 248. The right edge stays where QCommonStyle puts it.
        QCOMPARE(myArrow.left(), 300 - 52);
        QCOMPARE(myArrow.right(), arrow.right());
        // Without a widget there is no width to count from, so the left edge is the common
        // arrow's, moved 51 to the left.
        QCOMPARE(style.subControlRect(QStyle::CC_ComboBox, &cb, QStyle::SC_ComboBoxArrow, nullptr).left(),
                 arrow.left() - 51);
        // The edit field runs up to the arrow.
        const QRect edit = style.common(QStyle::CC_ComboBox, &cb, QStyle::SC_ComboBoxEditField, &combo);
        QRect toArrow = edit;
        // QRect's right edge is the last column inside, so the field ends at 247 when the arrow
        // starts at 248. Without the -1 the two would share a column.
        toArrow.setRight(myArrow.left() - 1);
        QCOMPARE(style.subControlRect(QStyle::CC_ComboBox, &cb, QStyle::SC_ComboBoxEditField, &combo), toArrow);
        const QRect popup = style.common(QStyle::CC_ComboBox, &cb, QStyle::SC_ComboBoxListBoxPopup, &combo);
        QCOMPARE(style.subControlRect(QStyle::CC_ComboBox, &cb, QStyle::SC_ComboBoxListBoxPopup, &combo),
                 popup.adjusted(1, 0, -1, 0));
    }

    void fieldPicture_data()
    {
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<bool>("focus");
        QTest::addColumn<QRect>("painted");
        QTest::addColumn<QColor>("color");
        // 246 by 36: the picture at its own size, one pixel down (so it reaches one row below).
        QTest::newRow("246x36") << QRect(10, 10, 246, 36) << false << QRect(10, 11, 246, 36) << FIELD;
        QTest::newRow("246x36 focus") << QRect(10, 10, 246, 36) << true << QRect(10, 11, 246, 36) << FIELD_FOCUS;
        // At any size but 246 by 36, the picture is scaled to fill the rectangle exactly, and the
        // one pixel shift no longer applies.
        QTest::newRow("300x40 stretched") << QRect(5, 5, 300, 40) << false << QRect(5, 5, 300, 40) << FIELD;
        // One row more than the natural height is enough to go from the shifted picture to the
        // scaled one, so the size test must be exact in both directions.
        QTest::newRow("246x37 stretched") << QRect(0, 0, 246, 37) << true << QRect(0, 0, 246, 37) << FIELD_FOCUS;
        QTest::newRow("100x20 shrunk") << QRect(20, 30, 100, 20) << false << QRect(20, 30, 100, 20) << FIELD;
    }
    void fieldPicture()
    {
        QFETCH(QRect, rect);
        QFETCH(bool, focus);
        QFETCH(QRect, painted);
        QFETCH(QColor, color);
        qVireoStyle style;
        const QImage img = paintPrimitive(style, QStyle::PE_PanelLineEdit, fieldOption(rect, focus));
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const bool inside = painted.contains(x, y);
                // The check works both ways: a pixel inside must have the field colour and be
                // opaque, and one outside must not. Alpha is read separately because QColor built
                // from a QRgb drops it. QFAIL leaves the function, so the first wrong pixel ends
                // the row and is the one reported.
                if (inside != (QColor(img.pixel(x, y)) == color && qAlpha(img.pixel(x, y)) == 255))
                    QFAIL(qPrintable(
                        QStringLiteral("pixel %1,%2 %3").arg(x).arg(y).arg(inside ? "not painted" : "painted")));
            }
    }

    void noFieldPicture_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("marker colour") << 0;
        QTest::newRow("texture brush") << 1;
        QTest::newRow("missing picture") << 2;
        QTest::newRow("not a frame option") << 3;
    }
    void noFieldPicture()
    {
        QFETCH(int, kind);
        qVireoStyle style;
        // The size is the natural one and the Base white except in the marker row, so this option
        // would get a picture if the changes below were not made. That shows that each row's own
        // change is what stops the painting.
        QStyleOptionFrame opt =
            fieldOption(QRect(0, 0, 246, 36), false, kind == 0 ? WidgetTransparentColor : QColor(Qt::white));
        // A field whose Base is a texture has a background of its own. What the 8 by 8 pixmap
        // holds does not matter, since the style must leave the canvas untouched.
        if (kind == 1)
            opt.palette.setBrush(QPalette::Base, QBrush(QPixmap(8, 8)));
        if (kind == 2) {
            // The file goes first and the manager is cleared after it. The other way round, a
            // request in between could load the picture again.
            QFile::remove(m_root->file(QStringLiteral("/phone/resource/theme/WrenImage/Theme1/edit_contact_info.png")));
            GetThemeManager()->Clear();
        }
        QImage img;
        // A qstyleoption_cast to QStyleOptionFrame gives null for a plain QStyleOption, so the
        // style has to deal with that before it reads any frame data.
        if (kind == 3)
            img = paintPrimitive(style, QStyle::PE_PanelLineEdit, QStyleOption());
        else
            img = paintPrimitive(style, QStyle::PE_PanelLineEdit, opt);
        QVERIFY(untouched(img));
    }

    void realLineEditAndMarker()
    {
        qVireoStyle style;
        QLineEdit edit;
        edit.setStyle(&style);
        edit.setFixedSize(246, 36);
        // Row 1 is the first row of the picture, because at 246 by 36 it is drawn one pixel down.
        // The edit is empty, so no text can cover the pixel.
        QCOMPARE(QColor(edit.grab().toImage().pixel(100, 1)), FIELD);
        QPalette pal = edit.palette();
        pal.setColor(QPalette::Base, WidgetTransparentColor);
        edit.setPalette(pal);
        QVERIFY(QColor(edit.grab().toImage().pixel(100, 1)) != FIELD);
    }

    // An unchanged field repaints from the cache: the scaled picture is made once.
    void scaledPicturesAreCached()
    {
        qVireoStyle style;
        const QStyleOptionFrame opt = fieldOption(QRect(0, 0, 300, 40), false);
        const QPixmap field = GetThemeManager()->GetPixmap(VireoStyle::PIC_FIELD);
        // The key is built from the picture and the target size. Using the style's own function
        // here means the test looks up the very entry that the paint stores.
        const QString key = VireoStyle::FieldPixmapKey(field, QSize(300, 40));
        QPixmap cached;
        QVERIFY(!QPixmapCache::find(key, &cached));
        paintPrimitive(style, QStyle::PE_PanelLineEdit, opt);
        QVERIFY(QPixmapCache::find(key, &cached));
        // QPixmap::cacheKey() identifies the pixel data. If the second paint scaled the picture
        // again and stored the result, the entry would have a new key even though it looked the
        // same.
        const qint64 first = cached.cacheKey();
        paintPrimitive(style, QStyle::PE_PanelLineEdit, opt);
        QVERIFY(QPixmapCache::find(key, &cached));
        QCOMPARE(cached.cacheKey(), first);
        QCOMPARE(VireoStyle::FieldPixmap(field, QSize(300, 40)).cacheKey(), first);
        // Another size is another entry; the natural size is the picture itself.
        QVERIFY(VireoStyle::ScaledPixmap(field, QSize(200, 40)).cacheKey() != first);
        // No scaling is needed at the picture's own size, so the same data comes back and no
        // second copy is made.
        QCOMPARE(VireoStyle::ScaledPixmap(field, field.size()).cacheKey(), field.cacheKey());
    }

    // The last column is a picture number that stockColor() turns into a colour, so a wrong
    // picture for a state shows up as a wrong colour: 9 and 10 are the check marks on and off, 7
    // and 8 the radio marks.
    void indicators_data()
    {
        QTest::addColumn<bool>("radio");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<int>("picture");
        QTest::newRow("check on") << false << true << 9;
        QTest::newRow("check off") << false << false << 10;
        QTest::newRow("radio on") << true << true << 7;
        QTest::newRow("radio off") << true << false << 8;
    }
    void indicators()
    {
        QFETCH(bool, radio);
        QFETCH(bool, checked);
        QFETCH(int, picture);
        qVireoStyle style;
        std::unique_ptr<QAbstractButton> button;
        if (radio)
            button = std::make_unique<QRadioButton>(QStringLiteral("Radio"));
        else
            button = std::make_unique<QCheckBox>(QStringLiteral("Check"));
        button->setStyle(&style);
        button->setChecked(checked);
        button->setFixedSize(200, 40);
        const QImage img = button->grab().toImage();
        QStyleOptionButton opt;
        opt.initFrom(button.get());
        // The option is filled from the button itself, so the style returns the same indicator
        // rectangle that the button used when it was grabbed.
        const QRect indicator = style.subElementRect(
            radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &opt, button.get());
        // The radio mark is centred in the indicator rectangle, which is centred in the button.
        const QRect expected = radio ? VireoStyle::RadioIndicatorRect(indicator, indicator.height())
                                     : VireoStyle::CheckIndicatorRect(indicator);
        // The check mark fills its 28 by 30 indicator, while the radio mark is 20 by 20 inside one
        // of 28 by 28. The centre and two opposite corners below then show that the picture is
        // both the right size and in the right place.
        QCOMPARE(expected.size(), radio ? QSize(20, 20) : QSize(28, 30));
        if (radio)
            QCOMPARE(expected.center().y(), indicator.center().y());
        QCOMPARE(QColor(img.pixel(expected.center())), stockColor(picture));
        QCOMPARE(QColor(img.pixel(expected.topLeft())), stockColor(picture));
        QCOMPARE(QColor(img.pixel(expected.bottomRight())), stockColor(picture));
        // One pixel past the corner must be free of the picture, or the mark would be drawn too
        // large. The bounds check is needed because that point may lie outside the image.
        const QPoint outside = expected.bottomRight() + QPoint(1, 1);
        if (img.rect().contains(outside))
            QVERIFY(QColor(img.pixel(outside)) != stockColor(picture));
    }

    void radioCentring_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("down");
        QTest::newRow("20") << 20 << 0;
        // The mark is 20 high, so it moves down by half of the difference: (28 - 20) / 2 = 4.
        QTest::newRow("28") << 28 << 4;
        QTest::newRow("29 rounds down") << 29 << 4;
        // (17 - 20) / 2 is -1.5 and must round down to -2. Plain integer division in C++ rounds
        // towards zero and would give -1. Height 29 gives 4.5 and so 4, where both ways of
        // rounding agree.
        QTest::newRow("17 rounds down") << 17 << -2;
    }
    void radioCentring()
    {
        QFETCH(int, height);
        QFETCH(int, down);
        // Across, the mark is moved by a fixed 2, from 5 to 7, which centres 20 in 28. Only the
        // vertical place depends on the height argument.
        QCOMPARE(VireoStyle::RadioIndicatorRect(QRect(5, 7, 28, 28), height), QRect(7, 7 + down, 20, 20));
    }

    void comboArrow_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("above");
        QTest::addColumn<int>("picture");
        QTest::newRow("closed") << false << false << 4;
        // The side on which the list opens counts only while the list is shown. A closed box keeps
        // picture 4 whatever the second value says.
        QTest::newRow("closed, above ignored") << false << true << 4;
        QTest::newRow("open below") << true << false << 5;
        QTest::newRow("open above") << true << true << 6;
    }
    void comboArrow()
    {
        QFETCH(bool, shown);
        QFETCH(bool, above);
        QFETCH(int, picture);
        QCOMPARE(VireoStyle::ComboArrowPicture(shown, above), picture);
    }

    // Real combo boxes near the top and the bottom of the screen: the popup opens below or above.
    void comboArrowOfRealPopup_data()
    {
        QTest::addColumn<bool>("atBottom");
        QTest::addColumn<int>("picture");
        QTest::newRow("below") << false << 5;
        QTest::newRow("above") << true << 6;
    }
    void comboArrowOfRealPopup()
    {
        QFETCH(bool, atBottom);
        QFETCH(int, picture);
        qVireoStyle style;
        QComboBox combo;
        combo.setStyle(&style);
        for (int i = 0; i < 6; ++i)
            combo.addItem(QStringLiteral("Item %1").arg(i));
        combo.setGeometry(0, 0, 246, 36);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // Six entries do not fit into the 40 pixels left under a box at the bottom of the screen,
        // so Qt opens the list above it. Near the top there is room below.
        combo.move(screen.left() + 50, atBottom ? screen.bottom() - 40 : screen.top() + 10);
        combo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&combo));
        QImage closed = combo.grab().toImage();
        const QRect arrow = style.subControlRect(QStyle::CC_ComboBox, nullptr, QStyle::SC_ComboBoxArrow, &combo);
        Q_UNUSED(arrow);
        QStyleOptionComboBox opt;
        opt.initFrom(&combo);
        opt.subControls = QStyle::SC_All;
        const QRect arrowRect = style.subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, &combo);
        // The same point is read before and after the list opens, so a change of colour there
        // means a change of arrow picture. It lies a little inside the arrow area, 5 across and 4
        // down from its corner.
        const QPoint probe = arrowRect.topLeft() + QPoint(5, 4);
        QCOMPARE(QColor(closed.pixel(probe)), stockColor(4));
        combo.showPopup();
        // The list may need a few turns of the event loop to appear, so this waits for it. A grab
        // made too early could still show the closed arrow.
        QTRY_VERIFY(combo.view()->isVisible());
        const QImage open = combo.grab().toImage();
        QCOMPARE(QColor(open.pixel(probe)), stockColor(picture));
        // The popup frame: up and mid pictures above the box, mid and down below it.
        QWidget* container = combo.view()->parentWidget();
        // A style set on one widget is not handed on to its children, so the frame around the list
        // needs its own call before it is grabbed.
        container->setStyle(&style);
        const QImage frame = container->grab().toImage();
        const QColor top(frame.pixel(0, 0));
        const QColor bottom(frame.pixel(0, frame.height() - 1));
        QCOMPARE(top, atBottom ? COMBO_UP : COMBO_MID);
        QCOMPARE(bottom, atBottom ? COMBO_MID : COMBO_DOWN);
        combo.hidePopup();
    }

    void popupPieces()
    {
        // The end piece is 30 high and the middle piece takes the rest. In a popup above the box,
        // the end piece comes first, in rows 0 to 29, and the middle fills 30 to 99; below the
        // box, the middle has rows 0 to 69 and the end piece 70 to 99. The end piece is thus on
        // the side away from the box.
        const auto above = VireoStyle::ComboPopupPieces(200, 100, true);
        QCOMPARE(QString::fromLatin1(above.first), QString::fromLatin1(VireoStyle::PIC_COMBO_LIST_UP));
        QCOMPARE(above.firstRect, QRect(QPoint(0, 0), QPoint(199, 29)));
        QCOMPARE(above.secondRect, QRect(QPoint(0, 30), QPoint(199, 99)));
        const auto below = VireoStyle::ComboPopupPieces(200, 100, false);
        QCOMPARE(QString::fromLatin1(below.second), QString::fromLatin1(VireoStyle::PIC_COMBO_LIST_DOWN));
        QCOMPARE(below.firstRect, QRect(QPoint(0, 0), QPoint(199, 69)));
        QCOMPARE(below.secondRect, QRect(QPoint(0, 70), QPoint(199, 99)));
    }

    void comboWithoutFieldPicture()
    {
        qVireoStyle style;
        QComboBox combo;
        combo.setStyle(&style);
        combo.setFixedSize(300, 40);
        // The box has no entries, so no text can cover this point, and it lies well to the left of
        // the arrow. At 300 by 40 the field picture is the scaled one.
        QCOMPARE(QColor(combo.grab().toImage().pixel(20, 20)), FIELD);
        QPalette pal = combo.palette();
        pal.setColor(QPalette::Base, WidgetTransparentColor);
        combo.setPalette(pal);
        const QImage img = combo.grab().toImage();
        QVERIFY(QColor(img.pixel(20, 20)) != FIELD);
        // The arrow is still drawn.
        QStyleOptionComboBox opt;
        opt.initFrom(&combo);
        const QRect arrowRect = style.subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, &combo);
        QCOMPARE(QColor(img.pixel(arrowRect.topLeft() + QPoint(5, 4))), stockColor(4));
    }

    void drawItemTextCutsToWidthLess3()
    {
        qVireoStyle style;
        const QString text = QStringLiteral("A long text that does not fit into the rectangle");
        QImage img = canvas(QSize(300, 40));
        QPainter p(&img);
        p.setFont(QFont(QStringLiteral("Sans"), 12));
        QPalette pal;
        pal.setColor(QPalette::WindowText, Qt::black);
        style.drawItemText(&p, QRect(0, 0, 120, 40), Qt::AlignLeft | Qt::AlignVCenter, pal, true, text,
                           QPalette::WindowText);
        // The metrics come from the painter that drew the text, so the checks below measure with
        // the same font and device. They have to be taken before end(), while the painter is still
        // active.
        const QFontMetrics fm = p.fontMetrics();
        p.end();
        int rightmost = -1;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (qAlpha(img.pixel(x, y)) > 0)
                    rightmost = qMax(rightmost, x);
        // Without this lower bound a style that drew nothing would pass the next check, because
        // the rightmost column would still be -1.
        QVERIFY(rightmost > 50);
        // The rectangle is 120 wide and a text that has to be cut is cut to 3 less, so ink must
        // stay left of column 117.
        QVERIFY2(rightmost < 117, qPrintable(QString::number(rightmost)));
        QCOMPARE(VireoStyle::ItemText(text, Qt::AlignLeft, fm, 120), CutOffText(text, fm, 117));
        // A text that may wrap goes on over several lines, so it is not shortened to the width of
        // one.
        QCOMPARE(VireoStyle::ItemText(text, Qt::TextWordWrap, fm, 120), text);
        // A text that fits its rectangle exactly, as in a label sized to its text, stays whole.
        const QString shortText = QStringLiteral("Name");
        QCOMPARE(VireoStyle::ItemText(shortText, Qt::AlignLeft, fm, fm.horizontalAdvance(shortText)), shortText);
        // One pixel too narrow is enough to cut. The limit is then 3 less than the width given:
        // advance - 1 - 3 = advance - 4.
        QCOMPARE(VireoStyle::ItemText(shortText, Qt::AlignLeft, fm, fm.horizontalAdvance(shortText) - 1),
                 CutOffText(shortText, fm, fm.horizontalAdvance(shortText) - 4));
    }

    // The text a paint shows is kept for the next paint: a new language, width, font (changed in
    // place) or Hebrew switch shows the new text, not the kept one.
    void paintedTextFollowsChanges_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("fit");
        // The four changes are run through both functions that keep a text, PaintedItemText and
        // PaintedFitText, which gives eight rows.
        for (const char* change : {"language", "width", "font", "hebrew"}) {
            QTest::addRow("%s, item text", change) << QString::fromLatin1(change) << false;
            QTest::addRow("%s, fitted text", change) << QString::fromLatin1(change) << true;
        }
    }
    void paintedTextFollowsChanges()
    {
        QFETCH(QString, change);
        QFETCH(bool, fit);
        // A catalogue line is the key, a tab and the translation. The two translations of the one
        // key differ in length, so switching the language changes the text itself and perhaps also
        // whether it has to be cut.
        QVERIFY(m_root->writeCatalogue(QStringLiteral("First"), "Label\tA long label in the first language\n"));
        QVERIFY(m_root->writeCatalogue(QStringLiteral("Second"), "Label\tShort\n"));
        GetLanguageHelper()->SetLanguage(QStringLiteral("First"));
        configParser_SetConfigInt("EnableHebrew", 1);
        const QString text = change == QLatin1String("hebrew")
                                 ? QString::fromUtf8("\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d \xd7\x90\xd7\x91 12")
                                 : QStringLiteral("Label");
        QFont font(QStringLiteral("Sans"));
        font.setPixelSize(14);
        int width = 160;
        const int flags = Qt::AlignLeft | Qt::AlignVCenter;
        // Captured by reference, so that the later changes to width and font reach both lambdas.
        // This one goes through the kept text; measured() works the text out afresh and serves as
        // the expected value.
        auto painted = [&]() {
            return fit ? VireoStyle::PaintedFitText(text, font, width)
                       : VireoStyle::PaintedItemText(text, flags, font, width);
        };
        auto measured = [&]() {
            return fit ? VireoStyle::FitText(text, QFontMetrics(font), width)
                       : VireoStyle::ItemText(text, flags, QFontMetrics(font), width);
        };
        const QString before = painted();
        QCOMPARE(before, measured());
        // Painted again unchanged: the same text.
        QCOMPARE(painted(), before);

        if (change == QLatin1String("language"))
            GetLanguageHelper()->SetLanguage(QStringLiteral("Second"));
        else if (change == QLatin1String("width"))
            width = 70;
        else if (change == QLatin1String("font"))
            font.setPixelSize(24);
        else
            configParser_SetConfigInt("EnableHebrew", 0);
        const QString after = painted();
        QCOMPARE(after, measured());
        // This proves that the change had an effect. If the text were the same before and after,
        // the comparison above would hold even for a kept text that was out of date.
        QVERIFY2(after != before, qPrintable(after));
        // The configuration and the language are shared by the whole process, so they are put back
        // for the tests that run after this one.
        configParser_SetConfigInt("EnableHebrew", 1);
        GetLanguageHelper()->SetLanguage(QStringLiteral("None"));
    }

    void displayTextRule()
    {
        m_root->writeCatalogue(QStringLiteral("English"), "Delete\tEffacer\nYes\tOui\n");
        GetLanguageHelper()->SetLanguage(QStringLiteral("English"));
        // Text without braces is looked up as a whole. With braces, only the parts between {{ and
        // }} are translated and the rest, here " / ", is kept. An opening pair with no closing one
        // is no mark, so the text comes back as it was.
        QCOMPARE(VireoStyle::DisplayText(QStringLiteral("Delete")), QStringLiteral("Effacer"));
        QCOMPARE(VireoStyle::DisplayText(QStringLiteral("{{Yes}} / {{Delete}}")), QStringLiteral("Oui / Effacer"));
        QCOMPARE(VireoStyle::DisplayText(QStringLiteral("{{Unknown")), QStringLiteral("{{Unknown"));
        const QString hebrew = QString::fromUtf8("\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d"); // four letters
        configParser_SetConfigInt("EnableHebrew", 0);
        // With the switch off, the letters stay in the order in which they were written and no
        // control character is added.
        QCOMPARE(VireoStyle::DisplayText(hebrew), hebrew);
        configParser_SetConfigInt("EnableHebrew", 1);
        // Read as Qt reads it: a right-to-left paragraph (its first letter is Hebrew), the number
        // before the word, that is on its right.
        const QString shown = VireoStyle::DisplayText(QStringLiteral("1 ") + hebrew);
        QString reversed = hebrew;
        // Reversing the string unit by unit is right for this word because each letter is a single
        // UTF-16 unit and there are no combining marks.
        std::reverse(reversed.begin(), reversed.end());
        // U+202D, the left-to-right override, comes first so that Qt draws the turned letters in
        // the order given. Without it, Qt would apply its own right-to-left ordering and turn them
        // back.
        QCOMPARE(shown, QString(QChar(0x202D)) + reversed + QStringLiteral(" 1"));
        QCOMPARE(VireoStyle::DisplayText(QStringLiteral("Plain")), QStringLiteral("Plain"));
        GetLanguageHelper()->SetLanguage(QStringLiteral("None"));
    }

    // Data is drawn as it is, by each of the three marks; the same text unmarked is translated.
    void dataTextIsNotTranslated_data()
    {
        QTest::addColumn<QString>("mark");
        QTest::newRow("flag of the call") << "flag";
        QTest::newRow("widget property") << "property";
        QTest::newRow("combo entry role") << "role";
        QTest::newRow("combo box property") << "combo";
    }
    void dataTextIsNotTranslated()
    {
        QFETCH(QString, mark);
        m_root->writeCatalogue(QStringLiteral("Deutsch"), "Reception\tEmpfang\nBack\tZurueck\n");
        QVERIFY(GetLanguageHelper()->SetLanguage(QStringLiteral("Deutsch")));
        qVireoStyle style;
        QPalette pal;
        pal.setColor(QPalette::WindowText, Qt::black);
        // What the text looks like drawn plainly, untranslated and translated.
        auto plainly = [&](const QString& text) {
            QImage img = canvas(QSize(300, 40));
            QPainter p(&img);
            p.setPen(Qt::black);
            p.drawText(QRect(0, 0, 300, 40), Qt::AlignLeft | Qt::AlignVCenter, text);
            return img;
        };
        QImage shown = canvas(QSize(300, 40));
        if (mark == QLatin1String("flag")) {
            // The mark is one more bit in the alignment flags, so it reaches the style through the
            // ordinary flags argument of drawItemText and needs no widget.
            QCOMPARE(
                VireoStyle::ItemText(QStringLiteral("Reception"), VireoStyle::TEXT_IS_DATA, QFontMetrics(QFont()), 300),
                QStringLiteral("Reception"));
            QCOMPARE(
                VireoStyle::DisplayText(QStringLiteral("Reception"), Qt::LayoutDirectionAuto, VireoStyle::TEXT_IS_DATA),
                QStringLiteral("Reception"));
            QCOMPARE(VireoStyle::DisplayText(QStringLiteral("Reception")), QStringLiteral("Empfang"));
            QPainter p(&shown);
            style.drawItemText(&p, QRect(0, 0, 300, 40), Qt::AlignLeft | Qt::AlignVCenter | VireoStyle::TEXT_IS_DATA,
                               pal, true, QStringLiteral("Reception"), QPalette::WindowText);
            p.end();
            QCOMPARE(shown, plainly(QStringLiteral("Reception")));
            // A fresh canvas is needed here, or the translated text would be drawn over the first
            // one.
            shown = canvas(QSize(300, 40));
            QPainter q(&shown);
            style.drawItemText(&q, QRect(0, 0, 300, 40), Qt::AlignLeft | Qt::AlignVCenter, pal, true,
                               QStringLiteral("Reception"), QPalette::WindowText);
            q.end();
            QCOMPARE(shown, plainly(QStringLiteral("Empfang")));
        } else if (mark == QLatin1String("property")) {
            QLabel label(QStringLiteral("Reception"));
            label.setStyle(&style);
            label.resize(300, 40);
            const QImage unmarked = label.grab().toImage();
            VireoStyle::SetDataText(&label);
            QVERIFY(VireoStyle::IsDataText(&label));
            // Both images of this label are grabbed while the language is Deutsch. The language
            // may change only after that, or the mark would have nothing to prevent.
            const QImage marked = label.grab().toImage();
            QVERIFY(marked != unmarked);
            QLabel english(QStringLiteral("Reception"));
            english.setStyle(&style);
            english.resize(300, 40);
            // This test writes no catalogue for English, so the unmarked label shows its text as
            // written and provides the expected image.
            GetLanguageHelper()->SetLanguage(QStringLiteral("English"));
            QCOMPARE(marked, english.grab().toImage());
        } else {
            QComboBox combo;
            combo.setStyle(&style);
            combo.resize(246, 36);
            combo.addItems({QStringLiteral("Back"), QStringLiteral("Reception")});
            combo.setCurrentIndex(1);
            const QImage translated = combo.grab().toImage();
            // The role marks the single entry at index 1, which is the current one, while the
            // property marks the box as a whole. The closed box must look the same either way.
            if (mark == QLatin1String("role"))
                combo.setItemData(1, true, VireoStyle::DATA_TEXT_ROLE);
            else
                VireoStyle::SetDataText(&combo);
            const QImage data = combo.grab().toImage();
            QVERIFY(data != translated);
            // The entry as the English phone shows it: the text as written.
            GetLanguageHelper()->SetLanguage(QStringLiteral("English"));
            QCOMPARE(data, combo.grab().toImage());
            // The box's list: the entry of the role, or every entry of a marked box, as written.
            QVERIFY(VireoStyle::IsDataText(&combo) == (mark == QLatin1String("combo")));
        }
        GetLanguageHelper()->SetLanguage(QStringLiteral("None"));
    }

    // Turned into display order, a right-to-left text still shows as Qt shows the logical text.
    void turnedTextShowsAsWritten()
    {
        configParser_SetConfigInt("EnableHebrew", 1);
        const QString text = QString::fromUtf8("\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d \xd7\x90\xd7\x91");
        qVireoStyle style;
        QPalette pal;
        pal.setColor(QPalette::WindowText, Qt::black);
        QImage viaStyle = canvas(QSize(300, 40));
        QImage plain = canvas(QSize(300, 40));
        {
            QPainter p(&viaStyle);
            style.drawItemText(&p, QRect(0, 0, 300, 40), Qt::AlignLeft | Qt::AlignVCenter, pal, true, text,
                               QPalette::WindowText);
        }
        {
            QPainter p(&plain);
            p.setPen(Qt::black);
            p.drawText(QRect(0, 0, 300, 40), Qt::AlignLeft | Qt::AlignVCenter, text);
        }
        // If nothing were drawn at all, two blank images would be equal and the comparison below
        // would prove nothing.
        QVERIFY(!untouched(plain));
        QCOMPARE(viaStyle, plain);
    }

    void menuItems()
    {
        qVireoStyle style;
        QMenu menu;
        menu.setStyle(&style);
        QAction* first = menu.addAction(QStringLiteral("First"));
        menu.addSeparator();
        menu.addAction(QStringLiteral("Second"));
        menu.setActiveAction(first);
        menu.resize(240, 3 * 36);
        const QImage img = menu.grab().toImage();
        const QRect firstRect = menu.actionGeometry(first);
        // An item is painted one pixel inside its geometry on all four sides, which is why the
        // outer corner is checked for not having the active item's picture, 21.
        const QRect r = firstRect.adjusted(1, 1, -1, -1);
        // The point is near the right end of the row, away from the short text at its left.
        QCOMPARE(QColor(img.pixel(r.right() - 2, r.top())), stockColor(21));
        QVERIFY(QColor(img.pixel(firstRect.topLeft())) != stockColor(21));
        const QRect sep = menu.actionGeometry(menu.actions().at(1));
        // The separator gets the same one pixel inset before its line is placed. The rows directly
        // above and below must show the menu's background, picture 20, so the black line is
        // exactly 2 high.
        const QRect line = VireoStyle::MenuSeparatorRect(sep.adjusted(1, 1, -1, -1));
        QCOMPARE(line.height(), 2);
        QCOMPARE(QColor(img.pixel(line.left() + 10, line.top())), QColor(Qt::black));
        QCOMPARE(QColor(img.pixel(line.left() + 10, line.bottom())), QColor(Qt::black));
        QCOMPARE(QColor(img.pixel(line.left() + 10, line.top() - 1)), stockColor(20));
        QCOMPARE(QColor(img.pixel(line.left() + 10, line.bottom() + 1)), stockColor(20));
    }

    void scrollBarPictures()
    {
        qVireoStyle style;
        QScrollBar bar(Qt::Vertical);
        bar.setStyle(&style);
        bar.resize(48, 300);
        bar.setRange(0, 10);
        // Value 5 of 0 to 10 at height 300 is the first row of sliderRect_data, which is where the
        // slider's rows come from. The first probe is 121 + 3 = 124.
        bar.setValue(5);
        const QImage img = bar.grab().toImage();
        // The slider, 121 to 171, is drawn 4 wide from x 0 at y + 3.
        QCOMPARE(QColor(img.pixel(0, 124)), stockColor(14));
        QCOMPARE(QColor(img.pixel(3, 170)), stockColor(14));
        QVERIFY(QColor(img.pixel(4, 150)) != stockColor(14));
        // The groove shows outside the slider.
        QCOMPARE(QColor(img.pixel(1, 20)), stockColor(11));
        QCOMPARE(QColor(img.pixel(2, 290)), stockColor(11));
        QVERIFY(QColor(img.pixel(3, 20)) != stockColor(11));
    }

    void switchPageListRows()
    {
        qVireoStyle style;
        QWidget holder;
        holder.setStyle(&style);
        holder.setAutoFillBackground(true);
        QPalette hp = holder.palette();
        // The text is white in the current row and black in the others, so the ground is a middle
        // grey that cannot be mistaken for either.
        hp.setColor(QPalette::Window, QColor(128, 128, 128));
        holder.setPalette(hp);
        holder.resize(260, 340);
        CSwitchPageList list(&holder);
        list.setStyle(&style);
        list.setGeometry(0, 0, 260, 340);
        list.SetItemSize(QSize(260, 47));
        for (int i = 0; i < 3; ++i) {
            // The list takes ownership of an item added to it, so nothing is deleted here.
            auto* it = new CSwitchPageListViewItem;
            it->setText(QStringLiteral("WWWW %1").arg(i));
            it->setSizeHint(QSize(260, 47));
            list.addItem(it);
        }
        list.SetCurrentItem(1);
        QCOMPARE(list.GetCurrentItemIndex(), 1);
        holder.show();
        QVERIFY(QTest::qWaitForWindowExposed(&holder));
        const QImage img = holder.grab().toImage();

        OptionDelegate delegate;
        QStyleOptionViewItem opt;
        opt.initFrom(list.viewport());
        opt.widget = &list;
        opt.rect = list.visualItemRect(list.item(0));
        // The delegate fills the option from the model as the view does for a real paint. The text
        // rectangle that the style returns for it is the standard place, from which the indent is
        // measured.
        delegate.initStyleOption(&opt, list.model()->index(0, 0));
        const int standardLeft = style.subElementRect(QStyle::SE_ItemViewItemText, &opt, &list).left();

        // Returns the first column of a row, from the left, that holds a pixel of exactly this
        // colour, or -1 if there is none. The row rectangle is in viewport coordinates and is
        // moved by the viewport's place in the list; the list itself sits at 0,0 of the grabbed
        // widget.
        auto rowInk = [&](int row, const QColor& color) {
            const QRect r = list.visualItemRect(list.item(row)).translated(list.viewport()->pos());
            int left = -1;
            for (int x = r.left(); x <= r.right() && left < 0; ++x)
                for (int y = r.top(); y <= r.bottom(); ++y)
                    if (QColor(img.pixel(x, y)) == color) {
                        // The break leaves just the inner loop. The outer one stops because left
                        // is no longer negative.
                        left = x;
                        break;
                    }
            return left;
        };
        const int whiteLeft = rowInk(1, Qt::white);
        const int blackLeft = rowInk(0, Qt::black);
        // The text starts 15 to the right of the standard place. Up to 5 more columns are allowed,
        // because a letter has some space before its ink and its smoothed edge pixels do not match
        // the exact colour.
        QVERIFY2(whiteLeft >= standardLeft + 15 && whiteLeft < standardLeft + 15 + 6,
                 qPrintable(QString::number(whiteLeft)));
        QVERIFY2(blackLeft >= standardLeft + 15 && blackLeft < standardLeft + 15 + 6,
                 qPrintable(QString::number(blackLeft)));
        // A row must not contain the colour of the other state, so the text is not drawn twice in
        // two colours.
        QCOMPARE(rowInk(0, Qt::white), -1);
        QCOMPARE(rowInk(1, Qt::black), -1);
        // 260 - 20 = 240 without the flag and 260 - 55 = 205 with it.
        QCOMPARE(VireoStyle::SwitchPageTextWidth(260, false), 240);
        QCOMPARE(VireoStyle::SwitchPageTextWidth(260, true), 205);
    }

    // A table widget: only selected items get the highlight, unselected ones no background.
    void tableItemBackground()
    {
        qVireoStyle style;
        QTableWidget table(2, 1);
        table.setStyle(&style);
        table.resize(200, 120);
        QPalette pal = table.palette();
        // The colour is set for both groups because the table is grabbed without being shown, and
        // the test should not depend on whether Qt treats it as active.
        pal.setColor(QPalette::Active, QPalette::Highlight, QColor(0, 128, 0));
        pal.setColor(QPalette::Inactive, QPalette::Highlight, QColor(0, 128, 0));
        pal.setColor(QPalette::Base, QColor(250, 250, 250));
        table.setPalette(pal);
        table.setItem(0, 0, new QTableWidgetItem(QString()));
        // The items are empty, so the centre of a cell shows its background and no text.
        table.setItem(1, 0, new QTableWidgetItem(QString()));
        // The item asks for red, but the expected colour is the table's Base: the item's own
        // background must not be painted.
        table.item(1, 0)->setBackground(QColor(255, 0, 0));
        table.item(0, 0)->setSelected(true);
        const QImage img = table.grab().toImage();
        // Item rectangles are relative to the viewport, which starts below and beside the headers,
        // while the image covers the whole table.
        const QPoint p0 = table.visualItemRect(table.item(0, 0)).center() + table.viewport()->pos();
        const QPoint p1 = table.visualItemRect(table.item(1, 0)).center() + table.viewport()->pos();
        QCOMPARE(QColor(img.pixel(p0)), QColor(0, 128, 0));
        QCOMPARE(QColor(img.pixel(p1)), QColor(250, 250, 250));
    }

private:
    // Held by pointer so that init() and cleanup() can build and destroy it around each run, which
    // a plain member, living as long as the test object, would not allow.
    std::unique_ptr<ScopedPhoneRoot> m_root;
};

// The main function made here creates a QApplication, which the widgets and pixmaps need. The moc
// file is included after it because a Q_OBJECT class declared in a .cpp needs its generated code
// in the same translation unit.
QTEST_MAIN(TestStyle)
#include "tst_style.moc"
