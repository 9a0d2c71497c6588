#pragma once
#include "graphs/common/TwipsScale.h"

class BodeCurveStore;
class BodeView;
class PrinterPage;
class TextMeasure;

// Where and how a graph prints: a rectangle in millimetres (0 asks for the default: 150 x 100,
// centred, three text lines below the print position) and the switches for this print only.
struct BodePrintRequest
{
    int lLeft = 0;
    int lTop = 0;
    int lWidth = 0;
    int lHeight = 0;
    bool BorderMode = true;
    int GridMode = 2;
    bool TitleMode = true;
    bool ScaleMode = true;
};

// Prints the graph of the store as its screen view shows it on the open page, the plot filling the
// rectangle and its scales and title around it, in the printer font "Verdana" 8, which stays set;
// the print position ends 5 mm below the plot. The store's settings are as before afterwards, also
// when a step fails, and the screen's view is left alone. A page whose painter is not active prints
// nothing.
void GraphPrint(BodeCurveStore& store, const BodeView& view, const TwipsScale& screen, PrinterPage& page,
                const TextMeasure& measure, BodePrintRequest request);
