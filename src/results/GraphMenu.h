#pragma once

// The main window's Graph menu as the results window reaches it.
class GraphMenu
{
public:
    virtual ~GraphMenu() = default;
    // Makes the polar graph's entry of the copy, save and properties lists visible (for good).
    virtual void ShowPolarGraphEntries() = 0;
};
