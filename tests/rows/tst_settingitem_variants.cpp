// The row variants and the row factory: the factory's table, the menu row's layout with and
// without an icon that loads, the radio mark following the selection, the Bluetooth row's extra
// data, detail button touches and its transient note.
#include "BaseUI/FrameList.h"
#include "BaseUI/SettingBluetoothItem.h"
#include "BaseUI/SettingItemManager.h"
#include "BaseUI/SettingMenuItem.h"
#include "BaseUI/SettingRadioItem.h"
#include "AppLog.h"
#include "MenuController.h"
#include "support/TestSupport.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QtTest>

#include "support/SettingRowFixture.h"

#include <memory>

namespace {
// Keeps the action codes in the order they arrive, so a test can compare the whole list and notice
// a missing, extra or wrong action. The list and row arguments are dropped.
class CActionRecorder : public IListItemAction
{
public:
    void OnItemAction(CFrameListBase*, CListItem*, int nAction) override { m_listActions << nAction; }
    QList<int> m_listActions;
};

// What a list does to its rows: content insets, then the row's size (a hidden row gets its
// resize event only when shown, so the layout is asked for here).
void place(CSettingItem& row, IListItemDelegate* pList, int nWidth = 536)
{
    row.SetDelegate(pList);
    row.resize(nWidth, 47);
    row.Relayout();
}

// Counts the distinct pixel values of an image. A flat fill gives 1, so a result above 1 proves
// that something was drawn over the background.
int colourCount(const QImage& img)
{
    QSet<QRgb> colours;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            colours.insert(img.pixel(x, y));
    return colours.size();
}

// Wraps the device data in the variant field of a row record, which is where the Bluetooth row
// looks for it. The label text stays unset, so the name a row shows has to come from the data.
QWidgetPair bluetoothPair(const BluetoothAddData& data)
{
    QWidgetPair pair;
    pair.nItemType = SETTING_ITEM_KIND_BLUETOOTH;
    pair.strAction = QStringLiteral("bt_device");
    pair.nDataIndex = 0;
    pair.varData = QVariant::fromValue(data);
    return pair;
}

// Fills every field the tests compare except bAutoIcon, which a caller sets itself when it needs
// it. The two flags decide whether the row has a detail button and whether its note stays after
// being painted.
BluetoothAddData device(bool bShowDetail, bool bKeepNote, const std::string& note = "Connected")
{
    BluetoothAddData data;
    data.strName = QStringLiteral("Headset");
    data.strInfo = "00:11:22:33:44:55";
    data.strNote = note;
    data.bShowDetail = bShowDetail;
    data.bKeepNote = bKeepNote;
    return data;
}
}

// Qt Test runs each private slot as a test. A slot with a _data partner runs once per row of that
// partner's table, and QFETCH reads the columns by name, so names and types must match on both
// sides. Most tests build a page first and the rows after it, so that stack rows are destroyed
// before their parent.
class TestSettingItemVariants : public QObject
{
    Q_OBJECT
private slots:
    void factoryTable_data()
    {
        QTest::addColumn<int>("type");
        // The expected words follow the type number: 0x04000000 plus the type shifted left by 16
        // bits, so type 4 gives 0x04040000. No real word is 0, which leaves 0 free to mark the
        // types that must be refused.
        QTest::addColumn<int>("word"); // 0: no row
        QTest::newRow("plain") << 0 << 0x04000000;
        QTest::newRow("menu") << 1 << 0x04010000;
        QTest::newRow("radio") << 2 << 0x04020000;
        QTest::newRow("3 makes none") << 3 << 0;
        QTest::newRow("bluetooth") << 4 << 0x04040000;
        QTest::newRow("bluetooth device list") << 5 << 0x04050000;
        QTest::newRow("6 makes none") << 6 << 0;
        QTest::newRow("negative makes none") << -1 << 0;
        // A type number and a type word are different things: 0x04010000 is what a menu row
        // reports from GetType, yet the factory must refuse it as an input.
        QTest::newRow("a type word makes none") << 0x04010000 << 0;
    }
    void factoryTable()
    {
        QFETCH(int, type);
        QFETCH(int, word);
        QWidget page;
        QWidgetPair pair;
        pair.strLabel = QStringLiteral("Label");
        pair.strAction = QStringLiteral("action");
        pair.nItemType = type;
        pair.nDataIndex = 3;
        // The log is shared by all tests, so it is emptied first. Otherwise a message left by an
        // earlier table row could satisfy the check below.
        HostLog_Clear();
        // The pointer is declared after the page and is therefore destroyed first. The row then
        // takes itself off its parent's child list. In the opposite order the page would delete
        // the row and the pointer would delete it again.
        std::unique_ptr<CSettingItem> row(CSettingItemManager::GetInstance()->CreateItemByType(type, &page, pair));
        // IsKnownType has to agree with what CreateItemByType really does, for accepted and
        // refused types alike.
        QCOMPARE(CSettingItemManager::IsKnownType(type), word != 0);
        // A refused type yields a null pointer and a log line naming the number. The remaining
        // checks need a row, so the test stops here.
        if (!word) {
            QVERIFY(!row);
            QVERIFY(HostLog_Contains(QStringLiteral("no row of type %1").arg(type)));
            return;
        }
        QVERIFY(row);
        QCOMPARE(row->GetType(), word);
        QCOMPARE(row->parentWidget(), &page);
        QCOMPARE(row->GetDataIndex(), 3);
        QCOMPARE(row->GetActionText(), QStringLiteral("action"));
        // Variants let the list paint the pressed background; the plain row paints its own.
        QCOMPARE(row->IsNeedDrawClickBg(), type != 0);
        QCOMPARE(CSettingItemManager::GetInstance(), CSettingItemManager::GetInstance());
    }

    // The same record goes to four row types with numbering asked for. Indexes count from 0 and
    // the shown number from 1, so index 1 gives "2.Ring". Only the plain and menu rows honour the
    // request; the radio and device list rows keep the bare text.
    void factoryCopiesRecordNumbering()
    {
        QWidget page;
        QWidgetPair pair;
        pair.strLabel = QStringLiteral("Ring");
        pair.nDataIndex = 1;
        pair.bAddIndex = true;
        std::unique_ptr<CSettingItem> plain(CSettingItemManager::GetInstance()->CreateItemByType(0, &page, pair));
        std::unique_ptr<CSettingItem> menu(CSettingItemManager::GetInstance()->CreateItemByType(1, &page, pair));
        std::unique_ptr<CSettingItem> radio(CSettingItemManager::GetInstance()->CreateItemByType(2, &page, pair));
        // Inside this method the local name hides the helper function device() from the top of the
        // file.
        std::unique_ptr<CSettingItem> device(CSettingItemManager::GetInstance()->CreateItemByType(5, &page, pair));
        QCOMPARE(plain->GetLabText(), QStringLiteral("2.Ring"));
        QCOMPARE(menu->GetLabText(), QStringLiteral("2.Ring"));
        QCOMPARE(radio->GetLabText(), QStringLiteral("Ring"));
        QCOMPARE(device->GetLabText(), QStringLiteral("Ring"));
    }

    // Rectangles given as two points include both corners: 16 to 475 is 460 pixels wide. An empty
    // QRect is what the layout must return for the value when the row has no widget.
    void menuLayoutArithmetic_data()
    {
        QTest::addColumn<bool>("icon");
        QTest::addColumn<bool>("widget");
        QTest::addColumn<bool>("alignRight");
        QTest::addColumn<QRect>("label");
        QTest::addColumn<QRect>("value");
        // A 536 by 47 row: A = 486.
        QTest::newRow("label only") << false << false << false << QRect(QPoint(16, 11), QPoint(475, 34)) << QRect();
        // The label moves from 16 to 50, which is the inset of 16, the widest icon of 29 and a gap
        // of 5. The layout is told only that there is an icon, not its size, so a narrower icon
        // leaves the label at 50 too.
        QTest::newRow("icon, label") << true << false << false << QRect(QPoint(50, 11), QPoint(475, 34)) << QRect();
        QTest::newRow("value") << false << true << false << QRect(QPoint(16, 11), QPoint(194, 34))
                               << QRect(QPoint(205, 9), QPoint(397, 37));
        // The right-aligned value ends at 473, 13 short of A, and is 200 wide. The label ends at
        // 194 whenever there is a value, whichever way it is aligned.
        QTest::newRow("icon, value right")
            << true << true << true << QRect(QPoint(50, 11), QPoint(194, 34)) << QRect(QPoint(274, 9), QPoint(473, 37));
    }
    void menuLayoutArithmetic()
    {
        QFETCH(bool, icon);
        QFETCH(bool, widget);
        QFETCH(bool, alignRight);
        QFETCH(QRect, label);
        QFETCH(QRect, value);
        const SettingMenuItemLayout layout = SettingMenuItem_Layout(QSize(536, 47), 16, icon, widget, 29, alignRight);
        QCOMPARE(layout.rcLabel, label);
        QCOMPARE(layout.rcWidget, value);
        // The arrow's place is the same in every table row, since neither icon nor value moves it.
        // It is 17 high and centred: (47 - 17) / 2 = 15.
        QCOMPARE(layout.rcEnter, QRect(QPoint(486, 15), QPoint(498, 31)));
        // The icon stays at the content inset, at most 29 by 26.
        QCOMPARE(SettingMenuItem_IconRect(QSize(536, 47), 16, QSize(77, 71)), QRect(16, 10, 29, 26));
        // A smaller icon keeps its own size and is not centred again: its top stays at 10, where a
        // 26 high icon would start.
        QCOMPARE(SettingMenuItem_IconRect(QSize(536, 47), 16, QSize(20, 20)), QRect(16, 10, 20, 20));
    }

    // An icon counts only if the record wants it and the picture loads. In the other three cases
    // the label must fall back to 16, so that no empty gap is left where the icon would be.
    void menuRowIcon_data()
    {
        QTest::addColumn<bool>("showIcon");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<bool>("hasIcon");
        QTest::addColumn<int>("labelLeft");
        QTest::newRow("icon that loads") << true << "Setting.png" << true << 50;
        QTest::newRow("missing icon file") << true << "no_such_icon.png" << false << 16;
        QTest::newRow("empty icon name") << true << "" << false << 16;
        QTest::newRow("icon not wanted") << false << "Setting.png" << false << 16;
    }
    void menuRowIcon()
    {
        QFETCH(bool, showIcon);
        QFETCH(QString, icon);
        QFETCH(bool, hasIcon);
        QFETCH(int, labelLeft);
        CInsetList list;
        QWidget page;
        QWidgetPair pair; // no label text: the icon's pixels are the only ones on its left
        pair.strIcon = icon.toStdString();
        pair.bShowIcon = showIcon;
        CSettingMenuItem row(&page, pair);
        // Neither row is ever shown. The layout is forced here, and grab() below paints the widget
        // into a pixmap without a window on screen.
        place(row, &list);
        QCOMPARE(row.HasIcon(), hasIcon);
        QCOMPARE(row.GetLabel()->geometry(), QRect(QPoint(labelLeft, 11), QPoint(475, 34)));
        QCOMPARE(row.GetEnterRect(), QRect(QPoint(486, 15), QPoint(498, 31)));
        // Painting draws the icon only when it loaded, and always the arrow.
        QWidgetPair plainPair;
        // A row from a default record is the reference picture. It has the same size and insets,
        // so any difference within the icon area comes from the icon.
        CSettingMenuItem plain(&page, plainPair);
        place(plain, &list);
        const QRect iconArea(16, 10, 29, 26);
        const QImage img = row.grab().toImage();
        // The comparison works both ways: the area must differ from the plain row when an icon
        // loaded and must be identical when none did.
        QCOMPARE(img.copy(iconArea) != plain.grab().toImage().copy(iconArea), hasIcon);
        // The arrow lies on the row's background, so more than one colour in its rectangle shows
        // that it was painted, with or without an icon.
        QVERIFY(colourCount(img.copy(row.GetEnterRect())) > 1);
    }

    // The value starts as a child of the page and 150 wide. The row takes it over as its own
    // child, widens it to 200 and keeps its height of 29. The label's alignment is changed as
    // well, because the text would otherwise start at the left edge of the widened area.
    void menuRowRightAlignedValue()
    {
        CInsetList list;
        QWidget page;
        auto* value = new QLabel(QStringLiteral("English"), &page);
        value->resize(150, 29);
        QWidgetPair pair;
        pair.strLabel = QStringLiteral("Language");
        pair.pWidget = value;
        pair.bAlignRight = true;
        CSettingMenuItem row(&page, pair);
        place(row, &list);
        QCOMPARE(value->parentWidget(), &row);
        QCOMPARE(value->geometry(), QRect(QPoint(274, 9), QPoint(473, 37)));
        QCOMPARE(value->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    }

    void menuRowFromMenuEntry()
    {
        CInsetList list;
        QWidget page;
        MenuItemData entry;
        entry.m_strDisplayName = "Language";
        entry.m_strIconName = "Language.png";
        entry.m_strClickAction = "OpenSubPage(language)";
        // Index 4 gives the prefix "5.". Display name, icon name and click action all come from
        // the entry, and there is no value widget on this path.
        CSettingMenuItem row(&page, &entry, true, 4, true, false);
        place(row, &list);
        QCOMPARE(row.GetLabText(), QStringLiteral("5.Language"));
        QCOMPARE(row.GetActionText(), QStringLiteral("OpenSubPage(language)"));
        QVERIFY(row.HasIcon());
        QVERIFY(!row.GetWidget());
        QCOMPARE(row.GetType(), 0x04010000);
        QCOMPARE(row.GetLabel()->x(), 50);

        // A null entry makes a blank row, with a warning.
        HostLog_Clear();
        // Numbering still applies to a blank row: index 0 and an empty name leave just "1.".
        CSettingMenuItem blank(&page, nullptr, true, 0, true, false);
        QVERIFY(HostLog_Contains(QStringLiteral("null menu entry")));
        QCOMPARE(blank.GetLabText(), QStringLiteral("1."));
        QVERIFY(!blank.HasIcon());
    }

    void menuRowAddIcon()
    {
        CInsetList list;
        QWidget page;
        QWidgetPair pair;
        pair.strLabel = QStringLiteral("Sound");
        CSettingMenuItem row(&page, pair);
        place(row, &list);
        // A null pointer, an empty path and a file that does not exist must each leave the row as
        // it was, with no icon shown and the label still at 16.
        row.AddIcon(nullptr);
        row.AddIcon("");
        row.AddIcon("/phone/resource/theme/WrenImage/common/menu/no_such_icon.png");
        QVERIFY(!row.IsShowIcon());
        QCOMPARE(row.GetLabel()->x(), 16);
        row.AddIcon("/phone/resource/theme/WrenImage/common/menu/Sound.png");
        QVERIFY(row.IsShowIcon());
        QVERIFY(row.HasIcon());
        // place() is not called again after the icon was added, so the label at 50 shows that
        // AddIcon itself brings the layout up to date.
        QCOMPARE(row.GetLabel()->x(), 50);
    }

    // The 20 by 20 mark starts at the inset of 16 and is centred with (47 - 20) / 2 = 13, rounded
    // down. The label follows at 45, which leaves 9 pixels after the mark.
    void radioLayout()
    {
        const SettingRadioItemLayout layout = SettingRadioItem_Layout(QSize(536, 47), 16);
        QCOMPARE(layout.rcRadio, QRect(16, 13, 20, 20));
        QCOMPARE(layout.rcLabel, QRect(QPoint(45, 11), QPoint(328, 34)));
    }

    // A radio row uses neither the widget nor the numbering of its record. The line edit must
    // remain the page's child, so the page is still the one that deletes it.
    void radioFromRecordIgnoresWidget()
    {
        QWidget page;
        auto* edit = new QLineEdit(&page);
        QWidgetPair pair;
        pair.strLabel = QStringLiteral("Auto");
        pair.pWidget = edit;
        pair.bAddIndex = true;
        pair.nDataIndex = 0;
        CSettingRadioItem row(&page, pair);
        QVERIFY(!row.GetWidget());
        QCOMPARE(edit->parentWidget(), &page);
        QCOMPARE(row.GetLabText(), QStringLiteral("Auto"));
        QVERIFY(row.GetRadio());
        QCOMPARE(row.GetRadio()->size(), RADIO_SIZE);
        // Both sides are wrapped in QByteArray so that the characters of the picture paths are
        // compared and not the addresses of the strings.
        QCOMPARE(QByteArray(row.GetRadioPicture()), QByteArray(ThemePicture::RADIO_OFF));
    }

    // The mark follows the list's selection: one on at a time.
    void radioMarkFollowsSelection()
    {
        CFrameList list;
        list.resize(536, 336);
        list.SetMaxPageItemCount(7);
        QVector<CSettingRadioItem*> rows;
        for (int i = 0; i < 3; ++i) {
            auto* row = new CSettingRadioItem(&list, QStringLiteral("Choice %1").arg(i), QString(), i, false);
            QVERIFY(list.AddItem(row, false));
            rows << row;
        }
        list.AdjustChildWidget();
        // Counts the rows whose picture is the "on" one by adding up comparison results of 0 or 1.
        // Checking the total as well as the single rows catches a mark that was left on when the
        // selection moved.
        auto onCount = [&rows]() {
            int n = 0;
            for (CSettingRadioItem* row : rows)
                n += QByteArray(row->GetRadioPicture()) == ThemePicture::RADIO_ON;
            return n;
        };
        QCOMPARE(onCount(), 0);
        list.SelectByIndex(1);
        QCOMPARE(QByteArray(rows[1]->GetRadioPicture()), QByteArray(ThemePicture::RADIO_ON));
        QCOMPARE(onCount(), 1);
        list.SelectByIndex(2);
        QCOMPARE(QByteArray(rows[1]->GetRadioPicture()), QByteArray(ThemePicture::RADIO_OFF));
        QCOMPARE(QByteArray(rows[2]->GetRadioPicture()), QByteArray(ThemePicture::RADIO_ON));
        QCOMPARE(onCount(), 1);
        // The brush is the picture itself: the mark shows what it says.
        const QImage on = rows[2]->GetRadio()->grab().toImage();
        // Only the mark widgets are grabbed, not the whole rows, so the different label texts
        // cannot be what makes the two images differ.
        const QImage off = rows[0]->GetRadio()->grab().toImage();
        QVERIFY(on != off);
        // Index -1 clears the selection, and the last mark must go off with it.
        list.SelectByIndex(-1);
        QCOMPARE(onCount(), 0);
    }

    // Only a variant holding BluetoothAddData is accepted. An empty variant and one of another
    // type are logged with different messages, the latter naming the type found, and both leave
    // the data fields empty.
    void bluetoothExtraData_data()
    {
        QTest::addColumn<QVariant>("data");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("logged");
        BluetoothAddData full = device(true, true);
        // With this flag set, all three flags of the valid case are true, so the test can compare
        // each of them directly with the valid column.
        full.bAutoIcon = true;
        QTest::newRow("device data") << QVariant::fromValue(full) << true << "";
        QTest::newRow("empty variant") << QVariant() << false << "without extra data";
        QTest::newRow("another type") << QVariant(QStringLiteral("Headset")) << false << "of type \"QString\" ignored";
        QTest::newRow("a number") << QVariant(42) << false << "of type \"int\" ignored";
    }
    void bluetoothExtraData()
    {
        QFETCH(QVariant, data);
        QFETCH(bool, valid);
        QFETCH(QString, logged);
        // The type must be registered under exactly this name. QMetaType::type() looks it up by
        // string and returns 0 for an unknown name.
        QCOMPARE(QMetaType::type("BluetoothAddData"), qMetaTypeId<BluetoothAddData>());
        QWidget page;
        QWidgetPair pair;
        pair.strLabel = QStringLiteral("label");
        pair.strIcon = "bt.png";
        pair.varData = data;
        HostLog_Clear();
        CSettingBluetoothItem row(&page, pair, false);
        if (!logged.isEmpty())
            QVERIFY(HostLog_Contains(logged));
        // The title comes from the extra data and not from the record's label, which is "label"
        // here. Without valid data it is empty and does not fall back to the label.
        QCOMPARE(row.GetTitle(), valid ? QStringLiteral("Headset") : QString());
        QCOMPARE(row.GetDataName(), row.GetTitle());
        QCOMPARE(row.GetInfo(), valid ? std::string("00:11:22:33:44:55") : std::string());
        QCOMPARE(row.GetNote(), valid ? std::string("Connected") : std::string());
        QCOMPARE(row.IsShowDetail(), valid);
        QCOMPARE(row.IsKeepNote(), valid);
        QCOMPARE(row.IsAutoIcon(), valid);
        // Icon name and label belong to the record itself, so they survive even when the extra
        // data is refused.
        QCOMPARE(row.GetIconName(), std::string("bt.png"));
        QCOMPARE(row.GetLabText(), QStringLiteral("label"));
        // Painting an empty row is fine too.
        row.resize(536, 47);
        QVERIFY(!row.grab().isNull());
    }

    // This constructor takes the texts one by one. Label and title are separate: the index prefix
    // goes on the label only, giving "3.Label" for index 2. The data name stays empty and the
    // three flags stay off, since no device data is involved.
    void bluetoothTextConstructor()
    {
        QWidget page;
        CSettingBluetoothItem row(&page, QStringLiteral("Label"), QStringLiteral("act"), "info", "note", "icon.png",
                                  QStringLiteral("Phone"), 2, true, true);
        QCOMPARE(row.GetLabText(), QStringLiteral("3.Label"));
        QCOMPARE(row.GetTitle(), QStringLiteral("Phone"));
        QVERIFY(row.GetDataName().isEmpty());
        QCOMPARE(row.GetInfo(), std::string("info"));
        QCOMPARE(row.GetNote(), std::string("note"));
        QVERIFY(!row.IsShowDetail() && !row.IsKeepNote() && !row.IsAutoIcon());
    }

    // The auto picture needs both the detail button and the auto flag; either one alone gives the
    // ordinary picture. Being pressed then picks the white form of whichever picture was chosen.
    void bluetoothIconChoice_data()
    {
        QTest::addColumn<bool>("detail");
        QTest::addColumn<bool>("autoIcon");
        QTest::addColumn<bool>("down");
        QTest::addColumn<QString>("picture");
        QTest::newRow("auto icon") << true << true << false << "auto_blue_icon.png";
        QTest::newRow("auto icon pressed") << true << true << true << "auto_blue_icon_white.png";
        QTest::newRow("auto icon needs the detail button") << false << true << false << "blue_icon.png";
        QTest::newRow("plain pressed") << false << false << true << "blue_icon_white.png";
        QTest::newRow("plain") << true << false << false << "blue_icon.png";
    }
    void bluetoothIconChoice()
    {
        QFETCH(bool, detail);
        QFETCH(bool, autoIcon);
        QFETCH(bool, down);
        QFETCH(QString, picture);
        QCOMPARE(QString::fromLatin1(SettingBluetoothItem_IconPicture(detail, autoIcon, down)),
                 QStringLiteral("/phone/resource/theme/WrenImage/common/blue/") + picture);
    }

    // The texts keep clear of the detail button and the note, and the two lines do not meet.
    void bluetoothLayout_data()
    {
        QTest::addColumn<bool>("detail");
        QTest::addColumn<bool>("note");
        QTest::addColumn<bool>("info");
        QTest::addColumn<QRect>("title");
        QTest::addColumn<QRect>("infoLine");
        QTest::addColumn<QRect>("noteRect");
        // Title and info fill the row exactly: 25 for the title, a gap of 2 and 20 for the info
        // make 47, so they start at 0 and 27. The left edge of 56 is the inset of 16, the icon's
        // 30 and a gap of 10.
        QTest::newRow("plain") << false << false << true << QRect(56, 0, 460, 25) << QRect(56, 27, 460, 20)
                               << QRect(QPoint(265, 10), QPoint(464, 39));
        QTest::newRow("detail button") << true << false << true << QRect(56, 0, 400, 25) << QRect(56, 27, 400, 20)
                                       << QRect(QPoint(265, 10), QPoint(455, 39));
        // The note is the tighter limit here. The texts end at 256 (56 + 201 - 1) and the note
        // starts at 265. The note itself ends at 455 to stay clear of the touch area that begins
        // at 460.
        QTest::newRow("detail and note") << true << true << true << QRect(56, 0, 201, 25) << QRect(56, 27, 201, 20)
                                         << QRect(QPoint(265, 10), QPoint(455, 39));
        // Without info the title is centred alone: (47 - 25) / 2 = 11. The info rectangle is still
        // computed, at the usual 27 below the title's top, so here it runs past the row's bottom
        // edge.
        QTest::newRow("title alone, centred") << false << false << false << QRect(56, 11, 460, 25)
                                              << QRect(56, 38, 460, 20) << QRect(QPoint(265, 10), QPoint(464, 39));
    }
    void bluetoothLayout()
    {
        QFETCH(bool, detail);
        QFETCH(bool, note);
        QFETCH(bool, info);
        QFETCH(QRect, title);
        QFETCH(QRect, infoLine);
        QFETCH(QRect, noteRect);
        SettingBluetoothItemTexts texts;
        texts.bShowDetail = detail;
        texts.bHasNote = note;
        texts.bHasInfo = info;
        // The text heights are passed in as fixed numbers, which keeps the expected rectangles
        // independent of the fonts on the machine.
        texts.nTitleHeight = 25;
        texts.nInfoHeight = 20;
        const SettingBluetoothItemLayout layout = SettingBluetoothItem_Layout(QSize(536, 47), 16, 16, texts);
        QCOMPARE(layout.rcIcon, QRect(16, 8, 30, 30));
        QCOMPARE(layout.rcDetailButton, QRect(485, 8, 30, 30));
        // The touch area is larger than the 30 by 30 button: it takes the full height of the row
        // and reaches its right edge (460 + 76 = 536). These rectangles are the same whether or
        // not the row has the button.
        QCOMPARE(layout.rcDetailTouch, QRect(460, 0, 76, 47));
        QCOMPARE(layout.rcDetailPaint, QRect(QPoint(485, 8), QPoint(514, 37)));
        QCOMPARE(layout.rcTitle, title);
        QCOMPARE(layout.rcInfo, infoLine);
        QCOMPARE(layout.rcNote, noteRect);
        QCOMPARE(layout.rcLabel, QRect(QPoint(56, 11), QPoint(title.right(), 34)));
        if (detail)
            QVERIFY(layout.rcTitle.right() < layout.rcDetailTouch.left() &&
                    layout.rcNote.right() < layout.rcDetailTouch.left());
        if (note)
            QVERIFY(layout.rcTitle.right() < layout.rcNote.left());
    }

    // Touches on a Bluetooth row: where pressed, where released, which action the sink sees.
    void bluetoothTouches_data()
    {
        QTest::addColumn<bool>("detail");
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<QPoint>("release");
        QTest::addColumn<QList<int>>("actions");
        QTest::addColumn<bool>("rowWasDown");
        const QList<int> none, click{LIST_ITEM_ACTION_CLICK}, detailAction{LIST_ITEM_ACTION_DETAIL};
        QTest::newRow("detail button") << true << QPoint(500, 23) << QPoint(500, 23) << detailAction << false;
        // Both points lie outside the painted button, which spans 485 to 514, but inside the touch
        // area from 460 to 535. Press and release need not be at the same point.
        QTest::newRow("detail button's wide touch area")
            << true << QPoint(465, 2) << QPoint(530, 44) << detailAction << false;
        // Letting go outside the touch area cancels the press: neither a detail action nor a click
        // on the row may result.
        QTest::newRow("detail pressed, released on the row")
            << true << QPoint(500, 23) << QPoint(100, 23) << none << false;
        QTest::newRow("row with detail button") << true << QPoint(100, 23) << QPoint(100, 23) << click << true;
        // Without the button the right edge is ordinary row surface, so the point that gives a
        // detail action above gives a click here.
        QTest::newRow("right edge without detail button")
            << false << QPoint(500, 23) << QPoint(500, 23) << click << true;
        QTest::newRow("row without detail button") << false << QPoint(100, 23) << QPoint(100, 23) << click << true;
    }
    void bluetoothTouches()
    {
        QFETCH(bool, detail);
        QFETCH(QPoint, press);
        QFETCH(QPoint, release);
        QFETCH(QList<int>, actions);
        QFETCH(bool, rowWasDown);
        CInsetList list;
        CActionRecorder sink;
        QWidget page;
        // The note is kept, so no count-down can remove it between the idle picture and the
        // pressed one and make them differ for another reason.
        QWidgetPair pair = bluetoothPair(device(detail, true));
        CSettingBluetoothItem row(&page, pair, true);
        place(row, &list);
        row.SetAction(&sink);
        const QRect button(QPoint(485, 8), QPoint(514, 37));
        const QImage idle = row.grab().toImage();
        QTest::mousePress(&row, Qt::LeftButton, Qt::NoModifier, press);
        QCOMPARE(row.IsDown(), rowWasDown);
        // A press goes either to the row or to the detail button, never to both, so one column
        // gives the expected value of both states.
        QCOMPARE(row.IsDetailDown(), !rowWasDown);
        if (detail) {
            // The button shows another picture while it or the row is held.
            QVERIFY(row.grab().toImage().copy(button) != idle.copy(button));
        }
        QTest::mouseRelease(&row, Qt::LeftButton, Qt::NoModifier, release);
        QCOMPARE(sink.m_listActions, actions);
        QVERIFY(!row.IsDown());
        QVERIFY(!row.IsDetailDown());
    }

    // The note goes 2000 ms after its first paint unless kept; a row that dies first takes its
    // timer along.
    void bluetoothNoteLifetime()
    {
        CInsetList list;
        QWidget page;
        page.resize(536, 200);
        QWidgetPair transientPair = bluetoothPair(device(true, false));
        QWidgetPair keptPair = bluetoothPair(device(true, true));
        auto* transient = new CSettingBluetoothItem(&page, transientPair, true);
        auto* kept = new CSettingBluetoothItem(&page, keptPair, true);
        QPointer<CSettingBluetoothItem> doomed = new CSettingBluetoothItem(&page, transientPair, true);
        for (CSettingBluetoothItem* row : {transient, kept, doomed.data()})
            place(*row, &list);
        // No paint, no count-down.
        QTest::qWait(50);
        QVERIFY(!transient->IsNoteTimerActive());

        QElapsedTimer clock;
        // The clock starts before the first paint, so the measured time cannot come out shorter
        // than the real count-down.
        clock.start();
        const QImage withNote = transient->grab().toImage();
        kept->grab();
        doomed->grab();
        QVERIFY(transient->IsNoteTimerActive());
        QVERIFY(!kept->IsNoteTimerActive());
        QVERIFY(doomed->IsNoteTimerActive());
        // The row dies with its timer active. The wait below runs the event loop past the 2000 ms,
        // so a timer that outlived its row would fire during this test.
        delete doomed.data();
        QVERIFY(!doomed);
        // Later paints do not prolong it.
        transient->grab();

        // The macro keeps processing events while it polls, which the timer needs in order to
        // fire. It gives up after three times the note's time, 6000 ms.
        QTRY_VERIFY_WITH_TIMEOUT(transient->GetNote().empty(), BLUETOOTH_NOTE_TIME * 3);
        // The lower bound catches a note that vanishes too early; 100 ms are allowed for timer
        // inaccuracy.
        QVERIFY(clock.elapsed() >= BLUETOOTH_NOTE_TIME - 100);
        QCOMPARE(kept->GetNote(), std::string("Connected"));
        // Clearing the text is not enough: a new paint must also look different from the picture
        // taken while the note was there.
        QVERIFY(transient->grab().toImage() != withNote);
        QVERIFY(!transient->IsNoteTimerActive());
        QTest::qWait(200);
        QCOMPARE(kept->GetNote(), std::string("Connected"));
    }

    void deviceListRow()
    {
        CInsetList list;
        QWidget page;
        // Built without a record, the row takes its number only through AddIndex, which puts the
        // prefix in front of the text already set: index 2 and "Phone" give "3.Phone".
        CSettingBluetoothDeviceListItem numbered(&page, 2, true);
        numbered.SetLabText(QStringLiteral("Phone"));
        numbered.AddIndex();
        QCOMPARE(numbered.GetLabText(), QStringLiteral("3.Phone"));
        QCOMPARE(numbered.GetDataIndex(), 2);
        QVERIFY(!numbered.GetWidget());

        auto* edit = new QLineEdit(&page);
        QWidgetPair pair;
        pair.strLabel = QStringLiteral("Device");
        pair.pWidget = edit;
        pair.bAddIndex = true;
        pair.nDataIndex = 0;
        // Built from a record, the row ignores the numbering flag, so the text is "Device" and not
        // "1.Device". Unlike the radio row it does take the record's widget.
        CSettingBluetoothDeviceListItem row(&page, pair);
        place(row, &list);
        QCOMPARE(row.GetLabText(), QStringLiteral("Device"));
        QCOMPARE(row.GetWidget(), edit);
        // The label starts at 22, 6 further in than the menu row's 16, and ends at 481. The widget
        // does not shorten it.
        QCOMPARE(row.GetLabel()->geometry(), QRect(QPoint(22, 11), QPoint(481, 34)));
    }
};

// The class uses Q_OBJECT inside a .cpp file, so the moc output has to be included at the end,
// after the class is defined.
QTEST_MAIN(TestSettingItemVariants)
#include "tst_settingitem_variants.moc"
