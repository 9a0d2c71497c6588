/*
 * Turns a way's stored kind, order, alignment and cut-offs into ladder values. ProgettaFiltro
 * clears the way, reads its inputs, runs one Formula function into local floats and lists the
 * cells to write with their kinds. CheckDesignInputs and a finiteness test then judge the whole
 * list, so a design is written entirely or not at all. Afterwards the LadderCells helpers settle
 * the kinds of the remaining cells, also for a way that got no design. The formulas share no state
 * and compute in double, narrowing to float at their outputs.
 */
#include "engine/FilterSynthesis.h"

#include "base/RoundEven.h"
#include "base/Variant.h"
#include "engine/AppState.h"
#include "engine/ErrorReporter.h"
#include "engine/LadderCells.h"
#include "engine/NumericHelpers.h"
#include "engine/RunStep.h"

#include <cmath>
#include <optional>
#include <vector>

namespace {

// The formulas work in farad and henry; these factors bring the results to the units the cells
// store, which ImpedenzaCella divides out again.
constexpr double kMicro = 1000000.0; // farad to uF
constexpr double kMilli = 1000.0;    // henry to mH

QString AlignmentText(const Variant& alignment) { return alignment.ToText().toLower(); }

// Coefficients of the fourth-order designs.
struct FourthOrderCoefficients
{
    double c = 0;
    double d = 0;
    double e = 0;
};

// The "apc" text gives c = 2.828, d = 3 and e = 1.886; "cpc" gives c = 2.613, d = 2.414 and e =
// 1.531. Any other text is read as a peak amplitude in dB.
FourthOrderCoefficients FourthOrder(const Variant& alignment)
{
    const QString a = AlignmentText(alignment);
    double b = 0;
    double c = 0;
    if (a == u"apc") {
        b = 4.0;
        c = 2.0 * std::sqrt(2.0);
    } else if (a == u"cpc") {
        b = std::sqrt(2.0) + 2.0;
        c = std::sqrt(2.0 * std::sqrt(2.0) + 4.0);
    } else {
        // An amplitude of 0 dB gives k = 1 and so the "apc" coefficients, while 3 dB gives k =
        // 0.708, b = 3.416 and c = 2.614, close to "cpc". A negative amplitude makes k greater
        // than 1 but still yields usable coefficients, unlike at second order.
        const double k = std::pow(10.0, -static_cast<double>(TextToNumber(alignment.ToText())) / 20.0);
        b = 2.0 * (1.0 + k);
        c = 2.0 * std::sqrt(1.0 + k);
    }
    FourthOrderCoefficients q;
    q.c = c;
    q.d = b - 1.0;
    // On the amplitude branch d equals 1 + 2k, which stays above 1 for a positive k, so e is
    // positive and can serve as a divisor.
    q.e = (1.0 - 1.0 / q.d) * c;
    return q;
}

// Trims spaces only, as the alignment text is typed.
QString WithoutSpaces(QString text)
{
    while (text.startsWith(u' '))
        text.remove(0, 1);
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

// One cell the design writes: its kind and value, or only its value.
struct DesignedCell
{
    // Points into the project's way, so the list must not outlive the design step that fills it.
    CellaFiltro* cell;
    // Left empty for a resistor, whose kind NormalizzaCelle derives from the value.
    std::optional<int32_t> type;
    float value;
};

// Why a way's inputs allow no design, or nothing when they do.
std::optional<ComputationError> CheckDesignInputs(int order, int filterType, float R, float fA, float fB,
                                                  const Variant& alignment)
{
    const ComputationError division{11, QStringLiteral("Division by zero")};
    const ComputationError argument{5, QStringLiteral("Invalid procedure call or argument")};
    if (R <= 0)
        return division;
    // Only the cut-offs the kind uses are judged: a low-pass way with fA = 0 is still designed.
    const bool useA = filterType != FilterLowPass;
    const bool useB = filterType != FilterHighPass;
    if ((useA && fA <= 0) || (useB && fB <= 0))
        return division;
    // FormulaBanda1 divides by a term proportional to fB/fA - 1: equal edges make it zero, and
    // reversed edges would give a negative resistor.
    if (filterType == FilterBandPass && order == 1 && fB <= fA)
        return fB == fA ? division : argument;
    // FormulaBanda2 takes the root of X * X - 2X with X = fB/fA. With fA = 500, fB = 1000 makes it
    // zero, a divisor, and fB = 900 (X = 1.8) makes it -0.36, which has no real root.
    if (filterType == FilterBandPass && order == 2 && fB <= 2 * fA)
        return fB == 2 * fA ? division : argument;
    // The damping divides in the capacitor formula and is 0 for a negative peak amplitude. The
    // band-pass design is exempt because it ignores the alignment.
    if (order == 2 && filterType != FilterBandPass && SecondOrderDamping(alignment) <= 0)
        return division;
    return std::nullopt;
}

} // namespace

FilterAlignment AlignmentOfText(const QString& stored)
{
    // Trimming comes before the cut to three letters, so "  APC x" still selects the all-pass
    // alignment.
    const QString letters = WithoutSpaces(stored).left(3).toLower();
    if (letters == u"apc")
        return FilterAlignment::AllPass;
    if (letters == u"cpc")
        return FilterAlignment::ConstantPower;
    return letters.isEmpty() ? FilterAlignment::NotChosen : FilterAlignment::Compromise;
}

// Compares the whole text without trimming, so callers pass the bare word, as ProgettaFiltro does
// after AlignmentOfText.
double SecondOrderDamping(const Variant& alignment)
{
    const QString a = AlignmentText(alignment);
    if (a == u"apc")
        return 2.0;
    if (a == u"cpc")
        return std::sqrt(2.0);
    const double x = TextToNumber(alignment.ToText());
    // 0 dB gives 2, the "apc" damping, and 3 dB gives 1.416, almost that of "cpc". The 0 for a
    // negative amplitude is what CheckDesignInputs refuses.
    return x >= 0 ? 2.0 * std::pow(10.0, -x / 20.0) : 0.0;
}

// Makes the capacitor's reactance equal R at f: 8 ohm at 1000 Hz gives 19.89 uF.
void FormulaPA1(float R, float f, float& C) { C = static_cast<float>(kMicro / (f * kTwoPi * R)); }

// Makes the inductor's reactance equal R at f: 8 ohm at 1000 Hz gives 1.273 mH.
void FormulaPB1(float R, float f, float& L) { L = static_cast<float>(kMilli * R / (kTwoPi * f)); }

void FormulaBanda1(float R, float fA, float fB, float& C, float& L, float& r)
{
    const float X = fB / fA;
    const double S = std::sqrt(static_cast<double>(X));
    const double K1 = (1.0 + X) / S;
    const double K2 = (X - 1.0) / S;
    // K1 / K2 is (X + 1) / (X - 1). For edges of 500 and 2000 Hz, X = 4 and r is two thirds of R,
    // or 5.33 ohm for an 8 ohm driver.
    r = static_cast<float>(R * (K1 / K2 - 1.0));
    // The resistor comes first because L and C are sized for driver and resistor in series, here
    // 13.33 ohm, which gives 0.849 mH and 29.8 uF.
    const float Rt = R + r;
    const double w0 = kTwoPi * std::sqrt(static_cast<double>(fA) * fB);
    L = static_cast<float>(kMilli * Rt / (w0 * K1));
    C = static_cast<float>(kMicro * K1 / (w0 * Rt));
}

// With D = 2, 8 ohm and 1000 Hz, C is 9.95 uF and L is 2.55 mH.
void FormulaPA2(const Variant& alignment, float R, float fA, float /*fB*/, float& C, float& L)
{
    const double D = SecondOrderDamping(alignment);
    const double w = kTwoPi * fA;
    C = static_cast<float>(kMicro / (D * R * w));
    L = static_cast<float>(kMilli * R * D / w);
}

// Gives the same values as FormulaPA2 at the same frequency, but returns the inductor first,
// following its place in the ladder.
void FormulaPB2(const Variant& alignment, float R, float /*fA*/, float fB, float& L, float& C)
{
    const double D = SecondOrderDamping(alignment);
    const double w = kTwoPi * fB;
    L = static_cast<float>(kMilli * R * D / w);
    C = static_cast<float>(kMicro / (D * R * w));
}

void FormulaBanda2(const Variant& /*alignment*/, float R, float fA, float fB, float& L2, float& C1, float& L3,
                   float& C4, float& h)
{
    const double X = static_cast<double>(fB) / fA;
    const double S = std::sqrt(X);
    const double T = std::sqrt(X * X - 2.0 * X);
    const double d = 2.0 * (X - 1.0) / T;
    const double n = RoundHalfEven((X + 1.0) * d / S);
    const double P = X + d * d - 4.0 + 3.0 / X;
    const double G = X + d * d + 1.0 / X - 1.0;
    const double m = (1.0 - 1.0 / G) * n;
    // For X above 2, d * d exceeds 4, which keeps P positive and smaller than G, so h is positive.
    // With X = 4, P = 5.25 and G = 7.75, making h 0.476 R.
    h = static_cast<float>((G / P - 1.0) * R);
    // As in FormulaBanda1, the four reactive values are sized for driver and resistor together.
    const float Rt = h + R;
    const double w0 = 1.0 / (kTwoPi * std::sqrt(static_cast<double>(fA) * fB));
    L2 = static_cast<float>(kMilli * w0 * m * Rt);
    C1 = static_cast<float>(kMicro * w0 * G / (m * Rt));
    L3 = static_cast<float>(kMilli * n * w0 * Rt / G);
    C4 = static_cast<float>(kMicro * w0 / (n * Rt));
}

void FormulaPA3(float R, float f, float& C1, float& L2, float& C3)
{
    const double w = kTwoPi * f;
    C1 = static_cast<float>(kMicro * 2.0 / (3.0 * w * R));
    L2 = static_cast<float>(kMilli * 3.0 * R / (4.0 * w));
    C3 = static_cast<float>(kMicro * 2.0 / (w * R));
}

// 8 ohm at 1000 Hz gives 1.91 mH, 26.5 uF and 0.637 mH.
void FormulaPB3(float R, float f, float& L1, float& C2, float& L3)
{
    const double w = kTwoPi * f;
    L1 = static_cast<float>(kMilli * 3.0 * R / (2.0 * w));
    C2 = static_cast<float>(kMicro * 4.0 / (3.0 * w * R));
    L3 = static_cast<float>(kMilli * R / (2.0 * w));
}

// For "apc", 8 ohm and 1000 Hz the values are 10.6 uF, 0.800 mH, 21.1 uF and 3.60 mH.
void FormulaPA4(const Variant& alignment, float R, float f, float& C1, float& L2, float& C3, float& L4)
{
    const FourthOrderCoefficients q = FourthOrder(alignment);
    const double w = kTwoPi * f;
    C1 = static_cast<float>(kMicro / (q.e * w * R));
    L2 = static_cast<float>(kMilli * R * q.e / (q.d * w));
    C3 = static_cast<float>(kMicro * q.d / (q.c * w * R));
    L4 = static_cast<float>(kMilli * R * q.c / w);
}

// For "apc", 8 ohm and 1000 Hz the values are 2.40 mH, 31.7 uF, 1.20 mH and 7.03 uF.
void FormulaPB4(const Variant& alignment, float R, float f, float& L1, float& C2, float& L3, float& C4)
{
    const FourthOrderCoefficients q = FourthOrder(alignment);
    const double w = kTwoPi * f;
    L1 = static_cast<float>(kMilli * R * q.e / w);
    C2 = static_cast<float>(kMicro * q.d / (q.e * w * R));
    L3 = static_cast<float>(kMilli * R * q.c / (q.d * w));
    C4 = static_cast<float>(kMicro / (q.c * w * R));
}

void ProgettaFiltro(AppState& state, ErrorReporter& reporter, int16_t way)
{
    Progetto& project = state.ProgettoCorrente;
    // Clearing comes first so that each later way out without a design leaves a direct connection.
    AzzeraCelle(project, way);
    DatiVia& via = project.Via(way);

    if (via.FiltroUsato != RecordFalse) {
        RoutineErrors errors(state, reporter, QStringLiteral("ProgettaFiltro"));
        // A type or order beyond the integer range designs nothing: the ladder stays cleared.
        int filterType = 0, order = 0;
        bool threeWays = false;
        RunStep(errors, [&] {
            filterType = via.Parametro(ViaTipoFiltro).ToInteger();
            order = via.Parametro(ViaOrdine).ToInteger();
            threeWays = project.Generale(GenNumeroVie).ToInteger() == 3;
        });
        const float fA = via.Parametro(ViaFtPA).ToSingle();
        const float fB = via.Parametro(ViaFtPB).ToSingle();
        const float R = project.Altoparlante(way).Parametro(ParRe).ToSingle();

        const FilterAlignment chosen = AlignmentOfText(via.Parametro(ViaAllineamento).ToText());
        // The formulas receive a bare word or the stored peak amplitude, never the
        // language-dependent text.
        Variant alignment = chosen == FilterAlignment::AllPass ? Variant::Text(QStringLiteral("apc"))
            : chosen == FilterAlignment::ConstantPower         ? Variant::Text(QStringLiteral("cpc"))
                                                               : via.Parametro(ViaAmpiezzaPicco);
        // In a three-way project the second-order low-pass and high-pass designs ignore the chosen
        // alignment and use "apc"; fourth order keeps the choice.
        if (order == 2 && threeWays)
            alignment = Variant::Text(QStringLiteral("apc"));

        const auto L = [](CellaFiltro& c, float v) { return DesignedCell{&c, CellInductor, v}; };
        const auto C = [](CellaFiltro& c, float v) { return DesignedCell{&c, CellCapacitor, v}; };
        const auto Valore = [](CellaFiltro& c, float v) { return DesignedCell{&c, std::nullopt, v}; };

        // Stays empty for a combination without a design, such as a third-order band pass; the way
        // then ends cleared and no error is reported for it.
        std::vector<DesignedCell> cells;
        float v1 = 0, v2 = 0, v3 = 0, v4 = 0, v5 = 0;
        const bool lowPass = filterType == FilterLowPass;
        const bool highPass = filterType == FilterHighPass;
        const bool bandPass = filterType == FilterBandPass;
        switch (order) {
        case 1:
            // A low-pass way is cut at its upper edge fB, a high-pass way at its lower edge fA.
            if (lowPass) {
                FormulaPB1(R, fB, v1);
                cells = {L(via.Z(1), v1)};
            } else if (bandPass) {
                FormulaBanda1(R, fA, fB, v1, v2, v3);
                cells = {C(via.Z(1), v1), L(via.Z(3), v2), Valore(via.R(5), v3)};
            } else if (highPass) {
                FormulaPA1(R, fA, v1);
                cells = {C(via.Z(1), v1)};
            }
            break;
        case 2:
            if (lowPass) {
                FormulaPB2(alignment, R, fA, fB, v1, v2);
                cells = {L(via.Z(1), v1), C(via.Z(2), v2)};
            } else if (bandPass) {
                FormulaBanda2(alignment, R, fA, fB, v1, v2, v3, v4, v5);
                // FormulaBanda2 returns L2 before C1, so v2 belongs to position 1 and v1 to
                // position 2.
                cells = {C(via.Z(1), v2), L(via.Z(2), v1), L(via.Z(3), v3), C(via.Z(4), v4), Valore(via.R(5), v5)};
            } else if (highPass) {
                FormulaPA2(alignment, R, fA, fB, v1, v2);
                cells = {C(via.Z(1), v1), L(via.Z(2), v2)};
            }
            break;
        case 3:
            if (lowPass) {
                FormulaPB3(R, fB, v1, v2, v3);
                cells = {L(via.Z(1), v1), C(via.Z(2), v2), L(via.Z(3), v3)};
            } else if (highPass) {
                FormulaPA3(R, fA, v1, v2, v3);
                cells = {C(via.Z(1), v1), L(via.Z(2), v2), C(via.Z(3), v3)};
            }
            break;
        case 4:
            if (lowPass) {
                FormulaPB4(alignment, R, fB, v1, v2, v3, v4);
                cells = {L(via.Z(1), v1), C(via.Z(2), v2), L(via.Z(3), v3), C(via.Z(4), v4)};
            } else if (highPass) {
                FormulaPA4(alignment, R, fA, v1, v2, v3, v4);
                cells = {C(via.Z(1), v1), L(via.Z(2), v2), C(via.Z(3), v3), L(via.Z(4), v4)};
            }
            break;
        default:
            break;
        }

        // Unusable inputs would write infinities or NaN into the record: keep the cleared ladder.
        std::optional<ComputationError> error;
        if (!cells.empty()) {
            error = CheckDesignInputs(order, filterType, R, fA, fB, alignment);
            // Catches what the input checks let through, such as a not-a-number input or a value
            // beyond the float range. An error already found is kept, so one design gives one
            // report.
            for (const DesignedCell& c : cells)
                if (!error && !std::isfinite(c.value))
                    error = ComputationError{6, QStringLiteral("Overflow")};
        }
        if (error) {
            errors.Fail(*error);
        } else {
            for (const DesignedCell& c : cells) {
                if (c.type)
                    c.cell->Tipo = *c.type;
                c.cell->Valore = c.value;
            }
        }
    }

    // Must precede the position rules, which read the kind of R. After a second-order low pass,
    // R(2) and Zb(2) become shorts here, leaving the capacitor alone in the shunt branch.
    NormalizzaCelle(project, way);
    // The series positions need no further rule: their Za cells were cleared and the design does
    // not fill them.
    for (int16_t p : {2, 4, 6})
        RegolePosizione(project, way, p);
}
