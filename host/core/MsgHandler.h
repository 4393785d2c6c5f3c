#pragma once
// Host message queue: handlers registered for id ranges run on the GUI thread.

namespace ETL_MsgQueueHelper {
struct msgObject {
    unsigned int message = 0;
    unsigned long wParam = 0;
    long lParam = 0;
};
}

using EtlMsgHandler = int (*)(ETL_MsgQueueHelper::msgObject&);

void EtlMsgHandler_RegisterMsgHandle(unsigned int first, unsigned int last, EtlMsgHandler handler);
void EtlMsgHandler_UnregisterMsgHandle(unsigned int first, unsigned int last, EtlMsgHandler handler);

// Posts a message; it is dispatched later on the GUI thread (safe to call from any thread).
void Host_PostMsg(unsigned int message, unsigned long wParam = 0, long lParam = 0);
// Dispatches at once to every handler whose range holds the id; returns how many ran.
int Host_DispatchMsg(unsigned int message, unsigned long wParam = 0, long lParam = 0);
