/*
 * Checks the pictures a graph gives away, on the clipboard and in image files. The fixture ties a
 * curve store and a graph to a fake host; a test sets up the store, copies or saves, then reads
 * the result from the fake clipboard, the recorded messages or a temporary folder. An export has a
 * size of its own, so tests also look at the graph afterwards to see its size and title unchanged.
 * The image last copied stays in the fake clipboard, where later steps use it as their reference.
 */
#include "graphs/bode/BodeGraph.h"
#include "graphs/common/painting/ImageFileWriter.h"
#include "support/FakeGraphHost.h"
#include "support/FakeLanguageTexts.h"
#include "support/FileSizeLimit.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
// Counts by thresholds instead of comparing with pure red, so slightly blended edge pixels count
// too. Rows beyond the picture's height are left out, not read.
int RedPixels(const QImage& picture, int rows)
{
    int count = 0;
    for (int y = 0; y < rows && y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            count += qRed(p) > 150 && qGreen(p) < 110 && qBlue(p) < 110 ? 1 : 0;
        }
    return count;
}

// A file that cannot be opened reads as empty, so a missing file fails a comparison with real
// content instead of stopping the test.
QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The assertion leaves only this helper, not the calling test. The file is closed on return, so
// the bytes are on disk before the graph looks at them.
void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class BodeGraphPictures : public ::testing::Test
{
protected:
    QTemporaryDir folder;
    FakeLanguageTexts texts;
    FakeGraphHost host;
    // The graph takes references to the store and the texts, so both are declared before it and
    // destroyed after it.
    BodeCurveStore store{texts};
    BodeGraph graph{store, texts};

    BodeGraphPictures()
    {
        graph.SetHost(host.Host());
        // Differs from the 800 by 480 of a default export, so a picture taken at the widget's own
        // size would be noticed.
        graph.resize(400, 300);
        graph.show();
    }
    QString Path(const QString& name) const { return folder.filePath(name); }
};
}

TEST_F(BodeGraphPictures, TheClipboardGetsThePictureAtTheAskedSizeTitledForPrinting)
{
    // A size of zero or below counts as not given: -5 by -5 yields 800 by 480, as does a call
    // without arguments.
    const struct
    {
        int width, height;
        QSize expected;
    } cases[] = {{800, 480, {800, 480}}, {0, 0, {800, 480}}, {-5, -5, {800, 480}}, {1024, 600, {1024, 600}}};
    for (const auto& c : cases) {
        graph.CopyImageToClipboard(c.width, c.height);
        EXPECT_EQ(host.clipboard.image.size(), c.expected) << c.width;
    }
    graph.CopyImageToClipboard();
    EXPECT_EQ(host.clipboard.image.size(), QSize(800, 480));

    // One narrow letter on screen against sixteen wide ones in print, both red: the red in the top
    // 40 rows tells which title was drawn.
    store.SetTitle("i");
    store.SetPrintTitle("WWWWWWWWWWWWWWWW");
    store.SetTitleColor(RgbColour(255, 0, 0));
    graph.CopyImageToClipboard();
    EXPECT_GT(RedPixels(host.clipboard.image, 40), 4 * RedPixels(graph.Picture(), 40));
    // The print title and the export size are used for the picture alone; the store and the widget
    // must come out as they went in.
    EXPECT_EQ(store.Title(), QString("i"));
    EXPECT_EQ(graph.size(), QSize(400, 300));
}

TEST_F(BodeGraphPictures, AnExportClosesThePanelAndReportsEveryChangedDimension)
{
    QSignalSpy resized(&graph, &BodeGraph::Resize);
    graph.ShowCursorPanel();
    graph.CopyImageToClipboard(800, 480);
    // Width and height change on the way from 400 by 300 to 800 by 480 and again on the way back,
    // which makes four signals.
    EXPECT_EQ(resized.size(), 4);
    EXPECT_FALSE(graph.CursorVisible());
    resized.clear();
    // The width is already 400, so only the height is reported, going to 480 and returning to 300.
    graph.CopyImageToClipboard(400, 480);
    EXPECT_EQ(resized.size(), 2);
}

TEST_F(BodeGraphPictures, TheExtensionNamesTheFormatWhateverItsCase)
{
    for (const char* name : {"x.png", "x.tif", "x.bmp", "x.gif", "x.JPG"}) {
        // A variable, because SaveImage can write a chosen name back into it.
        QString path = Path(name);
        graph.SaveImage(path);
        QImageReader reader(path);
        EXPECT_EQ(reader.read().size(), QSize(800, 480)) << name << " " << reader.errorString().toStdString();
    }
    EXPECT_TRUE(host.messages.messages.isEmpty());

    // JPEG at quality 85: the bytes Qt's writer gives for the same picture.
    graph.CopyImageToClipboard();
    QByteArray expected;
    QBuffer buffer(&expected);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpg");
    writer.setQuality(85);
    // The clipboard still holds the copy made above. Nothing in the graph may change between that
    // copy and the save below, or the bytes would differ.
    ASSERT_TRUE(writer.write(host.clipboard.image));
    QString path = Path("again.jpg");
    graph.SaveImage(path);
    EXPECT_EQ(Bytes(path), expected);
}

// The refusal says what is wrong with the name, names it, and lists the types the save dialog offers.
TEST_F(BodeGraphPictures, ANameWithoutAKnownExtensionIsRefusedWithItsNameAndTheOfferedTypes)
{
    // A text with both places marked shows which value goes where: the file name into %1, the list
    // of types into %2.
    texts.texts[322] = QStringLiteral("%1 has no picture type; give it one of %2");
    // In the last name the dot belongs to the folder, so the file itself has no extension.
    for (const char* name : {"noextension", "x.nothing", "dotted.dir/file"}) {
        QString path = Path(name);
        graph.SaveImage(path);
        EXPECT_FALSE(QFile::exists(path)) << name;
        ASSERT_FALSE(host.messages.messages.isEmpty());
        // The list is not everything that can be written: the test above saves a .bmp, which is
        // not named here.
        EXPECT_EQ(host.messages.messages.back(),
                  QDir::toNativeSeparators(path)
                      + QStringLiteral(" has no picture type; give it one of .jpg, "
                                       ".gif, .png, .tif"));
        EXPECT_EQ(host.messages.icons.back(), MessageBoxService::Icon::Critical);
    }
}

TEST_F(BodeGraphPictures, AnEmptyNameAsksForOneAndACancelDoesNothing)
{
    QString name;
    // No answer is set in the fake chooser yet, which stands for a cancelled dialog: no name, no
    // message, no file.
    graph.SaveImage(name);
    EXPECT_EQ(host.files.lastMode, FileChooser::Mode::Save);
    EXPECT_TRUE(name.isEmpty());
    EXPECT_TRUE(host.messages.messages.isEmpty());

    host.files.answer = Path("chosen.png");
    graph.SaveImage(name);
    // The caller learns the chosen name through its own variable.
    EXPECT_EQ(name, Path("chosen.png"));
    EXPECT_TRUE(QFile::exists(name));
}

TEST_F(BodeGraphPictures, AnExistingFileIsReplacedOnlyAfterYesAndKeptWhenTheWriteFails)
{
    QString path = Path("old.png");
    Write(path, "old bytes");
    host.messages.answer = MessageBoxService::Answer::No;
    graph.SaveImage(path);
    EXPECT_EQ(Bytes(path), QByteArray("old bytes"));
    ASSERT_EQ(host.messages.messages.size(), 1);
    // The fake texts answer an index without a set text with LS and the number, so this is the
    // path followed by texts 255 and 256.
    EXPECT_EQ(host.messages.messages[0], path + "\nLS255\nLS256");
    EXPECT_EQ(host.messages.icons[0], MessageBoxService::Icon::Question);

    host.messages.answer = MessageBoxService::Answer::Yes;
    texts.texts[323] = QStringLiteral("not written to %1");
    {
        // The limit holds until the end of this block. The old bytes must survive the failed
        // write, so the old file may not be emptied before the new picture is complete.
        const FileSizeLimit limit(200); // the picture cannot be written whole
        graph.SaveImage(path);
    }
    EXPECT_EQ(Bytes(path), QByteArray("old bytes"));
    EXPECT_EQ(host.messages.messages.back(), "not written to " + QDir::toNativeSeparators(path));

    // The answer is still Yes and the limit is gone, so the same call now replaces the file.
    graph.SaveImage(path);
    EXPECT_EQ(QImage(path).size(), QSize(800, 480));
}

TEST(ImageFileWriter, TheExtensionIsTheTextAfterTheLastDotOfTheName)
{
    // The case is kept as written. Both kinds of slash end a folder name, so a dot before the last
    // one does not count, and a dot at the very end gives an empty extension.
    EXPECT_EQ(ImageFileWriter::FileExtension("a/b.c/pic.Png"), QString("Png"));
    EXPECT_EQ(ImageFileWriter::FileExtension("a\\b.c\\pic"), QString());
    EXPECT_EQ(ImageFileWriter::FileExtension("pic"), QString());
    EXPECT_EQ(ImageFileWriter::FileExtension("pic."), QString());
}

namespace {
// The largest difference of any colour channel between two pictures of the same size.
int LargestDifference(const QImage& a, const QImage& b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            // Alpha is not compared. The second picture is read at the first one's coordinates, so
            // it must be at least as large.
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max(
                {largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    return largest;
}
}

TEST_F(BodeGraphPictures, TheKeptTracesLookAsTracesDrawnAnewAndFollowEveryCapture)
{
    // A sawtooth over all 501 points: it climbs from 60 to 79.5 and falls back at every 40th
    // point, which gives the traces steep and gentle parts.
    for (int i = 0; i <= 500; ++i)
        store.SetCurves(0, i, 60 + (i % 40) / 2.0f);
    store.SetCurveEnabled(0, true);
    store.SetCurveVisible(0, true);
    store.SetCurvePermanent(0, true);
    store.SetCurveColor(0, RgbColour(200, 0, 0));
    for (int k = 0; k < 4; ++k) {
        for (int i = 0; i <= 500; ++i)
            store.SetCurves(0, i, store.Curves(0, i) + 1.5f);
        store.SetCurvesChanged(true); // traces captured, then drawn from the next redraw on
        graph.Redraw();
        graph.Redraw(); // from the kept layer
        // An export draws every trace anew, at the same size and title here.
        graph.CopyImageToClipboard(400, 300);
        // Up to 2 of 255 steps per channel may differ between blending onto the kept layer and
        // drawing everything anew.
        EXPECT_LE(LargestDifference(graph.Picture(), host.clipboard.image), 2) << k;
    }
    // Positions count from 0, so four captures reach 3. Without this the comparisons above could
    // pass with no traces at all.
    ASSERT_GE(store.HistoryPosition(), 3);
}
