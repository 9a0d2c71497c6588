#pragma once
#include "engine/Progetto.h"
#include "graphs/common/GraphColour.h"
#include "graphs/common/TwipsScale.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

// The driver editor's design: the places of its controls in twips, its colours and the table of
// its numeric fields, shared by the build of the controls and the window's behaviour.
namespace LoudspeakerDesign {
inline const TwipsScale kTwips{};

// Design sizes, twips.
inline constexpr int kMargin = 120;
inline constexpr int kPanelTop = 120;
inline constexpr int kParameterPanelWidth = 4080;
inline constexpr int kParameterPanelHeight = 4455;
inline constexpr int kGraphPanelLeft = 4320;
inline constexpr int kGraphPanelWidth = 7515;
inline constexpr int kGraphPanelHeight = 6735;
inline constexpr int kCaptionHeight = 345;
inline constexpr int kHelpTop = 4680;
inline constexpr int kHelpHeight = 1650;
inline constexpr int kButtonWidth = 1200;
inline constexpr int kButtonHeight = 375;
inline constexpr int kButtonTop = 6450;
inline constexpr int kFieldWidth = 665;
inline constexpr int kFieldHeight = 315;
inline constexpr int kWideFieldWidth = 2905;
inline constexpr int kAngleBoxWidth = 495;
inline constexpr int kAngleBoxHeight = 285;
inline constexpr int kStepPictureSize = 150;
inline constexpr int kNarrowGraphPanel = 3000;
inline constexpr int kFallbackGraphPanelWidth = 5000;
inline constexpr int kDefaultWidthPixels = 800;
inline constexpr int kExtraHeight = 800; // below the buttons

// Parameter panel: rows and columns.
inline constexpr int kNameRowTop = 480;
inline constexpr int kTypeRowTop = 870;
inline constexpr int kHeadingTop = 1290;
inline constexpr int kFirstRowTop = 1620;
inline constexpr int kRowPitch = 420;
inline constexpr int kLeftLabel = 120;
inline constexpr int kLeftField = 1120;
inline constexpr int kDivider = 2040;
inline constexpr int kRightLabel = 2160;
inline constexpr int kRightField = 3150;
inline constexpr int kWideField = 1055;
inline constexpr int kLabelWidth = 980;
inline constexpr int kImpedanceHeadingTop = 2940;

inline const QColor kPanelBack(0xF0, 0xF0, 0xF0);
inline constexpr GraphColour kGraphBack = 0xF0F0F0;
inline constexpr GraphColour kBlue = 0xDD0000;
inline constexpr GraphColour kRed = 0xCC;
inline constexpr GraphColour kGreen = 0x6600;
inline constexpr GraphColour kGrey = 0xAAAAAA;
inline constexpr GraphColour kCursorColour = 0xFF;

inline const QString kNumericTag = QStringLiteral("+n");

// One numeric parameter: its index, caption, tooltip (language text and what follows it) and place.
struct NumericField
{
    int parameter;
    const char* caption;
    int tipText;
    const char* tipSuffix;
    int left; // the label's left; the field follows
    int top;
};

constexpr int Row(int n) { return kFirstRowTop + n * kRowPitch; }

// In tab order.
inline constexpr NumericField kNumericFields[] = {
    {ParD, "D (mm):", 219, nullptr, kLeftLabel, Row(0)},
    {ParRe, "Re (ohm):", 222, " (ohm)", kLeftLabel, Row(1)},
    {ParFs, "Fs (Hz):", 221, " (Hz)", kLeftLabel, Row(2)},
    {ParQts, "Qts:", 227, nullptr, kLeftLabel, Row(3)},
    {ParQms, "Qms:", 229, nullptr, kLeftLabel, Row(4)},
    {ParSpl, "Spl (dB):", 231, " (dB SPL)", kLeftLabel, Row(5)},
    {ParFa, "Fa (Hz):", 242, " (Hz)", kRightLabel, Row(0)},
    {ParQa, "Qa:", 241, nullptr, kRightLabel, Row(1)},
    {ParPendenza, "dB/oct.:", 243, " (dB/oct)", kRightLabel, Row(2)},
    {ParLe, "Le (mH):", 232, " (mH)", kRightLabel, kImpedanceHeadingTop + 300 + kRowPitch},
};
inline constexpr int kFleTop = kImpedanceHeadingTop + 300;

inline int TwipsX(int pixels) { return kTwips.RoundToTwipsX(pixels); }
inline int TwipsY(int pixels) { return kTwips.RoundToTwipsY(pixels); }

inline void SetColours(QWidget* widget, const QColor& back, const QColor& text)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, back);
    palette.setColor(QPalette::Base, back);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Text, text);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}
} // namespace LoudspeakerDesign
