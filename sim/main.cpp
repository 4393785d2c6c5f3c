// phone-sim: runs BaseUI on the desktop as the phone would.
//   phone-sim                       the main menu in a window (offscreen with no display: the tour)
//   phone-sim --script FILE         plays a script (see SimScript.h)
//   phone-sim --tour                plays the tour (sim/scripts/tour.txt, built in)
//   phone-sim --gallery NAME        shows one widget family alone (--gallery list: the pages)
//   phone-sim --screenshot DIR      writes a PNG of the screen after each step
//   phone-sim --first-start         starts with the first-start setup (two stages)
//   phone-sim --root DIR            the device tree (default: $PHONE_ROOT, else the staged tree)
//   phone-sim --check-layout        fails on cut texts with room, widgets outside their place
//   phone-sim --lang NAME           every text in language NAME (e.g. Deutsch, Hebrew), not saved
#include "sim/gallery/Gallery.h"
#include "sim/SimKeys.h"
#include "sim/SimLayoutCheck.h"
#include "sim/SimScript.h"
#include "sim/SimShell.h"
#include "sim/apps/SimIdle.h"

#include "BaseUI/DlgMenu.h"
#include "BaseUI/VireoStyle.h"
#include "HostPaths.h"
#include "LanguageHelper.h"
#include "NumberPlan.h"
#include "SuperSearch.h"
#include "MainWnd.h"
#include "WidgetUtility.h"

#include <QApplication>
#include <QPixmapCache>
#include <QFont>
#include <QCommandLineParser>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>
#include <QTextStream>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>

namespace {
// QPixmapCache's budget on the phone: a full screen is 1500 KB.
constexpr int kPixmapCacheKb = 4096;

bool hasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

bool hasArg(int argc, char** argv, const char* name)
{
    for (int i = 1; i < argc; ++i)
        if (qstrcmp(argv[i], name) == 0)
            return true;
    return false;
}

// The tour's scratch copy of the device tree: plain writes (QFile::copy syncs every file to disk,
// seconds for the contact photos).
bool copyFile(const QString& from, const QString& to)
{
    QFile in(from), out(to);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray bytes = in.readAll();
    return out.write(bytes) == bytes.size() && out.flush();
}

bool copyTree(const QString& from, const QString& to)
{
    QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString src = it.next();
        const QString dst = to + src.mid(from.size());
        QDir().mkpath(QFileInfo(dst).absolutePath());
        // A file another process replaced while we copied (a saved temporary) is no loss.
        if (!copyFile(src, dst) && QFileInfo::exists(src))
            return false;
    }
    return true;
}

QString argValue(int argc, char** argv, const char* name)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (qstrcmp(argv[i], name) == 0)
            return QString::fromLocal8Bit(argv[i + 1]);
    return QString();
}
}

int main(int argc, char** argv)
{
    // The allocator as a phone sets it for a long-running user interface: pictures (a screen is
    // 1.5 MB) always in blocks of their own, which go back to the system when freed (glibc would
    // raise that bound to the largest block freed, and keep later pictures in the heap); and two
    // heaps for all threads (the screenshot writers, the search worker) rather than one a thread.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    mallopt(M_ARENA_MAX, 2);
    // The device tree and the platform must be chosen before anything loads.
    const QString root = argValue(argc, argv, "--root");
    std::unique_ptr<QTemporaryDir> scratch;
    if (!root.isEmpty())
        qputenv("PHONE_ROOT", root.toLocal8Bit());
    else if (qEnvironmentVariableIsEmpty("PHONE_ROOT"))
        qputenv("PHONE_ROOT", BASEUI_STAGED_SYSROOT);
    // The tour saves settings: unless a root is named for it, it plays on a copy,
    // so that every tour starts alike and the device tree stays as it was.
    const bool tour = hasArg(argc, argv, "--tour") ||
                      (!hasDisplay() && !hasArg(argc, argv, "--script") && !hasArg(argc, argv, "--gallery"));
    if (tour && root.isEmpty()) {
        scratch = std::make_unique<QTemporaryDir>();
        const QString base = QString::fromLocal8Bit(qgetenv("PHONE_ROOT"));
        if (scratch->isValid() && copyTree(base, scratch->path()))
            qputenv("PHONE_ROOT", scratch->path().toLocal8Bit());
    }
    // What the library's static initialisers read came from the root they saw; read it again.
    Host_SetRoot(QString::fromLocal8Bit(qgetenv("PHONE_ROOT")));
    if (!hasDisplay() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const bool headless = qgetenv("QT_QPA_PLATFORM") == "offscreen" || qgetenv("QT_QPA_PLATFORM") == "minimal";

    QApplication app(argc, argv);
    // Scaled and mirrored pictures are kept within a few screens' worth (Qt's default is 10 MB);
    // one let go is made again when next drawn.
    QPixmapCache::setCacheLimit(kPixmapCacheKb);
    // As on the phone: every standard control is painted from the theme.
    QApplication::setStyle(new qVireoStyle);
    // The phone's text size, in pixels as its screen is: the platform's default differs from one
    // desktop to the next and between Qt versions (offscreen, Qt 5 gives 17 pixels, Qt 6 12).
    QApplication::setFont(qWidgetUtility::PhoneFont(QApplication::font(), qWidgetUtility::TextSize::FirstLine));
    QApplication::setApplicationName(QStringLiteral("phone-sim"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Runs the phone's user interface on the desktop."));
    parser.addHelpOption();
    const QCommandLineOption scriptOpt(QStringLiteral("script"), QStringLiteral("Plays the steps of FILE."),
                                       QStringLiteral("FILE"));
    const QCommandLineOption shotOpt(QStringLiteral("screenshot"),
                                     QStringLiteral("Writes a PNG of the screen after each step into DIR."),
                                     QStringLiteral("DIR"));
    const QCommandLineOption galleryOpt(QStringLiteral("gallery"),
                                        QStringLiteral("Shows the gallery page NAME ('list' lists them)."),
                                        QStringLiteral("NAME"));
    const QCommandLineOption tourOpt(
        QStringLiteral("tour"), QStringLiteral("Plays the tour, sim/scripts/tour.txt (on a copy of the device tree)."));
    const QCommandLineOption zeroOpt(QStringLiteral("first-start"),
                                     QStringLiteral("Starts with the first-start setup."));
    const QCommandLineOption rootOpt(QStringLiteral("root"), QStringLiteral("The device tree to run on."),
                                     QStringLiteral("DIR"));
    const QCommandLineOption langOpt(QStringLiteral("lang"),
                                     QStringLiteral("Shows every text in language NAME (not saved)."),
                                     QStringLiteral("NAME"));
    const QCommandLineOption checkOpt(QStringLiteral("check-layout"),
                                      QStringLiteral("Fails on a text cut where it had room, a widget outside its "
                                                     "parent, a popup off the screen or over the soft keys."));
    parser.addOptions({scriptOpt, shotOpt, galleryOpt, tourOpt, rootOpt, zeroOpt, langOpt, checkOpt});
    parser.process(app);

    if (parser.value(galleryOpt) == QLatin1String("list")) {
        for (const QString& name : Gallery_Names())
            std::printf("%-16s %s\n", name.toUtf8().constData(), Gallery_Description(name).toUtf8().constData());
        return 0;
    }

    Sim_InstallHost();
    if (parser.isSet(checkOpt))
        SimLayoutCheck_Enable();
    // The search index is built while the phone starts, not on the first key. The numbering plans
    // it reads numbers by are loaded here first, on this thread: loaded by the search worker while
    // the screenshot writers started, the leak checker of the sanitizer build lost track of a
    // thread's data and failed the run.
    NumberPlan();
    SuperSearch_Prepare();
    // PHONE_UNTRANSLATED_LOG=FILE: every text shown that the language's catalogue does not
    // translate is written to FILE at the end (the tests' check of the catalogues).
    // PHONE_LOOKUP_LOG=FILE: every text looked up at all (the tests' check that data is never
    // taken for a key).
    const QString untranslatedLog = QString::fromLocal8Bit(qgetenv("PHONE_UNTRANSLATED_LOG"));
    const QString lookupLog = QString::fromLocal8Bit(qgetenv("PHONE_LOOKUP_LOG"));
    if (!untranslatedLog.isEmpty() || !lookupLog.isEmpty()) {
        GetLanguageHelper()->SetRecordMissing(true);
        QObject::connect(&app, &QCoreApplication::aboutToQuit, [untranslatedLog, lookupLog]() {
            for (const auto& log : {qMakePair(untranslatedLog, GetLanguageHelper()->GetMissingTexts()),
                                    qMakePair(lookupLog, GetLanguageHelper()->GetLookedUpTexts())}) {
                QFile out(log.first);
                if (!log.first.isEmpty() && out.open(QIODevice::WriteOnly | QIODevice::Truncate))
                    out.write(log.second.join(QLatin1Char('\n')).toUtf8());
            }
        });
    }
    if (parser.isSet(langOpt) && !Sim_SetLanguage(parser.value(langOpt))) {
        std::fprintf(stderr, "phone-sim: no language '%s'\n", parser.value(langOpt).toUtf8().constData());
        return 2;
    }
    auto* keys = new SimKeyMapper(&app);
    app.installEventFilter(keys);
    CMainWnd* wnd = GetMainWndInstance();
    wnd->show();
    wnd->activateWindow();
    // Under everything the phone shows, its idle screen: what is left when the menu closes.
    Sim_ShowIdle();

    // The tour is a script like every other, built into phone-sim so that it plays installed too.
    QString scriptFile;
    if (parser.isSet(scriptOpt))
        scriptFile = parser.value(scriptOpt);
    else if (parser.isSet(tourOpt) || (headless && !parser.isSet(galleryOpt)))
        scriptFile = QStringLiteral(":/scripts/tour.txt");
    QStringList steps;
    if (!scriptFile.isEmpty()) {
        QFile f(scriptFile);
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
            std::fprintf(stderr, "phone-sim: cannot read %s\n", f.fileName().toLocal8Bit().constData());
            return 2;
        }
        steps = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    }

    QString shotDir = parser.value(shotOpt);
    if (parser.isSet(galleryOpt)) {
        const QString name = parser.value(galleryOpt);
        if (!Gallery_Names().contains(name)) {
            std::fprintf(stderr, "phone-sim: no gallery page '%s'; pages: %s\n", name.toUtf8().constData(),
                         Gallery_Names().join(QStringLiteral(", ")).toUtf8().constData());
            return 2;
        }
        // A gallery run headless is a screenshot of the page.
        steps.prepend(QStringLiteral("gallery ") + name);
        if (headless && steps.size() == 1)
            steps << QStringLiteral("wait 200") << (QStringLiteral("shot gallery-") + name);
    }
    if (parser.isSet(zeroOpt))
        steps.prepend(QStringLiteral("firststart"));
    if (steps.isEmpty()) {
        BaseUI_CreateMenu("OpenMenu(menu_list.xml)", true);
        return app.exec();
    }
    // Headless without a directory: into the build folder (the binary's parent), which git ignores.
    if (headless && shotDir.isEmpty())
        shotDir = QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../phone-sim-screenshots"));
    if (headless || !shotDir.isEmpty() || parser.isSet(scriptOpt) || parser.isSet(tourOpt))
        Sim_InstallScriptedBoxes();

    auto* script = new SimScript(steps, shotDir, &app);
    const bool stayOpen = !headless;
    QObject::connect(script, &SimScript::finished, &app, [stayOpen, shotDir](int code) {
        if (!shotDir.isEmpty())
            std::printf("phone-sim: screenshots in %s\n", shotDir.toLocal8Bit().constData());
        if (!stayOpen || code != 0)
            QCoreApplication::exit(code);
    });
    script->Start();
    return app.exec();
}
