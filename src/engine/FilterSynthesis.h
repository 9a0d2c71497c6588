#pragma once
#include "engine/Progetto.h"

#include <QString>

#include <cstdint>

class Variant;
class ErrorReporter;
struct AppState;

// Classical passive crossover designs that treat the driver as a pure resistance R (its Re).
// Values: inductors in mH, capacitors in uF, resistors in ohm, all in single precision.
//
// The alignment argument of the second- and fourth-order designs is the text "apc", the text "cpc"
// or a peak amplitude in dB. The design formulas are the bare formulas: inputs they cannot use
// (R or a cut-off of 0, a damping of 0, band edges too close) give infinite or undefined values;
// ProgettaFiltro refuses such inputs before it writes anything.

void FormulaPA1(float R, float f, float& C);
void FormulaPB1(float R, float f, float& L);
void FormulaBanda1(float R, float fA, float fB, float& C, float& L, float& r);
void FormulaPA2(const Variant& alignment, float R, float fA, float fB, float& C, float& L);
void FormulaPB2(const Variant& alignment, float R, float fA, float fB, float& L, float& C);
void FormulaBanda2(const Variant& alignment, float R, float fA, float fB, float& L2, float& C1, float& L3, float& C4,
                   float& h);
void FormulaPA3(float R, float f, float& C1, float& L2, float& C3);
void FormulaPB3(float R, float f, float& L1, float& C2, float& L3);
void FormulaPA4(const Variant& alignment, float R, float f, float& C1, float& L2, float& C3, float& L4);
void FormulaPB4(const Variant& alignment, float R, float f, float& L1, float& C2, float& L3, float& C4);

// The alignments of the even-order designs, as a way's stored alignment text (ViaAllineamento)
// selects them: by its first three characters after trimming the blanks, in lower case, "apc" the
// all-pass and "cpc" the constant-power alignment; any other text the compromise with the way's
// stored peak amplitude. The stored text is the language text of the alignment chosen, so only
// these three letters mean the same in every language. An empty text (no alignment chosen yet)
// is told apart; the synthesis designs the compromise for it.
enum class FilterAlignment {
    AllPass,
    ConstantPower,
    Compromise,
    NotChosen,
};
FilterAlignment AlignmentOfText(const QString& stored);

// Damping D of the second-order designs: 2 for "apc", sqrt(2) for "cpc", 2 * 10^(-x/20) for a peak
// amplitude x >= 0 and 0 for a negative one.
double SecondOrderDamping(const Variant& alignment);

// Designs way `way` of the open project from its kind, order, alignment and cut-offs and the Re of
// its driver, and writes the cells. A way without a filter, or whose inputs allow no design (Re or a
// cut-off of 0 or less, a negative peak amplitude at second order, band edges too close), ends with
// the cleared ladder of a direct connection; the refused design is reported once and nothing else of
// the way changes.
void ProgettaFiltro(AppState& state, ErrorReporter& reporter, int16_t way);
