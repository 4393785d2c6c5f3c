#pragma once
// The settings service: row visibility and read-only state by configuration id, user modes and passwords.
#include <QString>
#include <functional>
#include <string>

// Configuration data: "ItemHide/<id>=1" hides the row of that id, "ItemReadOnly/<id>=1" disables it.
bool Setting_ShouldConfigItemShow(std::string id);
bool Setting_ISConfigReadOnly(std::string id);

enum UserMode {
    USER_MODE_USER = 0,
    USER_MODE_ADMIN = 1,
    USER_MODE_VAR = 2,
};
UserMode Setting_GetUserMode();                           // "UserMode", default admin
std::string Setting_GetUserNameByUserMode(UserMode mode); // "user", "admin", "var"

// Passwords are kept as salted SHA-256 digests ("Password/<user>=sha256$<salt>$<hex>"), never in the clear.
bool Setting_SetUserPassword(const std::string& user, const QString& password);
bool Setting_CheckUserPassword(const std::string& user, const QString& password);
QString Setting_HashPassword(const QString& password, const QByteArray& salt);

// Asks the user to confirm and restarts the telephone (phone-sim: logs the reboot).
void SettingUI_ConfirmToReboot();

// How the service asks the person a question: true when confirmed. The window system sets it (its
// question box), since the service stands below it; unset, nothing is confirmed.
using SettingConfirmation = std::function<bool(const QString& question)>;
void Setting_SetConfirmation(SettingConfirmation confirm);
