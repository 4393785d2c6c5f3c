// Gallery page "ime": edits with the keypad input method; the IME soft key shows the current IME.
#include "BaseUI/VireoStyle.h"
#include "sim/gallery/Gallery.h"

#include "UICommon/InputMethod/InputMethod.h"
#include "LanguageHelper.h"
#include "MainWnd.h"
#include "PswLineEdit.h"

#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTextEdit>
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
