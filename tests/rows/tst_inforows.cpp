// Info and menu rows: the class-wide fonts, the icon fallbacks, the contact row's edit mode,
// check marks and detail button under real touches, and the menu row's arrow.
#include "BaseUI/ContactBaseItem.h"
#include "BaseUI/MenuListItem.h"
#include "BaseUI/SimpleInfoListItem.h"
#include "support/SettingRowFixture.h"
#include "ImageManager.h"

#include <QPainter>
#include <QtTest>

namespace {
// Records what the rows report.
class CActionLog : public IListItemAction
{
public:
    // Stores the action code and ignores the list and row, so a test compares the exact codes in
    // the order they came.
    void OnItemAction(CFrameListBase*, CListItem*, int nAction) override { actions << nAction; }
    QList<int> actions;
};

// The content inset of a list that also records selection changes, in order.
class CSelectLog : public CInsetList
{
public:
    void OnSelectChange(CListItem* pItem, bool bSelect) override
    {
        // Noted before the base class handles the change, so the order stays that of the calls
        // even if the handling reports another one.
        changes << bSelect;
        CInsetList::OnSelectChange(pItem, bSelect);
    }
    QList<bool> changes;
};

// Counts the paint events a widget gets.
class CPaintCount : public QObject
{
public:
    // Counting starts with construction, so make the counter after the paints that showing the
    // widget causes have been processed. Qt drops the filter by itself when the counter is
    // destroyed.
    explicit CPaintCount(QWidget* w) { w->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++count;
        // Returning false passes the event on, so the widget still paints while it is counted.
        return false;
    }
    int count = 0;
};

// Press and release go straight to w, at the same point in its own coordinates. Tests that release
// somewhere else send the two events themselves.
void tap(QWidget* w, const QPoint& p)
{
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, p);
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, p);
}

QImage grabRow(QWidget* row)
{
    // The same format as scaledPicture returns. QImage comparison also looks at the format, so
    // without the conversion equal pixels could still compare as different.
    return row->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The picture as a row draws it scaled into a rectangle of that size, on the white page.
QImage scaledPicture(const char* path, const QSize& size)
{
    QImage img(size, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, and transparent parts of the picture must show the
    // page's white, so the fill comes before the drawing.
    img.fill(Qt::white);
    QPainter p(&img);
    const QPixmap px = GetThemeManager()->GetPixmap(path);
    // A picture that does not load gives a null image, which equals no grabbed rectangle. A
    // missing file therefore fails the comparison instead of passing as plain white.
    if (px.isNull())
        return QImage();
    p.drawPixmap(QRect(QPoint(0, 0), size), px);
    p.end();
    return img;
}

// Rows are created with new as children of page, which deletes them when it goes out of scope.
// Whatever a row is given a pointer to has to outlive the page or be detached first.
struct WhitePage {
    QWidget page;
    WhitePage()
    {
        QPalette pal = page.palette();
        pal.setColor(QPalette::Window, Qt::white);
        page.setPalette(pal);
        page.setAutoFillBackground(true);
        page.resize(500, 60);
    }
};
}

// Qt Test runs the private slots in the order they are declared, and a slot with a _data partner
// once for each table row. The class-wide fonts carry over from one slot to the next, so a slot
// that changes them has to put them back.
class tst_inforows : public QObject
{
    Q_OBJECT
private slots:
    // Runs first: the fonts are made by the first row ever made, and later rows leave them.
    void classFontsMadeOnce()
    {
        CSimpleInfoListItem first;
        QCOMPARE(CSimpleInfoListItem::GetTitleFont().pixelSize(), 16);
        QCOMPARE(CSimpleInfoListItem::GetTitleFont().weight(), int(QFont::Bold));
        QCOMPARE(CSimpleInfoListItem::GetInfoFont().pixelSize(), 14);
        QCOMPARE(CSimpleInfoListItem::GetInfoFont().weight(), int(QFont::Normal));
        // The flag decides the weight, whatever weight is passed.
        CSimpleInfoListItem::SetTitleFontSize(18, 50, true);
        // On Qt 5's scale 50 is normal and 75 is bold, so both calls pass a weight that
        // contradicts the flag: 50 with true must still give bold, and 75 with false must give
        // normal.
        QCOMPARE(CSimpleInfoListItem::GetTitleFont().weight(), int(QFont::Bold));
        CSimpleInfoListItem::SetInfoFontSize(12, 75, false);
        QCOMPARE(CSimpleInfoListItem::GetInfoFont().weight(), int(QFont::Normal));
        // The sizes 18 and 12 set above must survive this construction. A constructor that made
        // the fonts again would bring back 16 and 14.
        CContactBaseItem later;
        QCOMPARE(CSimpleInfoListItem::GetTitleFont().pixelSize(), 18);
        QCOMPARE(CSimpleInfoListItem::GetInfoFont().pixelSize(), 12);
        // Back to the sizes and weights found at the start, because the later slots paint with the
        // same fonts.
        CSimpleInfoListItem::SetTitleFontSize(16, 75, true);
        CSimpleInfoListItem::SetInfoFontSize(14, 50, false);
    }

    void typeWordsAndGeometry()
    {
        CSimpleInfoListItem info;
        CContactBaseItem contact;
        CMenuListItem menu;
        CIconMenuListItem iconMenu;
        // The top byte is the row family and the next one the kind within it: 0x03000000 plus
        // 0x010000 gives the contact row's 0x03010000. Written as literals, so that renumbering a
        // type fails here.
        QCOMPARE(info.GetType(), 0x03000000);
        QCOMPARE(contact.GetType(), 0x03010000);
        QCOMPARE(CContactBaseItem::GetContactBaseItemType(), 0x03010000);
        QCOMPARE(menu.GetType(), 0x02000000);
        QCOMPARE(iconMenu.GetType(), 0x02010000);
        QCOMPARE(CIconMenuListItem::GetIconMenuListItemType(), 0x02010000);
        // The casts give the braced list one common element type; four different pointer types
        // could not be deduced.
        for (QWidget* w : {static_cast<QWidget*>(&info), static_cast<QWidget*>(&contact), static_cast<QWidget*>(&menu),
                           static_cast<QWidget*>(&iconMenu)})
            QCOMPARE(w->geometry(), QRect(0, 0, 0, 55));
        // The list sizes the row; the buttons follow the width.
        contact.resize(500, 55);
        // Qt holds back the resize event of a widget that is not shown, so the layout is asked for
        // by hand.
        contact.Relayout();
        // At width 500 the button starts at 500 - 73 = 427 and is 72 wide, so its last column is
        // 498 and one pixel stays free at the right. Height 53 from y = 1 leaves one pixel above
        // and one below in the 55-pixel row.
        QCOMPARE(contact.GetDetailRect(), QRect(427, 1, 72, 53));
        menu.resize(500, 55);
        menu.Relayout();
        // Both corners are inclusive: columns 445 to 483 are 39 pixels and leave 16 free at the
        // right, and rows 8 to 46 leave 8 above and 8 below.
        QCOMPARE(menu.GetEnterRect(), QRect(QPoint(445, 8), QPoint(483, 46)));
    }

    void texts()
    {
        CContactBaseItem row;
        row.SetTitle(std::string("Zoë"));
        row.SetInfo(std::string("0301"));
        row.SetIcon("/config/contacts/photo/1.png");
        row.SetId(12);
        row.SetEdit(true);
        row.SetChecked(true);
        // The ë is two bytes in UTF-8, so this also shows that the byte string is read as UTF-8
        // and not byte by byte as Latin-1.
        QCOMPARE(row.GetTitle(), QStringLiteral("Zoë"));
        QCOMPARE(row.GetInfo(), QStringLiteral("0301"));
        row.ClearContent();
        QVERIFY(row.GetTitle().isEmpty() && row.GetInfo().isEmpty() && row.GetIcon().empty());
        // The detail button was never turned on here, so its check shows that leaving edit mode
        // through ClearContent does not bring it up.
        QVERIFY(!row.IsEdit() && !row.IsChecked() && !row.IsDetail());
        QCOMPARE(row.GetId(), 0);

        CIconMenuListItem menu;
        menu.SetMenu(std::string("Groups"));
        menu.SetIconPath("/a.png");
        menu.SetId(3);
        QCOMPARE(menu.GetMenu(), QStringLiteral("Groups"));
        menu.ClearContent();
        QVERIFY(menu.GetMenu().isEmpty() && menu.GetIconPath().empty());
    }

    // Theme manager, then image manager, then the default; no default: no icon.
    void iconFallback_data()
    {
        // The column shown holds the path whose picture LoadIcon must return, and an empty one
        // stands for a null pixmap. The missing file and the empty path are each tried with and
        // without a default.
        QTest::addColumn<QString>("icon");
        QTest::addColumn<bool>("withDefault");
        QTest::addColumn<QString>("shown");
        const QString photo = QStringLiteral("/phone/resource/theme/WrenImage/common/menu/Directory.png");
        const QString def = QString::fromLatin1(CONTACT_ITEM_DEFAULT_PHOTO);
        QTest::newRow("loads") << photo << true << photo;
        QTest::newRow("missing file, default") << QStringLiteral("/config/contacts/photo/none.png") << true << def;
        QTest::newRow("missing file, no default")
            << QStringLiteral("/config/contacts/photo/none.png") << false << QString();
        QTest::newRow("no icon, default") << QString() << true << def;
        QTest::newRow("no icon, no default") << QString() << false << QString();
    }
    void iconFallback()
    {
        QFETCH(QString, icon);
        QFETCH(bool, withDefault);
        QFETCH(QString, shown);
        WhitePage page;
        auto* row = new CContactBaseItem(&page.page);
        row->setGeometry(0, 0, 500, 55);
        row->SetIcon(icon.toStdString());
        const QPixmap loaded = row->LoadIcon(withDefault ? CONTACT_ITEM_DEFAULT_PHOTO : nullptr);
        if (shown.isEmpty()) {
            QVERIFY(loaded.isNull());
        } else {
            // Compared as images, because QPixmap offers no comparison by content.
            QCOMPARE(loaded.toImage(), GetThemeManager()->GetPixmap(shown.toUtf8().constData()).toImage());
        }
        // The contact row paints with the default photo: the square at (0, 7) shows it.
        auto* info = new CSimpleInfoListItem(&page.page);
        // Both rows lie at the same place, but grab paints one widget with its children, so
        // neither shows up in the other's image.
        info->setGeometry(0, 0, 500, 55);
        info->SetIcon(icon.toStdString());
        const QImage img = grabRow(info);
        // Without a list there is no inset, so the photo starts at x = 0. Its 41 pixels are
        // centred in the height: (55 - 41) / 2 = 7.
        const QRect square(0, 7, 41, 41);
        const QImage blank = QImage(41, 41, QImage::Format_RGB32);
        QImage empty = blank;
        // What a square without a picture looks like. The condition below tests for an empty icon
        // first because every string starts with the empty one, so a row without an icon would
        // otherwise count as loaded.
        empty.fill(Qt::white);
        // The info row has no default: only an icon that loads is drawn.
        if (icon.isEmpty() || !shown.startsWith(icon))
            QCOMPARE(img.copy(square), empty);
        else
            QVERIFY(img.copy(square) != empty);
        const QImage contact = grabRow(row);
        QVERIFY(contact.copy(square) != empty || !withDefault);
    }

    // Outside edit mode the detail button reports 3 and the row body 1; nothing is checked.
    void contactTouchOutsideEdit()
    {
        // Declared before the page, so the log outlives the row that reports to it; the other
        // touch tests keep the same order.
        CActionLog log;
        WhitePage page;
        auto* row = new CContactBaseItem(&page.page, &log);
        row->setGeometry(0, 0, 500, 55);
        row->SetDetail(true);
        page.page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page.page));
        // x = 470 lies inside the detail rectangle, which covers columns 427 to 498 at this width,
        // while x = 100 is on the row body.
        tap(row, QPoint(470, 27));
        QCOMPARE(log.actions, QList<int>{LIST_ITEM_ACTION_DETAIL});
        QVERIFY(!row->IsDetailDown());
        log.actions.clear();
        tap(row, QPoint(100, 27));
        QCOMPARE(log.actions, QList<int>{LIST_ITEM_ACTION_CLICK});
        QVERIFY(!row->IsChecked());
        // Pressed on the button, released elsewhere: nothing, and the button is up again.
        log.actions.clear();
        QTest::mousePress(row, Qt::LeftButton, Qt::NoModifier, QPoint(470, 27));
        QVERIFY(row->IsDetailDown());
        QTest::mouseRelease(row, Qt::LeftButton, Qt::NoModifier, QPoint(100, 27));
        QVERIFY(log.actions.isEmpty());
        QVERIFY(!row->IsDetailDown());
        // Without the detail button, a tap at the right is a plain click.
        row->SetDetail(false);
        tap(row, QPoint(470, 27));
        QCOMPARE(log.actions, QList<int>{LIST_ITEM_ACTION_CLICK});
    }

    // In edit mode a tap checks or unchecks; action 3 never comes, not even from the button.
    void contactTouchInEdit()
    {
        CActionLog log;
        WhitePage page;
        auto* row = new CContactBaseItem(&page.page, &log);
        row->setGeometry(0, 0, 500, 55);
        row->SetEdit(true);
        page.page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page.page));
        tap(row, QPoint(100, 27));
        QVERIFY(row->IsChecked());
        // A tap on the body in edit mode reports twice, the click first and then the check.
        QCOMPARE(log.actions, (QList<int>{LIST_ITEM_ACTION_CLICK, LIST_ITEM_ACTION_CHECK}));
        tap(row, QPoint(470, 27));
        QVERIFY(!row->IsChecked());
        // The button shown again in edit mode: a tap on it checks, reports 2 and not 3.
        row->SetDetail(true);
        log.actions.clear();
        tap(row, QPoint(470, 27));
        QVERIFY(row->IsChecked());
        // Unlike the body tap above, this one brings no click: the button takes the press even
        // though edit mode turns its action into a check.
        QCOMPARE(log.actions, QList<int>{LIST_ITEM_ACTION_CHECK});
        // A press dragged off the row checks nothing.
        log.actions.clear();
        QTest::mousePress(row, Qt::LeftButton, Qt::NoModifier, QPoint(100, 27));
        QTest::mouseRelease(row, Qt::LeftButton, Qt::NoModifier, QPoint(100, 80));
        QVERIFY(row->IsChecked());
        QVERIFY(!log.actions.contains(LIST_ITEM_ACTION_CHECK));
        QVERIFY(!log.actions.contains(LIST_ITEM_ACTION_DETAIL));
    }

    void editDetailOrder_data()
    {
        // In calls, D turns the detail button on, E turns edit mode on and e turns it off.
        // Entering edit mode hides the button and a later SetDetail shows it again, so DED goes
        // on, off, on. Leaving edit mode does not restore it, so DEe ends without a button.
        QTest::addColumn<QString>("calls");
        QTest::addColumn<bool>("detail");
        QTest::newRow("detail, then edit") << "DE" << false;
        QTest::newRow("edit, then detail") << "ED" << true;
        QTest::newRow("detail, edit, detail") << "DED" << true;
        QTest::newRow("edit off keeps no detail") << "DEe" << false;
    }
    void editDetailOrder()
    {
        QFETCH(QString, calls);
        QFETCH(bool, detail);
        WhitePage page;
        auto* row = new CContactBaseItem(&page.page);
        row->setGeometry(0, 0, 500, 55);
        for (QChar c : calls) {
            if (c == QLatin1Char('D'))
                row->SetDetail(true);
            else if (c == QLatin1Char('E'))
                row->SetEdit(true);
            else
                row->SetEdit(false);
        }
        QCOMPARE(row->IsDetail(), detail);
        // What is painted at the button's place follows.
        const QImage img = grabRow(row);
        const QRect rc = CContactBaseItem::DetailPaintRect(500);
        const QImage pic = scaledPicture(CONTACT_ITEM_DETAIL, rc.size());
        // One comparison covers both outcomes: the picture must match when the button is expected
        // and must differ when it is not.
        QCOMPARE(img.copy(rc) == pic, detail);
    }

    void checkMarkPainted()
    {
        WhitePage page;
        CInsetList list;
        auto* row = new CContactBaseItem(&page.page);
        row->setGeometry(0, 0, 500, 55);
        row->SetDelegate(&list);
        row->SetEdit(true);
        // 16 is the content inset of the list set above; the mark is placed from it, so the two
        // values have to agree.
        const QRect rc = CContactBaseItem::CheckRect(16);
        QCOMPARE(grabRow(row).copy(rc), scaledPicture(CONTACT_ITEM_CHECK_NORMAL, rc.size()));
        row->SetChecked(true);
        QCOMPARE(grabRow(row).copy(rc), scaledPicture(CONTACT_ITEM_CHECK_SELECT, rc.size()));
        // The photo moves 32 to the right in edit mode.
        const QImage photo = scaledPicture(CONTACT_ITEM_DEFAULT_PHOTO, QSize(41, 41));
        // No icon was set, so the default photo is drawn, at 16 + 32 = 48 in edit mode and back at
        // 16 after it.
        QCOMPARE(grabRow(row).copy(QRect(16 + 32, 7, 41, 41)), photo);
        row->SetEdit(false);
        QCOMPARE(grabRow(row).copy(QRect(16, 7, 41, 41)), photo);
        // The list is declared after the page and so is destroyed before it, while the row lives
        // as long as the page. Detaching keeps the row from holding a pointer to a list that is
        // gone.
        row->SetDelegate(nullptr);
    }

    void setCheckedWithoutRepaint()
    {
        WhitePage page;
        auto* row = new CContactBaseItem(&page.page);
        row->setGeometry(0, 0, 500, 55);
        page.page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page.page));
        // Lets the paints caused by showing the page run first, so the counter starts on an idle
        // row.
        QCoreApplication::processEvents();
        CPaintCount paints(row);
        row->SetChecked(true, false);
        QCoreApplication::processEvents();
        QVERIFY(row->IsChecked());
        QCOMPARE(paints.count, 0);
        row->SetChecked(true, true); // unchanged: nothing
        QCoreApplication::processEvents();
        QCOMPARE(paints.count, 0);
        row->SetChecked(false, true);
        QCoreApplication::processEvents();
        QVERIFY(!row->IsChecked());
        // Any number above zero will do, because Qt may merge repaints or add its own.
        QVERIFY(paints.count > 0);
    }

    // A long name stops before the detail button.
    void textsStopBeforeDetailButton()
    {
        WhitePage page;
        auto* row = new CContactBaseItem(&page.page);
        row->setGeometry(0, 0, 500, 55);
        row->SetTitle(QStringLiteral("A very long contact name that would run on and on past the button"));
        const QImage img = grabRow(row);
        // Starts at column 427 and is 73 wide, so it reaches the row's end at 500. The button is
        // not turned on here, so a pixel that is not white can only be text running into the space
        // kept for it.
        const QRect buttonArea(row->GetDetailRect().left(), 0, 73, 55);
        for (int y = buttonArea.top(); y <= buttonArea.bottom(); ++y)
            for (int x = buttonArea.left(); x < 500; ++x)
                QVERIFY2(img.pixel(x, y) == QColor(Qt::white).rgb(), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        bool text = false;
        // Guards against passing with no text at all. The scan starts at 60, past the 41-pixel
        // photo, and reads three lines, since a single one could fall between the strokes of the
        // letters.
        for (int x = 60; x < buttonArea.left() && !text; ++x)
            text = qGray(img.pixel(x, 18)) < 100 || qGray(img.pixel(x, 15)) < 100 || qGray(img.pixel(x, 20)) < 100;
        QVERIFY(text);
    }

    // The arrow reports the selection afresh; the text part is a plain click.
    void menuArrow()
    {
        CActionLog log;
        CSelectLog list;
        WhitePage page;
        auto* row = new CMenuListItem(&page.page, &log);
        row->setGeometry(0, 0, 500, 55);
        row->SetDelegate(&list);
        row->SetMenu(QStringLiteral("Groups"));
        page.page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page.page));
        tap(row, QPoint(470, 27));
        QCOMPARE(log.actions, QList<int>{LIST_ITEM_ACTION_CLICK});
        QCOMPARE(list.changes, QList<bool>{true});
        QVERIFY(row->IsSelected());
        tap(row, QPoint(470, 27));
        // The log still holds the first tap's true. The row was already selected at the second
        // tap, so the arrow takes the selection away and sets it again, which adds false and true.
        QCOMPARE(list.changes, (QList<bool>{true, false, true}));
        QVERIFY(!row->IsEnterDown());
        list.changes.clear();
        tap(row, QPoint(100, 27));
        QVERIFY(list.changes.isEmpty());
        // The action log was not cleared in between: two taps on the arrow and one on the text
        // make three actions.
        QCOMPARE(log.actions.size(), 3);
        // Pressed on the arrow, released off it: no selection report, the arrow is up.
        QTest::mousePress(row, Qt::LeftButton, Qt::NoModifier, QPoint(470, 27));
        QVERIFY(row->IsEnterDown());
        QTest::mouseRelease(row, Qt::LeftButton, Qt::NoModifier, QPoint(100, 27));
        QVERIFY(list.changes.isEmpty());
        QVERIFY(!row->IsEnterDown());
        row->SetDelegate(nullptr);
    }

    void menuPainting()
    {
        WhitePage page;
        auto* row = new CIconMenuListItem(&page.page);
        row->setGeometry(0, 0, 500, 55);
        row->SetMenu(QStringLiteral("Groups"));
        const char* icon = "/phone/resource/theme/WrenImage/common/menu/Directory.png";
        row->SetIconPath(icon);
        const QImage img = grabRow(row);
        // No list is set, so the content starts at the row's own corner.
        const QRect rcIcon = CIconMenuListItem::IconRect(QPoint(0, 0));
        QCOMPARE(rcIcon.size(), QSize(39, 39));
        QCOMPARE(img.copy(rcIcon), scaledPicture(icon, rcIcon.size()));
        const QRect rcArrow = CMenuListItem::EnterPaintRect(500);
        QCOMPARE(img.copy(rcArrow), scaledPicture(MENU_ITEM_ENTER_PICTURE, rcArrow.size()));
        // The text after the icon, black.
        bool dark = false;
        // One pixel darker than 60 is enough, and both loops stop at the first. The limit is lower
        // than the 100 used for the contact row because this text has to be black.
        for (int x = 49; x < 200 && !dark; ++x)
            for (int y = 15; y < 40 && !dark; ++y)
                dark = qGray(img.pixel(x, y)) < 60;
        QVERIFY(dark);
        // An icon that does not load draws nothing.
        row->SetIconPath("/nowhere.png");
        QImage white(rcIcon.size(), QImage::Format_RGB32);
        white.fill(Qt::white);
        QCOMPARE(grabRow(row).copy(rcIcon), white);
    }
};

// Provides main, which creates the application object and runs the slots. The .moc file has to be
// included after the class, because Q_OBJECT is used in a source file here and not in a header.
QTEST_MAIN(tst_inforows)
#include "tst_inforows.moc"
