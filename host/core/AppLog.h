#pragma once
// Host logging: app_log(module, level, format, ...) with a level filter, and the warning trace.
#include <QStringList>

// The modules and levels, by the numbers the phone's logs carry.
enum class LogModule : int {
    Trace = 0,         // the warning trace: programming errors seen at run time
    Search = 4,        // the search widget, the contact directory, its import and the search service
    SubMenuAction = 8, // the sub menu's page actions
    InputMethod = 46,  // the input method
    Picture = 49,      // picture loading
    Menu = 50,         // menus, pages, popups and the window system
};
enum class LogLevel : int {
    Error = 3,
    Warning = 4,
    Info = 6,
    Debug = 7,
};

// Where a line was logged from.
struct HostLogPlace {
    const char* file = nullptr;
    int line = 0;
    const char* function = nullptr;
};

// HOST_LOG(Menu, Info, "OnFromMenuMsg MsgID(%d)", id): a line of that module and level, with the
// place it is logged from. The place is not part of the line; PHONE_LOG_PLACE=1 prints it after it.
#define HOST_LOG(module, level, ...)                                                                                   \
    HostLog_Write(LogModule::module, LogLevel::level, HostLogPlace{__FILE__, __LINE__, __func__}, __VA_ARGS__)
// HOST_WARNING("CFrameListBase::AddItem: null row"): the warning trace with this file and line.
#define HOST_WARNING(message) ETL_TraceHelper::etlWarningMessage((message), __FILE__, __LINE__)

void HostLog_Write(LogModule module, LogLevel level, const HostLogPlace& place, const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 4, 5)))
#endif
    ;
// The place of the line logged last through HOST_LOG (an app_log line has none).
HostLogPlace HostLog_LastPlace();

// The same by bare numbers, for callers that have them.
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
