#include "widgets/ActiveWindowOutline.h"

#include <QApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPalette>
#include <QWidget>

ActiveWindowOutline::ActiveWindowOutline(QMdiArea& area) : QObject(&area), m_area(area)
{
    connect(&m_area, &QMdiArea::subWindowActivated, this, [this] { Follow(); });
    connect(qApp, &QApplication::focusChanged, this, [this] { Follow(); });
}

void ActiveWindowOutline::Follow()
{
    QMdiSubWindow* active = m_area.activeSubWindow();
    if (active && QApplication::activeWindow() != m_area.window())
        active = nullptr;
    if (active == m_window)
        return;
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = active;
    for (QPointer<QWidget>& edge : m_edges) {
        if (!active) {
            if (edge)
                edge->hide();
            continue;
        }
        if (!edge) {
            edge = new QWidget(active);
            edge->setObjectName(QStringLiteral("activeWindowOutline"));
            edge->setAttribute(Qt::WA_TransparentForMouseEvents);
            edge->setAutoFillBackground(true);
            edge->setFocusPolicy(Qt::NoFocus);
        } else {
            edge->setParent(active);
        }
        QPalette palette = edge->palette();
        palette.setColor(QPalette::Window, palette.color(QPalette::Active, QPalette::Highlight));
        edge->setPalette(palette);
    }
    if (!active) {
        // The mark of the control that held the keyboard under the line goes back out to its edge.
        if (QWidget* focus = QApplication::focusWidget())
            focus->update();
        return;
    }
    active->installEventFilter(this);
    Place();
}

QMdiSubWindow* ActiveWindowOutline::Outlined() const { return qobject_cast<QMdiSubWindow*>(m_window.data()); }

void ActiveWindowOutline::Place()
{
    const QMdiSubWindow* window = Outlined();
    if (!window)
        return;
    const int w = window->width();
    const int h = window->height();
    const QRect places[] = {
        {0, 0, w, Thickness}, {0, h - Thickness, w, Thickness}, {0, 0, Thickness, h}, {w - Thickness, 0, Thickness, h}};
    for (std::size_t k = 0; k < m_edges.size(); ++k) {
        if (!m_edges[k])
            continue;
        m_edges[k]->setGeometry(places[k]);
        m_edges[k]->raise();
        m_edges[k]->show();
    }
    // The control that holds the keyboard draws its mark round the part of it the line leaves
    // showing (UncoveredPart.h): where the line now lies over its edge, the mark moves in.
    if (QWidget* focus = QApplication::focusWidget(); focus && window->isAncestorOf(focus))
        focus->update();
}

bool ActiveWindowOutline::eventFilter(QObject* watched, QEvent* event)
{
    // The window's own pieces (its border) may be raised over the line: it goes back on top. They
    // raise themselves on the same events, the border's pieces from filters of their own, which
    // may see the event after this one: the line is placed once the event is handled through.
    if (watched == m_window
        && (event->type() == QEvent::Resize || event->type() == QEvent::Show || event->type() == QEvent::ChildAdded)
        && !m_placeQueued) {
        m_placeQueued = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_placeQueued = false;
                Place();
            },
            Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}
