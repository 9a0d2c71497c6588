// The program's memory over a long session of the commits a user makes: values typed and
// committed or stepped in the filter windows, the listening geometry confirmed with a new value,
// and the results window's listening position and polar frequency typed, each step through the
// recomputation and the repainted graphs. The same seed gives the same steps. Reports the resident
// memory (RSS) and the heap in use at the start, after 1,000 steps and at the end, in MB, and
// prints both every 1,000 steps; growth that goes on step after step is what a person running the
// program all day would pay. TARVO_SESSION_STEPS sets the steps (10,000 unless set).
#include "RunningBenchProgram.h"
#include "editors/crossover/FilterWindowSet.h"
#include "editors/crossover/LadderCellText.h"
#include "editors/crossover/ValueBox.h"
#include "editors/crossover/frmFiltro.h"
#include "editors/drivers/frmSistema.h"
#include "results/ResultsWindowOnDemand.h"
#include "results/frmGrafici.h"
#include "shell/ProgramDialogs.h"
#include "support/WindowPeer.h"
#include "widgets/NumberBox.h"

#include <QKeyEvent>
#include <QMetaObject>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <malloc.h>
#include <random>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

constexpr unsigned kSessionSeed = 7;
constexpr int kFirstCheckpoint = 1000;
constexpr int kSessionSteps = 10000;

double ResidentMegabytes()
{
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

double HeapMegabytes() { return static_cast<double>(mallinfo2().uordblks) / 1e6; }

void Press(QWidget* control, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(control, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(control, &release);
}

void TypeAndEnter(QLineEdit* box, const QString& text)
{
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
    box->insert(text);
    Press(box, Qt::Key_Return);
}

class SessionSteps
{
public:
    SessionSteps(BenchProgram& program, unsigned seed) : m_program(program), m_random(seed) {}

    // One commit chosen at random, through the repainted windows.
    void Next()
    {
        switch (Pick(8)) {
        case 0:
        case 1:
        case 2:
            FilterValueTyped();
            break;
        case 3:
        case 4:
            FilterValueStepped();
            break;
        case 5:
            GeometryConfirmed();
            break;
        default:
            ResultsValueTyped();
            break;
        }
        BenchProgram::Settle();
    }

    int GeometryCommits() const { return m_geometryCommits; }

private:
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_random); }
    double Between(double low, double high) { return std::uniform_real_distribution<double>(low, high)(m_random); }
    QString Tenths(double low, double high) { return QString::number(Between(low, high), 'f', 1); }

    // A shown value box of a filter window's ladder that holds an element, and the element's kind.
    std::pair<ValueBox*, int32_t> FilterBox()
    {
        const int way = Pick(3);
        frmFiltro* window = m_program.Running().FilterWindows().FinestraFiltro(way);
        if (!window)
            return {};
        const DatiVia& via = m_program.Running().Core().State.ProgettoCorrente.Via(way);
        std::vector<std::pair<ValueBox*, int32_t>> boxes;
        for (int p = 1; p <= 6; ++p) {
            ValueBox* box = ControlsOf(*window).txtZ[static_cast<std::size_t>(p)];
            if (box && box->isVisible() && box->isEnabled() && via.Z(p).Valore > 0)
                boxes.emplace_back(box, via.Z(p).Tipo);
        }
        return boxes.empty() ? std::pair<ValueBox*, int32_t>{} : boxes[static_cast<std::size_t>(Pick(boxes.size()))];
    }

    void FilterValueTyped()
    {
        const auto [box, kind] = FilterBox();
        if (box)
            TypeAndEnter(box, ReadBackText(static_cast<float>(Between(0.5, 50)), kind));
    }

    void FilterValueStepped()
    {
        if (ValueBox* box = FilterBox().first) {
            box->setFocus(Qt::OtherFocusReason);
            Press(box, Pick(2) == 0 ? Qt::Key_Up : Qt::Key_Down);
        }
    }

    // The listening-geometry dialog opened as its command opens it, a value typed into one of its
    // boxes, and OK.
    void GeometryConfirmed()
    {
        const int which = Pick(4);
        const QString text = which == 0 ? QString::number(100 + Pick(300))
            : which == 1                ? QString::number(50 + Pick(100))
            : which == 2                ? Tenths(-60, 60)
                                        : QString::number(20 + Pick(180));
        QMetaObject::invokeMethod(
            qApp,
            [this, which, text] {
                auto* dialog = qobject_cast<frmSistema*>(QApplication::activeModalWidget());
                if (!dialog)
                    return;
                auto& c = ControlsOf(*dialog);
                NumberBox* boxes[] = {c.txtDistanza_tw_mic, c.txtAltezza_mic, c.txtAngoloOrizzontale,
                                      c.txtVolumeAmbiente};
                boxes[which]->setFocus(Qt::OtherFocusReason);
                boxes[which]->selectAll();
                boxes[which]->insert(text);
                c.cmdOk->click();
                ++m_geometryCommits;
            },
            Qt::QueuedConnection);
        m_program.Running().Dialogs().ShowListeningGeometry();
    }

    void ResultsValueTyped()
    {
        frmGrafici& results = *m_program.Running().ResultsWindow().Window();
        auto& c = ControlsOf(results);
        const int which = Pick(5);
        Press(c.imgTab[which <= 2 ? 0 : 1], Qt::Key_Space);
        BenchProgram::Settle();
        const std::pair<NumberBox*, QString> typing[] = {
            {c.txtDistanza_mic[0], QString::number(25 + Pick(400))},
            {c.txtAngolo_Verticale_mic, Tenths(-20, 20)},
            {c.txtAngolo_Orizzontale_mic[0], Tenths(-90, 90)},
            {c.txtDistanza_mic[1], QString::number(25 + Pick(400))},
            {c.txtFVert, Tenths(20, 20000)},
        };
        const auto& [box, text] = typing[which];
        if (box->isVisible() && box->isEnabled())
            TypeAndEnter(box, text);
    }

    BenchProgram& m_program;
    std::mt19937 m_random;
    int m_geometryCommits = 0;
};

void LongSessionMemory(benchmark::State& run)
{
    BenchProgram& program = Program();
    const int steps = qEnvironmentVariableIsSet("TARVO_SESSION_STEPS")
        ? qEnvironmentVariableIntValue("TARVO_SESSION_STEPS")
        : kSessionSteps;
    for (auto _ : run) {
        SessionSteps session(program, kSessionSeed);
        run.counters["rss_start_MB"] = ResidentMegabytes();
        run.counters["heap_start_MB"] = HeapMegabytes();
        for (int step = 1; step <= steps; ++step) {
            session.Next();
            if (step % kFirstCheckpoint != 0 && step != steps)
                continue;
            std::fprintf(stderr, "step %d: RSS %.1f MB, heap in use %.1f MB\n", step, ResidentMegabytes(),
                         HeapMegabytes());
            if (step == kFirstCheckpoint) {
                run.counters["rss_1000_MB"] = ResidentMegabytes();
                run.counters["heap_1000_MB"] = HeapMegabytes();
            }
        }
        run.counters["rss_end_MB"] = ResidentMegabytes();
        run.counters["heap_end_MB"] = HeapMegabytes();
        run.counters["geometry_commits"] = session.GeometryCommits();
    }
}

BENCHMARK(LongSessionMemory)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace
