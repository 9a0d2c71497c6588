/*
 * Checks how the direct and floor-reflected paths from three drivers to the listening point follow
 * from heights, offsets and distance, and how a listening height is found back from an angle.
 * Without a dialog the geometry reads and writes the project; with one it reads typed text and
 * writes labels. A fake dialog keeps its boxes in a map, so both modes can run the same worked
 * example. Ways 1 and 2 build on way 0: its direct path is their listening distance and the zero
 * of their delays.
 */
#include "engine/ListeningGeometry.h"
#include "engine/Progetto.h"
#include "support/FakeLanguageTexts.h"
#include "support/LocaleScope.h"

#include <QLocale>
#include <QMap>
#include <QPair>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

using C = GeometryControl;

class FakeGeometryDialog : public ListeningGeometryDialogView
{
public:
    // A box that was never written reads as a null QString, and value() does not insert it, so
    // contains() still tells whether a label was written.
    QString Text(C control, int index) const override { return texts.value({control, index}); }
    void SetText(C control, int index, const QString& text) override { texts[{control, index}] = text; }
    void EvidenziaCampo(C control, bool invalid) override { marks[control] = invalid; }
    QString operator()(C control, int index = 0) const { return Text(control, index); }
    void Set(C control, const QString& text, int index = 0) { texts[{control, index}] = text; }

    QMap<QPair<C, int>, QString> texts;
    QMap<C, bool> marks;
};

// Numbers as the user's locale writes them.
QString L(QString text) { return text.replace(u'.', QLocale().decimalPoint()); }

// Tweeter and listening point at 100 cm, 200 cm apart; the mid driver 20 cm below the tweeter,
// the woofer 10 cm in front of it.
Progetto WorkedExample()
{
    Progetto p;
    p.Sistema.Valore(SisAltezzaTweeter) = Variant::Integer16(100);
    p.Sistema.Valore(SisAltezzaAscolto) = Variant::Integer16(100);
    p.Sistema.Valore(SisAngoloOrizzontale) = Variant::Integer16(15);
    // Only way 0 is given a distance; CalcolaGeometria derives those of ways 1 and 2 from it and
    // their offsets.
    p.Altoparlante(0).Geometria(GeoDistanza) = 200;
    p.Altoparlante(1).Geometria(GeoOffsetVerticale) = 20;
    p.Altoparlante(2).Geometria(GeoOffsetProfondita) = -10;
    return p;
}

// The WorkedExample layout as typed text, plus a front wall 50 cm from the tweeter. The index is
// the way.
void FillDialog(FakeGeometryDialog& dialog)
{
    dialog.Set(C::txtDistanza_tw_mic, "200");
    dialog.Set(C::txtAltezza_tw, "100");
    dialog.Set(C::txtAltezza_mic, "100");
    dialog.Set(C::txtDistanzaPareteAnteriore_tw, "50");
    dialog.Set(C::txtDistanza_tw, "20", 1);
    dialog.Set(C::txtOffset_tw, "-10", 2);
}

} // namespace

TEST(ListeningGeometry, ModelGetsDirectAndReflectedPaths)
{
    Progetto p = WorkedExample();
    CalcolaGeometria(p);
    const auto& tweeter = p.Altoparlante(0).Geometria;
    const auto& mid = p.Altoparlante(1).Geometria;
    EXPECT_FLOAT_EQ(tweeter(GeoDistanza), 200.0f);
    EXPECT_NEAR(tweeter(GeoAngoloVerticale), 0.0, 1e-6);
    // The floor acts as a mirror, so the reflected path spans the sum of both heights: 100 + 100 =
    // 200 cm down over 200 cm along gives 282.8 cm at -45 degrees.
    EXPECT_NEAR(tweeter(GeoDistanzaRiflessione), std::sqrt(200.0 * 200 + 200 * 200), 1e-3);
    EXPECT_NEAR(tweeter(GeoAngoloRiflessione), -45.0, 1e-3);
    EXPECT_NEAR(mid(GeoDistanza), std::sqrt(20.0 * 20 + 200 * 200), 1e-3);
    // Angles are positive upwards. The mid driver sits at 80 cm, so it looks up by atan(20 / 200)
    // = 5.71 degrees, while its floor path drops 80 + 100 = 180 cm.
    EXPECT_NEAR(mid(GeoAngoloVerticale), 5.7106, 1e-3);
    EXPECT_NEAR(mid(GeoDistanzaRiflessione), std::sqrt(180.0 * 180 + 200 * 200), 1e-3);
    EXPECT_NEAR(mid(GeoAngoloRiflessione), -41.987, 1e-3);
    EXPECT_NEAR(p.Altoparlante(2).Geometria(GeoDistanza), 190.0, 1e-3);
    for (int w = 0; w <= 2; ++w) {
        EXPECT_EQ(p.Altoparlante(w).Geometria(GeoAngoloOrizzontale), 15.0f);
        EXPECT_EQ(p.Altoparlante(w).Geometria(GeoAngoloOrizzontaleRiflessione), 15.0f);
    }
}

TEST(ListeningGeometry, DialogShowsPathsDelaysAndReflectionPoints)
{
    Progetto p = WorkedExample();
    const Progetto before = p;
    FakeGeometryDialog dialog;
    FillDialog(dialog);
    FakeLanguageTexts texts;
    texts.texts[299] = "cm";
    const GeometryDialog fromDialog{dialog, texts};
    CalcolaGeometria(p, &fromDialog);

    EXPECT_EQ(p, before); // the model keeps its values
    EXPECT_EQ(dialog(C::txtDistanza_tw_mic), L("200.0"));
    // At 344 m/s the 200 cm take 5.81 ms. This delay is absolute; the other delays are differences
    // from it, such as (282.8 - 200) / 34.4 = 2.41 ms.
    EXPECT_EQ(dialog(C::lblRitardo_mic, 0), L("5.81 msec"));
    EXPECT_EQ(dialog(C::txtAngolo_Verticale_mic), L("0.0"));
    EXPECT_EQ(dialog(C::lblDistanzaRiflessione_mic, 0), L("282.8 cm"));
    EXPECT_EQ(dialog(C::lblRitardoRiflessione_mic, 0), L("+2.41 msec"));
    EXPECT_EQ(dialog(C::lblPosizioneRiflessione, 0), L("100.0 cm"));

    EXPECT_EQ(dialog(C::lblDistanza_mic, 1), L("201.0 cm"));
    EXPECT_EQ(dialog(C::lblRitardo_mic, 1), L("+0.03 msec"));
    EXPECT_EQ(dialog(C::lblAngolo_Verticale_mic, 1), L("5.7°"));
    EXPECT_EQ(dialog(C::lblDistanzaRiflessione_mic, 1), L("269.1 cm"));
    // Counted from the tweeter's direct 200 cm: (269.1 - 200) / 34.4 = 2.01 ms. The mid driver's
    // own 201.0 cm would give 1.98.
    EXPECT_EQ(dialog(C::lblRitardoRiflessione_mic, 1), L("+2.01 msec"));
    // The reflection point divides the distance in the ratio of the heights: 200 * 80 / (80 + 100)
    // = 88.9 cm.
    EXPECT_EQ(dialog(C::lblPosizioneRiflessione, 1), L("88.9 cm"));
    EXPECT_EQ(dialog(C::lblDistanzaPavimento, 1), L("80.00 cm"));
    EXPECT_EQ(dialog(C::lblDistanzaPareteAnteriore, 1), L("50.00 cm"));

    // The woofer stands in front of the tweeter: its sound arrives early, shown without a sign.
    EXPECT_EQ(dialog(C::lblDistanza_mic, 2), L("190.0 cm"));
    EXPECT_EQ(dialog(C::lblRitardo_mic, 2), L("-0.29 msec"));
    // A negative depth offset moves the driver away from the front wall: 50 - (-10) = 60.
    EXPECT_EQ(dialog(C::lblDistanzaPareteAnteriore, 2), L("60.00 cm"));
    // Way 0 gets no height or wall labels.
    EXPECT_FALSE(dialog.texts.contains({C::lblDistanzaPavimento, 0}));
}

TEST(ListeningGeometry, TypedDistanceIsRewrittenInTheUsersLocale)
{
    // Held in an optional so that the Italian locale can end before the results are compared with
    // literal text.
    std::optional<LocaleScope> italian;
    italian.emplace(LocaleScope::Italian());
    Progetto p = WorkedExample();
    FakeGeometryDialog dialog;
    FillDialog(dialog);
    dialog.Set(C::txtDistanza_tw_mic, "150");
    dialog.Set(C::txtOffset_tw, "0", 2);
    FakeLanguageTexts texts;
    const GeometryDialog fromDialog{dialog, texts};
    CalcolaGeometria(p, &fromDialog);
    italian.reset();
    // The later passes read the rewritten text back, comma and all.
    EXPECT_EQ(dialog(C::txtDistanza_tw_mic), QString("150,0"));
    EXPECT_EQ(dialog(C::lblRitardo_mic, 0), QString("4,36 msec"));
    // With no offset the difference is zero, and zero gets no plus sign.
    EXPECT_EQ(dialog(C::lblRitardo_mic, 2), QString("0,00 msec"));
    // Text 299 is not set here, so the fake's LS299 stands where the unit goes.
    EXPECT_EQ(dialog(C::lblDistanza_mic, 1), QString("151,3 LS299"));
}

TEST(ListeningGeometry, ShortDistanceTakesTheAbsoluteDifference)
{
    Progetto p;
    p.Sistema.Valore(SisAltezzaTweeter) = Variant::Integer16(150);
    p.Sistema.Valore(SisAltezzaAscolto) = Variant::Integer16(50);
    // Shorter than the height difference of 100 cm, so 60^2 - 100^2 is negative and has no real
    // root.
    p.Altoparlante(0).Geometria(GeoDistanza) = 60;
    CalcolaGeometria(p);
    // h0 = sqrt(100^2 - 60^2) = 80, so the direct path is sqrt(2 * 100^2 - 60^2); the later passes
    // take that stored length as the listening distance.
    const double rewritten = std::sqrt(2.0 * 100 * 100 - 60 * 60);
    EXPECT_NEAR(p.Altoparlante(0).Geometria(GeoDistanza), rewritten, 1e-3);
    // Way 1 has no offsets: from the stored 128.06 cm it gets h0 = 80 again, and so the same
    // length.
    EXPECT_NEAR(p.Altoparlante(1).Geometria(GeoDistanza), rewritten, 1e-3);
}

// The direct path of a tweeter without offsets to a listening point no nearer than the height
// difference is the listening distance itself: the distance keeps its exact value through any
// number of runs (its single-precision square roots gave 99.99999 for 100).
TEST(ListeningGeometry, TheListeningDistanceKeepsItsValueThroughEveryRun)
{
    struct Case
    {
        float tweeter, listening, distance;
    };
    // The fourth case is the limit: the distance equals the height difference, h0 is 0, and the
    // mid driver lies 100 + 20 = 120 cm straight below the listening point.
    const Case cases[] = {{110, 100, 100}, {110, 100, 200}, {97.3f, 12.9f, 333.3f}, {100, 200, 100}, {110, 110, 25}};
    for (const Case& c : cases) {
        Progetto p;
        p.Sistema.Valore(SisAltezzaTweeter) = Variant::Single(c.tweeter);
        p.Sistema.Valore(SisAltezzaAscolto) = Variant::Single(c.listening);
        p.Altoparlante(0).Geometria(GeoDistanza) = c.distance;
        p.Altoparlante(1).Geometria(GeoOffsetVerticale) = 20;
        // Each run starts from the distance the previous one stored, so a rounding error would be
        // carried on; hence the exact comparison below.
        for (int run = 0; run < 3; ++run)
            CalcolaGeometria(p);
        EXPECT_EQ(p.Altoparlante(0).Geometria(GeoDistanza), c.distance) << c.distance;
        const double h0 = std::sqrt(double(c.distance) * c.distance
                                    - double(c.tweeter - c.listening) * (c.tweeter - c.listening));
        EXPECT_NEAR(p.Altoparlante(1).Geometria(GeoDistanza), std::hypot(h0, c.listening - c.tweeter + 20), 1e-3);
    }
}

TEST(ListeningGeometry, MissingOrNegativeHeightsBecome110InBothModes)
{
    for (bool fromDialog : {false, true}) {
        Progetto p;
        p.Sistema.Valore(SisAltezzaAscolto) = Variant::Single(-5);
        FakeGeometryDialog dialog;
        FakeLanguageTexts texts;
        const GeometryDialog view{dialog, texts};
        // The replacement heights are stored in the project even when a dialog is given, unlike
        // the computed paths.
        CalcolaGeometria(p, fromDialog ? &view : nullptr);
        EXPECT_EQ(p.Sistema.Valore(SisAltezzaTweeter).ToDouble(), 110.0);
        EXPECT_EQ(p.Sistema.Valore(SisAltezzaAscolto).ToDouble(), 110.0);
    }
}

TEST(ListeningGeometry, ReflectionPointLeftBlankWhenDriverAndListenerAreAtFloorHeight)
{
    FakeGeometryDialog dialog;
    dialog.Set(C::txtDistanza_tw_mic, "200");
    dialog.Set(C::txtAltezza_tw, "50");
    dialog.Set(C::txtAltezza_mic, "0");
    // 50 cm below a tweeter at 50 cm puts this driver at height 0, like the listener, and 200 * 0
    // / (0 + 0) has no value.
    dialog.Set(C::txtDistanza_tw, "50", 1);
    // Old text in the label shows that it is cleared, not merely left alone.
    dialog.Set(C::lblPosizioneRiflessione, "old", 1);
    FakeLanguageTexts texts;
    const GeometryDialog fromDialog{dialog, texts};
    Progetto p = WorkedExample();
    CalcolaGeometriaVia(p, &fromDialog, true, 1);
    EXPECT_EQ(dialog(C::lblPosizioneRiflessione, 1), QString());
}

TEST(ListeningHeight, FromDialogWritesAndMarksTheBox)
{
    struct Case
    {
        const char *distance, *angle, *tweeter, *expected;
        bool invalid;
    };
    // The height is the tweeter's plus distance * sin(angle): 100 + 100 * 0.5 = 150, and 40 - 200
    // * 0.5 = -60. A negative height is still written but marked invalid; zero is accepted.
    const Case cases[] = {
        {"100", "30", "100", "150.00", false},
        {"200", "-30", "40", "-60.00", true},
        {"100", "0", "0", "0.00", false},
    };
    for (const Case& c : cases) {
        Progetto p;
        FakeGeometryDialog dialog;
        dialog.Set(C::txtDistanza_tw_mic, c.distance);
        dialog.Set(C::txtAngolo_Verticale_mic, c.angle);
        dialog.Set(C::txtAltezza_tw, c.tweeter);
        CalcolaAltezzaAscolto("Sistema", p, &dialog, nullptr);
        EXPECT_EQ(dialog(C::txtAltezza_mic), L(c.expected)) << c.angle;
        // The default is the opposite of the expected mark, so a box that was never marked fails
        // too.
        EXPECT_EQ(dialog.marks.value(C::txtAltezza_mic, !c.invalid), c.invalid) << c.angle;
    }
}

TEST(ListeningHeight, FromResultsWindowWritesTheModel)
{
    Progetto p;
    p.Sistema.Valore(SisAltezzaTweeter) = Variant::Double(95.5);
    const ResultsListeningFields fields{200, -10};
    FakeGeometryDialog dialog;
    CalcolaAltezzaAscolto("Grafico", p, &dialog, &fields);
    const Variant& stored = p.Sistema.Valore(SisAltezzaAscolto);
    // The result is stored as a Single although the tweeter height it starts from is a Double.
    EXPECT_EQ(stored.kind(), Variant::Kind::Single);
    EXPECT_NEAR(stored.AsSingle(), 95.5 - 200 * std::sin(10 * M_PI / 180), 1e-3);
    EXPECT_TRUE(dialog.texts.isEmpty());

    const Progetto before = p;
    // The source name must match in case as well: neither "grafico" nor an empty name writes to
    // the project or the dialog.
    CalcolaAltezzaAscolto("grafico", p, &dialog, &fields);
    CalcolaAltezzaAscolto("", p, &dialog, &fields);
    EXPECT_EQ(p, before);
    EXPECT_TRUE(dialog.texts.isEmpty());
}
