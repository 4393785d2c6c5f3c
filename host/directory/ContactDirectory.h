#pragma once
// The phone's contact directory: one SQLite database ("/config/contacts/contacts.db" under the
// host root), made on first use. Every call is on the GUI thread; the search service's worker
// keeps a connection of its own.
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QPointer>
#include <QtGlobal>

#include <functional>

class QSqlQuery;

// What tells one file from another on the disk: a file renamed over the directory's has another
// inode; one written behind SQLite's back another size or time.
struct ContactFileStamp {
    quint64 nDevice = 0, nInode = 0;
    qint64 nSize = -1, nModifiedNs = 0;
    bool bExists = false;
    bool SameFile(const ContactFileStamp& o) const
    {
        return bExists == o.bExists && nDevice == o.nDevice && nInode == o.nInode;
    }
    bool operator==(const ContactFileStamp& o) const
    {
        return SameFile(o) && nSize == o.nSize && nModifiedNs == o.nModifiedNs;
    }
    bool operator!=(const ContactFileStamp& o) const { return !(*this == o); }
};
ContactFileStamp ContactDirectory_FileStamp(const QString& realPath);

struct ContactRecord {
    qint64 nId = -1;
    QString strName;
    QString strOfficeNumber, strMobileNumber, strOtherNumber;
    QString strPhoto;  // device path of the photo, or empty
    int nPresence = 0; // _PRESENCE_TYPE value
    QString strGroup;  // group path, sub-groups separated by "/", e.g. "Friends/Climbing"; empty = none
    QString strRingtone;
};

// What a row of a contact list shows: the name, the first number (mobile, office, other) and
// the photo.
struct ContactListEntry {
    qint64 nId = -1;
    QString strName, strNumber, strPhoto;
};

class CContactDirectory
{
public:
    static CContactDirectory& GetInstance(); // opens the database on first use
    int Count() const;                       // kept until the directory changes
    // Named contacts by name, then those whose name has no letter (bare numbers). With pTotal it
    // also gives the count of all contacts (as Count()), both read at once: what a list's page
    // needs, under one lock of the file.
    QList<ContactRecord> List(int nStart, int nCount, int* pTotal = nullptr) const;
    // The same page as List() with only what a list's row shows: read and copied for fewer
    // columns.
    QList<ContactListEntry> ListEntries(int nStart, int nCount, int* pTotal = nullptr) const;
    // Where the first contact in the list's order stands whose name `matches`, among those whose
    // sort key begins with one of `initials` (folded letters, each one UTF-16 unit): after the
    // contact nAfterId when it is given and one follows it, else from the top. -1 for none (or
    // on failure, logged). Reads the few candidates, not the list.
    int IndexOfFirst(const QString& initials, const std::function<bool(const QString& name)>& matches,
                     qint64 nAfterId = -1) const;
    QList<ContactRecord> ListGroup(const QString& strGroup) const; // members of exactly that group, by name
    QStringList Groups() const;                                    // every group path, sorted (parents included)
    bool Get(qint64 nId, ContactRecord& rec) const;
    qint64 Add(const ContactRecord& rec);  // new id, -1 on failure (logged)
    bool Update(const ContactRecord& rec); // false (logged) for an unknown id; every column written
    // Saves what changed from `before` (the record as read) to `after`: only those columns, so
    // what another writer changed meanwhile in the others stays. A column changed here that was
    // also changed to another value there is a conflict: nothing is written (unless bOverwrite),
    // and its column names ("name", "office", "mobile", "other", "photo", "presence", "grp",
    // "ringtone") are in *pConflicts.
    enum {
        UPDATE_OK = 0,
        UPDATE_CONFLICT = 1,
        UPDATE_GONE = 2,
        UPDATE_FAILED = 3
    };
    int UpdateChanged(const ContactRecord& before, const ContactRecord& after, QStringList* pConflicts = nullptr,
                      bool bOverwrite = false);
    bool Remove(const QList<qint64>& ids); // false (logged) when an id is unknown; the known ones go
    void Reopen();                         // forget the connection (tests switching PHONE_ROOT)

    // Several records in one transaction (imports, the generator); the number added, -1 on failure
    // (then nothing is added).
    int AddMany(const QList<ContactRecord>& records);
    // A group that exists without members (kept until removed); false for an invalid path.
    bool AddGroup(const QString& strGroup);
    // True when the database is open and its schema is one this code knows.
    bool IsValid() const;
    // True when the last call could not read or write the directory (damaged or unreadable file,
    // a lock held past the busy time-out): its empty answer is not "no contacts".
    bool Failed() const { return m_bFailed; }
    // The real path of the database file.
    QString FilePath() const;

    static const char* DevicePath() { return "/config/contacts/contacts.db"; }
    static int SchemaVersion() { return 2; }
    // Grows with every change made through any directory object of this process; the search
    // service rebuilds its index when it moves.
    static quint64 Revision();

private:
    CContactDirectory() = default;
    bool Open() const;
    bool openFile() const;
    void closeConnection() const;
    // Every call ends with this: false when it failed.
    bool done(bool bOk) const
    {
        m_bFailed = !bOk;
        return bOk;
    }

    mutable bool m_bTried = false;
    mutable bool m_bFailed = false;
    mutable bool m_bRetry = false;    // the open failed on a lock: tried again on the next call
    mutable ContactFileStamp m_stamp; // of the file opened, or of the one that failed
    mutable bool m_bValid = false;
    mutable QString m_strPath;
    mutable QString m_strConnection;

    // Where a row stands in the order, for reading a page next to it.
    struct SortEdge {
        QString strKey, strName;
        qint64 nId = -1;
    };
    bool CacheFresh() const;
    // Inside a read: the count kept, or counted when the directory changed; -1 on failure (logged).
    int countRead() const;
    // A statement of the connection, prepared on first use; null (logged) when it cannot be.
    QSqlQuery* prepared(const QString& sql) const;
    class ReadScope;
    // A page in the order of the directory, from the nearest place known; `take` gets each row
    // of `columns` (the first three are sort_key, name and id) in the order of the query, which
    // is the directory's backwards when *pReversed. False on failure (logged). Inside a read
    // whose CacheFresh() has been asked.
    bool readPage(int nStart, int nCount, int* pTotal, const char* columns,
                  const std::function<void(const QSqlQuery&)>& take, bool* pReversed) const;
    mutable int m_nReadDepth = 0; // ReadScopes open: only the outermost begins and ends the read
    mutable quint64 m_nCacheRevision = 0;
    mutable qint64 m_nCacheDataVersion = -1;
    mutable int m_nCount = -1;
    mutable QMap<int, SortEdge> m_mapEdges; // row index -> its sort position
    // The list pages read last (start, count), held as long as the count and the edges are:
    // turning back to one of them reads no rows.
    mutable QMap<QPair<int, int>, QList<ContactListEntry>> m_mapPages;
    // The prepared page queries of the connection; they go with the application at the latest.
    class ListQueries;
    mutable QPointer<ListQueries> m_pListQueries;
};

// The form names are compared and ordered in: case folded, accents and marks dropped
// ("Ärger" -> "arger", "Straße" -> "strasse").
QString ContactDirectory_FoldText(const QString& text);
// The stored sort key of a name: its folded form, after every name with a letter when it has none.
QString ContactDirectory_SortKey(const QString& name);
// A group path in its stored form: parts trimmed, empty parts dropped ("/A//B " -> "A/B").
QString ContactDirectory_NormalGroup(const QString& group);
// What the directory takes in from outside (imports): group paths up to this many levels (Groups()
// lists the parents of deeper ones up to it), texts up to this many characters.
int ContactDirectory_MaxGroupDepth();
int ContactDirectory_MaxFieldLength();
