#pragma once
#include <vector>

class RoutineErrors;

class BodeCurveStore;
struct Progetto;

// Per way and grid point, what the direct and the floor-reflected paths to the listening point add
// to the way's level and phase. A way's direct sound is (level + AttenuazioneDiretta, phase +
// SfasamentoDiretto); its reflection is (level + AttenuazioneRiflessa, phase - SfasamentoRiflesso):
// the reflected path term is stored negated.
struct PathLevelsAndPhases
{
    int LastPoint = -1;
    std::vector<float> directLevels;
    std::vector<float> directPhases;
    std::vector<float> reflectedLevels;
    std::vector<float> reflectedPhases;

    float AttenuazioneDiretta(int w, int j) const { return directLevels.at(Index(w, j)); }
    float SfasamentoDiretto(int w, int j) const { return directPhases.at(Index(w, j)); }
    float AttenuazioneRiflessa(int w, int j) const { return reflectedLevels.at(Index(w, j)); }
    float SfasamentoRiflesso(int w, int j) const { return reflectedPhases.at(Index(w, j)); }
    std::size_t Index(int w, int j) const;
};

// Fills the four tables from the paths stored in the model (run the listening geometry first) on
// the response graph's frequency grid. Distances are taken relative to way 0's direct path. A
// value that cannot be computed (an overflow, a value that is not finite) is reported once
// through `errors`, and its entry keeps 0.
void CalcolaAttenuazioniESfasamenti(const Progetto& project, const BodeCurveStore& responseGraph,
                                    PathLevelsAndPhases& tables, RoutineErrors& errors);
