#pragma once

// The main window's menus as opening a project reaches them: the commands' states follow the
// project's state.
class MenuRefresh
{
public:
    virtual ~MenuRefresh() = default;
    virtual void AggiornaMenu() = 0;
};
