// Settings rows as drawn with real data, in English, German and Hebrew: a Bluetooth row's label,
// title, information line, note and detail button, and a check box beside its label.
#include "BaseUI/SettingBluetoothItem.h"
#include "BaseUI/SettingItem.h"
#include "BaseUI/VireoStyle.h"
#include "support/SettingRowFixture.h"
#include "support/ScreensFixture.h"
#include "support/StyleFixture.h"
#include "CheckBox.h"
#include "ConfigParser.h"
#include "LanguageHelper.h"

#include <QLabel>
#include <QPixmapCache>
#include <QtTest>

using namespace StyleFixture;
using namespace ScreensFixture;

namespace {
const char* const kGerman = "Office headset\tB\xc3\xbcro-Kopfh\xc3\xb6rer mit sehr langem Namen\n"
                            "Connected\tVerbunden\nAuto answer\tAuto-Annahme\n";
const char* const kHebrew =
    "Office headset\t\xd7\x90\xd7\x95\xd7\x96\xd7\xa0\xd7\x99\xd7\x95\xd7\xaa "
    "\xd7\x94\xd7\x9e\xd7\xa9\xd7\xa8\xd7\x93 \xd7\xa2\xd7\x9d \xd7\xa9\xd7\x9d "
    "\xd7\x90\xd7\xa8\xd7\x95\xd7\x9a \xd7\x9e\xd7\x90\xd7\x95\xd7\x93\n"
    "Connected\t\xd7\x9e\xd7\x97\xd7\x95\xd7\x91\xd7\xa8\n"
    "Auto answer\t\xd7\x9e\xd7\xa2\xd7\xa0\xd7\x94 \xd7\x90\xd7\x95\xd7\x98\xd7\x95\xd7\x9e\xd7\x98\xd7\x99\n";

// Rows of `area` that hold ink.
QVector<bool> inkRows(const QImage& img, const QRect& area)
{
    QVector<bool> rows(img.height(), false);
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (isInk(img.pixel(x, y)))
                rows[y] = true;
    return rows;
}

// A white page, so that the rows' black texts are the only ink.
QWidget* whitePage(QWidget* page)
{
    page->resize(536, 100);
    page->setAutoFillBackground(true);
    QPalette pal = page->palette();
    pal.setColor(QPalette::Window, Qt::white);
    page->setPalette(pal);
    return page;
}
}

class TestRowsScreens : public ScreensTestBase
{
    Q_OBJECT
public:
    TestRowsScreens() : ScreensTestBase(kGerman, kHebrew) {}

private slots:
    // A Bluetooth row with a long name, an information line, a note and the detail button: the title
    // is cut short of the note, the note short of the button, and the two lines do not touch.
    void bluetoothRowWithRealData_data() { languages_data(); }
    void bluetoothRowWithRealData()
    {
        QFETCH(QString, language);
        GetLanguageHelper()->SetLanguage(language);
        QWidget page;
        whitePage(&page);
        BluetoothAddData data;
        data.strName = QStringLiteral("Office headset");
        data.strInfo = "00:1A:7D:DA:71:13";
        data.strNote = "Connected";
        data.bShowDetail = true;
        data.bKeepNote = true;
        QWidgetPair pair;
        pair.varData = QVariant::fromValue(data);
        pair.nItemType = 4;
        CInsetList list;
        CSettingBluetoothItem row(&page, pair, true);
        row.SetDelegate(&list);
        row.setGeometry(0, 0, 536, 47);
        row.Relayout();
        page.show();
        const QImage img = page.grab().toImage().copy(0, 0, 536, 47);
        const SettingBluetoothItemLayout base = SettingBluetoothItem_Layout(QSize(536, 47), 16);

        // Title and information line: between the icon and the note, two lines with an empty row between.
        const QRect column(QPoint(base.rcIcon.right() + 1, 0), QPoint(base.rcNote.left() - 1, 46));
        const QRect textInk = inkBox(img, column);
        QVERIFY(!textInk.isNull());
        QVERIFY2(textInk.right() < base.rcNote.left() - 3, qPrintable(QString::number(textInk.right())));
        const QVector<bool> rows = inkRows(img, column);
        int first = 0;
        while (first < rows.size() && !rows[first])
            ++first;
        int last = rows.size() - 1;
        while (last > 0 && !rows[last])
            --last;
        bool gap = false;
        for (int y = first; y <= last; ++y)
            gap = gap || !rows[y];
        QVERIFY2(gap, qPrintable(
                          QStringLiteral("title and information line touch (ink rows %1 to %2)").arg(first).arg(last)));

        // The note stays left of the detail button's area.
        const QRect noteInk = inkBox(img, QRect(QPoint(base.rcNote.left(), 0), QPoint(535, 46)));
        QVERIFY(!noteInk.isNull());
        QVERIFY2(noteInk.right() < base.rcDetailTouch.left(), qPrintable(QString::number(noteInk.right())));
        // Nothing of the texts lies on the detail button.
        QVERIFY(inkBox(img, base.rcDetailTouch).isNull());
    }

    // Without a title, the row's label stands beside the icon, not on it.
    void bluetoothRowPlacesItsLabel()
    {
        QWidget page;
        whitePage(&page);
        QWidgetPair pair;
        pair.strLabel = QStringLiteral("Headset");
        pair.nItemType = 4;
        CInsetList list;
        CSettingBluetoothItem row(&page, pair, true);
        row.SetDelegate(&list);
        row.setGeometry(0, 0, 536, 47);
        row.Relayout();
        const SettingBluetoothItemLayout base = SettingBluetoothItem_Layout(QSize(536, 47), 16);
        QLabel* label = row.GetLabel();
        QVERIFY(label->isVisibleTo(&row));
        QVERIFY(!label->geometry().intersects(base.rcIcon));
        QVERIFY(label->geometry().left() > base.rcIcon.right());
        page.show();
        const QImage img = page.grab().toImage();
        QVERIFY(inkBox(img, base.rcIcon).isNull());
        QVERIFY(!inkBox(img, label->geometry()).isNull());
    }

    // The check box of a settings row stands level with its label.
    void checkBoxLevelWithItsLabel_data() { languages_data(); }
    void checkBoxLevelWithItsLabel()
    {
        QFETCH(QString, language);
        GetLanguageHelper()->SetLanguage(language);
        QWidget page;
        whitePage(&page);
        auto* box = new qCheckBox(&page);
        box->resize(246, 30);
        CInsetList list;
        CSettingItem row(&page, QStringLiteral("Auto answer"), box, QString(), 0, false);
        row.SetDelegate(&list);
        row.setGeometry(0, 0, 536, 47);
        row.Relayout();
        page.show();
        const QImage img = page.grab().toImage();
        QRect mark;
        for (int y = 0; y < 47; ++y)
            for (int x = 200; x < 260; ++x)
                if (QColor(img.pixel(x, y)) == stockColor(10))
                    mark |= QRect(x, y, 1, 1);
        QCOMPARE(mark.size(), QSize(28, 30));
        const QRect labelInk = inkBox(img, row.GetLabel()->geometry());
        QVERIFY(!labelInk.isNull());
        // Centre to centre; the label's ink centre moves a little with descenders.
        QVERIFY2(qAbs(mark.center().y() - labelInk.center().y()) <= 3,
                 qPrintable(QStringLiteral("mark %1, label %2").arg(mark.center().y()).arg(labelInk.center().y())));
        QVERIFY(mark.bottom() < 47);
    }
};

QTEST_MAIN(TestRowsScreens)
#include "tst_rows_screens.moc"
