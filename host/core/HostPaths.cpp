/*
 * Joins absolute device paths onto the host root, which is looked up afresh on each call: the
 * override first, then the environment, then "/".
 */
#include "HostPaths.h"

#include <QDir>

namespace {
QString& rootOverride()
{
    static QString s_root;
    return s_root;
}
int s_iRootGeneration = 0;
}

int Host_RootGeneration()
{
    return s_iRootGeneration;
}

QString Host_Root()
{
    QString root = rootOverride();
    if (root.isEmpty())
        root = QString::fromLocal8Bit(qgetenv("PHONE_ROOT"));
    if (root.isEmpty())
        root = QStringLiteral("/");
    return root;
}

void Host_SetRoot(const QString& root)
{
    rootOverride() = root;
    // Counted even when the same root is set again; a change of PHONE_ROOT itself is not counted.
    ++s_iRootGeneration;
}

QString Host_ResolvePath(const QString& devicePath)
{
    if (devicePath.isEmpty() || !devicePath.startsWith(QLatin1Char('/')))
        return devicePath;
    const QString root = Host_Root();
    if (root == QLatin1String("/"))
        return devicePath;
    QString base = root;
    // The device path brings its own slash: root "/tmp/x/" and "/config/a" join as
    // "/tmp/x/config/a".
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base + devicePath;
}

QString Host_ResolvePath(const std::string& devicePath)
{
    return Host_ResolvePath(QString::fromStdString(devicePath));
}

QString Host_ResolvePath(const char* devicePath)
{
    return devicePath ? Host_ResolvePath(QString::fromUtf8(devicePath)) : QString();
}
