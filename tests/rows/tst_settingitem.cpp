// The settings row: type words, label numbering, layout, press and select colours, focus on
// selection, the value widget it adopts and forgets, and the settings service behind the records.
#include "BaseUI/SettingBluetoothItem.h"
#include "BaseUI/SettingItem.h"
#include "BaseUI/SettingMenuItem.h"
#include "BaseUI/SettingRadioItem.h"
#include "AppLog.h"
#include "CheckBox.h"
#include "ConfigParser.h"
#include "SettingService.h"
#include "support/TestSupport.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QtTest>

#include "support/SettingRowFixture.h"

#include <memory>

namespace {
QColor labelColour(const CSettingItem& row)
{
    return row.GetLabel()->palette().color(QPalette::Active, QPalette::WindowText);
}

QWidget* makeValueWidget(const QString& kind, QWidget* parent)
{
    if (kind == QLatin1String("combo")) {
        auto* combo = new QComboBox(parent);
        combo->addItems({QStringLiteral("a"), QStringLiteral("b")});
        return combo;
    }
    if (kind == QLatin1String("edit"))
        return new QLineEdit(parent);
    if (kind == QLatin1String("check"))
        return new qCheckBox(parent);
    if (kind == QLatin1String("label"))
        return new QLabel(QStringLiteral("value"), parent);
    return nullptr;
}
}

class TestSettingItem : public QObject
{
    Q_OBJECT
private slots:
    void typeWords_data()
    {
        QTest::addColumn<int>("word");
        QTest::addColumn<int>("family");
        QTest::addColumn<int>("subType");
        QTest::addColumn<int>("expected");
        QTest::newRow("tree") << int(LIST_ITEM_TYPE_TREE) << 1 << 0 << 0x01000000;
        QTest::newRow("menu list") << int(LIST_ITEM_TYPE_MENU_LIST) << 2 << 0 << 0x02000000;
        QTest::newRow("icon menu list") << int(LIST_ITEM_TYPE_ICON_MENU_LIST) << 2 << 1 << 0x02010000;
        QTest::newRow("simple info") << int(LIST_ITEM_TYPE_SIMPLE_INFO) << 3 << 0 << 0x03000000;
        QTest::newRow("contact") << int(LIST_ITEM_TYPE_CONTACT_BASE) << 3 << 1 << 0x03010000;
        QTest::newRow("setting") << CSettingItem::GetSettingItemType() << 4 << 0 << 0x04000000;
        QTest::newRow("setting menu") << CSettingMenuItem::GetSettingMenuItemType() << 4 << 1 << 0x04010000;
        QTest::newRow("setting radio") << CSettingRadioItem::GetSettingRadioItemType() << 4 << 2 << 0x04020000;
        QTest::newRow("bluetooth") << CSettingBluetoothItem::GetSettingBluetoothItemType() << 4 << 4 << 0x04040000;
        QTest::newRow("bluetooth device list")
            << CSettingBluetoothDeviceListItem::GetSettingBluetoothDeviceListItemType() << 4 << 5 << 0x04050000;
        QTest::newRow("detail base") << int(LIST_ITEM_TYPE_DETAIL_BASE) << 5 << 0 << 0x05000000;
        QTest::newRow("detail") << int(LIST_ITEM_TYPE_DETAIL) << 5 << 1 << 0x05010000;
        QTest::newRow("edit") << int(LIST_ITEM_TYPE_EDIT) << 5 << 2 << 0x05020000;
        QTest::newRow("combo box") << int(LIST_ITEM_TYPE_COMBOBOX) << 5 << 3 << 0x05030000;
    }
    void typeWords()
    {
        QFETCH(int, word);
        QFETCH(int, family);
        QFETCH(int, subType);
        QFETCH(int, expected);
        QCOMPARE(word, expected);
        QCOMPARE(ListItemType_Make(family, subType), expected);
        QCOMPARE(ListItemType_Family(word), family);
        QCOMPARE(ListItemType_SubType(word), subType);
        // Low bits are the row's own and do not change what the word names.
        QVERIFY(ListItemType_Is(word | 0x1234, expected));
        QVERIFY(!ListItemType_Is(word, expected ^ 0x00010000));
    }

    void rowsCarryTheirWord()
    {
        QWidget parent;
        QWidgetPair pair;
        CSettingItem plain(&parent, pair, true);
        CSettingMenuItem menu(&parent, pair);
        CSettingRadioItem radio(&parent, pair);
        CSettingBluetoothItem bluetooth(&parent, pair, true);
        CSettingBluetoothDeviceListItem device(&parent, pair);
        QCOMPARE(plain.GetType(), 0x04000000);
        QCOMPARE(menu.GetType(), 0x04010000);
        QCOMPARE(radio.GetType(), 0x04020000);
        QCOMPARE(bluetooth.GetType(), 0x04040000);
        QCOMPARE(device.GetType(), 0x04050000);
    }

    void numbering_data()
    {
        QTest::addColumn<int>("dataIndex");
        QTest::addColumn<bool>("addIndex");
        QTest::addColumn<int>("extraAddIndex"); // further AddIndex() calls
        QTest::addColumn<int>("addNumber");     // AddIndex(n) afterwards, -100 for none
        QTest::addColumn<QString>("expected");
        QTest::newRow("first row numbered") << 0 << true << 0 << -100 << "1.Volume";
        QTest::newRow("tenth row numbered") << 9 << true << 0 << -100 << "10.Volume";
        QTest::newRow("not numbered") << 3 << false << 0 << -100 << "Volume";
        QTest::newRow("no data index adds none") << -1 << true << 0 << -100 << "Volume";
        QTest::newRow("negative data index adds none") << -7 << true << 1 << -100 << "Volume";
        QTest::newRow("twice adds twice") << 0 << true << 1 << -100 << "1.1.Volume";
        QTest::newRow("AddIndex() ignored without flag") << 4 << false << 2 << -100 << "Volume";
        QTest::newRow("AddIndex(n) whatever the flag") << 4 << false << 0 << 7 << "7.Volume";
        QTest::newRow("AddIndex(0)") << -1 << false << 0 << 0 << "0.Volume";
        QTest::newRow("AddIndex(negative) adds none") << 2 << true << 0 << -1 << "3.Volume";
    }
    void numbering()
    {
        QFETCH(int, dataIndex);
        QFETCH(bool, addIndex);
        QFETCH(int, extraAddIndex);
        QFETCH(int, addNumber);
        QFETCH(QString, expected);
        QWidget parent;
        CSettingItem row(&parent, QStringLiteral("Volume"), nullptr, QStringLiteral("act"), dataIndex, addIndex);
        for (int i = 0; i < extraAddIndex; ++i)
            row.AddIndex();
        if (addNumber != -100)
            row.AddIndex(addNumber);
        QCOMPARE(row.GetLabText(), expected);
        // What the row shows has a space after the number's dot: "1. Volume".
        QString shown = expected;
        shown.replace(QRegularExpression(QStringLiteral("^(\\d+)\\.")), QStringLiteral("\\1. "));
        QCOMPARE(row.GetLabel()->text(), shown);
        QCOMPARE(row.GetActionText(), QStringLiteral("act"));
    }

    void recordFlags_data()
    {
        QTest::addColumn<bool>("useAddIndex");
        QTest::addColumn<bool>("pairAddIndex");
        QTest::addColumn<bool>("pressEffect");
        QTest::addColumn<bool>("whiteWord");
        QTest::addColumn<QString>("label");
        QTest::newRow("both ask for a number") << true << true << false << true << "2.Name";
        QTest::newRow("factory asks, record not") << true << false << true << false << "Name";
        QTest::newRow("record asks, factory not") << false << true << true << true << "Name";
    }
    void recordFlags()
    {
        QFETCH(bool, useAddIndex);
        QFETCH(bool, pairAddIndex);
        QFETCH(bool, pressEffect);
        QFETCH(bool, whiteWord);
        QFETCH(QString, label);
        QWidget parent;
        QWidgetPair pair;
        pair.strLabel = QStringLiteral("Name");
        pair.strAction = QStringLiteral("name_action");
        pair.nDataIndex = 1;
        pair.bAddIndex = pairAddIndex;
        pair.bPressEffect = pressEffect;
        pair.bSelectWhiteWord = whiteWord;
        CSettingItem row(&parent, pair, useAddIndex);
        QCOMPARE(row.GetLabText(), label);
        QCOMPARE(row.IsAddIndex(), useAddIndex && pairAddIndex);
        QCOMPARE(row.HasPressEffect(), pressEffect);
        QCOMPARE(row.IsSelectWhiteWord(), whiteWord);
        QCOMPARE(row.GetDataIndex(), 1);
        QCOMPARE(row.GetActionText(), QStringLiteral("name_action"));
        // The list does not paint the pressed background of a plain row.
        QVERIFY(!row.IsNeedDrawClickBg());
    }

    void layoutArithmetic_data()
    {
        QTest::addColumn<QSize>("row");
        QTest::addColumn<bool>("hasWidget");
        QTest::addColumn<int>("widgetHeight");
        QTest::addColumn<bool>("fullHeight");
        QTest::addColumn<QRect>("label");
        QTest::addColumn<QRect>("widget");
        QTest::newRow("combo box in a page row") << QSize(536, 47) << true << 30 << false
                                                 << QRect(QPoint(16, 11), QPoint(194, 34)) << QRect(205, 8, 246, 30);
        QTest::newRow("edit of odd height") << QSize(536, 47) << true << 25 << false
                                            << QRect(QPoint(16, 11), QPoint(194, 34)) << QRect(205, 11, 246, 25);
        QTest::newRow("check box takes the row's height")
            << QSize(536, 47) << true << 30 << true << QRect(QPoint(16, 11), QPoint(194, 34)) << QRect(205, 0, 246, 47);
        QTest::newRow("label only") << QSize(536, 47) << false << 0 << false << QRect(16, 11, 503, 24) << QRect();
    }
    void layoutArithmetic()
    {
        QFETCH(QSize, row);
        QFETCH(bool, hasWidget);
        QFETCH(int, widgetHeight);
        QFETCH(bool, fullHeight);
        QFETCH(QRect, label);
        QFETCH(QRect, widget);
        const SettingItemLayout layout = SettingItem_Layout(row, 16, 16, hasWidget, widgetHeight, fullHeight);
        QCOMPARE(layout.rcLabel, label);
        QCOMPARE(layout.rcWidget, widget);
    }

    void rowLaysOutItsWidget_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("combo box") << "combo" << QRect(205, 8, 246, 30);
        QTest::newRow("check box") << "check" << QRect(205, 0, 246, 47);
        QTest::newRow("no widget") << "" << QRect();
    }
    void rowLaysOutItsWidget()
    {
        QFETCH(QString, kind);
        QFETCH(QRect, expected);
        QWidget page;
        QWidget* widget = makeValueWidget(kind, &page);
        if (widget)
            widget->resize(100, 30);
        CInsetList list("/phone/resource/theme/WrenImage/Theme1/list_item_click_bg.png");
        CSettingItem row(&page, QStringLiteral("Label"), widget, QString(), 0, false);
        QCOMPARE(row.GetWidget(), widget);
        row.SetDelegate(&list);
        row.setFixedHeight(47);
        row.resize(536, 47);
        // Laying out again (the list does it on every page) must not move the widget.
        row.Relayout();
        row.Relayout();
        if (widget) {
            QCOMPARE(widget->parentWidget(), &row);
            QCOMPARE(widget->geometry(), expected);
            QCOMPARE(row.GetLabel()->geometry(), QRect(QPoint(16, 11), QPoint(194, 34)));
        } else {
            QCOMPARE(row.GetLabel()->geometry(), QRect(16, 11, 503, 24));
        }
    }

    void whiteText_data()
    {
        QTest::addColumn<bool>("pressEffect");
        QTest::addColumn<bool>("down");
        QTest::addColumn<bool>("whiteWord");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<bool>("white");
        QTest::newRow("pressed with effect") << true << true << false << false << true;
        QTest::newRow("pressed without effect") << false << true << false << false << false;
        QTest::newRow("pressed without effect, selected, white words") << false << true << true << true << true;
        QTest::newRow("selected without white words") << true << false << false << true << false;
        QTest::newRow("selected with white words") << true << false << true << true << true;
        QTest::newRow("white words, not selected") << false << false << true << false << false;
        QTest::newRow("idle") << true << false << false << false << false;
    }
    void whiteText()
    {
        QFETCH(bool, pressEffect);
        QFETCH(bool, down);
        QFETCH(bool, whiteWord);
        QFETCH(bool, selected);
        QFETCH(bool, white);
        QCOMPARE(SettingItem_IsWhiteText(pressEffect, down, whiteWord, selected), white);
    }

    // Real presses and selection, and which widgets get the colour.
    void pressAndSelectColours()
    {
        QWidget page;
        page.resize(536, 336);
        auto* valueLabel = new QLabel(QStringLiteral("v"), &page);
        auto* combo = new QComboBox(&page);
        QWidgetPair pair;
        pair.strLabel = QStringLiteral("Pressed");
        pair.pWidget = valueLabel;
        pair.bPressEffect = true;
        CSettingItem pressRow(&page, pair, true);
        pressRow.setGeometry(0, 0, 536, 47);
        pair.strLabel = QStringLiteral("Selected");
        pair.pWidget = combo;
        pair.bPressEffect = false;
        pair.bSelectWhiteWord = true;
        CSettingItem selectRow(&page, pair, true);
        selectRow.setGeometry(0, 48, 536, 47);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        const QColor comboText = combo->palette().color(QPalette::Active, QPalette::Text);

        QTest::mousePress(&pressRow, Qt::LeftButton, Qt::NoModifier, QPoint(100, 20));
        QVERIFY(pressRow.IsDown());
        pressRow.repaint();
        QCOMPARE(labelColour(pressRow), SETTING_ITEM_PRESS_COLOR);
        QCOMPARE(valueLabel->palette().color(QPalette::Active, QPalette::WindowText), SETTING_ITEM_PRESS_COLOR);
        QCOMPARE(valueLabel->palette().color(QPalette::Disabled, QPalette::Text), SETTING_ITEM_PRESS_COLOR);
        QTest::mouseRelease(&pressRow, Qt::LeftButton, Qt::NoModifier, QPoint(100, 20));
        pressRow.repaint();
        QCOMPARE(labelColour(pressRow), SETTING_ITEM_NORMAL_COLOR);

        // A row without the effect stays black while pressed, and a selected row without white
        // words stays black too.
        pressRow.SetHasPressEffect(false);
        QTest::mousePress(&pressRow, Qt::LeftButton, Qt::NoModifier, QPoint(100, 20));
        pressRow.SetSelected(true);
        pressRow.repaint();
        QCOMPARE(labelColour(pressRow), SETTING_ITEM_NORMAL_COLOR);
        QTest::mouseRelease(&pressRow, Qt::LeftButton, Qt::NoModifier, QPoint(100, 20));

        selectRow.SetSelected(true);
        selectRow.repaint();
        QCOMPARE(labelColour(selectRow), SETTING_ITEM_PRESS_COLOR);
        // Combo boxes keep their own colours.
        QCOMPARE(combo->palette().color(QPalette::Active, QPalette::Text), comboText);
        selectRow.SetSelected(false);
        selectRow.repaint();
        QCOMPARE(labelColour(selectRow), SETTING_ITEM_NORMAL_COLOR);
    }

    void ownPressedBackground()
    {
        CInsetList list("/phone/resource/theme/WrenImage/Theme1/list_item_click_bg.png");
        QWidget page;
        QWidgetPair pair; // no label: only backgrounds make a difference
        pair.bPressEffect = true;
        CSettingItem row(&page, pair, true);
        row.SetDelegate(&list);
        row.resize(536, 47);
        const QImage idle = row.grab().toImage();
        QTest::mousePress(&row, Qt::LeftButton, Qt::NoModifier, QPoint(300, 20));
        const QImage pressed = row.grab().toImage();
        QVERIFY(pressed != idle);
        row.SetHasPressEffect(false);
        // Without the effect the row leaves the pressed background to the list.
        QCOMPARE(row.grab().toImage(), idle);
        // A picture of its own that does not load is not drawn.
        row.SetHasPressEffect(true);
        row.SetClickBg("/phone/resource/theme/WrenImage/Theme1/no_such_click.png");
        QCOMPARE(row.grab().toImage(), idle);
        QTest::mouseRelease(&row, Qt::LeftButton, Qt::NoModifier, QPoint(300, 20));
    }

    void focusOnSelection_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("toWidget");
        QTest::newRow("combo box") << "combo" << true << true;
        QTest::newRow("edit") << "edit" << true << true;
        QTest::newRow("check box") << "check" << true << true;
        QTest::newRow("label value") << "label" << true << false;
        QTest::newRow("no value") << "" << true << false;
        QTest::newRow("read-only edit") << "edit" << false << false;
    }
    void focusOnSelection()
    {
        QFETCH(QString, kind);
        QFETCH(bool, enabled);
        QFETCH(bool, toWidget);
        QWidget page;
        page.resize(536, 200);
        auto* other = new QLineEdit(&page);
        other->setGeometry(0, 150, 100, 30);
        QWidget* widget = makeValueWidget(kind, &page);
        if (widget)
            widget->setEnabled(enabled);
        CSettingItem row(&page, QStringLiteral("Row"), widget, QString(), 0, false);
        row.setGeometry(0, 0, 536, 47);
        page.show();
        QVERIFY(QTest::qWaitForWindowActive(&page));
        other->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), other);

        row.SetSelected(true);
        QVERIFY(row.IsSelected());
        QTRY_COMPARE(QApplication::focusWidget(), toWidget ? widget : static_cast<QWidget*>(&row));
    }

    void focusOnFieldSelectsRow()
    {
        QWidget page;
        page.resize(536, 200);
        auto* edit = new QLineEdit(&page);
        CSettingItem row(&page, QStringLiteral("Row"), edit, QString(), 0, false);
        row.setGeometry(0, 0, 536, 47);
        auto* other = new QLineEdit(&page);
        other->setGeometry(0, 150, 100, 30);
        page.show();
        QVERIFY(QTest::qWaitForWindowActive(&page));
        other->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), other);
        row.SetSelected(false); // the window gave the edit the focus first when it opened
        edit->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(row.IsSelected());
        QCOMPARE(QApplication::focusWidget(), edit);

        // A forgotten widget no longer selects the row.
        row.SetSelected(false);
        other->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), other);
        QCOMPARE(row.TakeWidget(), edit);
        QCOMPARE(edit->parentWidget(), &page);
        edit->show();
        edit->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), edit);
        QVERIFY(!row.IsSelected());
    }

    void clearContentForgetsWidget()
    {
        QWidget page;
        auto* combo = new QComboBox(&page);
        QPointer<QComboBox> guard(combo);
        CSettingItem row(&page, QStringLiteral("Row"), combo, QStringLiteral("act"), 2, true);
        QCOMPARE(row.GetLabText(), QStringLiteral("3.Row"));
        row.ClearContent();
        QVERIFY(row.GetLabText().isEmpty());
        QVERIFY(row.GetLabel()->text().isEmpty());
        QVERIFY(row.GetActionText().isEmpty());
        QVERIFY(!row.GetWidget());
        QCOMPARE(row.GetDataIndex(), -1);
        QVERIFY(guard); // forgotten, not deleted
        row.Relayout();
        QVERIFY(guard->geometry() != QRect());
    }

    // A value widget taken back is no longer the row's child: it goes back to its page, hidden,
    // and outlives the row.
    void takenWidgetOutlivesItsRow_data()
    {
        QTest::addColumn<bool>("viaClearContent");
        QTest::newRow("TakeWidget") << false;
        QTest::newRow("ClearContent") << true;
    }
    void takenWidgetOutlivesItsRow()
    {
        QFETCH(bool, viaClearContent);
        QWidget page;
        auto* combo = new QComboBox(&page);
        QPointer<QComboBox> guard(combo);
        auto* row = new CSettingItem(&page, QStringLiteral("Row"), combo, QStringLiteral("act"), 0, false);
        QCOMPARE(combo->parentWidget(), static_cast<QWidget*>(row));
        if (viaClearContent)
            row->ClearContent();
        else
            QCOMPARE(row->TakeWidget(), static_cast<QWidget*>(combo));
        QCOMPARE(combo->parentWidget(), &page);
        QVERIFY(combo->isHidden());
        delete row;
        QVERIFY(guard);
        // Another row adopts it again.
        CSettingItem again(&page, QStringLiteral("Again"), combo, QString(), 1, false);
        QCOMPARE(again.GetWidget(), static_cast<QWidget*>(combo));
        QCOMPARE(combo->parentWidget(), static_cast<QWidget*>(&again));

        // A widget that had no parent is the taker's alone.
        auto* lone = new QLineEdit;
        QPointer<QLineEdit> loneGuard(lone);
        {
            CSettingItem row2(&page, QStringLiteral("Row"), lone, QString(), 2, false);
            QCOMPARE(row2.TakeWidget(), static_cast<QWidget*>(lone));
            QVERIFY(!lone->parentWidget());
        }
        QVERIFY(loneGuard);
        delete lone;
    }

    void valueWidgetDeletedByItsPage()
    {
        QWidget page;
        page.resize(536, 100);
        auto* edit = new QLineEdit(&page);
        CSettingItem row(&page, QStringLiteral("Row"), edit, QString(), 0, false);
        row.resize(536, 47);
        page.show();
        QVERIFY(QTest::qWaitForWindowActive(&page));
        delete edit;
        QVERIFY(!row.GetWidget());
        // Nothing of the row reaches for the dead widget.
        row.Relayout();
        row.SetSelected(true);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(&row));
        row.hide();
        row.show();
        row.repaint();
        row.ChangeStyleByPressAndSelectedState();
        QCOMPARE(row.GetLabel()->geometry(), QRect(0, 11, 535, 24));
    }

    void valueWidgetFollowsRowVisibility()
    {
        QWidget page;
        auto* combo = new QComboBox(&page);
        combo->hide();
        CSettingItem row(&page, QStringLiteral("Row"), combo, QString(), 0, false);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QVERIFY(combo->isVisible());
        row.hide();
        QVERIFY(combo->isHidden());
        row.show();
        QVERIFY(combo->isVisible());
    }

    // The row's font reaches its combo box without building the popup list; opened, the list shows
    // the items in that font, and the row's font changed later reaches the open list too.
    void comboPopupTakesRowFontWhenOpened()
    {
        QWidget page;
        page.resize(536, 47);
        auto* combo = new QComboBox(&page);
        combo->addItems({QStringLiteral("English"), QStringLiteral("Deutsch")});
        CSettingItem row(&page, QStringLiteral("Language"), combo, QString(), 0, false);
        row.resize(536, 47);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QCOMPARE(combo->font().pixelSize(), row.font().pixelSize());
        QCOMPARE(combo->font().bold(), row.font().bold());
        QVERIFY(!combo->findChild<QAbstractItemView*>());

        combo->showPopup();
        QAbstractItemView* view = combo->findChild<QAbstractItemView*>();
        QVERIFY(view);
        QTRY_VERIFY(view->isVisible());
        QCOMPARE(view->font().pixelSize(), row.font().pixelSize());
        QCOMPARE(view->font().bold(), row.font().bold());
        const QRect itemRect = view->visualRect(view->model()->index(1, 0));
        QVERIFY(itemRect.height() >= QFontMetrics(row.font()).height());
        combo->hidePopup();

        QFont bigger = row.font();
        bigger.setPixelSize(20);
        row.setFont(bigger);
        QCOMPARE(combo->font().pixelSize(), 20);
        QCOMPARE(view->font().pixelSize(), 20);
    }

    // The records' configuration ids as the settings service answers them.
    void configurationIds_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("hide");     // -1: not set
        QTest::addColumn<int>("readOnly"); // -1: not set
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("isReadOnly");
        QTest::newRow("no id") << "" << -1 << -1 << true << false;
        QTest::newRow("id not configured") << "volume" << -1 << -1 << true << false;
        QTest::newRow("hidden") << "volume" << 1 << -1 << false << false;
        QTest::newRow("hidden 0 is shown") << "volume" << 0 << -1 << true << false;
        QTest::newRow("read-only") << "volume" << -1 << 1 << true << true;
        QTest::newRow("hidden and read-only") << "volume" << 1 << 1 << false << true;
    }
    void configurationIds()
    {
        QFETCH(QString, id);
        QFETCH(int, hide);
        QFETCH(int, readOnly);
        QFETCH(bool, shown);
        QFETCH(bool, isReadOnly);
        ScopedPhoneRoot root;
        const std::string strId = id.toStdString();
        if (hide >= 0)
            QVERIFY(configParser_SetConfigInt(("ItemHide/" + strId).c_str(), hide));
        if (readOnly >= 0)
            QVERIFY(configParser_SetConfigInt(("ItemReadOnly/" + strId).c_str(), readOnly));
        QCOMPARE(Setting_ShouldConfigItemShow(strId), shown);
        QCOMPARE(Setting_ISConfigReadOnly(strId), isReadOnly);
        // Another id is untouched.
        QVERIFY(Setting_ShouldConfigItemShow("other"));
        QVERIFY(!Setting_ISConfigReadOnly("other"));
    }

    void checkBoxData()
    {
        qCheckBox box;
        QSignalSpy spy(&box, &qCheckBox::dataChanged);
        QVERIFY(!box.GetData());
        box.SetData(true);
        QVERIFY(box.GetData());
        QVERIFY(box.isChecked());
        box.SetData(true);
        QCOMPARE(spy.count(), 1);
        box.SetData(!box.GetData());
        QVERIFY(!box.GetData());
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.last().at(0).toBool(), false);
        QCOMPARE(box.focusPolicy(), Qt::StrongFocus);
    }
};

QTEST_MAIN(TestSettingItem)
#include "tst_settingitem.moc"
