#pragma once
// The settings screens' look that phone-sim's screens and gallery pages share.
#include <QRect>
#include <QString>

class CFrameList;
class QWidget;

// A ring tone as a person knows it: its file's name without the extension, its number apart
// ("Ring1.wav" is "Ring 1"). The file name stays what is saved.
QString Sim_RingToneName(const QString& file);

// The light page background of the settings screens, under which texts are black.
void Sim_LightPage(QWidget* page);
// A frame list as a settings page has it (grid lines, click and select pictures), nPerPage rows a page.
CFrameList* Sim_MakeSettingsList(QWidget* parent, const QRect& geometry, int nPerPage);
