// The Dial screen's search with the keys, through the window stack and the real search service:
// an answer that arrives while another screen covers the Dial screen is shown when it comes back,
// OK on a search row reports that row's own contact, and a key that finds nothing says so.
#include "support/SubMenuFixture.h"
#include "BaseUI/MirrorLayout.h"
#include "BaseUI/VireoStyle.h"
#include "TalkUI/SearchWidget.h"
#include "AppLog.h"
#include "BaseDialog.h"
#include "ConfigParser.h"
#include "ContactDirectory.h"
#include "LanguageHelper.h"
#include "MenuController.h"
#include "MsgBox.h"
#include "SuperSearch.h"
#include "UIManager.h"
#include "sim/SimClock.h"
#include "sim/apps/SimDialing.h"
#include "support/TestSupport.h"

#include <QScreen>
#include <QtTest>

#include <memory>

namespace {
// Another screen over the Dial screen (an incoming call, say).
class CDlgCover : public CBaseDialog
{
public:
    static CBaseDialog* CreateInstance() { return new CDlgCover(); }
    CDlgCover() { setObjectName(QStringLiteral("CDlgCover")); }
};

struct DialRoot : ScopedPhoneRoot {
    DialRoot() : ScopedPhoneRoot(true, true)
    {
        QDir(file(QStringLiteral("/config/contacts"))).removeRecursively();
        CContactDirectory::GetInstance().Reopen();
        for (const auto& c : {std::make_pair("Alpha", "5550 111"), std::make_pair("Bravo", "5561 222")}) {
            ContactRecord r;
            r.strName = QString::fromLatin1(c.first);
            r.strOfficeNumber = QString::fromLatin1(c.second);
            ids << CContactDirectory::GetInstance().Add(r);
        }
    }
    ~DialRoot() { CContactDirectory::GetInstance().Reopen(); }
    QList<qint64> ids;
};

CSearchTable* dialTable()
{
    CBaseDialog* top = UIManager_GetTopWindow();
    return top ? top->findChild<CSearchTable*>(QStringLiteral("dialSearch")) : nullptr;
}

QStringList shown(CSearchTable* t)
{
    QStringList out;
    for (int r = 0; r < 6; ++r)
        if (!t->isRowHidden(r))
            out << t->GetResultFrame(r)->GetDisplayName();
    return out;
}

// The box of the drawn (text) pixels of `img` inside `area`, of the text that starts at its left
// edge (or its right one, `fromRight`): its columns up to the first gap wider than a space.
QRect inkBox(const QImage& img, const QRect& area, bool fromRight)
{
    QRect box;
    int gap = 0;
    for (int i = 0; i < area.width() && gap <= 10; ++i) {
        const int x = fromRight ? area.right() - i : area.left() + i;
        bool ink = false;
        for (int y = area.top(); y <= area.bottom(); ++y)
            if (qAlpha(img.pixel(x, y)) > 128) { // the table is transparent where nothing is drawn
                box |= QRect(x, y, 1, 1);
                ink = true;
            }
        gap = ink ? 0 : box.isEmpty() ? 0 : gap + 1;
    }
    return box;
}

// The widths of the words in `box`: runs of drawn columns, apart by 3 or more empty ones.
QList<int> wordWidths(const QImage& img, const QRect& box)
{
    QList<int> words;
    int start = -1, gap = 0;
    for (int x = box.left(); x <= box.right() + 3; ++x) {
        bool ink = false;
        for (int y = box.top(); y <= box.bottom() && x <= box.right(); ++y)
            ink = ink || qAlpha(img.pixel(x, y)) > 128;
        if (ink) {
            if (start < 0)
                start = x;
            gap = 0;
        } else if (start >= 0 && ++gap == 3) {
            words << x - 2 - start;
            start = -1;
        }
    }
    return words;
}

QString toText(const QList<int>& l)
{
    QStringList out;
    for (int i : l)
        out << QString::number(i);
    return out.join(QLatin1Char(' '));
}

// `logical`, a rectangle of a parent `width` wide, mirrored about the parent's centre.
QRect mirrored(QRect logical, int width)
{
    logical.moveLeft(width - logical.left() - logical.width());
    return logical;
}

// The time of the test: the input method's and the search table's waits run on it.
std::unique_ptr<SimClock> s_pClock;

// The search for the typed key has run (the time of a pending character and of the search's wait
// gone by) and its answer has come back from the service's worker.
bool answered(CSearchTable* t)
{
    s_pClock->advance(IME_MULTITAP_TIMEOUT_MS + 400);
    for (int i = 0; i < 3; ++i) {
        if (!SuperSearch_WaitIdle())
            return false;
        QCoreApplication::processEvents();
    }
    return !t->IsSearchPending();
}
}

class tst_dialing_keys : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Sim_RegisterDialing();
        CDialogFactory::RegisterDialog(QStringLiteral("CDlgCover"), &CDlgCover::CreateInstance);
    }

    void init()
    {
        QApplication::setStyle(new qVireoStyle);
        QVERIFY(ActivateMainWnd());
        MsgBox_SetResponder([](const MsgBoxRequest&, QString*) { return 1; });
        SuperSearch_ClearCalls();
        s_pClock = std::make_unique<SimClock>();
    }

    void cleanup()
    {
        MsgBox_SetResponder(nullptr);
        while (CBaseDialog* top = UIManager_GetTopWindow())
            UIManager_PutPrivateDlg(top);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        s_pClock.reset();
        GetLanguageHelper()->SetLanguage(QStringLiteral("English"));
    }

    // Right to left, the result cell is laid out mirrored (photo at the right, the texts to its
    // left and ending by it), the page control and the current row's band stand mirrored, Right
    // still steps through a contact's numbers; names and numbers are drawn as in a left-to-right
    // screen, not turned round.
    void cellMirroredRightToLeft()
    {
        DialRoot root;
        ContactRecord two;
        two.strName = QStringLiteral("Charlie");
        two.strOfficeNumber = QStringLiteral("5570 333");
        two.strMobileNumber = QStringLiteral("0171 5571");
        QVERIFY(CContactDirectory::GetInstance().Add(two) > 0);
        // Found by its name (K and L on the 5 key), its number unmarked: drawn as stored.
        ContactRecord kline;
        kline.strName = QStringLiteral("Kline");
        kline.strOfficeNumber = QStringLiteral("030 12 77");
        QVERIFY(CContactDirectory::GetInstance().Add(kline) > 0);
        struct Shot {
            QImage image;
            QRect viewport;
            int nWidth = 0, nRowY = 0;
        };
        Shot shots[2];
        for (const bool hebrew : {false, true}) {
            if (hebrew)
                QVERIFY(GetLanguageHelper()->SetLanguage(QStringLiteral("Hebrew")));
            QCOMPARE(QApplication::layoutDirection(), hebrew ? Qt::RightToLeft : Qt::LeftToRight);
            QVERIFY(NS_MENU::CMenuController::GetInstance()->DoAction("OpenDialing(dial)"));
            CSearchTable* table = dialTable();
            QVERIFY(table);
            QCOMPARE(table->layoutDirection(), QApplication::layoutDirection());
            PressPhoneKey(Qt::Key_5, 2);
            QVERIFY(answered(table));
            QCOMPARE(shown(table), QStringList({"Kline", "Alpha", "Bravo", "Charlie"}));
            table->repaint();
            // The page control: as written, and mirrored in the table right to left.
            const QRect pageCtrl = CMirrorLayout::LogicalGeometry(table->GetPageCtrl());
            QCOMPARE(table->GetPageCtrl()->geometry(), hebrew ? mirrored(pageCtrl, table->width()) : pageCtrl);
            Shot& shot = shots[hebrew];
            shot.image = table->grab().toImage();
            shot.viewport = table->viewport()->geometry();
            shot.nWidth = table->width();
            shot.nRowY = table->viewport()->y() + table->rowViewportPosition(0);

            // Charlie's numbers by the key the arrow points to, Right in both directions (Left
            // deletes a digit on the Dial screen).
            PressPhoneKey(Qt::Key_Down, 4);
            QCOMPARE(table->currentRow(), 3);
            CSearchResultFrame* cell = table->GetResultFrame(3);
            QCOMPARE(cell->GetNumber(), QStringLiteral("5570 333"));
            PressPhoneKey(Qt::Key_Right);
            QCOMPARE(cell->GetNumber(), QStringLiteral("0171 5571"));
            // The current row's band, mirrored with the rest.
            QCoreApplication::processEvents();
            QLabel* band = nullptr;
            for (QLabel* l : table->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
                if (l->isVisible() && l->objectName() != QLatin1String("searchNote"))
                    band = l;
            QVERIFY(band);
            const QRect bandWritten = CMirrorLayout::LogicalGeometry(band);
            QCOMPARE(bandWritten.left(), shot.viewport.left() + 2);
            QCOMPARE(band->geometry(), hebrew ? mirrored(bandWritten, table->width()) : bandWritten);
            while (CBaseDialog* top = UIManager_GetTopWindow())
                UIManager_PutPrivateDlg(top);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        const Shot& ltr = shots[0];
        const Shot& rtl = shots[1];
        QCOMPARE(rtl.nWidth, ltr.nWidth);
        QCOMPARE(rtl.nRowY, ltr.nRowY);
        // The photo (written at 6, 7 in the cell) stands mirrored, not turned.
        const QRect photo(ltr.viewport.left() + 6, ltr.nRowY + 7, 39, 30); // above the presence icon
        QCOMPARE(rtl.image.copy(mirrored(photo, rtl.nWidth)), ltr.image.copy(photo));
        // The name's line and the number's, in their half of the text column next to the photo
        // (the kind's label, translated, stands at the far end): the same words in the same order,
        // starting by the photo on its side.
        for (const QRect& line : {QRect(ltr.viewport.left() + 58, ltr.nRowY + 9, 80, 20),
                                  QRect(ltr.viewport.left() + 58, ltr.nRowY + 29, 100, 20)}) {
            const QRect inkL = inkBox(ltr.image, line, false);
            const QRect inkR = inkBox(rtl.image, mirrored(line, rtl.nWidth), true);
            QVERIFY(!inkL.isEmpty() && !inkR.isEmpty());
            QVERIFY2(qAbs(inkL.left() - line.left()) <= 3,
                     qPrintable(QStringLiteral("left to right ink at %1").arg(inkL.left())));
            const QRect lineR = mirrored(line, rtl.nWidth);
            QVERIFY2(qAbs(inkR.right() - lineR.right()) <= 3,
                     qPrintable(QStringLiteral("right to left ink ends at %1, the line at %2")
                                    .arg(inkR.right())
                                    .arg(lineR.right())));
            // The same words in the same order: a number turned round ("77 12 030") has its
            // groups the other way.
            // At a fraction of a pixel a word may take a column more or less.
            const QList<int> wordsL = wordWidths(ltr.image, inkL), wordsR = wordWidths(rtl.image, inkR);
            bool same = wordsL.size() == wordsR.size();
            for (int i = 0; same && i < wordsL.size(); ++i)
                same = qAbs(wordsL[i] - wordsR[i]) <= 1;
            QVERIFY2(same, qPrintable(QStringLiteral("words %1 against %2").arg(toText(wordsR), toText(wordsL))));
        }
    }

    void answerWhileCoveredIsShownOnReturn()
    {
        DialRoot root;
        QVERIFY(NS_MENU::CMenuController::GetInstance()->DoAction("OpenDialing(dial)"));
        CSearchTable* table = dialTable();
        QVERIFY(table);
        PressPhoneKey(Qt::Key_5, 2);
        QVERIFY(answered(table));
        QCOMPARE(shown(table), QStringList({"Alpha", "Bravo"}));
        PressPhoneKey(Qt::Key_6);
        // Before its answer comes, another screen covers the Dial screen.
        CBaseDialog* cover = UIManager_CreatePrivateDlg("CDlgCover", "CDlgCover", true);
        QVERIFY(cover);
        UIManager_SetTopWindow(cover);
        QVERIFY(!table->isVisible());
        QVERIFY(answered(table));
        UIManager_PutPrivateDlg(cover);
        QVERIFY(table->isVisible());
        QCOMPARE(table->GetSearchKey(), QStringLiteral("556"));
        QCOMPARE(shown(table), QStringList({"Bravo"}));
        QCOMPARE(table->GetItemCount(), 1);
    }

    void okOnASearchRowReportsItsContact()
    {
        DialRoot root;
        QVERIFY(NS_MENU::CMenuController::GetInstance()->DoAction("OpenDialing(dial)"));
        CSearchTable* table = dialTable();
        QVERIFY(table);
        // The recent calls first: their rows carry their own data.
        PressPhoneKey(Qt::Key_Down);
        PressPhoneKey(Qt::Key_Up);
        PressPhoneKey(Qt::Key_5);
        PressPhoneKey(Qt::Key_5);
        PressPhoneKey(Qt::Key_6);
        QVERIFY(answered(table));
        QCOMPARE(shown(table), QStringList({"Bravo"}));
        HostLog_Clear();
        PressPhoneKey(Qt::Key_Down);
        PressPhoneKey(Qt::Key_Return);
        QVERIFY2(HostLog_Contains(QStringLiteral("picked 5561 222 (%1)").arg(root.ids[1])),
                 "the row's data is Bravo's id");
    }

    void calledContactComesFirst()
    {
        DialRoot root;
        QVERIFY(NS_MENU::CMenuController::GetInstance()->DoAction("OpenDialing(dial)"));
        CSearchTable* table = dialTable();
        QVERIFY(table);
        PressPhoneKey(Qt::Key_5, 2);
        QVERIFY(answered(table));
        QCOMPARE(shown(table), QStringList({"Alpha", "Bravo"}));
        // Bravo called from the list: the next search puts it first.
        PressPhoneKey(Qt::Key_Down, 2);
        PressPhoneKey(Qt::Key_Return);
        PressPhoneKey(Qt::Key_Left, 2);
        PressPhoneKey(Qt::Key_5, 2);
        QVERIFY(answered(table));
        QCOMPARE(shown(table), QStringList({"Bravo", "Alpha"}));
        // Off by the setting: by name again.
        QVERIFY(configParser_SetConfigString("Search/OrderByUse", "0"));
        PressPhoneKey(Qt::Key_Left);
        PressPhoneKey(Qt::Key_5);
        QVERIFY(answered(table));
        QCOMPARE(shown(table), QStringList({"Alpha", "Bravo"}));
    }

    // What the screen shows after each key is what a fresh paint of the whole window shows: the
    // cells repaint only the parts whose values changed, and no part is left stale. Steps are
    // keys ("5" a digit, "<" Left deleting one, ">" Right for the next number, "v" Down) or
    // "+Name=number" adding a contact while typing.
    void screenShowsWhatAFreshPaintShows_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("language");
        QTest::newRow("digits extended") << QStringList({"5", "5", "6"}) << QStringList({"Bravo"}) << QString();
        // Right to left the parts stand mirrored.
        QTest::newRow("Hebrew, backspace and a number")
            << QStringList({"5", "5", "6", "<", "5"}) << QStringList({"Alpha"}) << QStringLiteral("Hebrew");
        QTest::newRow("backspace shortens")
            << QStringList({"5", "5", "6", "<"}) << QStringList({"Alpha", "Bravo"}) << QString();
        QTest::newRow("a number") << QStringList({"5", "5", "5", "0"}) << QStringList({"Alpha"}) << QString();
        QTest::newRow("nothing, then again")
            << QStringList({"5", "9", "<"}) << QStringList({"Alpha", "Bravo"}) << QString();
        QTest::newRow("next number") << QStringList({"2", "7", "v", ">"}) << QStringList({"Bravo"}) << QString();
        QTest::newRow("directory changed meanwhile")
            << QStringList({"5", "+Alma=5599 000", "5"}) << QStringList({"Alma", "Alpha", "Bravo"}) << QString();
    }
    void screenShowsWhatAFreshPaintShows()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, names);
        QFETCH(QString, language);
        if (!language.isEmpty())
            QVERIFY(GetLanguageHelper()->SetLanguage(language));
        DialRoot root;
        {
            ContactRecord two;
            QVERIFY(CContactDirectory::GetInstance().Get(root.ids[1], two));
            two.strMobileNumber = QStringLiteral("0171 2727");
            QVERIFY(CContactDirectory::GetInstance().Update(two));
        }
        QVERIFY(NS_MENU::CMenuController::GetInstance()->DoAction("OpenDialing(dial)"));
        CSearchTable* table = dialTable();
        QVERIFY(table);
        QWidget* window = table->window();
        for (const QString& step : steps) {
            if (step.startsWith(QLatin1Char('+'))) {
                ContactRecord r;
                r.strName = step.mid(1).section(QLatin1Char('='), 0, 0);
                r.strOfficeNumber = step.section(QLatin1Char('='), 1);
                QVERIFY(CContactDirectory::GetInstance().Add(r) >= 0);
                continue;
            }
            const QChar c = step.at(0);
            PressPhoneKey(c == QLatin1Char('<')   ? int(Qt::Key_Left)
                          : c == QLatin1Char('>') ? int(Qt::Key_Right)
                          : c == QLatin1Char('v') ? int(Qt::Key_Down)
                                                  : Qt::Key_0 + c.digitValue());
            QVERIFY(answered(table));
            QCoreApplication::processEvents();
            const QRect area(table->mapTo(window, QPoint(0, 0)), table->size());
            const QImage onScreen = window->screen()
                                        ->grabWindow(window->winId())
                                        .toImage()
                                        .copy(area)
                                        .convertToFormat(QImage::Format_RGB32);
            const QImage fresh = window->grab().toImage().copy(area).convertToFormat(QImage::Format_RGB32);
            QVERIFY2(onScreen == fresh, qPrintable(QStringLiteral("after [%1] of %2").arg(step, steps.join(' '))));
        }
        QCOMPARE(shown(table), names);
    }

    void keyThatFindsNothingSaysSo()
    {
        DialRoot root;
        QVERIFY(NS_MENU::CMenuController::GetInstance()->DoAction("OpenDialing(dial)"));
        CSearchTable* table = dialTable();
        QVERIFY(table);
        PressPhoneKey(Qt::Key_9, 4);
        QVERIFY(answered(table));
        QCOMPARE(table->GetNoteText(), QStringLiteral("No contacts found"));
        QVERIFY(shown(table).isEmpty());
        PressPhoneKey(Qt::Key_Left, 4);
        QVERIFY(answered(table));
        QCOMPARE(table->GetNoteText(), QString());
    }
};

QTEST_MAIN(tst_dialing_keys)
#include "tst_dialing_keys.moc"
