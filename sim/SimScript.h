#pragma once
// Plays a phone-sim script: one step a line, "#" starts a comment.
//   key NAME [COUNT]     a phone key: 0-9 * # up down left right ok back backspace soft1..soft4
//   text DIGITS          key presses for each character (multi-tap input)
//   tap X Y [mirrored]   a touch at screen coordinates; "mirrored": X of the left-to-right layout,
//                        taken at 799 - X when the language shown is written right to left
//   longpress X Y [MS]   a touch held for MS (default 1200) milliseconds
//   press X Y [mirrored] a finger put down and held (screenshots show what it sees while pressing)
//   release X Y [mirrored] the held finger lifted
//   wait MS [real]       lets the phone run for MS milliseconds of script time; "real": of real time too
// Script time: each step lets the phone run a moment (50 to 100 ms, "wait" as long as it says) on
// the script's clock (SimClock): multi-tap time-outs and phone-sim's own timers fall due on it, and
// what is queued is done before the next step, without real waiting; so does the search table's
// delay after a key, and the search service's answer is waited for. Timers of the phone's own on
// the wall clock need real time: "wait MS real"; a long press is held in real time.
//   shot NAME            a screenshot named NAME (screenshots are also written after every step)
//   menu ACTION          opens the main menu on ACTION, e.g. OpenMenu(menu_list.xml)
//   gallery NAME         shows a gallery page
//   answer ok|cancel     the answer to the next message box
//   answer password TEXT the password typed into the next password box
//   expect title TEXT    fails the run unless the title bar reads TEXT
//   expect top CLASS     fails the run unless the top dialog is of class (or instance) CLASS ("none")
//   expect box TEXT      fails the run unless a message box has said TEXT
//   expect focus WHAT    fails unless the keyboard focus is on a shown widget whose row label, class or
//                        object name is WHAT ("none": no shown widget has the focus)
//   expect softkeys A|B|C|D  fails unless the four soft keys read A to D as drawn (empty or "-" for a blank key)
//   expect page N/M      fails unless the page control of the list with the focus reads N/M ("none": none shown)
//   expect menupage N/M  the same for the menu list of the top sub menu
//   expect selected TEXT fails unless the selected row of the list with the focus reads TEXT (a settings
//                        row by its label, other rows by their accessible name)
//   expect entry TEXT    fails unless the current entry of the top menu (menu list or icon grid) reads TEXT
//                        (the icon grid: the icon drawn as current; "(nothing selected)" when none is)
//   expect current TEXT  the same as "expect entry"
//   open PAGE            opens a page by its page name over what is shown (BaseUI_OpenSubPage)
//   expect translated WHAT TEXT  as "expect WHAT" (title, box, focus, softkeys, selected, entry, rows)
//                        with TEXT (each "|" part) translated into the language shown at that step,
//                        so that one script holds in every language
//   expect value NAME TEXT  fails the run unless the top dialog's property NAME reads TEXT
//                        (what an application's screen reports it shows, e.g. "contacts")
//   expect rows A|B|...  fails unless the rows on the page of the list with the focus read A, B ...
//                        (each row's accessible name; the selected row in brackets: [B]; * any row)
//   firststart           starts the first-start setup
//   contact NAME;OFFICE;MOBILE;OTHER;GROUP;RINGTONE
//                        adds a contact to the phone's directory (empty fields may be left out)
//   directory [GROUP]    opens the directory's contact list (of one group)
//   contactsfile damage|restore  overwrites the directory's file in place with garbage (as a
//                        damaged flash page does), or writes back what it held before
//   log TEXT             writes TEXT to the log
//   lang NAME            shows every text in language NAME ("/phone/resource/lang/NAME.qm")
#include <QMutex>
#include <QObject>
#include <QPixmap>
#include <QSemaphore>
#include <QStringList>
#include <QThreadPool>

#include <memory>
#include <utility>
#include <vector>

class SimClock;

class SimScript : public QObject
{
    Q_OBJECT
public:
    SimScript(const QStringList& lines, const QString& screenshotDir, QObject* parent = nullptr);
    ~SimScript() override;

    // Starts playing in the event loop; finished(exitCode) comes at the end.
    void Start();
    int Failures() const { return m_nFailures; }
    // A screenshot of the screen under a message box that the script answers.
    void ScreenshotWithBox(const QPixmap& box);

signals:
    void finished(int exitCode);

private:
    void next();
    int runStep(const QString& line); // ms of script time before the next step, -1 to stop
    // Lets the phone run ms of script time: due multi-tap time-outs, then all that is queued.
    void runFor(int ms);
    void finish();

    // One line: its words, what follows the verb, and what follows the verb's first argument.
    struct Step {
        QStringList words;
        QString rest;
        QString value;
    };
    using StepFn = int (SimScript::*)(const Step&);
    // An "expect" check: empty when the phone shows what was expected, else what it shows.
    using ExpectFn = QString (SimScript::*)(const QString&);
    int stepKey(const Step& step);
    int stepText(const Step& step);
    int stepTouch(const Step& step); // tap and longpress
    int stepWait(const Step& step);
    int stepShot(const Step& step);
    int stepMenu(const Step& step);
    int stepGallery(const Step& step);
    int stepAnswer(const Step& step);
    int stepExpect(const Step& step);
    int stepOpen(const Step& step);
    int stepContact(const Step& step);
    int stepDirectory(const Step& step);
    int stepContactsFile(const Step& step);
    int stepFirstStart(const Step& step);
    int stepLog(const Step& step);
    int stepLang(const Step& step);
    int stepQuit(const Step& step);
    QString expectTitle(const QString& value);
    QString expectTop(const QString& value);
    QString expectFocus(const QString& value);
    QString expectSoftkeys(const QString& value);
    QString expectPage(const QString& value);
    QString expectMenuPage(const QString& value);
    QString expectSelected(const QString& value);
    QString expectEntry(const QString& value);
    QString expectRows(const QString& value);
    QString expectBox(const QString& value);
    QString expectValue(const QString& value);
    void screenshot(const QString& name);
    void writeShot(const QImage& img, const QString& file);
    void fail(const QString& why);

    QStringList m_lines;
    QString m_strShotDir;
    int m_nLine = 0;
    int m_nShot = 0;
    int m_nFailures = 0;
    int m_nRealWait = 0; // real milliseconds the step needs (a long press held)
    std::unique_ptr<SimClock> m_pClock;
    QMutex m_shotMutex;
    std::vector<std::pair<int, QString>> m_vecShotErrors; // line, why
    // Screenshots being written at a time: a script takes them faster than they are encoded, and
    // each waiting picture is a whole screen.
    static constexpr int kShotsInFlight = 3;
    QSemaphore m_shotSlots{kShotsInFlight};
    QThreadPool m_shotPool; // last: gone first, when every screenshot is written
};

// Answers message boxes from the script's queue (used by SimScript; also for any headless run).
void Sim_InstallScriptedBoxes();
void Sim_QueueBoxAnswer(int result, const QString& password = QString());
