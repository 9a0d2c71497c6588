#include "FileFakes.h"
#include "NewProjectDefaults.h"
#include "engine/FilterSynthesis.h"
#include "files/QmtProjectFile.h"
#include "files/TarvoProjectFile.h"
#include "support/CurveDumpOutput.h"
#include "support/Patience.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// A two-way loudspeaker: tweeter and woofer of the new-project defaults, no midrange, crossed
// over at 3500 Hz by second-order filters.
Progetto TwoWayProject(RecordingErrorReporter& reporter, AppState& state)
{
    state.ProgettoCorrente = NewProjectDefaults();
    Progetto& p = state.ProgettoCorrente;
    p.Altoparlante(1).Parametro(ParRe) = Variant::Integer16(0);
    p.Via(0).Parametro(ViaTipoFiltro) = Variant::Integer16(FilterHighPass);
    p.Via(2).Parametro(ViaTipoFiltro) = Variant::Integer16(FilterLowPass);
    p.Via(2).Parametro(ViaFtPB) = Variant::Integer16(3500);
    p.Generale(GenNumeroVie) = Variant::Integer16(2);
    ProgettaFiltro(state, reporter, 0);
    ProgettaFiltro(state, reporter, 2);
    return p;
}

QStringList RunCurveDump(const QString& project)
{
    return QString::fromLatin1(CurveDumpOutput(project)).split('\n', Qt::SkipEmptyParts);
}

TEST(CurveDump, PrintsEveryGridPointOfATwoWayProjectInBothFormats)
{
    FileServicesFixture f;
    RecordingErrorReporter reporter(f.state);
    const Progetto project = TwoWayProject(reporter, f.state);
    ASSERT_TRUE(reporter.errors.empty());

    QTemporaryDir dir;
    const QString qmt = dir.filePath("two-way.qmt");
    const QString tarvo = dir.filePath("two-way.tarvo");
    ASSERT_TRUE(SalvaQMT(f.services, qmt, project));
    ASSERT_TRUE(SalvaTARVO(f.services, tarvo, project, NewProjectCurves()));

    const QStringList fromQmt = RunCurveDump(qmt);
    ASSERT_EQ(fromQmt.size(), 1 + 501); // header and one row per grid point
    EXPECT_TRUE(fromQmt.front().startsWith("frequency,"));
    EXPECT_TRUE(fromQmt.front().contains("\"response 12 "));  // total level
    EXPECT_TRUE(fromQmt.front().contains("\"impedance 14 ")); // total impedance
    EXPECT_TRUE(fromQmt[1].startsWith("2,"));
    EXPECT_TRUE(fromQmt.back().startsWith("200000,"));
    const int columns = static_cast<int>(fromQmt.front().count(',')) + 1;
    for (const QString& row : fromQmt.mid(1))
        ASSERT_EQ(row.count(',') + 1, columns) << row.toStdString();

    // The same project from the complete format gives the same curves.
    EXPECT_EQ(RunCurveDump(tarvo), fromQmt);
}

// A named pipe with no writer would hold the reading for ever: refused at once.
TEST(CurveDump, RefusesANamedPipe)
{
    QTemporaryDir dir;
    const QString pipe = dir.filePath("project.tarvo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QProcess dump;
    dump.start(QStringLiteral(TARVO_BINARY_DIR "/bin/curvedump"), {pipe});
    const bool finished = dump.waitForFinished(kPatienceMs);
    if (!finished)
        dump.kill();
    EXPECT_TRUE(finished);
    EXPECT_EQ(dump.exitCode(), 1);
}

// The values of damaged files that once reached a failed computation: a series inductor whose
// impedance the ladder's sums carry past the singles is refused naming its line; a room volume or
// absorption that is 0 once read in single precision is repaired, and the room field computed.
TEST(CurveDump, DamagedValuesAreRefusedNamingTheirLineOrComputedWithoutASoftwareError)
{
    FileServicesFixture f;
    QTemporaryDir dir;
    const QString written = dir.filePath("written.tarvo");
    ASSERT_TRUE(SalvaTARVO(f.services, written, NewProjectDefaults(), NewProjectCurves()));
    QFile file(written);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    struct Damaged
    {
        const char* name;
        int line; // counted from 1
        QByteArray text;
        bool refused;
    };
    const int wooferFirstCell = 105 + 2 * 103 + 53 + 3; // the value of way 2's Z(1), made an inductor
    const Damaged cases[] = {
        {"inductor 4e35", wooferFirstCell, "4E+35", true},
        {"inductor 3.4e38", wooferFirstCell, "3.4E+38", true},
        {"room volume 1e-320", 54 + SisVolumeAmbiente, "1E-320", false},
        {"room absorption 1e-320", 54 + SisAssorbimentoAmbiente, "1E-320", false},
    };
    for (const Damaged& c : cases) {
        SCOPED_TRACE(c.name);
        QList<QByteArray> changed = lines;
        changed[wooferFirstCell - 2] = "2\r"; // the cell's kind: an inductor
        changed[c.line - 1] = c.text + '\r';
        const QString path = dir.filePath("damaged.tarvo");
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(changed.join('\n'));
        out.close();
        QProcess dump;
        dump.start(QStringLiteral(TARVO_BINARY_DIR "/bin/curvedump"), {path});
        ASSERT_TRUE(dump.waitForFinished(kPatienceMs));
        const QString errors = QString::fromLatin1(dump.readAllStandardError());
        EXPECT_FALSE(errors.contains("Software Error")) << errors.toStdString();
        EXPECT_EQ(dump.exitCode() != 0, c.refused) << errors.toStdString();
        if (c.refused) {
            EXPECT_TRUE(errors.contains(QStringLiteral("line %1").arg(c.line))) << errors.toStdString();
        } else {
            EXPECT_TRUE(QString::fromLatin1(dump.readAllStandardOutput()).contains("\"response 16 "));
        }
    }
}

} // namespace
