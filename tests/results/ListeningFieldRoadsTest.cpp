#include "base/DecimalsText.h"
#include "engine/AppState.h"
#include "results/ResultsWindowFixture.h"
#include "support/CommittedNumberBox.h"
#include "support/LocaleScope.h"
#include "support/Patience.h"
#include "support/WindowPeer.h"

#include <QTest>

#include <gtest/gtest.h>

#include <iostream>
#include <optional>
#include <string>

namespace {

// A box of the results window with the project item its Enter writes.
struct ResultsBox
{
    const char* name;
    NumberBox* (*box)(frmGrafici& window);
    float (*stored)(const Progetto& project);
    ValueRange range;
    const char* unit; // as the box's caption shows it
    // The box's own text: a number with the unit its caption shows.
    GrammarText partsText;
};

// The position and frequency every case starts from, each box at a value of its own.
constexpr float kDistance = 250;
constexpr float kAngle = 42.5f;
constexpr float kFrequency = 440;

float Distance(const Progetto& p) { return p.Altoparlante(0).Geometria(GeoDistanza); }
float VerticalAngle(const Progetto& p) { return p.Sistema.Valore(SisAngoloVerticale).ToSingle(); }
float HorizontalAngle(const Progetto& p) { return p.Sistema.Valore(SisAngoloOrizzontale).ToSingle(); }

const ResultsBox kResultsBoxes[] = {
    {"listening distance",
     [](frmGrafici& w) { return ControlsOf(w).txtDistanza_mic[0]; },
     Distance,
     TypedValueLimits::kListeningDistance,
     "cm",
     {"140 cm", true, 140}},
    {"listening distance on the polar tab",
     [](frmGrafici& w) { return ControlsOf(w).txtDistanza_mic[1]; },
     Distance,
     TypedValueLimits::kListeningDistance,
     "cm",
     {"140 cm", true, 140}},
    {"vertical angle",
     [](frmGrafici& w) { return ControlsOf(w).txtAngolo_Verticale_mic; },
     VerticalAngle,
     TypedValueLimits::kListeningAngle,
     "\u00b0",
     {"-3,5\u00b0", true, -3.5}},
    {"horizontal angle",
     [](frmGrafici& w) { return ControlsOf(w).txtAngolo_Orizzontale_mic[0]; },
     HorizontalAngle,
     TypedValueLimits::kListeningAngle,
     "\u00b0",
     {"-3,5\u00b0", true, -3.5}},
    {"horizontal angle on the polar tab",
     [](frmGrafici& w) { return ControlsOf(w).txtAngolo_Orizzontale_mic[1]; },
     HorizontalAngle,
     TypedValueLimits::kListeningAngle,
     "\u00b0",
     {"-3,5 \u00b0", true, -3.5}},
    {"polar frequency",
     [](frmGrafici& w) { return ControlsOf(w).txtFVert; },
     [](const Progetto& p) { return p.Generale(GenFrequenzaRiferimento).ToSingle(); },
     TypedValueLimits::kPolarFrequency,
     "Hz",
     {"2000 Hz", true, 2000}},
};

class ListeningFieldRoads : public ResultsWindowTest
{};

// The boxes of the window whose value is not the one the project holds for them.
std::string BoxesShowingOtherValues(frmGrafici& window, const Progetto& project)
{
    std::string named;
    for (const ResultsBox& field : kResultsBoxes) {
        const std::optional<float> value = field.box(window)->Value();
        if (value && *value != field.stored(project))
            named += std::string(field.name) + " shows " + field.box(window)->ShownText().toStdString() + "; ";
    }
    return named;
}

} // namespace

// Every road a text takes into each box of the results window, every text of the number grammar,
// in both locales, then Enter: the project holds exactly the number of the text (after Up and
// Down in the polar frequency, the frequency the box then shows), or the box is marked and the
// project keeps its value. A step on a refused text (never from 20 Hz, where the grid's audio band
// begins) or beside one leaves every box showing what the project holds.
TEST_F(ListeningFieldRoads, EnterStoresTheNumberOfTheTextOrRefusesIt)
{
    t.GeometryChain();
    t.language.texts[299] = QStringLiteral("cm"); // the distance's unit, as the language files give it
    CheckEveryRoadCommitsInBothLocales(kResultsBoxes, [this](const ResultsBox& field, const auto& check) {
        const std::unique_ptr<frmGrafici> window = Create();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), kPatienceMs));
        NumberBox& box = *field.box(*window);
        for (int tab = 0; tab < 3 && !box.isVisible(); ++tab)
            window->imgTab_Click(tab);
        ASSERT_TRUE(box.isVisible()) << field.name;
        // The project opened at the start position, shown as an opened project is.
        const auto open = [this, &window, &box](float) -> NumberBox& {
            Progetto& p = t.P();
            p.Altoparlante(0).Geometria(GeoDistanza) = kDistance;
            p.Altoparlante(0).Geometria(GeoAngoloVerticale) = kAngle;
            p.Sistema.Valore(SisAngoloVerticale) = Variant::Single(kAngle);
            p.Sistema.Valore(SisAngoloOrizzontale) = Variant::Single(kAngle);
            p.Generale(GenFrequenzaRiferimento) = Variant::Single(kFrequency);
            window->ShowOpenedListeningPosition(kDistance, kAngle, kAngle);
            window->ShowReferenceFrequency();
            box.setFocus();
            return box;
        };
        open(0);
        CommittedNumberBox committed{field.name,  open,
                                     PressEnter,  [this, &field] { return field.stored(t.P()); },
                                     field.range, field.stored(t.P())};
        // The polar frequency beside the distance on its tab, every other box beside the frequency.
        NumberBox* polar = ControlsOf(*window).txtFVert;
        NumberBox* beside = &box == polar ? ControlsOf(*window).txtDistanza_mic[1] : polar;
        committed.sibling = [beside]() -> NumberBox& { return *beside; };
        committed.boxesShowingOtherValues = [this, &window] { return BoxesShowingOtherValues(*window, t.P()); };
        committed.captionUnit = QString::fromUtf8(field.unit);
        committed.readsPastBlank = true;
        committed.partsTexts = {field.partsText};
        check(committed);
    });
}
