#pragma once
#include <cstdint>
#include <vector>

class BodeCurveStore;
class ErrorReporter;
class RoutineErrors;
struct Progetto;
struct AppState;

// Geometry and directivity tables that the vertical polar diagram and the room field read per way.
//
// Frame: a vertical plane through the tweeter, the horizontal axis running forward from its front
// plane, the vertical axis upwards; driver w stands GeoOffsetVerticale cm below the tweeter and
// GeoOffsetProfondita cm behind its front plane. Angles in degrees, positive upwards.
//
// The routines run to the end without giving the event loop a turn (a run takes milliseconds),
// so no other recomputation can start halfway. The only way back in is an error box's own event
// loop: a routine started again while it runs returns at once and leaves the tables alone.
struct DirectionMatrices
{
    static constexpr int FirstAngle = -90;
    static constexpr int LastAngle = 90;
    static constexpr int AllocatedDirections = 101; // directions 0..100 may be read; 0..35 are filled
    // Only the filled directions are stored; the others read 0. A recomputation of the tables on
    // every open and geometry change writes a third of what the whole range would take.
    static constexpr int FilledDirections = 36;

    // Vertical polar circle around the tweeter, radius the listening distance: per way and whole
    // degree, the distance in metres from the driver to the point and the angle it sees it at.
    std::vector<float> polarDistance;
    std::vector<float> polarAngle;
    float DistanzaPolare(int w, int angle) const { return polarDistance.at(PolarIndex(w, angle)); }
    float AngoloPolare(int w, int angle) const { return polarAngle.at(PolarIndex(w, angle)); }

    // Per way, grid point 0..LastPoint and direction: level offset in dB and phase in degrees.
    // The 36 directions lie 20 m from the tweeter, at horizontal angle 22, 44, 66, 88 (outer order)
    // and vertical angle -88 to 88 in steps of 22 (inner order): k = 9 (h / 22 - 1) + (v + 88) / 22.
    // The nine directions of the 88-degree ring stand for four times as much of the sphere: their
    // stored level carries that power weight of 4 (+6.02 dB), so each counts four times in the room
    // field's sum of squared magnitudes.
    std::vector<float> directionLevels;
    std::vector<float> directionPhases;
    int LastPoint = -1; // last grid point of the direction tables
    float LivelloDirezioni(int w, int j, int k) const { return StoredOrZero(directionLevels, w, j, k); }
    float FaseDirezioni(int w, int j, int k) const { return StoredOrZero(directionPhases, w, j, k); }

    // The last filled direction: 35 after every run.
    int16_t UltimaDirezione = -1;

    bool PolarRunning = false;
    bool DirectionsRunning = false;

    static std::size_t PolarIndex(int w, int angle);
    // Where direction k (0..FilledDirections - 1) of way w at grid point j is stored: the filled
    // directions of one point lie side by side.
    std::size_t DirectionIndex(int w, int j, int k) const;
    float StoredOrZero(const std::vector<float>& table, int w, int j, int k) const;
};

// The error record for CalcolaDistanzaEAngolo; the matrices share one per run, so a failing step is
// reported once per run.
RoutineErrors DistanceAndAngleErrors(AppState& state, ErrorReporter& reporter);

// Distance (m) and vertical angle from driver IndiceVia to the point Distanza metres from the
// tweeter at vertical angle Angolo; a Distanza of 0 is read as 0.3 m. AngoloOrizzontaleVia gets
// AngoloOrizzontale. When the point is straight above or below the driver the angle cannot be
// computed: that is reported and AngoloVia keeps the value it had.
void CalcolaDistanzaEAngolo(const Progetto& project, int IndiceVia, float Distanza, float Angolo,
                            float AngoloOrizzontale, float& DistanzaVia, float& AngoloVia, float& AngoloOrizzontaleVia,
                            RoutineErrors& errors);

// Fills the vertical polar tables from the current project.
void CalcolaMatricePolareVerticale(AppState& state, ErrorReporter& reporter, DirectionMatrices& matrices);

// Fills the direction tables from the current project on the response graph's frequency grid.
void CalcolaMatriceDirezioni(AppState& state, ErrorReporter& reporter, const BodeCurveStore& responseGraph,
                             DirectionMatrices& matrices);
