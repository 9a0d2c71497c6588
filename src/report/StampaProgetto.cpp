/*
 * Runs the report from set-up to close: it opens one document on the surface, prints the chosen
 * groups one after the other through a shared ReportContext, and reports a failure to the user.
 * Each group writes its header, its sections and a page break. Once the page has failed, the
 * groups that follow are skipped, but the run still reaches the closing call, so the user sees one
 * message and not one per section.
 */
#include "report/StampaProgetto.h"

#include "base/LanguageTexts.h"
#include "engine/AppState.h"
#include "files/MessageBoxService.h"
#include "report/GraphSections.h"
#include "report/ProjectDataSections.h"
#include "report/ReportPage.h"
#include "report/StampaCompensazione.h"
#include "report/StampaFiltri.h"
#include "report/StampaIntestazione.h"

#include <QCoreApplication>

namespace {
// The message of a report the printer did not take.
constexpr int NotPrintedText = 317;

void ReportNotPrinted(const ReportSources& sources, MessageBoxService& messages)
{
    messages.Show(sources.texts.LanguageString(NotPrintedText), MessageBoxService::Icon::Critical,
                  MessageBoxService::Buttons::Ok);
}
} // namespace

bool ReportChoices::AnySection() const
{
    return chkAltoparlante || chkSistema || chkAmbiente || chkFiltri || chkCompensazione || chkRisposteAcustiche
        || chkImpedenza || chkPolare;
}

// Keeps painting and timers alive during a long report. Mouse and key events stay in the queue
// until later, so that no command can start in the middle of the printing.
void YieldExceptUserInput() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

void StampaProgetto(const ReportSources& sources, const ReportChoices& c, ReportSurface& surface, QImage& picAnteprima,
                    MessageBoxService& messages)
{
    AppState& state = sources.state;
    // Cleared before the first return, so that a run with nothing chosen does not leave an earlier
    // cancellation standing.
    state.DialogCancelled = false;
    if (!c.AnySection())
        return;
    ReportPage page(surface);
    const Progetto& project = state.ProgettoCorrente;
    // A failed set-up returns without ChiudiStampa and marks the run as cancelled.
    if (!page.ImpostaPagina(10, 10, 10, 10, 50, 80, 110, project.Generale(GenTitolo).ToText())) {
        state.DialogCancelled = true;
        ReportNotPrinted(sources, messages);
        return;
    }
    ReportContext report{page, sources, c.options, picAnteprima};
    const auto header = [&](bool full) {
        StampaIntestazione(page, full, project, sources.texts, sources.pictures, sources.languageFile);
    };

    // The three project data sections follow one another under one header. No test for failure is
    // needed here, as the set-up has just succeeded.
    if (c.chkAltoparlante || c.chkSistema || c.chkAmbiente) {
        header(true);
        if (c.chkAltoparlante)
            StampaAltoparlanti(report);
        if (c.chkSistema)
            StampaSistema(report);
        if (c.chkAmbiente)
            StampaAmbiente(report);
        page.PageBreak();
    }
    if (c.chkFiltri && !page.Failed()) {
        header(false);
        StampaFiltri(report);
        page.PageBreak();
    }
    if (c.chkCompensazione && !page.Failed()) {
        header(false);
        StampaCompensazione(report);
        page.PageBreak();
    }
    // Response and impedance share a header and a page break, with blank lines around each of
    // them; either can be chosen alone.
    if ((c.chkRisposteAcustiche || c.chkImpedenza) && !page.Failed()) {
        header(false);
        if (c.chkRisposteAcustiche) {
            page.EndLine();
            StampaRispostaAcustica(report);
            page.EndLine();
        }
        if (c.chkImpedenza) {
            page.EndLine();
            StampaImpedenza(report);
            page.EndLine();
        }
        page.PageBreak();
    }
    if (c.chkPolare && !page.Failed()) {
        header(false);
        page.EndLine();
        StampaDiagrammaPolare(report);
        page.PageBreak();
    }
    // Reached after a failure in a section too; this is where such a failure gets its message.
    if (!page.ChiudiStampa())
        ReportNotPrinted(sources, messages);
}
