#pragma once
// Shared helpers of the tests.
#include <QColor>
#include <QSize>
#include <QString>
#include <QTemporaryDir>
#include <deque>
#include <list>
#include <memory>

#include "MenuController.h"

// A private device tree for one test: "/phone" points at the staged tree (theme, menus, translations)
// unless asked otherwise, and "/config" starts as a copy of the staged configuration, the contact
// directory's photos left out (a few hundred files, seconds for every tree) unless asked for.
class ScopedPhoneRoot
{
public:
    explicit ScopedPhoneRoot(bool withStagedPhone = true, bool withStagedConfig = true, bool withContactPhotos = false);
    ~ScopedPhoneRoot();

    QString path() const;                          // the root directory
    QString file(const QString& devicePath) const; // the real path of a device path
    bool writeFile(const QString& devicePath, const QByteArray& content) const;
    // A translation catalogue "/phone/resource/lang/<language>.qm" made by lrelease from
    // "key\ttranslation" lines, as the build makes the device tree's.
    bool writeCatalogue(const QString& language, const QByteArray& lines) const;

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    // A tree made while another is in use hands the root back to that one when it goes.
    const ScopedPhoneRoot* m_outer = nullptr;
};

// Compiles "key\ttranslation" lines (UTF-8) with lrelease into the catalogue `qmPath`.
bool WriteCatalogue(const QString& qmPath, const QByteArray& lines);

// Copies every file below `from` to the same place below `to`; false when one does not copy.
bool CopyTree(const QString& from, const QString& to);
// The same, without what lies below the directories `skip` (relative to `from`).
bool CopyTree(const QString& from, const QString& to, const QStringList& skip);
// A PNG of one colour, for picture fixtures.
QByteArray SolidPng(const QSize& size, const QColor& colour);

class QImage;
// Where two pictures differ ("N pixels differ in (x,y wxh)"), for a failure message.
QString ImageDifferences(const QImage& a, const QImage& b);

// For a test function that needs the library as it is when it loads (counters from 0, nothing
// opened before): InFreshProcess() is true in a process of the test binary that runs only the
// current test function; elsewhere RunInFreshProcess() starts such a process and gives its output,
// true when it passed.
bool InFreshProcess();
bool RunInFreshProcess(QByteArray* output);

// Presses a phone key `count` times as the keypad does: through the main window to the widget
// with the keyboard focus (or the open popup list), never to a widget chosen by the test.
void PressPhoneKey(int key, int count = 1);

// The staged device tree of the build.
QString StagedSysroot();
QString FixturePath(const QString& name);

// A menu list of n entries that owns its records: display texts "<prefix><i>", click actions
// "OpenSubPage(page_<i>)", long-press actions "Long(<i>)", icon "A.png".
struct MenuListFixture {
    std::deque<MenuItemData> records;
    std::list<MenuItemData*> items;
    MenuItemListData data;

    explicit MenuListFixture(int n, const std::string& prefix = "Row ");
};

// A device tree with the menu fixtures of tests/fixtures/menus in "/phone/resource/menu/",
// the password "1234" for the user "admin" (user mode admin) and translations from `translations`
// ("key\ttext" lines) as the language "Test" (a catalogue, ScopedPhoneRoot::writeCatalogue). The menu controller forgets what it read before.
class MenuFixtureRoot : public ScopedPhoneRoot
{
public:
    explicit MenuFixtureRoot(const QByteArray& translations = QByteArray());
    // Replaces a menu file and makes the controller read it again.
    bool writeMenu(const QString& fileName, const QByteArray& xml) const;
};
