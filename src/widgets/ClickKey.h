#pragma once
class QKeyEvent;

// Space or Enter with no modifier held: the key that clicks a control the keyboard reaches.
bool IsClickKey(const QKeyEvent& event);
