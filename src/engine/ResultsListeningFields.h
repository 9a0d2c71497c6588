#pragma once

// The values of the results window's listening-position boxes that the engine reads, as the
// window hands them over: what each box stands for, the exact value behind an untouched text.
struct ResultsListeningFields
{
    float distance = 0;      // txtDistanza_mic(0): listening distance, cm
    float verticalAngle = 0; // txtAngolo_Verticale_mic: vertical listening angle, degrees
};
