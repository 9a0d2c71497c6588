#include <QApplication>

#include "shell/mdiMainForm.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    mdiMainForm window;
    window.show();
    return app.exec();
}
