#include "editors/crossover/frmCalcoloCrossover2.h"
#include "editors/crossover/frmFiltro.h"
#include "editors/drivers/frmLoudspeaker.h"
#include "editors/drivers/frmLoudspeakers.h"
#include "editors/drivers/frmSistema.h"
#include "engine/AppState.h"
#include "engine/EnvironmentIndex.h"
#include "graphs/bode/BodeGraph.h"
#include "graphs/common/painting/GraphCursorPanel.h"
#include "journeys/JourneyFixture.h"
#include "journeys/ProjectComparison.h"
#include "journeys/UserInput.h"
#include "results/ResultsWindowOnDemand.h"
#include "results/frmGrafici.h"
#include "shell/MenuStripPanel.h"
#include "shell/frmPreferenze.h"
#include "support/LocaleScope.h"
#include "support/WindowPeer.h"
#include "widgets/ImageControl.h"
#include "widgets/NumberBox.h"
#include "widgets/ResultsColours.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// What a person types into a number box, or leaves as the program wrote it, changes the design
// only by the number typed: a text the box takes is stored exactly as the number it writes, one it
// refuses stays marked and changes nothing, neither the record nor a curve, and a text the program
// wrote, confirmed untouched, keeps the stored value.

namespace {

const QString kFixture = QStringLiteral(TARVO_SOURCE_DIR "/tests/fixtures/decimals-three-way.tarvo");

// A text of the small grammar of typed numbers, written from a number given with a point, in the
// user's format, and whether a box must take it.
struct TypedText
{
    std::string name;
    QString text;
    bool taken;
};

std::vector<TypedText> Grammar(const QString& number)
{
    const QLocale locale;
    const QString point = locale.decimalPoint();
    const QString other = point == QStringLiteral(".") ? QStringLiteral(",") : QStringLiteral(".");
    const QString local = QString(number).replace(QStringLiteral("."), point);
    const QString whole = number.section(u'.', 0, 0);
    return {
        {"a blank before", QStringLiteral(" ") + local, true},
        {"a blank after", local + QStringLiteral(" "), true},
        {"a sign", QStringLiteral("+") + local, true},
        {"the other separator", QString(number).replace(QStringLiteral("."), other), true},
        {"an exponent", local + QStringLiteral("E0"), true},
        // The user's thousands separator before three digits, and a second separator: never the
        // number the first separator would give.
        {"a thousands group", whole + locale.groupSeparator() + QStringLiteral("500"), false},
        {"two separators", whole + QStringLiteral(",074.16"), false},
    };
}

// One box of one window: how a person types into it and confirms, and what the design holds for it.
struct Road
{
    std::string name;
    QString numbers[2]; // two numbers the box takes, written with a point
    // Types the text key by key over the box's text (none: the text as the program wrote it) and
    // confirms it; true when the box refused it, which is then put back or its dialog cancelled.
    std::function<bool(const QString* text)> enter;
    std::function<double()> held;
    // What the design holds for a number the box took (the number itself, unless told).
    std::function<double(double)> expected = [](double typed) { return static_cast<float>(typed); };
};

// A dialog's box typed into and its OK pressed; a refusal keeps the dialog open with the box
// marked, and then Cancel closes it.
struct DialogRoad
{
    std::function<QLineEdit*(QWidget&)> box;
    std::function<void(QWidget&)> ok;
};

class TypedNumbers : public Journey, public testing::WithParamInterface<const char*>
{
protected:
    Progetto& Project() { return Running().Core().State.ProgettoCorrente; }
    frmGrafici& Results() { return *Running().ResultsWindow().Window(); }

    // A box of a window that stays open: Enter confirms; a refused text is marked, and Esc puts the
    // committed value back.
    bool InWindowBox(QLineEdit* box, const QString* text)
    {
        if (text)
            TypeOverText(box, *text);
        PressKeyIn(box, Qt::Key_Return);
        const bool refused = MarkedInvalid(*box);
        if (refused)
            PressKeyIn(box, Qt::Key_Escape);
        return refused;
    }

    bool InDialogBox(const char* className, const std::function<void()>& open, const DialogRoad& road,
                     const QString* text)
    {
        bool refused = false;
        InDialog(className, open, [&](QWidget& dialog) {
            QPointer<QWidget> open(&dialog);
            QLineEdit* box = road.box(dialog);
            if (text)
                TypeOverText(box, *text);
            road.ok(dialog);
            if (!open || !open->isVisible())
                return;
            refused = true;
            static_cast<QDialog&>(dialog).reject();
        });
        return refused;
    }

    std::vector<Road> Roads()
    {
        const auto enter = [](QWidget& dialog) { PressKey(&dialog, Qt::Key_Return); };
        BodeGraph& response = Results().BodeGraph1(0);
        std::vector<Road> roads{
            {"filter cell",
             {"2.5", "3.5"},
             [this](const QString* t) { return InWindowBox(ControlsOf(Filter(1)).txtZ[1], t); },
             [this] { return Project().Via(1).Z(1).Valore; }},
            {"results distance",
             {"130.5", "140.5"},
             [this](const QString* t) { return InWindowBox(ControlsOf(Results()).txtDistanza_mic[0], t); },
             [this] { return Project().Altoparlante(0).Geometria(GeoDistanza); }},
            {"polar frequency",
             {"2450.5", "3150.5"},
             [this](const QString* t) { return InWindowBox(ControlsOf(Results()).txtFVert, t); },
             [this] { return Project().Generale(GenFrequenzaRiferimento).ToSingle(); }},
            {"response cursor",
             {"1000.5", "3000.5"},
             [&response](const QString* t) {
                 response.ShowCursorPanel();
                 CursorPositionBox& box = response.CursorPanel().PositionBox();
                 if (t)
                     TypeOverText(&box, *t);
                 PressKeyIn(&box, Qt::Key_Return);
                 return box.Refused();
             },
             [&response] { return response.Store().CursorX(); },
             [&response](double typed) { return response.Store().SearchCursorFrequency(static_cast<float>(typed)); }},
            {"drivers table Re",
             {"6.3", "7.2"},
             [this, enter](const QString* t) {
                 const DialogRoad road{
                     [](QWidget& dialog) {
                         auto& table = static_cast<frmLoudspeakers&>(dialog);
                         QTableWidget& grid = *table.MSFlexGrid1;
                         ClickOn(grid.viewport(),
                                 grid.visualRect(grid.model()->index(2, frmLoudspeakers::ColumnOf(1))).center());
                         return table.Editor();
                     },
                     enter};
                 return InDialogBox(
                     "frmLoudspeakers", [this] { Key(Qt::Key_F2); }, road, t);
             },
             [this] { return Project().Altoparlante(1).Parametro(ParRe).ToSingle(); }},
            {"driver editor Le",
             {"1.5", "2.5"},
             [this](const QString* t) {
                 const DialogRoad road{
                     [](QWidget& dialog) { return static_cast<frmLoudspeaker&>(dialog).Field(ParLe); },
                     [](QWidget& dialog) { ClickOn(ControlsOf(static_cast<frmLoudspeaker&>(dialog)).cmdOk); }};
                 return InDialogBox(
                     "frmLoudspeaker", [this] { ClickOn(ControlsOf(Filter(1)).imgSpeaker1); }, road, t);
             },
             [this] { return Project().Altoparlante(1).Parametro(ParLe).ToSingle(); }},
            {"crossover upper cut-off",
             {"2800.5", "3150.5"},
             [this, enter](const QString* t) {
                 const DialogRoad road{
                     [](QWidget& dialog) { return ControlsOf(static_cast<frmCalcoloCrossover2&>(dialog)).txtFt[0]; },
                     enter};
                 return InDialogBox(
                     "frmCalcoloCrossover2", [this] { Key(Qt::Key_F3); }, road, t);
             },
             [this] { return static_cast<float>(Project().Via(0).Parametro(ViaFtPA).ToDouble()); }},
            {"geometry room volume",
             {"45.5", "60.5"},
             [this, enter](const QString* t) {
                 const DialogRoad road{
                     [](QWidget& dialog) { return ControlsOf(static_cast<frmSistema&>(dialog)).txtVolumeAmbiente; },
                     enter};
                 return InDialogBox(
                     "frmSistema", [this] { Key(Qt::Key_F4); }, road, t);
             },
             [this] { return Project().Sistema.Valore(SisVolumeAmbiente).ToSingle(); }},
            {"preferences room volume",
             {"45.5", "60.5"},
             [this, enter](const QString* t) {
                 const DialogRoad road{
                     [](QWidget& dialog) { return static_cast<frmPreferenze&>(dialog).txtVolumeAmbiente; }, enter};
                 return InDialogBox(
                     "frmPreferenze", [this] { Running().PreferencesCommand(); }, road, t);
             },
             [this] { return Running().Core().State.Environment(EnvVolumeAmbiente).ToSingle(); }},
        };
        return roads;
    }
};

// Every road takes each text of the grammar in turn, a taken text alternating between the road's
// two numbers so that each one changes what the design holds; then its text, as the program wrote
// it, confirmed untouched, keeps the number.
TEST_P(TypedNumbers, EveryBoxStoresTheNumberTypedOrStaysRefusedWithNothingChanged)
{
    const LocaleScope scope(QString::fromLatin1(GetParam()) == QStringLiteral("C") ? QLocale::c()
                                                                                   : LocaleScope::Italian());
    StartProgram({kFixture});
    for (const Road& road : Roads()) {
        SCOPED_TRACE(road.name);
        int next = 0;
        for (std::size_t form = 0; form < Grammar(road.numbers[0]).size(); ++form) {
            const QString number = road.numbers[next];
            const TypedText typed = Grammar(number)[form];
            const QString& text = typed.text;
            SCOPED_TRACE(typed.name + ": \"" + text.toStdString() + "\"");
            const Progetto before = Project();
            const ShownCurveSet curves = ShownCurves(Running().Core().Engine());
            const double held = road.held();
            const bool refused = road.enter(&text);
            if (typed.taken) {
                const double expected = road.expected(number.toDouble());
                ASSERT_NE(held, expected) << "the number typed must change the design";
                EXPECT_FALSE(refused);
                EXPECT_EQ(road.held(), expected);
                next = 1 - next;
            } else {
                EXPECT_TRUE(refused);
                EXPECT_EQ(road.held(), held);
                EXPECT_EQ(RecordDifferences(before, Project()), QStringList());
                EXPECT_EQ(ShownCurveDifferences(curves, ShownCurves(Running().Core().Engine())), QStringList());
            }
        }
        // The text the box now shows, as the program wrote it, confirmed untouched.
        const double stored = road.held();
        EXPECT_FALSE(road.enter(nullptr)) << "untouched";
        EXPECT_EQ(road.held(), stored) << "untouched";
    }
    ExitProgram();
}

INSTANTIATE_TEST_SUITE_P(Locales, TypedNumbers, testing::Values("C", "it_IT"));

class TypedNumbersRoads : public TypedNumbers
{};

// F4 on the fixture: the distance typed as a thousands group is refused; typing the midrange's
// own vertical distance again then computes nothing from it, the distance box and the angle keep
// their texts, and the distance typed as it was, OK, stores the angle and height it opened with.
TEST_P(TypedNumbersRoads, TheGeometryDialogComputesNothingFromARefusedDistance)
{
    const bool italian = QString::fromLatin1(GetParam()) == QStringLiteral("it_IT");
    const LocaleScope scope(italian ? LocaleScope::Italian() : QLocale::c());
    StartProgram({kFixture});
    const Progetto before = Project();
    InDialog("frmSistema", Qt::Key_F4, [&](QWidget& window) {
        auto& c = ControlsOf(static_cast<frmSistema&>(window));
        const QString distance = c.txtDistanza_tw_mic->ShownText();
        const QString angle = c.txtAngolo_Verticale_mic->ShownText();
        const QString height = c.txtAltezza_mic->ShownText();
        // "1,500" in English, its Italian form with a point: a thousands group, refused.
        TypeOverText(c.txtDistanza_tw_mic, QStringLiteral("1") + QLocale().groupSeparator() + QStringLiteral("500"));
        EXPECT_TRUE(MarkedInvalid(*c.txtDistanza_tw_mic));
        EXPECT_FALSE(c.cmdOk->isEnabled());
        const QString refusedText = c.txtDistanza_tw_mic->ShownText();
        TypeOverText(c.txtDistanza_tw[1], c.txtDistanza_tw[1]->ShownText());
        EXPECT_EQ(c.txtDistanza_tw_mic->ShownText(), refusedText);
        EXPECT_EQ(c.txtAngolo_Verticale_mic->ShownText(), angle);
        EXPECT_EQ(c.txtAltezza_mic->ShownText(), height);
        TypeOverText(c.txtDistanza_tw_mic, distance);
        PressKeyIn(c.txtDistanza_tw_mic, Qt::Key_Tab);
        EXPECT_EQ(c.txtAngolo_Verticale_mic->ShownText(), angle);
        ClickOn(c.cmdOk);
    });
    const Progetto& after = Project();
    for (int index : {SisAngoloVerticale, SisAltezzaAscolto})
        EXPECT_EQ(after.Sistema.Valore(index), before.Sistema.Valore(index)) << index;
    EXPECT_EQ(after.Altoparlante(0).Geometria(GeoDistanza), before.Altoparlante(0).Geometria(GeoDistanza));
    EXPECT_EQ(after.Altoparlante(0).Geometria(GeoAngoloVerticale),
              before.Altoparlante(0).Geometria(GeoAngoloVerticale));
    ExitProgram();
}

// The fixture's reference frequency of 1000.5 Hz shows as 1000.5 and stays 1000.5 through an
// untouched Enter, a language switch and a reopen, and the printed polar title says 1000.50.
TEST_P(TypedNumbersRoads, ThePolarFrequencyKeepsItsHalfHertz)
{
    const bool italian = QString::fromLatin1(GetParam()) == QStringLiteral("it_IT");
    const LocaleScope scope(italian ? LocaleScope::Italian() : QLocale::c());
    const auto enterUntouched = [this](const char* when) {
        QLineEdit* box = ControlsOf(Results()).txtFVert;
        EXPECT_EQ(box->text(), QStringLiteral("1000") + QLocale().decimalPoint() + QStringLiteral("5")) << when;
        PressKeyIn(box, Qt::Key_Return);
        EXPECT_EQ(Project().Generale(GenFrequenzaRiferimento).ToDouble(), 1000.5) << when;
    };
    StartProgram({kFixture});
    enterUntouched("opened");
    for (int flag : {1, 0}) {
        QTest::mouseClick(Running().Strip().picFlag(flag), Qt::LeftButton);
        Settle();
        enterUntouched("language switched");
    }
    const QString saved = m_home.filePath(QStringLiteral("half-hertz.tarvo"));
    SaveWithCtrlS(saved);
    OpenWithCtrlO(saved);
    enterUntouched("reopened");
    const QString decimal = italian ? QStringLiteral("1000,50") : QStringLiteral("1000.50");
    EXPECT_TRUE(Running().Core().Engine().Graphs.VerticalPolar.PrintTitle().contains(decimal))
        << Running().Core().Engine().Graphs.VerticalPolar.PrintTitle().toStdString();
    ExitProgram();
}

INSTANTIATE_TEST_SUITE_P(Locales, TypedNumbersRoads, testing::Values("C", "it_IT"));

class TypedNumbersOnce : public Journey
{
protected:
    Progetto& Project() { return Running().Core().State.ProgettoCorrente; }
};

// A ladder value typed and left with Ctrl+Tab is in the design at once; one typed and left as the
// program ends is in the project the end saves.
TEST_F(TypedNumbersOnce, ALadderValueTypedAndNotConfirmedIsConfirmedWhenItsWindowLosesTheKeyboard)
{
    StartProgram({kFixture});
    const ShownCurveSet curves = ShownCurves(Running().Core().Engine());
    TypeOverText(ControlsOf(Filter(1)).txtZ[1], QStringLiteral("5"));
    PressKeyIn(ControlsOf(Filter(1)).txtZ[1], Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(Project().Via(1).Z(1).Valore, 5.0f);
    EXPECT_NE(ShownCurveDifferences(curves, ShownCurves(Running().Core().Engine())), QStringList());

    TypeOverText(ControlsOf(Filter(1)).txtZ[1], QStringLiteral("6"));
    ExitProgram();
    Progetto saved;
    DriverCurveSet savedCurves;
    StartProgram();
    ASSERT_TRUE(ReadProjectFile(Running(), m_home.filePath(QStringLiteral("appdata/Velto/Tarvo/LastProject.TARVO")),
                                saved, savedCurves));
    EXPECT_EQ(saved.Via(1).Z(1).Valore, 6.0f);
}

// F2: an emptied cell is refused at OK as the driver editor refuses an empty field, and nothing is
// stored; the driver editor's step stores the two decimals it shows.
TEST_F(TypedNumbersOnce, AnEmptyCellIsRefusedAndAStepStoresWhatItShows)
{
    StartProgram({kFixture});
    const Progetto before = Project();
    InDialog("frmLoudspeakers", Qt::Key_F2, [](QWidget& dialog) {
        auto& table = static_cast<frmLoudspeakers&>(dialog);
        QTableWidget& grid = *table.MSFlexGrid1;
        ClickOn(grid.viewport(), grid.visualRect(grid.model()->index(2, frmLoudspeakers::ColumnOf(1))).center());
        PressKeyIn(table.Editor(), Qt::Key_Delete);
        PressKey(&dialog, Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(MarkedInvalid(*table.Editor()));
        static_cast<QDialog&>(dialog).reject();
    });
    EXPECT_EQ(RecordDifferences(before, Project()), QStringList());

    ConfirmDriverEditorField(1, ParLe, QStringLiteral("0.0275"));
    ASSERT_EQ(Project().Altoparlante(1).Parametro(ParLe).ToSingle(), 0.0275f);
    InDialog(
        "frmLoudspeaker", [this] { ClickOn(ControlsOf(Filter(1)).imgSpeaker1); },
        [](QWidget& dialog) {
            auto& c = ControlsOf(static_cast<frmLoudspeaker&>(dialog));
            ClickOn(c.imgPlus.at(ParLe));
            ClickOn(c.imgMinus.at(ParLe));
            EXPECT_EQ(static_cast<frmLoudspeaker&>(dialog).Field(ParLe)->text(), QStringLiteral("0.03"));
            ClickOn(c.cmdOk);
        });
    EXPECT_EQ(Project().Altoparlante(1).Parametro(ParLe).ToSingle(), 0.03f);
    ExitProgram();
}

} // namespace
