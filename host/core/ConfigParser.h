#pragma once
// Configuration values of the phone, kept in "/config/system.ini" (INI format, UTF-8, under the host root).
// The process keeps one copy of the values: its own writes update it, and a change of the file by
// another process is seen on a later read (checked at most every 100 ms). A line that cannot be read
// is skipped with a log line. Every save also writes the last good copy ("system.ini.bak"): values
// the file lost (emptied, cut, gone, a damaged line) are read from it, with an error-level log line,
// so that no save writes a reduced file over it. Each line is decoded by itself (UTF-8, or Latin-1
// for an old line), and a value that is not UTF-8 is written back as the bytes it was read from.
#include <string>
#include <utility>
#include <vector>

int configParser_GetConfigInt(const char* key);            // 0 when absent or not a number
std::string configParser_GetConfigString(const char* key); // empty when absent
// Writers for the host itself, phone-sim and tests. Writes are atomic (the old file stays on failure),
// safe against writers in other processes (a lock, each write starting from the file as it is then)
// and flushed to disk with their folder. A failed write is logged with its reason.
bool configParser_SetConfigInt(const char* key, int value);
bool configParser_SetConfigString(const char* key, const std::string& value);
bool configParser_RemoveConfig(const char* key);
// Several values in one write: all of them are stored, or none.
bool configParser_SetConfigStrings(const std::vector<std::pair<std::string, std::string>>& values);

// Why the last write failed (empty after a write that succeeded).
std::string configParser_LastError();
// How often a read looks whether the file changed underneath (milliseconds; 0: on every read).
void configParser_SetChangeCheckInterval(int ms);
// How long a write waits for another writer's lock before it gives up (milliseconds; 2000 unless
// set; below 0: the default again).
void configParser_SetLockWait(int ms);

// The device path of the configuration file.
const char* configParser_FilePath();

// The telephone model number ("PhoneType"; 28 when unset).
int CommonAPI_GetPhoneType();

enum KEY_GUARD_MODULE {
    KEY_GUARD_MODULE_MENU = 0,
};
// False while the keypad lock ("KeyGuardLocked" non-zero) forbids the module.
bool keyGuard_IsEnableModuld(KEY_GUARD_MODULE module, void* pData);
