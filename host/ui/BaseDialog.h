#pragma once
// The host's base dialog, its soft key records and the dialog factory.
#include <QDialog>
#include <QRect>
#include <QString>
#include <string>
#include <vector>

class qSoftButton;

// One soft key as a dialog describes it; the main window draws four of them.
struct CSoftKeyBarData {
    unsigned char m_byType = 0;
    std::string m_strSoftkeyAction;
    QString m_strSoftkeyTitle;
    std::string m_strSlotName; // a slot of m_pReceiver called instead of OnSoftKeyAction, when set
    QString m_strIconPath;
    QObject* m_pReceiver = nullptr;

    void InitData();
};

enum SoftkeyType {
    SOFTKEY_TYPE_DEFAULT = 0, // "Exit" on the first key, "Enter" on the last
};

enum MOUSE_EVENT_TYPE {
    MOUSE_EVENT_PRESS = 0,
    MOUSE_EVENT_RELEASE = 1,
    MOUSE_EVENT_MOVE = 2,
};

struct TitleInfo {
    QString strTitle;
    bool bShowAccount = false;
};

// The base of every dialog on the window stack.
// - Title: the main window shows GetWindowTitle() (m_strWindowTitle unless overridden) when
//   IsShowTitle() returns true; the TitleInfo that IsShowTitle fills is not read.
// - Background: a bare CBaseDialog paints none, so the main window's dark blue shows through;
//   a dialog paints its own (paintEvent, a style sheet) or derives from one that does.
// - Keys: the host's key router hands every key for a widget inside the top dialog to the
//   dialog's eventFilter first; what it returns false for goes on to the widget.
class CBaseDialog : public QDialog
{
    Q_OBJECT
public:
    explicit CBaseDialog(QWidget* parent = nullptr);
    ~CBaseDialog() override;

    void SetSoftkeyType(SoftkeyType type);
    SoftkeyType GetSoftkeyType() const { return m_eSoftkeyType; }
    // Refills m_vecSoftkey with the four keys of the soft key type.
    void InitSoftKeyData();

    bool eventFilter(QObject* watched, QEvent* event) override;

    virtual void Init();
    virtual void Uninit();
    virtual void UpdateWnd();
    virtual void OnFocusChanged(bool bFocus);
    virtual void OnReturnToIdle();
    virtual void SetData(void* pData);
    virtual void GetSoftkey(std::vector<CSoftKeyBarData>& keys);
    virtual bool IsShowTitle(TitleInfo& info);
    virtual bool ProcessTitleBarSelectAccount(int index);
    virtual void AfterShowTitle();
    virtual bool IsShowDsskey(bool& bExpand);
    virtual bool IsShowSoftkey();
    virtual bool IsShowVolumeBar(int& iVolume, int& iMin, int& iMax, QRect& rc, std::string& strBg) const;
    virtual bool IsAllowDssKeyHighlight();
    virtual QPixmap GetCustomBackGround();
    virtual bool OnDssKeyProcess();
    virtual void OnRecycle();
    virtual bool IsReUsed() const;
    virtual QString GetWindowTitle() const;
    virtual bool IsRejectReturnToIdle(bool bCheck);
    virtual bool AllowMouseEventOnKeyLock(MOUSE_EVENT_TYPE type, int x, int y);
    virtual bool AllowKeyPadEventOnKeyLock(int key, bool bPress);
    virtual bool OnBackButtonClick();
    virtual bool OnHomeButtonClick();
    virtual bool OnAction(const QString& action);
    virtual void OnSoftKeyAction(qSoftButton* pButton);

    int m_iType = 0;
    std::vector<CSoftKeyBarData> m_vecSoftkey;
    QString m_strWindowTitle;
    unsigned int m_uFlags = 0; // bit 0: set by the library's menus; bit 1: reject return to idle

protected:
    // The phone has no Escape key: a dialog is never rejected by one; keys it does not use go on.
    void keyPressEvent(QKeyEvent* event) override;

private:
    static bool isTranslationOf(const QString& title, const char* source);

    SoftkeyType m_eSoftkeyType = SOFTKEY_TYPE_DEFAULT;
    std::vector<std::pair<std::string, const char*>> m_vecDefaultTitle; // action, untranslated title
};

namespace CDialogFactory {
using CreateFunc = CBaseDialog* (*)();
void RegisterDialog(const QString& className, CreateFunc create);
bool IsRegistered(const QString& className);
// A new dialog of the class, or null when no one registered it.
CBaseDialog* CreateDialog(const QString& className);
}
