#include "editors/crossover/ValueBox.h"
#include "editors/crossover/frmFiltro.h"
#include "engine/AppState.h"
#include "engine/EnvironmentIndex.h"
#include "files/QmtProjectFile.h"
#include "journeys/JourneyFixture.h"
#include "journeys/ProjectComparison.h"
#include "journeys/ScreenSize.h"
#include "journeys/ShownValueChecks.h"
#include "journeys/UserInput.h"
#include "journeys/WindowChecks.h"
#include "results/TabImage.h"
#include "results/frmGrafici.h"
#include "shell/MainMenus.h"
#include "shell/MenuStripPanel.h"
#include "support/WindowPeer.h"
#include "widgets/NumberBox.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

#include <functional>

// What the boxes of the results window show is the project, on the roads that reach them: a wizard
// cancelled in the separate windows' layout, a refused Enter, a start, Esc, a language switch and
// a reopen.

class ShownValuesJourney : public Journey
{
protected:
    frmGrafici& Results() { return *Running().ResultsWindow().Window(); }
    Progetto& Project() { return Running().Core().State.ProgettoCorrente; }

    // Ctrl+N, No to saving, and Esc in the wizard's first dialog: the last project comes back.
    void CancelTheWizard()
    {
        m_answers.On(QStringLiteral("frmProprieta"), [](QWidget& dialog) { PressKey(&dialog, Qt::Key_Escape); });
        NewProjectWithTheWizard();
        m_answers.On(QStringLiteral("frmProprieta"), [](QWidget& dialog) { PressKey(&dialog, Qt::Key_Return); });
    }
};

// A new design, the graphs put in windows of their own, and a new one begun and cancelled: both
// distance boxes show the distance the project holds, and Enter in them leaves it as it is.
TEST_F(ShownValuesJourney, TheDistanceAfterAWizardCancelledInTheSeparateWindowsIsTheProjects)
{
    StartProgram({}, QSize(1024, 600));
    NewProjectWithTheWizard();
    Key(Qt::Key_F3); // the crossover design confirmed as it opens
    Running().Strip().Menus().mnuVisualizzaFinestre->trigger();
    Settle();
    CancelTheWizard();
    ASSERT_EQ(m_answers.Seen().mid(m_answers.Seen().size() - 2), (QStringList{"QMessageBox", "frmProprieta"}));
    ASSERT_EQ(Project().Altoparlante(0).Geometria(GeoDistanza), 100.0f);

    EXPECT_EQ(ShownValueFaults(Running()), QStringList());
    for (int i : {0, 1}) {
        QLineEdit* box = ControlsOf(Results()).txtDistanza_mic[static_cast<std::size_t>(i)];
        EXPECT_EQ(box->text(), QStringLiteral("100")) << i;
        const Progetto before = Project();
        PressKeyIn(box, Qt::Key_Return);
        EXPECT_EQ(RecordDifferences(before, Project()), QStringList()) << i;
        EXPECT_EQ(box->text(), QStringLiteral("100")) << i;
    }
}

// A refused Enter leaves the keyboard in the box, its text selected to be typed over, in each box
// of the results window and in the filter windows' boxes, in the column layout and in the separate
// windows.
TEST_F(ShownValuesJourney, EveryResultsAndFilterBoxKeepsTheKeyboardAfterARefusedEnter)
{
    struct Refusal
    {
        const char* box;
        std::function<NumberBox*(frmGrafici&)> of;
        const char* typed;
    };
    const Refusal refusals[] = {
        {"distance", [](frmGrafici& w) { return ControlsOf(w).txtDistanza_mic[0]; }, "99999999999"},
        {"distance below the least", [](frmGrafici& w) { return ControlsOf(w).txtDistanza_mic[0]; }, "10"},
        {"polar frame distance", [](frmGrafici& w) { return ControlsOf(w).txtDistanza_mic[1]; }, "9999999999"},
        {"vertical angle", [](frmGrafici& w) { return ControlsOf(w).txtAngolo_Verticale_mic; }, "300"},
        {"horizontal angle", [](frmGrafici& w) { return ControlsOf(w).txtAngolo_Orizzontale_mic[0]; }, "300"},
        {"polar frame horizontal angle", [](frmGrafici& w) { return ControlsOf(w).txtAngolo_Orizzontale_mic[1]; },
         "300"},
        {"polar frequency", [](frmGrafici& w) { return ControlsOf(w).txtFVert; }, "1"},
    };
    StartProgram({SavedProject()});
    for (const char* layout : {"column layout", "separate windows"}) {
        if (layout[0] == 's')
            Running().Strip().Menus().mnuVisualizzaFinestre->trigger();
        Settle();
        for (const Refusal& r : refusals) {
            SCOPED_TRACE(std::string(layout) + ", " + r.box);
            NumberBox* box = r.of(Results());
            // The tab that shows the box, where it has one: the polar tab's boxes sit in its frames.
            auto& c = ControlsOf(Results());
            const bool polar = box == c.txtDistanza_mic[1] || box == c.txtAngolo_Orizzontale_mic[1]
                || box == c.txtFVert;
            if (TabImage* tab = c.imgTab[polar ? 1 : 0]; tab->isVisible())
                ClickOn(tab);
            ASSERT_TRUE(box->isVisible());
            TypeOverText(box, QString::fromLatin1(r.typed));
            PressKeyIn(box, Qt::Key_Return);
            EXPECT_TRUE(box->Refused());
            EXPECT_EQ(QApplication::focusWidget(), box);
            EXPECT_EQ(box->selectedText(), box->ShownText());
            PressKeyIn(box, Qt::Key_Escape);
        }
        // A filter window's value box likewise, in each way.
        for (int way = 0; way < WayCount; ++way) {
            SCOPED_TRACE(std::string(layout) + ", filter " + std::to_string(way));
            NumberBox* box = nullptr;
            for (ValueBox* shown : ControlsOf(Filter(way)).txtZ)
                if (!box && shown && shown->isVisible() && shown->isEnabled())
                    box = shown;
            ASSERT_NE(box, nullptr);
            TypeOverText(box, QStringLiteral("1E31"));
            PressKeyIn(box, Qt::Key_Return);
            EXPECT_TRUE(box->Refused());
            EXPECT_EQ(QApplication::focusWidget(), box);
            EXPECT_EQ(box->selectedText(), box->ShownText());
            PressKeyIn(box, Qt::Key_Escape);
        }
    }
}

// A polar frequency with a decimal shows one text at the start, after Esc, after the language is
// switched there and back, and after the project is opened again.
TEST_F(ShownValuesJourney, ThePolarFrequencyShowsOneTextForItsValueOnEveryRoad)
{
    const QString project = SavedProject();
    StartProgram({project});
    Project().Generale(GenFrequenzaRiferimento) = Variant::Single(1000.5f);
    ASSERT_TRUE(SalvaQMT(Running().Core().Files, project, Project()));
    ExitProgram();

    StartProgram({project});
    NumberBox* box = ControlsOf(Results()).txtFVert;
    const QString written = box->TextFor(1000.5);
    EXPECT_EQ(box->ShownText(), written) << "at the start";
    EXPECT_EQ(ShownValueFaults(Running()), QStringList());
    PressKeyIn(box, Qt::Key_Escape);
    EXPECT_EQ(box->ShownText(), written) << "after Esc";
    for (int flag : {1, 0}) {
        ClickOn(Running().Strip().picFlag(flag));
        Settle();
    }
    EXPECT_EQ(box->ShownText(), written) << "after the language switch";
    OpenWithCtrlO(project);
    EXPECT_EQ(ControlsOf(Results()).txtFVert->ShownText(), written) << "after the reopen";
    EXPECT_EQ(ShownValueFaults(Running()), QStringList());
}

// The screen shrinks under the running program, as when a laptop is taken off its monitor: every
// window comes back whole onto it, and the control with the keyboard shows on it.
TEST_F(ShownValuesJourney, EveryWindowComesBackWholeOntoAScreenThatShrank)
{
    const QRect before = QGuiApplication::primaryScreen()->geometry();
    if (!ChangeScreenSize(QSize(1920, 1080)))
        GTEST_SKIP() << "the platform lets no test change the screen's size";
    StartProgram({SavedProject()}, QSize(1280, 800));
    Running().MainWindow().move(449, 183);
    Settle();
    ASSERT_EQ(OffScreenFaults(Running()), QStringList());
    for (const QSize size : {QSize(900, 560), QSize(1280, 720), QSize(1024, 600)}) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        ChangeScreenSize(size);
        Settle();
        EXPECT_EQ(OffScreenFaults(Running()), QStringList());
        const QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        const QRect shown(focus->mapToGlobal(QPoint(0, 0)), focus->size());
        EXPECT_TRUE(focus->isVisible() && QRect(QPoint(0, 0), size).contains(shown))
            << focus->metaObject()->className() << " at " << shown.x() << "," << shown.y();
    }
    ChangeScreenSize(before.size());
    Settle();
}
