#include "FileFakes.h"
#include "support/FileBytes.h"
#include "NewProjectDefaults.h"

#include "files/QmtProjectFile.h"
#include "base/WrittenForm.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// First lines of the blocks, counted from 1.
constexpr int kFiltroVia0 = 49;
constexpr int kDriverVia0 = 69;
constexpr int kDriverVia1 = 117;
constexpr int kGeometria = 145;
constexpr int kSistema = 154;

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
    explicit QmtLines(const Progetto& p)
    {
        FileServicesFixture f;
        EXPECT_TRUE(SalvaQMT(f.services, dir_.filePath("source.qmt"), p));
        lines_ = QString::fromLatin1(ReadFileBytes(dir_.filePath("source.qmt"))).split("\r\n");
        lines_.removeLast();
    }
    QString& operator[](int line) { return lines_[line - 1]; }
    QByteArray Bytes() const { return (lines_.join("\r\n") + "\r\n").toLatin1(); }
    // Reads the lines into a blank record.
    Progetto Load()
    {
        QFile file(dir_.filePath("changed.qmt"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Bytes());
        file.close();
        Progetto p;
        FileServicesFixture f;
        EXPECT_TRUE(CaricaQMT(f.services, file.fileName(), p)) << f.messaggi.messages.join("|").toStdString();
        return p;
    }

private:
    QTemporaryDir dir_;
    QStringList lines_;
};

// The record a blank one becomes when the new-project defaults are read back from a QMT file.
Progetto DefaultsAsReadBack()
{
    const Progetto defaults = NewProjectDefaults();
    Progetto p;
    p.Generale(GenNumeroVie) = Variante::Integer16(3);
    p.Generale(GenFrequenzaRiferimento) = Variante::Double(0);
    p.Generale(GenScalaFine) = Variante::Boolean(false);
    p.Generale(GenNote) = Variante::Text("");
    ValoriVarianti& sis = p.Sistema.Valore;
    sis(SisAltezzaTweeter) = Variante::Double(110);
    sis(SisAltezzaAscolto) = Variante::Double(110);
    sis(SisDistanzaAscolto) = Variante::Double(100);
    sis(SisVolumeAmbiente) = Variante::Double(50);
    sis(SisAssorbimentoAmbiente) = Variante::Double(0.7);
    sis(SisAssorbimentoPavimento) = Variante::Double(0.3);
    sis(SisRiflessionePavimento) = Variante::Boolean(false);
    sis(SisUsaRisposta) = Variante::Boolean(true);
    sis(SisUsaImpedenza) = Variante::Boolean(true);
    sis(SisAngoloVerticale) = Variante::Double(0);
    sis(SisAngoloOrizzontale) = Variante::Double(0);
    sis(SisDistanzaAscoltoGrafico) = Variante::Double(100);
    sis(SisFiltriAttivi) = Variante::Boolean(true);
    for (int w = 0; w <= 2; ++w) {
        DatiVia& via = p.Via(w);
        via.Attiva = Vero;
        via.FiltroUsato = Vero;
        via.Parametro(ViaTipoFiltro) = Variante::Integer32(2 - w);
        via.R = defaults.Via(w).R; // the cleared ladder comes back as it went
        via.Z = defaults.Via(w).Z;
        via.Za = defaults.Via(w).Za;
        via.Zb = defaults.Via(w).Zb;
        DatiAltoparlante& driver = p.Altoparlante(w);
        driver.RispostaPresente = Vero;
        driver.ImpedenzaPresente = Vero;
        driver.Polarita = "+";
        ValoriVarianti& par = driver.Parametro;
        par(ParTipo) = Variante::Integer16(static_cast<int16_t>(2 - w));
        par(ParNome) = defaults.Altoparlante(w).Parametro(ParNome);
        par(ParRe) = Variante::Single(6);
        par(ParLe) = Variante::Single(0);
        par(ParFs) = Variante::Single(1);
        par(ParQts) = Variante::Single(0.8f);
        par(ParQms) = Variante::Single(5);
        par(ParFa) = Variante::Single(999999);
        par(ParQa) = Variante::Single(1);
        par(ParSpl) = Variante::Double(90);
        par(ParPendenza) = Variante::Double(0);
        par(ParD) = Variante::Double(1);
    }
    p.Altoparlante(0).Geometria(GeoDistanza) = 100.0f;
    return p;
}

TEST(QmtProjectFile, GoldenFileOfTheNewProjectDefaults)
{
    FileServicesFixture f;
    QTemporaryDir dir;
    const QString path = dir.filePath("New.qmt");
    ASSERT_TRUE(SalvaQMT(f.services, path, NewProjectDefaults()));
    EXPECT_TRUE(f.stato.FormatoQMT);
    EXPECT_EQ(f.stato.RoutineCorrente, QString("SalvaQMT"));
    const QByteArray made = ReadFileBytes(path);
    EXPECT_EQ(made.count("\r\n"), kRigheFileQmt);
    EXPECT_EQ(made.count('\n'), kRigheFileQmt);
    EXPECT_EQ(CountFields(made), kCampiFileQmt);
    EXPECT_EQ(made, GoldenBytes("new-project.qmt", made));
    const QStringList lines = QString::fromLatin1(made).split("\r\n");
    for (int block : {1, 49, 97}) {
        EXPECT_EQ(lines[block + 9 - 1], QString("0"));
        for (int line = 8; line <= 16; ++line)
            EXPECT_EQ(lines[block + 20 + line - 2], QString("0"));
    }
    EXPECT_EQ(lines[kDriverVia0 + 17 - 1], QString("\" 90\",\" 0\",\" 1\",\"Tweeter\""));

    FileServicesFixture g;
    Progetto read;
    ASSERT_TRUE(CaricaQMT(g.services, FixturePath("new-project.qmt"), read));
    const Progetto expected = DefaultsAsReadBack();
    for (int k = 0; k <= 50; ++k) {
        EXPECT_EQ(read.Generale(k), expected.Generale(k)) << "Generale " << k;
        EXPECT_EQ(read.Sistema.Valore(k), expected.Sistema.Valore(k)) << "Sistema " << k;
    }
    EXPECT_TRUE(read == expected);
    EXPECT_TRUE(g.stato.FormatoQMT);
    EXPECT_EQ(g.stato.RoutineCorrente, QString("CaricaQMT"));
    EXPECT_FALSE(g.puntatore.waiting);
}

TEST(QmtProjectFile, RoundTripKeepsWhatTheFileCarries)
{
    Progetto p = NewProjectDefaults();
    p.Via(0).Z(1) = {CellaCondensatore, 5.6f};
    p.Via(0).Z(2) = {CellaInduttore, 0.27f};
    p.Via(0).R(1) = {CellaResistore, 2.2f};
    p.Via(0).R(2) = {CellaResistore, 10.0f};
    p.Via(2).Z(1) = {CellaInduttore, 2.7279999f};
    p.Via(2).Z(2) = {CellaCondensatore, 37.89f};
    p.Via(2).Z(3) = {CellaInduttore, 1.5e-3f};
    p.Via(2).Z(4) = {CellaCondensatore, 120.6f};
    p.Via(1).R(5) = {CellaResistore, 1.333f};
    p.Via(1).Attiva = Falso; // a driver with an Re makes the way active again
    p.Altoparlante(2).Parametro(ParNome) = Variante::Text("W 8\" \"Pro\", long-throw");
    p.Altoparlante(2).Parametro(ParSpl) = Variante::Double(87.25);
    p.Altoparlante(2).Parametro(ParPendenza) = Variante::Double(-1.5);
    p.Altoparlante(2).Parametro(ParD) = Variante::Single(166.5f);
    p.Altoparlante(2).Parametro(ParLe) = Variante::Double(0.45);
    p.Altoparlante(1).Polarita = "-";
    p.Altoparlante(2).Polarita = "-"; // not in the file
    p.Altoparlante(1).Geometria(GeoOffsetVerticale) = 12.5f;
    p.Altoparlante(2).Geometria(GeoOffsetVerticale) = 30.0f;
    p.Altoparlante(1).Geometria(GeoOffsetProfondita) = -0.75f;
    p.Altoparlante(2).Geometria(GeoOffsetProfondita) = 1.25f;
    p.Altoparlante(0).Geometria(GeoDistanza) = 200.0f;
    p.Generale(GenFrequenzaRiferimento) = Variante::Integer16(1000);
    p.Generale(GenScalaFine) = Variante::Boolean(true);
    p.Sistema.Valore(SisAngoloOrizzontale) = Variante::Single(-15.5f);
    p.Sistema.Valore(SisAngoloVerticale) = Variante::Integer16(60);
    p.Sistema.Valore(SisRiflessionePavimento) = Variante::Integer16(-1);
    p.Sistema.Valore(SisUsaImpedenza) = Variante::Null();
    p.Sistema.Valore(SisFiltriAttivi) = Variante::Boolean(false);

    for (const QString& notes : {QString("Box \"A\", first try"), QString(),
                                QString("one\r\ntwo\r\n\r\nfour\r\nfive\r\nsix, \"seven\"\r\n\r\nnine")}) {
        SCOPED_TRACE(notes.toStdString());
        p.Generale(GenNote) = Variante::Text(notes);
        FileServicesFixture f;
        QTemporaryDir dir;
        const QString path = dir.filePath("Box.qmt");
        ASSERT_TRUE(SalvaQMT(f.services, path, p));
        const QByteArray bytes = ReadFileBytes(path);
        EXPECT_EQ(CountFields(bytes), kCampiFileQmt);
        EXPECT_EQ(bytes.count("\r\n"), kRigheFileQmt + std::max<qsizetype>(0, notes.count("\r\n") - 4));

        Progetto read;
        ASSERT_TRUE(CaricaQMT(f.services, path, read));
        for (int w = 0; w <= 2; ++w)
            for (int pos = 1; pos <= 4; ++pos) {
                EXPECT_EQ(read.Via(w).Z(pos).Valore, p.Via(w).Z(pos).Valore) << w << pos;
                EXPECT_EQ(read.Via(w).R(pos).Valore, p.Via(w).R(pos).Valore) << w << pos;
            }
        EXPECT_EQ(read.Via(0).Z(1), p.Via(0).Z(1));
        EXPECT_EQ(read.Via(0).Z(2), p.Via(0).Z(2));
        EXPECT_EQ(read.Via(0).R(1), p.Via(0).R(1));
        EXPECT_EQ(read.Via(0).R(2), p.Via(0).R(2));
        EXPECT_EQ(read.Via(1).R(5), p.Via(1).R(5));
        EXPECT_EQ(read.Via(2).Z(1), p.Via(2).Z(1));
        EXPECT_EQ(read.Via(2).Z(3), (CellaFiltro{CellaCorto, 1.5e-3f})); // below 0.01: no element
        EXPECT_EQ(read.Via(2).Z(4), p.Via(2).Z(4));
        EXPECT_EQ(read.Via(1).Attiva, Vero);
        EXPECT_EQ(read.Altoparlante(2).Parametro(ParNome), Variante::Text("W 8' 'Pro', long-throw"));
        EXPECT_EQ(read.Altoparlante(2).Parametro(ParSpl), Variante::Double(87.25));
        EXPECT_EQ(read.Altoparlante(2).Parametro(ParPendenza), Variante::Double(-1.5));
        EXPECT_EQ(read.Altoparlante(2).Parametro(ParD), Variante::Double(166.5));
        EXPECT_EQ(read.Altoparlante(2).Parametro(ParLe), Variante::Single(0.45f));
        EXPECT_EQ(read.Altoparlante(1).Parametro(ParFa), Variante::Single(999999));
        EXPECT_EQ(read.Altoparlante(1).Polarita, QString("-"));
        EXPECT_EQ(read.Altoparlante(2).Polarita, QString("+"));
        EXPECT_EQ(read.Altoparlante(1).Geometria(GeoOffsetVerticale), 12.5f);
        EXPECT_EQ(read.Altoparlante(2).Geometria(GeoOffsetVerticale), 30.0f);
        EXPECT_EQ(read.Altoparlante(1).Geometria(GeoOffsetProfondita), -0.75f);
        EXPECT_EQ(read.Altoparlante(2).Geometria(GeoOffsetProfondita), 1.25f);
        EXPECT_EQ(read.Altoparlante(0).Geometria(GeoAngoloVerticale), 60.0f);
        EXPECT_NEAR(read.Sistema.Valore(SisDistanzaAscolto).AsDouble(), 100.0, 1e-4);
        EXPECT_EQ(read.Sistema.Valore(SisDistanzaAscoltoGrafico), Variante::Double(200));
        EXPECT_EQ(read.Generale(GenFrequenzaRiferimento), Variante::Double(1000));
        EXPECT_EQ(read.Sistema.Valore(SisAngoloOrizzontale), Variante::Double(-15.5));
        EXPECT_EQ(read.Sistema.Valore(SisRiflessionePavimento), Variante::Boolean(true));
        EXPECT_EQ(read.Sistema.Valore(SisUsaImpedenza), Variante::Boolean(false));
        EXPECT_EQ(read.Sistema.Valore(SisFiltriAttivi), Variante::Boolean(false));
        EXPECT_EQ(read.Generale(GenScalaFine), Variante::Boolean(true));
        EXPECT_EQ(read.Generale(GenNote), Variante::Text(QString(notes).replace('"', '\'')));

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
    p.Altoparlante(2).Parametro(ParNome) = Variante::Text(""); // only two named drivers
    QmtLines lines(p);
    // Tweeter block: Z(1) to Z(4) of 1.5, their letters "l", "x", "", "c"; R(1) 1E-06, R(2) 2.
    for (int line : {1, 3, 5, 7})
        lines[kFiltroVia0 + line - 1] = "1.5";
    lines[kFiltroVia0 + 1] = "1E-06";
    lines[kFiltroVia0 + 3] = "2";
    lines[kFiltroVia0 + 10] = "\"l\"";
    lines[kFiltroVia0 + 11] = "\"x\"";
    lines[kFiltroVia0 + 12] = "\"\"";
    lines[kFiltroVia0 + 13] = "\"c\"";
    // Woofer block: Z(1) and Z(2) at the threshold, R(1) 4.7 and R(3) 1e-7.
    lines[1] = "1E-06";
    lines[2] = "4.7";
    lines[3] = "0.000001";
    lines[6] = "1E-07";
    // Midrange block: R(2) 8.2.
    lines[97 + 3] = "8.2";
    const Progetto read = lines.Load();

    const DatiVia& tweeter = read.Via(0);
    EXPECT_EQ(tweeter.Z(1).Tipo, CellaInduttore);
    EXPECT_EQ(tweeter.Z(2).Tipo, CellaInduttore); // default letter of position 2
    EXPECT_EQ(tweeter.Z(3).Tipo, CellaCondensatore);
    EXPECT_EQ(tweeter.Z(4).Tipo, CellaCondensatore);
    EXPECT_EQ(tweeter.R(1).Tipo, CellaCorto);
    EXPECT_EQ(tweeter.R(2).Tipo, CellaResistore);
    const DatiVia& woofer = read.Via(2);
    EXPECT_EQ(woofer.Z(1).Tipo, CellaCorto);
    EXPECT_EQ(woofer.Z(2).Tipo, CellaAperta);
    EXPECT_EQ(woofer.R(1), (CellaFiltro{CellaResistore, 4.7f}));
    EXPECT_EQ(woofer.R(3).Tipo, CellaCorto);
    // Every way is normalised, the unnamed woofer too.
    EXPECT_EQ(read.Generale(GenNumeroVie), Variante::Integer16(2));
    EXPECT_EQ(read.Via(1).R(2), (CellaFiltro{CellaResistore, 8.2f}));
    EXPECT_EQ(read.Via(1).Z(2).Tipo, CellaCorto); // the shunt branch holds the resistor in series
}

TEST(QmtProjectFile, SwitchesPolaritiesAndNumberTexts)
{
    struct Case {
        const char* floor; const char* response; const char* filters; const char* polarity0; const char* vertical;
        bool floorOn, responseOn, filtersOn; const char* polarity; double angle;
    };
    const Case cases[] = {
        {"\"S\"", "\"s\"", "\"\"", "\"+\"", "\" 12.5\"", true, true, true, "+", 12.5},
        {"\"s\"", "\"x\"", "\"n\"", "\"\"", "\"-3\"", false, false, false, "-", -3},
        {"S", "S", "\"N\"", "\"plus\"", "\"\"", true, true, false, "-", 0},
        {"\"N\"", "\"N\"", "\"yes\"", "+", "\"abc\"", false, false, true, "+", 0},
        {"\"S\"", "\"S\"", "\"N\"", "\"+\"", "\" 1,5\"", true, true, false, "+", 1}, // "." is the only separator
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor + std::string(" ") + c.response + " " + c.filters);
        QmtLines lines(NewProjectDefaults());
        lines[kSistema + 7] = c.floor;
        lines[kSistema + 12] = c.response;
        lines[kSistema + 15] = c.filters;
        lines[kGeometria + 7] = c.polarity0;
        lines[kSistema] = c.vertical;
        const Progetto read = lines.Load();
        EXPECT_EQ(read.Sistema.Valore(SisRiflessionePavimento), Variante::Boolean(c.floorOn));
        EXPECT_EQ(read.Sistema.Valore(SisUsaRisposta), Variante::Boolean(c.responseOn));
        EXPECT_EQ(read.Altoparlante(2).RispostaPresente, Booleano(c.responseOn));
        EXPECT_EQ(read.Sistema.Valore(SisFiltriAttivi), Variante::Boolean(c.filtersOn));
        EXPECT_EQ(read.Altoparlante(0).Polarita, QString(c.polarity));
        EXPECT_EQ(read.Sistema.Valore(SisAngoloVerticale), Variante::Double(c.angle));
    }

    // No Re: the way is inactive and its filter not solved. Fields after the last are ignored, and
    // so is whatever stands in a pad or in the tenth number of a filter block.
    QmtLines lines(NewProjectDefaults());
    lines[kDriverVia1] = "0";
    lines[kFiltroVia0 + 9] = "\"none\"";
    lines[kFiltroVia0 + 14] = "x";
    lines[kDriverVia0 + 7] = "\"\"";
    lines[kSistema + 1] = "#TRUE#";
    lines[188] += ",\"extra\",5\r\ngarbage";
    const Progetto read = lines.Load();
    EXPECT_EQ(read.Via(1).Attiva, Falso);
    EXPECT_EQ(read.Via(1).FiltroUsato, Falso);
    EXPECT_EQ(read.Via(0).Attiva, Vero);
}

TEST(QmtProjectFile, NotesComeBackAsTheyWent)
{
    // Files whose notes gained line breaks on earlier saves read back without them.
    QmtLines lines(NewProjectDefaults());
    lines[kSistema + 25] = "\"one line\"";
    lines[kSistema + 29] = "\"\r\n\"";
    EXPECT_EQ(lines.Load().Generale(GenNote), Variante::Text("one line"));
    lines[kSistema + 27] = "\"third\"";
    EXPECT_EQ(lines.Load().Generale(GenNote), Variante::Text("one line\r\n\r\nthird"));
}

} // namespace
