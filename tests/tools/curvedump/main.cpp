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
    explicit ErrorsToStderr(const StatoApplicazione& stato) : stato_(stato) {}
    void SegnalaErrore(const ErroreCalcolo& e) override
    {
        Err() << "error " << e.Numero << " in " << stato_.RoutineCorrente << ": " << e.Descrizione << Qt::endl;
        failed = true;
    }
    bool failed = false;

private:
    const StatoApplicazione& stato_;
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

    StatoApplicazione stato;
    stato.Environment = EnvironmentDefaults();
    clsLanguageSupport lingua(QCoreApplication::applicationDirPath(), [] { return QStringLiteral("English"); });
    lingua.Initialize();
    MessagesToStderr messaggi;
    NoPointer puntatore;
    FileServices servizi{stato, lingua, messaggi, puntatore};

    Progetto letto;
    CurveAltoparlantiStore curveLette;
    const QString extension = GetExtension(path).toLower();
    stato.FormatoQMT = false;
    const bool ok = extension == ".qmt"     ? CaricaQMT(servizi, path, letto)
                    : extension == ".tarvo" ? CaricaTARVO(servizi, path, letto, curveLette)
                                            : false;
    if (!ok) {
        Err() << "curvedump: cannot read " << path << Qt::endl;
        return 1;
    }

    ErrorsToStderr reporter(stato);
    BodeCurveStore nascosto(lingua), risposta(lingua), impedenza(lingua), fine(lingua);
    PolarCurveStore polare(lingua);
    FinestreFiltroAssenti filtri;
    FinestraRisultatiAssente risultati;
    MotoreAcustico motore(stato, reporter, lingua, nascosto, {risposta, impedenza, fine, polare}, filtri, risultati);
    motore.Cedi = [] {};

    stato.ProgettoCorrente = letto;
    DimensionaTrasferimento(stato, risposta);
    PreparaProgettoAperto(motore, curveLette);
    CalcolaCurve(motore, -1, true);

    struct Column { const char* graph; BodeCurveStore* store; int curve; };
    std::vector<Column> columns;
    for (auto [name, store] : {std::pair{"response", &risposta}, {"impedance", &impedenza}, {"fine", &fine}})
        for (int c = 0; c < BodeCurveStore::CurveCount; ++c)
            if (store->CurveEnabled(c))
                columns.push_back({name, store, c});

    QTextStream out(stdout);
    out << "frequency";
    for (const Column& c : columns)
        out << ',' << Quoted(QStringLiteral("%1 %2 %3").arg(c.graph).arg(c.curve).arg(c.store->CurveCaption(c.curve)));
    out << '\n';
    for (int i = 0; i <= risposta.Points(); ++i) {
        out << QString::number(risposta.Frequency(i), 'g', 9);
        for (const Column& c : columns)
            out << ',' << QString::number(c.store->Curves(c.curve, i), 'g', 9);
        out << '\n';
    }
    return reporter.failed ? 1 : 0;
}
