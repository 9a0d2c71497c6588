#pragma once
#include <QString>

#include <cstdint>

// The results window as the engine and the start-up address it. The results window implements
// it; tests fake it.
class ResultsWindowView
{
public:
    virtual ~ResultsWindowView() = default;
    // The caption of the polar graph's reference-level label (lblFRef).
    virtual void ShowPolarReference(const QString& text) = 0;
    // Labels way `way`'s curves by its filter type, shows the reference frequency in the polar
    // box and enables each way's level and impedance curves by whether the way is active.
    virtual void AggiornaCurveVia(int16_t way) = 0;
    // Writes the listening position into the response tab's boxes (distance in cm, vertical and
    // horizontal angle in degrees), as the listening-geometry dialog stores it, and states it in
    // the graph titles. The boxes show the values rounded and stand for the exact ones.
    virtual void SetListeningPosition(float distance, float verticalAngle, float horizontalAngle) = 0;
    // Ticks or clears the floor-reflection switch, as the listening-geometry dialog stores it; a
    // change runs the switch's own handling (model and recomputation).
    virtual void SetFloorSwitch(bool on) = 0;
    // Rebuilds the listening-position captions and the graphs' screen and print titles.
    virtual void SettaTitoliGrafici() = 0;
};

// For work without the results window (before it exists, test tools, benchmarks): nothing to
// show or reload.
class NoResultsWindow : public ResultsWindowView
{
public:
    void ShowPolarReference(const QString&) override {}
    void AggiornaCurveVia(int16_t) override {}
    void SetListeningPosition(float, float, float) override {}
    void SetFloorSwitch(bool) override {}
    void SettaTitoliGrafici() override {}
};
