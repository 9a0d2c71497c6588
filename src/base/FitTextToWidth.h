#pragma once
#include <QString>

#include <functional>

// What a text cut short to fit ends with: nothing (it simply stops), an ellipsis "…" right where
// the cut falls, or an ellipsis after the blanks the cut leaves at the end are dropped ("Polar…",
// not "Polar …").
enum class CutMark { None, Ellipsis, EllipsisWithoutBlanks };

// A text's width in whatever unit its room is given in (pixels, twips), on the surface it is shown
// on; for a text and any longer text that begins with it, the longer is never the narrower.
using TextWidthMeasure = std::function<double(const QString& text)>;

// The text as it is shown in `room`: whole when it fits; otherwise its longest beginning that
// fits with its mark after it. The cut falls between whole characters, never between the halves
// of a surrogate pair nor between a letter and its combining marks. Where not even the mark alone
// fits, nothing is shown. The whole text is measured once; the beginning is then found by doubling
// and halving its length, so one that shows m characters costs about 2 log2(m) measures of texts
// no longer than 2m, never a measure for each character cut.
QString FitTextToWidth(const QString& text, double room, const TextWidthMeasure& width, CutMark mark);

// How far a long text must be measured to know it is wider than a room: its shortest start among
// those of 64, 128, 256 ... code units (never half a surrogate pair) that is wider than `room`,
// with that width; where no such start is, the whole text, unmeasured (width below 0). A text far
// longer than its room thus costs about twice what passes the room, never its whole length.
struct StartPastRoom
{
    qsizetype length;
    double width;
};
StartPastRoom StartWiderThan(const QString& text, double room, const TextWidthMeasure& width);
