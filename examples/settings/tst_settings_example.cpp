// The example as a person uses it, headless: keys through the real window stack, message boxes
// answered by the responder, the values checked in the configuration the pages save to.
#include "ExamplePages.h"

#include "BaseUI/DlgSubMenu.h"
#include "BaseUI/MenuView.h"
#include "BaseUI/VireoStyle.h"
#include "host/ConfigParser.h"
#include "host/HostPaths.h"
#include "host/LanguageHelper.h"
#include "host/MainWnd.h"
#include "host/MsgBox.h"
#include "host/UIManager.h"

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
}

class tst_settings_example : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QApplication::setStyle(new qVireoStyle);
        QVERIFY(m_root.isValid());
    }

    // Every test starts on a fresh copy of the device tree, with the main menu open.
    void init()
    {
        QDir(m_root.path()).removeRecursively();
        QVERIFY(copyTree(QStringLiteral(EXAMPLE_DEVICE_DIR), m_root.path()));
        Host_SetRoot(m_root.path());
        GetLanguageHelper()->LoadConfiguredLanguage();
        m_boxes.clear();
        MsgBox_SetResponder([this](const MsgBoxRequest& request, QString*) {
            m_boxes << request.text;
            return 1;
        });
        m_menu = Example_Start();
        QVERIFY(m_menu);
        QVERIFY(QTest::qWaitForWindowActive(GetMainWndInstance()));
        QCOMPARE(UIManager_GetTopWindow(), m_menu.data());
        QCOMPARE(GetMainWndInstance()->GetTitle(), QStringLiteral("Main Menu"));
    }

    void cleanup()
    {
        UIManager_PutAllDlg();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MsgBox_SetResponder({});
    }

    // Right and OK on the Settings icon open the list, OK on its first entry the voice mail page; digits
    // and letters go through the input method; OK saves, the note is shown and the menu is back.
    void voiceMailIsTypedAndSaved()
    {
        press(Qt::Key_Right); // no icon is current until the keys choose one
        press(Qt::Key_Return);
        auto* sub = qobject_cast<CDlgSubMenu*>(UIManager_GetTopWindow());
        QVERIFY(sub);
        QCOMPARE(GetMainWndInstance()->GetTitle(), QStringLiteral("Settings"));
        QCOMPARE(focus(), static_cast<QWidget*>(sub->GetMenuView()));
        press(Qt::Key_Return);
        QCOMPARE(GetMainWndInstance()->GetTitle(), QStringLiteral("Voice Mail"));
        auto* number = qobject_cast<QLineEdit*>(focus());
        QVERIFY(number);
        // The third soft key is the input method's delete key, drawn as an icon.
        QCOMPARE(softkeys(), QStringLiteral("Back|123||Save"));
        QCOMPARE(GetMainWndInstance()->SoftButton(2)->m_strButtonName, QStringLiteral("IMEDELETE"));

        type(QStringLiteral("500"));
        press(Qt::Key_Down);
        auto* name = qobject_cast<QLineEdit*>(focus());
        QVERIFY(name && name != number);
        QCOMPARE(softkeys(), QStringLiteral("Back|Abc||Save"));
        // Multi-tap: 4 4 gives "H" (the first letter upper case), 6 6 6 then "o".
        type(QStringLiteral("44666"));
        press(Qt::Key_Return);

        QCOMPARE(m_boxes, QStringList{QStringLiteral("Success Saved!")});
        QCOMPARE(config("VoiceMail/Number"), QStringLiteral("500"));
        QCOMPARE(config("VoiceMail/Name"), QStringLiteral("Ho"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(UIManager_GetTopWindow(), m_menu.data());
        QCOMPARE(GetMainWndInstance()->GetTitle(), QStringLiteral("Main Menu"));
    }

    // Down and OK open the hotline page; a delay of 15 is refused with the focus on it and
    // nothing stored; the Delete soft key takes it back, 7 is saved.
    void hotlineRefusesThenSaves()
    {
        press(Qt::Key_Right);
        press(Qt::Key_Return);
        auto* sub = qobject_cast<CDlgSubMenu*>(UIManager_GetTopWindow());
        QVERIFY(sub);
        press(Qt::Key_Down);
        press(Qt::Key_Return);
        QCOMPARE(GetMainWndInstance()->GetTitle(), QStringLiteral("Hotline"));

        type(QStringLiteral("1234"));
        press(Qt::Key_Down);
        QPointer<QWidget> delay = focus();
        QCOMPARE(qobject_cast<QLineEdit*>(focus())->text(), QStringLiteral("4"));
        tapSoftkey(2);
        type(QStringLiteral("15"));
        press(Qt::Key_Return);
        QCOMPARE(m_boxes, QStringList{QStringLiteral("Invalid hotline delay!")});
        QCOMPARE(UIManager_GetTopWindow(), static_cast<CBaseDialog*>(sub));
        QCOMPARE(GetMainWndInstance()->GetTitle(), QStringLiteral("Hotline"));
        QCOMPARE(focus(), delay.data());
        QVERIFY(config("Hotline/Number").isEmpty());

        tapSoftkey(2);
        tapSoftkey(2);
        type(QStringLiteral("7"));
        press(Qt::Key_Return);
        QCOMPARE(m_boxes.last(), QStringLiteral("Success Saved!"));
        QCOMPARE(config("Hotline/Number"), QStringLiteral("1234"));
        QCOMPARE(config("Hotline/Delay"), QStringLiteral("7"));
    }

    // Back on a changed page asks before the change is thrown away (here: thrown away), Back on
    // the main menu closes it: the application ends.
    void backLeaves()
    {
        press(Qt::Key_Right);
        press(Qt::Key_Return);
        press(Qt::Key_Return);
        QCOMPARE(GetMainWndInstance()->GetTitle(), QStringLiteral("Voice Mail"));
        type(QStringLiteral("9"));
        press(Qt::Key_F13);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(m_boxes, QStringList{QStringLiteral("Do you want to discard your change?")});
        QCOMPARE(UIManager_GetTopWindow(), m_menu.data());
        QVERIFY(config("VoiceMail/Number").isEmpty());
        press(Qt::Key_F13);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!m_menu);
        QVERIFY(!UIManager_GetTopWindow());
    }

    // Both pages in the languages of the device tree: the library's texts (the soft keys) and the
    // example's own (its menu entries, row labels and refusals, from its own catalogues) are
    // translated. With EXAMPLE_SHOTS set, a PNG of each screen.
    void screens_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QString>("save");
        QTest::addColumn<QString>("voiceMail");
        QTest::addColumn<QString>("refused");
        QTest::newRow("English") << "English"
                                 << "Settings"
                                 << "Save"
                                 << "Voice Mail"
                                 << "Invalid hotline delay!";
        QTest::newRow("German") << "Deutsch"
                                << "Einstellungen"
                                << "Speichern"
                                << "Sprachbox" << QString::fromUtf8("Ung\xc3\xbcltige Direktruf-Verz\xc3\xb6gerung!");
        QTest::newRow("French") << "Francais" << QString::fromUtf8("Param\xc3\xa8tres") << "Enregistrer"
                                << "Messagerie vocale" << QStringLiteral("D\u00e9lai de ligne directe non valide !");
        QTest::newRow("Hebrew")
            << "Hebrew" << QString() << QString()
            << QString::fromUtf8("\xd7\xaa\xd7\x90 \xd7\xa7\xd7\x95\xd7\x9c\xd7\x99")
            << QString::fromUtf8("\xd7\x94\xd7\xa9\xd7\x94\xd7\x99\xd7\x99\xd7\xaa \xd7\xa7\xd7\x95 \xd7\x97\xd7\x9d "
                                 "\xd7\x9c\xd7\x90 \xd7\xaa\xd7\xa7\xd7\x99\xd7\xa0\xd7\x94!");
    }

    void screens()
    {
        QFETCH(QString, language);
        QFETCH(QString, settings);
        QFETCH(QString, save);
        QFETCH(QString, voiceMail);
        QFETCH(QString, refused);
        QVERIFY(configParser_SetConfigString("Language", language.toStdString()));
        GetLanguageHelper()->LoadConfiguredLanguage();
        QCOMPARE(GetLanguageHelper()->GetLanguage(), language);
        if (settings.isEmpty())
            settings = GetLanguageHelper()->TranslateText("Settings");
        if (save.isEmpty())
            save = GetLanguageHelper()->TranslateText("Save");
        const QString shots = qEnvironmentVariable("EXAMPLE_SHOTS");
        auto shot = [&](const char* name) {
            if (!shots.isEmpty())
                QVERIFY(GetMainWndInstance()->grab().save(
                    QStringLiteral("%1/%2-%3.png").arg(shots, language, QLatin1String(name))));
        };

        press(Qt::Key_Right);
        shot("main-menu");
        press(Qt::Key_Return);
        QCOMPARE(GetMainWndInstance()->GetTitle(), settings);
        shot("list");
        press(Qt::Key_Return);
        QCOMPARE(GetMainWndInstance()->GetTitle(), voiceMail);
        type(QStringLiteral("500"));
        press(Qt::Key_Down);
        type(QStringLiteral("44666"));
        QCOMPARE(GetMainWndInstance()->SoftButton(3)->GetTitle(), save);
        shot("voice-mail");
        press(Qt::Key_F13);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        press(Qt::Key_Return); // Settings is still the current icon
        press(Qt::Key_Down);
        press(Qt::Key_Return);
        press(Qt::Key_Down);
        tapSoftkey(2);
        type(QStringLiteral("15"));
        shot("hotline");
        // The refusal, drawn as the box would show it over the page.
        if (!shots.isEmpty()) {
            MsgBoxRequest request;
            request.text = GetLanguageHelper()->TranslateText("Invalid hotline delay!");
            request.type = POPUPBOX_TYPE_ERROR;
            QVERIFY(MsgBox_RenderBox(request).save(QStringLiteral("%1/%2-refused-box.png").arg(shots, language)));
        }
        press(Qt::Key_Return);
        QCOMPARE(m_boxes.last(), refused);
    }

private:
    QTemporaryDir m_root;
    QStringList m_boxes;
    QPointer<CBaseDialog> m_menu;
};

QTEST_MAIN(tst_settings_example)
#include "tst_settings_example.moc"
