#pragma once
// Host logging: app_log(module, level, format, ...) with a level filter, and the warning trace.
#include <QStringList>

// Levels: 3 error, 4 warning, 6 information, 7 debug. Modules: 50 menus/pages/popups,
// 46 input method, 4 search widget, 8 sub menu page actions, 49 picture loading.
void app_log(int module, int level, const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 3, 4)))
#endif
    ;

// Lines at or below this level are printed on stderr (default: $PHONE_LOG_LEVEL, else 4).
void HostLog_SetPrintLevel(int level);
int HostLog_PrintLevel();

// Every logged line is kept (up to a bound) so that tests can read what was logged.
// Each entry reads "<module>:<level>:<text>" with the text's trailing newline removed.
QStringList HostLog_Lines();
void HostLog_Clear();
bool HostLog_Contains(const QString& text);

namespace ETL_TraceHelper {
// A programming error seen at run time (missing dialog, negative count): logged with file and line.
void etlWarningMessage(const char* message, const char* file, int line);
}
