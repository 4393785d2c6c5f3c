/*
 * Gives simulator pages a common look: a light page background and a frame list with fixed
 * margins, grid lines and theme pictures. The caller chooses only the parent, the geometry and the
 * rows per page.
 */
#include "sim/SimLook.h"

#include "BaseUI/FrameList.h"
#include "host/ThemePictures.h"

#include <QPalette>
#include <QWidget>

void Sim_LightPage(QWidget* page)
{
    QPalette pal = page->palette();
    pal.setColor(QPalette::Window, QColor(236, 238, 242));
    page->setPalette(pal);
    // Without this a child widget does not fill itself with the palette's window colour.
    page->setAutoFillBackground(true);
}

CFrameList* Sim_MakeSettingsList(QWidget* parent, const QRect& geometry, int nPerPage)
{
    auto* list = new CFrameList(parent);
    list->setGeometry(geometry);
    list->SetMaxPageItemCount(nPerPage);
    list->SetGridLine(true, true);
    list->SetContentPos(16, 16);
    list->SetGridLineColor(QColor(162, 161, 161, 255));
    list->SetItemClickBG(ThemePicture::LIST_ITEM_CLICK_BG);
    list->SetItemSelectBG(ThemePicture::SETTING_LIST_SELECT_TOP, ThemePicture::SETTING_LIST_SELECT_MIDDLE,
                          ThemePicture::SETTING_LIST_SELECT_BOTTOM);
    list->SetLinePosY(1);
    list->SetLineHeight(1);
    list->SetItemSpace(0);
    list->SetLineImage(ThemePicture::LIST_RIGHT_LINE);
    return list;
}
