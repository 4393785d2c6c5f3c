/*
 * Builds the phone's 800 by 480 screen and keeps its title bar and soft keys in step with the
 * dialog on top. DrawSoftkey asks that dialog for its keys and copies each one's action name,
 * title and icon into a button, and its receiver and slot into the m_vecSlot entry of the same
 * index. A tap, or PressSoftkey, ends in onSoftButtonClicked, which calls the bound slot or else
 * hands the button to the top dialog. The two IME methods then retitle the keys whose action is
 * "IME" through hooks set from outside.
 */
#include "MainWnd.h"
#include "ThemePictures.h"

#include "AppLog.h"
#include "BaseDialog.h"
#include "ImageManager.h"
#include "UIManager.h"
#include "WidgetUtility.h"

#include <QApplication>
#include <QMetaMethod>
#include <QPainter>
#include <QPixmapCache>
#include <QPointer>

namespace {
// The title bar: white text over a gradient, painted here rather than by a style sheet, whose
// engine would be made and run at start for this one label.
class TitleBar : public QLabel
{
public:
    explicit TitleBar(QWidget* parent) : QLabel(parent)
    {
        // QLabel draws its text in the palette's WindowText colour, so no style sheet is needed
        // for white.
        QPalette pal = palette();
        pal.setColor(QPalette::WindowText, Qt::white);
        setPalette(pal);
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        {
            // This painter must be gone before QLabel::paintEvent opens its own: a widget takes
            // one painter at a time. The inner block ends it.
            QPainter p(this);
            QLinearGradient g(0, 0, 0, 1);
            // Coordinates are fractions of the filled rectangle, so (0,0) to (0,1) runs from top
            // to bottom at any height.
            g.setCoordinateMode(QGradient::ObjectBoundingMode);
            g.setColorAt(0, QColor(0x3b, 0x5f, 0x8c));
            g.setColorAt(1, QColor(0x1c, 0x32, 0x50));
            p.fillRect(rect(), g);
        }
        QLabel::paintEvent(e);
    }
};
}

qSoftButton::qSoftButton(QWidget* parent) : QPushButton(parent)
{
    // A tap must not take the focus from the field being edited: DrawSoftkey looks at the focused
    // widget to name the input method.
    setFocusPolicy(Qt::NoFocus);
}

void qSoftButton::SetTitle(const QString& title)
{
    setText(title);
}

void qSoftButton::SetIconPicture(const QPixmap& picture)
{
    // A null picture counts as key 0. A fresh button holds 0 for both keys, and an empty icon's
    // key is 0 too, so clearing an unused key costs no repaint.
    const qint64 key = picture.isNull() ? 0 : picture.cacheKey();
    // Both keys must match: the second one notices an icon set through setIcon() directly, which
    // leaves m_nPictureKey unchanged.
    if (key == m_nPictureKey && icon().cacheKey() == m_nIconKey)
        return;
    setIcon(picture.isNull() ? QIcon() : QIcon(picture));
    m_nPictureKey = key;
    m_nIconKey = icon().cacheKey();
}

void qSoftButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QPixmap bg = GetThemeManager()->GetPixmap(isDown() ? ThemePicture::SOFTKEY_PRESS : ThemePicture::SOFTKEY_BG);
    // Without the theme's picture the key is still drawn, as a plain fill that is lighter while
    // held.
    if (!bg.isNull())
        p.drawPixmap(rect(), bg);
    else
        p.fillRect(rect(), isDown() ? QColor(70, 110, 160) : QColor(40, 60, 90));
    QRect textRect = rect().adjusted(4, 0, -4, 0);
    if (!icon().isNull()) {
        const QPixmap px = icon().pixmap(QSize(32, 32));
        p.drawPixmap(8, (height() - 32) / 2, px);
        // The icon covers x from 8 to 40; the text starts 4 pixels after it.
        textRect.setLeft(44);
    }
    p.setPen(isEnabled() ? Qt::white : Qt::gray);
    p.setFont(qWidgetUtility::PhoneFont(font(), qWidgetUtility::TextSize::Title));
    p.drawText(textRect, Qt::AlignCenter, text());
}

QRect CMainWnd::PopupArea() const
{
    return QRect(mapToGlobal(QPoint(0, 0)), QSize(width(), height() - kSoftkeyHeight));
}

CMainWnd::CMainWnd(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MainWnd"));
    setFixedSize(800, 480);
    setWindowTitle(QStringLiteral("phone"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(18, 28, 42));
    setPalette(pal);
    setAutoFillBackground(true);

    m_pTitle = new TitleBar(this);
    m_pTitle->setObjectName(QStringLiteral("TitleBar"));
    m_pTitle->setGeometry(0, 0, 800, kTitleHeight);
    m_pTitle->setAlignment(Qt::AlignCenter);
    m_pTitle->setFont(qWidgetUtility::PhoneFont(m_pTitle->font(), qWidgetUtility::TextSize::Title));
    // The dialogs hand over their titles translated; a contact's name is no key to look up.
    m_pTitle->setProperty(HOST_DATA_TEXT_PROPERTY, true);

    m_pArea = new QWidget(this);
    m_pArea->setObjectName(QStringLiteral("DialogArea"));
    // The dialogs get what the two bars leave: 480 - 43 - 58 = 379 pixels of height.
    m_pArea->setGeometry(0, kTitleHeight, 800, 480 - kTitleHeight - kSoftkeyHeight);

    m_pSoftkeyBar = new QWidget(this);
    m_pSoftkeyBar->setObjectName(QStringLiteral("SoftkeyBar"));
    // Each soft key's title stands over its physical key, in every language.
    m_pSoftkeyBar->setLayoutDirection(Qt::LeftToRight);
    m_pSoftkeyBar->setGeometry(0, 480 - kSoftkeyHeight, 800, kSoftkeyHeight);
    for (int i = 0; i < 4; ++i) {
        auto* b = new qSoftButton(m_pSoftkeyBar);
        b->m_iIndex = i;
        b->setObjectName(QStringLiteral("Softkey%1").arg(i));
        b->setGeometry(i * 200, 0, 200, kSoftkeyHeight);
        connect(b, &QPushButton::clicked, this, [this, b]() { onSoftButtonClicked(b); });
        m_arrButton[i] = b;
    }
    // One entry per button. DrawSoftkey and the click handler index it without a check, so it
    // keeps this size.
    m_vecSlot.resize(4);
}

qSoftButton* CMainWnd::SoftButton(int index) const
{
    return index >= 0 && index < 4 ? m_arrButton[index] : nullptr;
}

bool CMainWnd::PressSoftkey(int index)
{
    qSoftButton* b = SoftButton(index);
    // isVisible() is also false while the whole bar is hidden, so a dialog that shows no soft keys
    // cannot be driven through them.
    if (!b || !b->isVisible() || !b->isEnabled() || b->m_strButtonName.isEmpty())
        return false;
    b->click();
    return true;
}

bool CMainWnd::event(QEvent* event)
{
    // The base class goes first because it passes the language change on to the child widgets; the
    // refresh below then reads texts already changed.
    const bool done = QWidget::event(event);
    if (event->type() == QEvent::LanguageChange)
        if (CBaseDialog* top = UIManager_GetTopWindow())
            UIManager_UpdateWnd(top);
    return done;
}

void CMainWnd::SetTitle(const QString& title, CBaseDialog* pDialog)
{
    // The title is kept on the dialog even while another one is on top; only the top dialog, or a
    // call without a dialog, changes the bar.
    if (pDialog)
        pDialog->setProperty("host_title", title);
    if (!pDialog || pDialog == UIManager_GetTopWindow()) {
        m_strTitle = title;
        m_pTitle->setText(m_pTitle->fontMetrics().elidedText(title, Qt::ElideRight, m_pTitle->width() - 24));
    }
}

void CMainWnd::DrawSoftkey(CBaseDialog* pDialog)
{
    CBaseDialog* top = UIManager_GetTopWindow();
    // A null dialog means whichever is on top. With none on top, such a call hides the bar and
    // empties all four keys.
    if (pDialog && pDialog != top)
        return;
    std::vector<CSoftKeyBarData> keys;
    const bool show = top && top->IsShowSoftkey();
    if (top)
        top->GetSoftkey(keys);
    m_pSoftkeyBar->setVisible(show);
    // Keys past the fourth are ignored, and buttons without a key are emptied: with two keys,
    // buttons 2 and 3 lose name, title, icon and slot.
    for (int i = 0; i < 4; ++i) {
        qSoftButton* b = m_arrButton[i];
        if (i < static_cast<int>(keys.size())) {
            const CSoftKeyBarData& k = keys[static_cast<size_t>(i)];
            b->m_strButtonName = QString::fromStdString(k.m_strSoftkeyAction);
            b->SetTitle(k.m_strSoftkeyTitle);
            QPixmap icon = k.m_strIconPath.isEmpty() ? QPixmap() : GetThemeManager()->GetPixmap(k.m_strIconPath);
            // "Next" points the way the screen reads: to the left in a right-to-left language.
            if (!icon.isNull() && QApplication::layoutDirection() == Qt::RightToLeft &&
                k.m_strIconPath == QLatin1String(ThemePicture::SOFTKEY_ZERO_NEXT)) {
                // The mirrored picture is cached under the original's key, so while it stays
                // cached each redraw gets the same pixmap and SetIconPicture can skip the repaint.
                const QString key = QStringLiteral("softkey-rtl:%1").arg(icon.cacheKey());
                QPixmap turned;
                if (!QPixmapCache::find(key, &turned)) {
                    turned = icon.transformed(QTransform::fromScale(-1, 1));
                    QPixmapCache::insert(key, turned);
                }
                icon = turned;
            }
            b->SetIconPicture(icon);
            m_vecSlot[static_cast<size_t>(i)] = {k.m_pReceiver, k.m_strSlotName};
        } else {
            b->m_strButtonName.clear();
            b->SetTitle(QString());
            b->SetIconPicture(QPixmap());
            m_vecSlot[static_cast<size_t>(i)] = {nullptr, std::string()};
        }
        // The action name decides, not the title: a key with a title but no name is shown
        // disabled.
        b->setEnabled(!b->m_strButtonName.isEmpty());
    }
    // An IME key names the input method of the field with the focus, however the keys came to be
    // drawn again (a dialog coming back on top draws them without asking).
    QWidget* focus = QApplication::focusWidget();
    if (top && focus && isChildOf(focus, top))
        DisplayIMESoftkey(focus);
}

// Either hook may be empty; the IME keys then keep the title that the dialog gave them.
void CMainWnd::SetImeHooks(ImeNameFunc currentName, ImeNameFunc switchToNext)
{
    m_fnImeName = std::move(currentName);
    m_fnImeNext = std::move(switchToNext);
}

void CMainWnd::DisplayIMESoftkey(QWidget* focus)
{
    const QString name = m_fnImeName ? m_fnImeName(focus) : QString();
    for (qSoftButton* b : m_arrButton)
        if (b->m_strButtonName == QLatin1String("IME") && !name.isEmpty())
            b->SetTitle(name);
}

// Calls the switching hook once, whether or not an IME key is shown, and then shows the name it
// returns. An empty name leaves the titles alone.
void CMainWnd::SwitchNextIMEName(QWidget* focus)
{
    const QString name = m_fnImeNext ? m_fnImeNext(focus) : QString();
    for (qSoftButton* b : m_arrButton)
        if (b->m_strButtonName == QLatin1String("IME") && !name.isEmpty())
            b->SetTitle(name);
}

void CMainWnd::onSoftButtonClicked(qSoftButton* button)
{
    QPointer<CBaseDialog> top = UIManager_GetTopWindow();
    // Without a top dialog nothing runs, not even a slot bound to the key.
    if (!top || button->m_strButtonName.isEmpty())
        return;
    HOST_LOG(Menu, Debug, "soft key %d: %s", button->m_iIndex, button->m_strButtonName.toUtf8().constData());
    const auto& slot = m_vecSlot[static_cast<size_t>(button->m_iIndex)];
    if (slot.first && !slot.second.empty()) {
        // A key bound to a slot of its own: "name()" or "name(qSoftButton*)".
        QByteArray sig = QMetaObject::normalizedSignature(slot.second.c_str());
        // Qt's SLOT() and SIGNAL() macros put a '1' or '2' before the signature, which
        // indexOfMethod() does not accept: "1onSave()" is looked up as "onSave()".
        if (sig.startsWith('1') || sig.startsWith('2'))
            sig.remove(0, 1);
        const QMetaObject* mo = slot.first->metaObject();
        const int idx = mo->indexOfMethod(sig.constData());
        if (idx >= 0) {
            const QMetaMethod m = mo->method(idx);
            // The direct call finishes before invoke() returns. A slot that redraws the keys
            // overwrites this m_vecSlot entry, so nothing reads it after the call.
            if (m.parameterCount() == 0)
                m.invoke(slot.first, Qt::DirectConnection);
            else
                m.invoke(slot.first, Qt::DirectConnection, Q_ARG(qSoftButton*, button));
            return;
        }
        HOST_LOG(Menu, Warning, "soft key slot %s not found", slot.second.c_str());
    }
    // Reached by keys without a slot of their own, and by those whose slot name the receiver does
    // not have.
    top->OnSoftKeyAction(button);
}

namespace {
// The guarded pointer turns null when the window is deleted, so the next GetMainWndInstance()
// makes a new one instead of returning a dangling pointer.
QPointer<CMainWnd>& mainWnd()
{
    static QPointer<CMainWnd> s_wnd;
    return s_wnd;
}
}

CMainWnd* GetMainWndInstance()
{
    QPointer<CMainWnd>& wnd = mainWnd();
    // Widgets need a QApplication. Before it exists, or in a program with only a QCoreApplication,
    // the result is null and callers have to expect that.
    if (!wnd && qobject_cast<QApplication*>(QCoreApplication::instance()))
        wnd = new CMainWnd();
    return wnd;
}

CMainWnd* PeekMainWndInstance()
{
    return mainWnd();
}
