#include "host/MainWnd.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    GetMainWndInstance()->show();
    return 0;
}
