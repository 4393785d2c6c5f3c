// Linked into every test binary: run by hand from the build folder with nothing set, a test finds
// what CTest would give it. What the environment already says is kept.
#include <QByteArray>
#include <QtGlobal>

namespace {
void setDefault(const char* name, const char* value)
{
    if (!qEnvironmentVariableIsSet(name))
        qputenv(name, QByteArray(value));
}

// Before main, so before the application object reads the platform.
void testEnvironment()
{
    setDefault("QT_QPA_PLATFORM", "offscreen");
    setDefault("PHONE_ROOT", BASEUI_STAGED_SYSROOT);
    setDefault("PHONE_LOG_LEVEL", "3");
}
}

Q_CONSTRUCTOR_FUNCTION(testEnvironment)
