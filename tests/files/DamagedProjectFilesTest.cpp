/*
 * Hands broken input to CaricaTARVO and CaricaQMT and checks that it is refused with a critical
 * message and without touching what the caller passed in. A good file is first written by the
 * matching Salva function, then a table of damages turns its bytes into one bad file after another
 * for a shared checking loop, to which each format supplies its own load callback. Two cases stand
 * outside that loop: a path that does not exist, and a named pipe fed by a second thread, which
 * shows how far the reader reads.
 */
#include "FileFakes.h"
#include "NewProjectDefaults.h"
#include "files/ProjectItems.h"
#include "files/QmtProjectFile.h"
#include "files/TarvoProjectFile.h"
#include "support/FileBytes.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// Replaces line `line` (from 1) of a file.
QByteArray WithLine(const QByteArray& bytes, int line, const QByteArray& text)
{
    // Splitting on LF alone leaves the CR at the end of each piece, so the new text needs its own
    // CR for the line to end in CR LF like its neighbours. The line number must lie within the
    // file, since it indexes the list unchecked.
    QList<QByteArray> lines = bytes.split('\n');
    lines[line - 1] = text + '\r';
    return lines.join('\n');
}

// One way to spoil a good file. Either make builds the bad bytes from the good ones, or sparseSize
// is above zero and make stays null and must not be called.
struct Damage
{
    const char* name;
    std::function<QByteArray(const QByteArray& good)> make;
    qint64 sparseSize = 0; // a file of this many zero bytes instead
};

std::vector<Damage> Damages(int numberLine)
{
    QByteArray binary(4096, '\0');
    // The fixed seed gives the same 4096 bytes on each run, so a failure can be repeated.
    QRandomGenerator random(7);
    for (char& b : binary)
        b = static_cast<char>(random.bounded(256));
    // The cut at a line end drops just the last line: for "a\r\nb\r\n", 6 bytes long, the search
    // goes back from index 3, finds the CR LF at 1 and keeps 3 bytes. What remains is well formed
    // but lacks its last item.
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
        // The name carries no project suffix; the callback, not the path, decides which format's
        // reader runs.
        const QString path = dir.filePath(QString(damage.name).replace(' ', '-'));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        if (damage.sparseSize > 0)
            file.resize(damage.sparseSize);
        else
            file.write(damage.make(good));
        // Closing flushes the buffered bytes, so the reader, which opens the path itself, sees the
        // whole file.
        file.close();

        // A fresh fixture for each damage keeps the message count and state flags from carrying
        // over.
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
                                 // Compared inside the callback, because the record and curves
                                 // handed to the reader live only for this one load.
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
    // One message from each of the two loads above.
    ASSERT_EQ(f.messages.messages.size(), 2);
    EXPECT_EQ(f.messages.messages[0], "No such file or directory\rFile: " + path);
    EXPECT_TRUE(p == NewProjectDefaults());
}

// A project file is read no further than its damaged item. Its bytes come through a named pipe:
// the lines before a number's line, then the start of an item of 50 million digits there, the
// writer holding the pipe open until the reader is done. The reader refuses the item naming its
// line and lets the pipe go while most of the item has still to be written (a reader that read on
// to the file's end would wait for the writer, which gives up only after a minute).
TEST(DamagedProjectFiles, AnItemTooLongForItsLineIsRefusedBeforeTheRestOfTheFileIsRead)
{
    const auto oldHandler = std::signal(SIGPIPE, SIG_IGN); // a write the reader no longer takes fails
    struct Case
    {
        const char* fixture;
        int line;
    };
    for (const Case& c : {Case{"decimals-two-way.tarvo", 8}, Case{"decimals-two-way.qmt", 103}}) {
        SCOPED_TRACE(c.fixture);
        QTemporaryDir dir;
        const QString path = dir.filePath(QString::fromLatin1(c.fixture));
        ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        const QList<QByteArray> lines = ReadFileBytes(QStringLiteral(TARVO_SOURCE_DIR "/tests/fixtures/")
                                                      + QString::fromLatin1(c.fixture))
                                            .split('\n');
        const QByteArray head = lines.mid(0, c.line - 1).join('\n') + '\n';
        // Shared by both threads while they run, hence atomic; cutOff is plain because the test
        // reads it only after the join.
        std::atomic<bool> readerDone{false};
        bool cutOff = false;
        std::thread writer([&] {
            // Opening a pipe for writing blocks until the reader opens its end, so this must run
            // in its own thread.
            const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY);
            const QByteArray digits(1 << 20, '7');
            const auto writeAll = [fd](const QByteArray& bytes) {
                // A write to a pipe may take only part of the bytes, so the loop goes on from
                // where the last one stopped.
                for (qsizetype at = 0; at < bytes.size();) {
                    const ssize_t done = ::write(fd, bytes.constData() + at, static_cast<size_t>(bytes.size() - at));
                    if (done <= 0)
                        return false;
                    at += done;
                }
                return true;
            };
            cutOff = !writeAll(head);
            // Fifty blocks of 1,048,576 digits are far more than a pipe buffers: the writer blocks
            // until the reader takes more or closes its end, and closing makes the write fail and
            // sets cutOff.
            for (int megabyte = 0; megabyte < 50 && !cutOff; ++megabyte)
                cutOff = !writeAll(digits);
            const QDeadlineTimer patience(60'000);
            while (!cutOff && !readerDone && !patience.hasExpired())
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            ::close(fd);
        });
        FileServicesFixture f;
        f.language.texts = {{311, "Damaged."}, {313, "Item %1 on line %2 has another form."}};
        Progetto project = NewProjectDefaults();
        DriverCurveSet curves;
        const bool read = QString::fromLatin1(c.fixture).endsWith(".qmt")
            ? CaricaQMT(f.services, path, project)
            : CaricaTARVO(f.services, path, project, curves);
        // Set before the join, or a writer that had written everything would sit out its full
        // minute. The join comes before the assertions because an early return with the thread
        // still joinable would end the program.
        readerDone = true;
        writer.join();
        EXPECT_FALSE(read);
        EXPECT_TRUE(cutOff) << "the reader read on past the item";
        ASSERT_EQ(f.messages.messages.size(), 1);
        EXPECT_TRUE(f.messages.messages[0].contains(QStringLiteral(" on line %1 has another form").arg(c.line)))
            << f.messages.messages[0].toStdString();
    }
    std::signal(SIGPIPE, oldHandler);
}

} // namespace
