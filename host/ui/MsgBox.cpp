#include "MsgBox.h"

#include "AppLog.h"
#include "LanguageHelper.h"
#include "MainWnd.h"
#include "SettingService.h"
#include "WidgetUtility.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {
int s_openBoxes = 0;

// The settings service asks its questions (the reboot) through the question box: it stands below
// the window system and so cannot call it itself. Set as the library loads, before any question.
struct SettingConfirmationByBox {
    SettingConfirmationByBox()
    {
        Setting_SetConfirmation(
            [](const QString& question) { return MsgBox_PopupMessageBox(question, POPUPBOX_TYPE_QUESTION, -1) == 1; });
    }
} s_settingConfirmationByBox;

MsgBoxResponder& responder()
{
    static MsgBoxResponder r;
    return r;
}

struct OpenBox {
    OpenBox() { ++s_openBoxes; }
    ~OpenBox() { --s_openBoxes; }
};

QWidget* boxParent()
{
    return GetMainWndInstance();
}

// The screen under a box, dimmed while the box is up: nothing under it (a chosen icon, the soft
// keys) looks as if it still took the keys.
class CBoxMask : public QWidget
{
public:
    explicit CBoxMask(QWidget* screen) : QWidget(screen)
    {
        setObjectName(QStringLiteral("MsgBoxMask"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(screen->rect());
        raise();
        show();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(0, 0, 0, 122));
    }
};

// Runs a box; once it is closed the screen under it has the keys again, on the widget that had them.
int runBox(QDialog* box)
{
    QPointer<QWidget> before = QApplication::focusWidget();
    CMainWnd* wnd = GetMainWndInstance();
    // Guarded: it goes with the main window should that go while the box is up.
    QPointer<CBoxMask> mask = wnd && wnd->isVisible() ? new CBoxMask(wnd) : nullptr;
    const int code = box->exec();
    delete mask.data();
    if (wnd && wnd->isVisible())
        wnd->activateWindow();
    if (before && before->isVisible())
        before->setFocus(Qt::OtherFocusReason);
    return code;
}

// The boxes of the popup box family: a light rounded panel, the text, a divider, and flat
// buttons side by side with the default one in the selection blue.
class CMsgBoxDialog : public QDialog
{
public:
    explicit CMsgBoxDialog(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    {
        // Only the rounded panel is drawn: nothing square shows at its corners.
        setAttribute(Qt::WA_TranslucentBackground);
    }

    int m_nDivider = 0; // y of the line above the buttons

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF panel = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        QPainterPath outline;
        outline.addRoundedRect(panel, 8, 8);
        p.fillPath(outline, QColor(0xf4, 0xf6, 0xfa));
        p.save();
        p.setClipPath(outline);
        QLinearGradient strip(0, m_nDivider, 0, height());
        strip.setColorAt(0, QColor(0xf4, 0xf6, 0xfa));
        strip.setColorAt(1, QColor(0xdd, 0xe4, 0xee));
        p.fillRect(QRect(0, m_nDivider, width(), height() - m_nDivider), strip);
        p.restore();
        p.setPen(QPen(QColor(0x9a, 0xa5, 0xb4), 1));
        p.drawLine(QPointF(0, m_nDivider + 0.5), QPointF(width(), m_nDivider + 0.5));
        p.setPen(QPen(QColor(0x7f, 0x93, 0xad), 1));
        p.setBrush(Qt::NoBrush);
        p.drawPath(outline);
    }
};

QDialog* makeBox(const QString& text, bool withCancel, QLineEdit** pswEdit)
{
    auto* box = new CMsgBoxDialog(boxParent());
    box->setObjectName(QStringLiteral("MsgBox"));
    box->setModal(true);
    box->setAttribute(Qt::WA_DeleteOnClose, false);
    const int buttonHeight = 52;
    box->setFixedSize(420, pswEdit ? 230 : 210);
    box->m_nDivider = box->height() - buttonHeight;
    const QColor blue = qWidgetUtility::kSelection;
    // Right to left the button row reads from the right: the first button stands at the right,
    // its divider and rounded corner on the other side (style sheets do not mirror themselves).
    const bool rtl = GetLanguageHelper()->IsRightToLeft();
    if (rtl)
        box->setLayoutDirection(Qt::RightToLeft);
    const QString start = rtl ? QStringLiteral("right") : QStringLiteral("left");
    const QString end = rtl ? QStringLiteral("left") : QStringLiteral("right");
    box->setStyleSheet(
        QStringLiteral(
            "QLabel{color:black;}"
            "QPushButton{background:transparent;color:black;border:none;border-%3:1px solid #9aa5b4;}"
            "QPushButton#first{border-%3:none;border-bottom-%3-radius:7px;}"
            "QPushButton#last{border-bottom-%4-radius:7px;}"
            "QPushButton#only{border-%3:none;border-bottom-left-radius:7px;border-bottom-right-radius:7px;}"
            "QPushButton:default{background:%1;color:white;}"
            "QPushButton:pressed{background:%2;color:white;}")
            .arg(blue.name(), blue.lighter(130).name(), start, end));
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 16, 0, 0);
    layout->setSpacing(0);
    auto* label = new QLabel(text, box);
    label->setFont(qWidgetUtility::PhoneFont(label->font(), qWidgetUtility::TextSize::FirstLine));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    label->setContentsMargins(16, 0, 16, 0);
    layout->addWidget(label, 1);
    if (pswEdit) {
        // The field clear of the text and of the buttons.
        *pswEdit = new QLineEdit(box);
        (*pswEdit)->setEchoMode(QLineEdit::Password);
        auto* field = new QHBoxLayout();
        field->setContentsMargins(24, 0, 24, 14);
        field->addWidget(*pswEdit);
        layout->addLayout(field);
    }
    auto* row = new QHBoxLayout();
    row->setContentsMargins(1, 1, 1, 1);
    row->setSpacing(0);
    const QFont buttonFont = qWidgetUtility::PhoneFont(box->font(), qWidgetUtility::TextSize::FirstLine);
    auto addButton = [&](const char* key) {
        auto* button = new QPushButton(GetLanguageHelper()->TranslateText(key), box);
        button->setFont(buttonFont);
        button->setFixedHeight(buttonHeight - 2);
        button->setAutoDefault(false);
        row->addWidget(button, 1);
        return button;
    };
    if (withCancel) {
        QPushButton* cancel = addButton(QT_TRANSLATE_NOOP("BaseUI", "Cancel"));
        QObject::connect(cancel, &QPushButton::clicked, box, &QDialog::reject);
    }
    QPushButton* ok = addButton(QT_TRANSLATE_NOOP("BaseUI", "OK"));
    ok->setDefault(true);
    // The outer buttons follow the panel's rounded corners.
    row->itemAt(0)->widget()->setObjectName(QStringLiteral("first"));
    ok->setObjectName(withCancel ? QStringLiteral("last") : QStringLiteral("only"));
    QObject::connect(ok, &QPushButton::clicked, box, &QDialog::accept);
    layout->addLayout(row);
    if (QWidget* p = boxParent())
        box->move(p->mapToGlobal(QPoint((p->width() - box->width()) / 2, (p->height() - box->height()) / 2)));
    return box;
}
}

QPixmap MsgBox_RenderBox(const MsgBoxRequest& request)
{
    QLineEdit* edit = nullptr;
    const bool password = request.type < 0;
    QDialog* box =
        makeBox(request.text, password || request.type == POPUPBOX_TYPE_QUESTION, password ? &edit : nullptr);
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

int MsgBox_PopupMessageBox(const QString& text, POPUPBOX_TYPE type, int timeoutMs, const QString&, const QString&,
                           const QString&)
{
    OpenBox open;
    HOST_LOG(Menu, Info, "MsgBox type %d: %s", static_cast<int>(type), text.toUtf8().constData());
    if (responder()) {
        MsgBoxRequest req;
        req.text = text;
        req.type = type;
        req.timeoutMs = timeoutMs;
        return responder()(req, nullptr) == 1 ? 1 : 0;
    }
    QPointer<QDialog> box = makeBox(text, type == POPUPBOX_TYPE_QUESTION, nullptr);
    if (timeoutMs >= 0)
        QTimer::singleShot(timeoutMs, box, [box, type]() {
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
        QPointer<QDialog> box =
            makeBox(GetLanguageHelper()->TranslateText(QT_TRANSLATE_NOOP("BaseUI", "Please enter password")) +
                        QStringLiteral(" (") + user + QStringLiteral(")"),
                    true, &edit);
        edit->setFocus();
        pressed = runBox(box) == QDialog::Accepted ? 1 : 0;
        if (box)
            typed = edit->text();
        delete box;
    }
    if (pressed != 1)
        return 0;
    const bool ok = Setting_CheckUserPassword(userName, typed);
    typed.fill(QLatin1Char('\0'));
    HOST_LOG(Menu, Info, "password box for %s: %s", userName.c_str(), ok ? "accepted" : "refused");
    return ok ? 1 : 0;
}
