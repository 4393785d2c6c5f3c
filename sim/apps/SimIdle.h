#pragma once
// phone-sim's idle screen: what the phone shows when no application is open (the main menu closed).
// Time and date (as set on the Time & Date page), the account, and soft keys that open the main
// menu, the directory and the dialing screen; OK opens the menu, a digit the dialing screen with it.
// It reports what it shows through properties of its dialog: "time", "date", "account".
#define SIM_IDLE_CLASS "CDlgSimIdle"

// Registers the idle screen's dialog class.
void Sim_RegisterIdle();
// Puts the idle screen at the bottom of the window stack (shown while nothing else is).
bool Sim_ShowIdle();
