// What the screen shows after each key, where only the parts that changed are repainted (the two rows
// of a selection change, the soft keys that changed, the page number): the same as the whole screen
// painted anew. Checked on the screen itself (the window's backing store), in English, German,
// Hebrew and French, on a settings page of three pages in the phone's style and theme.
#include "BaseUI/CDlgBaseSubPage.h"
#include "BaseUI/DlgSubMenu.h"
#include "BaseUI/FrameList.h"
#include "BaseUI/SettingItem.h"
#include "BaseUI/VireoStyle.h"
#include "BaseUI/modBaseUI.h"
#include "UICommon/InputMethod/InputMethod.h"
#include "CheckBox.h"
#include "ConfigParser.h"
#include "LanguageHelper.h"
#include "MainWnd.h"
#include "UIManager.h"
#include "support/TestSupport.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QtTest>

#include <memory>

namespace {
// Rows: combo box, edit with input methods, check box, label, again and again.
class CThreePages : public CDlgBaseSubPage
{
public:
    bool LoadPageData() override
    {
        for (int i = 0; i < 17; ++i) {
            QWidgetPair pair;
            pair.strLabel = i % 4 == 0 ? QStringLiteral("Language") : QStringLiteral("Setting %1").arg(i + 1);
            switch (i % 4) {
            case 0: {
                auto* combo = new QComboBox(this);
                combo->addItems({QStringLiteral("English"), QStringLiteral("Deutsch"), QStringLiteral("Hebrew")});
                pair.pWidget = combo;
                break;
            }
            case 1: {
                auto* edit = new QLineEdit(QStringLiteral("value %1").arg(i), this);
                qInstallIME(edit, "2aB,abc,123");
                pair.pWidget = edit;
                break;
            }
            case 2: {
                auto* check = new qCheckBox(this);
                check->SetData(i % 3 == 0);
                pair.pWidget = check;
                break;
            }
            default:
                pair.pWidget = new QLabel(QStringLiteral("read only %1").arg(i), this);
                break;
            }
            m_vecWidgetPair.append(pair);
        }
        AddWidget(m_vecWidgetPair);
        return true;
    }
    bool IsStatusChanged() override { return false; }
    bool SavePageData() override { return true; }
};

void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

QImage onScreen(QWidget* window)
{
    return QGuiApplication::primaryScreen()
        ->grabWindow(window->winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QImage paintedAnew(QWidget* window)
{
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}

class TestScreenUpdates : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QApplication::setStyle(new qVireoStyle);
        BaseUI_RegisterDlgClass();
    }
    void init() { m_root = std::make_unique<ScopedPhoneRoot>(); }
    void cleanup()
    {
        UIManager_PutAllDlg();
        settle();
        // The closed dialogs go with deleteLater, which no event loop runs here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The page was made here, not taken from the window stack, so the stack does not free it.
        delete m_page;
        GetLanguageHelper()->SetLanguage(QStringLiteral("None"));
        m_root.reset();
    }

    void screenAsPaintedAnew_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << QStringLiteral("English");
        QTest::newRow("German") << QStringLiteral("Deutsch");
        QTest::newRow("Hebrew") << QStringLiteral("Hebrew");
        QTest::newRow("French") << QStringLiteral("Francais");
    }
    void screenAsPaintedAnew()
    {
        QFETCH(QString, language);
        configParser_SetConfigInt("EnableHebrew", 1);
        GetLanguageHelper()->SetLanguage(language);
        CMainWnd* wnd = GetMainWndInstance();
        wnd->show();
        wnd->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(wnd));
        QVERIFY(BaseUI_CreateSubMenu("OpenMenu(setting_list.xml)", 0));
        settle();
        auto* menu = qobject_cast<CDlgSubMenu*>(UIManager_GetTopWindow());
        QVERIFY(menu);
        m_page = new CThreePages;
        menu->SetSubPage(m_page, "OpenSubPage(language)", 0);
        settle();
        QVERIFY(qobject_cast<QComboBox*>(QApplication::focusWidget()));
        QCOMPARE(onScreen(wnd), paintedAnew(wnd));

        // Down through the three pages and back up, a value changed on the way: combo, edit
        // (keypad), check box.
        const QList<int> keys{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down,  Qt::Key_Right, Qt::Key_Down, Qt::Key_Down,
                              Qt::Key_2,    Qt::Key_Down, Qt::Key_Right, Qt::Key_Down,  Qt::Key_Down, Qt::Key_Down,
                              Qt::Key_Down, Qt::Key_Down, Qt::Key_Down,  Qt::Key_Down,  Qt::Key_Down, Qt::Key_Down,
                              Qt::Key_Down, Qt::Key_Up,   Qt::Key_Up,    Qt::Key_Up,    Qt::Key_Up,   Qt::Key_Up,
                              Qt::Key_Up,   Qt::Key_Up,   Qt::Key_Up,    Qt::Key_Up,    Qt::Key_Left};
        int step = 0;
        for (int key : keys) {
            QWidget* focus = QApplication::focusWidget();
            QVERIFY2(focus, qPrintable(QString::number(step)));
            QTest::keyClick(focus, static_cast<Qt::Key>(key));
            settle();
            const QImage screen = onScreen(wnd);
            const QImage anew = paintedAnew(wnd);
            QVERIFY2(screen == anew, qPrintable(QStringLiteral("after key %1 (0x%2): %3")
                                                    .arg(step)
                                                    .arg(key, 0, 16)
                                                    .arg(ImageDifferences(screen, anew))));
            ++step;
        }
    }

    // Two page columns on the screen, the menu list's and the page's: the one of the list without the
    // keys is dimmed, so a focus move between the lists repaints both; a move inside the page
    // repaints neither (and the screen stays what a new paint shows).
    void pageColumnsFollowTheFocus()
    {
        CMainWnd* wnd = GetMainWndInstance();
        wnd->show();
        wnd->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(wnd));
        QVERIFY(BaseUI_CreateSubMenu("OpenMenu(setting_list.xml)", 0));
        settle();
        auto* menu = qobject_cast<CDlgSubMenu*>(UIManager_GetTopWindow());
        QVERIFY(menu);
        m_page = new CThreePages;
        menu->SetSubPage(m_page, "OpenSubPage(language)", 0);
        settle();
        const QImage inPage = onScreen(wnd);
        QCOMPARE(inPage, paintedAnew(wnd));

        // Up on the first row goes to the menu list: its column is bright now, the page's dimmed.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        settle();
        QVERIFY(!m_page->isAncestorOf(QApplication::focusWidget()));
        const QImage inMenu = onScreen(wnd);
        QVERIFY2(inMenu == paintedAnew(wnd), qPrintable(ImageDifferences(inMenu, paintedAnew(wnd))));
        QVERIFY(inMenu != inPage);

        // And back into the page with OK.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        settle();
        QVERIFY(m_page && m_page->isAncestorOf(QApplication::focusWidget()));
        const QImage back = onScreen(wnd);
        QVERIFY2(back == paintedAnew(wnd), qPrintable(ImageDifferences(back, paintedAnew(wnd))));
    }

    // The rows of a later page, reached with the keys, show their labels: written on the screen, in
    // the row's colours (white on the selection band), as the rows of the first page do.
    void laterPagesShowTheirLabels()
    {
        CMainWnd* wnd = GetMainWndInstance();
        wnd->show();
        wnd->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(wnd));
        QVERIFY(BaseUI_CreateSubMenu("OpenMenu(setting_list.xml)", 0));
        settle();
        auto* menu = qobject_cast<CDlgSubMenu*>(UIManager_GetTopWindow());
        QVERIFY(menu);
        m_page = new CThreePages;
        menu->SetSubPage(m_page, "OpenSubPage(language)", 0);
        settle();
        // Down to the third page (rows 15 to 17).
        for (int i = 0; i < 12; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            settle();
        }
        CFrameList* list = m_page->GetFrameList();
        QCOMPARE(list->GetItemByIndex(0)->GetDataIndex(), 14);
        const QImage screen = onScreen(wnd);
        for (int i = 0; i < list->GetTotalItemCount(); ++i) {
            auto* row = qobject_cast<CSettingItem*>(list->GetItemByIndex(i));
            QVERIFY(row);
            const QString text = row->GetDataIndex() % 4 == 0
                                     ? QStringLiteral("Language")
                                     : QStringLiteral("Setting %1").arg(row->GetDataIndex() + 1);
            QLabel* label = nullptr;
            for (QLabel* l : row->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
                if (l != row->GetWidget())
                    label = l;
            QVERIFY2(label && label->isVisible(), qPrintable(text));
            QCOMPARE(label->text(), text);
            // Ink: a written text has many shades where an empty band has one or two.
            const QRect rc(label->mapTo(wnd, QPoint(0, 0)), label->size());
            QSet<QRgb> shades;
            for (int y = rc.top(); y <= rc.bottom(); ++y)
                for (int x = rc.left(); x <= rc.right(); ++x)
                    shades.insert(screen.pixel(x, y));
            QVERIFY2(shades.size() > 4, qPrintable(text));
            const QColor ink = label->palette().color(QPalette::Active, QPalette::WindowText);
            QCOMPARE(ink == QColor(Qt::white), row->IsSelected());
        }
    }

private:
    std::unique_ptr<ScopedPhoneRoot> m_root;
    QPointer<CDlgBaseSubPage> m_page;
};

QTEST_MAIN(TestScreenUpdates)
#include "tst_screen_updates.moc"
