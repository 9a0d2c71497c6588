#include "engine/AppState.h"
#include "files/TarvoProjectFile.h"
#include "journeys/JourneyFixture.h"
#include "journeys/UserInput.h"
#include "results/frmGrafici.h"
#include "widgets/ResultsColours.h"

#include <QLineEdit>
#include <QTest>

#include <cmath>
#include <functional>
#include <string>

namespace {

// The listening position as the project holds it.
struct ListeningPosition
{
    float distance;
    float verticalAngle;
    float horizontalAngle;
};

ListeningPosition PositionOf(const Progetto& project)
{
    return {project.Altoparlante(0).Geometria(GeoDistanza), project.Sistema.Valore(SisAngoloVerticale).ToSingle(),
            project.Sistema.Valore(SisAngoloOrizzontale).ToSingle()};
}

// As a person types over a box's whole text and presses Enter.
void TypeAndEnter(QLineEdit* box, const char* text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QString::fromLatin1(text));
    PressKeyIn(box, Qt::Key_Return);
}

struct RefusedCase
{
    const char* name;
    std::function<QLineEdit*(frmGrafici&)> refusedIn;
    const char* typed;
    std::function<QLineEdit*(frmGrafici&)> committed;
    const char* committedText;
    // The position the project should then hold, from the one it held before.
    std::function<ListeningPosition(ListeningPosition)> expected;
};

QLineEdit* Distance(frmGrafici& w) { return w.txtDistanza_mic[0]; }
QLineEdit* VerticalAngle(frmGrafici& w) { return w.txtAngolo_Verticale_mic; }
QLineEdit* HorizontalAngle(frmGrafici& w) { return w.txtAngolo_Orizzontale_mic[0]; }

ListeningPosition DistanceOnly(ListeningPosition p) { return {120, p.verticalAngle, p.horizontalAngle}; }

} // namespace

class RefusedFieldsJourney : public Journey
{};

// A value that a results-window box refuses never reaches the project, not with the next commit of
// another box either: the project, the file saved from it and the last project written at the exit
// keep the project's own value, and no computation fails on the way.
TEST_F(RefusedFieldsJourney, AValueARefusingBoxKeptNeverReachesTheSavedProject)
{
    const RefusedCase cases[] = {
        {"horizontal angle 300, then a distance", HorizontalAngle, "300", Distance, "120",
         [](ListeningPosition p) {
             return ListeningPosition{120, p.verticalAngle, p.horizontalAngle};
         }},
        {"horizontal angle 99999999999, then a distance", HorizontalAngle, "99999999999", Distance, "120",
         [](ListeningPosition p) {
             return ListeningPosition{120, p.verticalAngle, p.horizontalAngle};
         }},
        {"vertical angle 99999999999, then a distance", VerticalAngle, "99999999999", Distance, "120",
         [](ListeningPosition p) {
             return ListeningPosition{120, p.verticalAngle, p.horizontalAngle};
         }},
        {"distance 1e308, then a horizontal angle", Distance, "1e308", HorizontalAngle, "10",
         [](ListeningPosition p) {
             return ListeningPosition{p.distance, p.verticalAngle, 10};
         }},
        // Just beyond the limits, and beyond every number: their one-decimal forms ("90.0", "0.0")
        // are texts the boxes take.
        {"vertical angle 90.01, then a distance", VerticalAngle, "90.01", Distance, "120", DistanceOnly},
        {"vertical angle -90.01, then a distance", VerticalAngle, "-90.01", Distance, "120", DistanceOnly},
        {"horizontal angle 90.01, then a distance", HorizontalAngle, "90.01", Distance, "120", DistanceOnly},
        {"horizontal angle -90.01, then a distance", HorizontalAngle, "-90.01", Distance, "120", DistanceOnly},
        {"vertical angle 1e308, then a distance", VerticalAngle, "1e308", Distance, "120", DistanceOnly},
        {"vertical angle -1e308, then a distance", VerticalAngle, "-1e308", Distance, "120", DistanceOnly},
        {"horizontal angle 1e308, then a distance", HorizontalAngle, "1e308", Distance, "120", DistanceOnly},
        {"horizontal angle -1e308, then a distance", HorizontalAngle, "-1e308", Distance, "120", DistanceOnly},
    };
    const QString project = SavedProject();
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.name);
        StartProgram({project});
        frmGrafici& window = *Running().ResultsWindow().Window();
        const Progetto& current = Running().Core().State.ProgettoCorrente;
        const ListeningPosition expected = c.expected(PositionOf(current));
        const float height = current.Sistema.Valore(SisAltezzaAscolto).ToSingle();
        m_answers.Forget();

        TypeAndEnter(c.refusedIn(window), c.typed);
        // Typing in another box leaves the refused text (as far as the box took it) and its mark
        // as they are.
        QLineEdit* refused = c.refusedIn(window);
        const QString refusedText = refused->text();
        ClickOn(c.committed(window));
        PressKeyIn(c.committed(window), Qt::Key_1);
        EXPECT_EQ(refused->text(), refusedText);
        EXPECT_TRUE(MarkedInvalid(*refused));
        TypeAndEnter(c.committed(window), c.committedText);
        const QString saved = m_home.filePath(QStringLiteral("kept.tarvo"));
        QFile::remove(saved);
        AnswerTheSaveDialogWith(m_answers, saved);
        PressKeyIn(&Running().Strip().CustomMenu1(), Qt::Key_S, Qt::ControlModifier);
        ExitProgram();

        EXPECT_EQ(m_answers.Seen(), QStringList{QStringLiteral("QFileDialog")}); // no error box
        const QString lastProject = m_home.filePath(QStringLiteral("appdata/Velto/Tarvo/LastProject.TARVO"));
        StartProgram(); // the reader of project files, as the program has it
        for (const QString& file : {saved, lastProject}) {
            SCOPED_TRACE(file.toStdString());
            Progetto read;
            DriverCurveSet curves;
            ASSERT_TRUE(CaricaTARVO(Running().Core().Files, file, read, curves));
            const ListeningPosition kept = PositionOf(read);
            EXPECT_FLOAT_EQ(kept.distance, expected.distance);
            EXPECT_FLOAT_EQ(kept.verticalAngle, expected.verticalAngle);
            EXPECT_FLOAT_EQ(kept.horizontalAngle, expected.horizontalAngle);
            // The tweeter and the listening point stand at one height: no angle moves it.
            EXPECT_FLOAT_EQ(read.Sistema.Valore(SisAltezzaAscolto).ToSingle(), height);
        }
    }
}
