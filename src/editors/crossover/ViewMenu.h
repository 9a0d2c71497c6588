#pragma once

// The main window's View menu as the crossover design dialog reaches it: a confirmed design
// enables it.
class ViewMenu
{
public:
    virtual ~ViewMenu() = default;
    virtual void SetViewMenuEnabled(bool enabled) = 0;
};
