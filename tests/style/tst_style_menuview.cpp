// The themed style on the sub menu's menu list: separator lines under marked rows, the current
// row's text in white, the others in black, shifted 15 pixels into the row.
#include "BaseUI/MenuView.h"
#include "BaseUI/VireoStyle.h"
#include "support/StyleFixture.h"

#include <QtTest>
#include <deque>

namespace {

int countColour(const QImage& img, const QRect& r, const std::function<bool(const QColor&)>& match)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (match(img.pixelColor(x, y)))
                ++n;
    return n;
}

bool isWhite(const QColor& c)
{
    return c.red() > 240 && c.green() > 240 && c.blue() > 240;
}
bool isDark(const QColor& c)
{
    return c.alpha() > 200 && c.red() < 60 && c.green() < 60 && c.blue() < 60;
}
}

class TestStyleMenuView : public QObject
{
    Q_OBJECT
private slots:
    void separatorsAndCurrentRow()
    {
        ScopedPhoneRoot root(false, false);
        StyleFixture::writeTheme(root);
        qVireoStyle style;
        QWidget window;
        window.resize(300, 400);
        auto* view = new CMenuView(&window);
        view->setStyle(&style);
        view->setGeometry(0, 0, 255, 340);
        view->setMatrixGrid(1, 7);
        view->SetItemSize(QSize(255, 48));
        view->setGridSize(QSize(255, 48));
        MenuListFixture list(9);
        QVERIFY(view->LoadMenuItemData(&list.data));
        view->SetCurrentItem(1);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(view->GetCurrentItemIndex(), 1);

        const QImage img = view->viewport()->grab().toImage();
        const QRect row0 = view->visualItemRect(view->item(0));
        const QRect row1 = view->visualItemRect(view->item(1));
        const QRect row6 = view->visualItemRect(view->item(6));
        QVERIFY(row0.isValid() && row6.isValid());

        // Rows marked for a line get the line picture along their bottom; the last row of a page does not.
        auto isLine = [](const QColor& c) { return c == StyleFixture::LIST_LINE; };
        QVERIFY(countColour(img, QRect(row0.left(), row0.bottom() - 1, row0.width(), 2), isLine) > row0.width() / 2);
        QCOMPARE(countColour(img, QRect(row6.left(), row6.bottom() - 1, row6.width(), 2), isLine), 0);

        // The current row's text is white, another row's text is black; both start 15 pixels in.
        const QRect text1 = row1.adjusted(0, 2, 0, -3);
        const QRect text0 = row0.adjusted(0, 2, 0, -3);
        QVERIFY(countColour(img, text1, isWhite) > 20);
        QVERIFY(countColour(img, text0, isDark) > 20);
        QCOMPARE(countColour(img, text0, isWhite), 0);
        QCOMPARE(countColour(img, text1, isDark), 0);
        QCOMPARE(countColour(img, QRect(row0.left(), text0.top(), 14, text0.height()), isDark), 0);
    }
};

QTEST_MAIN(TestStyleMenuView)
#include "tst_style_menuview.moc"
