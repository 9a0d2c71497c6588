#pragma once

class ErrorReporter;
struct AppState;

// Proposes for each way's driver two networks to place across it: a Zobel (resistor + capacitor in
// series) against the rise of the voice-coil inductance, and a resonance notch (resistor, inductor and
// capacitor in series) against the impedance peak. Stores per way ViaZobelR (ohm), ViaZobelC (uF),
// ViaNotchR (ohm), ViaNotchC (uF) and ViaNotchL (mH); the simulation does not include them.
//
// The notch is the exact conjugate of the driver's motional impedance seen from the Zobel resistance
// Rz = 1.12 Re: its resistor is Rz (1 + Qes / Qms), so driver, Zobel and notch together stay close to
// Rz. A way whose driver lacks a positive Re, Qts, Qms or Fs gets five zeros, and so does a driver
// whose Qms is not above its Qts (it has no electrical Q); nothing is reported.
void CalcolaReteCompensazione(AppState& state, ErrorReporter& reporter);
