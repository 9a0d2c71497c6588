// curvedump: a test tool, not part of the program. Reads a project file (".qmt" or ".tarvo"),
// prepares it as opening it in the program does, recomputes every curve headless and prints the
// curves of the result graphs as CSV: the frequency, then one column per enabled curve, the room
// field included.
#include "app/core/ProgramCore.h"
#include "base/ReadRegularFile.h"
#include "engine/CurvaGrafico.h"
#include "engine/FilterResponse.h"
#include "engine/PrepareOpenedProject.h"
#include "engine/Recompute.h"
#include "files/MessageBoxService.h"
#include "files/PathPieces.h"
#include "files/PointerControl.h"
#include "files/QmtProjectFile.h"
#include "files/TarvoProjectFile.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

namespace {

QTextStream& Err()
{
    static QTextStream err(stderr);
    return err;
}

// Message boxes go to the error stream and answer No; a critical one means the computation or
// the reading failed.
class MessagesToStderr : public MessageBoxService
{
public:
    Answer Show(const QString& message, Icon icon, Buttons buttons) override
    {
        Err() << QString(message).replace("\r\n", "\n").replace('\r', '\n') << Qt::endl;
        failed = failed || icon == Icon::Critical;
        return buttons == Buttons::YesNo ? Answer::No : Answer::Ok;
    }
    bool AskYesNo(const QString& question) override
    {
        Err() << question << Qt::endl;
        return false;
    }
    void Beep() override {}
    bool failed = false;
};

class NoPointer : public PointerControl
{
public:
    void SetWait() override {}
    void SetDefault() override {}
};

QString Quoted(QString text) { return '"' + text.replace('"', "\"\"") + '"'; }

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        Err() << "usage: curvedump <project.qmt|project.tarvo>" << Qt::endl;
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    // A named pipe or a device would hold the reading for ever.
    if (IsOtherThanRegularFile(path)) {
        Err() << "curvedump: not a regular file: " << path << Qt::endl;
        return 1;
    }

    // The program's own window-free core, with the messages on the error stream.
    MessagesToStderr messages;
    NoPointer pointer;
    ProgramSetup setup;
    setup.programFolder = QCoreApplication::applicationDirPath();
    setup.systemLanguageName = [] { return QStringLiteral("English"); };
    ProgramCore program(setup, messages, pointer);
    AppState& state = program.State;
    state.Environment = EnvironmentDefaults();
    program.Lingua.Initialize();
    // The results window creates its graphs once the language is known: their default captions
    // take the word for curve of that language.
    for (BodeCurveStore* store : {&program.Core.Response, &program.Core.Impedance, &program.Core.FineResponse})
        store->Graph_Init();
    AcousticEngine& engine = program.Engine();
    engine.Yield = [] {};

    Progetto loaded;
    DriverCurveSet curvesRead;
    const QString extension = GetExtension(path).toLower();
    state.FormatoQMT = false;
    const bool ok = extension == ".qmt" ? CaricaQMT(program.Files, path, loaded)
        : extension == ".tarvo"         ? CaricaTARVO(program.Files, path, loaded, curvesRead)
                                        : false;
    if (!ok) {
        Err() << "curvedump: cannot read " << path << Qt::endl;
        return 1;
    }

    state.ProgettoCorrente = loaded;
    DimensionaTrasferimento(state, engine.Graphs.Response);
    // The room-field curves are computed only while they are shown: show them.
    engine.Graphs.Response.SetCurveVisible(CurvaGrafico::ReverberantField, true);
    engine.Graphs.Response.SetCurveVisible(CurvaGrafico::TotalInRoom, true);
    PrepareOpenedProject(engine, curvesRead);
    CalcolaCurve(engine, -1, true);

    BodeCurveStore& response = engine.Graphs.Response;
    struct Column
    {
        const char* graph;
        BodeCurveStore* store;
        int curve;
    };
    std::vector<Column> columns;
    for (auto [name, store] : {std::pair{"response", &response},
                               {"impedance", &engine.Graphs.Impedance},
                               {"fine", &engine.Graphs.FineResponse}})
        for (int c = 0; c < BodeCurveStore::NumberOfCurves; ++c)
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
    return messages.failed ? 1 : 0;
}
