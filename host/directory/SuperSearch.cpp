#include "SuperSearch.h"

#include "AppLog.h"
#include "ConfigParser.h"
#include "ContactDirectory.h"
#include "HostPaths.h"
#include "SuperSearchIndex.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace {

struct Request {
    std::string strKey;
    int nStart = 0;
    int nCount = 0;
    quint64 nCallbackId = 0;
    QString strDbPath;
    QStringList listImePaths;
    std::string strRegion;
    std::vector<std::string> vecCalls; // newest last; empty when the order by use is off
    bool bAnswer = true;               // false: only build the index (at start)
};

// What a page shows of each contact (name, numbers, photo, presence), kept with the index and
// changed with it: a key reads its page from memory, not from the file. By contact id, packed
// (about 60 bytes a contact): the texts in UTF-8, each ended by a zero byte, then the presence.
class CShownRows
{
public:
    struct Row {
        QString name, numbers[3], photo;
        int presence = _PRESENCE_TYPE_UNKNOWN;
    };

    void Clear()
    {
        m_at.clear();
        m_blob.clear();
        m_nGarbage = 0;
    }
    // Adds a contact; Sorted() once after the last.
    void Add(qint64 id, const QSqlQuery& q)
    {
        m_at.push_back({id, quint32(m_blob.size())});
        for (int c : {1, 2, 3, 4, 5}) {
            m_blob += q.value(c).toString().toUtf8().toStdString();
            m_blob += '\0';
        }
        const int presence = q.value(6).toInt();
        m_blob +=
            char(presence >= _PRESENCE_TYPE_ONLINE && presence <= _PRESENCE_TYPE_UNKNOWN ? presence
                                                                                         : _PRESENCE_TYPE_UNKNOWN);
    }
    // Takes over the rows of another store (of contacts not in this one).
    void Merge(CShownRows&& other)
    {
        const quint32 base = quint32(m_blob.size());
        for (const Slot& s : other.m_at)
            m_at.push_back({s.first, s.second + base});
        m_blob += other.m_blob;
        Sorted();
    }
    void Sorted()
    {
        std::stable_sort(m_at.begin(), m_at.end(), [](const Slot& a, const Slot& b) { return a.first < b.first; });
        // An id read twice (not in a file SQLite wrote): the last holds.
        auto last =
            std::unique(m_at.rbegin(), m_at.rend(), [](const Slot& a, const Slot& b) { return a.first == b.first; });
        m_at.erase(m_at.begin(), last.base());
    }
    // Takes out these contacts (changed or removed); the changed ones come back by Add and Sorted.
    void Remove(const std::vector<qint64>& ids)
    {
        std::vector<qint64> gone(ids);
        std::sort(gone.begin(), gone.end());
        const size_t before = m_blob.size();
        m_at.erase(std::remove_if(m_at.begin(), m_at.end(),
                                  [&](const Slot& s) {
                                      if (!std::binary_search(gone.begin(), gone.end(), s.first))
                                          return false;
                                      m_nGarbage += rowSize(s.second);
                                      return true;
                                  }),
                   m_at.end());
        // Mostly rows no longer shown: packed anew.
        if (m_nGarbage > before / 2 && m_nGarbage > 4096)
            compact();
    }
    bool Get(qint64 id, Row& row) const
    {
        const auto it = std::lower_bound(m_at.begin(), m_at.end(), Slot(id, 0));
        if (it == m_at.end() || it->first != id)
            return false;
        const char* p = m_blob.data() + it->second;
        QString* texts[] = {&row.name, &row.numbers[0], &row.numbers[1], &row.numbers[2], &row.photo};
        for (QString* t : texts) {
            const size_t n = std::strlen(p);
            *t = QString::fromUtf8(p, int(n));
            p += n + 1;
        }
        row.presence = *p;
        return true;
    }

private:
    using Slot = std::pair<qint64, quint32>;
    size_t rowSize(quint32 at) const
    {
        const char* p = m_blob.data() + at;
        const char* const start = p;
        for (int i = 0; i < 5; ++i)
            p += std::strlen(p) + 1;
        return size_t(p - start) + 1;
    }
    void compact()
    {
        std::string blob;
        blob.reserve(m_blob.size() - m_nGarbage);
        for (Slot& s : m_at) {
            const size_t n = rowSize(s.second);
            const quint32 at = quint32(blob.size());
            blob.append(m_blob, s.second, n);
            s.second = at;
        }
        m_blob.swap(blob);
        m_nGarbage = 0;
    }
    std::vector<Slot> m_at; // by id
    std::string m_blob;
    size_t m_nGarbage = 0;
};

// The search on one thread: its own connection, its own index, rebuilt when the file changes.
class CSearchEngine
{
public:
    explicit CSearchEngine(const QString& connection) : m_strConnection(connection) {}
    ~CSearchEngine() { closeDb(); }

    SuperSearchListData Run(const Request& r)
    {
        SuperSearchListData out;
        out.strKey = r.strKey;
        out.nStart = r.nStart;
        out.nCount = r.nCount;
        bool bEmpty = false;
        if (!ensureIndex(r, bEmpty)) {
            // Opened again next time: the file may be mended or replaced meanwhile.
            closeDb();
            out.bFailed = true;
            return out;
        }
        if (bEmpty || !r.bAnswer)
            return out;
        answer(r, out);
        return out;
    }

    // Whether the index is known to be the directory's as it is, without asking the file: the
    // same file, unchanged since data_version was last read, and quiet for a while before that
    // read. A commit writes the file, and a commit after that read sets its modification time
    // past the one kept: file times move in steps (a jiffy on ext4, a second on JFFS2, two on
    // FAT), all shorter than the quiet time. In WAL mode commits go to the -wal file instead:
    // never known so.
    bool KnownCurrent(const Request& r) const
    {
        if (!m_bOpen || !m_bIndexed || !r.bAnswer || r.strDbPath != m_strPath || r.strRegion != m_forms.Region() ||
            CContactDirectory::Revision() != m_nCheckedRevision)
            return false;
        if (m_stamp.nModifiedNs > m_nCheckedNs - QUIET_NS || ContactDirectory_FileStamp(r.strDbPath) != m_stamp)
            return false;
        return !ContactDirectory_FileStamp(r.strDbPath + QStringLiteral("-wal")).bExists;
    }

    // The answer from the index and the rows kept with it (KnownCurrent).
    SuperSearchListData Answer(const Request& r) const
    {
        SuperSearchListData out;
        out.strKey = r.strKey;
        out.nStart = r.nStart;
        out.nCount = r.nCount;
        answer(r, out);
        return out;
    }

private:
    static constexpr qint64 QUIET_NS = qint64(2500) * 1000 * 1000;

    static qint64 nowNs()
    {
        timespec ts{};
        clock_gettime(CLOCK_REALTIME, &ts);
        return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
    }

    void answer(const Request& r, SuperSearchListData& out) const
    {
        const QString key = QString::fromUtf8(r.strKey.c_str());
        const CSuperSearchIndex::Page page = m_index.Search(key, r.nStart, r.nCount, useRank(r.vecCalls));
        out.nTotal = page.nTotal;
        if (!page.ids.empty())
            readPage(page, key, out);
    }

    // Contacts by the calls made to their numbers: each call counts, the newer the more. Kept
    // while the calls and the index stay the same (every key of a search asks for it).
    const QHash<qint64, int>& useRank(const std::vector<std::string>& calls) const
    {
        if (m_bRankKnown && m_nRankGeneration == m_index.Generation() && m_vecRankCalls == calls)
            return m_rank;
        m_rank = computeRank(calls);
        m_vecRankCalls = calls;
        m_nRankGeneration = m_index.Generation();
        m_bRankKnown = true;
        return m_rank;
    }

    QHash<qint64, int> computeRank(const std::vector<std::string>& calls) const
    {
        QHash<qint64, int> rank;
        int age = 0;
        for (auto it = calls.rbegin(); it != calls.rend() && age < 200; ++it, ++age) {
            const qint64 id = m_index.IdOfNumber(QString::fromStdString(*it));
            if (id >= 0)
                rank[id] += 1000 + (200 - age);
        }
        return rank;
    }

    void closeDb()
    {
        if (!m_bOpen)
            return;
        m_pVersionQuery.reset();
        {
            QSqlDatabase db = QSqlDatabase::database(m_strConnection, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_strConnection);
        m_bOpen = false;
        m_bIndexed = false;
        m_strPath.clear();
        m_stamp = ContactFileStamp();
        m_nChangeSeq = -1;
    }

    bool fail(const char* what, const QSqlError& err)
    {
        HOST_LOG(Search, Error, "SuperSearch %s: %s", what, err.text().toUtf8().constData());
        m_bIndexed = false;
        return false;
    }

    bool openDb(const QString& path)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_strConnection);
        db.setDatabaseName(path);
        m_bOpen = true;
        m_strPath = path;
        // Read-write, though it only reads: a journal left by a writer killed mid-write is rolled
        // back by the first reader that may write, and a read-only one cannot read past it.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
        if (!db.open()) {
            const QSqlError err = db.lastError();
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=2000"));
            if (!db.open())
                return fail("open", err);
        }
        QSqlQuery q(db);
        q.exec(QStringLiteral("PRAGMA query_only = 1")); // never a change from here
        return true;
    }

    bool readDataVersion(qint64& version)
    {
        // Asked on every key: prepared once for the connection.
        if (!m_pVersionQuery) {
            m_pVersionQuery = std::make_unique<QSqlQuery>(QSqlDatabase::database(m_strConnection, false));
            if (!m_pVersionQuery->prepare(QStringLiteral("PRAGMA data_version"))) {
                const QSqlError err = m_pVersionQuery->lastError();
                m_pVersionQuery.reset();
                return fail("read the data version", err);
            }
        }
        QSqlQuery& q = *m_pVersionQuery;
        if (!q.exec() || !q.next()) {
            const QSqlError err = q.lastError();
            q.finish();
            return fail("read the data version", err);
        }
        version = q.value(0).toLongLong();
        q.finish();
        return true;
    }

    // The index of the directory's last committed state; bEmpty when there is no directory yet.
    bool ensureIndex(const Request& r, bool& bEmpty)
    {
        bEmpty = false;
        const qint64 checkedNs = nowNs();
        const quint64 revision = CContactDirectory::Revision();
        const ContactFileStamp stamp = ContactDirectory_FileStamp(r.strDbPath);
        if (!stamp.bExists) {
            // Not made yet (it is on the directory's first use): nothing there, not a failure.
            HOST_LOG(Search, Info, "SuperSearch: no directory at %s", r.strDbPath.toUtf8().constData());
            closeDb();
            bEmpty = true;
            return true;
        }
        if (m_bOpen && (m_strPath != r.strDbPath || !stamp.SameFile(m_stamp))) {
            if (m_strPath == r.strDbPath)
                HOST_LOG(Search, Info, "SuperSearch: %s was replaced; opened anew", r.strDbPath.toUtf8().constData());
            closeDb();
        }
        if (!m_bOpen && !openDb(r.strDbPath))
            return false;
        // data_version moves whenever another connection (of any process) commits a change; the
        // stamp catches a file written behind SQLite's back.
        qint64 version = 0;
        if (!readDataVersion(version))
            return false;
        if (m_bIndexed && r.strRegion != m_forms.Region())
            m_bIndexed = false; // numbers are read by another region now
        if (m_bIndexed && version == m_nDataVersion) {
            if (stamp == m_stamp) {
                m_nCheckedNs = checkedNs;
                m_nCheckedRevision = revision;
                return true;
            }
            // Changed, but not through SQLite: its page cache may hold what the file no longer
            // has. Read it through a new connection.
            HOST_LOG(Search, Info, "SuperSearch: %s changed outside SQLite; opened anew",
                     r.strDbPath.toUtf8().constData());
            closeDb();
            return ensureIndex(r, bEmpty);
        }
        QSqlDatabase db = QSqlDatabase::database(m_strConnection, false);
        // One read transaction: the rows read and the end of the change log are of one commit.
        if (!db.transaction())
            return fail("begin reading", db.lastError());
        int result = m_bIndexed ? updateIndex() : 0;
        if (result == 0)
            result = buildIndex(r) ? 1 : -1;
        db.rollback(); // it only read
        if (result < 0)
            return false;
        m_nDataVersion = version;
        m_stamp = stamp;
        m_bIndexed = true;
        m_nCheckedNs = checkedNs;
        m_nCheckedRevision = revision;
        return true;
    }

    static SuperSearchEntry readEntry(const QSqlQuery& q)
    {
        SuperSearchEntry e;
        e.nId = q.value(0).toLongLong();
        e.strName = q.value(1).toString();
        for (int c = 2; c <= 4; ++c) {
            const QString n = q.value(c).toString();
            if (!n.isEmpty())
                e.listNumbers << n;
        }
        const QString key = q.value(7).toString();
        e.strSortKey = key.isNull() ? QString(QLatin1String("")) : key;
        return e;
    }

    // The newest entry of the directory's change log, or -1 when the file has none.
    qint64 changeLogEnd(qint64* pFirst = nullptr)
    {
        QSqlQuery q(QSqlDatabase::database(m_strConnection, false));
        if (!q.exec(QStringLiteral("SELECT MIN(seq), MAX(seq), COUNT(*) FROM contact_changes")) || !q.next())
            return -1;
        if (pFirst)
            *pFirst = q.value(0).isNull() ? -1 : q.value(0).toLongLong();
        // An empty log still has its place: the next entry comes after what sqlite_sequence says.
        if (q.value(1).isNull()) {
            QSqlQuery seq(QSqlDatabase::database(m_strConnection, false));
            if (seq.exec(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = 'contact_changes'")) &&
                seq.next())
                return seq.value(0).toLongLong();
            return 0;
        }
        return q.value(1).toLongLong();
    }

    // The index updated by the rows the change log names since it was built: 1 done, 0 when
    // it has to be built anew (no log, the log cut past what was seen, many rows), -1 failed.
    int updateIndex()
    {
        if (m_nChangeSeq < 0)
            return 0;
        qint64 first = -1;
        const qint64 last = changeLogEnd(&first);
        if (last < 0 || (first > m_nChangeSeq + 1) || last < m_nChangeSeq)
            return 0;
        QSqlQuery q(QSqlDatabase::database(m_strConnection, false));
        // The entry the index ends at is still there as it was: the same log, not another
        // file's written over this one.
        q.prepare(QStringLiteral("SELECT id FROM contact_changes WHERE seq = ?"));
        q.addBindValue(m_nChangeSeq);
        if (!q.exec())
            return 0;
        const qint64 atEnd = q.next() ? q.value(0).toLongLong() : -1;
        if (atEnd != m_nChangeSeqId || (atEnd < 0 && first > 1))
            return 0;
        if (last == m_nChangeSeq)
            return 1; // another table changed (groups): the index is as it was
        q.prepare(QStringLiteral("SELECT DISTINCT id FROM contact_changes WHERE seq > ?"));
        q.addBindValue(m_nChangeSeq);
        if (!q.exec())
            return 0;
        std::vector<qint64> ids;
        while (q.next())
            ids.push_back(q.value(0).toLongLong());
        // Many rows: reading them all in order is cheaper than placing each.
        if (ids.size() > std::max<size_t>(256, size_t(m_index.Size()) / 8))
            return 0;
        std::vector<SuperSearchEntry> changed;
        CShownRows shown;
        for (size_t at = 0; at < ids.size(); at += 500) {
            QStringList marks;
            const size_t end = std::min(ids.size(), at + 500);
            for (size_t i = at; i < end; ++i)
                marks << QStringLiteral("?");
            QSqlQuery rows(QSqlDatabase::database(m_strConnection, false));
            rows.prepare(
                QStringLiteral(
                    "SELECT id, name, office, mobile, other, photo, presence, sort_key FROM contacts WHERE id IN (%1)")
                    .arg(marks.join(QLatin1Char(','))));
            for (size_t i = at; i < end; ++i)
                rows.addBindValue(ids[i]);
            if (!rows.exec())
                return fail("read changed contacts", rows.lastError()), -1;
            while (rows.next()) {
                changed.push_back(readEntry(rows));
                shown.Add(changed.back().nId, rows);
            }
            if (rows.lastError().isValid())
                return fail("read changed contacts", rows.lastError()), -1;
        }
        if (!m_index.Update(ids, std::move(changed), m_keypad))
            return 0;
        m_shown.Remove(ids);
        m_shown.Merge(std::move(shown));
        m_nChangeSeq = last;
        m_nChangeSeqId = changeLogId(last);
        HOST_LOG(Search, Debug, "SuperSearch: index updated by %d changed contacts", int(ids.size()));
        return 1;
    }

    // The contact of the log's entry seq, -1 when there is none.
    qint64 changeLogId(qint64 seq)
    {
        QSqlQuery q(QSqlDatabase::database(m_strConnection, false));
        q.prepare(QStringLiteral("SELECT id FROM contact_changes WHERE seq = ?"));
        q.addBindValue(seq);
        return q.exec() && q.next() ? q.value(0).toLongLong() : -1;
    }

    bool buildIndex(const Request& r)
    {
        m_nChangeSeq = changeLogEnd();
        m_nChangeSeqId = m_nChangeSeq >= 0 ? changeLogId(m_nChangeSeq) : -1;
        QSqlQuery q(QSqlDatabase::database(m_strConnection, false));
        if (!q.exec(QStringLiteral("SELECT id, name, office, mobile, other, photo, presence, sort_key FROM contacts "
                                   "ORDER BY sort_key, name, id")))
            return fail("read the directory", q.lastError());
        std::vector<SuperSearchEntry> entries;
        m_shown.Clear();
        while (q.next()) {
            entries.push_back(readEntry(q));
            m_shown.Add(entries.back().nId, q);
        }
        m_shown.Sorted();
        if (q.lastError().isValid())
            return fail("read the directory", q.lastError());
        m_keypad = CKeypadMap();
        for (const QString& ime : r.listImePaths)
            if (m_keypad.AddImeFile(ime))
                break;
        m_forms = CNumberForms(r.strRegion);
        m_index.Build(entries, m_keypad, m_forms);
        HOST_LOG(Search, Info, "SuperSearch: %d contacts indexed", m_index.Size());
        return true;
    }

    // The page's rows as kept with the index (of the same read of the directory).
    void readPage(const CSuperSearchIndex::Page& page, const QString& key, SuperSearchListData& out) const
    {
        static const char* const NUMBER_NAMES[] = {"Office", "Mobile", "Other"};
        // The index's forms: it has just read this key.
        const CNumberForms& forms = m_index.Forms();
        const CNumberForms::Forms numberKey = forms.Key(key);
        CShownRows::Row row;
        const CShownRows::Row* const it = &row;
        for (size_t i = 0; i < page.ids.size(); ++i) {
            if (!m_shown.Get(page.ids[i], row)) {
                HOST_LOG(Search, Error, "SuperSearch: contact %lld indexed but not kept", page.ids[i]);
                continue;
            }
            int pick = -1;
            if (page.matches[i] == SSM_NUMBER) {
                for (int c = 0; c < 3 && pick < 0; ++c)
                    if (!it->numbers[c].isEmpty() && CNumberForms::Holds(forms.Number(it->numbers[c]), numberKey))
                        pick = c;
            }
            SuperSearchItemData item;
            for (int c = 0; c < 3; ++c) {
                if (it->numbers[c].isEmpty())
                    continue;
                if (pick < 0)
                    pick = c;
                item.vecNumbers.push_back({it->numbers[c].toStdString(), NUMBER_NAMES[c]});
            }
            item.nContactId = page.ids[i];
            if (pick >= 0) {
                item.strNum = it->numbers[pick].toStdString();
                item.strNumName = NUMBER_NAMES[pick];
                if (page.matches[i] == SSM_NUMBER)
                    for (const auto& span : forms.Spans(it->numbers[pick], numberKey))
                        item.vecNumMatch.push_back({span.first, span.second});
            }
            const bool named = !it->name.trimmed().isEmpty();
            item.strName = named ? it->name.toStdString() : item.strNum;
            if (named)
                for (const auto& span : CSuperSearchIndex::NameSpans(it->name, key, page.matches[i], m_keypad))
                    item.vecNameMatch.push_back({span.first, span.second});
            else
                item.vecNameMatch = item.vecNumMatch;
            item.strPic = it->photo.toStdString();
            item.ePresence = (it->presence >= _PRESENCE_TYPE_ONLINE && it->presence <= _PRESENCE_TYPE_UNKNOWN)
                                 ? static_cast<_PRESENCE_TYPE>(it->presence)
                                 : _PRESENCE_TYPE_UNKNOWN;
            out.listItems.push_back(std::move(item));
        }
    }

    std::unique_ptr<QSqlQuery> m_pVersionQuery;
    QString m_strConnection;
    QString m_strPath;
    bool m_bOpen = false;
    bool m_bIndexed = false;
    qint64 m_nDataVersion = -1;
    ContactFileStamp m_stamp;
    qint64 m_nChangeSeq = -1;   // the change log's end the index holds, -1 for none
    qint64 m_nChangeSeqId = -1; // and the contact of that entry
    CSuperSearchIndex m_index;
    CShownRows m_shown;
    mutable QHash<qint64, int> m_rank;
    mutable std::vector<std::string> m_vecRankCalls;
    mutable quint64 m_nRankGeneration = 0;
    mutable bool m_bRankKnown = false;
    // When data_version was last read and found the index current (before the read), and the
    // directory's revision in this process then.
    qint64 m_nCheckedNs = 0;
    quint64 m_nCheckedRevision = 0;
    CKeypadMap m_keypad;
    CNumberForms m_forms;
};

class CSuperSearchWorker
{
public:
    static CSuperSearchWorker& Instance()
    {
        static CSuperSearchWorker s;
        return s;
    }
    ~CSuperSearchWorker() { Stop(); }

    void Post(Request r)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // A query the same callback has overtaken is not worth running.
        for (auto it = m_queue.begin(); it != m_queue.end();) {
            if (it->nCallbackId == r.nCallbackId)
                it = m_queue.erase(it);
            else
                ++it;
        }
        m_queue.push_back(std::move(r));
        if (!m_thread.joinable()) {
            m_bStop = false;
            m_thread = std::thread([this]() { Loop(); });
            if (!m_bPostRoutine) {
                // Stopped and joined before the application's teardown starts, and at the latest
                // when the application goes: in a post routine that runs before Qt SQL's own,
                // which drops every connection. Post routines run last registered first, so Qt
                // SQL's is registered now (it is on first use), before this one.
                m_bPostRoutine = true;
                QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"));
                QSqlDatabase::contains(QStringLiteral("SuperSearchWorker"));
                QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                                 []() { CSuperSearchWorker::Instance().Stop(); });
                qAddPostRoutine([]() { CSuperSearchWorker::Instance().Stop(); });
            }
        }
        m_cv.notify_all();
    }

    // Answers on the calling thread when the index is known current and the worker has nothing
    // to do: no hand-over to the worker and back for a key typed into a quiet directory. The
    // answer still comes through the callback later. False: post the query instead.
    bool AnswerHere(const Request& r)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (!m_pEngine || m_bBusy || !m_queue.empty() || m_bStop)
            return false;
        if (!m_pEngine->KnownCurrent(r))
            return false;
        // Busy meanwhile: the worker takes nothing posted until the answer is made.
        m_bBusy = true;
        lock.unlock();
        SuperSearchListData data = m_pEngine->Answer(r);
        lock.lock();
        m_bBusy = false;
        // The worker sleeps through an answer made here unless something waits for it.
        if (!m_queue.empty() || m_bStop)
            m_cv.notify_all();
        m_idle.notify_all();
        lock.unlock();
        NS_TA::TaskAction_Deliver(r.nCallbackId, new NS_SS::CSuperSearchCBData(std::move(data)));
        ++m_nAnsweredHere;
        return true;
    }
    int AnsweredHere() const { return m_nAnsweredHere.load(); }

    bool WaitIdle(int nTimeoutMs)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_idle.wait_for(lock, std::chrono::milliseconds(nTimeoutMs),
                               [this]() { return m_queue.empty() && !m_bBusy; });
    }

    void Stop()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_bStop = true;
            m_queue.clear();
            m_cv.notify_all();
        }
        if (m_thread.joinable())
            m_thread.join();
        // Allow a later start (another application object in the same process).
        m_bPostRoutine = false;
    }

private:
    void Loop()
    {
        CSearchEngine engine(QStringLiteral("SuperSearchWorker"));
        std::unique_lock<std::mutex> lock(m_mutex);
        m_pEngine = &engine;
        for (;;) {
            m_cv.wait(lock, [this]() { return m_bStop || (!m_queue.empty() && !m_bBusy); });
            if (m_bStop)
                break;
            Request r = std::move(m_queue.front());
            m_queue.pop_front();
            m_bBusy = true;
            lock.unlock();
            SuperSearchListData data = engine.Run(r);
            if (r.bAnswer)
                NS_TA::TaskAction_Deliver(r.nCallbackId, new NS_SS::CSuperSearchCBData(std::move(data)));
            lock.lock();
            m_bBusy = false;
            if (m_queue.empty())
                m_idle.notify_all();
        }
        // An answer being made on another thread still uses the engine.
        m_cv.wait(lock, [this]() { return !m_bBusy; });
        m_pEngine = nullptr;
        m_idle.notify_all();
    }

    std::atomic<int> m_nAnsweredHere{0};
    std::mutex m_mutex;
    // The worker's engine while it runs; used by another thread only while m_bBusy is its.
    CSearchEngine* m_pEngine = nullptr;
    std::condition_variable m_cv;
    std::condition_variable m_idle;
    std::deque<Request> m_queue;
    std::thread m_thread;
    bool m_bBusy = false;
    bool m_bStop = false;
    bool m_bPostRoutine = false;
};

SuperSearchHandler& handler()
{
    static SuperSearchHandler s;
    return s;
}

std::mutex& callsMutex()
{
    static std::mutex m;
    return m;
}

std::vector<std::string>& calls()
{
    static std::vector<std::string> s;
    return s;
}

// What every query takes along: where the directory and the IME files are, the region, the calls.
Request request()
{
    Request r;
    r.strDbPath = Host_ResolvePath(CContactDirectory::DevicePath());
    r.listImePaths << Host_ResolvePath("/config/ime/ime.txt") << Host_ResolvePath("/phone/factory/ime/ime.txt");
    r.strRegion = SuperSearch_Region();
    // On unless turned off: an absent setting reads 0, so the off switch is its own value.
    if (configParser_GetConfigString("Search/OrderByUse") != "0") {
        std::lock_guard<std::mutex> lock(callsMutex());
        r.vecCalls = calls();
    }
    return r;
}
}

bool SuperSearch_SearchUnion(const std::string& key, int nStart, int nCount, NS_TA::CTaskActionCallbackBase* callback)
{
    if (!callback || nStart < 0 || nCount < 0) {
        HOST_LOG(Search, Error, "SuperSearch_SearchUnion: bad request [%s] [%d] [%d]", key.c_str(), nStart, nCount);
        return false;
    }
    if (handler())
        return handler()(key, nStart, nCount, callback);
    if (!QCoreApplication::instance()) {
        HOST_LOG(Search, Error, "SuperSearch_SearchUnion: no application");
        return false;
    }
    Request r = request();
    r.strKey = key;
    r.nStart = nStart;
    r.nCount = nCount;
    r.nCallbackId = callback->GetCallbackId();
    if (!CSuperSearchWorker::Instance().AnswerHere(r))
        CSuperSearchWorker::Instance().Post(std::move(r));
    return true;
}

void SuperSearch_Prepare()
{
    if (handler() || !QCoreApplication::instance())
        return;
    Request r = request();
    r.bAnswer = false;
    CSuperSearchWorker::Instance().Post(std::move(r));
}

void SuperSearch_NoteCall(const std::string& number)
{
    std::lock_guard<std::mutex> lock(callsMutex());
    calls().push_back(number);
    if (calls().size() > 200)
        calls().erase(calls().begin());
}

void SuperSearch_ClearCalls()
{
    std::lock_guard<std::mutex> lock(callsMutex());
    calls().clear();
}

std::string SuperSearch_Region()
{
    const std::string region = configParser_GetConfigString("Search/Region");
    return region.empty() ? CNumberForms::DefaultRegion() : region;
}

void SuperSearch_SetHandler(SuperSearchHandler h)
{
    handler() = std::move(h);
}

int SuperSearch_AnsweredHere()
{
    return CSuperSearchWorker::Instance().AnsweredHere();
}

bool SuperSearch_WaitIdle(int nTimeoutMs)
{
    return CSuperSearchWorker::Instance().WaitIdle(nTimeoutMs);
}
