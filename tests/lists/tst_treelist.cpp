// Tree rows and the tree list: a row's level and content inset, the expand mark and the icon
// read from painted pixels, selection flipping a row and asking the source, rows found by id,
// and a tree list a person opens and closes with the keys and with taps.
#include "BaseUI/TreeItem.h"
#include "BaseUI/TreeList.h"
#include "BaseUI/TreeListDelegate.h"
#include "support/TestSupport.h"

#include <QPointer>
#include <QStylePainter>
#include <QtTest>

namespace {
const char* const EXPAND_PIC = "/phone/resource/theme/WrenImage/common/test/expand.png";
const char* const CURL_PIC = "/phone/resource/theme/WrenImage/common/test/curl.png";
const char* const ICON_PIC = "/phone/resource/theme/WrenImage/common/test/icon.png";

class CNamedRow : public CTreeItem
{
    Q_OBJECT
public:
    explicit CNamedRow(QWidget* parent = nullptr) : CTreeItem(parent) { setFixedHeight(40); }
    QString m_strName;
};

// Records what the tree list asks of its source.
class CRecordingSource : public ITreeListDelegate
{
public:
    bool OnLastPage() override { return false; }
    bool OnFirstPage() override { return false; }
    void OnLoadData(CFrameListBase*, int, int) override {}
    bool IsFrameListAttach(CFrameListBase* pList) override { return pList == m_pList; }
    void OnFrameListDetach(CFrameListBase*) override { m_pList = nullptr; }
    void OnFrameListAttach(CFrameListBase* pList) override { m_pList = pList; }
    void OnItemExpand(CTreeList*, CTreeItem* pItem) override
    {
        m_calls << QStringLiteral("expand %1").arg(pItem->GetId());
    }
    void OnItemCurl(CTreeList*, CTreeItem* pItem) override { m_calls << QStringLiteral("curl %1").arg(pItem->GetId()); }
    CFrameListBase* m_pList = nullptr;
    QStringList m_calls;
};

// A directory-like tree: named nodes, rows built from the shown ids, seven a page.
class CNamedSource : public CTreeListDelegate
{
public:
    void InitTreeData() override {}
    int add(const QString& name, int parent)
    {
        auto* node = new CTreeDataNode(GetTreeId(), parent, false);
        m_mapTreeNode[node->GetId()] = node;
        m_names[node->GetId()] = name;
        if (CTreeDataNode* p = GetTreeDataNode(parent))
            p->SetHadChildren(true);
        else
            m_vecShowId.push_back(node->GetId());
        return node->GetId();
    }
    void LoadTreeData(int nCount, int nDataIndex) override
    {
        auto* list = qobject_cast<CTreeList*>(GetFrameList());
        if (!list)
            return;
        ++m_nLoads;
        list->ClearContent(false);
        list->SetTotalDataCount(GetShowCount());
        for (int i = nDataIndex; i < GetShowCount() && i < nDataIndex + nCount; ++i) {
            CTreeDataNode* node = GetTreeDataNode(m_vecShowId[size_t(i)]);
            auto* row = new CNamedRow;
            row->SetDataIndex(i);
            row->SetId(node->GetId());
            row->SetHadChildren(node->IsHadChildren());
            row->SetExpand(node->IsExpanded());
            std::vector<int> parents;
            GetParentTreeIdSet(parents, node->GetId());
            row->SetLevel(static_cast<unsigned char>(parents.size()));
            row->m_strName = m_names.value(node->GetId());
            if (list->AddItem(row, false))
                row->SetAction(this);
            else
                row->Release();
        }
        // The row chosen last, when it is on this page; else the list's own choice.
        const int selected = list->GetIndexById(m_nSelectId);
        if (m_bSelectsAgain && selected >= 0)
            list->SetSelectedIndex(selected);
    }
    QHash<int, QString> m_names;
    bool m_bSelectsAgain = true; // false: a source that leaves the selection of the new page alone
    int m_nLoads = 0;
};

// The same tree with the library's ready rows: the text, a group's member count, an icon.
class CTextSource : public CNamedSource
{
public:
    void LoadTreeData(int nCount, int nDataIndex) override
    {
        auto* list = qobject_cast<CTreeList*>(GetFrameList());
        if (!list)
            return;
        list->ClearContent(false);
        list->SetTotalDataCount(GetShowCount());
        for (int i = nDataIndex; i < GetShowCount() && i < nDataIndex + nCount; ++i) {
            CTreeDataNode* node = GetTreeDataNode(m_vecShowId[size_t(i)]);
            auto* row = new CTreeTextItem;
            row->setFixedHeight(47);
            row->SetDataIndex(i);
            std::vector<int> parents;
            GetParentTreeIdSet(parents, node->GetId());
            row->SetNode(*node, static_cast<unsigned char>(parents.size()));
            row->SetText(m_names.value(node->GetId()));
            if (node->IsHadChildren())
                row->SetCount(m_members.value(node->GetId()));
            row->SetIcon(m_icon);
            if (list->AddItem(row, false))
                row->SetAction(this);
            else
                row->Release();
        }
        list->SetSelectedIndex(list->GetIndexById(m_nSelectId));
    }
    QHash<int, int> m_members;
    const char* m_icon = nullptr;
};

QStringList PageNames(const CTreeList& list)
{
    QStringList names;
    for (CListItem* item : list.GetListItem())
        names << static_cast<CNamedRow*>(item)->m_strName;
    return names;
}

QString SelectedName(const CTreeList& list)
{
    auto* row = static_cast<CNamedRow*>(list.GetSelectItem());
    return row ? row->m_strName : QString();
}

// A window with a tree list the way a page shows it.
struct TreeWindow {
    QWidget window;
    CTreeList* list = new CTreeList(&window);
    CNamedSource source;
    int sales = 0, support = 0, team = 0, family = 0;

    explicit TreeWindow(bool defaultSelect = false)
    {
        window.resize(560, 340);
        list->setGeometry(0, 0, 540, 336);
        list->SetMaxPageItemCount(7);
        list->SetContentPos(16, 16);
        list->SetItemSpace(1);
        list->setFocusPolicy(Qt::StrongFocus);
        // Members first, their groups after them: ids do not follow the display order.
        sales = source.add(QStringLiteral("Sales"), 0);
        support = source.add(QStringLiteral("Support"), 0);
        family = source.add(QStringLiteral("Family"), 0);
        team = source.add(QStringLiteral("Team B"), support);
        for (int i = 1; i <= 9; ++i)
            source.add(QStringLiteral("Seller %1").arg(i), sales);
        source.add(QStringLiteral("Ann"), team);
        source.add(QStringLiteral("Ben"), team);
        source.add(QStringLiteral("Helpdesk"), support);
        source.add(QStringLiteral("Mum"), family);
        source.SetFrameList(list);
        list->SetDefaultSelect(defaultSelect);
        list->RefreshData(0);
        window.show();
        list->setFocus();
    }
    ~TreeWindow() { source.SetFrameList(nullptr); }
    void key(int k) { QTest::keyClick(list, Qt::Key(k)); }
    void tap(int index)
    {
        CListItem* row = list->GetItemByIndex(index);
        QVERIFY(row);
        QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, row->rect().center());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};
} // namespace

class tst_treelist : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_root.reset(new ScopedPhoneRoot);
        QVERIFY(m_root->writeFile(QString::fromLatin1(EXPAND_PIC), SolidPng({16, 16}, Qt::red)));
        QVERIFY(m_root->writeFile(QString::fromLatin1(CURL_PIC), SolidPng({16, 16}, Qt::blue)));
        QVERIFY(m_root->writeFile(QString::fromLatin1(ICON_PIC), SolidPng({32, 32}, Qt::green)));
    }
    void cleanupTestCase() { m_root.reset(); }

    void newRowAndItsInset()
    {
        CTreeItem row;
        QCOMPARE(row.GetLevel(), (unsigned char)255);
        QCOMPARE(row.GetId(), 0);
        QCOMPARE(row.GetType(), 0x1000000);
        QVERIFY(!row.IsHadChildren());
        QVERIFY(!row.IsExpand());
        QCOMPARE(row.GetContentLeft(), 0);
        CTreeList list;
        list.SetContentPos(16, 16);
        row.SetDelegate(&list);
        QCOMPARE(row.GetContentLeft(), 16);
        QCOMPARE(row.GetLevel(), (unsigned char)255);
        // The level does not move the content.
        row.SetLevel(3);
        QCOMPARE(row.GetContentLeft(), 16);
        row.SetDelegate(nullptr);
        QCOMPARE(row.GetContentLeft(), 0);
        row.SetDelegate(&list);
        row.SetId(9);
        row.SetHadChildren(true);
        row.SetExpand(true);
        row.SetDataIndex(4);
        row.ClearContact();
        QCOMPARE(row.GetId(), 0);
        QCOMPARE(row.GetLevel(), (unsigned char)255);
        QVERIFY(!row.IsHadChildren());
        QVERIFY(!row.IsExpand());
        QCOMPARE(row.GetContentLeft(), 0);
        QCOMPARE(row.GetDataIndex(), -1);
    }

    void paintExpandAndIcon_data()
    {
        QTest::addColumn<bool>("children");
        QTest::addColumn<bool>("expanded");
        QTest::addColumn<bool>("curlPicture");
        QTest::addColumn<QColor>("mark"); // invalid: nothing drawn
        QTest::newRow("no children") << false << false << true << QColor();
        QTest::newRow("collapsed") << true << false << true << QColor(Qt::blue);
        QTest::newRow("expanded") << true << true << true << QColor(Qt::red);
        QTest::newRow("collapsed, no picture") << true << false << false << QColor();
    }
    void paintExpandAndIcon()
    {
        QFETCH(bool, children);
        QFETCH(bool, expanded);
        QFETCH(bool, curlPicture);
        QFETCH(QColor, mark);
        CTreeItem row;
        row.resize(200, 46);
        row.SetHadChildren(children);
        row.SetExpand(expanded);
        QPixmap canvas(200, 46);
        canvas.fill(Qt::white);
        QPoint pt(10, 0);
        {
            QStylePainter painter(&canvas, &row);
            row.PaintExpand(painter, pt, EXPAND_PIC, curlPicture ? CURL_PIC : nullptr);
            QCOMPARE(pt, QPoint(31, 0));
            row.PaintRawIcon(painter, pt, ICON_PIC);
            QCOMPARE(pt, QPoint(52, 0));
            row.PaintRawIcon(painter, pt, nullptr);
            QCOMPARE(pt, QPoint(73, 0));
        }
        const QImage img = canvas.toImage();
        // The mark fills (15..30, 15..30), nothing outside it.
        const QColor want = mark.isValid() ? mark : QColor(Qt::white);
        QCOMPARE(img.pixelColor(15, 15), want);
        QCOMPARE(img.pixelColor(30, 30), want);
        QCOMPARE(img.pixelColor(14, 15), QColor(Qt::white));
        QCOMPARE(img.pixelColor(31, 30), QColor(Qt::white));
        QCOMPARE(img.pixelColor(15, 31), QColor(Qt::white));
        // The icon, scaled into 16 by 16 at (36, 15); nothing for the null icon after it.
        QCOMPARE(img.pixelColor(36, 15), QColor(Qt::green));
        QCOMPARE(img.pixelColor(51, 30), QColor(Qt::green));
        QCOMPARE(img.pixelColor(52, 30), QColor(Qt::white));
        QCOMPARE(img.pixelColor(60, 20), QColor(Qt::white));
    }

    void aMissingPictureDrawsNothingAndStillAdvances()
    {
        CTreeItem row;
        row.SetHadChildren(true);
        QPixmap canvas(100, 46);
        canvas.fill(Qt::white);
        QPoint pt(0, 0);
        {
            QStylePainter painter(&canvas, &row);
            row.PaintExpand(painter, pt, EXPAND_PIC, "/phone/resource/theme/WrenImage/common/test/none.png");
            row.PaintRawIcon(painter, pt, "/phone/resource/theme/WrenImage/common/test/none.png");
        }
        QCOMPARE(pt.x(), 42);
        QImage img = canvas.toImage();
        QImage white(img.size(), img.format());
        white.fill(Qt::white);
        QCOMPARE(img, white);
    }

    void selectionFlipsTheRowAndAsksTheSource()
    {
        CTreeList list;
        CRecordingSource source;
        list.SetDelegate(&source);
        auto* group = new CTreeItem;
        group->SetId(1);
        group->SetHadChildren(true);
        auto* leaf = new CTreeItem;
        leaf->SetId(2);
        QVERIFY(list.AddItem(group));
        QVERIFY(list.AddItem(leaf));
        list.SelectByIndex(0);
        QVERIFY(group->IsExpand());
        QCOMPARE(source.m_calls, QStringList{"expand 1"});
        list.SelectByIndex(1); // no children: selected only
        QCOMPARE(source.m_calls, QStringList{"expand 1"});
        QCOMPARE(list.GetSelectIndex(), 1);
        group->SetSelect(false); // deselecting changes nothing
        QVERIFY(group->IsExpand());
        QCOMPARE(source.m_calls.size(), 1);
        list.SelectByIndex(0);
        QVERIFY(!group->IsExpand());
        QCOMPARE(source.m_calls, (QStringList{"expand 1", "curl 1"}));
        list.SetDelegate(nullptr);
    }

    void rowsById()
    {
        TreeWindow w;
        QCOMPARE(w.list->GetIndexById(w.sales), 0);
        QCOMPARE(w.list->GetItemById(w.family)->GetId(), w.family);
        w.key(Qt::Key_Down);
        w.key(Qt::Key_Return); // Sales opens: nine sellers, the page is full
        QCOMPARE(w.list->GetTotalDataCount(), 12);
        const int lastSeller = w.sales + 12;            // ids: 1..4 groups/team, sellers 5..13
        QCOMPARE(w.list->GetIndexById(lastSeller), -1); // on the second page
        QVERIFY(!w.list->GetItemById(lastSeller));
        QVERIFY(!w.list->DelItemById(lastSeller));
        QCOMPARE(w.list->GetTotalItemCount(), 7);
        QVERIFY(w.list->DelItemById(w.sales + 4));
        QCOMPARE(w.list->GetTotalItemCount(), 6);
        QCOMPARE(w.list->GetIndexById(w.sales + 4), -1);
    }

    void clicksOfAnotherListOrActionAreIgnored()
    {
        TreeWindow w;
        CTreeList other;
        auto* row = new CTreeItem;
        row->SetId(w.support);
        QVERIFY(other.AddItem(row));
        w.source.OnItemAction(&other, row, LIST_ITEM_ACTION_CLICK);
        QCOMPARE(w.source.GetSelectId(), 0);
        CListItem* sales = w.list->GetItemByIndex(0);
        w.source.OnItemAction(w.list, sales, LIST_ITEM_ACTION_DETAIL);
        w.source.OnItemAction(w.list, sales, LIST_ITEM_ACTION_CHECK);
        QCOMPARE(w.source.GetSelectId(), 0);
        QCOMPARE(w.list->GetTotalDataCount(), 3);
        // A click of the list's own row.
        w.source.OnItemAction(w.list, sales, LIST_ITEM_ACTION_CLICK);
        QCOMPARE(w.source.GetSelectId(), w.sales);
        QCOMPARE(w.source.GetSelectTreeDataNode()->GetId(), w.sales);
    }

    // What a person does: Down over the groups opens nothing; OK opens the group under the
    // selection and closes it again; a tap does the same; the page turns with Down.
    void keysOpenAndCloseGroups()
    {
        TreeWindow w;
        QCOMPARE(PageNames(*w.list), (QStringList{"Sales", "Support", "Family"}));
        QVERIFY(!w.list->GetPageCtrl()->isVisible());
        w.key(Qt::Key_Down);
        w.key(Qt::Key_Down);
        QCOMPARE(SelectedName(*w.list), QStringLiteral("Support"));
        w.key(Qt::Key_Up);
        QCOMPARE(SelectedName(*w.list), QStringLiteral("Sales"));
        QCOMPARE(w.list->GetTotalDataCount(), 3); // passing over groups opened none
        w.key(Qt::Key_Down);
        w.key(Qt::Key_Return);
        QCOMPARE(PageNames(*w.list), (QStringList{"Sales", "Support", "Team B", "Helpdesk", "Family"}));
        QCOMPARE(SelectedName(*w.list), QStringLiteral("Support"));
        auto* support = static_cast<CTreeItem*>(w.list->GetItemByIndex(1));
        QVERIFY(support->IsExpand());
        // The inner group, one level deeper.
        w.key(Qt::Key_Down);
        w.key(Qt::Key_Return);
        QCOMPARE(PageNames(*w.list), (QStringList{"Sales", "Support", "Team B", "Ann", "Ben", "Helpdesk", "Family"}));
        QCOMPARE(static_cast<CTreeItem*>(w.list->GetItemByIndex(3))->GetLevel(), (unsigned char)2);
        // Closing the outer group takes the inner one's members too; opening it shows one level.
        w.key(Qt::Key_Up);
        w.key(Qt::Key_Return);
        QCOMPARE(PageNames(*w.list), (QStringList{"Sales", "Support", "Family"}));
        w.key(Qt::Key_Return);
        QCOMPARE(PageNames(*w.list), (QStringList{"Sales", "Support", "Team B", "Helpdesk", "Family"}));
        w.key(Qt::Key_Return);
        // Sales by a tap: twelve rows on two pages.
        w.tap(0);
        QCOMPARE(w.list->GetTotalDataCount(), 12);
        QCOMPARE(SelectedName(*w.list), QStringLiteral("Sales"));
        QVERIFY(w.list->GetPageCtrl()->isVisible());
        QCOMPARE(w.list->GetPageCtrl()->GetPageText(), QStringLiteral("1/2"));
        for (int i = 0; i < 7; ++i)
            w.key(Qt::Key_Down);
        QCOMPARE(w.list->GetPageCtrl()->GetPageText(), QStringLiteral("2/2"));
        QCOMPARE(PageNames(*w.list), (QStringList{"Seller 7", "Seller 8", "Seller 9", "Support", "Family"}));
        QCOMPARE(SelectedName(*w.list), QStringLiteral("Seller 7"));
        QCOMPARE(w.list->GetTotalDataCount(), 12); // no group opened on the way
        // Support opened on the second page: the page stays.
        w.key(Qt::Key_Down);
        w.key(Qt::Key_Down);
        w.key(Qt::Key_Down);
        w.key(Qt::Key_Return);
        QCOMPARE(PageNames(*w.list),
                 (QStringList{"Seller 7", "Seller 8", "Seller 9", "Support", "Team B", "Helpdesk", "Family"}));
        QCOMPARE(w.list->GetPageCtrl()->GetPageText(), QStringLiteral("2/2"));
        // Back to Sales on the first page and closed there with a tap.
        for (int i = 0; i < 4; ++i)
            w.key(Qt::Key_Up);
        QCOMPARE(w.list->GetPageCtrl()->GetPageText(), QStringLiteral("1/2"));
        for (int i = 0; i < 6; ++i)
            w.key(Qt::Key_Up);
        QCOMPARE(SelectedName(*w.list), QStringLiteral("Sales"));
        w.tap(0);
        QCOMPARE(PageNames(*w.list), (QStringList{"Sales", "Support", "Team B", "Helpdesk", "Family"}));
        QVERIFY(!w.list->GetPageCtrl()->isVisible());
    }

    // The ready row in a list set up with nothing but its size: the selection shows (the theme's
    // pictures), the mark and the icon stand in the row's middle, the count at the right, and
    // OK opens the group as with a row of one's own.
    void readyRowShowsSelectionMarkAndCount()
    {
        QWidget window;
        window.resize(560, 340);
        auto* list = new CTreeList(&window);
        list->setGeometry(0, 0, 540, 336);
        list->SetMaxPageItemCount(7);
        list->setFocusPolicy(Qt::StrongFocus);
        CTextSource source;
        source.m_icon = ICON_PIC;
        const int sales = source.add(QStringLiteral("Sales"), 0);
        source.add(QStringLiteral("Support"), 0);
        for (int i = 1; i <= 3; ++i)
            source.add(QStringLiteral("Seller %1").arg(i), sales);
        source.m_members[sales] = 3;
        source.SetFrameList(list);
        list->RefreshData(0);
        window.show();
        list->setFocus();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        auto* first = static_cast<CTreeTextItem*>(list->GetItemByIndex(0));
        auto* second = static_cast<CTreeTextItem*>(list->GetItemByIndex(1));
        QVERIFY(first && second);
        QCOMPARE(first->accessibleName(), QStringLiteral("Sales (closed)"));
        QCOMPARE(second->accessibleName(), QStringLiteral("Support"));
        // The selection paints the row's background; the other row has none.
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->GetSelectItem(), first);
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->GetSelectItem(), second);
        const QImage shownSelected = second->grab().toImage();
        const QImage shownPlain = first->grab().toImage();
        const QPoint empty(second->width() / 2, 4);
        QVERIFY2(shownSelected.pixelColor(empty) != shownPlain.pixelColor(empty), "no selection is seen");
        QTest::keyClick(list, Qt::Key_Up);
        QCOMPARE(list->GetSelectItem(), first);

        // The icon (green) is centred in the row's height; the count is drawn at the right.
        const QImage row = first->grab().toImage();
        int top = -1, bottom = -1;
        for (int y = 0; y < row.height(); ++y)
            for (int x = 0; x < 120; ++x)
                if (row.pixelColor(x, y) == QColor(Qt::green)) {
                    if (top < 0)
                        top = y;
                    bottom = y;
                }
        QVERIFY2(top >= 0, "no icon painted");
        QVERIFY(qAbs((top + bottom + 1) / 2 - row.height() / 2) <= 1);
        auto inkAtRight = [](const QImage& img, const QColor& background) {
            for (int y = 0; y < img.height(); ++y)
                for (int x = img.width() - 40; x < img.width(); ++x)
                    if (img.pixelColor(x, y) != background)
                        return true;
            return false;
        };
        QVERIFY(inkAtRight(row, row.pixelColor(row.width() - 45, 2)));
        const QImage noCount = second->grab().toImage();
        QVERIFY(!inkAtRight(noCount, noCount.pixelColor(noCount.width() - 45, 2)));

        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(list->GetTotalDataCount(), 5);
        auto* opened = static_cast<CTreeTextItem*>(list->GetItemByIndex(0));
        QCOMPARE(opened->accessibleName(), QStringLiteral("Sales (open)"));
        QCOMPARE(static_cast<CTreeTextItem*>(list->GetItemByIndex(1))->GetText(), QStringLiteral("Seller 1"));
        QCOMPARE(static_cast<CTreeTextItem*>(list->GetItemByIndex(1))->GetLevel(), (unsigned char)1);
        source.SetFrameList(nullptr);
    }

    // The row pressed keeps the highlight after it opened or closed, by OK and by a tap, also when
    // the source builds the page without selecting anything; the next Down goes on from it.
    void pressedGroupStaysSelected_data()
    {
        QTest::addColumn<bool>("sourceSelects");
        QTest::addColumn<bool>("byTap");
        QTest::newRow("OK, source selects") << true << false;
        QTest::newRow("OK, source leaves it") << false << false;
        QTest::newRow("tap, source leaves it") << false << true;
    }
    void pressedGroupStaysSelected()
    {
        QFETCH(bool, sourceSelects);
        QFETCH(bool, byTap);
        TreeWindow w;
        w.source.m_bSelectsAgain = sourceSelects;
        w.key(Qt::Key_Down);
        w.key(Qt::Key_Down);
        QCOMPARE(SelectedName(*w.list), QStringLiteral("Support"));
        auto press = [&]() {
            if (byTap)
                w.tap(1);
            else
                w.key(Qt::Key_Return);
        };
        press();
        QCOMPARE(PageNames(*w.list), (QStringList{"Sales", "Support", "Team B", "Helpdesk", "Family"}));
        QCOMPARE(w.list->GetSelectIndex(), 1);
        QCOMPARE(SelectedName(*w.list), QStringLiteral("Support"));
        QVERIFY(w.list->GetItemByIndex(1)->IsSelected());
        press();
        QCOMPARE(PageNames(*w.list), (QStringList{"Sales", "Support", "Family"}));
        QCOMPARE(SelectedName(*w.list), QStringLiteral("Support"));
        w.key(Qt::Key_Down);
        QCOMPARE(SelectedName(*w.list), QStringLiteral("Family"));
        QCOMPARE(w.list->GetTotalDataCount(), 3); // moving on opened nothing
    }

    // A list that selects its first row by default (a directory's group list): the default
    // selection only marks the group, one load builds the page, and OK opens and closes it.
    // The default selection used to open the group, whose rebuilt page selected it again and
    // closed it, and so on inside each load until the stack ran out.
    void defaultSelectionOnlySelects()
    {
        TreeWindow w(true);
        QCOMPARE(w.source.m_nLoads, 1);
        QCOMPARE(PageNames(*w.list), (QStringList{"Sales", "Support", "Family"}));
        QCOMPARE(SelectedName(*w.list), QStringLiteral("Sales"));
        QVERIFY(!static_cast<CTreeItem*>(w.list->GetItemByIndex(0))->IsExpand());
        w.key(Qt::Key_Return);
        QCOMPARE(w.source.m_nLoads, 2);
        QCOMPARE(w.list->GetTotalDataCount(), 12);
        QCOMPARE(SelectedName(*w.list), QStringLiteral("Sales"));
        QVERIFY(static_cast<CTreeItem*>(w.list->GetItemByIndex(0))->IsExpand());
        // Each page turn is one load, and its default selection opens nothing.
        for (int i = 0; i < 7; ++i)
            w.key(Qt::Key_Down);
        QCOMPARE(w.list->GetPageCtrl()->GetPageText(), QStringLiteral("2/2"));
        QCOMPARE(SelectedName(*w.list), QStringLiteral("Seller 7"));
        QCOMPARE(w.source.m_nLoads, 3);
        QCOMPARE(w.list->GetTotalDataCount(), 12);
        for (int i = 0; i < 7; ++i)
            w.key(Qt::Key_Up);
        QCOMPARE(SelectedName(*w.list), QStringLiteral("Sales"));
        w.key(Qt::Key_Return);
        QCOMPARE(PageNames(*w.list), (QStringList{"Sales", "Support", "Family"}));
        QCOMPARE(SelectedName(*w.list), QStringLiteral("Sales"));
    }

    // A group closed by the source while a later page is on screen: the list shows the last
    // page that still has rows, not an empty one.
    void collapseFromAnEarlierPageKeepsAPageWithRows()
    {
        TreeWindow w;
        w.key(Qt::Key_Down);
        w.key(Qt::Key_Return); // Sales: 12 rows
        for (int i = 0; i < 7; ++i)
            w.key(Qt::Key_Down);
        QCOMPARE(w.list->GetPageCtrl()->GetPageText(), QStringLiteral("2/2"));
        CTreeItem sales;
        sales.SetId(w.sales);
        w.source.OnItemCurl(w.list, &sales);
        QCOMPARE(w.list->GetTotalDataCount(), 3);
        QCOMPARE(PageNames(*w.list), (QStringList{"Sales", "Support", "Family"}));
        QCOMPARE(w.source.GetPageDataIndex(), 0);
        // And the source's load: page size and page start.
        const int loads = w.source.m_nLoads;
        w.source.OnItemCurl(w.list, &sales); // already closed: nothing
        QCOMPARE(w.source.m_nLoads, loads);
    }

private:
    std::unique_ptr<ScopedPhoneRoot> m_root;
};

QTEST_MAIN(tst_treelist)
#include "tst_treelist.moc"
