/*
 * Hands finished actions from any thread to a callback on the application object's thread.
 * Callbacks stand in a mutex-guarded map under their id from construction to destruction. A
 * delivery carries the id, not the pointer, and looks it up when the queued call runs, so a
 * callback destroyed meanwhile is just not found. The action is owned by a shared holder until the
 * message hands it to TryThreadMessage().
 */
#include "TaskAction.h"

#include "AppLog.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <atomic>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace NS_TA {
namespace {
std::atomic<quint64> s_nextId{1};

std::mutex& registryMutex()
{
    static std::mutex s;
    return s;
}

std::unordered_map<quint64, CTaskActionCallbackBase*>& registry()
{
    static std::unordered_map<quint64, CTaskActionCallbackBase*> s;
    return s;
}

// The lock covers the lookup, not the use of the pointer: callbacks have to be destroyed on the
// thread that runs the deliveries.
CTaskActionCallbackBase* findCallback(quint64 id)
{
    std::lock_guard<std::mutex> lock(registryMutex());
    const auto it = registry().find(id);
    return it == registry().end() ? nullptr : it->second;
}
}

CTaskActionCallbackBase::CTaskActionCallbackBase() : m_nCallbackId(s_nextId++)
{
    std::lock_guard<std::mutex> lock(registryMutex());
    registry()[m_nCallbackId] = this;
}

CTaskActionCallbackBase::~CTaskActionCallbackBase()
{
    std::lock_guard<std::mutex> lock(registryMutex());
    registry().erase(m_nCallbackId);
}

bool CTaskActionCallbackBase::TryThreadMessage(ETL_MsgQueueHelper::msgObject& msg)
{
    if (msg.message != TA_MSG_ACTION_DONE || msg.wParam != m_nCallbackId)
        return false;
    std::unique_ptr<CTaskAction> action(reinterpret_cast<CTaskAction*>(msg.lParam));
    // The unique_ptr owns the action now; the same message offered again must not delete it twice.
    msg.lParam = 0;
    OnTaskActionCallback(action.get());
    return true;
}

void TaskAction_Deliver(quint64 nCallbackId, CTaskAction* pAction)
{
    // The holder releases the action also when the queued call never runs (application gone).
    auto holder = std::make_shared<std::unique_ptr<CTaskAction>>(pAction);
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) {
        HOST_LOG(Search, Warning, "TaskAction: no application to deliver an action to");
        return;
    }
    // The holder is a shared_ptr because the queued function may be copied, which a captured
    // unique_ptr would not allow.
    QMetaObject::invokeMethod(
        app,
        [nCallbackId, holder]() {
            CTaskActionCallbackBase* callback = findCallback(nCallbackId);
            if (!callback)
                return; // gone meanwhile: the holder releases the action
            ETL_MsgQueueHelper::msgObject msg;
            msg.message = TA_MSG_ACTION_DONE;
            msg.wParam = static_cast<unsigned long>(nCallbackId);
            msg.lParam = reinterpret_cast<long>(holder->release());
            callback->TryThreadMessage(msg);
        },
        Qt::QueuedConnection);
}

}
