#pragma once
#include "widgets/TextRoom.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>

#include <functional>
#include <vector>

class QFont;
class QLabel;
class QWidget;

// The one rule by which every window shows its texts whole at the font this platform gives. The
// designed positions and sizes stay wherever the text fits; where it does not:
// - a box grows to the right until its widest value (sign and all) fits, and never shrinks below
//   that again, so a window that places its boxes anew keeps the room; it keeps the margin from its
//   holder's edge that the windows keep (or the smaller one it was designed with), growing to the
//   left where the room ends, and a right-aligned caption it grows into ends where it begins;
// - a caption, check box, option button or command button takes a smaller font, half a point at a
//   time down to seven points (below that a window gives it room instead), and gets its designed
//   font back when a shorter text comes; a command button or a framed swatch first widens as a box
//   does, but only where that covers no neighbour: else into the free room of its line alone; a
//   caption that runs into a control beside it has only the room up to that control; captions that
//   belong together, declared or standing side by side, take one size (widgets/CaptionGroup.h);
// - a column header widens its column.

// A label drawn beneath another as its shadow (lettering on a picture, a few pixels off) is no
// caption of its own: it takes no part in the rule, its groups or its checks, and shows its label's
// font and size wherever the rule gives the label another. ShadowedLabel is the label it lies
// beneath, null for any other control (widgets/TextRoom.h).
void SetTextShadow(QLabel& shadow, QLabel& label);
// Gives the shadow its label's font and size, at its own place.
void FollowLabel(QLabel& shadow);

// The widest text a box can hold in its format ("-180.0", "20000.0"); without one, its text.
void SetWidestText(QWidget& control, const QString& widest);
QString WidestText(const QWidget& control);

// Applies the rule to one control; a caption fitted before keeps its designed font size, which a
// control whose design size differs from the font it has now is given first.
void FitText(QWidget& control);
void SetDesignPointSize(QWidget& control, double pointSize);
// The caption rule's font steps: the largest font, from the control's design size down by half
// points to seven, at which fits() holds; the control keeps it (at seven when nothing fits).
void ShrinkFontToFit(QWidget& control, const std::function<bool(const QFont&)>& fits);
// Applies the rule to the window and every control in it, shown or not.
void FitTexts(QWidget& window);
// ... to every top-level window of the application (after a language switch).
void FitAllWindows();

// Keeps the rule for the whole application: each window is fitted after it is shown and after it
// is resized (when its own layout has placed its controls).
class TextFitKeeper : public QObject
{
public:
    TextFitKeeper();
    ~TextFitKeeper() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void customEvent(QEvent* event) override;

private:
    void FitPending();

    std::vector<QPointer<QWidget>> m_pending;
    bool m_scheduled = false;
};

// Every visible control of the window whose widest text does not fit its contents rectangle, and
// every pair of visible texts of the window that overlap.
std::vector<TextFitFault> FindTextFitFaults(const QWidget& window);
QString Describe(const TextFitFault& fault);
