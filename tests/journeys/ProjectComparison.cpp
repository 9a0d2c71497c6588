/*
 * Turns the differences between two designs into lines of text, so that a test can compare them
 * with the list it expects; an empty list means no difference. Project records are compared field
 * by field through small helpers that append to one list in a fixed order. Driver curves are not
 * part of that record and have their own comparison. The curves on the graphs are copied by value
 * into a map, so a set taken before an action can be held against one taken after it.
 */
#include "journeys/ProjectComparison.h"

#include "app/Program.h"
#include "engine/AcousticEngine.h"
#include "files/PathPieces.h"
#include "files/QmtProjectFile.h"
#include "files/TarvoProjectFile.h"
#include "graphs/bode/store/BodeCurveStore.h"
#include "graphs/polar/store/PolarCurveStore.h"

namespace {

// An empty value gets a word of its own to tell it from empty text, and line breaks are written
// out so that each difference stays on one line.
QString Shown(const Variant& value)
{
    return value.IsEmpty() ? QStringLiteral("(empty)") : value.ToText().replace(QStringLiteral("\r\n"), "\\n");
}

void CompareValues(QStringList& out, const QString& name, const VariantArray& a, const VariantArray& b)
{
    // Both bounds belong to the array. The two values go into one arg call, so a percent sign in
    // the first is not taken for the place of the second.
    for (int i = VariantArray::FirstIndex; i <= VariantArray::LastIndex; ++i)
        if (!(a(i) == b(i)))
            out << QStringLiteral("%1(%2)=%3->%4").arg(name).arg(i).arg(Shown(a(i)), Shown(b(i)));
}

// Serves any type that has an equality operator and that QString::arg can print.
template <class T>
void CompareField(QStringList& out, const QString& name, const T& a, const T& b)
{
    if (!(a == b))
        out << QStringLiteral("%1=%2->%3").arg(name).arg(a).arg(b);
}

// Each side prints as type:value, as in "Via(0).Z(2)=1:4.7->1:5.6". Nine significant digits
// suffice to tell any two single-precision numbers apart.
template <class Cells>
void CompareCells(QStringList& out, const QString& name, const Cells& a, const Cells& b)
{
    for (int i = Cells::FirstIndex; i <= Cells::LastIndex; ++i)
        if (!(a(i) == b(i)))
            out << QStringLiteral("%1(%2)=%3:%4->%5:%6")
                       .arg(name)
                       .arg(i)
                       .arg(a(i).Tipo)
                       .arg(a(i).Valore, 0, 'g', 9)
                       .arg(b(i).Tipo)
                       .arg(b(i).Valore, 0, 'g', 9);
}

void AddBodeCurves(ShownCurveSet& shown, const QString& graph, const BodeCurveStore& store)
{
    for (int c = 0; c < BodeCurveStore::NumberOfCurves; ++c) {
        // A curve switched off gets no entry at all, which is how ShownCurveDifferences can tell
        // hidden from changed.
        if (!store.CurveEnabled(c))
            continue;
        std::vector<float>& values = shown[QStringLiteral("%1 %2").arg(graph).arg(c)];
        // The last index is Points() itself, so a curve gives Points() + 1 values.
        for (int i = 0; i <= store.Points(); ++i)
            values.push_back(store.Curves(c, i));
    }
}

} // namespace

QStringList RecordDifferences(const Progetto& before, const Progetto& after)
{
    QStringList out;
    CompareField(out, QStringLiteral("Aperto"), before.Aperto, after.Aperto);
    CompareValues(out, QStringLiteral("Generale"), before.Generale, after.Generale);
    CompareValues(out, QStringLiteral("Sistema"), before.Sistema.Valore, after.Sistema.Valore);
    for (int w = 0; w < WayCount; ++w) {
        const DatiVia& a = before.Via(w);
        const DatiVia& b = after.Via(w);
        const QString way = QStringLiteral("Via(%1).").arg(w);
        CompareField(out, way + "Attiva", a.Attiva, b.Attiva);
        CompareField(out, way + "FiltroUsato", a.FiltroUsato, b.FiltroUsato);
        CompareValues(out, way + "Parametro", a.Parametro, b.Parametro);
        CompareCells(out, way + "R", a.R, b.R);
        CompareCells(out, way + "Z", a.Z, b.Z);
        CompareCells(out, way + "Za", a.Za, b.Za);
        CompareCells(out, way + "Zb", a.Zb, b.Zb);
    }
    // A second loop over the same indices puts the drivers' differences after those of all the
    // ways; an expected list must follow that order.
    for (int w = 0; w < WayCount; ++w) {
        const DatiAltoparlante& a = before.Altoparlante(w);
        const DatiAltoparlante& b = after.Altoparlante(w);
        const QString driver = QStringLiteral("Altoparlante(%1).").arg(w);
        CompareField(out, driver + "Definito", a.Definito, b.Definito);
        CompareField(out, driver + "RispostaPresente", a.RispostaPresente, b.RispostaPresente);
        CompareField(out, driver + "ImpedenzaPresente", a.ImpedenzaPresente, b.ImpedenzaPresente);
        CompareField(out, driver + "CurveDisponibili", a.CurveDisponibili, b.CurveDisponibili);
        CompareField(out, driver + "Polarita", a.Polarita, b.Polarita);
        CompareValues(out, driver + "Parametro", a.Parametro, b.Parametro);
        for (int g = 0; g <= 10; ++g)
            if (!(a.Geometria(g) == b.Geometria(g)))
                out << QStringLiteral("%1Geometria(%2)=%3->%4")
                           .arg(driver)
                           .arg(g)
                           .arg(a.Geometria(g), 0, 'g', 9)
                           .arg(b.Geometria(g), 0, 'g', 9);
    }
    return out;
}

QStringList FieldsOf(const QStringList& differences)
{
    // The cut is at the first equals sign, so one inside a value does no harm:
    // "Via(1).Attiva=0->1" gives "Via(1).Attiva". Order is kept.
    QStringList fields;
    for (const QString& difference : differences)
        fields << difference.section(u'=', 0, 0);
    return fields;
}

QStringList CurveDifferences(const DriverCurveSet& before, const DriverCurveSet& after)
{
    QStringList out;
    for (int w = 0; w < WayCount; ++w)
        if (!(before(w) == after(w)))
            out << QStringLiteral("Curves(%1)").arg(w);
    return out;
}

bool ReadProjectFile(Program& program, const QString& path, Progetto& project, DriverCurveSet& curves)
{
    // Both results are cleared first, so nothing of an earlier read remains; after a .qmt file the
    // curves stay empty.
    project = Progetto();
    curves = DriverCurveSet();
    // The case of the extension does not matter, and anything other than .qmt goes to the .tarvo
    // reader.
    if (GetExtension(path).toLower() == QLatin1String(".qmt"))
        return CaricaQMT(program.Core().Files, path, project);
    return CaricaTARVO(program.Core().Files, path, project, curves);
}

ShownCurveSet ShownCurves(const AcousticEngine& engine)
{
    ShownCurveSet shown;
    AddBodeCurves(shown, QStringLiteral("response"), engine.Graphs.Response);
    AddBodeCurves(shown, QStringLiteral("impedance"), engine.Graphs.Impedance);
    AddBodeCurves(shown, QStringLiteral("fine response"), engine.Graphs.FineResponse);
    // The polar store is a class of its own with its own number of curves, so its loop is written
    // out here under the same rules.
    const PolarCurveStore& polar = engine.Graphs.VerticalPolar;
    for (int c = 0; c < PolarCurveStore::NumberOfCurves; ++c) {
        if (!polar.CurveEnabled(c))
            continue;
        std::vector<float>& values = shown[QStringLiteral("polar %1").arg(c)];
        for (int a = 0; a <= polar.Points(); ++a)
            values.push_back(polar.Curves(c, a));
    }
    return shown;
}

QStringList ShownCurveDifferences(const ShownCurveSet& before, const ShownCurveSet& after)
{
    QStringList out;
    for (const auto& [name, values] : before) {
        const auto found = after.find(name);
        if (found == after.end())
            out << name + QStringLiteral(" no longer shown");
        else if (found->second != values)
            out << name + QStringLiteral(" moved");
    }
    // The first pass cannot see curves missing from `before`, so a second one adds them, after all
    // the lost and moved ones.
    for (const auto& [name, values] : after)
        if (!before.count(name))
            out << name + QStringLiteral(" shown anew");
    return out;
}

QString WaysOn(const Progetto& project)
{
    QString on;
    // Any value but RecordFalse counts as on. The number of ways comes from a separate field, so
    // the text can show the two disagreeing.
    for (int w = 0; w < WayCount; ++w)
        if (project.Via(w).Attiva != RecordFalse)
            on += QStringLiteral(" %1").arg(w);
    return QStringLiteral("ways %1, on%2").arg(project.Generale(GenNumeroVie).ToText(), on);
}
