// Detail rows: the title and its rectangle, the read-only value, the combo box row (entries with
// integer and byte-string data, the only-text form, layout by the list) and the edit row (its
// background by focus and read-only state, input methods through the row).
#include "BaseUI/BaseUIDefine.h"
#include "BaseUI/ComboBoxListItem.h"
#include "BaseUI/DetailListItem.h"
#include "BaseUI/EditListItem.h"
#include "support/ImeFixture.h"
#include "support/SettingRowFixture.h"
#include "ImageManager.h"
#include "support/TestSupport.h"
#include "LanguageHelper.h"

#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

Q_DECLARE_METATYPE(QRect)

namespace {
// Dark pixels (text) inside rc of a grab.
int darkPixels(const QImage& img, const QRect& rc)
{
    int n = 0;
    for (int y = rc.top(); y <= rc.bottom(); ++y)
        for (int x = rc.left(); x <= rc.right(); ++x)
            if (qGray(img.pixel(x, y)) < 100)
                ++n;
    return n;
}

QImage grabRow(QWidget* row)
{
    return row->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A row on a white page, so that what it paints stands out.
struct RowPage {
    QWidget page;
    RowPage()
    {
        QPalette pal = page.palette();
        pal.setColor(QPalette::Window, Qt::white);
        page.setPalette(pal);
        page.setAutoFillBackground(true);
        page.resize(480, 60);
    }
};
}

class tst_detailrows : public QObject
{
    Q_OBJECT
private slots:
    // The colon as each shipped language writes it: French with a space before it, never cut
    // from its word ("Groupe :", not "Groupe:").
    void titleColonOfTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("shown");
        QTest::newRow("German") << "Deutsch"
                                << "Gruppe:";
        QTest::newRow("French") << "Francais" << QStringLiteral("Groupe\u00a0:");
        QTest::newRow("Hebrew") << "Hebrew" << QString::fromUtf8("\xd7\xa7\xd7\x91\xd7\x95\xd7\xa6\xd7\x94:");
        QTest::newRow("English") << "English"
                                 << "Group:";
    }
    void titleColonOfTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, shown);
        GetLanguageHelper()->SetLanguage(language);
        QCOMPARE(DetailListItem_ShownTitle(QStringLiteral("Group")), shown);
        GetLanguageHelper()->SetLanguage(QStringLiteral("English"));
    }

    // The title is looked up as a whole, then takes its colon (looked up with it, "Group:" was
    // never found); a title without translation shows as written.
    void titleTranslatedBeforeItsColon()
    {
        ScopedPhoneRoot root(false);
        QVERIFY(root.writeCatalogue(QStringLiteral("Deutsch"), "Group\tGruppe\n"));
        QVERIFY(GetLanguageHelper()->SetLanguage(QStringLiteral("Deutsch")));
        QCOMPARE(DetailListItem_ShownTitle(QStringLiteral("Group")), QStringLiteral("Gruppe:"));
        QCOMPARE(DetailListItem_ShownTitle(QStringLiteral("Nickname")), QStringLiteral("Nickname:"));
        QCOMPARE(DetailListItem_ShownTitle(QString()), QString());
        // The value beside it is the record's data: drawn as it is, the same in every language.
        CDetailListItem row;
        row.resize(360, DETAIL_ITEM_HEIGHT);
        row.SetValue(QStringLiteral("Group"));
        const QImage german = row.grab().toImage();
        GetLanguageHelper()->SetLanguage(QStringLiteral("English"));
        QCOMPARE(row.grab().toImage(), german);
    }

    void typeWords_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("word");
        QTest::addColumn<int>("subType");
        QTest::newRow("base") << 0 << 0x05000000 << 0x000000;
        QTest::newRow("detail") << 1 << 0x05010000 << 0x010000;
        QTest::newRow("edit") << 2 << 0x05020000 << 0x020000;
        QTest::newRow("combo") << 3 << 0x05030000 << 0x030000;
    }
    void typeWords()
    {
        QFETCH(int, kind);
        QFETCH(int, word);
        QFETCH(int, subType);
        std::unique_ptr<CDetailListItemBase> row;
        switch (kind) {
        case 0:
            row = std::make_unique<CDetailListItemBase>();
            break;
        case 1:
            row = std::make_unique<CDetailListItem>();
            break;
        case 2:
            row = std::make_unique<CEditListItem>();
            break;
        default:
            row = std::make_unique<CComboBoxListItem>();
            break;
        }
        QCOMPARE(row->GetType(), word);
        QCOMPARE(row->GetDetailSubType(), subType);
        QCOMPARE(CDetailListItemBase::GetDetailListItemBaseType(), 0x05000000);
        // Made 43 high, no width; the title where the fixed layout puts it.
        QCOMPARE(row->geometry(), QRect(0, 0, 0, 43));
        QCOMPARE(row->GetTitleRect(), QRect(QPoint(6, 0), QPoint(107, 42)));
        QCOMPARE(row->font().pixelSize(), 16);
        // The base stores no value.
        row->SetValue("x");
        if (kind == 0)
            QVERIFY(row->GetValue().isEmpty());
        else
            QCOMPARE(row->GetValue(), kind == 3 ? QString() : QStringLiteral("x"));
    }

    void titleAndValue()
    {
        CDetailListItem row;
        row.SetTitle(static_cast<const char*>(nullptr));
        QVERIFY(row.GetTitle().isEmpty());
        row.SetTitle("Name");
        row.SetValue(static_cast<const char*>(nullptr));
        QVERIFY(row.GetValue().isEmpty());
        row.SetValue(QStringLiteral("Alice"));
        QCOMPARE(row.GetValueRect(), QRect(QPoint(108, 3), QPoint(352, 38)));
        row.setGeometry(0, 10, 400, 43);
        row.SetItemHeight(50);
        QCOMPARE(row.geometry(), QRect(0, 10, 400, 50));
        row.SetValuePos(200);
        QCOMPARE(row.GetValueRect(), QRect(QPoint(200, 0), QPoint(399, 49)));

        // Painted: "Name:" in the title rectangle, the value in its own.
        RowPage page;
        auto* shown = new CDetailListItem(&page.page);
        shown->setGeometry(0, 0, 480, 43);
        shown->SetTitle("Name");
        shown->SetValue(QStringLiteral("Alice"));
        const QImage img = grabRow(shown);
        QVERIFY(darkPixels(img, QRect(QPoint(6, 0), QPoint(107, 42))) > 20);
        QVERIFY(darkPixels(img, QRect(QPoint(108, 3), QPoint(352, 38))) > 20);
        QCOMPARE(darkPixels(img, QRect(QPoint(360, 0), QPoint(479, 42))), 0);
    }

    // One entry and CheckOnlyShowText(true): the box goes, its text is painted where it stood.
    void onlyShowText()
    {
        RowPage page;
        auto* row = new CComboBoxListItem(&page.page);
        row->setGeometry(0, 0, 480, 43);
        row->SetTitle("Group");
        row->AddValue("Friends", 7);
        page.page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page.page));
        QVERIFY(row->GetComboBox()->isVisible());
        const QRect box = row->GetComboBox()->geometry();
        QCOMPARE(box, QRect(QPoint(108, 1), QPoint(352, 36)));

        row->CheckOnlyShowText(true);
        QVERIFY(row->IsOnlyShowText());
        QVERIFY(!row->GetComboBox()->isVisible());
        QImage img = grabRow(row);
        QVERIFY(darkPixels(img, box) > 20);

        // Two entries: the box again, even when asked for text only.
        row->AddValue("Family", 8);
        row->CheckOnlyShowText(true);
        QVERIFY(!row->IsOnlyShowText());
        QVERIFY(row->GetComboBox()->isVisible());
        // And with no entry at all the text is empty: nothing painted in place.
        row->ClearValue();
        row->CheckOnlyShowText(true);
        QVERIFY(row->IsOnlyShowText());
        img = grabRow(row);
        QCOMPARE(darkPixels(img, box), 0);
    }

    void setItemData_data()
    {
        QTest::addColumn<int>("data");
        QTest::addColumn<int>("defaultIndex");
        QTest::addColumn<int>("expected");
        // Entries hold 1, 3, 4; entry 1 is selected at first.
        QTest::newRow("found") << 3 << -1 << 1;
        QTest::newRow("found wins over default") << 4 << 0 << 2;
        QTest::newRow("missing, default 2") << 5 << 2 << 2;
        QTest::newRow("missing, default 3 past the end") << 5 << 3 << 1;
        QTest::newRow("missing, negative default") << 5 << -1 << 1;
    }
    void setItemData()
    {
        QFETCH(int, data);
        QFETCH(int, defaultIndex);
        QFETCH(int, expected);
        CComboBoxListItem row;
        row.AddValue("one", 1);
        row.AddValue("three", 3);
        row.AddValue("four", 4);
        row.SetCurrentIndex(1);
        row.SetItemData(data, defaultIndex);
        QCOMPARE(row.GetComboBox()->currentIndex(), expected);
        QCOMPARE(row.GetItemData(), row.GetComboBox()->itemData(expected).toInt());
    }

    void byteStringData()
    {
        CComboBoxListItem row;
        row.AddValue("Ring 1", QVariant::fromValue(std::string("Ring1.wav")));
        row.AddValue("Ring 2", QVariant::fromValue(std::string("Ring2.wav")));
        row.AddValue("Silent", 0);
        QCOMPARE(QMetaType::type("std::string"), qMetaTypeId<std::string>());

        row.SetItemData(std::string("Ring2.wav"));
        QCOMPARE(row.GetComboBox()->currentIndex(), 1);
        QCOMPARE(row.GetItemStringData(), std::string("Ring2.wav"));
        // A byte string is not an integer, and an integer is not a byte string.
        QCOMPARE(row.GetItemData(), 0);
        row.SetItemData(std::string("none.wav"), 2);
        QCOMPARE(row.GetComboBox()->currentIndex(), 2);
        QCOMPARE(row.GetItemStringData(), std::string());
        QCOMPARE(row.GetItemData(), 0);
        // Integer lookup does not read byte strings as numbers.
        row.SetItemData(0, -1);
        QCOMPARE(row.GetComboBox()->currentIndex(), 2);
        row.SetCurrentIndex(0);
        row.SetItemData(0, -1);
        QCOMPARE(row.GetComboBox()->currentIndex(), 2);

        // By text; an unknown text or index keeps the selection.
        row.SetValue(QStringLiteral("Ring 1"));
        QCOMPARE(row.GetValue(), QStringLiteral("Ring 1"));
        row.SetValue(QStringLiteral("Ring 9"));
        QCOMPARE(row.GetValue(), QStringLiteral("Ring 1"));
        row.SetCurrentIndex(-1);
        row.SetCurrentIndex(3);
        QCOMPARE(row.GetComboBox()->currentIndex(), 0);
    }

    // Layout: fixed by default, by the list's inset on request, nothing without a list.
    void layoutByFrameList_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::newRow("combo box") << false;
        QTest::newRow("edit") << true;
    }
    void layoutByFrameList()
    {
        QFETCH(bool, edit);
        std::unique_ptr<CDetailListItemBase> row;
        if (edit)
            row = std::make_unique<CEditListItem>();
        else
            row = std::make_unique<CComboBoxListItem>();
        auto* combo = dynamic_cast<CComboBoxListItem*>(row.get());
        auto* editRow = dynamic_cast<CEditListItem*>(row.get());
        QWidget* value = combo ? static_cast<QWidget*>(combo->GetComboBox()) : editRow->GetLineEdit();
        auto layoutByList = [&]() { combo ? combo->LayoutByFrameList() : editRow->LayoutByFrameList(); };
        auto setLayout = [&](bool b) { combo ? combo->SetLayout(b) : editRow->SetLayout(b); };
        auto setTitleWidth = [&](int w) { combo ? combo->SetTitleWidth(w) : editRow->SetTitleWidth(w); };
        row->setGeometry(0, 0, 480, 60);
        const QRect valueAtFirst = value->geometry();

        // No list: nothing moves, not even with the flag set.
        layoutByList();
        setLayout(true);
        QCOMPARE(row->GetTitleRect(), QRect(QPoint(6, 0), QPoint(107, 42)));
        QCOMPARE(value->geometry(), valueAtFirst);

        CInsetList list; // content inset 16
        row->SetDelegate(&list);
        row->Relayout();
        // Title at the inset, centred in the 60-px row; the value right after it, centred too.
        QCOMPARE(row->GetTitleRect(), QRect(16, (60 - 43) / 2, 102, 43));
        QCOMPARE(value->geometry(),
                 QRect(16 + 102, (60 - valueAtFirst.height()) / 2, valueAtFirst.width(), valueAtFirst.height()));
        if (editRow)
            QCOMPARE(editRow->GetEditBgRect(), QRect(118, (60 - 36) / 2, 245, 36));

        // A narrower title pulls the value left by the same amount.
        const QPoint before = value->pos();
        setTitleWidth(80);
        QCOMPARE(row->GetTitleRect().width(), 80);
        QCOMPARE(value->pos(), before - QPoint(22, 0));
        if (editRow)
            QCOMPARE(editRow->GetEditBgRect().left(), 118 - 22);

        // Back to the fixed positions.
        setLayout(false);
        QCOMPARE(row->GetTitleRect(), QRect(QPoint(6, 0), QPoint(107, 42)));
        QCOMPARE(value->geometry(), valueAtFirst);
        if (editRow)
            QCOMPARE(editRow->GetEditBgRect(), QRect(QPoint(108, 3), QPoint(352, 38)));
        // Relayout without the flag leaves the fixed positions alone.
        row->Relayout();
        QCOMPARE(value->geometry(), valueAtFirst);
        row->SetDelegate(nullptr);
    }

    void editBackground_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("focus");
        QTest::addColumn<QString>("own");
        QTest::addColumn<QString>("expected");
        const QString plain = QString::fromLatin1(EDIT_ITEM_BG_PICTURE);
        const QString focus = QString::fromLatin1(EDIT_ITEM_BG_FOCUS_PICTURE);
        const QString own = QStringLiteral("/phone/resource/theme/WrenImage/Theme1/list_item_click_bg.png");
        QTest::newRow("plain") << false << false << QString() << plain;
        QTest::newRow("focused") << false << true << QString() << focus;
        QTest::newRow("read-only") << true << false << QString() << QString();
        QTest::newRow("read-only, focused") << true << true << QString() << QString();
        QTest::newRow("read-only with a picture") << true << false << own << own;
        QTest::newRow("own picture wins over focus") << false << true << own << own;
    }
    void editBackground()
    {
        QFETCH(bool, readOnly);
        QFETCH(bool, focus);
        QFETCH(QString, own);
        QFETCH(QString, expected);
        RowPage page;
        auto* row = new CEditListItem(&page.page);
        row->setGeometry(0, 0, 480, 43);
        row->SetTitle("Name");
        row->SetReadOnly(readOnly);
        row->SetEditBg(own.toStdString());
        auto* other = new QLineEdit(&page.page);
        other->setGeometry(0, 45, 10, 10);
        page.page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page.page));
        page.page.activateWindow();
        if (focus)
            row->SetEditFocus();
        else
            other->setFocus();
        QCoreApplication::processEvents();
        QCOMPARE(row->GetLineEdit()->hasFocus(), focus);
        QCOMPARE(QString::fromStdString(row->EditBgPicture()), expected);

        // What is painted behind the edit: the picture, or the white page for none. The edit's
        // base is the marker colour, so the edit itself draws no field there.
        QCOMPARE(row->GetLineEdit()->palette().color(QPalette::Inactive, QPalette::Base), WidgetTransparentColor);
        QCOMPARE(row->GetLineEdit()->palette().color(QPalette::Disabled, QPalette::Base), WidgetTransparentColor);
        row->GetLineEdit()->hide(); // only the row's own painting
        const QImage img = grabRow(row);
        const QPoint probe = row->GetEditBgRect().center() + QPoint(60, 0);
        if (expected.isEmpty()) {
            QCOMPARE(QColor(img.pixel(probe)), QColor(Qt::white));
        } else {
            const QImage pic = GetThemeManager()
                                   ->GetPixmap(expected.toUtf8().constData())
                                   .toImage()
                                   .scaled(row->GetEditBgRect().size());
            QVERIFY(!pic.isNull());
            QCOMPARE(QColor(img.pixel(probe)).rgb(), QColor(pic.pixel(probe - row->GetEditBgRect().topLeft())).rgb());
        }
        // An explicit picture for PaintEdit comes first.
        QCOMPARE(row->EditBgPicture("/x.png"), std::string("/x.png"));
    }

    // Focus moving into and out of the edit repaints the row with the other picture.
    void focusRepaintsBackground()
    {
        RowPage page;
        auto* row = new CEditListItem(&page.page);
        row->setGeometry(0, 0, 480, 43);
        auto* other = new QLineEdit(&page.page);
        other->setGeometry(0, 45, 10, 10);
        page.page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page.page));
        page.page.activateWindow();
        other->setFocus();
        QCoreApplication::processEvents();
        const QImage plain = page.page.grab(row->geometry()).toImage();
        QTest::mouseClick(row->GetLineEdit(), Qt::LeftButton);
        QCoreApplication::processEvents();
        QVERIFY(row->GetLineEdit()->hasFocus());
        const QImage focused = page.page.grab(row->geometry()).toImage();
        QVERIFY(plain != focused);
    }

    // Keys typed into the edit go through the input method the row installed; ReturnAllInput
    // commits the pending letter.
    void inputInfo()
    {
        ManualClock clock; // the multi-tap time-out on a driven clock, not waited for
        RowPage page;
        auto* row = new CEditListItem(&page.page);
        row->setGeometry(0, 0, 480, 43);
        row->SetInputInfo(EDIT_TYPE_NUMBER, "abc,123", "abc");
        QCOMPARE(row->GetLineEdit()->maxLength(), qLineEditUtility::GetMaxLength(EDIT_TYPE_NUMBER));
        QCOMPARE(row->GetLineEdit()->maxLength(), 32);
        page.page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page.page));
        page.page.activateWindow();
        row->SetEditFocus();
        QCoreApplication::processEvents();
        QVERIFY(row->GetLineEdit()->hasFocus());
        type(row->GetLineEdit(), QStringLiteral("2 22"));
        QVERIFY(qIsPreedit(row->GetLineEdit()));
        QCOMPARE(row->ReturnAllInput(), QStringLiteral("ab"));
        QVERIFY(!qIsPreedit(row->GetLineEdit()));
        QCOMPARE(row->GetValue(), QStringLiteral("ab"));
        qUninstallIME(row->GetLineEdit());

        // Own length limit, read-only, filters.
        row->SetMaxLength(3);
        row->SetValue(QStringLiteral("abcdef"));
        QCOMPARE(row->GetValue(), QStringLiteral("abc"));
        row->InstallEditFilter(nullptr);
        row->SetEditRect(QRect(120, 4, 200, 30));
        QCOMPARE(row->GetLineEdit()->geometry(), QRect(120, 4, 200, 30));
    }
};

QTEST_MAIN(tst_detailrows)
#include "tst_detailrows.moc"
