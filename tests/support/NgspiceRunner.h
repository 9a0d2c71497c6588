#pragma once
#include "engine/Progetto.h"

#include <QString>

#include <complex>
#include <vector>

// Runs ngspice in batch mode as an independent circuit simulator for the engine's tests.
//
// A circuit is given as netlist element lines. Node "in" is driven by an ideal 1 V AC source
// against ground (node 0); node "out" is where the transfer is read.

// One point of an AC sweep: the frequency, the voltage at "out" (the transfer from the source) and
// the impedance the source sees at "in".
struct AcPoint
{
    double frequency = 0;
    std::complex<double> transfer;
    std::complex<double> inputImpedance;
};

struct AcSweep
{
    QString error; // empty when ngspice ran and its output was read
    std::vector<AcPoint> points;
};

// Runs `ac dec 100 2 200k` (the program's 501-point grid) on the circuit in a temporary folder.
// Fails with an error text, never silently, when ngspice is missing or reports no data.
AcSweep RunAcSweep(const QString& elements);

// A way's ladder as netlist lines from node "in" to node "out", where the caller connects the load
// between "out" and ground. Cells follow the solver's meaning (open 10 Mohm, short a 0 V source, R(p)
// a plain resistance of its value); a capacitor of value 0 or less has no netlist form and throws.
QString LadderNetlist(const DatiVia& via);
