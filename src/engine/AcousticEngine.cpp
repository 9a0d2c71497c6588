#include "engine/AcousticEngine.h"

#include <QCoreApplication>

MotoreAcustico::MotoreAcustico(StatoApplicazione& stato, ErrorReporter& reporter, const LanguageTexts& lingua,
                               BodeCurveStore& graficoNascosto, GraficiRisultati grafici, FinestreFiltro& filtri,
                               FinestraRisultati& risultati)
    : Stato(stato), Reporter(reporter), Lingua(lingua), GraficoNascosto(graficoNascosto), Grafici(grafici),
      Filtri(filtri), Risultati(risultati), Cedi([] { QCoreApplication::processEvents(); })
{
}
