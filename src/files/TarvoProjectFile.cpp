#include "files/TarvoProjectFile.h"

#include "base/LanguageTexts.h"
#include "base/WrittenForm.h"
#include "engine/AppState.h"
#include "files/FileIO.h"
#include "files/MessageBoxService.h"
#include "files/PointerControl.h"
#include "files/ProjectItems.h"
#include "files/ProjectValueRanges.h"

#include <cmath>
#include <limits>
#include <span>

namespace {

const QString kVersion = QStringLiteral("2.0");
constexpr double kVersionRead = 2.0;
constexpr int kNewerVersion = 138;

// The ladder cells of a way in file order: positions 1 to 6 with R, Z, Za, Zb each, then R(7);
// visit takes the cell and whether it is an R cell.
template <class Via, class Visit>
void ForEachCell(Via& via, Visit visit)
{
    for (int p = 1; p <= 6; ++p) {
        visit(via.R(p), true);
        visit(via.Z(p), false);
        visit(via.Za(p), false);
        visit(via.Zb(p), false);
    }
    visit(via.R(7), true);
}

// ---- Writing -------------------------------------------------------------------------------

void WriteCell(WrittenFormWriter& w, const CellaFiltro& cell)
{
    w.Line(WrittenInteger(cell.Tipo));
    w.Line(WrittenSingle(cell.Valore));
}

void WriteValues(WrittenFormWriter& w, const VariantArray& values)
{
    for (const Variant& v : values)
        w.Line(WrittenValue(v));
}

QByteArray ProjectBytes(const Progetto& project, const DriverCurveSet& curves)
{
    WrittenFormWriter w;
    w.Line(WrittenText(kVersion));
    w.Line(WrittenInteger(project.Aperto));
    WriteValues(w, project.Generale);
    WriteValues(w, project.Sistema.Valore);
    for (const DatiVia& via : project.Via) {
        w.Line(WrittenInteger(via.Attiva));
        w.Line(WrittenInteger(via.FiltroUsato));
        WriteValues(w, via.Parametro);
        ForEachCell(via, [&](const CellaFiltro& cell, bool) { WriteCell(w, cell); });
    }
    for (int d = 0; d <= 2; ++d) {
        const DatiAltoparlante& driver = project.Altoparlante(d);
        w.Line(WrittenInteger(driver.Definito));
        w.Line(WrittenInteger(driver.RispostaPresente));
        w.Line(WrittenInteger(driver.ImpedenzaPresente));
        w.Line(WrittenInteger(driver.CurveDisponibili));
        w.Line(WrittenText(driver.Polarita));
        WriteValues(w, driver.Parametro);
        for (float g : driver.Geometria)
            w.Line(WrittenSingle(g));
        for (int i = 0; i < GridPointCount; ++i)
            for (int c = 0; c <= 3; ++c)
                w.Line(WrittenSingle(curves(d).Valore(c)(i)));
    }
    return w.ToBytes();
}

// ---- Reading -------------------------------------------------------------------------------

// A value that names a kind: a whole number within the kinds the record knows, so that no later
// use of it (a text position, a table index) can leave its range. Empty reads as 0.
struct KindRange
{
    int index;
    int lowest;
    int highest;
};
constexpr KindRange kWayKinds[] = {{ViaTipoFiltro, -1, 2}, {ViaOrdine, 0, 4}};
constexpr KindRange kDriverKinds[] = {{ParTipo, 0, 2}};

class TarvoReader
{
public:
    // `itemsBefore`: the items of the file that a resumed read takes as read (see CaricaTARVO).
    TarvoReader(ProjectItemReader& items, int itemsBefore) : m_items(items), m_itemsBefore(itemsBefore) {}

    // Whether the next item of the file is read, not one that a resumed read takes as read.
    bool Reads() { return m_item++ >= m_itemsBefore; }

    // The version the first line names: a text holding a number and nothing else, as every
    // version of the format writes it. Any other first line is no file of this format, whatever
    // number it may start with.
    double Version()
    {
        const WrittenField f = m_items.NextAlone(kNumberOnly);
        const std::optional<double> version = NumberOfText(f.text);
        if (f.kind != WrittenField::Kind::Text || f.text.trimmed().isEmpty() || !version || !std::isfinite(*version))
            m_items.Refuse();
        return *version;
    }

    // True only for -1.
    int16_t Flag()
    {
        const WrittenField f = m_items.NextAlone(kNumberOnly);
        if (f.kind == WrittenField::Kind::Boolean)
            return RecordBoolean(f.boolean);
        return RecordBoolean(WholeNumber(f, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max())
                             == -1);
    }

    TipoCella Kind()
    {
        return static_cast<TipoCella>(WholeNumber(m_items.NextAlone(kNumberOnly), CellOpen, CellResistor));
    }

    // A number within `range`.
    float Single(ValueRange range)
    {
        const WrittenField f = m_items.NextAlone(kNumberOnly);
        if (f.kind != WrittenField::Kind::Number)
            m_items.Refuse();
        if (!range.Holds(f.number))
            m_items.RefuseValue();
        return static_cast<float>(f.number);
    }

    // A driver's polarity, "+" or "-".
    QString Polarity()
    {
        const WrittenField f = m_items.NextAlone(kCode);
        if (f.kind != WrittenField::Kind::Text)
            m_items.Refuse();
        return f.text;
    }

    // Any kind the written form has a notation for, as long as `slot` takes; a bare word is none
    // of them.
    Variant Value(SlotItems slot)
    {
        const WrittenField f = m_items.NextAlone(slot);
        if (f.kind == WrittenField::Kind::Other)
            m_items.Refuse();
        return f.ToVariant();
    }

    void Values(VariantArray& values, ValueArray array, std::span<const KindRange> kinds = {})
    {
        for (int k = VariantArray::FirstIndex; k <= VariantArray::LastIndex; ++k) {
            if (!Reads())
                continue;
            values(k) = Value(EntryItems(array, k));
            if (!FileValueAccepted(array, k, values(k)))
                m_items.RefuseValue();
            for (const KindRange& kind : kinds)
                if (kind.index == k) {
                    const double v = values(k).ToDouble();
                    if (!(v == std::floor(v) && v >= kind.lowest && v <= kind.highest))
                        m_items.Refuse();
                }
        }
    }

    void Cell(CellaFiltro& cell, bool rCell)
    {
        if (Reads())
            cell.Tipo = Kind();
        if (Reads())
            cell.Valore = Single(CellValueRange(cell.Tipo, rCell));
    }

private:
    double WholeNumber(const WrittenField& f, double lowest, double highest)
    {
        if (f.kind != WrittenField::Kind::Number || f.number != std::floor(f.number) || f.number < lowest
            || f.number > highest)
            m_items.Refuse();
        return f.number;
    }

    ProjectItemReader& m_items;
    int m_itemsBefore;
    int m_item = 0;
};

void ReadTarvoProject(TarvoReader& r, Progetto& project, DriverCurveSet& curves)
{
    if (r.Reads())
        project.Aperto = r.Flag();
    r.Values(project.Generale, ValueArray::General);
    r.Values(project.Sistema.Valore, ValueArray::System);
    for (DatiVia& via : project.Via) {
        if (r.Reads())
            via.Attiva = r.Flag();
        if (r.Reads())
            via.FiltroUsato = r.Flag();
        r.Values(via.Parametro, ValueArray::Way, kWayKinds);
        ForEachCell(via, [&](CellaFiltro& cell, bool rCell) { r.Cell(cell, rCell); });
    }
    for (int d = 0; d <= 2; ++d) {
        DatiAltoparlante& driver = project.Altoparlante(d);
        for (int16_t* flag :
             {&driver.Definito, &driver.RispostaPresente, &driver.ImpedenzaPresente, &driver.CurveDisponibili})
            if (r.Reads())
                *flag = r.Flag();
        if (r.Reads())
            driver.Polarita = r.Polarity();
        r.Values(driver.Parametro, ValueArray::Driver, kDriverKinds);
        for (int g = 0; g <= 10; ++g)
            if (r.Reads())
                driver.Geometria(g) = r.Single(GeometryRange(g));
        for (int i = 0; i < GridPointCount; ++i)
            for (int c = 0; c <= 3; ++c)
                if (r.Reads())
                    curves(d).Valore(c)(i) = r.Single(CurveValueRange(c));
    }
}

} // namespace

bool SalvaTARVO(FileServices& s, const QString& path, const Progetto& project, const DriverCurveSet& curves)
{
    HourglassPointer hourglass(s.pointer);
    s.state.RoutineCorrente = QStringLiteral("SalvaTARVO");
    s.state.FileCorrente = path;
    return WriteWholeFile(s, path, ProjectBytes(project, curves));
}

namespace {

// Reads `items`, or when there are none the file at `path`.
bool ReadTarvo(FileServices& s, ProjectItemSource* items, const QString& path, Progetto& project,
               DriverCurveSet& curves, int itemsBefore)
{
    HourglassPointer hourglass(s.pointer);
    s.state.RoutineCorrente = QStringLiteral("CaricaTARVO");
    s.state.FileCorrente = path;
    // Read into copies, so that a refused file leaves the caller's record and curves alone.
    Progetto read = project;
    DriverCurveSet readCurves = curves;
    const ProjectItemsRead readItems = [&](ProjectItemReader& itemReader) {
        TarvoReader reader(itemReader, itemsBefore);
        if (reader.Reads() && reader.Version() > kVersionRead) {
            s.pointer.SetDefault();
            s.messages.Show(s.language.LanguageString(kNewerVersion), MessageBoxService::Icon::Critical,
                            MessageBoxService::Buttons::Ok);
            return false;
        }
        ReadTarvoProject(reader, read, readCurves);
        return true;
    };
    const bool taken = items ? ReadProjectItems(s, *items, path, readItems, itemsBefore)
                             : ReadProjectItems(s, path, readItems);
    if (!taken)
        return false;
    project = std::move(read);
    curves = std::move(readCurves);
    return true;
}

} // namespace

bool CaricaTARVO(FileServices& s, const QString& path, Progetto& project, DriverCurveSet& curves)
{
    return ReadTarvo(s, nullptr, path, project, curves, 0);
}

bool CaricaTARVO(FileServices& s, ProjectItemSource& items, const QString& path, Progetto& project,
                 DriverCurveSet& curves, int itemsBefore)
{
    return ReadTarvo(s, &items, path, project, curves, itemsBefore);
}
