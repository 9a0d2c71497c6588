#pragma once
#include <QPoint>
#include <Qt>

class QLineEdit;
class QString;
class QWidget;

// Input as a person gives it. A key goes in through the window system's queue to the window that
// holds the focus and reaches the focused control through Qt's whole delivery (shortcut override,
// event filters, the control itself); a click lands on its window at a point, and Qt finds the
// control under it. Each returns once the program has handled what followed (queued commands,
// deferred deletions) unless a modal loop keeps it.

// Processes events until nothing more is posted.
void Settle();
// Gives focus the keyboard focus in its window, then presses the key.
void PressKeyIn(QWidget* focus, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Presses the key in the window of `anyWidgetOfWindow`, to whatever control has the focus there.
void PressKey(QWidget* anyWidgetOfWindow, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Clicks `target` at a point of its own (its centre when none is given).
void ClickOn(QWidget* target, QPoint at, Qt::MouseButton button = Qt::LeftButton);
void ClickOn(QWidget* target);
// Gives the box the focus and puts the whole text in at once, as a paste over its selected text.
void TypeWhole(QLineEdit* box, const QString& text);
// Gives the box the focus, selects its whole text and types over it key by key, as a person does
// after a click into it: the box's key filter sees every key.
void TypeOverText(QLineEdit* box, const QString& text);
// Puts the text on the clipboard, selects the box's whole text and pastes over it with Ctrl+V.
void PasteOverText(QLineEdit* box, const QString& text);
