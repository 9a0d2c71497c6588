#pragma once
#include <cstdint>
#include <vector>

class BodeCurveStore;
class ErrorReporter;
class RoutineErrors;
struct Progetto;
struct StatoApplicazione;

// Geometry and directivity tables that the vertical polar diagram and the room field read per way.
//
// Frame: a vertical plane through the tweeter, the horizontal axis running forward from its front
// plane, the vertical axis upwards; driver w stands GeoOffsetVerticale cm below the tweeter and
// GeoOffsetProfondita cm behind its front plane. Angles in degrees, positive upwards.
//
// The routines run to the end without giving the event loop a turn (a run takes milliseconds),
// so no other recomputation can start halfway. The only way back in is an error box's own event
// loop: a routine started again while it runs returns at once and leaves the tables alone.
struct MatriciDirezioni
{
    static constexpr int PrimoAngolo = -90;
    static constexpr int UltimoAngolo = 90;
    static constexpr int DirezioniAllocate = 101; // directions 0..100; 0..35 are filled

    // Vertical polar circle around the tweeter, radius the listening distance: per way and whole
    // degree, the distance in metres from the driver to the point and the angle it sees it at.
    std::vector<float> distanzaPolare;
    std::vector<float> angoloPolare;
    float DistanzaPolare(int w, int angolo) const { return distanzaPolare.at(IndicePolare(w, angolo)); }
    float AngoloPolare(int w, int angolo) const { return angoloPolare.at(IndicePolare(w, angolo)); }

    // Per way, grid point 0..UltimoPunto and direction: level offset in dB and phase in degrees.
    // The 36 directions lie 20 m from the tweeter, at horizontal angle 22, 44, 66, 88 (outer order)
    // and vertical angle -88 to 88 in steps of 22 (inner order): k = 9 (h / 22 - 1) + (v + 88) / 22.
    // The nine directions of the 88-degree ring stand for four times as much of the sphere: their
    // stored level carries that power weight of 4 (+6.02 dB), so each counts four times in the room
    // field's sum of squared magnitudes.
    std::vector<float> livelloDirezioni;
    std::vector<float> faseDirezioni;
    int UltimoPunto = -1; // last grid point of the direction tables
    float LivelloDirezioni(int w, int j, int k) const { return livelloDirezioni.at(IndiceDirezione(w, j, k)); }
    float FaseDirezioni(int w, int j, int k) const { return faseDirezioni.at(IndiceDirezione(w, j, k)); }

    // The last filled direction: 35 after every run.
    int16_t UltimaDirezione = -1;

    bool PolareInCorso = false;
    bool DirezioniInCorso = false;

    static std::size_t IndicePolare(int w, int angolo);
    std::size_t IndiceDirezione(int w, int j, int k) const;
};

// The error record for CalcolaDistanzaEAngolo; the matrices share one per run, so a failing step is
// reported once per run.
RoutineErrors ErroriDistanzaEAngolo(StatoApplicazione& stato, ErrorReporter& reporter);

// Distance (m) and vertical angle from driver IndiceVia to the point Distanza metres from the
// tweeter at vertical angle Angolo; a Distanza of 0 is read as 0.3 m. AngoloOrizzontaleVia gets
// AngoloOrizzontale. When the point is straight above or below the driver the angle cannot be
// computed: that is reported and AngoloVia keeps the value it had.
void CalcolaDistanzaEAngolo(const Progetto& progetto, int IndiceVia, float Distanza, float Angolo,
                            float AngoloOrizzontale, float& DistanzaVia, float& AngoloVia,
                            float& AngoloOrizzontaleVia, RoutineErrors& errori);

// Fills the vertical polar tables from the current project.
void CalcolaMatricePolareVerticale(StatoApplicazione& stato, ErrorReporter& reporter, MatriciDirezioni& matrici);

// Fills the direction tables from the current project on the response graph's frequency grid.
void CalcolaMatriceDirezioni(StatoApplicazione& stato, ErrorReporter& reporter, const BodeCurveStore& graficoRisposta,
                             MatriciDirezioni& matrici);
