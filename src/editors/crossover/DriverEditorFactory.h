#pragma once
#include <QString>

#include <memory>

// A driver editor window, loaded with one way's driver through its hidden way index and shown
// modally; it writes the driver back and recomputes itself when the user confirms.
class DriverEditorWindow
{
public:
    virtual ~DriverEditorWindow() = default;
    virtual void SetIndex(const QString& way) = 0;
    virtual void ShowModal() = 0;
};

// Makes a new driver editor window for each opening.
class DriverEditorFactory
{
public:
    virtual ~DriverEditorFactory() = default;
    // Null while the program has no driver editor.
    virtual std::unique_ptr<DriverEditorWindow> Create() = 0;
};
