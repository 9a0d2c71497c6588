#pragma once
#include <QString>

#include <cstdint>

class BodeCurveStore;
struct DatiVia;
struct AcousticEngine;

// The acoustic results of the ways and of the whole loudspeaker, written into the result graphs
// (curve numbers: way w level 4w, phase 4w + 1, impedance 4w + 2 and 4w + 3; total 12 and 13,
// total impedance 14 and 15, reverberant field 16, total in the room 17). Levels in dB, phases in
// degrees, impedances in ohm. A way takes part in a sum only when its curve is enabled in the
// graph that is read and the way is active.

// Only "-" inverts a driver; any other text, "+" included, leaves it as it is.
inline bool PolarityInverted(const QString& polarity) { return polarity == QStringLiteral("-"); }

// A whole number of degrees (halves to even) reduced modulo 360 with the sign of the sum.
float WayPhase(double degrees);

// Level and phase of way w at the listening point on the response graph: filter transfer plus
// driver response (a flat 90 dB without one) plus polarity. A driver without curves, an
// undefined driver or an inactive way leaves the way's curves as they are.
void CalcolaRispostaAcusticaSingolaVia(AcousticEngine& engine, int16_t way);

// Level and phase of a way as the sums take them at point i: the way's curves when the driver's
// response is used, otherwise the filter transfer on a flat 90 dB with the polarity.
void WayLevelAndPhase(const AcousticEngine& engine, int way, int i, float& level, float& phase);

// Whether a way takes part in a sum read from curve `curva` of the graph.
bool WayInSums(const BodeCurveStore& graph, int curva, const DatiVia& via);

// Direct sound of the ways, with and without their floor reflections; withReflection chooses the
// sum that reaches the total curves (also copied into the fine-scale graph). The phase is the
// principal value of the arctangent, between -90 and +90 degrees.
void CalcolaRispostaComplessiva(AcousticEngine& engine, bool withReflection);

// The ways' input impedances in parallel, with a 1 Mohm resistance always across them.
void CalcolaImpedenzaTotale(AcousticEngine& engine);
