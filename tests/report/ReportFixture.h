#pragma once
#include "RecordingSurface.h"
#include "editors/crossover/FilterWindowFixture.h"
#include "files/FileFakes.h"
#include "report/StampaProgetto.h"
#include "results/ResultsWindowServices.h"
#include "results/frmGrafici.h"
#include "shell/WindowlessShell.h"
#include "support/TemporaryUserFolders.h"

#include <memory>

// A designed three-way project with its three filter windows loaded and a results window, on the
// test engine; what a report reads of them, and the report printed on a recording surface.
struct ReportFixture : LoadedWindows, TemporaryUserFolders
{
    ReportFixture()
    {
        results = std::make_unique<frmGrafici>(ResultsWindowServices{m.state, m.engine, refresh, m.language, shared,
                                                                     folders, shell, shell, shell, GraphHost{}});
    }
    ReportSources Sources()
    {
        return {m.state, m.engine, m.language, languageFile, {}, results.get(), &windows, {}, [this] { ++yields; }};
    }
    void Print(const ReportChoices& choices = {}) { StampaProgetto(Sources(), choices, surface, canvas, messages); }

    WindowlessShell shell;
    std::unique_ptr<frmGrafici> results;
    QString languageFile = QStringLiteral("english.lng");
    RecordingSurface surface;
    QImage canvas;
    FakeMessageBoxes messages;
    int yields = 0;
};
