#include "sim/SimShell.h"

#include "sim/Gallery.h"
#include "sim/apps/SimSettingPage.h"

#include "BaseUI/modBaseUI.h"
#include "host/BaseDialog.h"
#include "host/LanguageHelper.h"
#include "host/MainWnd.h"
#include "host/UIManager.h"

#include <QApplication>
#include <QMap>
#include <QVBoxLayout>

namespace {
// The title bar holds a short title (the descriptions are for --gallery list); the style translates it.
QString GalleryTitle(const QString& name)
{
    static const QMap<QString, QString> s_titles{
        {QStringLiteral("controls"), QStringLiteral("Controls")},   {QStringLiteral("framelist"), QStringLiteral("Frame list")},
        {QStringLiteral("ime"), QStringLiteral("Input method")},     {QStringLiteral("popupbox"), QStringLiteral("Popup box")},
        {QStringLiteral("rows"), QStringLiteral("Rows")},            {QStringLiteral("subpage"), QStringLiteral("Settings page")},
        {QStringLiteral("detailrows"), QStringLiteral("Detail rows")}, {QStringLiteral("inforows"), QStringLiteral("Info rows")},
        {QStringLiteral("tree"), QStringLiteral("Tree list")},      {QStringLiteral("search"), QStringLiteral("Search")},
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
            content->setFocus();
        }
        m_pPage->show();
        m_strWindowTitle = GalleryTitle(name);
    }

    bool OnAction(const QString& action) override
    {
        if (action == QLatin1String("Exit")) {
            UIManager_PutPrivateDlg(this);
            return true;
        }
        return false;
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
