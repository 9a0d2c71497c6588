/*
 * Recalculates the compensation networks in the current project, then prints them as a table and
 * draws their schematic below it. The table is written column by column on one shared print
 * position: first the labels with their rules down the left margin, then, for each way, the
 * position goes back up to the first row and the values run down that way's tab column. Labels and
 * values line up because both passes walk the same row list.
 */
#include "report/StampaCompensazione.h"

#include "base/LanguageTexts.h"
#include "engine/AcousticEngine.h"
#include "engine/AppState.h"
#include "engine/CompensationNetworks.h"
#include "report/ReportLines.h"
#include "report/ReportPage.h"
#include "report/ReportSources.h"
#include "report/StampaSchema.h"

#include <QWidget>

#include <array>

namespace {
struct NetworkRow
{
    const char* label;
    int parameter;
    const char* unit;
    bool resistor;
};

// The order here is the printed order, and a new row also enlarges the space kept together for the
// table.
constexpr std::array<NetworkRow, 5> Rows{{
    {"R:", ViaZobelR, " ohm", true},
    {"Rm:", ViaNotchR, " ohm", true},
    {"Cm:", ViaNotchC, " µF", false},
    {"Lm:", ViaNotchL, " mH", false},
    {"Ce:", ViaZobelC, " µF", false},
}};

QColor RowColour(const NetworkRow& row) { return row.resistor ? ResistorColour() : ReactiveColour(); }
} // namespace

void StampaCompensazione(ReportContext& report)
{
    AppState& state = report.sources.state;
    ReportPage& page = report.page;
    const LanguageTexts& t = report.sources.texts;
    // Must come before the values are read below: p refers to the same project that this call
    // fills.
    CalcolaReteCompensazione(state, report.sources.engine.Reporter);
    const Progetto& p = state.ProgettoCorrente;

    page.KeepTogether(4);
    SectionTitle(page, 1, t.LanguageString(39));
    page.EndLine();

    // Three lines besides the component rows, so 3 + 5 = 8 lines stay on one page.
    page.KeepTogether(3 + static_cast<int>(Rows.size()));
    ColumnHeadings(
        page, page.Y(), [&](int d) { return t.LanguageString(16) + QStringLiteral(" ") + QString::number(d + 1); },
        [&](int d) { return p.Altoparlante(d).Parametro(ParNome).ToText().trimmed(); });
    page.EndLine();

    const double rowsY = page.Y();
    for (const NetworkRow& row : Rows) {
        page.SetForeColour(RowColour(row));
        page.SetXToLeftMargin();
        page.PrintLine(QString::fromUtf8(row.label));
        page.StampaLinea(true, 0);
    }
    for (int d = 0; d < WayCount; ++d) {
        // Back to the first label's height, otherwise the second way would start below the first.
        page.SetY(rowsY);
        for (const NetworkRow& row : Rows) {
            page.Tab(page.ColonneTab[static_cast<std::size_t>(d)]);
            page.SetForeColour(RowColour(row));
            page.PrintLine(TwoDecimals(p.Via(d).Parametro(row.parameter).ToDouble()) + QString::fromUtf8(row.unit));
        }
        report.sources.yield();
    }

    for (int line = 0; line < 3; ++line)
        page.EndLine();
    // The view's schematic box, made for the snapshot in the current language and gone after it.
    if (report.sources.compensationSchematic) {
        // The pointer owns the box until the snapshot is printed; a null one leaves the schematic
        // out.
        if (const std::unique_ptr<QWidget> schematic = report.sources.compensationSchematic())
            StampaSchema(report, *schematic);
    }
    page.SetForeColour(Qt::black);
}
