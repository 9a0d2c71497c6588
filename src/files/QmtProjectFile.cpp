#include "files/QmtProjectFile.h"

#include "base/TextLimits.h"
#include "base/WrittenForm.h"
#include "engine/AppState.h"
#include "engine/FilterSynthesis.h"
#include "engine/LadderCells.h"
#include "engine/NumericHelpers.h"
#include "files/FileIO.h"
#include "files/PointerControl.h"
#include "files/ProjectItems.h"
#include "files/ProjectValueRanges.h"

#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The ways in the order of their blocks: woofer, tweeter, midrange.
constexpr std::array<int, 3> kWayOrder = {2, 0, 1};
// The driver parameters stored as plain numbers, in file order.
constexpr std::array<int, 7> kNumericParameters = {ParRe, ParLe, ParFs, ParQts, ParQms, ParFa, ParQa};
constexpr int kReactivePositions = 4;
constexpr int kNotePieces = 5;
const QString kCrLf = QStringLiteral("\r\n");

// The kind letters a way starts from, positions 1 to 4; the file replaces them only by valid ones.
constexpr std::array<std::array<char, kReactivePositions>, 3> kInitialLetters = {{
    {'C', 'L', 'C', 'L'}, // tweeter, high-pass
    {'C', 'L', 'L', 'C'}, // midrange, band-pass
    {'L', 'C', 'L', 'C'}, // woofer, low-pass
}};

// Values at or below this count as no element.
constexpr float kThreshold = 1e-6f;

// ---- Writing -------------------------------------------------------------------------------

// A number as the file's texts hold it: a blank before a non-negative one.
QString NumberText(const QString& digits) { return digits.startsWith(u'-') ? digits : u' ' + digits; }

QString NumberText(float value) { return NumberText(WrittenSingle(value)); }

QString NumberText(const Variant& value)
{
    switch (value.kind()) {
    case Variant::Kind::Integer16:
    case Variant::Kind::Integer32:
    case Variant::Kind::Single:
    case Variant::Kind::Double:
        return NumberText(WrittenValue(value));
    default: // empty, null and what is not a number are written as the number they read as
        return NumberText(WrittenDouble(value.ToDouble()));
    }
}

QString Switch(const Variant& value)
{
    return WrittenText(value.ToBoolean() ? QStringLiteral("S") : QStringLiteral("N"));
}

// The notes in five pieces at their line breaks, the fifth holding the rest.
QStringList NotePieces(const QString& notes)
{
    QStringList pieces = notes.split(kCrLf);
    if (pieces.size() > kNotePieces) {
        const QString rest = pieces.mid(kNotePieces - 1).join(kCrLf);
        pieces = pieces.mid(0, kNotePieces - 1);
        pieces.append(rest);
    }
    while (pieces.size() < kNotePieces)
        pieces.append(QString());
    return pieces;
}

void Pads(WrittenFormWriter& w, int count, const QString& pad)
{
    for (int i = 0; i < count; ++i)
        w.Line(pad);
}

void WriteFilterBlock(WrittenFormWriter& w, const DatiVia& via)
{
    for (int pos = 1; pos <= kReactivePositions; ++pos) {
        w.Line(WrittenSingle(via.Z(pos).Valore));
        w.Line(WrittenSingle(via.R(pos).Valore));
    }
    w.Line(WrittenSingle(via.R(5).Valore));
    w.Line(QStringLiteral("0"));
    for (int pos = 1; pos <= kReactivePositions; ++pos)
        w.Line(WrittenText(via.Z(pos).Tipo == CellInductor ? QStringLiteral("L") : QStringLiteral("C")));
    Pads(w, 6, WrittenText(QString()));
}

void WriteDriverBlock(WrittenFormWriter& w, const DatiVia& via, const DatiAltoparlante& driver)
{
    const VariantArray& params = driver.Parametro;
    for (int index : kNumericParameters)
        w.Line(WrittenSingle(params(index).ToSingle()));
    Pads(w, 9, QStringLiteral("0"));
    w.Line(via.Attiva != RecordFalse ? QStringLiteral("-1") : QStringLiteral("0"));
    w.Item(WrittenText(NumberText(params(ParSpl))));
    w.Item(WrittenText(NumberText(params(ParPendenza))));
    w.Item(WrittenText(NumberText(params(ParD))));
    w.Item(WrittenText(params(ParNome).ToText()));
    w.EndLine();
    Pads(w, 10, WrittenText(QString()));
}

QByteArray QmtBytes(const Progetto& p)
{
    WrittenFormWriter w;
    for (int way : kWayOrder) {
        WriteFilterBlock(w, p.Via(way));
        WriteDriverBlock(w, p.Via(way), p.Altoparlante(way));
    }
    const VariantArray& sys = p.Sistema.Valore;
    const auto& geo = [&](int driver) -> const IndexedArray<float, 0, 10>& { return p.Altoparlante(driver).Geometria; };
    w.Line(WrittenText(NumberText(geo(0)(GeoDistanza))));
    w.Line(WrittenText(NumberText(p.Generale(GenFrequenzaRiferimento))));
    w.Line(WrittenText(NumberText(sys(SisAngoloOrizzontale))));
    w.Line(WrittenText(NumberText(geo(2)(GeoOffsetVerticale))));
    w.Line(WrittenText(NumberText(geo(1)(GeoOffsetVerticale))));
    w.Line(WrittenText(NumberText(geo(2)(GeoOffsetProfondita))));
    w.Line(WrittenText(NumberText(geo(1)(GeoOffsetProfondita))));
    w.Line(WrittenText(p.Altoparlante(0).Polarita));
    w.Line(WrittenText(p.Altoparlante(1).Polarita));

    const QString pad = WrittenText(QString());
    w.Line(WrittenText(NumberText(sys(SisAngoloVerticale))));
    w.Line(pad);
    for (int index :
         {SisAltezzaTweeter, SisAltezzaAscolto, SisVolumeAmbiente, SisAssorbimentoAmbiente, SisAssorbimentoPavimento})
        w.Line(WrittenText(NumberText(sys(index))));
    w.Line(Switch(sys(SisRiflessionePavimento)));
    Pads(w, 4, pad);
    w.Line(Switch(sys(SisUsaRisposta)));
    w.Line(Switch(sys(SisUsaImpedenza)));
    w.Line(Switch(p.Generale(GenScalaFine)));
    w.Line(Switch(sys(SisFiltriAttivi)));
    Pads(w, 9, pad);
    for (const QString& piece : NotePieces(p.Generale(GenNote).ToText()))
        w.Line(WrittenText(piece));
    Pads(w, 5, pad);
    return w.ToBytes();
}

// ---- Reading -------------------------------------------------------------------------------

// Each line holds the one item the writer puts there, but for the line of four items in each driver
// block: three number texts, each followed by another item, then the driver's name.
class QmtReader
{
public:
    explicit QmtReader(ProjectItemReader& items) : m_items(items) {}

    // A plain number, quoted or not, within `range` as the single-precision value it is kept as.
    float Number(ValueRange range)
    {
        const WrittenField f = m_items.NextAlone(kNumberOnly);
        double value = f.number;
        if (f.kind != WrittenField::Kind::Number) {
            const std::optional<double> quoted = NumberOfText(f.text);
            if (f.kind != WrittenField::Kind::Text || f.text.trimmed().isEmpty() || !quoted)
                m_items.Refuse();
            value = *quoted;
        }
        return static_cast<float>(Within(value, range));
    }
    // A cell's value. A value at or below the threshold stands for no element, whatever number it
    // is (the reader makes the cell a short or an open), so it only has to be a number a single
    // holds; one above it is an element's, within the cell range.
    float CellNumber(float threshold)
    {
        const float value = Number(CellValueRange(CellShort, false));
        if (value > threshold && !CellValueRange().Holds(value))
            m_items.RefuseValue();
        return value;
    }
    // The number a text holds, within `range`; 0 for an empty text.
    double NumberText(ValueRange range) { return NumberOf(m_items.NextAlone(kNumberOnly), range); }
    // The same, as one of the first three items of a line of four.
    double NumberTextBeforeComma(ValueRange range) { return NumberOf(m_items.NextBeforeComma(kNumberOnly), range); }
    // Any one item, as a text as long as `slot` takes.
    QString Text(SlotItems slot) { return m_items.NextAlone(slot).text; }
    // A code read only by comparing it: a kind letter, a switch, a polarity.
    QString Code() { return Text(kCode); }
    // Lines that carry nothing: any one item each, as short as a code.
    void Pads(int count)
    {
        for (int i = 0; i < count; ++i)
            m_items.NextAlone(kCode);
    }

private:
    double NumberOf(const WrittenField& f, ValueRange range)
    {
        const std::optional<double> value = NumberOfText(f.text);
        if (!value)
            m_items.Refuse();
        return Within(*value, range);
    }
    double Within(double value, ValueRange range)
    {
        if (!range.Holds(value))
            m_items.RefuseValue();
        return value;
    }

    ProjectItemReader& m_items;
};

// A cell at or below the threshold is no element: a short or an open, which holds 0 as the filter
// windows store it. The ladder adds an R cell's value as a resistance whatever its kind, so a
// negative value left in it would make the short an open.
void ApplyThreshold(CellaFiltro& cell, TipoCella below)
{
    if (cell.Valore <= kThreshold)
        cell = {below, 0.0f};
}

void ReadFilterBlock(QmtReader& r, int way, DatiVia& via)
{
    std::array<float, 9> numbers{};
    for (float& n : numbers)
        n = r.CellNumber(kThreshold);
    r.Pads(1); // the tenth number carries nothing
    std::array<char, kReactivePositions> letters = kInitialLetters[static_cast<size_t>(way)];
    for (char& letter : letters) {
        const QString text = r.Code().toUpper();
        if (text == QStringLiteral("L") || text == QStringLiteral("C"))
            letter = static_cast<char>(text[0].unicode());
    }
    r.Pads(6);
    for (int pos = 1; pos <= kReactivePositions; ++pos) {
        via.Z(pos).Valore = numbers[static_cast<size_t>(2 * pos - 2)];
        via.R(pos).Valore = numbers[static_cast<size_t>(2 * pos - 1)];
        via.Z(pos).Tipo = letters[static_cast<size_t>(pos - 1)] == 'L' ? CellInductor : CellCapacitor;
    }
    via.R(5).Valore = numbers[8];
    for (int pos = 1; pos <= kReactivePositions; ++pos) {
        const TipoCella below = pos % 2 == 1 ? CellShort : CellOpen;
        ApplyThreshold(via.Z(pos), below);
        ApplyThreshold(via.R(pos), below);
    }
    ApplyThreshold(via.R(5), CellShort);
}

void ReadDriverBlock(QmtReader& r, int way, DatiAltoparlante& driver)
{
    VariantArray& params = driver.Parametro;
    for (int index : kNumericParameters)
        params(index) = Variant::Single(r.Number(FileValueRange(ValueArray::Driver, index)));
    r.Pads(9);
    r.Pads(1); // the way-active flag: the driver's Re decides
    for (int index : {ParSpl, ParPendenza, ParD})
        params(index) = Variant::Double(r.NumberTextBeforeComma(FileValueRange(ValueArray::Driver, index)));
    params(ParNome) = Variant::Text(r.Text(TextUpTo(kLongestLineText)));
    params(ParTipo) = Variant::Integer16(static_cast<int16_t>(2 - way));
    driver.CurveDisponibili = RecordFalse;
    r.Pads(10);
}

QString Polarity(const QString& text)
{
    return text == QStringLiteral("+") ? QStringLiteral("+") : QStringLiteral("-");
}

void ReadGeometryBlock(QmtReader& r, Progetto& p)
{
    const ValueRange placement = GeometryRange(GeoOffsetVerticale);
    const std::array<ValueRange, 7> ranges = {GeometryRange(GeoDistanza),
                                              FileValueRange(ValueArray::General, GenFrequenzaRiferimento),
                                              FileValueRange(ValueArray::System, SisAngoloOrizzontale),
                                              placement,
                                              placement,
                                              GeometryRange(GeoOffsetProfondita),
                                              GeometryRange(GeoOffsetProfondita)};
    std::array<double, 7> numbers{};
    for (size_t i = 0; i < numbers.size(); ++i)
        numbers[i] = r.NumberText(ranges[i]);
    const QString polarity0 = r.Code();
    const QString polarity1 = r.Code();

    int16_t named = 0;
    for (const DatiAltoparlante& driver : p.Altoparlante)
        if (!driver.Parametro(ParNome).ToText().isEmpty())
            ++named;
    p.Generale(GenNumeroVie) = Variant::Integer16(named);
    for (int way = 0; way <= 2; ++way)
        p.Via(way).Parametro(ViaTipoFiltro) = Variant::Integer32(2 - way);

    auto& geo0 = p.Altoparlante(0).Geometria;
    auto& geo1 = p.Altoparlante(1).Geometria;
    auto& geo2 = p.Altoparlante(2).Geometria;
    geo0(GeoOffsetVerticale) = 0.0f;
    geo0(GeoOffsetProfondita) = 0.0f;
    p.Altoparlante(0).Polarita = Polarity(polarity0);
    geo1(GeoOffsetVerticale) = static_cast<float>(numbers[4]);
    geo1(GeoOffsetProfondita) = static_cast<float>(numbers[6]);
    p.Altoparlante(1).Polarita = Polarity(polarity1);
    geo2(GeoOffsetVerticale) = static_cast<float>(numbers[3]);
    geo2(GeoOffsetProfondita) = static_cast<float>(numbers[5]);
    p.Altoparlante(2).Polarita = QStringLiteral("+");
    p.Sistema.Valore(SisAngoloOrizzontale) = Variant::Double(numbers[2]);
    p.Generale(GenFrequenzaRiferimento) = Variant::Double(numbers[1]);
    geo0(GeoDistanza) = static_cast<float>(numbers[0]);
    p.Sistema.Valore(SisDistanzaAscoltoGrafico) = Variant::Double(numbers[0]);
}

// The five pieces joined by line breaks. Notes never end with a line break (they are stored
// trimmed), so the trailing ones that the pieces add are dropped: a note comes back as it went.
QString JoinNotePieces(const QStringList& pieces)
{
    QString notes = pieces.join(kCrLf);
    while (notes.endsWith(u'\n') || notes.endsWith(u'\r'))
        notes.chop(1);
    return notes;
}

void ReadSystemBlock(QmtReader& r, Progetto& p)
{
    VariantArray& sys = p.Sistema.Valore;
    sys(SisAngoloVerticale) = Variant::Double(r.NumberText(FileValueRange(ValueArray::System, SisAngoloVerticale)));
    r.Pads(1);
    for (int index :
         {SisAltezzaTweeter, SisAltezzaAscolto, SisVolumeAmbiente, SisAssorbimentoAmbiente, SisAssorbimentoPavimento})
        sys(index) = Variant::Double(r.NumberText(FileValueRange(ValueArray::System, index)));
    sys(SisRiflessionePavimento) = Variant::Boolean(r.Code() == QStringLiteral("S"));
    r.Pads(4);
    sys(SisUsaRisposta) = Variant::Boolean(r.Code().toUpper() == QStringLiteral("S"));
    sys(SisUsaImpedenza) = Variant::Boolean(r.Code().toUpper() == QStringLiteral("S"));
    p.Generale(GenScalaFine) = Variant::Boolean(r.Code().toUpper() == QStringLiteral("S"));
    sys(SisFiltriAttivi) = Variant::Boolean(r.Code().toUpper() != QStringLiteral("N"));
    r.Pads(9);
    // The notes joined are no longer than the notes box holds: each piece takes what the pieces
    // before it and their line breaks leave.
    QStringList pieces;
    qsizetype joined = 0;
    for (int i = 0; i < kNotePieces; ++i) {
        const qsizetype left = kLongestNotes - joined - i * kCrLf.size();
        pieces.append(r.Text(TextUpTo(std::max<qsizetype>(left, 0))));
        joined += pieces.back().size();
    }
    p.Generale(GenNote) = Variant::Text(JoinNotePieces(pieces));
    r.Pads(5);
}

void DeriveValues(Progetto& p)
{
    VariantArray& sys = p.Sistema.Valore;
    DatiAltoparlante& tweeter = p.Altoparlante(0);
    const double angle = sys(SisAngoloVerticale).ToDouble();
    sys(SisDistanzaAscolto) = Variant::Double(static_cast<double>(tweeter.Geometria(GeoDistanza))
                                              * std::fabs(std::cos(GradiRadianti(angle))));
    tweeter.Geometria(GeoAngoloVerticale) = static_cast<float>(angle);
    for (int way = 0; way <= 2; ++way) {
        DatiAltoparlante& driver = p.Altoparlante(way);
        driver.RispostaPresente = RecordBoolean(sys(SisUsaRisposta).ToBoolean());
        driver.ImpedenzaPresente = RecordBoolean(sys(SisUsaImpedenza).ToBoolean());
        const int16_t defined = RecordBoolean(driver.Parametro(ParRe).ToDouble() > 0.0);
        p.Via(way).FiltroUsato = defined;
        p.Via(way).Attiva = defined;
    }
}

// Every way, not only the named ones: a way whose cells were left as read would keep resistor
// values as open cells.
void NormaliseCells(Progetto& p)
{
    for (int16_t way = 0; way <= 2; ++way) {
        NormalizzaCelle(p, way);
        for (int16_t position : {2, 4, 6})
            RegolePosizione(p, way, position);
    }
}

void ReadQmtProject(QmtReader& r, Progetto& p)
{
    for (int way : kWayOrder) {
        ReadFilterBlock(r, way, p.Via(way));
        ReadDriverBlock(r, way, p.Altoparlante(way));
    }
    ReadGeometryBlock(r, p);
    ReadSystemBlock(r, p);
    DeriveValues(p);
    NormaliseCells(p);
}

} // namespace

bool SalvaQMT(FileServices& s, const QString& path, const Progetto& project)
{
    s.state.RoutineCorrente = QStringLiteral("SalvaQMT");
    s.state.FileCorrente = path;
    HourglassPointer hourglass(s.pointer);
    if (!WriteWholeFile(s, path, QmtBytes(project)))
        return false;
    s.state.FormatoQMT = true;
    return true;
}

namespace {

// Reads `items`, or when there are none the file at `path`.
bool ReadQmt(FileServices& s, ProjectItemSource* items, const QString& path, Progetto& project)
{
    s.state.RoutineCorrente = QStringLiteral("CaricaQMT");
    s.state.FileCorrente = path;
    HourglassPointer hourglass(s.pointer);
    Progetto read = project;
    const ProjectItemsRead readItems = [&read](ProjectItemReader& itemReader) {
        QmtReader reader(itemReader);
        ReadQmtProject(reader, read);
        return true;
    };
    const bool taken = items ? ReadProjectItems(s, *items, path, readItems) : ReadProjectItems(s, path, readItems);
    if (!taken)
        return false;
    project = std::move(read);
    s.state.FormatoQMT = true;
    return true;
}

} // namespace

bool CaricaQMT(FileServices& s, const QString& path, Progetto& project) { return ReadQmt(s, nullptr, path, project); }

bool CaricaQMT(FileServices& s, ProjectItemSource& items, const QString& path, Progetto& project)
{
    return ReadQmt(s, &items, path, project);
}
