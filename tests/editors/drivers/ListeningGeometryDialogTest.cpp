#include "editors/crossover/FilterWindowFixture.h"
#include "editors/drivers/GeometrySideView.h"
#include "editors/drivers/frmSistema.h"
#include "engine/NumericHelpers.h"
#include "files/FileFakes.h"
#include "support/CommittedNumberBox.h"
#include "support/LocaleScope.h"
#include "support/Patience.h"
#include "support/WindowPeer.h"
#include "widgets/ResultsColours.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

bool Marked(const QWidget* field) { return field->palette().color(QPalette::Base) == QColor(204, 0, 0); }

QString OneDecimal(double value) { return FormatDecimals(value, 1); }

// An open three-way project with its filter windows loaded, tweeter and listening point at 110 cm,
// 100 cm apart, and the dialog on it, shown and active so that the boxes take the focus.
struct GeometryDialog : FilterWindowFixture
{
    GeometryDialog()
    {
        m.P().Aperto = RecordTrue;
        ReloadAll();
    }
    frmSistema& Open()
    {
        dialog = std::make_unique<frmSistema>(ListeningGeometryServices{m.engine, windows, shared, messages, pointer});
        dialog->show();
        dialog->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get(), kPatienceMs));
        return *dialog;
    }
    // The user goes into a box, its text selected, and types.
    void Type(QLineEdit* box, const QString& text)
    {
        box->setFocus();
        QCoreApplication::processEvents();
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    // The user goes into a box and pastes a whole value over its text.
    void Paste(QLineEdit* box, const QString& text)
    {
        box->setFocus();
        QCoreApplication::processEvents();
        box->setText(text);
    }
    void SetSystem(int index, double value)
    {
        m.P().Sistema.Valore(index) = Variant::Single(static_cast<float>(value));
    }
    void SwitchOff(int way)
    {
        m.state.AggiornamentoInCorso = true;
        ControlsOf(W(way)).chkWayEnabled->setChecked(false);
        m.state.AggiornamentoInCorso = false;
    }

    FakeMessageBoxes messages;
    FakePointer pointer;
    std::unique_ptr<frmSistema> dialog;
};

} // namespace

TEST(ListeningGeometryDialog, AStoredDistanceOfZeroOpensAsOneHundredEvenWhenCancelled)
{
    GeometryDialog f;
    f.m.P().Altoparlante(0).Geometria(GeoDistanza) = 0;
    frmSistema& d = f.Open();
    EXPECT_EQ(ControlsOf(d).txtDistanza_tw_mic->ShownText(), OneDecimal(100));
    EXPECT_TRUE(f.m.state.DialogoModaleAperto);
    d.cmdCancel_Click();
    f.dialog.reset();
    EXPECT_TRUE(f.m.state.DialogCancelled);
    EXPECT_FALSE(f.m.state.DialogoModaleAperto);
    EXPECT_EQ(f.m.P().Altoparlante(0).Geometria(GeoDistanza), 100);
    EXPECT_TRUE(f.m.results.listeningPositions.empty());
}

TEST(ListeningGeometryDialog, OkChecksTheValuesInOrderAndMarksTheFirstWrongBox)
{
    enum Box { None, Height, Tweeter, Horizontal, Volume, Room, Floor, Distance };
    struct Case
    {
        const char* what;
        double tweeter, listening, distance;
        const char* horizontal;
        const char* volume;
        const char* room;
        const char* floor;
        Box marked;
        bool refused;
    };
    const Case cases[] = {
        {"lowest values", 110, 110, 100, "-90", "1", "0.1", "0.1", None, false},
        {"highest values", 110, 110, 100, "90", "1", "0.8", "0.4", None, false},
        {"floor 0.41", 110, 110, 100, "0", "50", "0.5", "0.41", Floor, true},
        {"floor 0.05", 110, 110, 100, "0", "50", "0.5", "0.05", Floor, true},
        {"room 0.81", 110, 110, 100, "0", "50", "0.81", "0.3", Room, true},
        {"volume 0.9", 110, 110, 100, "0", "0.9", "0.5", "0.3", Volume, true},
        {"angle 91", 110, 110, 100, "91", "50", "0.5", "0.3", Horizontal, true},
        {"height at reach", 110, 210, 100, "0", "50", "0.5", "0.3", None, false},
        {"height beyond reach", 110, 210.5, 100, "0", "50", "0.5", "0.3", Height, true},
        {"height 0", 110, 0, 100, "0", "50", "0.5", "0.3", Height, true},
        {"tweeter 0", 0, 90, 100, "0", "50", "0.5", "0.3", Tweeter, true},
        {"tweeter 0, height beyond reach", 0, 110, 100, "0", "50", "0.5", "0.3", Height, true},
        // Marked on OK too: the check as it is typed runs only while the box holds the keyboard.
        {"distance 0", 110, 110, 0, "0", "50", "0.5", "0.3", Distance, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GeometryDialog f;
        frmSistema& d = f.Open();
        ControlsOf(d).txtAltezza_tw->setText(OneDecimal(c.tweeter));
        ControlsOf(d).txtAltezza_mic->setText(FormatDecimals(c.listening, 2));
        ControlsOf(d).txtDistanza_tw_mic->setText(OneDecimal(c.distance));
        ControlsOf(d).txtAngoloOrizzontale->setText(QString::fromLatin1(c.horizontal));
        ControlsOf(d).txtVolumeAmbiente->setText(QString::fromLatin1(c.volume));
        ControlsOf(d).txtAssorbimentoAmbiente->setText(QString::fromLatin1(c.room));
        ControlsOf(d).txtAssorbimentoPavimento->setText(QString::fromLatin1(c.floor));
        d.cmdOk_Click();
        EXPECT_EQ(f.m.state.DialogCancelled, c.refused);
        const QLineEdit* boxes[] = {nullptr,
                                    ControlsOf(d).txtAltezza_mic,
                                    ControlsOf(d).txtAltezza_tw,
                                    ControlsOf(d).txtAngoloOrizzontale,
                                    ControlsOf(d).txtVolumeAmbiente,
                                    ControlsOf(d).txtAssorbimentoAmbiente,
                                    ControlsOf(d).txtAssorbimentoPavimento,
                                    ControlsOf(d).txtDistanza_tw_mic};
        for (int b = Height; b <= Distance; ++b)
            EXPECT_EQ(Marked(boxes[b]), b == c.marked) << b;
        if (c.marked != None) {
            EXPECT_TRUE(boxes[c.marked]->hasFocus());
        }
        EXPECT_TRUE(f.messages.messages.isEmpty());
    }
}

// A value beyond its box's range is refused on OK with that box marked, and nothing is stored: the
// boxes' own rules alone would let it through, as infinite or far beyond any room.
TEST(ListeningGeometryDialog, OkRefusesEachBoxBeyondItsRangeMarkingThatBox)
{
    struct Case
    {
        const char* box;
        const char* typed;
        bool refused;
    };
    const Case cases[] = {
        {"txtAltezza_tw", "1e308", true},          {"txtAltezza_tw", "10000", false},
        {"txtAltezza_mic", "99999999999", true},   {"txtDistanza_tw_mic", "100000.1", true},
        {"txtDistanza_tw_mic", "1500", false},     {"txtDistanza_tw_mic", "100000", false},
        {"txtAngolo_Verticale_mic", "90.1", true}, {"txtAngolo_Verticale_mic", "-90", false},
        {"txtVolumeAmbiente", "1e308", true},      {"txtVolumeAmbiente", "100000", false},
        {"txtVolumeAmbiente", "250000", false},    {"txtVolumeAmbiente", "1000000", false},
        {"txtVolumeAmbiente", "1000000.1", true},  {"txtDistanza_tw1", "-1000.1", true},
        {"txtOffset_tw2", "1e308", true},          {"txtOffset_tw1", "1000", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed);
        GeometryDialog f;
        frmSistema& d = f.Open();
        const std::map<std::string, QLineEdit*> boxes{
            {"txtAltezza_tw", ControlsOf(d).txtAltezza_tw},
            {"txtAltezza_mic", ControlsOf(d).txtAltezza_mic},
            {"txtDistanza_tw_mic", ControlsOf(d).txtDistanza_tw_mic},
            {"txtAngolo_Verticale_mic", ControlsOf(d).txtAngolo_Verticale_mic},
            {"txtVolumeAmbiente", ControlsOf(d).txtVolumeAmbiente},
            {"txtDistanza_tw1", ControlsOf(d).txtDistanza_tw[1]},
            {"txtOffset_tw1", ControlsOf(d).txtOffset_tw[1]},
            {"txtOffset_tw2", ControlsOf(d).txtOffset_tw[2]}};
        QLineEdit* box = boxes.at(c.box);
        const Progetto before = f.m.state.ProgettoCorrente;
        box->setText(QString::fromLatin1(c.typed));
        // A tweeter this high would leave the listening height out of the distance's reach.
        if (box == ControlsOf(d).txtAltezza_tw)
            ControlsOf(d).txtAltezza_mic->setText(QStringLiteral("10000"));
        d.cmdOk_Click();
        EXPECT_EQ(f.m.state.DialogCancelled, c.refused);
        EXPECT_EQ(Marked(box), c.refused);
        if (c.refused) {
            EXPECT_TRUE(f.m.state.ProgettoCorrente == before);
        }
    }
}

// A distance so large that the geometry would hold infinite values is refused on OK with its box
// marked, and the project keeps its geometry.
TEST(ListeningGeometryDialog, OkRefusesADistanceTheGeometryCannotHold)
{
    GeometryDialog f;
    frmSistema& d = f.Open();
    const float before = f.m.state.ProgettoCorrente.Altoparlante(0).Geometria(GeoDistanza);
    ControlsOf(d).txtDistanza_tw_mic->setText(QStringLiteral("1E+39"));
    d.cmdOk_Click();
    EXPECT_TRUE(f.m.state.DialogCancelled);
    EXPECT_TRUE(Marked(ControlsOf(d).txtDistanza_tw_mic));
    EXPECT_EQ(f.m.state.ProgettoCorrente.Altoparlante(0).Geometria(GeoDistanza), before);
}

TEST(ListeningGeometryDialog, WaysSwitchedOffHideTheirElementsAndInactiveWaysDisableThem)
{
    GeometryDialog f;
    f.SwitchOff(0);
    f.SwitchOff(1);
    f.Via(2).Attiva = RecordFalse; // its filter window still ticked
    f.m.P().Sistema.Valore(SisRiflessionePavimento) = Variant::Boolean(true);
    frmSistema& d = f.Open();
    GeometrySideView& view = *ControlsOf(d).picSistema;

    for (QWidget* hidden : std::initializer_list<QWidget*>{
             ControlsOf(d).txtDistanza_tw[1], ControlsOf(d).txtOffset_tw[1], ControlsOf(d).lblRitardo_mic[1],
             ControlsOf(d).lblTipo[1], ControlsOf(d).lblOffset_tw[1], ControlsOf(d).lblDistanza_mic[1],
             ControlsOf(d).lblAngolo_Verticale_mic[1], ControlsOf(d).lblOffsetPlus[1], ControlsOf(d).lblOffsetMinus[1],
             ControlsOf(d).lblDistanza_Tw[1], ControlsOf(d).lblRitardo_mic[0], ControlsOf(d).lblTipo[0]})
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
    EXPECT_FALSE(view.SpeakerVisible(1));
    for (SideViewLine line :
         {SideViewLine::linDistanza, SideViewLine::linDistanzaTweeterV, SideViewLine::linDistanzaTweeterO})
        EXPECT_FALSE(view.LineVisible(line, 1));
    // The tweeter shows greyed; the floor elements follow the floor switch on every way.
    EXPECT_TRUE(view.SpeakerVisible(0));
    EXPECT_FALSE(view.SpeakerPicture(0).toImage() == ControlsOf(f.W(0)).imgSpeaker1->picture().toImage());
    EXPECT_TRUE(view.LineVisible(SideViewLine::linFloorReflection1, 1));
    EXPECT_FALSE(ControlsOf(d).lblPosizioneRiflessione[1]->isHidden());

    EXPECT_FALSE(ControlsOf(d).txtDistanza_tw[2]->isHidden());
    EXPECT_FALSE(ControlsOf(d).txtDistanza_tw[2]->isEnabled());
    EXPECT_FALSE(ControlsOf(d).txtOffset_tw[2]->isEnabled());
    EXPECT_FALSE(ControlsOf(d).lblDistanza_mic[2]->isEnabled());
    EXPECT_TRUE(view.SpeakerVisible(2));
    EXPECT_TRUE(ControlsOf(d).txtDistanza_tw[1]->isEnabled()); // hidden, not disabled

    // Hidden and disabled boxes are stored like the others.
    ControlsOf(d).txtDistanza_tw[1]->setText("40");
    ControlsOf(d).txtOffset_tw[2]->setText("12");
    d.cmdOk_Click();
    ASSERT_FALSE(f.m.state.DialogCancelled);
    EXPECT_EQ(f.m.P().Altoparlante(1).Geometria(GeoOffsetVerticale), 40);
    EXPECT_EQ(f.m.P().Altoparlante(2).Geometria(GeoOffsetProfondita), 12);
}

TEST(ListeningGeometryDialog, OkStoresTheBoxesAndTheWaysLabelsThenRecomputesAndTellsTheResultsWindow)
{
    GeometryDialog f;
    f.SetSystem(SisAngoloOrizzontale, 15);
    frmSistema& d = f.Open();
    ControlsOf(d).txtAltezza_tw->setText("100");
    ControlsOf(d).txtDistanza_tw[1]->setText("20");
    ControlsOf(d).txtDistanza_tw[2]->setText("50");
    ControlsOf(d).txtOffset_tw[2]->setText("5");
    ControlsOf(d).chkPavimento->setChecked(true);
    ControlsOf(d).txtVolumeAmbiente->setText("60");
    const QString wayDistance = ControlsOf(d).lblDistanza_mic[2]->text();
    const QString wayAngle = ControlsOf(d).lblAngolo_Verticale_mic[2]->text();
    f.m.response.SetCurves(12, 100, 77);
    d.cmdOk_Click();
    ASSERT_FALSE(f.m.state.DialogCancelled);

    const Progetto& p = f.m.P();
    EXPECT_EQ(p.Sistema.Valore(SisAltezzaTweeter).ToDouble(), 100);
    EXPECT_EQ(p.Sistema.Valore(SisVolumeAmbiente).ToDouble(), 60);
    EXPECT_TRUE(p.Sistema.Valore(SisRiflessionePavimento).ToBoolean());
    EXPECT_EQ(p.Altoparlante(2).Geometria(GeoOffsetVerticale), 50);
    // The geometry chain then recomputes the ways' paths from the stored values, as the labels showed them.
    EXPECT_EQ(OneDecimal(p.Altoparlante(2).Geometria(GeoDistanza)), wayDistance.section(' ', 0, 0));
    EXPECT_EQ(OneDecimal(p.Altoparlante(2).Geometria(GeoAngoloVerticale)) + QStringLiteral("°"), wayAngle);
    EXPECT_EQ(p.Sistema.Valore(SisAngoloVerticale).ToSingle(), p.Altoparlante(0).Geometria(GeoAngoloVerticale));
    EXPECT_NE(f.m.response.Curves(12, 100), 77);
    ASSERT_EQ(f.m.results.listeningPositions.size(), 1);
    EXPECT_EQ(f.m.results.listeningPositions[0],
              (std::array<float, 3>{100, p.Sistema.Valore(SisAngoloVerticale).ToSingle(), 15}));
    EXPECT_EQ(f.m.results.titleRebuilds, 0); // the position shown states itself in the titles, once
    EXPECT_EQ(f.m.results.floorSwitches, std::vector<bool>{true});
    EXPECT_FALSE(f.pointer.waiting);
    EXPECT_TRUE(f.messages.messages.isEmpty());
}

// The room volume at "80.00", the caret at its end, "77" on the clipboard: every paste, the
// context menu's among them, puts 77 in place of the whole text, and OK stores 77 (never 80.0077);
// blanks around the clipboard's number are dropped on every road alike.
TEST(ListeningGeometryDialog, EveryPasteIntoTheRoomVolumeStoresThePastedNumber)
{
    for (const char* clipboard : {"77", " 77 "})
        for (const TextRoad& road : TextRoads()) {
            if (road.kind != RoadKind::Whole)
                continue;
            SCOPED_TRACE(std::string(road.name) + ", \"" + clipboard + "\"");
            GeometryDialog f;
            f.SetSystem(SisVolumeAmbiente, 80);
            frmSistema& d = f.Open();
            NumberBox& box = *ControlsOf(d).txtVolumeAmbiente;
            ASSERT_EQ(box.ShownText(), QStringLiteral("80.00"));
            box.setFocus();
            QTest::keyClick(&box, Qt::Key_End);
            ASSERT_TRUE(road.put(box, QString::fromLatin1(clipboard), number_box_roads::ToSystemClipboard));
            EXPECT_EQ(box.ShownText(), QStringLiteral("77"));
            d.cmdOk_Click();
            ASSERT_FALSE(f.m.state.DialogCancelled);
            EXPECT_EQ(f.m.P().Sistema.Valore(SisVolumeAmbiente).ToDouble(), 77);
        }
}

// Every road a text takes into the dialog's room boxes, its horizontal angle and a way's distance
// and offset, the texts of the number grammar, in both locales, then OK: the project holds exactly
// the number of the text, or the box is marked, the dialog stays and nothing is stored. Each OK
// recomputes the geometry and the curves: each box takes every other text, the next box the others.
TEST(ListeningGeometryDialog, OkStoresTheNumberOfEveryTextPutInByAnyRoadOrRefusesIt)
{
    struct Box
    {
        const char* name;
        NumberBox* (*box)(frmSistema& d);
        int system;   // the item of the system's values, or -1 for the midrange's geometry item
        int geometry; // that item
        ValueRange range;
        float start;
        const char* unit; // as the box's caption shows it
    };
    using namespace TypedValueLimits;
    // A way lies no lower than the tweeter's 110 cm below it, and at least 30 cm from the listening
    // point 100 cm away.
    const Box boxes[] = {
        {"room volume", [](frmSistema& d) -> NumberBox* { return ControlsOf(d).txtVolumeAmbiente; }, SisVolumeAmbiente,
         -1, kRoomVolume, 42.5f, "m\u00b3"},
        {"room absorption", [](frmSistema& d) -> NumberBox* { return ControlsOf(d).txtAssorbimentoAmbiente; },
         SisAssorbimentoAmbiente, -1, kRoomAbsorption, 0.5f, ""},
        {"floor absorption", [](frmSistema& d) -> NumberBox* { return ControlsOf(d).txtAssorbimentoPavimento; },
         SisAssorbimentoPavimento, -1, kFloorAbsorption, 0.3f, ""},
        {"horizontal angle", [](frmSistema& d) -> NumberBox* { return ControlsOf(d).txtAngoloOrizzontale; },
         SisAngoloOrizzontale, -1, kListeningAngle, 42.5f, "\u00b0"},
        {"midrange's distance", [](frmSistema& d) -> NumberBox* { return ControlsOf(d).txtDistanza_tw[1]; }, -1,
         GeoOffsetVerticale, ValueRange{kWayOffset.lowest, 110}, 12.5f, "cm"},
        {"midrange's offset", [](frmSistema& d) -> NumberBox* { return ControlsOf(d).txtOffset_tw[1]; }, -1,
         GeoOffsetProfondita, ValueRange{30 - 100, kWayOffset.highest}, 2.5f, "cm"},
    };
    const auto each = [](const Box& b, const auto& check) {
        GeometryDialog f;
        const auto stored = [&f, &b] {
            return b.system >= 0 ? f.m.P().Sistema.Valore(b.system).ToSingle()
                                 : f.m.P().Altoparlante(1).Geometria(b.geometry);
        };
        // The units of length and volume, as the language files give them.
        f.m.language.texts[299] = QStringLiteral("cm");
        f.m.language.texts[296] = QStringLiteral("m\u00b3");
        const auto open = [&f, &b](float start) -> NumberBox& {
            f.dialog.reset();
            if (b.system >= 0)
                f.SetSystem(b.system, start);
            else
                f.m.P().Altoparlante(1).Geometria(b.geometry) = start;
            return *b.box(f.Open());
        };
        CommittedNumberBox committed{b.name, open,    [&f](NumberBox&) { f.dialog->cmdOk_Click(); },
                                     stored, b.range, b.start};
        committed.captionUnit = QString::fromUtf8(b.unit);
        committed.builtAnew = true;
        check(committed);
    };
    CheckEveryRoadCommitsInBothLocales(boxes, each, 2);
}

TEST(ListeningGeometryDialog, ThePendingTitleErrorIsShownOnceAsACriticalError)
{
    GeometryDialog f;
    f.m.state.ErroreTitoliGrafici = QStringLiteral("Error: 9 - Subscript out of range");
    f.Open().cmdOk_Click();
    EXPECT_FALSE(f.m.state.DialogCancelled);
    ASSERT_EQ(f.messages.messages.size(), 1);
    EXPECT_EQ(f.messages.messages[0], f.m.state.ErroreTitoliGrafici);
    EXPECT_EQ(f.messages.icons[0], MessageBoxService::Icon::Critical);
}

TEST(ListeningGeometryDialog, InTheWizardOkStoresWithoutRecomputing)
{
    GeometryDialog f;
    f.m.P().Aperto = RecordFalse;
    f.Via(1).Attiva = RecordFalse;
    f.windows.CloseAll(); // the wizard may run before any filter window exists
    // A new project holds no angles yet: OK stores the 0 their boxes show, as numbers, which the
    // report and the saved file write.
    for (const int angle : {SisAngoloVerticale, SisAngoloOrizzontale})
        f.m.P().Sistema.Valore(angle) = Variant();
    frmSistema& d = f.Open();
    EXPECT_TRUE(ControlsOf(d).txtDistanza_tw[1]->isHidden());
    EXPECT_FALSE(ControlsOf(d).txtDistanza_tw[2]->isHidden());
    ControlsOf(d).txtAltezza_tw->setText("95");
    f.m.response.SetCurves(12, 100, 77);
    f.m.state.ProgettoModificato = false;
    d.cmdOk_Click();
    EXPECT_FALSE(f.m.state.DialogCancelled);
    EXPECT_EQ(f.m.P().Sistema.Valore(SisAltezzaTweeter).ToDouble(), 95);
    for (const int angle : {SisAngoloVerticale, SisAngoloOrizzontale}) {
        EXPECT_EQ(f.m.P().Sistema.Valore(angle), Variant::Single(0));
    }
    EXPECT_EQ(f.m.response.Curves(12, 100), 77);
    EXPECT_FALSE(f.m.state.ProgettoModificato);
}

TEST(ListeningGeometryDialog, TypingTheDistanceRefusesShortOnesAndRecomputesTheListeningHeight)
{
    GeometryDialog f;
    f.SetSystem(SisAngoloVerticale, 30);
    frmSistema& d = f.Open();
    const QString delay = ControlsOf(d).lblRitardo_mic[0]->text();
    ControlsOf(d).txtAngolo_Verticale_mic->setText("30.0");
    f.Type(ControlsOf(d).txtDistanza_tw_mic, "2");
    EXPECT_TRUE(Marked(ControlsOf(d).txtDistanza_tw_mic));
    EXPECT_FALSE(ControlsOf(d).cmdOk->isEnabled());
    f.Type(ControlsOf(d).txtDistanza_tw_mic, "24");
    EXPECT_TRUE(Marked(ControlsOf(d).txtDistanza_tw_mic));
    EXPECT_EQ(ControlsOf(d).lblRitardo_mic[0]->text(), delay);
    f.Type(ControlsOf(d).txtDistanza_tw_mic, "240");
    EXPECT_FALSE(Marked(ControlsOf(d).txtDistanza_tw_mic));
    EXPECT_TRUE(ControlsOf(d).cmdOk->isEnabled());
    // The box typed in keeps its text: rewritten at each key, "1000" could never be typed ("100"
    // would become "100.0" before the last key).
    EXPECT_EQ(ControlsOf(d).txtDistanza_tw_mic->ShownText(), "240");
    EXPECT_EQ(ControlsOf(d).txtAltezza_mic->ShownText(), FormatDecimals(110 + 240 * std::sin(GradiRadianti(30)), 2));
    EXPECT_EQ(ControlsOf(d).lblRitardo_mic[0]->text(), FormatDecimals(10 * 240 / 344.0, 2) + " msec");
    f.Type(ControlsOf(d).txtDistanza_tw_mic, "1000");
    EXPECT_EQ(ControlsOf(d).txtDistanza_tw_mic->ShownText(), "1000");
}

TEST(ListeningGeometryDialog, ListeningHeightAndVerticalAngleFollowEachOther)
{
    GeometryDialog f;
    frmSistema& d = f.Open();
    ControlsOf(d).txtAltezza_tw->setText("100");
    ControlsOf(d).txtDistanza_tw_mic->setText("200");
    f.Type(ControlsOf(d).txtAltezza_mic, "290");
    EXPECT_FALSE(Marked(ControlsOf(d).txtAltezza_mic));
    EXPECT_EQ(ControlsOf(d).txtAngolo_Verticale_mic->ShownText(), OneDecimal(71.8));

    f.Paste(ControlsOf(d).txtAltezza_mic, "300"); // a ratio of exactly 1
    EXPECT_TRUE(Marked(ControlsOf(d).txtAltezza_mic));
    EXPECT_EQ(ControlsOf(d).txtAngolo_Verticale_mic->ShownText(), OneDecimal(71.8));

    // Typed key by key, the angle stays as typed while the height follows each key.
    f.Type(ControlsOf(d).txtAngolo_Verticale_mic, "30");
    EXPECT_EQ(ControlsOf(d).txtAngolo_Verticale_mic->ShownText(), "30");
    EXPECT_EQ(ControlsOf(d).txtAltezza_mic->ShownText(), FormatDecimals(200, 2));
    EXPECT_FALSE(Marked(ControlsOf(d).txtAltezza_mic));

    // Below the floor: the height box is marked, and the keys stay in the box typed in.
    f.Paste(ControlsOf(d).txtAngolo_Verticale_mic, "-60");
    EXPECT_TRUE(Marked(ControlsOf(d).txtAltezza_mic));
    EXPECT_TRUE(ControlsOf(d).txtAngolo_Verticale_mic->hasFocus());
    EXPECT_TRUE(ControlsOf(d).txtAltezza_mic->selectedText().isEmpty());
}

// A listening height that the typed distance makes negative is marked without taking the keys, the
// distance is typed on to its last digit, and OK refuses until the height is mended.
TEST(ListeningGeometryDialog, AComputedHeightTurningInvalidLeavesTheKeysWhereTheyAre)
{
    GeometryDialog f;
    f.SetSystem(SisAltezzaTweeter, 110);
    f.SetSystem(SisAltezzaAscolto, 100);
    f.SetSystem(SisAngoloVerticale, -5.7391);
    const Progetto before = f.m.P();
    frmSistema& d = f.Open();
    ControlsOf(d).txtDistanza_tw_mic->setFocus();
    QCoreApplication::processEvents();
    ControlsOf(d).txtDistanza_tw_mic->selectAll();
    for (const char* key : {"2", "0", "0", "0"}) {
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(key));
        EXPECT_TRUE(ControlsOf(d).txtDistanza_tw_mic->hasFocus()) << key;
    }
    EXPECT_EQ(ControlsOf(d).txtDistanza_tw_mic->ShownText(), "2000");
    EXPECT_TRUE(MarkedInvalid(*ControlsOf(d).txtAltezza_mic));
    EXPECT_LT(TextToNumber(ControlsOf(d).txtAltezza_mic->ShownText()), 0);
    d.cmdOk_Click();
    EXPECT_TRUE(f.m.state.DialogCancelled);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(f.m.P(), before);
    f.Type(ControlsOf(d).txtDistanza_tw_mic, "150");
    EXPECT_FALSE(MarkedInvalid(*ControlsOf(d).txtAltezza_mic));
    d.cmdOk_Click();
    EXPECT_FALSE(f.m.state.DialogCancelled);
    EXPECT_EQ(f.m.P().Altoparlante(0).Geometria(GeoDistanza), 150.0f);
}

// OK stores what nobody edited at the project's exact values, not at the boxes' rounded texts, and a
// typed number as typed.
TEST(ListeningGeometryDialog, OkKeepsEveryValueNobodyEdited)
{
    GeometryDialog f;
    f.SetSystem(SisAltezzaTweeter, 110.04);
    f.SetSystem(SisAltezzaAscolto, 100.07);
    f.SetSystem(SisAngoloOrizzontale, -15.03);
    f.m.P().Sistema.Valore(SisVolumeAmbiente) = Variant::Double(50.123); // as a QMT file gives it
    f.SetSystem(SisAssorbimentoAmbiente, 0.333);
    f.SetSystem(SisAssorbimentoPavimento, 0.2567);
    f.m.P().Altoparlante(0).Geometria(GeoDistanza) = 123.456f;
    f.m.P().Altoparlante(1).Geometria(GeoOffsetVerticale) = 12.34f;
    f.m.P().Altoparlante(2).Geometria(GeoOffsetProfondita) = -3.21f;
    f.m.GeometryChain();
    f.SetSystem(SisAngoloVerticale, f.m.P().Altoparlante(0).Geometria(GeoAngoloVerticale));
    const Progetto before = f.m.P();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        f.Open().cmdOk_Click();
        ASSERT_FALSE(f.m.state.DialogCancelled);
        const Progetto& p = f.m.P();
        for (int index : {SisAltezzaTweeter, SisAltezzaAscolto, SisAngoloOrizzontale, SisAngoloVerticale,
                          SisVolumeAmbiente, SisAssorbimentoAmbiente, SisAssorbimentoPavimento})
            EXPECT_EQ(p.Sistema.Valore(index), before.Sistema.Valore(index)) << index; // in its stored form
        for (int w = 0; w < 3; ++w)
            for (int index : {GeoDistanza, GeoOffsetVerticale, GeoOffsetProfondita})
                EXPECT_EQ(p.Altoparlante(w).Geometria(index), before.Altoparlante(w).Geometria(index)) << w << index;
        f.dialog.reset();
    }
    frmSistema& d = f.Open();
    f.Type(ControlsOf(d).txtAltezza_tw, "97.35");
    d.cmdOk_Click();
    EXPECT_EQ(f.m.P().Sistema.Valore(SisAltezzaTweeter).ToSingle(), 97.35f);
    EXPECT_EQ(f.m.P().Sistema.Valore(SisAngoloOrizzontale).ToSingle(), -15.03f);
}

TEST(ListeningGeometryDialog, TheHeightCheckRefusesTinyDistancesWithoutFailing)
{
    for (const char* distance : {"0", "0.001", "junk"}) {
        SCOPED_TRACE(distance);
        GeometryDialog f;
        frmSistema& d = f.Open();
        ControlsOf(d).txtDistanza_tw_mic->setText(QString::fromLatin1(distance));
        f.Type(ControlsOf(d).txtAltezza_mic, "120");
        EXPECT_TRUE(Marked(ControlsOf(d).txtAltezza_mic));
    }
}

TEST(ListeningGeometryDialog, WayBoxesAreCheckedAgainstTheTweeterHeightAndTheDistance)
{
    GeometryDialog f;
    frmSistema& d = f.Open();
    ControlsOf(d).txtDistanza_tw_mic->setText("200");
    ControlsOf(d).txtAltezza_tw->setText("100");
    ControlsOf(d).txtOffset_tw[1]->setText("-170");
    EXPECT_FALSE(Marked(ControlsOf(d).txtOffset_tw[1]));
    const QString distance = ControlsOf(d).lblDistanza_mic[1]->text();
    ControlsOf(d).txtOffset_tw[1]->setText("-171");
    EXPECT_TRUE(Marked(ControlsOf(d).txtOffset_tw[1]));
    EXPECT_EQ(ControlsOf(d).lblDistanza_mic[1]->text(), distance);

    ControlsOf(d).txtDistanza_tw[1]->setText("100"); // the driver at floor level
    EXPECT_FALSE(Marked(ControlsOf(d).txtDistanza_tw[1]));
    ControlsOf(d).txtDistanza_tw[1]->setText("100.1");
    EXPECT_TRUE(Marked(ControlsOf(d).txtDistanza_tw[1]));
    ControlsOf(d).txtDistanza_tw[1]->setText("60");
    ControlsOf(d).txtAltezza_tw->setText("50");
    EXPECT_TRUE(Marked(ControlsOf(d).txtAltezza_tw));
}

TEST(ListeningGeometryDialog, OkRefusesWayBoxesThatBreakTheirRulesButNotAStaleMark)
{
    GeometryDialog f;
    frmSistema& d = f.Open();
    ControlsOf(d).txtAltezza_tw->setText("100");
    f.Type(ControlsOf(d).txtDistanza_tw[2], "120");
    d.cmdOk_Click();
    EXPECT_TRUE(f.m.state.DialogCancelled);
    EXPECT_TRUE(Marked(ControlsOf(d).txtDistanza_tw[2]));
    EXPECT_TRUE(ControlsOf(d).txtDistanza_tw[2]->hasFocus());
    EXPECT_EQ(ControlsOf(d).txtDistanza_tw[2]->selectedText(), QStringLiteral("120")); // to be typed anew

    ControlsOf(d).txtAltezza_tw->setText("130"); // valid now, the mark stays
    ASSERT_TRUE(Marked(ControlsOf(d).txtDistanza_tw[2]));
    f.Type(ControlsOf(d).txtOffset_tw[1], "-80"); // below 30 - 100
    d.cmdOk_Click();
    EXPECT_TRUE(f.m.state.DialogCancelled);
    EXPECT_TRUE(Marked(ControlsOf(d).txtOffset_tw[1]));
    EXPECT_TRUE(ControlsOf(d).txtOffset_tw[1]->hasFocus());
    EXPECT_EQ(ControlsOf(d).txtOffset_tw[1]->selectedText(), QStringLiteral("-80"));

    ControlsOf(d).txtOffset_tw[1]->setText("-70");
    d.cmdOk_Click();
    EXPECT_FALSE(f.m.state.DialogCancelled);
    EXPECT_EQ(f.m.P().Altoparlante(2).Geometria(GeoOffsetVerticale), 120);
}

TEST(ListeningGeometryDialog, TheFloorStripFollowsTheAbsorptionAndTheSwitch)
{
    GeometryDialog f;
    frmSistema& d = f.Open();
    GeometrySideView& view = *ControlsOf(d).picSistema;
    auto top = [&](const char* absorption) {
        ControlsOf(d).txtAssorbimentoPavimento->setText(QString::fromLatin1(absorption));
        return view.FloorTop();
    };
    EXPECT_EQ(top("0.1"), GeometrySideView::Height - 5 - 52);
    EXPECT_EQ(top("0.4"), GeometrySideView::Height - 5 - 208);
    // One value at a time: the order in which a call's arguments are evaluated is not fixed.
    const int lowest = top("0.1");
    EXPECT_EQ(top("0.05"), lowest);
    const int highest = top("0.4");
    EXPECT_EQ(top("0.9"), highest);
    EXPECT_FALSE(Marked(ControlsOf(d).txtAssorbimentoPavimento));
    EXPECT_EQ(ControlsOf(d).txtAssorbimentoPavimento->ShownText(), "0.9");

    for (const bool on : {true, false}) {
        ControlsOf(d).chkPavimento->setChecked(on);
        EXPECT_EQ(view.FloorVisible(), on);
        for (int w = 0; w < 3; ++w) {
            EXPECT_EQ(view.LineVisible(SideViewLine::linFloorReflection1, w), on);
            EXPECT_EQ(view.LineVisible(SideViewLine::linFloorReflection2, w), on);
            EXPECT_EQ(ControlsOf(d).lblRitardoRiflessione_mic[w]->isHidden(), !on);
        }
    }
}

// A room or floor box with no live check of its own marks a text that writes no number at once,
// and the floor strip does not move for it; OK refusing a value beyond a box's range says the range
// beside the box.
TEST(ListeningGeometryDialog, ATextThatWritesNoNumberIsMarkedAtOnceAndARefusedRangeIsShown)
{
    const LocaleScope english{QLocale(QLocale::English, QLocale::UnitedStates)};
    GeometryDialog f;
    frmSistema& d = f.Open();
    auto& c = ControlsOf(d);
    for (QLineEdit* box :
         {static_cast<QLineEdit*>(c.txtVolumeAmbiente), static_cast<QLineEdit*>(c.txtAssorbimentoAmbiente),
          static_cast<QLineEdit*>(c.txtAngoloOrizzontale)}) {
        f.Type(box, "12,500");
        EXPECT_TRUE(Marked(box)) << box->objectName().toStdString();
        f.Type(box, "12.5");
        EXPECT_FALSE(Marked(box)) << box->objectName().toStdString();
    }
    const int top = c.picSistema->FloorTop();
    f.Paste(c.txtAssorbimentoPavimento, "3,074.16");
    EXPECT_TRUE(Marked(c.txtAssorbimentoPavimento));
    EXPECT_EQ(c.picSistema->FloorTop(), top);

    f.Type(c.txtVolumeAmbiente, "42");
    f.Type(c.txtAngoloOrizzontale, "0");
    f.Type(c.txtAssorbimentoAmbiente, "0.3");
    f.Type(c.txtAssorbimentoPavimento, "0.45");
    EXPECT_FALSE(Marked(c.txtAssorbimentoPavimento)); // a number: the range is OK's
    d.cmdOk_Click();
    EXPECT_TRUE(f.m.state.DialogCancelled);
    EXPECT_TRUE(Marked(c.txtAssorbimentoPavimento));
    EXPECT_EQ(c.txtAssorbimentoPavimento->toolTip(), QStringLiteral("0.10 \u2013 0.40"));
}

TEST(ListeningGeometryDialog, ValuesWrittenWhileTheUserIsElsewhereRunNoCheck)
{
    GeometryDialog f;
    frmSistema& d = f.Open();
    f.Type(ControlsOf(d).txtAltezza_tw, "120");
    ControlsOf(d).txtDistanza_tw_mic->setText("10");
    ControlsOf(d).txtAltezza_mic->setText("-5");
    EXPECT_FALSE(Marked(ControlsOf(d).txtDistanza_tw_mic));
    EXPECT_FALSE(Marked(ControlsOf(d).txtAltezza_mic));
    EXPECT_TRUE(ControlsOf(d).cmdOk->isEnabled());
}

TEST(ListeningGeometryDialog, TheCaptionStripTakesTheMovePointerWhileTheLeftButtonIsDown)
{
    GeometryDialog f;
    frmSistema& d = f.Open();
    auto* caption = d.findChild<QLabel*>("lblCaption");
    QTest::mousePress(caption, Qt::LeftButton);
    EXPECT_EQ(caption->cursor().shape(), Qt::SizeAllCursor);
    QTest::mouseRelease(caption, Qt::LeftButton);
    QTest::mouseMove(caption, QPoint(5, 5));
    EXPECT_EQ(caption->cursor().shape(), Qt::ArrowCursor);
}

TEST(ListeningGeometryDialog, AClickIntoABoxSelectsItsWholeText)
{
    GeometryDialog f;
    frmSistema& d = f.Open();
    for (QLineEdit* box :
         {ControlsOf(d).txtVolumeAmbiente, ControlsOf(d).txtAssorbimentoPavimento, ControlsOf(d).txtAltezza_tw,
          ControlsOf(d).txtDistanza_tw_mic, ControlsOf(d).txtDistanza_tw[2]}) {
        SCOPED_TRACE(box->objectName().toStdString());
        ControlsOf(d).cmdCancel->setFocus();
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 3, box->height() / 2));
        ASSERT_TRUE(box->hasFocus());
        EXPECT_FALSE(box->text().isEmpty());
        EXPECT_EQ(box->selectedText(), box->text());
    }
}
