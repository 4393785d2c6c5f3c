// Right to left: in Hebrew the screens' rectangles are shown mirrored about their parent's vertical
// centre (x to W - 1 - x), the rectangles as written staying what the code reads; in a
// left-to-right language every rectangle is exactly as written. The soft keys keep their places,
// the main menu's grid starts top right, and list rows paint mirrored.
#include "support/SubMenuFixture.h"

#include "BaseUI/ContactBaseItem.h"
#include "BaseUI/DlgMenu.h"
#include "BaseUI/MirrorLayout.h"
#include "BaseUI/PopMenu.h"
#include "BaseUI/SettingItem.h"
#include "BaseUI/VireoStyle.h"
#include "UICommon/InputMethod/InputMethod.h"
#include "BaseUI/qIconView.h"
#include "LanguageHelper.h"
#include "MsgBox.h"
#include "ThemePictures.h"
#include "ImageManager.h"

#include <QBuffer>
#include <QFormLayout>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPainter>
#include <QPixmapCache>
#include <QTableWidget>
#include <QTextLayout>
#include <QTextEdit>
#include <QtTest>

#include <algorithm>

namespace {
const char kSettings[] = "OpenMenu(sub_settings.xml)";

// Where a child written at `logical` stands in a parent `width` wide, mirrored.
QRect mirrored(const QRect& logical, int width)
{
    QRect r = logical;
    r.moveLeft(width - 1 - logical.right());
    return r;
}

// Every widget of the dialog that its parent places by hand, with its rectangle as written.
QList<QPair<QWidget*, QRect>> placedChildren(QWidget* top)
{
    QList<QPair<QWidget*, QRect>> out;
    for (QWidget* w : top->findChildren<QWidget*>())
        if (!w->isWindow() && !w->objectName().startsWith(QLatin1String("qt_")) && w->parentWidget() &&
            !(w->parentWidget()->layout() && w->parentWidget()->layout()->indexOf(w) >= 0) &&
            w->parentWidget()->metaObject()->className()[0] != 'Q')
            out << qMakePair(w, CMirrorLayout::LogicalGeometry(w));
    return out;
}

// The ink of a one-line text as runs of dark columns, left to right: each run's width and how far
// its lowest ink stands above the text's lowest (an asterisk's is high, a digit's on the line).
QVector<QPoint> inkRuns(const QImage& img, const QRect& area)
{
    QVector<QPoint> runs;
    QVector<int> bottoms;
    int start = -1, bottom = -1;
    for (int x = area.left(); x <= area.right() + 1; ++x) {
        int low = -1;
        if (x <= area.right())
            for (int y = area.top(); y <= area.bottom(); ++y)
                if (qGray(img.pixel(x, y)) < 100)
                    low = y;
        if (low >= 0) {
            if (start < 0)
                start = x;
            bottom = qMax(bottom, low);
        } else if (start >= 0) {
            runs << QPoint(x - start, 0);
            bottoms << bottom;
            start = bottom = -1;
        }
    }
    const int line = bottoms.isEmpty() ? 0 : *std::max_element(bottoms.begin(), bottoms.end());
    for (int i = 0; i < runs.size(); ++i)
        runs[i].setY(line - bottoms.at(i));
    return runs;
}

// The same runs of a reference: the text laid out by Qt alone in a paragraph of `direction`.
QVector<QPoint> referenceRuns(const QString& text, const QFont& font, Qt::LayoutDirection direction)
{
    QImage img(400, 40, QImage::Format_RGB32);
    img.fill(Qt::white);
    QTextLayout layout(text, font);
    QTextOption option;
    option.setTextDirection(direction);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(380);
    layout.endLayout();
    QPainter p(&img);
    p.setPen(Qt::black);
    layout.draw(&p, QPointF(10, 5));
    p.end();
    return inkRuns(img, img.rect());
}

bool sameRuns(const QVector<QPoint>& a, const QVector<QPoint>& b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i)
        if (qAbs(a.at(i).x() - b.at(i).x()) > 1 || qAbs(a.at(i).y() - b.at(i).y()) > 1)
            return false;
    return true;
}

QString runsText(const QVector<QPoint>& runs)
{
    QStringList out;
    for (const QPoint& r : runs)
        out << QStringLiteral("%1^%2").arg(r.x()).arg(r.y());
    return out.join(QLatin1Char(' '));
}
}

class TestRightToLeft : public SubMenuTestBase
{
    Q_OBJECT

    CDlgSubMenu* openSettings()
    {
        if (!BaseUI_CreateSubMenu(SubMenuData(-1, nullptr, nullptr, PAGE_MODE_NORMAL, kSettings), -1))
            return nullptr;
        CDlgSubMenu* menu = TopSubMenu();
        return ClickMenuRow(menu, 0) ? menu : nullptr;
    }

    void useHebrew()
    {
        QFile staged(QStringLiteral(BASEUI_STAGED_SYSROOT "/phone/resource/lang/Hebrew.qm"));
        QVERIFY(staged.open(QIODevice::ReadOnly));
        QVERIFY(m_root->writeFile(QStringLiteral("/phone/resource/lang/Hebrew.qm"), staged.readAll()));
        QVERIFY(GetLanguageHelper()->SetLanguage(QStringLiteral("Hebrew")));
        QCOMPARE(QApplication::layoutDirection(), Qt::RightToLeft);
    }

private slots:

    void initTestCase()
    {
        SubMenuTestBase::initTestCase();
        QApplication::setStyle(new qVireoStyle);
    }
    void init()
    {
        SubMenuTestBase::init();
        QVERIFY(ActivateMainWnd());
    }
    void cleanup()
    {
        SubMenuTestBase::cleanup();
        GetLanguageHelper()->SetLanguage(QStringLiteral("English"));
    }

    // The sub menu: its menu list, the page and the page's rows. Left to right, each rectangle is
    // the one written; right to left, each stands mirrored in its parent, the one written kept.
    void subMenuMirrored_data()
    {
        QTest::addColumn<bool>("hebrew");
        QTest::newRow("left to right") << false;
        QTest::newRow("right to left") << true;
    }
    void subMenuMirrored()
    {
        QFETCH(bool, hebrew);
        if (hebrew)
            useHebrew();
        CDlgSubMenu* menu = openSettings();
        QVERIFY(menu);
        CDlgBaseSubPage* page = menu->GetCurrentSubPage();
        QVERIFY(page && menu->GetMenuView());
        QCoreApplication::processEvents();

        QCOMPARE(CMirrorLayout::LogicalGeometry(menu->GetMenuView()), MENUVIEW_GEOMETRY);
        QCOMPARE(CMirrorLayout::LogicalGeometry(page), RECT_SETTING_SUBPAGE);
        const QList<QPair<QWidget*, QRect>> children = placedChildren(menu);
        QVERIFY(children.size() > 5);
        int rows = 0;
        for (const auto& c : children) {
            const QRect expected = hebrew ? mirrored(c.second, c.first->parentWidget()->width()) : c.second;
            QVERIFY2(c.first->geometry() == expected,
                     qPrintable(QStringLiteral("%1 in %2 at %3,%4 %5x%6")
                                    .arg(QLatin1String(c.first->metaObject()->className()),
                                         QLatin1String(c.first->parentWidget()->metaObject()->className()))
                                    .arg(c.first->x())
                                    .arg(c.first->y())
                                    .arg(c.first->width())
                                    .arg(c.first->height())));
            rows += qobject_cast<CSettingItem*>(c.first) != nullptr;
        }
        QVERIFY(rows >= 2);
        // The menu list on the right, the page on its left.
        if (hebrew) {
            QVERIFY(menu->GetMenuView()->x() > page->x());
            QCOMPARE(menu->GetMenuView()->geometry(), mirrored(MENUVIEW_GEOMETRY, menu->width()));
        } else {
            QCOMPARE(menu->GetMenuView()->geometry(), MENUVIEW_GEOMETRY);
            QCOMPARE(page->geometry(), RECT_SETTING_SUBPAGE);
        }
        // Each soft key's title stays over its physical key.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(GetMainWndInstance()->SoftButton(i)->geometry(), QRect(i * 200, 0, 200, CMainWnd::kSoftkeyHeight));
        QCOMPARE(GetMainWndInstance()->SoftButton(0)->m_strButtonName, QStringLiteral("Exit"));
        QCOMPARE(GetMainWndInstance()->SoftButton(3)->m_strButtonName, QStringLiteral("SaveData"));
    }

    // The first-start "Next" key's arrow points the way the screen reads; the key stays in place.
    // A question box's buttons read the language's way: Cancel then OK from the left in English,
    // from the right in Hebrew. Checked on the box as drawn: where its blue default button is.
    void boxButtonsReadTheLanguagesWay_data() { subMenuMirrored_data(); }
    void boxButtonsReadTheLanguagesWay()
    {
        QFETCH(bool, hebrew);
        if (hebrew)
            useHebrew();
        MsgBoxRequest req;
        req.text = QStringLiteral("Sure?");
        req.type = POPUPBOX_TYPE_QUESTION;
        const QImage box = MsgBox_RenderBox(req).toImage();
        QVERIFY(!box.isNull());
        const int y = box.height() - 20; // inside the button row
        long blueX = 0;
        int blue = 0;
        for (int x = 0; x < box.width(); ++x) {
            const QColor c = box.pixelColor(x, y);
            if (c.blue() > 150 && c.red() < 120) {
                blueX += x;
                ++blue;
            }
        }
        QVERIFY2(blue > box.width() / 4, "no default button drawn");
        const bool okAtLeft = blueX / blue < box.width() / 2;
        QCOMPARE(okAtLeft, hebrew);
    }

    // An option menu's entries, and a plain menu's, start where the language reads: right to left
    // at the right of their row, left to right at the left (each a few pixels in from the edge).
    // A field's text reads in the order of its own script, with or without the focus, on the
    // field picture at its natural size or stretched: a Hebrew text with numbers right to left
    // ("246 by 36" with 246 at the right), a dial code or number left to right ("*97" with the
    // asterisk first). Each field's ink is compared with Qt's own layout of the text.
    void fieldTextReadsInItsOwnOrder_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<QSize>("size");
        const struct {
            const char* name;
            const char* text;
            bool rightToLeft;
        } texts[] = {
            {"hebrew and numbers", "246 \xd7\xa2\xd7\x9c 36", true},
            {"digit and name", "2 \xd7\x93\xd7\xa0\xd7\x99", true},
            {"dial code", "*97", false},
            {"number", "+1 555 0100", false},
        };
        for (const auto& t : texts) {
            QTest::newRow(qPrintable(QStringLiteral("%1, natural size").arg(QLatin1String(t.name))))
                << QString::fromUtf8(t.text) << t.rightToLeft << QSize(246, 36);
            QTest::newRow(qPrintable(QStringLiteral("%1, stretched").arg(QLatin1String(t.name))))
                << QString::fromUtf8(t.text) << t.rightToLeft << QSize(300, 40);
        }
    }
    void fieldTextReadsInItsOwnOrder()
    {
        QFETCH(QString, text);
        QFETCH(bool, rightToLeft);
        QFETCH(QSize, size);
        useHebrew();
        // The fields on the phone's own pictures.
        for (const char* pic : {ThemePicture::EDIT_FIELD, ThemePicture::EDIT_FIELD_FOCUS}) {
            QFile staged(QStringLiteral(BASEUI_STAGED_SYSROOT) + QString::fromUtf8(pic));
            QVERIFY(staged.open(QIODevice::ReadOnly));
            QVERIFY(m_root->writeFile(QString::fromUtf8(pic), staged.readAll()));
        }
        GetThemeManager()->Clear();
        QWidget window;
        window.resize(400, 120);
        auto* edit = new QLineEdit(text, &window);
        edit->setGeometry(QRect(QPoint(20, 10), size));
        auto* other = new QLineEdit(&window);
        other->setGeometry(20, 70, 246, 36);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        edit->setFocus();
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(edit));

        const QVector<QPoint> expected =
            referenceRuns(text, edit->font(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        const QVector<QPoint> reversed =
            referenceRuns(text, edit->font(), rightToLeft ? Qt::LeftToRight : Qt::RightToLeft);
        const QRect inside = QRect(QPoint(0, 0), size).adjusted(6, 6, -6, -6);
        // Read-only for the shot: the field keeps the focus and its look, without a caret among the letters.
        edit->setReadOnly(true);
        const QVector<QPoint> focused = inkRuns(edit->grab().toImage(), inside);
        edit->setReadOnly(false);
        QVERIFY2(sameRuns(focused, expected),
                 qPrintable(QStringLiteral("with the focus %1, read as %2 (turned: %3)")
                                .arg(runsText(focused), runsText(expected), runsText(reversed))));
        // The keys take the focus to the next field.
        QTest::keyClick(edit, Qt::Key_Tab);
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(other));
        const QVector<QPoint> left = inkRuns(edit->grab().toImage(), inside);
        QVERIFY2(sameRuns(left, expected),
                 qPrintable(QStringLiteral("without the focus %1, read as %2 (turned: %3)")
                                .arg(runsText(left), runsText(expected), runsText(reversed))));
    }

    void menuEntriesStartWhereTheLanguageReads_data()
    {
        QTest::addColumn<bool>("hebrew");
        QTest::addColumn<bool>("option");
        QTest::newRow("option menu, left to right") << false << true;
        QTest::newRow("option menu, right to left") << true << true;
        QTest::newRow("menu, left to right") << false << false;
        QTest::newRow("menu, right to left") << true << false;
    }
    void menuEntriesStartWhereTheLanguageReads()
    {
        QFETCH(bool, hebrew);
        QFETCH(bool, option);
        if (hebrew)
            useHebrew();
        QWidget owner;
        owner.resize(400, 300);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        CPopMenu pop(&owner);
        QMenu plain(&owner);
        QMenu* menu = &plain;
        if (option) {
            pop.AddAction(QStringLiteral("Call"), QStringLiteral("call"));
            pop.AddAction(QStringLiteral("Edit"), QStringLiteral("edit"));
            pop.AddAction(QStringLiteral("Delete"), QStringLiteral("delete"));
            menu = &pop;
        } else {
            for (const char* text : {"Copy", "Paste", "Delete"})
                plain.addAction(GetLanguageHelper()->TranslateText(text));
            // As wide as an option menu: room on both sides of each text.
            plain.setMinimumWidth(240);
        }
        menu->popup(owner.mapToGlobal(QPoint(20, 20)));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        const QImage img = menu->grab().toImage();
        for (QAction* action : menu->actions()) {
            const QRect row = menu->actionGeometry(action);
            int left = row.right(), right = row.left() - 1;
            for (int y = row.top() + 2; y < row.bottom() - 1; ++y)
                for (int x = row.left(); x <= row.right(); ++x)
                    if (qGray(img.pixel(x, y)) < 100) {
                        left = qMin(left, x);
                        right = qMax(right, x);
                    }
            QVERIFY2(right >= left, qPrintable(action->text()));
            const QString where = QStringLiteral("'%1' inked %2..%3 in a row %4..%5")
                                      .arg(action->text())
                                      .arg(left)
                                      .arg(right)
                                      .arg(row.left())
                                      .arg(row.right());
            if (hebrew)
                QVERIFY2(row.right() - right <= 16 && left > row.center().x(), qPrintable(where));
            else
                QVERIFY2(left - row.left() <= 16 && right < row.center().x(), qPrintable(where));
        }
        menu->hide();
    }

    void nextArrowPointsTheReadingWay_data() { subMenuMirrored_data(); }
    void nextArrowPointsTheReadingWay()
    {
        QFETCH(bool, hebrew);
        // An arrow of two halves, so that its way shows.
        QImage arrow(32, 32, QImage::Format_ARGB32);
        arrow.fill(Qt::white);
        for (int y = 0; y < 32; ++y)
            for (int x = 16; x < 32; ++x)
                arrow.setPixel(x, y, qRgb(0, 0, 0));
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(arrow.save(&buffer, "PNG"));
        QVERIFY(m_root->writeFile(QString::fromLatin1(ThemePicture::SOFTKEY_ZERO_NEXT), png));
        QPixmapCache::clear();
        if (hebrew)
            useHebrew();
        QVERIFY(BaseUI_CreateSubMenu(SubMenuData(-1, nullptr, nullptr, PAGE_MODE_ZERO, kSettings), -1));
        QVERIFY(ClickMenuRow(TopSubMenu(), 0));
        qSoftButton* next = GetMainWndInstance()->SoftButton(3);
        QCOMPARE(next->m_strButtonName, QStringLiteral("NextPage"));
        const QImage shown = next->icon().pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!shown.isNull());
        // Dark on the right half left to right, on the left half right to left.
        const bool darkRight = qGray(shown.pixel(28, 16)) < 60 && qGray(shown.pixel(3, 16)) > 200;
        const bool darkLeft = qGray(shown.pixel(3, 16)) < 60 && qGray(shown.pixel(28, 16)) > 200;
        QVERIFY(hebrew ? darkLeft : darkRight);
    }

    // Back to a left-to-right language, every rectangle is the written one again.
    void leftToRightAgainRestores()
    {
        useHebrew();
        CDlgSubMenu* menu = openSettings();
        QVERIFY(menu);
        QVERIFY(GetLanguageHelper()->SetLanguage(QStringLiteral("Test")));
        QCoreApplication::processEvents();
        QCOMPARE(menu->GetMenuView()->geometry(), MENUVIEW_GEOMETRY);
        QCOMPARE(menu->GetCurrentSubPage()->geometry(), RECT_SETTING_SUBPAGE);
        for (const auto& c : placedChildren(menu))
            QCOMPARE(c.first->geometry(), c.second);
        // The page's field at the start of its line again.
        CAppPage* page = CurrentAppPage(menu);
        QVERIFY(page && page->m_pEdit);
        QCOMPARE(page->m_pEdit->alignment() & Qt::AlignHorizontal_Mask, Qt::Alignment(Qt::AlignLeading));
    }

    // The main menu's grid: the first icon top right, the next to its left.
    void mainMenuGridOrder_data() { subMenuMirrored_data(); }
    void mainMenuGridOrder()
    {
        QFETCH(bool, hebrew);
        m_root->writeMenu(
            QStringLiteral("menu_list.xml"),
            "<?xml version=\"1.0\"?>\n<menu title=\"Main Menu\" view=\"icon\">\n"
            "  <item id=\"a\" display=\"Settings\" icon=\"Settings.png\" click=\"OpenMenu(sub_settings.xml)\"/>\n"
            "  <item id=\"b\" display=\"Status\" icon=\"Status.png\" click=\"OpenMenu(sub_settings.xml)\"/>\n"
            "  <item id=\"c\" display=\"Messages\" icon=\"Message.png\" click=\"OpenMenu(sub_settings.xml)\"/>\n"
            "</menu>\n");
        if (hebrew)
            useHebrew();
        QVERIFY(BaseUI_CreateMenu("OpenMenu(menu_list.xml)", true));
        auto* menu = qobject_cast<CDlgMenu*>(UIManager_GetTopWindow());
        QVERIFY(menu && menu->GetIconView());
        CIconView* grid = menu->GetIconView();
        QCoreApplication::processEvents();
        QCOMPARE(grid->count(), 3);
        const QRect first = grid->visualItemRect(grid->item(0));
        const QRect second = grid->visualItemRect(grid->item(1));
        QCOMPARE(first.top(), second.top());
        if (hebrew) {
            QVERIFY2(first.left() > second.left(), "the first icon stands right of the second");
            QVERIFY(first.right() >= grid->viewport()->width() - grid->gridSize().width());
        } else {
            QVERIFY(first.left() < second.left());
            QVERIFY(first.left() < grid->gridSize().width());
        }
    }

    // A list row paints its parts mirrored: a contact's photo at the right end, its name beside it.
    void contactRowPaintsMirrored_data() { subMenuMirrored_data(); }
    void contactRowPaintsMirrored()
    {
        QFETCH(bool, hebrew);
        if (hebrew)
            useHebrew();
        QWidget host;
        host.resize(500, 60);
        CContactBaseItem row(&host);
        row.setGeometry(0, 0, 500, 54);
        row.SetTitle(QStringLiteral("Support"));
        row.SetInfo(QStringLiteral("+1 555 0100"));
        const QImage img = row.grab().toImage();
        // Ink in the left and right tenth of the row: the photo is in one of them.
        auto inkIn = [&](int x0, int x1) {
            int n = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = x0; x < x1; ++x)
                    n += qGray(img.pixel(x, y)) < 160;
            return n;
        };
        const int left = inkIn(0, 60), right = inkIn(img.width() - 60, img.width());
        if (hebrew)
            QVERIFY2(right > left, qPrintable(QStringLiteral("left %1, right %2").arg(left).arg(right)));
        else
            QVERIFY2(left > right, qPrintable(QStringLiteral("left %1, right %2").arg(left).arg(right)));
    }

    // A contact's photo moves with the row but is not turned round: its left half stays on the left.
    void photoNotTurnedRound_data() { subMenuMirrored_data(); }
    void photoNotTurnedRound()
    {
        QFETCH(bool, hebrew);
        QImage photo(41, 41, QImage::Format_RGB32);
        photo.fill(Qt::blue);
        for (int y = 0; y < 41; ++y)
            for (int x = 0; x < 20; ++x)
                photo.setPixel(x, y, qRgb(255, 0, 0));
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(photo.save(&buffer, "PNG"));
        QVERIFY(m_root->writeFile(QStringLiteral("/config/contacts/photo/halves.png"), png));
        if (hebrew)
            useHebrew();
        QWidget host;
        host.resize(500, 60);
        CContactBaseItem row(&host);
        row.setGeometry(0, 0, 500, 54);
        row.SetTitle(QStringLiteral("Support"));
        row.SetIcon("/config/contacts/photo/halves.png");
        const QImage img = row.grab().toImage();
        // The reddest and the bluest column of the row: red left of blue, in both directions.
        int red = -1, blue = -1, redCount = 0, blueCount = 0;
        for (int x = 0; x < img.width(); ++x) {
            int r = 0, b = 0;
            for (int y = 0; y < img.height(); ++y) {
                const QRgb p = img.pixel(x, y);
                r += qRed(p) > 200 && qBlue(p) < 60;
                b += qBlue(p) > 200 && qRed(p) < 60;
            }
            if (r > redCount)
                redCount = r, red = x;
            if (b > blueCount)
                blueCount = b, blue = x;
        }
        QVERIFY(red >= 0 && blue >= 0);
        QVERIFY2(red < blue, qPrintable(QStringLiteral("red at %1, blue at %2").arg(red).arg(blue)));
        QVERIFY(hebrew ? red > img.width() / 2 : red < img.width() / 2);
    }

    // What an item view places itself (a table's cell widgets, as the search table's result
    // cells) stays where the view puts it: the view mirrors it already.
    void cellWidgetsLeftToTheView()
    {
        useHebrew();
        QTableWidget table(2, 1);
        table.resize(300, 200);
        table.setColumnWidth(0, 200);
        auto* cell = new QLabel(QStringLiteral("Support"));
        table.setCellWidget(1, 0, cell);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        QCoreApplication::processEvents();
        QCOMPARE(cell->geometry(), table.visualRect(table.model()->index(1, 0)));
        QVERIFY(table.viewport()->rect().contains(cell->geometry()));
    }

    // Texts stand by the layout's direction, not by their own script: in a right-to-left column
    // a Latin text ends at the right edge, as a Hebrew one does.
    void labelsAlignByTheLayout()
    {
        useHebrew();
        auto rightInk = [](const QString& text) {
            QLabel label(text);
            label.resize(200, 30);
            const QImage img = label.grab().toImage();
            int right = -1;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    if (qGray(img.pixel(x, y)) < 100)
                        right = qMax(right, x);
            return right;
        };
        const int latin = rightInk(QStringLiteral("MAC"));
        const int hebrew = rightInk(QString::fromUtf8("\xd7\xa9\xd7\xa4\xd7\x94"));
        QVERIFY2(latin > 180 && qAbs(latin - hebrew) <= 3, qPrintable(QStringLiteral("%1 %2").arg(latin).arg(hebrew)));
    }

    // A field's text and its caret stand by the layout's direction, as a label's do: right to
    // left, an empty field's caret and a Latin or number value stand at the right (the value
    // written on the page, the caret of the field the keys went to); left to right, at the left,
    // but a Hebrew value turns its field right to left. Through the sub menu and the page's row.
    void fieldsAlignByTheLayout_data()
    {
        QTest::addColumn<bool>("hebrew");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("atRight");
        const QString shalom = QString::fromUtf8("\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d");
        QTest::newRow("ltr latin") << false << QStringLiteral("value") << false;
        QTest::newRow("ltr empty") << false << QString() << false;
        QTest::newRow("ltr hebrew") << false << shalom << true;
        QTest::newRow("rtl latin") << true << QStringLiteral("value") << true;
        QTest::newRow("rtl number") << true << QStringLiteral("192.168.0.1") << true;
        QTest::newRow("rtl empty") << true << QString() << true;
        QTest::newRow("rtl hebrew") << true << shalom << true;
        QTest::newRow("rtl hebrew and digits") << true << QString::fromUtf8("246 \xd7\xa2\xd7\x9c 36") << true;
    }
    void fieldsAlignByTheLayout()
    {
        QFETCH(bool, hebrew);
        QFETCH(QString, value);
        QFETCH(bool, atRight);
        if (hebrew)
            useHebrew();
        CDlgSubMenu* menu = openSettings();
        QVERIFY(menu);
        CAppPage* page = CurrentAppPage(menu);
        QVERIFY(page && page->m_pEdit);
        QLineEdit* edit = page->m_pEdit;
        // Typed as a person types on the phone: through the field's input method.
        qInstallIME(edit, "Abc,123");
        edit->setText(value);
        // Down to the field: the keys go to it and its caret shows.
        QWidget* focus = QApplication::focusWidget();
        for (int i = 0; i < 3 && focus != edit; ++i) {
            QTest::keyClick(focus ? focus : static_cast<QWidget*>(menu), Qt::Key_Down);
            focus = QApplication::focusWidget();
        }
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(edit));
        edit->setCursorPosition(edit->text().size());
        QCoreApplication::processEvents();
        const QImage img = edit->grab().toImage();
        const int mid = edit->width() / 2;
        if (value.isEmpty()) {
            const QRect caret = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
            QVERIFY2(atRight ? caret.left() > mid : caret.right() < mid,
                     qPrintable(QStringLiteral("caret at %1 of %2").arg(caret.left()).arg(edit->width())));
            return;
        }
        // The ink of the text, inside the field's frame.
        int left = img.width(), right = -1;
        for (int y = 8; y < img.height() - 8; ++y)
            for (int x = 6; x < img.width() - 6; ++x)
                if (qGray(img.pixel(x, y)) < 100) {
                    left = qMin(left, x);
                    right = qMax(right, x);
                }
        QVERIFY(right > 0);
        QVERIFY2(atRight ? left > mid && right > img.width() - 30 : right < mid && left < 30,
                 qPrintable(QStringLiteral("ink %1..%2 of %3").arg(left).arg(right).arg(img.width())));
    }

    // The multi-line field as the one-line one: right to left every paragraph stands at the right
    // (with or without an input method), left to right at the left unless it is Hebrew. A Hebrew
    // text stood at the left in every language before: a bare right alignment is a Hebrew
    // paragraph's end.
    void multiLineFieldAlignsByTheLayout_data()
    {
        QTest::addColumn<bool>("hebrew");
        QTest::addColumn<bool>("ime");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("atRight");
        const QString shalom = QString::fromUtf8("\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d");
        QTest::newRow("ltr latin") << false << true << QStringLiteral("value") << false;
        QTest::newRow("ltr hebrew") << false << true << shalom << true;
        QTest::newRow("rtl latin") << true << true << QStringLiteral("value") << true;
        QTest::newRow("rtl latin, no input method") << true << false << QStringLiteral("value") << true;
        QTest::newRow("rtl empty") << true << true << QString() << true;
        QTest::newRow("rtl hebrew") << true << true << shalom << true;
    }
    void multiLineFieldAlignsByTheLayout()
    {
        QFETCH(bool, hebrew);
        QFETCH(bool, ime);
        QFETCH(QString, value);
        QFETCH(bool, atRight);
        if (hebrew)
            useHebrew();
        QTextEdit field;
        field.resize(300, 100);
        if (ime)
            qInstallIME(&field, "Abc,123");
        field.setPlainText(value);
        field.show();
        field.setFocus();
        QVERIFY(QTest::qWaitForWindowExposed(&field));
        // The text's two ends on the screen: where the caret stands before it and after it.
        QTextCursor cursor = field.textCursor();
        cursor.movePosition(QTextCursor::Start);
        field.setTextCursor(cursor);
        const QRect start = field.cursorRect();
        cursor.movePosition(QTextCursor::End);
        field.setTextCursor(cursor);
        const QRect end = field.cursorRect();
        const int left = qMin(start.left(), end.left()), right = qMax(start.right(), end.right());
        const int width = field.viewport()->width();
        QVERIFY2(atRight ? right > width - 20 && (value.isEmpty() || left > width / 2) : left < 20 && right < width / 2,
                 qPrintable(QStringLiteral("text %1..%2 of %3").arg(left).arg(right).arg(width)));
        if (ime)
            qUninstallIME(&field);
    }

    // A form laid out by a QLayout is mirrored by Qt alone: its labels stand on the right, its
    // fields to their left. The widgets were mirrored once more when they were made (before the
    // layout had them), and the labels stood on the left.
    void layoutFormMirroredOnce()
    {
        useHebrew();
        QWidget outer;
        outer.resize(800, 380);
        auto* page = new QWidget(&outer);
        page->setGeometry(0, 0, 800, 379);
        auto* form = new QFormLayout(page);
        form->setContentsMargins(40, 20, 40, 20);
        auto* label = new QLabel(QStringLiteral("abc"), page);
        auto* edit = new QLineEdit(page);
        form->addRow(label, edit);
        outer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&outer));
        QCoreApplication::processEvents();
        QVERIFY2(label->x() > edit->geometry().right() && label->geometry().right() == 800 - 40 - 1,
                 qPrintable(QStringLiteral("label at %1, field %2..%3")
                                .arg(label->x())
                                .arg(edit->x())
                                .arg(edit->geometry().right())));
        QCOMPARE(edit->x(), 40);
        QVERIFY(!CMirrorLayout::IsMirrored(label) && !CMirrorLayout::IsMirrored(edit));
        // Wider, the layout places them again, still mirrored once.
        outer.resize(900, 380);
        page->resize(900, 379);
        QCoreApplication::processEvents();
        QCOMPARE(label->geometry().right(), 900 - 40 - 1);
    }

    // A tap on the detail button where it is painted (the mirrored place right to left) opens
    // the detail, as on the written place left to right; a tap on the other end does not.
    void contactRowTouchFollowsThePaint_data() { subMenuMirrored_data(); }
    void contactRowTouchFollowsThePaint()
    {
        QFETCH(bool, hebrew);
        if (hebrew)
            useHebrew();
        struct Sink : IListItemAction {
            QList<int> actions;
            void OnItemAction(CFrameListBase*, CListItem*, int nAction) override { actions << nAction; }
        } sink;
        QWidget host;
        host.resize(500, 60);
        CContactBaseItem row(&host, &sink);
        row.setGeometry(0, 0, 500, 54);
        row.SetTitle(QStringLiteral("Support"));
        row.SetDetail(true);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        row.grab(); // painted once, as shown
        const QPoint written = CContactBaseItem::DetailPaintRect(row.width()).center();
        const QPoint painted = hebrew ? QPoint(row.width() - 1 - written.x(), written.y()) : written;
        const QPoint otherEnd(row.width() - 1 - painted.x(), painted.y());
        QTest::mouseClick(&row, Qt::LeftButton, Qt::NoModifier, otherEnd);
        QVERIFY(!sink.actions.contains(LIST_ITEM_ACTION_DETAIL));
        QTest::mouseClick(&row, Qt::LeftButton, Qt::NoModifier, painted);
        QVERIFY(sink.actions.contains(LIST_ITEM_ACTION_DETAIL));
    }
};

QTEST_MAIN(TestRightToLeft)
#include "tst_righttoleft.moc"
