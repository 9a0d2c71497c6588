/*
 * Checks which project menu items are enabled, how the filter windows are replaced, and in what
 * order a driver editor is prepared. The menu and editor tests pass in small fakes that record
 * what the tested function asks of them, then compare the record. The window test works on real
 * windows in an MDI area and runs the rebuild three times, so each later round also has to clear
 * away what the previous one made.
 */
#include "editors/crossover/CreaFinestreFiltro.h"
#include "editors/crossover/FilterWindowFixture.h"
#include "editors/crossover/ModificaAltoparlante.h"
#include "files/ui/AggiornaMenu.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QPointer>

#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace {

struct RecordingMenu : MenuItemStates
{
    void SetItemEnabled(ProjectMenuItem item, bool enabled) override { states[item] = enabled; }
    std::map<ProjectMenuItem, bool> states;
};

struct Printers : PrinterCount
{
    int InstalledPrinters() const override { return count; }
    int count = 0;
};

// The editors write to the factory's log by reference, so the order of calls survives each
// editor's destruction and runs on across editors.
struct RecordingEditors : DriverEditorFactory
{
    struct Editor : DriverEditorWindow
    {
        explicit Editor(QStringList& log) : log(log) {}
        void SetIndex(const QString& way) override { log << "SetIndex " + way; }
        void ShowHeldValues(const HeldDriverValues& held) override { log << "ShowHeldValues " + held.name; }
        bool ShowModal() override
        {
            log << "ShowModal";
            return false;
        }
        QStringList& log;
    };
    std::unique_ptr<DriverEditorWindow> Create() override { return std::make_unique<Editor>(log); }
    QStringList log;
};

} // namespace

TEST(AggiornaMenu, ProjectItemsFollowTheOpenProjectAndPrintingAlsoAPrinter)
{
    struct Case
    {
        bool open;
        int printers;
        bool print;
        bool others;
    };
    for (const Case c : {Case{false, 0, false, false}, Case{false, 2, false, false}, Case{true, 0, false, true},
                         Case{true, 1, true, true}}) {
        Progetto project;
        project.Aperto = RecordBoolean(c.open);
        RecordingMenu menu;
        Printers printers;
        printers.count = c.printers;
        AggiornaMenu(project, menu, printers);
        // A disabled item must be reported too: the loop below visits only recorded items and
        // would miss an absent one.
        ASSERT_EQ(menu.states.size(), static_cast<std::size_t>(ProjectMenuItemCount));
        for (const auto& [item, enabled] : menu.states)
            EXPECT_EQ(enabled, item == ProjectMenuItem::mnuFileStampaProgetto ? c.print : c.others);
    }
}

TEST(CreaFinestreFiltro, LeavesExactlyThreeNewWindowsAndTheUpdateFlagSet)
{
    QMdiArea area;
    FilterWindowFixture f(&area);
    int turns = 0;
    for (int i = 0; i < 3; ++i) {
        // QPointer turns null when its window is destroyed, which tells hidden from deleted below.
        const QPointer<frmFiltro> previous = f.windows.FinestraFiltro(0);
        f.m.state.AggiornamentoInCorso = false;
        CreaFinestreFiltro(f.m.state, f.windows, [&] { ++turns; });
        EXPECT_TRUE(f.m.state.AggiornamentoInCorso);
        // Out of sight at once, deleted once the event that asked for it has returned.
        ASSERT_FALSE(previous.isNull());
        EXPECT_TRUE(previous->Holder()->isHidden());
        EXPECT_NE(f.windows.FinestraFiltro(0), previous);
        // No event loop runs here, so the deferred deletions have to be delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(previous.isNull());
    }
    EXPECT_EQ(f.windows.Count(), 3);
    EXPECT_EQ(area.subWindowList().size(), 3);
    // Three rounds with three turns each make 9.
    EXPECT_EQ(turns, 9);
}

// The way is loaded first, so that the values another window holds for its driver go over the
// stored ones.
TEST(ModificaAltoparlante, LoadsTheWayThenTheHeldValuesAndShowsTheEditorModally)
{
    RecordingEditors editors;
    EXPECT_FALSE(ModificaAltoparlante(editors, 1));
    const HeldDriverValues held{QStringLiteral("W6"), QStringLiteral("5.6"), std::nullopt};
    ModificaAltoparlante(editors, 2, &held);
    EXPECT_EQ(editors.log, (QStringList{"SetIndex 1", "ShowModal", "SetIndex 2", "ShowHeldValues W6", "ShowModal"}));
}
