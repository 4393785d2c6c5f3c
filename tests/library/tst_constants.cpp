/*
 * Checks layout constants against fixed numbers. The expected phone type comes from
 * EXPECT_PHONE_TYPE or defaults to 28, and it decides which list box grid is expected.
 */
#include "BaseUI/BaseUIDefine.h"

#include <QtTest>

class TestConstants : public QObject
{
    Q_OBJECT
private slots:
    void listBoxGridFollowsPhoneType()
    {
        const int expectedType =
            qEnvironmentVariableIsSet("EXPECT_PHONE_TYPE") ? qEnvironmentVariableIntValue("EXPECT_PHONE_TYPE") : 28;
        QCOMPARE(CommonAPI_GetPhoneType(), expectedType);
        // The item total is the product of the two grid sizes: 4 * 3 = 12 here, 5 * 1 = 5
        // otherwise.
        if (expectedType == 23) {
            QCOMPARE(LIST_BOX_DEFAULT_X, 4);
            QCOMPARE(LIST_BOX_DEFAULT_Y, 3);
            QCOMPARE(LIST_BOX_ITEM_TOTAL, 12);
        } else {
            QCOMPARE(LIST_BOX_DEFAULT_X, 5);
            QCOMPARE(LIST_BOX_DEFAULT_Y, 1);
            QCOMPARE(LIST_BOX_ITEM_TOTAL, 5);
        }
    }

    void sharedRectanglesAndColours()
    {
        QCOMPARE(RECT_MENU.left(), 0);
        QCOMPARE(RECT_MENU.top(), 57);
        // QRect's right and bottom lie inside: 799 - 0 + 1 = 800 wide, 400 - 57 + 1 = 344 high.
        QCOMPARE(RECT_MENU.right(), 799);
        QCOMPARE(RECT_MENU.bottom(), 400);
        QCOMPARE(RECT_MENU.size(), QSize(800, 344));
        QCOMPARE(RECT_HOTDESK, QRect(QPoint(135, 70), QPoint(734, 479)));
        QCOMPARE(WidgetTransparentColor, QColor(1, 2, 3, 4));
        QCOMPARE(DeactivateBackGroundColor, QColor(0, 0, 0, 60));
    }
};

QTEST_MAIN(TestConstants)
#include "tst_constants.moc"
