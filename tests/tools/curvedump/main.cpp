// curvedump: a test tool, not part of the program. Reads a project file (".qmt" or ".tarvo"),
// prepares it as opening it in the program does, recomputes every curve headless and prints the
// curves of the result graphs as CSV: the frequency, then one column per enabled curve.
#include "engine/EngineWindows.h"
#include "engine/AcousticEngine.h"
#include "engine/Recompute.h"
#include "engine/FilterResponse.h"
#include "engine/ErrorReporter.h"
#include "engine/AppState.h"
#include "files/EnvironmentFile.h"
#include "files/FileServices.h"
#include "files/MessageBoxService.h"
#include "files/PathPieces.h"
#include "files/PointerControl.h"
#include "engine/PrepareOpenedProject.h"
#include "files/QmtProjectFile.h"
#include "files/TarvoProjectFile.h"
#include "graphs/bode/store/BodeCurveStore.h"
#include "graphs/polar/store/PolarCurveStore.h"
#include "shell/language/clsLanguageSupport.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

namespace {

QTextStream& Err()
{
    static QTextStream err(stderr);
    return err;
}

class MessagesToStderr : public MessageBoxService
{
public:
    Answer Show(const QString& message, Icon, Buttons buttons) override
    {
        Err() << QString(message).replace('\r', '\n') << Qt::endl;
        return buttons == Buttons::YesNo ? Answer::No : Answer::Ok;
    }
    void Beep() override {}
};

class NoPointer : public PointerControl
{
public:
    void SetWait() override {}
    void SetDefault() override {}
};

class ErrorsToStderr : public ErrorReporter
{
public:
    explicit ErrorsToStderr(const AppState& state) : m_state(state) {}
    void SegnalaErrore(const ComputationError& e) override
    {
        Err() << "error " << e.Number << " in " << m_state.RoutineCorrente << ": " << e.Description << Qt::endl;
        failed = true;
    }
    bool failed = false;

private:
    const AppState& m_state;
};

QString Quoted(QString text)
{
    return '"' + text.replace('"', "\"\"") + '"';
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        Err() << "usage: curvedump <project.qmt|project.tarvo>" << Qt::endl;
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);

    AppState state;
    state.Environment = EnvironmentDefaults();
    clsLanguageSupport language(QCoreApplication::applicationDirPath(), [] { return QStringLiteral("English"); });
    language.Initialize();
    MessagesToStderr messages;
    NoPointer pointer;
    FileServices services{state, language, messages, pointer};

    Progetto loaded;
    DriverCurveSet curvesRead;
    const QString extension = GetExtension(path).toLower();
    state.FormatoQMT = false;
    const bool ok = extension == ".qmt"     ? CaricaQMT(services, path, loaded)
                    : extension == ".tarvo" ? CaricaTARVO(services, path, loaded, curvesRead)
                                            : false;
    if (!ok) {
        Err() << "curvedump: cannot read " << path << Qt::endl;
        return 1;
    }

    ErrorsToStderr reporter(state);
    BodeCurveStore hidden(language), response(language), impedance(language), fine(language);
    PolarCurveStore polar(language);
    NoFilterWindows filters;
    NoResultsWindow results;
    AcousticEngine engine(state, reporter, language, hidden, {response, impedance, fine, polar}, filters, results);
    engine.Yield = [] {};

    state.ProgettoCorrente = loaded;
    DimensionaTrasferimento(state, response);
    PrepareOpenedProject(engine, curvesRead);
    CalcolaCurve(engine, -1, true);

    struct Column { const char* graph; BodeCurveStore* store; int curve; };
    std::vector<Column> columns;
    for (auto [name, store] : {std::pair{"response", &response}, {"impedance", &impedance}, {"fine", &fine}})
        for (int c = 0; c < BodeCurveStore::CurveCount; ++c)
            if (store->CurveEnabled(c))
                columns.push_back({name, store, c});

    QTextStream out(stdout);
    out << "frequency";
    for (const Column& c : columns)
        out << ',' << Quoted(QStringLiteral("%1 %2 %3").arg(c.graph).arg(c.curve).arg(c.store->CurveCaption(c.curve)));
    out << '\n';
    for (int i = 0; i <= response.Points(); ++i) {
        out << QString::number(response.Frequency(i), 'g', 9);
        for (const Column& c : columns)
            out << ',' << QString::number(c.store->Curves(c.curve, i), 'g', 9);
        out << '\n';
    }
    return reporter.failed ? 1 : 0;
}
