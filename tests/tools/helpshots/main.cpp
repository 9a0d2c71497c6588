// helpshots: makes the pictures of the help pages. It starts the real program offscreen in each
// language on a sample two-way project, opens its windows and dialogs one by one and saves each
// as a PNG in help-en-pictures/ and help-it-pictures/ of the output folder, so that the pictures
// follow the windows whenever they change. Usage: helpshots <folder of the .lng files> <output folder>
#include "app/Program.h"
#include "editors/crossover/frmFiltro.h"
#include "engine/FilterSynthesis.h"
#include "engine/Progetto.h"
#include "files/QmtProjectFile.h"
#include "results/frmGrafici.h"
#include "support/QuietProgramSetup.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

struct Language
{
    const char* code;           // the pictures' folder is help-<code>-pictures
    const char* systemLanguage; // what the platform would say: the program starts in its language
    const char* projectName;
};

const Language kLanguages[] = {
    {"en", "English (United States)", "Two-way example"},
    {"it", "Italiano (Italia)", "Esempio a due vie"},
};

// Screenshots of widgets have few colours and large flat areas: the strongest compression keeps
// them small.
bool SavePicture(const QImage& image, const QString& path)
{
    QImageWriter writer(path, "png");
    writer.setQuality(0);
    const bool saved = writer.write(image);
    if (!saved)
        std::fprintf(stderr, "helpshots: cannot write %s\n", qPrintable(path));
    return saved;
}

void SetDriver(Progetto& p, int way, int type, const char* name, float d, float re, float fs, float qts, float qms,
               float spl, float fa, float le)
{
    VariantArray& par = p.Altoparlante(way).Parametro;
    par(ParTipo) = Variant::Integer16(static_cast<int16_t>(type));
    par(ParNome) = Variant::Text(QString::fromUtf8(name));
    par(ParD) = Variant::Single(d);
    par(ParRe) = Variant::Single(re);
    par(ParFs) = Variant::Single(fs);
    par(ParQts) = Variant::Single(qts);
    par(ParQms) = Variant::Single(qms);
    par(ParSpl) = Variant::Single(spl);
    par(ParFa) = Variant::Single(fa);
    par(ParQa) = Variant::Single(0.7F);
    par(ParLe) = Variant::Single(le);
}

// The sample: a 170 mm woofer and a 25 mm dome crossed at 2500 Hz with second-order all-pass
// filters, the tweeter's polarity reversed as the crossover design does it, the woofer below the
// tweeter.
void WriteSampleProject(Program& maker, const QString& path)
{
    Progetto& p = maker.Core().State.ProgettoCorrente;
    SetDriver(p, 0, DriverTweeter, "T25 dome", 25, 4.8F, 900, 0.6F, 2.2F, 90, 30000, 0.05F);
    SetDriver(p, 2, DriverWoofer, "W170 paper cone", 132, 5.6F, 38, 0.36F, 3.2F, 87.5F, 3500, 0.6F);
    p.Altoparlante(1).Parametro(ParRe) = Variant::Single(0);
    p.Altoparlante(2).Geometria(GeoOffsetVerticale) = 16; // the woofer's centre, 16 cm below the tweeter's
    p.Altoparlante(0).Polarita = QStringLiteral("-");
    p.Generale(GenNumeroVie) = Variant::Integer16(2);
    p.Generale(GenFrequenzaRiferimento) = Variant::Single(2500);
    p.Via(0).Parametro(ViaTipoFiltro) = Variant::Integer16(FilterHighPass);
    p.Via(2).Parametro(ViaTipoFiltro) = Variant::Integer16(FilterLowPass);
    for (const int16_t w : {0, 2}) {
        p.Via(w).Parametro(ViaOrdine) = Variant::Integer16(2);
        p.Via(w).Parametro(ViaAllineamento) = Variant::Text(maker.Core().Lingua.LanguageString(19));
        p.Via(w).Parametro(ViaFtPA) = Variant::Single(2500);
        p.Via(w).Parametro(ViaFtPB) = Variant::Single(2500);
        ProgettaFiltro(maker.Core().State, maker.Core().ErrorReports, w);
    }
    if (!SalvaQMT(maker.Core().Files, path, p))
        std::fprintf(stderr, "helpshots: cannot write the sample project %s\n", qPrintable(path));
}

// Runs a command that opens a modal dialog, saves the dialog's picture once it has settled and
// closes it (as Cancel or Esc would). Message boxes are closed without a picture.
bool PictureOfDialog(const std::function<void()>& open, const QString& path)
{
    bool saved = false;
    QWidget* seen = nullptr;
    int ticks = 0;
    QTimer watcher;
    watcher.setInterval(50);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        if (dialog != seen) {
            seen = dialog;
            ticks = 0;
            return;
        }
        if (++ticks < 3)
            return;
        if (!qobject_cast<QMessageBox*>(dialog))
            saved = SavePicture(dialog->grab().toImage(), path);
        // A window that has no Cancel ignores a close; it is then ended as its only button would.
        dialog->close();
        if (auto* box = qobject_cast<QDialog*>(dialog); box && box->isVisible())
            box->done(QDialog::Rejected);
    });
    watcher.start();
    open();
    watcher.stop();
    if (!saved)
        std::fprintf(stderr, "helpshots: no dialog for %s\n", qPrintable(path));
    return saved;
}

void Settle()
{
    for (int k = 0; k < 5; ++k)
        QApplication::processEvents();
}

bool MakePictures(const Language& language, const QString& languageFolder, const QString& outputFolder)
{
    QTemporaryDir programFolder;
    QTemporaryDir home;
    CopyLanguageFiles(languageFolder, programFolder);
    const ProgramSetup setup = QuietProgramSetup(programFolder, home, QString::fromLatin1(language.systemLanguage));
    MainWindowSetup window;
    window.screen = [] { return ScreenTwips{1180 * 15.0, 760 * 15.0, 15, 15}; };
    window.endProgram = [] {};

    const QString project = home.filePath(QString::fromUtf8(language.projectName) + ".qmt");
    {
        window.arguments = {QStringLiteral("/s")};
        Program maker(setup, window);
        maker.Start();
        WriteSampleProject(maker, project);
    }

    window.arguments = {project, QStringLiteral("/s")};
    Program program(setup, window);
    program.Start();
    program.MainWindow().resize(1180, 760);
    program.MainWindow().show();
    Settle();

    const QString folder = outputFolder + "/help-" + language.code + "-pictures";
    QDir().mkpath(folder);
    const auto at = [&folder](const char* name) { return folder + "/" + name; };
    bool ok = SavePicture(program.MainWindow().grab().toImage(), at("main-window.png"));
    ok &= SavePicture(program.FilterWindows().FinestraFiltro(0)->grab().toImage(), at("filter-window.png"));
    frmGrafici* results = program.ResultsWindow().Window();
    ok &= SavePicture(results->grab().toImage(), at("results-window.png"));
    results->imgTab_Click(1);
    Settle();
    ok &= SavePicture(results->grab().toImage(), at("polar-tab.png"));
    results->imgTab_Click(0);
    Settle();

    MenuCommands& commands = program.Commands();
    const auto run = [&commands](ShortcutCommand command) { return [&commands, command] { commands.Run(command); }; };
    ok &= PictureOfDialog(run(ShortcutCommand::Properties), at("project-properties.png"));
    ok &= PictureOfDialog(run(ShortcutCommand::CrossoverDesign), at("crossover-design.png"));
    ok &= PictureOfDialog(run(ShortcutCommand::ListeningGeometry), at("listening-geometry.png"));
    ok &= PictureOfDialog(run(ShortcutCommand::DriversTable), at("drivers-table.png"));
    ok &= PictureOfDialog(run(ShortcutCommand::Compensation), at("compensation.png"));
    ok &= PictureOfDialog([&program] { program.PreferencesCommand(); }, at("preferences.png"));
    ok &= PictureOfDialog(
        [&program] {
            auto editor = program.DriverEditors().Create();
            editor->SetIndex(QStringLiteral("2"));
            editor->ShowModal();
        },
        at("driver-editor.png"));
    program.Core().State.ProgettoModificato = false; // nothing to ask at the end
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: helpshots <folder of the .lng files> <output folder>\n");
        return 2;
    }
    bool ok = true;
    for (const Language& language : kLanguages)
        ok &= MakePictures(language, QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    return ok ? 0 : 1;
}
