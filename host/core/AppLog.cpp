#include "AppLog.h"

#include <QByteArray>
#include <cstdarg>
#include <cstdio>
#include <deque>

namespace {
constexpr size_t kMaxKeptLines = 4000;

struct LogState {
    int printLevel = -1;
    std::deque<QString> lines;
};

LogState& state()
{
    static LogState s;
    if (s.printLevel < 0) {
        bool ok = false;
        const int env = qEnvironmentVariableIntValue("PHONE_LOG_LEVEL", &ok);
        s.printLevel = ok ? env : 4;
    }
    return s;
}

void keep(const QString& line)
{
    LogState& s = state();
    s.lines.push_back(line);
    while (s.lines.size() > kMaxKeptLines)
        s.lines.pop_front();
}
}

void app_log(int module, int level, const char* format, ...)
{
    if (!format)
        return;
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    const int needed = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    QByteArray text;
    if (needed > 0) {
        text.resize(needed);
        std::vsnprintf(text.data(), static_cast<size_t>(needed) + 1, format, args);
    }
    va_end(args);
    while (text.endsWith('\n'))
        text.chop(1);
    keep(QStringLiteral("%1:%2:%3").arg(module).arg(level).arg(QString::fromUtf8(text)));
    if (level <= state().printLevel)
        std::fprintf(stderr, "[%d:%d] %s\n", module, level, text.constData());
}

void HostLog_SetPrintLevel(int level)
{
    state().printLevel = level;
}

int HostLog_PrintLevel()
{
    return state().printLevel;
}

QStringList HostLog_Lines()
{
    QStringList out;
    for (const QString& l : state().lines)
        out << l;
    return out;
}

void HostLog_Clear()
{
    state().lines.clear();
}

bool HostLog_Contains(const QString& text)
{
    for (const QString& l : state().lines)
        if (l.contains(text))
            return true;
    return false;
}

namespace ETL_TraceHelper {
void etlWarningMessage(const char* message, const char* file, int line)
{
    app_log(0, 4, "WARNING %s (%s:%d)", message ? message : "", file ? file : "?", line);
}
}
