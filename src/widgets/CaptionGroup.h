#pragma once
#include <QList>

#include <vector>

class QWidget;
struct TextFitFault;

// Captions that belong together (the tabs of one strip, the choices of one panel, the headings of
// one table, the field captions of one drawing) show at one size: the largest at which every
// caption of the group fits its room. A caption that fits at its designed size takes the group's
// smaller size too, since captions side by side at unequal sizes read as a fault. The text-fitting
// rule (widgets/TextFit.h) keeps the group's size whenever it fits a window or one of the captions.

// Makes the captions one group (a caption already in a group leaves it).
void SetCaptionGroup(const std::vector<QWidget*>& captions);
bool InCaptionGroup(const QWidget& control);
// The captions of the control's group in its window, the control included; empty when it is in none.
QList<QWidget*> CaptionGroupOf(QWidget& control);

// Gives every group among the controls, each fitted alone just before, the size of its smallest
// shown member (of all its members when none shows).
void SizeCaptionGroups(const QList<QWidget*>& controls);

// Every group among the window's shown captions whose captions stand at more than one size.
std::vector<TextFitFault> FindCaptionGroupFaults(const QWidget& window, const std::vector<const QWidget*>& shown);
