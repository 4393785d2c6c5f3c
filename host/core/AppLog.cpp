/*
 * Formats log lines, keeps the newest of them in memory and prints those at or below the print
 * level on stderr. Both variadic entry points end in write(), which formats without the lock and
 * takes it only to record the place, print and store the line. The reading functions take the same
 * lock and return copies, so a caller never holds a reference into the shared state. state() does
 * not lock by itself: whoever calls it must hold lock() already.
 */
#include "AppLog.h"

#include <QByteArray>
#include <QMutex>
#include <QMutexLocker>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <deque>

namespace {
constexpr size_t kMaxKeptLines = 4000;

struct LogState {
    int printLevel = -1;
    bool printPlace = false;
    // "<module>:<level>:<text>" in UTF-8: read as text only when a test asks for them.
    std::deque<QByteArray> lines;
    HostLogPlace lastPlace;
};

// The search worker logs too: every access to the kept lines goes through this lock.
QMutex& lock()
{
    // Not recursive, so code that holds it must not log or call the public functions here.
    static QMutex m;
    return m;
}

LogState& state()
{
    static LogState s;
    // A negative level means the environment has not been read yet; the first call under the lock
    // reads it.
    if (s.printLevel < 0) {
        bool ok = false;
        const int env = qEnvironmentVariableIntValue("PHONE_LOG_LEVEL", &ok);
        s.printLevel = ok ? env : 4;
        s.printPlace = qEnvironmentVariableIntValue("PHONE_LOG_PLACE") == 1;
    }
    return s;
}

void keep(QByteArray&& line)
{
    LogState& s = state();
    s.lines.push_back(std::move(line));
    while (s.lines.size() > kMaxKeptLines)
        s.lines.pop_front();
}

void write(int module, int level, const HostLogPlace& place, const char* format, va_list args)
{
    if (!format)
        return;
    // Formatted once, behind the "<module>:<level>:" the kept line begins with; most lines fit
    // the buffer on the stack.
    char buffer[512];
    // For module 50 and level 6 the head is "50:6:", 5 characters, which leaves 507 bytes: a text
    // of 506 fits with its NUL, one of 507 goes to the heap branch.
    const int head = std::snprintf(buffer, sizeof(buffer), "%d:%d:", module, level);
    va_list copy;
    // The measuring pass uses up its argument list, so it gets a copy and `args` stays fresh for
    // the second pass.
    va_copy(copy, args);
    const int needed = std::vsnprintf(buffer + head, sizeof(buffer) - size_t(head), format, copy);
    va_end(copy);
    QByteArray line;
    if (needed < 0) {
        line = QByteArray(buffer, head);
    } else if (size_t(head + needed) < sizeof(buffer)) {
        line = QByteArray(buffer, head + needed);
    } else {
        // QByteArray keeps one byte past its size for the terminator, which is where the second
        // pass puts its NUL.
        line.resize(head + needed);
        std::memcpy(line.data(), buffer, size_t(head));
        std::vsnprintf(line.data() + head, size_t(needed) + 1, format, args);
    }
    // The head ends in a colon, so a text of nothing but newlines stops the loop there.
    while (line.endsWith('\n'))
        line.chop(1);
    const char* const text = line.constData() + head;
    QMutexLocker guard(&lock());
    state().lastPlace = place;
    if (level <= state().printLevel) {
        if (place.file && state().printPlace)
            std::fprintf(stderr, "[%d:%d] %s (%s:%d %s)\n", module, level, text, place.file, place.line,
                         place.function ? place.function : "?");
        else
            std::fprintf(stderr, "[%d:%d] %s\n", module, level, text);
    }
    // Comes last because `text` points into `line`.
    keep(std::move(line));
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
    for (const QByteArray& l : state().lines)
        out << QString::fromUtf8(l);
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
    for (const QByteArray& l : state().lines)
        if (QString::fromUtf8(l).contains(text))
            return true;
    return false;
}

namespace ETL_TraceHelper {
void etlWarningMessage(const char* message, const char* file, int line)
{
    app_log(0, 4, "WARNING %s (%s:%d)", message ? message : "", file ? file : "?", line);
}
}
