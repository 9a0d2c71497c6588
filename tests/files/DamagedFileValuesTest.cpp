#include "FileFakes.h"
#include "NewProjectDefaults.h"
#include "base/TypedValueLimits.h"
#include "base/WrittenForm.h"
#include "files/ProjectValueRanges.h"
#include "files/QmtProjectFile.h"
#include "files/TarvoProjectFile.h"
#include "support/FileBytes.h"
#include "support/RealDesignValues.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

// Replaces line `line` (from 1) of a file.
QByteArray WithValueOnLine(const QByteArray& bytes, int line, const QByteArray& text)
{
    QList<QByteArray> lines = bytes.split('\n');
    lines[line - 1] = text + '\r';
    return lines.join('\n');
}

// Where the complete format keeps a value, counted from 1.
int GeneralLine(int k) { return 3 + k; }
int SystemLine(int k) { return 54 + k; }
int WayLine(int way, int k) { return 105 + 103 * way + 2 + k; }
// The kind of ladder cell `cell` (0 R, 1 Z, 2 Za, 3 Zb) at a position 1 to 6, or R(7); its value is
// on the next line.
int CellKindLine(int way, int position, int cell)
{
    return 105 + 103 * way + 53 + (position == 7 ? 48 : 8 * (position - 1) + 2 * cell);
}
int CellValueLine(int way, int position) { return CellKindLine(way, position, 1) + 1; } // Z(position)
int DriverLine(int driver, int k) { return 414 + 2071 * driver + 5 + k; }
int GeometryLine(int driver, int g) { return 414 + 2071 * driver + 56 + g; }
int CurveLine(int driver, int point, int curve) { return 414 + 2071 * driver + 67 + 4 * point + curve; }

// A value beyond either end of a range, in the written form.
QByteArray Beyond(double end) { return WrittenDouble(end * 1.5).toLatin1(); }

struct Place
{
    std::string name;
    int line;
    ValueRange range;
    bool quoted = false; // a number text of the QMT format
};

struct DamagedValue
{
    std::string name;
    int line;
    QByteArray text;
};

// Each place with the values no computation can take there: not a number, infinite, beyond the
// single-precision numbers, and beyond either end of its range. (A number text reads a word as 0.)
std::vector<DamagedValue> DamagedValues(const std::vector<Place>& places)
{
    std::vector<DamagedValue> cases;
    for (const Place& place : places) {
        std::vector<QByteArray> texts = {"1E+999", "-1E+999"};
        if (place.range.highest <= std::numeric_limits<float>::max())
            texts.insert(texts.end(), {"1E+39", "-1E+39"});
        if (!place.quoted)
            texts.insert(texts.end(), {"NAN", "INF", "-INF"});
        if (place.range.highest < std::numeric_limits<float>::max())
            texts.push_back(Beyond(place.range.highest));
        if (place.range.lowest > -std::numeric_limits<float>::max())
            texts.push_back(Beyond(place.range.lowest));
        if (place.range.tiniest > 0)
            texts.push_back(WrittenDouble(place.range.tiniest / 2).toLatin1());
        for (const QByteArray& text : texts)
            cases.push_back(
                {place.name + " " + text.toStdString(), place.line, place.quoted ? "\" " + text + "\"" : text});
    }
    return cases;
}

std::vector<Place> TarvoPlaces()
{
    using A = ValueArray;
    std::vector<Place> places = {
        {"reference frequency", GeneralLine(GenFrequenzaRiferimento),
         FileValueRange(A::General, GenFrequenzaRiferimento)},
        {"carried general value", GeneralLine(20), FileValueRange(A::General, 20)},
        {"cut-off", WayLine(1, ViaFtPA), FileValueRange(A::Way, ViaFtPA)},
        {"carried way value", WayLine(0, 40), FileValueRange(A::Way, 40)},
        {"carried driver value", DriverLine(0, 40), FileValueRange(A::Driver, 40)},
        {"listening distance", GeometryLine(0, GeoDistanza), GeometryRange(GeoDistanza)},
        {"vertical offset", GeometryLine(2, GeoOffsetVerticale), GeometryRange(GeoOffsetVerticale)},
        {"depth offset", GeometryLine(1, GeoOffsetProfondita), GeometryRange(GeoOffsetProfondita)},
        {"reflection angle", GeometryLine(1, GeoAngoloRiflessione), GeometryRange(GeoAngoloRiflessione)},
        {"carried geometry", GeometryLine(1, 4), GeometryRange(4)},
        {"inductor", CellValueLine(2, 1), CellValueRange()},
        {"resistor at position 7", CellKindLine(0, 7, 0) + 1, CellValueRange()},
        {"short cell", CellValueLine(1, 1), CellValueRange(CellShort, false)},
        {"open cell", CellKindLine(1, 3, 2) + 1, CellValueRange(CellOpen, false)},
        {"level point", CurveLine(2, 0, 0), CurveValueRange(0)},
        {"phase point", CurveLine(0, 250, 1), CurveValueRange(1)},
        {"impedance point", CurveLine(1, 100, 2), CurveValueRange(2)},
        {"impedance phase point", CurveLine(2, 500, 3), CurveValueRange(3)},
    };
    for (int k : {SisAltezzaTweeter, SisAltezzaAscolto, SisDistanzaAscolto, SisVolumeAmbiente, SisAssorbimentoAmbiente,
                  SisAssorbimentoPavimento, SisAngoloVerticale, SisAngoloOrizzontale, SisDistanzaAscoltoGrafico})
        places.push_back({"system value " + std::to_string(k), SystemLine(k), FileValueRange(A::System, k)});
    for (int k : {ParD, ParFs, ParRe, ParQts, ParQms, ParSpl, ParLe, ParQa, ParFa, ParPendenza})
        places.push_back({"driver value " + std::to_string(k), DriverLine(1, k), FileValueRange(A::Driver, k)});
    return places;
}

// The QMT file: per way (2, 0, 1) a filter block of 20 lines and a driver block of 28; then the
// geometry block from line 145 and the system block from line 154.
std::vector<Place> QmtPlaces()
{
    using A = ValueArray;
    // A cell at or below 1e-6 stands for no element, whatever number it holds; one above is an
    // element's, up to the end of the cell range.
    const ValueRange cell{-std::numeric_limits<float>::max(), CellValueRange().highest};
    std::vector<Place> places = {
        {"woofer Z(1)", 1, cell},
        {"tweeter R(5)", 48 + 9, cell},
        {"listening distance", 145, GeometryRange(GeoDistanza), true},
        {"reference frequency", 146, FileValueRange(A::General, GenFrequenzaRiferimento), true},
        {"horizontal angle", 147, FileValueRange(A::System, SisAngoloOrizzontale), true},
        {"woofer vertical offset", 148, GeometryRange(GeoOffsetVerticale), true},
        {"midrange depth offset", 151, GeometryRange(GeoOffsetProfondita), true},
        {"vertical angle", 154, FileValueRange(A::System, SisAngoloVerticale), true},
    };
    const int driverParameters[] = {ParRe, ParLe, ParFs, ParQts, ParQms, ParFa, ParQa};
    for (int i = 0; i < 7; ++i)
        places.push_back({"midrange driver value " + std::to_string(driverParameters[i]), 96 + 20 + 1 + i,
                          FileValueRange(A::Driver, driverParameters[i])});
    const int rooms[] = {SisAltezzaTweeter, SisAltezzaAscolto, SisVolumeAmbiente, SisAssorbimentoAmbiente,
                         SisAssorbimentoPavimento};
    for (int i = 0; i < 5; ++i)
        places.push_back(
            {"system value " + std::to_string(rooms[i]), 156 + i, FileValueRange(A::System, rooms[i]), true});
    return places;
}

// Reads a file with the reader of its format into a copy of the new project.
bool Read(FileServicesFixture& f, const QString& path, Progetto& p, DriverCurveSet& curves)
{
    return path.endsWith(".qmt") ? CaricaQMT(f.services, path, p) : CaricaTARVO(f.services, path, p, curves);
}

void ExpectEachRefusedNamingItsLine(const QString& path, const QByteArray& written,
                                    const std::vector<DamagedValue>& cases)
{
    for (const DamagedValue& c : cases) {
        SCOPED_TRACE(c.name + " on line " + std::to_string(c.line));
        WriteFileBytes(path, WithValueOnLine(written, c.line, c.text));
        FileServicesFixture f;
        f.language.texts = {{311, "Damaged."},
                            {313, "Item %1 on line %2 has another form."},
                            {325, "Item %1 on line %2 is out of range."}};
        Progetto p = NewProjectDefaults();
        DriverCurveSet curves = NewProjectCurves();
        EXPECT_FALSE(Read(f, path, p, curves));
        EXPECT_TRUE(f.state.DialogCancelled);
        EXPECT_TRUE(p == NewProjectDefaults());
        EXPECT_TRUE(curves == NewProjectCurves());
        ASSERT_EQ(f.messages.messages.size(), 1);
        EXPECT_TRUE(f.messages.messages[0].contains(QStringLiteral(" on line %1 ").arg(c.line)))
            << f.messages.messages[0].toStdString();
    }
}

// The new project written in both formats, in a folder of its own where a test writes damaged
// copies of it. Its ladders hold a short, an open and two elements where the damaged values go.
struct NewProjectInBothFormats
{
    static Progetto Written()
    {
        Progetto p = NewProjectDefaults();
        p.Via(1).Z(1) = {CellShort, 0};
        p.Via(1).Za(3) = {CellOpen, 0};
        p.Via(2).Z(1) = {CellInductor, 1.5f};
        p.Via(0).R(7) = {CellResistor, 1};
        return p;
    }
    bool Write() const
    {
        FileServicesFixture writer;
        return SalvaTARVO(writer.services, tarvo, Written(), NewProjectCurves())
            && SalvaQMT(writer.services, qmt, Written());
    }

    QTemporaryDir dir;
    const QString tarvo = dir.filePath("project.tarvo");
    const QString qmt = dir.filePath("project.qmt");
};

// A value a computation cannot take, in either format, is refused where it is read: one message
// names its line, and the record and curves stay as they were.
TEST(DamagedFileValues, EachValueOutOfItsRangeIsRefusedNamingItsLine)
{
    NewProjectInBothFormats saved;
    ASSERT_TRUE(saved.Write());
    const QTemporaryDir& dir = saved.dir;
    const QString& tarvo = saved.tarvo;
    const QString& qmt = saved.qmt;
    std::vector<DamagedValue> tarvoCases = DamagedValues(TarvoPlaces());
    std::vector<DamagedValue> qmtCases = DamagedValues(QmtPlaces());
    // A series inductor the ladder's sums would carry past the singles.
    tarvoCases.push_back({"woofer inductor 4e35", CellValueLine(2, 1), "4E+35"});
    qmtCases.push_back({"woofer inductor 4e35", 1, "4E+35"});
    ExpectEachRefusedNamingItsLine(dir.filePath("damaged.tarvo"), ReadFileBytes(tarvo), tarvoCases);
    ExpectEachRefusedNamingItsLine(dir.filePath("damaged.qmt"), ReadFileBytes(qmt), qmtCases);
}

// A cell that stands for no element is read as the formats say, whatever number it holds. In a QMT
// file a cell at or below 1e-6, negative ones included, is no element: the reader makes it a short
// or an open by its position, exactly as a 0 there, at every position of every way. In the complete
// format an open or a short Z, Za or Zb cell is taken as stored. A value that is computed is still
// held to the cell range, both ends and the least size, and refused naming its line: an element's,
// and an R cell's whatever its kind (the ladder adds it as a resistance, and the filter window
// shows a positive one as a resistor).
TEST(DamagedFileValues, CellsThatHoldNoElementAreReadAsTheFormatsSay)
{
    NewProjectInBothFormats saved;
    ASSERT_TRUE(saved.Write());
    const QByteArray noElement[] = {"1E-16", "1E-20", "-1E+31"};
    const auto read = [&](const QString& name, const QByteArray& bytes, Progetto& p) {
        const QString path = saved.dir.filePath(name);
        WriteFileBytes(path, bytes);
        FileServicesFixture f;
        DriverCurveSet curves;
        const bool taken = Read(f, path, p, curves);
        EXPECT_EQ(f.messages.messages.join('\n').toStdString(), "");
        return taken;
    };

    // The nine cell values of each QMT filter block, ways 2, 0 and 1.
    const QByteArray qmt = ReadFileBytes(saved.qmt);
    std::vector<DamagedValue> qmtElements;
    for (const int block : {0, 48, 96})
        for (int line = block + 1; line <= block + 9; ++line) {
            Progetto asZero;
            ASSERT_TRUE(read("cells.qmt", WithValueOnLine(qmt, line, "0"), asZero));
            for (const QByteArray& text : noElement) {
                SCOPED_TRACE(text.toStdString() + " on QMT line " + std::to_string(line));
                Progetto p;
                EXPECT_TRUE(read("cells.qmt", WithValueOnLine(qmt, line, text), p));
                EXPECT_TRUE(p == asZero);
            }
            qmtElements.push_back({"element 1E+31", line, "1E+31"});
        }
    ExpectEachRefusedNamingItsLine(saved.dir.filePath("damaged.qmt"), qmt, qmtElements);

    // Every cell of a way of the complete format (the ways are read alike) as an open and as a short,
    // then holding an element of each kind in turn.
    const QByteArray tarvo = ReadFileBytes(saved.tarvo);
    const auto cellOf = [](DatiVia& via, int position, int cell) -> CellaFiltro& {
        switch (cell) {
        case 1:
            return via.Z(position);
        case 2:
            return via.Za(position);
        case 3:
            return via.Zb(position);
        default:
            return via.R(position);
        }
    };
    constexpr int way = 1;
    const TipoCella elements[] = {CellInductor, CellCapacitor, CellResistor};
    int cells = 0;
    for (int position = 1; position <= 7; ++position)
        for (int cell = 0; cell <= (position == 7 ? 0 : 3); ++cell, ++cells) {
            const int kindLine = CellKindLine(way, position, cell);
            if (cell == 0) {
                ExpectEachRefusedNamingItsLine(
                    saved.dir.filePath("damaged.tarvo"),
                    WithValueOnLine(tarvo, kindLine, QByteArray::number(position % 2 == 0 ? CellOpen : CellShort)),
                    {{"R cell 1E-16", kindLine + 1, "1E-16"},
                     {"R cell 1E-20", kindLine + 1, "1E-20"},
                     {"R cell -1E+31", kindLine + 1, "-1E+31"}});
                continue;
            }
            for (const TipoCella kind : {CellOpen, CellShort})
                for (const QByteArray& text : noElement) {
                    SCOPED_TRACE("kind " + std::to_string(kind) + " holding " + text.toStdString() + " on line "
                                 + std::to_string(kindLine + 1));
                    Progetto p;
                    EXPECT_TRUE(read(
                        "cells.tarvo",
                        WithValueOnLine(WithValueOnLine(tarvo, kindLine, QByteArray::number(kind)), kindLine + 1, text),
                        p));
                    EXPECT_EQ(cellOf(p.Via(way), position, cell), (CellaFiltro{kind, text.toFloat()}));
                }
            ExpectEachRefusedNamingItsLine(saved.dir.filePath("damaged.tarvo"),
                                           WithValueOnLine(tarvo, kindLine, QByteArray::number(elements[cells % 3])),
                                           {{"element 1E-20", kindLine + 1, "1E-20"},
                                            {"element -1E+31", kindLine + 1, "-1E+31"},
                                            {"element 1E+31", kindLine + 1, "1E+31"}});
        }
    EXPECT_EQ(cells, 25);
}

// What the program itself writes is read: values at either end of their ranges, and the
// compensation values, which the program stores as computed, infinities and not-a-number included.
TEST(DamagedFileValues, TheEndsOfEveryRangeAndTheComputedCompensationValuesAreRead)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("project.tarvo");
    std::vector<std::pair<std::string, std::function<void(Progetto&)>>> changes;
    for (const RangedValue& ranged : RangedValues())
        for (const bool high : {false, true})
            changes.emplace_back("ranged value " + std::to_string(ranged.index), [=](Progetto& p) {
                const double end = high ? ranged.range.highest : ranged.range.lowest;
                const Variant v = Variant::Single(static_cast<float>(end));
                switch (ranged.array) {
                case ValueArray::General:
                    p.Generale(ranged.index) = v;
                    break;
                case ValueArray::System:
                    p.Sistema.Valore(ranged.index) = v;
                    break;
                case ValueArray::Way:
                    p.Via(2).Parametro(ranged.index) = v;
                    break;
                case ValueArray::Driver:
                    p.Altoparlante(1).Parametro(ranged.index) = v;
                    break;
                }
            });
    changes.emplace_back("compensation values", [](Progetto& p) {
        p.Via(0).Parametro(ViaZobelR) = Variant::Single(std::numeric_limits<float>::infinity());
        p.Via(1).Parametro(ViaNotchL) = Variant::Single(-std::numeric_limits<float>::infinity());
        p.Via(2).Parametro(ViaNotchC) = Variant::Double(std::numeric_limits<double>::quiet_NaN());
    });
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        FileServicesFixture f;
        f.language.texts = {{325, "Item %1 on line %2 is out of range."}};
        Progetto written = NewProjectDefaults();
        change(written);
        // Read back and written again, twice: the second time gives the very same bytes (the first
        // may write a single-precision value with the digits of a double).
        ASSERT_TRUE(SalvaTARVO(f.services, path, written, NewProjectCurves()));
        QByteArray bytes;
        for (int generation = 1; generation <= 2; ++generation) {
            Progetto p;
            DriverCurveSet curves;
            EXPECT_TRUE(CaricaTARVO(f.services, path, p, curves));
            ASSERT_TRUE(SalvaTARVO(f.services, path, p, curves));
            if (generation == 2) {
                EXPECT_EQ(ReadFileBytes(path), bytes);
            }
            bytes = ReadFileBytes(path);
        }
        EXPECT_EQ(f.messages.messages.join('\n').toStdString(), "");
    }
}

// Values that real designs and older files hold: each is read by both readers as it was written,
// and saved again; a driver whose Qms is at or below its Qts is among them (only its compensation
// network cannot be computed, and the compensation view shows none).
TEST(DamagedFileValues, TheValuesOfRealDesignsAreReadAndSavedByBothFormats)
{
    using namespace RealDesignValues;
    struct RealValue
    {
        std::string name;
        std::function<void(Progetto&)> set;
        std::function<float(const Progetto&)> get;
        float value;
    };
    const auto cell = [](int way, int position, TipoCella kind, float value) {
        return [=](Progetto& p) { p.Via(way).Z(position) = {kind, value}; };
    };
    const auto cellValue = [](int way, int position) {
        return [=](const Progetto& p) { return p.Via(way).Z(position).Valore; };
    };
    const auto system = [](int index, float value) {
        return [=](Progetto& p) { p.Sistema.Valore(index) = Variant::Single(value); };
    };
    const auto systemValue = [](int index) {
        return [=](const Progetto& p) { return p.Sistema.Valore(index).ToSingle(); };
    };
    const auto driver = [](int way, int index, float value) {
        return [=](Progetto& p) { p.Altoparlante(way).Parametro(index) = Variant::Single(value); };
    };
    const auto driverValue = [](int way, int index) {
        return [=](const Progetto& p) { return p.Altoparlante(way).Parametro(index).ToSingle(); };
    };
    const std::vector<RealValue> values = {
        {"woofer shunt capacitor", cell(2, 2, CellCapacitor, kWooferCapacitor), cellValue(2, 2), kWooferCapacitor},
        {"bass capacitor", cell(2, 4, CellCapacitor, kBassCapacitor), cellValue(2, 4), kBassCapacitor},
        {"bass inductor", cell(2, 1, CellInductor, kBassInductor), cellValue(2, 1), kBassInductor},
        {"low Qts", driver(2, ParQts, kLowQts), driverValue(2, ParQts), kLowQts},
        {"high Re", driver(2, ParRe, kHighRe), driverValue(2, ParRe), kHighRe},
        {"far listener",
         [](Progetto& p) {
             p.Altoparlante(0).Geometria(GeoDistanza) = kFarDistance;
             p.Sistema.Valore(SisDistanzaAscoltoGrafico) = Variant::Single(kFarDistance);
         },
         [](const Progetto& p) { return p.Altoparlante(0).Geometria(GeoDistanza); }, kFarDistance},
        {"hall", system(SisVolumeAmbiente, kHallVolume), systemValue(SisVolumeAmbiente), kHallVolume},
        {"wide vertical angle", system(SisAngoloVerticale, kWideAngle), systemValue(SisAngoloVerticale), kWideAngle},
        {"wide horizontal angle", system(SisAngoloOrizzontale, kWideAngle), systemValue(SisAngoloOrizzontale),
         kWideAngle},
        {"Qms below Qts",
         [](Progetto& p) {
             p.Altoparlante(1).Parametro(ParQts) = Variant::Single(kQtsAboveQms[0]);
             p.Altoparlante(1).Parametro(ParQms) = Variant::Single(kQtsAboveQms[1]);
         },
         driverValue(1, ParQms), kQtsAboveQms[1]},
        {"Qms equal to Qts", driver(2, ParQms, 0.8f), driverValue(2, ParQms), 0.8f},
        // The largest cell a filter window's box takes opens again, whatever its kind.
        {"largest typed inductor", cell(2, 1, CellInductor, TypedValueLimits::kLargestCellValue), cellValue(2, 1),
         TypedValueLimits::kLargestCellValue},
        {"largest typed capacitor", cell(0, 2, CellCapacitor, TypedValueLimits::kLargestCellValue), cellValue(0, 2),
         TypedValueLimits::kLargestCellValue},
    };
    QTemporaryDir dir;
    for (const RealValue& v : values)
        for (const QString& path : {dir.filePath("real.tarvo"), dir.filePath("real.qmt")}) {
            SCOPED_TRACE(v.name + " in " + path.toStdString());
            FileServicesFixture f;
            f.language.texts = {{311, "Damaged."}, {325, "Item %1 on line %2 is out of range."}};
            Progetto written = NewProjectDefaults();
            v.set(written);
            ASSERT_EQ(v.get(written), v.value);
            const bool qmt = path.endsWith(".qmt");
            ASSERT_TRUE(qmt ? SalvaQMT(f.services, path, written)
                            : SalvaTARVO(f.services, path, written, NewProjectCurves()));
            for (int generation = 1; generation <= 2; ++generation) {
                Progetto read;
                DriverCurveSet curves;
                ASSERT_TRUE(Read(f, path, read, curves)) << f.messages.messages.join('\n').toStdString();
                EXPECT_EQ(v.get(read), v.value);
                ASSERT_TRUE(qmt ? SalvaQMT(f.services, path, read) : SalvaTARVO(f.services, path, read, curves));
            }
        }
}

// The two readers take a value at a declared end of its range and refuse one just beyond it alike,
// whether a line holds it as a number or a number text, as written in either precision.
TEST(DamagedFileValues, BothReadersTakeAndRefuseAlikeAtTheDeclaredEnds)
{
    struct End
    {
        std::string name;
        int tarvoLine;
        int qmtLine;
        bool quoted; // in the QMT file, a number text
        QByteArray text;
        bool taken;
    };
    const std::vector<End> ends = {
        {"tweeter height 1e15", SystemLine(SisAltezzaTweeter), 156, true, "1E+15", true},
        {"tweeter height 1e15 as a double", SystemLine(SisAltezzaTweeter), 156, true, "1000000000000000", true},
        {"tweeter height beyond 1e15", SystemLine(SisAltezzaTweeter), 156, true, "1.0000001E+15", false},
        {"midrange Re 1e12", DriverLine(1, ParRe), 117, false, "1E+12", true},
        {"midrange Re beyond 1e12", DriverLine(1, ParRe), 117, false, "1.0000001E+12", false},
        {"midrange Qts 1e-9", DriverLine(1, ParQts), 117 + 3, false, "1E-09", true},
        {"midrange Qts below 1e-9", DriverLine(1, ParQts), 117 + 3, false, "9.9999E-10", false},
        {"midrange Qa 1e-9", DriverLine(1, ParQa), 117 + 6, false, "1E-09", true},
        {"midrange Qa below 1e-9", DriverLine(1, ParQa), 117 + 6, false, "9.9999E-10", false},
    };
    NewProjectInBothFormats saved;
    ASSERT_TRUE(saved.Write());
    const QTemporaryDir& dir = saved.dir;
    const QString& tarvo = saved.tarvo;
    const QString& qmt = saved.qmt;
    for (const End& end : ends) {
        SCOPED_TRACE(end.name);
        std::vector<bool> taken;
        for (const bool inQmt : {false, true}) {
            const QString path = dir.filePath(inQmt ? "end.qmt" : "end.tarvo");
            const QByteArray text = inQmt && end.quoted ? "\" " + end.text + "\"" : end.text;
            WriteFileBytes(
                path, WithValueOnLine(ReadFileBytes(inQmt ? qmt : tarvo), inQmt ? end.qmtLine : end.tarvoLine, text));
            FileServicesFixture f;
            Progetto p = NewProjectDefaults();
            DriverCurveSet curves = NewProjectCurves();
            taken.push_back(Read(f, path, p, curves));
        }
        EXPECT_EQ(taken, std::vector<bool>(2, end.taken));
    }
}

} // namespace
