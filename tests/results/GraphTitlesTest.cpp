/*
 * Checks the titles of the results window's graphs, both as strings built from given field texts
 * and as the open window sets them on its graphs. In the window test the project is filled first,
 * because the later changes to the boxes rebuild the titles from it without a direct call;
 * SettaTitoliGrafici is called only at the end, to pick up a changed caption.
 */
#include "engine/AppState.h"
#include "results/GraphTitles.h"
#include "results/ResultsWindowFixture.h"
#include "support/LocaleScope.h"
#include "support/WindowPeer.h"

#include <QLabel>
#include <QLineEdit>

namespace {

TEST(GraphTitles, PrintTitlesSayWhereTheMicrophoneStood)
{
    LocaleScope c{QLocale::c()};
    FakeLanguageTexts texts;
    // In order: distance, vertical angle, horizontal angle, reference level in dB and frequency.
    // The response title uses the first three; the polar title leaves out the vertical angle and
    // adds the last two, with the level cut to no decimals (-3.4 gives -3) and the frequency given
    // two.
    const ListeningFieldTexts fields{"300", "0", "15", "-3.4", "3500"};
    EXPECT_EQ(ResponsePrintTitle(texts, "Box", fields),
              QStringLiteral("Box - LS257:300.0 LS299 - LS155:0.0\u00B0 - LS156:15.0\u00B0"));
    EXPECT_EQ(PolarPrintTitle(texts, "Box", fields),
              QStringLiteral("Box - LS257:300.0 LS299 - LS156:15.0\u00B0 - Ref.:-3 (dB) - Freq.:3500.00 Hz"));
    // An empty project title and empty fields.
    EXPECT_EQ(ResponsePrintTitle(texts, QString(), {}),
              QStringLiteral(" - LS257:0.0 LS299 - LS155:0.0\u00B0 - LS156:0.0\u00B0"));
    // A decimal comma is read as well, though the result has the point of the C locale.
    EXPECT_EQ(FieldDecimals(QStringLiteral("12,5"), 1), QStringLiteral("12.5"));
}

using Titles = ResultsWindowTest;

// The titles state the position and frequency the project holds; the boxes' texts, which may be
// being edited or refused, are only normalised.
TEST_F(Titles, TheWindowRebuildsEveryTitleAndNormalisesTheAngleBoxes)
{
    LocaleScope c{QLocale::c()};
    auto window = Create();
    Progetto& p = t.P();
    p.Generale(GenTitolo) = Variant::Text(QStringLiteral("Box"));
    p.Altoparlante(0).Geometria(GeoDistanza) = 300;
    p.Sistema.Valore(SisAngoloVerticale) = Variant::Single(12.5f);
    p.Sistema.Valore(SisAngoloOrizzontale) = Variant::Single(15);
    p.Generale(GenFrequenzaRiferimento) = Variant::Single(3500);
    // Left over on purpose, so that the empty text at the end shows that a successful rebuild
    // clears it.
    t.state.ErroreTitoliGrafici = QStringLiteral("an earlier failure");
    // Differs from the project's 300, as the 3000 below differs from its 3500, so a title built
    // from the boxes would be caught.
    ControlsOf(*window).txtDistanza_mic[0]->setText(QStringLiteral("280"));
    ControlsOf(*window).txtAngolo_Verticale_mic->setText(QStringLiteral("12,5"));
    ControlsOf(*window).txtAngolo_Orizzontale_mic[0]->setText(QStringLiteral("15")); // rewritten at once, one inner run
    window->SetFRef(QStringLiteral("-3.4"));
    ControlsOf(*window).txtFVert->setText(QStringLiteral("3000"));

    EXPECT_EQ(ControlsOf(*window).txtAngolo_Verticale_mic->ShownText(), QStringLiteral("12.5"));
    EXPECT_EQ(ControlsOf(*window).txtAngolo_Orizzontale_mic[0]->ShownText(), QStringLiteral("15.0"));
    // Only the first horizontal box was given a text; the second follows it.
    EXPECT_EQ(ControlsOf(*window).txtAngolo_Orizzontale_mic[1]->ShownText(), QStringLiteral("15.0"));
    EXPECT_EQ(t.response.Title(), QStringLiteral("LS43"));
    EXPECT_EQ(t.response.PrintTitle(), QStringLiteral("Box - LS257:300.0 LS299 - LS155:12.5\u00B0 - LS156:15.0\u00B0"));
    // The fine graph shares the response caption LS43, but its print title carries no microphone
    // position.
    EXPECT_EQ(t.fine.PrintTitle(), QStringLiteral("Box - LS43"));
    EXPECT_EQ(t.impedance.Title(), QStringLiteral("LS67"));
    EXPECT_EQ(t.impedance.PrintTitle(), QStringLiteral("Box - LS67"));
    EXPECT_EQ(t.polar.Title(), QStringLiteral("LS108"));
    EXPECT_EQ(t.polar.PrintTitle(),
              QStringLiteral("Box - LS257:300.0 LS299 - LS156:15.0\u00B0 - Ref.:-3 (dB) - Freq.:3500.00 Hz"));
    EXPECT_TRUE(t.state.ErroreTitoliGrafici.isEmpty());

    // Longer captions push the row's boxes to the right.
    const int before = ControlsOf(*window).txtDistanza_mic[0]->x();
    t.language.texts[257] = QStringLiteral("A much longer listening distance caption");
    window->SettaTitoliGrafici();
    EXPECT_GT(ControlsOf(*window).txtDistanza_mic[0]->x(), before);
}

} // namespace
