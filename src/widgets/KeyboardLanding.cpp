/*
 * Picks the control of a window that the keyboard should go to, and can put chosen controls first
 * in its Tab order. A window's preferred controls are stored in a named child object, which dies
 * with the window, and a deleted control turns null in it. For a sub-window the choice falls from
 * those landings to the control last focused inside, then to a walk of the focus chain that takes
 * a text box only as a last resort.
 */
#include "widgets/KeyboardLanding.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QObject>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QWidget>

#include <algorithm>
#include <utility>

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
    // Landings has no Q_OBJECT, so it is searched for by name and its type checked with
    // dynamic_cast.
    return dynamic_cast<Landings*>(window.findChild<QObject*>(Landings::Name(), where));
}

bool TakesTheFocus(const QWidget* control, Qt::FocusPolicy policy)
{
    // All bits of the policy must be set: a Qt::StrongFocus control passes for Qt::TabFocus and
    // Qt::ClickFocus, a Qt::TabFocus one fails for Qt::ClickFocus.
    return control->isVisible() && control->isEnabled() && (control->focusPolicy() & policy) == policy;
}

} // namespace

void SetKeyboardLandings(QWidget& window, const std::vector<QWidget*>& controls)
{
    // Direct children only, so that the list of a window nested in this one is not overwritten.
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

void LeadTabOrder(QWidget& window, const std::vector<QWidget*>& controls)
{
    // Qt orders only controls that take the focus.
    std::vector<std::pair<QWidget*, Qt::FocusPolicy>> policies;
    for (QWidget* control : controls) {
        policies.emplace_back(control, control->focusPolicy());
        if (control->focusPolicy() == Qt::NoFocus)
            control->setFocusPolicy(Qt::TabFocus);
    }
    std::vector<QWidget*> order(controls.begin(), controls.end());
    // The rest follow in their present order, gathered before setTabOrder changes the chain:
    // controls {C, A} on a chain A, B, C, D give C, A, B, D.
    for (QWidget* w = window.nextInFocusChain(); w && w != &window; w = w->nextInFocusChain())
        if (window.isAncestorOf(w) && w->focusPolicy() != Qt::NoFocus && !w->focusProxy()
            && std::find(controls.begin(), controls.end(), w) == controls.end())
            order.push_back(w);
    for (std::size_t k = 1; k < order.size(); ++k)
        QWidget::setTabOrder(order[k - 1], order[k]);
    for (const auto& [control, policy] : policies)
        control->setFocusPolicy(policy);
}

bool IsTextBox(const QWidget* control)
{
    if (const auto* combo = qobject_cast<const QComboBox*>(control))
        return combo->isEditable();
    return qobject_cast<const QLineEdit*>(control) || qobject_cast<const QAbstractSpinBox*>(control)
        || qobject_cast<const QTextEdit*>(control) || qobject_cast<const QPlainTextEdit*>(control);
}

QWidget* KeyboardControlOf(QMdiSubWindow& window)
{
    QWidget* content = window.widget();
    if (!content || !window.isVisible())
        return nullptr;
    if (QWidget* landing = KeyboardLandingOf(*content))
        return landing;
    if (QWidget* remembered = content->focusWidget(); remembered && content->isAncestorOf(remembered)
        && TakesTheFocus(remembered, Qt::ClickFocus) && !IsTextBox(remembered))
        return remembered;
    QWidget* firstTextBox = nullptr;
    // Every Tab stop is tried before controls that take only a click, and a text box is just
    // noted, so a clickable control that is no text box still wins over it.
    for (const Qt::FocusPolicy policy : {Qt::TabFocus, Qt::ClickFocus})
        for (QWidget* control = content->nextInFocusChain(); control && control != content;
             control = control->nextInFocusChain()) {
            if (!content->isAncestorOf(control) || !TakesTheFocus(control, policy))
                continue;
            if (!IsTextBox(control))
                return control;
            if (!firstTextBox)
                firstTextBox = control;
        }
    return firstTextBox;
}
