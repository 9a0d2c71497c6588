#pragma once
#include <QColor>
#include <QImage>
#include <QSize>

// The frame of a filter window in twips: the places that depend on one another (the driver line
// at the right end of R5, the button face and polarity beside it, the schematic box ending with
// the button face, the window around the schematic box and the caption strip), computed once when
// the window loads, and the window's outline.
struct FilterWindowFrame
{
    // The schematic box (inside it)
    int DriverLineX = 0;       // Line1, upright from the ground line to the top line
    int GroundRight = 0;       // linGround ends at the driver line
    int SpeakerButtonLeft = 0; // imgSpeakerButton
    int PolarityLeft = 0;      // imgPolarità, right-aligned with the button face
    int PhaseCaptionRight = 0; // lblFase ends 60 twips before the polarity image
    int TypeLabelRight = 0;    // lblTipo ends 195 twips before the driver line
    int CellWidth = 0;         // picCell
    // The window
    int Width = 0;
    int Height = 0;
    int CaptionWidth = 0; // imgCaption
    int OkLeft = 0;       // imgOk
    int RefreshLeft = 0;  // lblAggiorna
    int TitleLeft = 0;    // lblNomeFiltro
    int TitleWidth = 0;
};

// Design places that the frame builds on, in twips.
namespace FilterDesign {
inline constexpr int LeftBarWidth = 240; // picLeft
inline constexpr int LeftBarHeight = 3165;
inline constexpr int CaptionLeft = 255; // imgCaption
inline constexpr int CaptionHeight = 345;
inline constexpr int CellLeft = 255; // picCell
inline constexpr int CellTop = 360;
inline constexpr int CellHeight = 2685;
inline constexpr int CheckLeft = 355; // chkWayEnabled
inline constexpr int CheckTop = 75;
inline constexpr int CheckSize = 195;
inline constexpr int TitleTop = 52;   // lblNomeFiltro
inline constexpr int RefreshTop = 75; // lblAggiorna
inline constexpr int RefreshWidth = 660;
inline constexpr int RefreshHeight = 195;
inline constexpr int OkTop = 45; // imgOk
inline constexpr int OkWidth = 300;
inline constexpr int OkHeight = 255;
inline constexpr int GroundY = 2550; // linGround, and the foot of Line1
inline constexpr int GroundLeft = 225;
inline constexpr int DriverLineTop = 450;
inline constexpr int SpeakerButtonTop = 960;
inline constexpr int SpeakerButtonWidth = 905;
inline constexpr int SpeakerButtonHeight = 1170;
inline constexpr int PolarityTop = 450;
inline constexpr int PolaritySize = 225;
inline constexpr int PhaseCaptionTop = 465;
inline constexpr int TypeLabelTop = 1455;
inline constexpr int R5RightEnd = 4530; // linZa2(5): where the driver line is moved to
// The value boxes' font size: at it, the top line's boxes hold their largest values side by side
// over their components.
inline constexpr double ValueBoxPointSize = 8.25;
} // namespace FilterDesign

FilterWindowFrame ComputeFilterWindowFrame();

// The window's own picture at the given size, in pixels: its back colour over the body right of
// the dark line 16 pixels from the left edge, and left of it only over the tab beside the colour
// bar, 161 pixels high, its top-left corner cut from (15, 0) to (0, 11) and its lower end from
// (0, 151) to (15, 161); the dark line itself; and, everywhere else, the colour that the window's
// outline cuts away (that of the bottom-left pixel, see ShapeForm).
QImage FilterWindowPicture(QSize size, const QColor& back, const QColor& line);
// Where the dark line of the outline runs, in pixels from the left edge.
inline constexpr int OutlineLineX = 16;
