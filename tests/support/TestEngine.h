#pragma once
#include "engine/AcousticEngine.h"
#include "engine/AppState.h"
#include "engine/EngineCore.h"
#include "engine/FilterWindowsView.h"
#include "engine/ResultsWindowView.h"
#include "graphs/bode/store/BodeCurveStore.h"
#include "graphs/polar/store/PolarCurveStore.h"
#include "support/FakeLanguageTexts.h"
#include "support/RecordingErrorReporter.h"

#include <QStringList>

#include <array>
#include <functional>
#include <utility>
#include <vector>

// Filter windows that record what the engine tells them.
class RecordingFilterWindows : public FilterWindowsView
{
public:
    bool Exists(int way) const override { return existing.at(way); }
    void SetIndex(int way, const QString& text) override
    {
        indices.emplace_back(way, text);
        if (onIndex)
            onIndex(way);
    }
    void SetTypeCaption(int way, const QString& text) override { types.at(way) = text; }
    void SetWayColour(int way, std::int32_t colour) override { colours.at(way) = colour; }
    void Commit(int way) override
    {
        commits.push_back(way);
        if (onCommit)
            onCommit(way);
    }

    std::array<bool, 3> existing{true, true, true};
    std::vector<std::pair<int, QString>> indices;
    std::array<QString, 3> types;
    std::array<std::int32_t, 3> colours{-1, -1, -1};
    std::vector<int> commits;
    std::function<void(int)> onCommit;
    std::function<void(int)> onIndex; // what a window does when it reloads its way
};

// A results window that records what the engine and the editors tell it.
class RecordingResultsWindow : public ResultsWindowView
{
public:
    void ShowPolarReference(const QString& text) override
    {
        references.append(text);
        if (onReference)
            onReference();
    }
    void AggiornaCurveVia(int16_t way) override { wayCaptions.push_back(way); }
    void SetListeningPosition(float distance, float verticalAngle, float horizontalAngle) override
    {
        listeningPositions.push_back({distance, verticalAngle, horizontalAngle});
    }
    void SetFloorSwitch(bool on) override { floorSwitches.push_back(on); }
    void SettaTitoliGrafici() override { ++titleRebuilds; }

    QStringList references;
    std::vector<int16_t> wayCaptions;
    std::vector<std::array<float, 3>> listeningPositions;
    std::vector<bool> floorSwitches;
    int titleRebuilds = 0;
    std::function<void()> onReference;
};

// The program's engine core with its own state, fake texts, a recording error reporter and
// recording windows attached. Counts the turns of the event loop it is given.
struct TestEngine
{
    TestEngine();

    // The geometry chain of the editors: listening geometry, path tables, polar circle and
    // directions; and the transfer table as the start-up sizes it.
    void GeometryChain();
    // The path tables all 0: every way reaches the listening point as it leaves its driver.
    void NeutralPaths();
    Progetto& P() { return state.ProgettoCorrente; }

    FakeLanguageTexts language;
    AppState state;
    RecordingErrorReporter reporter{state};
    EngineCore core{state, reporter, language};
    BodeCurveStore& hidden = core.HiddenGraph;
    BodeCurveStore& response = core.Response;
    BodeCurveStore& impedance = core.Impedance;
    BodeCurveStore& fine = core.FineResponse;
    PolarCurveStore& polar = core.VerticalPolar;
    AcousticEngine& engine = core.Engine;
    RecordingFilterWindows filters;
    RecordingResultsWindow results;
    int turns = 0;
};
