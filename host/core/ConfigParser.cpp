/*
 * Serves configuration reads from a cached map and turns each write into a locked replacement of
 * the whole file. Reads go through lookup() to the ConfigStore, whose refresh() compares file
 * signatures and calls loadFile() only when one differs. Writes go through writeValues() to
 * ConfigStore::write(), which takes the lock, loads the file again, applies the change and
 * replaces first the file and then its good copy. The cached values and signatures change only
 * after the main file is in place. ConfigLock guards against other processes, while the store
 * itself has no lock for threads.
 */
#include "ConfigParser.h"

#include "AppLog.h"
#include "HostPaths.h"
#include "IniFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <functional>
#include <cstring>
#include <atomic>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr const char* kConfigFile = "/config/system.ini";
constexpr int kLockWaitMs = 2000;
std::atomic<int> s_nLockWaitMs{kLockWaitMs};

// Identifies one state of a file without reading it. A rename over the path shows as a new inode,
// and ctime also catches an edit in place that keeps the size and restores mtime. Two absent files
// compare equal, so a file that stays missing is not loaded again and again.
struct FileSig {
    bool exists = false;
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    long long mtimeNs = 0;
    long long ctimeNs = 0;
    bool operator==(const FileSig& o) const
    {
        return exists == o.exists && dev == o.dev && ino == o.ino && size == o.size && mtimeNs == o.mtimeNs &&
               ctimeNs == o.ctimeNs;
    }
    bool operator!=(const FileSig& o) const { return !(*this == o); }
};

FileSig signatureOf(const QByteArray& path)
{
    FileSig sig;
    struct stat st;
    // A failed stat for whatever reason gives the same signature as a missing file; readAll()
    // finds out the actual reason.
    if (::stat(path.constData(), &st) != 0)
        return sig;
    sig.exists = true;
    sig.dev = st.st_dev;
    sig.ino = st.st_ino;
    sig.size = st.st_size;
    sig.mtimeNs = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    sig.ctimeNs = static_cast<long long>(st.st_ctim.tv_sec) * 1000000000LL + st.st_ctim.tv_nsec;
    return sig;
}

std::string errnoText(int err)
{
    return std::strerror(err);
}

// Whole file into `out`; false with the reason in `why`.
bool readAll(const QByteArray& path, QByteArray& out, std::string& why)
{
    out.clear();
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        why = errnoText(errno);
        return false;
    }
    struct stat st;
    // Opening a folder read-only succeeds, so it has to be recognised here to get a clear reason.
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        why = "it is a directory";
        return false;
    }
    char buf[8192];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            why = errnoText(errno);
            ::close(fd);
            return false;
        }
        if (n == 0)
            break;
        out.append(buf, static_cast<int>(n));
    }
    ::close(fd);
    return true;
}

// write() may take only part of the bytes, so the loop goes on from where it stopped. On failure
// errno holds the reason, which the caller reads.
bool writeAllFd(int fd, const QByteArray& bytes)
{
    const char* p = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, static_cast<size_t>(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write of zero bytes sets no errno, so one is supplied for the caller's message.
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        p += n;
        left -= n;
    }
    return true;
}

void syncFolder(const QByteArray& dir)
{
    // The rename is only durable once the folder's entry is on disk.
    const int fd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0)
        HOST_LOG(Menu, Warning, "configParser: cannot flush the folder of %s: %s", kConfigFile,
                 errnoText(errno).c_str());
    if (fd >= 0)
        ::close(fd);
}

// Writes `bytes` into a fresh temporary file beside `path`, flushes it and renames it over `path`.
bool replaceFile(const QByteArray& path, const QByteArray& bytes, std::string& why)
{
    // The temporary file lies in the same folder because rename() is atomic only within one file
    // system. mkostemp() fills in the X's in place, so `tmpl` afterwards holds the real name.
    QByteArray tmpl = path + ".tmp.XXXXXX";
    const int fd = ::mkostemp(tmpl.data(), O_CLOEXEC);
    if (fd < 0) {
        why = "cannot create a temporary file: " + errnoText(errno);
        return false;
    }
    bool ok = writeAllFd(fd, bytes);
    if (!ok)
        why = "cannot write: " + errnoText(errno);
    // mkostemp() creates the file with mode 0600; without this, processes of other users could no
    // longer read the configuration after a save.
    if (ok && ::fchmod(fd, 0644) != 0) {
        ok = false;
        why = "cannot set the mode: " + errnoText(errno);
    }
    // The contents must be on disk before the rename. Otherwise a power cut could leave the final
    // name pointing to an empty or partial file.
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        why = "cannot flush: " + errnoText(errno);
    }
    // The descriptor is closed on failure too, but an earlier reason is not overwritten by a close
    // error.
    if (::close(fd) != 0 && ok) {
        ok = false;
        why = "cannot close: " + errnoText(errno);
    }
    if (ok && ::rename(tmpl.constData(), path.constData()) != 0) {
        ok = false;
        why = "cannot rename the new copy into place: " + errnoText(errno);
    }
    if (!ok) {
        ::unlink(tmpl.constData());
        return false;
    }
    const int slash = path.lastIndexOf('/');
    syncFolder(slash > 0 ? path.left(slash) : QByteArray("."));
    return true;
}

// Temporary copies left by a writer that was killed: only removed under the lock, when no
// other writer can be using one.
void removeLeftovers(const QString& path)
{
    const QFileInfo info(path);
    const QDir dir = info.absoluteDir();
    // For system.ini the patterns match "system.ini.tmp.XXXXXX" and "system.ini.bak.tmp.XXXXXX",
    // but neither the lock file nor the good copy.
    const QStringList names =
        dir.entryList({info.fileName() + QStringLiteral(".tmp*"), info.fileName() + QStringLiteral(".bak.tmp*")},
                      QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (QFile::remove(dir.filePath(name)))
            HOST_LOG(Menu, Info, "configParser: removed the leftover %s", name.toUtf8().constData());
    }
}

// Holds an exclusive lock on "<path>.lock" for the lifetime of the object. The lock sits on a file
// of its own because each save renames a new inode over the configuration, and a lock on the old
// inode would not stop a writer that opens the new one. The constructor does not throw on failure:
// check locked() before touching the files.
class ConfigLock
{
public:
    explicit ConfigLock(const QByteArray& path)
    {
        const QByteArray lockPath = path + ".lock";
        // Read-only: flock needs no write access, and a lock file left by a tool that ran as
        // another user must not stop the saves of this one.
        m_fd = ::open(lockPath.constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
        if (m_fd < 0) {
            m_strWhy = "cannot open the lock file: " + errnoText(errno);
            return;
        }
        // An flock dies with its process, so a writer killed mid-save leaves no lock behind.
        QElapsedTimer waited;
        waited.start();
        for (;;) {
            // Tried without blocking and repeated every 2 ms, since a blocking flock() has no time
            // limit. With a wait of 0 a single failed attempt ends it.
            if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
                m_bLocked = true;
                return;
            }
            if (errno != EWOULDBLOCK && errno != EINTR) {
                m_strWhy = "cannot lock: " + errnoText(errno);
                return;
            }
            if (waited.elapsed() >= s_nLockWaitMs.load()) {
                m_strWhy = "another writer holds the lock";
                return;
            }
            const timespec pause{0, 2 * 1000 * 1000};
            ::nanosleep(&pause, nullptr);
        }
    }
    ~ConfigLock()
    {
        if (m_fd >= 0)
            ::close(m_fd); // releases the lock
    }
    bool locked() const { return m_bLocked; }
    const std::string& why() const { return m_strWhy; }

private:
    int m_fd = -1;
    bool m_bLocked = false;
    std::string m_strWhy;
};

// `raw` goes with `values` by key, and Serialize() needs both. When `fileUsable` is false the
// values may still be filled from the good copy: reads can use them, but write() refuses to save.
struct Loaded {
    IniFile::Values values;
    IniFile::RawValues raw; // values not in UTF-8, written back as their bytes
    bool fileUsable = true; // false: the file cannot be read at all (a directory, no permission)
    std::string why;
};

// For the log: eight keys come out as the first six followed by ", ...".
QString someKeys(const QStringList& keys)
{
    const int shown = 6;
    QString out = QStringList(keys.mid(0, shown)).join(QStringLiteral(", "));
    if (keys.size() > shown)
        out += QStringLiteral(", ...");
    return out;
}

// Reads the file as it is now. What it lost is taken from the last good copy ("system.ini.bak",
// written with every save): a file that lacks values the copy holds (emptied, cut at a line end,
// gone) is damaged as much as one cut inside a line or holding NUL bytes, and a save from it would
// otherwise write the loss over the copy too. `previous`: what this process read from the file
// before, for lines that are damaged where no copy holds them.
Loaded loadFile(const QString& path, const IniFile::Values* previous, bool log)
{
    Loaded out;
    const QByteArray fsPath = QFile::encodeName(path);
    QByteArray bytes;
    std::string why;
    bool missing = false;
    if (!readAll(fsPath, bytes, why)) {
        bytes.clear();
        // Only a path that is really absent counts as missing, and a save may then create it. A
        // link whose target is gone counts as unreadable instead, so a save does not replace the
        // link.
        if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink()) {
            missing = true;
        } else {
            out.fileUsable = false;
            out.why = why;
            if (log)
                HOST_LOG(Menu, Error, "configParser: cannot read %s: %s", kConfigFile, why.c_str());
        }
    }
    const IniFile::ReadResult r = IniFile::Parse(bytes);
    if (log) {
        for (int line : r.latin1Lines)
            HOST_LOG(Menu, Warning, "configParser: %s line %d is not UTF-8; read as Latin-1", kConfigFile, line);
        for (const QString& p : r.problems)
            HOST_LOG(Menu, Warning, "configParser: %s %s (skipped)", kConfigFile, p.toUtf8().constData());
        if (r.damaged)
            HOST_LOG(Menu, Error, "configParser: %s is damaged (cut short or holding NUL bytes)", kConfigFile);
    }
    out.values = r.values;
    out.raw = r.raw;

    QByteArray goodBytes;
    std::string goodWhy;
    const bool haveGood = readAll(fsPath + ".bak", goodBytes, goodWhy);
    QStringList fromGood;
    // Values in the file win and the copy only fills gaps: a file with A=1 and a copy with A=0,
    // B=2 give A=1, B=2, with B reported as lost. A key deleted from the file alone therefore
    // comes back, and a removal lasts only once the copy is rewritten too.
    if (haveGood) {
        const IniFile::ReadResult good = IniFile::Parse(goodBytes);
        for (auto it = good.values.constBegin(); it != good.values.constEnd(); ++it) {
            if (out.values.contains(it.key()))
                continue;
            out.values.insert(it.key(), it.value());
            // The original bytes must come along with the value, or the next save would lose the
            // encoding it had in the copy.
            const auto raw = good.raw.constFind(it.key());
            if (raw != good.raw.constEnd())
                out.raw.insert(it.key(), raw.value());
            fromGood << it.key();
        }
    }
    // Without a copy to take them from, the values read before the damage stand in.
    QStringList fromBefore;
    // Applies to a damaged file and to one that is missing or yields no values, but not to an
    // unreadable one. With a good copy at hand this is skipped, as the copy is the newer authority
    // on what was saved.
    if (previous && !haveGood && (r.damaged || (r.values.isEmpty() && out.fileUsable))) {
        for (auto it = previous->constBegin(); it != previous->constEnd(); ++it) {
            if (out.values.contains(it.key()))
                continue;
            out.values.insert(it.key(), it.value());
            fromBefore << it.key();
        }
    }
    if (log) {
        if (!fromGood.isEmpty() && missing)
            HOST_LOG(Menu, Error, "configParser: %s is missing; using the %d values of the last good copy (%s)",
                     kConfigFile, int(fromGood.size()), someKeys(fromGood).toUtf8().constData());
        else if (!fromGood.isEmpty())
            HOST_LOG(Menu, Error, "configParser: %s lost %d values (%s); using the last good copy of them", kConfigFile,
                     int(fromGood.size()), someKeys(fromGood).toUtf8().constData());
        if (!fromBefore.isEmpty())
            HOST_LOG(Menu, Error,
                     "configParser: %s lost %d values that no good copy holds (%s); keeping them as read before",
                     kConfigFile, int(fromBefore.size()), someKeys(fromBefore).toUtf8().constData());
        QStringList dropped;
        // Names only the damaged keys that neither the file's other lines nor a fallback could
        // supply.
        for (const QString& key : r.damagedKeys)
            if (!out.values.contains(key))
                dropped << key;
        if (!dropped.isEmpty())
            HOST_LOG(Menu, Error, "configParser: %s: no good value of %s (a damaged line); left out", kConfigFile,
                     someKeys(dropped).toUtf8().constData());
        if (r.damaged && fromGood.isEmpty() && fromBefore.isEmpty() && !haveGood)
            HOST_LOG(Menu, Error, "configParser: no good copy of %s; keeping its whole lines", kConfigFile);
    }
    return out;
}

// The one configuration of the process: read once, kept, updated by its own writes and read
// again when the file changes underneath.
class ConfigStore
{
public:
    static ConfigStore& instance()
    {
        static ConfigStore s_store;
        return s_store;
    }

    // Returns the live map, not a copy: a later read or write can replace its contents, so don't
    // keep the reference or an iterator across another call into the store.
    const IniFile::Values& values()
    {
        refresh();
        return m_values;
    }

    // Calls `change` on a copy of the values as they are on disk, under the lock. An early return
    // leaves the cached values as the refresh left them and the reason in lastError().
    bool write(const std::function<void(IniFile::Values&)>& change)
    {
        // Runs before the lock, since the lock's path depends on the current root, and makes
        // m_values the latest fallback for damaged lines. It also logs what is wrong with the
        // file, which is why the load below is silent.
        refresh(true);
        const QByteArray fsPath = QFile::encodeName(m_strPath);
        QDir().mkpath(QFileInfo(m_strPath).absolutePath());
        // Held until the function returns, so both replacements and the signatures belong to the
        // same save.
        ConfigLock lock(fsPath);
        if (!lock.locked())
            return fail(lock.why());
        removeLeftovers(m_strPath);
        // Start from the file as it is now: another process may have saved since it was read.
        const Loaded current = loadFile(m_strPath, &m_values, false);
        if (!current.fileUsable)
            return fail("cannot read it: " + current.why);
        IniFile::Values next = current.values;
        change(next);
        const QByteArray bytes = IniFile::Serialize(next, current.raw);
        std::string why;
        // The main file goes first. If this fails, the old file and its copy both remain; if only
        // the copy fails below, the save still counts as done.
        if (!replaceFile(fsPath, bytes, why))
            return fail(why);
        if (!replaceFile(fsPath + ".bak", bytes, why))
            HOST_LOG(Menu, Warning, "configParser: cannot keep a good copy of %s: %s", kConfigFile, why.c_str());
        m_values = next;
        // Recorded while the lock is still held, so the next refresh does not take this process's
        // own save for a foreign change.
        m_sig = signatureOf(fsPath);
        m_sigGood = signatureOf(fsPath + ".bak");
        m_strLastError.clear();
        return true;
    }

    void setCheckInterval(int ms) { m_iCheckIntervalMs = ms < 0 ? 0 : ms; }
    const std::string& lastError() const { return m_strLastError; }
    void forget() { m_iGeneration = -1; }

private:
    bool fail(const std::string& why)
    {
        m_strLastError = why;
        HOST_LOG(Menu, Error, "configParser: cannot save %s: %s", kConfigFile, why.c_str());
        return false;
    }

    // Brings m_values up to date in two steps: within the check interval it returns at once,
    // afterwards it compares signatures and loads only on a difference. `force` skips the interval
    // but not the comparison. An interval of 0 never passes the first test, so each read compares.
    void refresh(bool force = false)
    {
        const int generation = Host_RootGeneration();
        if (generation == m_iGeneration && m_bLoaded && !force && m_clock.isValid() &&
            m_clock.elapsed() < m_iCheckIntervalMs)
            return;
        m_clock.start();
        m_iGeneration = generation;
        // The root may also come from $PHONE_ROOT, set after the first read (static initialisers).
        const QString path = Host_ResolvePath(kConfigFile);
        // A new root means a different file: clearing m_bLoaded forces a load and keeps the old
        // root's values from standing in as `previous`.
        if (path != m_strPath) {
            m_strPath = path;
            m_bLoaded = false;
        }
        // The good copy counts too: what the file lost is read from it.
        const QByteArray fsPath = QFile::encodeName(m_strPath);
        // Taken before the load on purpose. If another process saves during the read, the stored
        // signature is the older one and the next check loads again; taken afterwards, it could
        // hide that change.
        const FileSig sig = signatureOf(fsPath);
        const FileSig sigGood = signatureOf(fsPath + ".bak");
        if (m_bLoaded && sig == m_sig && sigGood == m_sigGood)
            return;
        const Loaded l = loadFile(m_strPath, m_bLoaded ? &m_values : nullptr, true);
        m_values = l.values;
        m_sig = sig;
        m_sigGood = sigGood;
        m_bLoaded = true;
    }

    IniFile::Values m_values;
    FileSig m_sig;
    FileSig m_sigGood;
    QString m_strPath;
    int m_iGeneration = -1;
    bool m_bLoaded = false;
    QElapsedTimer m_clock;
    int m_iCheckIntervalMs = 100;
    std::string m_strLastError;
};

// Gives a null string for a null, empty or unknown key. The key is normalised the same way as in
// writeValues(), so both find the same entry.
QString lookup(const char* key)
{
    if (!key || !*key)
        return QString();
    const IniFile::Values& v = ConfigStore::instance().values();
    const auto it = v.constFind(IniFile::NormalizeKey(QString::fromUtf8(key)));
    return it == v.constEnd() ? QString() : it.value();
}

bool writeValues(const std::vector<std::pair<std::string, std::string>>& values, bool remove)
{
    // All keys are checked before the store is touched, so one empty key rejects the whole batch
    // with nothing written. If two keys normalise to the same name, the later value wins.
    std::vector<std::pair<QString, QString>> norm;
    for (const auto& kv : values) {
        const QString key = IniFile::NormalizeKey(QString::fromStdString(kv.first));
        if (key.isEmpty()) {
            HOST_LOG(Menu, Warning, "configParser: an empty key is not stored");
            return false;
        }
        norm.emplace_back(key, QString::fromStdString(kv.second));
    }
    return ConfigStore::instance().write([&](IniFile::Values& v) {
        for (const auto& kv : norm) {
            if (remove)
                v.remove(kv.first);
            else
                v.insert(kv.first, kv.second);
        }
    });
}
} // namespace

const char* configParser_FilePath()
{
    return kConfigFile;
}

int configParser_GetConfigInt(const char* key)
{
    bool ok = false;
    // Base 0 lets the prefix choose the base: "28" and "0x1C" both give 28, while "010" is octal
    // and gives 8.
    const int v = lookup(key).trimmed().toInt(&ok, 0);
    return ok ? v : 0;
}

std::string configParser_GetConfigString(const char* key)
{
    return lookup(key).toStdString();
}

bool configParser_SetConfigInt(const char* key, int value)
{
    if (!key || !*key)
        return false;
    return writeValues({{key, std::to_string(value)}}, false);
}

bool configParser_SetConfigString(const char* key, const std::string& value)
{
    if (!key || !*key)
        return false;
    return writeValues({{key, value}}, false);
}

bool configParser_SetConfigStrings(const std::vector<std::pair<std::string, std::string>>& values)
{
    return writeValues(values, false);
}

bool configParser_RemoveConfig(const char* key)
{
    if (!key || !*key)
        return false;
    return writeValues({{key, std::string()}}, true);
}

std::string configParser_LastError()
{
    return ConfigStore::instance().lastError();
}

void configParser_SetChangeCheckInterval(int ms)
{
    ConfigStore::instance().setCheckInterval(ms);
}

// 0 is a valid setting and means one attempt without waiting.
void configParser_SetLockWait(int ms)
{
    s_nLockWaitMs = ms < 0 ? kLockWaitMs : ms;
}

int CommonAPI_GetPhoneType()
{
    // The default stands for an unset or empty value only; a text that is not a number gives 0,
    // not 28.
    const QString v = lookup("PhoneType");
    if (v.isEmpty())
        return 28;
    return configParser_GetConfigInt("PhoneType");
}

bool keyGuard_IsEnableModuld(KEY_GUARD_MODULE, void*)
{
    // The answer does not depend on the module, and an absent key reads as 0, so the keypad counts
    // as unlocked.
    return configParser_GetConfigInt("KeyGuardLocked") == 0;
}
