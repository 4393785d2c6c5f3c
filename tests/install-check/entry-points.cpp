// An application that calls the library's entry points alone: it does not link the host library
// itself (--as-needed drops it), so it starts only when libBaseUI.so.1 finds libPhoneHost.so.1.
#include "BaseUI/DlgMenu.h"
#include "BaseUI/modBaseUI.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    BaseUI_RegisterDlgClass();
    if (!BaseUI_IsPageNameKnown("call_forward_always_forward") || BaseUI_IsPageNameKnown("no_such_page") ||
        BaseUI_GetPageClassName("call_forward_always_forward") != "CDlgAlwaysForward") {
        std::fprintf(stderr, "the page names are not known\n");
        return 2;
    }
    if (!BaseUI_CreateMenu("OpenMenu(menu_list.xml)", true)) {
        std::fprintf(stderr, "the main menu did not open\n");
        return 1;
    }
    BaseUI_DestroyMenu();
    return 0;
}
