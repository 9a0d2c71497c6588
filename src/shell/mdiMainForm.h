#pragma once
#include <QMainWindow>

class QMdiArea;

// The program's main window: a multiple-document frame holding the filter and results windows.
class mdiMainForm : public QMainWindow
{
    Q_OBJECT
public:
    explicit mdiMainForm(QWidget* parent = nullptr);
    QMdiArea* mdiArea() const { return mdiArea_; }

private:
    QMdiArea* mdiArea_;
};
