#include "results/FormCaricato.h"

#include <QApplication>
#include <QWidget>

bool FormCaricato(const QWidget* window)
{
    // Compared by address only: a window that is gone is never dereferenced.
    const QWidgetList loaded = QApplication::allWidgets();
    for (const QWidget* candidate : loaded)
        if (candidate == window)
            return true;
    return false;
}
