#include "host/SuperSearch.h"

#include "host/AppLog.h"
#include "host/ConfigParser.h"
#include "host/ContactDirectory.h"
#include "host/HostPaths.h"
#include "host/SuperSearchIndex.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace {
const int LOG_MODULE = 4;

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
        if (!ensureIndex(r)) {
            // Opened again next time: the file may be mended or replaced meanwhile.
            closeDb();
            out.bFailed = true;
            return out;
        }
        if (!r.bAnswer)
            return out;
        const QString key = QString::fromUtf8(r.strKey.c_str());
        const CSuperSearchIndex::Page page = m_index.Search(key, r.nStart, r.nCount, useRank(r.vecCalls));
        out.nTotal = page.nTotal;
        if (page.ids.empty())
            return out;
        readPage(page, key, out);
        return out;
    }

private:
    // Contacts by the calls made to their numbers: each call counts, the newer the more. Kept
    // while the calls and the index stay the same (every key of a search asks for it).
    const QHash<qint64, int>& useRank(const std::vector<std::string>& calls)
    {
        if (m_bRankKnown && m_nRankDataVersion == m_nDataVersion && m_strRankRegion == m_forms.Region() && m_vecRankCalls == calls)
            return m_rank;
        m_rank = computeRank(calls);
        m_vecRankCalls = calls;
        m_nRankDataVersion = m_nDataVersion;
        m_strRankRegion = m_forms.Region();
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
        {
            // The handle lives in its own scope because Qt wants no QSqlDatabase copy left when
            // removeDatabase() is called. The false argument keeps database() from opening the
            // connection just to close it.
            QSqlDatabase db = QSqlDatabase::database(m_strConnection, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_strConnection);
        m_bOpen = false;
        m_bIndexed = false;
        m_strPath.clear();
    }

    bool fail(const char* what, const QSqlError& err)
    {
        app_log(LOG_MODULE, 3, "SuperSearch %s: %s", what, err.text().toUtf8().constData());
        // Forgets the index, so a later search builds it again instead of trusting old contents.
        m_bIndexed = false;
        return false;
    }

    bool ensureIndex(const Request& r)
    {
        if (!QFileInfo::exists(r.strDbPath)) {
            app_log(LOG_MODULE, 3, "SuperSearch: no directory at %s", r.strDbPath.toUtf8().constData());
            closeDb();
            return false;
        }
        if (m_bOpen && m_strPath != r.strDbPath)
            closeDb();
        if (!m_bOpen) {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_strConnection);
            db.setDatabaseName(r.strDbPath);
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=2000"));
            m_bOpen = true;
            m_strPath = r.strDbPath;
            if (!db.open())
                return fail("open", db.lastError());
        }
        QSqlDatabase db = QSqlDatabase::database(m_strConnection, false);
        QSqlQuery q(db);
        // data_version moves whenever another connection (of any process) commits a change.
        if (!q.exec(QStringLiteral("PRAGMA data_version")) || !q.next())
            return fail("read the data version", q.lastError());
        const qint64 version = q.value(0).toLongLong();
        q.finish();
        if (m_bIndexed && version == m_nDataVersion && r.strRegion == m_forms.Region())
            return true;
        if (!q.exec(QStringLiteral("SELECT id, name, office, mobile, other FROM contacts ORDER BY sort_key, name, id")))
            return fail("read the directory", q.lastError());
        std::vector<SuperSearchEntry> entries;
        while (q.next()) {
            SuperSearchEntry e;
            e.nId = q.value(0).toLongLong();
            e.strName = q.value(1).toString();
            for (int c = 2; c <= 4; ++c) {
                const QString n = q.value(c).toString();
                if (!n.isEmpty())
                    e.listNumbers << n;
            }
            entries.push_back(std::move(e));
        }
        if (q.lastError().isValid())
            return fail("read the directory", q.lastError());
        m_keypad = CKeypadMap();
        for (const QString& ime : r.listImePaths)
            if (m_keypad.AddImeFile(ime))
                break;
        m_forms = CNumberForms(r.strRegion);
        m_index.Build(entries, m_keypad, m_forms);

        m_nDataVersion = version;
        m_bIndexed = true;
        app_log(LOG_MODULE, 6, "SuperSearch: %d contacts indexed", m_index.Size());
        return true;
    }

    void readPage(const CSuperSearchIndex::Page& page, const QString& key, SuperSearchListData& out)
    {
        QStringList marks;
        for (size_t i = 0; i < page.ids.size(); ++i)
            marks << QStringLiteral("?");
        QSqlQuery q(QSqlDatabase::database(m_strConnection, false));
        q.prepare(QStringLiteral("SELECT id, name, office, mobile, other, photo, presence FROM contacts WHERE id IN (%1)")
                      .arg(marks.join(QLatin1Char(','))));
        for (qint64 id : page.ids)
            q.addBindValue(id);
        if (!q.exec()) {
            app_log(LOG_MODULE, 3, "SuperSearch read a page: %s", q.lastError().text().toUtf8().constData());
            return;
        }
        struct Row {
            QString name, numbers[3], photo;
            int presence = _PRESENCE_TYPE_UNKNOWN;
        };
        QHash<qint64, Row> rows;
        while (q.next()) {
            Row row;
            row.name = q.value(1).toString();
            for (int c = 0; c < 3; ++c)
                row.numbers[c] = q.value(2 + c).toString();
            row.photo = q.value(5).toString();
            row.presence = q.value(6).toInt();
            rows.insert(q.value(0).toLongLong(), row);
        }
        static const char* const NUMBER_NAMES[] = {"Office", "Mobile", "Other"};
        const CNumberForms::Forms numberKey = m_forms.Key(key);
        for (size_t i = 0; i < page.ids.size(); ++i) {
            const auto it = rows.constFind(page.ids[i]);
            if (it == rows.constEnd())
                continue; // removed meanwhile
            int pick = -1;
            if (page.matches[i] == SSM_NUMBER) {
                for (int c = 0; c < 3 && pick < 0; ++c)
                    if (!it->numbers[c].isEmpty() && CNumberForms::Holds(m_forms.Number(it->numbers[c]), numberKey))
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
                    for (const auto& span : m_forms.Spans(it->numbers[pick], numberKey))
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
            out.listItems.push_back(item);
        }
    }

    QString m_strConnection;
    QString m_strPath;
    bool m_bOpen = false;
    bool m_bIndexed = false;
    qint64 m_nDataVersion = -1;
    CSuperSearchIndex m_index;
    QHash<qint64, int> m_rank;
    std::vector<std::string> m_vecRankCalls;
    qint64 m_nRankDataVersion = -1;
    std::string m_strRankRegion;
    bool m_bRankKnown = false;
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

    // Keeps at most one waiting request per callback. A request that Loop has already taken is no
    // longer in the queue, so it still runs and delivers its answer.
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
        // The thread starts with the first request, and again with the first one after Stop(). It
        // waits for the mutex until this method returns.
        if (!m_thread.joinable()) {
            m_bStop = false;
            m_thread = std::thread([this]() { Loop(); });
            if (!m_bPostRoutine) {
                m_bPostRoutine = true;
                // Stops the worker when the application object is destroyed, rather than at the
                // later destruction of statics.
                qAddPostRoutine([]() { CSuperSearchWorker::Instance().Stop(); });
            }
        }
        m_cv.notify_all();
    }

    bool WaitIdle(int nTimeoutMs)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // The busy flag is needed because a running request has already left the queue. True means
        // that its answer was handed over, not that the callback has run.
        return m_idle.wait_for(lock, std::chrono::milliseconds(nTimeoutMs), [this]() { return m_queue.empty() && !m_bBusy; });
    }

    void Stop()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_bStop = true;
            m_queue.clear();
            m_cv.notify_all();
        }
        // Joined without the lock, since Loop needs the mutex to finish. A running search
        // completes and delivers first; waiting ones were dropped without an answer.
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
        for (;;) {
            m_cv.wait(lock, [this]() { return m_bStop || !m_queue.empty(); });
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
        m_bBusy = false;
        m_idle.notify_all();
    }

    std::mutex m_mutex;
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
        app_log(LOG_MODULE, 3, "SuperSearch_SearchUnion: bad request [%s] [%d] [%d]", key.c_str(), nStart, nCount);
        return false;
    }
    if (handler())
        return handler()(key, nStart, nCount, callback);
    if (!QCoreApplication::instance()) {
        app_log(LOG_MODULE, 3, "SuperSearch_SearchUnion: no application");
        return false;
    }
    Request r = request();
    r.strKey = key;
    r.nStart = nStart;
    r.nCount = nCount;
    r.nCallbackId = callback->GetCallbackId();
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

bool SuperSearch_WaitIdle(int nTimeoutMs)
{
    return CSuperSearchWorker::Instance().WaitIdle(nTimeoutMs);
}
