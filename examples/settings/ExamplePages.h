#pragma once
// The example application's settings pages and its start.
#include <QString>

class CBaseDialog;

// Registers the two pages with the host's dialog factory under the class names that the
// library's page-name table gives their page names: "set_voice_mail" opens CDlgSetVoiceMail,
// "advanced_call_feature_hotline" opens CDlgHotline.
void Example_RegisterPages();

// Adds the example's translation catalogues, registers the library's dialogs and the pages, shows the phone's main window and opens the
// example's main menu. The main menu dialog, or null when it could not be opened.
CBaseDialog* Example_Start();
