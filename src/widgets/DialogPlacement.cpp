#include "widgets/DialogPlacement.h"

#include "widgets/CentreWindow.h"

#include <QEvent>
#include <QWidget>

bool DialogPlacement::eventFilter(QObject* watched, QEvent* event)
{
    // A dialog's show event comes before the window system maps it. The toolkit's own guess,
    // made just before, knows no frame and may put the title bar above the screen; a place the
    // program gave (a move) stands.
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* window = static_cast<QWidget*>(watched);
        const Qt::WindowType type = window->windowType();
        if (window->isWindow() && (type == Qt::Dialog || type == Qt::Sheet) && !window->testAttribute(Qt::WA_Moved)) {
            CentreOverOwner(*window);
            // Placed again at its next showing, as the toolkit would.
            window->setAttribute(Qt::WA_Moved, false);
        }
    }
    return QObject::eventFilter(watched, event);
}
