#pragma once
#include "base/TypedValueLimits.h"
#include "engine/Progetto.h"
#include "graphs/common/GraphColour.h"
#include "graphs/common/TwipsScale.h"
#include "widgets/PanelColour.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

// The driver editor's design: the places of its controls in twips, its colours and the table of
// its numeric fields, shared by the build of the controls and the window's behaviour.
namespace frmLoudspeakerDesign {

// Design sizes, twips.
constexpr int kMargin = 120;
constexpr int kPanelTop = 120;
constexpr int kParameterPanelWidth = 4080;
constexpr int kParameterPanelHeight = 4455;
constexpr int kGraphPanelLeft = 4320;
constexpr int kGraphPanelWidth = 7515;
constexpr int kGraphPanelHeight = 6735;
constexpr int kCaptionHeight = 345;
constexpr int kHelpTop = 4680;
constexpr int kHelpHeight = 1650;
constexpr int kButtonWidth = 1200;
constexpr int kButtonHeight = 375;
constexpr int kButtonTop = 6450;
constexpr int kFieldWidth = 665;
constexpr int kFieldHeight = 315;
constexpr int kWideFieldWidth = 2905;
constexpr int kAngleBoxWidth = 495;
constexpr int kAngleBoxHeight = 285;
constexpr int kStepPictureSize = 150;
constexpr int kNarrowGraphPanel = 3000;
constexpr int kFallbackGraphPanelWidth = 5000;
constexpr int kDefaultWidthPixels = 800;
constexpr int kExtraHeight = 800; // below the buttons

// Parameter panel: rows and columns.
constexpr int kNameRowTop = 480;
constexpr int kTypeRowTop = 870;
constexpr int kHeadingTop = 1290;
constexpr int kFirstRowTop = 1620;
constexpr int kRowPitch = 420;
constexpr int kLeftLabel = 120;
constexpr int kLeftField = 1120;
constexpr int kDivider = 2040;
constexpr int kRightLabel = 2160;
constexpr int kRightField = 3150;
constexpr int kWideField = 1055;
constexpr int kLabelWidth = 980;
constexpr int kImpedanceHeadingTop = 2940;

constexpr GraphColour kGraphBack = 0xF0F0F0;
constexpr GraphColour kBlue = 0xDD0000;
constexpr GraphColour kRed = 0xCC;
constexpr GraphColour kGreen = 0x6600;
constexpr GraphColour kGrey = 0xAAAAAA;
constexpr GraphColour kCursorColour = 0xFF;

const QString kNumericTag = QStringLiteral("+n");

// One numeric parameter: its index, caption, tooltip (language text and what follows it) and place.
struct NumericField
{
    int parameter;
    const char* caption;
    int tipText;
    const char* tipSuffix;
    int left; // the label's left; the field follows
    int top;
    const ValueRange* range; // the values the field takes (the checks add their own rules)
};

constexpr int Row(int n) { return kFirstRowTop + n * kRowPitch; }

// In tab order.
const NumericField kNumericFields[] = {
    {ParD, "D (mm):", 219, nullptr, kLeftLabel, Row(0), &TypedValueLimits::kDiameter},
    {ParRe, "Re (ohm):", 222, " (ohm)", kLeftLabel, Row(1), &TypedValueLimits::kRe},
    {ParFs, "Fs (Hz):", 221, " (Hz)", kLeftLabel, Row(2), &TypedValueLimits::kDriverFrequency},
    {ParQts, "Qts:", 227, nullptr, kLeftLabel, Row(3), &TypedValueLimits::kQ},
    {ParQms, "Qms:", 229, nullptr, kLeftLabel, Row(4), &TypedValueLimits::kQ},
    {ParSpl, "Spl (dB):", 231, " (dB SPL)", kLeftLabel, Row(5), &TypedValueLimits::kSensitivity},
    {ParFa, "Fa (Hz):", 242, " (Hz)", kRightLabel, Row(0), &TypedValueLimits::kDriverFrequency},
    {ParQa, "Qa:", 241, nullptr, kRightLabel, Row(1), &TypedValueLimits::kQ},
    {ParPendenza, "dB/oct.:", 243, " (dB/oct)", kRightLabel, Row(2), &TypedValueLimits::kResponseSlope},
    {ParLe, "Le (mH):", 232, " (mH)", kRightLabel, kImpedanceHeadingTop + 300 + kRowPitch, &TypedValueLimits::kLe},
};
constexpr int kFleTop = kImpedanceHeadingTop + 300;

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
} // namespace frmLoudspeakerDesign
