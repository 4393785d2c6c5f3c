/*
 * Builds the pieces the directory's list screens are put together from: translated texts, soft
 * keys, the framed list, the paging of rows and the key handling. A screen fills the rows of a
 * CRowPages, and OnLoadData puts the requested page of them into the list. Key presses go through
 * CSimListScreen, which offers them to ScreenKey first and then turns them into list moves or
 * actions.
 */
#include "sim/apps/SimDirectoryCommon.h"

#include "sim/SimLook.h"

#include "BaseUI/FrameList.h"
#include "ContactDirectory.h"
#include "LanguageHelper.h"
#include "MainWnd.h"
#include "UIManager.h"

#include <QKeyEvent>

namespace SimDirectory {
QString tr_(const char* text)
{
    return GetLanguageHelper()->TranslateText(text);
}

CSoftKeyBarData softkey(const char* action, const char* title, const char* icon)
{
    CSoftKeyBarData key;
    key.m_strSoftkeyAction = action;
    key.m_strSoftkeyTitle = title ? tr_(title) : QString();
    if (icon)
        key.m_strIconPath = QString::fromUtf8(icon);
    return key;
}

CFrameList* makeList(QWidget* parent, int nPerPage)
{
    auto* list = Sim_MakeSettingsList(parent, QRect(4, 0, 792, 480 - CMainWnd::kTitleHeight - CMainWnd::kSoftkeyHeight),
                                      nPerPage);
    list->SetDefaultSelect(true);
    list->setFocusPolicy(Qt::StrongFocus);
    return list;
}

void redraw(CBaseDialog* dlg)
{
    if (UIManager_GetTopWindow() == dlg)
        UIManager_UpdateWnd(dlg);
}

QString firstNumber(const ContactRecord& rec)
{
    for (const QString& n : {rec.strMobileNumber, rec.strOfficeNumber, rec.strOtherNumber})
        if (!n.isEmpty())
            return n;
    return QString();
}

void CRowPages::OnLoadData(CFrameListBase* pList, int nDataIndex, int nDataCount)
{
    if (!pList)
        return;
    const int total = int(rows.size());
    pList->DetachAllItem(false);
    pList->SetTotalDataCount(total);
    // With 8 rows and a page of 6, index 6 adds rows 6 and 7. A negative index or one past the end
    // adds none.
    for (int i = nDataIndex; i >= 0 && i < total && i < nDataIndex + nDataCount; ++i) {
        CListItem* row = rows[size_t(i)];
        row->SetDataIndex(i);
        if (pList->AddItem(row, false))
            row->SetAction(sink ? sink : this);
    }
    SetPageDataIndex(nDataIndex);
}

bool CSimListScreen::ScreenKey(int)
{
    return false;
}

bool CSimListScreen::eventFilter(QObject* target, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return CBaseDialog::eventFilter(target, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (ScreenKey(key))
        return true;
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down: {
        // The list's own filter does the moving, so SelectionMoved must come after it to see the
        // new selection. It also runs when the list did not use the key.
        const bool used = m_pList->eventFilter(m_pList, event);
        SelectionMoved();
        return used;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
        OnAction(QStringLiteral("Enter"));
        return true;
    case Qt::Key_F13:
        OnAction(QStringLiteral("Exit"));
        return true;
    default:
        return false;
    }
}
}
