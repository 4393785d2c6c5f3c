#include "MsgHandler.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <vector>

namespace {
struct Registration {
    unsigned int first;
    unsigned int last;
    EtlMsgHandler handler;
    bool operator==(const Registration& o) const { return first == o.first && last == o.last && handler == o.handler; }
};

std::vector<Registration>& registrations()
{
    static std::vector<Registration> s;
    return s;
}

bool stillRegistered(const Registration& r)
{
    for (const Registration& x : registrations())
        if (x == r)
            return true;
    return false;
}
}

void EtlMsgHandler_RegisterMsgHandle(unsigned int first, unsigned int last, EtlMsgHandler handler)
{
    if (!handler || last < first)
        return;
    const Registration r{first, last, handler};
    if (!stillRegistered(r))
        registrations().push_back(r);
}

void EtlMsgHandler_UnregisterMsgHandle(unsigned int first, unsigned int last, EtlMsgHandler handler)
{
    auto& regs = registrations();
    const Registration r{first, last, handler};
    for (auto it = regs.begin(); it != regs.end();) {
        if (*it == r)
            it = regs.erase(it);
        else
            ++it;
    }
}

int Host_DispatchMsg(unsigned int message, unsigned long wParam, long lParam)
{
    // A handler may register or unregister others: walk a copy, skip what has gone.
    const std::vector<Registration> snapshot = registrations();
    int ran = 0;
    for (const Registration& r : snapshot) {
        if (message < r.first || message > r.last || !stillRegistered(r))
            continue;
        ETL_MsgQueueHelper::msgObject msg;
        msg.message = message;
        msg.wParam = wParam;
        msg.lParam = lParam;
        r.handler(msg);
        ++ran;
    }
    return ran;
}

void Host_PostMsg(unsigned int message, unsigned long wParam, long lParam)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    QMetaObject::invokeMethod(
        app, [=]() { Host_DispatchMsg(message, wParam, lParam); }, Qt::QueuedConnection);
}
