// The keys of a settings page, pressed on the focused widget of a shown page: Up and Down from field
// to field and across pages, paging with one editable field, Left and Right on combo boxes and check
// boxes, an open combo list, OK and the back key.
#include "support/SubPageFixture.h"
#include "AppLog.h"
#include "support/TestSupport.h"

#include <QAbstractItemView>

class tst_subpage_keys : public SubPageTestBase
{
    Q_OBJECT
private slots:
    void upDown_data();
    void upDown();
    void focusOutsideFieldsTurnsPage_data();
    void focusOutsideFieldsTurnsPage();
    void oneEditableFieldPages_data();
    void oneEditableFieldPages();
    void leftRightComboWraps_data();
    void leftRightComboWraps();
    void leftRightCheckBox();
    void leftRightEditLeftToEdit();
    void openComboList_data();
    void openComboList();
    void backKeyClosesOpenCombo();
    void returnOnComboStaysInPage();
    void emptyPageLeavesKeys();
};

void tst_subpage_keys::upDown_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("keys"); // u / d
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("expectedPageStart");

    const QString twelve = QStringLiteral("cccccccccccc");
    QTest::newRow("down to the next row") << twelve << 0 << "d" << 1 << 0;
    QTest::newRow("down across the page boundary") << twelve << 6 << "d" << 7 << 7;
    QTest::newRow("up across the page boundary") << twelve << 7 << "u" << 6 << 0;
    QTest::newRow("three down from five") << twelve << 5 << "ddd" << 8 << 7;
    QTest::newRow("down then back up") << twelve << 5 << "dddduuuu" << 5 << 0;
    QTest::newRow("down past the last row wraps to the first page") << twelve << 11 << "d" << 0 << 0;
    QTest::newRow("up from the first row goes to the last page") << twelve << 0 << "u" << 11 << 7;
    // Label, disabled, no widget, label: all skipped.
    QTest::newRow("skips label, disabled and missing widgets") << QStringLiteral("cldnlccccccc") << 0 << "d" << 5 << 0;
    QTest::newRow("skips them going up") << QStringLiteral("cldnlccccccc") << 5 << "u" << 0 << 0;
    QTest::newRow("read-only row is skipped") << QStringLiteral("crcccccccccc") << 0 << "d" << 2 << 0;
    // The previous page ends with labels: Up lands on the last focusable row there.
    QTest::newRow("up lands on the last focusable row of the page")
        << QStringLiteral("ccccclleeeee") << 7 << "u" << 4 << 0;
    // The next page begins with labels: Down lands on its first focusable row.
    QTest::newRow("down lands on the first focusable row of the page")
        << QStringLiteral("cccccccllcce") << 6 << "d" << 9 << 7;
    // On the second page, the row at position 1 is data index 8, not the label at data index 1.
    QTest::newRow("second page looks at its own rows") << QStringLiteral("clcccccccccc") << 7 << "d" << 8 << 7;
    QTest::newRow("second page going up") << QStringLiteral("clcccccccccc") << 9 << "uu" << 7 << 7;
    // A hidden record makes no row: twelve records, eleven rows.
    QTest::newRow("hidden record leaves eleven rows") << QStringLiteral("chcccccccccc") << 6 << "dddd" << 10 << 7;
    QTest::newRow("edits, check box and combo") << QStringLiteral("ekcteeeeeeee") << 0 << "ddd" << 3 << 0;
}

void tst_subpage_keys::upDown()
{
    QFETCH(QString, layout);
    QFETCH(int, start);
    QFETCH(QString, keys);
    QFETCH(int, expected);
    QFETCH(int, expectedPageStart);

    QVERIFY(m_shown.show(layout));
    m_shown.page->SetDefaultIndex(start);
    QCOMPARE(m_shown.selected(), start);
    QCOMPARE(QApplication::focusWidget(), m_shown.page->RowWidget(start));
    for (QChar k : keys)
        m_shown.key(k == QLatin1Char('u') ? Qt::Key_Up : Qt::Key_Down);
    QCOMPARE(m_shown.selected(), expected);
    QCOMPARE(m_shown.pageStart(), expectedPageStart);
    // The keyboard focus follows the selection onto the field.
    QCOMPARE(QApplication::focusWidget(), m_shown.page->RowWidget(expected));
    // A combo box under the moving focus keeps its entry: the page took Up and Down.
    for (int i = 0; i < layout.size(); ++i)
        if (auto* combo = m_shown.page->As<QComboBox>(i))
            QCOMPARE(combo->currentIndex(), 0);
}

void tst_subpage_keys::focusOutsideFieldsTurnsPage_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expectedPageStart");
    QTest::addColumn<int>("expectedPosition");
    QTest::newRow("down: next page, first position") << int(Qt::Key_Down) << 7 << 0;
    QTest::newRow("up: previous (last) page, last position") << int(Qt::Key_Up) << 7 << 4;
}

void tst_subpage_keys::focusOutsideFieldsTurnsPage()
{
    QFETCH(int, key);
    QFETCH(int, expectedPageStart);
    QFETCH(int, expectedPosition);
    QVERIFY(m_shown.show(QStringLiteral("cccccccccccc")));
    // The focus on the list itself is on no value widget of the page.
    m_shown.list()->setFocus();
    QCOMPARE(QApplication::focusWidget(), m_shown.list());
    m_shown.key(key);
    QCOMPARE(m_shown.pageStart(), expectedPageStart);
    QCOMPARE(m_shown.list()->GetSelectIndex(), expectedPosition);
}

void tst_subpage_keys::oneEditableFieldPages_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("expectedPageStart");
    const QString twelve = QStringLiteral("clllllllllll");
    QTest::newRow("down turns to the second page") << twelve << "d" << 7;
    QTest::newRow("down twice wraps to the first page") << twelve << "dd" << 0;
    QTest::newRow("up from the first page goes to the last") << twelve << "u" << 7;
    QTest::newRow("a single page does not move") << QStringLiteral("clllll") << "d" << 0;
    // Two rows with a widget, but the label and the disabled combo are no editable fields.
    QTest::newRow("disabled and label rows do not count") << QStringLiteral("cdllllllllll") << "d" << 7;
}

void tst_subpage_keys::oneEditableFieldPages()
{
    QFETCH(QString, layout);
    QFETCH(QString, keys);
    QFETCH(int, expectedPageStart);
    QVERIFY(m_shown.show(layout));
    QVERIFY(!m_shown.page->IsItemFocusMode());
    QWidget* combo = m_shown.page->W(0);
    QCOMPARE(QApplication::focusWidget(), combo);
    for (QChar k : keys)
        m_shown.key(k == QLatin1Char('u') ? Qt::Key_Up : Qt::Key_Down);
    QCOMPARE(m_shown.pageStart(), expectedPageStart);
    // The combo box under the first key press did not change its entry.
    QCOMPARE(m_shown.page->As<QComboBox>(0)->currentIndex(), 0);
}

void tst_subpage_keys::leftRightComboWraps_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected");
    QTest::newRow("left from the first entry to the last") << 0 << int(Qt::Key_Left) << 2;
    QTest::newRow("right from the last entry to the first") << 2 << int(Qt::Key_Right) << 0;
    QTest::newRow("left steps back") << 2 << int(Qt::Key_Left) << 1;
    QTest::newRow("right steps on") << 0 << int(Qt::Key_Right) << 1;
}

void tst_subpage_keys::leftRightComboWraps()
{
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, expected);
    QVERIFY(m_shown.show(QStringLiteral("ccc")));
    m_shown.page->SetDefaultIndex(1);
    auto* combo = m_shown.page->As<QComboBox>(1);
    QCOMPARE(QApplication::focusWidget(), combo);
    combo->setCurrentIndex(start);
    m_shown.key(key);
    QCOMPARE(combo->currentIndex(), expected);
    QCOMPARE(m_shown.selected(), 1);
    QVERIFY(!m_shown.host->m_keysReached.contains(key));
}

void tst_subpage_keys::leftRightCheckBox()
{
    QVERIFY(m_shown.show(QStringLiteral("ck")));
    m_shown.page->SetDefaultIndex(1);
    auto* check = m_shown.page->As<qCheckBox>(1);
    QCOMPARE(QApplication::focusWidget(), check);
    QVERIFY(!check->GetData());
    m_shown.key(Qt::Key_Left);
    QVERIFY(check->GetData());
    m_shown.key(Qt::Key_Right);
    QVERIFY(!check->GetData());
    // The check box kept the focus (its own arrow handling would have moved it).
    QCOMPARE(QApplication::focusWidget(), check);
}

void tst_subpage_keys::leftRightEditLeftToEdit()
{
    QVERIFY(m_shown.show(QStringLiteral("ce")));
    m_shown.page->SetDefaultIndex(1);
    auto* edit = m_shown.page->As<QLineEdit>(1);
    edit->setText(QStringLiteral("abc"));
    edit->end(false);
    QCOMPARE(QApplication::focusWidget(), edit);
    m_shown.key(Qt::Key_Left);
    QCOMPARE(edit->cursorPosition(), 2);
    m_shown.key(Qt::Key_Right);
    QCOMPARE(edit->cursorPosition(), 3);
}

void tst_subpage_keys::openComboList_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expectedRow");
    QTest::newRow("up at the first row goes to the last") << 0 << int(Qt::Key_Up) << 2;
    QTest::newRow("down at the last row goes to the first") << 2 << int(Qt::Key_Down) << 0;
    QTest::newRow("down steps on") << 0 << int(Qt::Key_Down) << 1;
    QTest::newRow("up steps back") << 2 << int(Qt::Key_Up) << 1;
}

void tst_subpage_keys::openComboList()
{
    QFETCH(int, current);
    QFETCH(int, key);
    QFETCH(int, expectedRow);
    QVERIFY(m_shown.show(QStringLiteral("cccccccccccc")));
    m_shown.page->SetDefaultIndex(3);
    auto* combo = m_shown.page->As<QComboBox>(3);
    combo->setCurrentIndex(current);
    combo->showPopup();
    QTRY_VERIFY(combo->view()->isVisible());
    QCOMPARE(combo->view()->currentIndex().row(), current);
    HostLog_Clear();
    QTest::keyClick(combo->view(), static_cast<Qt::Key>(key));
    QCOMPARE(combo->view()->currentIndex().row(), expectedRow);
    QVERIFY(HostLog_Contains(QStringLiteral("PHONE_KEY_DOWN nValue is %1. nmaxCount is 3").arg(current)));
    // The page row did not move, and the list stays open.
    QCOMPARE(m_shown.selected(), 3);
    QVERIFY(combo->view()->isVisible());
    combo->hidePopup();
}

void tst_subpage_keys::backKeyClosesOpenCombo()
{
    QVERIFY(m_shown.show(QStringLiteral("cc")));
    auto* combo = m_shown.page->As<QComboBox>(0);
    QCOMPARE(QApplication::focusWidget(), combo);
    combo->showPopup();
    QTRY_VERIFY(combo->view()->isVisible());
    QTest::keyClick(combo->view(), static_cast<Qt::Key>(Qt::Key_F13));
    QTRY_VERIFY(!combo->view()->isVisible());
    QVERIFY(!m_shown.host->m_keysReached.contains(Qt::Key_F13));
}

void tst_subpage_keys::returnOnComboStaysInPage()
{
    // OK on a combo box stays in the page; on an edit it goes on, so that the sub menu can save.
    QVERIFY(m_shown.show(QStringLiteral("ce")));
    m_shown.key(Qt::Key_Return);
    QVERIFY(!m_shown.host->m_keysReached.contains(Qt::Key_Return));
    m_shown.key(Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), m_shown.page->W(1));
    m_shown.key(Qt::Key_Return);
    QVERIFY(m_shown.host->m_keysReached.contains(Qt::Key_Return));
}

void tst_subpage_keys::emptyPageLeavesKeys()
{
    QVERIFY(m_shown.show(QString()));
    QCOMPARE(m_shown.list()->GetTotalItemCount(), 0);
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, Qt::Key_Down);
    QTest::keyClick(focus, Qt::Key_Up);
    // Nothing to move to: the keys go on to the dialog.
    QVERIFY(m_shown.host->m_keysReached.contains(Qt::Key_Down));
    QVERIFY(m_shown.host->m_keysReached.contains(Qt::Key_Up));
}

QTEST_MAIN(tst_subpage_keys)
#include "tst_subpage_keys.moc"
