#pragma once
// The settings screens' look that phone-sim's screens and gallery pages share.
#include <QRect>

class CFrameList;
class QWidget;

// The light page background of the settings screens, under which texts are black.
void Sim_LightPage(QWidget* page);
// A frame list as a settings page has it (grid lines, click and select pictures), nPerPage rows a page.
CFrameList* Sim_MakeSettingsList(QWidget* parent, const QRect& geometry, int nPerPage);
