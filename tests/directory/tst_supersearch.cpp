// The search service on a real directory: names by letters and keypad digits, initials, numbers,
// the order of the kinds, the total and the pages, keys that look like SQL, a damaged database.
#include "AppLog.h"
#include "ConfigParser.h"
#include "ContactDirectory.h"
#include "SuperSearch.h"
#include "SuperSearchIndex.h"
#include "support/TestSupport.h"

#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include <map>
#include <thread>

namespace {
// Collects the service's answers in order of arrival. The callback must run on the application's
// own thread, which lets the tests read got without a lock. A QCOMPARE that fails returns from the
// callback at once, so a wrong thread or request type also leaves got without that answer, and the
// waiting test times out.
class Receiver : public NS_TA::CTaskActionCallbackBase
{
public:
    void OnTaskActionCallback(NS_TA::CTaskAction* pAction) override
    {
        QCOMPARE(QThread::currentThread(), QCoreApplication::instance()->thread());
        QCOMPARE(pAction->GetReqType(), int(NS_TA::TA_REQUEST_SUPER_SEARCH));
        // The cast is unchecked and rests on the request type compared just above. GetResultList()
        // is stored as a SuperSearchListData element, so the tests can read it after the action
        // has gone.
        got.push_back(static_cast<NS_SS::CSuperSearchCBData*>(pAction)->GetResultList());
    }
    std::vector<SuperSearchListData> got;
};

// One query through the service, answered on this (GUI) thread.
SuperSearchListData search(const QString& key, int nStart = 0, int nCount = 6)
{
    Receiver r;
    if (!SuperSearch_SearchUnion(key.toStdString(), nStart, nCount, &r))
        return SuperSearchListData();
    if (!QTest::qWaitFor([&]() { return !r.got.empty(); }, 5000))
        qWarning("no answer for %s", qPrintable(key));
    return r.got.empty() ? SuperSearchListData() : r.got.back();
}

// The directory's file as if last written `seconds` ago: after a minute the service may answer
// from memory; just written, it may not.
void ageFile(const QString& path, int seconds = 60)
{
    QFile f(path);
    // ReadWrite keeps the content, where WriteOnly would truncate the database. setFileTime needs
    // the file open.
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-seconds), QFileDevice::FileModificationTime));
}

// Everything an answer shows, one line a row.
QStringList shown(const SuperSearchListData& d)
{
    QStringList out{QStringLiteral("total %1 failed %2").arg(d.nTotal).arg(d.bFailed)};
    for (const SuperSearchItemData& i : d.listItems) {
        QStringList numbers;
        for (const SuperSearchNumber& n : i.vecNumbers)
            numbers << QString::fromStdString(n.strNumName + ":" + n.strNum);
        QStringList marks;
        // Name marks come first, then number marks, as start+length. For example, a mark of three
        // characters at position 5 is written 5+3.
        for (const auto* spans : {&i.vecNameMatch, &i.vecNumMatch})
            for (const SuperSearchSpan& s : *spans)
                marks << QStringLiteral("%1+%2").arg(s.nStart).arg(s.nLength);
        out << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8")
                   .arg(i.nContactId)
                   .arg(QString::fromStdString(i.strName), QString::fromStdString(i.strNum),
                        QString::fromStdString(i.strNumName), QString::fromStdString(i.strPic))
                   .arg(int(i.ePresence))
                   .arg(numbers.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
    }
    return out;
}

QStringList names(const SuperSearchListData& d)
{
    QStringList out;
    for (const SuperSearchItemData& i : d.listItems)
        out << QString::fromStdString(i.strName);
    return out;
}

// Sets the fields most tests need. A third number, a photo or a presence is set by the caller on
// the returned record.
ContactRecord contact(const QString& name, const QString& office = QString(), const QString& mobile = QString())
{
    ContactRecord r;
    r.strName = name;
    r.strOfficeNumber = office;
    r.strMobileNumber = mobile;
    return r;
}

// A phone root with a directory filled from records. The base class is built first, so the
// directory singleton is reopened under the new root before the records go in. The destructor body
// runs before the base's destructor, so the singleton is reopened while this root still exists and
// does not carry its connection over into the next test.
class DirectoryRoot : public ScopedPhoneRoot
{
public:
    explicit DirectoryRoot(const QList<ContactRecord>& records) : ScopedPhoneRoot(true, false)
    {
        CContactDirectory::GetInstance().Reopen();
        // The count AddMany reports. Tests compare it with the number of records given, so that a
        // record refused at this point is not mistaken for a search that misses it.
        added = CContactDirectory::GetInstance().AddMany(records);
    }
    ~DirectoryRoot() { CContactDirectory::GetInstance().Reopen(); }
    int added = 0;
};

// A raw connection to a database file, as another program (a writer, a provisioning tool) has.
class RawDb
{
public:
    explicit RawDb(const QString& path, const QString& name = QStringLiteral("raw")) : m_name(name)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        // Connection options take effect at open(), so they are set before it. With this one a
        // statement waits up to 5000 ms for a lock held by the service or the directory.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        m_bOpen = db.open();
    }
    ~RawDb()
    {
        {
            // The inner block ends the life of this copy before removeDatabase() below; with the
            // copy still alive Qt would warn that the connection is in use. The argument false
            // keeps database() from opening it again.
            QSqlDatabase db = QSqlDatabase::database(m_name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }
    bool exec(const QString& sql)
    {
        // The query object lives for this call alone, so no unfinished statement stays on the
        // connection to hold a lock or to block a later COMMIT or ROLLBACK.
        QSqlQuery q(QSqlDatabase::database(m_name, false));
        if (!q.exec(sql)) {
            qWarning("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
            return false;
        }
        return true;
    }
    bool ok() const { return m_bOpen; }

private:
    QString m_name;
    bool m_bOpen = false;
};

// QFile::copy() refuses to overwrite, so an older target is removed first. A missing target makes
// remove() return false, which is ignored here.
bool copyFile(const QString& from, const QString& to)
{
    QFile::remove(to);
    return QFile::copy(from, to);
}

// The base directory of most tests. The order matters: John Miller is at index 2 and Bob Stone at
// index 6, and typedKeysFindWhatEachKeyFinds() gives them the ids 3 and 7 by counting. Add new
// contacts at the end, and check the expected lists, since each added name or number may match
// keys used below.
QList<ContactRecord> people()
{
    QList<ContactRecord> list = {
        contact(QStringLiteral("Jason Gray"), QStringLiteral("2001")),
        contact(QStringLiteral("Lars Ek"), QStringLiteral("2002")),
        contact(QStringLiteral("John Miller"), QString(), QStringLiteral("+49 30 1234-567")),
        contact(QStringLiteral("Spring Fields"), QStringLiteral("2003")),
        contact(QStringLiteral("Anna Sparrow"), QStringLiteral("2004")),
        contact(QStringLiteral("Peter Quinn"), QStringLiteral("2005")),
        contact(QStringLiteral("Bob Stone"), QStringLiteral("0301 77 12")),
        contact(QStringLiteral("Ärger Ötzi"), QStringLiteral("2006")),
        contact(QStringLiteral("Иван Петров"), QStringLiteral("2007")),
        contact(QStringLiteral("דוד כהן"), QStringLiteral("2008")),
        contact(QStringLiteral("O'Brien Kate"), QStringLiteral("2009")),
        contact(QString(), QStringLiteral("0800 555")),
        contact(QStringLiteral("Mask Test"), QStringLiteral("34 123")),
    };
    // Index 2 is John Miller, whose presence and photo orderOfTheKinds() expects to find in the
    // answer.
    list[2].nPresence = _PRESENCE_TYPE_BUSY;
    list[2].strPhoto = QStringLiteral("/config/contacts/photo/john.png");
    return list;
}

// Every number form, service codes and scripts the keypad has no letters for.
QList<ContactRecord> forms()
{
    QList<ContactRecord> list = people();
    list << contact(QStringLiteral("Voicemail"), QStringLiteral("*97"))
         << contact(QStringLiteral("Forward Busy"), QStringLiteral("*67*0301234#"))
         << contact(QStringLiteral("Berlin Desk"), QStringLiteral("030 9876 5432"))
         << contact(QStringLiteral("London Desk"), QString(), QStringLiteral("+44 (20) 7946-0000"))
         << contact(QStringLiteral("Hamburg Desk"), QStringLiteral("0049 40 555 1212"))
         << contact(QStringLiteral("Євген Їжак"), QStringLiteral("3001"))
         << contact(QStringLiteral("Νίκος Παππάς"), QStringLiteral("3002"))
         << contact(QStringLiteral("张伟"), QStringLiteral("3003"))
         << contact(QStringLiteral("Zoë Ångström"), QStringLiteral("3004"));
    list[2].nPresence = _PRESENCE_TYPE_BUSY;
    list[2].strPhoto = QStringLiteral("/config/contacts/photo/john.png");
    return list;
}

// The text that the marks cover, several marks joined by a bar. Marks count QString characters,
// not UTF-8 bytes, so the text is converted before it is cut: in "Zoë Ångström" the second word
// starts at character 4 but at byte 5.
QString spans(const std::string& text, const std::vector<SuperSearchSpan>& marks)
{
    const QString t = QString::fromStdString(text);
    QStringList out;
    for (const SuperSearchSpan& m : marks)
        out << t.mid(m.nStart, m.nLength);
    return out.join(QLatin1Char('|'));
}
}

// QtTest calls each private slot as a test and, where a slot of the same name with _data exists,
// once for each of its rows. The directory singleton, the search service, the configuration and
// the log are shared by all tests of the process. A test therefore makes its own root, and removes
// the settings it makes.
class TestSuperSearch : public QObject
{
    Q_OBJECT
private slots:
    void matches_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("expected");
        // J, A, S and L, A, R both lie on the keys 5, 2, 7. The two hits are of the same kind, so
        // they come in name order.
        QTest::newRow("word digits") << "527" << QStringList({"Jason Gray", "Lars Ek"});
        // J is on 5 and M on 6. The same two digits also stand inside John's number 1234567, and
        // he must still come up once.
        QTest::newRow("initials digits") << "56" << QStringList({"John Miller"});
        QTest::newRow("letters, case") << "JAS" << QStringList({"Jason Gray"});
        QTest::newRow("accents") << "arg" << QStringList({"Ärger Ötzi"});
        QTest::newRow("accent in key") << "ötz" << QStringList({"Ärger Ötzi"});
        // Ä counts as A, so Ä, r, g are 2, 7, 4.
        QTest::newRow("umlaut by digits") << "274" << QStringList({"Ärger Ötzi"});
        QTest::newRow("cyrillic letters") << "пет" << QStringList({"Иван Петров"});
        // The Cyrillic letters И, в, а, н lie on 4, 2, 2, 5.
        QTest::newRow("cyrillic digits") << "4225" << QStringList({"Иван Петров"});
        QTest::newRow("hebrew letters") << "כה" << QStringList({"דוד כהן"});
        // The letters ד, ו, ד are all on key 2. The keypad takes Hebrew letters from an IME file,
        // as damagedUserImeFileFallsBackToTheFactoryOne() shows.
        QTest::newRow("hebrew digits from the IME file") << "222" << QStringList({"דוד כהן"});
        QTest::newRow("initials letters") << "pq" << QStringList({"Peter Quinn"});
        QTest::newRow("apostrophe") << "o'b" << QStringList({"O'Brien Kate"});
        // Stored as "+49 30 1234-567"; the dash falls away before the digits are compared.
        QTest::newRow("number inside") << "1234567" << QStringList({"John Miller"});
        QTest::newRow("number with dashes") << "30 1234-5" << QStringList({"John Miller"});
        // The stored +49 30 1234567 is also known as 0301234567, which starts with the key. Bob's
        // 03017712 shares just the first four digits.
        QTest::newRow("national form") << "0301234" << QStringList({"John Miller"});
        // Bob's national 0301 77 12 counts as +493017712, so a key with the country code finds him
        // too. Neither name matches, and the two number hits come in name order.
        QTest::newRow("international form") << "+4930" << QStringList({"Bob Stone", "John Miller"});
        // 00 stands for the plus, which makes the key +4930123. Bob's +493017712 parts from it at
        // the second digit after 30.
        QTest::newRow("00 prefix") << "004930123" << QStringList({"John Miller"});
        QTest::newRow("no name shows the number") << "0800" << QStringList({"0800 555"});
        // The digits of "34 123" are read as 34123, so 4 and 1 are neighbours across the space.
        QTest::newRow("two digits in a number") << "41" << QStringList({"Mask Test"});
        // "34 123" holds every pair of "1234" but not "1234" itself.
        QTest::newRow("pairs are not enough") << "1234" << QStringList({"John Miller"});
        QTest::newRow("nothing") << "999999" << QStringList();
    }
    void matches()
    {
        QFETCH(QString, key);
        QFETCH(QStringList, expected);
        DirectoryRoot root(people());
        // Without this check a record lost on the way in would look like a search that misses it.
        QCOMPARE(root.added, people().size());
        const SuperSearchListData d = search(key);
        QCOMPARE(names(d), expected);
        // The expected lists are shorter than the page of 6, so the total has to equal the number
        // of rows.
        QCOMPARE(d.nTotal, expected.size());
        // The key comes back as typed, not cleaned of its separators; a receiver can tell by it
        // which query an answer belongs to.
        QCOMPARE(d.strKey, key.toStdString());
    }

    void everyForm_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("marked"); // what the first row marks, name or number
        QTest::newRow("service code") << "*97" << QStringList({"Voicemail"}) << "*97";
        QTest::newRow("service code, # and *") << "*67*03" << QStringList({"Forward Busy"}) << "*67*03";
        // A lone # is looked for in numbers as a dialled character. Of this directory's numbers
        // just "*67*0301234#" holds one.
        QTest::newRow("service code never matches names") << "#" << QStringList({"Forward Busy"}) << "#";
        // The leading 0 of the stored number stands for the +49 of the key, so it is marked as
        // well although the key has no such 0 there.
        QTest::newRow("plus, stored national") << "+49309876" << QStringList({"Berlin Desk"}) << "030 9876";
        QTest::newRow("00, stored national") << "0049309876" << QStringList({"Berlin Desk"}) << "030 9876";
        QTest::newRow("national, stored national") << "0309876" << QStringList({"Berlin Desk"}) << "030 9876";
        // The key is reduced to 030987654. The mark is laid over the stored text, so it takes in
        // the spaces of the number and not the brackets and dash of the key.
        QTest::newRow("separators in the key") << "(030) 98-76 54" << QStringList({"Berlin Desk"}) << "030 9876 54";
        // The reverse case: the 0 of the key has no counterpart in "+44 (20) 7946-0000", so the
        // mark starts at the 2 and runs over the bracket and space up to the last matched digit.
        QTest::newRow("national, stored with +") << "0207946" << QStringList({"London Desk"}) << "20) 7946";
        QTest::newRow("00, stored with +") << "0044207946" << QStringList({"London Desk"}) << "+44 (20) 7946";
        // The stored number starts with 00 where the key has a plus, so the mark begins after the
        // two zeros, at the country code.
        QTest::newRow("plus, stored with 00") << "+4940555" << QStringList({"Hamburg Desk"}) << "49 40 555";
        QTest::newRow("national, stored with 00") << "040555" << QStringList({"Hamburg Desk"}) << "40 555";
        QTest::newRow("digits inside") << "98765432" << QStringList({"Berlin Desk"}) << "9876 5432";
        // Є, в, г, е, н lie on 3, 2, 2, 3, 5. Five digits mark five letters.
        QTest::newRow("ukrainian by keypad") << "32235" << QStringList({"Євген Їжак"}) << "Євген";
        // Ν, ί, κ, ο lie on 6, 4, 5, 6. The accented ί counts as its plain letter, and the final ς
        // is not part of the mark.
        QTest::newRow("greek by keypad") << "6456" << QStringList({"Νίκος Παππάς"}) << "Νίκο";
        QTest::newRow("greek second word") << "72772" << QStringList({"Νίκος Παππάς"}) << "Παππά";
        // The character is spelled zhang, which is 9, 4, 2, 6, 4. Five digits mark a single
        // character, so the length of a mark cannot be taken from the length of the key.
        QTest::newRow("han by keypad") << "94264" << QStringList({"张伟"}) << "张";
        QTest::newRow("accents by keypad") << "96" << QStringList({"Zoë Ångström"}) << "Zo";
        QTest::newRow("accents by letters") << "angs" << QStringList({"Zoë Ångström"}) << "Ångs";
        // A key far longer than any name or number must be answered within the time search()
        // waits, with an empty result and without a failure.
        QTest::newRow("very long key") << QString(2000, QLatin1Char('5')) << QStringList() << "";
        QTest::newRow("very long service code") << QString(500, QLatin1Char('*')) << QStringList() << "";
        // Letters are compared without case, but the mark returns the text as stored, here in the
        // second word of the name.
        QTest::newRow("letters marked") << "mil" << QStringList({"John Miller"}) << "Mil";
    }
    void everyForm()
    {
        QFETCH(QString, key);
        QFETCH(QStringList, expected);
        QFETCH(QString, marked);
        DirectoryRoot root(forms());
        const SuperSearchListData d = search(key);
        QCOMPARE(names(d), expected);
        QCOMPARE(d.nTotal, expected.size());
        QVERIFY(!d.bFailed);
        // Rows that expect nothing have no first row to look at, so their marked column is never
        // read.
        if (d.listItems.empty())
            return;
        const SuperSearchItemData& first = d.listItems.front();
        // Number marks win when both kinds are present. The expected text therefore belongs to the
        // number whenever the number matched, and to the name otherwise.
        const QString got = first.vecNumMatch.empty() ? spans(first.strName, first.vecNameMatch)
                                                      : spans(first.strNum, first.vecNumMatch);
        QCOMPARE(got, marked);
    }

    void regionSetting()
    {
        DirectoryRoot root(forms());
        // The setting is changed while the directory is in use, and the next search has to follow
        // it without a restart.
        QVERIFY(configParser_SetConfigString("Search/Region", "US"));
        // "0044..." is not how the US dials abroad; "011 44..." is.
        QCOMPARE(names(search(QStringLiteral("011447946"))), QStringList());
        // With 011 read as the plus the key is +44207946, the start of London's number. The key
        // before it lacked the 20 and became +447946, which that number does not contain.
        QCOMPARE(names(search(QStringLiteral("01144207946"))), QStringList({"London Desk"}));
        QVERIFY(configParser_RemoveConfig("Search/Region"));
        QCOMPARE(names(search(QStringLiteral("0044207946"))), QStringList({"London Desk"}));
    }

    void allNumbersAndTheirKinds()
    {
        QList<ContactRecord> list = people();
        ContactRecord three =
            contact(QStringLiteral("Tri Numbers"), QStringLiteral("4001"), QStringLiteral("0171 4002"));
        // contact() has no argument for the third number, so it is set on the record itself.
        three.strOtherNumber = QStringLiteral("4003");
        list << three;
        DirectoryRoot root(list);
        const SuperSearchListData d = search(QStringLiteral("4002"));
        QCOMPARE(names(d), QStringList({"Tri Numbers"}));
        const SuperSearchItemData& item = d.listItems.front();
        // The row shows the number that matched, the mobile one, and not the contact's first
        // number 4001.
        QCOMPARE(item.strNum, std::string("0171 4002"));
        QCOMPARE(item.strNumName, std::string("Mobile"));
        // Whichever number matched, the row still carries every number of the contact, in the
        // order office, mobile, other.
        QCOMPARE(item.vecNumbers.size(), size_t(3));
        QCOMPARE(item.vecNumbers[0].strNumName, std::string("Office"));
        QCOMPARE(item.vecNumbers[2].strNum, std::string("4003"));
        QVERIFY(item.nContactId >= 0);
    }

    // Calls noted for a number raise its contact among hits of the same kind. The order is checked
    // before any call, after calls, and with the setting turned off.
    void calledContactsComeFirst()
    {
        DirectoryRoot root(people());
        // Noted calls belong to the service, not to the directory, so what earlier tests left is
        // cleared first and this test's calls are cleared at its end.
        SuperSearch_ClearCalls();
        QCOMPARE(names(search(QStringLiteral("527"))), QStringList({"Jason Gray", "Lars Ek"}));
        // 2002 is Lars and 2001 is Jason. Lars has two calls and Jason one, so Lars moves ahead
        // although Jason's call is the latest.
        SuperSearch_NoteCall("2002");
        SuperSearch_NoteCall("2002");
        SuperSearch_NoteCall("2001");
        QCOMPARE(names(search(QStringLiteral("527"))), QStringList({"Lars Ek", "Jason Gray"}));
        // Among equal matches only: a whole-name match still comes before a called number match.
        SuperSearch_NoteCall("0301 77 12");
        QCOMPARE(names(search(QStringLiteral("77"))).first(), QStringLiteral("Spring Fields"));
        // With the setting at 0 the noted calls stay stored but no longer count, and the order is
        // by name again.
        QVERIFY(configParser_SetConfigString("Search/OrderByUse", "0"));
        QCOMPARE(names(search(QStringLiteral("527"))), QStringList({"Jason Gray", "Lars Ek"}));
        QVERIFY(configParser_RemoveConfig("Search/OrderByUse"));
        SuperSearch_ClearCalls();
    }

    void failedDirectoryIsNotAnEmptyAnswer()
    {
        // Uses the bare root and not DirectoryRoot, so that the file is written before the
        // directory is opened and filled by the test.
        ScopedPhoneRoot root(true, false);
        QVERIFY(root.writeFile(QStringLiteral("/config/contacts/contacts.db"),
                               QByteArray("garbage, not SQLite\n").repeated(300)));
        const SuperSearchListData d = search(QStringLiteral("527"));
        QVERIFY(d.bFailed);
        // A second root on top of the first, with a working directory. It is destroyed before the
        // outer one, so the roots are undone in the reverse order of their making.
        DirectoryRoot good(people());
        QVERIFY(!search(QStringLiteral("527")).bFailed);
    }

    // SuperSearch_Prepare() lets the service build its index before the first key. The log line is
    // the evidence: it must appear after the preparation and must not appear again for the search.
    void indexBuiltAtStart()
    {
        DirectoryRoot root(people());
        // Clears lines left by earlier tests, which would satisfy the check below without any
        // index being built.
        HostLog_Clear();
        SuperSearch_Prepare();
        // The index is built in the background. Without this wait the log could be read before the
        // line is written.
        QVERIFY(SuperSearch_WaitIdle());
        QVERIFY(HostLog_Contains(QStringLiteral("contacts indexed")));
        // The first key finds the index built.
        HostLog_Clear();
        QCOMPARE(search(QStringLiteral("527")).nTotal, 2);
        QVERIFY(!HostLog_Contains(QStringLiteral("contacts indexed")));
    }

    void damagedUserImeFileFallsBackToTheFactoryOne()
    {
        DirectoryRoot root(people());
        // The user's file exists but holds nothing usable. A fallback that looked for a missing
        // file alone would not notice it.
        QVERIFY(root.writeFile(QStringLiteral("/config/ime/ime.txt"), QByteArray("\xff\xfe garbage without keys")));
        CKeypadMap keypad;
        // This map is the test's own and apart from the one the service uses. A refused file must
        // add nothing to it, so the same object can take the factory file next.
        QVERIFY(!keypad.AddImeFile(root.file(QStringLiteral("/config/ime/ime.txt"))));
        QCOMPARE(keypad.Digit(QChar(0x05D3)), char(0)); // no Hebrew letters from a damaged file
        QVERIFY(keypad.AddImeFile(root.file(QStringLiteral("/phone/factory/ime/ime.txt"))));
        QCOMPARE(keypad.Digit(QChar(0x05D3)), '2');
        // The service has to make the same choice by itself: the key finds the Hebrew name
        // although the user's file under this root is damaged.
        QCOMPARE(names(search(QStringLiteral("222"))), QStringList({"דוד כהן"}));
    }

    // Checks the ranking between kinds of match, and that a row carries number, photo and presence
    // of its record.
    void orderOfTheKinds()
    {
        DirectoryRoot root(people());
        // "77": a whole name (Spring), a word (Sparrow), initials (Peter Quinn), a number (Bob).
        const SuperSearchListData d = search(QStringLiteral("77"));
        QCOMPARE(names(d), QStringList({"Spring Fields", "Anna Sparrow", "Peter Quinn", "Bob Stone"}));
        // Bob's row names the number that matched and its kind, since nothing in his name explains
        // why he is listed.
        const SuperSearchItemData& bob = d.listItems.back();
        QCOMPARE(QString::fromStdString(bob.strNum), QStringLiteral("0301 77 12"));
        QCOMPARE(bob.strNumName, std::string("Office"));
        // A record carries what the row shows.
        const SuperSearchListData j = search(QStringLiteral("john"));
        QCOMPARE(j.listItems.size(), size_t(1));
        // John is found by name here, so no number matched, and the row shows the one number he
        // has.
        QCOMPARE(j.listItems.front().strNum, std::string("+49 30 1234-567"));
        QCOMPARE(j.listItems.front().strPic, std::string("/config/contacts/photo/john.png"));
        QCOMPARE(j.listItems.front().ePresence, _PRESENCE_TYPE_BUSY);
    }

    // Page limits: a full page, the short last page, a start past the end, a count of zero and a
    // negative start.
    void totalAndPages()
    {
        QList<ContactRecord> many;
        // Names run from Test 000 to Test 049 and numbers from 7000 to 7049. The three-digit
        // padding makes the name order the same as the numeric order.
        for (int i = 0; i < 50; ++i)
            many << contact(QStringLiteral("Test %1").arg(i, 3, 10, QLatin1Char('0')),
                            QStringLiteral("%1").arg(7000 + i));
        DirectoryRoot root(many);
        // T is on 8, so each of the 50 names matches. Numbers such as 7008 hold an 8 as well, and
        // their contacts must not be counted twice.
        SuperSearchListData d = search(QStringLiteral("8"), 0, 6);
        QCOMPARE(d.nTotal, 50);
        QCOMPARE(names(d), QStringList({"Test 000", "Test 001", "Test 002", "Test 003", "Test 004", "Test 005"}));
        // Rows 48 and 49 are all that is left of 50, so a page of 6 returns 2 while the total
        // stays 50.
        d = search(QStringLiteral("8"), 48, 6);
        QCOMPARE(d.nTotal, 50);
        QCOMPARE(names(d), QStringList({"Test 048", "Test 049"}));
        QCOMPARE(d.nStart, 48);
        // A start past the end is a valid question with an empty page, not an error, and the total
        // is still given.
        d = search(QStringLiteral("8"), 60, 6);
        QCOMPARE(d.nTotal, 50);
        QVERIFY(d.listItems.empty());
        d = search(QStringLiteral("8"), 0, 0); // only the total
        QCOMPARE(d.nTotal, 50);
        QVERIFY(d.listItems.empty());
        // This query is refused by the return value itself, so no answer is waited for.
        QVERIFY(!SuperSearch_SearchUnion("8", -1, 6, nullptr));
    }

    void keysThatLookLikeSql_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("expected");
        // Marks are not letters: they match nothing, and never everything.
        QTest::newRow("percent") << "%" << QStringList();
        QTest::newRow("underscore") << "_" << QStringList();
        // O'Brien has an apostrophe in the name, yet the mark alone finds nothing. It counts when
        // letters come with it, as in the last row.
        QTest::newRow("quote") << "'" << QStringList();
        QTest::newRow("backslash") << "\\" << QStringList();
        QTest::newRow("injection") << "' OR 1=1 --" << QStringList();
        // The % is neither a wildcard nor a character that has to be present: the letters s and p
        // decide. Spring begins the whole name and Sparrow a later word, which gives the order.
        QTest::newRow("like after letters") << "sp%" << QStringList({"Spring Fields", "Anna Sparrow"});
        QTest::newRow("quote in a name") << "o'br" << QStringList({"O'Brien Kate"});
    }
    void keysThatLookLikeSql()
    {
        QFETCH(QString, key);
        QFETCH(QStringList, expected);
        QList<ContactRecord> list = people();
        // A name that really contains both marks. It makes the percent and underscore rows
        // stricter, because a plain text comparison would find this contact.
        list << contact(QStringLiteral("%_ Percy"), QStringLiteral("2010"));
        DirectoryRoot root(list);
        const SuperSearchListData d = search(key);
        QCOMPARE(names(d), expected);
        QCOMPARE(d.nTotal, expected.size());
        QCOMPARE(search(QStringLiteral("527")).nTotal, 2); // the directory is whole
        // The leading marks must not hide the word after them: Percy is still found by its
        // letters.
        QCOMPARE(names(search(QStringLiteral("perc"))), QStringList({"%_ Percy"}));
    }

    // A contact added or removed through the directory shows in the very next search, with no call
    // that tells the service about it.
    void changesAreSeen()
    {
        DirectoryRoot root(people());
        QCOMPARE(search(QStringLiteral("zed")).nTotal, 0);
        // The search for the same key just before returned nothing, so an answer kept from that
        // key would show up here as a miss.
        const qint64 id = CContactDirectory::GetInstance().Add(contact(QStringLiteral("Zed Zulu")));
        QCOMPARE(names(search(QStringLiteral("zed"))), QStringList({"Zed Zulu"}));
        QVERIFY(CContactDirectory::GetInstance().Remove({id}));
        QCOMPARE(search(QStringLiteral("zed")).nTotal, 0);
    }

    void damagedOrMissingDatabase_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("not a database") << QByteArray("garbage, not SQLite\n").repeated(300);
        // The literal gives 15 bytes and append() adds the zero byte, which a C string cannot
        // carry; together they are the 16 bytes an SQLite file starts with. With the 40 bytes
        // after it the file has 56 bytes and ends inside the 100-byte database header.
        QByteArray header("SQLite format 3");
        header.append('\0');
        QTest::newRow("cut short") << header + QByteArray(40, '\x7f');
    }
    void damagedOrMissingDatabase()
    {
        QFETCH(QByteArray, content);
        ScopedPhoneRoot root(true, false);
        // An empty content stands for the missing file: nothing is written at all.
        if (!content.isEmpty())
            QVERIFY(root.writeFile(QStringLiteral("/config/contacts/contacts.db"), content));
        HostLog_Clear();
        QElapsedTimer gui;
        gui.start();
        Receiver r;
        // Calls the service directly and not through search(), because the time the call itself
        // takes is measured here, apart from the time to the answer.
        QVERIFY(SuperSearch_SearchUnion("527", 0, 6, &r));
        QVERIFY(gui.elapsed() < 1000); // the call does not wait for the query
        // Exactly one answer has to arrive, even with no readable database. A query dropped
        // without a word would leave the receiver waiting.
        QTRY_COMPARE(r.got.size(), size_t(1));
        QCOMPARE(r.got[0].nTotal, 0);
        QVERIFY(r.got[0].listItems.empty());
        QVERIFY(HostLog_Contains(QStringLiteral("SuperSearch")));
        if (!content.isEmpty()) {
            // Opening and searching must not repair, empty or replace the file: its bytes are
            // compared with those written above.
            QFile f(root.file(QStringLiteral("/config/contacts/contacts.db")));
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), content); // left as it was
        }
    }

    // A writer killed in the middle of a transaction leaves its journal and half-written pages;
    // search answers from the last committed state, never nothing. The states are taken from a
    // real transaction at several points of its writing (copies of the file and its journal).
    void crashJournalledDatabase_data()
    {
        // The number of rows changed before the simulated kill, out of 1200. More rows mean more
        // changed pages in the file and more saved pages in its journal.
        QTest::addColumn<int>("rowsChanged");
        QTest::newRow("few pages") << 40;
        QTest::newRow("half") << 600;
        QTest::newRow("all") << 1200;
    }
    void crashJournalledDatabase()
    {
        QFETCH(int, rowsChanged);
        QList<ContactRecord> many;
        // 200 filler letters in each name give at least 240000 bytes of names, so the table covers
        // many pages and the update cannot stay within a tiny cache.
        for (int i = 0; i < 1200; ++i)
            many << contact(
                QStringLiteral("Kept %1 %2").arg(i, 4, 10, QLatin1Char('0')).arg(QString(200, QLatin1Char('x'))),
                QStringLiteral("%1").arg(100000 + i));
        DirectoryRoot root(many);
        QCOMPARE(root.added, 1200);
        CContactDirectory::GetInstance().Reopen(); // only the search service opens it from here
        const QString path = root.file(QStringLiteral("/config/contacts/contacts.db"));
        const QString crashed = path + QStringLiteral(".crashed");
        {
            RawDb writer(path);
            QVERIFY(writer.ok());
            // A small cache spills changed pages into the file before the commit, as a big write does.
            QVERIFY(writer.exec(QStringLiteral("PRAGMA cache_size = 2")));
            QVERIFY(writer.exec(QStringLiteral("BEGIN")));
            // Not committed, so no reader may ever see a Lost name. The update starts at the
            // lowest ids, which include Kept 0000, the first row checked at the end.
            QVERIFY(writer.exec(
                QStringLiteral("UPDATE contacts SET name = 'Lost ' || id, sort_key = 'lost ' || id WHERE id <= %1")
                    .arg(rowsChanged)));
            // The rest of the test depends on a rollback journal. If this file were missing, the
            // copies would not be the state a crash leaves.
            QVERIFY(QFileInfo::exists(path + QStringLiteral("-journal")));
            // The files as a kill -9 leaves them now.
            QVERIFY(copyFile(path, crashed));
            QVERIFY(copyFile(path + QStringLiteral("-journal"), crashed + QStringLiteral("-journal")));
            // The original is rolled back so that the writer can close properly. The crash state
            // lives on in the two copies.
            QVERIFY(writer.exec(QStringLiteral("ROLLBACK")));
        }
        // QFile::rename() does not overwrite, so the original goes first. SQLite looks for the
        // journal under the database's name with -journal added, so both copies need their final
        // names before anything opens the file; otherwise half-written pages would be taken as
        // committed.
        QFile::remove(path);
        QVERIFY(QFile::rename(crashed, path));
        QVERIFY(QFile::rename(crashed + QStringLiteral("-journal"), path + QStringLiteral("-journal")));
        HostLog_Clear();
        // The first open after the crash. SQLite plays the journal back here, so a service that
        // could not do so would fail or find Lost names.
        const SuperSearchListData d = search(QStringLiteral("kept"), 0, 3);
        QVERIFY2(!d.bFailed, qPrintable(HostLog_Lines().join(QLatin1Char('\n'))));
        // The page is limited to 3 rows, and the total shows that none of the 1200 names was lost.
        QCOMPARE(d.nTotal, 1200);
        QCOMPARE(d.listItems.size(), size_t(3));
        QVERIFY(QString::fromStdString(d.listItems.front().strName).startsWith(QLatin1String("Kept 0000")));
        QCOMPARE(search(QStringLiteral("lost")).nTotal, 0);
        // The directory reads the same state.
        QCOMPARE(CContactDirectory::GetInstance().Count(), 1200);
        QVERIFY(CContactDirectory::GetInstance().List(0, 1).value(0).strName.startsWith(QLatin1String("Kept 0000")));
    }

    // A provisioning tool renames a new directory file over the old one: the next search answers
    // from the new file, and a contact it no longer has is neither found nor listed.
    void replacedFileIsReopened()
    {
        DirectoryRoot root(people());
        // Makes the service open the old file and hold an index of it, so that there is something
        // outdated to let go of.
        QCOMPARE(names(search(QStringLiteral("jason"))), QStringList({"Jason Gray"}));
        QCOMPARE(CContactDirectory::GetInstance().Count(), people().size());
        const QString path = root.file(QStringLiteral("/config/contacts/contacts.db"));
        const QString fresh = path + QStringLiteral(".new");
        // The new file is made in the same folder, because rename() cannot move a file from one
        // file system to another.
        QVERIFY(copyFile(path, fresh));
        {
            RawDb tool(fresh, QStringLiteral("tool"));
            QVERIFY(tool.ok());
            QVERIFY(tool.exec(QStringLiteral("DELETE FROM contacts WHERE name = 'Jason Gray'")));
            // The tool writes by plain SQL, so it fills sort_key itself, in lower case like the
            // keys in the other statements of this file.
            QVERIFY(tool.exec(QStringLiteral(
                "INSERT INTO contacts (name, sort_key, office) VALUES ('Quincy New', 'quincy new', '4711')")));
        }
        // The C function replaces an existing target in one step, which QFile::rename() refuses to
        // do. A connection opened earlier still refers to the old file, which no longer has a
        // name, and would go on reading it without any error.
        QVERIFY(::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(path).constData()) == 0);
        QCOMPARE(search(QStringLiteral("jason")).nTotal, 0);
        QCOMPARE(names(search(QStringLiteral("quincy"))), QStringList({"Quincy New"}));
        // The directory's own connection follows too.
        CContactDirectory& dir = CContactDirectory::GetInstance();
        // One contact went and one came, so the count is the same for the old and the new file.
        // The names listed below tell them apart.
        QCOMPARE(dir.Count(), people().size());
        QStringList listed;
        for (const ContactRecord& r : dir.List(0, 100))
            listed << r.strName;
        QVERIFY(!listed.contains(QStringLiteral("Jason Gray")));
        QVERIFY(listed.contains(QStringLiteral("Quincy New")));
        // A change saved now lands in the new file.
        QVERIFY(dir.Add(contact(QStringLiteral("After Replace"))) >= 0);
        QCOMPARE(names(search(QStringLiteral("after"))), QStringList({"After Replace"}));
    }

    // A failing directory is not an empty one: the answer says so, and the next query after the
    // file is good again answers normally.
    void failureIsNotEmptyAndRecovers()
    {
        DirectoryRoot root(people());
        // The service has answered from this file once, so the damage below hits a directory that
        // is already in use and not a first open.
        QVERIFY(!search(QStringLiteral("jason")).bFailed);
        const QString path = root.file(QStringLiteral("/config/contacts/contacts.db"));
        QFile db(path);
        QVERIFY(db.open(QIODevice::ReadOnly));
        const QByteArray good = db.readAll();
        db.close();
        CContactDirectory::GetInstance().Reopen();
        // Damaged: the pages overwritten with garbage, the header kept.
        QByteArray damaged = good;
        // The first 100 bytes are the SQLite header, which stays, so the file still looks like a
        // database and the trouble shows when its pages are read. The bytes vary with the
        // position: 0x3e at 100, 0x3f at 101.
        for (int i = 100; i < damaged.size(); ++i)
            damaged[i] = char(0x5a ^ (i & 0xff));
        QVERIFY(root.writeFile(QStringLiteral("/config/contacts/contacts.db"), damaged));
        SuperSearchListData d = search(QStringLiteral("jason"));
        // An answer from the index built before the damage would still show Jason, so the failure
        // flag and the zero total are both checked.
        QVERIFY(d.bFailed);
        QCOMPARE(d.nTotal, 0);
        QVERIFY(HostLog_Contains(QStringLiteral("SuperSearch")));
        // Good again: answered without a restart.
        QVERIFY(root.writeFile(QStringLiteral("/config/contacts/contacts.db"), good));
        d = search(QStringLiteral("jason"));
        QVERIFY(!d.bFailed);
        QCOMPARE(names(d), QStringList({"Jason Gray"}));
    }

    // Another program holds the directory locked past the busy time-out: failed, not empty.
    void lockHeldTooLongIsAFailure()
    {
        DirectoryRoot root(people());
        // Closes off what the directory did while it was filled, before another connection asks
        // for the exclusive lock.
        CContactDirectory::GetInstance().Reopen();
        const QString path = root.file(QStringLiteral("/config/contacts/contacts.db"));
        {
            RawDb holder(path, QStringLiteral("holder"));
            // An exclusive transaction keeps other connections from reading as well, not just from
            // writing.
            QVERIFY(holder.exec(QStringLiteral("BEGIN EXCLUSIVE")));
            Receiver r;
            QVERIFY(SuperSearch_SearchUnion("jason", 0, 6, &r));
            // The answer comes after the service has given up waiting for the lock, so the limit
            // is 10 seconds here. search() waits 5 and might return before that.
            QVERIFY(QTest::qWaitFor([&]() { return !r.got.empty(); }, 10000));
            QVERIFY(r.got.back().bFailed);
            // The lock is released before the last search, which must then answer normally.
            QVERIFY(holder.exec(QStringLiteral("ROLLBACK")));
        }
        QCOMPARE(names(search(QStringLiteral("jason"))), QStringList({"Jason Gray"}));
    }

    // Quitting right after the first search: the worker is stopped and joined before the
    // application and its database connections go. A child process quits a few ms after its
    // first search, at the time the worker is opening, indexing or reading a page, or goes
    // without ever running an event loop.
    void quitRightAfterTheFirstSearch()
    {
        if (qEnvironmentVariableIsSet("SUPERSEARCH_QUIT_MS")) {
            static Receiver r; // outlives the application, as a search table may
            QVERIFY(SuperSearch_SearchUnion("527", 0, 6, &r));
            const int ms = qEnvironmentVariableIntValue("SUPERSEARCH_QUIT_MS");
            if (ms >= 0) {
                // The timer is set before exec() and fires inside it, so quit() reaches a running
                // loop even with a delay of 0.
                QTimer::singleShot(ms, QCoreApplication::instance(), &QCoreApplication::quit);
                QCoreApplication::exec();
            } else {
                // An application without an event loop, busy elsewhere, then gone when the test
                // ends: only the post routine stops the worker.
                QElapsedTimer busy;
                busy.start();
                while (busy.elapsed() < -ms) {
                }
            }
            // Keeps the child from reaching the loop below, where it would start children of its
            // own.
            return;
        }
        // 21 children: ten without an event loop, for -20 to -2, and eleven with one, for 0 to 20.
        // The steps of 2 ms spread the end over the phases of the worker's first query.
        for (int ms = -20; ms <= 20; ms += 2) {
            QProcess child;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("SUPERSEARCH_QUIT_MS"), QString::number(ms));
            env.insert(QStringLiteral("BASEUI_TEST_FRESH_PROCESS"), QStringLiteral("1"));
            child.setProcessEnvironment(env);
            // Qt's warnings go to the error channel. Merged into the output, they can be searched
            // for the messages below.
            child.setProcessChannelMode(QProcess::MergedChannels);
            // Runs this same program with the name of this test as its argument, so the child
            // executes no other test.
            child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("quitRightAfterTheFirstSearch")});
            QVERIFY(child.waitForFinished(60000));
            const QByteArray out = child.readAll();
            // A crash while quitting shows as an exit status other than NormalExit, a failed check
            // in the child as a nonzero code. The child's output serves as the failure message.
            QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, out.constData());
            // A worker that outlives the SQL driver may fail without crashing. These messages in
            // the output would give it away.
            QVERIFY2(!out.contains("database not open") && !out.contains("Driver not loaded"), out.constData());
        }
    }

    // The index updated by changed rows answers exactly as one built anew from the whole
    // directory: rounds of renames (order moves), new numbers, removals, additions, duplicates
    // and changes the index does not hold (presence), each checked over many keys.
    void updateByChangedRowsEqualsANewBuild()
    {
        // A fixed seed, so that a failing round and key can be repeated.
        QRandomGenerator rng(23);
        // Few syllables and many repeats, so that names collide and share beginnings. They mix
        // Latin, accented, Cyrillic and Hebrew letters and an apostrophe.
        const QStringList syllables = {QStringLiteral("jo"),  QStringLiteral("an"), QStringLiteral("Mü"),
                                       QStringLiteral("ler"), QStringLiteral("Sa"), QStringLiteral("ra"),
                                       QStringLiteral("Ка"),  QStringLiteral("דו"), QStringLiteral("Ä"),
                                       QStringLiteral("o'"),  QStringLiteral("Li")};
        // One to three words of one to three syllables each. About one name in ten is null, for
        // contacts that have just numbers.
        auto randomName = [&]() {
            QString name;
            const int words = 1 + int(rng.bounded(3));
            for (int w = 0; w < words; ++w) {
                if (w)
                    name += QLatin1Char(' ');
                for (int k = 0, n = 1 + int(rng.bounded(3)); k < n; ++k)
                    name += syllables[int(rng.bounded(syllables.size()))];
            }
            return rng.bounded(10) == 0 ? QString() : name;
        };
        // None to three numbers. About one in four is "030 0" to "030 4", so several contacts hold
        // the same number and IdOfNumber() has to choose between them.
        auto randomNumbers = [&]() {
            QStringList numbers;
            for (int k = 0, n = int(rng.bounded(4)); k < n; ++k)
                numbers << (rng.bounded(4) == 0 ? QStringLiteral("030 %1").arg(rng.bounded(5)) // shared by several
                                                : (rng.bounded(3) == 0 ? QStringLiteral("+49 ") : QString()) +
                                                      QString::number(rng.bounded(100000, 9999999)));
            return numbers;
        };
        // The model of the directory, by id. The index under test gets nothing but the changed
        // rows, while each comparison index is built from this map.
        std::map<qint64, SuperSearchEntry> directory;
        qint64 nextId = 1;
        auto add = [&](const QString& name) {
            SuperSearchEntry e;
            e.nId = nextId++;
            e.strName = name;
            // A null sort key means that the entry has none, and an index with such entries
            // refuses Update(), as the end of this test shows. A null result of the folding is
            // therefore replaced by a string that is not null. The rename below does the same.
            e.strSortKey =
                ContactDirectory_FoldText(name).isNull() ? QString(QLatin1String("")) : ContactDirectory_FoldText(name);
            e.listNumbers = randomNumbers();
            directory[e.nId] = e;
            return e.nId;
        };
        // Each 37th contact, from 0 to 296, is called Same Name. With nine equal names the order
        // is decided by the id.
        for (int i = 0; i < 300; ++i)
            add(i % 37 == 0 ? QStringLiteral("Same Name") : randomName());
        // The order Build() is given and Update() has to keep: sort key, then name, then id. Keys
        // and names are compared as UTF-8 bytes, which for some characters differs from the order
        // of QString.
        auto ordered = [&]() {
            std::vector<SuperSearchEntry> out;
            for (const auto& it : directory)
                out.push_back(it.second);
            std::sort(out.begin(), out.end(), [](const SuperSearchEntry& a, const SuperSearchEntry& b) {
                const std::string ka = a.strSortKey.toStdString(), kb = b.strSortKey.toStdString();
                if (ka != kb)
                    return ka < kb;
                const std::string na = a.strName.toStdString(), nb = b.strName.toStdString();
                return na != nb ? na < nb : a.nId < b.nId;
            });
            return out;
        };
        const CKeypadMap keypad;
        CSuperSearchIndex updated;
        updated.Build(ordered(), keypad);
        // Short and long keys, letters and digits, initials, parts of numbers and the country
        // code, so that both indexes are asked for each kind of match.
        const QStringList keys = {QStringLiteral("jo"),     QStringLiteral("a"),    QStringLiteral("mu"),
                                  QStringLiteral("same n"), QStringLiteral("ka"),   QStringLiteral("דו"),
                                  QStringLiteral("5"),      QStringLiteral("56"),   QStringLiteral("527"),
                                  QStringLiteral("12"),     QStringLiteral("4930"), QStringLiteral("0"),
                                  QStringLiteral("sl"),     QStringLiteral("o'l")};
        for (int round = 0; round < 60; ++round) {
            std::vector<qint64> touched;
            std::vector<SuperSearchEntry> changed;
            // One to eight changes a round, drawn from the live map. The same contact can be drawn
            // more than once, so touched may hold an id twice.
            for (int k = 0, n = 1 + int(rng.bounded(8)); k < n; ++k) {
                auto it = directory.begin();
                std::advance(it, int(rng.bounded(int(directory.size()))));
                switch (rng.bounded(5)) {
                case 0: // renamed: its place moves
                    it->second.strName = randomName();
                    it->second.strSortKey = ContactDirectory_FoldText(it->second.strName);
                    if (it->second.strSortKey.isNull())
                        it->second.strSortKey = QLatin1String("");
                    break;
                case 1:
                    it->second.listNumbers = randomNumbers();
                    break;
                case 2:
                    // The id is taken before erase(), which ends the life of the iterator;
                    // continue then skips the push_back after the switch, which would read it.
                    touched.push_back(it->first);
                    directory.erase(it);
                    continue;
                case 3:
                    touched.push_back(add(rng.bounded(2) ? QStringLiteral("Same Name") : randomName()));
                    continue;
                // The id is reported as touched although its entry is the same as before. The
                // index must cope with a row that brings no change.
                default: // presence or photo: nothing the index holds
                    break;
                }
                touched.push_back(it->first);
            }
            // Built after the round's last change, so it holds the final state of each contact. An
            // id that was added or renamed and then removed stays in touched and is left out of
            // changed, which is how a removal is told to Update().
            for (qint64 id : touched)
                if (directory.count(id))
                    changed.push_back(directory[id]);
            QVERIFY(updated.Update(touched, changed, keypad));
            CSuperSearchIndex built;
            built.Build(ordered(), keypad);
            QCOMPARE(updated.Size(), built.Size());
            // Which contact a number belongs to (the first holding it, when several do).
            for (const auto& it : directory)
                for (const QString& number : it.second.listNumbers)
                    QVERIFY2(updated.IdOfNumber(number) == built.IdOfNumber(number),
                             qPrintable(QStringLiteral("round %1, %2").arg(round).arg(number)));
            for (const QString& key : keys) {
                // At most 8 contacts are added in each of 60 rounds to the first 300, which is 780
                // at most. A page of 1000 thus holds each hit, and the full order is compared.
                const CSuperSearchIndex::Page a = updated.Search(key, 0, 1000), b = built.Search(key, 0, 1000);
                QCOMPARE(a.nTotal, b.nTotal);
                QVERIFY2(a.ids == b.ids, qPrintable(QStringLiteral("round %1, key %2").arg(round).arg(key)));
                QVERIFY(a.matches == b.matches);
            }
        }
        // Built without sort keys: it cannot place an entry, and says so.
        std::vector<SuperSearchEntry> unkeyed = ordered();
        for (SuperSearchEntry& e : unkeyed)
            e.strSortKey = QString();
        CSuperSearchIndex plain;
        plain.Build(unkeyed, keypad);
        // A refusal, not a guess at the place: the caller learns by false that the index has to be
        // built anew.
        QVERIFY(!plain.Update({1}, {}, keypad));
    }

    // Another program's commit updates the index by the rows it changed (the directory's change
    // log), a file without the log still answers (built anew), and either way the answer is the
    // directory's.
    void otherWritersChangesAreSeen()
    {
        DirectoryRoot root(people());
        const QString path = root.file(QStringLiteral("/config/contacts/contacts.db"));
        // Builds the index before the other program writes. Without it the next search would build
        // one from scratch and log no update by changed rows.
        QCOMPARE(names(search(QStringLiteral("jason"))), QStringList({"Jason Gray"}));
        const int level = HostLog_PrintLevel();
        // Raised so that the line about the index update is logged. The old level is put back at
        // the end, since it applies to the whole process.
        HostLog_SetPrintLevel(7);
        {
            RawDb other(path, QStringLiteral("other"));
            // Four statements change four contacts: one renamed, one with a new presence, one
            // removed and one added. That is the 4 expected in the log line below.
            QVERIFY(other.exec(QStringLiteral(
                "UPDATE contacts SET name = 'Jasper Gray', sort_key = 'jasper gray' WHERE name = 'Jason Gray'")));
            QVERIFY(other.exec(QStringLiteral("UPDATE contacts SET presence = 2 WHERE name = 'Lars Ek'")));
            QVERIFY(other.exec(QStringLiteral("DELETE FROM contacts WHERE name = 'Bob Stone'")));
            QVERIFY(other.exec(QStringLiteral(
                "INSERT INTO contacts (name, sort_key, mobile) VALUES ('Jaspar Ant', 'jaspar ant', '555')")));
        }
        HostLog_Clear();
        // Jaspar sorts before Jasper, so the new contact has to be put in front of the renamed
        // one.
        QCOMPARE(names(search(QStringLiteral("jas"))), QStringList({"Jaspar Ant", "Jasper Gray"}));
        QVERIFY2(HostLog_Contains(QStringLiteral("index updated by 4 changed contacts")),
                 qPrintable(HostLog_Lines().join(QLatin1Char('\n'))));
        QCOMPARE(search(QStringLiteral("bob")).nTotal, 0);
        // Presence is not searched for, but the row shows it. A change of this column alone must
        // reach the answer too; 2 is the value of _PRESENCE_TYPE_AWAY.
        QCOMPARE(search(QStringLiteral("lars")).listItems.front().ePresence, _PRESENCE_TYPE_AWAY);
        // A file made by a program that knows no change log.
        CContactDirectory::GetInstance().Reopen();
        {
            RawDb other(path, QStringLiteral("other"));
            QVERIFY(other.exec(QStringLiteral("DROP TRIGGER contact_log_insert")));
            QVERIFY(other.exec(QStringLiteral("DROP TRIGGER contact_log_update")));
            QVERIFY(other.exec(QStringLiteral("DROP TRIGGER contact_log_delete")));
            // With the triggers and the table gone, later writes leave no list of changed rows to
            // update the index from.
            QVERIFY(other.exec(QStringLiteral("DROP TABLE contact_changes")));
        }
        QCOMPARE(names(search(QStringLiteral("jas"))), QStringList({"Jaspar Ant", "Jasper Gray"}));
        {
            RawDb other(path, QStringLiteral("other"));
            QVERIFY(other.exec(QStringLiteral(
                "UPDATE contacts SET name = 'Jasmin Gray', sort_key = 'jasmin gray' WHERE name = 'Jasper Gray'")));
        }
        // Jasmin sorts before Jaspar, so the order turns round. A stale index would still give
        // Jasper in second place.
        QCOMPARE(names(search(QStringLiteral("jas"))), QStringList({"Jasmin Gray", "Jaspar Ant"}));
        HostLog_SetPrintLevel(level);
    }

    // Keys typed into a directory that has been quiet for a while are answered from memory on
    // this thread: each shows what the worker's answer shows, row by row, and each row is the
    // directory's record. A change, in this process or by another program, is seen at once.
    void quietDirectoryAnswersFromMemory_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("keypad digits, extended") << QStringList({"5", "52", "527", "5276"});
        QTest::newRow("initials") << QStringList({"5", "56", "564"});
        QTest::newRow("numbers") << QStringList({"2", "20", "200", "2001", "0301", "+49", "0049 30"});
        QTest::newRow("letters, then backspace") << QStringList({"j", "ja", "jas", "ja", "j", "jm"});
        QTest::newRow("no result") << QStringList({"zz", "zzz", "99999", "*99"});
        QTest::newRow("pages") << QStringList({"2", "20"});
    }
    // For each key the worker's answer is taken first, then the one from memory, and the two are
    // compared as text. SuperSearch_AnsweredHere() counts the answers given on this thread and
    // shows which way was taken. The second half changes the directory while it is quiet.
    void quietDirectoryAnswersFromMemory()
    {
        QFETCH(QStringList, keys);
        DirectoryRoot root(forms());
        const QString path = root.file(QStringLiteral("/config/contacts/contacts.db"));
        for (const QString& key : keys) {
            // The worker's answer: just written, the file is not known quiet.
            ageFile(path, 0);
            const int before = SuperSearch_AnsweredHere();
            const SuperSearchListData worker = search(key, 0, 6);
            // The second page, rows 6 to 11. For keys with fewer hits it is empty, and it must be
            // equally empty from memory.
            const SuperSearchListData worker2 = search(key, 6, 6);
            // The counter has not moved, so both answers above came from the worker.
            QCOMPARE(SuperSearch_AnsweredHere(), before);
            ageFile(path);
            // The result is not used. This search lets the service see that the file was last
            // written a minute ago; the counter is read after it, so it makes no difference who
            // answered it.
            search(key); // the worker reads the file's new time: quiet since
            const int quiet = SuperSearch_AnsweredHere();
            const SuperSearchListData here = search(key, 0, 6);
            const SuperSearchListData here2 = search(key, 6, 6);
            // Both pages came from memory. Without this check the comparison below could be one of
            // two worker answers.
            QCOMPARE(SuperSearch_AnsweredHere(), quiet + 2);
            QCOMPARE(shown(here), shown(worker));
            QCOMPARE(shown(here2), shown(worker2));
            for (const SuperSearchItemData& i : here.listItems) {
                ContactRecord rec;
                QVERIFY(CContactDirectory::GetInstance().Get(i.nContactId, rec));
                const QString name = QString::fromStdString(i.strName);
                // A record without a name shows its number in the name's place, so there the row's
                // name is compared with its number and not with the record.
                QVERIFY2(name == rec.strName || (rec.strName.trimmed().isEmpty() && i.strName == i.strNum),
                         qPrintable(name));
                QCOMPARE(QString::fromStdString(i.strPic), rec.strPhoto);
                QCOMPARE(int(i.ePresence), rec.nPresence);
                QStringList numbers;
                for (const SuperSearchNumber& n : i.vecNumbers)
                    numbers << QString::fromStdString(n.strNum);
                QStringList kept;
                // The row's numbers are the record's in the order office, mobile, other, with
                // empty ones left out.
                for (const QString& n : {rec.strOfficeNumber, rec.strMobileNumber, rec.strOtherNumber})
                    if (!n.isEmpty())
                        kept << n;
                QCOMPARE(numbers, kept);
            }
        }
        // Changed by this process: seen at once, then quiet again.
        ageFile(path);
        search(QStringLiteral("j"));
        ContactRecord jason;
        // This search also supplies Jason's id, by which the full record is read and changed.
        const SuperSearchListData before = search(QStringLiteral("jason"));
        QCOMPARE(before.listItems.size(), size_t(1));
        QVERIFY(CContactDirectory::GetInstance().Get(before.listItems.front().nContactId, jason));
        jason.nPresence = _PRESENCE_TYPE_OFFLINE;
        jason.strMobileNumber = QStringLiteral("0171 555");
        QVERIFY(CContactDirectory::GetInstance().Update(jason));
        const SuperSearchListData after = search(QStringLiteral("jason"));
        QCOMPARE(after.listItems.front().ePresence, _PRESENCE_TYPE_OFFLINE);
        // Jason had the office number 2001 alone. With the new mobile number the row must show
        // two.
        QCOMPARE(after.listItems.front().vecNumbers.size(), size_t(2));
        QCOMPARE(search(QStringLiteral("0171")).nTotal, 1);
        // Changed by another program while the directory was quiet.
        ageFile(path);
        search(QStringLiteral("j"));
        const int quiet = SuperSearch_AnsweredHere();
        QCOMPARE(search(QStringLiteral("jason")).listItems.front().ePresence, _PRESENCE_TYPE_OFFLINE);
        // Proves that the service was answering from memory just before the other program writes,
        // which is the case this part is about.
        QCOMPARE(SuperSearch_AnsweredHere(), quiet + 1);
        {
            RawDb other(path, QStringLiteral("other"));
            // Presence and photo are not part of any key, so the hits stay the same and just the
            // row's content changes. Rows kept in memory have to be renewed as well, not only the
            // index.
            QVERIFY(
                other.exec(QStringLiteral("UPDATE contacts SET presence = 2, photo = '/config/contacts/photo/j.png' "
                                          "WHERE name = 'Jason Gray'")));
            QVERIFY(other.exec(QStringLiteral("DELETE FROM contacts WHERE name = 'Lars Ek'")));
        }
        const SuperSearchListData seen = search(QStringLiteral("jason"));
        QCOMPARE(seen.listItems.front().ePresence, _PRESENCE_TYPE_AWAY);
        QCOMPARE(seen.listItems.front().strPic, std::string("/config/contacts/photo/j.png"));
        QCOMPARE(search(QStringLiteral("lars")).nTotal, 0);
    }

    void overtakenQueriesMaySkipButTheLastIsAnswered()
    {
        DirectoryRoot root(people());
        Receiver r;
        // The three queries are posted without running the event loop in between, as fast typing
        // does. The worker may pass over the first two.
        for (const char* key : {"5", "52", "527"})
            QVERIFY(SuperSearch_SearchUnion(key, 0, 6, &r));
        // Waits for the last key and not for a number of answers, since how many arrive depends on
        // timing.
        QTRY_VERIFY(!r.got.empty() && r.got.back().strKey == "527");
        QVERIFY(SuperSearch_WaitIdle());
        // WaitIdle() ends when the service has no work left; answers still waiting in the event
        // queue are delivered here, before they are counted.
        QCoreApplication::processEvents();
        QVERIFY(r.got.size() <= 3);
        QCOMPARE(r.got.back().nTotal, 2);
    }

    void numberForms_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("region");
        QTest::addColumn<QStringList>("forms"); // dial, national, international
        // In Germany the leading 0 gives way to +49: 03098765432 becomes +493098765432. The form
        // to dial keeps the 0 and loses the separators.
        QTest::newRow("national") << "030-9876 5432"
                                  << "DE" << QStringList({"03098765432", "03098765432", "+493098765432"});
        QTest::newRow("plus") << "+49 30 1234"
                              << "DE" << QStringList({"+49301234", "0301234", "+49301234"});
        // Numbers under +1 get no leading 0; their national form is 1 and the ten digits.
        QTest::newRow("plus, one-digit code") << "+1 (212) 555-1234"
                                              << "DE" << QStringList({"+12125551234", "12125551234", "+12125551234"});
        // The form to dial keeps the 00 as written. The national form drops 0044 and puts a 0 in
        // front of 20.
        QTest::newRow("00 prefix") << "0044 20 7946 0000"
                                   << "DE" << QStringList({"00442079460000", "02079460000", "+442079460000"});
        // In the US region the number has no 0 to drop, so dial and national forms are equal and
        // +1 is put in front.
        QTest::newRow("region US") << "(212) 555-1234"
                                   << "US" << QStringList({"2125551234", "2125551234", "+12125551234"});
        // The 0 of 06 belongs to the number, so it stays after +39 and no second one is added for
        // the national form.
        QTest::newRow("Italian keeps its 0") << "+39 06 1234567"
                                             << "DE" << QStringList({"+39061234567", "061234567", "+39061234567"});
        QTest::newRow("service code") << "*97"
                                      << "DE" << QStringList({"*97", "", ""});
        // Separators fall away but * and # stay, as they are dialled. A code has no national or
        // international form, although it contains a phone number.
        QTest::newRow("call forward code") << "*21*030 1234#"
                                           << "DE" << QStringList({"*21*0301234#", "", ""});
        QTest::newRow("no digits") << "n/a"
                                   << "DE" << QStringList({"", "", ""});
    }
    void numberForms()
    {
        QFETCH(QString, number);
        QFETCH(QString, region);
        QFETCH(QStringList, forms);
        const CNumberForms::Forms f = CNumberForms(region.toStdString()).Number(number);
        QCOMPARE(QStringList({QString::fromStdString(f.dial), QString::fromStdString(f.national),
                              QString::fromStdString(f.international)}),
                 forms);
    }

    // The index answers a key from the last key's matches when it extends it: keys typed one after
    // another (and a page turn, and keys taken back) must find what each key finds on its own.
    void typedKeysFindWhatEachKeyFinds_data()
    {
        QTest::addColumn<QStringList>("keys");
        // J, a, s, o, n lie on 5, 2, 7, 6, 6, so the list spells Jason digit by digit and then
        // goes back to three digits, which have more matches than five.
        QTest::newRow("keypad digits") << QStringList({"5", "52", "527", "5276", "52766", "527"});
        QTest::newRow("initials and words") << QStringList({"5", "56", "564", "5"});
        QTest::newRow("digits into a number") << QStringList({"2", "20", "200", "2001", "20019"});
        // Digits that may begin a name at first and end up as part of the number "34 123".
        QTest::newRow("name turns number") << QStringList({"3", "34", "341", "3412"});
        QTest::newRow("letters and a space") << QStringList({"j", "jo", "john", "john ", "john m", "john mi", "jm"});
        // Adding a letter turns a key of digits into a key of text, so the matches of 5 are no
        // base for 5a.
        QTest::newRow("digits then a letter") << QStringList({"5", "5a", "5"});
        // 0 and 00 are plain digits until the country code follows. From then on the key means a
        // plus and can match numbers that do not contain 00 at all.
        QTest::newRow("international") << QStringList(
            {"+", "+4", "+49", "+493", "+4930", "0", "00", "004", "0049", "00493"});
        QTest::newRow("national") << QStringList({"0", "03", "030", "0301", "03012"});
        QTest::newRow("service codes") << QStringList({"*", "*6", "*67", "*67*", "*9", "*97"});
        // The space at the end of "030 " adds no digit, so the key grows while the digits searched
        // for stay the same.
        QTest::newRow("separators") << QStringList({"0", "03", "030 ", "030 9", "(030) 98"});
        QTest::newRow("nothing, then more") << QStringList({"zz", "zzz", "-", "-5", "9999", "99999"});
        QTest::newRow("scripts") << QStringList({"3", "32", "322", "3223", "6", "64", "645", "9", "94", "942"});
    }
    void typedKeysFindWhatEachKeyFinds()
    {
        // The typed index lives through the whole list and may reuse what it kept from the key
        // before. A fresh index is built for each key and cannot, so any difference comes from the
        // reuse.
        QFETCH(QStringList, keys);
        std::vector<SuperSearchEntry> entries;
        qint64 id = 1;
        for (const ContactRecord& r : forms()) {
            SuperSearchEntry e;
            // Ids count from 1 in the order of forms(), which the rank table below relies on. Sort
            // keys are left out: Build() does without them, just Update() needs them.
            e.nId = id++;
            e.strName = r.strName;
            for (const QString& n : {r.strOfficeNumber, r.strMobileNumber, r.strOtherNumber})
                if (!n.isEmpty())
                    e.listNumbers << n;
            entries.push_back(e);
        }
        const CKeypadMap keypad;
        CSuperSearchIndex typed;
        typed.Build(entries, keypad);
        // John Miller (3) and Bob Stone (7) called: the order by use comes along.
        const QHash<qint64, int> rank = {{7, 1200}, {3, 1100}};
        for (const QString& key : keys) {
            CSuperSearchIndex fresh;
            fresh.Build(entries, keypad);
            // The first page, then one from row 2 with the same key. The second request is a page
            // turn, in which the key has not changed at all.
            for (int start : {0, 2}) {
                const CSuperSearchIndex::Page a = typed.Search(key, start, 4, rank);
                const CSuperSearchIndex::Page b = fresh.Search(key, start, 4, rank);
                QVERIFY2(a.nTotal == b.nTotal && a.ids == b.ids && a.matches == b.matches,
                         qPrintable(QStringLiteral("key [%1] from %2: %3 found, %4 on its own")
                                        .arg(key)
                                        .arg(start)
                                        .arg(a.nTotal)
                                        .arg(b.nTotal)));
            }
        }
    }

    // Keys of digits against every number of a generated directory, counted by hand: a key
    // finds exactly the contacts its name matches and those with a number holding it, whether
    // the index looks at every
    // entry, at the last key's matches or at the entries of the key's rarest digit pair, typed
    // one digit after another or on its own, and after an update by changed rows.
    void digitKeysFindEveryNumberHoldingThem()
    {
        const CKeypadMap keypad;
        QRandomGenerator random(29);
        std::vector<SuperSearchEntry> entries;
        // Two words of two to six letters and none to three numbers a contact. The words are
        // random letters, so many digit keys match names by accident, which the expected result
        // has to allow for.
        for (int i = 0; i < 1500; ++i) {
            SuperSearchEntry e;
            e.nId = i + 1;
            for (int w = 0; w < 2; ++w) {
                if (w)
                    e.strName += QLatin1Char(' ');
                for (int c = 0, len = 2 + int(random.bounded(5)); c < len; ++c)
                    e.strName += QChar(QLatin1Char(char('a' + random.bounded(26))));
            }
            e.strSortKey = ContactDirectory_FoldText(e.strName);
            for (int n = 0, count = int(random.bounded(4)); n < count; ++n) {
                // National numbers (not "00", the international prefix, whose national forms
                // are another country's).
                QString number = QStringLiteral("0") + QChar(QLatin1Char(char('1' + random.bounded(8))));
                // 3 to 10 more digits from 0 to 8, so a number has 5 to 12 digits and no 9. The
                // numbers have no separators, which lets the count below use a plain contains().
                for (int d = 0, len = 3 + int(random.bounded(8)); d < len; ++d)
                    number += QChar(QLatin1Char(char('0' + random.bounded(9))));
                e.listNumbers << number;
            }
            entries.push_back(e);
        }
        std::sort(entries.begin(), entries.end(), [](const SuperSearchEntry& a, const SuperSearchEntry& b) {
            return a.strSortKey != b.strSortKey ? a.strSortKey < b.strSortKey : a.nId < b.nId;
        });
        // What the names find, by an index of the names alone; the numbers counted here.
        auto expected = [&](const QString& key) {
            std::vector<SuperSearchEntry> names = entries;
            for (SuperSearchEntry& e : names)
                e.listNumbers.clear();
            CSuperSearchIndex byName;
            byName.Build(names, keypad);
            std::vector<qint64> ids = byName.Search(key, 0, 2000).ids;
            for (const SuperSearchEntry& e : entries)
                if (std::find(ids.begin(), ids.end(), e.nId) == ids.end())
                    for (const QString& n : e.listNumbers)
                        if (n.contains(key)) {
                            ids.push_back(e.nId);
                            // One matching number is enough. Leaving the loop here keeps a contact
                            // with two such numbers from being listed twice.
                            break;
                        }
            return ids;
        };
        // Compares the sets of ids and the total, not the order, so both lists are sorted first.
        // On a difference it prints each wrong and each missed contact with its numbers, which
        // shows the case without a debugger.
        auto check = [&](const CSuperSearchIndex& index, const QString& key) {
            const CSuperSearchIndex::Page page = index.Search(key, 0, 2000);
            std::vector<qint64> want = expected(key);
            std::vector<qint64> got = page.ids;
            std::sort(want.begin(), want.end());
            std::sort(got.begin(), got.end());
            if (page.nTotal != int(want.size()) || got != want) {
                qWarning("key %s: %d found, %d expected", qPrintable(key), page.nTotal, int(want.size()));
                for (qint64 id : got)
                    if (std::find(want.begin(), want.end(), id) == want.end())
                        for (const SuperSearchEntry& e : entries)
                            if (e.nId == id)
                                qWarning("  found %lld %s: %s", id, qPrintable(e.strName),
                                         qPrintable(e.listNumbers.join(QLatin1Char(','))));
                for (qint64 id : want)
                    if (std::find(got.begin(), got.end(), id) == got.end())
                        for (const SuperSearchEntry& e : entries)
                            if (e.nId == id)
                                qWarning("  missed %lld %s: %s", id, qPrintable(e.strName),
                                         qPrintable(e.listNumbers.join(QLatin1Char(','))));
                return false;
            }
            return true;
        };
        // Kept through both rounds: it is asked each key as it grows, and is then updated by
        // changed rows where the fresh index is built again.
        CSuperSearchIndex typed;
        typed.Build(entries, keypad);
        // The second round repeats the keys' check on the updated index.
        for (int round = 0; round < 2; ++round) {
            for (int k = 0; k < 60; ++k) {
                QString key;
                // The key grows to one to five digits and is checked at each length, so a key of 3
                // digits is asked for as 1, 2 and 3 digits in turn.
                for (int len = 1 + int(random.bounded(5)); key.size() < len;) {
                    key += QChar(QLatin1Char(char('0' + random.bounded(9))));
                    QVERIFY2(check(typed, key), qPrintable(QStringLiteral("typed [%1]").arg(key)));
                }
                CSuperSearchIndex fresh;
                fresh.Build(entries, keypad);
                QVERIFY2(check(fresh, key), qPrintable(QStringLiteral("on its own [%1]").arg(key)));
            }
            // Some contacts get other numbers, some go, one comes.
            std::vector<qint64> ids;
            std::vector<SuperSearchEntry> changed;
            // Every 37th contact, from position 0 to 1480 in the first round. Those at odd
            // positions get a new number and go into changed; those at even ones are in ids alone,
            // which means removed.
            for (size_t i = 0; i < entries.size(); i += 37) {
                ids.push_back(entries[i].nId);
                if (i % 2) {
                    entries[i].listNumbers = QStringList({QStringLiteral("07%1").arg(random.bounded(100000000))});
                    changed.push_back(entries[i]);
                }
            }
            // Brings the model to the same state: a contact named in ids but absent from changed
            // is taken out.
            entries.erase(std::remove_if(entries.begin(), entries.end(),
                                         [&](const SuperSearchEntry& e) {
                                             return std::find(ids.begin(), ids.end(), e.nId) != ids.end() &&
                                                    std::none_of(
                                                        changed.begin(), changed.end(),
                                                        [&](const SuperSearchEntry& c) { return c.nId == e.nId; });
                                         }),
                          entries.end());
            SuperSearchEntry born;
            born.nId = 5000;
            born.strName = QStringLiteral("Born Late");
            born.strSortKey = ContactDirectory_FoldText(born.strName);
            born.listNumbers << QStringLiteral("012345678");
            // The new contact is in changed but not in ids, so Update() has to accept an entry
            // whose id was not announced. It is appended to entries out of name order, which does
            // no harm because check() ignores the order.
            changed.push_back(born);
            entries.push_back(born);
            QVERIFY(typed.Update(ids, changed, keypad));
        }
    }

    // The last key's matches are of the index as it was: after an update by changed rows the same
    // key, and a key that extends it, find the changed contacts.
    void keptMatchesFollowAnUpdate()
    {
        const CKeypadMap keypad;
        auto entry = [](qint64 id, const QString& name, const QString& number) {
            SuperSearchEntry e;
            e.nId = id;
            e.strName = name;
            e.strSortKey = ContactDirectory_FoldText(name);
            e.listNumbers << number;
            return e;
        };
        std::vector<SuperSearchEntry> entries = {entry(1, QStringLiteral("Anna Berg"), QStringLiteral("2001")),
                                                 entry(2, QStringLiteral("Jason Gray"), QStringLiteral("2002")),
                                                 entry(3, QStringLiteral("Zoe Zimmer"), QStringLiteral("2003"))};
        CSuperSearchIndex index;
        index.Build(entries, keypad);
        // J and a give 52, so this finds Jason alone and leaves that one match kept in the index.
        QCOMPARE(index.Search(QStringLiteral("52"), 0, 6).nTotal, 1);
        // Zoe becomes Jasmin (now before Jason), Anna is removed.
        QVERIFY(index.Update({1, 3}, {entry(3, QStringLiteral("Jasmin Kahn"), QStringLiteral("2003"))}, keypad));
        // 52 comes first on purpose: the same key as before the update, now with a second match.
        // 527 extends it, while 2 and 20 go back to the numbers.
        for (const QString& key :
             {QStringLiteral("52"), QStringLiteral("527"), QStringLiteral("2"), QStringLiteral("20")}) {
            CSuperSearchIndex fresh;
            // Given in the order that holds after the change, Jasmin before Jason, as Build()
            // expects its entries in order.
            fresh.Build({entry(3, QStringLiteral("Jasmin Kahn"), QStringLiteral("2003")), entries[1]}, keypad);
            const CSuperSearchIndex::Page a = index.Search(key, 0, 6), b = fresh.Search(key, 0, 6);
            QVERIFY2(a.nTotal == b.nTotal && a.ids == b.ids && a.matches == b.matches, qPrintable(key));
        }
        // Written out and not just compared with the fresh index: contact 3 comes first since it
        // is now Jasmin, and the removed contact 1 is absent.
        QCOMPARE(index.Search(QStringLiteral("527"), 0, 6).ids, std::vector<qint64>({3, 2}));
    }

    // A key is often an unfinished number, so Key() claims less than Number(): the international
    // form is filled in just when the key itself begins with a plus or 00.
    void keyForms_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("dial");
        QTest::addColumn<QString>("international");
        // Number() turns 030-9876 5432 into an international number, but the same beginning typed
        // as a key gets no international form.
        QTest::newRow("digits") << "0309876"
                                << "0309876"
                                << "";
        QTest::newRow("plus") << "+49309876"
                              << "+49309876"
                              << "+49309876";
        QTest::newRow("00") << "0049309876"
                            << "0049309876"
                            << "+49309876";
        // A key broken off right after the country code and one more digit is converted like a
        // complete number.
        QTest::newRow("00 cut short") << "00493"
                                      << "00493"
                                      << "+493";
        QTest::newRow("separators") << "(030) 98-76"
                                    << "0309876"
                                    << "";
        QTest::newRow("service code") << "*97"
                                      << "*97"
                                      << "";
        // A key of letters has no dialling form at all, which tells it apart from a key of digits.
        QTest::newRow("letters") << "anna"
                                 << ""
                                 << "";
    }
    void keyForms()
    {
        QFETCH(QString, key);
        QFETCH(QString, dial);
        QFETCH(QString, international);
        const CNumberForms::Forms f = CNumberForms("DE").Key(key);
        QCOMPARE(QString::fromStdString(f.dial), dial);
        QCOMPARE(QString::fromStdString(f.international), international);
    }
};

// Creates the application object and runs the tests on its thread, the one Receiver compares with.
// The .moc file is included below because the class with Q_OBJECT is defined in this source file
// and not in a header.
QTEST_MAIN(TestSuperSearch)
#include "tst_supersearch.moc"
