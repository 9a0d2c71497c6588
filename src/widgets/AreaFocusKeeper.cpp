#include "widgets/AreaFocusKeeper.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>

namespace {

bool Takes(const QWidget* control, Qt::FocusPolicy policy)
{
    return control->isVisible() && control->isEnabled() && (control->focusPolicy() & policy) == policy;
}

} // namespace

QWidget* KeyboardControlOf(QMdiSubWindow& window)
{
    QWidget* content = window.widget();
    if (!content || !window.isVisible())
        return nullptr;
    if (QWidget* remembered = content->focusWidget();
        remembered && content->isAncestorOf(remembered) && Takes(remembered, Qt::ClickFocus))
        return remembered;
    for (const Qt::FocusPolicy policy : {Qt::TabFocus, Qt::ClickFocus})
        for (QWidget* control = content->nextInFocusChain(); control && control != content;
             control = control->nextInFocusChain())
            if (content->isAncestorOf(control) && Takes(control, policy))
                return control;
    return nullptr;
}

AreaFocusKeeper::AreaFocusKeeper(QMdiArea& area) : QObject(&area), m_area(area)
{
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && Stranded(now))
            Queue();
    });
    connect(&m_area, &QMdiArea::subWindowActivated, this, [this] { Queue(); });
}

void AreaFocusKeeper::Queue()
{
    if (m_queued)
        return;
    m_queued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_queued = false;
            HandOn();
        },
        Qt::QueuedConnection);
}

bool AreaFocusKeeper::Stranded(const QWidget* focus) const
{
    if (!focus || focus->window() != m_area.window())
        return false;
    if (!focus->isVisible() || focus == &m_area || focus == m_area.viewport())
        return true;
    const auto* frame = qobject_cast<const QMdiSubWindow*>(focus);
    return frame && frame->mdiArea() == &m_area;
}

void AreaFocusKeeper::HandOn()
{
    if (!Stranded(QApplication::focusWidget()))
        return;
    QList<QMdiSubWindow*> windows = m_area.subWindowList(QMdiArea::ActivationHistoryOrder);
    // The active window first, then the others from the one active last.
    std::reverse(windows.begin(), windows.end());
    if (QMdiSubWindow* active = m_area.activeSubWindow()) {
        windows.removeOne(active);
        windows.prepend(active);
    }
    for (QMdiSubWindow* window : windows) {
        if (QWidget* control = KeyboardControlOf(*window)) {
            if (window != m_area.activeSubWindow())
                m_area.setActiveSubWindow(window);
            control->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}
