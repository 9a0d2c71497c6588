#include "widgets/KeyboardLanding.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace {

// The landings, kept by the window they belong to.
class Landings : public QObject
{
public:
    explicit Landings(QWidget& window) : QObject(&window) { setObjectName(Name()); }
    static QString Name() { return QStringLiteral("keyboardLandings"); }
    std::vector<QPointer<QWidget>> controls;
};

// The window's landings, or those of the window it holds (a sub-window's content may be a holder).
Landings* LandingsOf(const QWidget& window, Qt::FindChildOptions where)
{
    return dynamic_cast<Landings*>(window.findChild<QObject*>(Landings::Name(), where));
}

} // namespace

void SetKeyboardLandings(QWidget& window, const std::vector<QWidget*>& controls)
{
    Landings* landings = LandingsOf(window, Qt::FindDirectChildrenOnly);
    if (!landings)
        landings = new Landings(window);
    landings->controls.assign(controls.begin(), controls.end());
}

QWidget* KeyboardLandingOf(const QWidget& window)
{
    const Landings* landings = LandingsOf(window, Qt::FindChildrenRecursively);
    if (!landings)
        return nullptr;
    for (const QPointer<QWidget>& control : landings->controls)
        if (control && control->isVisible() && control->isEnabled() && control->focusPolicy() != Qt::NoFocus)
            return control;
    return nullptr;
}
