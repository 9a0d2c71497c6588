#pragma once
#include "results/ResultsGeometry.h"

class QWidget;

// Places a widget at a rectangle given in twips.
void Place(QWidget* widget, const TwipsRect& r);
