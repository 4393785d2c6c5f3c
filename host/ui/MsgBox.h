#pragma once
// Modal message boxes of the host. Each call returns when its box closes.
#include <QPixmap>
#include <QString>
#include <functional>

enum POPUPBOX_TYPE {
    POPUPBOX_TYPE_NOTE = 0,     // a note; closes on OK or its time-out
    POPUPBOX_TYPE_ERROR = 1,    // an error note
    POPUPBOX_TYPE_QUESTION = 2, // OK / Cancel; 1 when confirmed
};

// timeoutMs -1: no time-out. Returns 1 when confirmed (a note that times out counts as confirmed), else 0.
int MsgBox_PopupMessageBox(const QString& text, POPUPBOX_TYPE type, int timeoutMs, const QString& extra1 = QString(),
                           const QString& extra2 = QString(), const QString& extra3 = QString());
// Asks for the password of `user` and checks it against the configured digest: 1 accepted, 0 otherwise.
int MsgBox_PopupPasswordBox(const QString& user);
// Boxes open now.
int MsgBox_GetPopupBoxCount();

// Tests and scripted runs answer boxes without showing them. The responder gets each request;
// for a password box it fills `password` with what the user typed. Its result is the button pressed
// (1 OK, 0 Cancel). An empty responder brings the real boxes back.
struct MsgBoxRequest {
    QString text;
    int type = 0; // POPUPBOX_TYPE, or -1 for the password box
    int timeoutMs = -1;
    QString user; // password box only
};
using MsgBoxResponder = std::function<int(const MsgBoxRequest& request, QString* password)>;
// The box a request would show, drawn but not shown (for screenshots of scripted runs).
QPixmap MsgBox_RenderBox(const MsgBoxRequest& request);
void MsgBox_SetResponder(MsgBoxResponder responder);
