#pragma once

class QWidget;

// A field whose text its window refused at Enter or OK: the invalid look, the keyboard (when the
// field is enabled) and the text selected that a refusal selects, so that the next keys type it
// anew and no key goes elsewhere. Every refusal of a typed text ends so, in every window.
//
// What is selected is the box's to say (`NumberBox::SelectRefusedText`): the number of a filter
// cell whose text ends in the cell's own unit, so that the keys type a new number before the unit
// kept; the whole text everywhere else (a plain text box, every other number box, and a cell whose
// text holds another unit or none).
void MarkRefusedEntry(QWidget* control);
