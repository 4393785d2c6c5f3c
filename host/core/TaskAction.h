#pragma once
// The host's task actions: work done off the GUI thread (the search service's queries) whose
// finished action is handed to its callback on the GUI thread.
#include "MsgHandler.h"

#include <QtGlobal>

namespace NS_TA {

// Action types.
enum TASK_ACTION_TYPE {
    TA_REQUEST_NONE = 0,
    TA_REQUEST_SUPER_SEARCH = 7,
};

// The thread message that carries a finished action: wParam the callback's id, lParam the action.
const unsigned int TA_MSG_ACTION_DONE = 0x7A100007;

class CTaskAction
{
public:
    explicit CTaskAction(int nReqType = TA_REQUEST_NONE) : m_nReqType(nReqType) {}
    virtual ~CTaskAction() = default;
    int GetReqType() const { return m_nReqType; }

private:
    int m_nReqType;
};

class CTaskActionCallbackBase
{
public:
    CTaskActionCallbackBase();
    virtual ~CTaskActionCallbackBase();
    CTaskActionCallbackBase(const CTaskActionCallbackBase&) = delete;
    CTaskActionCallbackBase& operator=(const CTaskActionCallbackBase&) = delete;

    // Called on the GUI thread with a finished action; the action is released afterwards.
    virtual void OnTaskActionCallback(CTaskAction* pAction) = 0;

    // Takes a TA_MSG_ACTION_DONE message meant for this callback: calls OnTaskActionCallback and
    // releases the action. False (and nothing done) for any other message.
    bool TryThreadMessage(ETL_MsgQueueHelper::msgObject& msg);

    // The id under which finished actions find this callback (never reused in a process).
    quint64 GetCallbackId() const { return m_nCallbackId; }

private:
    quint64 m_nCallbackId;
};

// From any thread: hands a finished action (taken over) to the callback of that id on the GUI
// thread. When the callback is gone by then, or there is no application, the action is released.
void TaskAction_Deliver(quint64 nCallbackId, CTaskAction* pAction);

}
