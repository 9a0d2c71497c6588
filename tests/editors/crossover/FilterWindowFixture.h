#pragma once
#include "editors/crossover/DriverEditorFactory.h"
#include "editors/crossover/FilterWindowOrder.h"
#include "editors/crossover/FilterWindowSet.h"
#include "editors/crossover/frmFiltro.h"
#include "engine/FilterSynthesis.h"
#include "engine/ProjectOperations.h"
#include "engine/UndoImage.h"
#include "platform/QtClipboard.h"
#include "support/LocaleScope.h"
#include "support/Patience.h"
#include "support/RecordingRefresh.h"
#include "support/TestEngine.h"
#include "widgets/SharedPictures.h"
#include "widgets/ShortcutHandler.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

// Shortcuts that record each key, with what the focused box held when the key arrived.
struct RecordingShortcuts : ShortcutHandler
{
    void GestioneShortcut(int key, Qt::KeyboardModifiers modifiers) override
    {
        keys.push_back({key, modifiers, watchedBox ? watchedBox->text() : QString()});
    }
    bool CommandKey(int, Qt::KeyboardModifiers) const override { return false; }
    struct Key
    {
        int key;
        Qt::KeyboardModifiers modifiers;
        QString boxText;
    };
    std::vector<Key> keys;
    QLineEdit* watchedBox = nullptr;
};

struct RecordingOrder : FilterWindowOrder
{
    void OrdinaFinestreFiltro() override { ++calls; }
    int calls = 0;
};

struct RecordingUndo : UndoImage
{
    void AbilitaUndo() override { ++enabled; }
    void DisabilitaUndo() override
    {
        ++disabled;
        if (onDisabled)
            onDisabled();
    }
    int enabled = 0;
    int disabled = 0;
    std::function<void()> onDisabled;
};

// A driver editor that records the ways it opens for and leaves the last step cancelled, as a
// Cancel would.
struct RecordingDriverEditors : DriverEditorFactory
{
    explicit RecordingDriverEditors(AppState& state) : state(state) {}
    struct Editor : DriverEditorWindow
    {
        explicit Editor(RecordingDriverEditors& owner) : owner(owner) {}
        void SetIndex(const QString& way) override { owner.opened.push_back(way); }
        void ShowHeldValues(const HeldDriverValues&) override {}
        bool ShowModal() override
        {
            owner.state.DialogCancelled = true;
            return false;
        }
        RecordingDriverEditors& owner;
    };
    std::unique_ptr<DriverEditorWindow> Create() override { return std::make_unique<Editor>(*this); }
    AppState& state;
    QStringList opened;
};

// Three filter windows, standing alone, on the test engine; the project a new one with the three
// ways' crossovers designed (high-pass tweeter, band-pass midrange, low-pass woofer).
struct FilterWindowFixture
{
    explicit FilterWindowFixture(QMdiArea* area = nullptr)
        : windows(m.state, m.engine, refresh, m.language, shared, shortcuts, order, clipboard, drivers, area)
    {
        m.engine.AttachUndoImage(undo);
        m.engine.AttachFilterWindows(windows);
        NuovoProgetto(m.engine);
        Progetto& p = m.P();
        p.Via(0).Parametro(ViaTipoFiltro) = Variant::Integer16(FilterHighPass);
        p.Via(1).Parametro(ViaTipoFiltro) = Variant::Integer16(FilterBandPass);
        p.Via(2).Parametro(ViaTipoFiltro) = Variant::Integer16(FilterLowPass);
        for (int16_t w = 0; w < WayCount; ++w) {
            p.Via(w).Parametro(ViaAllineamento) = Variant::Text("cpc");
            ProgettaFiltro(m.state, m.reporter, w);
        }
        m.GeometryChain();
        for (int w = 0; w < WayCount; ++w)
            windows.Create(w);
    }

    frmFiltro& W(int way) { return *windows.FinestraFiltro(way); }
    DatiVia& Via(int way) { return m.P().Via(way); }

    // The reload of the window refresh: "" and then the way, with the update flag held.
    void Reload(int way)
    {
        m.state.AggiornamentoInCorso = true;
        windows.SetIndex(way, QString());
        windows.SetIndex(way, QString::number(way));
        m.state.AggiornamentoInCorso = false;
    }
    void ReloadAll()
    {
        for (int w = WayCount - 1; w >= 0; --w)
            Reload(w);
    }

    // The texts these windows are expected to show are written with a point, whatever the
    // machine's locale, unless the test chose a locale before it made the windows.
    const LocaleScope english{LocaleScope::UnlessChosen{}, QLocale::c()};
    TestEngine m;
    RecordingRefresh refresh;
    SharedPictures shared;
    RecordingShortcuts shortcuts;
    RecordingOrder order;
    RecordingUndo undo;
    QtClipboard clipboard; // the application's own, which works in-process offscreen
    RecordingDriverEditors drivers{m.state};
    FilterWindowSet windows;
};

// Loaded as the window refresh loads them, all three ways active.
struct LoadedWindows : FilterWindowFixture
{
    LoadedWindows() { ReloadAll(); }

    // Way 0's window shown and active, so that its boxes take the focus.
    frmFiltro& ShownActive()
    {
        frmFiltro& w = W(0);
        w.show();
        w.activateWindow();
        (void)QTest::qWaitForWindowActive(&w, kPatienceMs);
        return w;
    }
};

// A move of the mouse with no button held, over the middle of a control.
inline void Hover(QWidget* control)
{
    const QPoint at = control->rect().center();
    QMouseEvent move(QEvent::MouseMove, at, control->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(control, &move);
}

// A press or release of a mouse button over the middle of a control.
inline void SendMouse(QWidget* control, QEvent::Type type, Qt::MouseButton button = Qt::LeftButton)
{
    const QPoint at = control->rect().center();
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, at, control->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(control, &event);
}
