// The contact directory's costs that grow with its size, at 1 000, 10 000 and 100 000 rows,
// beside plain Qt doing the same job in the same run:
// - import: the CSV and vCard readers against a plain split of the same text into lines and
//   fields (QString::split), and the inputs that were quadratic (a field of space-and-quote
//   pairs, a group path of many parts through Groups());
// - the search index after another program's commit (one presence change, one rename): the
//   answer with the index updated by the changed rows, with it built anew (a file without the
//   change log, as every commit was before), and plain Qt's SQL prefix query on the same file.
// - a page of the contact list in the middle of the directory, on and back (pages held, checked
//   against the data version) and on through pages not read before: the directory's read (keyset
//   from the page before, the count kept, one read transaction) against plain Qt's page by OFFSET
//   with its COUNT(*), on the same file;
// Figures are medians in ms; each size ten times the last, so linear growth is about x10.
#include "ContactGenerator.h"
#include "ContactDirectory.h"
#include "ContactDirectoryImport.h"
#include "HostPaths.h"
#include "SuperSearch.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {
double median(int runs, const std::function<void()>& fn)
{
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        fn();
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

QByteArray csvOf(const QList<ContactRecord>& list)
{
    QByteArray out = "Name,Office,Mobile,Other,Group\n";
    for (const ContactRecord& r : list)
        out += "\"" + r.strName.toUtf8().replace("\"", "\"\"") + "\"," + r.strOfficeNumber.toUtf8() + "," +
               r.strMobileNumber.toUtf8() + "," + r.strOtherNumber.toUtf8() + "," + r.strGroup.toUtf8() + "\n";
    return out;
}

QByteArray vcardOf(const QList<ContactRecord>& list)
{
    QByteArray out;
    for (const ContactRecord& r : list) {
        out += "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:" + r.strName.toUtf8() + "\r\n";
        if (!r.strOfficeNumber.isEmpty())
            out += "TEL;TYPE=work:" + r.strOfficeNumber.toUtf8() + "\r\n";
        if (!r.strMobileNumber.isEmpty())
            out += "TEL;TYPE=cell:" + r.strMobileNumber.toUtf8() + "\r\n";
        out += "END:VCARD\r\n";
    }
    return out;
}

// Plain Qt: lines and fields by QString::split (no quoting, no checks).
int plainCsv(const QByteArray& bytes)
{
    int n = 0;
    for (const QString& line : QString::fromUtf8(bytes).split(QLatin1Char('\n')))
        n += line.split(QLatin1Char(',')).size() > 1;
    return n;
}

int plainVCard(const QByteArray& bytes)
{
    int n = 0;
    for (const QByteArray& line : bytes.split('\n'))
        n += line.startsWith("FN:");
    return n;
}

struct Receiver : NS_TA::CTaskActionCallbackBase {
    QEventLoop* loop = nullptr;
    int total = -1;
    void OnTaskActionCallback(NS_TA::CTaskAction* a) override
    {
        total = static_cast<NS_SS::CSuperSearchCBData*>(a)->GetResultList().nTotal;
        if (loop)
            loop->quit();
    }
};

double searchMs(const char* key)
{
    Receiver r;
    QEventLoop loop;
    r.loop = &loop;
    QElapsedTimer t;
    t.start();
    SuperSearch_SearchUnion(key, 0, 6, &r);
    if (r.total < 0)
        loop.exec();
    return t.nsecsElapsed() / 1e6;
}

void exec(const QString& path, const QString& sql)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
        db.setDatabaseName(path);
        db.open();
        QSqlQuery(db).exec(sql);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
}

// Plain Qt: after the same commit, a prefix query on the file, page and count.
double plainSqlMs(const QString& path)
{
    QElapsedTimer t;
    t.start();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("plain"));
        db.setDatabaseName(path);
        db.open();
        QSqlQuery q(db);
        q.exec(QStringLiteral(
            "SELECT id, name FROM contacts WHERE sort_key LIKE 'ma%' ORDER BY sort_key, name, id LIMIT 6"));
        while (q.next()) {
        }
        q.exec(QStringLiteral("SELECT COUNT(*) FROM contacts WHERE sort_key LIKE 'ma%'"));
        q.next();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("plain"));
    return t.nsecsElapsed() / 1e6;
}

void importRow(int count, const QList<ContactRecord>& base)
{
    const QList<ContactRecord> list = base.mid(0, count);
    const QByteArray csv = csvOf(list), vcf = vcardOf(list);
    const int runs = count >= 100000 ? 3 : 7;
    const double c = median(runs, [&]() { ContactImport_ReadCsv(csv); });
    const double pc = median(runs, [&]() { plainCsv(csv); });
    const double v = median(runs, [&]() { ContactImport_ReadVCard(vcf); });
    const double pv = median(runs, [&]() { plainVCard(vcf); });
    std::printf("import %7d rows   csv %8.2f (plain split %7.2f, x%.1f)   vcard %8.2f (plain split %7.2f, x%.1f)\n",
                count, c, pc, pc > 0 ? c / pc : 0, v, pv, pv > 0 ? v / pv : 0);
}

void pathologicalRow(int n)
{
    const QByteArray pairs = QByteArray("Name,Mobile\n") + QByteArray(" \"").repeated(n) + ",1\n";
    const double p = median(3, [&]() { ContactImport_ReadCsv(pairs); });
    const double pp = median(3, [&]() { plainCsv(pairs); });
    std::printf("csv field of %7d space-and-quote pairs %8.2f ms (plain split %7.2f)\n", n, p, pp);
}

void groupsRow(int parts)
{
    QTemporaryDir root;
    Host_SetRoot(root.path());
    CContactDirectory::GetInstance().Reopen();
    CContactDirectory& dir = CContactDirectory::GetInstance();
    ContactRecord r;
    r.strName = QStringLiteral("Deep");
    QStringList path;
    for (int i = 0; i < parts; ++i)
        path << QStringLiteral("g%1").arg(i);
    r.strGroup = path.join(QLatin1Char('/'));
    dir.Add(r);
    const double g = median(3, [&]() { dir.Groups(); });
    // Plain Qt: the same path split into its parts.
    int sink = 0;
    const double pg = median(3, [&]() { sink += r.strGroup.split(QLatin1Char('/')).size(); });
    std::printf("Groups() of one path of %6d parts   %8.2f ms (plain split %7.2f)\n", parts + 0 * sink, g, pg);
    CContactDirectory::GetInstance().Reopen();
    Host_SetRoot(QString());
}

// A page of seven in the middle, on and back, 200 turns: the directory's and plain Qt's.
void pageRow(int count, const QList<ContactRecord>& base)
{
    QTemporaryDir root;
    Host_SetRoot(root.path());
    CContactDirectory::GetInstance().Reopen();
    CContactDirectory& dir = CContactDirectory::GetInstance();
    dir.AddMany(base.mid(0, count));
    const int middle = count / 2 / 7 * 7;
    int total = 0;
    dir.ListEntries(middle, 7, &total);
    int turn = 0;
    const double ours = median(200, [&]() { dir.ListEntries(middle + (turn++ % 2) * 7, 7, &total); });
    // On through pages not read before (none of them held).
    const int from = count / 4 / 7 * 7;
    turn = 0;
    const double onward = median(200, [&]() { dir.ListEntries(from + (turn++ % (count / 2 / 7)) * 7, 7, &total); });
    double plain = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("plain-page"));
        db.setDatabaseName(dir.FilePath());
        db.open();
        QSqlQuery page(db), counted(db);
        page.setForwardOnly(true);
        page.prepare(
            QStringLiteral("SELECT id, name, CASE WHEN mobile <> '' THEN mobile WHEN office <> '' THEN office"
                           " ELSE other END, photo FROM contacts ORDER BY sort_key, name, id LIMIT 7 OFFSET ?"));
        counted.prepare(QStringLiteral("SELECT COUNT(*) FROM contacts"));
        turn = 0;
        plain = median(200, [&]() {
            page.addBindValue(middle + (turn++ % 2) * 7);
            page.exec();
            while (page.next()) {
            }
            counted.exec();
            counted.next();
            counted.finish();
        });
    }
    QSqlDatabase::removeDatabase(QStringLiteral("plain-page"));
    std::printf("page of 7 in the middle of %7d rows   directory %6.3f ms (on to pages not read before %6.3f)"
                "   plain Qt (OFFSET, COUNT(*)) %6.3f ms\n",
                count, ours, onward, plain);
    CContactDirectory::GetInstance().Reopen();
    Host_SetRoot(QString());
}

void indexRow(int count, const QList<ContactRecord>& base)
{
    QTemporaryDir root;
    Host_SetRoot(root.path());
    CContactDirectory::GetInstance().Reopen();
    CContactDirectory::GetInstance().AddMany(base.mid(0, count));
    const QString path = CContactDirectory::GetInstance().FilePath();
    const qint64 someId = CContactDirectory::GetInstance().List(count / 2, 1).value(0).nId;
    const double first = searchMs("ma");
    const double steady = median(5, []() { searchMs("ma"); });
    int round = 0;
    // The answer after another program's commit (the commit itself not counted).
    auto afterCommit = [&](const QString& sql) {
        std::vector<double> ms;
        for (int i = 0; i < 5; ++i) {
            exec(path, sql.arg(++round));
            ms.push_back(searchMs("ma"));
        }
        std::sort(ms.begin(), ms.end());
        return ms[2];
    };
    const double presence =
        afterCommit(QStringLiteral("UPDATE contacts SET presence = %1 % 6 WHERE id = ") + QString::number(someId));
    const double rename = afterCommit(
        QStringLiteral("UPDATE contacts SET name = 'Ma %1', sort_key = 'ma %1' WHERE id = ") + QString::number(someId));
    std::vector<double> plainMs;
    for (int i = 0; i < 5; ++i) {
        exec(path, QStringLiteral("UPDATE contacts SET presence = %1 % 6 WHERE id = ").arg(++round) +
                       QString::number(someId));
        plainMs.push_back(plainSqlMs(path));
    }
    std::sort(plainMs.begin(), plainMs.end());
    const double plain = plainMs[2];
    // As before the change log: the same commits on a file without it build the index anew.
    CContactDirectory::GetInstance().Reopen();
    for (const char* sql : {"DROP TRIGGER contact_log_insert", "DROP TRIGGER contact_log_update",
                            "DROP TRIGGER contact_log_delete", "DROP TABLE contact_changes"})
        exec(path, QString::fromLatin1(sql));
    searchMs("ma");
    const double rebuilt =
        afterCommit(QStringLiteral("UPDATE contacts SET presence = %1 % 6 WHERE id = ") + QString::number(someId));
    std::printf("index %7d rows   first %8.2f  no change %6.2f  | after a commit: presence %7.2f  rename %7.2f  built "
                "anew %8.2f"
                "  (plain SQL prefix query %7.2f)\n",
                count, first, steady, presence, rename, rebuilt, plain);
    CContactDirectory::GetInstance().Reopen();
    Host_SetRoot(QString());
}
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QList<ContactRecord> base = ContactGen_Make(100000, 0, QString());
    for (int n : {1000, 10000, 100000})
        importRow(n, base);
    for (int n : {8000, 80000, 800000})
        pathologicalRow(n);
    for (int n : {400, 4000, 40000})
        groupsRow(n);
    for (int n : {1000, 10000, 100000})
        pageRow(n, base);
    for (int n : {1000, 10000, 100000})
        indexRow(n, base);
    return 0;
}
