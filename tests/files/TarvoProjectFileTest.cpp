#include "FileFakes.h"
#include "support/FileBytes.h"
#include "NewProjectDefaults.h"

#include "files/TarvoProjectFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(TarvoProjectFile, GoldenFileOfTheNewProjectDefaults)
{
    FileServicesFixture f;
    QTemporaryDir dir;
    const QString path = dir.filePath("New.tarvo");
    const Progetto defaults = NewProjectDefaults();
    const CurveAltoparlantiStore curves = NewProjectCurves();
    ASSERT_TRUE(SalvaTARVO(f.services, path, defaults, curves));
    const QByteArray made = ReadFileBytes(path);
    EXPECT_EQ(made.count("\r\n"), kRigheFileTarvo);
    EXPECT_EQ(made.count('\n'), kRigheFileTarvo);
    EXPECT_TRUE(made.startsWith("\"2.0\"\r\n0\r\n\"New project\"\r\n\"14/12/2026\"\r\n\"\"\r\n3\r\n"));
    EXPECT_EQ(made, GoldenBytes("new-project.tarvo", made));
    EXPECT_EQ(f.stato.RoutineCorrente, QString("SalvaTARVO"));
    EXPECT_EQ(f.stato.FileCorrente, path);

    Progetto read;
    CurveAltoparlantiStore readCurves;
    ASSERT_TRUE(CaricaTARVO(f.services, FixturePath("new-project.tarvo"), read, readCurves));
    EXPECT_TRUE(read == defaults);
    EXPECT_TRUE(readCurves == curves);
    EXPECT_EQ(f.stato.RoutineCorrente, QString("CaricaTARVO"));
    EXPECT_FALSE(f.puntatore.waiting);
    EXPECT_TRUE(f.messaggi.messages.isEmpty());
}

TEST(TarvoProjectFile, RoundTripKeepsEveryValueKindApart)
{
    Progetto p = NewProjectDefaults();
    p.Aperto = Vero;
    p.Generale(GenNote) = Variante::Text("first line\r\nsecond, with a comma\r\n\r\nlast");
    p.Generale(GenTitolo) = Variante::Text("The \"Big\" box"); // no escape exists: an apostrophe instead
    p.Generale(GenData) = Variante::Date(QDateTime(QDate(2026, 12, 14), QTime(0, 0)));
    p.Generale(7) = Variante::Date(QDateTime(QDate(1999, 1, 2), QTime(23, 59, 58)));
    p.Generale(8) = Variante::Null();
    p.Generale(9) = Variante::Text("");
    p.Generale(GenScalaFine) = Variante::Boolean(true);
    p.Sistema.Valore(20) = Variante::Boolean(false);
    p.Sistema.Valore(21) = Variante::Double(-1.0 / 3.0);
    p.Sistema.Valore(22) = Variante::Integer32(-2000000000);
    p.Via(1).Parametro(ViaAllineamento) = Variante::Text("apc");
    p.Via(2).Z(1) = {CellaInduttore, 2.7279999f};
    p.Via(2).Za(7) = {CellaResistore, 4.0f}; // not in the file: stays as the reader's record has it
    p.Via(0).R(7) = {CellaResistore, -1.5e-12f};
    p.Altoparlante(1).Polarita = "-";
    p.Altoparlante(2).Parametro(ParQts) = Variante::Single(0.1f);
    p.Altoparlante(2).Geometria(GeoAngoloVerticale) = -12.345678f;
    p.Altoparlante(2).NomeFile = "not stored";
    CurveAltoparlantiStore curves = NewProjectCurves();
    curves(0).Valore(0)(3) = -std::nanf("");
    curves(1).Valore(2)(500) = INFINITY;
    curves(2).Valore(3)(0) = 3.4028235e38f;
    curves(3).Valore(0)(0) = 77.0f; // the fourth element is not stored

    FileServicesFixture f;
    QTemporaryDir dir;
    const QString path = dir.filePath("Kinds.tarvo");
    ASSERT_TRUE(SalvaTARVO(f.services, path, p, curves));
    Progetto read;
    CurveAltoparlantiStore readCurves;
    ASSERT_TRUE(CaricaTARVO(f.services, path, read, readCurves));

    Progetto expected = p;
    expected.Generale(GenTitolo) = Variante::Text("The 'Big' box");
    expected.Via(2).Za(7) = {};
    expected.Altoparlante(2).Parametro(ParQts) = Variante::Double(0.1); // a single comes back as its digits
    expected.Altoparlante(2).NomeFile.clear();
    for (int k = 0; k <= 50; ++k)
        EXPECT_EQ(read.Generale(k), expected.Generale(k)) << k;
    EXPECT_TRUE(read == expected);
    EXPECT_TRUE(std::isnan(readCurves(0).Valore(0)(3)));
    curves(0).Valore(0)(3) = readCurves(0).Valore(0)(3) = 0;
    curves(3) = {};
    EXPECT_TRUE(readCurves == curves);
}

TEST(TarvoProjectFile, VersionLineAndFlags)
{
    QTemporaryDir dir;
    const QByteArray good = [] {
        FileServicesFixture f;
        QTemporaryDir d;
        SalvaTARVO(f.services, d.filePath("x.tarvo"), NewProjectDefaults(), NewProjectCurves());
        return ReadFileBytes(d.filePath("x.tarvo"));
    }();
    ASSERT_TRUE(good.startsWith("\"2.0\"\r\n0\r\n"));
    const QByteArray rest = good.mid(good.indexOf("\r\n") + 2);

    struct Case { const char* first; bool accepted; };
    for (const Case c : {Case{"\"2.0\"", true}, Case{"2", true}, Case{"1.5", true}, Case{"\"abc\"", true},
                         Case{"\"2,5\"", true}, Case{"\"2.01\"", false}, Case{"3", false}}) {
        SCOPED_TRACE(c.first);
        FileServicesFixture f;
        const QString path = dir.filePath("v.tarvo");
        ASSERT_TRUE(WriteFileBytes(path, QByteArray(c.first) + "\r\n" + rest));
        Progetto read;
        read.Generale(GenTitolo) = Variante::Text("open project");
        CurveAltoparlantiStore curves;
        EXPECT_EQ(CaricaTARVO(f.services, path, read, curves), c.accepted);
        EXPECT_EQ(f.stato.DialogCancelled, !c.accepted);
        if (c.accepted) {
            EXPECT_TRUE(read == NewProjectDefaults());
        } else {
            EXPECT_EQ(read.Generale(GenTitolo), Variante::Text("open project"));
            ASSERT_EQ(f.messaggi.messages, QStringList{"LS138"});
            EXPECT_EQ(f.messaggi.icons[0], MessageBoxService::Icon::Critical);
        }
        EXPECT_FALSE(f.puntatore.waiting);
    }

    // A flag of 1 is not -1: false. Lines after the last are not read.
    FileServicesFixture f;
    const QString path = dir.filePath("flags.tarvo");
    QByteArray flags = good;
    flags.replace(7, 1, "1");
    ASSERT_TRUE(WriteFileBytes(path, flags + "garbage,\"\r\n"));
    Progetto read;
    read.Aperto = Vero;
    CurveAltoparlantiStore curves;
    ASSERT_TRUE(CaricaTARVO(f.services, path, read, curves));
    EXPECT_EQ(read.Aperto, Falso);
    flags.replace(7, 1, "-1");
    ASSERT_TRUE(WriteFileBytes(path, flags));
    ASSERT_TRUE(CaricaTARVO(f.services, path, read, curves));
    EXPECT_EQ(read.Aperto, Vero);
}

TEST(TarvoProjectFile, AFailedSaveLeavesThePreviousFile)
{
    FileServicesFixture f;
    QTemporaryDir dir;
    const QString missingFolder = dir.filePath("missing/Box.tarvo");
    EXPECT_FALSE(SalvaTARVO(f.services, missingFolder, NewProjectDefaults(), NewProjectCurves()));
    ASSERT_EQ(f.messaggi.messages.size(), 1);
    EXPECT_TRUE(f.messaggi.messages[0].endsWith("File: " + missingFolder));
    EXPECT_FALSE(f.puntatore.waiting);
}

} // namespace
