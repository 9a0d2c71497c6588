/*
 * Drives the running program through its windows to set up a design by different roads, prints the
 * report to a PDF and checks the listening distance and vertical angle stated there. Each case in
 * the table at the end carries a function that builds a design through the fixture's methods, and
 * the distance and angle to expect. The test body then prints the system section, turns the PDF
 * into text and finds the values by their labels. A second test follows a typed angle through
 * saving and opening again. Printing needs a program running with its project open.
 */
#include "editors/drivers/frmSistema.h"
#include "engine/AppState.h"
#include "engine/NumericHelpers.h"
#include "files/FileFakes.h"
#include "journeys/JourneyFixture.h"
#include "journeys/UserInput.h"
#include "report/PrinterSurface.h"
#include "report/ProgramReportSources.h"
#include "report/StampaProgetto.h"
#include "results/ResultsWindowOnDemand.h"
#include "results/frmGrafici.h"
#include "support/Patience.h"
#include "support/WindowPeer.h"

#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>

#include <cmath>
#include <functional>
#include <string>
#include <utility>

// The report states the listening distance of the design it prints: the tweeter's distance
// brought to the horizontal, whichever road set the design up.

namespace {

// The vertical angle of a listening point 10 cm below the tweeter at 100 cm (the heights give it:
// 110 and 100 cm), and of one 25 cm below at 250 cm.
const double kAngleBelow = RadiantiGradi(std::asin(-0.1));

// The report's system section as the running program prints it, laid out as on the page.
QString PrintedSystemSection(Program& program, const QString& folder)
{
    const QString pdf = folder + QStringLiteral("/report.pdf");
    // Printing again into one folder uses the same path, so a print that wrote nothing would
    // otherwise leave the earlier report to be read.
    QFile::remove(pdf);
    {
        // The printer and its surface live in a block of their own: both are gone, and the PDF
        // finished, before pdftotext reads it.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setOutputFileName(pdf);
        ReportChoices choices;
        choices.chkAltoparlante = choices.chkAmbiente = choices.chkFiltri = choices.chkCompensazione = false;
        choices.chkRisposteAcustiche = choices.chkImpedenza = choices.chkPolare = false;
        PrinterSurface surface(printer);
        QImage canvas;
        FakeMessageBoxes messages;
        StampaProgetto(ProgramReportSources(program.Core().Engine(), program.Core().Lingua, program.Pictures(),
                                            program.ResultsWindow(), program.FilterWindows()),
                       choices, surface, canvas, messages);
        EXPECT_EQ(messages.messages, QStringList());
    }
    QProcess text;
    // The layout option keeps a label and its value on one line, as PrintedAfter needs, and the
    // last argument sends the text to standard output. If the tool does not run, the text is empty
    // and the callers' checks fail.
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    text.waitForFinished(kPatienceMs);
    return QString::fromUtf8(text.readAllStandardOutput());
}

// The first value printed after the label on its line, as printed, on the label's first line or
// the one after it.
QString PrintedAfter(const QString& page, const QString& label, bool second = false)
{
    bool skip = second;
    for (const QString& line : page.split(u'\n')) {
        const qsizetype at = line.indexOf(label);
        if (at < 0)
            continue;
        // The exchange returns the old flag and clears it, so with `second` the first line holding
        // the label is passed over and the next line holding it answers, however far down it is.
        if (!std::exchange(skip, false))
            return line.mid(at + label.size()).simplified().section(u' ', 0, 0);
    }
    return {};
}

// Takes a decimal comma or a point: "248,747" gives 248.747. Text that is no number, empty text
// included, fails the test and gives 0.
double NumberOf(const QString& printed)
{
    QString text = printed;
    bool ok = false;
    const double value = text.replace(u',', u'.').toDouble(&ok);
    EXPECT_TRUE(ok) << printed.toStdString();
    return value;
}

} // namespace

// Declared ahead because the two types need each other: DesignRoad holds a function taking the
// fixture, and the fixture takes DesignRoad as its parameter.
class PrintedListeningDistance;

namespace {

struct DesignRoad
{
    // Becomes part of the test's name, so it must be unique in the table and hold letters, digits
    // or underscores alone.
    const char* name;
    std::function<void(PrintedListeningDistance&)> road;
    double distance; // the tweeter's, in cm
    double angle;    // vertical, in degrees
};

// GoogleTest finds this by the argument's type and prints the case's name instead of the bytes of
// the struct.
void PrintTo(const DesignRoad& road, std::ostream* out) { *out << road.name; }

} // namespace

// The methods are public because the functions in the table of designs call them from outside the
// class. TEST_F can share this fixture as long as its body does not call GetParam.
class PrintedListeningDistance : public Journey, public testing::WithParamInterface<DesignRoad>
{
public:
    void WizardDesign(const char* listeningHeight = nullptr)
    {
        StartProgram();
        // The answer is set before the wizard runs, since the geometry dialog comes up during it.
        // Null leaves the dialog to the journey's usual answer.
        if (listeningHeight)
            m_answers.On(QStringLiteral("frmSistema"), [listeningHeight](QWidget& dialog) {
                auto& geometry = static_cast<frmSistema&>(dialog);
                TypeWhole(ControlsOf(geometry).txtAltezza_mic, QString::fromLatin1(listeningHeight));
                ClickOn(ControlsOf(geometry).cmdOk);
            });
        NewProjectWithTheWizard();
        // From here on the dialog just gets Return, so a later opening does not type the wizard's
        // listening height again.
        m_answers.On(QStringLiteral("frmSistema"), [](QWidget& dialog) { PressKey(&dialog, Qt::Key_Return); });
    }
    void DistanceInTheGeometryDialog(const QString& text)
    {
        InDialog("frmSistema", Qt::Key_F4, [text](QWidget& dialog) {
            auto& geometry = static_cast<frmSistema&>(dialog);
            TypeWhole(ControlsOf(geometry).txtDistanza_tw_mic, text);
            ClickOn(ControlsOf(geometry).cmdOk);
        });
    }
    void DistanceInTheResultsWindow(const QString& text)
    {
        // The results window must already exist here, as its pointer is followed unchecked.
        QLineEdit* box = ControlsOf(*Running().ResultsWindow().Window()).txtDistanza_mic[0];
        TypeWhole(box, text);
        PressKeyIn(box, Qt::Key_Return);
    }
    void VerticalAngleInTheResultsWindow(const QString& text)
    {
        QLineEdit* box = ControlsOf(*Running().ResultsWindow().Window()).txtAngolo_Verticale_mic;
        TypeWhole(box, text);
        PressKeyIn(box, Qt::Key_Return);
    }
    // Saved under this name and opened in the program started again.
    void SavedAndOpenedAgain(const QString& name)
    {
        // The name's extension chooses the format, .tarvo or .qmt. The first program ends before
        // the second starts, so what is printed later can come from the file alone.
        const QString path = m_home.filePath(name);
        SaveWithCtrlS(path);
        ExitProgram();
        StartProgram({path});
    }
    void Opened(const QString& fixture)
    {
        // The program opens a copy in the test's own folder, which keeps the fixture in the source
        // tree out of its reach.
        const QString path = m_home.filePath(fixture);
        ASSERT_TRUE(QFile::copy(QStringLiteral(TARVO_SOURCE_DIR "/tests/fixtures/") + fixture, path));
        StartProgram({path});
    }
};

TEST_P(PrintedListeningDistance, IsTheTweetersDistanceBroughtToTheHorizontal)
{
    const DesignRoad& road = GetParam();
    road.road(*this);
    ASSERT_EQ(Running().Core().State.ProgettoCorrente.Aperto, RecordTrue);
    const QString page = PrintedSystemSection(Running(), m_home.path());
    const QString listening = PrintedAfter(page, QStringLiteral("Listening distance (cm):"));
    const QString table = PrintedAfter(page, QStringLiteral("Distance to the listening point (cm):"));
    const QString angle = PrintedAfter(page, QStringLiteral("Vertical angle (°):"));
    // The same label stands on two lines: the first holds the project's own angle, the second the
    // table's.
    const QString tableAngle = PrintedAfter(page, QStringLiteral("Vertical angle (°):"), true);
    SCOPED_TRACE(page.toStdString());
    EXPECT_NEAR(NumberOf(table), road.distance, 1e-3);
    EXPECT_NEAR(NumberOf(tableAngle), road.angle, 1e-3);
    // The project's own angle prints empty while nothing has set it, as a new level design.
    if (!angle.isEmpty() || road.angle != 0) {
        // An empty angle passes only where 0 is expected; for a tilted design it reaches NumberOf
        // and fails.
        EXPECT_NEAR(NumberOf(angle), road.angle, 1e-3);
    }
    // For 250 cm at asin(-0.1), about -5.739 degrees, the cosine is 0.99499 and the report must
    // state about 248.747 cm.
    EXPECT_NEAR(NumberOf(listening), road.distance * std::cos(GradiRadianti(road.angle)), 1e-3);
    if (road.angle == 0) {
        // With a cosine of 1 the two distances are the same number, so they are compared as
        // printed text, without tolerance.
        EXPECT_EQ(listening, table);
    }
}

// A vertical angle typed in the results window sets the listening height; once the design is
// saved and opened again, in either format, the report prints the angle as it was typed, not the
// one the heights give back with the noise of their single precision.
TEST_F(PrintedListeningDistance, AVerticalAngleTypedInTheResultsWindowPrintsAsTypedOnceOpenedAgain)
{
    for (const char* name : {"typed.tarvo", "typed.qmt"}) {
        SCOPED_TRACE(name);
        WizardDesign();
        DistanceInTheResultsWindow(QStringLiteral("200.5"));
        VerticalAngleInTheResultsWindow(QStringLiteral("-2.5"));
        SavedAndOpenedAgain(QString::fromLatin1(name));
        const QString page = PrintedSystemSection(Running(), m_home.path());
        SCOPED_TRACE(page.toStdString());
        // Compared as text, because a tolerance would let through an angle such as -2.4999.
        EXPECT_EQ(PrintedAfter(page, QStringLiteral("Vertical angle (°):")), QStringLiteral("-2.5"));
        // Opening again left a program running; it ends here so that the next format starts with a
        // fresh one.
        ExitProgram();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Designs, PrintedListeningDistance,
    testing::Values(DesignRoad{"Wizard", [](PrintedListeningDistance& j) { j.WizardDesign(); }, 100, 0},
                    DesignRoad{"WizardListeningBelow", [](PrintedListeningDistance& j) { j.WizardDesign("100"); }, 100,
                               kAngleBelow},
                    DesignRoad{"GeometryDialog",
                               [](PrintedListeningDistance& j) {
                                   j.WizardDesign();
                                   j.DistanceInTheGeometryDialog(QStringLiteral("250"));
                               },
                               250, 0},
                    DesignRoad{"ResultsWindow",
                               [](PrintedListeningDistance& j) {
                                   j.WizardDesign("100");
                                   // The new distance is expected to keep the angle: at 250 cm the
                                   // listening point lies 250 x 0.1 = 25 cm below the tweeter.
                                   j.DistanceInTheResultsWindow(QStringLiteral("250"));
                               },
                               250, kAngleBelow},
                    DesignRoad{"TarvoOpen",
                               [](PrintedListeningDistance& j) {
                                   j.WizardDesign("100");
                                   j.DistanceInTheResultsWindow(QStringLiteral("250"));
                                   j.SavedAndOpenedAgain(QStringLiteral("below.tarvo"));
                               },
                               250, kAngleBelow},
                    DesignRoad{"QmtOpen",
                               [](PrintedListeningDistance& j) {
                                   j.WizardDesign();
                                   j.DistanceInTheGeometryDialog(QStringLiteral("250"));
                                   j.SavedAndOpenedAgain(QStringLiteral("level.qmt"));
                               },
                               250, 0},
                    DesignRoad{
                        "QmtOpenWithAStoredAngleUnlikeItsHeights",
                        [](PrintedListeningDistance& j) { j.Opened(QStringLiteral("angle-unlike-heights.qmt")); }, 100,
                        kAngleBelow}),
    [](const testing::TestParamInfo<DesignRoad>& info) { return std::string(info.param.name); });
