#include "shell/mdiMainForm.h"

#include "engine/AppState.h"
#include "files/FileIO.h"
#include "shell/MainWindowGeometry.h"
#include "shell/ProductInfo.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLocale>
#include <QMdiArea>
#include <QMessageBox>
#include <QScreen>
#include <QThread>

#include <cmath>
#include <exception>
#include <utility>
#include <vector>

namespace {

constexpr const char* EstensioniRigaDiComando = ".qmt";
constexpr const char* ParolaDocumenti = "Crossovers";
constexpr int TestoDomandaAggiornamento = 159;
constexpr int TestoSalvaProgetto = 160;

// A start-action setting that cannot be read as a truth value counts as set.
bool AzioneImpostata(const Variante& value)
{
    using Tipo = Variante::Tipo;
    switch (value.tipo()) {
    case Tipo::Empty:
        return false;
    case Tipo::Boolean:
        return value.AsBoolean();
    case Tipo::Text: {
        const QString text = value.AsText().trimmed();
        if (text.compare("True", Qt::CaseInsensitive) == 0)
            return true;
        if (text.compare("False", Qt::CaseInsensitive) == 0)
            return false;
        bool ok = false;
        const double number = QLocale::c().toDouble(text, &ok);
        return !ok || number != 0;
    }
    case Tipo::Null:
    case Tipo::Date:
        return true;
    default:
        return value.ToDouble() != 0;
    }
}

QString TestoImpostazione(const Variante& value)
{
    return value.tipo() == Variante::Tipo::Text ? value.AsText() : value.ToText();
}

int Pixel(int32_t twips, double twipsPerPixel)
{
    return static_cast<int>(std::nearbyint(twips / twipsPerPixel));
}

int32_t Twips(int pixels, double twipsPerPixel)
{
    return static_cast<int32_t>(std::nearbyint(pixels * twipsPerPixel));
}

} // namespace

mdiMainForm::mdiMainForm(StatoApplicazione& state, MainWindowSetup setup, MainWindowCollaborators collaborators,
                         DocumentOpener& opener, QWidget* parent)
    : QMainWindow(parent), state_(state), setup_(std::move(setup)), c_(collaborators),
      mdiArea_(new QMdiArea(this)),
      onFileError_(setup_.onFileError ? setup_.onFileError
                                      : [this](const QString& e, const QString& p) { MostraErroreFile(e, p); }),
      lingua_(setup_.programFolder, setup_.systemLanguageName, &state),
      cartelle_(ProductInfo::NomeProdotto(), setup_.executablePath, setup_.specialFolders, &state, onFileError_),
      help_(setup_.programFolder, opener)
{
    setObjectName("mdiMainForm");
    setWindowTitle(ProductInfo::NomeProdotto());
    setCentralWidget(mdiArea_);
    mdiArea_->setBackground(QColor(0x46, 0x46, 0x46));
    resize(1024, 700);
}

mdiMainForm::~mdiMainForm() = default;

void mdiMainForm::Traccia(const QString& passo) const
{
    if (setup_.trace)
        setup_.trace(passo);
}

void mdiMainForm::Yield()
{
    QCoreApplication::processEvents();
}

void mdiMainForm::MostraErroreFile(const QString& errorText, const QString& path)
{
    QApplication::restoreOverrideCursor();
    hourglass_ = false;
    QString message = errorText;
    if (!path.isEmpty())
        message += "\nFile: " + path;
    QApplication::beep();
    QMessageBox::critical(this, windowTitle(), message);
}

void mdiMainForm::Form_Load()
{
    // One step after the other; a step that fails is abandoned and the next one runs.
    const std::vector<std::pair<const char*, std::function<void()>>> passi = {
        {"PagineWeb", [this] {
             PaginaWebIta = ProductInfo::PaginaWebIta();
             PaginaWebEng = ProductInfo::PaginaWebEng();
         }},
        {"AvvioInCorso", [this] {
             hide();
             state_.AvvioInCorso = true;
         }},
        {"MenuVistaDisabilitato", [this] { c_.menu->SetViewMenuEnabled(false); }},
        {"VersioneProgramma", [this] {
             state_.VersioneProgramma =
                 FormatVersioneProgramma(TARVO_VERSION_MAJOR, TARVO_VERSION_MINOR, TARVO_VERSION_PATCH);
         }},
        {"Percorsi", [this] {
             cartelle_.CaricaPercorsi(ParolaDocumenti);
             cartelle_.SalvaPercorsi();
             environment_ = std::make_unique<EnvironmentFile>(state_, cartelle_.FileEnvironment(), onFileError_);
             placement_ = std::make_unique<WindowPlacementFile>(cartelle_.FileINI(), &state_, onFileError_);
         }},
        {"Lingue", [this] { lingua_.Initialize(); }},
        {"Impostazioni", [this] {
             if (c_.migration->ConvertePreferenze()) {
                 environment_->ArrayFilled();
                 placement_->RecordsFilled();
                 return;
             }
             environment_->CaricaEnvironment();
             placement_->CaricaINIFile(Schermo());
         }},
        {"LinguaIniziale", [this] {
             const QString envLingua = TestoImpostazione(state_.Environment(EnvLingua));
             if (envLingua == QLatin1String("italiano.lng"))
                 ImpostaLingua(1);
             else if (envLingua == QLatin1String("english.lng"))
                 ImpostaLingua(0);
             else if (lingua_.SystemLanguage().toLower() == QLatin1String("italiano"))
                 ImpostaLingua(1);
             else
                 ImpostaLingua(0);
         }},
        {"RigaDiComando", [this] {
             state_.ModalitaInformazioni = false;
             rigaDiComando_ = ParseCommandLine(setup_.arguments, EstensioniRigaDiComando);
         }},
        {"Splash", [this] {
             if (!rigaDiComando_.NoSplash)
                 c_.splash->Show();
         }},
        {"Aggiornamento", [this] {
             c_.online->Update(ProductInfo::IndirizzoAggiornamento(), lingua_.LanguageString(TestoDomandaAggiornamento));
         }},
        {"SalvaEnvironment", [this] {
             QApplication::setOverrideCursor(Qt::WaitCursor);
             hourglass_ = true;
             environment_->SalvaEnvironment();
         }},
        {"BarraMenu", [this] {
             c_.menu->InitializeMenuBar();
             c_.menu->SetMenuBarBackGround(0);
             c_.menu->SetHelpEnabled(help_.HelpAvailable);
         }},
        {"TarghettaEBandiere", [this] { c_.menu->PlaceNamePlateAndFlags(); }},
        {"InitMainWindow", [this] { InitMainWindow(); }},
        {"NuovoProgetto", [this] {
             c_.project->NuovoProgetto();
             c_.project->AggiornaMenu();
             c_.project->DimensionaTrasferimento();
         }},
        {"DocumentoIniziale", [this] { ApriDocumentoIniziale(); }},
        {"FineAvvio", [this] {
             c_.splash->RequestClose();
             state_.AvvioInCorso = false;
             Yield();
         }},
        {"MostraFinestre", [this] {
             if (state_.ProgettoCorrente.Aperto) {
                 c_.project->RicalcolaTutto(true);
                 c_.project->AggiornaFinestre(true, true);
             }
             show();
         }},
        {"Notizie", [this] {
             Yield();
             if (hourglass_) {
                 QApplication::restoreOverrideCursor();
                 hourglass_ = false;
             }
             c_.online->ShowNews();
         }},
    };
    for (const auto& [nome, passo] : passi) {
        Traccia(QString::fromLatin1(nome));
        try {
            passo();
        } catch (const std::exception&) {
        }
    }
}

void mdiMainForm::ImpostaLingua(int k)
{
    lingua_.SetLanguage(k == 0 ? QStringLiteral("english.lng") : QStringLiteral("italiano.lng"));
    state_.Environment(EnvLingua) = Variante::Text(lingua_.CurrentLanguage());
    c_.menu->InizializzaCaptions();
    c_.results->InizializzaCaptions();
    c_.menu->InitializeMenuBar();
    help_.SetHelpFile(lingua_.CurrentLanguage());
}

void mdiMainForm::ApriDocumentoIniziale()
{
    if (FileExists(rigaDiComando_.StartFile, false)) {
        c_.project->ApriProgetto(rigaDiComando_.StartFile);
        return;
    }
    while (c_.splash->IsVisible()) {
        Yield();
        QThread::msleep(10);
    }
    if (AzioneImpostata(state_.Environment(EnvWizardAvvio)))
        c_.project->NewProjectCommand();
    else if (AzioneImpostata(state_.Environment(EnvCaricaUltimo)))
        c_.project->CaricaUltimoProgetto();
    else if (AzioneImpostata(state_.Environment(EnvCaricaFile)))
        c_.project->FileOpenCommand();
}

ScreenTwips mdiMainForm::Schermo() const
{
    if (setup_.screen)
        return setup_.screen();
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const double tx = 1440.0 / s->logicalDotsPerInchX();
    const double ty = 1440.0 / s->logicalDotsPerInchY();
    return {s->geometry().width() * tx, s->geometry().height() * ty, tx, ty};
}

void mdiMainForm::InitMainWindow()
{
    setWindowTitle(TitoloFinestraPrincipale(state_.VersioneProgramma));
    if (!placement_)
        return;
    const ScreenTwips schermo = Schermo();
    PosizioneFinestra& p = placement_->PosizioneFinestraPrincipale;
    const GeometriaIniziale g = AdattaGeometriaIniziale(p, schermo);
    if (g.ApplicaPosizione) {
        move(Pixel(p.Left, schermo.TwipsPerPixelX), Pixel(p.Top, schermo.TwipsPerPixelY));
        resize(Pixel(p.Width, schermo.TwipsPerPixelX), Pixel(p.Height, schermo.TwipsPerPixelY));
        if (g.WindowState == 0)
            Yield();
    }
    setWindowState(g.WindowState == 2   ? Qt::WindowMaximized
                   : g.WindowState == 1 ? Qt::WindowMinimized
                                        : Qt::WindowNoState);
}

void mdiMainForm::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (isMinimized() || !state_.ProgettoCorrente.Aperto)
        return;
    c_.project->DisponiFinestre(state_.Environment(EnvLayout).ToInteger(), false);
    Yield();
}

void mdiMainForm::closeEvent(QCloseEvent* event)
{
    // The shut-down cannot be stopped.
    event->accept();
    if (unloaded_)
        return;
    unloaded_ = true;
    mdiArea_->closeAllSubWindows();
    c_.results->Unload();
    Form_Unload();
}

void mdiMainForm::ConservaPosizione()
{
    if (!placement_)
        return;
    const ScreenTwips schermo = Schermo();
    PosizioneFinestra& p = placement_->PosizioneFinestraPrincipale;
    p.Left = Twips(x(), schermo.TwipsPerPixelX);
    p.Top = Twips(y(), schermo.TwipsPerPixelY);
    p.Width = Twips(width(), schermo.TwipsPerPixelX);
    p.Height = Twips(height(), schermo.TwipsPerPixelY);
    p.WindowState = isMinimized() ? 1 : isMaximized() ? 2 : 0;
}

void mdiMainForm::Form_Unload()
{
    const std::vector<std::pair<const char*, std::function<void()>>> passi = {
        {"SalvaProgetto", [this] {
             if (!state_.ProgettoCorrente.Aperto)
                 return;
             if (AzioneImpostata(state_.Environment(EnvCaricaUltimo)))
                 c_.project->SalvaUltimoProgetto();
             else if (state_.ProgettoModificato && c_.questions->AskYesNo(lingua_.LanguageString(TestoSalvaProgetto)))
                 c_.project->SalvaCrossover();
         }},
        {"ConservaPosizione", [this] { ConservaPosizione(); }},
        {"SalvaINIFile", [this] {
             if (placement_)
                 placement_->SalvaINIFile();
         }},
        {"SalvaEnvironment", [this] {
             if (environment_)
                 environment_->SalvaEnvironment();
         }},
        {"Fine", [this] {
             if (setup_.endProgram)
                 setup_.endProgram();
         }},
    };
    for (const auto& [nome, passo] : passi) {
        Traccia(QString::fromLatin1(nome));
        try {
            passo();
        } catch (const std::exception&) {
        }
    }
}
