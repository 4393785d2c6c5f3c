/*
 * Connects the library's calls for a restart and for a setup stage to handlers that the host
 * installs, and holds the one network-change object. A request is logged first and then passed to
 * its handler; without one, the log line is all that happens.
 */
#include "AppServices.h"

#include "AppLog.h"

namespace {
// A static inside the function is built on first use, so a handler can be installed even from
// another static initialiser.
std::function<void()>& rebootHandler()
{
    static std::function<void()> f;
    return f;
}

std::function<void(const std::string&, const std::string&)>& stageHandler()
{
    static std::function<void(const std::string&, const std::string&)> f;
    return f;
}
}

CNetworkChangeObject* GetNetworkChangeObjectInstance()
{
    static CNetworkChangeObject s_object;
    return &s_object;
}

void sysreboot()
{
    HOST_LOG(Menu, Info, "sysreboot: the phone restarts");
    if (rebootHandler())
        rebootHandler()();
}

void Host_SetRebootHandler(std::function<void()> handler)
{
    rebootHandler() = std::move(handler);
}

void zero_EnterNextStage(const std::string& stage, const std::string& direction)
{
    HOST_LOG(Menu, Info, "zero_EnterNextStage %s %s", stage.c_str(), direction.c_str());
    if (stageHandler())
        stageHandler()(stage, direction);
}

void Host_SetZeroStageHandler(std::function<void(const std::string&, const std::string&)> handler)
{
    stageHandler() = std::move(handler);
}
