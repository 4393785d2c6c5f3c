#pragma once
// The dialing screen ("CDlgDialing"), opened by the click action OpenDialing(dial).
void Sim_RegisterDialing();

#include <QString>
// Calls a number as the phone would ("Calling: NAME, NUMBER" for a moment); the name may be empty.
void Sim_CallNumber(const QString& name, const QString& number);
// Opens the dialing screen with `digits` typed.
bool Sim_OpenDialing(const QString& digits = QString());
