/*
 * Builds throwaway device trees for the tests, with helpers to copy files, compile catalogues,
 * rerun a test in its own process, press keys and compare pictures. Constructing a ScopedPhoneRoot
 * points the host at a temporary directory and clears the theme, image and pixmap caches;
 * destroying it hands the root back to the tree that was current before. Trees share
 * s_currentRoot, so they have to go in the reverse order of their construction. Staged files may
 * be reached through symbolic links, and the write methods replace such links before writing.
 */
#include "support/TestSupport.h"

#include "MainWnd.h"

#include <QtTest>

#include "HostPaths.h"
#include "ImageManager.h"
#include "LanguageHelper.h"

#include <algorithm>

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QtTest>

#include <cerrno>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

QString StagedSysroot()
{
    return QStringLiteral(BASEUI_STAGED_SYSROOT);
}

QString FixturePath(const QString& name)
{
    return QStringLiteral(BASEUI_TEST_FIXTURES) + QLatin1Char('/') + name;
}

namespace {
const char* const kFreshProcess = "BASEUI_TEST_FRESH_PROCESS";
}

bool InFreshProcess()
{
    return qEnvironmentVariableIsSet(kFreshProcess);
}

bool RunInFreshProcess(QByteArray* output)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Inherited by the child, where InFreshProcess() then returns true, so a test function can
    // tell the two apart and not start a further process.
    env.insert(QString::fromLatin1(kFreshProcess), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // The function name as argument makes Qt Test run that function alone.
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(QTest::currentTestFunction())});
    // Two minutes at most; a child still running then counts as failed and is killed when `child`
    // is destroyed.
    const bool finished = child.waitForFinished(120000);
    if (output)
        *output = child.readAll();
    return finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
}

namespace {
// A scratch copy: QFile::copy syncs every file to disk, which a tree of a few hundred files
// (the contact photos) turns into seconds per test.
bool copyFile(const QString& from, const QString& to)
{
    QFile in(from), out(to);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray bytes = in.readAll();
    // The write is buffered, so a full disk may show only at the flush.
    return out.write(bytes) == bytes.size() && out.flush();
}
}

bool CopyTree(const QString& from, const QString& to)
{
    return CopyTree(from, to, QStringList());
}

bool CopyTree(const QString& from, const QString& to, const QStringList& skip)
{
    QDir().mkpath(to);
    bool ok = true;
    QString madeDir = to;
    QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString src = it.next();
        // Keeps the leading slash: "/s/config/a/b.ini" below "/s/config" gives "/a/b.ini". `from`
        // must therefore come without a trailing slash, or neither this nor the skip test below
        // fits.
        const QString rel = src.mid(from.size());
        // The slash on both sides matches whole folder names: "contacts/photo" skips
        // "/contacts/photo/1.png" but keeps "/contacts/photos.xml".
        if (std::any_of(skip.cbegin(), skip.cend(), [&rel](const QString& dir) {
                return rel.startsWith(QLatin1Char('/') + dir + QLatin1Char('/'));
            }))
            continue;
        const QString dst = to + rel;
        const QString dir = QFileInfo(dst).absolutePath();
        if (dir != madeDir) {
            QDir().mkpath(dir);
            madeDir = dir;
        }
        // The copy stands before `&& ok` so that one failure does not stop the remaining files
        // from being copied.
        ok = copyFile(src, dst) && ok;
    }
    return ok;
}

QByteArray SolidPng(const QSize& size, const QColor& colour)
{
    QImage img(size, QImage::Format_ARGB32);
    img.fill(colour);
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return bytes;
}

namespace {
// The innermost live tree, null when there is none; each tree remembers the previous value in
// m_outer.
const ScopedPhoneRoot* s_currentRoot = nullptr;

// Makes `dir` (a link into the staged tree) a folder of its own whose entries link to the staged
// ones, so that what is written below it stays out of the staged tree.
bool unshare(const QString& dir)
{
    const QFileInfo info(dir);
    // A folder that is no link already belongs to the test, and a missing one is simply made.
    if (!info.isSymLink())
        return info.isDir() || QDir().mkpath(dir);
    const QString target = info.symLinkTarget();
    // Removes the link itself, not the folder it points to; the target had to be read before this.
    if (!QFile::remove(dir) || !QDir().mkpath(dir))
        return false;
    // One level only: subfolders become links again, so a deeper path has to be unshared folder by
    // folder from the top.
    for (const QFileInfo& entry : QDir(target).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot))
        if (!QFile::link(entry.absoluteFilePath(), dir + QLatin1Char('/') + entry.fileName()))
            return false;
    return true;
}
} // namespace

ScopedPhoneRoot::ScopedPhoneRoot(bool withStagedPhone, bool withStagedConfig, bool withContactPhotos)
    : m_dir(std::make_unique<QTemporaryDir>()), m_outer(s_currentRoot)
{
    s_currentRoot = this;
    const QString root = m_dir->path();
    if (withStagedPhone)
        QFile::link(StagedSysroot() + QStringLiteral("/phone"), root + QStringLiteral("/phone"));
    else
        QDir().mkpath(root + QStringLiteral("/phone"));
    if (withStagedConfig)
        CopyTree(StagedSysroot() + QStringLiteral("/config"), root + QStringLiteral("/config"),
                 withContactPhotos ? QStringList() : QStringList{QStringLiteral("contacts/photo")});
    else
        QDir().mkpath(root + QStringLiteral("/config"));
    QDir().mkpath(root + QStringLiteral("/tmp"));
    // The root changes before the caches are cleared, so whatever is loaded next comes from this
    // tree and nothing of the former one lingers.
    Host_SetRoot(root);
    GetThemeManager()->Clear();
    GetImageManager()->Clear();
    myPxCache::Clear();
}

// Reads the outer tree's path, so that tree must still be alive. The temporary directory is a
// member and goes after this body, when the host no longer points at it.
ScopedPhoneRoot::~ScopedPhoneRoot()
{
    s_currentRoot = m_outer;
    Host_SetRoot(m_outer ? m_outer->path() : QString());
    GetThemeManager()->Clear();
    GetImageManager()->Clear();
    myPxCache::Clear();
}

QString ScopedPhoneRoot::path() const
{
    return m_dir->path();
}

QString ScopedPhoneRoot::file(const QString& devicePath) const
{
    return m_dir->path() + devicePath;
}

bool ScopedPhoneRoot::writeFile(const QString& devicePath, const QByteArray& content) const
{
    const QString p = file(devicePath);
    // Folders linked to the staged tree become folders of this tree first, so that nothing is
    // written into the staged tree that every other test reads.
    QString dir = m_dir->path();
    const QStringList parts = devicePath.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // Stops before the last part, the file itself: "/phone/resource/menu/a.xml" checks "/phone",
    // "/phone/resource" and "/phone/resource/menu", outermost first, since unsharing one turns the
    // next into a link.
    for (int i = 0; i + 1 < parts.size(); ++i) {
        dir += QLatin1Char('/') + parts.at(i);
        if (QFileInfo(dir).isSymLink() && !unshare(dir))
            return false;
    }
    QDir().mkpath(QFileInfo(p).absolutePath());
    // unshare() leaves links to staged files, and opening one for writing would truncate the
    // staged file behind it.
    if (QFileInfo(p).isSymLink())
        QFile::remove(p);
    QFile f(p);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(content) == content.size();
}

bool ScopedPhoneRoot::writeCatalogue(const QString& language, const QByteArray& lines) const
{
    // With the staged "/phone", the language folder becomes the test's own.
    for (const char* dir : {"/phone", "/phone/resource", "/phone/resource/lang"})
        if (!unshare(file(QLatin1String(dir))))
            return false;
    return WriteCatalogue(file(QStringLiteral("/phone/resource/lang/") + language + QStringLiteral(".qm")), lines);
}

#include <QXmlStreamWriter>

bool WriteCatalogue(const QString& qmPath, const QByteArray& lines)
{
    QTemporaryDir work;
    const QString ts = work.filePath(QStringLiteral("catalogue.ts"));
    QFile f(ts);
    if (!work.isValid() || !f.open(QIODevice::WriteOnly))
        return false;
    QXmlStreamWriter xml(&f);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    xml.writeStartElement(QStringLiteral("TS"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
    xml.writeAttribute(QStringLiteral("sourcelanguage"), QStringLiteral("en"));
    xml.writeStartElement(QStringLiteral("context"));
    xml.writeTextElement(QStringLiteral("name"), QStringLiteral("BaseUI"));
    for (const QString& line : QString::fromUtf8(lines).split(QLatin1Char('\n'))) {
        const int tab = line.indexOf(QLatin1Char('\t'));
        // Skips lines without a tab and lines with an empty key, so an empty `lines` gives a
        // catalogue without messages.
        if (tab <= 0)
            continue;
        xml.writeStartElement(QStringLiteral("message"));
        xml.writeTextElement(QStringLiteral("source"), line.left(tab));
        xml.writeTextElement(QStringLiteral("translation"), line.mid(tab + 1));
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    // Puts the buffered XML on disk before lrelease reads it.
    f.close();
    QDir().mkpath(QFileInfo(qmPath).absolutePath());
    if (QFileInfo(qmPath).isSymLink()) // a staged catalogue: replaced, not written through
        QFile::remove(qmPath);
    // posix_spawn, not QProcess: QProcess starts nothing under qemu-user (the ARM test run),
    // and lrelease is the build machine's program either way.
    const QByteArray program = QByteArrayLiteral(BASEUI_LRELEASE);
    // Named variables because argv points into their bytes, which have to live until the spawn.
    const QByteArray tsArg = QFile::encodeName(ts), qmArg = QFile::encodeName(qmPath);
    char silent[] = "-silent", qm[] = "-qm";
    char* argv[] = {const_cast<char*>(program.constData()), silent, const_cast<char*>(tsArg.constData()), qm,
                    const_cast<char*>(qmArg.constData()),   nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, program.constData(), nullptr, nullptr, argv, environ) != 0)
        return false;
    int status = 0;
    // A signal can interrupt the wait; only then is it repeated, so the child does not stay behind
    // unreaped.
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR)
            return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 && QFileInfo::exists(qmPath);
}

#include "ConfigParser.h"
#include "MenuController.h"
#include "SettingService.h"

// Starts from an empty "/phone" and "/config". The menu files and the catalogue are written before
// the language is set and the controller reloads, because both steps rely on files of this tree.
MenuFixtureRoot::MenuFixtureRoot(const QByteArray& translations) : ScopedPhoneRoot(false, false)
{
    QDir fixtures(FixturePath(QStringLiteral("menus")));
    for (const QString& name : fixtures.entryList({QStringLiteral("*.xml")}, QDir::Files)) {
        QFile f(fixtures.filePath(name));
        if (f.open(QIODevice::ReadOnly))
            writeFile(QStringLiteral("/phone/resource/menu/") + name, f.readAll());
    }
    writeCatalogue(QStringLiteral("Test"), translations);
    configParser_SetConfigInt("UserMode", USER_MODE_ADMIN);
    Setting_SetUserPassword("admin", QStringLiteral("1234"));
    GetLanguageHelper()->SetLanguage(QStringLiteral("Test"));
    NS_MENU::CMenuController::GetInstance()->Reload();
}

bool MenuFixtureRoot::writeMenu(const QString& fileName, const QByteArray& xml) const
{
    const bool ok = writeFile(QStringLiteral("/phone/resource/menu/") + fileName, xml);
    // Reloads even after a failed write, so the controller matches what is on disk either way.
    NS_MENU::CMenuController::GetInstance()->Reload();
    return ok;
}

MenuListFixture::MenuListFixture(int n, const std::string& prefix)
{
    for (int i = 0; i < n; ++i) {
        MenuItemData r;
        r.m_strDisplayName = prefix + std::to_string(i);
        r.m_strIconName = "A.png";
        r.m_strClickAction = "OpenSubPage(page_" + std::to_string(i) + ")";
        r.m_strLongClickAction = "Long(" + std::to_string(i) + ")";
        records.push_back(r);
        // A deque keeps the addresses of its elements when it grows at the end, so pointers taken
        // earlier stay valid; a vector could move them.
        items.push_back(&records.back());
    }
    // Points at this object's own list, so `data` is usable only while the fixture lives.
    data.m_pMenuItemList = &items;
}

void PressPhoneKey(int key, int count)
{
    CMainWnd* wnd = GetMainWndInstance();
    if (!wnd)
        return;
    // The native window exists only once the widget has been shown, and the key presses need it as
    // target.
    if (!wnd->windowHandle())
        wnd->show();
    for (int i = 0; i < count; ++i) {
        QTest::keyClick(wnd->windowHandle(), Qt::Key(key));
        // Lets each press take full effect, a moved focus for instance, before the next one is
        // sent.
        QCoreApplication::processEvents();
    }
}

// Pictures of different size are not compared by pixel. Differences at (3,4) and (5,4) give "2
// pixels differ in (3,4 3x1)"; equal pictures give a count of 0.
QString ImageDifferences(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return QStringLiteral("sizes %1x%2 and %3x%4").arg(a.width()).arg(a.height()).arg(b.width()).arg(b.height());
    QRect box;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                // Grows the box to the smallest rectangle around the differing pixels; the null
                // rectangle it starts from adds nothing.
                box |= QRect(x, y, 1, 1);
                ++n;
            }
    return QStringLiteral("%1 pixels differ in (%2,%3 %4x%5)")
        .arg(n)
        .arg(box.x())
        .arg(box.y())
        .arg(box.width())
        .arg(box.height());
}
