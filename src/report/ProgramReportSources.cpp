#include "report/ProgramReportSources.h"

#include "editors/crossover/FilterWindowSet.h"
#include "engine/AcousticEngine.h"
#include "engine/AppState.h"
#include "results/ResultsWindowOnDemand.h"
#include "shell/SharedPictures.h"
#include "shell/language/clsLanguageSupport.h"

ReportSources ProgramReportSources(AcousticEngine& engine, const clsLanguageSupport& language,
                                   ResultsWindowOnDemand& results, FilterWindowSet& filters)
{
    return {engine.State,
            engine,
            language,
            language.CurrentLanguage(),
            ProgramReportPictures(SharedPictures::AccentColour(), engine.State.VersioneProgramma),
            results.FinestraRisultati(),
            &filters,
            {},
            YieldExceptUserInput};
}
