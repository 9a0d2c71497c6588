/*
 * Tests saving a project to a QMT file and loading it back, with three ways (0 tweeter, 1
 * midrange, 2 woofer) stored in the order woofer, tweeter, midrange. Whole records go through
 * SalvaQMT and CaricaQMT and are compared value by value. For finer cases, QmtLines saves a
 * project, lets a test replace single lines by number, and then either loads the result or reports
 * the line named in the refusal. Each load starts from a blank Progetto, so nothing from the saved
 * record can hide a value the file failed to carry.
 */
#include "FileFakes.h"
#include "NewProjectDefaults.h"
#include "base/WrittenForm.h"
#include "files/QmtProjectFile.h"
#include "support/FileBytes.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// First lines of the blocks, counted from 1.
constexpr int kWay0Filter = 49;
// A driver block starts 20 lines into its way's 48 lines: 49 + 20 = 69 for way 0, and 97 + 20 =
// 117 for way 1.
constexpr int kDriverVia0 = 69;
constexpr int kDriverVia1 = 117;
constexpr int kGeometry = 145;
constexpr int kSistema = 154;

// Counts items rather than lines. The two differ because one line can hold several items, and a
// quoted text with line breaks in it is still one item.
int CountFields(const QByteArray& bytes)
{
    WrittenFormReader reader = WrittenFormReader::FromBytes(bytes);
    int count = 0;
    while (!reader.AtEnd()) {
        reader.Next();
        ++count;
    }
    return count;
}

// A project's QMT file as lines, to be changed line by line and read back.
class QmtLines
{
public:
    // The checks here and in the two readers below are EXPECT rather than ASSERT, because ASSERT
    // returns without a value and so cannot stand in a constructor or in a function that returns
    // something.
    explicit QmtLines(const Progetto& p)
    {
        FileServicesFixture f;
        EXPECT_TRUE(SalvaQMT(f.services, m_dir.filePath("source.qmt"), p));
        m_lines = QString::fromLatin1(ReadFileBytes(m_dir.filePath("source.qmt"))).split("\r\n");
        // The saved text ends in CR LF, so the split leaves an empty string after the last real
        // line. Bytes() puts that line end back.
        m_lines.removeLast();
    }
    // Takes the file's line number, from 1. A replacement may itself contain CR LF: it then
    // becomes several lines in the file, while the numbers used here for the later lines stay as
    // they were.
    QString& operator[](int line) { return m_lines[line - 1]; }
    QByteArray Bytes() const { return (m_lines.join("\r\n") + "\r\n").toLatin1(); }
    // Reads the lines into a blank record.
    Progetto Load()
    {
        QFile file(m_dir.filePath("changed.qmt"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Bytes());
        // Closing flushes the buffered bytes, so that CaricaQMT, which opens the file by name,
        // finds all of them.
        file.close();
        Progetto p;
        FileServicesFixture f;
        EXPECT_TRUE(CaricaQMT(f.services, file.fileName(), p)) << f.messages.messages.join("|").toStdString();
        return p;
    }
    // The line a refused file's message names, or 0 when the file opened.
    int RefusedLine()
    {
        const QString path = m_dir.filePath("changed.qmt");
        EXPECT_TRUE(WriteFileBytes(path, Bytes()));
        Progetto p;
        FileServicesFixture f;
        // The texts are cut down to their second placeholder, or to nothing for 311, so the
        // message holds little besides the line number and does not depend on any real wording.
        f.language.texts = {{311, QString()}, {312, "%2"}, {313, "%2"}, {325, "%2"}};
        if (CaricaQMT(f.services, path, p))
            return 0;
        // The message's parts are separated by CR; the part after the first CR is the line number.
        return f.messages.messages.value(0).section(u'\r', 1, 1).toInt();
    }

private:
    QTemporaryDir m_dir;
    QStringList m_lines;
};

// The record a blank one becomes when the new-project defaults are read back from a QMT file.
Progetto DefaultsAsReadBack()
{
    // Only what the format cannot change, such as names and cleared filter cells, is taken from
    // the defaults. The other values are spelled out with the variant kind the reader gives them.
    const Progetto defaults = NewProjectDefaults();
    Progetto p;
    p.Generale(GenNumeroVie) = Variant::Integer16(3);
    p.Generale(GenFrequenzaRiferimento) = Variant::Double(0);
    p.Generale(GenScalaFine) = Variant::Boolean(false);
    p.Generale(GenNote) = Variant::Text("");
    VariantArray& sys = p.Sistema.Valore;
    sys(SisAltezzaTweeter) = Variant::Double(110);
    sys(SisAltezzaAscolto) = Variant::Double(110);
    sys(SisDistanzaAscolto) = Variant::Double(100);
    sys(SisVolumeAmbiente) = Variant::Double(50);
    sys(SisAssorbimentoAmbiente) = Variant::Double(0.7);
    sys(SisAssorbimentoPavimento) = Variant::Double(0.3);
    sys(SisRiflessionePavimento) = Variant::Boolean(false);
    sys(SisUsaRisposta) = Variant::Boolean(true);
    sys(SisUsaImpedenza) = Variant::Boolean(true);
    sys(SisAngoloVerticale) = Variant::Double(0);
    sys(SisAngoloOrizzontale) = Variant::Double(0);
    sys(SisDistanzaAscoltoGrafico) = Variant::Double(100);
    sys(SisFiltriAttivi) = Variant::Boolean(true);
    for (int w = 0; w <= 2; ++w) {
        DatiVia& via = p.Via(w);
        via.Attiva = RecordTrue;
        via.FiltroUsato = RecordTrue;
        // The filter type runs opposite to the way index: way 0 gets 2, way 1 gets 1, way 2 gets
        // 0. ParTipo below follows the same rule but as a 16-bit integer.
        via.Parametro(ViaTipoFiltro) = Variant::Integer32(2 - w);
        via.R = defaults.Via(w).R; // the cleared ladder comes back as it went
        via.Z = defaults.Via(w).Z;
        via.Za = defaults.Via(w).Za;
        via.Zb = defaults.Via(w).Zb;
        DatiAltoparlante& driver = p.Altoparlante(w);
        // The two presence flags belong with SisUsaRisposta and SisUsaImpedenza above, which are
        // on here; loading a file with the response switch off clears RispostaPresente as well.
        driver.RispostaPresente = RecordTrue;
        driver.ImpedenzaPresente = RecordTrue;
        driver.Polarita = "+";
        VariantArray& params = driver.Parametro;
        params(ParTipo) = Variant::Integer16(static_cast<int16_t>(2 - w));
        params(ParNome) = defaults.Altoparlante(w).Parametro(ParNome);
        params(ParRe) = Variant::Single(6);
        params(ParLe) = Variant::Single(0);
        params(ParFs) = Variant::Single(1);
        params(ParQts) = Variant::Single(0.8f);
        params(ParQms) = Variant::Single(5);
        params(ParFa) = Variant::Single(999999);
        params(ParQa) = Variant::Single(1);
        params(ParSpl) = Variant::Double(90);
        params(ParPendenza) = Variant::Double(0);
        params(ParD) = Variant::Double(1);
    }
    // The same 100 as SisDistanzaAscoltoGrafico: the file's one distance ends up in both places.
    p.Altoparlante(0).Geometria(GeoDistanza) = 100.0f;
    return p;
}

TEST(QmtProjectFile, GoldenFileOfTheNewProjectDefaults)
{
    FileServicesFixture f;
    QTemporaryDir dir;
    const QString path = dir.filePath("New.qmt");
    ASSERT_TRUE(SalvaQMT(f.services, path, NewProjectDefaults()));
    EXPECT_TRUE(f.state.FormatoQMT);
    EXPECT_EQ(f.state.RoutineCorrente, QString("SalvaQMT"));
    const QByteArray made = ReadFileBytes(path);
    EXPECT_EQ(made.count("\r\n"), kQmtFileLines);
    // An equal count of bare LF and of CR LF proves that no line ends in LF alone.
    EXPECT_EQ(made.count('\n'), kQmtFileLines);
    EXPECT_EQ(CountFields(made), kQmtFileFields);
    EXPECT_EQ(made, GoldenBytes("new-project.qmt", made));
    const QStringList lines = QString::fromLatin1(made).split("\r\n");
    // This list is indexed from 0, unlike QmtLines, hence the extra -1. The line checked is the
    // tenth of each filter block, which the reader ignores but the writer must still fill with 0.
    for (int block : {1, 49, 97}) {
        EXPECT_EQ(lines[block + 9 - 1], QString("0"));
        for (int line = 8; line <= 16; ++line)
            EXPECT_EQ(lines[block + 20 + line - 2], QString("0"));
    }
    // Level, slope, D and name share a single line, the three numbers written as quoted texts with
    // a leading space. This is one reason why the file has more items than lines.
    EXPECT_EQ(lines[kDriverVia0 + 17 - 1], QString("\" 90\",\" 0\",\" 1\",\"Tweeter\""));

    FileServicesFixture g;
    Progetto read;
    // Loads the stored fixture rather than the file just written, so the reader is checked against
    // fixed bytes.
    ASSERT_TRUE(CaricaQMT(g.services, FixturePath("new-project.qmt"), read));
    const Progetto expected = DefaultsAsReadBack();
    // Comparing slot by slot first makes a failure name the slot; the comparison of whole records
    // below only says that something differs.
    for (int k = 0; k <= 50; ++k) {
        EXPECT_EQ(read.Generale(k), expected.Generale(k)) << "Generale " << k;
        EXPECT_EQ(read.Sistema.Valore(k), expected.Sistema.Valore(k)) << "Sistema " << k;
    }
    EXPECT_TRUE(read == expected);
    EXPECT_TRUE(g.state.FormatoQMT);
    EXPECT_EQ(g.state.RoutineCorrente, QString("CaricaQMT"));
    EXPECT_FALSE(g.pointer.waiting);
}

TEST(QmtProjectFile, RoundTripKeepsWhatTheFileCarries)
{
    Progetto p = NewProjectDefaults();
    p.Via(0).Z(1) = {CellCapacitor, 5.6f};
    p.Via(0).Z(2) = {CellInductor, 0.27f};
    p.Via(0).R(1) = {CellResistor, 2.2f};
    p.Via(0).R(2) = {CellResistor, 10.0f};
    // Values such as this one need enough written digits to come back as exactly the same float.
    p.Via(2).Z(1) = {CellInductor, 2.7279999f};
    p.Via(2).Z(2) = {CellCapacitor, 37.89f};
    p.Via(2).Z(3) = {CellInductor, 1.5e-3f};
    p.Via(2).Z(4) = {CellCapacitor, 120.6f};
    p.Via(1).R(5) = {CellResistor, 1.333f};
    p.Via(1).Attiva = RecordFalse; // a driver with an Re makes the way active again
    // Quotes inside a name would end the quoted item early, so they are saved as apostrophes. The
    // comma must survive without splitting the item.
    p.Altoparlante(2).Parametro(ParNome) = Variant::Text("W 8\" \"Pro\", long-throw");
    p.Altoparlante(2).Parametro(ParSpl) = Variant::Double(87.25);
    p.Altoparlante(2).Parametro(ParPendenza) = Variant::Double(-1.5);
    p.Altoparlante(2).Parametro(ParD) = Variant::Single(166.5f);
    p.Altoparlante(2).Parametro(ParLe) = Variant::Double(0.45);
    p.Altoparlante(1).Polarita = "-";
    p.Altoparlante(2).Polarita = "-"; // not in the file
    p.Altoparlante(1).Geometria(GeoOffsetVerticale) = 12.5f;
    p.Altoparlante(2).Geometria(GeoOffsetVerticale) = 30.0f;
    p.Altoparlante(1).Geometria(GeoOffsetProfondita) = -0.75f;
    p.Altoparlante(2).Geometria(GeoOffsetProfondita) = 1.25f;
    p.Altoparlante(0).Geometria(GeoDistanza) = 200.0f;
    p.Generale(GenFrequenzaRiferimento) = Variant::Integer16(1000);
    p.Generale(GenScalaFine) = Variant::Boolean(true);
    p.Sistema.Valore(SisAngoloOrizzontale) = Variant::Single(-15.5f);
    p.Sistema.Valore(SisAngoloVerticale) = Variant::Integer16(60);
    // The switches are stored as letters, so other variant kinds come back as plain Booleans: -1
    // as true, and the Null below as false.
    p.Sistema.Valore(SisRiflessionePavimento) = Variant::Integer16(-1);
    p.Sistema.Valore(SisUsaImpedenza) = Variant::Null();
    p.Sistema.Valore(SisFiltriAttivi) = Variant::Boolean(false);

    // The notes cover one line, no text at all, and eight lines including empty ones.
    for (const QString& notes : {QString("Box \"A\", first try"), QString(),
                                 QString("one\r\ntwo\r\n\r\nfour\r\nfive\r\nsix, \"seven\"\r\n\r\nnine")}) {
        SCOPED_TRACE(notes.toStdString());
        p.Generale(GenNote) = Variant::Text(notes);
        FileServicesFixture f;
        QTemporaryDir dir;
        const QString path = dir.filePath("Box.qmt");
        ASSERT_TRUE(SalvaQMT(f.services, path, p));
        const QByteArray bytes = ReadFileBytes(path);
        EXPECT_EQ(CountFields(bytes), kQmtFileFields);
        // Notes take five lines of the file, which absorb four line breaks. Further breaks stay
        // inside the fifth text and lengthen the file: the last notes have 7 breaks, so 7 - 4 = 3
        // extra lines.
        EXPECT_EQ(bytes.count("\r\n"), kQmtFileLines + std::max<qsizetype>(0, notes.count("\r\n") - 4));

        Progetto read;
        ASSERT_TRUE(CaricaQMT(f.services, path, read));
        for (int w = 0; w <= 2; ++w)
            for (int pos = 1; pos <= 4; ++pos) {
                // Only the value is compared for every cell, since a cell's kind can change on
                // loading while its number is kept, as with way 2's Z(3) below.
                EXPECT_EQ(read.Via(w).Z(pos).Valore, p.Via(w).Z(pos).Valore) << w << pos;
                EXPECT_EQ(read.Via(w).R(pos).Valore, p.Via(w).R(pos).Valore) << w << pos;
            }
        EXPECT_EQ(read.Via(0).Z(1), p.Via(0).Z(1));
        EXPECT_EQ(read.Via(0).Z(2), p.Via(0).Z(2));
        EXPECT_EQ(read.Via(0).R(1), p.Via(0).R(1));
        EXPECT_EQ(read.Via(0).R(2), p.Via(0).R(2));
        EXPECT_EQ(read.Via(1).R(5), p.Via(1).R(5));
        EXPECT_EQ(read.Via(2).Z(1), p.Via(2).Z(1));
        EXPECT_EQ(read.Via(2).Z(3), (CellaFiltro{CellShort, 1.5e-3f})); // below 0.01: no element
        EXPECT_EQ(read.Via(2).Z(4), p.Via(2).Z(4));
        EXPECT_EQ(read.Via(1).Attiva, RecordTrue);
        EXPECT_EQ(read.Altoparlante(2).Parametro(ParNome), Variant::Text("W 8' 'Pro', long-throw"));
        EXPECT_EQ(read.Altoparlante(2).Parametro(ParSpl), Variant::Double(87.25));
        EXPECT_EQ(read.Altoparlante(2).Parametro(ParPendenza), Variant::Double(-1.5));
        EXPECT_EQ(read.Altoparlante(2).Parametro(ParD), Variant::Double(166.5));
        EXPECT_EQ(read.Altoparlante(2).Parametro(ParLe), Variant::Single(0.45f));
        EXPECT_EQ(read.Altoparlante(1).Parametro(ParFa), Variant::Single(999999));
        EXPECT_EQ(read.Altoparlante(1).Polarita, QString("-"));
        EXPECT_EQ(read.Altoparlante(2).Polarita, QString("+"));
        EXPECT_EQ(read.Altoparlante(1).Geometria(GeoOffsetVerticale), 12.5f);
        EXPECT_EQ(read.Altoparlante(2).Geometria(GeoOffsetVerticale), 30.0f);
        EXPECT_EQ(read.Altoparlante(1).Geometria(GeoOffsetProfondita), -0.75f);
        EXPECT_EQ(read.Altoparlante(2).Geometria(GeoOffsetProfondita), 1.25f);
        EXPECT_EQ(read.Altoparlante(0).Geometria(GeoAngoloVerticale), 60.0f);
        // The listening distance agrees with the path of 200 at 60 degrees: 200 * cos 60° = 100.
        // The tolerance leaves room for single-precision rounding.
        EXPECT_NEAR(read.Sistema.Valore(SisDistanzaAscolto).AsDouble(), 100.0, 1e-4);
        EXPECT_EQ(read.Sistema.Valore(SisDistanzaAscoltoGrafico), Variant::Double(200));
        EXPECT_EQ(read.Generale(GenFrequenzaRiferimento), Variant::Double(1000));
        EXPECT_EQ(read.Sistema.Valore(SisAngoloOrizzontale), Variant::Double(-15.5));
        EXPECT_EQ(read.Sistema.Valore(SisRiflessionePavimento), Variant::Boolean(true));
        EXPECT_EQ(read.Sistema.Valore(SisUsaImpedenza), Variant::Boolean(false));
        EXPECT_EQ(read.Sistema.Valore(SisFiltriAttivi), Variant::Boolean(false));
        EXPECT_EQ(read.Generale(GenScalaFine), Variant::Boolean(true));
        EXPECT_EQ(read.Generale(GenNote), Variant::Text(QString(notes).replace('"', '\'')));

        // A second save and load gives the very same file and record.
        ASSERT_TRUE(SalvaQMT(f.services, path, read));
        Progetto again;
        ASSERT_TRUE(CaricaQMT(f.services, path, again));
        EXPECT_TRUE(again == read);
    }
}

TEST(QmtProjectFile, KindLettersThresholdAndNormalisationOfEveryWay)
{
    Progetto p = NewProjectDefaults();
    p.Altoparlante(2).Parametro(ParNome) = Variant::Text(""); // only two named drivers
    QmtLines lines(p);
    // Tweeter block: Z(1) to Z(4) of 1.5, their letters "l", "x", "", "c"; R(1) 1E-06, R(2) 2.
    for (int line : {1, 3, 5, 7})
        lines[kWay0Filter + line - 1] = "1.5";
    lines[kWay0Filter + 1] = "1E-06";
    lines[kWay0Filter + 3] = "2";
    lines[kWay0Filter + 10] = "\"l\"";
    lines[kWay0Filter + 11] = "\"x\"";
    lines[kWay0Filter + 12] = "\"\"";
    lines[kWay0Filter + 13] = "\"c\"";
    // Woofer block: Z(1) and Z(2) at the threshold, R(1) 4.7 and R(3) 1e-7.
    lines[1] = "1E-06";
    lines[2] = "4.7";
    // The same number as 1E-06 in plain notation; both forms must be read and fall on the same
    // side of the threshold.
    lines[3] = "0.000001";
    lines[6] = "1E-07";
    // Midrange block: R(2) 8.2.
    lines[97 + 3] = "8.2";
    const Progetto read = lines.Load();

    const DatiVia& tweeter = read.Via(0);
    // A known letter decides the kind; an unknown or empty one falls back to the default of its
    // position, which for the tweeter is an inductor at 2 and a capacitor at 3.
    EXPECT_EQ(tweeter.Z(1).Tipo, CellInductor);
    EXPECT_EQ(tweeter.Z(2).Tipo, CellInductor); // default letter of position 2
    EXPECT_EQ(tweeter.Z(3).Tipo, CellCapacitor);
    EXPECT_EQ(tweeter.Z(4).Tipo, CellCapacitor);
    EXPECT_EQ(tweeter.R(1).Tipo, CellShort);
    EXPECT_EQ(tweeter.R(2).Tipo, CellResistor);
    const DatiVia& woofer = read.Via(2);
    // With no element left, what remains depends on the position: Z(1) becomes a short that lets
    // the signal through, Z(2) an open branch that does not load it.
    EXPECT_EQ(woofer.Z(1).Tipo, CellShort);
    EXPECT_EQ(woofer.Z(2).Tipo, CellOpen);
    EXPECT_EQ(woofer.R(1), (CellaFiltro{CellResistor, 4.7f}));
    EXPECT_EQ(woofer.R(3).Tipo, CellShort);
    // Every way is normalised, the unnamed woofer too.
    EXPECT_EQ(read.Generale(GenNumeroVie), Variant::Integer16(2));
    EXPECT_EQ(read.Via(1).R(2), (CellaFiltro{CellResistor, 8.2f}));
    EXPECT_EQ(read.Via(1).Z(2).Tipo, CellShort); // the shunt branch holds the resistor in series
}

TEST(QmtProjectFile, SwitchesPolaritiesAndNumberTexts)
{
    struct Case
    {
        const char* floor;
        const char* response;
        const char* filters;
        const char* polarity0;
        const char* vertical;
        bool floorOn, responseOn, filtersOn;
        const char* polarity;
        double angle;
    };
    // The switches read their letters differently. The floor is on only for a capital S, the
    // response for S or s, and the filters are on unless the letter is N or n, so an empty text
    // leaves them on. Polarity is "+" only for exactly that sign, and quotes around a letter or
    // sign make no difference. An angle may have spaces around it or an exponent, so 1.5E+1 is 15,
    // and an empty text is 0.
    const Case cases[] = {
        {"\"S\"", "\"s\"", "\"\"", "\"+\"", "\" 12.5\"", true, true, true, "+", 12.5},
        {"\"s\"", "\"x\"", "\"n\"", "\"\"", "\"-3\"", false, false, false, "-", -3},
        {"S", "S", "\"N\"", "\"plus\"", "\"\"", true, true, false, "-", 0},
        {"\"N\"", "\"N\"", "\"yes\"", "+", "\"  7 \"", false, false, true, "+", 7},
        {"\"S\"", "\"S\"", "\"N\"", "\"+\"", "\" 1.5E+1\"", true, true, false, "+", 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor + std::string(" ") + c.response + " " + c.filters);
        QmtLines lines(NewProjectDefaults());
        lines[kSistema + 7] = c.floor;
        lines[kSistema + 12] = c.response;
        lines[kSistema + 15] = c.filters;
        lines[kGeometry + 7] = c.polarity0;
        lines[kSistema] = c.vertical;
        const Progetto read = lines.Load();
        EXPECT_EQ(read.Sistema.Valore(SisRiflessionePavimento), Variant::Boolean(c.floorOn));
        EXPECT_EQ(read.Sistema.Valore(SisUsaRisposta), Variant::Boolean(c.responseOn));
        // The response switch is also copied to the drivers, not just kept among the system
        // values.
        EXPECT_EQ(read.Altoparlante(2).RispostaPresente, RecordBoolean(c.responseOn));
        EXPECT_EQ(read.Sistema.Valore(SisFiltriAttivi), Variant::Boolean(c.filtersOn));
        EXPECT_EQ(read.Altoparlante(0).Polarita, QString(c.polarity));
        EXPECT_EQ(read.Sistema.Valore(SisAngoloVerticale), Variant::Double(c.angle));
    }

    // A number text holds its number alone: a word, a number cut at a comma ("." is the only
    // separator) or followed by more is refused, naming its line.
    for (const char* text : {"\"abc\"", "\" 1,5\"", "\" 12 cm\"", "\" 3\"x"}) {
        SCOPED_TRACE(text);
        // A fresh copy for each text, so that the refusal can only come from this one line.
        QmtLines damaged(NewProjectDefaults());
        damaged[kSistema] = text;
        EXPECT_EQ(damaged.RefusedLine(), kSistema);
    }

    // No Re: the way is inactive and its filter not solved. Whatever single item stands in a pad or
    // in the tenth number of a filter block is ignored.
    QmtLines lines(NewProjectDefaults());
    // The first line of a driver block is its Re, here the midrange's.
    lines[kDriverVia1] = "0";
    lines[kWay0Filter + 9] = "\"none\"";
    lines[kWay0Filter + 14] = "x";
    lines[kDriverVia0 + 7] = "\"\"";
    lines[kSistema + 1] = "#TRUE#";
    const Progetto read = lines.Load();
    EXPECT_EQ(read.Via(1).Attiva, RecordFalse);
    EXPECT_EQ(read.Via(1).FiltroUsato, RecordFalse);
    // The odd items placed in the tweeter's blocks must not cost it its active state.
    EXPECT_EQ(read.Via(0).Attiva, RecordTrue);
    // Empty lines may follow the last line; anything else there is refused, naming its line.
    lines[188] += "\r\n \r\n";
    EXPECT_EQ(lines.RefusedLine(), 0);
    lines[188] += "\"extra\",5";
    EXPECT_EQ(lines.RefusedLine(), 190);
}

TEST(QmtProjectFile, NotesComeBackAsTheyWent)
{
    // Files whose notes gained line breaks on earlier saves read back without them.
    QmtLines lines(NewProjectDefaults());
    // The five note lines are 179 to 183, that is kSistema + 25 to kSistema + 29.
    lines[kSistema + 25] = "\"one line\"";
    lines[kSistema + 29] = "\"\r\n\"";
    // The fifth line holds nothing but a break, and it disappears together with the empty lines
    // before it.
    EXPECT_EQ(lines.Load().Generale(GenNote), Variant::Text("one line"));
    lines[kSistema + 27] = "\"third\"";
    EXPECT_EQ(lines.Load().Generale(GenNote), Variant::Text("one line\r\n\r\nthird"));
}

} // namespace
