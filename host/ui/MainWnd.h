#pragma once
// The phone's main window: title bar, the area that shows the top dialog, and four soft keys.
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <functional>

class CBaseDialog;

// A soft key button. m_strButtonName is the action name of the key it shows.
class qSoftButton : public QPushButton
{
    Q_OBJECT
public:
    explicit qSoftButton(QWidget* parent = nullptr);
    void SetTitle(const QString& title);
    QString GetTitle() const { return text(); }
    // Shows the picture as the key's icon (none for a null picture); the same picture again leaves
    // the key unpainted.
    void SetIconPicture(const QPixmap& picture);

    QString m_strButtonName;
    int m_iIndex = -1;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The picture last shown as the icon, and that icon (an icon set otherwise is replaced).
    qint64 m_nPictureKey = 0;
    qint64 m_nIconKey = 0;
};

class CMainWnd : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kTitleHeight = 43;
    static constexpr int kSoftkeyHeight = 58;

    explicit CMainWnd(QWidget* parent = nullptr);

    void SetTitle(const QString& title, CBaseDialog* pDialog);
    // The full title (the bar shows it cut to fit).
    QString GetTitle() const { return m_strTitle; }
    // Redraws the four soft keys from the dialog's keys (only when it is the top dialog).
    void DrawSoftkey(CBaseDialog* pDialog);
    void DisplayIMESoftkey(QWidget* focus);
    void SwitchNextIMEName(QWidget* focus);

    // The area in which the top dialog is shown, and its geometry in the main window.
    QWidget* DialogArea() const { return m_pArea; }
    // Where a popup may lie, in screen coordinates: the window above the soft keys.
    QRect PopupArea() const;
    qSoftButton* SoftButton(int index) const;
    // Presses soft key `index` (0 to 3) as a tap would.
    bool PressSoftkey(int index);

    // The input method lives in the library; it tells the window the IME names to show.
    using ImeNameFunc = std::function<QString(QWidget* focus)>;
    void SetImeHooks(ImeNameFunc currentName, ImeNameFunc switchToNext);

protected:
    // A new language: once every dialog has taken its new texts, the title and the soft keys are
    // drawn again from the top dialog.
    bool event(QEvent* event) override;

private:
    void onSoftButtonClicked(qSoftButton* button);

    QLabel* m_pTitle = nullptr;
    QString m_strTitle;
    QWidget* m_pArea = nullptr;
    QWidget* m_pSoftkeyBar = nullptr;
    qSoftButton* m_arrButton[4] = {};
    std::vector<std::pair<QObject*, std::string>> m_vecSlot;
    ImeNameFunc m_fnImeName;
    ImeNameFunc m_fnImeNext;
};

CMainWnd* GetMainWndInstance();
// The main window when there is one (none is made).
CMainWnd* PeekMainWndInstance();
