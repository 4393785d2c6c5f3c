// The page control (text, layout, touches and keys to its notify sink, repaints, missing
// pictures) and the mask frame's press-then-release click.
#include "BaseUI/MaskFrame.h"
#include "BaseUI/PageCtrl.h"
#include "support/TestSupport.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
// The tests feed the page control and the mask frame with synthetic mouse and key events, then
// check counters, text, geometry or pixels. CNotify counts the requests for the previous and the
// next page, which shows whether an event reached the sink and in which direction. The page
// control only asks for a page turn; the page it displays is set separately through SetPageInfo or
// SetPageNo. Mask events are passed straight to its event filter, so no window is needed for them.
struct CNotify : IPageCtrlNotify {
    int pre = 0, next = 0;
    bool OnNotifyPrePage() override
    {
        ++pre;
        return true;
    }
    bool OnNotifyNextPage() override
    {
        ++next;
        return true;
    }
};

// Counts paint events of a widget.
class CPaintCounter : public QObject
{
public:
    // In the test the counter is declared after the widget and destroyed before it; Qt drops an
    // event filter that has been destroyed.
    explicit CPaintCounter(QWidget* w) { w->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++count;
        // False lets the event go on to the widget; true would swallow the paint it counts.
        return false;
    }
    int count = 0;
};
}

class TestPageCtrl : public QObject
{
    Q_OBJECT
private slots:
    void pageText_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("text");
        // A count of 0 is raised to 1 and a page of -3 to 0; the text then adds one to the
        // zero-based page.
        QTest::newRow("nothing") << 0 << -3 << "1/1";
        QTest::newRow("first of three") << 3 << 0 << "1/3";
        // Never past the last page (a list whose total shrank would read "2/1", "3/2").
        QTest::newRow("negative count") << -2 << 1 << "1/1";
        // With two pages the highest index is 1, so page 2 is pulled back and reads as the second.
        QTest::newRow("page past the count") << 2 << 2 << "2/2";
        QTest::newRow("large") << 1000000 << 999999 << "1000000/1000000";
    }
    void pageText()
    {
        QFETCH(int, count);
        QFETCH(int, page);
        QFETCH(QString, text);
        CPageCtrl ctrl(nullptr, nullptr);
        ctrl.SetPageInfo(count, page);
        QCOMPARE(ctrl.GetPageText(), text);
        QVERIFY(ctrl.GetPageCount() >= 1);
        QVERIFY(ctrl.GetPageNo() >= 0);
    }

    void setPageNoRepaintsSetPageInfoDoesNot()
    {
        CPageCtrl ctrl(nullptr, nullptr);
        ctrl.SetRect(0, 0, 48, 200);
        ctrl.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ctrl));
        // Paints caused by showing the window have to be over before counting starts, or the zero
        // expected below would not hold.
        QCoreApplication::processEvents();
        CPaintCounter paints(&ctrl);
        // Only the numbers are stored. A caller that wants them on screen has to cause the repaint
        // itself.
        ctrl.SetPageInfo(3, 0);
        QCoreApplication::processEvents();
        QCOMPARE(paints.count, 0);
        ctrl.SetPageNo(2);
        QCOMPARE(ctrl.GetPageText(), QStringLiteral("3/3"));
        QCoreApplication::processEvents();
        QVERIFY(paints.count > 0);
        ctrl.SetPageNo(-4);
        QCOMPARE(ctrl.GetPageText(), QStringLiteral("1/3"));
    }

    void layoutAndInvalidRect()
    {
        CPageCtrl ctrl(nullptr, nullptr);
        ctrl.SetRect(10, 20, 48, 300);
        QCOMPARE(ctrl.geometry(), QRect(10, 20, 48, 300));
        // The parts are in the control's own coordinates, so its position (10, 20) does not enter.
        // Up covers y 2..147 and down 151..296, each two pixels in from the left and right edges.
        QCOMPARE(ctrl.GetUpRect(), QRect(2, 2, 44, 146));
        QCOMPARE(ctrl.GetDownRect(), QRect(2, 151, 44, 146));
        // The page text has the middle third of the height, 100..199 of 300, and overlaps both
        // arrow areas.
        QCOMPARE(ctrl.GetPageRect(), QRect(QPoint(0, 100), QPoint(47, 199)));
        // The width would be 40 - 60 + 1 = -19. Such a rectangle is refused as a whole and the
        // previous geometry stays.
        ctrl.SetRect(QRect(QPoint(60, 20), QPoint(40, 200))); // right left of left
        QCOMPARE(ctrl.geometry(), QRect(10, 20, 48, 300));
        ctrl.SetRect(QRect(QPoint(10, 90), QPoint(57, 80))); // bottom above top
        QCOMPARE(ctrl.geometry(), QRect(10, 20, 48, 300));
    }

    void touchesAndKeysReachTheSink()
    {
        CNotify notify;
        CPageCtrl ctrl(nullptr, &notify);
        ctrl.SetRect(0, 0, 48, 200);
        QTest::mouseClick(&ctrl, Qt::LeftButton, Qt::NoModifier, QPoint(24, 20));
        QCOMPARE(notify.pre, 1);
        QTest::mouseClick(&ctrl, Qt::LeftButton, Qt::NoModifier, QPoint(24, 180));
        QCOMPARE(notify.next, 1);
        // Pressed on up, released on down: no page turn.
        QTest::mousePress(&ctrl, Qt::LeftButton, Qt::NoModifier, QPoint(24, 20));
        QTest::mouseRelease(&ctrl, Qt::LeftButton, Qt::NoModifier, QPoint(24, 180));
        QCOMPARE(notify.pre, 1);
        QCOMPARE(notify.next, 1);
        QTest::keyClick(&ctrl, Qt::Key_Down);
        QTest::keyClick(&ctrl, Qt::Key_Up);
        QTest::keyClick(&ctrl, Qt::Key_Return);
        QCOMPARE(notify.next, 2);
        // Down and Up each add one; Return turns no page.
        QCOMPARE(notify.pre, 2);
        // A release without its press does nothing.
        QTest::keyRelease(&ctrl, Qt::Key_Down);
        QCOMPARE(notify.next, 2);
    }

    void noSinkOrDeadSinkIsNotCalled()
    {
        CPageCtrl ctrl(nullptr, nullptr);
        ctrl.SetRect(0, 0, 48, 200);
        QTest::keyClick(&ctrl, Qt::Key_Down); // nobody to tell: nothing happens

        // The QObject base lets the control notice that its sink was deleted, which a plain
        // CNotify cannot offer.
        struct CObjectNotify : QObject, CNotify {
        };
        auto* sink = new CObjectNotify;
        ctrl.SetPageCtrlNotify(sink);
        QTest::keyClick(&ctrl, Qt::Key_Down);
        QCOMPARE(sink->next, 1);
        delete sink;
        // After the deletion the getter gives null, and the key press that follows must not reach
        // the freed object.
        QVERIFY(!ctrl.GetPageCtrlNotify());
        QTest::keyClick(&ctrl, Qt::Key_Down);
    }

    void paintsTextWithoutPictures()
    {
        ScopedPhoneRoot root(false, true);
        CPageCtrl ctrl(nullptr, nullptr);
        ctrl.SetRect(0, 0, 48, 200);
        ctrl.SetPageInfo(3, 1);
        const QImage img = ctrl.grab().toImage();
        int inked = 0;
        // The alpha test matters: a fully transparent pixel has a grey value of 0 and would
        // otherwise count as dark ink.
        for (int y = ctrl.GetPageRect().top(); y <= ctrl.GetPageRect().bottom(); ++y)
            for (int x = 0; x < 48; ++x)
                inked += qAlpha(img.pixel(x, y)) > 0 && qGray(img.pixel(x, y)) < 128 ? 1 : 0;
        QVERIFY(inked > 5); // the page text is there though no picture loaded
    }

    void maskClickNeedsPressThenRelease()
    {
        CMaskFrame mask;
        QObject watched;
        QSignalSpy clicks(&mask, &CMaskFrame::click);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QEvent other(QEvent::Enter);
        QVERIFY(mask.eventFilter(&watched, &release)); // swallowed, but no click
        QCOMPARE(clicks.count(), 0);
        QVERIFY(mask.eventFilter(&watched, &press));
        QVERIFY(mask.IsDown());
        QVERIFY(mask.eventFilter(&watched, &release));
        QCOMPARE(clicks.count(), 1);
        // The first release used up the press, so a second one is still swallowed but gives no
        // click.
        QVERIFY(mask.eventFilter(&watched, &release));
        QCOMPARE(clicks.count(), 1);
        QVERIFY(!mask.eventFilter(&watched, &other));
        // A null event is passed over like any event the mask does not handle.
        QVERIFY(!mask.eventFilter(&watched, nullptr));
        mask.eventFilter(&watched, &press);
        // Forgets the press, so the release after it no longer completes a click.
        mask.ResetDown();
        mask.eventFilter(&watched, &release);
        QCOMPARE(clicks.count(), 1);
    }

    void maskDarkensItsRect()
    {
        CMaskFrame mask;
        mask.resize(100, 100);
        mask.SetMaskRect(QRect(10, 10, 20, 20));
        QImage img(100, 100, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::white);
        mask.render(&img);
        // The mask covers 10..29 both ways. White is 255, so a grey below 200 at (15, 15) shows
        // the darkening, while (60, 60) lies outside and must stay white.
        QVERIFY(qGray(img.pixel(15, 15)) < 200);
        QCOMPARE(img.pixel(60, 60), QColor(Qt::white).rgb());
    }
};

QTEST_MAIN(TestPageCtrl)
#include "tst_pagectrl.moc"
