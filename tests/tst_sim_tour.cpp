// phone-sim's headless tour: it runs to the end, its expectations hold, and every screenshot is the screen.
#include "support/TestSupport.h"

#include <QtTest>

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
            const QStringList match = QDir(shots.path()).entryList({QStringLiteral("*-%1.png").arg(QLatin1String(name))});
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
        again.start(QStringLiteral(PHONE_SIM), {QStringLiteral("--script"), script.fileName(), QStringLiteral("--root"), root.path()});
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
        sim.start(QStringLiteral(PHONE_SIM), {QStringLiteral("--script"), QStringLiteral(SIM_SCRIPTS "/first-start.txt"),
                                              QStringLiteral("--root"), root.path()});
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
        sim.start(QStringLiteral(PHONE_SIM), {QStringLiteral("--script"), QStringLiteral(SIM_SCRIPTS "/settings-pages.txt"),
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
        sim.start(QStringLiteral(PHONE_SIM), {QStringLiteral("--gallery"), QStringLiteral("rows"), QStringLiteral("--lang"),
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
        unknown.start(QStringLiteral(PHONE_SIM), {QStringLiteral("--gallery"), QStringLiteral("rows"), QStringLiteral("--lang"),
                                                  QStringLiteral("no-such-language")});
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
        static const QStringList touchScripts{QStringLiteral("settings-pages.txt"), QStringLiteral("touch-and-keys.txt")};
        // Played by a test of their own: on a prepared device tree (an empty directory), or with
        // screenshots that it compares (tst_sim_dialing, tst_sim_subpage, tst_sim_tree), each to the
        // end with its expectations holding as here. Once is enough.
        static const QStringList playedElsewhere{QStringLiteral("directory.txt"), QStringLiteral("directory-restart.txt"),
                                                 QStringLiteral("directory-order.txt"), QStringLiteral("directory-dial.txt"),
                                                 QStringLiteral("directory-unavailable.txt"),
                                                 QStringLiteral("directory-look.txt"), QStringLiteral("dialing.txt"),
                                                 QStringLiteral("subpage-tour.txt"), QStringLiteral("tree-tour.txt")};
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
        sim.start(QStringLiteral(PHONE_SIM), {QStringLiteral("--script"), script, QStringLiteral("--root"), root.path()});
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
        sim.start(QStringLiteral(PHONE_SIM), {QStringLiteral("--script"), script.fileName(), QStringLiteral("--screenshot"),
                                              blocker.fileName() + QStringLiteral("/shots")});
        QVERIFY(sim.waitForFinished(60000));
        const QByteArray out = sim.readAll();
        QCOMPARE(sim.exitCode(), 1);
        QVERIFY2(out.contains("line 1: cannot write") && out.contains("line 3: cannot write") && !out.contains("line 2"),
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
