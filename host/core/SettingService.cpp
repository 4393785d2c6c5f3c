/*
 * Answers questions about configuration rows, the user mode and passwords by reading the
 * configuration when asked, so none of it is cached here. Settings of one row or user are
 * addressed as "group/id" through one helper. Passwords are stored and compared as one text made
 * of scheme, salt and digest. The one piece of state is the confirmation function, which has to be
 * set before a reboot can be confirmed.
 */
#include "SettingService.h"

#include "AppLog.h"
#include "AppServices.h"
#include "ConfigParser.h"
#include "LanguageHelper.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

namespace {
std::string key(const char* group, const std::string& id)
{
    return std::string(group) + "/" + id;
}
}

bool Setting_ShouldConfigItemShow(std::string id)
{
    if (id.empty())
        return true;
    return configParser_GetConfigInt(key("ItemHide", id).c_str()) == 0;
}

bool Setting_ISConfigReadOnly(std::string id)
{
    if (id.empty())
        return false;
    return configParser_GetConfigInt(key("ItemReadOnly", id).c_str()) != 0;
}

UserMode Setting_GetUserMode()
{
    // Looked at as text first: a missing entry means admin, while a stored 0 is USER_MODE_USER.
    if (configParser_GetConfigString("UserMode").empty())
        return USER_MODE_ADMIN;
    const int v = configParser_GetConfigInt("UserMode");
    if (v < USER_MODE_USER || v > USER_MODE_VAR)
        return USER_MODE_ADMIN;
    return static_cast<UserMode>(v);
}

std::string Setting_GetUserNameByUserMode(UserMode mode)
{
    switch (mode) {
    case USER_MODE_USER:
        return "user";
    case USER_MODE_VAR:
        return "var";
    case USER_MODE_ADMIN:
        break;
    }
    return "admin";
}

QString Setting_HashPassword(const QString& password, const QByteArray& salt)
{
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(salt);
    h.addData(password.toUtf8());
    // The salt is written in hex beside the digest, so that a later check can hash with the same
    // one. Hex holds no "$", which keeps the three parts separable.
    return QStringLiteral("sha256$%1$%2")
        .arg(QString::fromLatin1(salt.toHex()), QString::fromLatin1(h.result().toHex()));
}

bool Setting_SetUserPassword(const std::string& user, const QString& password)
{
    if (user.empty())
        return false;
    QByteArray salt(8, '\0');
    for (char& c : salt)
        c = static_cast<char>(QRandomGenerator::global()->bounded(256));
    return configParser_SetConfigString(key("Password", user).c_str(),
                                        Setting_HashPassword(password, salt).toStdString());
}

bool Setting_CheckUserPassword(const std::string& user, const QString& password)
{
    if (user.empty())
        return false;
    const QString stored = QString::fromStdString(configParser_GetConfigString(key("Password", user).c_str()));
    const QStringList parts = stored.split(QLatin1Char('$'));
    if (parts.size() != 3 || parts[0] != QLatin1String("sha256")) {
        HOST_LOG(Menu, Warning, "no usable password is configured for user %s", user.c_str());
        return false;
    }
    const QByteArray salt = QByteArray::fromHex(parts[1].toLatin1());
    // Hashing with the stored salt builds the whole text again, so scheme, salt and digest are
    // compared at once. toHex() writes lower case; a digest stored in upper case does not match.
    return Setting_HashPassword(password, salt) == stored;
}

namespace {
// Built at first use, so setting it does not depend on the order in which statics are initialised.
SettingConfirmation& confirmation()
{
    static SettingConfirmation s_confirm;
    return s_confirm;
}
}

void Setting_SetConfirmation(SettingConfirmation confirm)
{
    confirmation() = std::move(confirm);
}

void SettingUI_ConfirmToReboot()
{
    const QString question = GetLanguageHelper()->TranslateText(QT_TRANSLATE_NOOP("BaseUI", "Reboot the phone now?"));
    if (!confirmation()) {
        HOST_LOG(Menu, Warning, "reboot asked with no way to confirm it; not rebooting");
        return;
    }
    if (confirmation()(question))
        sysreboot();
}
