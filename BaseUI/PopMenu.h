#pragma once
// The option menu a screen pops up over itself: named actions, answered by OK (the action's name)
// or by any other close (cancel). Cancel is the first and OK the fourth of its soft keys.
#include "baseui_export.h"
#include "BaseDialog.h"

#include <QMap>
#include <QBitmap>
#include <QMenu>
#include <QString>
#include <QVector>
#include <vector>

class BASEUI_EXPORT CPopMenu : public QMenu
{
    Q_OBJECT
public:
    explicit CPopMenu(QWidget* parent = nullptr);
    ~CPopMenu() override;

    // False for an empty name or one already present.
    bool AddAction(const QString& strText, const QString& strAction);
    // Creates, adds, tags and connects one action; the name map is left to AddAction.
    QAction* addAction(const QString& strText, const QString& strAction);
    bool RemoveAction(const QString& strAction);
    bool ClearActions();
    bool SetActionVisible(const QString& strAction, bool bVisible);
    void SetFocusAction(const QString& strAction);
    void FocusFirstAction();
    // Connects ActionTrigger(const QString&) to the receiver's member (SLOT or SIGNAL form).
    bool Connect(QObject* pReceiver, const char* pszMember);
    void GetSoftKeyData(std::vector<CSoftKeyBarData>& vecSoftKey);

    QSize sizeHint() const override;

signals:
    void ActionTrigger(QString strAction);
    void CanceleTriggered();
    void MenuHide();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void actionEvent(QActionEvent* event) override;

private slots:
    void OnOkTriggered();
    void OnActionTriggered();
    void OnCancelTriggered();

private:
    bool m_bCancelOnHide = true;
    QMap<QString, QAction*> m_mapActions;
    QVector<QString> m_vecActionNames;
    bool m_bPressedInside = false;

    // The window mask: the background picture's outline fitted to the menu's real size.
    void UpdateMask();
};

// The outline of `picture` (its pixels with alpha) fitted to `size`: corners and edges as in the
// picture, the middle rows and columns repeated or left out. Empty for a null picture or size.
BASEUI_TEST_EXPORT QBitmap PopMenu_ShapeMask(const QImage& picture, const QSize& size);
