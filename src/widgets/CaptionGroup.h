#pragma once
#include <QList>

#include <vector>

class QWidget;
struct TextFitFault;

// Captions that belong together (the tabs of one strip, the choices of one panel, the headings of
// one table, the field captions of one drawing) show at one size: the largest at which every
// caption of the group fits its room. A caption that fits at its designed size takes the group's
// smaller size too, since captions side by side at unequal sizes read as a fault. A window declares
// the groups whose captions stand apart; captions in one column or on one line of a holder are
// found by themselves (FindSideBySideCaptions). The text-fitting rule (widgets/TextFit.h) keeps the
// group's size whenever it fits a window or one of the captions.

// Makes the captions one group (a caption already in a group leaves it).
void SetCaptionGroup(const std::vector<QWidget*>& captions);
bool InCaptionGroup(const QWidget& control);
// The captions of the control's group in its window, the control included; empty when it is in none.
QList<QWidget*> CaptionGroupOf(QWidget& control);

// Gives every group among the controls, each fitted alone just before, the size of its smallest
// shown member (of all its members when none shows).
void SizeCaptionGroups(const QList<QWidget*>& controls);

// Captions that stand together without a declared group: captions of one kind (plain captions,
// check boxes and option buttons; framed captions; push buttons; picture toggles) at one designed
// font in one holder that share a column (their left edges, or the right edges of right-aligned
// captions) or a line, and so on through their neighbours. Captions of a declared group, captions
// the window does not show (as far as the given window tells) and pixel-sized fonts take no part.
std::vector<std::vector<QWidget*>> FindSideBySideCaptions(const QList<QWidget*>& controls, const QWidget& window);
// The side-by-side captions of the control's holder that stand with it, the control included;
// empty when it stands with none.
std::vector<QWidget*> SideBySideCaptionsOf(QWidget& control);
// Gives every side-by-side group among the controls, each fitted alone just before, the size of its
// smallest caption.
void SizeSideBySideCaptions(const QList<QWidget*>& controls, const QWidget& window);

// Every group among the window's shown captions, declared or standing side by side, whose
// captions stand at more than one size.
std::vector<TextFitFault> FindCaptionGroupFaults(const QWidget& window, const std::vector<const QWidget*>& shown);
