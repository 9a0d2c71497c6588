#pragma once

struct AcousticEngine;

// The sound field in the room: the reverberant field that the power radiated by the ways over 36
// directions builds up in a room of the project's volume and mean absorption (curve 16 of the
// response graph, dB), and its energy sum with the total response as curve 12 holds it (curve 17).
// A room volume, mean absorption or floor absorption of 0 or less (or missing) in the project is
// first replaced for good by the settings' default.
//
// It has no error handling of its own: a failure (for example a room without absorption) ends it
// with an exception that the caller reports; curves not yet written keep their content.
void CalcolaRispostaAmbiente(AcousticEngine& engine);

// DBToLinear(level), the very same float, at a fraction of its cost: the room field converts
// tens of thousands of direction levels per recomputation.
float DirectionAmplitude(float level);
