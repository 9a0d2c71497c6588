#include "shell/mdiMainForm.h"

#include <QMdiArea>

mdiMainForm::mdiMainForm(QWidget* parent)
    : QMainWindow(parent), mdiArea_(new QMdiArea(this))
{
    setObjectName("mdiMainForm");
    setWindowTitle("Tarvo");
    setCentralWidget(mdiArea_);
    resize(1024, 700);
}
