#include "AppLog.h"

#include <QByteArray>
#include <QMutex>
#include <QMutexLocker>
#include <cstdarg>
#include <cstdio>
#include <deque>

namespace {
constexpr size_t kMaxKeptLines = 4000;

struct LogState {
    int printLevel = -1;
    bool printPlace = false;
    std::deque<QString> lines;
    HostLogPlace lastPlace;
};

// The search worker logs too: every access to the kept lines goes through this lock.
QMutex& lock()
{
    static QMutex m;
    return m;
}

LogState& state()
{
    static LogState s;
    if (s.printLevel < 0) {
        bool ok = false;
        const int env = qEnvironmentVariableIntValue("PHONE_LOG_LEVEL", &ok);
        s.printLevel = ok ? env : 4;
        s.printPlace = qEnvironmentVariableIntValue("PHONE_LOG_PLACE") == 1;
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

void write(int module, int level, const HostLogPlace& place, const char* format, va_list args)
{
    if (!format)
        return;
    va_list copy;
    va_copy(copy, args);
    const int needed = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    QByteArray text;
    if (needed > 0) {
        text.resize(needed);
        std::vsnprintf(text.data(), static_cast<size_t>(needed) + 1, format, args);
    }
    while (text.endsWith('\n'))
        text.chop(1);
    QMutexLocker guard(&lock());
    keep(QStringLiteral("%1:%2:%3").arg(module).arg(level).arg(QString::fromUtf8(text)));
    state().lastPlace = place;
    if (level > state().printLevel)
        return;
    if (place.file && state().printPlace)
        std::fprintf(stderr, "[%d:%d] %s (%s:%d %s)\n", module, level, text.constData(), place.file, place.line,
                     place.function ? place.function : "?");
    else
        std::fprintf(stderr, "[%d:%d] %s\n", module, level, text.constData());
}
}

void HostLog_Write(LogModule module, LogLevel level, const HostLogPlace& place, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    write(static_cast<int>(module), static_cast<int>(level), place, format, args);
    va_end(args);
}

void app_log(int module, int level, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    write(module, level, HostLogPlace(), format, args);
    va_end(args);
}

HostLogPlace HostLog_LastPlace()
{
    QMutexLocker guard(&lock());
    return state().lastPlace;
}

void HostLog_SetPrintLevel(int level)
{
    QMutexLocker guard(&lock());
    state().printLevel = level;
}

int HostLog_PrintLevel()
{
    QMutexLocker guard(&lock());
    return state().printLevel;
}

QStringList HostLog_Lines()
{
    QMutexLocker guard(&lock());
    QStringList out;
    for (const QString& l : state().lines)
        out << l;
    return out;
}

void HostLog_Clear()
{
    QMutexLocker guard(&lock());
    state().lines.clear();
}

bool HostLog_Contains(const QString& text)
{
    QMutexLocker guard(&lock());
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
