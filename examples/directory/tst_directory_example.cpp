// The directory example as a person uses it, headless: keys through the real window stack, message
// boxes answered by the responder, the values checked where the pages save them.
#include "DirectoryPages.h"

#include "BaseUI/DlgSubMenu.h"
#include "BaseUI/MenuView.h"
#include "BaseUI/VireoStyle.h"
#include "BaseUI/TreeItem.h"
#include "BaseUI/TreeList.h"
#include "TalkUI/SearchWidget.h"
#include "host/ConfigParser.h"
#include "host/ContactDirectory.h"
#include "host/HostPaths.h"
#include "host/LanguageHelper.h"
#include "host/MainWnd.h"
#include "host/MsgBox.h"
#include "host/UIManager.h"

#include <QComboBox>
#include <QDirIterator>
#include <QLineEdit>
#include <QPointer>
#include <QtTest>

namespace {
// Plain writes: QFile::copy makes each copy durable on the disk, which for the few hundred files
// of the tree is most of a test's time, and a scratch tree needs none of that.
bool copyFile(const QString& from, const QString& to)
{
    QFile in(from), out(to);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray bytes = in.readAll();
    return out.write(bytes) == bytes.size();
}

bool copyTree(const QString& from, const QString& to)
{
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString src = it.next();
        const QString dst = to + src.mid(from.size());
        if (!QDir().mkpath(QFileInfo(dst).absolutePath()) || !copyFile(src, dst))
            return false;
    }
    return true;
}

// A phone key as the keypad delivers it: through the main window to whatever has the focus.
void press(Qt::Key key, int count = 1)
{
    for (int i = 0; i < count; ++i) {
        QTest::keyClick(GetMainWndInstance()->windowHandle(), key);
        QCoreApplication::processEvents();
    }
}

// Digits (and letters in an "Abc" field) typed on the keypad.
void type(const QString& keys)
{
    for (const QChar c : keys)
        press(Qt::Key(Qt::Key_0 + c.digitValue()));
}

QWidget* focus()
{
    return QApplication::focusWidget();
}

// The four soft key titles as drawn.
QString softkeys()
{
    QStringList titles;
    for (int i = 0; i < 4; ++i)
        titles << GetMainWndInstance()->SoftButton(i)->GetTitle();
    return titles.join(QLatin1Char('|'));
}

// A tap on soft key `index`.
void tapSoftkey(int index)
{
    QTest::mouseClick(GetMainWndInstance()->SoftButton(index), Qt::LeftButton);
    QCoreApplication::processEvents();
}

QString config(const char* key)
{
    return QString::fromStdString(configParser_GetConfigString(key));
}

QString title()
{
    return GetMainWndInstance()->GetTitle();
}

template <class T>
T* findShown(const char* name = nullptr)
{
    for (T* w : GetMainWndInstance()->findChildren<T*>(name ? QString::fromLatin1(name) : QString()))
        if (w->isVisible())
            return w;
    return nullptr;
}
} // namespace

class tst_directory_example : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QApplication::setStyle(new qVireoStyle);
        QVERIFY(m_root.isValid());
    }

    void init()
    {
        QDir(m_root.path()).removeRecursively();
        QVERIFY(copyTree(QStringLiteral(EXAMPLE_DEVICE_DIR), m_root.path()));
        Host_SetRoot(m_root.path());
        CContactDirectory::GetInstance().Reopen();
        GetLanguageHelper()->LoadConfiguredLanguage();
        m_boxes.clear();
        MsgBox_SetResponder([this](const MsgBoxRequest& request, QString*) {
            m_boxes << request.text;
            return 1;
        });
        m_menu = Directory_Start();
        QVERIFY(m_menu);
        QVERIFY(QTest::qWaitForWindowActive(GetMainWndInstance()));
        QCOMPARE(title(), QStringLiteral("Main Menu"));
        // Right chooses the Directory icon (none is current at first), OK opens its sub menu.
        press(Qt::Key_Right);
        press(Qt::Key_Return);
        QVERIFY(qobject_cast<CDlgSubMenu*>(UIManager_GetTopWindow()));
        QCOMPARE(title(), QStringLiteral("Directory"));
    }

    void cleanup()
    {
        UIManager_PutAllDlg();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MsgBox_SetResponder({});
    }

    // The list shows the first contacts; OK on the second opens it, its fields are edited with the
    // keypad and the combo boxes with Left and Right, OK saves into the directory and the list is back.
    void contactIsEditedAndSaved()
    {
        const ContactRecord before = CContactDirectory::GetInstance().List(1, 1).value(0);
        QVERIFY(!before.strName.isEmpty());
        press(Qt::Key_Return);
        QCOMPARE(title(), QStringLiteral("Contacts"));
        QCOMPARE(softkeys(), QStringLiteral("Back|||"));
        press(Qt::Key_Down);
        press(Qt::Key_Return);
        QCOMPARE(title(), before.strName);
        auto* name = qobject_cast<QLineEdit*>(focus());
        QVERIFY(name);
        QCOMPARE(name->text(), before.strName);
        QCOMPARE(softkeys(), QStringLiteral("Back|Abc||Save"));
        press(Qt::Key_Down);
        auto* office = qobject_cast<QLineEdit*>(focus());
        QVERIFY(office && office != name);
        type(QStringLiteral("7"));
        press(Qt::Key_Down, 2);
        auto* group = qobject_cast<QComboBox*>(focus());
        QVERIFY(group);
        const int groupIndex = group->currentIndex();
        press(Qt::Key_Right);
        QCOMPARE(group->currentIndex(), (groupIndex + 1) % group->count());
        const QString newGroup = group->currentData().toString();
        press(Qt::Key_Return);
        QCOMPARE(m_boxes, QStringList{QStringLiteral("Success Saved!")});
        QCOMPARE(title(), QStringLiteral("Contacts"));
        ContactRecord after;
        QVERIFY(CContactDirectory::GetInstance().Get(before.nId, after));
        QCOMPARE(after.strOfficeNumber, before.strOfficeNumber + QLatin1Char('7'));
        QCOMPARE(after.strGroup, newGroup);
        QCOMPARE(after.strName, before.strName);
    }

    // A contact without a name is refused with the name field's focus; nothing is saved.
    void emptyNameIsRefused()
    {
        const ContactRecord before = CContactDirectory::GetInstance().List(0, 1).value(0);
        press(Qt::Key_Return);
        press(Qt::Key_Return);
        auto* name = qobject_cast<QLineEdit*>(focus());
        QVERIFY(name);
        for (int i = 0; i < before.strName.size(); ++i)
            tapSoftkey(2); // the input method's delete key
        QCOMPARE(name->text(), QString());
        press(Qt::Key_Return);
        QCOMPARE(m_boxes, QStringList{QStringLiteral("Name cannot be empty!")});
        QCOMPARE(focus(), static_cast<QWidget*>(name));
        ContactRecord after;
        QVERIFY(CContactDirectory::GetInstance().Get(before.nId, after));
        QCOMPARE(after.strName, before.strName);
        // Back asks before it drops the change; answered yes, the list is back.
        m_boxes.clear();
        press(Qt::Key_F13);
        QCOMPARE(m_boxes.size(), 1);
        QCOMPARE(title(), QStringLiteral("Contacts"));
    }

    // The groups as a tree: OK opens a group (its members below it, one level in), OK again closes
    // it; Back leaves the whole sub menu.
    void groupsOpenAndClose()
    {
        press(Qt::Key_Down);
        press(Qt::Key_Return);
        QCOMPARE(title(), QStringLiteral("Groups"));
        auto* tree = findShown<CTreeList>("GroupTree");
        QVERIFY(tree);
        QCOMPARE(focus(), static_cast<QWidget*>(tree));
        const int groups = tree->GetTotalDataCount();
        QVERIFY(groups > 1);
        auto* first = static_cast<CTreeTextItem*>(tree->GetItemByIndex(0));
        QVERIFY(first && first->accessibleName().endsWith(QStringLiteral(" (closed)")));
        const int members = first->GetCount();
        QVERIFY(members > 0);
        press(Qt::Key_Return);
        QCOMPARE(tree->GetTotalDataCount(), groups + members);
        QVERIFY(
            static_cast<CTreeTextItem*>(tree->GetItemByIndex(0))->accessibleName().endsWith(QStringLiteral(" (open)")));
        QCOMPARE(static_cast<CTreeTextItem*>(tree->GetItemByIndex(1))->GetLevel(), (unsigned char)1);
        press(Qt::Key_Down);
        QCOMPARE(tree->GetSelectItem(), tree->GetItemByIndex(1));
        press(Qt::Key_Up);
        QCOMPARE(tree->GetSelectIndex(), 0);
        press(Qt::Key_Return);
        QCOMPARE(tree->GetTotalDataCount(), groups);
        // Up from the first row goes to the sub menu's list, Right comes back to the tree.
        press(Qt::Key_Up);
        QVERIFY(focus() != tree);
        press(Qt::Key_Right);
        QCOMPARE(focus(), static_cast<QWidget*>(tree));
        press(Qt::Key_F13);
        QCOMPARE(UIManager_GetTopWindow(), m_menu.data());
        QCOMPARE(title(), QStringLiteral("Main Menu"));
    }

    // The number is typed, the search table beside it finds contacts by their names' keypad digits,
    // Down and OK pick one (its number as digits), OK saves.
    void forwardNumberPickedFromTheDirectory()
    {
        press(Qt::Key_Down, 2);
        press(Qt::Key_Return);
        QCOMPARE(title(), QStringLiteral("Always Forward"));
        auto* number = qobject_cast<QLineEdit*>(focus());
        QVERIFY(number);
        auto* table = findShown<CSearchTable>();
        QVERIFY(table);
        QCOMPARE(table->size(), QSize(275, 336));
        type(QStringLiteral("527"));
        QCOMPARE(number->text(), QStringLiteral("527"));
        QTRY_VERIFY(table->GetItemCount() > 0);
        press(Qt::Key_Down);
        QCOMPARE(focus(), static_cast<QWidget*>(table));
        press(Qt::Key_Down);
        const QString shown = table->GetCurrentItemNum();
        QVERIFY(!shown.isEmpty());
        press(Qt::Key_Return);
        QCOMPARE(focus(), static_cast<QWidget*>(number));
        QVERIFY(!number->text().isEmpty());
        static const QRegularExpression digits(QStringLiteral("^\\+?[0-9*#]+$"));
        QVERIFY2(digits.match(number->text()).hasMatch(), qPrintable(number->text()));
        QCOMPARE(number->text().right(4), shown.right(4));
        const QString picked = number->text();
        press(Qt::Key_Return);
        QCOMPARE(m_boxes, QStringList{QStringLiteral("Success Saved!")});
        QCOMPARE(config("Forward/Always"), picked);
        QCOMPARE(UIManager_GetTopWindow(), m_menu.data());
    }

    // Every screen in each language the phone offers: titles translated (the example's own from
    // its own catalogues), contact data as stored. With EXAMPLE_SCREENSHOTS=DIR set, a picture of
    // each screen is written there.
    void screensInEachLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("groups");
        QTest::addColumn<QString>("forward");
        QTest::newRow("English") << "English"
                                 << "Groups"
                                 << "Always Forward";
        QTest::newRow("Deutsch") << "Deutsch"
                                 << "Gruppen"
                                 << "Immer umleiten";
        QTest::newRow("Hebrew") << "Hebrew" << QString::fromUtf8("\xd7\xa7\xd7\x91\xd7\x95\xd7\xa6\xd7\x95\xd7\xaa")
                                << QString::fromUtf8(
                                       "\xd7\x94\xd7\xa2\xd7\x91\xd7\xa8 \xd7\xaa\xd7\x9e\xd7\x99\xd7\x93");
        QTest::newRow("Francais") << "Francais"
                                  << "Groupes"
                                  << "Renvoi permanent";
    }
    void screensInEachLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, groups);
        QFETCH(QString, forward);
        press(Qt::Key_F13); // back to the main menu, to come in again in the language
        QVERIFY(configParser_SetConfigString("Language", language.toStdString()));
        GetLanguageHelper()->LoadConfiguredLanguage();
        press(Qt::Key_Return);
        QCOMPARE(title(), GetLanguageHelper()->TranslateText("Directory"));
        const QString dir = qEnvironmentVariable("EXAMPLE_SCREENSHOTS");
        auto shot = [&](const char* name) {
            if (!dir.isEmpty())
                QVERIFY(GetMainWndInstance()->grab().save(
                    QStringLiteral("%1/%2-%3.png").arg(dir, language, QLatin1String(name))));
        };
        const ContactRecord first = CContactDirectory::GetInstance().List(0, 1).value(0);
        press(Qt::Key_Return);
        shot("contacts");
        press(Qt::Key_Return);
        QCOMPARE(title(), first.strName);
        press(Qt::Key_Down, 3);
        shot("contact");
        press(Qt::Key_F13);
        press(Qt::Key_F13);
        press(Qt::Key_Return);
        press(Qt::Key_Down);
        press(Qt::Key_Return);
        press(Qt::Key_Return);
        shot("groups");
        QCOMPARE(title(), groups);
        press(Qt::Key_F13);
        press(Qt::Key_Return);
        press(Qt::Key_Down, 2);
        press(Qt::Key_Return);
        type(QStringLiteral("527"));
        QTRY_VERIFY(findShown<CSearchTable>() && findShown<CSearchTable>()->GetItemCount() > 0);
        press(Qt::Key_Down);
        shot("forward");
        QCOMPARE(title(), forward);
    }

private:
    QTemporaryDir m_root;
    QPointer<CBaseDialog> m_menu;
    QStringList m_boxes;
};

QTEST_MAIN(tst_directory_example)
#include "tst_directory_example.moc"
