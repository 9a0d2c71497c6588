/*
 * Unpacks a twips rectangle into the four arguments PlaceInTwips takes.
 */
#include "results/TwipsRectPlacement.h"

#include "widgets/WidgetTwips.h"

void Place(QWidget* widget, const TwipsRect& r) { PlaceInTwips(widget, r.left, r.top, r.width, r.height); }
