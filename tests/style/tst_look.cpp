// The phone as one product to the eye: every list family marks its selected row in the one
// selection blue with white texts; the page control shows "999/999" whole; a combo list near the
// bottom of the screen opens above its box, off the soft keys; fonts are in pixels on both Qts.
#include "BaseUI/PageCtrl.h"
#include "BaseUI/VireoStyle.h"
#include "BaseUI/DlgMenu.h"
#include "BaseUI/qIconView.h"
#include "BaseUI/modBaseUI.h"
#include "CheckBox.h"
#include "LanguageHelper.h"
#include "UIManager.h"
#include "MainWnd.h"
#include "MsgBox.h"
#include "WidgetUtility.h"
#include "sim/SimLayoutCheck.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyleOption>
#include <QtTest>

namespace {
bool isSelectionBlue(QRgb c)
{
    // Between the top and the bottom of the selection pictures' gradient, give or take shading.
    const int r = qRed(c), g = qGreen(c), b = qBlue(c);
    return r >= 45 && r <= 125 && g >= 95 && g <= 175 && b >= 160 && b <= 235 && b - r >= 70;
}
bool isWhite(QRgb c)
{
    return qRed(c) >= 225 && qGreen(c) >= 225 && qBlue(c) >= 225;
}
bool isDark(QRgb c)
{
    return qMax(qRed(c), qMax(qGreen(c), qBlue(c))) < 70;
}

struct Counts {
    int blue = 0, white = 0, dark = 0, all = 0;
};
Counts count(const QImage& img, const QRect& rc)
{
    Counts n;
    for (int y = rc.top(); y <= rc.bottom(); ++y)
        for (int x = rc.left(); x <= rc.right(); ++x) {
            const QRgb c = img.pixel(x, y);
            ++n.all;
            n.blue += isSelectionBlue(c);
            n.white += isWhite(c);
            n.dark += isDark(c);
        }
    return n;
}

// The last screenshot phone-sim writes for the arguments (a gallery page or a named tour shot).
QImage simShot(const QStringList& args, const QString& suffix)
{
    QTemporaryDir shots;
    QProcess sim;
    sim.setProcessChannelMode(QProcess::MergedChannels);
    sim.start(QStringLiteral(PHONE_SIM), args + QStringList{QStringLiteral("--screenshot"), shots.path()});
    if (!sim.waitForFinished(120000) || sim.exitCode() != 0)
        return QImage();
    const QStringList files = QDir(shots.path()).entryList({QStringLiteral("*") + suffix}, QDir::Files, QDir::Name);
    return files.isEmpty() ? QImage() : QImage(shots.filePath(files.last())).convertToFormat(QImage::Format_RGB32);
}

QStringList s_cuts;
void noteCut(const VireoStyle::CutText& cut)
{
    s_cuts << cut.shown;
}
}

class TestLook : public QObject
{
    Q_OBJECT
private slots:
    // The selected row of each list family as phone-sim shows it (the row's text part).
    void selectionColours_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("shot");
        QTest::addColumn<QRect>("row");
        auto gallery = [](const char* page) {
            return QStringList{QStringLiteral("--gallery"), QString::fromLatin1(page)};
        };
        QTest::newRow("settings page") << gallery("subpage") << QStringLiteral("-gallery-subpage.png")
                                       << QRect(262, 48, 190, 38);
        QTest::newRow("frame list") << gallery("framelist") << QStringLiteral("-gallery-framelist.png")
                                    << QRect(10, 102, 700, 36);
        QTest::newRow("tree") << gallery("tree") << QStringLiteral("-gallery-tree.png") << QRect(64, 54, 700, 36);
        QTest::newRow("radio row") << gallery("rows") << QStringLiteral("-gallery-rows.png") << QRect(44, 284, 690, 34);
        QTest::newRow("detail row") << gallery("detailrows") << QStringLiteral("-gallery-detailrows.png")
                                    << QRect(10, 144, 96, 28);
        QTest::newRow("info row") << gallery("inforows") << QStringLiteral("-gallery-inforows.png")
                                  << QRect(68, 112, 300, 44);
        QTest::newRow("search table") << gallery("search") << QStringLiteral("-gallery-search.png")
                                      << QRect(76, 128, 160, 46);
        QTest::newRow("combo list") << gallery("controls") << QStringLiteral("-gallery-controls.png")
                                    << QRect(14, 220, 236, 34);
        QTest::newRow("option menu") << gallery("controls") << QStringLiteral("-gallery-controls.png")
                                     << QRect(334, 270, 232, 26);
        QTest::newRow("menu") << gallery("controls") << QStringLiteral("-gallery-controls.png")
                              << QRect(607, 72, 58, 26);
        QTest::newRow("sub menu list") << QStringList{QStringLiteral("--tour")} << QStringLiteral("-language-page.png")
                                       << QRect(2, 46, 196, 40);
        // Right to left, beside a page column the mirror puts on the left: the same rows mirrored.
        const QStringList hebrew{QStringLiteral("--lang"), QStringLiteral("Hebrew")};
        QTest::newRow("frame list, right to left")
            << gallery("framelist") + hebrew << QStringLiteral("-gallery-framelist.png") << QRect(90, 102, 700, 36);
        QTest::newRow("sub menu list, right to left")
            << QStringList{QStringLiteral("--tour")} + hebrew << QStringLiteral("-language-page.png")
            << QRect(602, 46, 196, 40);
    }
    void selectionColours()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, shot);
        QFETCH(QRect, row);
        const QImage img = simShot(args, shot);
        QVERIFY(!img.isNull());
        const Counts n = count(img, row);
        const QString what =
            QStringLiteral("blue %1, white %2, dark %3 of %4").arg(n.blue).arg(n.white).arg(n.dark).arg(n.all);
        // The row lies on the selection blue, its text is white, nothing is written black on it.
        QVERIFY2(n.blue * 2 >= n.all, qPrintable(what));
        QVERIFY2(n.white >= 20, qPrintable(what));
        QVERIFY2(n.dark <= n.all / 200, qPrintable(what));
    }

    // What a finger sees while it presses a row or an entry (held down, not yet lifted): the
    // selection's blue in a deeper tint, under white text; lifted, the tint goes.
    void pressedRowsAsATintOfTheSelection_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QPoint>("finger");
        QTest::addColumn<QRect>("row");
        QTest::newRow("sub menu list") << QStringLiteral(
                                              "menu OpenMenu(menu_list.xml)\nkey down\nkey down\nkey right\nkey ok")
                                       << QPoint(100, 113) << QRect(4, 96, 196, 34);
        QTest::newRow("frame list") << QStringLiteral("framelist") << QPoint(300, 212) << QRect(10, 196, 690, 32);
        QTest::newRow("settings row") << QStringLiteral("subpage") << QPoint(400, 160) << QRect(262, 146, 190, 30);
        QTest::newRow("tree") << QStringLiteral("tree") << QPoint(300, 179) << QRect(64, 160, 700, 36);
        QTest::newRow("rows with a check box") << QStringLiteral("rows") << QPoint(300, 160) << QRect(10, 142, 190, 34);
        QTest::newRow("option menu") << QStringLiteral("controls") << QPoint(400, 320) << QRect(334, 308, 232, 24);
        QTest::newRow("detail row") << QStringLiteral("detailrows") << QPoint(300, 64) << QRect(10, 50, 360, 28);
        QTest::newRow("search table") << QStringLiteral("search") << QPoint(150, 200) << QRect(84, 184, 150, 30);
    }
    void pressedRowsAsATintOfTheSelection()
    {
        QFETCH(QString, screen);
        QFETCH(QPoint, finger);
        QFETCH(QRect, row);
        QTemporaryDir dir;
        const QString script = dir.filePath(QStringLiteral("press.txt"));
        {
            QFile f(script);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // A gallery page by its name, or the steps that lead to the screen.
            const QString steps = screen.contains(QLatin1Char('\n')) ? screen : QStringLiteral("gallery ") + screen;
            f.write(QStringLiteral("%1\nwait 300\npress %2 %3\nshot pressed\n")
                        .arg(steps)
                        .arg(finger.x())
                        .arg(finger.y())
                        .toUtf8());
        }
        const QImage img = simShot({QStringLiteral("--script"), script}, QStringLiteral("-pressed.png"));
        QVERIFY(!img.isNull());
        // The mean of the row's background (its white text left out) against the two blues.
        qint64 r = 0, g = 0, b = 0, n = 0;
        int white = 0;
        for (int y = row.top(); y <= row.bottom(); ++y)
            for (int x = row.left(); x <= row.right(); ++x) {
                const QRgb c = img.pixel(x, y);
                if (isWhite(c)) {
                    ++white;
                    continue;
                }
                r += qRed(c), g += qGreen(c), b += qBlue(c), ++n;
            }
        QVERIFY(n > 0);
        const QColor mean(int(r / n), int(g / n), int(b / n));
        const QColor pressed = qWidgetUtility::kPressed, selected = qWidgetUtility::kSelection;
        const QString what = QStringLiteral("mean %1 (pressed %2, selected %3), %4 white pixels")
                                 .arg(mean.name(), pressed.name(), selected.name())
                                 .arg(white);
        const auto near = [](const QColor& a, const QColor& c) {
            return qAbs(a.red() - c.red()) <= 12 && qAbs(a.green() - c.green()) <= 12 &&
                   qAbs(a.blue() - c.blue()) <= 12;
        };
        QVERIFY2(near(mean, pressed), qPrintable(what));
        QVERIFY2(!near(mean, selected), qPrintable(what));
        // The same hue as the selection, only deeper.
        QVERIFY2(qAbs(mean.hslHue() - selected.hslHue()) <= 6, qPrintable(what));
        QVERIFY2(white >= 20, qPrintable(what));
    }

    // A focused check box shows a ring on its box's rounded outline: nothing square, nothing black.
    void checkBoxFocusFollowsTheRoundedBox_data()
    {
        QTest::addColumn<bool>("checked");
        QTest::newRow("off") << false;
        QTest::newRow("on") << true;
    }
    void checkBoxFocusFollowsTheRoundedBox()
    {
        QFETCH(bool, checked);
        qVireoStyle style;
        QWidget page;
        page.setStyle(&style);
        page.setAutoFillBackground(true);
        QPalette pal = page.palette();
        pal.setColor(QPalette::Window, QColor(0xe8, 0xed, 0xf4));
        pal.setColor(QPalette::WindowText, Qt::black);
        page.setPalette(pal);
        page.resize(120, 80);
        auto* box = new qCheckBox(&page);
        box->setStyle(&style);
        box->setGeometry(20, 20, 40, 36);
        box->setChecked(checked);
        auto* other = new qCheckBox(&page);
        other->setStyle(&style);
        other->setGeometry(70, 20, 40, 36);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        const auto shot = [&]() {
            QStyleOptionButton opt;
            opt.initFrom(box);
            return std::make_pair(page.grab().toImage().convertToFormat(QImage::Format_RGB32),
                                  style.subElementRect(QStyle::SE_CheckBoxIndicator, &opt, box).translated(box->pos()));
        };
        other->setFocus();
        QTRY_VERIFY(other->hasFocus());
        const auto [plain, indicator] = shot();
        // Up and down move the focus between the fields of a page: here Tab does.
        QTest::keyClick(other, Qt::Key_Backtab);
        QTRY_VERIFY(box->hasFocus());
        const QImage focused = shot().first;

        const QRectF outline = VireoStyle::CheckBoxOutline(indicator);
        const QColor ring = VireoStyle::CheckFocusColor();
        const auto isRing = [&](QRgb c) {
            return qAbs(qRed(c) - ring.red()) <= 24 && qAbs(qGreen(c) - ring.green()) <= 24 &&
                   qAbs(qBlue(c) - ring.blue()) <= 24;
        };
        // Its sides: the ring, one pixel out from the box's edge too.
        const int midY = int(outline.center().y()), midX = int(outline.center().x());
        for (const QPoint& at : {QPoint(int(outline.left()) - 1, midY), QPoint(int(outline.right()), midY),
                                 QPoint(midX, int(outline.top()) - 1), QPoint(midX, int(outline.bottom()))})
            QVERIFY2(
                isRing(focused.pixel(at)),
                qPrintable(QStringLiteral("(%1,%2) %3").arg(at.x()).arg(at.y()).arg(QColor(focused.pixel(at)).name())));
        // Its corners are round: the square's corners show the page as without the focus.
        for (const QPoint& at : {indicator.topLeft(), QPoint(int(outline.left()) - 1, int(outline.top()) - 1),
                                 QPoint(int(outline.right()), int(outline.bottom()))})
            QVERIFY2(focused.pixel(at) == plain.pixel(at),
                     qPrintable(QStringLiteral("corner (%1,%2) %3 was %4")
                                    .arg(at.x())
                                    .arg(at.y())
                                    .arg(QColor(focused.pixel(at)).name(), QColor(plain.pixel(at)).name())));
        // Nothing black anywhere in the check box.
        const QRect whole(box->pos(), box->size());
        QCOMPARE(count(focused, whole).dark, 0);
    }

    // The letter still being chosen (keypad 7: "p") reads as the same letter once it is taken: the
    // same ink with its descender, in the same place, clear of the field's edge; only a pale tint
    // marks it. In Hebrew the field starts at its right edge.
    void preeditLetterShownClearly_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << QStringLiteral("English");
        QTest::newRow("Deutsch") << QStringLiteral("Deutsch");
        // Right to left the letter stands at the right of the field and stays there once taken.
        QTest::newRow("Hebrew") << QStringLiteral("Hebrew");
    }
    void preeditLetterShownClearly()
    {
        QFETCH(QString, language);
        QTemporaryDir dir;
        const QString script = dir.filePath(QStringLiteral("preedit.txt"));
        {
            QFile f(script);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("gallery ime\nwait 300\ntext 7\nshot pre\nwait 1500\nshot taken\n");
        }
        const QStringList args{QStringLiteral("--script"), script, QStringLiteral("--lang"), language};
        const QImage pre = simShot(args, QStringLiteral("-pre.png"));
        const QImage taken = simShot(args, QStringLiteral("-taken.png"));
        QVERIFY(!pre.isNull() && !taken.isNull());
        // The first field has the focus: inside its blue edge, across its middle (y 66 to 95).
        int left = -1, right = -1;
        for (int x = 0; x < pre.width(); ++x)
            if (isSelectionBlue(pre.pixel(x, 81))) {
                if (left < 0)
                    left = x;
                right = x;
            }
        QVERIFY(left >= 0 && right - left > 100);
        const QRect field(QPoint(left + 2, 66), QPoint(right - 2, 95));
        const auto ink = [](const QImage& img, const QRect& area) {
            QRect box;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    if (isDark(img.pixel(x, y)))
                        box |= QRect(x, y, 1, 1);
            return box;
        };
        const QRect shown = ink(pre, field);
        QVERIFY2(!shown.isNull(), "the pre-edit letter has no ink");
        // The caret stands beside the letter taken: only the letter's columns.
        const QRect letter =
            ink(taken, QRect(QPoint(shown.left(), field.top()), QPoint(shown.right(), field.bottom())));
        QCOMPARE(shown, letter);
        // Taller than the x-height: the descender is there.
        QVERIFY2(shown.height() >= 11, qPrintable(QStringLiteral("ink %1 px high").arg(shown.height())));
        // Between the field's edge and the letter the field shows as it does once the letter is taken.
        const int y = shown.center().y();
        const bool atLeft = shown.left() - field.left() < field.right() - shown.right();
        for (int i = 0; i < 4; ++i) {
            const int x = atLeft ? field.left() + i : field.right() - i;
            QVERIFY2(pre.pixel(x, y) == taken.pixel(x, y), qPrintable(QStringLiteral("(%1,%2)").arg(x).arg(y)));
            QVERIFY2(!isSelectionBlue(pre.pixel(x, y)), qPrintable(QStringLiteral("(%1,%2)").arg(x).arg(y)));
        }
        const int gap = atLeft ? shown.left() - field.left() : field.right() - shown.right();
        QVERIFY2(gap >= 4, qPrintable(QStringLiteral("%1 px from the edge").arg(gap)));
    }

    // The layout check on a label column of fixed width (a settings row's, 179 pixels) with a field
    // beside it: the phone's own text too long for it is a fault even with no room to grow into,
    // a name there may be cut, and a text cut beside free room is a fault as ever.
    void layoutCheckSeesTextsLongerThanTheirFixedPlace_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("data");
        QTest::addColumn<bool>("field");
        QTest::addColumn<QString>("fault");
        const QString longText = QStringLiteral("Automatische Wahlwiederholung");
        QTest::newRow("interface text, field beside")
            << longText << false << true << QStringLiteral("longer than its fixed place of");
        QTest::newRow("interface text, room beside")
            << longText << false << false << QStringLiteral("with the room beside it");
        QTest::newRow("a name, field beside") << longText << true << true << QString();
        QTest::newRow("fits") << QStringLiteral("Wahlwiederholung") << false << true << QString();
    }
    void layoutCheckSeesTextsLongerThanTheirFixedPlace()
    {
        QFETCH(QString, text);
        QFETCH(bool, data);
        QFETCH(bool, field);
        QFETCH(QString, fault);
        CMainWnd* wnd = GetMainWndInstance();
        QApplication::setStyle(new qVireoStyle);
        wnd->show();
        QVERIFY(QTest::qWaitForWindowExposed(wnd));
        SimLayoutCheck_Enable();
        (void)SimLayoutCheck_Step(QStringLiteral("before"));
        QWidget row(wnd->DialogArea());
        row.setGeometry(0, 0, 792, 46);
        auto* label = new QLabel(text, &row);
        label->setFont(qWidgetUtility::PhoneFont(label->font(), qWidgetUtility::TextSize::FirstLine));
        label->setGeometry(16, 11, 179, 24);
        VireoStyle::SetDataText(label, data);
        if (field)
            (new QLineEdit(&row))->setGeometry(205, 5, 246, 36);
        row.show();
        const QStringList faults = SimLayoutCheck_Step(QString::fromLatin1(QTest::currentDataTag()));
        if (fault.isEmpty())
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        else
            QVERIFY2(faults.size() == 1 && faults.first().contains(fault), qPrintable(faults.join(QLatin1Char('\n'))));
        wnd->hide();
    }

    // OK on Advanced brings the password box up over the main menu, in the real window stack (the
    // box is a window of its own): nothing of the icon grid shows as chosen beside or above the
    // box, the screen under it is dimmed; cancelled, the icon is the current one again.
    void selectedIconNotShownAboveTheBox()
    {
        CMainWnd* wnd = GetMainWndInstance();
        QApplication::setStyle(new qVireoStyle);
        BaseUI_RegisterDlgClass();
        MsgBox_SetResponder({});
        wnd->show();
        QVERIFY(QTest::qWaitForWindowExposed(wnd));
        QVERIFY(BaseUI_CreateMenu("OpenMenu(menu_list.xml)", true));
        auto* menu = qobject_cast<CDlgMenu*>(UIManager_GetTopWindow());
        QVERIFY(menu);
        CIconView* grid = menu->GetIconView();
        const QString advanced = GetLanguageHelper()->TranslateText("Advanced");
        for (int i = 0; i < 12 && !(grid->CurrentShownItem() && grid->CurrentShownItem()->text() == advanced); ++i)
            QTest::keyClick(grid, Qt::Key_Right);
        QVERIFY(grid->CurrentShownItem() && grid->CurrentShownItem()->text() == advanced);
        const QRect cell(grid->viewport()->mapTo(wnd, grid->visualItemRect(grid->CurrentShownItem()).topLeft()),
                         grid->visualItemRect(grid->CurrentShownItem()).size());
        const QImage before = wnd->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QVERIFY(count(before, cell).blue > 1000);
        QImage screen;
        QRect boxRect;
        QTimer::singleShot(0, [&]() {
            auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!box)
                return;
            // What the screen shows: the main window, the box window over it.
            screen = wnd->grab().toImage().convertToFormat(QImage::Format_RGB32);
            boxRect = QRect(box->geometry().topLeft() - wnd->geometry().topLeft(), box->size());
            QPainter p(&screen);
            p.drawPixmap(boxRect.topLeft(), box->grab());
            p.end();
            box->reject();
        });
        QTest::keyClick(grid, Qt::Key_Return);
        QVERIFY(!screen.isNull());
        // The icon's cell above the box holds none of the selection blue.
        const QRect above(QPoint(cell.left(), cell.top()), QPoint(cell.right(), boxRect.top() - 1));
        QVERIFY(above.height() > 10);
        const Counts n = count(screen, above);
        QVERIFY2(n.blue == 0, qPrintable(QStringLiteral("%1 blue pixels of %2 above the box").arg(n.blue).arg(n.all)));
        // Dimmed beside the box: the soft keys are darker than before.
        const QPoint softkey(100, wnd->height() - 10);
        QVERIFY(qGray(screen.pixel(softkey)) + 20 < qGray(before.pixel(softkey)));
        // Cancelled: the screen as before, Advanced the current icon again.
        QCOMPARE(grid->CurrentShownItem() ? grid->CurrentShownItem()->text() : QString(), advanced);
        QCOMPARE(wnd->grab().toImage().convertToFormat(QImage::Format_RGB32), before);
        UIManager_PutAllDlg();
        wnd->hide();
    }

    // Three-digit pages do not fit the column on one line: the current page over the count,
    // nothing cut.
    void pageControlShowsThreeDigitPagesWhole_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("lines");
        QTest::newRow("1/2") << 2 << 0 << 1;
        QTest::newRow("430/431") << 431 << 429 << 2;
        QTest::newRow("999/999") << 999 << 998 << 2;
    }
    void pageControlShowsThreeDigitPagesWhole()
    {
        QFETCH(int, count);
        QFETCH(int, page);
        QFETCH(int, lines);
        qVireoStyle style;
        QWidget parent;
        parent.setStyle(&style);
        parent.resize(100, 340);
        CPageCtrl ctrl(&parent, nullptr);
        ctrl.SetRect(0, 0, 48, 335);
        qWidgetUtility::setFontStyle(&ctrl, static_cast<int>(qWidgetUtility::TextSize::SecondLine), 50, false);
        QPalette pal = ctrl.palette();
        pal.setColor(QPalette::WindowText, Qt::black);
        ctrl.setPalette(pal);
        ctrl.SetPageInfo(count, page);
        s_cuts.clear();
        VireoStyle::SetCutObserver(&noteCut);
        QImage img(ctrl.size(), QImage::Format_RGB32);
        img.fill(Qt::white);
        ctrl.render(&img);
        VireoStyle::SetCutObserver(nullptr);
        QVERIFY2(s_cuts.isEmpty(), qPrintable(s_cuts.join(QLatin1Char(' '))));
        // Ink rows around the middle: one band of text, or two.
        const QRect page_ = ctrl.GetPageRect();
        int bands = 0;
        bool inBand = false;
        for (int y = page_.top(); y <= page_.bottom(); ++y) {
            bool ink = false;
            for (int x = 0; x < img.width() && !ink; ++x)
                ink = isDark(img.pixel(x, y));
            if (ink && !inBand)
                ++bands;
            inBand = ink;
        }
        QCOMPARE(bands, lines);
    }

    // The Group list of a field near the bottom: no room below it, so it opens above its box and
    // leaves the soft keys as they were.
    void comboListNearTheBottomOpensAbove()
    {
        CMainWnd* wnd = GetMainWndInstance();
        QApplication::setStyle(new qVireoStyle);
        wnd->show();
        QVERIFY(QTest::qWaitForWindowExposed(wnd));
        const QImage before = wnd->grab().toImage();
        auto* combo = new QComboBox(wnd->DialogArea());
        combo->addItems({QStringLiteral("None"), QStringLiteral("Family"), QStringLiteral("Friends"),
                         QStringLiteral("Work"), QStringLiteral("Colleagues")});
        combo->setGeometry(170, wnd->DialogArea()->height() - 40, 246, 36);
        combo->show();
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Space);
        QWidget* popup = combo->view()->window();
        QTRY_VERIFY(popup->isVisible());
        const QRect list = popup->geometry();
        const QRect box(combo->mapToGlobal(QPoint(0, 0)), combo->size());
        const QRect softkeys(wnd->mapToGlobal(QPoint(0, wnd->height() - CMainWnd::kSoftkeyHeight)),
                             QSize(wnd->width(), CMainWnd::kSoftkeyHeight));
        QVERIFY2(
            list.bottom() < box.top(),
            qPrintable(
                QStringLiteral("list %1,%2 %3x%4").arg(list.x()).arg(list.y()).arg(list.width()).arg(list.height())));
        QVERIFY(!list.intersects(softkeys));
        // All five entries are shown whole.
        QCOMPARE(combo->view()->visualRect(combo->model()->index(4, 0)).bottom() < combo->view()->viewport()->height(),
                 true);
        // The soft keys look as before the list opened.
        QImage screen = wnd->grab().toImage();
        {
            QPainter p(&screen);
            p.drawPixmap(popup->geometry().topLeft() - wnd->geometry().topLeft(), popup->grab());
        }
        const QRect bar(0, wnd->height() - CMainWnd::kSoftkeyHeight, wnd->width(), CMainWnd::kSoftkeyHeight);
        QCOMPARE(screen.copy(bar).convertToFormat(QImage::Format_RGB32),
                 before.copy(bar).convertToFormat(QImage::Format_RGB32));
        popup->hide();
        delete combo;
        wnd->hide();
    }

    // Message and password boxes are of the popup box family: a light rounded panel with nothing
    // square at its corners, black text, the default button (OK, on the right) in the selection blue.
    void messageBoxesInTheDialogFamily_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("question") << int(POPUPBOX_TYPE_QUESTION);
        QTest::newRow("note") << 0;
        QTest::newRow("password") << -1;
    }
    void messageBoxesInTheDialogFamily()
    {
        QFETCH(int, type);
        QApplication::setStyle(new qVireoStyle);
        MsgBoxRequest req;
        req.text = QStringLiteral("Do you want to discard your change?");
        req.type = type;
        const QImage box = MsgBox_RenderBox(req).toImage();
        QVERIFY(!box.isNull());
        QVERIFY2(qAlpha(box.pixel(0, 0)) < 40 && qAlpha(box.pixel(box.width() - 1, box.height() - 1)) < 40,
                 "square corners");
        const QRgb middle = box.pixel(box.width() / 2, 30);
        QVERIFY2(qRed(middle) > 220 && qGreen(middle) > 220 && qBlue(middle) > 220, "a light panel");
        QVERIFY(isSelectionBlue(box.pixel(box.width() - 30, box.height() - 12)));
    }

    // A field picture at another size keeps its corners (nine slices, not stretched).
    void fieldPictureInNineSlices()
    {
        QImage src(246, 36, QImage::Format_ARGB32);
        src.fill(Qt::white);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                src.setPixel(x, y, qRgb(255, 0, 0));
        const QImage field = VireoStyle::FieldPixmap(QPixmap::fromImage(src), QSize(492, 36)).toImage();
        QCOMPARE(field.size(), QSize(492, 36));
        QCOMPARE(QColor(field.pixel(7, 7)), QColor(Qt::red));
        // Stretched twice as wide, the corner would reach x 15.
        QCOMPARE(QColor(field.pixel(12, 3)), QColor(Qt::white));
    }

    // A long value typed into a field shows from its start once the focus moves on.
    void longValueShownFromItsStartWhenNotFocused()
    {
        qVireoStyle style;
        QWidget page;
        page.setStyle(&style);
        auto* edit = new QLineEdit(&page);
        edit->setStyle(page.style());
        edit->setGeometry(10, 10, 160, 36);
        auto* next = new QLineEdit(&page);
        next->setStyle(page.style());
        next->setGeometry(10, 60, 160, 36);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("sip.provider.example.com:5061"));
        QCOMPARE(edit->cursorPosition(), 29);
        QTest::keyClick(edit, Qt::Key_Tab);
        QTRY_VERIFY(next->hasFocus());
        QCOMPARE(edit->cursorPosition(), 0);
        // As a field that was given the value and never had the focus.
        auto* fresh = new QLineEdit(&page);
        fresh->setStyle(page.style());
        fresh->setGeometry(10, 110, 160, 36);
        fresh->show();
        fresh->setText(edit->text());
        QCOMPARE(fresh->cursorPosition(), 0);
        QCOMPARE(fresh->grab().toImage(), edit->grab().toImage());
    }

    // Pixels on both Qts, and Qt 6's weights (QFont::Normal is 400 there) do not become Black.
    void fontsInPixelsOnTheTypeScale_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("weight");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("bold");
        QTest::newRow("title") << int(qWidgetUtility::TextSize::Title) << 50 << 18 << false;
        QTest::newRow("first line, bold") << int(qWidgetUtility::TextSize::FirstLine) << 75 << 16 << true;
        QTest::newRow("second line") << int(qWidgetUtility::TextSize::SecondLine) << 50 << 14 << false;
        QTest::newRow("QFont::Normal") << 13 << int(QFont::Normal) << 13 << false;
        QTest::newRow("QFont::Bold") << 13 << int(QFont::Bold) << 13 << true;
        QTest::newRow("a Qt 6 400") << 13 << 400 << 13 << false;
        QTest::newRow("a Qt 6 700") << 13 << 700 << 13 << true;
    }
    void fontsInPixelsOnTheTypeScale()
    {
        QFETCH(int, size);
        QFETCH(int, weight);
        QFETCH(int, pixels);
        QFETCH(bool, bold);
        QFont base;
        base.setPointSize(22);
        const QFont f = qWidgetUtility::PhoneFont(base, size, weight);
        QCOMPARE(f.pixelSize(), pixels);
        QCOMPARE(f.bold(), bold);
        QVERIFY(f.weight() <= int(QFont::Bold));
        QCOMPARE(QFontInfo(f).pixelSize(), pixels);
    }
};

QTEST_MAIN(TestLook)
#include "tst_look.moc"
