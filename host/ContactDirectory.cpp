/*
 * Keeps the contacts in an SQLite file and serves them in sorted pages, by group or by id. The
 * file is opened on first use, and the outcome of that attempt holds until Reopen. Writers store a
 * sort key made from the folded name, so the database can order contacts through an index, and
 * they raise a shared revision once their change is stored. List remembers the sort positions of
 * page edges to start the next page nearby, and CacheFresh drops these and the count when the
 * revision or SQLite's data version has moved.
 */
#include "host/ContactDirectory.h"

#include "host/AppLog.h"
#include "host/HostPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <atomic>

// Holds the prepared queries that outlive a single call. The application object owns them, Reopen
// deletes them before it closes the connection, and CacheFresh makes a new set when there is none.
class CContactDirectory::ListQueries : public QObject
{
public:
    using QObject::QObject;
    // Keyed by the complete SQL text, so a different direction or comparison gets its own prepared
    // query.
    QHash<QString, QSqlQuery> queries;
    QSqlQuery dataVersion;
};

namespace {
const int LOG_MODULE = 4;
// Counts changes made through this process. Opening and Reopen raise it too, since another file
// may lie behind the directory afterwards.
std::atomic<quint64> s_revision{1};

const char* const CONNECTION = "ContactDirectory";

// Every statement tolerates what already exists, because Open also runs them over a file with an
// older schema. The indexes have the columns of the ORDER BY clauses in the same order; without
// that, each page would need a sort of the whole table.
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

// readRecord takes these columns by position, 0 to 8, and List appends sort_key as column 9. A
// column added or moved here has to be matched in both.
const char* const COLUMNS = "id, name, office, mobile, other, photo, presence, grp, ringtone";
// The id at the end makes the order total: contacts with equal names keep a fixed place, and an
// edge names exactly one row.
const char* const ORDER = " ORDER BY sort_key, name, id";
const char* const ORDER_DESC = " ORDER BY sort_key DESC, name DESC, id DESC";

// Sort keys of names without a letter (a bare number, or nothing) start with the last code point,
// so that such contacts come after every named one, whatever the script.
const QChar NUMBER_ONLY_MARK[2] = {QChar(0xDBFF), QChar(0xDFFF)}; // U+10FFFF

bool hasLetter(const QString& s)
{
    for (int i = 0; i < s.size(); ++i) {
        uint c = s.at(i).unicode();
        // Letters outside the basic plane take two QChars and are only recognised as letters once
        // joined.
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
    app_log(LOG_MODULE, 3, "ContactDirectory %s: %s", what, err.text().toUtf8().constData());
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

// Fills every placeholder but the id, which only Update uses. The sort key and the group path are
// derived here, so a stored key belongs to the stored name, whichever writer is used.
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

// Some letters, such as ø and ł, have no decomposition into a base letter and a mark, so dropping
// marks would not bring them to o and l. Capitals may map to small letters here because the caller
// folds the case anyway.
QString plainFold(QChar c)
{
    switch (c.unicode()) {
    case 0x00DF: return QStringLiteral("ss"); // ß
    case 0x1E9E: return QStringLiteral("ss"); // ẞ
    case 0x00E6: case 0x00C6: return QStringLiteral("ae");
    case 0x0153: case 0x0152: return QStringLiteral("oe");
    case 0x00F8: case 0x00D8: return QStringLiteral("o");
    case 0x0142: case 0x0141: return QStringLiteral("l");
    case 0x0111: case 0x0110: return QStringLiteral("d");
    case 0x0131: return QStringLiteral("i");
    case 0x0451: case 0x0401: return QString(QChar(0x0435)); // ё -> е
    default: return QString(c);
    }
}
}

// Makes texts comparable without regard to case and accents: special letters are replaced, the
// rest is decomposed, marks are dropped and the case is folded. "Łódź" becomes "lódź" by
// replacement and "lodz" at the end.
QString ContactDirectory_FoldText(const QString& text)
{
    QString expanded;
    expanded.reserve(text.size());
    for (QChar c : text)
        expanded += plainFold(c);
    // The compatibility decomposition separates accents from their letters, which lets the loop
    // below drop them as characters of their own.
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

// "Müller" gives "muller"; "500" gives the mark followed by "500", and an empty name the mark
// alone. If this result changes for existing names, stored keys no longer match and need to be
// made again, as rekey does.
QString ContactDirectory_SortKey(const QString& name)
{
    const QString folded = ContactDirectory_FoldText(name);
    return hasLetter(folded) ? folded : QString(NUMBER_ONLY_MARK, 2) + folded;
}

// Brings a group path to one spelling, so that equal groups compare equal in SQL: " Work /
// Berlin//" becomes "Work/Berlin". A path of blanks and slashes becomes empty, which stands for no
// group. Case is kept.
QString ContactDirectory_NormalGroup(const QString& group)
{
    QStringList parts;
    for (const QString& p : group.split(QLatin1Char('/'))) {
        const QString t = p.trimmed();
        if (!t.isEmpty())
            parts << t;
    }
    return parts.join(QLatin1Char('/'));
}

// Calling Open each time costs a flag test after the first attempt, and it opens the directory
// again after Reopen. The instance is returned even if opening failed; its methods then report
// failure or give empty results.
CContactDirectory& CContactDirectory::GetInstance()
{
    static CContactDirectory s_instance;
    s_instance.Open();
    return s_instance;
}

quint64 CContactDirectory::Revision()
{
    return s_revision.load();
}

void CContactDirectory::Reopen()
{
    // Prepared queries go before their connection does.
    delete m_pListQueries.data();
    if (!m_strConnection.isEmpty()) {
        {
            // The handle lives in a block of its own because removeDatabase expects that no
            // QSqlDatabase copy of the connection is left.
            QSqlDatabase db = QSqlDatabase::database(m_strConnection, false);
            if (db.isOpen())
                db.close();
        }
        QSqlDatabase::removeDatabase(m_strConnection);
    }
    m_strConnection.clear();
    m_strPath.clear();
    // Lets the next Open try again, also after a failed attempt, and resolve the path under the
    // current host root.
    m_bTried = false;
    m_bValid = false;
    ++s_revision;
}

QString CContactDirectory::FilePath() const
{
    // Once an attempt was made this is the path it used, even if the host root has changed since.
    return m_strPath.isEmpty() ? Host_ResolvePath(DevicePath()) : m_strPath;
}

namespace {
// Makes the sort keys again from the names and writes only those that differ. It opens no
// transaction of its own: Open calls it inside one and rolls back when it returns false.
bool rekey(QSqlDatabase& db)
{
    QSqlQuery read(db);
    read.setForwardOnly(true);
    if (!read.exec(QStringLiteral("SELECT id, name, sort_key FROM contacts"))) {
        logError("read the sort keys", read.lastError());
        return false;
    }
    // Changes are collected first and written after the read has finished, so the table is not
    // altered under a running SELECT.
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
        app_log(LOG_MODULE, 6, "ContactDirectory: %d sort keys made again", int(changed.size()));
    return true;
}
}

bool CContactDirectory::IsValid() const
{
    return Open();
}

// Attempts the opening once and remembers the outcome, so a missing driver or a damaged file is
// not tried and logged again on every call. A schema older than SchemaVersion is brought up to
// date here, and a newer one is refused.
bool CContactDirectory::Open() const
{
    if (m_bTried)
        return m_bValid;
    m_bTried = true;
    m_bValid = false;
    m_strPath = Host_ResolvePath(DevicePath());
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) {
        app_log(LOG_MODULE, 3, "ContactDirectory: the SQLite driver is missing");
        return false;
    }
    if (!QDir().mkpath(QFileInfo(m_strPath).absolutePath())) {
        app_log(LOG_MODULE, 3, "ContactDirectory: cannot make the folder of %s", m_strPath.toUtf8().constData());
        return false;
    }
    m_strConnection = QString::fromLatin1(CONNECTION);
    // A connection registered under this name is used again; adding the name a second time would
    // replace it.
    QSqlDatabase db = QSqlDatabase::contains(m_strConnection) ? QSqlDatabase::database(m_strConnection, false)
                                                              : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_strConnection);
    db.setDatabaseName(m_strPath);
    // Waits up to two seconds for a lock held by another connection before a statement fails as
    // busy.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
    if (!db.open()) {
        logError("open", db.lastError());
        return false;
    }
    QSqlQuery q(db);
    // A file that is not a database (or a damaged one) fails here; it is left as it is.
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) {
        logError("read the schema version", q.lastError());
        db.close();
        return false;
    }
    const int version = q.value(0).toInt();
    // Ends the read of the version, so that no statement is still active when the schema is
    // changed.
    q.finish();
    if (version > SchemaVersion()) {
        app_log(LOG_MODULE, 3, "ContactDirectory: schema version %d is newer than %d; not used", version, SchemaVersion());
        db.close();
        return false;
    }
    // A file just created reports version 0 and takes the same path as an old one.
    if (version < SchemaVersion()) {
        // Tables, sort keys and version number are committed together. If any step fails, the old
        // version number stays and the next attempt does all of it again.
        if (!db.transaction()) {
            logError("begin the schema", db.lastError());
            db.close();
            return false;
        }
        for (const char* stmt : SCHEMA) {
            if (!q.exec(QString::fromLatin1(stmt))) {
                logError("make the schema", q.lastError());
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
            db.rollback();
            db.close();
            return false;
        }
        app_log(LOG_MODULE, 6, "ContactDirectory: schema %d made in %s", SchemaVersion(), m_strPath.toUtf8().constData());
    }
    m_bValid = true;
    ++s_revision;
    return true;
}

// The count and the sort keys at page edges hold while nothing changed: no change through this
// process (the revision) and none by another connection (SQLite's data version).
bool CContactDirectory::CacheFresh() const
{
    // List relies on this step as well: it takes its prepared queries from the object made here.
    if (!m_pListQueries)
        m_pListQueries = new ListQueries(QCoreApplication::instance());
    QSqlQuery& q = m_pListQueries->dataVersion;
    // isValid only tells whether the query stands on a row, which is also false after finish. The
    // empty query text is what shows that it was not prepared yet.
    if (!q.isValid() && q.lastQuery().isEmpty()) {
        q = QSqlQuery(QSqlDatabase::database(m_strConnection, false));
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("PRAGMA data_version"));
    }
    // Stays -1 when the version cannot be read, and the cache then counts as stale.
    qint64 dataVersion = -1;
    // SQLite changes this number for commits of other connections, not for its own, which is why
    // the revision is needed beside it. Numbers compare only within one connection; Reopen raises
    // the revision, so one from an earlier connection is not taken for a match.
    if (q.exec() && q.next())
        dataVersion = q.value(0).toLongLong();
    q.finish();
    const quint64 revision = s_revision.load();
    if (dataVersion >= 0 && revision == m_nCacheRevision && dataVersion == m_nCacheDataVersion)
        return true;
    m_nCacheRevision = revision;
    m_nCacheDataVersion = dataVersion;
    m_nCount = -1;
    m_mapEdges.clear();
    return false;
}

int CContactDirectory::Count() const
{
    if (!Open())
        return 0;
    // A stale cache has just had its count set to -1, so the table is counted again. A failed
    // count returns 0 but is not remembered.
    if (CacheFresh() && m_nCount >= 0)
        return m_nCount;
    QSqlQuery q(QSqlDatabase::database(m_strConnection, false));
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM contacts")) || !q.next()) {
        logError("count", q.lastError());
        return 0;
    }
    m_nCount = q.value(0).toInt();
    return m_nCount;
}

// A page is read from the nearest place whose sort position is known (a row at the edge of a
// page read before), the start or the end of the directory: turning a page skips one row instead
// of walking the index from the first contact, whatever the size.
QList<ContactRecord> CContactDirectory::List(int nStart, int nCount) const
{
    QList<ContactRecord> out;
    if (nStart < 0 || nCount <= 0 || !Open())
        return out;
    // The result does not matter here. The call drops outdated edges before they are looked up and
    // makes sure the store of prepared queries exists.
    CacheFresh();
    const int last = nStart + nCount - 1;
    enum { FROM_START, FROM_END, AFTER, BEFORE } from = FROM_START;
    // The number of rows to step over before the page, which is the cost compared below. It begins
    // with the way from the first contact.
    qint64 skip = nStart;
    const SortEdge* edge = nullptr;
    // upperBound finds the first edge beyond nStart, so the one before it is the nearest at or
    // below. After a page of rows 0 to 9, List(10, 10) finds the edge at 9 with a distance of 1
    // and reads on from there.
    auto below = m_mapEdges.upperBound(nStart);
    if (below != m_mapEdges.constBegin()) {
        --below;
        if (nStart - below.key() < skip) {
            from = AFTER;
            skip = nStart - below.key();
            edge = &below.value();
        }
    }
    // The same for reading backwards from an edge at or behind the last row. With only 50 and 59
    // known, List(40, 10) ends at 49, one row before the edge at 50, and reads down from there.
    auto above = m_mapEdges.lowerBound(last);
    if (above != m_mapEdges.constEnd() && above.key() - last < skip) {
        from = BEFORE;
        skip = above.key() - last;
        edge = &above.value();
    }
    // The end needs the count; it is worth it only far from everything known.
    if (skip > 2 * nCount) {
        // With 1000 contacts and no edges known, List(990, 10) would skip 990 rows from the start
        // but none from the end.
        const int total = Count();
        if (total - 1 - last < skip) {
            from = FROM_END;
            skip = qMax(0, total - 1 - last);
        }
    }
    // The row comparison uses the columns of the sort order, so SQLite can go straight to the edge
    // in the index.
    const QString where = QStringLiteral(" WHERE (sort_key, name, id) %1 (:key, :name, :id)");
    QString sql = QStringLiteral("SELECT %1, sort_key FROM contacts").arg(QLatin1String(COLUMNS));
    const bool reverse = from == FROM_END || from == BEFORE;
    int limit = nCount;
    if (from == AFTER)
        sql += where.arg(skip == 0 ? QStringLiteral(">=") : QStringLiteral(">"));
    else if (from == BEFORE)
        sql += where.arg(skip == 0 ? QStringLiteral("<=") : QStringLiteral("<"));
    // The strict comparison already leaves out the edge row itself, so one row less is skipped. At
    // distance 0 the edge belongs to the page, and the comparison includes it.
    if (from == AFTER || from == BEFORE)
        skip = qMax<qint64>(0, skip - 1);
    // A page that reaches past the end must be cut when it is read backwards. With 995 contacts,
    // List(990, 10) wants only 994 to 990; a limit of 10 would also return 989 to 985 and shift
    // every position.
    if (from == FROM_END && Count() <= last)
        limit = qMax(0, Count() - nStart);
    if (limit <= 0)
        return out;
    sql += QLatin1String(reverse ? ORDER_DESC : ORDER) + QStringLiteral(" LIMIT :count OFFSET :skip");
    // The few forms of the page query are prepared once per connection.
    QHash<QString, QSqlQuery>& queries = m_pListQueries->queries;
    auto found = queries.find(sql);
    if (found == queries.end()) {
        QSqlQuery prepared(QSqlDatabase::database(m_strConnection, false));
        prepared.setForwardOnly(true);
        if (!prepared.prepare(sql)) {
            logError("prepare a page", prepared.lastError());
            return out;
        }
        found = queries.insert(sql, prepared);
    }
    QSqlQuery& q = found.value();
    if (edge) {
        q.bindValue(QStringLiteral(":key"), edge->strKey);
        q.bindValue(QStringLiteral(":name"), edge->strName);
        q.bindValue(QStringLiteral(":id"), edge->nId);
    }
    q.bindValue(QStringLiteral(":count"), limit);
    q.bindValue(QStringLiteral(":skip"), skip);
    if (!q.exec()) {
        logError("list", q.lastError());
        return out;
    }
    QList<SortEdge> keys;
    while (q.next()) {
        out << readRecord(q);
        keys << SortEdge{q.value(9).toString(), out.last().strName, out.last().nId};
    }
    // Resets the cached statement, which would otherwise keep its read of the database open.
    q.finish();
    // Rows read backwards arrive last first. The keys are turned round with them, so that the
    // first key belongs to nStart.
    if (reverse) {
        std::reverse(out.begin(), out.end());
        std::reverse(keys.begin(), keys.end());
    }
    if (!keys.isEmpty()) {
        // A few hundred places are plenty for paging back and forth; then start over.
        if (m_mapEdges.size() > 512)
            m_mapEdges.clear();
        // Both ends are remembered, since the next page may lie on either side. The far position
        // comes from the rows received: 5 rows from 990 give the edges 990 and 994.
        m_mapEdges.insert(nStart, keys.first());
        m_mapEdges.insert(nStart + keys.size() - 1, keys.last());
    }
    return out;
}

// Matches the exact path: "Work" does not include contacts in "Work/Berlin", and an empty group
// lists the contacts without one. text() matters here, as a comparison with NULL would match
// nothing.
QList<ContactRecord> CContactDirectory::ListGroup(const QString& strGroup) const
{
    QList<ContactRecord> out;
    if (!Open())
        return out;
    QSqlQuery q(QSqlDatabase::database(m_strConnection, false));
    q.prepare(QStringLiteral("SELECT %1 FROM contacts WHERE grp = :grp%2").arg(QLatin1String(COLUMNS), QLatin1String(ORDER)));
    q.bindValue(QStringLiteral(":grp"), text(ContactDirectory_NormalGroup(strGroup)));
    if (!q.exec()) {
        logError("list a group", q.lastError());
        return out;
    }
    while (q.next())
        out << readRecord(q);
    return out;
}

// Joins the groups that contacts use with those added on their own, then adds each parent path:
// "Work/Berlin" alone yields "Work" and "Work/Berlin".
QStringList CContactDirectory::Groups() const
{
    if (!Open())
        return {};
    QSqlQuery q(QSqlDatabase::database(m_strConnection, false));
    if (!q.exec(QStringLiteral("SELECT DISTINCT grp FROM contacts WHERE grp <> '' UNION SELECT path FROM groups"))) {
        logError("list the groups", q.lastError());
        return {};
    }
    QSet<QString> all;
    while (q.next()) {
        const QStringList parts = ContactDirectory_NormalGroup(q.value(0).toString()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
        for (int i = 1; i <= parts.size(); ++i)
            all.insert(parts.mid(0, i).join(QLatin1Char('/')));
    }
    QStringList out(all.begin(), all.end());
    std::sort(out.begin(), out.end(), [](const QString& a, const QString& b) {
        const QString fa = ContactDirectory_FoldText(a), fb = ContactDirectory_FoldText(b);
        // Paths that fold alike, such as "work" and "Work", are ordered by their raw text, so the
        // result does not depend on the set's order.
        return fa != fb ? fa < fb : a < b;
    });
    return out;
}

// False means either a failed read or no such contact; rec is left untouched in both cases.
bool CContactDirectory::Get(qint64 nId, ContactRecord& rec) const
{
    if (!Open())
        return false;
    QSqlQuery q(QSqlDatabase::database(m_strConnection, false));
    q.prepare(QStringLiteral("SELECT %1 FROM contacts WHERE id = :id").arg(QLatin1String(COLUMNS)));
    q.bindValue(QStringLiteral(":id"), nId);
    if (!q.exec()) {
        logError("read a contact", q.lastError());
        return false;
    }
    if (!q.next())
        return false;
    rec = readRecord(q);
    return true;
}

// The id in rec is ignored and the new one returned, or -1 on failure. AUTOINCREMENT does not hand
// out the id of a removed contact again, so an old id cannot come to mean someone else.
qint64 CContactDirectory::Add(const ContactRecord& rec)
{
    if (!Open())
        return -1;
    QSqlQuery q(QSqlDatabase::database(m_strConnection, false));
    q.prepare(QStringLiteral("INSERT INTO contacts (name, sort_key, office, mobile, other, photo, presence, grp, ringtone)"
                             " VALUES (:name, :sort_key, :office, :mobile, :other, :photo, :presence, :grp, :ringtone)"));
    bindRecord(q, rec);
    if (!q.exec()) {
        logError("add a contact", q.lastError());
        return -1;
    }
    ++s_revision;
    return q.lastInsertId().toLongLong();
}

// Adds all records or none, and raises the revision once for the batch. Returns the number added,
// or -1 after a rollback.
int CContactDirectory::AddMany(const QList<ContactRecord>& records)
{
    if (!Open())
        return -1;
    QSqlDatabase db = QSqlDatabase::database(m_strConnection, false);
    if (!db.transaction()) {
        logError("begin adding", db.lastError());
        return -1;
    }
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO contacts (name, sort_key, office, mobile, other, photo, presence, grp, ringtone)"
                             " VALUES (:name, :sort_key, :office, :mobile, :other, :photo, :presence, :grp, :ringtone)"));
    for (const ContactRecord& r : records) {
        bindRecord(q, r);
        if (!q.exec()) {
            logError("add contacts", q.lastError());
            db.rollback();
            return -1;
        }
    }
    if (!db.commit()) {
        logError("commit added contacts", db.lastError());
        db.rollback();
        return -1;
    }
    ++s_revision;
    return records.size();
}

bool CContactDirectory::AddGroup(const QString& strGroup)
{
    const QString path = ContactDirectory_NormalGroup(strGroup);
    if (path.isEmpty() || !Open())
        return false;
    QSqlQuery q(QSqlDatabase::database(m_strConnection, false));
    // A group that is already there counts as success. Only the full path is stored; Groups
    // derives the parents.
    q.prepare(QStringLiteral("INSERT OR IGNORE INTO groups (path) VALUES (:path)"));
    q.bindValue(QStringLiteral(":path"), path);
    if (!q.exec()) {
        logError("add a group", q.lastError());
        return false;
    }
    ++s_revision;
    return true;
}

// Overwrites every column, so rec has to be complete, for instance read with Get and then changed.
// A field left empty empties the stored one.
bool CContactDirectory::Update(const ContactRecord& rec)
{
    if (rec.nId < 0 || !Open())
        return false;
    QSqlQuery q(QSqlDatabase::database(m_strConnection, false));
    q.prepare(QStringLiteral("UPDATE contacts SET name = :name, sort_key = :sort_key, office = :office, mobile = :mobile,"
                             " other = :other, photo = :photo, presence = :presence, grp = :grp, ringtone = :ringtone"
                             " WHERE id = :id"));
    bindRecord(q, rec);
    q.bindValue(QStringLiteral(":id"), rec.nId);
    if (!q.exec()) {
        logError("update a contact", q.lastError());
        return false;
    }
    // SQLite counts a matched row even if its values stay the same, so anything but 1 means that
    // the id does not exist.
    if (q.numRowsAffected() != 1) {
        app_log(LOG_MODULE, 4, "ContactDirectory: no contact %lld to update", static_cast<long long>(rec.nId));
        return false;
    }
    ++s_revision;
    return true;
}

// A database error undoes the whole removal, but an unknown id does not: the other contacts are
// still removed and the result is false. False therefore does not mean that nothing changed.
bool CContactDirectory::Remove(const QList<qint64>& ids)
{
    if (!Open())
        return false;
    if (ids.isEmpty())
        return true;
    QSqlDatabase db = QSqlDatabase::database(m_strConnection, false);
    if (!db.transaction()) {
        logError("begin removing", db.lastError());
        return false;
    }
    QSqlQuery q(db);
    q.prepare(QStringLiteral("DELETE FROM contacts WHERE id = :id"));
    bool bAll = true;
    for (qint64 id : ids) {
        q.bindValue(QStringLiteral(":id"), id);
        if (!q.exec()) {
            logError("remove contacts", q.lastError());
            db.rollback();
            return false;
        }
        // An id listed twice ends up here on its second turn, because its row is already gone.
        if (q.numRowsAffected() != 1) {
            app_log(LOG_MODULE, 4, "ContactDirectory: no contact %lld to remove", static_cast<long long>(id));
            bAll = false;
        }
    }
    if (!db.commit()) {
        logError("commit removed contacts", db.lastError());
        db.rollback();
        return false;
    }
    ++s_revision;
    return bAll;
}
