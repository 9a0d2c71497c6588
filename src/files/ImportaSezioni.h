#pragma once
#include "engine/Progetto.h"

#include <array>

// The sections of a just-read project that the user chose to take over the open one, as the
// section-choice dialog's OK leaves them. The per-section choices keep their earlier values while
// the whole file is taken.
struct ImportChoice
{
    bool ImportaSistemaCompleto = true;
    std::array<bool, WayCount> ImportaAltoparlante{true, true, true};
    std::array<bool, WayCount> ImportaFiltro{true, true, true};
    bool ImportaSistema = true;  // listening values and every driver's listening geometry
    bool ImportaAmbiente = true; // heights, room and floor values
    // Clear the graphs' curve history when the result is recomputed; the open reads it once.
    bool AggiornaGraficiImport = false;
};

// Replaces record (the file as read) by the open project with the chosen sections of record over
// it. The general values always come from the file, the open flag never does. The cells of all
// three ways are made consistent afterwards, whichever ways the result uses.
void ImportaSezioni(const ImportChoice& choice, const Progetto& current, Progetto& record);

// Also the driver curves: a driver kept from the open project keeps its own curves.
void ImportDriverCurves(const ImportChoice& choice, const DriverCurveSet& current, DriverCurveSet& curves);
