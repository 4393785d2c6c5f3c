// phone-sim's directory end to end. With the keys alone (the script, played by phone-sim): the
// list, edit mode, two contacts checked and deleted after the question, a detail edit saved and
// shown again, and on a new start of phone-sim what was saved is there. With touches (real mouse
// events through the window stack, in this process): the same road, and the directory checked
// after each step and again after it was opened anew.
#include "BaseUI/ComboBoxListItem.h"
#include "BaseUI/ContactBaseItem.h"
#include "BaseUI/EditListItem.h"
#include "BaseUI/FrameList.h"
#include "BaseUI/FrameListTitle.h"
#include "BaseUI/MenuListItem.h"
#include "BaseUI/SimpleInfoListItem.h"
#include "support/SubMenuFixture.h"
#include "ContactDirectory.h"
#include "MainWnd.h"
#include "MsgBox.h"
#include "UIManager.h"
#include "sim/SimClock.h"
#include "sim/apps/SimDirectory.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

namespace {
QStringList directoryNames()
{
    CContactDirectory& dir = CContactDirectory::GetInstance();
    QStringList names;
    for (const ContactRecord& rec : dir.List(0, dir.Count()))
        names << rec.strName;
    return names;
}

ContactRecord byName(const QString& name)
{
    CContactDirectory& dir = CContactDirectory::GetInstance();
    for (const ContactRecord& rec : dir.List(0, dir.Count()))
        if (rec.strName == name)
            return rec;
    return ContactRecord();
}

void seed()
{
    const char* const rows[][4] = {
        {"Alice Archer", "030 1111", "0170 1111", "Friends"},
        {"Bob Baker", "030 2222", "", "Work"},
        {"Carol Clark", "", "0171 3333", "Friends"},
        {"Dave Dunn", "030 4444", "", ""},
        {"Eve Evans", "", "0172 5555", "Work/Sales"},
        {"Frank Fox", "030 6666", "", ""},
        {"Grace Green", "", "0173 7777", ""},
        {"Heidi Hill", "030 8888", "", ""},
        {"Ivan Ives", "", "0174 9999", ""},
    };
    for (const auto& r : rows) {
        ContactRecord rec;
        rec.strName = QString::fromUtf8(r[0]);
        rec.strOfficeNumber = QString::fromUtf8(r[1]);
        rec.strMobileNumber = QString::fromUtf8(r[2]);
        rec.strGroup = QString::fromUtf8(r[3]);
        QVERIFY(CContactDirectory::GetInstance().Add(rec) >= 0);
    }
}

// A private device tree with an empty contact directory (the staged tree may carry one).
struct EmptyDirectoryRoot : ScopedPhoneRoot {
    EmptyDirectoryRoot()
    {
        QDir(file(QStringLiteral("/config/contacts"))).removeRecursively();
        CContactDirectory::GetInstance().Reopen();
    }
    ~EmptyDirectoryRoot() { CContactDirectory::GetInstance().Reopen(); }
};

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes over the file in place (same inode), as a damaged flash page or a careless tool does.
bool overwrite(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::ReadWrite) && f.write(bytes) == bytes.size() && f.resize(bytes.size());
}

// The other writer of the directory (provisioning, a web page): sets the contact's mobile,
// presence and photo to value i, one write for each line it reads on stdin, acknowledged by
// "ack i" once committed. Before each write it checks that its last acknowledged one is still
// stored; at the end it prints "lost L of N" and its last values.
int runWriter(const QString& path, qint64 id)
{
    int lost = 0, acked = 0;
    QString mobile, photo;
    int presence = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("writer"));
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
        if (!db.open())
            return 3;
        QFile in;
        if (!in.open(stdin, QIODevice::ReadOnly))
            return 3;
        for (int i = 1; !in.readLine().isEmpty(); ++i) {
            QSqlQuery q(db);
            q.prepare(QStringLiteral("SELECT mobile, presence, photo FROM contacts WHERE id = ?"));
            q.addBindValue(id);
            if (!q.exec() || !q.next())
                return 4;
            if (acked > 0 &&
                (q.value(0).toString() != mobile || q.value(1).toInt() != presence || q.value(2).toString() != photo))
                ++lost;
            q.finish();
            const QString m = QStringLiteral("0170 %1").arg(i),
                          p = QStringLiteral("/config/contacts/photo/%1.png").arg(i);
            q.prepare(QStringLiteral("UPDATE contacts SET mobile = ?, presence = ?, photo = ? WHERE id = ?"));
            q.addBindValue(m);
            q.addBindValue(i % 6);
            q.addBindValue(p);
            q.addBindValue(id);
            if (!q.exec())
                return 5;
            ++acked;
            mobile = m;
            presence = i % 6;
            photo = p;
            std::printf("ack %d\n", i);
            std::fflush(stdout);
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("writer"));
    std::printf("lost %d of %d\nlast %s;%d;%s\n", lost, acked, qPrintable(mobile), presence, qPrintable(photo));
    std::fflush(stdout);
    return 0;
}

int runSim(const QString& root, const QString& script, QByteArray* out)
{
    QProcess sim;
    sim.setProcessChannelMode(QProcess::MergedChannels);
    sim.start(QStringLiteral(PHONE_SIM), {QStringLiteral("--root"), root, QStringLiteral("--script"), script});
    if (!sim.waitForFinished(120000))
        return -1;
    *out = sim.readAll();
    return sim.exitStatus() == QProcess::NormalExit ? sim.exitCode() : -1;
}

template <class T>
T* topAs()
{
    return qobject_cast<T*>(UIManager_GetTopWindow());
}

QStringList rowNames(CFrameList* list)
{
    QStringList names;
    for (CListItem* item : list->GetListItem())
        if (auto* row = qobject_cast<CContactBaseItem*>(item))
            names << row->GetTitle();
    return names;
}

CContactBaseItem* rowNamed(CFrameList* list, const QString& name)
{
    for (CListItem* item : list->GetListItem())
        if (auto* row = qobject_cast<CContactBaseItem*>(item); row && row->GetTitle() == name)
            return row;
    return nullptr;
}

void tapSoftkey(int index)
{
    qSoftButton* button = GetMainWndInstance()->SoftButton(index);
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
    QCoreApplication::processEvents();
}

void tap(QWidget* w, const QPoint& p)
{
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, p);
    QCoreApplication::processEvents();
}
}

class tst_sim_directory : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Sim_RegisterDirectory(); }

    void cleanup()
    {
        MsgBox_SetResponder(nullptr);
        while (CBaseDialog* top = UIManager_GetTopWindow())
            UIManager_PutPrivateDlg(top);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The key-only script of digits, Dial and a number typed with its plus; the number is stored.
    void digitsDialAndNumbers()
    {
        EmptyDirectoryRoot root;
        QByteArray out;
        QCOMPARE(runSim(root.path(), QStringLiteral(SIM_SCRIPTS "/directory-dial.txt"), &out), 0);
        CContactDirectory::GetInstance().Reopen();
        const ContactRecord bernd = byName(QStringLiteral("Bernd Otto"));
        QCOMPARE(bernd.strMobileNumber, QStringLiteral("+4917155"));
        QCOMPARE(bernd.strOfficeNumber, QStringLiteral("030 2222"));
    }

    // The order by keys alone: names first, bare numbers after them.
    void namesBeforeNumbersByKeys()
    {
        EmptyDirectoryRoot root;
        QByteArray out;
        QVERIFY2(runSim(root.path(), QStringLiteral(SIM_SCRIPTS "/directory-order.txt"), &out) == 0, out.constData());
    }

    // The list's pages by keys alone, forward and back, and the list after contacts were added
    // while it was open, deleted in edit mode and renamed on the detail page.
    void pagesByKeysAlone()
    {
        EmptyDirectoryRoot root;
        QByteArray out;
        QVERIFY2(runSim(root.path(), QStringLiteral(SIM_SCRIPTS "/directory-pages.txt"), &out) == 0, out.constData());
        CContactDirectory::GetInstance().Reopen();
        QCOMPARE(directoryNames().size(), 27);
        QCOMPARE(directoryNames().first(), QStringLiteral("Aa"));
    }

    // The key-only script, then the directory as the script left it, then a new start.
    void keysAloneAndRestart()
    {
        EmptyDirectoryRoot root;
        QByteArray out;
        QCOMPARE(runSim(root.path(), QStringLiteral(SIM_SCRIPTS "/directory.txt"), &out), 0);
        CContactDirectory::GetInstance().Reopen();
        // Exactly Bob and Carol are gone; Dave's edit and the new contact are stored.
        QCOMPARE(directoryNames(), (QStringList{"Aa", "Alice Archer", "Dave Dunne", "Eve Evans", "Frank Fox",
                                                "Grace Green", "Heidi Hill", "Ivan Ives"}));
        const ContactRecord dave = byName(QStringLiteral("Dave Dunne"));
        QCOMPARE(dave.strOfficeNumber, QStringLiteral("030 5678"));
        QCOMPARE(dave.strGroup, QStringLiteral("Friends"));
        QCOMPARE(dave.strRingtone, QStringLiteral("Ring2.wav"));
        QCOMPARE(byName(QStringLiteral("Aa")).strMobileNumber, QStringLiteral("0123"));
        QCOMPARE(runSim(root.path(), QStringLiteral(SIM_SCRIPTS "/directory-restart.txt"), &out), 0);
        CContactDirectory::GetInstance().Reopen();
    }

    // The unreadable directory with the keys alone, in phone-sim (the script damages the file and
    // writes it back; the list comes back on the script's clock).
    void unavailableByKeys()
    {
        EmptyDirectoryRoot root;
        QByteArray out;
        QVERIFY2(runSim(root.path(), QStringLiteral(SIM_SCRIPTS "/directory-unavailable.txt"), &out) == 0,
                 out.constData());
        CContactDirectory::GetInstance().Reopen();
        QCOMPARE(directoryNames(), (QStringList{"Alice Archer", "Bob Baker"}));
    }

    // Every screen plays with the keys in each language, and what it draws differs by language.
    void everyScreenInThreeLanguages()
    {
        QMap<QString, QImage> lists;
        for (const QString& language :
             {QStringLiteral("English"), QStringLiteral("Deutsch"), QStringLiteral("Hebrew")}) {
            EmptyDirectoryRoot root;
            seed();
            CContactDirectory::GetInstance().Reopen();
            QFile ini(root.file(QStringLiteral("/config/system.ini")));
            QVERIFY(ini.open(QIODevice::ReadOnly));
            QByteArray text = ini.readAll();
            ini.close();
            text.replace("Language=English", "Language=" + language.toUtf8());
            QVERIFY(root.writeFile(QStringLiteral("/config/system.ini"), text));
            QTemporaryDir shots;
            QProcess sim;
            sim.setProcessChannelMode(QProcess::MergedChannels);
            sim.start(QStringLiteral(PHONE_SIM), {QStringLiteral("--root"), root.path(), QStringLiteral("--script"),
                                                  QStringLiteral(SIM_SCRIPTS "/directory-look.txt"),
                                                  QStringLiteral("--screenshot"), shots.path()});
            QVERIFY(sim.waitForFinished(120000));
            QVERIFY2(sim.exitCode() == 0, sim.readAll().constData());
            const QStringList match = QDir(shots.path()).entryList({QStringLiteral("*-look-edit.png")});
            QCOMPARE(match.size(), 1);
            lists.insert(language, QImage(shots.filePath(match.first())));
            QCOMPARE(lists.value(language).size(), QSize(800, 480));
        }
        // The soft keys and the select title are translated: the screens differ.
        QVERIFY(lists.value(QStringLiteral("English")) != lists.value(QStringLiteral("Deutsch")));
        QVERIFY(lists.value(QStringLiteral("English")) != lists.value(QStringLiteral("Hebrew")));
    }

    // The same road by touch.
    void touchEndToEnd()
    {
        EmptyDirectoryRoot root;
        seed();
        QStringList boxes;
        MsgBox_SetResponder([&boxes](const MsgBoxRequest& req, QString*) {
            boxes << req.text;
            return 1;
        });
        QVERIFY(ActivateMainWnd());
        QVERIFY(Sim_OpenDirectory());
        CBaseDialog* dirDlg = UIManager_GetTopWindow();
        QVERIFY(dirDlg);
        QCOMPARE(QString::fromLatin1(dirDlg->metaObject()->className()), QStringLiteral(SIM_DIRECTORY_CLASS));
        auto* list = dirDlg->findChild<CFrameList*>();
        QVERIFY(list);
        QCOMPARE(list->GetTotalItemCount(), 7);
        QCOMPARE(list->GetTotalDataCount(), 9);
        QCOMPARE(GetMainWndInstance()->GetTitle(), QStringLiteral("Local Directory"));

        // "Edit": check marks and the select title; tap Bob and Carol.
        QCOMPARE(GetMainWndInstance()->SoftButton(2)->m_strButtonName, QStringLiteral("Edit"));
        tapSoftkey(2);
        auto* title = qobject_cast<CFrameSelectTitle*>(list->GetFrameListTitle());
        QVERIFY(title);
        QCOMPARE(title->GetTotalAmount(), 9);
        QCOMPARE(title->GetSelectAmount(), 0);
        for (const char* name : {"Bob Baker", "Carol Clark"}) {
            CContactBaseItem* row = rowNamed(list, QString::fromUtf8(name));
            QVERIFY(row);
            QVERIFY(row->IsEdit());
            QVERIFY(!row->IsDetail());
            tap(row, QPoint(200, row->height() / 2));
            QVERIFY(row->IsChecked());
        }
        QCOMPARE(title->GetSelectAmount(), 2);
        // Delete, answered yes: both gone from the list and the directory, nothing else.
        QCOMPARE(GetMainWndInstance()->SoftButton(2)->m_strButtonName, QStringLiteral("Delete"));
        tapSoftkey(2);
        QCOMPARE(boxes, QStringList{"Delete the selected contacts?"});
        QCOMPARE(rowNames(list), (QStringList{"Alice Archer", "Dave Dunn", "Eve Evans", "Frank Fox", "Grace Green",
                                              "Heidi Hill", "Ivan Ives"}));
        QCOMPARE(list->GetTotalDataCount(), 7);
        QCOMPARE(directoryNames(), (QStringList{"Alice Archer", "Dave Dunn", "Eve Evans", "Frank Fox", "Grace Green",
                                                "Heidi Hill", "Ivan Ives"}));
        QVERIFY(!list->GetFrameListTitle());

        // The detail button of Dave opens his page; a new mobile number typed and saved.
        CContactBaseItem* dave = rowNamed(list, QStringLiteral("Dave Dunn"));
        QVERIFY(dave && dave->IsDetail());
        tap(dave, dave->GetDetailRect().center());
        CBaseDialog* detail = UIManager_GetTopWindow();
        QVERIFY(detail && detail != dirDlg);
        QCOMPARE(GetMainWndInstance()->GetTitle(), QStringLiteral("Dave Dunn"));
        CEditListItem* mobile = nullptr;
        CComboBoxListItem* ring = nullptr;
        for (CEditListItem* e : detail->findChildren<CEditListItem*>())
            if (e->GetTitle() == QLatin1String("Mobile"))
                mobile = e;
        for (CComboBoxListItem* c : detail->findChildren<CComboBoxListItem*>())
            if (c->GetTitle() == QLatin1String("Ring Tone"))
                ring = c;
        QVERIFY(mobile && ring);
        tap(mobile->GetLineEdit(), QPoint(20, 10));
        QVERIFY(mobile->GetLineEdit()->hasFocus());
        QCOMPARE(detail->property("field").toString(), QStringLiteral("Mobile"));
        // On a number field: Dial calls it, Delete takes a digit back (its one input method needs no
        // IME key).
        QCOMPARE(GetMainWndInstance()->SoftButton(1)->m_strButtonName, QStringLiteral("Dial"));
        QCOMPARE(GetMainWndInstance()->SoftButton(2)->m_strButtonName, QStringLiteral("IMEDELETE"));
        for (char c : QByteArray("0175"))
            QTest::keyClick(mobile->GetLineEdit(), c);
        QCoreApplication::processEvents();
        ring->GetComboBox()->setFocus();
        QTest::keyClick(ring->GetComboBox(), Qt::Key_Right);
        // Shown by its name; the file name is what is saved (below).
        QCOMPARE(ring->GetValue(), QStringLiteral("Ring 1"));
        QCOMPARE(GetMainWndInstance()->SoftButton(3)->m_strButtonName, QStringLiteral("SaveData"));
        tapSoftkey(3);
        QVERIFY(boxes.contains(QStringLiteral("Success Saved!")));
        QCOMPARE(UIManager_GetTopWindow(), dirDlg);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Shown again in the list and stored in the directory.
        dave = rowNamed(list, QStringLiteral("Dave Dunn"));
        QVERIFY(dave);
        QCOMPARE(dave->GetInfo(), QStringLiteral("0175"));
        ContactRecord rec = byName(QStringLiteral("Dave Dunn"));
        QCOMPARE(rec.strMobileNumber, QStringLiteral("0175"));
        QCOMPARE(rec.strOfficeNumber, QStringLiteral("030 4444"));
        QCOMPARE(rec.strRingtone, QStringLiteral("Ring1.wav"));
        // And after the directory is opened anew.
        CContactDirectory::GetInstance().Reopen();
        rec = byName(QStringLiteral("Dave Dunn"));
        QCOMPARE(rec.strMobileNumber, QStringLiteral("0175"));
        QCOMPARE(rec.strRingtone, QStringLiteral("Ring1.wav"));
        QCOMPARE(directoryNames().size(), 7);

        // The menu by touch: the group Friends.
        tapSoftkey(1);
        CBaseDialog* menu = UIManager_GetTopWindow();
        QVERIFY(menu && menu != dirDlg);
        auto* menuList = menu->findChild<CFrameList*>();
        QVERIFY(menuList);
        CMenuListItem* friends = nullptr;
        for (CListItem* item : menuList->GetListItem())
            if (auto* m = qobject_cast<CMenuListItem*>(item); m && m->GetMenu() == QLatin1String("Friends"))
                friends = m;
        QVERIFY(friends);
        tap(friends, QPoint(100, friends->height() / 2));
        QCOMPARE(UIManager_GetTopWindow(), dirDlg);
        QCOMPARE(GetMainWndInstance()->GetTitle(), QStringLiteral("Friends"));
        QCOMPARE(rowNames(list), QStringList{"Alice Archer"});
        CContactDirectory::GetInstance().Reopen();
    }

    // A contact removed elsewhere while it was checked: the delete is reported as failed, the
    // other checked contact is gone all the same, and nothing stays checked that no longer exists.
    void deleteWhileRemovedElsewhere()
    {
        EmptyDirectoryRoot root;
        seed();
        QStringList boxes;
        MsgBox_SetResponder([&boxes](const MsgBoxRequest& req, QString*) {
            boxes << req.text;
            return 1;
        });
        QVERIFY(ActivateMainWnd());
        QVERIFY(Sim_OpenDirectory());
        CBaseDialog* dirDlg = UIManager_GetTopWindow();
        auto* list = dirDlg->findChild<CFrameList*>();
        tapSoftkey(2); // Edit
        for (const char* name : {"Bob Baker", "Carol Clark"}) {
            CContactBaseItem* row = rowNamed(list, QString::fromUtf8(name));
            QVERIFY(row);
            tap(row, QPoint(200, row->height() / 2));
        }
        QCOMPARE(dirDlg->property("checked").toString(), QStringLiteral("2"));
        QVERIFY(CContactDirectory::GetInstance().Remove({byName(QStringLiteral("Bob Baker")).nId}));
        tapSoftkey(2); // Delete
        QCOMPARE(boxes, (QStringList{"Delete the selected contacts?", "Delete failed!"}));
        QVERIFY(!directoryNames().contains(QStringLiteral("Carol Clark")));
        QCOMPARE(directoryNames().size(), 7);
        QCOMPARE(dirDlg->property("checked").toString(), QStringLiteral("0"));
        QCOMPARE(rowNames(list).size(), 6); // edit mode: six rows of full height under the title
        QVERIFY(!rowNames(list).contains(QStringLiteral("Bob Baker")));
        QVERIFY(!rowNames(list).contains(QStringLiteral("Carol Clark")));
    }

    // Edit mode keeps the rows' height under the "Select All" title (the photos are not cut): six
    // rows a page where seven do not fit; back in the list, seven again.
    void editModeKeepsRowHeight()
    {
        EmptyDirectoryRoot root;
        seed();
        QVERIFY(ActivateMainWnd());
        QVERIFY(Sim_OpenDirectory());
        CBaseDialog* dirDlg = UIManager_GetTopWindow();
        auto* list = dirDlg->findChild<CFrameList*>();
        QCOMPARE(list->GetTotalItemCount(), 7);
        const int height = list->GetItemByIndex(0)->height();
        tapSoftkey(2); // Edit
        QCOMPARE(dirDlg->property("mode").toString(), QStringLiteral("edit"));
        QCOMPARE(list->GetTotalItemCount(), 6);
        QCOMPARE(dirDlg->property("page").toString(), QStringLiteral("1/2"));
        for (CListItem* row : list->GetListItem()) {
            QCOMPARE(row->height(), height);
            QVERIFY(row->geometry().bottom() < list->height());
        }
        tapSoftkey(0); // Cancel
        QCOMPARE(list->GetTotalItemCount(), 7);
        QCOMPARE(list->GetItemByIndex(0)->height(), height);
    }

    // Right through four pages and Left back, Down across a page and Up back, with the keys: each
    // page shows its seven contacts (names, numbers, photos) and its number, and the screen is what
    // a fresh paint of the window shows. Then the directory changes while the list is open (added
    // and removed by another program, added through the directory in this one): the next key
    // shows the list and its count as they are now, the last page included.
    void pagesByKeysForwardAndBack()
    {
        EmptyDirectoryRoot root;
        const QColor colours[] = {Qt::red, Qt::darkGreen, Qt::blue, Qt::darkYellow};
        for (int i = 0; i < 4; ++i)
            QVERIFY(root.writeFile(QStringLiteral("/config/contacts/photo/p%1.png").arg(i),
                                   SolidPng(QSize(41, 41), colours[i])));
        QList<ContactRecord> people;
        for (int i = 1; i <= 26; ++i) {
            ContactRecord rec;
            rec.strName = QStringLiteral("Person %1").arg(i, 2, 10, QLatin1Char('0'));
            rec.strMobileNumber = QStringLiteral("0170 %1").arg(i * 111);
            // Photos on some rows only: a row that showed one shows the next contact's, or none.
            if (i % 3 == 0)
                rec.strPhoto = QStringLiteral("/config/contacts/photo/p%1.png").arg(i % 4);
            people << rec;
        }
        CContactDirectory& dir = CContactDirectory::GetInstance();
        QCOMPARE(dir.AddMany(people), 26);
        QVERIFY(ActivateMainWnd());
        QVERIFY(Sim_OpenDirectory());
        CBaseDialog* dirDlg = UIManager_GetTopWindow();
        auto* list = dirDlg->findChild<CFrameList*>();
        QVERIFY(list);
        CMainWnd* wnd = GetMainWndInstance();
        auto settle = []() {
            for (int i = 0; i < 3; ++i) {
                QCoreApplication::sendPostedEvents();
                QCoreApplication::processEvents();
            }
        };
        // What the person sees: the page of the directory that begins at `start`.
        auto shows = [&](int start, const QString& page) {
            settle();
            const QList<ContactRecord> expected = dir.List(start, 7);
            QStringList names, numbers, photos, shown;
            for (const ContactRecord& rec : expected) {
                names << rec.strName;
                numbers << (rec.strMobileNumber.isEmpty() ? rec.strOfficeNumber : rec.strMobileNumber);
                photos << rec.strPhoto;
            }
            for (CListItem* item : list->GetListItem()) {
                auto* row = qobject_cast<CContactBaseItem*>(item);
                QVERIFY(row && row->isVisible());
                shown << row->GetTitle();
                QCOMPARE(row->GetInfo(), numbers.value(shown.size() - 1));
                QCOMPARE(QString::fromStdString(row->GetIcon()), photos.value(shown.size() - 1));
                QCOMPARE(qint64(row->GetId()), expected.value(shown.size() - 1).nId);
            }
            QCOMPARE(shown, names);
            QCOMPARE(dirDlg->property("contacts").toString(), names.join(QStringLiteral(", ")));
            QCOMPARE(dirDlg->property("page").toString(), page);
            QCOMPARE(dirDlg->property("total").toInt(), dir.Count());
            const QImage screen = QGuiApplication::primaryScreen()
                                      ->grabWindow(wnd->winId())
                                      .toImage()
                                      .convertToFormat(QImage::Format_RGB32);
            const QImage anew = wnd->grab().toImage().convertToFormat(QImage::Format_RGB32);
            QVERIFY2(screen == anew,
                     qPrintable(QStringLiteral("page %1: the screen is not what a fresh paint shows").arg(page)));
        };
#define SHOWS(start, page)                                                                                             \
    do {                                                                                                               \
        shows(start, page);                                                                                            \
        if (QTest::currentTestFailed())                                                                                \
            return;                                                                                                    \
    } while (0)
        shows(0, QStringLiteral("1/4"));
        QCOMPARE(dirDlg->property("selected").toString(), QStringLiteral("Person 01"));
        for (int p = 1; p < 4; ++p) {
            PressPhoneKey(Qt::Key_Right);
            SHOWS(p * 7, QStringLiteral("%1/4").arg(p + 1));
        }
        for (int p = 2; p >= 0; --p) {
            PressPhoneKey(Qt::Key_Left);
            SHOWS(p * 7, QStringLiteral("%1/4").arg(p + 1));
        }
        // Down past the last row turns to the next page and selects its first row; Up back.
        PressPhoneKey(Qt::Key_Down, 7);
        SHOWS(7, QStringLiteral("2/4"));
        QCOMPARE(dirDlg->property("selected").toString(), QStringLiteral("Person 08"));
        PressPhoneKey(Qt::Key_Up);
        SHOWS(0, QStringLiteral("1/4"));
        QCOMPARE(dirDlg->property("selected").toString(), QStringLiteral("Person 07"));

        // Another program adds three contacts at the end: Left from the first page wraps to the
        // last page, a fifth one now (a count kept from before would show the fourth).
        auto otherProgram = [&dir](const QString& sql) {
            {
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
                db.setDatabaseName(dir.FilePath());
                QVERIFY(db.open());
                QSqlQuery q(db);
                QVERIFY2(q.exec(sql), qPrintable(q.lastError().text()));
            }
            QSqlDatabase::removeDatabase(QStringLiteral("other"));
        };
        otherProgram(QStringLiteral("INSERT INTO contacts (name, sort_key, mobile) VALUES ('Zack Zorn', 'zack zorn', "
                                    "'1'), ('Zeno Zorn', 'zeno zorn', '2'), ('Zoe Zorn', 'zoe zorn', '3')"));
        PressPhoneKey(Qt::Key_Left);
        SHOWS(28, QStringLiteral("5/5"));
        QCOMPARE(dirDlg->property("contacts").toString(), QStringLiteral("Zoe Zorn"));
        // One more through the directory of this process (as an import adds).
        ContactRecord zyta;
        zyta.strName = QStringLiteral("Zyta Zorn");
        zyta.strOfficeNumber = QStringLiteral("030 4");
        QVERIFY(dir.Add(zyta) >= 0);
        PressPhoneKey(Qt::Key_Right);
        SHOWS(0, QStringLiteral("1/5"));
        PressPhoneKey(Qt::Key_Left);
        SHOWS(28, QStringLiteral("5/5"));
        QCOMPARE(dirDlg->property("contacts").toString(), QStringLiteral("Zoe Zorn, Zyta Zorn"));
        // Another program removes twelve: the page on screen is past the end now; the next turn
        // back shows the last page there is, and on from it the first.
        otherProgram(QStringLiteral("DELETE FROM contacts WHERE name >= 'Person 19'"));
        QCOMPARE(dir.Count(), 18);
        PressPhoneKey(Qt::Key_Left);
        SHOWS(14, QStringLiteral("3/3"));
        PressPhoneKey(Qt::Key_Right);
        SHOWS(0, QStringLiteral("1/3"));
#undef SHOWS
    }

    // Another program writes the contact's mobile, presence and photo while the detail page is
    // open; the person types one letter of the name and saves. Each round: the page opens (by
    // OK), the writer commits one change, a key types, OK saves. None of the writer's
    // acknowledged writes may be lost.
    void otherWriterLosesNothing()
    {
        if (qEnvironmentVariableIsSet("SIM_DIRECTORY_WRITER")) {
            QCOMPARE(runWriter(qEnvironmentVariable("SIM_DIRECTORY_WRITER"),
                               qEnvironmentVariable("SIM_DIRECTORY_WRITER_ID").toLongLong()),
                     0);
            return;
        }
        EmptyDirectoryRoot root;
        seed();
        const ContactRecord alice = byName(QStringLiteral("Alice Archer"));
        QStringList boxes;
        MsgBox_SetResponder([&boxes](const MsgBoxRequest& req, QString*) {
            boxes << req.text;
            return 1;
        });
        QProcess writer;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("SIM_DIRECTORY_WRITER"), CContactDirectory::GetInstance().FilePath());
        env.insert(QStringLiteral("SIM_DIRECTORY_WRITER_ID"), QString::number(alice.nId));
        env.insert(QStringLiteral("BASEUI_TEST_FRESH_PROCESS"), QStringLiteral("1"));
        writer.setProcessEnvironment(env);
        writer.start(QCoreApplication::applicationFilePath(), {QStringLiteral("otherWriterLosesNothing")});
        QVERIFY(writer.waitForStarted());
        QVERIFY(ActivateMainWnd());
        QVERIFY(Sim_OpenDirectory());
        CBaseDialog* dirDlg = UIManager_GetTopWindow();
        QCOMPARE(dirDlg->property("selected").toString(), QStringLiteral("Alice Archer"));
        const int rounds = 80; // each types one letter: within the name field's length
        QByteArray out;
        for (int i = 1; i <= rounds; ++i) {
            PressPhoneKey(Qt::Key_Return);
            CBaseDialog* detail = UIManager_GetTopWindow();
            QVERIFY(detail != dirDlg);
            QCOMPARE(detail->property("field").toString(), QStringLiteral("Name"));
            writer.write("write\n");
            const QByteArray ack = QByteArray("ack ") + QByteArray::number(i) + '\n';
            while (!out.contains(ack)) {
                QVERIFY2(writer.waitForReadyRead(20000), out.right(200).constData());
                out += writer.readAllStandardOutput();
            }
            PressPhoneKey(Qt::Key_2);
            PressPhoneKey(Qt::Key_Return);
            QCOMPARE(boxes.last(), QStringLiteral("Success Saved!"));
            QCOMPARE(UIManager_GetTopWindow(), dirDlg);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        writer.closeWriteChannel();
        QVERIFY(writer.waitForFinished(20000));
        out += writer.readAllStandardOutput();
        QCOMPARE(writer.exitCode(), 0);
        const QRegularExpressionMatch lost =
            QRegularExpression(QStringLiteral("lost (\\d+) of (\\d+)\nlast (.*)\n")).match(QString::fromUtf8(out));
        QVERIFY2(lost.hasMatch(), out.right(300).constData());
        qInfo("acknowledged writes lost: %s of %s", qPrintable(lost.captured(1)), qPrintable(lost.captured(2)));
        QCOMPARE(lost.captured(2).toInt(), rounds);
        // The last write too is still there, and so is every letter the person typed.
        ContactRecord now;
        QVERIFY(CContactDirectory::GetInstance().Get(alice.nId, now));
        QCOMPARE(now.strName.size(), alice.strName.size() + rounds);
        QCOMPARE(QStringLiteral("%1;%2;%3").arg(now.strMobileNumber).arg(now.nPresence).arg(now.strPhoto),
                 lost.captured(3));
        QCOMPARE(lost.captured(1).toInt(), 0);
        QVERIFY(!boxes.contains(QStringLiteral("Save failed!")));
    }

    // The same field changed on both sides: the person is asked; "no" keeps the other value and
    // shows it, "yes" saves the person's.
    void sameFieldChangedOnBothSidesAsks()
    {
        EmptyDirectoryRoot root;
        seed();
        int answer = 0;
        QStringList boxes;
        MsgBox_SetResponder([&](const MsgBoxRequest& req, QString*) {
            boxes << req.text;
            return req.type == POPUPBOX_TYPE_QUESTION ? answer : 1;
        });
        QVERIFY(ActivateMainWnd());
        QVERIFY(Sim_OpenDirectory());
        CBaseDialog* dirDlg = UIManager_GetTopWindow();
        const qint64 id = byName(QStringLiteral("Alice Archer")).nId;
        auto otherWriter = [&](const char* mobile, int presence) {
            ContactRecord rec;
            QVERIFY(CContactDirectory::GetInstance().Get(id, rec));
            rec.strMobileNumber = QString::fromLatin1(mobile);
            rec.nPresence = presence;
            QVERIFY(CContactDirectory::GetInstance().Update(rec));
        };
        PressPhoneKey(Qt::Key_Return);
        CBaseDialog* detail = UIManager_GetTopWindow();
        QVERIFY(detail != dirDlg);
        otherWriter("0999", 4);
        PressPhoneKey(Qt::Key_Down, 2);
        QCOMPARE(detail->property("field").toString(), QStringLiteral("Mobile"));
        PressPhoneKey(Qt::Key_5);
        PressPhoneKey(Qt::Key_Return);
        QCOMPARE(boxes, QStringList{"Changed elsewhere meanwhile: Mobile. Overwrite?"});
        // No: nothing written, the page stays and shows the stored mobile and presence.
        QCOMPARE(UIManager_GetTopWindow(), detail);
        QCOMPARE(byName(QStringLiteral("Alice Archer")).strMobileNumber, QStringLiteral("0999"));
        QVERIFY(detail->property("values").toString().contains(QStringLiteral("Mobile=0999;")));
        QVERIFY(detail->property("values").toString().contains(QStringLiteral("Presence=Busy")));
        // Typed again, changed elsewhere again, and this time overwritten.
        PressPhoneKey(Qt::Key_5);
        otherWriter("0888", 2);
        answer = 1;
        PressPhoneKey(Qt::Key_Return);
        QCOMPARE(boxes.mid(1), (QStringList{"Changed elsewhere meanwhile: Mobile. Overwrite?", "Success Saved!"}));
        QCOMPARE(UIManager_GetTopWindow(), dirDlg);
        const ContactRecord rec = byName(QStringLiteral("Alice Archer"));
        QCOMPARE(rec.strMobileNumber, QStringLiteral("09995"));
        QCOMPARE(rec.nPresence, 2); // not the person's to change: the other writer's stays
    }

    // A directory that cannot be read says so: OK on a listed contact opens no blank "New
    // Contact", the list shows "Directory unavailable" (not an empty list), and it comes back
    // by itself once the file is good again. A contact removed meanwhile is said to be gone.
    void unavailableDirectory()
    {
        EmptyDirectoryRoot root;
        seed();
        SimClock clock;
        QStringList boxes;
        MsgBox_SetResponder([&boxes](const MsgBoxRequest& req, QString*) {
            boxes << req.text;
            return 1;
        });
        QVERIFY(ActivateMainWnd());
        QVERIFY(Sim_OpenDirectory());
        CBaseDialog* dirDlg = UIManager_GetTopWindow();
        auto* list = dirDlg->findChild<CFrameList*>();
        QCOMPARE(dirDlg->property("state").toString(), QStringLiteral("contacts"));

        // Removed by someone else while listed.
        QVERIFY(CContactDirectory::GetInstance().Remove({byName(QStringLiteral("Alice Archer")).nId}));
        PressPhoneKey(Qt::Key_Return);
        QCOMPARE(boxes, QStringList{"This contact no longer exists."});
        QCOMPARE(UIManager_GetTopWindow(), dirDlg);
        QVERIFY(!rowNames(list).contains(QStringLiteral("Alice Archer")));

        const QString path = CContactDirectory::GetInstance().FilePath();
        const QByteArray good = readAll(path);
        QByteArray damaged = good;
        for (int i = 0; i < damaged.size(); ++i)
            damaged[i] = char(0xa5 ^ (i & 0x7f));
        QVERIFY(overwrite(path, damaged));
        boxes.clear();
        PressPhoneKey(Qt::Key_Return);
        QCOMPARE(boxes, QStringList{"Directory unavailable"});
        QCOMPARE(UIManager_GetTopWindow(), dirDlg); // no "New Contact"
        QCOMPARE(dirDlg->property("state").toString(), QStringLiteral("unavailable"));
        QVERIFY(rowNames(list).isEmpty());
        QLabel* note = nullptr;
        for (QLabel* l : list->findChildren<QLabel*>())
            if (l->isVisible() && l->text() == QLatin1String("Directory unavailable"))
                note = l;
        QVERIFY(note);
        QCOMPARE(dirDlg->property("note").toString(), QStringLiteral("Directory unavailable"));
        // OK on the failed list opens nothing.
        PressPhoneKey(Qt::Key_Return);
        QCOMPARE(UIManager_GetTopWindow(), dirDlg);
        // The menu's summary says so too, not "0 contacts".
        tapSoftkey(1);
        CBaseDialog* menu = UIManager_GetTopWindow();
        QVERIFY(menu && menu != dirDlg);
        auto* summary = menu->findChild<CSimpleInfoListItem*>();
        QVERIFY(summary);
        QCOMPARE(summary->GetInfo(), QStringLiteral("Directory unavailable"));
        PressPhoneKey(Qt::Key_F13);
        QCOMPARE(UIManager_GetTopWindow(), dirDlg);
        // Still damaged after a while: still said so.
        clock.advance(2000);
        QCOMPARE(dirDlg->property("state").toString(), QStringLiteral("unavailable"));
        // Good again: the list comes back without a key.
        QVERIFY(overwrite(path, good));
        clock.advance(2000);
        QCOMPARE(dirDlg->property("state").toString(), QStringLiteral("contacts"));
        QCOMPARE(rowNames(list).value(0), QStringLiteral("Bob Baker"));
        QVERIFY(!note->isVisible());
        PressPhoneKey(Qt::Key_Return);
        QCOMPARE(GetMainWndInstance()->GetTitle(), QStringLiteral("Bob Baker"));
    }

    // The contact's fields take the row's width from the titles to the list's right inset, all of
    // them to the same edge (they were 244 pixels wide beside some 380 empty ones).
    void detailFieldsUseTheRowWidth()
    {
        EmptyDirectoryRoot root;
        seed();
        MsgBox_SetResponder([](const MsgBoxRequest&, QString*) { return 0; });
        QVERIFY(ActivateMainWnd());
        QVERIFY(Sim_OpenDirectory());
        CBaseDialog* dirDlg = UIManager_GetTopWindow();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        CBaseDialog* detail = UIManager_GetTopWindow();
        QVERIFY(detail && detail != dirDlg);
        auto* list = detail->findChild<CFrameList*>();
        QVERIFY(list);
        const int listRight = list->mapToGlobal(QPoint(list->width() - 1, 0)).x();
        QList<QWidget*> fields;
        for (CEditListItem* e : detail->findChildren<CEditListItem*>())
            fields << e->GetLineEdit();
        for (CComboBoxListItem* c : detail->findChildren<CComboBoxListItem*>())
            fields << c->GetComboBox();
        QCOMPARE(fields.size(), 6);
        for (QWidget* field : fields) {
            const QRect g(field->mapToGlobal(QPoint(0, 0)), field->size());
            const QString what = QStringLiteral("%1 at %2..%3, list right %4")
                                     .arg(QLatin1String(field->metaObject()->className()))
                                     .arg(g.left())
                                     .arg(g.right())
                                     .arg(listRight);
            QVERIFY2(g.width() >= 560, qPrintable(what));
            QVERIFY2(listRight - g.right() >= 8 && listRight - g.right() <= 24, qPrintable(what));
        }
    }

    // A refused save keeps the page and changes nothing; a failing directory is reported, not hidden.
    void refusedSave()
    {
        EmptyDirectoryRoot root;
        seed();
        QStringList boxes;
        MsgBox_SetResponder([&boxes](const MsgBoxRequest& req, QString*) {
            boxes << req.text;
            return 0;
        });
        QVERIFY(ActivateMainWnd());
        QVERIFY(Sim_OpenDirectory());
        CBaseDialog* dirDlg = UIManager_GetTopWindow();
        auto* list = dirDlg->findChild<CFrameList*>();
        CContactBaseItem* alice = rowNamed(list, QStringLiteral("Alice Archer"));
        QVERIFY(alice);
        tap(alice, alice->GetDetailRect().center());
        CBaseDialog* detail = UIManager_GetTopWindow();
        QVERIFY(detail != dirDlg);
        CEditListItem* office = nullptr;
        for (CEditListItem* e : detail->findChildren<CEditListItem*>())
            if (e->GetTitle() == QLatin1String("Office"))
                office = e;
        QVERIFY(office);
        office->SetValue(QStringLiteral("030 x"));
        tapSoftkey(3);
        QCOMPARE(boxes, QStringList{"Invalid number!"});
        QCOMPARE(UIManager_GetTopWindow(), detail);
        QCOMPARE(detail->property("field").toString(), QStringLiteral("Office"));
        QCOMPARE(byName(QStringLiteral("Alice Archer")).strOfficeNumber, QStringLiteral("030 1111"));
        // Back with the change: the question, answered no, keeps the page.
        tapSoftkey(0);
        QCOMPARE(boxes.last(), QStringLiteral("Do you want to discard your change?"));
        QCOMPARE(UIManager_GetTopWindow(), detail);
        CContactDirectory::GetInstance().Reopen();
    }
};

QTEST_MAIN(tst_sim_directory)
#include "tst_sim_directory.moc"
