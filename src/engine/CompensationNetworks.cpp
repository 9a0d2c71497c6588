#include "engine/CompensationNetworks.h"

#include "engine/AppState.h"
#include "engine/ErrorReporter.h"
#include "engine/NumericHelpers.h"

#include <cmath>

namespace {

constexpr double kZobelFactor = 1.12;

void ClearNetworks(DatiVia& via)
{
    for (int i : {ViaZobelR, ViaZobelC, ViaNotchC, ViaNotchL, ViaNotchR})
        via.Parametro(i) = Variant::Integer16(0);
}

} // namespace

void CalcolaReteCompensazione(AppState& state, ErrorReporter& /*reporter: nothing here fails*/)
{
    for (int w = 0; w < WayCount; ++w) {
        const VariantArray& params = state.ProgettoCorrente.Altoparlante(w).Parametro;
        DatiVia& via = state.ProgettoCorrente.Via(w);
        const float Rz = static_cast<float>(kZobelFactor * params(ParRe).ToSingle());
        float Le = params(ParLe).ToSingle();
        const float Qts = params(ParQts).ToSingle();
        const float Qms = params(ParQms).ToSingle();
        const float Fs = params(ParFs).ToSingle();
        // Qes = Qts Qms / (Qms - Qts) needs Qms above Qts: equal divides by zero, below turns every
        // notch value negative. Such a driver, which a file may hold, has no network, as one without
        // its parameters has none: its panel shows zeros, and nothing is reported.
        if (Rz <= 0 || Qts <= 0 || Qms <= 0 || Fs <= 0 || Qms <= Qts) {
            ClearNetworks(via);
            continue;
        }
        if (params(ParTipo).ToInteger() > 0)
            Le = static_cast<float>(Le / std::sqrt(10.0));
        via.Parametro(ViaZobelR) = Variant::Single(Rz);
        const float w0 = static_cast<float>(1.0 / (kTwoPi * Fs));
        const float Qes = static_cast<float>(static_cast<double>(Qts) * Qms / (Qms - Qts));
        via.Parametro(ViaZobelC) = Variant::Double(1000.0 * Le / (static_cast<double>(Rz) * Rz));
        via.Parametro(ViaNotchC) = Variant::Double(1000000.0 * w0 / (static_cast<double>(Rz) * Qes));
        via.Parametro(ViaNotchL) = Variant::Single(static_cast<float>(1000.0 * Rz * w0 * Qes));
        via.Parametro(ViaNotchR) = Variant::Single(static_cast<float>(Rz + static_cast<double>(Rz) * Qes / Qms));
    }
}
