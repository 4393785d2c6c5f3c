#include "TableWidgetUtility.h"

#include <QHeaderView>
#include <QPalette>
#include <QTableWidget>

namespace QTableWidgetUtility {

void SetTabWdtTransparent(QTableWidget* pTable, bool bTransparent)
{
    if (!pTable)
        return;
    QPalette pal = pTable->palette();
    const QBrush brush = bTransparent ? QBrush(Qt::transparent) : QPalette().brush(QPalette::Base);
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setBrush(g, QPalette::Base, brush);
        pal.setBrush(g, QPalette::Window, bTransparent ? QBrush(Qt::transparent) : QPalette().brush(QPalette::Window));
    }
    pTable->setPalette(pal);
    pTable->setAutoFillBackground(!bTransparent);
    pTable->viewport()->setAutoFillBackground(!bTransparent);
    pTable->setAttribute(Qt::WA_TranslucentBackground, bTransparent);
}

void SetTabWgtNormalProperty(QTableWidget* pTable, bool bShowGrid)
{
    if (!pTable)
        return;
    pTable->horizontalHeader()->hide();
    pTable->verticalHeader()->hide();
    pTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    pTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    pTable->setFrameShape(QFrame::NoFrame);
    pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pTable->setShowGrid(bShowGrid);
    pTable->setWordWrap(false);
    pTable->setAutoScroll(false);
    pTable->setTabKeyNavigation(false);
}

}
