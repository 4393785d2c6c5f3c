#pragma once
// Configuration values of the phone, kept in "/config/system.ini" (INI format, under the host root).
#include <string>
#include <utility>
#include <vector>

int configParser_GetConfigInt(const char* key);                    // 0 when absent or not a number
std::string configParser_GetConfigString(const char* key);         // empty when absent
// Writers for the host itself, phone-sim and tests. Writes are atomic (the old file stays on failure).
bool configParser_SetConfigInt(const char* key, int value);
bool configParser_SetConfigString(const char* key, const std::string& value);
bool configParser_RemoveConfig(const char* key);
// Several values in one write: all of them are stored, or none.
bool configParser_SetConfigStrings(const std::vector<std::pair<std::string, std::string>>& values);

// The device path of the configuration file.
const char* configParser_FilePath();

// The telephone model number ("PhoneType"; 28 when unset).
int CommonAPI_GetPhoneType();

enum KEY_GUARD_MODULE {
    KEY_GUARD_MODULE_MENU = 0,
};
// False while the keypad lock ("KeyGuardLocked" non-zero) forbids the module.
bool keyGuard_IsEnableModuld(KEY_GUARD_MODULE module, void* pData);
