/*
 * Reads and writes single values of the phone's INI file through QSettings. The getters open the
 * file for each call and fall back to 0 or an empty string, while the setters and the removal end
 * in writeValues, which replaces the whole file. The phone type and the key guard are plain reads
 * on top of the integer and string getters.
 */
#include "host/ConfigParser.h"

#include "host/AppLog.h"
#include "host/HostPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <cstdio>
#include <vector>

namespace {
constexpr const char* kConfigFile = "/config/system.ini";

QString filePath()
{
    return Host_ResolvePath(kConfigFile);
}

// Writes into a copy and renames it over the file: a write that fails or is cut off leaves the old file.
bool writeValues(const std::vector<std::pair<std::string, QVariant>>& values, bool remove)
{
    const QString path = filePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QString tmp = path + QStringLiteral(".tmp");
    // QFile::copy refuses an existing target, so a leftover from an interrupted write has to go
    // first.
    QFile::remove(tmp);
    if (QFile::exists(path) && !QFile::copy(path, tmp)) {
        app_log(50, 3, "configParser: cannot write %s", kConfigFile);
        return false;
    }
    {
        // The block destroys the QSettings object before the rename, so nothing is still tied to
        // the temporary name.
        QSettings settings(tmp, QSettings::IniFormat);
        for (const auto& kv : values) {
            if (remove)
                settings.remove(QString::fromStdString(kv.first));
            else
                settings.setValue(QString::fromStdString(kv.first), kv.second);
        }
        // Written out here because the destructor could not report a failure.
        settings.sync();
        if (settings.status() != QSettings::NoError) {
            QFile::remove(tmp);
            app_log(50, 3, "configParser: cannot write %s", kConfigFile);
            return false;
        }
    }
    // std::rename replaces an existing file on POSIX systems, where QFile::rename would refuse.
    if (std::rename(QFile::encodeName(tmp).constData(), QFile::encodeName(path).constData()) != 0) {
        QFile::remove(tmp);
        app_log(50, 3, "configParser: cannot replace %s", kConfigFile);
        return false;
    }
    return true;
}

bool writeValue(const char* key, const QVariant& value, bool remove)
{
    if (!key || !*key)
        return false;
    return writeValues({{key, value}}, remove);
}
}

const char* configParser_FilePath()
{
    return kConfigFile;
}

int configParser_GetConfigInt(const char* key)
{
    if (!key || !*key)
        return 0;
    QSettings settings(filePath(), QSettings::IniFormat);
    bool ok = false;
    // Base 0 follows the C prefixes: "0x1F" reads as 31 and "010" as 8.
    const int v = settings.value(QString::fromUtf8(key)).toString().trimmed().toInt(&ok, 0);
    return ok ? v : 0;
}

std::string configParser_GetConfigString(const char* key)
{
    if (!key || !*key)
        return std::string();
    QSettings settings(filePath(), QSettings::IniFormat);
    return settings.value(QString::fromUtf8(key)).toString().toStdString();
}

bool configParser_SetConfigInt(const char* key, int value)
{
    return writeValue(key, value, false);
}

bool configParser_SetConfigString(const char* key, const std::string& value)
{
    return writeValue(key, QString::fromStdString(value), false);
}

bool configParser_SetConfigStrings(const std::vector<std::pair<std::string, std::string>>& values)
{
    std::vector<std::pair<std::string, QVariant>> v;
    for (const auto& kv : values) {
        // One empty key refuses the whole batch before anything is written.
        if (kv.first.empty())
            return false;
        v.emplace_back(kv.first, QString::fromStdString(kv.second));
    }
    return writeValues(v, false);
}

bool configParser_RemoveConfig(const char* key)
{
    return writeValue(key, QVariant(), true);
}

int CommonAPI_GetPhoneType()
{
    const std::string v = configParser_GetConfigString("PhoneType");
    // Only an absent or empty value gives 28; a text that is not a number gives 0.
    if (v.empty())
        return 28;
    return configParser_GetConfigInt("PhoneType");
}

bool keyGuard_IsEnableModuld(KEY_GUARD_MODULE, void*)
{
    return configParser_GetConfigInt("KeyGuardLocked") == 0;
}
