#pragma once
// The base of the phone's modal popup boxes: a frameless box on a dimming mask, a count of
// live boxes, the keys a box takes, and its row of buttons.
#include "baseui_export.h"
#include "UIPushButton.h"

#include <QDialog>
#include <string>
#include <vector>

class CMaskFrame;
class QAbstractButton;
class QLabel;

// Up to m_nMaxButtonCount buttons side by side in equal widths over a background picture.
class BASEUI_EXPORT CMsgBoxButtonSet : public QWidget
{
    Q_OBJECT
public:
    explicit CMsgBoxButtonSet(QWidget* parent = nullptr);

    void AddButton(qUIPushButton* pButton);
    void DetachAllBtn();
    void SetBackGround(std::string strPath);
    void RelayOut();

    void SetMaxButtonCount(int nCount) { m_nMaxButtonCount = nCount; }
    int GetMaxButtonCount() const { return m_nMaxButtonCount; }
    int GetButtonCount() const { return m_nButtonCount; }
    const std::vector<qUIPushButton*>& GetButtons() const { return m_vecButtons; }

    // Width of each of n buttons on a row W pixels wide (one pixel between neighbours).
    static int ButtonWidth(int nRowWidth, int nButtons);

    bool eventFilter(QObject* pObject, QEvent* pEvent) override;

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    int m_nMaxButtonCount = 0;
    int m_nButtonCount = 0;
    std::string m_strBackGround;
    std::vector<qUIPushButton*> m_vecButtons;
};

class BASEUI_EXPORT CDlgBasePopupBox : public QDialog
{
    Q_OBJECT
public:
    explicit CDlgBasePopupBox(CMaskFrame* pMaskFrame);
    ~CDlgBasePopupBox() override;

    static void AddTotal();
    static void ReduceTotal();
    static int GetModalDialogTotal();

    void ShowPopBox();
    int Popup();
    void SetTitle(const QString& strTitle);
    void SetMaskRect(const QRect& rect);

    bool eventFilter(QObject* pObj, QEvent* pEvent) override;
    virtual bool OnKeyEvent(int nKey, bool bPress);
    virtual void Deactivate();

    CMsgBoxButtonSet* GetButtonSet() const { return m_pButtonSet; }
    CMaskFrame* GetMaskFrame() const { return m_pMaskFrame; }

    static int iModalDialogTotal;

signals:
    void ModalDialogDestroy(int iModalDialogTotal);
    void PopupBoxSignal(POPUPBOX_SIGNAL eSignalType);

public slots:
    void OnDeactivate();

protected:
    QLabel* m_pTitleLabel = nullptr;
    QAbstractButton* m_pDeactivateButton = nullptr;
    CMsgBoxButtonSet* m_pButtonSet = nullptr;
    CMaskFrame* m_pMaskFrame = nullptr;
};
