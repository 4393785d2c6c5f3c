/*
 * Finds the number module beside this library, loads it with dlopen and asks its entry point for
 * the plans. A failure gives null and a log line, and callers then do without the plans.
 */
#include "NumberPlan.h"

#include "AppLog.h"

#include <dlfcn.h>

#include <mutex>

std::string NumberPlan_ModulePath()
{
    // Beside this library, wherever it is installed (or built).
    Dl_info info;
    std::string dir;
    if (dladdr(reinterpret_cast<void*>(&NumberPlan_ModulePath), &info) && info.dli_fname) {
        dir = info.dli_fname;
        const auto slash = dir.rfind('/');
        // Without a slash the bare file name is left, which dlopen looks for on the library search
        // path.
        dir = slash == std::string::npos ? std::string() : dir.substr(0, slash + 1);
    }
    return dir + "libPhoneHostNumbers.so";
}

const INumberPlan* NumberPlan_Load(const std::string& path)
{
    // Kept loaded: the plans are a singleton of the module's library, shared by the threads.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        const char* why = dlerror();
        HOST_LOG(Search, Error, "number module %s not loaded (%s): numbers are matched as written", path.c_str(),
                 why ? why : "unknown error");
        return nullptr;
    }
    const auto entry = reinterpret_cast<PhoneHostNumbersPlanFn>(dlsym(module, PHONEHOST_NUMBER_PLAN_ENTRY));
    const INumberPlan* plan = entry ? entry(PHONEHOST_NUMBER_PLAN_VERSION) : nullptr;
    if (!plan) {
        HOST_LOG(Search, Error, "number module %s is not of this version: numbers are matched as written",
                 path.c_str());
        // Only a refused module is unloaded; a plan handed out points into its module.
        dlclose(module);
        return nullptr;
    }
    HOST_LOG(Search, Info, "number module %s loaded", path.c_str());
    return plan;
}

const INumberPlan* NumberPlan()
{
    static std::once_flag once;
    static const INumberPlan* plan = nullptr;
    // Runs once even when threads call together. A failure is kept as well: later calls return
    // null without trying again.
    std::call_once(once, [] { plan = NumberPlan_Load(NumberPlan_ModulePath()); });
    return plan;
}
