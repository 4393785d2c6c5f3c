// The frame list: page control and its reading, layout with title and control, the background
// choice of rows, grid lines, titles taken and dropped, and painting with missing pictures.
#include "BaseUI/FrameList.h"
#include "BaseUI/FrameListDelegate.h"
#include "BaseUI/FrameListTitle.h"
#include "support/TestSupport.h"

#include <QPointer>
#include <QtTest>

namespace {
class CRow : public CListItem
{
public:
    explicit CRow(QWidget* parent = nullptr) : CListItem(0, parent) {}
};

class CCountSource : public CFrameListDelegate
{
public:
    explicit CCountSource(int nTotal) : m_nTotal(nTotal) {}
    void OnLoadData(CFrameListBase* pList, int nDataIndex, int nDataCount) override
    {
        pList->ClearContent(false);
        pList->SetTotalDataCount(m_nTotal);
        for (int i = nDataIndex; i < m_nTotal && i < nDataIndex + nDataCount; ++i) {
            auto* row = new CRow;
            row->SetDataIndex(i);
            pList->AddItem(row, false);
            row->SetAction(this);
        }
    }
    void OnItemAction(CFrameListBase*, CListItem*, int) override {}
    int m_nTotal;
};

const char* const TOP = "/phone/resource/theme/WrenImage/Theme1/setting_list_select_top.png";
const char* const MID = "/phone/resource/theme/WrenImage/Theme1/setting_list_select_middle.png";
const char* const BOTTOM = "/phone/resource/theme/WrenImage/Theme1/setting_list_select_bottom.png";
}

class TestFrameList : public QObject
{
    Q_OBJECT
private slots:
    void pageControlFollowsDataCount_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QString>("text");
        QTest::newRow("15 rows, first page") << 15 << 0 << true << "1/3";
        QTest::newRow("15 rows, last page") << 15 << 14 << true << "3/3";
        QTest::newRow("8 rows") << 8 << 7 << true << "2/2";
        QTest::newRow("7 rows") << 7 << 0 << false << "1/1";
        QTest::newRow("no rows") << 0 << 0 << false << "1/1";
    }
    void pageControlFollowsDataCount()
    {
        QFETCH(int, total);
        QFETCH(int, start);
        QFETCH(bool, visible);
        QFETCH(QString, text);
        CCountSource source(total);
        CFrameList list;
        list.resize(536, 336);
        list.SetMaxPageItemCount(7);
        source.SetFrameList(&list);
        list.RefreshData(start);
        CPageCtrl* ctrl = list.GetPageCtrl();
        QCOMPARE(ctrl->isVisibleTo(&list), visible);
        QCOMPARE(ctrl->GetPageText(), text);
        const int rowWidth = visible ? 536 - 48 - 2 : 536;
        for (CListItem* row : list.GetListItem())
            QCOMPARE(row->width(), rowWidth);
        if (visible)
            QCOMPARE(ctrl->geometry(), QRect(QPoint(486, 2), QPoint(533, 336 - 1 - 2)));
    }

    void pageNumberTurnsWithThePage()
    {
        CCountSource source(15);
        CFrameList list;
        list.resize(536, 336);
        source.SetFrameList(&list);
        list.RefreshData(0);
        QVERIFY(list.OnNotifyNextPage());
        QCOMPARE(list.GetPageCtrl()->GetPageText(), QStringLiteral("2/3"));
        list.OnNotifyNextPage();
        QCOMPARE(list.GetPageCtrl()->GetPageText(), QStringLiteral("3/3"));
        list.OnNotifyNextPage(); // wraps
        QCOMPARE(list.GetPageCtrl()->GetPageText(), QStringLiteral("1/3"));
        list.OnNotifyPrePage();
        QCOMPARE(list.GetPageCtrl()->GetPageText(), QStringLiteral("3/3"));
        source.m_nTotal = 7;
        list.RefreshData(0);
        QVERIFY(!list.GetPageCtrl()->isVisibleTo(&list));
        list.ClearContent(true);
        QCOMPARE(list.GetPageCtrl()->GetPageText(), QStringLiteral("1/1"));
    }

    void backgroundChoice_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("oneItemBottom");
        QTest::addColumn<bool>("allowTop");
        QTest::addColumn<QString>("expected");
        QTest::newRow("first row") << 0 << 7 << false << true << TOP;
        QTest::newRow("middle row") << 3 << 7 << false << true << MID;
        QTest::newRow("last slot of a full page") << 6 << 7 << false << true << BOTTOM;
        QTest::newRow("last row of a short page is middle") << 2 << 3 << false << true << MID;
        QTest::newRow("single row, one-item-bottom") << 0 << 1 << true << true << BOTTOM;
        QTest::newRow("single row without the flag") << 0 << 1 << false << true << TOP;
        QTest::newRow("two rows, one-item-bottom") << 0 << 2 << true << true << TOP;
        QTest::newRow("first row under a title") << 0 << 7 << false << false << MID;
        QTest::newRow("single row under a title, one-item-bottom") << 0 << 1 << true << false << BOTTOM;
        QTest::newRow("not on the page") << -1 << 7 << false << true << MID;
    }
    void backgroundChoice()
    {
        QFETCH(int, index);
        QFETCH(int, rows);
        QFETCH(bool, oneItemBottom);
        QFETCH(bool, allowTop);
        QFETCH(QString, expected);
        const FrameListBgSet set{TOP, MID, BOTTOM};
        QCOMPARE(QString::fromStdString(FrameList_ChooseBg(set, index, rows, 7, oneItemBottom, allowTop)), expected);
    }

    void listBackgroundsWithTitleAndOneItem()
    {
        CCountSource source(1);
        CFrameList list;
        list.resize(536, 336);
        list.SetItemClickBG(TOP, MID, BOTTOM);
        list.SetOneItemBGBottom(true);
        source.SetFrameList(&list);
        list.RefreshData(0);
        QCOMPARE(list.GetClickBg(0), std::string(BOTTOM)); // single row: bottom

        source.m_nTotal = 2;
        list.RefreshData(0);
        QCOMPARE(list.GetClickBg(0), std::string(TOP));
        QCOMPARE(list.GetPaintClickBg(0), std::string(TOP));

        list.SetFrameListTitle(new CFrameTipTitle(&list));
        QCOMPARE(list.GetClickBg(0), std::string(TOP));      // the rows' answer keeps the top
        QCOMPARE(list.GetPaintClickBg(0), std::string(MID)); // the list's painting does not

        list.SetItemClickBG(nullptr);
        QCOMPARE(list.GetClickBgSet().strTop, std::string());
        QCOMPARE(list.GetClickBgSet().strMid, std::string());
        list.SetItemSelectBG(MID);
        QCOMPARE(list.GetSelectBgSet().strMid, std::string(MID));
        QCOMPARE(list.GetSelectBgSet().strBottom, std::string());
    }

    // Drawn lines, read back from the painted list: none under the last slot of a full page,
    // one under the last row of a short page, and under the title.
    void gridLinesOnThePaintedList()
    {
        ScopedPhoneRoot root(false, true); // no pictures at all: the lines must still come
        CCountSource source(10);
        CFrameList list;
        list.resize(300, 7 * 40);
        list.SetGridLine(true, false);
        list.SetGridLineColor(QColor(255, 0, 0));
        list.SetLinePosY(0);
        list.SetItemClickBG(MID);
        source.SetFrameList(&list);
        list.SetPageCtrlFontSize(14, 50);
        list.RefreshData(0);
        auto lineBelow = [&](int index) {
            const QImage img = list.grab().toImage();
            const CListItem* row = list.GetItemByIndex(index);
            return img.pixelColor(100, row->geometry().bottom()) == QColor(255, 0, 0);
        };
        QVERIFY(lineBelow(0));
        QVERIFY(lineBelow(5));
        QVERIFY(!lineBelow(6)); // last slot of a full page
        QVERIFY(!list.HasGridLineBelow(6));
        list.OnNextPage();
        QCOMPARE(list.GetTotalItemCount(), 3);
        QVERIFY(lineBelow(2)); // last row of a short page
        list.SetOnlyTitleLine(true);
        QVERIFY(!lineBelow(0));

        auto* title = new CFrameTipTitle(&list);
        list.SetFrameListTitle(title);
        const QImage img = list.grab().toImage();
        QCOMPARE(img.pixelColor(100, title->geometry().bottom()), QColor(255, 0, 0));
        QCOMPARE(list.GetItemByIndex(0)->y(), 55);
    }

    void titleIsTakenAndDroppedSafely()
    {
        CFrameList list;
        list.resize(536, 336);
        list.SetItemSpace(1);
        QPointer<CFrameListTitle> first = new CFrameSelectTitle(nullptr);
        list.SetFrameListTitle(first);
        QCOMPARE(first->parentWidget(), &list);
        QCOMPARE(first->geometry(), QRect(0, 0, 536, 55));
        list.SetFrameListTitle(first); // the same title again must survive
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first);
        QCOMPARE(list.GetFrameListTitle(), first.data());

        QPointer<CFrameListTitle> second = new CFrameTipTitle(&list);
        list.SetFrameListTitle(second);
        QVERIFY(!first->parentWidget());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!first);

        list.SetCustomTitleLine(true);
        auto* row = new CRow;
        list.AddItem(row, true);
        QCOMPARE(row->y(), 56); // one item space below the title

        delete second.data(); // deleted behind the list's back
        QVERIFY(!list.GetFrameListTitle());
        list.AdjustChildWidget();
        QCOMPARE(row->y(), 0);
        list.SetFrameListTitle(nullptr);
    }

    void resetActionDropsTitleAndRowSinks()
    {
        struct CTitleSink : IFrameTitleAction {
            void OnTitleAction(QObject*, CFrameListTitle*, int) override {}
        } sink;
        CCountSource source(3);
        CFrameList list;
        auto* title = new CFrameSelectTitle(&list, &sink);
        list.SetFrameListTitle(title);
        source.SetFrameList(&list);
        list.RefreshData(0);
        QVERIFY(list.GetItemByIndex(0)->GetAction());
        list.ResetAction();
        QVERIFY(!title->GetAction());
        QVERIFY(!list.GetItemByIndex(0)->GetAction());
    }

    void pressedAndSelectedBackgroundsArePainted()
    {
        CCountSource source(3);
        CFrameList list;
        list.resize(300, 7 * 40);
        const QString pic = QStringLiteral("/phone/resource/theme/WrenImage/Theme1/list_item_click_bg.png");
        list.SetItemClickBG(pic.toUtf8().constData());
        list.SetItemSelectBG(pic.toUtf8().constData());
        source.SetFrameList(&list);
        list.RefreshData(0);
        const QImage before = list.grab().toImage();
        CListItem* row = list.GetItemByIndex(1);
        QTest::mousePress(row, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        const QImage pressed = list.grab().toImage();
        const QPoint inRow(150, row->geometry().center().y());
        QVERIFY(pressed.pixelColor(inRow) != before.pixelColor(inRow));
        row->SetNeedDrawClickBG(false);
        QCOMPARE(list.grab().toImage().pixelColor(inRow), before.pixelColor(inRow));
        QTest::mouseRelease(row, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        list.SelectByIndex(1);
        QVERIFY(list.grab().toImage().pixelColor(inRow) != before.pixelColor(inRow));
    }

    // The selected background stands on the row, not under the page control beside it.
    void selectedBackgroundStopsAtThePageControl()
    {
        ScopedPhoneRoot root(false);
        root.writeFile(QString::fromLatin1(MID), SolidPng(QSize(20, 20), QColor(250, 10, 10)));
        CCountSource source(15);
        CFrameList list;
        list.resize(536, 7 * 47);
        list.SetMaxPageItemCount(7);
        list.SetItemSelectBG(MID);
        source.SetFrameList(&list);
        list.RefreshData(0);
        CPageCtrl* ctrl = list.GetPageCtrl();
        QVERIFY(ctrl->isVisibleTo(&list));
        list.SelectByIndex(3);
        const QImage img = list.grab().toImage();
        const int y = list.GetItemByIndex(3)->geometry().center().y();
        QCOMPARE(img.pixelColor(ctrl->geometry().left() - 1, y), QColor(250, 10, 10));
        // The control's own pictures are missing here: what shows through it, and the margin beside
        // it, is no selection.
        for (int x : {ctrl->geometry().left(), ctrl->geometry().center().x(), 535})
            QVERIFY2(img.pixelColor(x, y) != QColor(250, 10, 10), qPrintable(QString::number(x)));
    }

    // The total shrinks under the shown page without a reload: the control never reads past its count.
    void shrinkingTotalWithoutReload()
    {
        CCountSource source(15);
        CFrameList list;
        list.resize(536, 336);
        list.SetMaxPageItemCount(7);
        source.SetFrameList(&list);
        list.RefreshData(14);
        QCOMPARE(list.GetPageCtrl()->GetPageText(), QStringLiteral("3/3"));
        list.SetTotalDataCount(8);
        QCOMPARE(list.GetPageCtrl()->GetPageText(), QStringLiteral("2/2"));
        QVERIFY(list.GetPageCtrl()->GetPageNo() < list.GetPageCtrl()->GetPageCount());
    }
};

QTEST_MAIN(TestFrameList)
#include "tst_framelist.moc"
