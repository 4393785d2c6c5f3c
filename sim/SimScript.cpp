#include "sim/SimScript.h"

#include "sim/Gallery.h"
#include "sim/SimKeys.h"
#include "sim/SimShell.h"
#include "sim/apps/SimDirectory.h"
#include "sim/apps/SimSettingPage.h"

#include "BaseUI/DlgMenu.h"
#include "BaseUI/FrameList.h"
#include "host/AppLog.h"
#include "host/BaseDialog.h"
#include "host/ContactDirectory.h"
#include "host/LanguageHelper.h"
#include "host/MainWnd.h"
#include "host/MsgBox.h"
#include "host/UIManager.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QPainter>
#include <QQueue>
#include <QTimer>
#include <cstdio>

namespace {
struct BoxAnswer {
    int result;
    QString password;
};
SimScript*& runningScript()
{
    static SimScript* s = nullptr;
    return s;
}

QStringList& boxTexts()
{
    static QStringList s;
    return s;
}

QQueue<BoxAnswer>& answers()
{
    static QQueue<BoxAnswer> q;
    return q;
}

// The rows on the page of the frame list that holds the focus, "|" between them, each by its
// accessible name (else its class), the selected one in brackets.
QString focusListRows()
{
    QWidget* f = QApplication::focusWidget();
    if (!f)
        if (CBaseDialog* top = UIManager_GetTopWindow())
            f = top->focusWidget();
    CFrameList* list = nullptr;
    for (QWidget* w = f; w && !list; w = w->parentWidget())
        list = qobject_cast<CFrameList*>(w);
    if (!list)
        return QStringLiteral("(no list has the focus)");
    QStringList rows;
    const QList<CListItem*> items = list->GetListItem();
    for (int i = 0; i < items.size(); ++i) {
        QString text = items.at(i)->accessibleName();
        if (text.isEmpty())
            text = QString::fromLatin1(items.at(i)->metaObject()->className());
        rows << (i == list->GetSelectIndex() ? QStringLiteral("[%1]").arg(text) : text);
    }
    return rows.join(QLatin1Char('|'));
}

void sendMouse(QEvent::Type type, const QPoint& screenPos)
{
    CMainWnd* wnd = GetMainWndInstance();
    QWidget* target = wnd->childAt(screenPos);
    if (!target)
        target = wnd;
    const QPointF local = target->mapFrom(wnd, screenPos);
    QMouseEvent ev(type, local, QPointF(screenPos), QPointF(wnd->mapToGlobal(screenPos)),
                   Qt::LeftButton, type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                   Qt::NoModifier);
    QApplication::sendEvent(target, &ev);
}
}

void Sim_QueueBoxAnswer(int result, const QString& password)
{
    answers().enqueue(BoxAnswer{result, password});
}

void Sim_InstallScriptedBoxes()
{
    MsgBox_SetResponder([](const MsgBoxRequest& req, QString* password) {
        boxTexts() << req.text;
        if (runningScript())
            runningScript()->ScreenshotWithBox(MsgBox_RenderBox(req));
        if (answers().isEmpty()) {
            // Nobody answers: a note is taken as read, a question or password box as cancelled.
            app_log(50, 6, "phone-sim: unanswered box \"%s\"", req.text.toUtf8().constData());
            return req.type == POPUPBOX_TYPE_NOTE || req.type == POPUPBOX_TYPE_ERROR ? 1 : 0;
        }
        const BoxAnswer a = answers().dequeue();
        if (password)
            *password = a.password;
        return a.result;
    });
}

SimScript::SimScript(const QStringList& lines, const QString& screenshotDir, QObject* parent)
    : QObject(parent), m_lines(lines), m_strShotDir(screenshotDir)
{
    if (!m_strShotDir.isEmpty())
        QDir().mkpath(m_strShotDir);
}

QStringList SimScript::BuiltInTour()
{
    QStringList tour{
        QStringLiteral("# The main menu: two grid pages, a nested level, the password guard, touch and back."),
        QStringLiteral("menu OpenMenu(menu_list.xml)"),
        QStringLiteral("expect title Main Menu"),
        QStringLiteral("shot main-menu"),
        QStringLiteral("key right"),
        QStringLiteral("key right 2"),
        QStringLiteral("shot directory-selected"),
        QStringLiteral("key ok"),
        QStringLiteral("expect title Directory"),
        QStringLiteral("shot directory-level"),
        QStringLiteral("key back"),
        QStringLiteral("expect title Main Menu"),
        QStringLiteral("shot back-to-main"),
        QStringLiteral("key right 9"),
        QStringLiteral("shot second-page"),
        QStringLiteral("key right"),
        QStringLiteral("answer password wrong"),
        QStringLiteral("key ok"),
        QStringLiteral("expect title Main Menu"),
        QStringLiteral("shot advanced-refused"),
        QStringLiteral("key left 9"),
        QStringLiteral("shot first-page-again"),
        QStringLiteral("tap 500 150"),
        QStringLiteral("expect title Directory"),
        QStringLiteral("shot directory-by-touch"),
        QStringLiteral("key back"),
        QStringLiteral("expect title Main Menu"),
        QStringLiteral("# The typical road: settings, the language entry, Right on the combo box, Save, back."),
        QStringLiteral("tap 300 300"),
        QStringLiteral("expect top CDlgSubMenu"),
        QStringLiteral("expect title Settings"),
        QStringLiteral("shot settings-sub-menu"),
        QStringLiteral("tap 120 65"),
        QStringLiteral("expect title Language"),
        QStringLiteral("shot language-page"),
        QStringLiteral("key right"),
        QStringLiteral("shot language-changed"),
        QStringLiteral("key soft2"),
        QStringLiteral("expect box Erfolgreich gespeichert!"),
        QStringLiteral("wait 300"),
        QStringLiteral("expect top CDlgMenu"),
        QStringLiteral("shot saved-and-back"),
        QStringLiteral("key back"),
        QStringLiteral("expect top none"),
        QStringLiteral("shot menu-closed"),
        QStringLiteral("# Every gallery page in English, German and Hebrew."),
    };
    for (const char* lang : {"English", "Deutsch", "Hebrew"}) {
        tour << QStringLiteral("lang %1").arg(QLatin1String(lang));
        for (const QString& page : Gallery_Names()) {
            tour << QStringLiteral("gallery ") + page << QStringLiteral("wait 300")
                 << QStringLiteral("shot gallery-%1-%2").arg(page, QLatin1String(lang));
            // The rows' second page holds their other forms.
            if (page == QLatin1String("rows"))
                tour << QStringLiteral("tap 770 380") << QStringLiteral("shot gallery-rows-page2-%1").arg(QLatin1String(lang));
        }
    }
    return tour;
}

namespace {
// The screen: the main window and, over it, the popups that are up (an open combo box list, a menu).
QPixmap grabScreen()
{
    CMainWnd* wnd = GetMainWndInstance();
    QPixmap px = wnd->grab();
    QPainter p(&px);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != wnd && w->isVisible() && w->windowType() == Qt::Popup)
            p.drawPixmap(w->geometry().topLeft() - wnd->geometry().topLeft(), w->grab());
    return px;
}
}

void SimScript::ScreenshotWithBox(const QPixmap& box)
{
    if (m_strShotDir.isEmpty() || box.isNull())
        return;
    QPixmap screen = grabScreen();
    QPainter p(&screen);
    p.fillRect(screen.rect(), QColor(0, 0, 0, 122)); // the mask under a modal box
    p.drawPixmap((screen.width() - box.width()) / 2, (screen.height() - box.height()) / 2, box);
    p.end();
    const QString file = QStringLiteral("%1/%2-box.png").arg(m_strShotDir).arg(++m_nShot, 3, 10, QLatin1Char('0'));
    if (!screen.save(file))
        fail(QStringLiteral("cannot write %1").arg(file));
}

void SimScript::Start()
{
    runningScript() = this;
    QTimer::singleShot(0, this, &SimScript::next);
}

void SimScript::fail(const QString& why)
{
    ++m_nFailures;
    std::fprintf(stderr, "phone-sim: line %d: %s\n", m_nLine, why.toUtf8().constData());
}

void SimScript::screenshot(const QString& name)
{
    if (m_strShotDir.isEmpty())
        return;
    const QPixmap px = grabScreen();
    const QString file = QStringLiteral("%1/%2-%3.png").arg(m_strShotDir).arg(++m_nShot, 3, 10, QLatin1Char('0')).arg(name);
    if (!px.save(file))
        fail(QStringLiteral("cannot write %1").arg(file));
}

void SimScript::next()
{
    while (m_nLine < m_lines.size()) {
        const QString line = m_lines.at(m_nLine++).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const int wait = runStep(line);
        if (wait < 0) {
            emit finished(m_nFailures ? 1 : 0);
            return;
        }
        QTimer::singleShot(wait, this, [this, line]() {
            const QString verb = line.section(QLatin1Char(' '), 0, 0);
            if (verb != QLatin1String("shot") && verb != QLatin1String("answer") && verb != QLatin1String("expect")
                && verb != QLatin1String("log") && verb != QLatin1String("contact"))
                screenshot(QStringLiteral("step-%1").arg(verb));
            next();
        });
        return;
    }
    emit finished(m_nFailures ? 1 : 0);
}

int SimScript::runStep(const QString& line)
{
    const QStringList w = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QString verb = w.value(0);
    const QString rest = line.section(QLatin1Char(' '), 1).trimmed();
    if (verb == QLatin1String("key")) {
        QString text;
        const int key = Sim_ParseKeyName(w.value(1), &text);
        const int count = qMax(1, w.value(2, QStringLiteral("1")).toInt());
        if (key == -1) {
            fail(QStringLiteral("unknown key '%1'").arg(w.value(1)));
            return 0;
        }
        for (int i = 0; i < count; ++i) {
            if (key <= -100)
                GetMainWndInstance()->PressSoftkey(-key - 100);
            else
                Sim_SendPhoneKey(key, text);
            QApplication::processEvents();
        }
        return 50;
    }
    if (verb == QLatin1String("text")) {
        for (const QChar c : rest) {
            QString text;
            const int key = Sim_ParseKeyName(QString(c), &text);
            if (key >= 0)
                Sim_SendPhoneKey(key, text);
            QApplication::processEvents();
        }
        return 50;
    }
    if (verb == QLatin1String("tap") || verb == QLatin1String("longpress")) {
        const QPoint pos(w.value(1).toInt(), w.value(2).toInt());
        sendMouse(QEvent::MouseButtonPress, pos);
        if (verb == QLatin1String("tap")) {
            sendMouse(QEvent::MouseButtonRelease, pos);
            return 50;
        }
        const int hold = w.size() > 3 ? w.value(3).toInt() : 1200;
        QTimer::singleShot(hold, this, [pos]() { sendMouse(QEvent::MouseButtonRelease, pos); });
        return hold + 50;
    }
    if (verb == QLatin1String("wait"))
        return qMax(0, w.value(1).toInt());
    if (verb == QLatin1String("shot")) {
        screenshot(w.value(1, QStringLiteral("shot")));
        return 0;
    }
    if (verb == QLatin1String("menu")) {
        if (!BaseUI_CreateMenu(rest.toStdString(), true))
            fail(QStringLiteral("cannot open menu %1").arg(rest));
        return 50;
    }
    if (verb == QLatin1String("gallery")) {
        if (!Sim_ShowGallery(rest))
            fail(QStringLiteral("no gallery page '%1' (pages: %2)").arg(rest, Gallery_Names().join(QStringLiteral(", "))));
        return 100;
    }
    if (verb == QLatin1String("answer")) {
        if (w.value(1) == QLatin1String("password"))
            Sim_QueueBoxAnswer(1, line.section(QLatin1Char(' '), 2));
        else
            Sim_QueueBoxAnswer(w.value(1) == QLatin1String("ok") ? 1 : 0);
        return 0;
    }
    if (verb == QLatin1String("expect")) {
        const QString what = w.value(1);
        const QString value = line.section(QLatin1Char(' '), 2);
        if (what == QLatin1String("title")) {
            const QString title = GetMainWndInstance()->GetTitle();
            if (title != value)
                fail(QStringLiteral("title is '%1', expected '%2'").arg(title, value));
        } else if (what == QLatin1String("top")) {
            CBaseDialog* top = UIManager_GetTopWindow();
            const QString cls = top ? QString::fromLatin1(top->metaObject()->className()) : QStringLiteral("none");
            const QString name = top ? top->objectName() : QStringLiteral("none");
            if (cls != value && name != value)
                fail(QStringLiteral("top dialog is '%1' (%2), expected '%3'").arg(cls, name, value));
        } else if (what == QLatin1String("rows")) {
            const QString rows = focusListRows();
            // "*" stands for any one row text.
            const QStringList want = value.trimmed().split(QLatin1Char('|'));
            const QStringList got = rows.split(QLatin1Char('|'));
            bool same = want.size() == got.size();
            for (int i = 0; same && i < want.size(); ++i) {
                const QString& w = want.at(i);
                const QString& g = got.at(i);
                same = w == g || w == QLatin1String("*") || (w == QLatin1String("[*]") && g.startsWith(QLatin1Char('[')));
            }
            if (!same)
                fail(QStringLiteral("rows read '%1', expected '%2'").arg(rows, value.trimmed()));
        } else if (what == QLatin1String("box")) {
            if (!boxTexts().contains(value))
                fail(QStringLiteral("no box said '%1' (boxes: %2)").arg(value, boxTexts().join(QStringLiteral(" | "))));
        } else if (what == QLatin1String("value")) {
            const QString name = w.value(2);
            const QString text = line.section(QLatin1Char(' '), 3);
            CBaseDialog* top = UIManager_GetTopWindow();
            const QVariant v = top ? top->property(name.toUtf8().constData()) : QVariant();
            if (!v.isValid())
                fail(QStringLiteral("the top dialog has no value '%1'").arg(name));
            else if (v.toString() != text)
                fail(QStringLiteral("value %1 is '%2', expected '%3'").arg(name, v.toString(), text));
        } else {
            fail(QStringLiteral("unknown expectation '%1'").arg(what));
        }
        return 0;
    }
    if (verb == QLatin1String("contact")) {
        const QStringList f = rest.split(QLatin1Char(';'));
        ContactRecord rec;
        rec.strName = f.value(0).trimmed();
        rec.strOfficeNumber = f.value(1).trimmed();
        rec.strMobileNumber = f.value(2).trimmed();
        rec.strOtherNumber = f.value(3).trimmed();
        rec.strGroup = f.value(4).trimmed();
        rec.strRingtone = f.value(5).trimmed();
        if (rec.strName.isEmpty() || CContactDirectory::GetInstance().Add(rec) < 0)
            fail(QStringLiteral("cannot add the contact '%1'").arg(rest));
        return 0;
    }
    if (verb == QLatin1String("directory")) {
        if (!Sim_OpenDirectory(rest))
            fail(QStringLiteral("the directory did not open"));
        return 100;
    }
    if (verb == QLatin1String("firststart")) {
        if (!Sim_StartFirstStart())
            fail(QStringLiteral("the first-start setup did not open"));
        return 100;
    }
    if (verb == QLatin1String("log")) {
        app_log(50, 6, "script: %s", rest.toUtf8().constData());
        return 0;
    }
    if (verb == QLatin1String("lang")) {
        if (!Sim_SetLanguage(rest))
            fail(QStringLiteral("no language '%1'").arg(rest));
        return 50;
    }
    if (verb == QLatin1String("quit"))
        return -1;
    fail(QStringLiteral("unknown step '%1'").arg(verb));
    return 0;
}
