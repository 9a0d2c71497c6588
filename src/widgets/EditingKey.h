#pragma once
class QKeyEvent;

// Keys that a box's character filter lets through untouched, although the platform gives them a
// control character as their text: Tab and Shift+Tab move the focus, Delete types nothing, and
// Ctrl+A selects the whole text, so that typing replaces it.
bool IsEditingKey(const QKeyEvent& key);
