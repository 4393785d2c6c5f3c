// Typing against a reference model of multi-tap: random sequences of keypad keys, time-outs on a
// driven clock, Left, Right, both backspaces, IME switches, focus changes and length limits, with
// keys that come before the events of earlier keys have been delivered. A mismatch is shrunk to a
// shortest failing sequence, which the failure message shows.
#include "UICommon/InputMethod/InputMethod.h"
#include "ConfigParser.h"
#include "LanguageHelper.h"
#include "MainWnd.h"
#include "support/TestSupport.h"
#include "support/ImeFixture.h"

#include <QDialog>
#include <QLineEdit>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QtTest>

#include <random>
#include <vector>

namespace {
// Deliver changes nothing in the model. It marks the points within a sequence where the widgets
// have caught up and can be compared with it.
enum StepKind {
    Press,
    Wait,
    Deliver,
    Left,
    Right,
    BackKey,
    BackSoft,
    SwitchIme,
    Focus,
    Limit,
    Burst
};

// A plain value, so a sequence can be copied and cut while it is shrunk. The struct holds a vector
// of its own type, which std::vector allows for an incomplete type since C++17.
struct Step {
    Step(StepKind k, int v = 0) : kind(k), value(v) {}
    StepKind kind;
    int value = 0;           // key code, milliseconds or limit
    std::vector<Step> burst; // Burst: keys posted together and handled in one pass of the loop
};

QString describe(const Step& s)
{
    switch (s.kind) {
    case Press:
        // The Qt key codes of the digits, '*' and '#' equal their character codes, so Qt::Key_2
        // prints as "2".
        return QString(QChar(s.value));
    case Wait:
        return QStringLiteral("wait%1").arg(s.value);
    case Deliver:
        return QStringLiteral("deliver");
    case Left:
        return QStringLiteral("Left");
    case Right:
        return QStringLiteral("Right");
    case BackKey:
        return QStringLiteral("Backspace");
    case BackSoft:
        return QStringLiteral("softBackspace");
    case SwitchIme:
        return QStringLiteral("IME");
    case Focus:
        return QStringLiteral("focus");
    case Limit:
        return QStringLiteral("limit%1").arg(s.value);
    case Burst: {
        QStringList parts;
        for (const Step& b : s.burst)
            parts << describe(b);
        return QStringLiteral("burst[%1]").arg(parts.join(QLatin1Char(' ')));
    }
    }
    return QString();
}

// Joins the steps with spaces, so the sequence "abc-Abc" below reads "3 IME" in a failure message.
QString describe(const std::vector<Step>& seq)
{
    QStringList parts;
    for (const Step& s : seq)
        parts << describe(s);
    return parts.join(QLatin1Char(' '));
}

// Must keep twelve entries, since randomKey() indexes it with pick(12).
const int s_arrKeys[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5,        Qt::Key_6,
                         Qt::Key_7, Qt::Key_8, Qt::Key_9, Qt::Key_0, Qt::Key_Asterisk, Qt::Key_NumberSign};

// What the person typed, as a phone that keeps up would show it.
struct ModelEdit {
    // Chooses between the rules of the two widgets: the line edit cuts inserted text at its limit,
    // capitalises in "Abc" and refuses a limit below its text; the text edit does none of these.
    bool bLine = true;
    QString text;
    int cursor = 0;
    // Counts committed characters only. A pending character was checked when it was first shown
    // and is not counted again.
    int limit = 0;
    QStringList imes;
    int current = 0;
    bool pending = false;
    // Meaningful only while pending is true. The count starts at 1 for the first press of a run.
    int key = 0, count = 0;
    // A point on Model::now, not on the wall clock. Each further press of the same key moves it
    // on.
    qint64 deadline = 0;
};

// Reads the characters from the engine's own tables, so the model checks the handling of keys and
// not the contents of the tables. An unknown IME or a key without an entry gives an empty string.
QString keyText(const QString& ime, int key)
{
    const IMEKeyMap* map = getIMEManager()->name2Keys(chReferenceStringT<char>(ime.toUtf8().constData()));
    if (!map || !map->count(key))
        return QString();
    const auto& seq = map->at(key).GetKeySequence();
    // The cast takes the sequence as UTF-16 units, so its elements must have the size of a QChar.
    return QString(reinterpret_cast<const QChar*>(seq.c_str()), int(seq.size()));
}

// Handles each step at once, with no event queue. The widgets may lag behind it between
// deliveries, but must agree with it once their events are handled.
class Model
{
public:
    ModelEdit edits[2];
    int focus = 0;
    qint64 now = 0;

    QString pendingChar(const ModelEdit& e) const
    {
        if (!e.pending)
            return QString();
        const QString seq = keyText(e.imes[e.current], e.key);
        // Wraps round the key's characters: the fourth press on "abc" gives (4 - 1) % 3 = 0, so
        // "a" again. The size is not zero here, as press() makes a key pending only when it has at
        // least two characters.
        return seq.mid((e.count - 1) % seq.size(), 1);
    }
    // A change of the text by the user; in "Abc" a line edit keeps every word capitalised.
    void edited(ModelEdit& e)
    {
        if (e.bLine && e.imes[e.current] == QLatin1String("Abc"))
            e.text = ToNameFormat(e.text);
    }
    // Puts text at the cursor and moves the cursor past what really went in. The text edit gets no
    // cut here: its room is checked in press(), and a character already shown goes in even if the
    // limit has been lowered since.
    void insert(ModelEdit& e, QString s)
    {
        if (e.bLine)
            s = s.left(qMax(0, e.limit - e.text.size())); // the line edit's own limit
        if (s.isEmpty())
            return;
        e.text.insert(e.cursor, s);
        e.cursor += s.size();
        edited(e);
    }
    void commit(ModelEdit& e)
    {
        if (!e.pending)
            return;
        // Has to be read before pending is cleared, because pendingChar() gives an empty string
        // when nothing is pending.
        const QString c = pendingChar(e);
        e.pending = false;
        insert(e, c);
    }
    void deleteBefore(ModelEdit& e)
    {
        if (e.cursor == 0)
            return;
        // The cursor steps back first, and the character now at its position is removed: in "ab"
        // with the cursor at 2, index 1 goes and "a" is left.
        e.text.remove(--e.cursor, 1);
        edited(e);
    }
    // Follows one key through the multi-tap rules: the same key continues the run, another key
    // settles it, and what comes next depends on the free room and on how many characters the key
    // has.
    void press(int key)
    {
        ModelEdit& e = edits[focus];
        const QString seq = keyText(e.imes[e.current], key);
        // No check for room here: the next character replaces the one shown and takes no further
        // place. Without a pending character the same key starts a new run below.
        if (e.pending && e.key == key) {
            ++e.count;
            e.deadline = now + IME_MULTITAP_TIMEOUT_MS;
            return;
        }
        // Comes before the room check, so the settled character takes up its place first. With
        // limit 3, text "xy" and "a" pending, pressing 3 commits "xya" and shows nothing more. A
        // key without characters also settles the old one.
        commit(e);
        const bool room = e.text.size() < e.limit;
        if (seq.isEmpty() || !room)
            return;
        // With nothing to cycle through, the character goes in at once and no deadline is set.
        if (seq.size() == 1) {
            insert(e, seq);
            return;
        }
        e.pending = true;
        e.key = key;
        e.count = 1;
        e.deadline = now + IME_MULTITAP_TIMEOUT_MS;
    }
    void apply(const Step& s)
    {
        ModelEdit& e = edits[focus];
        switch (s.kind) {
        case Press:
            press(s.value);
            break;
        case Wait:
            // The clock moves in one jump. A deadline equal to the new time counts as reached, so
            // after a press a wait of 799 leaves the character pending and a wait of 800 commits
            // it.
            now += s.value;
            for (ModelEdit& m : edits)
                if (m.pending && m.deadline <= now)
                    commit(m);
            break;
        case Deliver:
            break;
        case Left:
            // The key is used up by settling the character and the cursor stays behind it. Only a
            // second Left would move. Right and the back key follow the same pattern.
            if (e.pending)
                commit(e);
            else
                e.cursor = qMax(0, e.cursor - 1);
            break;
        case Right:
            if (e.pending)
                commit(e);
            else
                e.cursor = qMin(e.text.size(), e.cursor + 1);
            break;
        case BackKey:
            if (e.pending)
                commit(e);
            else
                deleteBefore(e);
            break;
        case BackSoft:
            if (e.pending)
                e.pending = false; // the pending character is dropped, nothing before it
            else
                deleteBefore(e);
            break;
        case SwitchIme:
            // Settles under the old IME, before current moves on, because pendingChar() looks the
            // key up in the current table. A "d" typed in "abc" therefore stays lower case when
            // "Abc" comes next.
            if (e.imes.size() > 1)
                commit(e);
            e.current = (e.current + 1) % e.imes.size();
            break;
        case Focus:
            commit(e); // focus loss settles the pending character
            focus = 1 - focus;
            break;
        case Limit:
            if (e.bLine) {
                if (e.pending)
                    break; // the page changes a limit between keys, not in the middle of one
                // The limit of the line edit is not taken below the text it holds, so no text is
                // cut: 1 asked for with four characters typed gives 4.
                e.limit = qMax(s.value, e.text.size());
                e.cursor = e.text.size(); // a new maximum length sets the text again
            } else {
                // May fall below the present length. The text stays, and new characters are
                // refused until enough has been deleted.
                e.limit = s.value;
            }
            break;
        case Burst:
            // To the model a burst is just its keys in order. The widgets get them in one pass of
            // the event loop and must reach the same result.
            for (const Step& b : s.burst)
                apply(b);
            break;
        }
    }
};

// Builds 1 to 40 steps that depend only on the state of the generator. The numbers come from a
// plain remainder, because the results of the standard distributions may differ between libraries
// and a seed would then not repeat everywhere.
std::vector<Step> randomSequence(std::mt19937& rng)
{
    auto pick = [&rng](int n) { return int(rng() % unsigned(n)); };
    auto randomKey = [&](int last) {
        // Zero means no key has been pressed yet. Otherwise four presses in ten repeat the last
        // key outright, as runs would be rare if each key were drawn afresh.
        if (last && pick(10) < 4)
            return last; // runs of the same key
        static const int common[] = {Qt::Key_2, Qt::Key_3, Qt::Key_7, Qt::Key_0, Qt::Key_1, Qt::Key_NumberSign};
        return pick(2) ? common[pick(6)] : s_arrKeys[pick(12)];
    };
    // 799 and 800 stand on either side of the time-out, and shorter waits can add up to it.
    static const int waits[] = {100, 300, 500, 799, 800, 1000, 2000};
    static const int limits[] = {1, 2, 3, 4, 6, 10, 200};
    std::vector<Step> seq;
    const int length = 1 + pick(40);
    int lastKey = 0;
    for (int i = 0; i < length; ++i) {
        // The thresholds are running totals out of 100: 45 presses, 13 waits, 8 deliveries, then
        // the rarer steps, with the last 7 left for bursts.
        const int r = pick(100);
        Step s{Press};
        if (r < 45) {
            s.value = lastKey = randomKey(lastKey);
        } else if (r < 58) {
            s = Step{Wait, waits[pick(7)]};
        } else if (r < 66) {
            s.kind = Deliver;
        } else if (r < 72) {
            s.kind = Left;
        } else if (r < 76) {
            s.kind = Right;
        } else if (r < 80) {
            s.kind = BackKey;
        } else if (r < 84) {
            s.kind = BackSoft;
        } else if (r < 88) {
            s.kind = SwitchIme;
        } else if (r < 91) {
            s.kind = Focus;
        } else if (r < 93) {
            s = Step{Limit, limits[pick(7)]};
        } else {
            s.kind = Burst;
            // Two to four keys. Bursts hold only presses, Left, Right and the back key, which
            // act() can post as key events, and no inner bursts, which shrink() relies on. The
            // last key carries over, so a run can cross the edge of a burst.
            const int n = 2 + pick(3);
            for (int j = 0; j < n; ++j) {
                const int k = pick(10);
                if (k < 6)
                    s.burst.push_back(Step{Press, lastKey = randomKey(lastKey)});
                else
                    s.burst.push_back(Step{k < 8 ? Left : k < 9 ? Right : BackKey});
            }
        }
        seq.push_back(s);
    }
    return seq;
}

// Called only for presses, Left, Right and the back key. For a press the value already is the Qt
// key code.
int qtKeyOf(const Step& s)
{
    switch (s.kind) {
    case Left:
        return Qt::Key_Left;
    case Right:
        return Qt::Key_Right;
    case BackKey:
        return Qt::Key_Backspace;
    default:
        return s.value;
    }
}

void deliverAll()
{
    // Handling one event may post another, so a single pass could leave some behind. Three rounds
    // give such follow-up events time to arrive.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}
}

// One dialog with both edits serves every sequence. runSteps() brings it back to a known state,
// plays each step on the widgets through act() and on the model through apply(), and compares the
// two.
class tst_ime_model : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void clockDrivesTimeout();
    void knownSequences_data();
    void knownSequences();
    void randomSequences_data();
    void randomSequences();

private:
    void reset(Model& model, unsigned variant);
    QString runSteps(const std::vector<Step>& seq, unsigned variant);
    QString compare(const Model& model, const QString& where);
    void act(const Step& s);
    std::vector<Step> shrink(std::vector<Step> seq, unsigned variant);

    std::unique_ptr<ScopedPhoneRoot> m_root;
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<QDialog> m_dialog;
    // Both edits belong to the dialog, so these pointers dangle once m_dialog is reset.
    QLineEdit* m_line = nullptr;
    QTextEdit* m_multi = nullptr;
    // Index 0 is the line edit and 1 the text edit, the same order as Model::edits.
    ImeSpy* m_spies[2] = {};
    qSoftButton m_imeKey;
};

void tst_ime_model::initTestCase()
{
    m_root = std::make_unique<ScopedPhoneRoot>();
    QVERIFY(getIMEManager());
    // Hebrew on the line edit, whose cursor moves in logical order as the model's does (a text
    // edit's cursor moves on the screen, which in right-to-left text is the other way).
    QVERIFY(configParser_SetConfigInt("InstallHebrewForAllEdit", 1));
    m_clock = std::make_unique<ManualClock>();
    m_dialog = std::make_unique<QDialog>();
    auto* layout = new QVBoxLayout(m_dialog.get());
    m_line = new QLineEdit(m_dialog.get());
    m_multi = new QTextEdit(m_dialog.get());
    layout->addWidget(m_line);
    layout->addWidget(m_multi);
    m_spies[0] = new ImeSpy(m_line);
    m_spies[1] = new ImeSpy(m_multi);
    m_spies[0]->setParent(m_dialog.get());
    m_spies[1]->setParent(m_dialog.get());
    m_dialog->show();
    m_dialog->activateWindow();
    // act() sends keys to QApplication::focusWidget(), which is null while no window of the
    // program is active.
    QVERIFY(QTest::qWaitForWindowActive(m_dialog.get()));
    // What is checked is text, pre-edit and cursor, never pixels: thousands of sequences need not
    // each be painted (most of the run's time otherwise).
    m_dialog->setUpdatesEnabled(false);
    m_imeKey.m_strButtonName = QStringLiteral("IME");
}

void tst_ime_model::cleanupTestCase()
{
    // The edits are deleted with the dialog, so the IME has to be taken off them first.
    qUninstallIME(m_line);
    qUninstallIME(m_multi);
    m_dialog.reset();
    m_clock.reset();
    configParser_RemoveConfig("InstallHebrewForAllEdit");
}

void tst_ime_model::clockDrivesTimeout()
{
    // The seam itself: the time-out comes when the clock passes 800 ms, not before.
    Model model;
    reset(model, 0);
    type(m_line, "22");
    // Two presses of one key leave a single wait running, not one for each press.
    QCOMPARE(m_clock->running(), 1);
    m_clock->advance(IME_MULTITAP_TIMEOUT_MS - 1);
    deliver();
    // The pre-edit is not part of text(), so the line still reads empty while "b" is shown.
    QCOMPARE(m_line->text(), QString());
    QVERIFY(qIsPreedit(m_line));
    m_clock->advance(1);
    deliver();
    QCOMPARE(m_line->text(), QStringLiteral("b"));
    QVERIFY(!qIsPreedit(m_line));
    QCOMPARE(m_clock->running(), 0);
}

// Sets the widgets and a new model to the same start. Eight variants combine the limits: variant 5
// gives the line edit 5 % 4 = 1, so 3, and the text edit 5 / 4 = 1, so 4.
void tst_ime_model::reset(Model& model, unsigned variant)
{
    qUninstallIME(m_line);
    qUninstallIME(m_multi);
    // Events left over from the previous sequence are handled while no IME is installed, so they
    // cannot reach the next one.
    deliverAll();
    static const int lineLimits[] = {32767, 3, 5, 8};
    static const int multiLimits[] = {200, 4};
    model = Model();
    ModelEdit& a = model.edits[0];
    a.bLine = true;
    a.limit = lineLimits[variant % 4];
    // Must name the same IMEs in the same order as the qInstallIME() call below, since the model
    // steps through this list by index.
    a.imes = QStringList{"abc", "Abc", "123", "Hebrew", "ABC", "2aB"};
    ModelEdit& b = model.edits[1];
    b.bLine = false;
    b.limit = multiLimits[(variant / 4) % 2];
    b.imes = QStringList{"2aB", "123", "abc", "ABC"};

    m_line->setMaxLength(a.limit);
    m_line->clear();
    m_multi->clear();
    qInstallIME(m_line, "abc,Abc,123,Hebrew,ABC,2aB");
    qInstallIME(m_multi, "2aB,123,abc,ABC");
    qSetQTextEditMaxLength(m_multi, b.limit);
    m_line->setFocus();
    // Comes last, so that a pre-edit noted while the edits were being cleared and set up does not
    // count for the new sequence.
    m_spies[0]->shownPreedit.clear();
    m_spies[1]->shownPreedit.clear();
}

// Returns an empty string when both edits agree with the model. Both are checked each time, so a
// key that reached the wrong edit shows up too.
QString tst_ime_model::compare(const Model& model, const QString& where)
{
    QString out;
    for (int i = 0; i < 2; ++i) {
        const ModelEdit& e = model.edits[i];
        QWidget* w = i == 0 ? static_cast<QWidget*>(m_line) : m_multi;
        const QString text = i == 0 ? m_line->text() : m_multi->toPlainText();
        const int cursor = i == 0 ? m_line->cursorPosition() : m_multi->textCursor().position();
        const QString shown = m_spies[i]->shownPreedit;
        const QString ime = str(qGetCurrentIMEName(w));
        // The engine reports this IME under its translated name, while the model keeps the name it
        // was installed by.
        const QString expectedIme = e.imes[e.current] == QLatin1String("Hebrew")
                                        ? GetLanguageHelper()->TranslateText("Hebrew")
                                        : e.imes[e.current];
        if (text != e.text || cursor != e.cursor || shown != model.pendingChar(e) || qIsPreedit(w) != e.pending ||
            ime != expectedIme) {
            // Each arg() call fills the lowest markers still open: %1 to %3, then %4, %5 to %7, %8
            // and %9 to %11. The calls must keep this order.
            out += QStringLiteral("%1 %2: expected \"%3\" cursor %4 pending \"%5\" %6, got \"%7\" cursor %8 "
                                  "pending \"%9\" %10 %11; ")
                       .arg(where, i == 0 ? QStringLiteral("line edit") : QStringLiteral("text edit"), e.text)
                       .arg(e.cursor)
                       .arg(model.pendingChar(e), e.imes[e.current], text)
                       .arg(cursor)
                       .arg(shown, qIsPreedit(w) ? QStringLiteral("(pending)") : QString(), ime);
        }
    }
    return out;
}

void tst_ime_model::act(const Step& s)
{
    QWidget* focus = QApplication::focusWidget();
    switch (s.kind) {
    case Press:
    case Left:
    case Right:
    case BackKey: {
        const int key = qtKeyOf(s);
        QTest::keyClick(focus, Qt::Key(key)); // not delivered yet: the next step may outrun it
        break;
    }
    case Wait:
        m_clock->advance(s.value);
        break;
    case Deliver:
        deliverAll();
        break;
    case BackSoft:
        qOnBackspaceClicked(m_dialog.get());
        break;
    case SwitchIme:
        qOnIMEButtonClicked(m_dialog.get(), &m_imeKey);
        break;
    case Focus:
        (focus == m_line ? static_cast<QWidget*>(m_multi) : m_line)->setFocus();
        break;
    case Limit:
        if (focus == m_line) {
            // Skips the step as the model does for a pending character.
            if (qIsPreedit(m_line))
                break;
            // Characters still on their way must be in the text before its length is read, or the
            // new limit could be too low for them.
            deliverAll();
            m_line->setMaxLength(qMax(s.value, m_line->text().size()));
        } else {
            qSetQTextEditMaxLength(m_multi, s.value);
        }
        break;
    case Burst:
        for (const Step& b : s.burst) {
            const int key = qtKeyOf(b);
            const QString text = b.kind == Press ? QString(QChar(key)) : QString();
            // The event queue takes ownership of the event and deletes it, so it must come from
            // new. Only presses carry text.
            QCoreApplication::postEvent(focus, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
        }
        QCoreApplication::processEvents();
        break;
    }
}

// Returns an empty string if the run agrees, else the first difference. Each call starts from
// reset(), so runs do not affect each other and shrink() can repeat them at will.
QString tst_ime_model::runSteps(const std::vector<Step>& seq, unsigned variant)
{
    Model model;
    reset(model, variant);
    for (size_t i = 0; i < seq.size(); ++i) {
        act(seq[i]);
        model.apply(seq[i]);
        // Only here are the widgets known to have caught up. After other steps events may still be
        // queued, and a comparison would report a difference that is mere delay.
        if (seq[i].kind == Deliver) {
            const QString diff = compare(model, QStringLiteral("after step %1").arg(i + 1));
            if (!diff.isEmpty())
                return diff;
        }
    }
    deliverAll();
    QString diff = compare(model, QStringLiteral("at the end"));
    if (!diff.isEmpty())
        return diff;
    // The last character settles with its time-out.
    const Step settle{Wait, IME_MULTITAP_TIMEOUT_MS};
    act(settle);
    model.apply(settle);
    deliverAll();
    return compare(model, QStringLiteral("after the last time-out"));
}

// Expects a sequence that fails and returns one that still fails, as a cut is kept only if the run
// without it fails too.
std::vector<Step> tst_ime_model::shrink(std::vector<Step> seq, unsigned variant)
{
    // Drop chunks, then single steps, then single keys of bursts, while the run still fails.
    for (size_t chunk = qMax<size_t>(1, seq.size() / 2); chunk >= 1;) {
        bool dropped = false;
        for (size_t i = 0; i + chunk <= seq.size();) {
            std::vector<Step> candidate = seq;
            candidate.erase(candidate.begin() + long(i), candidate.begin() + long(i + chunk));
            if (!runSteps(candidate, variant).isEmpty()) {
                // The index stays, because the following steps have moved up into the gap.
                seq = candidate;
                dropped = true;
            } else {
                i += chunk;
            }
        }
        if (!dropped) {
            if (chunk == 1)
                break;
            chunk /= 2;
        }
    }
    for (size_t i = 0; i < seq.size(); ++i) {
        if (seq[i].kind != Burst)
            continue;
        // A burst that fails as plain keys is shown as plain keys.
        std::vector<Step> flat(seq.begin(), seq.begin() + long(i));
        flat.insert(flat.end(), seq[i].burst.begin(), seq[i].burst.end());
        flat.insert(flat.end(), seq.begin() + long(i) + 1, seq.end());
        // The recursion ends, as each round replaces one burst by plain keys and a burst holds no
        // other bursts.
        if (!runSteps(flat, variant).isEmpty())
            return shrink(flat, variant);
        // At least one key stays in the burst.
        for (size_t j = 0; seq[i].burst.size() > 1 && j < seq[i].burst.size();) {
            std::vector<Step> candidate = seq;
            candidate[i].burst.erase(candidate[i].burst.begin() + long(j));
            if (!runSteps(candidate, variant).isEmpty())
                seq = candidate;
            else
                ++j;
        }
    }
    return seq;
}

void tst_ime_model::knownSequences_data()
{
    // The strings select the branches in knownSequences(). "refused" has no branch of its own and
    // takes the last one.
    QTest::addColumn<QString>("name");
    QTest::newRow("# then Backspace") << "hash-back";
    QTest::newRow("4 then Left") << "4-left";
    QTest::newRow("# then soft Backspace") << "hash-softback";
    QTest::newRow("refused letter, room again") << "refused";
    QTest::newRow("letter of abc queued when Abc comes") << "abc-Abc";
    QTest::newRow("limit lowered while a letter is pending") << "lowered";
    QTest::newRow("burst of keys in one pass") << "burst";
}

void tst_ime_model::knownSequences()
{
    // The faults the random runs found, kept as fixed sequences.
    QFETCH(QString, name);
    std::vector<Step> seq;
    unsigned variant = 0;
    if (name == QLatin1String("hash-back")) {
        // The '#' settles "a" and goes in at once, giving "a#". Nothing is pending then, so the
        // back key must delete the '#' and leave "a".
        seq = {Step{Press, Qt::Key_2}, Step{Press, Qt::Key_NumberSign}, Step{BackKey}};
    } else if (name == QLatin1String("4-left")) {
        // Two switches lead to "123", where 4 goes in at once. Left then moves before it, and 5
        // lands in front: "54".
        seq = {Step{SwitchIme}, Step{SwitchIme}, Step{Press, Qt::Key_4}, Step{Left}, Step{Press, Qt::Key_5}};
    } else if (name == QLatin1String("hash-softback")) {
        seq = {Step{Press, Qt::Key_NumberSign}, Step{BackSoft}};
    } else if (name == QLatin1String("abc-Abc")) {
        seq = {Step{Press, Qt::Key_3}, Step{SwitchIme}};
    } else if (name == QLatin1String("lowered")) {
        // The second 3 goes on with the run although the limit has dropped to 1, as the character
        // shown already had its place.
        seq = {Step{Focus}, Step{Press, Qt::Key_1}, Step{Press, Qt::Key_3}, Step{Limit, 1}, Step{Press, Qt::Key_3}};
    } else if (name == QLatin1String("burst")) {
        Step burst{Burst};
        // Step by step: "a" pending, "a#", "a", "d" pending, "ad" settled by Left, and then the
        // space of key 0, giving "ad ".
        burst.burst = {
            Step{Press, Qt::Key_2}, Step{Press, Qt::Key_NumberSign}, Step{BackKey}, Step{Press, Qt::Key_3}, Step{Left},
            Step{Press, Qt::Key_0}};
        seq = {burst};
    } else {
        variant = 1; // limit 3
        // Three '#' fill the line, so the first 2 is refused. After the back key has made room,
        // the next 2 must start at "a", not go on to "b" as if the refused press had counted.
        seq = {Step{Press, Qt::Key_NumberSign},
               Step{Press, Qt::Key_NumberSign},
               Step{Press, Qt::Key_NumberSign},
               Step{Deliver},
               Step{Press, Qt::Key_2},
               Step{BackKey},
               Step{Deliver},
               Step{Press, Qt::Key_2}};
    }
    const QString diff = runSteps(seq, variant);
    QVERIFY2(diff.isEmpty(), qPrintable(describe(seq) + QStringLiteral(": ") + diff));
}

void tst_ime_model::randomSequences_data()
{
    QTest::addColumn<unsigned>("seed");
    QTest::addColumn<int>("count");
    for (unsigned seed : {17u, 4242u, 90210u, 1234567u})
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed << 1500;
}

void tst_ime_model::randomSequences()
{
    QFETCH(unsigned, seed);
    QFETCH(int, count);
    std::mt19937 rng(seed);
    int failed = 0, steps = 0;
    QString first;
    for (int n = 0; n < count; ++n) {
        const std::vector<Step> seq = randomSequence(rng);
        // Drawn from the same generator after the sequence. Shrinking draws nothing from it, so
        // sequence n of a seed is the same whether or not earlier ones failed.
        const unsigned variant = unsigned(rng() % 8);
        steps += int(seq.size());
        if (runSteps(seq, variant).isEmpty())
            continue;
        // Only the first failure is shrunk, since shrinking plays many candidates from start to
        // end. Later ones are just counted.
        if (++failed == 1) {
            const std::vector<Step> small = shrink(seq, variant);
            first = QStringLiteral("sequence %1 (limits variant %2) fails; shortest form: %3\n  %4")
                        .arg(n)
                        .arg(variant)
                        .arg(describe(small), runSteps(small, variant));
        }
    }
    qInfo("seed %u: %d sequences, %d steps, %d wrong", seed, count, steps, failed);
    QVERIFY2(failed == 0, qPrintable(QStringLiteral("%1 of %2 sequences wrong; %3").arg(failed).arg(count).arg(first)));
}

QTEST_MAIN(tst_ime_model)
#include "tst_ime_model.moc"
