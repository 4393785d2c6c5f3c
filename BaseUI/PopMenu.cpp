/*
 * Builds a pop-up menu whose window takes the outline of a background picture, and turns taps and
 * keys into a choice or a cancel. Actions are known by string names: a map finds them and a vector
 * keeps the order they were added in, so both must change together. A tap, Return or the OK soft
 * key leads to OnOkTriggered, which hides the menu and then triggers the active action, whose name
 * goes out through ActionTrigger. A flag set on show tells a hide that is a cancel from one the
 * menu has already accounted for.
 */
#include "BaseUI/PopMenu.h"
#include "ThemePictures.h"

#include "AppLog.h"
#include "ImageManager.h"
#include "LanguageHelper.h"

#include <QActionEvent>
#include <QBitmap>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {
const char* const kOptionBackground = ThemePicture::OPTION_BACKGROUND;
constexpr int kMenuWidth = 240;
constexpr int kRowHeight = 36;
}

namespace {
// Row t of n taken from a picture of pn rows: the first half from the picture's top, the second
// from its bottom; what the picture lacks in the middle repeats its middle row.
int shapeSource(int t, int n, int pn)
{
    // With n = 100 and pn = 10, rows 0 to 4 take picture rows 0 to 4, rows 5 to 95 repeat row 5,
    // and rows 96 to 99 take 6 to 9. With n = 4 the rows taken are 0, 1, 8 and 9: the middle is
    // dropped.
    const int half = pn / 2;
    const int src = t < (n + 1) / 2 ? qMin(t, half) : qMax(pn - (n - t), half);
    return qBound(0, src, pn - 1);
}
}

// Row and column are picked independently, so the picture's corners keep their own pixel size at a
// larger menu size, where plain scaling would stretch them. A null result tells UpdateMask to
// clear the mask.
QBitmap PopMenu_ShapeMask(const QImage& picture, const QSize& size)
{
    if (picture.isNull() || size.isEmpty())
        return QBitmap();
    // The loops read and write whole QRgb values, which needs 32 bits per pixel whatever format
    // the picture came in.
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    QImage shape(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        const QRgb* in =
            reinterpret_cast<const QRgb*>(source.constScanLine(shapeSource(y, size.height(), source.height())));
        QRgb* out = reinterpret_cast<QRgb*>(shape.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            out[x] = in[shapeSource(x, size.width(), source.width())];
    }
    return QBitmap::fromImage(shape.createAlphaMask());
}

CPopMenu::CPopMenu(QWidget* parent) : QMenu(parent)
{
    setAutoFillBackground(true);
    // The menu takes the outline of its background picture, fitted to its size as it changes.
    UpdateMask();
}

void CPopMenu::UpdateMask()
{
    const QPixmap bg = GetImageManager()->GetPixmap(kOptionBackground);
    // With no visible action sizeHint is empty too (240 x 0), and the mask is then cleared.
    const QSize shown = size().isEmpty() ? sizeHint() : size();
    const QBitmap mask = PopMenu_ShapeMask(bg.toImage(), shown);
    if (mask.isNull())
        clearMask();
    else
        setMask(mask);
}

void CPopMenu::resizeEvent(QResizeEvent* event)
{
    QMenu::resizeEvent(event);
    UpdateMask();
}

void CPopMenu::actionEvent(QActionEvent* event)
{
    QMenu::actionEvent(event);
    // A hidden or shown action changes the size: the menu and its outline follow.
    if (isVisible())
        adjustSize();
    // Needed after adjustSize as well: a hidden menu skips it, and an unchanged size brings no
    // resize event.
    UpdateMask();
}

CPopMenu::~CPopMenu() = default;

bool CPopMenu::AddAction(const QString& strText, const QString& strAction)
{
    if (strAction.isEmpty() || m_mapActions.contains(strAction)) {
        HOST_LOG(Menu, Warning, "Action(%s) already exist\n", strAction.toUtf8().constData());
        return false;
    }
    QAction* action = addAction(strText, strAction);
    if (!action)
        return false;
    m_mapActions.insert(strAction, action);
    // The first action of an empty menu is its default.
    if (m_mapActions.size() == 1)
        setDefaultAction(action);
    return true;
}

QAction* CPopMenu::addAction(const QString& strText, const QString& strAction)
{
    auto* action = new QAction(GetLanguageHelper()->TranslateText(strText), this);
    // Qualified because this class's own addAction hides the inherited ones.
    QWidget::addAction(action);
    // OnActionTriggered reads the name back from here.
    action->setData(strAction);
    connect(action, SIGNAL(triggered()), this, SLOT(OnActionTriggered()));
    m_vecActionNames.append(strAction);
    return action;
}

bool CPopMenu::RemoveAction(const QString& strAction)
{
    if (strAction.isEmpty() || !m_mapActions.contains(strAction)) {
        HOST_LOG(Menu, Warning, "Action(%s) no exist\n", strAction.toUtf8().constData());
        return false;
    }
    // The name and the map entry go before removeAction, whose action event may resize a visible
    // menu by sizeHint, and that counts the names.
    const int pos = m_vecActionNames.indexOf(strAction);
    if (pos >= 0)
        m_vecActionNames.remove(pos);
    QAction* action = m_mapActions.take(strAction);
    if (action) {
        removeAction(action);
        // Deleted later, since a receiver of ActionTrigger may remove the very action that is
        // still emitting.
        action->deleteLater();
    }
    return true;
}

bool CPopMenu::ClearActions()
{
    // Ends because each pass takes one key out; an empty key, which RemoveAction refuses, is not
    // let in by AddAction.
    while (!m_mapActions.isEmpty())
        RemoveAction(m_mapActions.firstKey());
    return true;
}

bool CPopMenu::SetActionVisible(const QString& strAction, bool bVisible)
{
    QAction* action = strAction.isEmpty() ? nullptr : m_mapActions.value(strAction, nullptr);
    if (!action) {
        HOST_LOG(Menu, Warning, "Action(%s) no exist\n", strAction.toUtf8().constData());
        return false;
    }
    // A change comes back through actionEvent, which refits the size and the mask.
    action->setVisible(bVisible);
    return true;
}

void CPopMenu::SetFocusAction(const QString& strAction)
{
    QAction* action = m_mapActions.value(strAction, nullptr);
    if (action)
        setActiveAction(action);
}

void CPopMenu::FocusFirstAction()
{
    if (!m_vecActionNames.isEmpty())
        SetFocusAction(m_vecActionNames.first());
}

bool CPopMenu::Connect(QObject* pReceiver, const char* pszMember)
{
    if (!pReceiver || !pszMember)
        return false;
    return connect(this, SIGNAL(ActionTrigger(const QString&)), pReceiver, pszMember);
}

void CPopMenu::GetSoftKeyData(std::vector<CSoftKeyBarData>& vecSoftKey)
{
    vecSoftKey.clear();
    CSoftKeyBarData key;
    key.InitData();
    key.m_strSoftkeyAction.clear();
    key.m_strSoftkeyTitle.clear();
    key.m_strSlotName.clear();
    key.m_pReceiver = nullptr;
    // Keys 1 and 2 stay blank, without a receiver.
    vecSoftKey.assign(4, key);

    vecSoftKey[0].m_strSoftkeyAction = "Cancel";
    vecSoftKey[0].m_strSoftkeyTitle = GetLanguageHelper()->TranslateText(QT_TRANSLATE_NOOP("BaseUI", "Cancel"));
    vecSoftKey[0].m_strSlotName = SLOT(OnCancelTriggered());
    vecSoftKey[0].m_pReceiver = this;

    vecSoftKey[3].m_strSoftkeyAction = "OK";
    vecSoftKey[3].m_strSoftkeyTitle = GetLanguageHelper()->TranslateText(QT_TRANSLATE_NOOP("BaseUI", "OK"));
    vecSoftKey[3].m_strSlotName = SLOT(OnOkTriggered());
    vecSoftKey[3].m_pReceiver = this;
}

QSize CPopMenu::sizeHint() const
{
    // The rows QMenu lays out: a hidden action has none.
    int rows = 0;
    for (const QString& name : m_vecActionNames) {
        const QAction* action = m_mapActions.value(name, nullptr);
        if (action && action->isVisible())
            ++rows;
    }
    // Five actions with one hidden give 240 x 144.
    return QSize(kMenuWidth, kRowHeight * rows);
}

void CPopMenu::keyPressEvent(QKeyEvent* event)
{
    // Enter (the keypad's) is OK as Return is: one action, no cancel.
    if (event && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        OnOkTriggered();
        event->accept();
        return;
    }
    QMenu::keyPressEvent(event);
}

void CPopMenu::showEvent(QShowEvent* event)
{
    // Armed on each show: a hide that neither OnOkTriggered nor OnCancelTriggered began is then
    // reported as a cancel by hideEvent.
    m_bCancelOnHide = true;
    QMenu::showEvent(event);
}

void CPopMenu::hideEvent(QHideEvent* event)
{
    QMenu::hideEvent(event);
    if (m_bCancelOnHide)
        OnCancelTriggered();
}

void CPopMenu::mousePressEvent(QMouseEvent* event)
{
    // Remembered for the release: one whose press began outside the menu is left to QMenu.
    m_bPressedInside = event && rect().contains(event->pos());
    QMenu::mousePressEvent(event);
}

void CPopMenu::mouseReleaseEvent(QMouseEvent* event)
{
    // A tap on an action is a choice, like OK: QMenu would hide first (a cancel) and trigger after.
    const bool pressed = m_bPressedInside;
    m_bPressedInside = false;
    if (event && pressed && event->button() == Qt::LeftButton && rect().contains(event->pos())) {
        QAction* action = actionAt(event->pos());
        if (action && action->isEnabled() && action->isVisible() && !action->isSeparator() && !action->menu()) {
            // OnOkTriggered works on the active action, so the tapped one must be made active
            // first.
            setActiveAction(action);
            OnOkTriggered();
            event->accept();
            return;
        }
    }
    QMenu::mouseReleaseEvent(event);
}

void CPopMenu::OnOkTriggered()
{
    // Fetched before the hide, because QMenu drops its active action when it hides. With none
    // active the menu stays open.
    QAction* action = activeAction();
    if (!action)
        return;
    // Must precede the hide, or hideEvent would report a cancel for a choice.
    m_bCancelOnHide = false;
    setVisible(false);
    emit MenuHide();
    // Comes last, so receivers hear MenuHide before ActionTrigger.
    action->activate(QAction::Trigger);
}

void CPopMenu::OnActionTriggered()
{
    // Null when the slot is called directly and not by a signal; nothing is emitted then.
    auto* action = qobject_cast<QAction*>(sender());
    if (action)
        emit ActionTrigger(action->data().toString());
}

void CPopMenu::OnCancelTriggered()
{
    // Cleared first, so that the hide below does not report the same cancel a second time.
    m_bCancelOnHide = false;
    setVisible(false);
    emit CanceleTriggered();
}
