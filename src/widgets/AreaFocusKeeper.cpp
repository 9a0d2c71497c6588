/*
 * Construction does all the work: the area goes to KeepArea.
 */
#include "widgets/AreaFocusKeeper.h"

#include <QMdiArea>

AreaFocusKeeper::AreaFocusKeeper(QMdiArea& area) : KeyboardOwner(&area) { KeepArea(area); }
