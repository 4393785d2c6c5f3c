#pragma once
// Shared helpers of the tests.
#include <QString>
#include <QTemporaryDir>
#include <memory>

// A private device tree for one test: "/phone" points at the staged tree (theme, menus, translations)
// unless asked otherwise, and "/config" starts as a copy of the staged configuration.
class ScopedPhoneRoot
{
public:
    explicit ScopedPhoneRoot(bool withStagedPhone = true, bool withStagedConfig = true);
    ~ScopedPhoneRoot();

    QString path() const;                       // the root directory
    QString file(const QString& devicePath) const; // the real path of a device path
    bool writeFile(const QString& devicePath, const QByteArray& content) const;

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

// The staged device tree of the build.
QString StagedSysroot();
QString FixturePath(const QString& name);
