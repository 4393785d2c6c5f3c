#pragma once
// Sets phone-sim up as the phone's host would: the device tree, the library's dialogs and the main window.
#include <QString>

// Registers the library's dialogs (and the simulated applications' pages).
void Sim_InstallHost();
// Shows a gallery page on its own dialog; false for an unknown page.
bool Sim_ShowGallery(const QString& name);
// Every text in `language` from now on (not saved); the screen repaints. False without its table.
bool Sim_SetLanguage(const QString& language);
