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

// Whether a field holds a value its rule refuses is a state the field keeps; the look only shows
// it. EvidenziaCampo sets the state and shows it: the invalid look (red &H0000CC, white text, and
// the focus when the field is enabled) or the normal look (white, black text; the focus stays where
// it is).
void EvidenziaCampo(QWidget* control, bool invalid);
// The same without moving the focus: for a value the program computed into a field while the
// person types in another.
void ShowMark(QWidget* control, bool invalid);
// Whether the field is marked invalid, as the state was last set (never read from its colours).
bool MarkedInvalid(const QWidget& control);
