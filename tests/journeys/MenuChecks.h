#pragma once
#include <QStringList>

class LanguageTexts;
class MenuStripPanel;

// What decides the menus' states, as a journey knows it from what it did and what shows, never
// from the menus themselves.
struct MenuExpectation
{
    bool projectOpen = false;
    bool printerInstalled = false;
    // Since the start: the crossover design confirmed outside the wizard, or the separate graph
    // windows shown (a start in that layout must be able to leave it).
    bool viewMenuEnabled = false;
    bool separateWindows = false; // the layout now: the View item's check
    bool helpAtStart = false;     // the help file of the start language existed at the start
    bool polarGraphShown = false; // since the start
    bool italian = false;         // the language shown
};

// Every menu of the main window's menu strip against the menu table: its caption (the bar's
// button included), whether it is enabled, and each item in order (separators, submenus and their
// items too) with its caption and key text in the current language, enabled, checked and shown.
// One line per fault; empty when all is well.
QStringList MenuFaults(MenuStripPanel& strip, const LanguageTexts& texts, const MenuExpectation& expected);
