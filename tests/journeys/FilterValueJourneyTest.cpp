#include "editors/crossover/ValueBox.h"
#include "editors/crossover/frmFiltro.h"
#include "engine/AppState.h"
#include "files/QmtProjectFile.h"
#include "journeys/JourneyFixture.h"
#include "journeys/UserInput.h"
#include "journeys/WindowChecks.h"
#include "results/frmGrafici.h"
#include "shell/MenuStripPanel.h"
#include "support/LocaleScope.h"
#include "support/WindowPeer.h"
#include "widgets/ImageControl.h"
#include "widgets/TextFit.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <string>

namespace {

// One value box of the tweeter's filter and its cell.
struct TweeterSlot
{
    SlotCells cells = SlotCells::Z;
    int position = 0;

    ValueBox* Box(frmFiltro& window) const { return ControlsOf(window).SlotBox(cells, position); }
    float Value(const Progetto& project) const
    {
        DatiVia via = project.Via(0);
        return CellOf(via, cells, position).Valore;
    }
};

// The tweeter's filter of the sample project: the series capacitor a person edits and the shunt
// inductor nobody touches, both with more digits than their boxes show.
constexpr TweeterSlot kCapacitor{SlotCells::Z, 1};
constexpr TweeterSlot kInductor{SlotCells::Z, 2};
constexpr float kCapacitorValue = 9.6612f;
constexpr float kInductorValue = 0.134f;

Progetto ReadProject(Program& program, const QString& path)
{
    Progetto project;
    EXPECT_TRUE(CaricaQMT(program.Core().Files, path, project)) << path.toStdString();
    return project;
}

// Clicks into a box, selects its whole text with Ctrl+A and types over it.
void TypeOver(ValueBox* box, const QString& text)
{
    ClickOn(box);
    PressKeyIn(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
}

struct EditRoad
{
    const char* name;
    std::function<void(frmGrafici& results, ValueBox* capacitor)> edit;
    float capacitorSaved; // 0: the capacitor's own value comes back
};

} // namespace

class FilterValueJourney : public Journey
{
protected:
    // The sample three-way project: the wizard's, its tweeter filter holding a 9.6612 µF series
    // capacitor (shown 9.66 µF) and a 0.134 mH shunt inductor (shown 0.13 mH).
    QString SampleProject()
    {
        StartProgram({SavedProject()});
        DatiVia& tweeter = Running().Core().State.ProgettoCorrente.Via(0);
        CellOf(tweeter, kCapacitor.cells, kCapacitor.position) = {CellCapacitor, kCapacitorValue};
        CellOf(tweeter, kInductor.cells, kInductor.position) = {CellInductor, kInductorValue};
        const QString path = m_home.filePath(QStringLiteral("sample.qmt"));
        EXPECT_TRUE(SalvaQMT(Running().Core().Files, path, Running().Core().State.ProgettoCorrente));
        ExitProgram();
        return path;
    }

    // Ctrl+S, the save dialog answered with a new file of the home folder.
    QString SaveWithCtrlS(const QString& name)
    {
        const QString path = m_home.filePath(name);
        // The name box proposes the project's own name: the person types over it.
        AnswerTheSaveDialogWith(m_answers, path);
        PressKeyIn(&Running().Strip().CustomMenu1(), Qt::Key_S, Qt::ControlModifier);
        EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
        return path;
    }
};

// A person edits one value of the tweeter's filter and saves: every value they did not touch is
// saved as it was, to its last digit, and the edited one as typed or stepped, whichever road took
// the edit into the project.
TEST_F(FilterValueJourney, AnEditSavesTheUntouchedValuesExactly)
{
    const EditRoad roads[] = {
        {"typed, Enter",
         [](frmGrafici&, ValueBox* box) {
             TypeOver(box, QStringLiteral("9.7"));
             PressKeyIn(box, Qt::Key_Return);
         },
         9.7f},
        // A step starts from the value the box holds (9.6612, not its two decimals) and stores the
        // two decimals it then shows, as the box reads back.
        {"Up", [](frmGrafici&, ValueBox* box) { PressKeyIn(box, Qt::Key_Up); }, 10.16f},
        {"Down", [](frmGrafici&, ValueBox* box) { PressKeyIn(box, Qt::Key_Down); }, 9.16f},
        {"Up, Esc",
         [](frmGrafici&, ValueBox* box) {
             PressKeyIn(box, Qt::Key_Up);
             PressKeyIn(box, Qt::Key_Escape);
         },
         0},
        {"Up, Undo",
         [](frmGrafici& results, ValueBox* box) {
             PressKeyIn(box, Qt::Key_Up);
             ASSERT_TRUE(ControlsOf(results).imgUndo->isEnabled());
             ClickOn(ControlsOf(results).imgUndo);
         },
         0},
    };
    const QString project = SampleProject();
    for (const EditRoad& road : roads) {
        SCOPED_TRACE(road.name);
        StartProgram({project});
        ValueBox* capacitor = kCapacitor.Box(Filter(0));
        ASSERT_EQ(capacitor->ShownText(), QStringLiteral("9.66 µF"));
        ASSERT_EQ(kInductor.Box(Filter(0))->ShownText(), QStringLiteral("0.13 mH"));

        road.edit(*Running().ResultsWindow().Window(), capacitor);
        const Progetto saved = ReadProject(Running(), SaveWithCtrlS(QStringLiteral("edited.qmt")));
        EXPECT_EQ(kInductor.Value(saved), kInductorValue);
        EXPECT_EQ(kCapacitor.Value(saved), road.capacitorSaved != 0 ? road.capacitorSaved : kCapacitorValue);
        EXPECT_FALSE(m_answers.Seen().contains(QStringLiteral("QMessageBox")));
        QFile::remove(m_home.filePath(QStringLiteral("edited.qmt")));
    }
}

// A value the tweeter's capacitor box refuses (pasted, or typed: digits, a second separator, the
// English thousands separator before three digits) is taken neither by Enter in that box nor by
// Enter in another box: no error box, the save holds the project as it was with no INF or NAN in
// the file, and the box shows the invalid look until the person edits it.
TEST_F(FilterValueJourney, ARefusedValueNeverReachesTheProjectOrItsFile)
{
    const LocaleScope english(QLocale::c());
    struct Entry
    {
        const char* text;
        bool pasted; // else typed
    };
    // A text with a sign or a letter ("-1e308", "NAN") never enters the box; these do, and are refused.
    const Entry entries[] = {{"1e308", true},     {"3,074.16", true}, {"99999999999999999999999999999999", false},
                             {"3,074.16", false}, {"1,500", false},   {"1000000100000000000000000000000", false}};
    const QString project = SampleProject();
    StartProgram({project});
    const Progetto sample = ReadProject(Running(), project);
    ValueBox* capacitor = kCapacitor.Box(Filter(0));
    ValueBox* inductor = kInductor.Box(Filter(0));
    int saves = 0;
    for (const Entry& entry : entries) {
        for (ValueBox* committing : {capacitor, inductor}) {
            SCOPED_TRACE(std::string(entry.text) + (committing == capacitor ? ", Enter in it" : ", Enter elsewhere"));
            const QString text = QString::fromUtf8(entry.text);
            if (entry.pasted) {
                QGuiApplication::clipboard()->setText(text);
                ClickOn(capacitor);
                // The paste goes in place of the selection: the whole text, as a person selects it.
                PressKeyIn(capacitor, Qt::Key_A, Qt::ControlModifier);
                PressKeyIn(capacitor, Qt::Key_V, Qt::ControlModifier);
            } else {
                TypeOver(capacitor, text);
            }
            ASSERT_TRUE(capacitor->ShownText().startsWith(text));
            PressKeyIn(committing, Qt::Key_Return);

            const QString path = SaveWithCtrlS(QStringLiteral("refused-%1.qmt").arg(++saves));
            const Progetto saved = ReadProject(Running(), path);
            EXPECT_EQ(saved.Via(0), sample.Via(0));
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QByteArray written = file.readAll().toUpper();
            EXPECT_FALSE(written.contains("INF") || written.contains("NAN"));
            EXPECT_TRUE(capacitor->Refused());
            EXPECT_TRUE(capacitor->ShownText().startsWith(text));
            EXPECT_FALSE(m_answers.Seen().contains(QStringLiteral("QMessageBox")));

            // Esc brings the committed project back, and with it the box's own value.
            PressKeyIn(capacitor, Qt::Key_Escape);
            EXPECT_EQ(capacitor->ShownText(), QStringLiteral("9.66 µF"));
            EXPECT_FALSE(capacitor->Refused());
        }
    }
}

// A capacitor as large as the compensation view proposes for a woofer (3074.16 µF), typed into the
// tweeter's box and then stepped, is stored as typed and shown whole, on a 1024x768 and a 1000x560
// screen, in English and in Italian with its decimal comma; the save holds the stepped value.
TEST_F(FilterValueJourney, ARealPartsValueIsStoredAsTypedAndShownWhole)
{
    struct Language
    {
        int flag;
        QLocale locale;
    };
    const Language languages[] = {{0, QLocale::c()}, {1, QLocale(QLocale::Italian, QLocale::Italy)}};
    const QString project = SampleProject();
    int saves = 0;
    for (const QSize screen : {QSize(1024, 768), QSize(1000, 560)}) {
        for (const Language& language : languages) {
            SCOPED_TRACE(std::to_string(screen.width()) + "x" + std::to_string(screen.height()) + " "
                         + language.locale.name().toStdString());
            const LocaleScope scope(language.locale);
            const auto written = [&](const char* number) {
                return QString::fromLatin1(number).replace(u'.', language.locale.decimalPoint());
            };
            StartProgram({project}, screen);
            ClickOn(Running().Strip().picFlag(language.flag));
            Settle();
            frmFiltro& window = Filter(0);
            ValueBox* capacitor = kCapacitor.Box(window);

            TypeOver(capacitor, written("3074.16"));
            PressKeyIn(capacitor, Qt::Key_Return);
            EXPECT_EQ(capacitor->ShownText(), written("3074.16") + QStringLiteral(" µF"));
            EXPECT_EQ(kCapacitor.Value(Running().Core().State.ProgettoCorrente), 3074.16f);
            PressKeyIn(capacitor, Qt::Key_Up);
            EXPECT_EQ(capacitor->ShownText(), written("3074.66") + QStringLiteral(" µF"));
            EXPECT_EQ(kCapacitor.Value(Running().Core().State.ProgettoCorrente), 3074.66f);
            // Focused and then at rest (the person clicks into another box), the box shows it whole
            // and covers no other text.
            for (const bool focused : {true, false}) {
                if (!focused)
                    ClickOn(kInductor.Box(window));
                EXPECT_EQ(capacitor->hasFocus(), focused);
                for (const TextFitFault& fault : FindTextFitFaults(window))
                    ADD_FAILURE() << Describe(fault).toStdString();
            }
            EXPECT_EQ(WindowFaults(Running()), QStringList());

            const Progetto saved = ReadProject(Running(),
                                               SaveWithCtrlS(QStringLiteral("real-part-%1.qmt").arg(++saves)));
            EXPECT_EQ(kCapacitor.Value(saved), 3074.66f);
            ExitProgram();
        }
    }
}
