#pragma once
// The window stack: dialogs by instance name, the top dialog shown in the main window.
// Key events for widgets inside the top dialog go to that dialog's eventFilter(target, event) first;
// so do their focus events (FocusIn, FocusOut), which the filter can never consume. Keys for a widget
// of a dialog that is not on top go to the top dialog's focus widget instead. The dialog set on top
// takes the keyboard focus once it is shown.
#include <string>
#include <vector>

class CBaseDialog;

// Creates a dialog of a registered class, or returns the live dialog of that instance name.
// An empty instance name makes a new dialog every time, found later under its class name.
// Null when the class is unknown.
CBaseDialog* UIManager_CreatePrivateDlg(const std::string& className, const std::string& instanceName,
                                        bool bInit = true);
CBaseDialog* UIManager_GetPrivateDlg(const std::string& instanceName);
// Closes the dialog and releases it once the event in hand is done; the dialog below becomes top.
void UIManager_PutPrivateDlg(CBaseDialog* pDialog);
void UIManager_SetTopWindow(CBaseDialog* pDialog);
CBaseDialog* UIManager_GetTopWindow();
// Redraws title and soft keys from the dialog when it is on top.
void UIManager_UpdateWnd(CBaseDialog* pDialog);

// Host-side helpers for phone-sim and tests.
std::vector<CBaseDialog*> UIManager_GetDialogStack(); // bottom first
void UIManager_PutAllDlg();
