/*
 * Checks the texts and label colours of the results window: captions chosen by layout mode,
 * captions taken from the language, frame texts that follow the polar background, and the
 * reference-level label. Texts are looked up by number, and a number without a text set by the
 * test shows as "LS" and that number. Changes to the mode or the language take effect when
 * InizializzaCaptions runs, and a new background when the graph signals it, so each test makes the
 * change first and then triggers the update.
 */
#include "engine/AppState.h"
#include "engine/EnvironmentIndex.h"
#include "engine/NumericHelpers.h"
#include "graphs/polar/PolarGraph.h"
#include "results/ResultsWindowFixture.h"
#include "results/ScaleBadge.h"
#include "support/WindowPeer.h"
#include "widgets/QtColour.h"

#include <QGroupBox>
#include <QLabel>

namespace {

using Captions = ResultsWindowTest;

// Reads the palette role that both labels and group-box titles draw their text with, so one helper
// serves all the frame texts.
GraphColour TextColour(const QWidget* widget) { return FromQColor(widget->palette().color(QPalette::WindowText)); }

TEST_F(Captions, WindowAndTabCaptionsFollowTheLayoutMode)
{
    auto window = Create();
    struct Case
    {
        int mode;
        const char* caption;
        const char* tabs[3];
    };
    // Modes 2 and 3 differ only in the window caption, while 3 and 5 share it and differ in the
    // first two tabs, so caption and tabs are shown to be chosen separately.
    for (const Case& c : {Case{2, "LS43", {"LS204", "LS107", "LS107"}}, Case{3, "LS59", {"LS204", "LS107", "LS107"}},
                          Case{5, "LS59", {"LS65", "LS67", "LS107"}}}) {
        t.state.Environment(EnvLayout) = Variant::Integer16(static_cast<int16_t>(c.mode));
        window->InizializzaCaptions();
        EXPECT_EQ(ControlsOf(*window).lblCaption->text(), QString::fromLatin1(c.caption)) << c.mode;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(ControlsOf(*window).lblTab[static_cast<std::size_t>(i)]->text(), QString::fromLatin1(c.tabs[i]))
                << c.mode;
    }
}

TEST_F(Captions, TextsComeFromTheLanguageExceptTheScaleBadges)
{
    auto window = Create();
    // The second word stands for a change of language in an open window: a caption that was set
    // once and kept would still read "uno43" instead of "one43".
    for (const QString& word : {QStringLiteral("uno"), QStringLiteral("one")}) {
        for (int n : {43, 67, 101, 102, 103, 108, 111, 112, 147, 175, 257, 299})
            t.language.texts[n] = word + QString::number(n);
        window->InizializzaCaptions();
        // The badges must read the same in both passes, since they do not come from the language.
        EXPECT_EQ(ControlsOf(*window).lbl50dB->Caption(), QStringLiteral("50 dB"));
        EXPECT_EQ(ControlsOf(*window).lbl5dB->Caption(), QStringLiteral("Fine"));
        EXPECT_EQ(t.response.Title(), word + "43");
        EXPECT_EQ(t.fine.Title(), word + "43");
        EXPECT_EQ(t.impedance.Title(), word + "67");
        EXPECT_EQ(t.polar.Title(), word + "108");
        EXPECT_EQ(t.response.CurveCaption(12), word + "101");
        EXPECT_EQ(t.response.CurveCaption(17), word + "112");
        EXPECT_EQ(t.fine.CurveCaption(13), word + "102");
        EXPECT_EQ(t.impedance.CurveCaption(14), word + "103");
        EXPECT_EQ(t.impedance.CurveCaption(15), word + "102");
        EXPECT_EQ(t.polar.CurveCaption(0), word + "175");
        EXPECT_EQ(ControlsOf(*window).lblRef->text(), word + "147 (dB):");
        // Built from two texts, the name and the unit in brackets, as in "one257 (one299):".
        EXPECT_EQ(ControlsOf(*window).lblDistanza[0]->text(), word + "257 (" + word + "299):");
    }
    // Numbers 209 and 155 are not in the list filled above, so they appear in their plain numbered
    // form, still with the endings the window adds.
    EXPECT_EQ(ControlsOf(*window).lblScala->text(), QStringLiteral("LS209:"));
    EXPECT_EQ(ControlsOf(*window).lblAngoloVerticale->text(), QStringLiteral("LS155 (\u00B0):"));
}

TEST_F(Captions, FrameTextsTurnBlackOrWhiteByThePolarBackgroundsBrightness)
{
    auto window = Create();
    const std::initializer_list<QWidget*> frameTexts{
        ControlsOf(*window).fraMicrofono,   ControlsOf(*window).fraRiferimento,
        ControlsOf(*window).lblDistanza[1], ControlsOf(*window).lblAngoloOrizzontale[1],
        ControlsOf(*window).lblRef,         ControlsOf(*window).lblVert};
    t.polar.SetBackColor(0x808080); // brightness exactly 128: light
    // The colour is set on the graph's store, so the signal is sent by hand to make the window
    // choose its text colours again.
    emit window->pgrpVerticale().PropertiesChanged();
    EXPECT_EQ(FromQColor(ControlsOf(*window).fraRiferimento->palette().color(QPalette::Window)), 0x808080);
    for (QWidget* text : frameTexts)
        EXPECT_EQ(TextColour(text), 0);
    // The reference level keeps a colour of its own and does not turn black with the texts around
    // it.
    EXPECT_EQ(TextColour(ControlsOf(*window).lblFRef), 204);

    t.polar.SetBackColor(0x000000);
    emit window->pgrpVerticale().PropertiesChanged();
    for (QWidget* text : frameTexts)
        EXPECT_EQ(TextColour(text), 0xFFFFFF);
}

TEST_F(Captions, AClearedPolarHistoryShowsTheReferenceLevelWithTwoDecimals)
{
    auto window = Create();
    int changes = 0;
    QObject::connect(window.get(), &frmGrafici::FRefChanged, [&] { ++changes; });
    // Sets a caption other than the one expected after clearing, so that the reset counts as a
    // second change: one signal from here and one from ClearHistory.
    window->SetFRef(QStringLiteral("-3.46"));
    t.polar.ClearHistory();
    EXPECT_EQ(ControlsOf(*window).lblFRef->text(), FormatDecimals(static_cast<double>(t.polar.Reference()), 2));
    EXPECT_EQ(changes, 2);
    window->SetFRef(window->FRef()); // the same caption is no change
    EXPECT_EQ(changes, 2);
}

} // namespace
