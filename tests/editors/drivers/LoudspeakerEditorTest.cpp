/*
 * Drives the editor through its fields, its check, OK and Cancel, and compares the marks, the
 * curves and the stored project with fixed values or with the engine's own routines. A check
 * reports its verdict in DialogCancelled and draws into the editor's own curve store; the project
 * and its stored curves change only when OK accepts. Most tests therefore take a copy of the
 * project first, act on the editor and then compare. Reference curves are computed by calling the
 * engine with the same numbers as the fields hold.
 */
#include "editors/drivers/LoudspeakerEditorFixture.h"
#include "engine/EnvironmentIndex.h"
#include "engine/GeometryChain.h"
#include "engine/PistonDirectivity.h"
#include "engine/ProjectOperations.h"
#include "engine/Recompute.h"
#include "support/WindowPeer.h"

#include <QCheckBox>
#include <QLabel>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// A driver that passes every check, written into the fields.
void ValidFields(LoudspeakerEditorFixture& t)
{
    // The limits between fields hold too: Fs 50 lies below Fa 5000, and Qts 0.4 below Qms 3.
    const std::pair<int, const char*> values[] = {
        {ParNome, "Test"}, {ParD, "120"},  {ParRe, "6"},    {ParLe, "0.5"}, {ParFs, "50"},      {ParQts, "0.4"},
        {ParQms, "3"},     {ParSpl, "90"}, {ParFa, "5000"}, {ParQa, "0.7"}, {ParPendenza, "0"},
    };
    for (const auto& [parameter, text] : values)
        t.Set(parameter, QString::fromLatin1(text));
    // The type is set after Le because a change of type converts Le. On way 2, already a woofer,
    // the index does not change and Le stays 0.5.
    ControlsOf(*t.editor).cmbTipo->setCurrentIndex(DriverWoofer);
}

TEST(LoudspeakerEditor, EachCheckMarksItsFieldOrPasses)
{
    struct Case
    {
        // Typed in this order over the valid driver, so a case names only what differs from it.
        std::vector<std::pair<int, const char*>> fields;
        int marked; // -1: the check passes
    };
    // Pairs of cases stand on both sides of a limit. Fs 5000 equals the valid Fa and Qms 0.4
    // equals the valid Qts, and both are refused, so the order must be strict. With Fs 10, an Fa
    // of 11 is too close and 12 is enough. An emptied Fa puts the mark on Fs, not on Fa. With
    // name, D and Spl all wrong only the name is marked, since the check stops at its first
    // failure; a name of one space passes.
    const Case cases[] = {
        {{{ParFa, ""}, {ParFs, "50"}}, ParFs},
        {{{ParFs, "5000"}}, ParFs},
        {{{ParQms, "0.4"}}, ParQms},
        {{{ParSpl, "59"}}, ParSpl},
        {{{ParSpl, "60"}}, -1},
        {{{ParSpl, "110"}}, -1},
        {{{ParSpl, "111"}}, ParSpl},
        {{{ParFs, "10"}, {ParFa, "11"}}, ParFa},
        {{{ParFs, "10"}, {ParFa, "12"}}, -1},
        {{{ParFa, "999999"}}, -1},
        {{{ParD, "0"}}, ParD},
        {{{ParD, "36000"}}, -1},
        {{{ParD, "36001"}}, ParD},
        {{{ParPendenza, "-4"}}, -1},
        {{{ParPendenza, "4"}}, -1},
        {{{ParPendenza, "4.01"}}, ParPendenza},
        {{{ParNome, " "}}, -1},
        {{{ParNome, ""}, {ParD, "0"}, {ParSpl, "0"}}, ParNome},
        {{{ParRe, "0"}}, -1},
        {{{ParQts, "0"}}, ParQts},
        {{{ParQa, "0"}}, ParQa},
        // Beyond these the driver's curves or its stored values would not be finite.
        {{{ParD, "1e308"}}, ParD},
        {{{ParRe, "1000"}}, -1},
        {{{ParRe, "2000"}}, -1},
        {{{ParRe, "10000"}}, -1},
        {{{ParRe, "10000.1"}}, ParRe},
        {{{ParRe, "1e308"}}, ParRe},
        {{{ParLe, "1000"}}, -1},
        {{{ParLe, "99999999999"}}, ParLe},
        {{{ParFs, "0.01"}}, -1},
        {{{ParFs, "0.009"}}, ParFs},
        {{{ParQts, "0.01"}}, -1},
        {{{ParQts, "0.005"}}, -1},
        {{{ParQts, "0.001"}}, -1},
        {{{ParQts, "0.0009"}}, ParQts},
        {{{ParQms, "1000"}}, -1},
        {{{ParQms, "1e308"}}, ParQms},
        {{{ParQa, "0.0009"}}, ParQa},
        {{{ParQa, "1001"}}, ParQa},
        {{{ParSpl, "-1e308"}}, ParSpl},
    };
    for (const Case& c : cases) {
        // A new fixture per case, so that no mark, text or cancelled flag is carried over from the
        // case before.
        LoudspeakerEditorFixture t;
        t.Open(2);
        ValidFields(t);
        for (const auto& [parameter, text] : c.fields)
            t.Set(parameter, QString::fromLatin1(text));
        t.editor->VerificaECalcola();
        const std::string what = "case marking " + std::to_string(c.marked) + ", first field "
            + std::to_string(c.fields.front().first);
        EXPECT_EQ(t.State().DialogCancelled, c.marked >= 0) << what;
        // The whole list is compared, so a second mark beside the expected one fails as well.
        EXPECT_EQ(t.MarkedFields(), c.marked >= 0 ? std::vector<int>{c.marked} : std::vector<int>{}) << what;
    }
}

TEST(LoudspeakerEditor, AStoredTypeOutsideTheListStopsEveryCheckSilently)
{
    LoudspeakerEditorFixture t;
    t.P().Altoparlante(1).Parametro(ParTipo) = Variant::Integer16(5);
    t.Open(1);
    EXPECT_EQ(ControlsOf(*t.editor).cmbTipo->currentIndex(), -1);
    // A D of 0 is marked when the type is valid; here the check ends before it gets that far, so
    // the field stays unmarked.
    t.Set(ParD, "0");
    t.editor->VerificaECalcola();
    EXPECT_TRUE(t.State().DialogCancelled);
    EXPECT_TRUE(t.MarkedFields().empty());
}

TEST(LoudspeakerEditor, TypeChangesConvertLeBetweenItsTwoReferenceFrequencies)
{
    LoudspeakerEditorFixture t;
    t.Open(2);
    EXPECT_EQ(ControlsOf(*t.editor).lblFle->text(), "1k");
    // Le scales with the square root of the frequency ratio: 1 at 1 kHz becomes 1 / sqrt(10) =
    // 0.316 at 10 kHz, shown as 0.32. Going back from the shown 0.32 would give 1.01, so the 1.00
    // expected below proves that the unrounded value is kept.
    t.Set(ParLe, "1");
    ControlsOf(*t.editor).cmbTipo->setCurrentIndex(DriverTweeter);
    EXPECT_EQ(t.Text(ParLe), "0.32");
    EXPECT_EQ(ControlsOf(*t.editor).lblFle->text(), "10k");
    ControlsOf(*t.editor).cmbTipo->setCurrentIndex(DriverWoofer);
    EXPECT_EQ(t.Text(ParLe), "1.00") << "converted back from the value the box holds, not from \"0.32\"";
    EXPECT_EQ(ControlsOf(*t.editor).lblFle->text(), "1k");

    // Opening a way converts nothing: the label follows the stored type and Le appears just as it
    // is stored.
    t.Open(1); // a midrange
    EXPECT_EQ(ControlsOf(*t.editor).lblFle->text(), "10k");
    EXPECT_EQ(t.Text(ParLe), t.P().Altoparlante(1).Parametro(ParLe).ToText());
}

TEST(LoudspeakerEditor, OffAxisAngleIsClampedAtTheCheckAndStoredAsTypedByOk)
{
    LoudspeakerEditorFixture t;
    t.State().Environment(EnvAngoloFuoriAsse) = Variant::Integer16(0);
    frmLoudspeaker& e = t.Open(1);
    // A stored angle of 0 opens as 30 degrees.
    EXPECT_EQ(ControlsOf(e).txtAngoloFuoriAsse->ShownText(), "30");
    // The check brings the angle into 0 to 90 and rewrites the box: -0.01 becomes 0, 95 becomes
    // 90, and 45 stays as typed.
    for (const auto& [typed, shown] : {std::pair{"-0.01", "0"}, std::pair{"95", "90"}, std::pair{"45", "45"}}) {
        ControlsOf(e).txtAngoloFuoriAsse->setText(QString::fromLatin1(typed));
        e.VerificaECalcola();
        EXPECT_EQ(ControlsOf(e).txtAngoloFuoriAsse->ShownText(), QString::fromLatin1(shown));
    }
    // An angle beyond a whole turn is refused with its mark, and the setting does not take it.
    for (const char* typed : {"361", "1e308", "-1e308"}) {
        ControlsOf(e).txtAngoloFuoriAsse->setText(QString::fromLatin1(typed));
        e.cmdOk_Click();
        EXPECT_TRUE(t.State().DialogCancelled) << typed;
        EXPECT_TRUE(frmLoudspeaker::Marked(ControlsOf(e).txtAngoloFuoriAsse)) << typed;
        // Compared with the Integer16 written at the start, so even storing an equal number as
        // another type would fail.
        EXPECT_EQ(t.State().Environment(EnvAngoloFuoriAsse), Variant::Integer16(0)) << typed;
    }
    ControlsOf(e).txtAngoloFuoriAsse->setText("120");
    // Typing alone takes the mark away, before any new check has run.
    EXPECT_FALSE(frmLoudspeaker::Marked(ControlsOf(e).txtAngoloFuoriAsse));
    e.cmdOk_Click();
    // 120 is above the 90 that a check would show, but within a whole turn, so OK accepts it and
    // stores it unclamped.
    EXPECT_EQ(t.State().Environment(EnvAngoloFuoriAsse), Variant::Single(120));
    EXPECT_EQ(ControlsOf(t.Open(1)).txtAngoloFuoriAsse->ShownText(), "120");
}

TEST(LoudspeakerEditor, AFreshWayShowsThe30DegreeCurveUntilTheFirstCheck)
{
    LoudspeakerEditorFixture t;
    // A stored angle other than 30 tells the two apart: the caption already says 45 while the
    // curve is still the one for 30 degrees.
    t.State().Environment(EnvAngoloFuoriAsse) = Variant::Integer16(45);
    frmLoudspeaker& e = t.Open(1);
    BodeCurveStore& g = e.Curves();
    EXPECT_EQ(g.CurveCaption(4), "LS65 45°");
    const CurveVia& stored = t.State().CurveAltoparlanti(1);
    const float d = 0.12f;
    for (int i : {0, 250, 400, 500}) {
        // The off-axis level is the stored on-axis level plus the piston's directivity at 30
        // degrees, both in dB. The diameter goes in as 0.12, the 120 mm of way 1 in metres.
        const double expected = stored.Valore(0)(i) + DirettivitaPistone(d, g.Frequency(i), 30).Re;
        EXPECT_FLOAT_EQ(g.Curves(4, i), static_cast<float>(expected)) << i;
    }

    e.VerificaECalcola();
    BodeCurveStore reference(t.f.m.language);
    // After the check the curve follows the box, 45 degrees. The reference puts this level in its
    // curve 0, while the editor keeps it in curve 4.
    CurvaRispostaAltoparlante(120, 300, 0.4f, 89, 20000, 0.7f, 0, DriverMidrange, 45, 0, 1, reference);
    for (int i = 0; i <= g.Points(); ++i)
        ASSERT_EQ(g.Curves(4, i), reference.Curves(0, i)) << i;
}

TEST(LoudspeakerEditor, CurvesAreTheEngineRoutinesOutputForTheFields)
{
    LoudspeakerEditorFixture t;
    frmLoudspeaker& e = t.Open(2);
    ValidFields(t);
    // 60.5 is computed as 60, which the reference below uses; rounding halves up would give 61 and
    // other curves.
    ControlsOf(e).txtAngoloFuoriAsse->setText("60.5"); // a half goes to the even degree
    e.VerificaECalcola();
    ASSERT_FALSE(t.State().DialogCancelled);

    // The two numbers before the store choose the pair of curves a routine writes: 0 and 1 on
    // axis, 2 and 3 impedance, 4 and 5 off axis.
    BodeCurveStore reference(t.f.m.language);
    CurvaRispostaAltoparlante(120, 50, 0.4f, 90, 5000, 0.7f, 0, DriverWoofer, 0, 0, 1, reference);
    CurvaImpedenzaAltoparlante(50, 0.4f, 3, 6, 0.5f, DriverWoofer, 2, 3, reference);
    CurvaRispostaAltoparlante(120, 50, 0.4f, 90, 5000, 0.7f, 0, DriverWoofer, 60, 4, 5, reference);
    BodeCurveStore& g = e.Curves();
    for (int k = 0; k <= 5; ++k)
        for (int i = 0; i <= g.Points(); ++i)
            ASSERT_EQ(g.Curves(k, i), reference.Curves(k, i)) << k << " " << i;
    // Enabled and visible are separate flags: curve 5 is visible without being enabled, and curve
    // 1 is neither.
    const bool enabled[] = {true, false, true, true, true, false};
    const bool visible[] = {true, false, true, true, true, true};
    for (int k = 0; k <= 5; ++k) {
        EXPECT_EQ(g.CurveEnabled(k), enabled[k]) << k;
        EXPECT_EQ(g.CurveVisible(k), visible[k]) << k;
    }
}

// A check followed by Cancel leaves the project as it was, whether the check found a driver
// (Re above 0) or took it away (Re 0).
TEST(LoudspeakerEditor, CalcolaThenCancelLeavesTheProjectUnchanged)
{
    for (const char* re : {"8", "0"}) {
        LoudspeakerEditorFixture t;
        // Each case starts from the opposite of what its check finds: way off for Re 8, way on for
        // Re 0. A check that leaked into the project would thus have something to change.
        t.P().Via(1).Attiva = RecordFalse;
        t.P().Altoparlante(1).Definito = RecordFalse;
        if (QString::fromLatin1(re) == "0")
            t.P().Via(1).Attiva = t.P().Altoparlante(1).Definito = RecordTrue;
        const Progetto before = t.P();
        // The drivers' curves live in the state and not in the project, so they need a copy of
        // their own.
        const DriverCurveSet curvesBefore = t.State().CurveAltoparlanti;
        frmLoudspeaker& e = t.Open(1);
        t.Set(ParRe, QString::fromLatin1(re));
        e.VerificaECalcola();
        ASSERT_FALSE(t.State().DialogCancelled);
        e.cmdCancel_Click();
        EXPECT_TRUE(t.State().DialogCancelled);
        EXPECT_TRUE(t.P() == before) << "Re " << re;
        EXPECT_TRUE(t.State().CurveAltoparlanti == curvesBefore) << "Re " << re;
    }
}

TEST(LoudspeakerEditor, OkWritesOnlyTheEditedParametersThenRecomputesEverything)
{
    LoudspeakerEditorFixture t;
    VariantArray& params = t.P().Altoparlante(2).Parametro;
    // Parameters the editor does not edit get recognisable texts, so a write to one of them shows
    // up below.
    for (int i : {2, 7, 8, 10, 24, 34, 50})
        params(i) = Variant::Text(QStringLiteral("kept %1").arg(i));
    const Progetto before = t.P();

    frmLoudspeaker& e = t.Open(2);
    ValidFields(t);
    // The woofer becomes a midrange after Le was typed, so OK has to store the converted Le and
    // its new reference frequency.
    ControlsOf(e).cmbTipo->setCurrentIndex(DriverMidrange);
    // Cleared after opening and typing, so that the count covers OK alone.
    t.f.m.turns = 0;
    e.cmdOk_Click();
    ASSERT_FALSE(t.State().DialogCancelled);

    const std::vector<int> edited{ParTipo, ParNome, ParD,   ParFs, ParRe, ParQts,     ParQms,
                                  ParSpl,  ParLe,   ParFLe, ParQa, ParFa, ParPendenza};
    for (int i = 0; i <= 50; ++i) {
        if (std::find(edited.begin(), edited.end(), i) == edited.end()) {
            EXPECT_EQ(params(i), before.Altoparlante(2).Parametro(i)) << i;
        }
    }
    EXPECT_EQ(params(ParTipo), Variant::Integer16(DriverMidrange));
    EXPECT_EQ(params(ParNome), Variant::Text("Test"));
    EXPECT_EQ(params(ParFLe), Variant::Double(10000));
    // 0.5 referred to 10 kHz, as the box holds it, not as its two decimals show it ("0.16").
    EXPECT_EQ(params(ParLe), Variant::Single(static_cast<float>(0.5 / std::sqrt(10.0))));
    EXPECT_EQ(params(ParFa), Variant::Single(5000));
    const DatiAltoparlante& driver = t.P().Altoparlante(2);
    for (int16_t flag : {driver.Definito, driver.CurveDisponibili, driver.RispostaPresente, driver.ImpedenzaPresente})
        EXPECT_EQ(flag, RecordTrue);
    // The on-axis and impedance pairs are stored point for point; the off-axis curves are not
    // compared here.
    for (int k = 0; k <= 3; ++k)
        for (int i = 0; i <= 500; ++i)
            ASSERT_EQ(t.State().CurveAltoparlanti(2).Valore(k)(i), e.Curves().Curves(k, i)) << k << " " << i;
    EXPECT_EQ(ControlsOf(t.f.W(2)).lblTipo->text(), "LS141") << "the engine's check labels the way last";
    EXPECT_EQ(t.f.m.turns, 1) << "one recomputation of all ways";
    EXPECT_FALSE(t.State().DialogoModaleAperto);

    // The same driver stored by hand and followed by the chain gives the same results.
    LoudspeakerEditorFixture twin;
    twin.P().Altoparlante(2) = t.P().Altoparlante(2);
    twin.State().CurveAltoparlanti(2) = t.State().CurveAltoparlanti(2);
    // The twin receives only the driver and its curves. Geometry, driver check and curves then run
    // in this order, and the results must equal what OK left behind, in the whole project and in
    // the response curves at every 25th point.
    GeometryChain(twin.f.m.engine);
    VerificaAltoparlante(twin.f.m.engine, 2);
    CalcolaCurve(twin.f.m.engine, -1, false);
    EXPECT_TRUE(twin.P() == t.P());
    for (int k = 0; k < 18; ++k)
        for (int i = 0; i <= 500; i += 25)
            ASSERT_EQ(twin.f.m.response.Curves(k, i), t.f.m.response.Curves(k, i)) << k << " " << i;
}

TEST(LoudspeakerEditor, OkWithReZeroStoresNoCurvesAndSwitchesTheWayOff)
{
    LoudspeakerEditorFixture t;
    const CurveVia curvesBefore = t.State().CurveAltoparlanti(0);
    frmLoudspeaker& e = t.Open(0);
    t.Set(ParRe, "0");
    // An Fs unlike the fixture's 1200 shows that the parameters are stored even though Re 0 leaves
    // the driver undefined.
    t.Set(ParFs, "900");
    e.cmdOk_Click();
    ASSERT_FALSE(t.State().DialogCancelled);
    EXPECT_EQ(t.P().Altoparlante(0).Parametro(ParFs), Variant::Single(900));
    EXPECT_EQ(t.P().Altoparlante(0).Definito, RecordFalse);
    EXPECT_EQ(t.P().Via(0).Attiva, RecordFalse);
    // With Re 0 OK leaves the stored curves as they were; it neither clears nor replaces them.
    EXPECT_TRUE(t.State().CurveAltoparlanti(0) == curvesBefore);
    frmFiltro& window = t.f.W(0);
    EXPECT_EQ(ControlsOf(window).lblTipo->text(), "Re = 0!");
    EXPECT_FALSE(ControlsOf(window).chkWayEnabled->isEnabled());
    EXPECT_FALSE(ControlsOf(window).chkWayEnabled->isChecked());
    EXPECT_FALSE(t.State().AggiornamentoInCorso);
}

TEST(LoudspeakerEditor, ARefusedOkKeepsTheWindowOpenAndStoresNothing)
{
    LoudspeakerEditorFixture t;
    frmLoudspeaker& e = t.Open(2);
    // A check that passes comes first, so the cancelled flag is known to be false and the refusal
    // below is what sets it.
    e.VerificaECalcola();
    ASSERT_FALSE(t.State().DialogCancelled);
    const Progetto before = t.P();
    // 120 is above the highest sensitivity allowed, 110.
    t.Set(ParSpl, "120");
    e.cmdOk_Click();
    EXPECT_TRUE(t.State().DialogCancelled);
    EXPECT_EQ(t.MarkedFields(), std::vector<int>{ParSpl});
    EXPECT_EQ(t.P().Altoparlante(2), before.Altoparlante(2));
    EXPECT_TRUE(t.State().DialogoModaleAperto);
}

} // namespace
