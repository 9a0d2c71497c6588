#pragma once
#include <cstdint>

class BodeCurveStore;
struct AppState;
class ErrorReporter;

// A driver without measured curves, simulated from its parameters: the response is a second-order
// high-pass at the resonance, a second-order low-pass at the upper roll-off, a constant slope, the
// sensitivity and the piston's directivity; the impedance is the motional impedance of the
// resonance plus a lossy voice-coil inductance. The curves go straight into a Bode graph's store,
// on its frequency grid.

// Second-order high-pass and low-pass at corner fc with quality Q: level dB and phase degrees at f.
void FiltroPA2(float fc, float Q, float f, float& level, float& phase);
void FiltroPB2(float fc, float Q, float f, float& level, float& phase);

// Response level (dB) and phase (degrees) at angle degrees off the axis. D in mm, frequencies in
// Hz, slope in dB per octave (from 200 Hz for a woofer, type 0, from 2.5 Fs otherwise, up to Fa).
// The high-pass is left out when Fs or Qts is not above 0, the roll-off when Fa or Qa is not.
// A value that is not finite throws std::overflow_error (as the impedance below does).
void CurvaRispostaAltoparlante(float D, float Fs, float Qts, float Spl, float Fa, float Qa, float slope, int16_t type,
                               int16_t angle, int16_t levelCurve, int16_t phaseCurve, BodeCurveStore& graph);

// Impedance modulus (ohm) and phase (degrees). Le in mH; the inductance loss of a woofer is a tenth
// of that of the other types. With Fs, Qts or Qms at 0 the resonance has no defined shape: the
// motional term is left out and the curve is that of the voice coil alone.
void CurvaImpedenzaAltoparlante(float Fs, float Qts, float Qms, float Re, float Le, int16_t type, int16_t modulusCurve,
                                int16_t phaseCurve, BodeCurveStore& graph);

// Fills the curve store entry of driver `way` of the current project from its parameters, working
// in curves 0..3 of the main window's hidden graph, and sets its CurveDisponibili. A driver whose
// Re is not above 0 gets no curves: its entry keeps its old values and CurveDisponibili is False.
// So does a driver whose parameters give values that are not finite; that overflow is reported
// once (error 6) through `reporter` when one is given.
void SintetizzaCurve(AppState& state, BodeCurveStore& hiddenGraph, int16_t way, ErrorReporter* reporter = nullptr);
