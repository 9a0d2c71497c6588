/*
 * Keeps at most one window per way and passes calls between the windows and the rest of the
 * program. Create puts a window into m_windows; the calls by way look it up there through
 * FinestraFiltro and do nothing when it is missing. Close takes it out and either deletes its
 * holder at once or parks it in m_closing until the event loop deletes it. Requests from the
 * windows arrive through the private FilterWindowNeighbours side.
 */
#include "editors/crossover/FilterWindowSet.h"

#include "editors/crossover/FilterWindowOrder.h"
#include "editors/crossover/frmFiltro.h"
#include "engine/AcousticEngine.h"
#include "engine/CurvaGrafico.h"
#include "graphs/bode/store/BodeCurveStore.h"
#include "widgets/QtColour.h"

#include <QCheckBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>

FilterWindowSet::FilterWindowSet(AppState& state, AcousticEngine& engine, WindowsRefresh& refresh,
                                 const LanguageTexts& texts, const SharedPictures& shared, ShortcutHandler& shortcuts,
                                 FilterWindowOrder& order, Clipboard& clipboard, DriverEditorFactory& drivers,
                                 QMdiArea* area)
    : m_services{state, engine, refresh, texts, shared, m_pictures, shortcuts, clipboard, drivers},
      m_order(order),
      m_area(area)
{}

FilterWindowSet::~FilterWindowSet()
{
    // The windows were handed m_services with m_pictures in it, so they are deleted before those
    // members go.
    for (int way = 0; way < static_cast<int>(m_windows.size()); ++way)
        Close(way, Release::Now);
    // Windows closed while no event loop ran afterwards would outlive the set.
    for (const QPointer<QWidget>& holder : m_closing)
        delete holder.data();
}

void FilterWindowSet::Close(int way, Release release)
{
    // at() throws for a way outside 0 to 2, where FinestraFiltro answers null.
    QPointer<frmFiltro>& window = m_windows.at(static_cast<std::size_t>(way));
    if (!window)
        return;
    // Fetched before the pointer is cleared, since the holder is reached through the window.
    QWidget* holder = window->Holder();
    window = nullptr;
    if (release == Release::Now) {
        delete holder;
        return;
    }
    // The command that replaces the windows may have come from one of them (a key, a click, a
    // popup): the window goes out of sight and out of the set now, and is deleted once the event
    // being delivered to it has returned.
    holder->hide();
    holder->deleteLater();
    // Holders already deleted read as null and are dropped here, so the list does not grow with
    // each replacement.
    std::erase_if(m_closing, [](const QPointer<QWidget>& gone) { return gone.isNull(); });
    m_closing.emplace_back(holder);
}

void FilterWindowSet::CloseAll()
{
    for (int way = 0; way < static_cast<int>(m_windows.size()); ++way)
        Close(way, Release::Later);
}

frmFiltro* FilterWindowSet::Create(int way)
{
    Close(way, Release::Later);
    auto* window = new frmFiltro(m_services, static_cast<FilterWindowNeighbours&>(*this));
    if (m_area) {
        auto* sub = new QMdiSubWindow(m_area, Qt::FramelessWindowHint);
        sub->setWidget(window);
        // Closing the sub-window does not delete it; deletion is left to Close.
        sub->setAttribute(Qt::WA_DeleteOnClose, false);
        sub->setFixedSize(window->size());
        window->ShapeHolder();
        // With the window as context object, the connection ends when the window is deleted.
        QObject::connect(sub, &QMdiSubWindow::aboutToActivate, window, [window] { window->Form_Activate(); });
        m_area->addSubWindow(sub);
        sub->hide();
    }
    // Stored before the colour is set, because SetWayColour finds the window through m_windows.
    m_windows.at(static_cast<std::size_t>(way)) = window;
    // Every new window wears its way's colour, whichever command made it.
    SetWayColour(way, m_services.engine.Graphs.Response.CurveColor(CurvaGrafico::Level(way)));
    return window;
}

frmFiltro* FilterWindowSet::FinestraFiltro(int way) const
{
    // Any way number may be asked for; a window deleted elsewhere also reads as null through its
    // QPointer.
    return way >= 0 && way < static_cast<int>(m_windows.size()) ? m_windows[static_cast<std::size_t>(way)].data()
                                                                : nullptr;
}

int FilterWindowSet::Count() const
{
    int count = 0;
    for (const auto& window : m_windows)
        count += window ? 1 : 0;
    return count;
}

bool FilterWindowSet::Exists(int way) const { return FinestraFiltro(way) != nullptr; }

void FilterWindowSet::SetIndex(int way, const QString& text)
{
    if (frmFiltro* window = FinestraFiltro(way))
        window->SetIndexText(text);
}

void FilterWindowSet::SetTypeCaption(int way, const QString& text)
{
    if (frmFiltro* window = FinestraFiltro(way))
        window->SetTypeCaption(text);
}

void FilterWindowSet::SetWayColour(int way, std::int32_t colour)
{
    if (frmFiltro* window = FinestraFiltro(way))
        window->SetWayColour(ToQColor(colour));
}

void FilterWindowSet::Commit(int way)
{
    if (frmFiltro* window = FinestraFiltro(way))
        window->imgOk_Click();
}

void FilterWindowSet::OrdinaFinestreFiltro() { m_order.OrdinaFinestreFiltro(); }

void FilterWindowSet::AbilitaUndo() { m_services.engine.Undo().AbilitaUndo(); }

void FilterWindowSet::ShowUpdateImages()
{
    // One call refreshes the windows of all ways, each by its own switch.
    for (const QPointer<frmFiltro>& window : m_windows)
        if (window)
            window->ShowUpdateImage(window->WaySwitchTicked());
}
