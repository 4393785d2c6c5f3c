// Gallery page "ime": edits with the keypad input method; the IME soft key shows the current IME,
// Up and Down go from field to field.
#include "BaseUI/VireoStyle.h"
#include "sim/gallery/Gallery.h"

#include "UICommon/InputMethod/InputMethod.h"
#include "LanguageHelper.h"
#include "MainWnd.h"
#include "PswLineEdit.h"

#include <QApplication>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTextEdit>
#include <QTextCursor>
#include <QTimer>

namespace {
// Soft keys 1 and 2 of the main window become "IME" and "IMEDELETE" while the page is shown.
void bindSoftkeys(QWidget* page)
{
    CMainWnd* wnd = GetMainWndInstance();
    if (!wnd)
        return;
    qSoftButton* ime = wnd->SoftButton(0);
    qSoftButton* del = wnd->SoftButton(1);
    if (!ime || !del)
        return;
    ime->m_strButtonName = QStringLiteral("IME");
    del->m_strButtonName = QStringLiteral("IMEDELETE");
    del->SetTitle(GetLanguageHelper()->TranslateText(QT_TRANSLATE_NOOP("BaseUI", "Delete")));
    ime->setEnabled(true);
    del->setEnabled(true);
    ime->SetTitle(toQString(qGetCurrentIMETitle(QApplication::focusWidget()), false));
    QObject::connect(ime, &QPushButton::clicked, page,
                     [ime] { ime->SetTitle(toQString(qShift2NextIME(QApplication::focusWidget()), false)); });
    QObject::connect(del, &QPushButton::clicked, page, [page] { qOnBackspaceClicked(page); });
    QObject::connect(qApp, &QApplication::focusChanged, page,
                     [ime](QWidget*, QWidget* now) { ime->SetTitle(toQString(qGetCurrentIMETitle(now), false)); });
}

// The form lays its labels out by their own text: they get it translated, as it is drawn (an
// input method's title, "abc", is the same in every language).
QLabel* shown(const char* text, QWidget* page, bool translate = true)
{
    auto* label = new QLabel(translate ? GetLanguageHelper()->TranslateText(text) : QString::fromUtf8(text), page);
    VireoStyle::SetDataText(label);
    return label;
}

// Up and Down go from field to field, in the form's order; in the multi-line field they move the
// caret first and leave the field from its first or last line.
class FieldKeys : public QObject
{
public:
    FieldKeys(QList<QWidget*> fields, QObject* parent) : QObject(parent), m_fields(std::move(fields))
    {
        for (QWidget* field : m_fields)
            field->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Up && key != Qt::Key_Down)
            return false;
        const int at = m_fields.indexOf(static_cast<QWidget*>(watched));
        if (at < 0)
            return false;
        if (auto* text = qobject_cast<QTextEdit*>(watched)) {
            QTextCursor cursor = text->textCursor();
            if (cursor.movePosition(key == Qt::Key_Up ? QTextCursor::Up : QTextCursor::Down)) {
                text->setTextCursor(cursor);
                return true;
            }
        }
        const int next = at + (key == Qt::Key_Up ? -1 : 1);
        if (next >= 0 && next < m_fields.size())
            m_fields.at(next)->setFocus(Qt::OtherFocusReason);
        return true;
    }

private:
    QList<QWidget*> m_fields;
};

QWidget* makePage(QWidget* parent)
{
    auto* page = new QWidget(parent);
    page->setGeometry(0, 0, 800, 379);
    auto* form = new QFormLayout(page);
    form->setContentsMargins(40, 20, 40, 20);
    form->setVerticalSpacing(6);

    auto* abc = new QLineEdit(page);
    abc->setObjectName(QStringLiteral("imeAbc"));
    qInstallIME(abc, "abc,ABC,123");
    form->addRow(shown("abc", page, false), abc);

    auto* name = new QLineEdit(page);
    name->setObjectName(QStringLiteral("imeName"));
    qInstallIME(name, "Abc,abc,123");
    form->addRow(shown(QT_TRANSLATE_NOOP("BaseUI", "Name"), page), name);

    auto* number = new QLineEdit(page);
    number->setObjectName(QStringLiteral("imeNumber"));
    number->setMaxLength(16);
    qInstallIME(number, "123,abc");
    form->addRow(shown(QT_TRANSLATE_NOOP("BaseUI", "Number"), page), number);

    auto* psw = new qPswLineEdit(page);
    psw->setObjectName(QStringLiteral("imePassword"));
    qInstallIME(psw, "abc,ABC,123");
    form->addRow(shown(QT_TRANSLATE_NOOP("BaseUI", "Password"), page), psw);

    auto* hebrew = new QLineEdit(page);
    hebrew->setObjectName(QStringLiteral("imeHebrew"));
    qInstallIME(hebrew, "Hebrew,2aB,123,abc,ABC");
    form->addRow(shown(QT_TRANSLATE_NOOP("BaseUI", "Hebrew"), page), hebrew);

    auto* text = new QTextEdit(page);
    text->setObjectName(QStringLiteral("imeText"));
    text->setFixedHeight(72);
    qInstallIME(text, "abc,ABC,123");
    form->addRow(shown(QT_TRANSLATE_NOOP("BaseUI", "Text"), page), text);

    QLabel* hint = shown(
        QT_TRANSLATE_NOOP("BaseUI", "Keys 0-9, * and # type; the left soft key changes the input, Delete erases."),
        page);
    form->addRow(hint);
    form->addRow(shown(QT_TRANSLATE_NOOP("BaseUI", "Up, Down: field to field"), page));
    new FieldKeys({abc, name, number, psw, hebrew, text}, page);

    // The edits unbind themselves when the page goes; the soft keys are taken after the dialog
    // has drawn its own.
    QPointer<QWidget> guard(page);
    QTimer::singleShot(0, page, [guard, abc] {
        if (!guard)
            return;
        abc->setFocus();
        bindSoftkeys(guard);
    });
    return page;
}

GalleryRegistrar s_reg("ime", "Input method: multi-tap edits", makePage);
}
