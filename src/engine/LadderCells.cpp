/*
 * Keeps the kinds and values of a way's ladder cells consistent. AzzeraCelle sets the neutral
 * state, NormalizzaCelle derives kinds from values, and RegolePosizione then settles one position
 * from its kinds. The neutral kind follows from where a cell sits: a short in a series path, an
 * open in a parallel or shunt path.
 */
#include "engine/LadderCells.h"

namespace {

constexpr float kMinimumValue = 0.01f;
constexpr float kEmptyValue = 1000000.0f;

bool IsSeries(int p) { return p % 2 == 1; }

} // namespace

// A not-a-number value fails the first comparison and so counts as empty.
bool ValidCellValue(float value) { return value >= kMinimumValue && value != kEmptyValue; }

void AzzeraCelle(Progetto& project, int16_t way)
{
    DatiVia& via = project.Via(way);
    for (int p = 1; p <= 7; ++p)
        via.R(p) = {IsSeries(p) ? CellShort : CellOpen, 0.0f};
    for (int p : {1, 3, 5}) {
        via.Za(p) = {CellOpen, 0.0f};
        via.Z(p) = {CellShort, 0.0f};
    }
    for (int p : {2, 4, 6}) {
        via.Za(p) = {CellOpen, 0.0f};
        via.Z(p) = {CellOpen, 0.0f};
        via.Zb(p) = {CellOpen, 0.0f};
    }
}

void NormalizzaCelle(Progetto& project, int16_t way)
{
    DatiVia& via = project.Via(way);
    // The R cells go first because the shunt rules below read their kinds.
    for (int p = 1; p <= 7; ++p) {
        if (ValidCellValue(via.R(p).Valore))
            via.R(p).Tipo = CellResistor;
        else if (IsSeries(p))
            via.R(p).Tipo = CellShort;
        else
            via.R(p).Tipo = (via.Z(p).Valore > 0 || via.Zb(p).Valore > 0) ? CellShort : CellOpen;
    }
    // Za lies parallel to R, so an empty one must be open; Z lies in series, so an empty one must
    // conduct.
    for (int p : {1, 3, 5}) {
        if (!ValidCellValue(via.Za(p).Valore))
            via.Za(p).Tipo = CellOpen;
        if (!ValidCellValue(via.Z(p).Valore))
            via.Z(p).Tipo = CellShort;
    }
    // An empty cell conducts if another part of its branch is in use, otherwise it stays open.
    // With 10 uF in Z alone, R and Zb become shorts and Za open. Z is settled before Zb, which
    // reads its new kind.
    for (int p : {2, 4, 6}) {
        if (!ValidCellValue(via.Za(p).Valore))
            via.Za(p).Tipo = CellOpen;
        if (!ValidCellValue(via.Z(p).Valore))
            via.Z(p).Tipo = (via.R(p).Tipo != CellOpen || via.Zb(p).Tipo != CellOpen) ? CellShort : CellOpen;
        if (!ValidCellValue(via.Zb(p).Valore))
            via.Zb(p).Tipo = (via.R(p).Tipo != CellOpen || via.Z(p).Tipo != CellOpen) ? CellShort : CellOpen;
    }
}

void RegolePosizione(Progetto& project, int16_t way, int16_t position)
{
    if (position < 1 || position > 7)
        return;
    DatiVia& via = project.Via(way);
    CellaFiltro& r = via.R(position);
    CellaFiltro& za = via.Za(position);
    if (r.Tipo == CellOpen || r.Tipo == CellShort)
        za.Tipo = CellOpen;
    // A short across the resistor would take it out of the circuit.
    if (r.Tipo == CellResistor && za.Tipo == CellShort)
        za.Tipo = CellOpen;

    // Series positions are done; what follows concerns shunt branches.
    if (position % 2 != 0 || position == 7)
        return;
    CellaFiltro& z = via.Z(position);
    CellaFiltro& zb = via.Zb(position);
    const auto reactive = [](const CellaFiltro& c) { return c.Tipo == CellInductor || c.Tipo == CellCapacitor; };
    const bool element = r.Tipo == CellResistor || reactive(za) || reactive(z) || reactive(zb);
    // The parts of a shunt branch are in series, so one open cell would disconnect the element;
    // such cells become shorts.
    if (element) {
        if (r.Tipo == CellOpen && za.Tipo == CellOpen)
            r.Tipo = CellShort;
        if (z.Tipo == CellOpen)
            z.Tipo = CellShort;
        if (zb.Tipo == CellOpen)
            zb.Tipo = CellShort;
    } else {
        // Without an element, leftover shorts could tie the signal to ground, so the whole branch
        // is opened.
        r.Tipo = CellOpen;
        za.Tipo = CellOpen;
        z.Tipo = CellOpen;
        zb.Tipo = CellOpen;
    }
}
