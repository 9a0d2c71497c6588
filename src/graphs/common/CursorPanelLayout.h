#pragma once
#include <QRect>
#include <QString>

#include <vector>

class TextMeasure;

// Where everything of a graph's cursor read-out panel stands, in twips inside the panel: the
// caption and box of the cursor position (a frequency, an angle) on top, then one row per shown
// curve (its caption, then its value), and the handle bar along the bottom. Text labels are as
// wide and as high as their text.
struct CursorPanelLayout
{
    static constexpr int BoxHeight = 285; // the position box
    static constexpr int HandleHeight = 195;
    static constexpr int GripWidth = 165;
    static constexpr int GripHeight = 105;
    static constexpr int AnimationStep = 30; // the panel unrolls and rolls up in steps of this
    // What the position box needs beside its text: its frame and the line edit's own margins.
    static constexpr int BoxPadding = 150;

    // What differs between the graphs: the text the position box is as wide as, and the height of
    // a value label, which is also the row pitch.
    struct Metrics
    {
        QString BoxText;
        int ValueHeight = 0;
    };
    struct ShownCurve
    {
        int Curve = 0;
        QString Caption;
    };
    struct Row
    {
        int Curve = 0;
        QRect Caption;
        QRect Value;
    };

    QRect FrequencyCaption; // the position caption and box
    QRect FrequencyBox;
    std::vector<Row> Rows;
    int Width = 0;
    int Height = 0; // before the unrolling, which stops at a multiple of AnimationStep

    // The height the unrolled panel ends at: the largest multiple of the step not above Height.
    int UnrolledHeight() const { return Height - Height % AnimationStep; }
};

// Lays the panel out for the position caption and the shown curves, in curve order. The caption
// column is as wide as the widest caption and, with a curve shown, the widest value read-out.
CursorPanelLayout LayOutCursorPanel(const TextMeasure& measure, const QString& positionCaption,
                                    const std::vector<CursorPanelLayout::ShownCurve>& curves,
                                    const CursorPanelLayout::Metrics& metrics);

// The texts the panel's widths are measured with: the widest frequency and value read-outs.
inline QString WidestFrequencyText() { return QStringLiteral("20000.0 Hz"); }
inline QString WidestValueText() { return QStringLiteral("100.00 dB "); }

// The Bode graph's panel: a frequency box, value rows 225 twips apart.
inline CursorPanelLayout::Metrics BodePanelMetrics() { return {WidestFrequencyText(), 225}; }
// The polar graph's panel: an angle box as wide as a value read-out, value rows 195 twips apart.
inline CursorPanelLayout::Metrics PolarPanelMetrics() { return {WidestValueText(), 195}; }
