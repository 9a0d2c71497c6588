#include "widgets/SelectAllOnFocus.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include <utility>

SelectAllOnFocus::SelectAllOnFocus(QLineEdit* box, Selection select) : QObject(box), m_select(std::move(select)) {}

void SelectAllOnFocus::Install(QLineEdit* box)
{
    Install(box, [](QLineEdit& b) { b.selectAll(); });
}

void SelectAllOnFocus::Install(QLineEdit* box, Selection select)
{
    box->installEventFilter(new SelectAllOnFocus(box, std::move(select)));
}

bool SelectAllOnFocus::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box)
        return false;
    switch (event->type()) {
    case QEvent::FocusIn: {
        // A menu that closes gives the focus back to the box it never took it from: the box keeps
        // its caret and selection, as the user left them.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason)
            m_select(*box);
        m_focusingClick = reason == Qt::MouseFocusReason;
        break;
    }
    case QEvent::FocusOut:
        m_focusingClick = false;
        break;
    case QEvent::MouseButtonRelease:
        if (std::exchange(m_focusingClick, false) && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton
            && !box->hasSelectedText())
            m_select(*box);
        break;
    default:
        break;
    }
    return false;
}
