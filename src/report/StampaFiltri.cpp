/*
 * Prints the crossover section: the design values as label rows, then a table of ladder components
 * with one column per way, then a schematic for each active way that has a filter window. The
 * table's labels and values are written in separate passes over the same rows, so both must keep
 * the order Z before R at each position. The values come from the current project, while the
 * schematics are taken from the filter windows, which are put into a five-position form for the
 * moment of the snapshot.
 */
#include "report/StampaFiltri.h"

#include "base/LanguageTexts.h"
#include "base/PositionAfter.h"
#include "editors/crossover/FilterWindowSet.h"
#include "editors/crossover/frmFiltro.h"
#include "engine/AppState.h"
#include "report/ReportLines.h"
#include "report/ReportPage.h"
#include "report/ReportSources.h"
#include "report/StampaSchema.h"

#include <vector>

namespace {
// Each position takes two rows, Z and R, so 5 gives 10 component rows; the label pass, the value
// pass and the space reserved for the table all follow this number.
constexpr int PrintedPositions = 5;

void DesignBlock(ReportPage& page, const LanguageTexts& t, const Progetto& p)
{
    LabelRow(page, t.LanguageString(37) + QStringLiteral(":"), ValueText(p.Generale(GenNumeroVie)));
    const std::pair<QString, QString> optional[] = {
        {t.LanguageString(164) + QStringLiteral(" (Hz):"), ValueText(p.Via(0).Parametro(ViaFtPA))},
        {t.LanguageString(165) + QStringLiteral(" (Hz):"), ValueText(p.Via(2).Parametro(ViaFtPB))},
        {t.LanguageString(22), ValueText(p.Via(0).Parametro(ViaAllineamento))},
        {t.LanguageString(46) + QStringLiteral(" (dB):"), ValueText(p.Via(0).Parametro(ViaAmpiezzaPicco))},
    };
    // A value whose text is empty loses its whole row, so the block's height varies with the
    // project.
    for (const auto& [label, value] : optional) {
        if (!value.isEmpty())
            LabelRow(page, label, value);
    }
}

void ComponentTable(ReportContext& report, const Progetto& p)
{
    ReportPage& page = report.page;
    const double tableY = page.Y();
    page.SetXToLeftMargin();
    page.PrintLine(report.sources.texts.LanguageString(166));
    page.StampaLinea(true, 0);
    for (int k = 1; k <= PrintedPositions; ++k) {
        for (const bool reactive : {true, false}) {
            page.SetForeColour(reactive ? ReactiveColour() : ResistorColour());
            page.SetXToLeftMargin();
            page.PrintLine((reactive ? QStringLiteral("Z") : QStringLiteral("R")) + QString::number(k));
            page.StampaLinea(true, 0);
        }
    }
    // The foot of the label column is kept here because the way columns below move the position
    // back to the top of the table.
    const double endY = page.Y();
    for (int w = 0; w < WayCount; ++w) {
        const int column = page.ColonneTab[static_cast<std::size_t>(w)];
        const DatiVia& way = p.Via(w);
        page.SetY(tableY);
        page.Tab(column);
        page.SetForeColour(Qt::black);
        // The polarity stands on the row of the first label, which puts Z1 and R1 on the rows
        // after it.
        page.PrintLine(p.Altoparlante(w).Polarita.trimmed());
        for (int k = 1; k <= PrintedPositions; ++k) {
            page.Tab(column);
            page.SetForeColour(ReactiveColour());
            // An empty cell still goes through PrintLine, so that the components after it stay
            // level with their labels.
            page.PrintLine(FormattaComponente(way.Z(k)));
            page.Tab(column);
            page.SetForeColour(ResistorColour());
            page.PrintLine(FormattaComponente(way.R(k)));
            report.sources.yield();
        }
    }
    // Whatever follows starts below the label column, wherever the last way's column ended.
    page.SetY(endY);
    page.SetForeColour(Qt::black);
    page.EndLine();
}
} // namespace

QString FormattaComponente(const CellaFiltro& cell)
{
    // Tested before the kind, so a capacitor of 0 gives an empty text and not a zero with a unit.
    // An inductor of 0.47 gives its two decimals followed by " mH".
    if (cell.Valore == 0)
        return QString();
    QString unit;
    switch (cell.Tipo) {
    case CellInductor:
        unit = QStringLiteral(" mH");
        break;
    case CellCapacitor:
        unit = QStringLiteral(" µF");
        break;
    case CellResistor:
        unit = QStringLiteral(" ohm");
        break;
    default:
        break;
    }
    return TwoDecimals(cell.Valore) + unit;
}

void StampaFiltri(ReportContext& report)
{
    ReportPage& page = report.page;
    const LanguageTexts& t = report.sources.texts;
    const Progetto& p = report.sources.state.ProgettoCorrente;

    page.KeepTogether(4);
    SectionTitle(page, 1, t.LanguageString(18));
    page.EndLine();
    DesignBlock(page, t, p);
    page.EndLine();

    // Headings and the table below them move to a new page together when they do not fit.
    page.KeepTogether(2 + 1 + 2 * PrintedPositions + 1);
    ColumnHeadings(
        page, page.Y(), [&](int w) { return t.LanguageString(248) + QStringLiteral(" ") + QString::number(w + 1); },
        [&](int w) {
            const Variant& kind = p.Via(w).Parametro(ViaTipoFiltro);
            // The kind -1 has text 80 of its own and is sorted out before PositionAfter, which
            // gets the other kinds with 81 as the base.
            return t.LanguageString(kind.ToDouble() == -1 ? 80 : PositionAfter(81, kind)).trimmed();
        });
    ComponentTable(report, p);

    FilterWindowSet* windows = report.sources.filters;
    for (int w = 0; w < WayCount; ++w) {
        // Without a window set, or without a window for this way, the table is still printed and
        // the schematic is skipped.
        frmFiltro* window = windows ? windows->FinestraFiltro(w) : nullptr;
        if (p.Via(w).Attiva == RecordFalse || !window)
            continue;
        // Held in a named variable so that the five-position form lasts until the snapshot is
        // printed; a bare temporary would end before StampaSchemaFiltro draws the window.
        const FivePositionLadder ladder = window->ShowFivePositions(windows->Pictures().imgCCOrizz());
        page.EndLine();
        StampaSchemaFiltro(report, *window);
    }
}
