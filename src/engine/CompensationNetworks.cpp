#include "engine/CompensationNetworks.h"

#include "engine/ErrorReporter.h"
#include "engine/AppState.h"

#include <cmath>

namespace {

constexpr double kDuePi = 6.28318530717958;
constexpr double kFattoreZobel = 1.12;

void Azzera(DatiVia& via)
{
    for (int i : {ViaZobelR, ViaZobelC, ViaNotchC, ViaNotchL, ViaNotchR})
        via.Parametro(i) = Variante::Integer16(0);
}

} // namespace

void CalcolaReteCompensazione(StatoApplicazione& stato, ErrorReporter& reporter)
{
    RoutineErrors errori(stato, reporter, QStringLiteral("CalcolaReteCompensazione"));
    for (int w = 0; w <= 2; ++w) {
        const ValoriVarianti& par = stato.ProgettoCorrente.Altoparlante(w).Parametro;
        DatiVia& via = stato.ProgettoCorrente.Via(w);
        const float Rz = static_cast<float>(kFattoreZobel * par(ParRe).ToSingle());
        float Le = par(ParLe).ToSingle();
        const float Qts = par(ParQts).ToSingle();
        const float Qms = par(ParQms).ToSingle();
        const float Fs = par(ParFs).ToSingle();
        if (Rz <= 0 || Qts <= 0 || Qms <= 0 || Fs <= 0) {
            Azzera(via);
            continue;
        }
        // Qes = Qts Qms / (Qms - Qts) needs Qms above Qts: equal divides by zero, below turns every
        // notch value negative.
        if (Qms <= Qts) {
            Azzera(via);
            errori.Fail(Qms == Qts ? ErroreCalcolo{11, QStringLiteral("Division by zero")}
                                   : ErroreCalcolo{5, QStringLiteral("Invalid procedure call or argument")});
            continue;
        }
        if (par(ParTipo).ToInteger() > 0)
            Le = static_cast<float>(Le / std::sqrt(10.0));
        via.Parametro(ViaZobelR) = Variante::Single(Rz);
        const float w0 = static_cast<float>(1.0 / (kDuePi * Fs));
        const float Qes = static_cast<float>(static_cast<double>(Qts) * Qms / (Qms - Qts));
        via.Parametro(ViaZobelC) = Variante::Double(1000.0 * Le / (static_cast<double>(Rz) * Rz));
        via.Parametro(ViaNotchC) = Variante::Double(1000000.0 * w0 / (static_cast<double>(Rz) * Qes));
        via.Parametro(ViaNotchL) = Variante::Single(static_cast<float>(1000.0 * Rz * w0 * Qes));
        via.Parametro(ViaNotchR) = Variante::Single(static_cast<float>(Rz + static_cast<double>(Rz) * Qes / Qms));
    }
}
