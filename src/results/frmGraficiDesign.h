#pragma once
#include "graphs/common/GraphColour.h"
#include "graphs/common/TwipsScale.h"
#include "results/ResultsGeometry.h"

class QFont;
class QLabel;
class QString;
class QWidget;

// What the results window's controls and its behaviour share: the language positions of its
// texts, its colours and design places, and the small helpers that colour and caption its controls.
namespace frmGraficiDesign {

// Language positions of the window's texts.
enum : int {
    kCaptionSeparate = 43, // also the response graphs' title
    kCaption = 59,
    kTabResponse = 204,
    kTabPolar = 107,
    kResponseWord = 65,
    kImpedanceWord = 67, // also the impedance graph's title
    kFilterWord = 18,
    kFloorWord = 154,
    kResponseTip = 88,
    kFilterTip = 115,
    kImpedanceTip = 131,
    kFloorTip = 135,
    kScaleWord = 209,
    kRefreshTip = 261,
    kTotalLevel = 101,
    kTotalPhase = 102,
    kReverberantField = 111,
    kTotalInRoom = 112,
    kTotalImpedance = 103,
    kReferenceWord = 147,
    kMicrophoneWord = 199,
    kPolarFrequencyWord = 198,
    kListeningDistanceText = 257,
    kPolarDistance = 149,
    kCentimetres = 299,
    kHorizontalAngle = 156,
    kVerticalAngle = 155,
    kPolarTitle = 108,
    kPolarCurve = 175,
};

inline constexpr GraphColour kBlack = 0x000000;
inline constexpr GraphColour kWhite = 0xFFFFFF;
inline constexpr GraphColour kReferenceRed = 204;
inline constexpr GraphColour kPanelOutline = 0x5D594C;

// Design places, in twips.
inline constexpr int kCaptionStripHeight = 345; // the caption strip, one line of it
inline constexpr int kStripTop = 75;            // the curve-family switches on it
inline constexpr int kRowTop = 0;               // the listening-position row of the response tab
inline constexpr int kBoxHeight = 285;          // its boxes
inline constexpr int kBoxWidth = 400;
inline constexpr int kRowLabelTop = 45;
inline constexpr int kFrameMicrophoneWidth = 2860;
inline constexpr int kFrameMicrophoneHeight = 1000;
inline constexpr int kFrameReferenceWidth = 2860;
inline constexpr int kFrameReferenceHeight = 1290;

void SetTextColour(QWidget* widget, GraphColour colour);
void SetBackColour(QWidget* widget, GraphColour colour);
void SetAutoSizeCaption(QLabel* label, const QString& caption);
QFont BoldCaptionFont();

} // namespace frmGraficiDesign
