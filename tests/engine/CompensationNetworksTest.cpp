#include "LadderComparison.h"
#include "engine/AppState.h"
#include "engine/CompensationNetworks.h"
#include "engine/LadderSolver.h"
#include "support/RecordingErrorReporter.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

void SetDriverParameters(Progetto& p, int w, int type, double re, double le, double qts, double qms, double fs)
{
    auto& params = p.Altoparlante(w).Parametro;
    params(ParTipo) = Variant::Integer16(static_cast<int16_t>(type));
    params(ParRe) = Variant::Double(re);
    params(ParLe) = Variant::Double(le);
    params(ParQts) = Variant::Double(qts);
    params(ParQms) = Variant::Double(qms);
    params(ParFs) = Variant::Double(fs);
}

struct Network
{
    double zobelR, zobelC, notchR, notchC, notchL;
};

Network Read(const Progetto& p, int w)
{
    const auto& v = p.Via(w).Parametro;
    return {v(ViaZobelR).ToDouble(), v(ViaZobelC).ToDouble(), v(ViaNotchR).ToDouble(), v(ViaNotchC).ToDouble(),
            v(ViaNotchL).ToDouble()};
}

void ExpectNetwork(const Network& n, const Network& expected)
{
    const double tol = 6e-4;
    EXPECT_NEAR(n.zobelR, expected.zobelR, expected.zobelR * tol);
    EXPECT_NEAR(n.zobelC, expected.zobelC, expected.zobelC * tol);
    EXPECT_NEAR(n.notchR, expected.notchR, expected.notchR * tol);
    EXPECT_NEAR(n.notchC, expected.notchC, expected.notchC * tol);
    EXPECT_NEAR(n.notchL, expected.notchL, expected.notchL * tol);
}

TEST(CompensationNetworks, ComputesZobelAndNotchPerWay)
{
    AppState state;
    RecordingErrorReporter reporter(state);
    Progetto& p = state.ProgettoCorrente;
    SetDriverParameters(p, 2, DriverWoofer, 6, 0.5, 0.4, 4, 40);
    SetDriverParameters(p, 0, DriverTweeter, 6, 0.05, 0.4, 4, 1000);
    SetDriverParameters(p, 1, DriverMidrange, 6, 0.5, 0.4, 4, 40);
    p.Via(1).Parametro(ViaZobelR) = Variant::Double(99);
    CalcolaReteCompensazione(state, reporter);

    // The notch resistor is Rz (1 + Qes / Qms): Rz = 6.72, Qes = 0.4444, Qms = 4.
    ExpectNetwork(Read(p, 2), {6.72, 11.07, 7.467, 1332, 11.88});
    ExpectNetwork(Read(p, 0), {6.72, 0.3501, 7.467, 53.29, 0.4753});
    // A midrange divides its inductance by sqrt(10) like a tweeter.
    EXPECT_NEAR(Read(p, 1).zobelC, 11.07 / std::sqrt(10.0), 0.002);

    const auto& v = p.Via(2).Parametro;
    EXPECT_EQ(v(ViaZobelR).kind(), Variant::Kind::Single);
    EXPECT_EQ(v(ViaZobelC).kind(), Variant::Kind::Double);
    EXPECT_EQ(v(ViaNotchR).kind(), Variant::Kind::Single);
    EXPECT_EQ(v(ViaNotchC).kind(), Variant::Kind::Double);
    EXPECT_EQ(v(ViaNotchL).kind(), Variant::Kind::Single);
    EXPECT_TRUE(reporter.errors.empty());
}

TEST(CompensationNetworks, DriversWithoutANetworkGetZeros)
{
    struct Case
    {
        const char* name;
        double re, qts, qms, fs;
    };
    // A driver whose Qms is not above its Qts has no electrical Q: a file may hold one, and its
    // network is none, as for a driver without its parameters, with nothing reported.
    const std::vector<Case> cases = {
        {"Re empty", 0, 0.4, 4, 40},           {"Qts 0", 6, 0, 4, 40},
        {"Qms negative", 6, 0.4, -4, 40},      {"Fs 0", 6, 0.4, 4, 0},
        {"Qms equal to Qts", 6, 0.4, 0.4, 40}, {"Qms below Qts", 6, 0.5, 0.3, 40},
    };
    for (const Case& c : cases) {
        AppState state;
        RecordingErrorReporter reporter(state);
        Progetto& p = state.ProgettoCorrente;
        for (int w = 0; w <= 2; ++w)
            SetDriverParameters(p, w, DriverWoofer, c.re, 0.5, c.qts, c.qms, c.fs);
        if (c.re == 0)
            p.Altoparlante(0).Parametro(ParRe) = Variant();
        CalcolaReteCompensazione(state, reporter);
        for (int w = 0; w <= 2; ++w)
            for (int i : {ViaZobelR, ViaZobelC, ViaNotchR, ViaNotchC, ViaNotchL})
                EXPECT_EQ(p.Via(w).Parametro(i), Variant::Integer16(0)) << c.name << " way " << w;
        EXPECT_TRUE(reporter.errors.empty()) << c.name;
    }
}

// The driver with its Zobel across it at shunt position 2 and its notch at shunt position 4: the
// solver's input impedance is the compensated impedance.
TEST(CompensationNetworks, FlattenTheDriverImpedanceAsNgspiceConfirms)
{
    AppState state;
    RecordingErrorReporter reporter(state);
    Progetto& p = state.ProgettoCorrente;
    const double re = 6, le = 0.5, qts = 0.4, qms = 4, fs = 40;
    SetDriverParameters(p, 2, DriverWoofer, re, le, qts, qms, fs);
    CalcolaReteCompensazione(state, reporter);
    const Network n = Read(p, 2);

    // The same driver as a circuit: motional parallel R-L-C from Qms, Qes and Fs.
    const double qes = qts * qms / (qms - qts), res = re * qms / qes, w0 = 2 * kPi * fs;
    const DriverLoad driver{re, le / 1000, res, res / (w0 * qms), qms / (w0 * res)};

    DatiVia via = Wire();
    via.R(2) = {CellResistor, static_cast<float>(n.zobelR)};
    via.Z(2) = {CellCapacitor, static_cast<float>(n.zobelC)};
    via.Zb(2) = {CellShort, 0};
    via.R(4) = {CellResistor, static_cast<float>(n.notchR)};
    via.Z(4) = {CellInductor, static_cast<float>(n.notchL)};
    via.Zb(4) = {CellCapacitor, static_cast<float>(n.notchC)};
    ExpectMatchesNgspice({"compensated woofer", via, driver.Netlist(), driver});

    // Alone the driver ranges from 6 to 60 ohm at resonance and rises with Le; compensated it stays
    // within 20 % of the Zobel resistance over the whole grid.
    double highest = 0;
    for (int i = 0; i < 501; ++i) {
        const float f = GridFrequency(i);
        const std::complex<double> zl = driver(f);
        highest = std::max(highest, std::abs(zl));
        float level, phase, modulus, impedancePhase;
        RisolviRete(via, static_cast<float>(std::abs(zl)), static_cast<float>(std::arg(zl) * 180 / kPi), f, level,
                    phase, modulus, impedancePhase);
        EXPECT_NEAR(modulus, n.zobelR, 0.2 * n.zobelR) << f << " Hz";
    }
    EXPECT_GT(highest, 100);
}

} // namespace
