/*
 * Checks which colour and palette role each font type number leads to, and how SetWgtFontColor
 * puts them on a widget. The table test asks the two lookups directly, and the later tests read
 * the palette of a real label or line edit after the call. A slot ending in _data fills the rows
 * for the slot of the same name, which runs once per row. Tests that look for warnings clear the
 * host log first, so that a message from an earlier row or test cannot decide the result.
 */
#include "BaseUI/FontColor.h"
#include "AppLog.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

class TestFontColor : public QObject
{
    Q_OBJECT
private slots:
    void table_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("color");
        QTest::addColumn<int>("role");
        // Held as plain ints because a value streamed into a row must have exactly its column's
        // type.
        const int white = Qt::white, black = Qt::black, wt = QPalette::WindowText, text = QPalette::Text;
        QTest::newRow("0") << 0 << white << wt;
        QTest::newRow("1") << 1 << black << wt;
        for (int t = 2; t <= 7; ++t)
            QTest::newRow(qPrintable(QString::number(t))) << t << white << wt;
        QTest::newRow("8") << 8 << black << wt;
        QTest::newRow("9") << 9 << black << text;
        QTest::newRow("10") << 10 << black << text;
    }
    void table()
    {
        QFETCH(int, type);
        QFETCH(int, color);
        QFETCH(int, role);
        HostLog_Clear();
        QCOMPARE(int(FontColorManager::GetColorByFontType(FONT_TYPE(type))), color);
        QCOMPARE(int(FontColorManager::GetColorRoleByFontType(FONT_TYPE(type))), role);
        // Types 0 to 10 are all known, so neither lookup may complain, even where the result
        // equals the fallback of white on WindowText.
        QVERIFY(!HostLog_Contains(QStringLiteral("eType error")));
    }

    // The colour lands on the font type's role in every group; color0 means the type's own colour.
    void setColor_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("given");
        QTest::addColumn<int>("role");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("label type 1") << 1 << int(Qt::color0) << int(QPalette::WindowText) << QColor(Qt::black);
        QTest::newRow("edit type 9") << 9 << int(Qt::color0) << int(QPalette::Text) << QColor(Qt::black);
        // Type 0 has white of its own, so red here proves that a given colour wins while the type
        // still picks the role.
        QTest::newRow("label type 0 red") << 0 << int(Qt::red) << int(QPalette::WindowText) << QColor(Qt::red);
        QTest::newRow("type 10 blue") << 10 << int(Qt::blue) << int(QPalette::Text) << QColor(Qt::blue);
        QTest::newRow("type 11 falls back") << 11 << int(Qt::color0) << int(QPalette::WindowText) << QColor(Qt::white);
    }
    void setColor()
    {
        QFETCH(int, type);
        QFETCH(int, given);
        QFETCH(int, role);
        QFETCH(QColor, expected);
        QLabel label;
        SetWgtFontColor(&label, FONT_TYPE(type), Qt::GlobalColor(given));
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            QCOMPARE(label.palette().color(group, QPalette::ColorRole(role)), expected);
            // The colour alone is not enough: a brush can carry the right colour with no pattern
            // and paint nothing.
            QCOMPARE(label.palette().brush(group, QPalette::ColorRole(role)).style(), Qt::SolidPattern);
        }
    }

    void unknownTypeWarnsTwice()
    {
        HostLog_Clear();
        QLineEdit edit;
        SetWgtFontColor(&edit, FONT_TYPE(11), Qt::color0);
        QVERIFY(HostLog_Contains(QStringLiteral("FontColorManager::GetColorByFontType eType error!")));
        QVERIFY(HostLog_Contains(QStringLiteral("FontColorManager::GetColorRoleByFontType eType error!")));
        // The fallback role goes by the type, not the widget: a line edit draws its text with
        // Text, yet WindowText is set.
        QCOMPARE(edit.palette().color(QPalette::WindowText), QColor(Qt::white));
        // Without this the first call's colour warning would still be in the log and fail the
        // absence check below.
        HostLog_Clear();
        // A colour given: the colour lookup is not needed, the role warning stays.
        SetWgtFontColor(&edit, FONT_TYPE(-1), Qt::green);
        QVERIFY(!HostLog_Contains(QStringLiteral("GetColorByFontType eType error!")));
        QVERIFY(HostLog_Contains(QStringLiteral("GetColorRoleByFontType eType error!")));
    }

    // The palette is rebuilt from the application's: earlier changes to other roles are gone.
    void earlierPaletteChangesAreDropped()
    {
        QLabel label;
        QPalette pal = label.palette();
        // Type 1 lands on WindowText, so these two roles return to their defaults only if the
        // whole palette is replaced.
        pal.setColor(QPalette::Window, QColor(1, 200, 3));
        pal.setColor(QPalette::Text, QColor(9, 9, 9));
        label.setPalette(pal);
        SetWgtFontColor(&label, FONT_TYPE(1), Qt::color0);
        QCOMPARE(label.palette().color(QPalette::Window), QPalette().color(QPalette::Window));
        QCOMPARE(label.palette().color(QPalette::Text), QPalette().color(QPalette::Text));
        QCOMPARE(label.palette().color(QPalette::WindowText), QColor(Qt::black));
    }

    void nullWidget()
    {
        HostLog_Clear();
        SetWgtFontColor(nullptr, FONT_TYPE(1), Qt::red);
        // A null widget stops before the table: not even a bad type is looked up.
        FontColorManager().SetWidgetColor(nullptr, FONT_TYPE(99), Qt::color0);
        // Type 99 with color0 would need both lookups, so a silent log shows that neither was
        // reached.
        QVERIFY(!HostLog_Contains(QStringLiteral("eType error")));
    }
};

// The tests create widgets, which need the QApplication this macro sets up.
QTEST_MAIN(TestFontColor)
#include "tst_fontcolor.moc"
