#pragma once
#include "engine/AppState.h"
#include "engine/CurvaGrafico.h"
#include "engine/EngineCore.h"
#include "engine/ErrorReporter.h"
#include "engine/FilterResponse.h"
#include "engine/PrepareOpenedProject.h"
#include "engine/Recompute.h"
#include "files/EnvironmentFile.h"
#include "support/FakeLanguageTexts.h"

#include <QStringList>

#include <cmath>
#include <cstdlib>

// Counts the reports of each routine; a routine reporting twice in one recomputation is a fault.
class OncePerRoutine : public ErrorReporter
{
public:
    explicit OncePerRoutine(const AppState& state) : m_state(state) {}
    void SegnalaErrore(const ComputationError&) override
    {
        if (m_routines.contains(m_state.RoutineCorrente))
            std::abort();
        m_routines.append(m_state.RoutineCorrente);
    }

private:
    const AppState& m_state;
    QStringList m_routines;
};

inline void AbortUnlessFinite(const BodeCurveStore& store)
{
    for (int c = 0; c < BodeCurveStore::NumberOfCurves; ++c)
        for (int i = 0; i <= store.Points(); ++i)
            if (!std::isfinite(store.Curves(c, i)))
                std::abort();
}

// What opening a project that read cleanly does, as the program and curvedump do it: the open
// flow's preparation and a full recomputation, the room field included. Every result curve must
// come out finite.
inline void RecomputeAsOpened(const Progetto& read, const DriverCurveSet& curves, bool qmt)
{
    AppState state;
    state.Environment = EnvironmentDefaults();
    state.FormatoQMT = qmt;
    OncePerRoutine reporter(state);
    FakeLanguageTexts texts;
    EngineCore core(state, reporter, texts);
    core.Engine.Yield = [] {};
    state.ProgettoCorrente = read;
    DimensionaTrasferimento(state, core.Response);
    core.Response.SetCurveVisible(CurvaGrafico::ReverberantField, true);
    core.Response.SetCurveVisible(CurvaGrafico::TotalInRoom, true);
    {
        const OneRecomputation opening(core.Engine.Reporter);
        PrepareOpenedProject(core.Engine, curves);
        CalcolaCurve(core.Engine, -1, true);
    }
    for (const BodeCurveStore* store : {&core.Response, &core.Impedance, &core.FineResponse})
        AbortUnlessFinite(*store);
    const PolarCurveStore& polar = core.VerticalPolar;
    for (int c = 0; c <= polar.CurveCount().ToInteger(); ++c)
        for (int a = 0; a <= polar.Points(); ++a)
            if (!std::isfinite(polar.Curves(c, a)))
                std::abort();
}
