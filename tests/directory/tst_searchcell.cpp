// The search result cell: photo from the theme, the file, or /tmp/; the format retries;
// presence icons; one line when the name is the number; the separator line.
#include "TalkUI/SearchWidget.h"
#include "AppLog.h"
#include "ImageManager.h"
#include "LanguageHelper.h"
#include "support/TestSupport.h"

#include <QPainter>
#include <QtTest>

namespace {
// The image starts white and the empty render flags leave out the widget's background and
// children, so a pixel the cell doesn't paint itself stays white. Tests below count on that when
// they compare with Qt::white. The fixed size of 266 by 56 is what their pixel positions refer to.
QImage render(CSearchResultFrame& frame)
{
    frame.resize(266, 56);
    QImage img(frame.size(), QImage::Format_ARGB32);
    img.fill(Qt::white);
    frame.render(&img, QPoint(), QRegion(), QWidget::RenderFlags());
    return img;
}

// Rows of the image with a pixel of the pen's colour between x0 and x1.
QVector<int> inkRows(const QImage& img, int x0, int x1, QColor ink)
{
    // Rows are added from top to bottom, and the break below takes each at most once, so first()
    // and last() are the top and bottom edge of the ink. Only exact matches count: smoothed glyph
    // edges, blended with the background, are passed over. Alpha is tested apart because QColor
    // made from a QRgb drops it.
    QVector<int> rows;
    for (int y = 0; y < img.height(); ++y)
        for (int x = x0; x <= x1; ++x)
            if (QColor(img.pixel(x, y)) == ink && qAlpha(img.pixel(x, y)) > 200) {
                rows << y;
                break;
            }
    return rows;
}

// Installed as an event filter on a widget, it sees that widget's events before the widget does.
// Returning false lets each event go on, so counting doesn't suppress the painting.
class PaintCounter : public QObject
{
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};
}

class TestSearchCell : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs this before each test function and each data row, so a log line or theme state
    // left by one test can't satisfy a check in the next.
    void init()
    {
        GetThemeManager()->Clear();
        HostLog_Clear();
    }

    void newCellIsEmpty()
    {
        CSearchResultFrame frame;
        QVERIFY(frame.GetDisplayName().isEmpty());
        QVERIFY(frame.GetNumber().isEmpty());
        QVERIFY(!frame.GetData().isValid());
        QVERIFY(!frame.GetDrawShading());
        // The cell is both a widget and a table item. With several bases the item part may lie at
        // another address than the object, so qt_metacast must return the adjusted pointer that
        // static_cast gives, not merely one that isn't null.
        QVERIFY(frame.qt_metacast("QTableWidgetItem"));
        QCOMPARE(static_cast<QTableWidgetItem*>(&frame),
                 reinterpret_cast<QTableWidgetItem*>(frame.qt_metacast("QTableWidgetItem")));
        SearchItemData item;
        QVERIFY(item.strDisplayName.isEmpty() && item.strNumber.isEmpty() && item.strContactPic.isEmpty() &&
                item.strPresencePic.isEmpty());
        QVERIFY(!item.varData.isValid());
    }

    void presenceIcons_data()
    {
        QTest::addColumn<int>("presence");
        QTest::addColumn<QString>("icon");
        const QString base = QStringLiteral("/phone/resource/theme/WrenImage/common/icon/icon_presence_");
        // Neighbouring values share an icon, 0 with 1 and 2 with 3. The last two rows, 6 and -1,
        // have no icon and must give an empty string, which the cell takes as no icon to draw.
        QTest::newRow("0") << 0 << base + "online.png";
        QTest::newRow("1") << 1 << base + "online.png";
        QTest::newRow("2") << 2 << base + "away.png";
        QTest::newRow("3") << 3 << base + "away.png";
        QTest::newRow("4") << 4 << base + "busy.png";
        QTest::newRow("5") << 5 << base + "offline.png";
        QTest::newRow("6") << 6 << QString();
        QTest::newRow("-1") << -1 << QString();
    }
    void presenceIcons()
    {
        QFETCH(int, presence);
        QFETCH(QString, icon);
        QCOMPARE(PresenceTypeToPic(static_cast<_PRESENCE_TYPE>(presence)), icon);
    }

    void photoSources_data()
    {
        QTest::addColumn<QString>("stored");     // where the file lies (device path), empty: none
        QTest::addColumn<QString>("contactPic"); // what the cell is given
        QTest::addColumn<QColor>("expected");    // the photo's centre pixel
        QTest::newRow("own path") << "/config/contacts/photo/a.png"
                                  << "/config/contacts/photo/a.png" << QColor(Qt::red);
        // The cell gets the bare name "a.jpg" while the file lies at /tmp/a.jpg, so the row passes
        // only if the cell looks in /tmp/ itself. The content is PNG in this row too, under a jpg
        // name.
        QTest::newRow("from /tmp/") << "/tmp/a.jpg"
                                    << "a.jpg" << QColor(Qt::red);
        QTest::newRow("png named jpg") << "/config/contacts/photo/b.jpg"
                                       << "/config/contacts/photo/b.jpg" << QColor(Qt::red);
    }
    void photoSources()
    {
        QFETCH(QString, stored);
        QFETCH(QString, contactPic);
        QFETCH(QColor, expected);
        ScopedPhoneRoot root;
        QVERIFY(root.writeFile(stored, SolidPng(QSize(80, 60), expected)));
        CSearchResultFrame frame;
        frame.SetContactPic(contactPic);
        const QImage img = render(frame);
        // A square of 39 pixels has its middle at offset 19, so with its corner at (6, 7) the
        // centre is pixel (25, 26).
        QCOMPARE(QColor(img.pixel(6 + 19, 7 + 19)), expected);
        // Scaled to 39 by 39 at (6, 7): nothing of it beyond.
        QCOMPARE(QColor(img.pixel(6 + 38, 7 + 5)), expected);
        // Offsets run from 0 to 38, so column 6 + 38 = 44 is the last one inside, column 45 the
        // first one outside, and row 7 + 39 = 46 the first one below.
        QVERIFY(QColor(img.pixel(6 + 39, 7 + 5)) != expected);
        QVERIFY(QColor(img.pixel(6 + 5, 7 + 39)) != expected);
    }

    void wrongExtensionLoadsByRetries()
    {
        ScopedPhoneRoot root;
        // PNG data under a jpg name must load once the format is no longer taken from the name,
        // while the text in the gif must fail in whatever format is tried.
        QVERIFY(root.writeFile(QStringLiteral("/tmp/photo.jpg"), SolidPng(QSize(10, 10), Qt::blue)));
        QVERIFY(root.writeFile(QStringLiteral("/tmp/photo.gif"), QByteArray("not a picture at all")));
        QPixmap px;
        QVERIFY(LoadQpixmap(px, QStringLiteral("/tmp/photo.jpg")));
        QCOMPARE(px.size(), QSize(10, 10));
        QVERIFY(!LoadQpixmap(px, QStringLiteral("/tmp/photo.gif")));
        // Cleared after the failed gif, so the line looked for below can only come from the file
        // that doesn't exist.
        HostLog_Clear();
        QVERIFY(!LoadQpixmap(px, QStringLiteral("/tmp/none.png")));
        QVERIFY(HostLog_Contains(QStringLiteral("49:3:File not Exsit!")));
    }

    void emptyPhotoDrawsTheDefault()
    {
        ScopedPhoneRoot root;
        CSearchResultFrame frame;
        const QImage img = render(frame);
        const QImage def =
            GetThemeManager()->GetPixmap("/phone/resource/theme/WrenImage/common/contacts/icon/default.png").toImage();
        // Without this check a missing default picture would leave both images white, and the
        // comparison at the end would pass with nothing drawn.
        QVERIFY(!def.isNull());
        // Same format and same white ground as in render(), since the images are compared pixel by
        // pixel. For the same reason the scaling mode has to match the cell's: a smooth scaling on
        // one side only would give other colours.
        QImage expected(39, 39, QImage::Format_ARGB32);
        expected.fill(Qt::white);
        QPainter p(&expected);
        p.drawImage(0, 0, def.scaled(39, 39, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        p.end();
        QCOMPARE(img.copy(6, 7, 39, 39), expected);
    }

    void missingPhotoIsLoggedAndTextStillDrawn()
    {
        ScopedPhoneRoot root;
        CSearchResultFrame frame;
        frame.SetContactPic(QStringLiteral("/config/contacts/photo/none.png"));
        frame.SetDisplayName(QStringLiteral("Anna"));
        frame.SetNumber(QStringLiteral("123"));
        // The text is drawn in the palette's WindowText colour. Setting it to pure black gives
        // inkRows() an exact colour to look for.
        QPalette pal = frame.palette();
        pal.setColor(QPalette::WindowText, Qt::black);
        frame.setPalette(pal);
        const QImage img = render(frame);
        QVERIFY(HostLog_Contains(QStringLiteral("4:4:ContactPic path is error[/config/contacts/photo/none.png]")));
        // Columns 58 to 217 lie to the right of the photo, which ends at column 44, so ink found
        // here belongs to the text.
        QVERIFY(!inkRows(img, 58, 217, Qt::black).isEmpty());
        QCOMPARE(QColor(img.pixel(25, 26)), QColor(Qt::white)); // no photo drawn
    }

    void presenceIconOverThePhotoCorner()
    {
        ScopedPhoneRoot root;
        CSearchResultFrame frame;
        frame.SetContactPic(QStringLiteral("/config/p.png"));
        QVERIFY(root.writeFile(QStringLiteral("/config/p.png"), SolidPng(QSize(39, 39), Qt::red)));
        const QImage without = render(frame);
        // The first rendering may have logged something. From here on, a line about the presence
        // picture comes from the empty path set next, which must neither draw nor log.
        HostLog_Clear();
        frame.SetPresencePic(QString());
        QCOMPARE(render(frame), without);
        QVERIFY(!HostLog_Contains(QStringLiteral("PresencePic path is error")));
        frame.SetPresencePic(PresenceTypeToPic(_PRESENCE_TYPE_BUSY));
        const QImage with = render(frame);
        const QImage icon = GetThemeManager()->GetPixmap(PresenceTypeToPic(_PRESENCE_TYPE_BUSY)).toImage();
        // The icon's top left corner is at (37, 38), so its pixel (8, 8) lands on (45, 46), just
        // past the photo's last column and row. The 37 columns to the left of the icon must stay
        // as they were, which the next check compares over the full height.
        QCOMPARE(QColor(with.pixel(37 + 8, 38 + 8)), QColor(icon.pixel(8, 8)));
        QCOMPARE(with.copy(0, 0, 37, 56), without.copy(0, 0, 37, 56));
        frame.SetPresencePic(QStringLiteral("/nothing/here.png"));
        render(frame);
        QVERIFY(HostLog_Contains(QStringLiteral("4:4:PresencePic path is error[/nothing/here.png]")));
    }

    void nameEqualToNumberIsOneLine()
    {
        ScopedPhoneRoot root;
        CSearchResultFrame frame;
        QPalette pal = frame.palette();
        pal.setColor(QPalette::WindowText, Qt::black);
        frame.setPalette(pal);
        frame.SetDisplayName(QStringLiteral("0301234567"));
        frame.SetNumber(QStringLiteral("0301234567"));
        const QVector<int> one = inkRows(render(frame), 58, 217, Qt::black);
        QVERIFY(!one.isEmpty());
        // The middle of the ink may lie on rows 22 to 28, which leaves room for differences
        // between fonts.
        QVERIFY(qAbs((one.first() + one.last()) / 2 - 25) <= 3); // centred in the upper 50 pixels

        frame.SetDisplayName(QStringLiteral("Anna"));
        const QVector<int> two = inkRows(render(frame), 58, 217, Qt::black);
        QVERIFY(two.first() >= 9 && two.first() < 20);
        QVERIFY(two.last() > 29 && two.last() <= 48);
        // Neither "Anna" nor the digits have a blank row inside their glyphs, so a jump in the row
        // numbers, say from 24 to 31, can only be the space between the two lines.
        bool gap = false; // two lines, a blank row between them
        for (int i = 1; i < two.size(); ++i)
            gap = gap || two[i] > two[i - 1] + 1;
        QVERIFY(gap);
    }

    void separatorRepaintsOnlyOnChange()
    {
        ScopedPhoneRoot root;
        QWidget window;
        auto* frame = new CSearchResultFrame(&window);
        frame->resize(266, 56);
        window.show();
        // The window's first paint has to be over before the counter is installed, or it would be
        // counted as one caused by the separator.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        PaintCounter counter;
        frame->installEventFilter(&counter);
        frame->SetDrawShading(true);
        QTRY_COMPARE(counter.paints, 1);
        frame->SetDrawShading(true);
        // An unwanted repaint would arrive through the event loop a little later, so the count is
        // read again only after giving it time.
        QTest::qWait(50);
        QCOMPARE(counter.paints, 1);
        const QImage img = render(*frame);
        const QImage line =
            GetThemeManager()->GetPixmap("/phone/resource/theme/WrenImage/Theme1/dialing_separator.png").toImage();
        // The line starts at x = 5 on row 54, so column 100 of the cell shows column 95 of the
        // separator picture.
        QCOMPARE(QColor(img.pixel(100, 54)), QColor(line.pixel(100 - 5, 0)));
    }

    // Names and numbers are data: a contact "Reception" stays "Reception" in German, while the
    // number's kind, an interface word, is translated.
    void dataIsDrawnAsItIs()
    {
        ScopedPhoneRoot root(false);
        // The catalogue has entries for the very name and number the cell shows, so a cell that
        // translated its data would draw something else and fail the comparison.
        QVERIFY(root.writeCatalogue(QStringLiteral("Deutsch"),
                                    "Reception\tEmpfang\nSupport\tKundendienst\n0301 555\tFALSCH\n"
                                    "Office\tB\xc3\xbcro\n"));
        CSearchResultFrame frame;
        frame.SetDisplayName(QStringLiteral("Reception"));
        frame.SetNumber(QStringLiteral("0301 555"));
        GetLanguageHelper()->SetLanguage(QStringLiteral("None"));
        const QImage english = render(frame);
        // This cell is given the German word as its data, which shows how a wrongly translated
        // name would look. If it looked the same as the real one, the comparison with the English
        // picture would prove nothing.
        CSearchResultFrame shown;
        shown.SetDisplayName(QStringLiteral("Empfang"));
        shown.SetNumber(QStringLiteral("0301 555"));
        const QImage translatedLook = render(shown);
        GetLanguageHelper()->SetLanguage(QStringLiteral("Deutsch"));
        QCOMPARE(render(frame), english);
        QVERIFY(render(frame) != translatedLook);
        // The kind is the interface's: it changes with the language.
        frame.SetNumbers({{"0301 555", "Office"}}, 0);
        const QImage germanKind = render(frame);
        GetLanguageHelper()->SetLanguage(QStringLiteral("None"));
        QVERIFY(render(frame) != germanKind);
        // The picture with a kind must also differ from the first one, which had none, so the kind
        // really is drawn in English too.
        QVERIFY(render(frame) != english);
    }

    void matchesAreMarked()
    {
        CSearchResultFrame frame;
        frame.SetDisplayName(QStringLiteral("Jason Gray"));
        frame.SetNumber(QStringLiteral("2001"));
        const QImage plain = render(frame);
        // Nothing has the mark's colour before a match is set, so any ink of that colour found
        // later comes from the marking.
        QCOMPARE(inkRows(plain, 58, 217, CSearchResultFrame::MatchColor(false)).size(), 0);
        frame.SetNameMatches({{0, 3}});
        const QImage marked = render(frame);
        // Marked ink in the name line only.
        const QVector<int> rows = inkRows(marked, 58, 217, CSearchResultFrame::MatchColor(false));
        QVERIFY(!rows.isEmpty());
        // (the glyphs of a 16-point line reach a little past its rectangle, 9 to 28)
        frame.SetNameMatches({});
        // The name's matches were emptied first, so the rows found now belong to the number alone.
        // They must begin more than 12 rows below the first marked row of the name.
        frame.SetNumberMatches({{0, 2}});
        const QVector<int> numberRows = inkRows(render(frame), 58, 217, CSearchResultFrame::MatchColor(false));
        QVERIFY(!numberRows.isEmpty());
        QVERIFY(rows.first() + 12 < numberRows.first());
        QVERIFY(rows.last() < numberRows.last());
    }
};

// The test class with its Q_OBJECT is declared in this source file rather than a header, so the
// moc output has to be included here, after the class.
QTEST_MAIN(TestSearchCell)
#include "tst_searchcell.moc"
