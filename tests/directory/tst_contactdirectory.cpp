// The contact directory on its SQLite file: made on first use, records read back in name order,
// groups with their parents, unknown ids, text that looks like SQL, and a damaged file left alone.
#include "AppLog.h"
#include "ContactDirectory.h"
#include "support/TestSupport.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

namespace {
// Only the name, mobile number and group are filled in; the other fields keep the record's own
// defaults. The record carries no id until the caller stores what Add returns, and
// unknownIdsAndEmptyInput relies on that to see Update refuse it.
ContactRecord contact(const QString& name, const QString& mobile = QString(), const QString& group = QString())
{
    ContactRecord r;
    r.strName = name;
    r.strMobileNumber = mobile;
    r.strGroup = group;
    return r;
}

// Reduces records to their names in list order, so that one comparison with a string list checks
// content, order and length together.
QStringList names(const QList<ContactRecord>& list)
{
    QStringList out;
    for (const ContactRecord& r : list)
        out << r.strName;
    return out;
}
}

// The directory is a singleton that outlives each test, while the device tree is a local of the
// test. So a test first sets its own root and then has the directory opened on the file below it;
// assertions on counts, ids and order rely on starting from that fresh file.
class TestContactDirectory : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this after each test function and after each data row, when the test's local
    // root is already destroyed. Reopening here keeps the directory from holding on to the file of
    // the test before.
    void cleanup() { CContactDirectory::GetInstance().Reopen(); }

    void madeOnFirstUseWithSchema()
    {
        ScopedPhoneRoot root(false, false);
        // Must come after the root is set: the singleton may still be connected to a file under
        // another root.
        CContactDirectory::GetInstance().Reopen();
        CContactDirectory& dir = CContactDirectory::GetInstance();
        QVERIFY(dir.IsValid());
        QCOMPARE(dir.Count(), 0);
        QVERIFY(QFileInfo::exists(root.file(QStringLiteral("/config/contacts/contacts.db"))));
        QCOMPARE(dir.FilePath(), root.file(QStringLiteral("/config/contacts/contacts.db")));
    }

    // Follows one full record through Add, List, Get and Update, with three sparse ones around it
    // to give the order something to sort.
    void recordsReadBackInNameOrder()
    {
        ScopedPhoneRoot root(false, false);
        CContactDirectory::GetInstance().Reopen();
        CContactDirectory& dir = CContactDirectory::GetInstance();
        // The blanks around the group's parts are deliberate: the directory trims each part, so "
        // Friends / Climbing " has to come back as "Friends/Climbing" below.
        ContactRecord full = contact(QStringLiteral("Zoë Ärger"), QStringLiteral("+49 170 1234567"),
                                     QStringLiteral(" Friends / Climbing "));
        full.strOfficeNumber = QStringLiteral("301");
        full.strOtherNumber = QStringLiteral("030-555");
        full.strPhoto = QStringLiteral("/config/contacts/photo/1.png");
        full.nPresence = 4;
        full.strRingtone = QStringLiteral("Ring3.wav");
        // Add answers the new row's id, or -1 when nothing was stored, hence the check for a value
        // of at least 0.
        const qint64 id = dir.Add(full);
        QVERIFY(id >= 0);
        QVERIFY(dir.Add(contact(QStringLiteral("bert"))) >= 0);
        QVERIFY(dir.Add(contact(QStringLiteral("Anna"))) >= 0);
        QVERIFY(dir.Add(contact(QStringLiteral("Ärmel"))) >= 0);
        QCOMPARE(dir.Count(), 4);
        // Case and accents do not change the order.
        QCOMPARE(names(dir.List(0, 10)), QStringList({"Anna", "Ärmel", "bert", "Zoë Ärger"}));
        // List takes a start position and a number of records: from 1, two records are positions 1
        // and 2 of the four. A start equal to the count, a negative start and a length of zero
        // each give an empty list.
        QCOMPARE(names(dir.List(1, 2)), QStringList({"Ärmel", "bert"}));
        QVERIFY(dir.List(4, 2).isEmpty());
        QVERIFY(dir.List(-1, 2).isEmpty());
        QVERIFY(dir.List(0, 0).isEmpty());

        ContactRecord back;
        QVERIFY(dir.Get(id, back));
        QCOMPARE(back.nId, id);
        QCOMPARE(back.strName, full.strName);
        QCOMPARE(back.strOfficeNumber, full.strOfficeNumber);
        QCOMPARE(back.strMobileNumber, full.strMobileNumber);
        QCOMPARE(back.strOtherNumber, full.strOtherNumber);
        QCOMPARE(back.strPhoto, full.strPhoto);
        QCOMPARE(back.nPresence, 4);
        QCOMPARE(back.strGroup, QStringLiteral("Friends/Climbing"));
        QCOMPARE(back.strRingtone, full.strRingtone);

        back.strName = QStringLiteral("Aaron");
        // The new name has to move the record too: "Zoë Ärger" was last of four, "Aaron" must be
        // first. An Update that stored the name but kept the old sort position would fail on the
        // next line.
        QVERIFY(dir.Update(back));
        // value(0) gives a default record when the list is empty, so a failed read shows as a
        // wrong name and not as an access past the end.
        QCOMPARE(dir.List(0, 1).value(0).strName, QStringLiteral("Aaron"));

        // The directory lives in its file: a new connection reads the same.
        dir.Reopen();
        QCOMPARE(CContactDirectory::GetInstance().Count(), 4);
    }

    // Separates the calls that have nothing to do, which succeed, from those that name a contact
    // that does not exist, which answer false and leave the count alone.
    void unknownIdsAndEmptyInput()
    {
        ScopedPhoneRoot root(false, false);
        CContactDirectory::GetInstance().Reopen();
        CContactDirectory& dir = CContactDirectory::GetInstance();
        const qint64 id = dir.Add(contact(QStringLiteral("Keep")));
        ContactRecord r;
        // The file holds one contact, so its id plus 100 belongs to nobody.
        QVERIFY(!dir.Get(id + 100, r));
        r = contact(QStringLiteral("Nobody"));
        QVERIFY(!dir.Update(r)); // no id
        r.nId = id + 100;
        // Cleared so that the message looked for below can only come from the next Update, not
        // from the one without an id just above.
        HostLog_Clear();
        QVERIFY(!dir.Update(r));
        QVERIFY(HostLog_Contains(QStringLiteral("no contact")));
        // An empty list of ids is a success with no effect, while an id that matches no row is a
        // failure.
        QVERIFY(dir.Remove({}));
        QVERIFY(!dir.Remove({id + 100}));
        QCOMPARE(dir.Count(), 1);
        QVERIFY(dir.Remove({id}));
        QCOMPARE(dir.Count(), 0);
    }

    void groupsWithParents()
    {
        ScopedPhoneRoot root(false, false);
        CContactDirectory::GetInstance().Reopen();
        CContactDirectory& dir = CContactDirectory::GetInstance();
        // AddMany answers how many records it stored. The groups are chosen so that "Work" and
        // "Work/Sales" have no members of their own and exist only as parents of
        // "Work/Sales/North".
        QCOMPARE(dir.AddMany({contact(QStringLiteral("Uli"), QString(), QStringLiteral("Work/Sales/North")),
                              contact(QStringLiteral("Bea"), QString(), QStringLiteral("Friends/Climbing")),
                              contact(QStringLiteral("Al"), QString(), QStringLiteral("Friends/Climbing")),
                              contact(QStringLiteral("Cy"), QString(), QStringLiteral("Friends")),
                              contact(QStringLiteral("Dee"))}),
                 5);
        QVERIFY(dir.AddGroup(QStringLiteral("Family")));
        // Once its parts are trimmed, " / " has no name left, so no group can be made of it.
        QVERIFY(!dir.AddGroup(QStringLiteral(" / ")));
        // Parents are listed even if nobody is in them, each before its children, and "Family"
        // appears without a member. The contact with no group adds no entry.
        QCOMPARE(dir.Groups(),
                 QStringList({"Family", "Friends", "Friends/Climbing", "Work", "Work/Sales", "Work/Sales/North"}));
        // ListGroup gives direct members only: "Friends" yields Cy but not Al and Bea from
        // "Friends/Climbing". The empty path means contacts without a group, and a mere parent
        // such as "Work" is empty.
        QCOMPARE(names(dir.ListGroup(QStringLiteral("Friends/Climbing"))), QStringList({"Al", "Bea"}));
        QCOMPARE(names(dir.ListGroup(QStringLiteral("Friends"))), QStringList({"Cy"}));
        QCOMPARE(names(dir.ListGroup(QString())), QStringList({"Dee"}));
        QVERIFY(dir.ListGroup(QStringLiteral("Work")).isEmpty());
    }

    // Each text would change a statement it was pasted into: the first closes a string literal,
    // the second holds the LIKE wildcards and a backslash, the third closes a quoted name and adds
    // a condition that is true for each row.
    void textThatLooksLikeSqlIsText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("quote") << QStringLiteral("O'Brien'); DROP TABLE contacts; --");
        QTest::newRow("like") << QStringLiteral("100% _x_ \\");
        QTest::newRow("double quote") << QStringLiteral("\"a\" OR 1=1");
    }
    void textThatLooksLikeSqlIsText()
    {
        QFETCH(QString, text);
        ScopedPhoneRoot root(false, false);
        CContactDirectory::GetInstance().Reopen();
        CContactDirectory& dir = CContactDirectory::GetInstance();
        // A contact in another group, so that a group query that matched too much would return it
        // as well and give a wrong size.
        QVERIFY(dir.Add(contact(QStringLiteral("Other"), QString(), QStringLiteral("Plain"))) >= 0);
        const qint64 id = dir.Add(contact(text, text, text));
        QVERIFY(id >= 0);
        ContactRecord back;
        QVERIFY(dir.Get(id, back));
        QCOMPARE(back.strName, text);
        QCOMPARE(back.strMobileNumber, text);
        QCOMPARE(dir.Count(), 2);
        // A slash would make the text a path whose parts are trimmed, so it might no longer equal
        // what was stored. None of the three rows has one, so each expects exactly its own
        // contact.
        QCOMPARE(names(dir.ListGroup(text)).size(), text.contains(QLatin1Char('/')) ? 0 : 1);
        // As a LIKE pattern "%" would match both groups; compared as plain text it matches none.
        QCOMPARE(names(dir.ListGroup(QStringLiteral("%"))).size(), 0);
    }

    void damagedFileIsLeftAlone()
    {
        ScopedPhoneRoot root(false, false);
        // 51 bytes repeated 200 times make 10200 bytes, longer than the header SQLite reads first,
        // so the file is judged by its content and not by being too short.
        const QByteArray junk = QByteArray("this is not a database, it is a note the user kept\n").repeated(200);
        QVERIFY(root.writeFile(QStringLiteral("/config/contacts/contacts.db"), junk));
        HostLog_Clear();
        // The junk has to be in place and the log empty before this call, so that the directory
        // opens the damaged file and the log entry checked below belongs to that opening.
        CContactDirectory::GetInstance().Reopen();
        CContactDirectory& dir = CContactDirectory::GetInstance();
        QVERIFY(!dir.IsValid());
        QCOMPARE(dir.Count(), 0);
        QVERIFY(dir.List(0, 6).isEmpty());
        QVERIFY(dir.Groups().isEmpty());
        // A write is tried as well, since this is where a directory that repairs by starting over
        // would replace the file. The byte for byte comparison at the end shows that neither
        // opening nor adding changed it.
        QCOMPARE(dir.Add(contact(QStringLiteral("Lost"))), qint64(-1));
        QVERIFY(HostLog_Contains(QStringLiteral("ContactDirectory")));
        QFile f(root.file(QStringLiteral("/config/contacts/contacts.db")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), junk);
    }

    // The directory keeps its schema number in SQLite's user_version. A number above those it
    // knows makes it refuse the file for reading and writing, whereas a lower one is upgraded, as
    // firstSchemaFileTakesTheNewOrder shows.
    void newerSchemaIsNotTouched()
    {
        ScopedPhoneRoot root(false, false);
        CContactDirectory::GetInstance().Reopen();
        QVERIFY(CContactDirectory::GetInstance().Add(contact(QStringLiteral("Future"))) >= 0);
        {
            // The connection has a name of its own so that it does not replace the directory's.
            // The inner block ends the query and the database object before removeDatabase, which
            // otherwise warns that the connection is still in use.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bump"));
            db.setDatabaseName(CContactDirectory::GetInstance().FilePath());
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec(QStringLiteral("PRAGMA user_version = 99")));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("bump"));
        // The version was changed behind an open connection; reopening makes the directory look at
        // it again.
        CContactDirectory::GetInstance().Reopen();
        QVERIFY(!CContactDirectory::GetInstance().IsValid());
        QCOMPARE(CContactDirectory::GetInstance().Add(contact(QStringLiteral("More"))), qint64(-1));
    }

    // Saving what changed: the other columns keep what another writer stored meanwhile; a column
    // changed on both sides is a conflict (nothing written) unless overwriting is asked for.
    void updateChangedColumnsOnly_data()
    {
        // Columns go by their names in the table ("name", "mobile", "grp", "presence"), because
        // UpdateChanged reports conflicts under the same names.
        QTest::addColumn<QString>("mine");    // the column the page changes
        QTest::addColumn<QString>("theirs");  // the column the other writer changes
        QTest::addColumn<bool>("theirsSame"); // the other writer stored the same value as mine
        QTest::addColumn<int>("result");
        QTest::newRow("different columns") << "name"
                                           << "mobile" << false << int(CContactDirectory::UPDATE_OK);
        QTest::newRow("same column") << "mobile"
                                     << "mobile" << false << int(CContactDirectory::UPDATE_CONFLICT);
        // Both sides changed the column, but to the same value, so there is nothing to lose and
        // the result is a success, not a conflict.
        QTest::newRow("same column, same value") << "mobile"
                                                 << "mobile" << true << int(CContactDirectory::UPDATE_OK);
        QTest::newRow("group against presence") << "grp"
                                                << "presence" << false << int(CContactDirectory::UPDATE_OK);
    }
    void updateChangedColumnsOnly()
    {
        QFETCH(QString, mine);
        QFETCH(QString, theirs);
        QFETCH(bool, theirsSame);
        QFETCH(int, result);
        ScopedPhoneRoot root(false, false);
        CContactDirectory::GetInstance().Reopen();
        CContactDirectory& dir = CContactDirectory::GetInstance();
        ContactRecord before = contact(QStringLiteral("Ann"), QStringLiteral("0170"), QStringLiteral("Work"));
        // The id is stored into the record and the record is then read back, so that `before` is
        // what the file really holds. UpdateChanged compares against it, and a value altered on
        // storing would otherwise look like a change.
        before.nId = dir.Add(before);
        QVERIFY(dir.Get(before.nId, before));
        // Presence is a number, so the text is ignored for it and 4 is set; the other columns take
        // the text given.
        auto change = [](ContactRecord& r, const QString& column, const QString& value) {
            if (column == QLatin1String("name"))
                r.strName = value;
            else if (column == QLatin1String("mobile"))
                r.strMobileNumber = value;
            else if (column == QLatin1String("grp"))
                r.strGroup = value;
            else if (column == QLatin1String("presence"))
                r.nPresence = 4;
        };
        // `after` is the page's copy and `other` the second writer's, both starting from the same
        // state. The difference between `before` and `after` tells UpdateChanged which columns the
        // page means to write.
        ContactRecord after = before;
        change(after, mine, QStringLiteral("Mine"));
        ContactRecord other = before;
        change(other, theirs, theirsSame ? QStringLiteral("Mine") : QStringLiteral("Theirs"));
        // The other writer must save first: the page's save then meets a row that no longer equals
        // `before`. With "name" against "mobile" the row ends with name "Mine" and mobile
        // "Theirs".
        QVERIFY(dir.Update(other));
        QStringList conflicts;
        QCOMPARE(dir.UpdateChanged(before, after, &conflicts), result);
        ContactRecord now;
        QVERIFY(dir.Get(before.nId, now));
        if (result == CContactDirectory::UPDATE_CONFLICT) {
            QCOMPARE(conflicts, QStringList{mine});
            QCOMPARE(now.strMobileNumber, QStringLiteral("Theirs")); // nothing written
            // The same save with the last argument true writes over the other value. The list of
            // conflicts may be null when the caller does not want it.
            QCOMPARE(dir.UpdateChanged(before, after, nullptr, true), int(CContactDirectory::UPDATE_OK));
            QVERIFY(dir.Get(before.nId, now));
            QCOMPARE(now.strMobileNumber, QStringLiteral("Mine"));
            return;
        }
        QVERIFY(conflicts.isEmpty());
        // Both changes are there.
        ContactRecord expected = other;
        // Laying my change over the other writer's record gives the merged row expected. Saving
        // the whole of `after` would have put the other column back to its old value and would
        // fail here.
        change(expected, mine, QStringLiteral("Mine"));
        QCOMPARE(now.strName, expected.strName);
        QCOMPARE(now.strMobileNumber, expected.strMobileNumber);
        QCOMPARE(now.strGroup, expected.strGroup);
        QCOMPARE(now.nPresence, expected.nPresence);
        // A contact removed meanwhile is gone, not saved.
        QVERIFY(dir.Remove({before.nId}));
        // A removed contact has a result of its own, and the count of 0 shows that the save did
        // not insert it again.
        QCOMPARE(dir.UpdateChanged(before, after), int(CContactDirectory::UPDATE_GONE));
        QCOMPARE(dir.Count(), 0);
    }

    // A failure is not "no contacts": a damaged file, or one locked by another program past the
    // busy time-out, answers Failed(); once the file is good (or free) again it answers by itself.
    void failureIsToldAndRecovers()
    {
        ScopedPhoneRoot root(false, false);
        CContactDirectory::GetInstance().Reopen();
        CContactDirectory& dir = CContactDirectory::GetInstance();
        // Two contacts make the empty answers below meaningful: 0 can then only come from a
        // failure, and Failed() is what tells it from an empty directory.
        QCOMPARE(dir.AddMany({contact(QStringLiteral("A")), contact(QStringLiteral("B"))}), 2);
        QVERIFY(!dir.Failed());
        const QString path = dir.FilePath();
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray good = f.readAll();
        f.close();
        // Locked: another program's exclusive transaction.
        {
            QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("locker"));
            other.setDatabaseName(path);
            QVERIFY(other.open());
            QSqlQuery q(other);
            // An exclusive transaction on a second connection stands in for the other program.
            // Count has to wait out the busy time-out before it gives up, so this step takes real
            // time.
            QVERIFY(q.exec(QStringLiteral("BEGIN EXCLUSIVE")));
            QCOMPARE(dir.Count(), 0);
            QVERIFY(dir.Failed());
            QVERIFY(q.exec(QStringLiteral("ROLLBACK")));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("locker"));
        // There is no Reopen between the failure and this call: the directory must recover on its
        // next request, and that request must also clear Failed().
        QCOMPARE(dir.Count(), 2);
        QVERIFY(!dir.Failed());
        // Damaged in place, then good again.
        QByteArray junk = good;
        // Keeps the file's size but changes its content from the first byte on: index 0 becomes
        // 0x3c, index 1 becomes 0x3d, so the SQLite signature is gone. Values stay below 0x80 and
        // fit a char of either sign.
        for (int i = 0; i < junk.size(); ++i)
            junk[i] = char(0x3c ^ (i & 0x7f));
        // ReadWrite does not truncate, so the bytes are replaced inside the same file while the
        // directory still has it open. WriteOnly alone would first cut it to nothing, which is
        // another case.
        QVERIFY(f.open(QIODevice::ReadWrite));
        QCOMPARE(f.write(junk), qint64(junk.size()));
        f.close();
        QVERIFY(dir.List(0, 5).isEmpty());
        QVERIFY(dir.Failed());
        ContactRecord r;
        QVERIFY(!dir.Get(1, r));
        QVERIFY(dir.Failed()); // not "no such contact"
        QVERIFY(f.open(QIODevice::ReadWrite));
        QCOMPARE(f.write(good), qint64(good.size()));
        f.close();
        QCOMPARE(names(dir.List(0, 5)), QStringList({"A", "B"}));
        QVERIFY(!dir.Failed());
        // Failed() speaks of the latest request only: this Get also answers false, as the one on
        // the damaged file did, but leaves no failure behind.
        QVERIFY(!dir.Get(9999, r));
        QVERIFY(!dir.Failed()); // unknown id: no failure
    }

    // A group path of thousands of parts: its parents to the depth the directory lists, at once.
    void deepGroupPath()
    {
        ScopedPhoneRoot root(false, false);
        CContactDirectory::GetInstance().Reopen();
        CContactDirectory& dir = CContactDirectory::GetInstance();
        QStringList parts;
        for (int i = 0; i < 4000; ++i)
            parts << QStringLiteral("p%1").arg(i);
        QVERIFY(dir.Add(contact(QStringLiteral("Deep"), QString(), parts.join(QLatin1Char('/')))) >= 0);
        const QStringList groups = dir.Groups();
        // With a maximum depth of D the list holds the parents of 1 to D - 1 parts and the full
        // path of 4000 parts, which makes D entries. The last check looks for the deepest of those
        // parents.
        QCOMPARE(groups.size(), ContactDirectory_MaxGroupDepth());
        QCOMPARE(groups.first(), QStringLiteral("p0"));
        QVERIFY(groups.contains(parts.join(QLatin1Char('/')))); // the path itself
        QVERIFY(groups.contains(parts.mid(0, ContactDirectory_MaxGroupDepth() - 1).join(QLatin1Char('/'))));
    }

    // The change log (which rows changed, for the search index) names every program's writes and
    // stays bounded: cut to its newest entries after the directory's own writes.
    void changeLogIsKeptBounded()
    {
        ScopedPhoneRoot root(false, false);
        CContactDirectory::GetInstance().Reopen();
        CContactDirectory& dir = CContactDirectory::GetInstance();
        QList<ContactRecord> many;
        // More records than the log keeps, so that the cut must happen.
        for (int i = 0; i < 6000; ++i)
            many << contact(QStringLiteral("C %1").arg(i));
        QCOMPARE(dir.AddMany(many), 6000);
        // Reads the log over the directory's own connection, found by its name; `false` keeps Qt
        // from opening it if it is closed. Any error gives the pair -1, -1, which matches no
        // expected value.
        auto logged = [&](const QString& where) {
            QSqlQuery q(QSqlDatabase::database(QStringLiteral("ContactDirectory"), false));
            if (!q.exec(QStringLiteral("SELECT COUNT(*), MAX(seq) FROM contact_changes") + where) || !q.next())
                return qMakePair(-1, -1);
            return qMakePair(q.value(0).toInt(), q.value(1).toInt());
        };
        // The 6000 inserts are numbered 1 to 6000 and 4096 entries remain, so those up to 1904
        // were dropped. The maximum of 6000 shows that the oldest went and not the newest.
        QCOMPARE(logged(QString()), qMakePair(4096, 6000));
        {
            QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
            other.setDatabaseName(dir.FilePath());
            QVERIFY(other.open());
            QSqlQuery q(other);
            // Plain SQL that passes by the directory's code: these changes are logged only because
            // the database itself records them.
            QVERIFY(q.exec(QStringLiteral("UPDATE contacts SET presence = 2 WHERE name = 'C 7'")));
            QVERIFY(q.exec(QStringLiteral("DELETE FROM contacts WHERE name = 'C 8'")));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("other"));
        // Counts just the entries made after the directory's own, one for the update and one for
        // the delete, whether or not older ones have been cut by then.
        QCOMPARE(logged(QStringLiteral(" WHERE seq > 6000")).first, 2);
    }

    // Named contacts by name in every script; bare numbers (and empty names) after them all.
    void namedBeforeNumbers()
    {
        ScopedPhoneRoot root(false, false);
        CContactDirectory::GetInstance().Reopen();
        CContactDirectory& dir = CContactDirectory::GetInstance();
        // Added out of order on purpose. "R2D2" has digits but counts as a name because it has
        // letters. The last entry lies outside the basic plane and takes two QChars, so looking at
        // single QChars would not recognise it as a letter.
        const QStringList added = {QStringLiteral("+49 30 1234"), QStringLiteral("Zoe"),  QString(),
                                   QStringLiteral("112"),         QStringLiteral("דוד"),  QStringLiteral("anna"),
                                   QStringLiteral("(030) 55-1"),  QStringLiteral("Иван"), QStringLiteral("R2D2"),
                                   QStringLiteral("\U00020000")};
        for (const QString& n : added)
            QVERIFY(dir.Add(contact(n)) >= 0);
        // After the names come the empty one and then the numbers, ordered as text and not by
        // value: "(" sorts before "+", and "+" before "1".
        const QStringList expected = {QStringLiteral("anna"),
                                      QStringLiteral("R2D2"),
                                      QStringLiteral("Zoe"),
                                      QStringLiteral("Иван"),
                                      QStringLiteral("דוד"),
                                      QStringLiteral("\U00020000"),
                                      QString(),
                                      QStringLiteral("(030) 55-1"),
                                      QStringLiteral("+49 30 1234"),
                                      QStringLiteral("112")};
        QCOMPARE(names(dir.List(0, 20)), expected);
        // A group lists in the same order.
        for (const QString& n : {QStringLiteral("7"), QStringLiteral("Bob")})
            QVERIFY(dir.Add(contact(n, QString(), QStringLiteral("Work"))) >= 0);
        QCOMPARE(names(dir.ListGroup(QStringLiteral("Work"))), QStringList({"Bob", "7"}));
    }

    // A file of the first schema, where bare numbers were ordered among the names, opens in the
    // new order and keeps every record.
    void firstSchemaFileTakesTheNewOrder()
    {
        ScopedPhoneRoot root(false, false);
        const QString path = root.file(QStringLiteral("/config/contacts/contacts.db"));
        // SQLite creates a missing file but not the folders above it.
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("v1"));
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec(QStringLiteral(
                "CREATE TABLE contacts (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL DEFAULT '',"
                " sort_key TEXT NOT NULL DEFAULT '', office TEXT NOT NULL DEFAULT '',"
                " mobile TEXT NOT NULL DEFAULT '', other TEXT NOT NULL DEFAULT '',"
                " photo TEXT NOT NULL DEFAULT '', presence INTEGER NOT NULL DEFAULT 0,"
                " grp TEXT NOT NULL DEFAULT '', ringtone TEXT NOT NULL DEFAULT '')")));
            // The sort keys are those of the old order, where '0301' comes before 'armel'. If the
            // directory took them over unchanged, the number would be listed first instead of
            // last.
            QVERIFY(q.exec(QStringLiteral("INSERT INTO contacts (name, sort_key, mobile) VALUES"
                                          " ('0301', '0301', '0301'), ('Ärmel', 'armel', '1'), ('bert', 'bert', '')")));
            QVERIFY(q.exec(QStringLiteral("PRAGMA user_version = 1")));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("v1"));
        // The old file is complete and its connection closed before the directory is asked for
        // anything under this root, so its first answer already depends on the upgrade.
        CContactDirectory& dir = CContactDirectory::GetInstance();
        QVERIFY(dir.IsValid());
        const QList<ContactRecord> list = dir.List(0, 10);
        QCOMPARE(names(list), QStringList({"Ärmel", "bert", "0301"}));
        QCOMPARE(list.last().strMobileNumber, QStringLiteral("0301"));
    }

    // Pages read in any order (on, back, jumps, wrap to the end) hold what one read of the whole
    // list holds, also after a change through the directory and one through another connection.
    void pagesMatchTheWholeList()
    {
        ScopedPhoneRoot root(false, false);
        CContactDirectory::GetInstance().Reopen();
        CContactDirectory& dir = CContactDirectory::GetInstance();
        QList<ContactRecord> many;
        for (int i = 0; i < 200; ++i) {
            // Each ninth record is a bare number, 23 of the 200, and the names repeat after 37, so
            // many contacts share a name and pages agree only if equal names have a fixed order.
            // Some records, such as i = 3, have no number at all.
            many << contact(i % 9 == 0 ? QString::number(1000 + i) : QStringLiteral("Name %1").arg(i % 37),
                            i % 5 == 0 ? QStringLiteral("0170 %1").arg(i) : QString());
            // Numbers in other fields and photos on some, for the list's first number and photo.
            if (i % 3 == 1)
                many.last().strOfficeNumber = QStringLiteral("030 %1").arg(i);
            if (i % 3 == 2)
                many.last().strOtherNumber = QStringLiteral("089 %1").arg(i);
            if (i % 4 == 0)
                many.last().strPhoto = QStringLiteral("/config/contacts/photo/%1.png").arg(i);
        }
        QCOMPARE(dir.AddMany(many), 200);
        // Compares each page with one read of the whole list, which is the reference. A failed
        // comparison returns from this lambda only; the test is marked as failed but goes on with
        // the steps after the call.
        auto check = [&dir](int total) {
            const QList<ContactRecord> all = dir.List(0, 1000);
            QCOMPARE(all.size(), total);
            QCOMPARE(dir.Count(), total);
            const int n = 7;
            // Start of the last page: for 200 contacts (199 / 7) * 7 = 196, a page of 4; for 197
            // contacts also 196, a page of 1.
            const int lastStart = (total - 1) / n * n;
            QList<int> starts;
            for (int s = 0; s <= lastStart; s += n)
                starts << s;
            for (int s = lastStart; s >= 0; s -= n)
                starts << s;
            // Jumps after the walks forward and back: end, start, neighbouring pages in the
            // middle, and starts such as 3, 4 and 150 that are no multiple of 7, so a page held
            // from before cannot simply be handed out again.
            starts << lastStart << 0 << 98 << 105 << 91 << 3 << 4 << lastStart - 1 << 150;
            for (int s : starts) {
                const QList<ContactRecord> page = dir.List(s, n);
                QCOMPARE(page.size(), qMin(n, total - s));
                for (int i = 0; i < page.size(); ++i)
                    QCOMPARE(page.at(i).nId, all.at(s + i).nId);
                // A list's page: the same contacts, their first number, and the count read with it.
                int count = -1;
                const QList<ContactListEntry> entries = dir.ListEntries(s, n, &count);
                QCOMPARE(count, total);
                QCOMPARE(entries.size(), page.size());
                for (int i = 0; i < entries.size(); ++i) {
                    const ContactRecord& rec = all.at(s + i);
                    QCOMPARE(entries.at(i).nId, rec.nId);
                    QCOMPARE(entries.at(i).strName, rec.strName);
                    // An entry shows one number: mobile first, then office, then other. Record 10
                    // has both a mobile and an office number and must show "0170 10".
                    QCOMPARE(entries.at(i).strNumber, !rec.strMobileNumber.isEmpty()   ? rec.strMobileNumber
                                                      : !rec.strOfficeNumber.isEmpty() ? rec.strOfficeNumber
                                                                                       : rec.strOtherNumber);
                    QCOMPARE(entries.at(i).strPhoto, rec.strPhoto);
                }
            }
            int count = -1;
            // Past the end there are no entries, but the count must still be filled in.
            QVERIFY(dir.ListEntries(total, n, &count).isEmpty());
            QCOMPARE(count, total);
        };
        check(200);
        const QList<ContactRecord> first = dir.List(0, 7);
        // One contact goes and one comes, so the total stays 200 and a change of the count alone
        // cannot reveal that held pages are out of date. Both changes fall on the first page.
        QVERIFY(dir.Remove({first.at(2).nId}));
        QVERIFY(dir.Add(contact(QStringLiteral("AAA first"))) >= 0);
        check(200);
        QCOMPARE(dir.List(0, 1).first().strName, QStringLiteral("AAA first"));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
            db.setDatabaseName(dir.FilePath());
            QVERIFY(db.open());
            QSqlQuery q(db);
            // Takes the three lowest ids, which leaves 197 contacts. "AAA first" was added last
            // and has the highest id, so it remains for the steps below.
            QVERIFY(q.exec(
                QStringLiteral("DELETE FROM contacts WHERE id IN (SELECT id FROM contacts ORDER BY id LIMIT 3)")));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("other"));
        check(197);
        // A page read again right after another program changed it is the page as it is now, not
        // the one held from before; so is its count.
        int count = -1;
        // Reads the first page so that it is the one most recently held when the other connection
        // deletes its first contact.
        QCOMPARE(dir.ListEntries(0, 7, &count).first().strName, QStringLiteral("AAA first"));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
            db.setDatabaseName(dir.FilePath());
            QVERIFY(db.open());
            QVERIFY(QSqlQuery(db).exec(QStringLiteral("DELETE FROM contacts WHERE name = 'AAA first'")));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("other"));
        const QList<ContactListEntry> after = dir.ListEntries(0, 7);
        // Read a second time for the count: 197 less the one deleted is 196.
        QCOMPARE(dir.ListEntries(0, 7, &count).size(), 7);
        QCOMPARE(count, 196);
        const QList<ContactRecord> now = dir.List(0, 7);
        QCOMPARE(after.size(), now.size());
        for (int i = 0; i < now.size(); ++i)
            QCOMPARE(after.at(i).nId, now.at(i).nId);
    }

    // The first name under a key's letters, from the top and after each contact, is the one a
    // walk through the whole list finds (names with accents, ligatures, other scripts, leading
    // blanks, bare numbers, the same name twice).
    void firstNameUnderInitials()
    {
        ScopedPhoneRoot root(false, false);
        CContactDirectory::GetInstance().Reopen();
        CContactDirectory& dir = CContactDirectory::GetInstance();
        QList<ContactRecord> people;
        for (const char* name : {"Émile Roux", "emil",  "Zoë",      "Ärger", "0301 555", "Straße", "ßabc", "Øle",
                                 "Œuvre",      "İpek",  "ıslak",    " Anna", "Mark",     "maria",  "Mark", "Иван",
                                 "דוד",        "שׁמעון", "(030) 44", "Tom",   "tina",     "Dora",   "Ḍev"})
            people << contact(QString::fromUtf8(name));
        QCOMPARE(dir.AddMany(people), people.size());
        const QList<ContactRecord> all = dir.List(0, 1000);
        for (const char* keyLetters : {"abc", "def", "ghi", "mno", "pqrs", "tuv", "wxyz", "דהו", "שרק", "и"}) {
            const QString letters = QString::fromUtf8(keyLetters);
            // Decomposing the name splits an accented letter into its base letter and marks, so
            // "Émile" begins with "e" and "Ḍev" with "d". "Ø", "ß" and "Œ" do not decompose and
            // match none of these keys, nor does " Anna" with its leading blank.
            auto begins = [&letters](const QString& strName) {
                const QString name = strName.normalized(QString::NormalizationForm_D);
                return !name.isEmpty() && letters.contains(name.at(0).toLower());
            };
            // -1 is no contact's id and stands for a search from the top.
            QList<qint64> afters{-1};
            for (const ContactRecord& r : all)
                afters << r.nId;
            for (qint64 after : afters) {
                // Found by id and not by name because "Mark" is there twice. For -1 it stays at
                // -1, so that the first step below looks at position 0.
                int from = -1;
                for (int i = 0; i < all.size(); ++i)
                    if (all.at(i).nId == after)
                        from = i;
                int expected = -1;
                // Walks once round the list, wrapping at the end: with 23 contacts, the step after
                // position 22 is 23 % 23 = 0. The last step comes back to the starting contact, so
                // a contact that is the only match is its own successor.
                for (int step = 1; step <= all.size() && expected < 0; ++step) {
                    const int i = (from + step) % all.size();
                    if (begins(all.at(i).strName))
                        expected = i;
                }
                QVERIFY2(dir.IndexOfFirst(letters, begins, after) == expected,
                         qPrintable(QStringLiteral("%1 after %2").arg(letters).arg(after)));
            }
        }
    }

    void foldedText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("folded");
        QTest::newRow("accents") << QStringLiteral("Ärger Çelik") << QStringLiteral("arger celik");
        // The folded text can be longer than the original: one sharp s becomes two letters.
        QTest::newRow("sharp s") << QStringLiteral("Straße") << QStringLiteral("strasse");
        QTest::newRow("cyrillic") << QStringLiteral("Ёлкин Иван") << QStringLiteral("елкин иван");
        // Hebrew has no case and this word has no marks, so folding must leave it as it is.
        QTest::newRow("hebrew") << QStringLiteral("דוד") << QStringLiteral("דוד");
        QTest::newRow("empty") << QString() << QString();
    }
    void foldedText()
    {
        QFETCH(QString, text);
        QFETCH(QString, folded);
        QCOMPARE(ContactDirectory_FoldText(text), folded);
    }
};

QTEST_MAIN(TestContactDirectory)
#include "tst_contactdirectory.moc"
