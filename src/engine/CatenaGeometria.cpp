/*
 * Refreshes what follows from the listening geometry: CalcolaGeometria runs first, then the path
 * terms and both direction tables are refilled. CalcolaRispostaAmbiente reads Direzioni, so this
 * chain has to run before it.
 */
#include "engine/CatenaGeometria.h"

#include "engine/DirectionMatrices.h"
#include "engine/ListeningGeometry.h"
#include "engine/MotoreAcustico.h"
#include "engine/PathLevelsAndPhases.h"
#include "engine/StatoApplicazione.h"

void CatenaGeometria(MotoreAcustico& motore)
{
    Progetto& progetto = motore.Stato.ProgettoCorrente;
    CalcolaGeometria(progetto);
    CalcolaAttenuazioniESfasamenti(progetto, motore.Grafici.Risposta, motore.Percorsi);
    CalcolaMatricePolareVerticale(motore.Stato, motore.Reporter, motore.Direzioni);
    CalcolaMatriceDirezioni(motore.Stato, motore.Reporter, motore.Grafici.Risposta, motore.Direzioni);
}
