/*
 * Drives a CPopMenu the way a user and its owner would, and checks its action list, size, window
 * mask, key handling and signals. The interactive cases build a menu, add actions with fill, open
 * it with showMenu and then send keys, mouse events or slot calls. A Recorder attached once the
 * menu is open notes the order of the signals: choosing an action gives hide and then the action,
 * while another way of closing gives one cancel. The pixel figures rest on the style set in
 * initTestCase, and the log checks on a log emptied before each test.
 */
#include "BaseUI/PopMenu.h"
#include "BaseUI/VireoStyle.h"
#include "AppLog.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
// Q_OBJECT is needed because the menu's Connect takes the slot as a SLOT string, which Qt looks up
// by name at run time. Repeated names are kept, so two calls show as two entries.
struct Receiver : QObject {
    Q_OBJECT
public:
    QStringList names;
public slots:
    void onAction(const QString& name) { names << name; }
};

// Records the order of the menu's signals.
struct Recorder {
    QStringList events;
    // The lambdas hold this, so a recorder has to stay at its address while the menu can still
    // emit; a copy would receive nothing.
    explicit Recorder(CPopMenu& menu)
    {
        QObject::connect(&menu, &CPopMenu::ActionTrigger,
                         [this](const QString& s) { events << QStringLiteral("action:") + s; });
        QObject::connect(&menu, &CPopMenu::CanceleTriggered, [this] { events << QStringLiteral("cancel"); });
        QObject::connect(&menu, &CPopMenu::MenuHide, [this] { events << QStringLiteral("hide"); });
    }
};

// The action named a gets the text "a text", so a check against the plain name cannot pass by
// reading the text instead.
void fill(CPopMenu& menu, const QStringList& names)
{
    for (const QString& n : names)
        QVERIFY(menu.AddAction(n + QStringLiteral(" text"), n));
}

// Waits until the window is exposed, because the geometry, the mask and the simulated input of the
// callers count on a menu that is really on the screen.
void showMenu(CPopMenu& menu)
{
    menu.popup(QPoint(100, 100));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
}
}

class TestPopMenu : public QObject
{
    Q_OBJECT
private slots:
    // As on the phone: the themed style gives the rows their 36 pixels.
    void initTestCase() { QApplication::setStyle(new qVireoStyle); }
    // Runs before each test function, so a log line left by an earlier test cannot satisfy a later
    // HostLog_Contains.
    void init() { HostLog_Clear(); }

    void addAndRemove()
    {
        CPopMenu menu;
        QVERIFY(menu.AddAction(QStringLiteral("Delete"), QStringLiteral("delete")));
        // The name is the key, not the text: a new text under a known name is refused, and the
        // checks below show that the first action stays as it was.
        QVERIFY(!menu.AddAction(QStringLiteral("Delete again"), QStringLiteral("delete")));
        QVERIFY(HostLog_Contains(QStringLiteral("50:4:Action(delete) already exist")));
        QCOMPARE(menu.actions().size(), 1);
        QCOMPARE(menu.actions().first()->data().toString(), QStringLiteral("delete"));
        QCOMPARE(menu.actions().first()->text(), QStringLiteral("Delete"));
        QCOMPARE(menu.actions().first()->parent(), &menu);
        HostLog_Clear();
        // An empty name is refused with the same message as a duplicate, although no action has
        // that name.
        QVERIFY(!menu.AddAction(QStringLiteral("Nothing"), QString()));
        QVERIFY(HostLog_Contains(QStringLiteral("50:4:Action() already exist")));

        HostLog_Clear();
        // Taken before the failed removal, to show that an unknown name leaves the layout alone.
        const QSize before = menu.sizeHint();
        QVERIFY(!menu.RemoveAction(QStringLiteral("absent")));
        QVERIFY(HostLog_Contains(QStringLiteral("50:4:Action(absent) no exist")));
        QCOMPARE(menu.sizeHint(), before);
        QVERIFY(!menu.SetActionVisible(QStringLiteral("absent"), false));

        // A QPointer turns null when its object is destroyed, which tells apart an action taken
        // off the menu from one already deleted.
        QPointer<QAction> action = menu.actions().first();
        QVERIFY(menu.RemoveAction(QStringLiteral("delete")));
        QVERIFY(menu.actions().isEmpty());
        QVERIFY(action); // deleted later, through the event loop
        QTRY_VERIFY(!action);
        // Without actions the height falls to 0 while the width stays 240.
        QCOMPARE(menu.sizeHint(), QSize(240, 0));
    }

    void defaultAction()
    {
        CPopMenu menu;
        fill(menu, {QStringLiteral("a"), QStringLiteral("b")});
        QCOMPARE(menu.defaultAction()->data().toString(), QStringLiteral("a"));
        QVERIFY(menu.ClearActions());
        QVERIFY(menu.actions().isEmpty());
        // The first action added after a clear becomes the default again; a menu that remembered
        // having had a default would fail here.
        fill(menu, {QStringLiteral("c"), QStringLiteral("d")});
        QCOMPARE(menu.defaultAction()->data().toString(), QStringLiteral("c"));
    }

    // A hidden action has no row: the menu is as high as its visible actions, without an empty strip.
    void sizeHintCountsVisibleActions()
    {
        CPopMenu menu;
        fill(menu, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        QVERIFY(menu.SetActionVisible(QStringLiteral("b"), false));
        QVERIFY(!menu.actions().at(1)->isVisible());
        // Two visible rows of 36 pixels make 72; with b back, three make 108. The hidden action
        // keeps its place in actions(), so index 1 is still b.
        QCOMPARE(menu.sizeHint(), QSize(240, 72));
        QVERIFY(menu.SetActionVisible(QStringLiteral("b"), true));
        QCOMPARE(menu.sizeHint(), QSize(240, 108));
    }

    // The outline is the background picture's, fitted to the menu as shown: every row inside it,
    // rounded corners at the bottom as at the top, for a short menu and one of more than ten rows.
    void outlineFitsTheRows_data()
    {
        QTest::addColumn<int>("count");
        // Index of the action hidden before the menu opens, or -1 for none.
        QTest::addColumn<int>("hidden");
        QTest::newRow("three") << 3 << -1;
        QTest::newRow("twelve") << 12 << -1;
        QTest::newRow("four, one hidden") << 4 << 2;
    }
    void outlineFitsTheRows()
    {
        QFETCH(int, count);
        QFETCH(int, hidden);
        CPopMenu menu;
        QStringList names;
        for (int i = 0; i < count; ++i)
            names << QStringLiteral("n%1").arg(i);
        fill(menu, names);
        if (hidden >= 0)
            QVERIFY(menu.SetActionVisible(names.at(hidden), false));
        showMenu(menu);
        // Four actions with one hidden leave 3 rows, so h is 108, the same as for three plain
        // actions; twelve give 432.
        const int rows = count - (hidden >= 0 ? 1 : 0);
        const int h = 36 * rows;
        QCOMPARE(menu.size(), QSize(240, h));
        const QRegion mask = menu.mask();
        QCOMPARE(mask.boundingRect(), menu.rect());
        // Pixel coordinates end one short of the size: with h at 108 the bottom corners are (0,
        // 107) and (239, 107).
        for (const QPoint corner : {QPoint(0, 0), QPoint(239, 0), QPoint(0, h - 1), QPoint(239, h - 1)})
            QVERIFY2(!mask.contains(corner), qPrintable(QStringLiteral("%1,%2").arg(corner.x()).arg(corner.y())));
        // The middles of the bottom and left edges belong to the shape, so it is the corners that
        // are cut and not a whole border line.
        QVERIFY(mask.contains(QPoint(120, h - 1)));
        QVERIFY(mask.contains(QPoint(0, h / 2)));
        // The last visible row ends at the bottom edge: nothing is cut, no strip is left empty.
        const QAction* last = menu.actions().at(hidden == count - 1 ? count - 2 : count - 1);
        // QRect::bottom() is the last row inside the rectangle, hence h - 1. The cast is there
        // because actionGeometry takes a non-const pointer.
        QCOMPARE(menu.actionGeometry(const_cast<QAction*>(last)).bottom(), h - 1);
        // Hiding a row while shown shrinks the menu and its outline with it.
        QVERIFY(menu.SetActionVisible(names.at(0), false));
        // The new height may arrive through the event loop, so it is waited for, and the mask is
        // compared after that. Three rows go from 108 to 72.
        QTRY_COMPARE(menu.height(), h - 36);
        QCOMPARE(menu.mask().boundingRect(), menu.rect());
        menu.hide();
    }

    void shapeMaskOfAPicture()
    {
        // A 20 by 20 picture whose corner pixels are clear.
        QImage picture(20, 20, QImage::Format_ARGB32);
        // Qt::white is fully opaque, so the four pixels cleared below are the only ones outside
        // the shape.
        picture.fill(Qt::white);
        for (const QPoint p : {QPoint(0, 0), QPoint(19, 0), QPoint(0, 19), QPoint(19, 19)})
            picture.setPixel(p, qRgba(0, 0, 0, 0));
        // One size is shorter than the picture, one taller and one smaller both ways. The far
        // corners must be clear in all of them, so cropping the picture at its top left would
        // fail.
        for (const QSize size : {QSize(20, 8), QSize(20, 50), QSize(7, 7)}) {
            const QRegion shape(PopMenu_ShapeMask(picture, size));
            QCOMPARE(shape.boundingRect(), QRect(QPoint(0, 0), size));
            QVERIFY(!shape.contains(QPoint(0, size.height() - 1)));
            QVERIFY(!shape.contains(QPoint(size.width() - 1, 0)));
            // The pixel next to the corner is solid, so the clear corner keeps its width of one
            // pixel and is not stretched with the size.
            QVERIFY(shape.contains(QPoint(1, size.height() - 1)));
        }
        QVERIFY(PopMenu_ShapeMask(QImage(), QSize(10, 10)).isNull());
        QVERIFY(PopMenu_ShapeMask(picture, QSize(0, 10)).isNull());
    }

    void returnKey_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<bool>("visibleAfter");
        QTest::addColumn<int>("key");
        for (int key : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
            const char* name = key == Qt::Key_Return ? "return" : "enter";
            QTest::newRow(qPrintable(QStringLiteral("%1, no active action").arg(QLatin1String(name))))
                << QString() << QStringList() << true << key;
            // The hide is expected before the action: whoever handles the action finds the menu
            // already closed.
            QTest::newRow(qPrintable(QStringLiteral("%1, active action").arg(QLatin1String(name))))
                << QStringLiteral("b") << QStringList{QStringLiteral("hide"), QStringLiteral("action:b")} << false
                << key;
        }
    }
    void returnKey()
    {
        QFETCH(QString, focus);
        QFETCH(QStringList, events);
        QFETCH(bool, visibleAfter);
        QFETCH(int, key);
        CPopMenu menu;
        fill(menu, {QStringLiteral("a"), QStringLiteral("b")});
        showMenu(menu);
        // Starts from no active action whatever popup did, so that the rows with an empty focus
        // name really test a key press with nothing selected.
        menu.setActiveAction(nullptr);
        menu.SetFocusAction(focus);
        // Attached after opening, so that signals sent while the menu is being shown do not count.
        Recorder rec(menu);
        QTest::keyClick(&menu, Qt::Key(key));
        QCOMPARE(rec.events, events);
        QCOMPARE(menu.isVisible(), visibleAfter);
        // A later hide by the owner still counts as cancel when nothing was chosen.
        menu.hide();
        // If the key left the menu open, this hide is a real close and gives one cancel. If an
        // action was chosen the menu is hidden already, and no cancel may follow.
        QCOMPARE(rec.events.count(QStringLiteral("cancel")), visibleAfter ? 1 : 0);
    }

    void otherClosesCancel_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("escape") << 0;
        QTest::newRow("owner hides it") << 1;
        QTest::newRow("cancel soft key") << 2;
        QTest::newRow("tap outside") << 3;
    }
    void otherClosesCancel()
    {
        QFETCH(int, how);
        CPopMenu menu;
        fill(menu, {QStringLiteral("a"), QStringLiteral("b")});
        showMenu(menu);
        // With an action active, the test also shows that a selected row is not taken for a choice
        // when the menu closes.
        menu.FocusFirstAction();
        QCOMPARE(menu.activeAction()->data().toString(), QStringLiteral("a"));
        Recorder rec(menu);
        if (how == 0)
            QTest::keyClick(&menu, Qt::Key_Escape);
        else if (how == 1)
            menu.setVisible(false);
        else if (how == 2)
            QVERIFY(QMetaObject::invokeMethod(&menu, "OnCancelTriggered"));
        else
            QTest::mouseClick(&menu, Qt::LeftButton, Qt::NoModifier, QPoint(menu.width() + 50, menu.height() + 50));
        QTRY_VERIFY(!menu.isVisible());
        // Exactly one cancel, and no action.
        QCOMPARE(rec.events, QStringList{QStringLiteral("cancel")});
    }

    // A tap on an action chooses it, as OK does: no cancel before the action.
    void tapOnActionChooses()
    {
        CPopMenu menu;
        fill(menu, {QStringLiteral("a"), QStringLiteral("b")});
        showMenu(menu);
        Recorder rec(menu);
        // Row b is the second one, 36 pixels down, so its centre cannot be mistaken for a.
        const QPoint at = menu.actionGeometry(menu.actions().at(1)).center();
        QTest::mousePress(&menu, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(&menu, Qt::LeftButton, Qt::NoModifier, at);
        QCOMPARE(rec.events, (QStringList{QStringLiteral("hide"), QStringLiteral("action:b")}));
        QVERIFY(!menu.isVisible());
    }

    void okSoftKeySlot()
    {
        CPopMenu menu;
        fill(menu, {QStringLiteral("a")});
        showMenu(menu);
        menu.SetFocusAction(QStringLiteral("a"));
        Recorder rec(menu);
        QVERIFY(QMetaObject::invokeMethod(&menu, "OnOkTriggered"));
        QCOMPARE(rec.events, (QStringList{QStringLiteral("hide"), QStringLiteral("action:a")}));
        // Shown again: a close is a cancel again.
        rec.events.clear();
        // The earlier choice must be forgotten on reopening, or this close would be taken for part
        // of a choice and send no cancel.
        showMenu(menu);
        menu.hide();
        QCOMPARE(rec.events, QStringList{QStringLiteral("cancel")});
    }

    void softKeys()
    {
        CPopMenu menu;
        // Starts with six entries and old values in entry 1, to show that the call cuts the list
        // to four and empties the unused keys instead of leaving them untouched.
        std::vector<CSoftKeyBarData> keys(6);
        keys[1].m_strSoftkeyAction = "stale";
        keys[1].m_pReceiver = &menu;
        menu.GetSoftKeyData(keys);
        QCOMPARE(keys.size(), size_t(4));
        QCOMPARE(keys[0].m_strSoftkeyAction, std::string("Cancel"));
        QCOMPARE(keys[0].m_strSoftkeyTitle, QStringLiteral("Cancel"));
        // The leading 1 is what Qt's SLOT macro puts before a signature; a string connection needs
        // it.
        QCOMPARE(keys[0].m_strSlotName, std::string("1OnCancelTriggered()"));
        QCOMPARE(keys[0].m_pReceiver, &menu);
        for (int i : {1, 2}) {
            QVERIFY(keys[i].m_strSoftkeyAction.empty());
            QVERIFY(keys[i].m_strSoftkeyTitle.isEmpty());
            QVERIFY(keys[i].m_strSlotName.empty());
            QVERIFY(!keys[i].m_pReceiver);
        }
        QCOMPARE(keys[3].m_strSoftkeyAction, std::string("OK"));
        QCOMPARE(keys[3].m_strSoftkeyTitle, QStringLiteral("OK"));
        QCOMPARE(keys[3].m_strSlotName, std::string("1OnOkTriggered()"));
        QCOMPARE(keys[3].m_pReceiver, &menu);
        // The slot names are real slots of the menu, in the SLOT form the main window connects.
        QVERIFY(menu.metaObject()->indexOfSlot(QMetaObject::normalizedSignature(keys[0].m_strSlotName.c_str() + 1)) >=
                0);
        QVERIFY(menu.metaObject()->indexOfSlot(QMetaObject::normalizedSignature(keys[3].m_strSlotName.c_str() + 1)) >=
                0);
    }

    void connectReceiver()
    {
        CPopMenu menu;
        Receiver r;
        QVERIFY(!menu.Connect(nullptr, SLOT(onAction(QString))));
        QVERIFY(!menu.Connect(&r, nullptr));
        QVERIFY(menu.Connect(&r, SLOT(onAction(QString))));
        QVERIFY(menu.Connect(&r, SLOT(onAction(QString))));
        fill(menu, {QStringLiteral("x")});
        // trigger() works without the menu being shown, and the receiver gets the action's name,
        // not its text.
        menu.actions().first()->trigger();
        // Earlier connections stay: two connections, two calls.
        QCOMPARE(r.names, (QStringList{QStringLiteral("x"), QStringLiteral("x")}));
    }
};

// The moc output is included after the classes because their Q_OBJECT declarations stand in a
// source file, not in a header.
QTEST_MAIN(TestPopMenu)
#include "tst_popmenu.moc"
