#pragma once

// The modal dialogs that the menu commands open. Each call shows a new dialog and returns when it
// is closed; DialogCancelled tells the outcome of those that report one.
class MenuDialogs
{
public:
    virtual ~MenuDialogs() = default;
    virtual void ShowProperties() = 0;
    virtual void ShowPrint() = 0;
    virtual void ShowPreferences() = 0;
    virtual void ShowDriversTable() = 0;
    virtual void ShowCrossoverDesign() = 0;
    virtual void ShowListeningGeometry() = 0;
    virtual void ShowCompensation() = 0;
};
