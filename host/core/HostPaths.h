#pragma once
// Device paths ("/phone/...", "/config/...", "/tmp/...") are written as on the phone;
// the host maps them under one root: $PHONE_ROOT when set, else "/".
#include <QString>
#include <string>

QString Host_Root();
// Overrides the root for this process (tests, phone-sim); an empty root goes back to $PHONE_ROOT or "/".
void Host_SetRoot(const QString& root);
// Changes whenever Host_SetRoot is called: what was resolved before may be stale.
int Host_RootGeneration();
QString Host_ResolvePath(const QString& devicePath);
QString Host_ResolvePath(const std::string& devicePath);
QString Host_ResolvePath(const char* devicePath);
