#include "engine/GeometryChain.h"

#include "engine/DirectionMatrices.h"
#include "engine/ListeningGeometry.h"
#include "engine/AcousticEngine.h"
#include "engine/PathLevelsAndPhases.h"
#include "engine/AppState.h"

void CatenaGeometria(MotoreAcustico& motore)
{
    Progetto& progetto = motore.Stato.ProgettoCorrente;
    CalcolaGeometria(progetto);
    CalcolaAttenuazioniESfasamenti(progetto, motore.Grafici.Risposta, motore.Percorsi);
    CalcolaMatricePolareVerticale(motore.Stato, motore.Reporter, motore.Direzioni);
    CalcolaMatriceDirezioni(motore.Stato, motore.Reporter, motore.Grafici.Risposta, motore.Direzioni);
}
