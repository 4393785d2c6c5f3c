#pragma once
// The keypad input method: multi-tap key engine (IMEManager, imeItem), its output channel (IMFrame)
// and the exported q... functions through which pages and applications use it.
#include "baseui_export.h"
#include "UICommon/InputMethod/IMEText.h"
#include "UICommon/InputMethod/MultiTap.h"
#include "ETLString.h"
#include "QWSInputMethod.h"

#include <QObject>
#include <QString>

#include <list>
#include <map>
#include <memory>
#include <unordered_map>

class QDialog;
class QEvent;
class QTimerEvent;
class QWidget;
class qSoftButton;

// The characters of one key in one IME.
class BASEUI_EXPORT qKeySequence
{
public:
    // Replaces the sequence with the UTF-16 form of a UTF-8 text; null leaves it unchanged.
    void setKeySequence(const char* utf8);
    void setKeySequence(const chReferenceStringT<unsigned short>& text) { m_strKeySequence = text; }
    // The character at index (n - 1) modulo the length, as UTF-8; empty for an empty sequence.
    chReferenceStringT<char> GetKeyResult(int n) const;
    const chReferenceStringT<unsigned short>& GetKeySequence() const { return m_strKeySequence; }
    int length() const { return static_cast<int>(m_strKeySequence.size()); }

private:
    chReferenceStringT<unsigned short> m_strKeySequence;
};

// Qt key code to the key's characters, ascending by key code; always the twelve keypad keys.
using IMEKeyMap = std::map<int, qKeySequence>;

// The multi-tap time: a character is committed this long after the last press of its key.
#define IME_MULTITAP_TIMEOUT_MS 800
#define IME_DEFAULT_TEXTEDIT_MAX 200

// Where the multi-tap timers (and the library's other short waits, such as the search table's
// delay) come from: Qt timers unless a test drives the time. A clock delivers a due timer as a
// QTimerEvent with the id it handed out, as Qt does.
class BASEUI_TEST_EXPORT IMultiTapClock
{
public:
    virtual ~IMultiTapClock();
    // Returns the id of a new repeating timer of the receiver (> 0), or 0 when none was started.
    virtual int startTimer(QObject* receiver, int interval) = 0;
    virtual void killTimer(QObject* receiver, int id) = 0;
};
// Null goes back to Qt's timers. Set it while no multi-tap timer runs.
BASEUI_TEST_EXPORT void IME_SetMultiTapClock(IMultiTapClock* clock);
// The clock set, or null for Qt's timers.
IMultiTapClock* IME_MultiTapClock();

// The input method record of one edit widget.
class BASEUI_EXPORT imeItem : public QObject
{
    Q_OBJECT
public:
    imeItem();
    ~imeItem() override;

    void SetHostWidget(QWidget* widget);
    bool eventFilter(QObject* object, QEvent* event) override;

    void AddKeymaps(IMEKeyMap* keymaps);
    void SetCurrentkeymaps(IMEKeyMap* keymaps);
    IMEKeyMap* GetNextKeymaps() const;

    bool OnKeyPress(QObject* object, QEvent* event);
    bool commitInput();
    void startTimer();
    void stopTimer();
    bool isTextOverflow() const;
    bool sendPreeditToEdit(const chReferenceStringT<char>& text) const;
    bool sendCommitToEdit(const chReferenceStringT<char>& text) const;

    void SetNameFormat(bool on);
    // Delivers what was sent to the widget and takes a shown pre-edit off it.
    void clearShownPreedit();

    QWidget* m_pHostWidget = nullptr;
    IMEKeyMap* m_pCurrentKeyMaps = nullptr;
    // The key of the run, its presses and the pending character: what the keys decide.
    MultiTap m_tap;
    int m_nTimerId = -1;
    std::list<IMEKeyMap*> m_listValidKeyMaps;
    int m_nMaxLength = IME_DEFAULT_TEXTEDIT_MAX;
    bool m_bNameFormat = false;
    QMetaObject::Connection m_connHostDestroyed;

public Q_SLOTS:
    void AutoUpper();
    void AutoUpper(const QString& strText);
    void CheckTextDirection();
    void CheckTextDirection(const QString& strText);

protected:
    void timerEvent(QTimerEvent* event) override;
};

// True while a multi-tap character is pending (shown highlighted) in the record's widget.
BASEUI_EXPORT bool pImeHighlighting(imeItem& item);

// The window server input method through which pre-edit and commit texts reach the focus widget.
class BASEUI_EXPORT IMFrame : public QWSInputMethod
{
    Q_OBJECT
public:
    ~IMFrame() override;
};

BASEUI_EXPORT IMFrame* getInstanceIME();
BASEUI_EXPORT void imeSendPreeditContent(const chReferenceStringT<char>& text);
BASEUI_EXPORT void imeSendCommitContent(const chReferenceStringT<char>& text);

class BASEUI_EXPORT IMEManager
{
public:
    IMEManager();
    ~IMEManager();
    IMEManager(const IMEManager&) = delete;
    IMEManager& operator=(const IMEManager&) = delete;

    imeItem* findImeItem(QWidget* widget) const;
    imeItem* getIMEItem(QWidget* widget);
    void InstallIME(QWidget* widget, const char* names);
    void UninstallIME(QWidget* widget);

    IMEKeyMap* name2Keys(const chReferenceStringT<char>& name);
    chReferenceStringT<char> keyMaps2Name(const IMEKeyMap* keymaps) const;
    chReferenceStringT<char> keyMaps2Title(const IMEKeyMap* keymaps) const;
    bool IsIMEExist(const chReferenceStringT<char>& name, imeItem* item) const;

    chReferenceStringT<char> GetCurrentIMEName(QWidget* widget) const;
    chReferenceStringT<char> GetCurrentIMETitle(QWidget* widget) const;
    chReferenceStringT<char> GetAllIMEName(QWidget* widget) const;
    chReferenceStringT<char> Shift2NextIME(QWidget* widget);
    void SetCurrentIME(QWidget* widget, const char* name);
    QString GetIMEFirstChar(const char* name, int key) const;
    void SetNameFormat(QWidget* widget, bool on);
    bool passEventToEdit(QObject* object, QEvent* event);
    int getQTextEditMaxLength(QWidget* widget) const;
    bool setQTextEditMaxLength(QWidget* widget, int length);

    // The names registered, ascending.
    std::list<chReferenceStringT<char>> GetIMENames() const;
    // A bound widget was destroyed without UninstallIME: its record goes with it.
    void OnHostDestroyed(imeItem* item);

private:
    std::list<imeItem*> m_listImeItem;
    // The record of each bound widget, found without walking the list (asked on every key).
    std::unordered_map<const QWidget*, std::list<imeItem*>::iterator> m_mapItemOfWidget;
    std::map<chReferenceStringT<char>, IMEKeyMap> m_mapKeyMaps;
};

BASEUI_TEST_EXPORT IMEManager* getIMEManager();

// The exported functions of the input method.
BASEUI_EXPORT void qInstallIME(QWidget* edit, const char* imeNames);
BASEUI_EXPORT void qUninstallIME(QWidget* edit);
BASEUI_EXPORT void qSetCurrentIME(QWidget* edit, const char* imeName);
BASEUI_EXPORT chReferenceStringT<char> qShift2NextIME(QWidget* edit);
BASEUI_EXPORT chReferenceStringT<char> qGetCurrentIMEName(QWidget* edit);
BASEUI_EXPORT chReferenceStringT<char> qGetCurrentIMETitle(QWidget* edit);
BASEUI_EXPORT chReferenceStringT<char> qGetAllIMEName(QWidget* edit);
BASEUI_EXPORT QString qGetIMEFirstChar(const char* imeName, int key);
BASEUI_EXPORT void qOnIMEButtonClicked(QDialog* dialog, qSoftButton* softKey);
BASEUI_EXPORT void qOnBackspaceClicked(QWidget* dialog);
BASEUI_EXPORT QString qReturnEdit(QWidget* edit);
BASEUI_EXPORT bool InputPreeditContent(QWidget* edit);
BASEUI_EXPORT bool qIsPreedit(QWidget* edit);
BASEUI_EXPORT bool qPassEventToEdit(QObject* object, QEvent* event);
BASEUI_EXPORT int qGetQTextEditMaxLength(QWidget* edit);
BASEUI_EXPORT bool qSetQTextEditMaxLength(QWidget* edit, int length);
BASEUI_EXPORT void qSetNameFormat(QWidget* edit, bool on);
BASEUI_EXPORT QString ToNameFormat(QString text);
