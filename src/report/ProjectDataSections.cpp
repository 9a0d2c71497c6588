/*
 * Prints the project's drivers, system data and room data as labelled rows and columns. The
 * sections read the current project and language texts from the report context and write through
 * ReportPage, whose print position carries on from one section to the next. Before a block starts,
 * KeepTogether asks for its lines, so the counts given there must follow any change in the rows.
 * Labels are language strings picked by number, with the unit added in brackets where there is
 * one.
 */
#include "report/ProjectDataSections.h"

#include "base/LanguageTexts.h"
#include "base/PositionAfter.h"
#include "editors/crossover/DriverTypeName.h"
#include "engine/AppState.h"
#include "report/ReportLines.h"
#include "report/ReportPage.h"
#include "report/ReportSources.h"

#include <array>
#include <utility>

namespace {
QString Number(int n) { return QString::number(n); }

// Language string n followed by " (", language string unit and "):".
QString WithUnit(const LanguageTexts& t, int n, int unit)
{
    return t.LanguageString(n) + QStringLiteral(" (") + t.LanguageString(unit) + QStringLiteral("):");
}

// The tail is read as UTF-8 because some tails hold a degree sign.
QString WithLiteral(const LanguageTexts& t, int n, const char* tail)
{
    return t.LanguageString(n) + QString::fromUtf8(tail);
}

// Both counts size the row tables and also enter the KeepTogether requests, so a new row needs
// only the constant raised with it.
constexpr int DriverRows = 10;
constexpr int GeometryRows = 6;
} // namespace

void StampaAltoparlanti(ReportContext& report)
{
    ReportPage& page = report.page;
    const LanguageTexts& t = report.sources.texts;
    const Progetto& project = report.sources.state.ProgettoCorrente;
    // Built once before the loop, since the labels are the same for every driver; only the
    // parameter values change.
    const std::array<std::pair<QString, int>, DriverRows> rows{{
        {WithUnit(t, 219, 297), ParD},
        {WithLiteral(t, 222, " (ohm):"), ParRe},
        {WithLiteral(t, 232, " (mH):"), ParLe},
        {WithLiteral(t, 221, " (Hz):"), ParFs},
        {WithLiteral(t, 227, ":"), ParQts},
        {WithLiteral(t, 229, ":"), ParQms},
        {WithLiteral(t, 231, " (dB SPL):"), ParSpl},
        {WithLiteral(t, 242, " (Hz):"), ParFa},
        {WithLiteral(t, 241, ":"), ParQa},
        {WithLiteral(t, 243, " (dB/oct):"), ParPendenza},
    }};

    // Four lines: two empty ones, the title, and the empty line that the first pass of the loop
    // adds.
    page.KeepTogether(4);
    SectionTitle(page, 2, t.LanguageString(96), 32);
    for (int w = 0; w < WayCount; ++w) {
        const DatiAltoparlante& driver = project.Altoparlante(w);
        // Comes before the check, so an undefined driver still leaves an empty line: with only
        // ways 1 and 3 defined, two empty lines part them.
        page.EndLine();
        if (driver.Definito == RecordFalse)
            continue;
        // The heading and its ten rows, 11 lines, move to a new page as one block.
        page.KeepTogether(1 + DriverRows);
        page.SetBold(true);
        page.SetXToLeftMargin();
        page.PrintLine(t.LanguageString(16) + QStringLiteral(" ") + Number(w + 1) + QStringLiteral(" - ")
                       + t.LanguageString(PositionAfter(kDriverTypeTexts, driver.Parametro(ParTipo))).trimmed()
                       + QStringLiteral(" - ") + ValueText(driver.Parametro(ParNome)));
        page.SetBold(false);
        for (const auto& [label, parameter] : rows)
            LabelRow(page, label, ValueText(driver.Parametro(parameter)));
    }
}

void StampaSistema(ReportContext& report)
{
    ReportPage& page = report.page;
    const LanguageTexts& t = report.sources.texts;
    const Progetto& project = report.sources.state.ProgettoCorrente;

    // One empty line, the title, another empty line and the first row, so that the title does not
    // stand alone at the foot of a page.
    page.KeepTogether(4);
    SectionTitle(page, 1, t.LanguageString(69));
    page.EndLine();
    LabelRow(page, t.LanguageString(37) + QStringLiteral(":"), ValueText(project.Generale(GenNumeroVie)));

    page.SetXToLeftMargin();
    page.Print(t.LanguageString(244) + QStringLiteral(":"));
    // Starting at the x where the label ended puts the later lines of the notes under the first
    // one, not under the label.
    page.StampaTesto(ValueText(project.Generale(GenNote)), page.X(), page.Y());

    // Empty notes leave the position on the label's line, which this call ends; after printed
    // notes, whose last line is already ended, it adds an empty line.
    page.EndLine();
    const std::array<std::pair<QString, int>, 5> position{{
        {WithUnit(t, 85, 299), SisAltezzaAscolto},
        {WithUnit(t, 72, 299), SisAltezzaTweeter},
        {WithUnit(t, 74, 299), SisDistanzaAscolto},
        {WithLiteral(t, 113, " (°):"), SisAngoloVerticale},
        {WithLiteral(t, 148, " (°):"), SisAngoloOrizzontale},
    }};
    for (const auto& [label, item] : position)
        LabelRow(page, label, ValueText(project.Sistema.Valore(item)));

    // The geometry of the ways: one column a way, below its number and its driver's name.
    page.EndLine();
    page.EndLine();
    // Two heading lines and six rows. The room must be asked for before titleY and valuesY are
    // noted, because after a page break between the columns a noted y would belong to the previous
    // page.
    page.KeepTogether(2 + GeometryRows);
    page.SetBold(true);
    page.SetXToLeftMargin();
    page.Print(t.LanguageString(163));
    page.SetBold(false);
    // Noted before the line ends, so that the way numbers stand on the same line as this title.
    const double titleY = page.Y();
    page.EndLine();
    ColumnHeadings(
        page, titleY, [&](int w) { return t.LanguageString(16) + QStringLiteral(" ") + Number(w + 1); },
        [&](int w) { return ValueText(project.Altoparlante(w).Parametro(ParNome)); });

    const double valuesY = page.Y();
    const std::array<std::pair<QString, int>, GeometryRows> geometry{{
        {WithUnit(t, 149, 299), GeoOffsetVerticale},
        {WithUnit(t, 150, 299), GeoOffsetProfondita},
        {WithUnit(t, 114, 299), GeoDistanza},
        {WithLiteral(t, 113, " (°):"), GeoAngoloVerticale},
        {WithUnit(t, 151, 299), GeoDistanzaRiflessione},
        {WithLiteral(t, 152, " (°):"), GeoAngoloRiflessione},
    }};
    for (const auto& row : geometry) {
        page.SetXToLeftMargin();
        page.PrintLine(row.first);
    }
    // The labels are already printed down the left side; each way goes back to valuesY and fills
    // its own column downwards, in the order of the same table, which keeps values beside their
    // labels.
    for (int w = 0; w < WayCount; ++w) {
        page.SetY(valuesY);
        for (const auto& row : geometry) {
            page.Tab(page.ColonneTab[static_cast<std::size_t>(w)]);
            page.PrintLine(Variant::Single(project.Altoparlante(w).Geometria(row.second)).ToText());
        }
        // Pending events get a turn after each way's column.
        report.sources.yield();
    }
}

void StampaAmbiente(ReportContext& report)
{
    ReportPage& page = report.page;
    const LanguageTexts& t = report.sources.texts;
    const Progetto& project = report.sources.state.ProgettoCorrente;

    // The whole section: two empty lines, the title, an empty line and four rows make eight.
    page.KeepTogether(8);
    SectionTitle(page, 2, t.LanguageString(70));
    page.EndLine();
    LabelRow(page, WithUnit(t, 90, 296), ValueText(project.Sistema.Valore(SisVolumeAmbiente)));
    LabelRow(page, WithLiteral(t, 91, ":"), ValueText(project.Sistema.Valore(SisAssorbimentoAmbiente)));
    LabelRow(page, WithLiteral(t, 92, ":"), ValueText(project.Sistema.Valore(SisAssorbimentoPavimento)));
    LabelRow(page, t.LanguageString(93),
             project.Sistema.Valore(SisRiflessionePavimento).ToBoolean() ? QStringLiteral(" Si")
                                                                         : QStringLiteral(" No"));
}
