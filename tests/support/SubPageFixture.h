#pragma once
// A settings page for the tests, built from a layout string (one letter a row), shown inside a
// dialog that hands it the keys as the sub menu does, on top of the host's window stack.
#include "BaseUI/CDlgBaseSubPage.h"
#include "UICommon/InputMethod/InputMethod.h"
#include "CheckBox.h"
#include "ConfigParser.h"
#include "MainWnd.h"
#include "UIManager.h"
#include "WidgetUtility.h"
#include "support/TestSupport.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTextEdit>
#include <QtTest>

#include <memory>

// Configuration ids that the tests set hidden and read-only.
#define TEST_HIDDEN_ID "test.hidden"
#define TEST_READONLY_ID "test.readonly"

inline void SubPageTest_SetConfigIds()
{
    configParser_SetConfigInt("ItemHide/" TEST_HIDDEN_ID, 1);
    configParser_SetConfigInt("ItemReadOnly/" TEST_READONLY_ID, 1);
}

// Row letters:
//   c combo box of three entries     e line edit with the "abc" input method   t text edit with it
//   k check box                      l label as value widget                   n no value widget
//   d disabled combo box             h combo hidden by its configuration id
//   r combo read-only by its id      x a record of a row type the factory does not know
class CTestSubPage : public CDlgBaseSubPage
{
public:
    explicit CTestSubPage(const QString& layout = QString(), QWidget* parent = nullptr) : CDlgBaseSubPage(parent)
    {
        Build(layout);
    }

    bool LoadPageData() override { return true; }
    bool IsStatusChanged() override { return false; }
    bool SavePageData() override { return true; }

    void Build(const QString& layout)
    {
        m_widgets.clear();
        m_vecWidgetPair.clear();
        for (int i = 0; i < layout.size(); ++i) {
            QWidgetPair pair;
            pair.strLabel = QStringLiteral("Row %1").arg(i + 1);
            pair.strAction = QStringLiteral("action%1").arg(i);
            pair.bPressEffect = true;
            QWidget* w = nullptr;
            switch (layout.at(i).toLatin1()) {
            case 'c':
            case 'd':
            case 'h':
            case 'r': {
                auto* combo = new QComboBox(this);
                combo->addItems({QStringLiteral("zero"), QStringLiteral("one"), QStringLiteral("two")});
                combo->setEnabled(layout.at(i) != QLatin1Char('d'));
                if (layout.at(i) == QLatin1Char('h'))
                    pair.strConfigId = TEST_HIDDEN_ID;
                if (layout.at(i) == QLatin1Char('r'))
                    pair.strConfigId = TEST_READONLY_ID;
                w = combo;
                break;
            }
            case 'e': {
                auto* edit = new QLineEdit(this);
                qInstallIME(edit, "abc");
                w = edit;
                break;
            }
            case 't': {
                auto* edit = new QTextEdit(this);
                edit->setFixedHeight(30);
                qInstallIME(edit, "abc");
                w = edit;
                break;
            }
            case 'k':
                w = new qCheckBox(this);
                break;
            case 'l':
                w = new QLabel(QStringLiteral("value"), this);
                break;
            case 'x':
                pair.nItemType = 3;
                w = new QComboBox(this);
                break;
            default:
                break;
            }
            pair.pWidget = w;
            m_widgets.append(w);
            m_vecWidgetPair.append(pair);
        }
        AddWidget(m_vecWidgetPair);
    }

    // The value widget of record i (by record, not by row), null when it has none or it is gone.
    QWidget* W(int record) const { return m_widgets.value(record); }
    template <class T>
    T* As(int record) const
    {
        return qobject_cast<T*>(W(record));
    }
    // The value widget of row (data index) i.
    QWidget* RowWidget(int row) const
    {
        return row >= 0 && row < static_cast<int>(m_vecItems.size()) ? m_vecItems[static_cast<size_t>(row)]->GetWidget()
                                                                     : nullptr;
    }

    QVector<QWidgetPair>& Pairs() { return m_vecWidgetPair; }

private:
    QList<QPointer<QWidget>> m_widgets;
};

// Hands key presses inside the page to the page's filter first, as the sub menu does, and keeps the
// keys that reached the dialog itself.
class CTestPageHost : public CBaseDialog
{
public:
    bool eventFilter(QObject* target, QEvent* event) override
    {
        if (event && event->type() == QEvent::KeyPress && m_page && isChildOf(target, m_page))
            return m_page->eventFilter(target, event);
        return CBaseDialog::eventFilter(target, event);
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        m_keysReached << event->key();
        event->ignore();
    }

    QPointer<CDlgBaseSubPage> m_page;
    QList<int> m_keysReached;
};

// One page shown on top of the window stack, destroyed with the fixture.
struct ShownPage {
    std::unique_ptr<CTestPageHost> host;
    QPointer<CTestSubPage> page;

    bool show(const QString& layout)
    {
        host = std::make_unique<CTestPageHost>();
        page = new CTestSubPage(layout);
        page->setParent(host.get());
        page->setGeometry(RECT_SETTING_SUBPAGE);
        host->m_page = page.data();
        UIManager_SetTopWindow(host.get());
        CMainWnd* wnd = GetMainWndInstance();
        wnd->activateWindow();
        if (!QTest::qWaitForWindowActive(wnd))
            return false;
        page->show();
        page->UpdateWnd();
        QCoreApplication::processEvents();
        return page->isVisible();
    }

    CFrameList* list() const { return page->GetFrameList(); }
    // Data index of the selected row, -1 when none.
    int selected() const
    {
        CListItem* item = list()->GetSelectItem();
        return item ? item->GetDataIndex() : -1;
    }
    // Data index of the first row on the page.
    int pageStart() const
    {
        CListItem* item = list()->GetItemByIndex(0);
        return item ? item->GetDataIndex() : -1;
    }
    void key(int k)
    {
        QWidget* target = QApplication::focusWidget();
        QVERIFY(target);
        QTest::keyClick(target, static_cast<Qt::Key>(k));
        QCoreApplication::processEvents();
    }
};

// The base of the settings page tests: one private device tree for the test with the hidden and
// read-only configuration ids, and the page a test function shows, gone after it.
class SubPageTestBase : public QObject
{
    Q_OBJECT
protected:
    std::unique_ptr<ScopedPhoneRoot> m_root;
    ShownPage m_shown;

protected slots:
    void initTestCase()
    {
        m_root = std::make_unique<ScopedPhoneRoot>();
        SubPageTest_SetConfigIds();
    }
    void cleanup()
    {
        m_shown = ShownPage();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};
