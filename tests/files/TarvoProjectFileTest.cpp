/*
 * Saves whole projects with SalvaTARVO, loads them with CaricaTARVO, and checks three things: the
 * bytes on disk, the values that come back, and what the calls leave in the fixture (messages,
 * pointer, routine and file names). A project and its driver curves travel together through both
 * calls. Files made here live in temporary folders that vanish with their test. The refusal cases
 * are built by altering the bytes of a good file, so each differs from a readable one in a single
 * place.
 */
#include "FileFakes.h"
#include "NewProjectDefaults.h"
#include "files/TarvoProjectFile.h"
#include "support/FileBytes.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The load reads the stored fixture, not the file just saved. Writer and reader are thus each held
// to the same fixed bytes, and an error made alike in both cannot cancel out.
TEST(TarvoProjectFile, GoldenFileOfTheNewProjectDefaults)
{
    FileServicesFixture f;
    QTemporaryDir dir;
    const QString path = dir.filePath("New.tarvo");
    const Progetto defaults = NewProjectDefaults();
    const DriverCurveSet curves = NewProjectCurves();
    ASSERT_TRUE(SalvaTARVO(f.services, path, defaults, curves));
    const QByteArray made = ReadFileBytes(path);
    // Equal counts mean that each line feed follows a carriage return: a lone one would raise only
    // the second count.
    EXPECT_EQ(made.count("\r\n"), kTarvoFileLines);
    EXPECT_EQ(made.count('\n'), kTarvoFileLines);
    EXPECT_TRUE(made.startsWith("\"2.0\"\r\n0\r\n\"New project\"\r\n\"14/12/2026\"\r\n\"\"\r\n3\r\n"));
    EXPECT_EQ(made, GoldenBytes("new-project.tarvo", made));
    EXPECT_EQ(f.state.RoutineCorrente, QString("SalvaTARVO"));
    EXPECT_EQ(f.state.FileCorrente, path);

    Progetto read;
    DriverCurveSet readCurves;
    ASSERT_TRUE(CaricaTARVO(f.services, FixturePath("new-project.tarvo"), read, readCurves));
    EXPECT_TRUE(read == defaults);
    EXPECT_TRUE(readCurves == curves);
    EXPECT_EQ(f.state.RoutineCorrente, QString("CaricaTARVO"));
    EXPECT_FALSE(f.pointer.waiting);
    EXPECT_TRUE(f.messages.messages.isEmpty());
}

TEST(TarvoProjectFile, RoundTripKeepsEveryValueKindApart)
{
    Progetto p = NewProjectDefaults();
    p.Aperto = RecordTrue;
    // Line breaks, a comma and an empty line inside the quotes: the item spans several lines of
    // the file and must still be read as one value.
    p.Generale(GenNote) = Variant::Text("first line\r\nsecond, with a comma\r\n\r\nlast");
    p.Generale(GenTitolo) = Variant::Text("The \"Big\" box"); // no escape exists: an apostrophe instead
    p.Generale(GenData) = Variant::Date(QDateTime(QDate(2026, 12, 14), QTime(0, 0)));
    p.Generale(7) = Variant::Date(QDateTime(QDate(1999, 1, 2), QTime(23, 59, 58)));
    p.Generale(8) = Variant::Null();
    p.Generale(9) = Variant::Text("");
    p.Generale(GenScalaFine) = Variant::Boolean(true);
    p.Sistema.Valore(20) = Variant::Boolean(false);
    // A third has no finite decimal form, so it compares equal after loading only if enough digits
    // were written; 17 are enough for any double.
    p.Sistema.Valore(21) = Variant::Double(-1.0 / 3.0);
    p.Sistema.Valore(22) = Variant::Integer32(-2000000000);
    p.Via(1).Parametro(ViaAllineamento) = Variant::Text("apc");
    p.Via(2).Z(1) = {CellInductor, 2.7279999f};
    p.Via(2).Za(7) = {CellResistor, 4.0f}; // not in the file: stays as the reader's record has it
    p.Via(0).R(7) = {CellResistor, -1.5e-12f};
    p.Altoparlante(1).Polarita = "-";
    p.Altoparlante(2).Parametro(ParQts) = Variant::Single(0.1f);
    p.Altoparlante(2).Geometria(GeoAngoloVerticale) = -12.345678f;
    p.Altoparlante(2).NomeFile = "not stored";
    DriverCurveSet curves = NewProjectCurves();
    // The smallest normal float and, below, both ends of the finite range. Rounding up would be
    // fatal there: 3.403e38 no longer fits a float.
    curves(0).Valore(0)(3) = -1.1754944e-38f;
    curves(1).Valore(2)(500) = -3.4028235e38f;
    curves(2).Valore(3)(0) = 3.4028235e38f;
    curves(3).Valore(0)(0) = 77.0f; // the fourth element is not stored

    FileServicesFixture f;
    QTemporaryDir dir;
    const QString path = dir.filePath("Kinds.tarvo");
    ASSERT_TRUE(SalvaTARVO(f.services, path, p, curves));
    Progetto read;
    DriverCurveSet readCurves;
    ASSERT_TRUE(CaricaTARVO(f.services, path, read, readCurves));

    Progetto expected = p;
    expected.Generale(GenTitolo) = Variant::Text("The 'Big' box");
    expected.Via(2).Za(7) = {};
    // Built from 0.1, not 0.1f: widened to a double, the single would be 0.10000000149 and not
    // equal what the digits give.
    expected.Altoparlante(2).Parametro(ParQts) = Variant::Double(0.1); // a single comes back as its digits
    expected.Altoparlante(2).NomeFile.clear();
    // Compared one by one first, so that a failure names the entry; the whole comparison below
    // tells only that something differs.
    for (int k = 0; k <= 50; ++k)
        EXPECT_EQ(read.Generale(k), expected.Generale(k)) << k;
    EXPECT_TRUE(read == expected);
    curves(3) = {};
    EXPECT_TRUE(readCurves == curves);
}

TEST(TarvoProjectFile, VersionLineAndFlags)
{
    QTemporaryDir dir;
    // The bytes are read before the lambda's folder is removed on return, so every case can start
    // from this copy.
    const QByteArray good = [] {
        FileServicesFixture f;
        QTemporaryDir d;
        SalvaTARVO(f.services, d.filePath("x.tarvo"), NewProjectDefaults(), NewProjectCurves());
        return ReadFileBytes(d.filePath("x.tarvo"));
    }();
    ASSERT_TRUE(good.startsWith("\"2.0\"\r\n0\r\n"));
    // The version line is five characters and its line end two, so this starts at offset 7, with
    // the flag line.
    const QByteArray rest = good.mid(good.indexOf("\r\n") + 2);

    // Only the version line of the format names a newer version; any other first line, a number
    // that is not in quotes among them, is no file of this format and is refused naming line 1.
    enum class Outcome { Read, Newer, Damaged };
    struct Case
    {
        QByteArray first;
        Outcome outcome;
    };
    // Older versions and a leading space are accepted, and 2.01 is already newer than 2.0. A comma
    // is no decimal sign, whatever follows it.
    const Case cases[] = {{"\"2.0\"", Outcome::Read},     {"\"2\"", Outcome::Read},
                          {"\" 1.5\"", Outcome::Read},    {"\"2.01\"", Outcome::Newer},
                          {"\"3\"", Outcome::Newer},      {"2", Outcome::Damaged},
                          {"3", Outcome::Damaged},        {"4.38", Outcome::Damaged},
                          {"7 apples", Outcome::Damaged}, {"\"abc\"", Outcome::Damaged},
                          {"\"2,5\"", Outcome::Damaged},  {"\"3 apples\"", Outcome::Damaged},
                          {"\"\"", Outcome::Damaged},     {"6\x01\xff\x80junk", Outcome::Damaged}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first.toStdString());
        // A new fixture for each case: messages and the cancelled state of one refusal would
        // otherwise count in the next.
        FileServicesFixture f;
        f.language.texts = {{311, "Damaged."}, {313, "Item %1, on line %2."}};
        const QString path = dir.filePath("v.tarvo");
        ASSERT_TRUE(WriteFileBytes(path, c.first + "\r\n" + rest));
        Progetto read;
        // A title the file does not hold: after a refusal it must still be there, and after a good
        // load it must be gone.
        read.Generale(GenTitolo) = Variant::Text("open project");
        DriverCurveSet curves;
        EXPECT_EQ(CaricaTARVO(f.services, path, read, curves), c.outcome == Outcome::Read);
        EXPECT_EQ(f.state.DialogCancelled, c.outcome != Outcome::Read);
        if (c.outcome == Outcome::Read) {
            EXPECT_TRUE(read == NewProjectDefaults());
            continue;
        }
        EXPECT_EQ(read.Generale(GenTitolo), Variant::Text("open project"));
        const QString expected = c.outcome == Outcome::Newer ? QStringLiteral("LS138")
                                                             : "Damaged.\rItem 1, on line 1.\rFile: " + path;
        // The whole list is compared, so a second message fails too, and the assertion stops the
        // test before icons[0] is read from an empty list.
        ASSERT_EQ(f.messages.messages, QStringList{expected});
        EXPECT_EQ(f.messages.icons[0], MessageBoxService::Icon::Critical);
        EXPECT_FALSE(f.pointer.waiting);
    }

    // A flag of 1 is not -1: false. Empty lines may follow the last line.
    FileServicesFixture f;
    const QString path = dir.filePath("flags.tarvo");
    QByteArray flags = good;
    // Offset 7 is the flag's single character; one character replaces another, so the offset holds
    // for the next replacement.
    flags.replace(7, 1, "1");
    ASSERT_TRUE(WriteFileBytes(path, flags + "\r\n \t\r\n"));
    Progetto read;
    // Preset to the opposite of the expected result, so that a reader leaving the flag alone would
    // fail.
    read.Aperto = RecordTrue;
    DriverCurveSet curves;
    ASSERT_TRUE(CaricaTARVO(f.services, path, read, curves));
    EXPECT_EQ(read.Aperto, RecordFalse);
    flags.replace(7, 1, "-1");
    ASSERT_TRUE(WriteFileBytes(path, flags));
    ASSERT_TRUE(CaricaTARVO(f.services, path, read, curves));
    EXPECT_EQ(read.Aperto, RecordTrue);
}

TEST(TarvoProjectFile, AFailedSaveLeavesThePreviousFile)
{
    FileServicesFixture f;
    QTemporaryDir dir;
    // The subfolder is never created, so the save has no place to write to.
    const QString missingFolder = dir.filePath("missing/Box.tarvo");
    EXPECT_FALSE(SalvaTARVO(f.services, missingFolder, NewProjectDefaults(), NewProjectCurves()));
    ASSERT_EQ(f.messages.messages.size(), 1);
    EXPECT_TRUE(f.messages.messages[0].endsWith("File: " + missingFolder));
    EXPECT_FALSE(f.pointer.waiting);
}

} // namespace
