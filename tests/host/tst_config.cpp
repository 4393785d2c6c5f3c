// The host's configuration file: values read back, several values in one write, and what damage,
// crashes, a full disk and a second writer must not cost: no value is lost, and saves go on.
#include "AppLog.h"
#include "HostPaths.h"
#include "ConfigParser.h"
#include "IniFile.h"
#include "SettingService.h"
#include "support/TestSupport.h"

#include <QtTest>

#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const QByteArray kDigest = "sha256$5eed0f00dcafe001$f054a6fc9b1da466d4eba0ecb77b5fcdeefb65afb813be6fa606a5ae17ac3445";

// The staged file's values that must survive everything below.
const QByteArray kGoodFile =
    "[General]\nLanguage=Deutsch\nPhoneType=23\nUserMode=1\n\n[Password]\nadmin=" + kDigest +
    "\nuser=sha256$5eed0f00dcafe002$3ab55f782f888f0c79dc71f319d6b7f5aab24b178a3af03b9b5cf7851ebb4cd1\n";

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void expectGoodValues()
{
    QCOMPARE(configParser_GetConfigString("Language"), std::string("Deutsch"));
    QCOMPARE(CommonAPI_GetPhoneType(), 23);
    QCOMPARE(configParser_GetConfigString("Password/admin"), kDigest.toStdString());
    QVERIFY(Setting_CheckUserPassword("admin", QStringLiteral("admin")));
}

// The configuration as the build stages it: its backup holds the last good values.
QByteArray stagedFile()
{
    return readFile(StagedSysroot() + QStringLiteral("/config/system.ini"));
}

// The backup's values that the phone does not show as they are: "key: shown" for each one.
QStringList lostValues(const IniFile::Values& good)
{
    QStringList lost;
    for (auto it = good.constBegin(); it != good.constEnd(); ++it) {
        const std::string shown = configParser_GetConfigString(it.key().toUtf8().constData());
        if (QString::fromStdString(shown) != it.value())
            lost << it.key() + QStringLiteral(": \"") + QString::fromStdString(shown) + QLatin1Char('"');
    }
    return lost;
}

// The same for a file as a fresh process would read it.
QStringList lostIn(const QByteArray& text, const IniFile::Values& good)
{
    const IniFile::Values kept = IniFile::Parse(text).values;
    QStringList lost;
    for (auto it = good.constBegin(); it != good.constEnd(); ++it)
        if (kept.value(it.key()) != it.value())
            lost << it.key();
    return lost;
}

QStringList leftovers(const ScopedPhoneRoot& root)
{
    return QDir(root.file(QStringLiteral("/config"))).entryList({QStringLiteral("system.ini.*tmp*")}, QDir::Files);
}

// A second process of this test: "writer <prefix> <count>" stores prefix/0 .. prefix/count-1,
// "hold" takes the writers' lock, leaves a temporary copy as a killed save would, and waits.
int childMain(const QString& role, const QStringList& args)
{
    if (role == QLatin1String("writer")) {
        const std::string prefix = args.value(0).toStdString();
        const int count = args.value(1).toInt();
        // The test is about what is kept, not the wait bound: a loaded machine may starve a
        // writer past the phone's 2 s.
        configParser_SetLockWait(60000);
        for (int i = 0; i < count; ++i)
            if (!configParser_SetConfigInt((prefix + "/" + std::to_string(i)).c_str(), i))
                return 2;
        return 0;
    }
    if (role == QLatin1String("asuser")) {
        // An ordinary user ("nobody") who may write the configuration but not its lock file.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            return 4;
        // Changing the user makes the process undumpable, which the leak checker of a sanitizer
        // build cannot work in.
        ::prctl(PR_SET_DUMPABLE, 1);
        if (!configParser_SetConfigInt(args.value(0).toUtf8().constData(), args.value(1).toInt())) {
            std::printf("%s\n", configParser_LastError().c_str());
            return 2;
        }
        return 0;
    }
    if (role == QLatin1String("hold")) {
        const QByteArray ini = QFile::encodeName(Host_ResolvePath(configParser_FilePath()));
        const int fd = ::open((ini + ".lock").constData(), O_RDWR | O_CREAT, 0644);
        if (fd < 0 || ::flock(fd, LOCK_EX) != 0)
            return 2;
        QFile half(QString::fromLocal8Bit(ini + ".tmp.k1ll3d"));
        half.open(QIODevice::WriteOnly);
        half.write("[General]\nLangu");
        half.close();
        std::printf("held\n");
        std::fflush(stdout);
        for (;;)
            ::pause();
    }
    return 3;
}

QProcess* startChild(const ScopedPhoneRoot& root, const QStringList& args)
{
    auto* p = new QProcess;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PHONE_ROOT"), root.path());
    env.insert(QStringLiteral("CONFIG_TEST_CHILD"), QStringLiteral("1"));
    p->setProcessEnvironment(env);
    p->start(QCoreApplication::applicationFilePath(), args);
    return p;
}
}

class TestConfig : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        configParser_SetChangeCheckInterval(0);
        HostLog_Clear();
    }

    void namedLogLinesReadAsNumbered()
    {
        // The named modules and levels log the very lines the numbers did, with their place.
        const int line = __LINE__ + 1;
        HOST_LOG(Menu, Info, "OnFromMenuMsg MsgID(%d)\n", 2623);
        QCOMPARE(HostLog_Lines().value(0), QStringLiteral("50:6:OnFromMenuMsg MsgID(2623)"));
        const HostLogPlace place = HostLog_LastPlace();
        QCOMPARE(place.line, line);
        QVERIFY(QByteArray(place.file).endsWith("tst_config.cpp"));
        QCOMPARE(QByteArray(place.function), QByteArray("namedLogLinesReadAsNumbered"));
        HOST_LOG(Search, Error, "SuperSearch_SearchUnion: no application");
        app_log(46, 7, "typed");
        QCOMPARE(HostLog_Lines().mid(1), QStringList({QStringLiteral("4:3:SuperSearch_SearchUnion: no application"),
                                                      QStringLiteral("46:7:typed")}));
        QCOMPARE(HostLog_LastPlace().file, nullptr); // a bare app_log line has no place
        const int warned = __LINE__ + 1;
        HOST_WARNING("CFrameListBase::AddItem: null row");
        QCOMPARE(HostLog_Lines().last(), QStringLiteral("0:4:WARNING CFrameListBase::AddItem: null row (%1:%2)")
                                             .arg(QString::fromUtf8(__FILE__))
                                             .arg(warned));
    }

    void logLinesFromTwoThreadsAllKept()
    {
        // The search worker logs while the GUI thread does: no line may be lost or torn.
        HostLog_Clear();
        constexpr int perThread = 20000;
        std::atomic<int> ready{0};
        auto writer = [&ready](int id) {
            ++ready;
            while (ready.load() < 2) {
            }
            for (int i = 0; i < perThread; ++i)
                HOST_LOG(Search, Debug, "writer %d line %d", id, i);
        };
        QThread* other = QThread::create(writer, 1);
        other->start();
        writer(0);
        other->wait();
        delete other;
        const QStringList lines = HostLog_Lines();
        QCOMPARE(lines.size(), 4000); // the kept window is full, not torn
        const QRegularExpression whole(QStringLiteral("^4:7:writer [01] line \\d+$"));
        for (const QString& l : lines)
            QVERIFY2(whole.match(l).hasMatch(), qPrintable(l));
        HostLog_Clear();
    }

    void valuesReadBack()
    {
        ScopedPhoneRoot root(false, false);
        QCOMPARE(configParser_GetConfigInt("Nothing"), 0);
        QVERIFY(configParser_GetConfigString("Nothing").empty());
        QVERIFY(configParser_SetConfigInt("Count", 42));
        QVERIFY(configParser_SetConfigString("Account1/Label", "Reception"));
        QCOMPARE(configParser_GetConfigInt("Count"), 42);
        QCOMPARE(configParser_GetConfigString("Account1/Label"), std::string("Reception"));
        QVERIFY(configParser_SetConfigStrings({{"A/x", "1"}, {"A/y", "two"}}));
        QCOMPARE(configParser_GetConfigInt("A/x"), 1);
        QCOMPARE(configParser_GetConfigString("A/y"), std::string("two"));
        QVERIFY(configParser_RemoveConfig("Count"));
        QCOMPARE(configParser_GetConfigInt("Count"), 0);
        QVERIFY(!configParser_SetConfigInt("", 1));
        QVERIFY(!configParser_SetConfigStrings({{"ok", "1"}, {"", "2"}}));
        QVERIFY(configParser_GetConfigString("ok").empty()); // all or nothing
        QCOMPARE(CommonAPI_GetPhoneType(), 28);
        QVERIFY(configParser_SetConfigInt("PhoneType", 23));
        QCOMPARE(CommonAPI_GetPhoneType(), 23);
    }

    // One bad line must neither hide the good values nor stop the next save.
    void badLineIsSkipped_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("logged");
        QTest::newRow("a line without '='")
            << QByteArray(kGoodFile).replace("UserMode=1\n", "UserMode=1\nthis is no setting\n") << "line 5: no '='";
        QTest::newRow("an unclosed group")
            << QByteArray(kGoodFile + "[Net\nType=DHCP\n") << "line 9: group without ']'";
        QTest::newRow("a key without a name")
            << QByteArray(kGoodFile).replace("[Password]", "=orphan\n[Password]") << "line 6: empty key";
        QTest::newRow("cut inside a key") << QByteArray(kGoodFile + "Network/Ty") << "line 9: cut short";
    }

    void badLineIsSkipped()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, logged);
        ScopedPhoneRoot root(false, false);
        QVERIFY(root.writeFile(QStringLiteral("/config/system.ini"), content));
        expectGoodValues();
        QVERIFY2(HostLog_Contains(logged), qPrintable(HostLog_Lines().join(QLatin1Char('\n'))));
        if (content.contains("[Net\n"))
            QCOMPARE(configParser_GetConfigString("Net/Type"), std::string("DHCP"));

        QVERIFY(configParser_SetConfigString("Language", "Francais"));
        QCOMPARE(configParser_GetConfigString("Language"), std::string("Francais"));
        QCOMPARE(CommonAPI_GetPhoneType(), 23);
        QVERIFY(Setting_CheckUserPassword("admin", QStringLiteral("admin")));
        QVERIFY(Setting_CheckUserPassword("user", QStringLiteral("user")));
        // The saved file is whole again.
        const QByteArray saved = readFile(root.file(QStringLiteral("/config/system.ini")));
        QVERIFY(saved.contains("Language=Francais\n"));
        QVERIFY(saved.contains("admin=" + kDigest + "\n"));
        QVERIFY(!saved.contains("this is no setting"));
    }

    // A file cut short (a power cut in the middle of a write by some other tool) gives way to the
    // last good copy, and the next save writes the good values, never the cut ones.
    void cutFileUsesTheLastGoodCopy()
    {
        ScopedPhoneRoot root(false, false);
        QVERIFY(root.writeFile(QStringLiteral("/config/system.ini"), kGoodFile));
        QVERIFY(configParser_SetConfigInt("AdvancedVarEnabled", 1)); // a save keeps a good copy
        const QByteArray whole = readFile(root.file(QStringLiteral("/config/system.ini")));
        const int cut = whole.indexOf(kDigest) + 30; // inside the admin digest
        QVERIFY(root.writeFile(QStringLiteral("/config/system.ini"), whole.left(cut)));
        HostLog_Clear();
        expectGoodValues();
        QCOMPARE(configParser_GetConfigInt("AdvancedVarEnabled"), 1);
        QVERIFY(HostLog_Contains(QStringLiteral("50:3:configParser: /config/system.ini is damaged")));
        QVERIFY(HostLog_Contains(QStringLiteral("using the last good copy")));

        QVERIFY(configParser_SetConfigString("Language", "English"));
        const QByteArray saved = readFile(root.file(QStringLiteral("/config/system.ini")));
        QVERIFY(saved.contains("admin=" + kDigest + "\n"));
        QVERIFY(saved.contains("user=sha256$5eed0f00dcafe002$"));
        QVERIFY(saved.contains("AdvancedVarEnabled=1\n"));
        QVERIFY(saved.contains("Language=English\n"));
    }

    // Zeros where the data should be (a file system that lost its blocks) count as damage too.
    void zeroFilledFileUsesTheLastGoodCopy()
    {
        ScopedPhoneRoot root(false, false);
        QVERIFY(root.writeFile(QStringLiteral("/config/system.ini"), kGoodFile));
        QVERIFY(configParser_SetConfigInt("KeyGuardLocked", 0));
        QVERIFY(root.writeFile(QStringLiteral("/config/system.ini"), QByteArray(400, '\0')));
        expectGoodValues();
    }

    void utf8ValuesReadBack()
    {
        ScopedPhoneRoot root(false, false);
        QVERIFY(root.writeFile(QStringLiteral("/config/system.ini"), "[General]\nLanguage=Fran\xc3\xa7"
                                                                     "ais\n"));
        QCOMPARE(configParser_GetConfigString("Language"), std::string("Fran\xc3\xa7"
                                                                       "ais"));
        QVERIFY(configParser_SetConfigString("Account1/Label", "\xd7\xa7\xd7\x91\xd7\x9c\xd7\x94  \"front\" desk\\1"));
        QCOMPARE(configParser_GetConfigString("Account1/Label"),
                 std::string("\xd7\xa7\xd7\x91\xd7\x9c\xd7\x94  \"front\" desk\\1"));
        QVERIFY(readFile(root.file(QStringLiteral("/config/system.ini")))
                    .contains("Language=Fran\xc3\xa7"
                              "ais\n"));
        // An old file in Latin-1 still reads, with a word in the log.
        QVERIFY(root.writeFile(QStringLiteral("/config/system.ini"), "[General]\nLanguage=Fran\xe7"
                                                                     "ais\n"));
        QCOMPARE(configParser_GetConfigString("Language"), std::string("Fran\xc3\xa7"
                                                                       "ais"));
        QVERIFY(HostLog_Contains(QStringLiteral("is not UTF-8; read as Latin-1")));
    }

    // A file cut at any byte (a tool's write that a power cut stopped, a file system that lost its
    // tail), cut inside a line or exactly at a line end: every value the backup holds is still read,
    // and the next save writes all of them again, into the file and into its backup.
    void cutAtEveryByteKeepsTheBackupsValues()
    {
        const QByteArray whole = stagedFile();
        QVERIFY(whole.size() > 100);
        const IniFile::Values good = IniFile::Parse(whole).values;
        QVERIFY(good.size() >= 6);
        QStringList failures;
        int lost = 0;
        for (int cut = 0; cut < whole.size(); ++cut) {
            ScopedPhoneRoot root(false, false);
            QVERIFY(root.writeFile(QStringLiteral("/config/system.ini.bak"), whole));
            QVERIFY(root.writeFile(QStringLiteral("/config/system.ini"), whole.left(cut)));
            HostLog_Clear();
            const QStringList read = lostValues(good);
            const bool logged = HostLog_Contains(QStringLiteral("50:3:configParser: /config/system.ini"));
            QVERIFY(configParser_SetConfigInt("Probe", cut));
            const QStringList afterSave = lostValues(good);
            const QStringList saved = lostIn(readFile(root.file(QStringLiteral("/config/system.ini"))), good);
            const QStringList backup = lostIn(readFile(root.file(QStringLiteral("/config/system.ini.bak"))), good);
            lost += saved.size();
            if (!read.isEmpty() || !afterSave.isEmpty() || !saved.isEmpty() || !backup.isEmpty() || !logged)
                failures << QStringLiteral(
                                "cut at byte %1 (after \"%2\"): read [%3], after a save [%4], saved file [%5], "
                                "backup [%6]%7")
                                .arg(cut)
                                .arg(QString::fromUtf8(whole.left(cut).right(12))
                                         .replace(QLatin1Char('\n'), QStringLiteral("\\n")))
                                .arg(read.join(QStringLiteral(", ")), afterSave.join(QStringLiteral(", ")),
                                     saved.join(QStringLiteral(", ")), backup.join(QStringLiteral(", ")),
                                     logged ? QString() : QStringLiteral(", no error logged"));
        }
        qInfo("%d cuts, %d of them fail; %d values lost in the saved files", int(whole.size()), int(failures.size()),
              lost);
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    }

    // Other damage of the file, each against the backup's values: read, saved, and kept in the backup.
    void damagedFileKeepsTheBackupsValues_data()
    {
        const QByteArray whole = stagedFile();
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("present");
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("gone") << QByteArray() << false;
        QTest::newRow("only a line break") << QByteArray("\n") << true;
        QTest::newRow("NUL inside a value")
            << QByteArray(whole).replace("Language=English", QByteArray("Language=Eng\0lish", 17)) << true;
        QTest::newRow("a line of NUL bytes") << QByteArray(whole).replace("UserMode=1", QByteArray(10, '\0')) << true;
        QTest::newRow("zeros over the tail") << whole.left(whole.indexOf("[Password]")) + QByteArray(64, '\0') << true;
    }

    void damagedFileKeepsTheBackupsValues()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, present);
        const QByteArray whole = stagedFile();
        const IniFile::Values good = IniFile::Parse(whole).values;
        ScopedPhoneRoot root(false, false);
        QVERIFY(root.writeFile(QStringLiteral("/config/system.ini.bak"), whole));
        if (present)
            QVERIFY(root.writeFile(QStringLiteral("/config/system.ini"), content));
        QCOMPARE(lostValues(good), QStringList());
        QVERIFY2(HostLog_Contains(QStringLiteral("50:3:configParser: /config/system.ini")),
                 qPrintable(HostLog_Lines().join(QLatin1Char('\n'))));
        QVERIFY(configParser_SetConfigString("Directory/SortBy", "Name"));
        QCOMPARE(lostValues(good), QStringList());
        QCOMPARE(lostIn(readFile(root.file(QStringLiteral("/config/system.ini"))), good), QStringList());
        QCOMPARE(lostIn(readFile(root.file(QStringLiteral("/config/system.ini.bak"))), good), QStringList());
        QCOMPARE(configParser_GetConfigString("Directory/SortBy"), std::string("Name"));
    }

    // A tree that was never saved has no backup: a line damaged after the phone read the file keeps
    // the value read before (a save from the damaged file used to drop that key).
    void damageAfterReadingKeepsTheValuesRead_data()
    {
        const QByteArray whole = stagedFile();
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("NUL inside a value")
            << QByteArray(whole).replace("Language=English", QByteArray("Language=Eng\0lish", 17));
        QTest::newRow("cut inside the last value") << whole.left(whole.size() - 20);
        QTest::newRow("emptied") << QByteArray();
    }

    void damageAfterReadingKeepsTheValuesRead()
    {
        QFETCH(QByteArray, content);
        const QByteArray whole = stagedFile();
        const IniFile::Values good = IniFile::Parse(whole).values;
        ScopedPhoneRoot root(false, false);
        QVERIFY(root.writeFile(QStringLiteral("/config/system.ini"), whole));
        QCOMPARE(lostValues(good), QStringList());
        QVERIFY(root.writeFile(QStringLiteral("/config/system.ini"), content));
        QCOMPARE(lostValues(good), QStringList());
        QVERIFY(HostLog_Contains(QStringLiteral("50:3:configParser: /config/system.ini lost")));
        QVERIFY(configParser_SetConfigString("Directory/SortBy", "Name"));
        QCOMPARE(lostIn(readFile(root.file(QStringLiteral("/config/system.ini"))), good), QStringList());
        QCOMPARE(lostIn(readFile(root.file(QStringLiteral("/config/system.ini.bak"))), good), QStringList());
    }

    // A line that is not UTF-8 (an old tool's Latin-1) is read by itself as Latin-1; the other lines
    // stay UTF-8, and a save writes no value changed by the decoding: the Latin-1 bytes stay as they
    // were, the UTF-8 text is not encoded twice.
    void lineThatIsNotUtf8()
    {
        const QByteArray text = "[General]\nLanguage=English\nOwner=J\xc3\xbcrgen M\xc3\xbcller\n"
                                "Greeting=Gr\xfc\xdf Gott\n\n[Account1]\nLabel=\xd7\xa7\xd7\x91\xd7\x9c\xd7\x94\n";
        ScopedPhoneRoot root(false, false);
        QVERIFY(root.writeFile(QStringLiteral("/config/system.ini"), text));
        QVERIFY(root.writeFile(QStringLiteral("/config/system.ini.bak"), text));
        const std::string owner = "J\xc3\xbcrgen M\xc3\xbcller";
        const std::string label = "\xd7\xa7\xd7\x91\xd7\x9c\xd7\x94";
        QCOMPARE(configParser_GetConfigString("Owner"), owner);
        QCOMPARE(configParser_GetConfigString("Greeting"), std::string("Gr\xc3\xbc\xc3\x9f Gott"));
        QCOMPARE(configParser_GetConfigString("Account1/Label"), label);
        QVERIFY2(HostLog_Contains(QStringLiteral("line 4 is not UTF-8; read as Latin-1")),
                 qPrintable(HostLog_Lines().join(QLatin1Char('\n'))));
        for (int i = 0; i < 3; ++i) {
            QVERIFY(configParser_SetConfigInt("Volume", i));
            const QByteArray saved = readFile(root.file(QStringLiteral("/config/system.ini")));
            QVERIFY2(saved.contains("Owner=" + QByteArray::fromStdString(owner) + "\n"), saved.constData());
            QVERIFY2(saved.contains("Greeting=Gr\xfc\xdf Gott\n"), saved.constData());
            QVERIFY2(saved.contains("Label=" + QByteArray::fromStdString(label) + "\n"), saved.constData());
            QCOMPARE(configParser_GetConfigString("Owner"), owner);
            QCOMPARE(configParser_GetConfigString("Greeting"), std::string("Gr\xc3\xbc\xc3\x9f Gott"));
        }
        // A value set anew is UTF-8 like every other.
        QVERIFY(configParser_SetConfigString("Greeting", "Servus"));
        QVERIFY(readFile(root.file(QStringLiteral("/config/system.ini"))).contains("Greeting=Servus\n"));
    }

    // A lock file this user may not write (left by a tool that ran as another user): saves still
    // go through where the file and its folder are writable, and still exclude each other.
    void lockFileNotWritable()
    {
        ScopedPhoneRoot root(false, false);
        QVERIFY(root.writeFile(QStringLiteral("/config/system.ini"), kGoodFile));
        const QString lock = root.file(QStringLiteral("/config/system.ini.lock"));
        QVERIFY(root.writeFile(QStringLiteral("/config/system.ini.lock"), QByteArray()));
        QVERIFY(QFile::setPermissions(lock, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        if (::geteuid() == 0) {
            // Root may write any file: the save runs in a process of an ordinary user, for whom the
            // tree is open and only the lock is not writable.
            for (const QString& dir : {root.path(), root.file(QStringLiteral("/config"))})
                QVERIFY(::chmod(QFile::encodeName(dir).constData(), 0777) == 0);
            QVERIFY(::chmod(QFile::encodeName(root.file(QStringLiteral("/config/system.ini"))).constData(), 0666) == 0);
            std::unique_ptr<QProcess> user(
                startChild(root, {QStringLiteral("asuser"), QStringLiteral("Saved"), QStringLiteral("7")}));
            QVERIFY(user->waitForFinished(30000));
            if (user->exitCode() == 4)
                QSKIP("this machine does not let root become another user");
            QVERIFY2(user->exitCode() == 0, user->readAllStandardOutput().constData());
        } else {
            QVERIFY(!QFileInfo(lock).isWritable());
            QVERIFY2(configParser_SetConfigInt("Saved", 7), configParser_LastError().c_str());
        }
        QCOMPARE(configParser_GetConfigInt("Saved"), 7);
        expectGoodValues();
        QVERIFY(HostLog_Lines().filter(QStringLiteral("lock")).isEmpty());
    }

    // A folder where the file should be: the folder stays, saves fail and say why.
    void directoryInPlaceOfTheFile()
    {
        ScopedPhoneRoot root(false, false);
        QVERIFY(root.writeFile(QStringLiteral("/config/system.ini/keep.txt"), "mine"));
        QVERIFY(configParser_GetConfigString("Language").empty());
        QVERIFY(HostLog_Contains(QStringLiteral("cannot read /config/system.ini: it is a directory")));
        HostLog_Clear();
        QVERIFY(!configParser_SetConfigString("Language", "Deutsch"));
        QVERIFY(!configParser_LastError().empty());
        QVERIFY2(HostLog_Contains(QStringLiteral(
                     "50:3:configParser: cannot save /config/system.ini: cannot read it: it is a directory")),
                 qPrintable(HostLog_Lines().join(QLatin1Char('\n'))));
        QCOMPARE(readFile(root.file(QStringLiteral("/config/system.ini/keep.txt"))), QByteArray("mine"));
        QVERIFY(leftovers(root).isEmpty());
    }

    // A full disk (here: a file size limit, which fails writes the same way): the old file stays
    // whole, the save is reported failed with the reason.
    void fullDiskKeepsTheOldFile()
    {
        ScopedPhoneRoot root(false, false);
        QVERIFY(root.writeFile(QStringLiteral("/config/system.ini"), kGoodFile));
        expectGoodValues();
        struct rlimit old;
        QVERIFY(::getrlimit(RLIMIT_FSIZE, &old) == 0);
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = old;
        small.rlim_cur = 512;
        QVERIFY(::setrlimit(RLIMIT_FSIZE, &small) == 0);
        const bool saved = configParser_SetConfigString("Directory/Note", std::string(2000, 'x'));
        ::setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
        QVERIFY(!saved);
        QVERIFY2(HostLog_Contains(QStringLiteral("cannot save /config/system.ini: cannot write: File too large")),
                 qPrintable(HostLog_Lines().join(QLatin1Char('\n'))));
        QCOMPARE(readFile(root.file(QStringLiteral("/config/system.ini"))), kGoodFile);
        QVERIFY(configParser_GetConfigString("Directory/Note").empty());
        expectGoodValues();
        QVERIFY(leftovers(root).isEmpty());
        QVERIFY(configParser_SetConfigString("Directory/Note", "short"));
    }

    // Two processes saving at once: every value of both, and the ones before, are kept.
    void twoWritersInTwoProcesses()
    {
        ScopedPhoneRoot root(false, false);
        QVERIFY(root.writeFile(QStringLiteral("/config/system.ini"), kGoodFile));
        const int count = 40;
        std::unique_ptr<QProcess> a(
            startChild(root, {QStringLiteral("writer"), QStringLiteral("A"), QString::number(count)}));
        std::unique_ptr<QProcess> b(
            startChild(root, {QStringLiteral("writer"), QStringLiteral("B"), QString::number(count)}));
        // And this process saves in between.
        configParser_SetLockWait(60000);
        for (int i = 0; i < count; ++i)
            QVERIFY(configParser_SetConfigInt(("C/" + std::to_string(i)).c_str(), i));
        configParser_SetLockWait(-1);
        QVERIFY(a->waitForFinished(60000) && b->waitForFinished(60000));
        QCOMPARE(a->exitCode(), 0);
        QCOMPARE(b->exitCode(), 0);
        for (const char* prefix : {"A", "B", "C"})
            for (int i = 0; i < count; ++i)
                QCOMPARE(configParser_GetConfigString((std::string(prefix) + "/" + std::to_string(i)).c_str()),
                         std::to_string(i));
        expectGoodValues();
        QVERIFY(leftovers(root).isEmpty());
    }

    // A writer killed while it held the lock: the next save goes through at once and clears
    // the temporary copy it left.
    void killedWriterLeavesNoStaleLock()
    {
        ScopedPhoneRoot root(false, false);
        QVERIFY(root.writeFile(QStringLiteral("/config/system.ini"), kGoodFile));
        std::unique_ptr<QProcess> holder(startChild(root, {QStringLiteral("hold")}));
        QVERIFY(holder->waitForReadyRead(30000));
        QCOMPARE(holder->readLine().trimmed(), QByteArray("held"));
        // While it lives, a save waits a bounded time and reports the lock (a shorter bound than
        // the phone's 2 s, which would only be waited out).
        configParser_SetLockWait(300);
        QElapsedTimer held;
        held.start();
        QVERIFY(!configParser_SetConfigInt("Held", 1));
        QVERIFY2(held.elapsed() >= 300, qPrintable(QString::number(held.elapsed())));
        configParser_SetLockWait(-1);
        QVERIFY(HostLog_Contains(QStringLiteral("another writer holds the lock")));
        holder->kill();
        QVERIFY(holder->waitForFinished(30000));
        QCOMPARE(leftovers(root), QStringList{QStringLiteral("system.ini.tmp.k1ll3d")});
        QElapsedTimer took;
        took.start();
        QVERIFY(configParser_SetConfigInt("AfterKill", 1));
        QVERIFY2(took.elapsed() < 1000, qPrintable(QString::number(took.elapsed())));
        QVERIFY(leftovers(root).isEmpty());
        expectGoodValues();
        QCOMPARE(configParser_GetConfigInt("AfterKill"), 1);
    }

    // Every read right after a save sees the save, however coarse the file's time stamps; a change
    // by another process is seen too.
    void readAfterSave()
    {
        configParser_SetChangeCheckInterval(100); // as in the running phone
        ScopedPhoneRoot root(false, false);
        QVERIFY(root.writeFile(QStringLiteral("/config/system.ini"), kGoodFile));
        // Every save leaves the same size and, as on a file system with whole-second time stamps,
        // the same modification time.
        const QByteArray ini = QFile::encodeName(root.file(QStringLiteral("/config/system.ini")));
        const struct timespec times[2] = {{1700000000, 0}, {1700000000, 0}};
        int stale = 0;
        for (int i = 0; i < 300; ++i) {
            QVERIFY(configParser_SetConfigInt("Volume", i % 10));
            QVERIFY(::utimensat(AT_FDCWD, ini.constData(), times, 0) == 0);
            if (configParser_GetConfigInt("Volume") != i % 10)
                ++stale;
        }
        QCOMPARE(stale, 0);
        std::unique_ptr<QProcess> other(
            startChild(root, {QStringLiteral("writer"), QStringLiteral("Other"), QStringLiteral("3")}));
        QVERIFY(other->waitForFinished(30000));
        QCOMPARE(other->exitCode(), 0);
        QTRY_COMPARE(configParser_GetConfigInt("Other/2"), 2);
        QCOMPARE(configParser_GetConfigInt("Volume"), 9);
    }
};

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsSet("CONFIG_TEST_CHILD")) {
        const QStringList args = app.arguments().mid(1);
        return childMain(args.value(0), args.mid(1));
    }
    TestConfig test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_config.moc"
