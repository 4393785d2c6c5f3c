/*
 * Keeps contacts and groups in an SQLite file and serves the contacts in sort-key order. Reads and
 * writes go through Open(), which opens the file once, and again when it was replaced or a failed
 * open is worth another try. Paged reads run inside one ReadScope, ask CacheFresh() and then use
 * the count, the page edges and the pages held in memory; the edges let readPage() start near the
 * wanted row. Writes that succeed raise the process-wide revision, which together with SQLite's
 * data version tells when those caches are stale.
 */
#include "ContactDirectory.h"

#include "AppLog.h"
#include "HostPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <atomic>

#include <sys/stat.h>

// Prepared statements kept by their SQL text. They sit in a QObject so that the application object
// can be their parent: they are destroyed with it and do not wait for the end of the static
// directory instance.
class CContactDirectory::ListQueries : public QObject
{
public:
    using QObject::QObject;
    QHash<QString, QSqlQuery> queries;
};

// The statements of one read under one lock of the file. Each statement on its own (autocommit)
// looks for a hot journal and a WAL file, takes the file lock and drops it again: a page of a
// list was four of those. When BEGIN fails (a transaction already open on the connection) the
// statements run as before, each on its own.
class CContactDirectory::ReadScope
{
public:
    explicit ReadScope(const CContactDirectory& dir) : m_dir(dir)
    {
        // Scopes may nest. The outermost one sends BEGIN; an inner one leaves m_bOpen false, so
        // its destructor lowers the depth and does not end the outer read too early.
        if (dir.m_nReadDepth++ > 0)
            return;
        QSqlQuery* begin = dir.prepared(QStringLiteral("BEGIN"));
        m_bOpen = begin && begin->exec();
        if (begin)
            begin->finish();
    }
    ~ReadScope()
    {
        --m_dir.m_nReadDepth;
        if (!m_bOpen)
            return;
        QSqlQuery* commit = m_dir.prepared(QStringLiteral("COMMIT"));
        if (commit && commit->exec()) {
            commit->finish();
            return;
        }
        // The lock must not stay behind: a writer would wait for it.
        HOST_LOG(Search, Warning, "ContactDirectory: a read did not end: %s",
                 commit ? commit->lastError().text().toUtf8().constData() : "");
        if (QSqlQuery* rollback = m_dir.prepared(QStringLiteral("ROLLBACK"))) {
            rollback->exec();
            rollback->finish();
        }
    }
    ReadScope(const ReadScope&) = delete;
    ReadScope& operator=(const ReadScope&) = delete;

private:
    const CContactDirectory& m_dir;
    bool m_bOpen = false;
};

namespace {
// Shared by the whole process and atomic, so it can be read from any thread without touching the
// database. It goes up after successful writes and also when the file is opened, replaced or
// reopened, so an equal value means that nothing changed through this process.
std::atomic<quint64> s_revision{1};

const char* const CONNECTION = "ContactDirectory";

// The statements run on a new file and on one of an older schema version alike, hence IF NOT
// EXISTS. Both indexes end in id, which makes the order complete even for contacts of the same
// name, and they match ORDER, so that a page or a group can be read along an index without
// sorting.
const char* const SCHEMA[] = {
    "CREATE TABLE IF NOT EXISTS contacts ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " name TEXT NOT NULL DEFAULT '',"
    " sort_key TEXT NOT NULL DEFAULT '',"
    " office TEXT NOT NULL DEFAULT '',"
    " mobile TEXT NOT NULL DEFAULT '',"
    " other TEXT NOT NULL DEFAULT '',"
    " photo TEXT NOT NULL DEFAULT '',"
    " presence INTEGER NOT NULL DEFAULT 0,"
    " grp TEXT NOT NULL DEFAULT '',"
    " ringtone TEXT NOT NULL DEFAULT '')",
    "CREATE INDEX IF NOT EXISTS contacts_by_name ON contacts(sort_key, name, id)",
    "CREATE INDEX IF NOT EXISTS contacts_by_group ON contacts(grp, sort_key, name, id)",
    "CREATE TABLE IF NOT EXISTS groups (path TEXT PRIMARY KEY)",
};

// Which contacts changed, by any program that writes the file: the search service updates its
// index by these rows instead of reading the whole directory at every commit. Not part of the
// schema version (a reader that does not know it ignores it). The triggers only add: a DELETE in
// them made every insert several times dearer (100 000 added: 0.7 s without a log, 2.9 s with
// pruning in the triggers, 1.0 s without). The directory cuts the log to its newest rows at open
// and after its own writes.
const int CHANGE_LOG_KEPT = 4096;
// An update logs the old id, and the new one too if the id itself changed. AUTOINCREMENT keeps seq
// rising even after old rows were cut, so a reader can remember the last seq it saw. The delete
// trigger stands last on purpose of the check in openFile(), which takes its presence as a sign
// that the whole log exists.
const char* const CHANGE_LOG[] = {
    "CREATE TABLE IF NOT EXISTS contact_changes (seq INTEGER PRIMARY KEY AUTOINCREMENT, id INTEGER NOT NULL)",
    "CREATE TRIGGER IF NOT EXISTS contact_log_insert AFTER INSERT ON contacts BEGIN"
    " INSERT INTO contact_changes (id) VALUES (new.id); END",
    "CREATE TRIGGER IF NOT EXISTS contact_log_update AFTER UPDATE ON contacts BEGIN"
    " INSERT INTO contact_changes (id) VALUES (old.id);"
    " INSERT INTO contact_changes (id) SELECT new.id WHERE new.id <> old.id; END",
    "CREATE TRIGGER IF NOT EXISTS contact_log_delete AFTER DELETE ON contacts BEGIN"
    " INSERT INTO contact_changes (id) VALUES (old.id); END",
};

// Keeps the newest entries of the change log; a failure (no log, a lock) only leaves it longer.
void pruneChangeLog(const QSqlDatabase& db)
{
    QSqlQuery q(db);
    // Read first: most calls have nothing to cut, and a write would wait for another's lock.
    if (!q.exec(QStringLiteral("SELECT MAX(seq) - MIN(seq) FROM contact_changes")) || !q.next() ||
        q.value(0).toLongLong() < CHANGE_LOG_KEPT + 512)
        return;
    q.finish();
    // With seq running from 1 to 5000 the difference is 4999, at or above the limit of 4608, so
    // rows up to 904 go and 905 to 5000 stay, which is 4096. The 512 of slack keep small writes
    // from cutting a few rows each time. On an empty log the difference is NULL, reads as 0 and
    // nothing is cut.
    q.exec(QStringLiteral("DELETE FROM contact_changes WHERE seq <= (SELECT MAX(seq) FROM contact_changes) - %1")
               .arg(CHANGE_LOG_KEPT));
}

// The order is tied to the column numbers in readRecord(); change both together.
const char* const COLUMNS = "id, name, office, mobile, other, photo, presence, grp, ringtone";
// A page's rows: where each stands in the order (sort_key, name, id) first, then what is read.
const char* const PAGE_RECORD = "sort_key, name, id, office, mobile, other, photo, presence, grp, ringtone";
// The number shown is the first that is not empty of mobile, office and other. Columns 0 to 2 must
// stay sort_key, name and id as in PAGE_RECORD, because readPage() takes its page edges from them.
const char* const PAGE_ENTRY =
    "sort_key, name, id, CASE WHEN mobile <> '' THEN mobile WHEN office <> '' THEN office ELSE other END, photo";
// ORDER_DESC has to be the exact reverse of ORDER in every column. A page read backwards and then
// turned round would otherwise differ from the same page read forwards.
const char* const ORDER = " ORDER BY sort_key, name, id";
const char* const ORDER_DESC = " ORDER BY sort_key DESC, name DESC, id DESC";

// Sort keys of names without a letter (a bare number, or nothing) start with the last code point,
// so that such contacts come after every named one, whatever the script.
const QChar NUMBER_ONLY_MARK[2] = {QChar(0xDBFF), QChar(0xDFFF)}; // U+10FFFF

// Surrogate pairs are joined before the test, so a letter outside the basic plane counts as a
// letter. A half without its partner is tested as it is and is no letter.
bool hasLetter(const QString& s)
{
    for (int i = 0; i < s.size(); ++i) {
        uint c = s.at(i).unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < s.size() && s.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(s.at(i), s.at(i + 1));
            ++i;
        }
        if (QChar::isLetter(c))
            return true;
    }
    return false;
}

void logError(const char* what, const QSqlError& err)
{
    HOST_LOG(Search, Error, "ContactDirectory %s: %s", what, err.text().toUtf8().constData());
}

// SQLITE_BUSY or SQLITE_LOCKED: another connection holds the file for now.
bool isBusy(const QSqlError& err)
{
    // SQLite's extended codes carry the primary code in the low byte: 261 & 0xff is 5, still busy.
    // A code that is no number converts to 0 and does not count as busy.
    const int code = err.nativeErrorCode().toInt() & 0xff;
    return code == 5 || code == 6;
}

// A row of PAGE_RECORD.
ContactRecord readPageRecord(const QSqlQuery& q)
{
    ContactRecord r;
    r.strName = q.value(1).toString();
    r.nId = q.value(2).toLongLong();
    r.strOfficeNumber = q.value(3).toString();
    r.strMobileNumber = q.value(4).toString();
    r.strOtherNumber = q.value(5).toString();
    r.strPhoto = q.value(6).toString();
    r.nPresence = q.value(7).toInt();
    r.strGroup = q.value(8).toString();
    r.strRingtone = q.value(9).toString();
    return r;
}

ContactRecord readRecord(const QSqlQuery& q)
{
    ContactRecord r;
    r.nId = q.value(0).toLongLong();
    r.strName = q.value(1).toString();
    r.strOfficeNumber = q.value(2).toString();
    r.strMobileNumber = q.value(3).toString();
    r.strOtherNumber = q.value(4).toString();
    r.strPhoto = q.value(5).toString();
    r.nPresence = q.value(6).toInt();
    r.strGroup = q.value(7).toString();
    r.strRingtone = q.value(8).toString();
    return r;
}

// A null QString binds as SQL NULL; the columns hold empty texts instead.
QString text(const QString& s)
{
    return s.isNull() ? QString(QLatin1String("")) : s;
}

// The sort key and the normal form of the group are derived here, so Add(), AddMany() and Update()
// cannot store a name with a key that does not belong to it. The placeholders must carry these
// names in the statement; the id is left to the caller.
void bindRecord(QSqlQuery& q, const ContactRecord& r)
{
    q.bindValue(QStringLiteral(":name"), text(r.strName));
    q.bindValue(QStringLiteral(":sort_key"), text(ContactDirectory_SortKey(r.strName)));
    q.bindValue(QStringLiteral(":office"), text(r.strOfficeNumber));
    q.bindValue(QStringLiteral(":mobile"), text(r.strMobileNumber));
    q.bindValue(QStringLiteral(":other"), text(r.strOtherNumber));
    q.bindValue(QStringLiteral(":photo"), text(r.strPhoto));
    q.bindValue(QStringLiteral(":presence"), r.nPresence);
    q.bindValue(QStringLiteral(":grp"), text(ContactDirectory_NormalGroup(r.strGroup)));
    q.bindValue(QStringLiteral(":ringtone"), text(r.strRingtone));
}

// Letters such as ø, ł and æ have no Unicode decomposition, so dropping the marks would leave them
// as they are. They are replaced by plain letters beforehand. Capitals go straight to lower case
// here; other characters get their case folded at the end of ContactDirectory_FoldText().
QString plainFold(QChar c)
{
    switch (c.unicode()) {
    case 0x00DF:
        return QStringLiteral("ss"); // ß
    case 0x1E9E:
        return QStringLiteral("ss"); // ẞ
    case 0x00E6:
    case 0x00C6:
        return QStringLiteral("ae");
    case 0x0153:
    case 0x0152:
        return QStringLiteral("oe");
    case 0x00F8:
    case 0x00D8:
        return QStringLiteral("o");
    case 0x0142:
    case 0x0141:
        return QStringLiteral("l");
    case 0x0111:
    case 0x0110:
        return QStringLiteral("d");
    case 0x0131:
        return QStringLiteral("i");
    case 0x0451:
    case 0x0401:
        return QString(QChar(0x0435)); // ё -> е
    default:
        return QString(c);
    }
}
}

QString ContactDirectory_FoldText(const QString& text)
{
    QString expanded;
    expanded.reserve(text.size());
    for (QChar c : text)
        expanded += plainFold(c);
    // Form KD splits é into e and a combining accent, which the loop then drops, and turns
    // compatibility forms such as full-width letters into ordinary ones. "Émile" ends as "emile".
    // Case folding comes last, on text already free of marks.
    const QString decomposed = expanded.normalized(QString::NormalizationForm_KD);
    QString out;
    out.reserve(decomposed.size());
    for (QChar c : decomposed) {
        const QChar::Category cat = c.category();
        if (cat == QChar::Mark_NonSpacing || cat == QChar::Mark_SpacingCombining || cat == QChar::Mark_Enclosing)
            continue;
        out += c;
    }
    return out.toCaseFolded();
}

QString ContactDirectory_SortKey(const QString& name)
{
    const QString folded = ContactDirectory_FoldText(name);
    // "Østby" gets the key "ostby". "+49 30" has no letter and gets the mark in front, and an
    // empty name gets the mark alone.
    return hasLetter(folded) ? folded : QString(NUMBER_ONLY_MARK, 2) + folded;
}

int ContactDirectory_MaxGroupDepth()
{
    return 16;
}

int ContactDirectory_MaxFieldLength()
{
    return 512;
}

QString ContactDirectory_NormalGroup(const QString& group)
{
    // Empty parts and blanks around a part are dropped: " Sales // Berlin/ " becomes
    // "Sales/Berlin", and "/" becomes the empty text, which stands for no group. Stored paths and
    // looked-up paths both pass through here, so they can be compared as plain text.
    QStringList parts;
    for (const QString& p : group.split(QLatin1Char('/'))) {
        const QString t = p.trimmed();
        if (!t.isEmpty())
            parts << t;
    }
    return parts.join(QLatin1Char('/'));
}

ContactFileStamp ContactDirectory_FileStamp(const QString& realPath)
{
    ContactFileStamp s;
    // A file that cannot be examined gives the default stamp without bExists. stat() follows
    // symbolic links, so the stamp is that of the target. The time is kept in nanoseconds, because
    // two writes within one second can leave the size unchanged.
    struct stat st;
    if (::stat(QFile::encodeName(realPath).constData(), &st) != 0)
        return s;
    s.bExists = true;
    s.nDevice = quint64(st.st_dev);
    s.nInode = quint64(st.st_ino);
    s.nSize = qint64(st.st_size);
    s.nModifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return s;
}

CContactDirectory& CContactDirectory::GetInstance()
{
    static CContactDirectory s_instance;
    // Called on each access, not just at construction, so that a replaced file is noticed. The
    // result is dropped here: the instance is returned even when the file cannot be used, and its
    // methods report the failure themselves.
    s_instance.Open();
    return s_instance;
}

quint64 CContactDirectory::Revision()
{
    return s_revision.load();
}

void CContactDirectory::closeConnection() const
{
    // Prepared queries go before their connection does.
    delete m_pListQueries.data();
    if (!m_strConnection.isEmpty()) {
        {
            // The braces end the life of db before removeDatabase(): Qt wants no QSqlDatabase
            // object of a connection left when the connection is removed.
            QSqlDatabase db = QSqlDatabase::database(m_strConnection, false);
            if (db.isOpen())
                db.close();
        }
        QSqlDatabase::removeDatabase(m_strConnection);
    }
    m_strConnection.clear();
    m_bValid = false;
}

// Forgets the file and the outcome of the last attempt without opening anything. With m_bTried
// false the next Open() skips the comparison of stamps and starts afresh.
void CContactDirectory::Reopen()
{
    closeConnection();
    m_strPath.clear();
    m_bTried = false;
    m_bValid = false;
    m_bFailed = false;
    m_bRetry = false;
    m_stamp = ContactFileStamp();
    ++s_revision;
}

QString CContactDirectory::FilePath() const
{
    // Before the first open, or after Reopen(), no path is stored yet, so the one that would be
    // opened is worked out.
    return m_strPath.isEmpty() ? Host_ResolvePath(DevicePath()) : m_strPath;
}

namespace {
// Makes every sort key again from its name and stores those that differ. The changes are collected
// first and written after the SELECT has ended, so the table is not altered under a running read.
// It runs inside the caller's transaction: on false the caller rolls back, and no mixture of old
// and new keys remains.
bool rekey(QSqlDatabase& db)
{
    QSqlQuery read(db);
    read.setForwardOnly(true);
    if (!read.exec(QStringLiteral("SELECT id, name, sort_key FROM contacts"))) {
        logError("read the sort keys", read.lastError());
        return false;
    }
    QList<QPair<qint64, QString>> changed;
    while (read.next()) {
        const QString key = ContactDirectory_SortKey(read.value(1).toString());
        if (key != read.value(2).toString())
            changed.append({read.value(0).toLongLong(), key});
    }
    read.finish();
    QSqlQuery write(db);
    write.prepare(QStringLiteral("UPDATE contacts SET sort_key = :key WHERE id = :id"));
    for (const auto& c : changed) {
        write.bindValue(QStringLiteral(":key"), c.second);
        write.bindValue(QStringLiteral(":id"), c.first);
        if (!write.exec()) {
            logError("store a sort key", write.lastError());
            return false;
        }
    }
    if (!changed.isEmpty())
        HOST_LOG(Search, Info, "ContactDirectory: %d sort keys made again", int(changed.size()));
    return true;
}
}

bool CContactDirectory::IsValid() const
{
    return Open();
}

// Cheap when all is well: one look at the file's stamp per call. A valid connection stays as long
// as path and file are the same, even if the content changed. A failed file is compared by its
// full stamp and tried again once it differs, or when m_bRetry says that the failure may pass. In
// the remaining cases the connection is closed and opened anew.
bool CContactDirectory::Open() const
{
    if (m_bTried) {
        const QString path = Host_ResolvePath(DevicePath());
        const ContactFileStamp now = ContactDirectory_FileStamp(path);
        if (m_bValid) {
            if (path == m_strPath && now.SameFile(m_stamp))
                return true;
            // Another file was renamed over it (or it went): what the old one holds is gone.
            HOST_LOG(Search, Info, "ContactDirectory: %s was replaced; opened anew", path.toUtf8().constData());
        } else if (path == m_strPath && now == m_stamp && !m_bRetry) {
            return false; // the file that failed, as it was
        }
        closeConnection();
        // The data version of the new file may happen to equal that of the old one, so the
        // revision has to move for the caches to be dropped.
        ++s_revision;
    }
    m_bTried = true;
    m_bRetry = false;
    m_bValid = openFile();
    if (m_bValid)
        ++s_revision;
    // Taken after opening, since SQLite may just have created the file. A stamp from before would
    // say that there is none, and the next call would take the new file for a replaced one. It is
    // stored after a failure too, for the comparison above.
    m_stamp = ContactDirectory_FileStamp(m_strPath);
    return m_bValid;
}

bool CContactDirectory::openFile() const
{
    m_strPath = Host_ResolvePath(DevicePath());
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) {
        HOST_LOG(Search, Error, "ContactDirectory: the SQLite driver is missing");
        return false;
    }
    if (!QDir().mkpath(QFileInfo(m_strPath).absolutePath())) {
        HOST_LOG(Search, Error, "ContactDirectory: cannot make the folder of %s", m_strPath.toUtf8().constData());
        return false;
    }
    m_strConnection = QString::fromLatin1(CONNECTION);
    // A connection already registered under this name is used again, as adding it twice would make
    // Qt replace the first one with a warning.
    QSqlDatabase db = QSqlDatabase::contains(m_strConnection)
                          ? QSqlDatabase::database(m_strConnection, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_strConnection);
    db.setDatabaseName(m_strPath);
    // A statement that meets another program's lock waits up to 2000 ms before it fails as busy.
    // Options count only if they are set before open().
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
    if (!db.open()) {
        logError("open", db.lastError());
        return false;
    }
    QSqlQuery q(db);
    // A file that is not a database (or a damaged one) fails here; it is left as it is.
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) {
        logError("read the schema version", q.lastError());
        // A lock held by another program goes by itself: tried again on the next call.
        m_bRetry = isBusy(q.lastError());
        q.finish();
        db.close();
        return false;
    }
    const int version = q.value(0).toInt();
    q.finish();
    // The file is closed without a change, so the newer program that wrote it can go on using it.
    if (version > SchemaVersion()) {
        HOST_LOG(Search, Error, "ContactDirectory: schema version %d is newer than %d; not used", version,
                 SchemaVersion());
        db.close();
        return false;
    }
    // A new file reads as version 0 and takes this path too. Tables, sort keys and version number
    // are stored in one transaction with the number last, so an interruption leaves the old
    // version behind and the next open does the whole step again.
    if (version < SchemaVersion()) {
        if (!db.transaction()) {
            logError("begin the schema", db.lastError());
            m_bRetry = isBusy(db.lastError());
            db.close();
            return false;
        }
        for (const char* stmt : SCHEMA) {
            if (!q.exec(QString::fromLatin1(stmt))) {
                logError("make the schema", q.lastError());
                m_bRetry = isBusy(q.lastError());
                db.rollback();
                db.close();
                return false;
            }
        }
        // Version 1 ordered bare numbers among the names: their sort keys are made again.
        if (!rekey(db)) {
            db.rollback();
            db.close();
            return false;
        }
        if (!q.exec(QStringLiteral("PRAGMA user_version = %1").arg(SchemaVersion())) || !db.commit()) {
            logError("store the schema version", q.lastError());
            m_bRetry = true;
            db.rollback();
            db.close();
            return false;
        }
        HOST_LOG(Search, Info, "ContactDirectory: schema %d made in %s", SchemaVersion(),
                 m_strPath.toUtf8().constData());
    }
    // The change log, in a file made before it (or by another program) too. Without it search
    // still answers, reading the whole directory at each change.
    if (!q.exec(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'trigger' AND name = 'contact_log_delete'")) ||
        !q.next()) {
        // After the first failure the remaining statements are skipped and the transaction is
        // rolled back, so the log is made completely or not at all. The directory still opens
        // without it, and the next open tries again because the delete trigger is missing.
        bool logged = db.transaction();
        for (const char* stmt : CHANGE_LOG)
            logged = logged && q.exec(QString::fromLatin1(stmt));
        if (!logged || !db.commit()) {
            HOST_LOG(Search, Warning, "ContactDirectory: no change log in %s: %s", m_strPath.toUtf8().constData(),
                     q.lastError().text().toUtf8().constData());
            db.rollback();
        }
    }
    q.finish();
    pruneChangeLog(db);
    return true;
}

// Gives the statement for this SQL text, prepared once per connection. The pointer leads into the
// hash, so callers are done with it before they ask for another statement. They also call finish()
// after use: an active SELECT would hold on to its read. A text that fails to prepare is not kept
// and gives null; it is tried again the next time.
QSqlQuery* CContactDirectory::prepared(const QString& sql) const
{
    if (!m_pListQueries)
        m_pListQueries = new ListQueries(QCoreApplication::instance());
    QHash<QString, QSqlQuery>& queries = m_pListQueries->queries;
    auto found = queries.find(sql);
    if (found == queries.end()) {
        QSqlQuery q(QSqlDatabase::database(m_strConnection, false));
        q.setForwardOnly(true);
        if (!q.prepare(sql)) {
            logError("prepare a statement", q.lastError());
            return nullptr;
        }
        found = queries.insert(sql, q);
    }
    return &found.value();
}

// The count and the sort keys at page edges hold while nothing changed: no change through this
// process (the revision) and none by another connection (SQLite's data version).
bool CContactDirectory::CacheFresh() const
{
    QSqlQuery* q = prepared(QStringLiteral("PRAGMA data_version"));
    qint64 dataVersion = -1;
    if (q && q->exec() && q->next())
        dataVersion = q->value(0).toLongLong();
    if (q)
        q->finish();
    const quint64 revision = s_revision.load();
    if (dataVersion >= 0 && revision == m_nCacheRevision && dataVersion == m_nCacheDataVersion)
        return true;
    m_nCacheRevision = revision;
    m_nCacheDataVersion = dataVersion;
    // -1 means not counted yet; 0 would be a valid count of an empty directory.
    m_nCount = -1;
    m_mapEdges.clear();
    m_mapPages.clear();
    return false;
}

int CContactDirectory::countRead() const
{
    // The count held is trusted without asking the file, so CacheFresh() has to run before this in
    // the same read.
    if (m_nCount >= 0)
        return m_nCount;
    QSqlQuery* q = prepared(QStringLiteral("SELECT COUNT(*) FROM contacts"));
    if (!q)
        return -1;
    if (!q->exec() || !q->next()) {
        logError("count", q->lastError());
        q->finish();
        return -1;
    }
    m_nCount = q->value(0).toInt();
    q->finish();
    return m_nCount;
}

int CContactDirectory::Count() const
{
    // done() is told whether the database worked, which is not always what the method returns:
    // Get() passes true for a contact that does not exist and still returns false. Here 0 alone
    // could not tell an empty directory from a failed one.
    if (!Open())
        return done(false), 0;
    ReadScope read(*this);
    CacheFresh();
    const int total = countRead();
    done(total >= 0);
    return qMax(0, total);
}

// A page is read from the nearest place whose sort position is known (a row at the edge of a
// page read before), the start or the end of the directory: turning a page skips one row instead
// of walking the index from the first contact, whatever the size.
bool CContactDirectory::readPage(int nStart, int nCount, int* pTotal, const char* columns,
                                 const std::function<void(const QSqlQuery&)>& take, bool* pReversed) const
{
    *pReversed = false;
    if (pTotal)
        *pTotal = 0;
    int total = -1;
    if (pTotal) {
        total = countRead();
        if (total < 0)
            return done(false);
        *pTotal = total;
    }
    // A start past the end is an empty page, not a failure. When no total was asked for, total is
    // -1 and the query itself finds out.
    if (nStart < 0 || nCount <= 0 || (total >= 0 && nStart >= total))
        return done(true);
    const int last = nStart + nCount - 1;
    enum {
        FROM_START,
        FROM_END,
        AFTER,
        BEFORE
    } from = FROM_START;
    // Reading from the start would skip nStart rows; that is the distance to beat. With pages 0 to
    // 9 read before, the edges 0 and 9 are known. A page starting at 10 finds 9 below it, so from
    // becomes AFTER and skip 1.
    qint64 skip = nStart;
    const SortEdge* edge = nullptr;
    auto below = m_mapEdges.upperBound(nStart);
    if (below != m_mapEdges.constBegin()) {
        --below;
        if (nStart - below.key() < skip) {
            from = AFTER;
            skip = nStart - below.key();
            edge = &below.value();
        }
    }
    // Looks for an edge at or behind the last wanted row, to read backwards from. With 20 known
    // and rows 10 to 19 wanted, the distance is 20 - 19 = 1, so from becomes BEFORE and the rows
    // arrive as 19 down to 10.
    auto above = m_mapEdges.lowerBound(last);
    if (above != m_mapEdges.constEnd() && above.key() - last < skip) {
        from = BEFORE;
        skip = above.key() - last;
        edge = &above.value();
    }
    // The end needs the count; it is worth it only far from everything known.
    if (skip > 2 * nCount) {
        if (total < 0)
            total = countRead();
        if (total < 0)
            return done(false);
        // Of 1000 contacts with nothing known, rows 990 to 999 would skip 990 from the start but
        // 1000 - 1 - 999 = 0 from the end. A page that reaches past the end gives a negative
        // distance here, which is raised to 0.
        if (total - 1 - last < skip) {
            from = FROM_END;
            skip = qMax(0, total - 1 - last);
        }
    }
    // The three columns are compared as one row value, the same way ORDER sorts them, so contacts
    // with equal names are still told apart by their id.
    const QString where = QStringLiteral(" WHERE (sort_key, name, id) %1 (:key, :name, :id)");
    QString sql = QStringLiteral("SELECT %1 FROM contacts").arg(QLatin1String(columns));
    const bool reverse = from == FROM_END || from == BEFORE;
    int limit = nCount;
    if (from == AFTER)
        sql += where.arg(skip == 0 ? QStringLiteral(">=") : QStringLiteral(">"));
    else if (from == BEFORE)
        sql += where.arg(skip == 0 ? QStringLiteral("<=") : QStringLiteral("<"));
    // The comparison with > or < already leaves out the edge row, which accounts for one row of
    // the distance: a skip of 3 needs OFFSET 2. A skip of 0 means the edge is itself the first row
    // wanted, hence >= or <=, and OFFSET stays 0.
    if (from == AFTER || from == BEFORE)
        skip = qMax<qint64>(0, skip - 1);
    // Rows 995 to 1004 of 1000 have five rows left. Read backwards with the full limit of 10, the
    // page would also hold rows 990 to 994, which come before nStart. A start at or past the end
    // gives a limit of 0.
    if (from == FROM_END && total <= last)
        limit = qMax(0, total - nStart);
    if (limit <= 0)
        return done(true);
    sql += QLatin1String(reverse ? ORDER_DESC : ORDER) + QStringLiteral(" LIMIT :count OFFSET :skip");
    // The few forms of the page query are prepared once per connection.
    QSqlQuery* pq = prepared(sql);
    if (!pq)
        return done(false);
    QSqlQuery& q = *pq;
    if (edge) {
        q.bindValue(QStringLiteral(":key"), edge->strKey);
        q.bindValue(QStringLiteral(":name"), edge->strName);
        q.bindValue(QStringLiteral(":id"), edge->nId);
    }
    q.bindValue(QStringLiteral(":count"), limit);
    q.bindValue(QStringLiteral(":skip"), skip);
    if (!q.exec()) {
        logError("list", q.lastError());
        q.finish();
        return done(false);
    }
    QList<SortEdge> keys;
    while (q.next()) {
        take(q);
        keys << SortEdge{q.value(0).toString(), q.value(1).toString(), q.value(2).toLongLong()};
    }
    // next() returns false at the end and on an error alike, so the error is asked for separately.
    // Rows already given to take() are then of no use, and the callers return an empty list.
    if (q.lastError().isValid()) {
        logError("list", q.lastError());
        q.finish();
        return done(false);
    }
    q.finish();
    done(true);
    *pReversed = reverse;
    // Only the keys are turned round here. The rows went to take() in the order of the query, so
    // the caller turns its own list when *pReversed is set.
    if (reverse)
        std::reverse(keys.begin(), keys.end());
    if (!keys.isEmpty()) {
        // A few hundred places are plenty for paging back and forth; then start over.
        if (m_mapEdges.size() > 512)
            m_mapEdges.clear();
        // Ten rows read from 20 on are remembered as the edges 20 and 29. The position of the last
        // one comes from the rows that were really read, so a short page at the end stores no
        // false place.
        m_mapEdges.insert(nStart, keys.first());
        m_mapEdges.insert(nStart + keys.size() - 1, keys.last());
    }
    return true;
}

QList<ContactRecord> CContactDirectory::List(int nStart, int nCount, int* pTotal) const
{
    QList<ContactRecord> out;
    if (pTotal)
        *pTotal = 0;
    if (!Open())
        return done(false), out;
    // Nothing is asked for, so no lock is taken. With pTotal given, the read goes on, because
    // readPage() still delivers the count for an empty range.
    if ((nStart < 0 || nCount <= 0) && !pTotal)
        return done(true), out;
    ReadScope read(*this);
    CacheFresh();
    bool reversed = false;
    if (!readPage(
            nStart, nCount, pTotal, PAGE_RECORD, [&out](const QSqlQuery& q) { out << readPageRecord(q); }, &reversed))
        return QList<ContactRecord>();
    if (reversed)
        std::reverse(out.begin(), out.end());
    return out;
}

QList<ContactListEntry> CContactDirectory::ListEntries(int nStart, int nCount, int* pTotal) const
{
    QList<ContactListEntry> out;
    if (pTotal)
        *pTotal = 0;
    if (!Open())
        return done(false), out;
    if ((nStart < 0 || nCount <= 0) && !pTotal)
        return done(true), out;
    ReadScope read(*this);
    // Whether the directory changed is asked under the read's lock: a page held is what a read
    // would give.
    CacheFresh();
    const QPair<int, int> key(nStart, nCount);
    const auto held = m_mapPages.constFind(key);
    // If the caller wants the total and the count is not known, the held page is not enough. The
    // read below then fetches both under the same lock.
    if (held != m_mapPages.constEnd() && (!pTotal || m_nCount >= 0)) {
        if (pTotal)
            *pTotal = m_nCount;
        done(true);
        return held.value();
    }
    bool reversed = false;
    auto take = [&out](const QSqlQuery& q) {
        ContactListEntry e;
        e.strName = q.value(1).toString();
        e.nId = q.value(2).toLongLong();
        e.strNumber = q.value(3).toString();
        e.strPhoto = q.value(4).toString();
        out << e;
    };
    if (!readPage(nStart, nCount, pTotal, PAGE_ENTRY, take, &reversed))
        return QList<ContactListEntry>();
    if (reversed)
        std::reverse(out.begin(), out.end());
    // Pages of more than 64 entries are not held, which bounds the memory at eight pages of 64. An
    // empty page past the end is held as well.
    if (nStart >= 0 && nCount > 0 && nCount <= 64) {
        // The pages around the one on screen; a few are enough for turning back and forth.
        if (m_mapPages.size() >= 8)
            m_mapPages.clear();
        m_mapPages.insert(key, out);
    }
    return out;
}

// Gives the position in the directory of the first contact whose name matches, searching behind
// nAfterId first and then once more from the top; a negative nAfterId starts at the top. The
// result is -1 both for no match and for a failure, which only done() tells apart. matches() gets
// the stored name and is called while the read is open.
int CContactDirectory::IndexOfFirst(const QString& initials, const std::function<bool(const QString&)>& matches,
                                    qint64 nAfterId) const
{
    if (!Open())
        return done(false), -1;
    ReadScope read(*this);
    // For each initial, the first match in its range of sort keys (after the contact, then from
    // the top); the initials' ranges lie in the order of the initials themselves.
    struct Found {
        QString strKey, strName;
        qint64 nId = -1;
    };
    auto firstIn = [&](QChar initial, bool bAfter, Found& found) {
        QSqlQuery* q =
            prepared(QStringLiteral("SELECT sort_key, name, id FROM contacts WHERE sort_key >= :lo AND sort_key < :hi%1"
                                    " ORDER BY sort_key, name, id")
                         .arg(bAfter ? QStringLiteral(" AND (sort_key, name, id) >"
                                                      " (SELECT sort_key, name, id FROM contacts WHERE id = :after)")
                                     : QString()));
        if (!q)
            return false;
        q->bindValue(QStringLiteral(":lo"), QString(initial));
        // For the initial "m" the range runs from "m" up to but not including "n", which covers
        // the keys that begin with m and can use the index. The keys are folded, so an initial has
        // to be folded as well: "M" would not find "miller".
        q->bindValue(QStringLiteral(":hi"), QString(QChar(initial.unicode() + 1)));
        // If the contact with nAfterId no longer exists, the inner SELECT gives NULL and the
        // comparison selects no row. The first pass then finds nothing and the second one searches
        // from the top.
        if (bAfter)
            q->bindValue(QStringLiteral(":after"), nAfterId);
        if (!q->exec()) {
            logError("find a name", q->lastError());
            q->finish();
            return false;
        }
        while (q->next()) {
            if (matches(q->value(1).toString())) {
                found = Found{q->value(0).toString(), q->value(1).toString(), q->value(2).toLongLong()};
                break;
            }
        }
        const bool ok = !q->lastError().isValid();
        if (!ok)
            logError("find a name", q->lastError());
        q->finish();
        return ok;
    };
    QString sorted = initials;
    // In ascending order the first initial with a match holds the earliest match in the directory,
    // so the loop can stop there.
    std::sort(sorted.begin(), sorted.end());
    Found found;
    for (int pass = nAfterId >= 0 ? 0 : 1; pass < 2 && found.nId < 0; ++pass) {
        for (QChar initial : sorted) {
            // 0xFFFF has no following character for the upper bound, and half a surrogate pair is
            // no text that could be bound.
            if (initial.unicode() == 0xFFFF || initial.isSurrogate())
                continue;
            if (!firstIn(initial, pass == 0, found))
                return done(false), -1;
            if (found.nId >= 0)
                break;
        }
    }
    if (found.nId < 0)
        return done(true), -1;
    // The number of contacts that sort before the match is its position counted from 0, the same
    // numbering that List() takes as nStart.
    QSqlQuery* q =
        prepared(QStringLiteral("SELECT COUNT(*) FROM contacts WHERE (sort_key, name, id) < (:key, :name, :id)"));
    if (!q)
        return done(false), -1;
    q->bindValue(QStringLiteral(":key"), found.strKey);
    q->bindValue(QStringLiteral(":name"), found.strName);
    q->bindValue(QStringLiteral(":id"), found.nId);
    if (!q->exec() || !q->next()) {
        logError("place a name", q->lastError());
        q->finish();
        return done(false), -1;
    }
    const int index = q->value(0).toInt();
    q->finish();
    done(true);
    return index;
}

QList<ContactRecord> CContactDirectory::ListGroup(const QString& strGroup) const
{
    QList<ContactRecord> out;
    if (!Open())
        return done(false), out;
    // The group is compared as a whole, so contacts in its subgroups are not included; an empty
    // group gives the contacts without one. A single statement needs no ReadScope, as SQLite locks
    // the file for it anyway.
    QSqlQuery q(QSqlDatabase::database(m_strConnection, false));
    q.prepare(
        QStringLiteral("SELECT %1 FROM contacts WHERE grp = :grp%2").arg(QLatin1String(COLUMNS), QLatin1String(ORDER)));
    q.bindValue(QStringLiteral(":grp"), text(ContactDirectory_NormalGroup(strGroup)));
    if (!q.exec()) {
        logError("list a group", q.lastError());
        return done(false), out;
    }
    while (q.next())
        out << readRecord(q);
    if (q.lastError().isValid()) {
        logError("list a group", q.lastError());
        return done(false), QList<ContactRecord>();
    }
    done(true);
    return out;
}

QStringList CContactDirectory::Groups() const
{
    if (!Open())
        return done(false), QStringList();
    // Groups come from two places: those that contacts are in, and those stored on their own,
    // which may be empty. UNION already drops equal paths, and the set drops the parents that
    // several paths share.
    QSqlQuery q(QSqlDatabase::database(m_strConnection, false));
    if (!q.exec(QStringLiteral("SELECT DISTINCT grp FROM contacts WHERE grp <> '' UNION SELECT path FROM groups"))) {
        logError("list the groups", q.lastError());
        return done(false), QStringList();
    }
    QSet<QString> all;
    while (q.next()) {
        // The parents by the positions of the path's "/", and only the first levels: listing
        // every parent of a path of 4000 parts took 15 s and hundreds of MB (the parents' text
        // grows with the square of the depth). The path itself is always there.
        const QString path = ContactDirectory_NormalGroup(q.value(0).toString());
        if (path.isEmpty())
            continue;
        int slash = path.indexOf(QLatin1Char('/'));
        // "A/B/C" adds "A" and "A/B" here and the full path below. A path of 20 parts adds its
        // first 15 parents and itself.
        for (int depth = 1; slash >= 0 && depth < ContactDirectory_MaxGroupDepth(); ++depth) {
            all.insert(path.left(slash));
            slash = path.indexOf(QLatin1Char('/'), slash + 1);
        }
        all.insert(path);
    }
    if (q.lastError().isValid()) {
        logError("list the groups", q.lastError());
        return done(false), QStringList();
    }
    // Folded once each, not at every comparison.
    std::vector<std::pair<QString, QString>> keyed;
    keyed.reserve(size_t(all.size()));
    for (const QString& g : all)
        keyed.emplace_back(ContactDirectory_FoldText(g), g);
    // Pairs compare by the folded text and then by the original one. Groups that differ only in
    // case or accents thus get a fixed order that does not depend on the set's.
    std::sort(keyed.begin(), keyed.end());
    QStringList out;
    out.reserve(int(keyed.size()));
    for (auto& k : keyed)
        out << k.second;
    done(true);
    return out;
}

// The record is written only when the contact was found; otherwise the caller's rec stays as it
// was.
bool CContactDirectory::Get(qint64 nId, ContactRecord& rec) const
{
    if (!Open())
        return done(false);
    QSqlQuery q(QSqlDatabase::database(m_strConnection, false));
    q.prepare(QStringLiteral("SELECT %1 FROM contacts WHERE id = :id").arg(QLatin1String(COLUMNS)));
    q.bindValue(QStringLiteral(":id"), nId);
    if (!q.exec()) {
        logError("read a contact", q.lastError());
        return done(false);
    }
    if (!q.next()) {
        if (q.lastError().isValid()) {
            logError("read a contact", q.lastError());
            return done(false);
        }
        done(true);
        return false; // no such contact
    }
    rec = readRecord(q);
    return done(true);
}

// Returns the id of the new contact, or -1 on failure. The id in rec is ignored: SQLite assigns
// one, and AUTOINCREMENT never gives out the id of a removed contact again.
qint64 CContactDirectory::Add(const ContactRecord& rec)
{
    if (!Open())
        return done(false), -1;
    QSqlQuery q(QSqlDatabase::database(m_strConnection, false));
    q.prepare(
        QStringLiteral("INSERT INTO contacts (name, sort_key, office, mobile, other, photo, presence, grp, ringtone)"
                       " VALUES (:name, :sort_key, :office, :mobile, :other, :photo, :presence, :grp, :ringtone)"));
    bindRecord(q, rec);
    if (!q.exec()) {
        logError("add a contact", q.lastError());
        return done(false), -1;
    }
    ++s_revision;
    done(true);
    // The insert trigger adds a row to the change log as well, but SQLite restores the last row id
    // when a trigger ends, so this is the contact's id.
    return q.lastInsertId().toLongLong();
}

// All or nothing: the first row that fails rolls back those before it, and the result is -1. One
// transaction with one prepared statement also saves a commit per contact. An empty list gives 0.
int CContactDirectory::AddMany(const QList<ContactRecord>& records)
{
    if (!Open())
        return done(false), -1;
    QSqlDatabase db = QSqlDatabase::database(m_strConnection, false);
    if (!db.transaction()) {
        logError("begin adding", db.lastError());
        return done(false), -1;
    }
    QSqlQuery q(db);
    q.prepare(
        QStringLiteral("INSERT INTO contacts (name, sort_key, office, mobile, other, photo, presence, grp, ringtone)"
                       " VALUES (:name, :sort_key, :office, :mobile, :other, :photo, :presence, :grp, :ringtone)"));
    for (const ContactRecord& r : records) {
        bindRecord(q, r);
        if (!q.exec()) {
            logError("add contacts", q.lastError());
            db.rollback();
            return done(false), -1;
        }
    }
    // Cut before the commit, so the log entries of this batch and the removal of old ones reach
    // other programs together. A failed cut does not stop the contacts from being stored.
    pruneChangeLog(db);
    if (!db.commit()) {
        logError("commit added contacts", db.lastError());
        db.rollback();
        return done(false), -1;
    }
    ++s_revision;
    done(true);
    return records.size();
}

// Adding a group that exists is a success, as OR IGNORE skips the duplicate. A path with no parts
// left after normalising returns false, though the database did not fail.
bool CContactDirectory::AddGroup(const QString& strGroup)
{
    const QString path = ContactDirectory_NormalGroup(strGroup);
    if (!Open())
        return done(false);
    if (path.isEmpty())
        return done(true), false;
    QSqlQuery q(QSqlDatabase::database(m_strConnection, false));
    q.prepare(QStringLiteral("INSERT OR IGNORE INTO groups (path) VALUES (:path)"));
    q.bindValue(QStringLiteral(":path"), path);
    if (!q.exec()) {
        logError("add a group", q.lastError());
        return done(false);
    }
    ++s_revision;
    return done(true);
}

// Writes every field, whatever others stored since rec was read; the last writer wins.
// UpdateChanged() is the way to keep the changes of others.
bool CContactDirectory::Update(const ContactRecord& rec)
{
    if (!Open())
        return done(false);
    if (rec.nId < 0)
        return done(true), false;
    QSqlQuery q(QSqlDatabase::database(m_strConnection, false));
    q.prepare(
        QStringLiteral("UPDATE contacts SET name = :name, sort_key = :sort_key, office = :office, mobile = :mobile,"
                       " other = :other, photo = :photo, presence = :presence, grp = :grp, ringtone = :ringtone"
                       " WHERE id = :id"));
    bindRecord(q, rec);
    q.bindValue(QStringLiteral(":id"), rec.nId);
    if (!q.exec()) {
        logError("update a contact", q.lastError());
        return done(false);
    }
    done(true);
    // SQLite counts the rows that matched the id even if their values stay the same, and leaves
    // out the rows added by triggers. So 0 here means that there is no such contact.
    if (q.numRowsAffected() != 1) {
        HOST_LOG(Search, Warning, "ContactDirectory: no contact %lld to update", static_cast<long long>(rec.nId));
        return false;
    }
    ++s_revision;
    return true;
}

namespace {
// A field that UpdateChanged() compares: the name goes into the SQL text and into the list of
// conflicts, the function fetches the value as it would be stored. sort_key is left out because it
// follows from the name.
struct Column {
    const char* name;
    QVariant (*value)(const ContactRecord&);
};
const Column UPDATE_COLUMNS[] = {
    {"name", [](const ContactRecord& r) { return QVariant(text(r.strName)); }},
    {"office", [](const ContactRecord& r) { return QVariant(text(r.strOfficeNumber)); }},
    {"mobile", [](const ContactRecord& r) { return QVariant(text(r.strMobileNumber)); }},
    {"other", [](const ContactRecord& r) { return QVariant(text(r.strOtherNumber)); }},
    {"photo", [](const ContactRecord& r) { return QVariant(text(r.strPhoto)); }},
    {"presence", [](const ContactRecord& r) { return QVariant(r.nPresence); }},
    {"grp", [](const ContactRecord& r) { return QVariant(text(ContactDirectory_NormalGroup(r.strGroup))); }},
    {"ringtone", [](const ContactRecord& r) { return QVariant(text(r.strRingtone)); }},
};

// Compared as text, so a null text equals an empty one and the presence number needs no case of
// its own.
bool sameValue(const QVariant& a, const QVariant& b)
{
    return a.toString() == b.toString();
}
}

// Writes just the fields that differ between before and after, so edits of other fields by someone
// else survive. A field also changed in the file to some third value is a conflict: nothing is
// written and pConflicts names the fields, unless bOverwrite is set. The result tells failure,
// missing contact, conflict and success apart.
int CContactDirectory::UpdateChanged(const ContactRecord& before, const ContactRecord& after, QStringList* pConflicts,
                                     bool bOverwrite)
{
    if (pConflicts)
        pConflicts->clear();
    if (!Open())
        return done(false), UPDATE_FAILED;
    if (after.nId < 0 || after.nId != before.nId)
        return done(true), UPDATE_GONE;
    // BEGIN IMMEDIATE is sent as a statement because db.transaction() sends a plain BEGIN, which
    // takes the write lock only at the first write.
    QSqlDatabase db = QSqlDatabase::database(m_strConnection, false);
    QSqlQuery q(db);
    // The write lock first: nobody changes the row between reading and writing it.
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        logError("begin an update", q.lastError());
        return done(false), UPDATE_FAILED;
    }
    // Ends the transaction on each way out that stores nothing, so the write lock does not stay
    // behind. That includes success with nothing to change; only UPDATE_FAILED is passed to done()
    // as a failure.
    auto rollback = [&](int result) {
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        done(result != UPDATE_FAILED);
        return result;
    };
    ContactRecord now;
    q.prepare(QStringLiteral("SELECT %1 FROM contacts WHERE id = :id").arg(QLatin1String(COLUMNS)));
    q.bindValue(QStringLiteral(":id"), after.nId);
    if (!q.exec()) {
        logError("read a contact to update", q.lastError());
        return rollback(UPDATE_FAILED);
    }
    if (!q.next()) {
        if (q.lastError().isValid()) {
            logError("read a contact to update", q.lastError());
            return rollback(UPDATE_FAILED);
        }
        HOST_LOG(Search, Warning, "ContactDirectory: contact %lld is gone; not updated",
                 static_cast<long long>(after.nId));
        return rollback(UPDATE_GONE);
    }
    now = readRecord(q);
    // The row is copied into now before this, as finish() gives it up. The query object is then
    // free for the UPDATE.
    q.finish();
    QStringList set, conflicts;
    QVariantList values;
    for (const Column& c : UPDATE_COLUMNS) {
        const QVariant was = c.value(before), want = c.value(after), stored = c.value(now);
        if (sameValue(was, want))
            continue; // not changed here: whatever is stored stays
        // With mobile "1" before and "2" after, a stored "1" is simply replaced and a stored "2"
        // already has the wanted value. A stored "3" is someone else's change and counts as a
        // conflict.
        if (!sameValue(stored, was) && !sameValue(stored, want))
            conflicts << QString::fromLatin1(c.name);
        set << QStringLiteral("%1 = ?").arg(QLatin1String(c.name));
        values << want;
        // The sort key must change together with the name, or the contact would stay at its old
        // place in the list.
        if (qstrcmp(c.name, "name") == 0) {
            set << QStringLiteral("sort_key = ?");
            values << text(ContactDirectory_SortKey(after.strName));
        }
    }
    if (!conflicts.isEmpty() && !bOverwrite) {
        HOST_LOG(Search, Warning, "ContactDirectory: contact %lld changed meanwhile (%s); not updated",
                 static_cast<long long>(after.nId), conflicts.join(QLatin1Char(',')).toUtf8().constData());
        if (pConflicts)
            *pConflicts = conflicts;
        return rollback(UPDATE_CONFLICT);
    }
    // No field was changed here, so nothing is written, and the revision stays where it is and
    // keeps the caches valid.
    if (set.isEmpty())
        return rollback(UPDATE_OK);
    q.prepare(QStringLiteral("UPDATE contacts SET %1 WHERE id = ?").arg(set.join(QStringLiteral(", "))));
    // The placeholders are filled by position: values must have the order of set, sort_key
    // directly after name, and the id comes last for the WHERE.
    for (const QVariant& v : values)
        q.addBindValue(v);
    q.addBindValue(after.nId);
    if (!q.exec()) {
        logError("update a contact", q.lastError());
        return rollback(UPDATE_FAILED);
    }
    pruneChangeLog(db);
    // A commit that fails as busy leaves the transaction open, hence the rollback after it.
    if (!QSqlQuery(db).exec(QStringLiteral("COMMIT"))) {
        logError("commit an update", db.lastError());
        return rollback(UPDATE_FAILED);
    }
    ++s_revision;
    done(true);
    return UPDATE_OK;
}

// Removes the contacts in one transaction; a database error undoes all of it. An id that does not
// exist does not stop the others from being removed, but makes the result false. done() then still
// gets true, which tells this case from a failure.
bool CContactDirectory::Remove(const QList<qint64>& ids)
{
    if (!Open())
        return done(false);
    if (ids.isEmpty())
        return done(true);
    QSqlDatabase db = QSqlDatabase::database(m_strConnection, false);
    if (!db.transaction()) {
        logError("begin removing", db.lastError());
        return done(false);
    }
    QSqlQuery q(db);
    q.prepare(QStringLiteral("DELETE FROM contacts WHERE id = :id"));
    bool bAll = true;
    for (qint64 id : ids) {
        q.bindValue(QStringLiteral(":id"), id);
        if (!q.exec()) {
            logError("remove contacts", q.lastError());
            db.rollback();
            return done(false);
        }
        // An id listed twice ends up here as well: the second DELETE finds no row.
        if (q.numRowsAffected() != 1) {
            HOST_LOG(Search, Warning, "ContactDirectory: no contact %lld to remove", static_cast<long long>(id));
            bAll = false;
        }
    }
    pruneChangeLog(db);
    if (!db.commit()) {
        logError("commit removed contacts", db.lastError());
        db.rollback();
        return done(false);
    }
    ++s_revision;
    done(true);
    return bAll;
}
