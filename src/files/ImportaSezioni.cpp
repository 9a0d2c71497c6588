/*
 * Combines a just-read project with the open one, section by section, and leaves the result in the
 * argument that held the file's data. ImportaSezioni lays the chosen sections over a copy of the
 * open project; ImportDriverCurves works the other way round, putting the open project's curves
 * back for drivers not chosen. Both need the same choice, or a driver's data and curves would come
 * from different projects.
 */
#include "files/ImportaSezioni.h"

#include "engine/LadderCells.h"

#include <algorithm>
#include <iterator>

namespace {

// The room values: tweeter and listening height, room volume and absorption, floor absorption
// and the floor-reflection switch. The floor absorption also comes with the listening values.
constexpr int kRoomValues[] = {SisAltezzaTweeter,       SisAltezzaAscolto,        SisVolumeAmbiente,
                               SisAssorbimentoAmbiente, SisAssorbimentoPavimento, SisRiflessionePavimento};

bool RoomOnly(int k)
{
    // Floor absorption gives false here, so ImportaSistema alone brings it too; with both choices
    // it is copied twice from the same record, which changes nothing.
    return k != SisAssorbimentoPavimento
        && std::find(std::begin(kRoomValues), std::end(kRoomValues), k) != std::end(kRoomValues);
}

// Geometria is left out because it follows ImportaSistema: with only the driver chosen, the file's
// driver gets the open project's geometry.
void TakeDriver(const DatiAltoparlante& from, DatiAltoparlante& to)
{
    to.Definito = from.Definito;
    to.RispostaPresente = from.RispostaPresente;
    to.ImpedenzaPresente = from.ImpedenzaPresente;
    to.CurveDisponibili = from.CurveDisponibili;
    to.Polarita = from.Polarita;
    to.Parametro = from.Parametro;
}

} // namespace

void ImportaSezioni(const ImportChoice& choice, const Progetto& current, Progetto& record)
{
    if (choice.ImportaSistemaCompleto)
        return;
    Progetto merged = current;
    if (choice.ImportaSistema) {
        for (int k = 0; k <= 50; ++k)
            if (!RoomOnly(k))
                merged.Sistema.Valore(k) = record.Sistema.Valore(k);
        for (int d = 0; d < WayCount; ++d)
            merged.Altoparlante(d).Geometria = record.Altoparlante(d).Geometria;
    }
    if (choice.ImportaAmbiente)
        for (const int k : kRoomValues)
            merged.Sistema.Valore(k) = record.Sistema.Valore(k);
    for (int i = 0; i < WayCount; ++i) {
        if (choice.ImportaAltoparlante[static_cast<std::size_t>(i)])
            TakeDriver(record.Altoparlante(i), merged.Altoparlante(i));
        if (choice.ImportaFiltro[static_cast<std::size_t>(i)])
            merged.Via(i) = record.Via(i);
    }
    merged.Generale = record.Generale;
    // The copies above read from record, so it is overwritten only now; the cell rules below then
    // work on the combined project.
    record = merged;
    for (int16_t w = 0; w < WayCount; ++w) {
        NormalizzaCelle(record, w);
        for (const int16_t p : {2, 4, 6})
            RegolePosizione(record, w, p);
    }
}

void ImportDriverCurves(const ImportChoice& choice, const DriverCurveSet& current, DriverCurveSet& curves)
{
    if (choice.ImportaSistemaCompleto)
        return;
    for (int i = 0; i < WayCount; ++i)
        if (!choice.ImportaAltoparlante[static_cast<std::size_t>(i)])
            curves(i) = current(i);
}
