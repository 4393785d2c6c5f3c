// What the style draws with real texts: translated, right-to-left and too long for their place.
// Each case runs in English, German and Hebrew where text is involved.
#include "BaseUI/VireoStyle.h"
#include "support/ScreensFixture.h"
#include "support/StyleFixture.h"
#include "ConfigParser.h"
#include "LanguageHelper.h"
#include "WidgetUtility.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPixmapCache>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QScreen>
#include <QtTest>

using namespace StyleFixture;
using namespace ScreensFixture;

namespace {
const char* const kGerman = "Back\tZur\xc3\xbc"
                            "ck zum Anfang der Liste\n"
                            "Cancel\tAbbrechen und verwerfen\n"
                            "Paste\tAus der Zwischenablage einf\xc3\xbc"
                            "gen\n";
// "Back", "Cancel", "Paste" in Hebrew, each longer than the English.
const char* const kHebrew =
    "Back\t\xd7\x97\xd7\x96\xd7\xa8\xd7\x94 \xd7\x9c\xd7\xaa\xd7\x97\xd7\x99\xd7\x9c\xd7\xaa "
    "\xd7\x94\xd7\xa8\xd7\xa9\xd7\x99\xd7\x9e\xd7\x94\n"
    "Cancel\t\xd7\x91\xd7\x99\xd7\x98\xd7\x95\xd7\x9c \xd7\x95\xd7\x94\xd7\xa9\xd7\x9c\xd7\x9b\xd7\x94 "
    "\xd7\x9c\xd7\x90\xd7\x97\xd7\x95\xd7\xa8\n"
    "Paste\t\xd7\x94\xd7\x93\xd7\x91\xd7\xa7\xd7\x94 \xd7\x9e\xd7\x9c\xd7\x95\xd7\x97 "
    "\xd7\x94\xd7\x92\xd7\x96\xd7\x99\xd7\xa8\xd7\x99\xd7\x9d\n";

QString hebrew(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

QPalette blackText()
{
    QPalette pal;
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        pal.setColor(role, Qt::black);
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Button, Qt::white);
    return pal;
}
}

class TestStyleScreens : public ScreensTestBase
{
    Q_OBJECT
public:
    TestStyleScreens() : ScreensTestBase(kGerman, kHebrew) {}

private slots:
    // The open list of a combo box: rows a finger can hit, texts translated, lying on the popup's pictures.
    void comboListThroughStyle_data() { languages_data(); }
    void comboListThroughStyle()
    {
        QFETCH(QString, language);
        GetLanguageHelper()->SetLanguage(language);
        qVireoStyle style;
        QComboBox combo;
        combo.setStyle(&style);
        combo.setPalette(blackText());
        combo.addItems({QStringLiteral("Cancel"), QStringLiteral("Back")});
        combo.setGeometry(0, 0, 420, 36);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        combo.move(screen.left() + 20, screen.top() + 10);
        combo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&combo));
        combo.showPopup();
        QAbstractItemView* view = combo.view();
        QTRY_VERIFY(view->isVisible());
        const QRect row1 = view->visualRect(view->model()->index(1, 0));
        QVERIFY2(row1.height() >= VireoStyle::COMBO_LIST_ROW_HEIGHT, qPrintable(QString::number(row1.height())));

        QWidget* container = view->parentWidget();
        const QImage img = container->grab().toImage();
        const QRect rowInContainer = row1.translated(view->viewport()->mapTo(container, QPoint(0, 0)));
        const QRect ink = inkBox(img, rowInContainer.adjusted(0, 1, 0, -1));
        QVERIFY(!ink.isNull());
        const QFontMetrics fm(view->font());
        const int shownWidth = fm.horizontalAdvance(VireoStyle::DisplayText(QStringLiteral("Back")));
        QVERIFY2(qAbs(ink.width() - shownWidth) <= 4,
                 qPrintable(QStringLiteral("ink %1, text %2").arg(ink.width()).arg(shownWidth)));
        if (language != QLatin1String("English"))
            QVERIFY(qAbs(shownWidth - fm.horizontalAdvance(QStringLiteral("Back"))) > 20);
        // Beside the text the row shows the popup's picture, not a plain list background.
        const QColor beside(img.pixel(rowInContainer.right() - 4, rowInContainer.center().y()));
        QVERIFY2(beside == COMBO_MID || beside == COMBO_DOWN || beside == COMBO_UP, qPrintable(beside.name()));
        combo.hidePopup();
    }

    // A combo box in the application's style, opened as a person opens it: the list Qt builds then
    // has the themed rows from its first opening on, and the popup is as high as those rows.
    void comboListOpenedFirstTime_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("key F4") << QStringLiteral("F4");
        QTest::newRow("key Alt+Down") << QStringLiteral("AltDown");
        QTest::newRow("tap") << QStringLiteral("tap");
    }
    void comboListOpenedFirstTime()
    {
        QFETCH(QString, how);
        QWidget window;
        window.setPalette(blackText());
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        window.setGeometry(screen.left() + 20, screen.top() + 10, 460, 60);
        auto* combo = new QComboBox(&window);
        combo->setPalette(blackText());
        combo->addItems({QStringLiteral("Cancel"), QStringLiteral("Back"), QStringLiteral("Paste")});
        combo->setGeometry(10, 10, 420, 36);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        combo->setFocus();
        // Shown and painted, the combo box has not built its list.
        QVERIFY(!combo->findChild<QAbstractItemView*>());

        auto open = [&]() {
            if (how == QLatin1String("F4"))
                QTest::keyClick(combo, Qt::Key_F4);
            else if (how == QLatin1String("AltDown"))
                QTest::keyClick(combo, Qt::Key_Down, Qt::AltModifier);
            else
                QTest::mouseClick(combo, Qt::LeftButton, Qt::NoModifier, combo->rect().center());
        };
        open();
        QAbstractItemView* view = combo->findChild<QAbstractItemView*>();
        QVERIFY(view);
        QTRY_VERIFY(view->isVisible());
        QWidget* container = view->parentWidget();
        const char* delegate = view->itemDelegate()->metaObject()->className();
        QVERIFY2(qstrcmp(delegate, "QComboBoxDelegate") != 0 && qstrcmp(delegate, "QComboMenuDelegate") != 0, delegate);
        for (int i = 0; i < combo->count(); ++i) {
            const QRect row = view->visualRect(view->model()->index(i, 0));
            QVERIFY2(row.height() >= VireoStyle::COMBO_LIST_ROW_HEIGHT, qPrintable(QString::number(row.height())));
        }
        const int firstHeight = container->height();
        QVERIFY2(firstHeight >= combo->count() * VireoStyle::COMBO_LIST_ROW_HEIGHT,
                 qPrintable(QString::number(firstHeight)));
        // The rows lie on the popup's picture.
        const QImage img = container->grab().toImage();
        const QRect row1 =
            view->visualRect(view->model()->index(1, 0)).translated(view->viewport()->mapTo(container, QPoint(0, 0)));
        const QColor beside(img.pixel(row1.right() - 4, row1.center().y()));
        QVERIFY2(beside == COMBO_MID || beside == COMBO_DOWN || beside == COMBO_UP, qPrintable(beside.name()));

        // Opened again, the popup has the height it had the first time.
        combo->hidePopup();
        QTRY_VERIFY(!view->isVisible());
        open();
        QTRY_VERIFY(view->isVisible());
        QCOMPARE(container->height(), firstHeight);
        combo->hidePopup();
    }

    // Sizes the style gives are those of the texts as drawn: a control sized to its hint shows its
    // text whole in every language.
    void sizesFromTranslatedTexts_data() { languages_data(); }
    void sizesFromTranslatedTexts()
    {
        QFETCH(QString, language);
        GetLanguageHelper()->SetLanguage(language);
        qVireoStyle style;
        const QString text = QStringLiteral("Cancel");
        const QString shown = VireoStyle::DisplayText(text);

        QPushButton button(text);
        button.setStyle(&style);
        button.resize(button.sizeHint());
        QStyleOptionButton bopt;
        bopt.initFrom(&button);
        bopt.text = text;
        const QRect contents = style.subElementRect(QStyle::SE_PushButtonContents, &bopt, &button);
        QCOMPARE(VireoStyle::ItemText(text, Qt::AlignCenter, button.fontMetrics(), contents.width()), shown);

        QCheckBox check(text);
        check.setStyle(&style);
        check.resize(check.sizeHint());
        QStyleOptionButton copt;
        copt.initFrom(&check);
        const QRect checkText = style.subElementRect(QStyle::SE_CheckBoxContents, &copt, &check);
        QVERIFY2(checkText.width() >= check.fontMetrics().horizontalAdvance(shown), qPrintable(language));

        QRadioButton radio(text);
        radio.setStyle(&style);
        radio.resize(radio.sizeHint());
        QStyleOptionButton ropt;
        ropt.initFrom(&radio);
        const QRect radioText = style.subElementRect(QStyle::SE_RadioButtonContents, &ropt, &radio);
        QVERIFY(radioText.width() >= radio.fontMetrics().horizontalAdvance(shown));

        QComboBox combo;
        combo.setStyle(&style);
        combo.addItems({QStringLiteral("OK"), text});
        combo.resize(combo.sizeHint());
        QStyleOptionComboBox cbopt;
        cbopt.initFrom(&combo);
        const QRect field = style.subControlRect(QStyle::CC_ComboBox, &cbopt, QStyle::SC_ComboBoxEditField, &combo);
        QCOMPARE(VireoStyle::ItemText(text, 0, combo.fontMetrics(), field.width() - 2), shown);

        QMenu menu;
        menu.setStyle(&style);
        QAction* paste = menu.addAction(QStringLiteral("Paste"));
        menu.resize(menu.sizeHint());
        const QRect item = menu.actionGeometry(paste);
        // myDrawMenuItem: one pixel in on each side, the text 4 further right.
        QCOMPARE(VireoStyle::ItemText(paste->text(), 0, menu.fontMetrics(), item.width() - 2 - 4),
                 VireoStyle::DisplayText(paste->text()));

        QListWidget list;
        list.setStyle(&style);
        list.addItem(text);
        QStyleOptionViewItem vopt;
        vopt.initFrom(list.viewport());
        vopt.widget = &list;
        vopt.font = list.font();
        vopt.fontMetrics = list.fontMetrics();
        vopt.features |= QStyleOptionViewItem::HasDisplay;
        const QSize hint = list.itemDelegate()->sizeHint(vopt, list.model()->index(0, 0));
        QVERIFY(hint.width() >= list.fontMetrics().horizontalAdvance(shown));
    }

    // A long combo box label is cut with "…" and uses the field up to the arrow.
    void comboLabelCutToTheArrow_data() { languages_data(); }
    void comboLabelCutToTheArrow()
    {
        QFETCH(QString, language);
        GetLanguageHelper()->SetLanguage(language);
        qVireoStyle style;
        QComboBox combo;
        combo.setStyle(&style);
        combo.setPalette(blackText());
        // A row's font (the platform's default differs between Qt versions): each label is too long.
        qWidgetUtility::setFontStyle(&combo, 16, 50, false);
        const QString text = QStringLiteral("Back Back Back Back Back");
        combo.addItem(language == QLatin1String("English") ? text : QStringLiteral("Back"));
        combo.setFixedSize(200, 36);
        QStyleOptionComboBox opt;
        opt.initFrom(&combo);
        const QRect arrow = style.subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, &combo);
        const QRect field = style.subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, &combo);
        QCOMPARE(field.right(), arrow.left() - 1);

        const QString shown = VireoStyle::ItemText(combo.currentText(), 0, combo.fontMetrics(), field.width() - 2);
        QVERIFY(shown.contains(QChar(0x2026)));
        const QImage img = combo.grab().toImage();
        const QRect ink = inkBox(img, QRect(0, 0, arrow.left(), 36));
        // The text reaches the arrow less the 3-pixel allowance and at most one more letter (the
        // field used to end 20 pixels before the arrow).
        QVERIFY2(ink.right() >= arrow.left() - 18,
                 qPrintable(QStringLiteral("%1 / %2").arg(ink.right()).arg(arrow.left())));
        QVERIFY(ink.right() < arrow.left());
        // The ellipsis closes the text: on the right in German and English, on the left in Hebrew.
        const QString order = shown.startsWith(QChar(0x202D)) ? shown.mid(1) : shown;
        if (language == QLatin1String("Hebrew"))
            QCOMPARE(order.at(0), QChar(0x2026));
        else
            QCOMPARE(order.at(order.size() - 1), QChar(0x2026));
    }

    // Turned into display order, mixed texts read as Qt's own layout reads them, in a left-to-right
    // and a right-to-left widget; each stands by the widget's direction (Qt's label aligns by the
    // text's own: the reference is told the layout's side).
    void mixedTextsAsQtReadsThem_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("rightToLeft");
        const QString shalom = hebrew("\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d");
        const QString olam = hebrew("\xd7\xa2\xd7\x95\xd7\x9c\xd7\x9d");
        const QStringList texts{QStringLiteral("Call ") + shalom + QStringLiteral(" 123"),
                                shalom + QStringLiteral(" 123 ") + olam, shalom + QStringLiteral(" 1"),
                                shalom + QStringLiteral("?"), shalom + QStringLiteral(" (Call) ") + olam};
        for (int i = 0; i < texts.size(); ++i) {
            QTest::addRow("text %d, left to right", i) << texts.at(i) << false;
            QTest::addRow("text %d, right to left", i) << texts.at(i) << true;
        }
    }
    void mixedTextsAsQtReadsThem()
    {
        QFETCH(QString, text);
        QFETCH(bool, rightToLeft);
        qVireoStyle vireo;
        QCommonStyle common;
        auto draw = [&](QStyle* style) {
            QLabel label(text);
            label.setStyle(style);
            if (style == &common)
                label.setAlignment(QStyle::visualAlignment(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight,
                                                           Qt::AlignLeft | Qt::AlignVCenter));
            label.setPalette(blackText());
            label.setAutoFillBackground(true);
            label.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
            label.resize(400, 30);
            return label.grab().toImage();
        };
        const QImage own = draw(&vireo);
        QVERIFY(!inkBox(own, own.rect()).isNull());
        QCOMPARE(own, draw(&common));
    }

    // A wrapped right-to-left text reads line by line as Qt's own layout reads a right-to-left
    // paragraph, also in a left-to-right widget: the question mark ends up on the left.
    void wrappedHebrewAsQtReadsIt()
    {
        const QString text =
            hebrew("\xd7\x94\xd7\xa2\xd7\x91\xd7\xa8\xd7\xaa \xd7\xa9\xd7\x99\xd7\x97\xd7\x95\xd7\xaa "
                   "\xd7\xa0\xd7\x9b\xd7\xa0\xd7\xa1\xd7\x95\xd7\xaa 123 \xd7\x9c\xd7\xaa\xd7\x90 "
                   "\xd7\x94\xd7\xa7\xd7\x95\xd7\x9c\xd7\x99 Call \xd7\xa2\xd7\x9b\xd7\xa9\xd7\x99\xd7\x95?");
        qVireoStyle vireo;
        QCommonStyle common;
        auto draw = [&](QStyle* style, Qt::LayoutDirection dir) {
            QLabel label(text);
            label.setStyle(style);
            label.setPalette(blackText());
            label.setAutoFillBackground(true);
            label.setWordWrap(true);
            // A row's font, not the platform's default (which differs between Qt versions).
            qWidgetUtility::setFontStyle(&label, 16, 50, false);
            label.setLayoutDirection(dir);
            label.setAlignment(Qt::AlignLeft | Qt::AlignTop | Qt::AlignAbsolute);
            label.resize(160, 90);
            return label.grab().toImage();
        };
        const QImage own = draw(&vireo, Qt::LeftToRight);
        const QRect ink = inkBox(own, own.rect());
        QVERIFY(ink.height() > 30); // more than one line
        QCOMPARE(own, draw(&common, Qt::RightToLeft));
        // A text without right-to-left letters is Qt's, untouched.
        QLabel plain(QStringLiteral("Forward incoming calls to voice mail? Call now."));
        plain.setWordWrap(true);
        plain.resize(160, 90);
        plain.setStyle(&vireo);
        const QImage ownPlain = plain.grab().toImage();
        plain.setStyle(&common);
        QCOMPARE(ownPlain, plain.grab().toImage());
    }

    // A long right-to-left text keeps its beginning (on the right) and ends in "…" on the left.
    void longHebrewKeepsItsBeginning()
    {
        GetLanguageHelper()->SetLanguage(QStringLiteral("Hebrew"));
        qVireoStyle style;
        const QString logical = GetLanguageHelper()->TranslateText(QStringLiteral("Cancel"));
        QLabel label(QStringLiteral("Cancel"));
        label.setStyle(&style);
        label.setPalette(blackText());
        label.setAutoFillBackground(true);
        const QFontMetrics fm(label.font());
        label.resize(fm.horizontalAdvance(logical) / 2, 30);
        const QString shown = VireoStyle::ItemText(QStringLiteral("Cancel"), 0, fm, label.width());
        QVERIFY(shown.startsWith(QChar(0x202D)));
        QCOMPARE(shown.at(1), QChar(0x2026));
        // Read right to left, what is left is the text's logical beginning.
        QString kept = shown.mid(2);
        std::reverse(kept.begin(), kept.end());
        QVERIFY2(logical.startsWith(kept) && kept.size() >= 3, qPrintable(kept));
        // Drawn: the leftmost ink is the ellipsis, three dots low on the line, below the letters' tops.
        const QImage img = label.grab().toImage();
        const QRect all = inkBox(img, img.rect());
        QVERIFY(!all.isNull());
        QVERIFY(all.left() <= 3);
        const QRect first = inkBox(img, QRect(all.left(), 0, fm.horizontalAdvance(QChar(0x2026)) - 2, img.height()));
        QVERIFY2(first.top() > all.top() + 3, qPrintable(QStringLiteral("%1 / %2").arg(first.top()).arg(all.top())));
    }

    // A combo box laid out right to left is mirrored: the arrow on the left, the text at the right.
    void mirroredComboBox()
    {
        qVireoStyle style;
        QComboBox combo;
        combo.setStyle(&style);
        combo.setPalette(blackText());
        combo.setLayoutDirection(Qt::RightToLeft);
        combo.addItem(QStringLiteral("Back"));
        combo.setFixedSize(246, 36);
        QStyleOptionComboBox opt;
        opt.initFrom(&combo);
        const QRect arrow = style.subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, &combo);
        const QRect field = style.subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, &combo);
        QVERIFY(!arrow.isEmpty());
        QVERIFY(arrow.right() < 246 / 2);
        QCOMPARE(field.left(), arrow.right() + 1);
        const QImage img = combo.grab().toImage();
        QCOMPARE(QColor(img.pixel(arrow.topLeft() + QPoint(5, 4))), stockColor(4));
        const QRect ink = inkBox(img, field);
        QVERIFY(!ink.isNull());
        QVERIFY2(ink.right() >= field.right() - 8, qPrintable(QString::number(ink.right())));
    }

    // Horizontal bars take the vertical rules turned by 90 degrees; the slider counts from the minimum.
    void horizontalScrollBar_data()
    {
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::newRow("range 10 at 5") << 0 << 10 << 5 << 121 << 171;
        QTest::newRow("minimum 100 at 150") << 100 << 200 << 150 << 143 << 148;
        QTest::newRow("minimum 100 at 200") << 100 << 200 << 200 << 287 << 292;
    }
    void horizontalScrollBar()
    {
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, value);
        QFETCH(int, left);
        QFETCH(int, right);
        qVireoStyle style;
        QScrollBar bar(Qt::Horizontal);
        bar.setStyle(&style);
        bar.resize(300, 48);
        bar.setRange(minimum, maximum);
        bar.setValue(value);
        QStyleOptionSlider opt;
        opt.initFrom(&bar);
        opt.orientation = Qt::Horizontal;
        opt.minimum = minimum;
        opt.maximum = maximum;
        opt.sliderValue = opt.sliderPosition = value;
        const QRect slider = style.subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, &bar);
        QCOMPARE(slider.left(), left);
        QCOMPARE(slider.right(), right);
        QVERIFY(slider.left() >= 0 && slider.right() < bar.width());

        const QImage img = bar.grab().toImage();
        // Groove: 2 pixels high from y 1, x 4 to 296; slider picture: 4 high from y 0, from its left + 3.
        const int grooveX = slider.left() > 60 ? 20 : 280;
        QCOMPARE(QColor(img.pixel(grooveX, 1)), stockColor(15));
        QCOMPARE(QColor(img.pixel(grooveX, 2)), stockColor(15));
        QVERIFY(QColor(img.pixel(grooveX, 3)) != stockColor(15));
        QCOMPARE(QColor(img.pixel(slider.left() + 3, 0)), stockColor(18));
        QCOMPARE(QColor(img.pixel(slider.left() + 3, 3)), stockColor(18));
        QVERIFY(QColor(img.pixel(slider.left() + 3, 4)) != stockColor(18));
        QVERIFY(QColor(img.pixel(slider.left() + 3, 20)) != stockColor(18));
    }

    // Menu texts stand in the middle of their 36-pixel rows.
    void menuTextCentredVertically_data() { languages_data(); }
    void menuTextCentredVertically()
    {
        QFETCH(QString, language);
        GetLanguageHelper()->SetLanguage(language);
        qVireoStyle style;
        QMenu menu;
        menu.setStyle(&style);
        QPalette pal = blackText();
        menu.setPalette(pal);
        menu.addAction(QStringLiteral("Cancel"));
        QAction* paste = menu.addAction(QStringLiteral("Paste"));
        menu.resize(menu.sizeHint());
        const QImage img = menu.grab().toImage();
        const QRect row = menu.actionGeometry(paste);
        QCOMPARE(row.height(), 36);
        const QRect ink = inkBox(img, row.adjusted(1, 1, -1, -1));
        QVERIFY(!ink.isNull());
        const int above = ink.top() - row.top();
        const int below = row.bottom() - ink.bottom();
        QVERIFY2(qAbs(above - below) <= 6, qPrintable(QStringLiteral("%1 above, %2 below").arg(above).arg(below)));
    }

    // A tall radio button has its mark in its middle.
    void radioMarkCentredInTallButton()
    {
        qVireoStyle style;
        QRadioButton radio(QStringLiteral("Ring"));
        radio.setStyle(&style);
        radio.resize(200, 60);
        const QImage img = radio.grab().toImage();
        QRect mark;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < 40; ++x)
                if (QColor(img.pixel(x, y)) == stockColor(8))
                    mark |= QRect(x, y, 1, 1);
        QCOMPARE(mark.height(), 20);
        QVERIFY2(qAbs(mark.center().y() - 30) <= 1, qPrintable(QString::number(mark.center().y())));
    }
};

QTEST_MAIN(TestStyleScreens)
#include "tst_style_screens.moc"
