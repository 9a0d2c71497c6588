#pragma once
#include "graphs/common/TwipsScale.h"

class PolarCurveStore;
class PrinterPage;

// Where and how the polar diagram prints: a rectangle in millimetres (0 asks for the default:
// 100 wide and 150 high, centred, two text lines below the print position) and the switches for
// this print only.
struct PolarPrintRequest
{
    int tLeft = 0;
    int tTop = 0;
    int tWidth = 0;
    int tHeight = 0;
    bool BorderMode = true;
    int GridMode = 2;
    bool TitleMode = true;
    bool ScaleMode = true;
};

// Prints the diagram of the store on the open page as large as the rectangle allows, with
// PrintTitle centred above it, in the printer font "Verdana" 8; the print position ends three
// lines below the rectangle, at its right edge. The store's settings and the page's font, pen and
// brush are as before afterwards. A page whose painter is not active prints nothing.
void GraphPrint(PolarCurveStore& store, const TwipsScale& screen, PrinterPage& page, PolarPrintRequest request);
