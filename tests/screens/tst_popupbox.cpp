// Popup box base: the count of live boxes, the keys a box takes, mask taps and the button row.
#include "BaseUI/DlgBasePopupBox.h"
#include "BaseUI/MaskFrame.h"
#include "AppLog.h"
#include "BaseDialog.h"
#include "UIManager.h"
#include "UIPushButton.h"
#include "WidgetUtility.h"
#include "support/TestSupport.h"

#include <QtTest>
#include <algorithm>

namespace {
// Replaces Deactivate with a counter that does not call the base, so a box stays alive after a
// back key or a mask tap and the test can count further calls.
class CProbeBox : public CDlgBasePopupBox
{
public:
    using CDlgBasePopupBox::CDlgBasePopupBox;
    int m_nDeactivated = 0;
    void Deactivate() override { ++m_nDeactivated; }
    void setDeactivateButton(QAbstractButton* b) { m_pDeactivateButton = b; }
};

// Stands in as the window on top. The factory makes it with type 0, and a test then sets the type
// it needs.
class CTypedDialog : public CBaseDialog
{
public:
    explicit CTypedDialog(int type) { m_iType = type; }
};
CBaseDialog* makeTyped()
{
    return new CTypedDialog(0);
}

// Sends the event straight to the widget, past Qt's search for the child under the point. The mask
// therefore gets taps that lie on the box too, and the box judges them in its event filter.
void mouse(QWidget* w, QEvent::Type type, const QPoint& pos)
{
    // On a release the button that caused the event is still the left one, but the set of buttons
    // held down is already empty.
    QMouseEvent ev(type, pos, w->mapToGlobal(pos), Qt::LeftButton,
                   type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &ev);
}
}

class TestPopupBox : public QObject
{
    Q_OBJECT
private slots:
    // Registers the class under the name that keyDecision passes to UIManager_CreatePrivateDlg;
    // without it no typed dialog could be made.
    void initTestCase() { CDialogFactory::RegisterDialog(QStringLiteral("CTypedDialog"), &makeTyped); }
    // Runs after each test: dialogs go back first, then pending deleteLater calls are carried out,
    // and then the count must be 0. A test that leaks a box fails here, before it can upset the
    // next one's count.
    void cleanup()
    {
        UIManager_PutAllDlg();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(CDlgBasePopupBox::GetModalDialogTotal(), 0);
    }

    void countsLiveBoxes()
    {
        auto* a = new CProbeBox(nullptr);
        auto* b = new CProbeBox(nullptr);
        QCOMPARE(CDlgBasePopupBox::GetModalDialogTotal(), 2);
        // The signal carries the number of boxes left, so deleting one of two reports 1.
        QSignalSpy destroyed(b, &CDlgBasePopupBox::ModalDialogDestroy);
        delete b;
        QCOMPARE(destroyed.count(), 1);
        QCOMPARE(destroyed.first().first().toInt(), 1);
        QCOMPARE(CDlgBasePopupBox::GetModalDialogTotal(), 1);
        QCOMPARE(a->objectName(), QStringLiteral("CDlgBasePopupBox"));
        QVERIFY(a->testAttribute(Qt::WA_DeleteOnClose));
        // Asks whether the button set would show if the box did; isVisible() would be false in any
        // case for a box never shown.
        QVERIFY(!a->GetButtonSet()->isVisibleTo(a));
        QCOMPARE(a->GetButtonSet()->GetMaxButtonCount(), 4);
        delete a;
    }

    void countBelowZeroIsReported()
    {
        HostLog_Clear();
        CDlgBasePopupBox::ReduceTotal();
        QCOMPARE(CDlgBasePopupBox::GetModalDialogTotal(), -1);
        QVERIFY(HostLog_Contains(QStringLiteral("iModalDialogTotal less than zero")));
        // Brings the shared counter from -1 back to 0, which cleanup and the following tests count
        // on.
        CDlgBasePopupBox::AddTotal();
    }

    // The answer depends on the key, on press or release, and on the m_iType of the window on top.
    // Keys that are not taken are left for others to handle.
    void keyDecision_data()
    {
        QTest::addColumn<int>("topType"); // -1: no window on top
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("press");
        QTest::addColumn<bool>("taken");
        QTest::newRow("release of any key") << 10 << int(Qt::Key_Up) << false << false;
        QTest::newRow("release of back") << 10 << int(Qt::Key_F13) << false << false;
        // Type 10 lets the box take Up further down, so here it is the key itself that makes the
        // difference.
        QTest::newRow("F9 over the main menu") << 10 << int(Qt::Key_F9) << true << false;
        // The keys from here to 0x02000081 are tried over type 11, where OK is taken, so a refusal
        // comes from the key and not from the window type.
        QTest::newRow("F10 passes") << 11 << int(Qt::Key_F10) << true << false;
        QTest::newRow("F11 passes") << 11 << int(Qt::Key_F11) << true << false;
        QTest::newRow("F16 passes") << 11 << int(Qt::Key_F16) << true << false;
        QTest::newRow("0x02000080 passes") << 11 << 0x02000080 << true << false;
        QTest::newRow("0x02000081 passes") << 11 << 0x02000081 << true << false;
        // In the press rows from here on, types 2, 9, 10, 11, 12 and 13 let the box take the key,
        // while 3 and 14 do not.
        QTest::newRow("Up over type 10") << 10 << int(Qt::Key_Up) << true << true;
        QTest::newRow("Up over type 3") << 3 << int(Qt::Key_Up) << true << false;
        QTest::newRow("digit over type 2") << 2 << int(Qt::Key_5) << true << true;
        QTest::newRow("OK over type 9") << 9 << int(Qt::Key_Return) << true << true;
        QTest::newRow("OK over type 11") << 11 << int(Qt::Key_Return) << true << true;
        QTest::newRow("OK over type 12") << 12 << int(Qt::Key_Return) << true << true;
        QTest::newRow("OK over type 13") << 13 << int(Qt::Key_Return) << true << true;
        QTest::newRow("OK over type 14") << 14 << int(Qt::Key_Return) << true << false;
        QTest::newRow("no window on top") << -1 << int(Qt::Key_Up) << true << false;
    }

    void keyDecision()
    {
        QFETCH(int, topType);
        QFETCH(int, key);
        QFETCH(bool, press);
        QFETCH(bool, taken);
        // For -1 nothing is created. The cleanup of the previous row has put its dialog back, so
        // no old window should still be on top.
        if (topType >= 0) {
            CBaseDialog* top = UIManager_CreatePrivateDlg("CTypedDialog", "typed", true);
            top->m_iType = topType;
            UIManager_SetTopWindow(top);
        }
        CProbeBox box(nullptr);
        QCOMPARE(box.OnKeyEvent(key, press), taken);
        // Whatever the answer, none of these keys may close the box; that includes the release of
        // the back key, which acts on its press.
        QCOMPARE(box.m_nDeactivated, 0);
    }

    void backKeyDeactivates()
    {
        CProbeBox box(nullptr);
        // No window was put on top here, yet the key is taken, whereas Up is refused in that
        // state: the back key does not depend on the top window.
        QVERIFY(box.OnKeyEvent(Qt::Key_F13, true));
        QCOMPARE(box.m_nDeactivated, 1);
        // With a deactivate button the button is clicked instead.
        QPushButton cancel;
        QSignalSpy clicked(&cancel, &QPushButton::clicked);
        box.setDeactivateButton(&cancel);
        QVERIFY(box.OnKeyEvent(Qt::Key_F13, true));
        QCOMPARE(clicked.count(), 1);
        // Still 1 from the first press: the button's click replaces the call to Deactivate and
        // does not come on top of it.
        QCOMPARE(box.m_nDeactivated, 1);
    }

    void maskTaps()
    {
        QWidget screen;
        screen.resize(800, 480);
        auto* mask = new CMaskFrame(&screen);
        mask->setGeometry(0, 0, 800, 480);
        // A rectangle set beforehand, so that the empty one found after the box is built shows
        // that its constructor reset it.
        mask->SetMaskRect(QRect(0, 0, 10, 10));
        auto* box = new CProbeBox(mask);
        QCOMPARE(mask->GetMaskRect(), QRect()); // the box darkens the whole screen
        box->setGeometry(200, 100, 400, 200);
        mask->installEventFilter(box);
        // Hidden first, so that the mask being visible below can only come from ShowPopBox.
        mask->hide();
        screen.show();
        box->ShowPopBox();
        QVERIFY(mask->isVisible());

        // The box covers x 200 to 599 and y 100 to 299, so this is its first pixel; an edge test
        // that left out the border would close the box.
        mouse(mask, QEvent::MouseButtonPress, QPoint(200, 100)); // the box's corner pixel
        mouse(mask, QEvent::MouseButtonRelease, QPoint(300, 150));
        QCOMPARE(box->m_nDeactivated, 0);
        // A press outside does nothing yet; the release completes the tap.
        mouse(mask, QEvent::MouseButtonPress, QPoint(100, 50));
        QCOMPARE(box->m_nDeactivated, 0);
        mouse(mask, QEvent::MouseButtonRelease, QPoint(100, 50));
        QCOMPARE(box->m_nDeactivated, 1);
        // A release without a press is no tap.
        mouse(mask, QEvent::MouseButtonRelease, QPoint(700, 400));
        QCOMPARE(box->m_nDeactivated, 1);

        // The last box leaving the mask hides it.
        delete box;
        QVERIFY(!mask->isVisible());
    }

    // The box sits on its mask as a child: its geometry is in the mask's coordinates, also when the
    // mask stands below a title bar, and a touch is inside the box exactly where the box is seen.
    void boxIsAChildOfItsMask()
    {
        QWidget screen;
        screen.resize(800, 480);
        auto* mask = new CMaskFrame(&screen);
        // The offset of 43 pixels makes mask and screen coordinates differ: the box spans y 100 to
        // 299 in the mask but 143 to 342 on the screen.
        mask->setGeometry(0, 43, 800, 379);
        auto* box = new CProbeBox(mask);
        QVERIFY(!box->isWindow());
        QCOMPARE(box->parentWidget(), static_cast<QWidget*>(mask));
        box->setGeometry(200, 100, 400, 200);
        mask->installEventFilter(box);
        screen.show();
        box->ShowPopBox();
        QVERIFY(box->isVisible());
        QCOMPARE(box->mapToGlobal(QPoint(0, 0)), mask->mapToGlobal(QPoint(200, 100)));
        QCOMPARE(screen.focusWidget(), static_cast<QWidget*>(box)); // the keys go to the box
        // At y 290 the point is inside 100 to 299, but would fall outside if the offset were taken
        // off the box, giving 57 to 256.
        mouse(mask, QEvent::MouseButtonPress, QPoint(210, 290));    // inside the box, near its bottom
        mouse(mask, QEvent::MouseButtonRelease, QPoint(210, 290));
        QCOMPARE(box->m_nDeactivated, 0);
        // At y 330 the point is outside in mask coordinates, but would count as inside if the box
        // were measured on the screen, at 143 to 342.
        mouse(mask, QEvent::MouseButtonPress, QPoint(210, 330)); // below it
        mouse(mask, QEvent::MouseButtonRelease, QPoint(210, 330));
        QCOMPARE(box->m_nDeactivated, 1);
        delete box;
    }

    void boxDiesWithItsMask()
    {
        auto* mask = new CMaskFrame(nullptr);
        // Qt deletes the mask's children with it. The QPointer shows the box is gone, and the
        // count shows its destructor ran.
        QPointer<CProbeBox> box = new CProbeBox(mask);
        QCOMPARE(CDlgBasePopupBox::GetModalDialogTotal(), 1);
        delete mask;
        QVERIFY(box.isNull());
        QCOMPARE(CDlgBasePopupBox::GetModalDialogTotal(), 0);
    }

    void buttonRowOfFour()
    {
        ScopedPhoneRoot root(false, false); // no background picture: only the separators are drawn
        CMsgBoxButtonSet row;
        row.SetMaxButtonCount(4);
        row.resize(400, 53);
        QVector<qUIPushButton*> buttons;
        for (int i = 0; i < 5; ++i) {
            // Buttons that the row accepts become its children and are deleted with it. The fifth
            // gets no parent, so the test has to delete it itself.
            buttons << new qUIPushButton(QStringLiteral("B%1").arg(i));
            row.AddButton(buttons.last());
        }
        QCOMPARE(row.GetButtonCount(), 4);
        QCOMPARE(buttons[4]->parentWidget(), nullptr); // the fifth is ignored
        delete buttons[4];
        // Three separators of one pixel leave 397 for four buttons, 99 each after rounding down,
        // and the buttons start 100 apart.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(buttons[i]->geometry(), QRect(i * 100, 0, 99, 53));

        const QImage img = row.grab().toImage();
        const QColor line(150, 150, 150);
        // The lines are expected at one, two and three times the button width of 99.
        for (int x : {99, 198, 297}) {
            // In a row 53 high the line runs from y 7 to 45, which leaves 7 pixels free above it
            // and 7 below.
            QCOMPARE(img.pixelColor(x, 7), line);
            QCOMPARE(img.pixelColor(x, 45), line);
            QVERIFY(img.pixelColor(x, 6) != line);
            QVERIFY(img.pixelColor(x, 46) != line);
        }
        QVERIFY(img.pixelColor(100, 20) != line);

        // Detached buttons are hidden and no longer counted, but stay children of the row, so the
        // row still deletes them and four new ones fit in.
        row.DetachAllBtn();
        QCOMPARE(row.GetButtonCount(), 0);
        QVERIFY(!buttons[0]->isVisibleTo(&row));
        QCOMPARE(buttons[0]->parentWidget(), &row);
        for (int i = 0; i < 4; ++i)
            row.AddButton(new qUIPushButton(QStringLiteral("N%1").arg(i)));
        QCOMPARE(row.GetButtonCount(), 4);
        row.AddButton(nullptr);
        QCOMPARE(row.GetButtonCount(), 4);
    }

    void buttonTextsClearOfSeparators_data()
    {
        QTest::addColumn<QStringList>("captions");
        // The literal is split after the escape because the f that follows is a hex digit and
        // would be read as part of it.
        QTest::newRow("German forwarding") << QStringList{QStringLiteral("Immer"),
                                                          QString::fromUtf8("Besch\xc3\xa4"
                                                                            "ftigt"),
                                                          QStringLiteral("Ohne Antw."), QStringLiteral("Abbrechen")};
        QTest::newRow("two words too wide")
            << QStringList{QStringLiteral("Ohne Antwort"), QStringLiteral("Weiterleiten"),
                           QStringLiteral("Nicht erreichbar"), QStringLiteral("Abbrechen")};
    }

    // What a person sees: no text pixel within the margin of a separator or the row's ends.
    void buttonTextsClearOfSeparators()
    {
        QFETCH(QStringList, captions);
        ScopedPhoneRoot root(false, false); // no background picture: text and separators only
        const QFont font = qWidgetUtility::PhoneFont(QApplication::font(), qWidgetUtility::TextSize::FirstLine);
        auto makeRow = [&](CMsgBoxButtonSet& row, const QStringList& texts) {
            row.setFont(font);
            row.SetMaxButtonCount(4);
            row.resize(400, 53);
            for (const QString& t : texts)
                row.AddButton(new qUIPushButton(t));
        };
        CMsgBoxButtonSet row, blank;
        makeRow(row, captions);
        // Same font, size and button count but no captions, so a pixel that differs between the
        // two pictures belongs to a text and not to a separator or a button face.
        makeRow(blank, QStringList{QString(), QString(), QString(), QString()});
        const QImage img = row.grab().toImage();
        const QImage bare = blank.grab().toImage();
        QCOMPARE(img.size(), bare.size());
        QVector<int> columns; // the text's painted columns
        // Leaves a column at its first differing pixel, so each column is listed once, in rising
        // order.
        for (int x = 0; x < img.width(); ++x)
            for (int y = 0; y < img.height(); ++y)
                if (img.pixel(x, y) != bare.pixel(x, y)) {
                    columns << x;
                    break;
                }
        // Without any text found, the margin loop below would pass without checking anything.
        QVERIFY(!columns.isEmpty());
        const int margin = 6;
        for (int x : columns) {
            QVERIFY2(x >= margin && x < 400 - margin, qPrintable(QStringLiteral("text at column %1").arg(x)));
            // With the line at 99, text may reach column 92 and start again at 106.
            for (int line : {99, 198, 297})
                QVERIFY2(qAbs(x - line) > margin,
                         qPrintable(QStringLiteral("text at column %1, separator at %2").arg(x).arg(line)));
        }
        // Every button shows some of its text.
        for (int i = 0; i < 4; ++i) {
            // hi is left out of the range: for the third button this is columns 200 to 298, its 99
            // pixels.
            const int lo = i * 100, hi = i * 100 + 99;
            QVERIFY(std::any_of(columns.begin(), columns.end(), [&](int x) { return x >= lo && x < hi; }));
        }
    }

    void buttonWidths_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("expected");
        QTest::newRow("4 on 400") << 400 << 4 << 99;
        QTest::newRow("1 on 400") << 400 << 1 << 400;
        // Two separators leave 398, and a third of that is 132 after rounding down; dividing 400
        // itself would give 133.
        QTest::newRow("3 on 400") << 400 << 3 << 132;
        // No buttons must give 0 and not a division by zero.
        QTest::newRow("none") << 400 << 0 << 0;
    }

    void buttonWidths()
    {
        QFETCH(int, width);
        QFETCH(int, count);
        QFETCH(int, expected);
        QCOMPARE(CMsgBoxButtonSet::ButtonWidth(width, count), expected);
    }
};

QTEST_MAIN(TestPopupBox)
#include "tst_popupbox.moc"
