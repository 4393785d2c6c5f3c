#pragma once
// The dialing screen ("CDlgDialing"), opened by the click action OpenDialing(dial).
void Sim_RegisterDialing();
