#pragma once
#include <QString>

#include <cstdint>

// The three filter windows, one per way (0 to 2), as the engine addresses them while it
// recomputes or changes the model. The filter windows implement it; tests fake it.
class FilterWindowsView
{
public:
    virtual ~FilterWindowsView() = default;
    // Whether the window of the way exists; a missing window is skipped.
    virtual bool Exists(int way) const = 0;
    // Assigns the window's hidden index field (txtIndex): the window shows that way again,
    // loading its schematic and values from the model. Assigning the text it holds changes nothing.
    virtual void SetIndex(int way, const QString& text) = 0;
    // Makes the window load its way anew, also when it shows that way already: its index field is
    // emptied (the window clears itself) and then set to the way.
    void Reload(int way)
    {
        SetIndex(way, QString());
        SetIndex(way, QString::number(way));
    }
    // The caption of the label naming the type of the way's driver (lblTipo).
    virtual void SetTypeCaption(int way, const QString& text) = 0;
    // The way's colour (&HBBGGRR): the colour bar at the window's left and the type label's text.
    virtual void SetWayColour(int way, std::int32_t colour) = 0;
    // The window's commit (its update image clicked): writes it back, recomputes the way and takes
    // the undo snapshot.
    virtual void Commit(int way) = 0;
};

// For work without any window (before the filter windows exist, test tools, benchmarks).
class NoFilterWindows : public FilterWindowsView
{
public:
    bool Exists(int) const override { return false; }
    void SetIndex(int, const QString&) override {}
    void SetTypeCaption(int, const QString&) override {}
    void SetWayColour(int, std::int32_t) override {}
    void Commit(int) override {}
};
