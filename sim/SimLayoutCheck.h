#pragma once
// phone-sim's layout check (--check-layout): after every step, what the screen shows is looked at
// for texts cut where their widget had room for them, the phone's own texts (not names or
// numbers) cut in a place of fixed width with no room beside it, widgets drawn outside their
// parent and popups off the screen or over the soft keys. Each fault is reported once, with the step.
#include <QString>
#include <QStringList>

// Starts collecting: the style reports every text it cuts from now on.
void SimLayoutCheck_Enable();
bool SimLayoutCheck_Enabled();
// Paints the screen as it is and returns the faults not reported before ("where" names the step).
QStringList SimLayoutCheck_Step(const QString& where);
