#pragma once
#include <QRect>
#include <QString>
#include <vector>

class TextMeasure;

// Where everything of the cursor read-out panel stands, in twips inside the panel: the frequency
// caption and box on top, then one row per shown curve (its caption, then its value), and the
// handle bar along the bottom. Text labels are as wide and as high as their text.
struct CursorPanelLayout
{
    static constexpr int BoxHeight = 285;        // the frequency box
    static constexpr int ValueHeight = 225;      // a value label, and the row pitch
    static constexpr int HandleHeight = 195;
    static constexpr int GripWidth = 165;
    static constexpr int GripHeight = 105;
    static constexpr int AnimationStep = 30;     // the panel unrolls and rolls up in steps of this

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

    QRect FrequencyCaption;
    QRect FrequencyBox;
    std::vector<Row> Rows;
    int Width = 0;
    int Height = 0;        // before the unrolling, which stops at a multiple of AnimationStep

    // The height the unrolled panel ends at: the largest multiple of the step not above Height.
    int UnrolledHeight() const { return Height - Height % AnimationStep; }
};

// Lays the panel out for the frequency caption and the shown curves, in curve order.
CursorPanelLayout LayOutCursorPanel(const TextMeasure& measure, const QString& frequencyCaption,
                                    const std::vector<CursorPanelLayout::ShownCurve>& curves);

// The texts the panel's widths are measured with: the widest frequency and value read-outs.
inline QString WidestFrequencyText() { return QStringLiteral("20000 Hz  "); }
inline QString WidestValueText() { return QStringLiteral("100.00 dB "); }
