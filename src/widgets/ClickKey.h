#pragma once
class QKeyEvent;

// Space or Enter with no modifier held: the key that clicks a control the keyboard reaches.
bool IsClickKey(const QKeyEvent& event);

// The key that opens a control's menu where it stands: the menu key, or Shift+F10.
bool IsMenuKey(const QKeyEvent& event);
