/*
 * Gathers what a report reads from the running program into one ReportSources. The model, engine
 * and texts are passed on by reference, while the language file name and the pictures are held by
 * value.
 */
#include "report/ProgramReportSources.h"

#include "editors/crossover/CompensationSchematic.h"
#include "editors/crossover/FilterWindowSet.h"
#include "engine/AcousticEngine.h"
#include "engine/AppState.h"
#include "results/ResultsWindowOnDemand.h"
#include "shell/language/clsLanguageSupport.h"
#include "widgets/SharedPictures.h"

ReportSources ProgramReportSources(AcousticEngine& engine, const clsLanguageSupport& language,
                                   const SharedPictures& pictures, ResultsWindowOnDemand& results,
                                   FilterWindowSet& filters)
{
    // Runs only when the report asks for a schematic; it holds references, so language, pictures
    // and filters must outlive the returned sources.
    auto schematic = [&language, &pictures, &filters]() -> std::unique_ptr<QWidget> {
        auto box = std::make_unique<CompensationSchematic>(pictures, filters.Pictures());
        box->InizializzaCaptions(language);
        return box;
    };
    // Filled by position: the order must follow the members of ReportSources.
    return {engine.State,
            engine,
            language,
            language.CurrentLanguage(),
            ProgramReportPictures(SharedPictures::AccentColour(), engine.State.VersioneProgramma),
            results.Window(),
            &filters,
            schematic,
            YieldExceptUserInput};
}
