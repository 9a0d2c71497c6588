#pragma once
#include <QFont>
#include <QRect>
#include <QString>

class QAbstractButton;
class QComboBox;
class QGroupBox;
class QHeaderView;
class QLabel;
class QLineEdit;
class QWidget;

// What a control's text needs and what room the control gives it, in pixels of text width: the
// measures the program's text-fitting rule and its check share (widgets/TextFit.h).

inline constexpr const char* kWidestTextProperty = "tarvoWidestText";
// The font size a caption was designed with, and the one the last fit gave it.
inline constexpr const char* kDesignPointSize = "tarvoDesignPointSize";
inline constexpr const char* kFittedPointSize = "tarvoFittedPointSize";
// The font size a caption was designed with (before any fit made it smaller): its remembered
// design size, else the size it has.
double DesignedPointSize(const QWidget& caption);
// The label a shadow lies beneath (widgets/TextFit.h).
inline constexpr const char* kShadowOfProperty = "tarvoShadowOf";
// The label the control lies beneath as its shadow, null for any other control.
QLabel* ShadowedLabel(const QWidget& control);

// A control whose text does not show whole, or whose text covers another text of its window
// (widgets/TextFit.h and widgets/CaptionGroup.h find them).
struct TextFitFault
{
    QString window; // object name or class of the window
    QString control;
    QString text;
    QString problem;
};
inline constexpr int kGroupTitleMargin = 8; // a group box's title starts this far in
// Below seven points a caption is hard to read: a window whose caption would need less gives it room.
inline constexpr double kSmallestCaptionSize = 7.0;
// The pixels a caption's text keeps at least from a box beside it on its line, so that the two
// read apart: the text-fitting rule ends a caption's room two pixels before a box that begins
// inside the caption or up to this far past its end.
inline constexpr int kCaptionBoxGap = 2;
// The pixels a text centred in a frame (a command button's, a bordered colour swatch's) keeps from
// the frame on either side, so that it reads inside the frame rather than against it.
inline constexpr int kFramedTextMargin = 2;

// What the user reads: a single ampersand marks the mnemonic and is not drawn.
QString VisibleText(const QString& text);
// The width of the widest line of the text.
int Advance(const QFont& font, const QString& text);
// The same where it is at most `most`; else some width beyond `most`: each line is measured no
// further than it takes to pass `most`, so that a long text costs in proportion to the room it is
// fitted to rather than to its length.
int AdvanceUpTo(const QFont& font, const QString& text, int most);
bool IsRichLabel(const QLabel& label);
// A framed caption that shows a value (a number, or one whose widest value is declared): a box,
// not a caption.
bool IsReadOut(const QLabel& label);
// A control that holds a value: a text box, a list, a read-out, a table's header.
bool IsBox(const QWidget& w);

int LineEditRoom(const QLineEdit& box);
int LabelRoom(const QLabel& label, const QFont& font);
int ButtonRoom(const QAbstractButton& button);
int ComboRoom(const QComboBox& combo);
int GroupTitleRoom(const QGroupBox& group);
int HeaderMargin(const QHeaderView& header);

// The text a box must show whole: its declared widest value, or the number it shows when that is
// wider. A free text (a name, a title) may run longer than its box; it shows its beginning.
QString BoxWidest(const QWidget& box, const QString& shown);
QString LineEditWidest(const QLineEdit& box);
QString ComboWidest(const QComboBox& combo);
QString HeaderText(const QHeaderView& header, int section);

// The margin the windows keep between a holder's edge and its controls, 120 twips, and the
// property in which a box keeps the margin it was designed with.
inline constexpr int kHolderMarginTwips = 120;
inline constexpr const char* kDesignMarginProperty = "tarvoDesignMargin";
// The width of a holder's frame along its edges (0 without one).
int FrameInset(const QWidget& holder);
// The margin a holder's controls keep from its edges: the left edge of the control nearest its
// left edge (a strip across the whole holder, and the control asking, aside), and at least its
// frame. A box keeps it on the right too.
int HolderInset(const QWidget& holder, const QWidget* asking);

// Where the control's text stands, in its own coordinates; empty for a control without one.
QRect TextRect(const QWidget& w);
// A holder that draws nothing of its own (a plain widget that does not fill its ground): the
// controls on it are seen on its holder's ground.
bool SeenThrough(const QWidget& w);
// What the control paints over what lies under it, in its own coordinates: a transparent caption
// its text, a check or option button without a caption its box, a separator line what its holder
// shows of it, a holder seen through nothing, any other control all of itself.
QRect PaintedPart(const QWidget& w);

// The text the control shows (a list its current entry).
QString TextOf(const QWidget& w);
