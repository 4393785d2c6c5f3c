// List titles: kinds, select-all amounts and check mark, the check box click to the sink, the
// search and select texts, background fill, and the title button's geometry.
#include "BaseUI/FrameList.h"
#include "BaseUI/FrameListTitle.h"
#include "support/TestSupport.h"

#include <QtTest>

namespace {
// The tests drive title widgets directly and read back their state, text, geometry or painted
// pixels. CTitleSink takes the place of the code that receives title actions: it keeps the
// arguments of the latest call and counts the calls, so a test can tell who reported and how
// often. A slot whose name ends in _data fills a table, and the slot named without that ending
// runs once for every row of it. Some titles have no list as parent, which is enough for text and
// check mark but not for reporting an action.
struct CTitleSink : IFrameTitleAction {
    QObject* list = nullptr;
    CFrameListTitle* title = nullptr;
    int action = 0, hits = 0;
    void OnTitleAction(QObject* l, CFrameListTitle* t, int a) override
    {
        list = l;
        title = t;
        action = a;
        ++hits;
    }
};
}

class TestListTitle : public QObject
{
    Q_OBJECT
private slots:
    void kindsAndTests()
    {
        // Declared before the titles, so it is destroyed after them. A child destroyed first
        // leaves its parent; the other way round, the list would delete titles that live on the
        // stack.
        CFrameList list;
        CFrameTipTitle tip(&list);
        CFrameSearchTitle search(&list);
        CFrameSelectTitle select(&list);
        QCOMPARE(tip.GetType(), 3);
        QCOMPARE(search.GetType(), 2);
        QCOMPARE(select.GetType(), 1);
        QVERIFY(CFrameTipTitle::IsTipTitle(&tip));
        QVERIFY(!CFrameTipTitle::IsTipTitle(&search)); // kind 2, though a tip title by class
        QVERIFY(CFrameSearchTitle::IsSearchTitle(&search));
        QVERIFY(CFrameSelectTitle::IsSelectTitle(&select));
        QVERIFY(!CFrameSelectTitle::IsSelectTitle(&tip));
        QVERIFY(!CFrameTipTitle::IsTipTitle(nullptr));
        QVERIFY(!CFrameSearchTitle::IsSearchTitle(nullptr));
        QVERIFY(!CFrameSelectTitle::IsSelectTitle(nullptr));
        QCOMPARE(tip.parentWidget(), &list);
        QCOMPARE(tip.height(), 55);
        // The box covers x 6..47 and y 1..53, which leaves one pixel free above and below in a
        // title 55 high. The click tests rely on this: (20, 20) is inside, (300, 20) is not.
        QCOMPARE(select.GetCheckRect(), QRect(6, 1, 42, 53));
    }

    void selectAmounts_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QString>("text");
        // Equal amounts alone do not tick the box: 0 equals 0 here and the mark stays off.
        QTest::newRow("nothing of nothing") << 0 << 0 << false << "Select All (0/0)";
        QTest::newRow("all of five") << 5 << 5 << true << "Select All (5/5)";
        QTest::newRow("some of five") << 5 << 2 << false << "Select All (2/5)";
        // The mark needs selected equal to total; 6 of 5 is not taken as all.
        QTest::newRow("more than all") << 5 << 6 << false << "Select All (6/5)";
        QTest::newRow("negative amount shows 0") << 5 << -2 << false << "Select All (0/5)";
    }
    void selectAmounts()
    {
        QFETCH(int, total);
        QFETCH(int, selected);
        QFETCH(bool, checked);
        QFETCH(QString, text);
        CFrameSelectTitle title(nullptr);
        title.SetTotalAmount(total, false);
        // The total goes in first, because the mark comes from comparing the selected amount with
        // the total already stored.
        title.SetSelectAmount(selected, true);
        QCOMPARE(title.IsCheck(), checked);
        QCOMPARE(title.GetSelectText(), text);
    }

    void totalAfterwardsKeepsTheMark()
    {
        CFrameSelectTitle title(nullptr);
        title.SetTotalAmount(5, false);
        title.SetSelectAmount(5, false);
        QVERIFY(title.IsCheck());
        // 5 of 5 ticked the box. Raising the total to 6 does not work the mark out again, so it
        // stays on until something else changes it, here SetCheck.
        title.SetTotalAmount(6, true);
        QVERIFY(title.IsCheck());
        title.SetCheck(false);
        QVERIFY(!title.IsCheck());
    }

    void checkBoxClick_data()
    {
        QTest::addColumn<bool>("withSink");
        QTest::newRow("with sink") << true;
        QTest::newRow("without sink") << false;
    }
    void checkBoxClick()
    {
        QFETCH(bool, withSink);
        // Declared before the list, so it outlives the title that holds a pointer to it.
        CTitleSink sink;
        CFrameList list;
        // Created on the heap with the list as parent, so the list's destructor deletes it.
        auto* title = new CFrameSelectTitle(&list, withSink ? &sink : nullptr);
        list.SetFrameListTitle(title);
        list.resize(536, 336);
        QTest::mouseClick(title, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        QVERIFY(title->IsCheck());
        QCOMPARE(sink.hits, withSink ? 1 : 0);
        if (withSink) {
            QCOMPARE(sink.list, &list);
            QCOMPARE(sink.title, title);
            QCOMPARE(sink.action, 1);
        }
        QTest::mouseClick(title, Qt::LeftButton, Qt::NoModifier, QPoint(300, 20)); // beside the box
        QVERIFY(title->IsCheck());
        QTest::mousePress(title, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        QTest::mouseRelease(title, Qt::LeftButton, Qt::NoModifier, QPoint(300, 20)); // slid off
        QVERIFY(title->IsCheck());
        QTest::mouseClick(title, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        QVERIFY(!title->IsCheck());
        // Only the two complete clicks inside the box count. The click beside it and the press
        // that slid off add no hit.
        QCOMPARE(sink.hits, withSink ? 2 : 0);
    }

    void titleWithoutParentOrDeadSinkReportsNothing()
    {
        CTitleSink sink;
        CFrameSelectTitle orphan(nullptr, &sink);
        // The sink is there but the list is not, so DoAction returns false and the sink is not
        // called.
        QVERIFY(!orphan.DoAction(1));
        QCOMPARE(sink.hits, 0);

        // The added QObject base gives the sink a lifetime that can be tracked; CTitleSink by
        // itself has none.
        struct CObjectSink : QObject, CTitleSink {
        };
        CFrameList list;
        auto* objectSink = new CObjectSink;
        CFrameSelectTitle title(&list, objectSink);
        QVERIFY(title.DoAction(1));
        delete objectSink;
        // The title still held this sink when it was deleted. The call has to notice that and
        // return false instead of going through a dangling pointer.
        QVERIFY(!title.DoAction(1));
    }

    void searchAmountText()
    {
        CFrameSearchTitle title(nullptr);
        title.SetSearchAmount(12);
        QCOMPARE(title.GetTip(), QStringLiteral("Search Result: 12"));
        title.SetSearchAmount(-1);
        // A negative amount is shown as 0.
        QCOMPARE(title.GetTip(), QStringLiteral("Search Result: 0"));
        title.SetTip(std::string("Contacts"));
        QCOMPARE(title.GetTip(), QStringLiteral("Contacts"));
    }

    void backgroundFill_data()
    {
        QTest::addColumn<bool>("show");
        QTest::addColumn<bool>("pictures");
        QTest::addColumn<QString>("bgPic");
        QTest::addColumn<bool>("filled");
        QTest::newRow("hidden background") << false << true << "x" << false;
        QTest::newRow("colour, no picture path") << true << true << "" << true;
        QTest::newRow("picture path, picture missing: colour") << true << false << "x" << true;
        QTest::newRow("picture path, picture there") << true << true << "x" << false;
    }
    void backgroundFill()
    {
        QFETCH(bool, show);
        QFETCH(bool, pictures);
        QFETCH(QString, bgPic);
        QFETCH(bool, filled);
        ScopedPhoneRoot root(pictures, true);
        CFrameSelectTitle title(nullptr);
        title.resize(200, 55);
        title.SetShowBG(show);
        title.SetBgColor(QColor(0, 200, 0));
        title.SetBgPic(bgPic.toStdString());
        QImage img(200, 55, QImage::Format_ARGB32);
        // A new QImage holds undefined pixels. White gives a known start that differs from the
        // green looked for below.
        img.fill(Qt::white);
        title.render(&img);
        // The point lies right of the check box and near the top edge. The comparison runs both
        // ways: where filled is false the pixel must not be this green, though which colour it has
        // instead is not tested.
        QCOMPARE(img.pixelColor(150, 2) == QColor(0, 200, 0), filled);
    }

    void titleButtonGeometry()
    {
        CTitleButton button;
        QCOMPARE(button.GetIconRect(), QRect(0, 6, 29, 26));
        QCOMPARE(button.GetTextRect(), QRect(0, 32, 0, 26));
        button.SetRect(100, 0, 80, 60);
        button.SetDefaultPos();
        // QRect's right edge is inclusive: 100 + 80 - 1 = 179. The spare width is 179 - 28 - 100 =
        // 51, halved to 25, so the icon starts at x 125 and the odd pixel falls on its right.
        QCOMPARE(button.GetIconRect(), QRect(100 + (179 - 28 - 100) / 2, 6, 29, 26));
        // The text starts at 32, directly below the icon (6 + 26), and takes the button's full
        // width.
        QCOMPARE(button.GetTextRect(), QRect(100, 32, 80, 26));
        button.SetIconTop(10);
        QCOMPARE(button.GetIconRect().top(), 10);
    }
};

QTEST_MAIN(TestListTitle)
#include "tst_listtitle.moc"
