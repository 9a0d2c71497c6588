#pragma once
#include "engine/ListeningGeometryDialogView.h"
#include "engine/ResultsListeningFields.h"

#include <QString>

struct Progetto;
class LanguageTexts;

// How the sound of each driver reaches the listening point: length, vertical angle and delay of
// the direct path and of the path reflected once by the floor. Lengths in cm, angles in degrees,
// delays in ms; speed of sound 344 m/s.
//
// Two clients share the formulas: the project model (results go into each driver's Geometria)
// and the listening-geometry dialog while the user types (results go into its labels and boxes;
// of the model only the two repaired heights may change).

// The dialog's controls and the language texts of its length unit.
struct GeometryDialog
{
    ListeningGeometryDialogView& controls;
    const LanguageTexts& language;
};

// Direct paths of ways 0, 1, 2, then their reflected paths. DaDialogo null: from and into the
// model; otherwise from and into the dialog.
void CalcolaGeometria(Progetto& project, const GeometryDialog* DaDialogo = nullptr);
// One way's direct (Riflessa false) or floor-reflected path.
void CalcolaGeometriaVia(Progetto& project, const GeometryDialog* DaDialogo, bool Riflessa, int IndiceVia);

// The listening height, cm: the tweeter's height raised by the listening distance (cm) at the
// vertical listening angle (degrees; below the tweeter's axis when negative).
double ListeningHeight(double tweeterHeight, double distance, double verticalAngle);

// Listening height from the listening distance and the vertical listening angle. Origine
// "Sistema": from the dialog into its height box (marked invalid when negative); "Grafico": from
// the results window into the model. Any other text (letter case counts) does nothing, as does a
// missing view.
void CalcolaAltezzaAscolto(const QString& Origine, Progetto& project, ListeningGeometryDialogView* sistema,
                           const ResultsListeningFields* graph);
