#include "editors/drivers/frmSistema.h"
#include "engine/AppState.h"
#include "engine/NumericHelpers.h"
#include "files/QmtProjectFile.h"
#include "files/TarvoProjectFile.h"
#include "graphs/bode/BodeGraph.h"
#include "journeys/JourneyFixture.h"
#include "journeys/UserInput.h"
#include "results/frmGrafici.h"
#include "shell/CustomMenu.h"
#include "support/WindowPeer.h"
#include "widgets/ResultsColours.h"

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace {

constexpr float kTweeterHeight = 110;
constexpr float kListeningHeight = 100;
constexpr float kDistance = 100;
constexpr float kHorizontalAngle = -15;

// The vertical angle of a listening point 10 cm below the tweeter, 100 cm away.
float TiltedAngle()
{
    const double below = kListeningHeight - kTweeterHeight;
    return static_cast<float>(std::atan2(below, std::sqrt(kDistance * kDistance - below * below)) * 180 / M_PI);
}

} // namespace

class ListeningGeometryJourney : public Journey
{
protected:
    // A three-way from the wizard whose listening point stands 10 cm below the tweeter, 100 cm
    // away, and 15 degrees to the side, saved by the program itself.
    QString TiltedProject()
    {
        const QString path = m_home.filePath(QStringLiteral("tilted.qmt"));
        StartProgram();
        NewProjectWithTheWizard();
        Progetto project = Running().Core().State.ProgettoCorrente;
        project.Sistema.Valore(SisAltezzaTweeter) = Variant::Single(kTweeterHeight);
        project.Sistema.Valore(SisAltezzaAscolto) = Variant::Single(kListeningHeight);
        project.Sistema.Valore(SisAngoloVerticale) = Variant::Single(TiltedAngle());
        project.Sistema.Valore(SisAngoloOrizzontale) = Variant::Single(kHorizontalAngle);
        project.Altoparlante(0).Geometria(GeoDistanza) = kDistance;
        EXPECT_TRUE(SalvaQMT(Running().Core().Files, path, project));
        m_program.reset();
        Settle();
        return path;
    }
    frmGrafici& Results() { return *Running().ResultsWindow().Window(); }
    const Progetto& Project() { return Running().Core().State.ProgettoCorrente; }
};

// F4, a click into the listening distance and 2, 0, 0, 0, 5: at 2000 the listening height the
// dialog computes turns negative. Its box is marked, but every key stays in the distance box; OK
// refuses the height, and Esc leaves the project as it was.
TEST_F(ListeningGeometryJourney, TheGeometryDialogLeavesTheKeysInTheBoxTypedIn)
{
    const QString project = TiltedProject();
    StartProgram({project});
    const Progetto before = Project();
    bool answered = false;
    m_answers.On(QStringLiteral("frmSistema"), [&answered](QWidget& window) {
        auto& dialog = static_cast<frmSistema&>(window);
        QPointer<frmSistema> open(&dialog);
        ClickOn(ControlsOf(dialog).txtDistanza_tw_mic);
        for (int key : {Qt::Key_2, Qt::Key_0, Qt::Key_0, Qt::Key_0, Qt::Key_5}) {
            PressKey(&dialog, key);
            EXPECT_EQ(QApplication::focusWidget(), ControlsOf(dialog).txtDistanza_tw_mic) << key;
        }
        EXPECT_EQ(ControlsOf(dialog).txtDistanza_tw_mic->ShownText(), QStringLiteral("20005"));
        EXPECT_TRUE(MarkedInvalid(*ControlsOf(dialog).txtAltezza_mic));
        PressKey(&dialog, Qt::Key_Return);
        EXPECT_TRUE(open && open->isVisible()); // OK refused
        answered = true;
        if (open)
            PressKey(open, Qt::Key_Escape);
    });
    PressKeyIn(&Running().Strip().CustomMenu1(), Qt::Key_F4);
    Settle();
    EXPECT_TRUE(answered);
    EXPECT_EQ(Project().Altoparlante(0).Geometria(GeoDistanza), before.Altoparlante(0).Geometria(GeoDistanza));
    EXPECT_EQ(Project().Sistema.Valore(SisAltezzaAscolto), before.Sistema.Valore(SisAltezzaAscolto));
}

// A refused vertical angle left in its box, a horizontal angle typed but not committed, then the
// response graph saved as a picture from its menu: the picture's title states the angles the
// project holds, which its curves were computed for.
TEST_F(ListeningGeometryJourney, ASavedPictureStatesTheStoredPositionWhateverTheBoxesHold)
{
    const QString project = TiltedProject();
    StartProgram({project});
    frmGrafici& window = Results();
    QLineEdit* vertical = ControlsOf(window).txtAngolo_Verticale_mic;
    ClickOn(vertical);
    vertical->selectAll();
    QTest::keyClicks(vertical, QStringLiteral("90.01"));
    PressKeyIn(vertical, Qt::Key_Return);
    ASSERT_TRUE(MarkedInvalid(*vertical));
    QLineEdit* horizontal = ControlsOf(window).txtAngolo_Orizzontale_mic[0];
    ClickOn(horizontal);
    horizontal->selectAll();
    QTest::keyClicks(horizontal, QStringLiteral("-20"));

    const QString picture = m_home.filePath(QStringLiteral("response.png"));
    AnswerTheSaveDialogWith(m_answers, picture);
    // The graph's menu is a popup, not a dialog: its third entry saves the picture.
    QTimer chooser;
    QObject::connect(&chooser, &QTimer::timeout, [&chooser] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        chooser.stop();
        menu->setActiveAction(menu->actions().at(2));
        QTest::keyClick(menu, Qt::Key_Return);
    });
    chooser.start(10);
    BodeGraph& response = window.BodeGraph1(0);
    ClickOn(&response, response.rect().center(), Qt::RightButton);
    Settle();

    EXPECT_TRUE(QFileInfo::exists(picture));
    const QString title = response.Store().PrintTitle();
    const QString degrees = QStringLiteral("\u00B0");
    EXPECT_TRUE(title.contains(QLatin1Char(':') + FormatDecimals(TiltedAngle(), 1) + degrees)) << title.toStdString();
    EXPECT_TRUE(title.contains(QLatin1Char(':') + FormatDecimals(kHorizontalAngle, 1) + degrees))
        << title.toStdString();
    EXPECT_EQ(vertical->text(), QStringLiteral("90.01"));
}

// Opened and saved with no edit, then the horizontal angle re-entered as shown and the geometry
// dialog confirmed with no change, and saved again: the listening position is saved as the file
// gave it (the distance 100 was saved as 99.99999, the listening height moved to 100.068, then
// 100.1).
TEST_F(ListeningGeometryJourney, AnUnchangedPositionIsSavedAsItWasOpened)
{
    const QString project = TiltedProject();
    StartProgram({project});
    const auto save = [this](const char* name) {
        const QString saved = m_home.filePath(QString::fromLatin1(name));
        AnswerTheSaveDialogWith(m_answers, saved);
        PressKeyIn(&Running().Strip().CustomMenu1(), Qt::Key_S, Qt::ControlModifier);
        Settle();
        return saved;
    };
    const QString untouched = save("untouched.tarvo");
    QLineEdit* horizontal = ControlsOf(Results()).txtAngolo_Orizzontale_mic[0];
    ClickOn(horizontal);
    horizontal->selectAll();
    QTest::keyClicks(horizontal, QStringLiteral("-15"));
    PressKeyIn(horizontal, Qt::Key_Return);
    m_answers.On(QStringLiteral("frmSistema"), [](QWidget& dialog) { PressKey(&dialog, Qt::Key_Return); });
    PressKeyIn(&Running().Strip().CustomMenu1(), Qt::Key_F4);
    Settle();
    const QString reentered = save("reentered.tarvo");
    EXPECT_FALSE(m_answers.Seen().contains(QStringLiteral("QMessageBox")));

    for (const QString& file : {untouched, reentered}) {
        SCOPED_TRACE(file.toStdString());
        Progetto read;
        DriverCurveSet curves;
        ASSERT_TRUE(CaricaTARVO(Running().Core().Files, file, read, curves));
        EXPECT_EQ(read.Altoparlante(0).Geometria(GeoDistanza), kDistance);
        EXPECT_EQ(read.Sistema.Valore(SisAltezzaTweeter).ToSingle(), kTweeterHeight);
        EXPECT_EQ(read.Sistema.Valore(SisAltezzaAscolto).ToSingle(), kListeningHeight);
        EXPECT_EQ(read.Sistema.Valore(SisAngoloVerticale).ToSingle(), TiltedAngle());
        EXPECT_EQ(read.Sistema.Valore(SisAngoloOrizzontale).ToSingle(), kHorizontalAngle);
    }
}
