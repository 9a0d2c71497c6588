#pragma once
#include <QString>

#include <memory>
#include <optional>

// The name and Re another window holds for a driver, typed or not: the Re as its text and the value
// that text stands for (the exact one behind a text the program wrote), none for a refused text.
struct HeldDriverValues
{
    QString name;
    QString reText;
    std::optional<float> re;
};

// A driver editor window, loaded with one way's driver through its hidden way index and shown
// modally; it writes the driver back and recomputes itself when the user confirms.
class DriverEditorWindow
{
public:
    virtual ~DriverEditorWindow() = default;
    virtual void SetIndex(const QString& way) = 0;
    // Shows the held name and Re in place of the stored ones, as if typed; OK stores them with the
    // rest.
    virtual void ShowHeldValues(const HeldDriverValues& held) = 0;
    // True when the editor's OK stored the driver.
    virtual bool ShowModal() = 0;
};

// Makes a new driver editor window for each opening.
class DriverEditorFactory
{
public:
    virtual ~DriverEditorFactory() = default;
    // Null while the program has no driver editor.
    virtual std::unique_ptr<DriverEditorWindow> Create() = 0;
};
