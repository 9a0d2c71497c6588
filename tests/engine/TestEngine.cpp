/*
 * Sets up the engine that the tests share: the constructor connects it to the stores and windows,
 * counts its yields and sizes the transfer table, and PercorsiNeutri zeroes the path tables.
 */
#include "TestEngine.h"

#include "engine/GeometryChain.h"

MotoreDiProva::MotoreDiProva()
    : motore(stato, reporter, lingua, nascosto, {risposta, impedenza, fine, polare}, filtri, risultati)
{
    motore.Cedi = [this] { ++turni; };
    stato.TrasferimentoFiltro.Dimensiona(risposta.Points());
}

void MotoreDiProva::CatenaGeometria()
{
    ::CatenaGeometria(motore);
}

void MotoreDiProva::PercorsiNeutri()
{
    AttenuazioniESfasamenti& t = motore.Percorsi;
    // Three ways, each with points 0 to Points() inclusive.
    const std::size_t size = 3 * static_cast<std::size_t>(risposta.Points() + 1);
    t.UltimoPunto = risposta.Points();
    t.attenuazioneDiretta.assign(size, 0.0f);
    t.sfasamentoDiretto.assign(size, 0.0f);
    t.attenuazioneRiflessa.assign(size, 0.0f);
    t.sfasamentoRiflesso.assign(size, 0.0f);
}
