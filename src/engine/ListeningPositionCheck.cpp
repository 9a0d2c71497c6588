/*
 * Tries a listening geometry on a throwaway copy of the project and scans the results for
 * infinities and NaN. A candidate position first becomes a listening height in that copy, which
 * then goes through the same check as a whole project.
 */
#include "engine/ListeningPositionCheck.h"

#include "engine/ListeningGeometry.h"
#include "engine/Progetto.h"

#include <cmath>
#include <exception>

bool ListeningGeometryFinite(Progetto trial)
{
    try {
        CalcolaGeometria(trial);
    } catch (const std::exception&) {
        return false;
    }
    if (!std::isfinite(trial.Sistema.Valore(SisAltezzaAscolto).ToDouble()))
        return false;
    for (const DatiAltoparlante& driver : trial.Altoparlante)
        for (float value : driver.Geometria)
            if (!std::isfinite(value))
                return false;
    return true;
}

bool ListeningPositionFinite(const Progetto& project, float distance, float verticalAngle)
{
    Progetto trial = project;
    const ResultsListeningFields typed{distance, verticalAngle};
    DatiAltoparlante& first = trial.Altoparlante(0);
    first.Geometria(GeoDistanza) = distance;
    first.Geometria(GeoAngoloVerticale) = verticalAngle;
    // The geometry reads the two heights, not this angle, so the typed angle counts only through
    // the height computed here.
    try {
        CalcolaAltezzaAscolto(QStringLiteral("Grafico"), trial, nullptr, &typed);
    } catch (const std::exception&) {
        return false;
    }
    return ListeningGeometryFinite(std::move(trial));
}
