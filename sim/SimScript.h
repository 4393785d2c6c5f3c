#pragma once
// Plays a phone-sim script: one step a line, "#" starts a comment.
//   key NAME [COUNT]     a phone key: 0-9 * # up down left right ok back backspace soft1..soft4
//   text DIGITS          key presses for each character (multi-tap input)
//   tap X Y              a touch at screen coordinates
//   longpress X Y [MS]   a touch held for MS (default 1200) milliseconds
//   wait MS              lets the phone run for MS milliseconds
//   shot NAME            a screenshot named NAME (screenshots are also written after every step)
//   menu ACTION          opens the main menu on ACTION, e.g. OpenMenu(menu_list.xml)
//   gallery NAME         shows a gallery page
//   answer ok|cancel     the answer to the next message box
//   answer password TEXT the password typed into the next password box
//   expect title TEXT    fails the run unless the title bar reads TEXT
//   expect top CLASS     fails the run unless the top dialog is of class (or instance) CLASS ("none")
//   expect box TEXT      fails the run unless a message box has said TEXT
//   expect value NAME TEXT  fails the run unless the top dialog's property NAME reads TEXT
//                        (what an application's screen reports it shows, e.g. "contacts")
//   expect rows A|B|...  fails unless the rows on the page of the list with the focus read A, B ...
//                        (each row's accessible name; the selected row in brackets: [B]; * any row)
//   firststart           starts the first-start setup
//   contact NAME;OFFICE;MOBILE;OTHER;GROUP;RINGTONE
//                        adds a contact to the phone's directory (empty fields may be left out)
//   directory [GROUP]    opens the directory's contact list (of one group)
//   log TEXT             writes TEXT to the log
//   lang NAME            shows every text in language NAME ("/phone/resource/lang/NAME.txt")
#include <QObject>
#include <QPixmap>
#include <QStringList>

class SimScript : public QObject
{
    Q_OBJECT
public:
    SimScript(const QStringList& lines, const QString& screenshotDir, QObject* parent = nullptr);

    // Starts playing in the event loop; finished(exitCode) comes at the end.
    void Start();
    int Failures() const { return m_nFailures; }
    // A screenshot of the screen under a message box that the script answers.
    void ScreenshotWithBox(const QPixmap& box);

    static QStringList BuiltInTour();

signals:
    void finished(int exitCode);

private:
    void next();
    int runStep(const QString& line); // ms to wait before the next step, -1 to stop
    void screenshot(const QString& name);
    void fail(const QString& why);

    QStringList m_lines;
    QString m_strShotDir;
    int m_nLine = 0;
    int m_nShot = 0;
    int m_nFailures = 0;
};

// Answers message boxes from the script's queue (used by SimScript; also for any headless run).
void Sim_InstallScriptedBoxes();
void Sim_QueueBoxAnswer(int result, const QString& password = QString());
