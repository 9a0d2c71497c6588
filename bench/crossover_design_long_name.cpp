// The crossover design dialog over a project whose tweeter has a name of n letters: opened and
// painted as F3 opens it, and its name box losing the keyboard, which shows the name cut to fit
// again. A name is cut by halving its length, so a long one costs a few measures of its whole
// length, never one for each letter cut.
#include "BenchProject.h"
#include "WidgetApplication.h"
#include "editors/crossover/FilterWindowSet.h"
#include "editors/crossover/frmCalcoloCrossover2.h"
#include "platform/QtClipboard.h"
#include "shell/WindowlessShell.h"
#include "support/WindowPeer.h"
#include "widgets/BalloonTip.h"
#include "widgets/SharedPictures.h"
#include "widgets/WindowsRefresh.h"

#include <QFocusEvent>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct NoBalloon : BalloonTip
{
    void ShowBalloonTip(QLineEdit&, const QString&, const QString&, int) override {}
};

QString LongName(int letters)
{
    const QString word = QStringLiteral("SilkDomeTweeter");
    QString name;
    name.reserve(letters);
    while (name.size() < letters)
        name += word.at(name.size() % word.size());
    return name;
}

// The open three-way project with the tweeter's name, its filter windows, and what the dialog
// works with.
struct DesignDialogBench
{
    explicit DesignDialogBench(int letters)
    {
        project.state.ProgettoCorrente.Altoparlante(0).Parametro(ParNome) = Variant::Text(LongName(letters));
        project.engine.AttachFilterWindows(windows);
    }
    std::unique_ptr<frmCalcoloCrossover2> Open()
    {
        return std::make_unique<frmCalcoloCrossover2>(
            CrossoverDesignServices{project.engine, noRefresh, windows, shared, drivers, shell, balloon});
    }

    QApplication& application = WidgetApplication(); // before the pictures
    OpenThreeWayProject project;
    SharedPictures shared;
    WindowlessShell shell;
    NoDriverEditor drivers;
    QtClipboard clipboard;
    NoWindowsToRefresh noRefresh;
    NoBalloon balloon;
    FilterWindowSet windows{project.state, project.engine, noRefresh, project.texts, shared,
                            shell,         shell,          clipboard, drivers,       nullptr};
};

void CrossoverDesignOpensWithALongTweeterName(benchmark::State& run)
{
    DesignDialogBench bench(static_cast<int>(run.range(0)));
    for (auto _ : run) {
        std::unique_ptr<frmCalcoloCrossover2> dialog = bench.Open();
        dialog->show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(ControlsOf(*dialog).txtAltoparlante[0]->text());
    }
}
BENCHMARK(CrossoverDesignOpensWithALongTweeterName)->Arg(20)->Arg(20000)->Unit(benchmark::kMillisecond);

// The box gets the keyboard (it shows the whole name) and loses it (it shows the name cut again).
void CrossoverDesignNameBoxLosesTheKeyboard(benchmark::State& run)
{
    DesignDialogBench bench(static_cast<int>(run.range(0)));
    std::unique_ptr<frmCalcoloCrossover2> dialog = bench.Open();
    QLineEdit* box = ControlsOf(*dialog).txtAltoparlante[0];
    for (auto _ : run) {
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(box, &in);
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(box, &out);
        benchmark::DoNotOptimize(box->text());
    }
}
BENCHMARK(CrossoverDesignNameBoxLosesTheKeyboard)->Arg(20)->Arg(8000)->Arg(32767)->Unit(benchmark::kMillisecond);

} // namespace
