#pragma once
#include <vector>

class BodeCurveStore;
struct Progetto;

// Per way and grid point, what the direct and the floor-reflected paths to the listening point add
// to the way's level and phase. A way's direct sound is (level + AttenuazioneDiretta, phase +
// SfasamentoDiretto); its reflection is (level + AttenuazioneRiflessa, phase - SfasamentoRiflesso):
// the reflected path term is stored negated.
struct AttenuazioniESfasamenti
{
    int UltimoPunto = -1;
    std::vector<float> attenuazioneDiretta;
    std::vector<float> sfasamentoDiretto;
    std::vector<float> attenuazioneRiflessa;
    std::vector<float> sfasamentoRiflesso;

    float AttenuazioneDiretta(int w, int j) const { return attenuazioneDiretta.at(Indice(w, j)); }
    float SfasamentoDiretto(int w, int j) const { return sfasamentoDiretto.at(Indice(w, j)); }
    float AttenuazioneRiflessa(int w, int j) const { return attenuazioneRiflessa.at(Indice(w, j)); }
    float SfasamentoRiflesso(int w, int j) const { return sfasamentoRiflesso.at(Indice(w, j)); }
    std::size_t Indice(int w, int j) const;
};

// Fills the four tables from the paths stored in the model (run the listening geometry first) on
// the response graph's frequency grid. Distances are taken relative to way 0's direct path.
void CalcolaAttenuazioniESfasamenti(const Progetto& progetto, const BodeCurveStore& graficoRisposta,
                                    AttenuazioniESfasamenti& tabelle);
