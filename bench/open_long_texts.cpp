// The real program (offscreen) with a project whose text holds the longest item its slot takes,
// beside the same project with its own short texts: the time to start with the file on the command
// line (read, installed, every window shown), to show the drivers table (F2) and the crossover
// design dialog (F3), and to compose the whole report into a PDF file.
#include "RunningBenchProgram.h"
#include "app/core/ProgramCore.h"
#include "base/TextLimits.h"
#include "files/TarvoProjectFile.h"
#include "report/PrinterSurface.h"
#include "report/ProgramReportSources.h"
#include "report/StampaProgetto.h"
#include "shell/ProgramDialogs.h"

#include <QPrinter>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace {

// Stands in for the message boxes while the report is composed: it answers at once with Ok, or
// with no to a question, and makes no sound. Nothing waits for a user inside the timed pass, and
// what the report asks through it does not enter the count in "boxes".
class Quiet : public MessageBoxService
{
public:
    Answer Show(const QString&, Icon, Buttons) override { return Answer::Ok; }
    bool AskYesNo(const QString&) override { return false; }
    void Beep() override {}
};

// A text of `length` characters: lines of 78 letters ended by CR LF when `lines`, else one line.
QString LongText(qsizetype length, bool lines)
{
    // A line break goes in only if at least one letter can follow it, so the text has exactly the
    // length asked for and never ends in a break. With lines and length 81, 78 letters leave 3
    // characters: CR LF and one last letter. With length 80 only 2 are left, so letters go on and
    // the text is one line of 80.
    QString text;
    text.reserve(length);
    while (text.size() < length) {
        if (lines && text.size() % 80 == 78 && length - text.size() >= 3)
            text += QStringLiteral("\r\n");
        else
            text += QChar(static_cast<char16_t>(u'a' + text.size() % 26));
    }
    return text;
}

using Change = std::function<void(Progetto&)>;

// The designed project with `change` made, saved by the program's own writer as `fileName` (its
// extension chooses the format).
QString SavedProject(const QString& fileName, const Change& change)
{
    // Static, so the folder lasts from the first call until the process ends and the saved
    // projects stay readable. Cases that share a file name write the same file again.
    static QTemporaryDir folder;
    ProgramCore& core = Program().Running().Core();
    static const Progetto designed = core.State.ProgettoCorrente; // before any case is opened
    Progetto project = designed;
    // An empty function means the project's own short texts; calling it would throw. The change is
    // made on a copy, so one case's long text never reaches the next.
    if (change)
        change(project);
    const QString path = folder.filePath(fileName);
    const bool saved = fileName.endsWith(QStringLiteral(".qmt"))
        ? SalvaQMT(core.Files, path, project)
        : SalvaTARVO(core.Files, path, project, core.State.CurveAltoparlanti);
    // Nothing here catches this, so no time is ever reported for a project that was not written.
    if (!saved)
        throw std::runtime_error("not saved");
    return path;
}

// This and the functions below only build the change; the text itself is made when SavedProject
// applies it. The length is captured by value because the returned function outlives the call.
Change Title(qsizetype length)
{
    return [length](Progetto& p) { p.Generale(GenTitolo) = Variant::Text(LongText(length, false)); };
}
Change Author(qsizetype length)
{
    return [length](Progetto& p) { p.Generale(GenAutore) = Variant::Text(LongText(length, false)); };
}
Change Notes(qsizetype length)
{
    return [length](Progetto& p) { p.Generale(GenNote) = Variant::Text(LongText(length, true)); };
}
Change Name(qsizetype length)
{
    return [length](Progetto& p) { p.Altoparlante(0).Parametro(ParNome) = Variant::Text(LongText(length, false)); };
}
Change Alignment(qsizetype length)
{
    // Each way has an alignment of its own, so every one of them gets the longest text.
    return [length](Progetto& p) {
        for (DatiVia& via : p.Via)
            via.Parametro(ViaAllineamento) = Variant::Text(LongText(length, false));
    };
}
Change Carried(qsizetype length)
{
    return [length](Progetto& p) { p.Generale(20) = Variant::Text(LongText(length, false)); };
}

// The names also reach TEXT_BENCHMARKS, which pastes them into the benchmark names. A new one
// needs a case in the switch in Run and a TEXT_BENCHMARKS line of its own.
enum class Road { Open, DriversTable, CrossoverDesign, Report };

void Run(benchmark::State& run, const char* fileName, Road road, const Change& change)
{
    BenchProgram& bench = Program();
    const QString path = SavedProject(QString::fromLatin1(fileName), change);
    // Untimed: the dialogs and the report need the project open before the first pass. The boxes
    // are counted from after this start, so they belong to the timed passes alone.
    bench.StartWith(path);
    const int boxesBefore = bench.BoxesShown();
    QTemporaryDir out;
    Quiet quiet;
    for (auto _ : run) {
        // Asked for again in each pass, since the Open case starts the program anew inside the
        // loop and a reference kept from before could be stale.
        auto& program = bench.Running();
        switch (road) {
        case Road::Open:
            bench.StartWith(path);
            break;
        case Road::DriversTable:
            program.Dialogs().ShowDriversTable();
            BenchProgram::Settle();
            break;
        case Road::CrossoverDesign:
            program.Dialogs().ShowCrossoverDesign();
            BenchProgram::Settle();
            break;
        // The printer, the surface and the canvas are made new in each pass, and their making and
        // closing are part of the time. The surface is declared after the printer it draws on, so
        // it goes first. Each pass writes the same file name.
        case Road::Report: {
            ProgramCore& core = program.Core();
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setPageSize(QPageSize(QPageSize::A4));
            printer.setOutputFileName(out.filePath(QStringLiteral("report.pdf")));
            PrinterSurface surface(printer);
            QImage canvas;
            StampaProgetto(ProgramReportSources(core.Engine(), core.Lingua, program.Pictures(), program.ResultsWindow(),
                                                program.FilterWindows()),
                           {}, surface, canvas, quiet);
            break;
        }
        }
    }
    // Opening shows no box; the dialogs are the boxes the program shows and the closer closes.
    run.counters["boxes"] = static_cast<double>(bench.BoxesShown() - boxesBefore);
    run.counters["project bytes"] = static_cast<double>(QFileInfo(path).size());
}

// The empty braces become an empty Change, which SavedProject skips.
void Plain(benchmark::State& run, const char* fileName, Road road) { Run(run, fileName, road, {}); }

} // namespace

// Ten benchmarks for one road, three on QMT files and seven on TARVO files; with Open the first is
// Plain/QmtOpen. The arguments are evaluated when a benchmark runs, not when it is registered. The
// two plain cases are the measure for the long ones of their format.
#define TEXT_BENCHMARKS(road)                                                                                          \
    BENCHMARK_CAPTURE(Plain, Qmt##road, "plain.qmt", Road::road)->Unit(benchmark::kMillisecond);                       \
    BENCHMARK_CAPTURE(Run, QmtName##road, "name.qmt", Road::road, Name(kLongestLineText))                              \
        ->Unit(benchmark::kMillisecond);                                                                               \
    BENCHMARK_CAPTURE(Run, QmtNotes##road, "notes.qmt", Road::road, Notes(kLongestNotes))                              \
        ->Unit(benchmark::kMillisecond);                                                                               \
    BENCHMARK_CAPTURE(Plain, Tarvo##road, "plain.tarvo", Road::road)->Unit(benchmark::kMillisecond);                   \
    BENCHMARK_CAPTURE(Run, TarvoTitle##road, "title.tarvo", Road::road, Title(kLongestLineText))                       \
        ->Unit(benchmark::kMillisecond);                                                                               \
    BENCHMARK_CAPTURE(Run, TarvoAuthor##road, "author.tarvo", Road::road, Author(kLongestLineText))                    \
        ->Unit(benchmark::kMillisecond);                                                                               \
    BENCHMARK_CAPTURE(Run, TarvoNotes##road, "notes.tarvo", Road::road, Notes(kLongestNotes))                          \
        ->Unit(benchmark::kMillisecond);                                                                               \
    BENCHMARK_CAPTURE(Run, TarvoName##road, "name.tarvo", Road::road, Name(kLongestLineText))                          \
        ->Unit(benchmark::kMillisecond);                                                                               \
    BENCHMARK_CAPTURE(Run, TarvoAlignment##road, "alignment.tarvo", Road::road, Alignment(kLongestLanguageEntry))      \
        ->Unit(benchmark::kMillisecond);                                                                               \
    BENCHMARK_CAPTURE(Run, TarvoCarried##road, "carried.tarvo", Road::road, Carried(kLongestLineText))                 \
        ->Unit(benchmark::kMillisecond);

TEXT_BENCHMARKS(Open)
TEXT_BENCHMARKS(DriversTable)
TEXT_BENCHMARKS(CrossoverDesign)
TEXT_BENCHMARKS(Report)
