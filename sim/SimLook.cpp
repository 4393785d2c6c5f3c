/*
 * Gives settings pages and their lists one look and turns ring tone file names into names to show.
 * The helpers work apart from each other and keep no state.
 */
#include "sim/SimLook.h"

#include "BaseUI/FrameList.h"
#include "ThemePictures.h"

#include <QPalette>
#include <QWidget>

void Sim_LightPage(QWidget* page)
{
    QPalette pal = page->palette();
    pal.setColor(QPalette::Window, QColor(236, 238, 242));
    page->setPalette(pal);
    // Without this a plain child widget would not paint its own palette's window colour.
    page->setAutoFillBackground(true);
}

CFrameList* Sim_MakeSettingsList(QWidget* parent, const QRect& geometry, int nPerPage)
{
    auto* list = new CFrameList(parent);
    list->setGeometry(geometry);
    list->SetMaxPageItemCount(nPerPage);
    list->SetGridLine(true, true);
    list->SetContentPos(16, 16);
    list->SetGridLineColor(QColor(162, 161, 161, 255));
    list->SetItemClickBG(ThemePicture::LIST_ITEM_CLICK_BG);
    list->SetItemSelectBG(ThemePicture::SETTING_LIST_SELECT_TOP, ThemePicture::SETTING_LIST_SELECT_MIDDLE,
                          ThemePicture::SETTING_LIST_SELECT_BOTTOM);
    list->SetLinePosY(1);
    list->SetLineHeight(1);
    list->SetItemSpace(0);
    list->SetLineImage(ThemePicture::LIST_RIGHT_LINE);
    return list;
}

QString Sim_RingToneName(const QString& file)
{
    QString name = file.section(QLatin1Char('/'), -1);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot > 0)
        name.truncate(dot);
    int digits = name.size();
    while (digits > 0 && name.at(digits - 1).isDigit())
        --digits;
    // A letter must stand before the number: "Ring1" has its digits from index 4 and becomes "Ring
    // 1", while "123" and "Ring 1" stay as they are.
    if (digits > 0 && digits < name.size() && name.at(digits - 1).isLetter())
        name.insert(digits, QLatin1Char(' '));
    return name;
}
