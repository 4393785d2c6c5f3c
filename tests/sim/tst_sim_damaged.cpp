// phone-sim on a damaged device tree: no theme, a broken main menu, a damaged translation catalogue,
// a damaged or unusable configuration. The phone must stay usable with the keys and lose nothing.
#include "support/TestSupport.h"

#include <QtTest>

namespace {
// Creates the missing parent folders first, then replaces the whole file. The result is true only
// if the file opened and write took every byte, so callers wrap it in QVERIFY before they start
// phone-sim on the tree.
bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // An empty array counts as success: write returns 0, which equals its size, and truncation has
    // left a file of length zero. The "empty" catalogue row depends on this.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// A file that cannot be opened and an empty file both give an empty array. A caller that needs
// real content has to check for it, as the menu and catalogue tests do.
QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The factory configuration with the language set, so that every start shows a known language.
bool setLanguage(const QString& root, const QByteArray& language)
{
    // The replacement matches the exact text "Language=English". A configuration without it is
    // written back unchanged and the result is still true, so this needs a tree that is still on
    // its factory language.
    QByteArray ini = readBytes(root + QStringLiteral("/config/system.ini"));
    ini.replace("Language=English", "Language=" + language);
    return writeBytes(root + QStringLiteral("/config/system.ini"), ini);
}

// Leads from the main menu to the language page and moves the choice one step right, from English
// to Deutsch, without saving. Callers append the save key and what they expect of it. The expected
// titles are English, so the tree must start in English, and the taps depend on where the shipped
// menus place their entries.
const char* const kSettingsRoad = "menu OpenMenu(menu_list.xml)\n"
                                  "expect title Main Menu\n"
                                  "tap 300 300\n"
                                  "expect title Settings\n"
                                  "tap 120 65\n"
                                  "expect title Language\n"
                                  "key right\n";

// Blue must be both strong and well ahead of red. White (255, 255, 255) passes the first test but
// fails the second, since 255 is not above 315; a dark blue such as (0, 0, 100) fails the first.
bool isSelectionBlue(const QColor& c)
{
    return c.blue() > 140 && c.blue() > c.red() + 60;
}
}

// Each test copies the staged tree into a temporary folder, damages that copy and runs phone-sim
// on it as a separate process. The checks read the exit code, the output and the files left
// behind, so no test sees another's damage or saved settings.
class TestSimDamaged : public QObject
{
    Q_OBJECT

    struct Run {
        // Stays at -1 when the script could not be written or the process did not finish, so the
        // tests' check for 0 fails in those cases too.
        int exitCode = -1;
        QByteArray output;
    };

    Run play(const QString& root, const QStringList& args)
    {
        QProcess sim;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PHONE_LOG_LEVEL"), QStringLiteral("4"));
        sim.setProcessEnvironment(env);
        // Log lines and script messages may come on either output stream. Merged, they all reach
        // the one readAll below, and a search for a log line need not know which stream carried
        // it.
        sim.setProcessChannelMode(QProcess::MergedChannels);
        sim.start(QStringLiteral(PHONE_SIM), QStringList{QStringLiteral("--root"), root} + args);
        Run r;
        // False after two minutes, and also when the program could not be started. The Run
        // returned then has no output, and the QProcess destructor kills a process that is still
        // running.
        if (!sim.waitForFinished(120000))
            return r;
        r.exitCode = sim.exitCode();
        r.output = sim.readAll();
        return r;
    }

    Run script(const QString& root, const QByteArray& steps, const QString& shots = QString())
    {
        // The script lies inside the temporary tree and is removed with it. A second script on the
        // same tree would overwrite the first.
        const QString file = root + QStringLiteral("/script.txt");
        if (!writeBytes(file, steps))
            return Run();
        const QString dir = shots.isEmpty() ? root + QStringLiteral("/shots") : shots;
        return play(root, {QStringLiteral("--script"), file, QStringLiteral("--screenshot"), dir});
    }

private slots:
    // Without theme pictures the pages are light under dark text and the chosen entry is marked.
    void noThemeStaysReadable()
    {
        QTemporaryDir root;
        QVERIFY(CopyTree(StagedSysroot(), root.path()));
        QVERIFY(QDir(root.path() + QStringLiteral("/phone/resource/theme")).removeRecursively());
        QTemporaryDir shots;
        const Run run = play(root.path(), {QStringLiteral("--tour"), QStringLiteral("--screenshot"), shots.path()});
        QVERIFY2(run.exitCode == 0, run.output.constData());
        auto shot = [&](const char* name) {
            // The picture's name is matched by its ending, "*-directory-selected.png" for
            // instance, so whatever stands before it may change. With no match the image is null,
            // which the callers check before they read a pixel.
            const QStringList match =
                QDir(shots.path()).entryList({QStringLiteral("*-%1.png").arg(QLatin1String(name))});
            return match.isEmpty() ? QImage() : QImage(shots.filePath(match.first()));
        };
        const QImage grid = shot("directory-selected");
        QVERIFY(!grid.isNull());
        // The entry at x = 440 must be marked and the one at x = 100 must not, so a page painted
        // blue all over fails. On failure the message gives the colour found.
        QVERIFY2(isSelectionBlue(grid.pixelColor(440, 100)), qPrintable(grid.pixelColor(440, 100).name()));
        QVERIFY(grid.pixelColor(300, 240).lightness() > 180); // the page between the icons
        QVERIFY(!isSelectionBlue(grid.pixelColor(100, 100)));
        const QImage page = shot("language-page");
        QVERIFY(!page.isNull());
        QVERIFY2(isSelectionBlue(page.pixelColor(200, 50)), qPrintable(page.pixelColor(200, 50).name()));
        QVERIFY(page.pixelColor(200, 150).lightness() > 180);
        QVERIFY(page.pixelColor(500, 200).lightness() > 180);
    }

    // A broken main menu file: a main menu that still leads to the settings, and a log line.
    void brokenMainMenuStillReachesTheSettings_data()
    {
        // Three ways to be unusable: XML that ends inside an attribute, well-formed XML without a
        // single entry, and bytes that are no XML at all.
        QTest::addColumn<QByteArray>("menu");
        QTest::newRow("cut") << QByteArray(
            "<?xml version=\"1.0\"?>\n<menu title=\"Main Menu\" view=\"icon\">\n  <item id=\"st");
        QTest::newRow("no entries") << QByteArray("<menu title=\"Main Menu\" view=\"icon\"></menu>\n");
        QTest::newRow("not a menu") << QByteArray("\x89PNG\r\n\x1a\n");
    }

    void brokenMainMenuStillReachesTheSettings()
    {
        QFETCH(QByteArray, menu);
        QTemporaryDir root;
        QVERIFY(CopyTree(StagedSysroot(), root.path()));
        QVERIFY(writeBytes(root.path() + QStringLiteral("/phone/resource/menu/menu_list.xml"), menu));
        // In the built-in menu one step right reaches the settings, while the shipped menu needs
        // two down and one right. The tap on a further row then shows that the settings menu
        // itself works.
        const Run run = script(root.path(), "menu OpenMenu(menu_list.xml)\n"
                                            "expect title Main Menu\n"
                                            "key right\n"
                                            "key ok\n"
                                            "expect top CDlgSubMenu\n"
                                            "expect title Settings\n"
                                            "tap 120 113\n"
                                            "expect title Time & Date\n");
        QVERIFY2(run.exitCode == 0, run.output.constData());
        // The log line proves that the built-in menu was shown, not something salvaged from the
        // damaged file.
        QVERIFY2(run.output.contains("showing the built-in main menu"), run.output.constData());
    }

    // A menu file with entries the phone cannot use and a view it does not know: the settings menu
    // still opens as a list, OK on its first row opens the first usable entry, and the log names
    // what was wrong, file and line.
    void menuEntriesThePhoneCannotUseAreLeftOut()
    {
        QTemporaryDir root;
        QVERIFY(CopyTree(StagedSysroot(), root.path()));
        const QString file = root.path() + QStringLiteral("/phone/resource/menu/setting_list.xml");
        QByteArray menu = readBytes(file);
        // Without this check a reworded menu header would make the replacement do nothing, and the
        // test would run on an intact file.
        QVERIFY(menu.contains("view=\"list\">\n"));
        menu.replace("view=\"list\">\n", "view=\"grid\">\n  <item id=\"nothing\" display=\"Nothing\"/>\n"
                                         "  <item id=\"open\" display=\"Open\" click=\"OpenSubPage(language\"/>\n");
        QVERIFY(writeBytes(file, menu));
        const Run run = script(root.path(), "menu OpenMenu(menu_list.xml)\n"
                                            "expect title Main Menu\n"
                                            "key down 2\n"
                                            "key right\n"
                                            "key ok\n"
                                            "expect title Settings\n"
                                            "key ok\n"
                                            "expect title Language\n");
        QVERIFY2(run.exitCode == 0, run.output.constData());
        for (const char* line : {"menu file setting_list.xml line 2: unknown view \"grid\"; shown as a list",
                                 "menu file setting_list.xml line 3: entry \"Nothing\" has no click action; left out",
                                 "menu file setting_list.xml line 4: entry \"Open\" has the malformed click action "
                                 "\"OpenSubPage(language\"; left out"})
            QVERIFY2(run.output.contains(line), run.output.constData());
    }

    // A damaged catalogue: the texts show in English, the log says which catalogue, and the
    // keys still work.
    void damagedCatalogueShowsSourceTexts_data()
    {
        QTest::addColumn<QByteArray>("catalogue");
        QFile garbage(FixturePath(QStringLiteral("lang/damaged.qm")));
        QVERIFY(garbage.open(QIODevice::ReadOnly));
        QTest::newRow("garbage after the magic number") << garbage.readAll();
        QTest::newRow("text") << QByteArray("Main Menu\tHauptmen\xc3\xbc\n");
        const QByteArray good = readBytes(StagedSysroot() + QStringLiteral("/phone/resource/lang/Deutsch.qm"));
        // Half of a missing or tiny catalogue would be no different from the "empty" row, so the
        // good one must have real content first.
        QVERIFY(good.size() > 64);
        QTest::newRow("cut in half") << good.left(good.size() / 2);
        QTest::newRow("empty") << QByteArray();
    }

    void damagedCatalogueShowsSourceTexts()
    {
        QFETCH(QByteArray, catalogue);
        QTemporaryDir root;
        QVERIFY(CopyTree(StagedSysroot(), root.path()));
        QVERIFY(writeBytes(root.path() + QStringLiteral("/phone/resource/lang/Deutsch.qm"), catalogue));
        QVERIFY(setLanguage(root.path(), "Deutsch"));
        // The configured language is Deutsch, yet each expected title is English. In the soft key
        // line the bars separate four slots: Back, two blanks and Save.
        const Run run = script(root.path(), "menu OpenMenu(menu_list.xml)\n"
                                            "expect title Main Menu\n"
                                            "key down 2\n"
                                            "key right\n"
                                            "key ok\n"
                                            "expect title Settings\n"
                                            "key ok\n"
                                            "expect title Language\n"
                                            "expect softkeys Back|||Save\n");
        QVERIFY2(run.exitCode == 0, run.output.constData());
        QVERIFY2(run.output.contains("translation catalogue Deutsch.qm is damaged; showing the source texts"),
                 run.output.constData());
    }

    // Damaged configurations: the typical road still saves, and no good value is lost.
    void damagedConfigurationStillSaves_data()
    {
        // Each row is appended to the intact configuration, so all good settings stand before the
        // damage. The last row also ends without a newline.
        QTest::addColumn<QByteArray>("damage");
        QTest::newRow("a line without '='") << QByteArray("this line is no setting\n");
        QTest::newRow("an unclosed group") << QByteArray("[Net\nType=PPPoE\n");
        QTest::newRow("cut inside a key") << QByteArray("[Directory]\nSortB");
    }

    void damagedConfigurationStillSaves()
    {
        QFETCH(QByteArray, damage);
        QTemporaryDir root;
        QVERIFY(CopyTree(StagedSysroot(), root.path()));
        const QString ini = root.path() + QStringLiteral("/config/system.ini");
        QFile::remove(ini + QStringLiteral(".bak")); // a tree that was never saved has no good copy
        const QByteArray before = readBytes(ini);
        QVERIFY(writeBytes(ini, before + damage));
        // The box is expected in German because the saved language is already in force when the
        // message appears.
        const Run run =
            script(root.path(), QByteArray(kSettingsRoad) + "key soft4\nexpect box Erfolgreich gespeichert!\n");
        QVERIFY2(run.exitCode == 0, run.output.constData());
        const QByteArray after = readBytes(ini);
        // The newline is part of the match, so the value must end there. The loop below leaves out
        // the language line, the one setting this road changes.
        QVERIFY2(after.contains("Language=Deutsch\n"), after.constData());
        // Every line of the good file is still there.
        for (const QByteArray& line : before.split('\n'))
            if (line.contains('=') && !line.startsWith("Language="))
                QVERIFY2(after.contains(line + '\n'), line.constData());
    }

    // A configuration that cannot be written: the page stays, and the user is told.
    void failedSaveIsTold()
    {
        QTemporaryDir root;
        QVERIFY(CopyTree(StagedSysroot(), root.path()));
        const QString ini = root.path() + QStringLiteral("/config/system.ini");
        QVERIFY(QFile::remove(ini));
        // A directory in the file's place cannot be opened as a file by any user, whereas
        // permission bits would not stop root. The file has to go first, since mkpath fails where
        // one exists.
        QVERIFY(QDir().mkpath(ini));
        // The message is in English, unlike the one after a successful save: the new language has
        // not taken effect.
        const Run run = script(root.path(), QByteArray(kSettingsRoad) + "key soft4\n"
                                                                        "expect box Save failed!\n"
                                                                        "expect title Language\n"
                                                                        "expect top CDlgSubMenu\n");
        QVERIFY2(run.exitCode == 0, run.output.constData());
        QVERIFY2(run.output.contains("cannot save /config/system.ini: cannot read it: it is a directory"),
                 run.output.constData());
        // The failed save must not have removed or replaced what stood at the path.
        QVERIFY(QFileInfo(ini).isDir());
    }
};

// phone-sim draws; the test only starts it and reads files and pictures: no GUI of its own.
QTEST_GUILESS_MAIN(TestSimDamaged)
#include "tst_sim_damaged.moc"
