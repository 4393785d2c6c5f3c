#include "sim/SimShell.h"

#include "sim/gallery/Gallery.h"
#include "sim/apps/SimSettingPage.h"

#include "BaseUI/modBaseUI.h"
#include "BaseDialog.h"
#include "LanguageHelper.h"
#include "MainWnd.h"
#include "UIManager.h"

#include <QApplication>
#include <QMap>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace {
// The title bar holds a short title (the descriptions are for --gallery list), translated.
QString GalleryTitle(const QString& name)
{
    static const QMap<QString, QString> s_titles{
        {QStringLiteral("controls"), QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Controls"))},
        {QStringLiteral("framelist"), QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Frame list"))},
        {QStringLiteral("ime"), QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Input method"))},
        {QStringLiteral("popupbox"), QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Popup box"))},
        {QStringLiteral("rows"), QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Rows"))},
        {QStringLiteral("subpage"), QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Settings page"))},
        {QStringLiteral("detailrows"), QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Detail rows"))},
        {QStringLiteral("inforows"), QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Info rows"))},
        {QStringLiteral("tree"), QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Tree list"))},
        {QStringLiteral("search"), QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Search"))},
    };
    return s_titles.value(name, name);
}

// The dialog that holds one gallery page.
class CDlgGallery : public CBaseDialog
{
    Q_OBJECT
public:
    CDlgGallery()
    {
        // The light page colour of the settings screens, under which the controls are meant to be seen.
        QPalette pal = palette();
        pal.setColor(QPalette::Window, QColor(0xe9, 0xee, 0xf4));
        setPalette(pal);
        setAutoFillBackground(true);
    }
    static CBaseDialog* CreateInstance() { return new CDlgGallery(); }

    void ShowPage(const QString& name)
    {
        delete m_pPage;
        m_pPage = new QWidget(this);
        m_pPage->setGeometry(0, 0, 800, 480 - CMainWnd::kTitleHeight - CMainWnd::kSoftkeyHeight);
        QWidget* content = Gallery_Create(name, m_pPage);
        if (content) {
            if (!content->parentWidget())
                content->setParent(m_pPage);
            content->show();
            // A widget of the page may have taken the focus already (a popup box does).
            if (!content->focusWidget())
                content->setFocus();
        }
        m_pPage->show();
        m_strWindowTitle = GetLanguageHelper()->TranslateText(GalleryTitle(name));
    }

    bool OnAction(const QString& action) override
    {
        if (action == QLatin1String("Exit")) {
            UIManager_PutPrivateDlg(this);
            return true;
        }
        return false;
    }

    // The back key leaves a gallery page as the first soft key does.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F13 &&
            UIManager_GetTopWindow() == this) {
            UIManager_PutPrivateDlg(this);
            return true;
        }
        return CBaseDialog::eventFilter(watched, event);
    }

protected:
    // A box on the page that does not take the back key hands it on to here.
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_F13 && UIManager_GetTopWindow() == this) {
            UIManager_PutPrivateDlg(this);
            return;
        }
        CBaseDialog::keyPressEvent(event);
    }

private:
    QWidget* m_pPage = nullptr;
};
}

void Sim_InstallHost()
{
    BaseUI_RegisterDlgClass();
    Sim_RegisterApps();
    CDialogFactory::RegisterDialog(QStringLiteral("CDlgGallery"), &CDlgGallery::CreateInstance);
}

bool Sim_ShowGallery(const QString& name)
{
    if (!Gallery_Names().contains(name))
        return false;
    auto* dlg = qobject_cast<CDlgGallery*>(UIManager_CreatePrivateDlg("CDlgGallery", "CDlgGallery", true));
    if (!dlg)
        return false;
    dlg->ShowPage(name);
    UIManager_SetTopWindow(dlg);
    UIManager_UpdateWnd(dlg);
    return true;
}

#include "SimShell.moc"

bool Sim_SetLanguage(const QString& language)
{
    // English is the texts' own language: it needs no table.
    const bool ok = GetLanguageHelper()->SetLanguage(language) || language == QLatin1String("English");
    for (QWidget* w : QApplication::topLevelWidgets())
        w->update();
    return ok;
}
