#pragma once

// The arrangement of the child windows: the main window asks for it, and so does the results
// window's refresh.
class WindowLayout
{
public:
    virtual ~WindowLayout() = default;
    virtual void DisponiFinestre(int layoutMode, bool force) = 0;
};
