// phone-sim's headless tour: it runs to the end, its expectations hold, and every screenshot is the screen.
#include "support/TestSupport.h"

#include <QtTest>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QXmlStreamReader>

class TestSimTour : public QObject
{
    Q_OBJECT
private slots:
    void tourWritesScreenshots()
    {
        QTemporaryDir shots;
        QProcess sim;
        sim.setProcessChannelMode(QProcess::MergedChannels);
        sim.start(QStringLiteral(PHONE_SIM), {QStringLiteral("--tour"), QStringLiteral("--screenshot"), shots.path()});
        QVERIFY(sim.waitForFinished(120000));
        const QByteArray out = sim.readAll();
        QVERIFY2(sim.exitStatus() == QProcess::NormalExit && sim.exitCode() == 0, out.constData());

        const QStringList files = QDir(shots.path()).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
        QVERIFY2(files.size() >= 10, qPrintable(files.join(QLatin1Char(' '))));
        for (const QString& f : files) {
            const QImage img(shots.filePath(f));
            QCOMPARE(img.size(), QSize(800, 480));
        }
        // Entering a level and coming back changes the screen, and back again restores it as it was
        // before OK: the icon entered still current.
        auto image = [&](const char* name) {
            const QStringList match =
                QDir(shots.path()).entryList({QStringLiteral("*-%1.png").arg(QLatin1String(name))});
            return match.isEmpty() ? QImage() : QImage(shots.filePath(match.first()));
        };
        const QImage main = image("main-menu");
        const QImage chosen = image("directory-selected");
        const QImage level = image("directory-level");
        const QImage back = image("back-to-main");
        QVERIFY(!main.isNull() && !chosen.isNull() && !level.isNull() && !back.isNull());
        QVERIFY(main != level);
        QVERIFY(main != chosen);
        QVERIFY(back == chosen);
    }

    // The typical road saves the language; the next start of the phone still has it.
    void savedLanguageSurvivesARestart()
    {
        QTemporaryDir root;
        QVERIFY(CopyTree(QStringLiteral(BASEUI_STAGED_SYSROOT), root.path()));
        QTemporaryDir shots;
        QProcess tour;
        tour.setProcessChannelMode(QProcess::MergedChannels);
        tour.start(QStringLiteral(PHONE_SIM), {QStringLiteral("--tour"), QStringLiteral("--root"), root.path(),
                                               QStringLiteral("--screenshot"), shots.path()});
        QVERIFY(tour.waitForFinished(120000));
        QVERIFY2(tour.exitCode() == 0, tour.readAll().constData());
        QFile ini(root.path() + QStringLiteral("/config/system.ini"));
        QVERIFY(ini.open(QIODevice::ReadOnly));
        QVERIFY(ini.readAll().contains("Language=Deutsch"));

        QFile script(root.path() + QStringLiteral("/restart.txt"));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("menu OpenMenu(menu_list.xml)\nexpect title Hauptmen\xc3\xbc\n");
        script.close();
        QProcess again;
        again.setProcessChannelMode(QProcess::MergedChannels);
        again.start(QStringLiteral(PHONE_SIM),
                    {QStringLiteral("--script"), script.fileName(), QStringLiteral("--root"), root.path()});
        QVERIFY(again.waitForFinished(60000));
        QVERIFY2(again.exitCode() == 0, again.readAll().constData());
    }

    // The tour's expectations hold in every language it can start in (English: above).
    void tourInOtherLanguages_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("Deutsch") << QStringLiteral("Deutsch");
        QTest::newRow("Hebrew") << QStringLiteral("Hebrew");
    }
    void tourInOtherLanguages()
    {
        QFETCH(QString, language);
        QTemporaryDir shots;
        QProcess sim;
        sim.setProcessChannelMode(QProcess::MergedChannels);
        sim.start(QStringLiteral(PHONE_SIM), {QStringLiteral("--tour"), QStringLiteral("--lang"), language,
                                              QStringLiteral("--screenshot"), shots.path()});
        QVERIFY(sim.waitForFinished(120000));
        const QByteArray out = sim.readAll();
        QVERIFY2(sim.exitStatus() == QProcess::NormalExit && sim.exitCode() == 0, out.constData());
        QVERIFY(!QDir(shots.path()).entryList({QStringLiteral("*-main-menu.png")}).isEmpty());
    }

    // Every screen in every shipped language: each text the phone looks up while it shows them has
    // a translation in that language's catalogue (or is one already, drawn again).
    void everyScreenIsTranslated_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("Deutsch") << QStringLiteral("Deutsch");
        QTest::newRow("Hebrew") << QStringLiteral("Hebrew");
        QTest::newRow("Francais") << QStringLiteral("Francais");
    }
    void everyScreenIsTranslated()
    {
        QFETCH(QString, language);
        QTemporaryDir root;
        QVERIFY(CopyTree(QStringLiteral(BASEUI_STAGED_SYSROOT), root.path()));
        QTemporaryDir out;
        const QString log = out.filePath(QStringLiteral("untranslated.txt"));
        QProcess sim;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PHONE_UNTRANSLATED_LOG"), log);
        sim.setProcessEnvironment(env);
        sim.setProcessChannelMode(QProcess::MergedChannels);
        sim.start(QStringLiteral(PHONE_SIM),
                  {QStringLiteral("--script"), QStringLiteral(SIM_SCRIPTS "/every-screen.txt"),
                   QStringLiteral("--root"), root.path(), QStringLiteral("--lang"), language});
        QVERIFY(sim.waitForFinished(120000));
        QVERIFY2(sim.exitCode() == 0, sim.readAll().constData());
        QFile missing(log);
        QVERIFY(missing.open(QIODevice::ReadOnly));
        // The translations of the catalogue: a text already translated is looked up again when drawn.
        QSet<QString> translations;
        QFile ts(QStringLiteral(SIM_SCRIPTS "/../../sysroot/lang/") + language + QStringLiteral(".ts"));
        QVERIFY(ts.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&ts);
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("translation"))
                translations.insert(xml.readElementText());
        QVERIFY(translations.size() > 100);
        // A translation with places ("Leitung %1") is shown with its numbers in them.
        QList<QRegularExpression> withNumbers;
        for (const QString& t : qAsConst(translations))
            if (t.contains(QRegularExpression(QStringLiteral("%\\d"))))
                withNumbers << QRegularExpression(
                    QLatin1Char('^') +
                    QRegularExpression::escape(t).replace(QRegularExpression(QStringLiteral("\\\\?%\\d")),
                                                          QStringLiteral("\\d+")) +
                    QLatin1Char('$'));
        QStringList untranslated;
        for (const QString& text : QString::fromUtf8(missing.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            if (!translations.contains(text) &&
                std::none_of(withNumbers.begin(), withNumbers.end(),
                             [&](const QRegularExpression& re) { return re.match(text).hasMatch(); }))
                untranslated << text;
        QVERIFY2(untranslated.isEmpty(),
                 qPrintable(QStringLiteral("shown without translation: ") + untranslated.join(QStringLiteral(" | "))));
    }

    // The language changed with the keys (sim/scripts/language-switch.txt up to the change to
    // German, or on to Hebrew): after it, every text the screens show (the main menu made in the
    // language before, its icons and title, the soft keys, the sub menu and page opened again) is
    // one of the new language's catalogue; a text of the language before would be looked up and
    // not found. Through a page menu, the language page is opened from it and saved: the page
    // menu shown again was made in the language before and is never made again.
    void languageSwitchShowsOnlyTheNewLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("lastLine");
        QTest::addColumn<QString>("script");
        QTest::newRow("to German") << QStringLiteral("Deutsch")
                                   << QString::fromUtf8("expect softkeys Zur\xc3\xbc"
                                                        "ck|||Speichern")
                                   << QString();
        QTest::newRow("on to Hebrew") << QStringLiteral("Hebrew") << QStringLiteral("shot hebrew-language")
                                      << QString();
        // Settings' last entry opens a page menu (added to the tree below) whose first row is
        // the language page.
        const QString pageMenu = QString::fromUtf8(
            "menu OpenMenu(menu_list.xml)\nkey down 2\nkey right\nkey ok\nexpect title Settings\nkey down 8\n"
            "expect selected General\nkey ok\nexpect title General\nexpect selected 1.Language\nkey ok\n"
            "expect title Language\nkey right\nkey soft4\nexpect box Erfolgreich gespeichert!\nwait 200\n"
            "expect top CDlgSubMenu\nexpect title Allgemein\nexpect selected 1.Sprache\nexpect softkeys Zur\xc3\xbc"
            "ck|||\n"
            "key down\nexpect selected 2.Datum & Uhrzeit\nkey up\nkey ok\nexpect title Sprache\nkey right 2\nkey "
            "soft4\n"
            "expect box \xd7\xa0\xd7\xa9\xd7\x9e\xd7\xa8 \xd7\x91\xd7\x94\xd7\xa6\xd7\x9c\xd7\x97\xd7\x94!\nwait 200\n"
            "expect top CDlgSubMenu\nexpect selected 1.\xd7\xa9\xd7\xa4\xd7\x94\nkey down\nwait 100\n");
        QTest::newRow("through a page menu") << QStringLiteral("Hebrew") << QString() << pageMenu;
    }
    void languageSwitchShowsOnlyTheNewLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, lastLine);
        QFETCH(QString, script);
        QTemporaryDir dir;
        QVERIFY(CopyTree(QStringLiteral(BASEUI_STAGED_SYSROOT), dir.filePath(QStringLiteral("root"))));
        if (script.isEmpty()) {
            QFile full(QStringLiteral(SIM_SCRIPTS "/language-switch.txt"));
            QVERIFY(full.open(QIODevice::ReadOnly));
            const QStringList lines = QString::fromUtf8(full.readAll()).split(QLatin1Char('\n'));
            const int last = lines.indexOf(lastLine);
            QVERIFY(last > 0);
            // Back to the main menu made before the change, and into the sub menu again.
            script =
                lines.mid(0, last + 1).join(QLatin1Char('\n')) +
                QStringLiteral("\nkey back\nwait 100\nexpect top CDlgMenu\nkey ok\nwait 100\nkey back\nwait 100\n");
        } else {
            const QString menus = dir.filePath(QStringLiteral("root/phone/resource/menu/"));
            QFile settings(menus + QStringLiteral("setting_list.xml"));
            QVERIFY(settings.open(QIODevice::ReadOnly));
            QByteArray xml = settings.readAll();
            settings.close();
            xml.replace("</menu>",
                        "  <item id=\"general\" display=\"General\" click=\"OpenPage(general_list.xml)\"/>\n</menu>");
            QVERIFY(settings.open(QIODevice::WriteOnly | QIODevice::Truncate));
            settings.write(xml);
            settings.close();
            QFile general(menus + QStringLiteral("general_list.xml"));
            QVERIFY(general.open(QIODevice::WriteOnly));
            general.write(
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<menu title=\"General\" view=\"list\">\n"
                "  <item id=\"language\" display=\"Language\" click=\"OpenSubPage(language)\"/>\n"
                "  <item id=\"datetime\" display=\"Time &amp; Date\" click=\"OpenSubPage(date_and_time_general)\"/>\n"
                "</menu>\n");
        }
        QFile file(dir.filePath(QStringLiteral("switch.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(script.toUtf8());
        file.close();
        const QString log = dir.filePath(QStringLiteral("untranslated.txt"));
        QProcess sim;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PHONE_UNTRANSLATED_LOG"), log);
        sim.setProcessEnvironment(env);
        sim.setProcessChannelMode(QProcess::MergedChannels);
        sim.start(QStringLiteral(PHONE_SIM), {QStringLiteral("--script"), file.fileName(), QStringLiteral("--root"),
                                              dir.filePath(QStringLiteral("root"))});
        QVERIFY(sim.waitForFinished(120000));
        QVERIFY2(sim.exitCode() == 0, sim.readAll().constData());
        QSet<QString> translations;
        QFile ts(QStringLiteral(SIM_SCRIPTS "/../../sysroot/lang/") + language + QStringLiteral(".ts"));
        QVERIFY(ts.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&ts);
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("translation"))
                translations.insert(xml.readElementText());
        QFile missing(log);
        QVERIFY(missing.open(QIODevice::ReadOnly));
        QStringList stale;
        for (const QString& text : QString::fromUtf8(missing.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            if (!translations.contains(text))
                stale << text;
        QVERIFY2(stale.isEmpty(), qPrintable(QStringLiteral("shown after the change, not in ") + language +
                                             QStringLiteral(": ") + stale.join(QStringLiteral(" | "))));
    }

    // The status pages in each language, reached with the keys (Up from the page's first row to
    // the sub menu's list, Down to the next entry): values read as the language
    // writes them (the day of the uptime, the language by its own name, not its file's) and
    // the address the network page shows, not an empty row; after a change of language, the
    // values of the new one.
    void statusValuesInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("general");
        QTest::addColumn<QString>("phone");
        QTest::newRow("German") << "Deutsch"
                                << "[*]|*|*|*|IP-Adresse=192.168.1.20|*|Sprache=Deutsch"
                                << "[*]|*|*|*|Betriebszeit=3 T. 04:17|Sprache=Deutsch";
        QTest::newRow("French") << "Francais"
                                << QString::fromUtf8("[*]|*|*|*|Adresse IP=192.168.1.20|*|Langue=Fran\xc3\xa7"
                                                     "ais")
                                << QString::fromUtf8("[*]|*|*|*|Dur\xc3\xa9"
                                                     "e d'activit\xc3\xa9=3 j 04:17|Langue=Fran\xc3\xa7"
                                                     "ais");
        const QString hebrew = QString::fromUtf8("\xd7\xa9\xd7\xa4\xd7\x94=\xd7\xa2\xd7\x91\xd7\xa8\xd7\x99\xd7\xaa");
        QTest::newRow("Hebrew")
            << "Hebrew"
            << QString::fromUtf8("[*]|*|*|*|\xd7\x9b\xd7\xaa\xd7\x95\xd7\x91\xd7\xaa IP=192.168.1.20|*|") + hebrew
            << QString::fromUtf8("[*]|*|*|*|\xd7\x96\xd7\x9e\xd7\x9f \xd7\xa4\xd7\xa2\xd7\x95\xd7\x9c\xd7\x94=3 "
                                 "\xd7\x99\xd7\x9e\xd7\x99\xd7\x9d 04:17|") +
                   hebrew;
    }
    void statusValuesInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, general);
        QFETCH(QString, phone);
        QTemporaryDir dir;
        QFile script(dir.filePath(QStringLiteral("status.txt")));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write((QStringLiteral(
                          "menu OpenMenu(menu_list.xml)\nkey right\nkey ok\nwait 100\nkey ok\nwait 100\nexpect rows ") +
                      general +
                      QStringLiteral("\nkey up\nexpect focus CMenuView\nkey down 2\nkey ok\nwait 100\nexpect rows ") +
                      phone
                      // The language changed while the page is shown: its values follow.
                      + QStringLiteral("\nlang English\nexpect rows [*]|*|*|*|Uptime=3 d 04:17|Language=English\n"))
                         .toUtf8());
        script.close();
        QProcess sim;
        sim.setProcessChannelMode(QProcess::MergedChannels);
        sim.start(QStringLiteral(PHONE_SIM),
                  {QStringLiteral("--script"), script.fileName(), QStringLiteral("--lang"), language});
        QVERIFY(sim.waitForFinished(60000));
        QVERIFY2(sim.exitCode() == 0, sim.readAll().constData());
    }

    // In the Hebrew interface a name is typed in Hebrew with the keys alone and saved
    // (sim/scripts/hebrew-name.txt): the directory holds it as typed.
    void hebrewNameTypedAndSaved()
    {
        QTemporaryDir root;
        QVERIFY(CopyTree(QStringLiteral(BASEUI_STAGED_SYSROOT), root.path()));
        QProcess sim;
        sim.setProcessChannelMode(QProcess::MergedChannels);
        sim.start(QStringLiteral(PHONE_SIM),
                  {QStringLiteral("--script"), QStringLiteral(SIM_SCRIPTS "/hebrew-name.txt"), QStringLiteral("--root"),
                   root.path()});
        QVERIFY(sim.waitForFinished(120000));
        QVERIFY2(sim.exitCode() == 0, sim.readAll().constData());
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("hebrewName"));
            db.setDatabaseName(root.path() + QStringLiteral("/config/contacts/contacts.db"));
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM contacts WHERE name = '") +
                           QString::fromUtf8("\xd7\x93\xd7\xa0\xd7\x99") + QStringLiteral("'")));
            QVERIFY(q.next());
            QCOMPARE(q.value(0).toInt(), 1);
        }
        QSqlDatabase::removeDatabase(QStringLiteral("hebrewName"));
    }

    // Contacts and groups named like the phone's own texts ("Reception" is the German catalogue's
    // "Empfang"), in German, through every list that shows them: the directory's list, a contact's
    // page (title, group), the groups menu, the dial screen's search results and the tree of
    // groups. None of the names is ever looked up in the catalogue: each shows as it was typed.
    void dataIsNeverTranslated()
    {
        QTemporaryDir root;
        QVERIFY(CopyTree(QStringLiteral(BASEUI_STAGED_SYSROOT), root.path()));
        QTemporaryDir out;
        const QString log = out.filePath(QStringLiteral("lookups.txt"));
        QProcess sim;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PHONE_LOOKUP_LOG"), log);
        sim.setProcessEnvironment(env);
        sim.setProcessChannelMode(QProcess::MergedChannels);
        sim.start(QStringLiteral(PHONE_SIM),
                  {QStringLiteral("--script"), QStringLiteral(SIM_SCRIPTS "/data-texts.txt"), QStringLiteral("--root"),
                   root.path(), QStringLiteral("--screenshot"), out.filePath(QStringLiteral("shots"))});
        QVERIFY(sim.waitForFinished(120000));
        QVERIFY2(sim.exitCode() == 0, sim.readAll().constData());
        QFile lookups(log);
        QVERIFY(lookups.open(QIODevice::ReadOnly));
        const QStringList looked = QString::fromUtf8(lookups.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY(looked.contains(QStringLiteral("Directory Menu"))); // the screens' own texts are
        for (const char* name : {"Reception", "Work", "Sales", "Support", "7007001"})
            QVERIFY2(!looked.contains(QLatin1String(name)), name);
        for (const char* shot : {"data-group-list", "data-contact", "data-groups", "data-search", "data-tree"})
            QVERIFY2(!QDir(out.filePath(QStringLiteral("shots")))
                          .entryList({QStringLiteral("*-%1.png").arg(QLatin1String(shot))})
                          .isEmpty(),
                     shot);
    }

    // "expect translated": the text as the phone shows it in the language shown; the plain form
    // stays literal, and only texts are translated.
    void translatedExpectations()
    {
        QTemporaryDir dir;
        QFile script(dir.filePath(QStringLiteral("translated.txt")));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("lang Deutsch\nmenu OpenMenu(menu_list.xml)\nexpect translated title Main Menu\n"
                     "expect title Main Menu\nexpect translated top CDlgMenu\nexpect title Hauptmen\xc3\xbc\n");
        script.close();
        QProcess sim;
        sim.setProcessChannelMode(QProcess::MergedChannels);
        sim.start(QStringLiteral(PHONE_SIM), {QStringLiteral("--script"), script.fileName()});
        QVERIFY(sim.waitForFinished(60000));
        const QByteArray out = sim.readAll();
        QCOMPARE(sim.exitCode(), 1);
        QVERIFY2(out.contains("line 4: title is 'Hauptmen\xc3\xbc', expected 'Main Menu'"), out.constData());
        QVERIFY2(out.contains("line 5: 'top' is no text to translate"), out.constData());
        QVERIFY2(!out.contains("line 3") && !out.contains("line 6"), out.constData());
    }

    // The tour plays on a copy: the device tree it was given stays as it was.
    void tourLeavesTheStagedTreeAlone()
    {
        QFile ini(QStringLiteral(BASEUI_STAGED_SYSROOT "/config/system.ini"));
        QVERIFY(ini.open(QIODevice::ReadOnly));
        QVERIFY(!ini.readAll().contains("Language=Deutsch"));
    }

    // Two stages in the first-start mode: OK saves each stage's pages and moves on.
    void firstStartSetup()
    {
        QTemporaryDir root;
        QVERIFY(CopyTree(QStringLiteral(BASEUI_STAGED_SYSROOT), root.path()));
        QProcess sim;
        sim.setProcessChannelMode(QProcess::MergedChannels);
        sim.start(QStringLiteral(PHONE_SIM),
                  {QStringLiteral("--script"), QStringLiteral(SIM_SCRIPTS "/first-start.txt"), QStringLiteral("--root"),
                   root.path()});
        QVERIFY(sim.waitForFinished(60000));
        QVERIFY2(sim.exitCode() == 0, sim.readAll().constData());
        QFile ini(root.path() + QStringLiteral("/config/system.ini"));
        QVERIFY(ini.open(QIODevice::ReadOnly));
        const QByteArray config = ini.readAll();
        QVERIFY(config.contains("FirstStartDone=1"));
        QVERIFY(config.contains("Language=Deutsch"));
        QVERIFY(config.contains("Type=DHCP"));
    }

    // A refused time keeps its page; a saved network change asks to reboot, and yes reboots.
    void settingsPagesScript()
    {
        QTemporaryDir root;
        QVERIFY(CopyTree(QStringLiteral(BASEUI_STAGED_SYSROOT), root.path()));
        QProcess sim;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PHONE_LOG_LEVEL"), QStringLiteral("6"));
        sim.setProcessEnvironment(env);
        sim.setProcessChannelMode(QProcess::MergedChannels);
        sim.start(QStringLiteral(PHONE_SIM),
                  {QStringLiteral("--script"), QStringLiteral(SIM_SCRIPTS "/settings-pages.txt"),
                   QStringLiteral("--root"), root.path()});
        QVERIFY(sim.waitForFinished(60000));
        const QByteArray out = sim.readAll();
        QVERIFY2(sim.exitCode() == 0, out.constData());
        QVERIFY(out.contains("sysreboot"));
        QFile ini(root.path() + QStringLiteral("/config/system.ini"));
        QVERIFY(ini.open(QIODevice::ReadOnly));
        const QByteArray config = ini.readAll();
        QVERIFY(config.contains("Type=Static IP"));
        QVERIFY(!config.contains("Time=9")); // the refused time was never stored
    }

    // The gallery in another language: "--lang NAME" from the start, "lang NAME" as a script step.
    void galleryInOtherLanguages()
    {
        QTemporaryDir shots;
        QProcess sim;
        sim.setProcessChannelMode(QProcess::MergedChannels);
        sim.start(QStringLiteral(PHONE_SIM),
                  {QStringLiteral("--gallery"), QStringLiteral("rows"), QStringLiteral("--lang"),
                   QStringLiteral("Hebrew"), QStringLiteral("--screenshot"), shots.path()});
        QVERIFY(sim.waitForFinished(60000));
        QVERIFY2(sim.exitCode() == 0, sim.readAll().constData());
        QVERIFY(!QDir(shots.path()).entryList({QStringLiteral("*-gallery-rows.png")}).isEmpty());

        QTemporaryDir dir;
        QFile script(dir.filePath(QStringLiteral("lang.txt")));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("lang Deutsch\ngallery controls\nlang no-such-language\n");
        script.close();
        QProcess run;
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(QStringLiteral(PHONE_SIM), {QStringLiteral("--script"), script.fileName()});
        QVERIFY(run.waitForFinished(60000));
        const QByteArray out = run.readAll();
        QCOMPARE(run.exitCode(), 1);
        QVERIFY2(out.contains("line 3: no language 'no-such-language'") && !out.contains("line 1"), out.constData());

        QProcess unknown;
        unknown.start(QStringLiteral(PHONE_SIM), {QStringLiteral("--gallery"), QStringLiteral("rows"),
                                                  QStringLiteral("--lang"), QStringLiteral("no-such-language")});
        QVERIFY(unknown.waitForFinished(60000));
        QCOMPARE(unknown.exitCode(), 2);
    }

    // Every script under sim/scripts plays to the end with its expectations holding, each on a copy of
    // the device tree. All but the touch scripts use the keypad alone.
    void scriptsPlay_data()
    {
        QTest::addColumn<QString>("script");
        const QDir dir(QStringLiteral(SIM_SCRIPTS));
        const QStringList names = dir.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
        QVERIFY(names.contains(QStringLiteral("keypad-road.txt")));
        for (const QString& name : names)
            QTest::newRow(qPrintable(name)) << dir.filePath(name);
    }

    void scriptsPlay()
    {
        QFETCH(QString, script);
        static const QStringList touchScripts{QStringLiteral("settings-pages.txt"),
                                              QStringLiteral("touch-and-keys.txt"), QStringLiteral("tour.txt")};
        // Played by a test of their own: on a prepared device tree (an empty directory), or with
        // screenshots that it compares (tst_sim_dialing, tst_sim_subpage, tst_sim_tree, the tour
        // above), each to the end with its expectations holding as here. Once is enough.
        static const QStringList playedElsewhere{QStringLiteral("directory.txt"),
                                                 QStringLiteral("directory-restart.txt"),
                                                 QStringLiteral("directory-order.txt"),
                                                 QStringLiteral("directory-pages.txt"),
                                                 QStringLiteral("directory-dial.txt"),
                                                 QStringLiteral("directory-unavailable.txt"),
                                                 QStringLiteral("directory-look.txt"),
                                                 QStringLiteral("dialing.txt"),
                                                 QStringLiteral("subpage-tour.txt"),
                                                 QStringLiteral("tree-tour.txt"),
                                                 QStringLiteral("tour.txt")};
        QFile f(script);
        QVERIFY(f.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
        int expectations = 0;
        for (const QString& raw : lines) {
            const QString line = raw.trimmed();
            if (line.startsWith(QLatin1String("expect ")))
                ++expectations;
            if (!touchScripts.contains(QFileInfo(script).fileName()))
                QVERIFY2(!line.startsWith(QLatin1String("tap ")) && !line.startsWith(QLatin1String("longpress ")),
                         qPrintable(QStringLiteral("a key-only script taps: ") + line));
        }
        if (playedElsewhere.contains(QFileInfo(script).fileName()))
            return;
        QVERIFY(expectations > 0);

        QTemporaryDir root;
        QVERIFY(CopyTree(QStringLiteral(BASEUI_STAGED_SYSROOT), root.path()));
        QProcess sim;
        sim.setProcessChannelMode(QProcess::MergedChannels);
        sim.start(QStringLiteral(PHONE_SIM),
                  {QStringLiteral("--script"), script, QStringLiteral("--root"), root.path()});
        QVERIFY(sim.waitForFinished(120000));
        const QByteArray out = sim.readAll();
        QVERIFY2(sim.exitStatus() == QProcess::NormalExit && sim.exitCode() == 0, out.constData());
    }

    // A screenshot that cannot be written fails the run, named with its step, whatever else held.
    void unwritableScreenshotsFail()
    {
        QTemporaryDir dir;
        QFile blocker(dir.filePath(QStringLiteral("file")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QFile script(dir.filePath(QStringLiteral("shots.txt")));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("menu OpenMenu(menu_list.xml)\nexpect translated title Main Menu\nshot main\n");
        script.close();
        QProcess sim;
        sim.setProcessChannelMode(QProcess::MergedChannels);
        sim.start(QStringLiteral(PHONE_SIM),
                  {QStringLiteral("--script"), script.fileName(), QStringLiteral("--screenshot"),
                   blocker.fileName() + QStringLiteral("/shots")});
        QVERIFY(sim.waitForFinished(60000));
        const QByteArray out = sim.readAll();
        QCOMPARE(sim.exitCode(), 1);
        QVERIFY2(out.contains("line 1: cannot write") && out.contains("line 3: cannot write") &&
                     !out.contains("line 2"),
                 out.constData());
    }

    void unknownGalleryPageFails()
    {
        QProcess sim;
        sim.start(QStringLiteral(PHONE_SIM), {QStringLiteral("--gallery"), QStringLiteral("no-such-page")});
        QVERIFY(sim.waitForFinished(60000));
        QCOMPARE(sim.exitCode(), 2);
    }
};

// phone-sim draws; the test only starts it and reads files and pictures: no GUI of its own.
QTEST_GUILESS_MAIN(TestSimTour)
#include "tst_sim_tour.moc"
