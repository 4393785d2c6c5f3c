#include "BaseUI/modBaseUI.h"
#include "NumberPlan.h"
#include "UIManager.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    BaseUI_RegisterDlgClass();
    // With no menus under the device root the menu opens empty; it must still open.
    const bool opened = BaseUI_CreateMenu("OpenMenu(menu_list.xml)", true);
    if (!opened || !UIManager_GetPrivateDlg("CDlgMenu"))
        return 1;
    // The numbering plans' module is installed beside the host library and loads from there.
    const INumberPlan* plans = NumberPlan();
    return plans && plans->CountryCode("DE") == 49 ? 0 : 2;
}
