#include "NewProjectDefaults.h"
#include "engine/CompensationNetworks.h"
#include "engine/CurvaGrafico.h"
#include "engine/FilterResponse.h"
#include "engine/PrepareOpenedProject.h"
#include "engine/Recompute.h"
#include "files/EnvironmentFile.h"
#include "files/ProjectValueRanges.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>

namespace {

// A project opened with one value changed, as the open flow prepares it (the drivers' curves
// synthesised from their parameters for a QMT file, taken as read for a complete one), with every
// curve, the room field and the compensation networks computed.
struct ProjectAtAnEdge : TestEngine
{
    ProjectAtAnEdge(bool qmt, const std::function<void(Progetto&, DriverCurveSet&)>& change)
    {
        engine.Yield = [] {};
        state.Environment = EnvironmentDefaults();
        state.FormatoQMT = qmt;
        Progetto p = NewProjectDefaults();
        DriverCurveSet curves = NewProjectCurves();
        if (qmt)
            for (int w = 0; w < WayCount; ++w)
                p.Altoparlante(w).CurveDisponibili = RecordFalse;
        change(p, curves);
        state.ProgettoCorrente = p;
        DimensionaTrasferimento(state, response);
        response.SetCurveVisible(CurvaGrafico::ReverberantField, true);
        response.SetCurveVisible(CurvaGrafico::TotalInRoom, true);
        PrepareOpenedProject(engine, curves);
        CalcolaCurve(engine, -1, true);
    }

    int NonFinitePoints() const
    {
        int count = 0;
        for (const BodeCurveStore* store : {&response, &impedance, &fine})
            for (int c = 0; c < BodeCurveStore::NumberOfCurves; ++c)
                for (int i = 0; i <= store->Points(); ++i)
                    count += std::isfinite(store->Curves(c, i)) ? 0 : 1;
        for (int c = 0; c <= polar.CurveCount().ToInteger(); ++c)
            for (int a = 0; a <= polar.Points(); ++a)
                count += std::isfinite(polar.Curves(c, a)) ? 0 : 1;
        return count;
    }
};

VariantArray& ArrayOf(Progetto& p, ValueArray array, int way)
{
    switch (array) {
    case ValueArray::General:
        return p.Generale;
    case ValueArray::System:
        return p.Sistema.Valore;
    case ValueArray::Way:
        return p.Via(way).Parametro;
    case ValueArray::Driver:
        break;
    }
    return p.Altoparlante(way).Parametro;
}

struct Edge
{
    std::string name;
    std::function<void(Progetto&, DriverCurveSet&)> change;
};

// Each ranged value at both ends of its range, at 0 and at the smallest size it may have, on every
// way.
std::vector<Edge> Edges()
{
    std::vector<Edge> edges;
    auto both = [&](const std::string& name, ValueRange range,
                    const std::function<void(Progetto&, DriverCurveSet&, float)>& set) {
        for (double v : {range.lowest, range.highest, 0.0, range.tiniest, -range.tiniest})
            if (range.Holds(v))
                edges.push_back({name + " = " + std::to_string(v),
                                 [=](Progetto& p, DriverCurveSet& c) { set(p, c, static_cast<float>(v)); }});
    };
    for (const RangedValue& ranged : RangedValues())
        for (int way = 0; way < WayCount; ++way)
            both("array " + std::to_string(int(ranged.array)) + " index " + std::to_string(ranged.index) + " way "
                     + std::to_string(way),
                 ranged.range, [=](Progetto& p, DriverCurveSet&, float v) {
                     ArrayOf(p, ranged.array, way)(ranged.index) = Variant::Double(v);
                 });
    for (int way = 0; way < WayCount; ++way) {
        for (int g = 0; g <= 10; ++g)
            both("geometry " + std::to_string(g) + " way " + std::to_string(way), GeometryRange(g),
                 [=](Progetto& p, DriverCurveSet&, float v) { p.Altoparlante(way).Geometria(g) = v; });
        // Every cell of every position alone, the reactive ones as an inductor and as a capacitor
        // (a resistor's R cell counts its value whatever its kind; any other kind is a short or an
        // open whatever its value).
        struct Reactive
        {
            const char* name;
            CellaFiltro& (*cell)(DatiVia&, int);
            bool shuntOnly;
        };
        const Reactive reactive[] = {{"Z", [](DatiVia& v, int p) -> CellaFiltro& { return v.Z(p); }, false},
                                     {"Za", [](DatiVia& v, int p) -> CellaFiltro& { return v.Za(p); }, false},
                                     {"Zb", [](DatiVia& v, int p) -> CellaFiltro& { return v.Zb(p); }, true}};
        for (int pos = 1; pos <= 7; ++pos) {
            const std::string where = "(" + std::to_string(pos) + ") way " + std::to_string(way);
            both("R" + where, CellValueRange(), [=](Progetto& p, DriverCurveSet&, float v) {
                p.Via(way).R(pos) = {CellResistor, v};
            });
            for (const Reactive& r : reactive) {
                if (pos == 7 || (r.shuntOnly && pos % 2 == 1))
                    continue;
                for (const TipoCella kind : {CellInductor, CellCapacitor})
                    both(r.name + where + (kind == CellInductor ? " inductor" : " capacitor"), CellValueRange(),
                         [=, cell = r.cell](Progetto& p, DriverCurveSet&, float v) {
                             cell(p.Via(way), pos) = {kind, v};
                         });
            }
        }
        // Every Z, Za and Zb cell of the way an open or a short, holding a value at an end of what
        // such a cell may hold: the ladder reads none of them.
        for (const TipoCella kind : {CellOpen, CellShort})
            both("no-element cells of kind " + std::to_string(kind) + " way " + std::to_string(way),
                 CellValueRange(kind, false), [=](Progetto& p, DriverCurveSet&, float v) {
                     DatiVia& via = p.Via(way);
                     for (int pos = 1; pos <= 6; ++pos) {
                         via.Z(pos) = {kind, v};
                         via.Za(pos) = {kind, v};
                         via.Zb(pos) = {kind, v};
                     }
                 });
        for (int c = 0; c <= 3; ++c)
            both("curve " + std::to_string(c) + " way " + std::to_string(way), CurveValueRange(c),
                 [=](Progetto&, DriverCurveSet& curves, float v) {
                     for (int i = 0; i < GridPointCount; i += 7)
                         curves(way).Valore(c)(i) = v;
                 });
    }
    // The room's volume and mean absorption together at their ends: their product divides.
    const ValueRange volume = FileValueRange(ValueArray::System, SisVolumeAmbiente);
    const ValueRange absorption = FileValueRange(ValueArray::System, SisAssorbimentoAmbiente);
    for (const double v : {volume.highest, volume.tiniest})
        for (const double a : {absorption.highest, absorption.tiniest})
            edges.push_back({"room volume " + std::to_string(v) + " absorption " + std::to_string(a),
                             [=](Progetto& p, DriverCurveSet&) {
                                 p.Sistema.Valore(SisVolumeAmbiente) = Variant::Double(v);
                                 p.Sistema.Valore(SisAssorbimentoAmbiente) = Variant::Double(a);
                             }});
    // A value too small for a single, which the room field takes as 0 and repairs.
    for (const int index : {SisVolumeAmbiente, SisAssorbimentoAmbiente})
        edges.push_back({"room value 1e-320 at " + std::to_string(index),
                         [=](Progetto& p, DriverCurveSet&) { p.Sistema.Valore(index) = Variant::Double(1e-320); }});
    return edges;
}

// The ranges the readers hold file values to are ranges the computation can take: at either end
// of each, on either road a file is opened by, every curve stays finite and no step reports.
TEST(FileValueRanges, EveryValueAtTheEndsOfItsRangeComputesWithoutAReport)
{
    for (const Edge& edge : Edges())
        for (const bool qmt : {true, false}) {
            SCOPED_TRACE(edge.name + (qmt ? " (QMT)" : " (complete)"));
            ProjectAtAnEdge m(qmt, edge.change);
            CalcolaReteCompensazione(m.state, m.reporter);
            EXPECT_EQ(m.NonFinitePoints(), 0);
            EXPECT_EQ(m.reporter.routines, QStringList());
        }
}

} // namespace
