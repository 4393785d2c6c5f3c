// libFuzzer target: the menu file reader on any bytes.
#include "MenuFile.h"

#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// Qt's own warnings (unknown encodings named by the XML declaration) would flood the output.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));
    MenuFileData menu;
    std::string error;
    const bool ok = ParseMenuFile(bytes, menu, error);
    if (!ok && error.empty())
        std::abort(); // a refusal always says why
    if (!ok && !menu.items.empty())
        std::abort();
    // What is kept is usable: a known view, and entries whose click action has the form Verb(argument).
    if (ok && menu.view != "icon" && menu.view != "list")
        std::abort();
    size_t total = menu.title.size() + menu.view.size();
    for (const MenuItemData& item : menu.items) {
        if (!MenuFile_IsWellFormedAction(item.m_strClickAction))
            std::abort();
        total += item.m_strDisplayName.size() + item.m_strClickAction.size() + item.m_strIconName.size();
    }
    for (const MenuFileProblem& p : menu.problems)
        if (p.why.empty())
            std::abort();
    (void)total;
    return 0;
}
