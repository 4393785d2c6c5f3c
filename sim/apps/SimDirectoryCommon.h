#pragma once
// What phone-sim's directory screens share (the contact list, the detail page and the directory's
// menu, each in a file of its own): texts, soft keys, the list they show, and the keys of a screen
// that is one list.
#include "BaseUI/FrameListDelegate.h"
#include "BaseDialog.h"

#include <QString>

#include <vector>

class CFrameList;
class CListItem;
class IListItemAction;
struct ContactRecord;

namespace SimDirectory {
// A note that confirms (saved, nothing to call) shows this long.
const int SAVED_NOTE_MS = 1500;

QString tr_(const char* text);
CSoftKeyBarData softkey(const char* action, const char* title, const char* icon = nullptr);
// The frame list every directory screen uses: the settings look, rows numbered by page.
CFrameList* makeList(QWidget* parent, int nPerPage);
// Paints the dialog again when it is the one shown.
void redraw(CBaseDialog* dlg);
// The contact's first number: mobile, office, other.
QString firstNumber(const ContactRecord& rec);

// Rows that stay their screen's own; the list shows a page of them.
class CRowPages : public CFrameListDelegate
{
public:
    std::vector<CListItem*> rows;
    IListItemAction* sink = nullptr;

    void OnLoadData(CFrameListBase* pList, int nDataIndex, int nDataCount) override;
    void OnItemAction(CFrameListBase*, CListItem*, int) override {}
};

// A directory screen that is one list: Up and Down move the list's selection, OK is the screen's
// "Enter" action and the back key its "Exit". The screen's own keys (ScreenKey) come first.
class CSimListScreen : public CBaseDialog
{
    Q_OBJECT
protected:
    bool eventFilter(QObject* target, QEvent* event) override;
    // True when the screen used the key.
    virtual bool ScreenKey(int nKey);
    // After Up or Down: the screen reports what it shows now.
    virtual void SelectionMoved() {}

    CFrameList* m_pList = nullptr;
};

// The detail page (SimContactDetail.cpp): the contact of that id, -1 a new one. False when it
// cannot open (the person is told why).
bool OpenContactDetail(qint64 nId);
// The directory's menu (SimDirectoryMenu.cpp) over the list; onChoice gets what the person chose
// ("new", "delete", "group:NAME") after the menu has closed.
bool OpenDirectoryMenu(const std::function<void(const QString& choice)>& onChoice);
void RegisterContactDetail();
void RegisterDirectoryMenu();
}
