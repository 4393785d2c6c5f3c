#include "BaseUI/modBaseUI.h"
#include "UIManager.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    BaseUI_RegisterDlgClass();
    // With no menus under the device root the menu opens empty; it must still open.
    const bool opened = BaseUI_CreateMenu("OpenMenu(menu_list.xml)", true);
    return opened && UIManager_GetPrivateDlg("CDlgMenu") ? 0 : 1;
}
