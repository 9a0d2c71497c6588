#pragma once
#include "graphs/common/GraphColour.h"

#include <cstdint>

class QWidget;

// The results window's colour helpers that many windows share.

// Perceived brightness 0..255 of the lowest 24 bits of a colour (&HBBGGRR); a text on a coloured
// ground is black from 128 up and white below.
std::int16_t LuminositaColore(std::int32_t colour);
// Black (0) or white (&HFFFFFF), whichever reads on a ground of the colour.
GraphColour TextColourOn(std::int32_t colour);

// The invalid look of an input field (red &H0000CC, white text, and the focus when the field is
// enabled) or its normal look (white, black text; the focus stays where it is).
void EvidenziaCampo(QWidget* control, bool invalid);
// Whether the field shows the invalid look.
bool MarkedInvalid(const QWidget& control);
