#pragma once
#include <QString>

// The listening-position boxes of the results window that the engine reads.
class ResultsListeningFieldsView
{
public:
    virtual ~ResultsListeningFieldsView() = default;
    // txtDistanza_mic(0): listening distance, cm.
    virtual QString ListeningDistanceText() const = 0;
    // txtAngolo_Verticale_mic: vertical listening angle, degrees.
    virtual QString VerticalAngleText() const = 0;
};
