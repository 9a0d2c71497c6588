#pragma once
#include "graphs/bode/BodeGraph.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

// While it lives, no Bode graph paints the exact traces of a picture it shows stretched: the rest
// timers fire but are held back, and fire again once it ends. A test that must see the stretched
// picture between a change of size and the rest looks at it this way, however slow the machine.
class HeldHistoryRest : public QObject
{
public:
    HeldHistoryRest() { QCoreApplication::instance()->installEventFilter(this); }
    ~HeldHistoryRest() override { QCoreApplication::instance()->removeEventFilter(this); }
    HeldHistoryRest(const HeldHistoryRest&) = delete;
    HeldHistoryRest& operator=(const HeldHistoryRest&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A single-shot timer whose firing is swallowed keeps running, so it fires again later.
        return event->type() == QEvent::Timer
            && watched->objectName() == QLatin1String(BodeGraph::kHistoryRestTimerName)
            && qobject_cast<BodeGraph*>(watched->parent()) != nullptr;
    }
};
