#include "engine/ListeningGeometry.h"

#include "base/LanguageTexts.h"
#include "engine/NumericHelpers.h"
#include "engine/Progetto.h"
#include "engine/SpeedOfSound.h"
#include "engine/StoreChangedSingle.h"

#include <cmath>

namespace {

constexpr int16_t kDefaultHeight = 110; // cm, for a height that is missing or not above the floor
constexpr int kLengthUnitText = 299;

using C = GeometryControl;

void RepairHeight(Progetto& project, int index)
{
    Variant& height = project.Sistema.Valore(index);
    if (height.ToDouble() <= 0)
        height = Variant::Integer16(kDefaultHeight);
}

struct Inputs
{
    float D = 0, Ht = 0, Hm = 0, v = 0, o = 0, alpha = 0, frontWall = 0;
};

Inputs FromModel(const Progetto& project, int w)
{
    const auto& sistema = project.Sistema.Valore;
    const auto& geometry = project.Altoparlante(w).Geometria;
    Inputs in;
    in.D = project.Altoparlante(0).Geometria(GeoDistanza);
    in.Ht = sistema(SisAltezzaTweeter).ToSingle();
    in.Hm = sistema(SisAltezzaAscolto).ToSingle();
    in.v = geometry(GeoOffsetVerticale);
    in.o = geometry(GeoOffsetProfondita);
    in.alpha = sistema(SisAngoloOrizzontale).ToSingle();
    return in;
}

Inputs FromDialog(const ListeningGeometryDialogView& dialog, int w)
{
    auto read = [&](C control, int index = 0) { return dialog.Value(control, index); };
    Inputs in;
    in.D = read(C::txtDistanza_tw_mic);
    in.Ht = read(C::txtAltezza_tw);
    in.Hm = read(C::txtAltezza_mic);
    in.frontWall = read(C::txtDistanzaPareteAnteriore_tw);
    in.o = read(C::txtOffset_tw, w);
    in.v = read(C::txtDistanza_tw, w);
    return in;
}

// The listening distance the report states (and the QMT format reads): the tweeter's distance
// brought to the horizontal by the vertical angle of its path. Kept with the geometry, so that it
// is the design's whichever road set the geometry.
void KeepHorizontalListeningDistance(Progetto& project)
{
    const auto& tweeter = project.Altoparlante(0).Geometria;
    const auto horizontal = static_cast<float>(static_cast<double>(tweeter(GeoDistanza))
                                               * std::fabs(std::cos(GradiRadianti(tweeter(GeoAngoloVerticale)))));
    StoreChangedSingle(project.Sistema.Valore(SisDistanzaAscolto), horizontal);
}

QString Delay(float tau)
{
    return (tau > 0 ? QStringLiteral("+") : QString()) + FormatDecimals(tau, 2) + QStringLiteral(" msec");
}

} // namespace

void CalcolaGeometria(Progetto& project, const GeometryDialog* DaDialogo)
{
    for (int w = 0; w < WayCount; ++w)
        CalcolaGeometriaVia(project, DaDialogo, false, w);
    for (int w = 0; w < WayCount; ++w)
        CalcolaGeometriaVia(project, DaDialogo, true, w);
    if (!DaDialogo)
        KeepHorizontalListeningDistance(project);
}

void CalcolaGeometriaVia(Progetto& project, const GeometryDialog* DaDialogo, bool Riflessa, int IndiceVia)
{
    const int w = IndiceVia;
    RepairHeight(project, SisAltezzaTweeter);
    RepairHeight(project, SisAltezzaAscolto);

    const Inputs in = DaDialogo ? FromDialog(DaDialogo->controls, w) : FromModel(project, w);

    // A listening distance shorter than the height difference is taken as it comes: the square
    // root of the absolute difference keeps the chain going, and stored projects rely on it.
    const float heightDifference = in.Ht - in.Hm;
    const float h0 = std::sqrt(std::fabs(in.D * in.D - heightDifference * heightDifference));
    const float Hm = Riflessa ? -in.Hm : in.Hm; // the floor image for the reflected path
    const float H = h0 + in.o;
    const float V = Hm - (in.Ht - in.v);
    // Way 0's direct path to a listening point D away is D itself when the tweeter sits at the
    // origin and the point lies no nearer than the height difference: the listening distance then
    // keeps the value it was given, not the rounding of its single-precision square roots.
    const bool pathIsDistance = w == 0 && !Riflessa && in.v == 0.0f && in.o == 0.0f
        && in.D * in.D >= heightDifference * heightDifference;
    const float L = pathIsDistance ? in.D : std::sqrt(V * V + H * H);
    const float tau = 10.0f * (L - in.D) / kSpeedOfSound;
    const float tau0 = 10.0f * in.D / kSpeedOfSound;
    const float phi = static_cast<float>(RadiantiGradi(std::atan(V / (H + 0.000001))));

    if (!DaDialogo) {
        auto& geometry = project.Altoparlante(w).Geometria;
        if (!Riflessa) {
            geometry(GeoDistanza) = L;
            geometry(GeoAngoloVerticale) = phi;
            geometry(GeoAngoloOrizzontale) = in.alpha;
        } else {
            geometry(GeoDistanzaRiflessione) = L;
            geometry(GeoAngoloRiflessione) = phi;
            geometry(GeoAngoloOrizzontaleRiflessione) = in.alpha;
        }
        return;
    }

    ListeningGeometryDialogView& dialog = DaDialogo->controls;
    const QString unit = QStringLiteral(" ") + DaDialogo->language.LanguageString(kLengthUnitText);
    if (!Riflessa) {
        if (w == 0) {
            dialog.ShowValue(C::txtDistanza_tw_mic, 0, FormatDecimals(L, 1), L);
            dialog.SetText(C::lblRitardo_mic, 0, FormatDecimals(tau0, 2) + QStringLiteral(" msec"));
            dialog.ShowValue(C::txtAngolo_Verticale_mic, 0, FormatDecimals(phi, 1), phi);
        } else {
            dialog.SetText(C::lblDistanza_mic, w, FormatDecimals(L, 1) + unit);
            dialog.SetText(C::lblRitardo_mic, w, Delay(tau));
            dialog.SetText(C::lblAngolo_Verticale_mic, w, FormatDecimals(phi, 1) + QStringLiteral("°"));
        }
    } else {
        dialog.SetText(C::lblDistanzaRiflessione_mic, w, FormatDecimals(L, 1) + unit);
        dialog.SetText(C::lblRitardoRiflessione_mic, w, Delay(tau));
        // Where the line from the driver to the listening point's floor image meets the floor.
        // With both at floor height (or mirrored about it) the line does not cross the floor at
        // one point, and there is no position to show.
        const float driverHeight = in.Ht - in.v;
        const float heights = driverHeight + in.Hm;
        const QString position = heights != 0.0f ? FormatDecimals(-in.o + H * driverHeight / heights, 1) + unit
                                                 : QString();
        dialog.SetText(C::lblPosizioneRiflessione, w, position);
    }
    if (w != 0) {
        dialog.SetText(C::lblDistanzaPavimento, w, FormatDecimals(in.Ht - in.v, 2) + unit);
        dialog.SetText(C::lblDistanzaPareteAnteriore, w, FormatDecimals(in.frontWall - in.o, 2) + unit);
    }
}

double ListeningHeight(double tweeterHeight, double distance, double verticalAngle)
{
    return tweeterHeight + distance * std::sin(GradiRadianti(verticalAngle));
}

void CalcolaAltezzaAscolto(const QString& Origine, Progetto& project, ListeningGeometryDialogView* sistema,
                           const ResultsListeningFields* graph)
{
    if (Origine == QLatin1String("Sistema") && sistema) {
        const float D = sistema->Value(C::txtDistanza_tw_mic);
        const float theta = sistema->Value(C::txtAngolo_Verticale_mic);
        const float Ht = sistema->Value(C::txtAltezza_tw);
        const double Hm = ListeningHeight(Ht, D, theta);
        sistema->ShowValue(C::txtAltezza_mic, 0, FormatDecimals(Hm, 2), static_cast<float>(Hm));
        sistema->EvidenziaCampo(C::txtAltezza_mic, Hm < 0);
    } else if (Origine == QLatin1String("Grafico") && graph) {
        const float D = graph->distance;
        const float theta = graph->verticalAngle;
        Variant& stored = project.Sistema.Valore(SisAltezzaAscolto);
        const float Ht = TextToNumber(project.Sistema.Valore(SisAltezzaTweeter).ToText());
        const float Hm = static_cast<float>(ListeningHeight(Ht, D, theta));
        stored = Variant::Single(TextToNumber(Variant::Single(Hm).ToText()));
    }
}
