#include "host/ConfigParser.h"

#include "host/AppLog.h"
#include "host/HostPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {
constexpr const char* kConfigFile = "/config/system.ini";

QString filePath()
{
    return Host_ResolvePath(kConfigFile);
}

bool writeValue(const char* key, const QVariant& value, bool remove)
{
    if (!key || !*key)
        return false;
    const QString path = filePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSettings settings(path, QSettings::IniFormat);
    if (remove)
        settings.remove(QString::fromUtf8(key));
    else
        settings.setValue(QString::fromUtf8(key), value);
    settings.sync(); // QSettings writes through a temporary file and renames it
    if (settings.status() != QSettings::NoError) {
        app_log(50, 3, "configParser: cannot write %s", kConfigFile);
        return false;
    }
    return true;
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

bool configParser_RemoveConfig(const char* key)
{
    return writeValue(key, QVariant(), true);
}

int CommonAPI_GetPhoneType()
{
    const std::string v = configParser_GetConfigString("PhoneType");
    if (v.empty())
        return 28;
    return configParser_GetConfigInt("PhoneType");
}

bool keyGuard_IsEnableModuld(KEY_GUARD_MODULE, void*)
{
    return configParser_GetConfigInt("KeyGuardLocked") == 0;
}
