/*
 * Prints the results window's response, impedance and polar graphs as report sections. Each
 * section builds a request from the print options, reserves room and prints its title, then wraps
 * the graph in an adapter for the page to print. The polar section may first run the engine and
 * always gives its graph a new print title. Without a results window each section returns before
 * printing.
 */
#include "report/GraphSections.h"

#include "base/LanguageTexts.h"
#include "base/NumberText.h"
#include "engine/AppState.h"
#include "engine/NumericHelpers.h"
#include "engine/VerticalPolarDiagram.h"
#include "graphs/bode/BodeGraph.h"
#include "graphs/bode/GraphPrint.h"
#include "graphs/polar/PolarGraph.h"
#include "report/ReportLines.h"
#include "report/ReportPage.h"
#include "report/ReportSources.h"
#include "report/ResultGraphAdapters.h"
#include "results/frmGrafici.h"

namespace {
// GraphTitle reserves this many lines and PrintGraph is given the same number, so both calls must
// use the same constant.
constexpr int BodeLinesAbove = 3;
constexpr int PolarLinesAbove = 2;

BodePrintRequest Request(const GraphPrintOptions& o, int width, int height)
{
    return {0, 0, width, height, o.OpzioneBordo, o.OpzioneGriglia, o.OpzioneTitolo, o.OpzioneScala};
}

// The title and its rule stay on the page of the graph below them.
void GraphTitle(ReportPage& page, const QString& title, int graphHeight, int linesAbove)
{
    // A Bode section asks for 6 line heights plus 100, the polar one for 5 plus 150. The room is
    // secured before the title is printed, since afterwards a page change would part them.
    page.EnsureRoom((3 + linesAbove) * page.LineHeight() + graphHeight);
    SectionTitle(page, 1, title);
}

void BodeSection(ReportContext& report, int titleText, BodeGraph& graph)
{
    const BodePrintRequest request = Request(report.options, 150, 100);
    GraphTitle(report.page, report.sources.texts.LanguageString(titleText), request.lHeight, BodeLinesAbove);
    report.page.EndLine();
    BodeReportGraph printed(graph);
    report.page.PrintGraph(printed, request, BodeLinesAbove);
}

} // namespace

void StampaRispostaAcustica(ReportContext& report)
{
    frmGrafici* results = report.sources.results;
    if (!results)
        return;
    // Graph 2 is printed only when graph 0 is hidden.
    BodeSection(report, 43, results->BodeGraph1(0).isHidden() ? results->BodeGraph1(2) : results->BodeGraph1(0));
}

void StampaImpedenza(ReportContext& report)
{
    if (frmGrafici* results = report.sources.results)
        BodeSection(report, 67, results->BodeGraph1(1));
}

void StampaDiagrammaPolare(ReportContext& report)
{
    frmGrafici* results = report.sources.results;
    if (!results)
        return;
    AppState& state = report.sources.state;
    const Progetto& project = state.ProgettoCorrente;
    const LanguageTexts& t = report.sources.texts;
    // The diagram is computed only when pending, and before anything of this section is printed.
    // Clearing the flag lets the next report reuse the result.
    if (state.PolareDaAggiornare) {
        const float reference = project.Generale(GenFrequenzaRiferimento).ToSingle();
        // The engine takes a point's index, not a frequency, so the reference frequency is looked
        // up in graph 0's store, even when graph 0 is hidden.
        const int point = results->BodeGraph1(0).Store().SearchCursorFrequency(reference);
        CalcolaDiagrammaPolareVerticale(report.sources.engine, static_cast<int16_t>(point));
        state.PolareDaAggiornare = false;
    }

    ReportPage& page = report.page;
    const BodePrintRequest request = Request(report.options, 100, 150);
    GraphTitle(page, t.LanguageString(107), request.lHeight, PolarLinesAbove);
    page.SetXToLeftMargin();

    // The position and frequency the project holds, which the diagram was computed for, whatever
    // a box shows while it is edited or refused.
    const float referenceLevel = TextToNumber(results->FRef());
    const float distance = project.Altoparlante(0).Geometria(GeoDistanza);
    const Variant& horizontal = project.Sistema.Valore(SisAngoloOrizzontale);
    // The title is kept in the graph's store, so it must be set before PrintGraph. It reads:
    // project title - text 257:distance text 299 - text 156:angle° - Ref.:level dB -
    // Freq.:frequency Hz. Distance and angle are formatted with one decimal, the frequency with
    // two.
    results->pgrpVerticale().Store().SetPrintTitle(
        project.Generale(GenTitolo).ToText() + QStringLiteral(" - ") + t.LanguageString(257) + QStringLiteral(":")
        + FormatDecimals(static_cast<double>(distance), 1) + QStringLiteral(" ") + t.LanguageString(299)
        + QStringLiteral(" - ") + t.LanguageString(156) + QStringLiteral(":") + FormatDecimals(horizontal, 1)
        + QStringLiteral("° - Ref.:") + Variant::Single(referenceLevel).ToText() + QStringLiteral(" dB - Freq.:")
        + FormatDecimals(project.Generale(GenFrequenzaRiferimento), 2) + QStringLiteral(" Hz"));

    PolarReportGraph printed(results->pgrpVerticale());
    page.PrintGraph(printed, request, PolarLinesAbove);
    page.EndLine();
    page.EndLine();
}
