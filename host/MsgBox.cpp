/*
 * Asks the user something in a modal box and returns 1 or 0 once it is answered. Both popup
 * functions count themselves as open through OpenBox, then take one of two paths: an installed
 * responder answers without a widget, or makeBox builds a dialog that runBox executes in a nested
 * event loop. Other code runs during that loop and could destroy the main window, and the box with
 * it, so the box is held in a QPointer.
 */
#include "host/MsgBox.h"

#include "host/AppLog.h"
#include "host/LanguageHelper.h"
#include "host/MainWnd.h"
#include "host/SettingService.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {
int s_openBoxes = 0;

MsgBoxResponder& responder()
{
    static MsgBoxResponder r;
    return r;
}

// Tied to scope, so the count drops on every way out of a popup function.
struct OpenBox {
    OpenBox() { ++s_openBoxes; }
    ~OpenBox() { --s_openBoxes; }
};

QWidget* boxParent()
{
    return GetMainWndInstance();
}

// Runs a box; once it is closed the screen under it has the keys again, on the widget that had them.
int runBox(QDialog* box)
{
    // This widget may be destroyed while the box is open; the pointer is then null and no focus is
    // set.
    QPointer<QWidget> before = QApplication::focusWidget();
    const int code = box->exec();
    CMainWnd* wnd = GetMainWndInstance();
    if (wnd && wnd->isVisible())
        wnd->activateWindow();
    if (before && before->isVisible())
        before->setFocus(Qt::OtherFocusReason);
    return code;
}

// The caller owns the box and must delete it, as WA_DeleteOnClose is off. A non-null pswEdit asks
// for a password field and receives it; the field belongs to the box and dies with it.
QDialog* makeBox(const QString& text, bool withCancel, QLineEdit** pswEdit)
{
    auto* box = new QDialog(boxParent(), Qt::Dialog | Qt::FramelessWindowHint);
    box->setObjectName(QStringLiteral("MsgBox"));
    box->setModal(true);
    box->setAttribute(Qt::WA_DeleteOnClose, false);
    box->setFixedSize(420, 220);
    box->setStyleSheet(QStringLiteral(
        "QDialog#MsgBox{background:#26384f;border:2px solid #7fa7d6;border-radius:8px;}"
        "QLabel{color:white;font-size:18px;} QPushButton{min-width:110px;min-height:40px;}"));
    auto* layout = new QVBoxLayout(box);
    auto* label = new QLabel(text, box);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label, 1);
    if (pswEdit) {
        *pswEdit = new QLineEdit(box);
        (*pswEdit)->setEchoMode(QLineEdit::Password);
        layout->addWidget(*pswEdit);
    }
    auto* row = new QHBoxLayout();
    if (withCancel) {
        auto* cancel = new QPushButton(GetLanguageHelper()->TranslateText(QT_TRANSLATE_NOOP("BaseUI", "Cancel")), box);
        QObject::connect(cancel, &QPushButton::clicked, box, &QDialog::reject);
        row->addWidget(cancel);
    }
    auto* ok = new QPushButton(GetLanguageHelper()->TranslateText(QT_TRANSLATE_NOOP("BaseUI", "OK")), box);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, box, &QDialog::accept);
    row->addWidget(ok);
    layout->addLayout(row);
    // Centred over the main window: 800 by 480 with a box of 420 by 220 gives the offset 190, 130.
    if (QWidget* p = boxParent())
        box->move(p->mapToGlobal(QPoint((p->width() - box->width()) / 2, (p->height() - box->height()) / 2)));
    return box;
}
}

QPixmap MsgBox_RenderBox(const MsgBoxRequest& request)
{
    QLineEdit* edit = nullptr;
    const bool password = request.type < 0;
    QDialog* box = makeBox(request.text, password || request.type == POPUPBOX_TYPE_QUESTION, password ? &edit : nullptr);
    // The box is never shown, so its style and layout are applied by hand before it is drawn.
    box->ensurePolished();
    if (box->layout())
        box->layout()->activate();
    const QPixmap px = box->grab();
    delete box;
    return px;
}

void MsgBox_SetResponder(MsgBoxResponder r)
{
    responder() = std::move(r);
}

int MsgBox_GetPopupBoxCount()
{
    return s_openBoxes;
}

int MsgBox_PopupMessageBox(const QString& text, POPUPBOX_TYPE type, int timeoutMs,
                           const QString&, const QString&, const QString&)
{
    OpenBox open;
    app_log(50, 6, "MsgBox type %d: %s", static_cast<int>(type), text.toUtf8().constData());
    if (responder()) {
        MsgBoxRequest req;
        req.text = text;
        req.type = type;
        req.timeoutMs = timeoutMs;
        // Any answer but 1 counts as Cancel.
        return responder()(req, nullptr) == 1 ? 1 : 0;
    }
    QPointer<QDialog> box = makeBox(text, type == POPUPBOX_TYPE_QUESTION, nullptr);
    if (timeoutMs >= 0)
        QTimer::singleShot(timeoutMs, box, [box, type]() {
            // A question that times out is answered Cancel, other boxes OK. The box is also the
            // timer's context, so nothing fires after it is deleted.
            if (box)
                type == POPUPBOX_TYPE_QUESTION ? box->reject() : box->accept();
        });
    const int result = runBox(box) == QDialog::Accepted ? 1 : 0;
    delete box;
    return result;
}

int MsgBox_PopupPasswordBox(const QString& user)
{
    OpenBox open;
    const std::string userName = user.toStdString();
    QString typed;
    int pressed = 0;
    if (responder()) {
        MsgBoxRequest req;
        req.text = GetLanguageHelper()->TranslateText(QT_TRANSLATE_NOOP("BaseUI", "Please enter password"));
        req.type = -1;
        req.user = user;
        pressed = responder()(req, &typed);
    } else {
        QLineEdit* edit = nullptr;
        QPointer<QDialog> box = makeBox(GetLanguageHelper()->TranslateText(QT_TRANSLATE_NOOP("BaseUI", "Please enter password"))
                                            + QStringLiteral(" (") + user + QStringLiteral(")"),
                                        true, &edit);
        edit->setFocus();
        pressed = runBox(box) == QDialog::Accepted ? 1 : 0;
        // The field is a child of the box, so it can be read only while the box exists and before
        // the delete.
        if (box)
            typed = edit->text();
        delete box;
    }
    if (pressed != 1)
        return 0;
    const bool ok = Setting_CheckUserPassword(userName, typed);
    // Overwrites the password once it has been checked; typed holds only zeros from here on.
    typed.fill(QLatin1Char('\0'));
    app_log(50, 6, "password box for %s: %s", userName.c_str(), ok ? "accepted" : "refused");
    return ok ? 1 : 0;
}
