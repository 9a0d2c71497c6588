#pragma once
#include <vector>

class QMdiSubWindow;
class QWidget;

// Where the keyboard lands in a window that comes to the front by the program's doing (at a start,
// by Ctrl+Tab, when a layout shows it anew): a control on which a stray Space, Enter or digit
// changes nothing the user made. A window names its landings in the order it prefers them; the
// first that is shown, enabled and takes the focus takes it.
void SetKeyboardLandings(QWidget& window, const std::vector<QWidget*>& controls);

// The landing that can take the focus now of the window, or of the window it holds (a sub-window's
// content may be a holder); null when none is named or none can.
QWidget* KeyboardLandingOf(const QWidget& window);

// Puts the controls at the head of the window's Tab order, in the given order, the window's other
// controls after them in the order they had: Qt gives a window it activates the focus of its first
// control in that order. A control that takes no focus now (a tab that is not selected) is ordered
// as though it took it by Tab, and keeps the focus it takes.
void LeadTabOrder(QWidget& window, const std::vector<QWidget*>& controls);

// The visible, enabled control of a sub-window that the keyboard goes to, chosen so that a stray
// key changes no value: the window's landing when it names one that can take the focus; else a
// control that is not a text box (the one the window remembers, else the first that Tab reaches,
// else the first a click would focus), and only in a window that has no other, its first text
// box. Null when the window has no control at all. A remembered text box is passed over: its
// focus would select its whole text again, for the first stray key to replace.
QWidget* KeyboardControlOf(QMdiSubWindow& window);

// Whether a control takes typed text: a line, a spin box or a text editor.
bool IsTextBox(const QWidget* control);
