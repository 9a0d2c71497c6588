#pragma once
#include "journeys/KeyboardJourneyOnX.h"
#include "support/FocusMarkMeasure.h"

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

class QWidget;
class frmFiltro;

// A stop of a Tab ring and the mark measured there.
using MarkedStop = std::pair<QWidget*, FocusMarkMeasure>;

// The filter windows driven by keys on X: their component slots' menus, and the marks of their
// slots and value boxes.
class FilterWindowKeyRoads : public KeyboardJourneyOnX
{
protected:
    // Tab, or Shift+Tab where the control lies behind, until the control holds the keyboard.
    QString TabEitherWayTo(QWidget* control);

    // Every command of every component slot that offers commands in the window, chosen by keys
    // (Tab to the slot, Space, Enter, the menu key or Shift+F10 in turn, Down and Enter) and then
    // by the mouse from the same project, which Esc in a value box brings back after each: one
    // line for each field in which the two projects differ, or for a key road that goes wrong
    // (the menu not at the slot, the keyboard not where the click leaves it, Esc not giving the
    // keyboard back to the slot).
    QStringList SlotCommandsByKeysAsByTheMouse(frmFiltro& window);

    // The slots of the window that offer commands and that a walk of its Tab ring did not stop
    // at, one line each; the mark measured at each slot it stopped at is written out.
    static QStringList SlotsLeftOutOfTheRing(frmFiltro& window, const std::vector<MarkedStop>& stops);

    // The mark of the window's first value box shown, measured after each road that leaves the
    // keyboard in it: Tab into it, Enter that commits, Enter that is refused, Esc, Up, Down, and
    // Tab out and Shift+Tab back; the box at rest is the screen once Shift+Tab has taken the
    // keyboard from it after the road. One line for each road whose mark is not plain; each
    // measure is written out, named by `where`.
    QStringList ValueBoxMarksAfterEachRoad(frmFiltro& window, const QString& where);
};
