#pragma once
// Application services the library calls: the network-change flag, the reboot, and the stages
// of the first-start setup. phone-sim and tests install what they do.
#include <functional>
#include <string>

class CNetworkChangeObject
{
public:
    bool GetNetworkChangeFlag() const { return m_bChanged; }
    void SetNetworkChangeFlag(bool bChanged) { m_bChanged = bChanged; }
    void ClearChangeFlag() { m_bChanged = false; }

private:
    bool m_bChanged = false;
};

CNetworkChangeObject* GetNetworkChangeObjectInstance();

// Restarts the telephone (phone-sim: logs it and calls the installed handler).
void sysreboot();
void Host_SetRebootHandler(std::function<void()> handler);

// The first-start setup moves to the next ("next") or previous ("back") stage after `stage`.
void zero_EnterNextStage(const std::string& stage, const std::string& direction);
void Host_SetZeroStageHandler(std::function<void(const std::string& stage, const std::string& direction)> handler);
