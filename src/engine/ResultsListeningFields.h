#pragma once
#include <QString>

// The texts of the results window's listening-position boxes that the engine reads, as the
// window hands them over.
struct ResultsListeningFields
{
    QString distance;      // txtDistanza_mic(0): listening distance, cm
    QString verticalAngle; // txtAngolo_Verticale_mic: vertical listening angle, degrees
};
