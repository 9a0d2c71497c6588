#include "shell/ProjectWindowsOnScreen.h"

#include "editors/crossover/CreaFinestreFiltro.h"
#include "editors/crossover/FilterPictures.h"
#include "editors/crossover/FilterWindowSet.h"
#include "engine/AcousticEngine.h"
#include "engine/AppState.h"
#include "engine/CurvaGrafico.h"
#include "graphs/bode/store/BodeCurveStore.h"
#include "results/CurveColours.h"
#include "results/CurveFamilies.h"
#include "results/ResultsWindowOnDemand.h"
#include "results/frmGrafici.h"

void ProjectWindowsOnScreen::RebuildFilterWindows() { CreaFinestreFiltro(m_engine.State, m_filters, m_engine.Yield); }

void ProjectWindowsOnScreen::ShowOpenedProject()
{
    frmGrafici* window = m_results.Window();
    for (int16_t way = WayCount - 1; way >= 0; --way)
        m_results.AggiornaCurveVia(way);
    if (!window)
        return;
    // The distance the project holds: the copy of it the older format also carries (Sistema 13) is
    // written by that format's reader alone, and a project of the program's own format, the last
    // one brought back when a new design is cancelled included, would show none.
    const Progetto& project = m_engine.State.ProgettoCorrente;
    const DatiSistema& system = project.Sistema;
    window->ShowOpenedListeningPosition(project.Altoparlante(0).Geometria(GeoDistanza),
                                        system.Valore(SisAngoloVerticale).ToSingle(),
                                        system.Valore(SisAngoloOrizzontale).ToSingle());
}

void ProjectWindowsOnScreen::ColourWays()
{
    for (int16_t way = 0; way < WayCount; ++way)
        ImpostaColoreVia(m_engine.Filters(), way, m_engine.Graphs.Response.CurveColor(CurvaGrafico::Level(way)));
}

void ProjectWindowsOnScreen::ShowGraphTitles() { m_results.SettaTitoliGrafici(); }

void ProjectWindowsOnScreen::ShowGraphSwitches()
{
    if (frmGrafici* window = m_results.Window())
        AggiornaCheckGrafici(*window);
}

void ProjectWindowsOnScreen::RaiseResults()
{
    if (QWidget* holder = m_results.Holder())
        holder->show();
}

const QPixmap& ProjectWindowsOnScreen::ElementPicture(int kind, bool horizontal) const
{
    return m_filters.Pictures().Element(kind, horizontal);
}
