// Every primitive, control and complex control painted with default options, with the theme,
// with the staged theme and with no theme at all; pictures that are missing draw nothing. Any
// warning of the painter or the style fails the test; known gaps are expected failures.
#include "BaseUI/VireoStyle.h"
#include "support/StyleFixture.h"
#include "ImageManager.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPixmapCache>
#include <QScrollBar>
#include <QTableWidget>
#include <QtTest>

using namespace StyleFixture;

namespace {
// The values travel through the test data as plain int, so an int column and QFETCH(int, ...)
// carry them without registering the enum as a metatype. makeRoot takes that int back and compares
// it with these names.
enum ThemeKind {
    FixtureTheme,
    StagedTheme,
    NoTheme
};

// Sets up the tree that one row runs against. FixtureTheme and NoTheme both get a ScopedPhoneRoot
// and differ only in whether writeTheme fills it; StagedTheme gets null, so nothing is put in
// place of the root already set. Callers keep the result in a local declared before the style, so
// that it is destroyed after it.
std::unique_ptr<ScopedPhoneRoot> makeRoot(int kind)
{
    if (kind == StagedTheme)
        return nullptr; // PHONE_ROOT: the staged device tree
    auto root = std::make_unique<ScopedPhoneRoot>(false);
    if (kind == FixtureTheme)
        writeTheme(*root);
    return root;
}

// Shared by the _data functions of the tests that run under each theme. The column name has to
// match the variable in their QFETCH(int, theme), because QtTest looks the value up by that name.
void addThemeRows()
{
    QTest::addColumn<int>("theme");
    QTest::newRow("fixture theme") << int(FixtureTheme);
    QTest::newRow("staged theme") << int(StagedTheme);
    QTest::newRow("no theme") << int(NoTheme);
}

// One default option of each kind the elements take, and the plain QStyleOption.
std::vector<std::shared_ptr<QStyleOption>> defaultOptions(const QRect& rect)
{
    // shared_ptr matters here: QStyleOption has no virtual destructor, and a shared_ptr built by
    // make_shared remembers the concrete type, so each option is destroyed as what it really is. A
    // unique_ptr to the base class would not do that.
    std::vector<std::shared_ptr<QStyleOption>> v;
    v.push_back(std::make_shared<QStyleOption>());
    v.push_back(std::make_shared<QStyleOptionButton>());
    v.push_back(std::make_shared<QStyleOptionFrame>());
    v.push_back(std::make_shared<QStyleOptionViewItem>());
    v.push_back(std::make_shared<QStyleOptionMenuItem>());
    v.push_back(std::make_shared<QStyleOptionFocusRect>());
    v.push_back(std::make_shared<QStyleOptionHeader>());
    v.push_back(std::make_shared<QStyleOptionTab>());
    v.push_back(std::make_shared<QStyleOptionProgressBar>());
    v.push_back(std::make_shared<QStyleOptionToolBar>());
    v.push_back(std::make_shared<QStyleOptionDockWidget>());
    v.push_back(std::make_shared<QStyleOptionRubberBand>());
    v.push_back(std::make_shared<QStyleOptionTabBarBase>());
    v.push_back(std::make_shared<QStyleOptionToolBox>());
    // A default option has an empty rect, which would leave the elements no area to paint in.
    for (auto& o : v)
        o->rect = rect;
    return v;
}

// The counterpart of defaultOptions for drawComplexControl and subControlRect, which take
// QStyleOptionComplex. The plain base option comes first, and one QStyleOptionSlider serves
// sliders, scroll bars and dials alike, since Qt has a single option class for them.
std::vector<std::shared_ptr<QStyleOptionComplex>> complexOptions(const QRect& rect)
{
    std::vector<std::shared_ptr<QStyleOptionComplex>> v;
    v.push_back(std::make_shared<QStyleOptionComplex>());
    v.push_back(std::make_shared<QStyleOptionSlider>());
    v.push_back(std::make_shared<QStyleOptionComboBox>());
    v.push_back(std::make_shared<QStyleOptionSpinBox>());
    v.push_back(std::make_shared<QStyleOptionToolButton>());
    v.push_back(std::make_shared<QStyleOptionTitleBar>());
    v.push_back(std::make_shared<QStyleOptionGroupBox>());
    v.push_back(std::make_shared<QStyleOptionSizeGrip>());
    for (auto& o : v)
        o->rect = rect;
    return v;
}

// The warnings Qt gives while one lives (the painter's, the style's), kept for the test to check.
class WarningCatcher
{
public:
    // A Qt message handler is a bare function pointer with no user data, so the static s_pActive
    // leads handle back to the object. This allows one live catcher at a time: a second would take
    // over the pointer, and clear it when destroyed.
    WarningCatcher() : m_previous(qInstallMessageHandler(&WarningCatcher::handle)) { s_pActive = this; }
    ~WarningCatcher()
    {
        // Cleared before the old handler returns, so a message arriving in between is dropped
        // instead of being written to an object that is being destroyed.
        s_pActive = nullptr;
        qInstallMessageHandler(m_previous);
    }
    // A copy would put the previous handler back a second time and clear s_pActive while the
    // original still lives.
    WarningCatcher(const WarningCatcher&) = delete;
    WarningCatcher& operator=(const WarningCatcher&) = delete;

    // Hands over the warnings gathered so far and leaves the list empty, so a test that takes its
    // own warnings keeps them from cleanup.
    QStringList take()
    {
        QStringList w;
        w.swap(m_warnings);
        return w;
    }

private:
    // Warnings and criticals are kept and not passed on, so they show up only in the text of a
    // failed check. Other types, debug and fatal among them, go to the handler that was installed
    // before.
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (s_pActive && (type == QtWarningMsg || type == QtCriticalMsg))
            s_pActive->m_warnings << text;
        else if (s_pActive && s_pActive->m_previous)
            s_pActive->m_previous(type, context, text);
    }
    static inline WarningCatcher* s_pActive = nullptr;
    QtMessageHandler m_previous = nullptr;
    QStringList m_warnings;
};

// Widgets of the classes the style tells apart, and none.
std::vector<QWidget*> sampleWidgets(QWidget* parent)
{
    // The parent owns the widgets, so the returned pointers are good only while it lives. The
    // leading null stands for a style call without a widget, and callers must allow for it. Asking
    // the combo box for its view creates the popup's container, which is why the last two entries
    // can be the view and the window around it.
    auto* combo = new QComboBox(parent);
    combo->addItem(QStringLiteral("One"));
    auto* list = new QListWidget(parent);
    list->addItem(QStringLiteral("Row"));
    return {nullptr,
            new QWidget(parent),
            new QLineEdit(parent),
            combo,
            new QScrollBar(parent),
            new QMenu(parent),
            list,
            new QTableWidget(2, 2, parent),
            combo->view(),
            combo->view()->parentWidget()};
}
}

// QtTest runs init and cleanup around each data row, so a catcher covers exactly one row and a
// warning is charged to the row that caused it.
class TestStylePaint : public QObject
{
    Q_OBJECT
    std::unique_ptr<WarningCatcher> m_warnings;

private slots:
    void init()
    {
        // The cache is shared by the whole process. A pixmap kept from a themed row could
        // otherwise be found in a later row that has no theme.
        QPixmapCache::clear();
        m_warnings = std::make_unique<WarningCatcher>();
    }
    void cleanup()
    {
        // The order counts: QVERIFY2 returns from the function on failure, so the warnings are
        // taken and the catcher is destroyed first. The previous handler is then back in place
        // whether or not the check passes.
        const QStringList warnings = m_warnings->take();
        m_warnings.reset();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    }

    // Known gap: QCommonStyle has no sub-control rectangles for dials, and this style adds none.
    void dialSubControls()
    {
        qVireoStyle style;
        QStyleOptionSlider opt;
        opt.rect = QRect(0, 0, 60, 60);
        // Sub-controls are single bits, so shifting from 1 up to 0x2000 asks for 14 of them, one
        // at a time.
        for (int sc = 1; sc <= 0x2000; sc <<= 1)
            style.subControlRect(QStyle::CC_Dial, &opt, QStyle::SubControl(sc), nullptr);
        // Taking the list here leaves nothing for cleanup, which would otherwise report the same
        // warnings as a real failure.
        const QStringList warnings = m_warnings->take();
        // Continue lets the function go on after the expected failure. If the warnings ever stop,
        // the check below passes unexpectedly, which QtTest counts as a failure, so this line must
        // then go.
        QEXPECT_FAIL("", "QCommonStyle warns: no sub-control rectangles for dials", Continue);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    }

    void everyElement_data() { addThemeRows(); }
    // Crosses each sample widget with each option and each element, so many calls pair an element
    // with an option of a foreign type. The style therefore has to check the option's type before
    // reading its fields. Nothing looks at the image; the test relies on cleanup seeing no
    // warnings and on the calls returning.
    void everyElement()
    {
        QFETCH(int, theme);
        const auto root = makeRoot(theme);
        qVireoStyle style;
        QWidget parent;
        parent.resize(300, 200);
        const std::vector<QWidget*> widgets = sampleWidgets(&parent);
        QImage img = canvas(QSize(320, 220));
        QPainter p(&img);
        const QRect rect(10, 10, 246, 36);
        int painted = 0;
        for (QWidget* w : widgets) {
            for (const auto& opt : defaultOptions(rect)) {
                // The loops count in int because the enums have no increment, and they rely on Qt
                // numbering the elements without gaps between the two named ends.
                for (int pe = QStyle::PE_Frame; pe <= int(QStyle::PE_PanelMenu); ++pe) {
                    style.drawPrimitive(QStyle::PrimitiveElement(pe), opt.get(), &p, w);
                    ++painted;
                }
                for (int ce = QStyle::CE_PushButton; ce <= int(QStyle::CE_ShapedFrame); ++ce) {
                    style.drawControl(QStyle::ControlElement(ce), opt.get(), &p, w);
                    ++painted;
                }
            }
            for (const auto& opt : complexOptions(rect)) {
                for (int cc = QStyle::CC_SpinBox; cc <= int(QStyle::CC_MdiControls); ++cc) {
                    style.drawComplexControl(QStyle::ComplexControl(cc), opt.get(), &p, w);
                    // Dials: dialSubControls.
                    for (int sc = 1; cc != QStyle::CC_Dial && sc <= 0x2000; sc <<= 1)
                        style.subControlRect(QStyle::ComplexControl(cc), opt.get(), QStyle::SubControl(sc), w);
                    ++painted;
                }
            }
            // Null options and painters draw nothing and do not crash.
            style.drawPrimitive(QStyle::PE_PanelLineEdit, nullptr, &p, w);
            style.drawControl(QStyle::CE_ItemViewItem, nullptr, &p, w);
            style.drawComplexControl(QStyle::CC_ComboBox, nullptr, &p, w);
            // A valid option, so that in the next three calls the null painter is the only thing
            // missing.
            QStyleOptionComboBox cb;
            style.drawPrimitive(QStyle::PE_PanelLineEdit, &cb, nullptr, w);
            style.drawControl(QStyle::CE_MenuItem, &cb, nullptr, w);
            style.drawComplexControl(QStyle::CC_ScrollBar, &cb, nullptr, w);
            style.drawItemText(nullptr, rect, 0, QPalette(), true, QStringLiteral("x"));
        }
        p.end();
        // Counts calls, not visible output. The 10 widgets and 14 simple options alone give 140
        // rounds of the element loops, so the total stays this low only if those loops hardly run.
        QVERIFY(painted > 1000);
    }

    // Most results are thrown away: what is tested is that the queries return without a warning,
    // which cleanup checks. No root is made here, so the answers must not depend on a particular
    // theme.
    void queriesWithDefaultOptions()
    {
        qVireoStyle style;
        QStyleOption opt;
        for (int pm = QStyle::PM_ButtonMargin; pm <= int(QStyle::PM_TitleBarButtonSize); ++pm) {
            style.pixelMetric(QStyle::PixelMetric(pm), nullptr, nullptr);
            style.pixelMetric(QStyle::PixelMetric(pm), &opt, nullptr);
        }
        for (int sh = QStyle::SH_EtchDisabledText; sh <= int(QStyle::SH_SpinBox_StepModifier); ++sh)
            style.styleHint(QStyle::StyleHint(sh), &opt, nullptr, nullptr);
        for (int se = QStyle::SE_PushButtonContents; se <= int(QStyle::SE_PushButtonBevel); ++se)
            style.subElementRect(QStyle::SubElement(se), &opt, nullptr);
        for (int ct = QStyle::CT_PushButton; ct <= int(QStyle::CT_ItemViewItem); ++ct) {
            // For a plain QStyleOption the menu item size must come back as the invalid size -1 by
            // -1, not as something built from the 10 by 10 contents.
            const QSize s = style.sizeFromContents(QStyle::ContentsType(ct), &opt, QSize(10, 10), nullptr);
            if (ct == QStyle::CT_MenuItem)
                QCOMPARE(s, QSize(-1, -1));
        }
        // QCommonStyle's rectangles, under this style's metrics.
        QStyleOptionButton button;
        button.rect = QRect(0, 0, 200, 40);
        // QCommonStyle takes the indicator's size from the style's pixel metrics, so this shows
        // that the overridden metrics, 28 wide and 30 high, reach the base class. The 40 pixel
        // high button affects only the position, which is not compared.
        QCOMPARE(style.subElementRect(QStyle::SE_CheckBoxIndicator, &button, nullptr).size(), QSize(28, 30));
        QCOMPARE(style.subElementRect(QStyle::SE_TabBarScrollLeftButton, &opt, nullptr), QRect());
    }

    // The elements drawn only from pictures: something with a theme, nothing without one.
    void pictureOnlyElements_data()
    {
        QTest::addColumn<int>("element");
        QTest::addColumn<bool>("withTheme");
        const char* names[] = {"line edit", "check box",  "radio button",      "menu panel",
                               "combo box", "scroll bar", "selected menu item"};
        // The index is also the case label in pictureOnlyElements, so the names, this bound and
        // the switch must change together. Seven elements with two rows each give 14 rows.
        for (int e = 0; e < 7; ++e) {
            QTest::newRow(qPrintable(QStringLiteral("%1, theme").arg(names[e]))) << e << true;
            QTest::newRow(qPrintable(QStringLiteral("%1, no theme").arg(names[e]))) << e << false;
        }
    }
    void pictureOnlyElements()
    {
        QFETCH(int, element);
        QFETCH(bool, withTheme);
        const auto root = makeRoot(withTheme ? FixtureTheme : NoTheme);
        qVireoStyle style;
        QImage img = canvas(QSize(320, 320));
        QPainter p(&img);
        const QRect rect(0, 0, 246, 36);
        // Stands before the switch because a case label may not jump over its initialisation. It
        // is sized before initFrom copies its rectangle into the option, giving 48 by 300, which
        // fits the 320 by 320 canvas.
        QScrollBar bar(Qt::Vertical);
        bar.resize(48, 300);
        switch (element) {
        case 0: {
            QStyleOptionFrame o;
            o.rect = rect;
            style.drawPrimitive(QStyle::PE_PanelLineEdit, &o, &p);
            break;
        }
        case 1:
        case 2: {
            QStyleOptionButton o;
            o.rect = rect;
            o.state = QStyle::State_On;
            style.drawPrimitive(element == 1 ? QStyle::PE_IndicatorCheckBox : QStyle::PE_IndicatorRadioButton, &o, &p);
            break;
        }
        case 3: {
            QStyleOption o;
            o.rect = rect;
            style.drawPrimitive(QStyle::PE_PanelMenu, &o, &p);
            break;
        }
        case 4: {
            QStyleOptionComboBox o;
            o.rect = rect;
            style.drawComplexControl(QStyle::CC_ComboBox, &o, &p);
            break;
        }
        case 5: {
            QStyleOptionSlider o;
            // initFrom fills in only the general part, such as rectangle, state and palette. The
            // slider fields stay at their defaults, so the range is set by hand.
            o.initFrom(&bar);
            o.maximum = 10;
            o.subControls = QStyle::SC_All;
            style.drawComplexControl(QStyle::CC_ScrollBar, &o, &p, &bar);
            break;
        }
        case 6: {
            QStyleOptionMenuItem o;
            o.rect = rect;
            o.state = QStyle::State_Enabled | QStyle::State_Selected;
            o.menuItemType = QStyleOptionMenuItem::Normal;
            style.drawControl(QStyle::CE_MenuItem, &o, &p);
            break;
        }
        }
        p.end();
        // Checks both directions at once: with the theme the canvas must have changed, and without
        // it not a single pixel may have.
        QCOMPARE(untouched(img), !withTheme);
    }

    // Options of another type or an older version: the style's own elements draw nothing.
    void unexpectedOptions_data()
    {
        QTest::addColumn<int>("element");
        // The numbers are the case labels of the switch in unexpectedOptions, so a new case needs
        // a higher bound here.
        for (int e = 0; e < 8; ++e)
            QTest::newRow(qPrintable(QString::number(e))) << e;
    }
    void unexpectedOptions()
    {
        QFETCH(int, element);
        // The theme has to be present: without pictures these elements would draw nothing anyway,
        // and an untouched canvas would prove nothing about the options.
        const auto root = makeRoot(FixtureTheme);
        qVireoStyle style;
        QListWidget list;
        QScrollBar bar;
        QImage img = canvas();
        QPainter p(&img);
        QStyleOption plain;
        plain.rect = QRect(0, 0, 246, 36);
        QStyleOptionViewItem oldItem;
        oldItem.rect = plain.rect;
        // The type is right but the version is too low, so qstyleoption_cast to
        // QStyleOptionViewItem gives null, just as it does for a wrong type.
        oldItem.version = 1;
        QStyleOptionComplex complex;
        complex.rect = plain.rect;
        switch (element) {
        case 0:
            style.drawPrimitive(QStyle::PE_PanelLineEdit, &plain, &p);
            break;
        case 1:
            style.drawPrimitive(QStyle::PE_IndicatorCheckBox, &plain, &p);
            break;
        case 2:
            style.drawControl(QStyle::CE_CheckBox, &plain, &p);
            break;
        case 3:
            style.drawControl(QStyle::CE_ItemViewItem, &oldItem, &p, &list);
            break;
        case 4:
            style.drawControl(QStyle::CE_MenuItem, &plain, &p);
            break;
        case 5:
            style.drawControl(QStyle::CE_ComboBoxLabel, &plain, &p);
            break;
        case 6:
            style.drawComplexControl(QStyle::CC_ComboBox, &complex, &p);
            break;
        case 7:
            style.drawComplexControl(QStyle::CC_ScrollBar, &complex, &p, &bar);
            break;
        }
        p.end();
        QVERIFY(untouched(img));
    }

    // Real widgets of every kind painted through the style, with and without the theme.
    void realWidgets_data() { addThemeRows(); }
    // Here the widgets fill in their own options, unlike the default ones used above. The style is
    // declared before the parent because setStyle does not take ownership, so it must outlive the
    // widgets using it.
    void realWidgets()
    {
        QFETCH(int, theme);
        const auto root = makeRoot(theme);
        qVireoStyle style;
        QWidget parent;
        parent.setStyle(&style);
        parent.resize(400, 400);
        for (QWidget* w : sampleWidgets(&parent)) {
            if (!w)
                continue;
            // Needed for each widget, since a style set on the parent does not pass to its
            // children.
            w->setStyle(&style);
            w->resize(200, 120);
            // Each widget is painted, but the result is checked only for those whose window is the
            // parent. The menu, the combo box's view and its container belong to windows of their
            // own, so for them only warnings count.
            const QPixmap px = w->grab();
            // The combo popup's own windows are painted in the combo box tests.
            if (w->window() == &parent)
                QVERIFY2(!px.isNull(), w->metaObject()->className());
        }
    }
};

// Supplies the QApplication that widgets and pixmaps need before any test function runs.
QTEST_MAIN(TestStylePaint)
#include "tst_style_paint.moc"
