#include "FileFakes.h"
#include "NewProjectDefaults.h"
#include "files/ProjectItems.h"
#include "files/QmtProjectFile.h"
#include "files/TarvoProjectFile.h"
#include "support/FileBytes.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Replaces line `line` (from 1) of a file.
QByteArray WithLine(const QByteArray& bytes, int line, const QByteArray& text)
{
    QList<QByteArray> lines = bytes.split('\n');
    lines[line - 1] = text + '\r';
    return lines.join('\n');
}

struct Damage
{
    const char* name;
    std::function<QByteArray(const QByteArray& good)> make;
    qint64 sparseSize = 0; // a file of this many zero bytes instead
};

std::vector<Damage> Damages(int numberLine)
{
    QByteArray binary(4096, '\0');
    QRandomGenerator random(7);
    for (char& b : binary)
        b = static_cast<char>(random.bounded(256));
    return {
        {"empty file", [](const QByteArray&) { return QByteArray(); }},
        {"cut in the middle", [](const QByteArray& good) { return good.left(good.size() / 2); }},
        {"cut at a line end",
         [](const QByteArray& good) { return good.left(good.lastIndexOf("\r\n", good.size() - 3) + 2); }},
        {"letter where a number stands", [=](const QByteArray& good) { return WithLine(good, numberLine, "x"); }},
        {"quote never closed", [=](const QByteArray& good) { return WithLine(good, numberLine, "\"open"); }},
        {"binary file", [=](const QByteArray&) { return binary; }},
        {"10 MB of commas", [](const QByteArray&) { return QByteArray(10 * 1024 * 1024, ','); }},
        {"too large", nullptr, kMaxProjectSize + 1},
    };
}

// Writes each damaged file and hands it to `load`, which must refuse it with a message naming
// the file and leave everything as it was.
void ExpectEveryDamageRefused(const QByteArray& good, int numberLine,
                              const std::function<bool(FileServicesFixture&, const QString&)>& load)
{
    QTemporaryDir dir;
    for (const Damage& damage : Damages(numberLine)) {
        SCOPED_TRACE(damage.name);
        const QString path = dir.filePath(QString(damage.name).replace(' ', '-'));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        if (damage.sparseSize > 0)
            file.resize(damage.sparseSize);
        else
            file.write(damage.make(good));
        file.close();

        FileServicesFixture f;
        EXPECT_FALSE(load(f, path));
        EXPECT_TRUE(f.state.DialogCancelled);
        EXPECT_FALSE(f.state.FormatoQMT);
        EXPECT_FALSE(f.pointer.waiting);
        ASSERT_EQ(f.messages.messages.size(), 1);
        EXPECT_TRUE(f.messages.messages[0].startsWith("LS311\r")) << f.messages.messages[0].toStdString();
        EXPECT_TRUE(f.messages.messages[0].endsWith("\rFile: " + path));
        EXPECT_EQ(f.messages.icons[0], MessageBoxService::Icon::Critical);
    }
}

TEST(DamagedProjectFiles, TarvoFilesAreRefusedAndTheRecordKept)
{
    QTemporaryDir dir;
    FileServicesFixture f;
    ASSERT_TRUE(SalvaTARVO(f.services, dir.filePath("good.tarvo"), NewProjectDefaults(), NewProjectCurves()));
    const Progetto before = NewProjectDefaults();
    ExpectEveryDamageRefused(ReadFileBytes(dir.filePath("good.tarvo")), 3000,
                             [&](FileServicesFixture& g, const QString& path) {
                                 Progetto p = before;
                                 DriverCurveSet curves = NewProjectCurves();
                                 const bool read = CaricaTARVO(g.services, path, p, curves);
                                 EXPECT_TRUE(p == before);
                                 EXPECT_TRUE(curves == NewProjectCurves());
                                 return read;
                             });
}

TEST(DamagedProjectFiles, QmtFilesAreRefusedAndTheRecordKept)
{
    QTemporaryDir dir;
    FileServicesFixture f;
    ASSERT_TRUE(SalvaQMT(f.services, dir.filePath("good.qmt"), NewProjectDefaults()));
    const Progetto before = NewProjectDefaults();
    ExpectEveryDamageRefused(ReadFileBytes(dir.filePath("good.qmt")), 70,
                             [&](FileServicesFixture& g, const QString& path) {
                                 Progetto p = before;
                                 const bool read = CaricaQMT(g.services, path, p);
                                 EXPECT_TRUE(p == before);
                                 return read;
                             });
}

TEST(DamagedProjectFiles, AMissingFileIsRefusedWithTheSystemsReason)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("missing.qmt");
    FileServicesFixture f;
    Progetto p = NewProjectDefaults();
    DriverCurveSet curves;
    EXPECT_FALSE(CaricaQMT(f.services, path, p));
    EXPECT_FALSE(CaricaTARVO(f.services, path, p, curves));
    EXPECT_TRUE(f.state.DialogCancelled);
    EXPECT_FALSE(f.state.FormatoQMT);
    ASSERT_EQ(f.messages.messages.size(), 2);
    EXPECT_EQ(f.messages.messages[0], "No such file or directory\rFile: " + path);
    EXPECT_TRUE(p == NewProjectDefaults());
}

} // namespace
