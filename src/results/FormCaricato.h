#pragma once

class QWidget;

// Whether the window is loaded: the very object among the application's windows, by identity, not
// by class or name. Never loads it.
bool FormCaricato(const QWidget* window);
