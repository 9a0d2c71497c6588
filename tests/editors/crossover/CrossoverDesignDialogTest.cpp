/*
 * Works the crossover design dialog as a user would and checks what its OK stores, refuses or
 * passes on. CrossoverDialog writes a design into the project, Open builds the dialog from it, the
 * test changes boxes and options, and cmdOk_Click either stores the design or marks a box and sets
 * DialogCancelled. The recording shell, driver editor and balloon keep what the dialog sent them,
 * for the test to read afterwards. Project values, locale and language texts have to be set before
 * Open, and a dialog reference it returned ends with the next Open.
 */
#include "editors/crossover/FilterWindowFixture.h"
#include "editors/crossover/LadderCellText.h"
#include "editors/crossover/frmCalcoloCrossover2.h"
#include "engine/FilterSynthesis.h"
#include "engine/Recompute.h"
#include "shell/WindowlessShell.h"
#include "shell/language/clsLanguageSupport.h"
#include "support/CommittedNumberBox.h"
#include "support/LocaleScope.h"
#include "support/Patience.h"
#include "support/WindowPeer.h"
#include "widgets/BalloonTip.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {

// Keeps each balloon request in order instead of drawing it, so a test can check which box it
// pointed at and with which texts, or that none was asked for.
struct RecordingBalloon : BalloonTip
{
    void ShowBalloonTip(QLineEdit& box, const QString& title, const QString& text, int icon) override
    {
        shown.push_back({&box, title, text, icon});
    }
    struct Tip
    {
        // Not owned: it points into the dialog and is compared by address while that dialog is
        // alive.
        QLineEdit* box;
        QString title, text;
        int icon;
    };
    std::vector<Tip> shown;
};

// The menu strip and a driver editor that records the values it is shown and whose OK runs
// `editorOk` on the project; without one it is cancelled.
struct RecordingShell : WindowlessShell, DriverEditorFactory
{
    // Passes what the dialog hands it to the shell that created it. The shell outlives each
    // editor, so the records remain after the editor is gone.
    struct Editor : DriverEditorWindow
    {
        explicit Editor(RecordingShell& shell) : m_shell(shell) {}
        // The way arrives as text and is turned back into the index that editorOk receives.
        void SetIndex(const QString& way) override { m_way = way.toInt(); }
        void ShowHeldValues(const HeldDriverValues& held) override { m_shell.held.push_back(held); }
        bool ShowModal() override
        {
            // An empty editorOk plays the user's Cancel: the project stays as it is and false
            // tells the dialog so. Otherwise the function writes to the project first and true
            // reports an OK.
            if (!m_shell.editorOk)
                return false;
            m_shell.editorOk(m_way);
            return true;
        }
        RecordingShell& m_shell;
        // Stays -1 until SetIndex names a way.
        int m_way = -1;
    };
    void SetViewMenuEnabled(bool enabled) override { viewMenu.push_back(enabled); }
    std::unique_ptr<DriverEditorWindow> Create() override { return std::make_unique<Editor>(*this); }

    // One entry for each call, so a test sees both the value sent and how often it was sent; an
    // empty list means the menu was not touched.
    std::vector<bool> viewMenu;
    std::function<void(int)> editorOk;
    std::vector<HeldDriverValues> held;
};

// A refused box is recognised by this exact red as its background.
bool Marked(const QWidget* field) { return field->palette().color(QPalette::Base) == QColor(204, 0, 0); }

// The open three-way project of the filter-window fixture, with alignment texts that the synthesis
// tells apart, and the dialog on it.
struct CrossoverDialog : FilterWindowFixture
{
    CrossoverDialog()
    {
        // Texts 19, 20 and 21 name the three alignments in the order all-pass, constant-power,
        // compromise; several tests below replace them to change the language.
        m.language.texts[19] = QStringLiteral("APC - all pass");
        m.language.texts[20] = QStringLiteral("CPC - constant power");
        m.language.texts[21] = QStringLiteral("Custom");
        // With the project marked open, an accepted OK refreshes the windows; the wizard test sets
        // this back to see the other path.
        m.P().Aperto = RecordTrue;
    }
    // A design of the project as the dialog would have stored it.
    void Design(int ways, float upper, float lower, int order = 2)
    {
        Progetto& p = m.P();
        p.Generale(GenNumeroVie) = Variant::Integer16(static_cast<int16_t>(ways));
        p.Via(0).Parametro(ViaFtPA) = Variant::Single(upper);
        // With two ways both cut-offs hold the upper frequency and the lower argument is ignored:
        // Design(2, 3500, 0) stores 3500 in both places, Design(3, 3000, 400) stores 3000 and 400.
        p.Via(2).Parametro(ViaFtPB) = Variant::Single(ways == 3 ? lower : upper);
        p.Via(0).Parametro(ViaOrdine) = Variant::Integer16(static_cast<int16_t>(order));
    }
    frmCalcoloCrossover2& Open()
    {
        // The new dialog is built before the old one is destroyed, and from then on references to
        // the old one dangle. The shell is passed twice, as the menu strip and as the factory of
        // driver editors.
        dialog = std::make_unique<frmCalcoloCrossover2>(
            CrossoverDesignServices{m.engine, refresh, windows, shared, shell, shell, balloon});
        return *dialog;
    }
    float Cut(int way, int index) { return m.P().Via(way).Parametro(index).ToSingle(); }

    RecordingShell shell;
    RecordingBalloon balloon;
    // Declared last so that it is destroyed first, while the shell and the balloon handed to it
    // still exist.
    std::unique_ptr<frmCalcoloCrossover2> dialog;
};

} // namespace

TEST(CrossoverDesignDialog, ThreeWayFrequenciesRoundTripIntoEveryCutOff)
{
    CrossoverDialog f;
    f.Design(3, 3000, 400);
    frmCalcoloCrossover2& d = f.Open();
    EXPECT_EQ(ControlsOf(d).txtFt[0]->ShownText(), "3000");
    EXPECT_EQ(ControlsOf(d).txtFt[1]->ShownText(), "400");
    d.cmdOk_Click();
    ASSERT_FALSE(f.m.state.DialogCancelled);
    // Each row holds filter type, ViaFtPA and ViaFtPB. The outer ways carry their one frequency in
    // both cut-offs, and the middle way runs from the lower, 400, to the upper, 3000.
    const float expected[3][3] = {{FilterHighPass, 3000, 3000}, {FilterBandPass, 400, 3000}, {FilterLowPass, 400, 400}};
    for (int w = 0; w < 3; ++w) {
        EXPECT_EQ(f.Cut(w, ViaTipoFiltro), expected[w][0]) << w;
        EXPECT_EQ(f.Cut(w, ViaFtPA), expected[w][1]) << w;
        EXPECT_EQ(f.Cut(w, ViaFtPB), expected[w][2]) << w;
        EXPECT_NE(f.m.P().Via(w).Attiva, RecordFalse) << w;
    }
}

// The boxes show the whole-number part of a cut-off; an OK that leaves a box alone keeps the
// cut-off the project holds, and one typed into is the number typed.
TEST(CrossoverDesignDialog, ACutOffWithDecimalsKeepsThemThroughAnOkThatLeavesItsBoxAlone)
{
    CrossoverDialog f;
    // Both numbers are exact in a float, so the plain equality checks below can tell a kept 2800.5
    // from a stored 2800.
    f.Design(3, 2800.5f, 350.25f);
    frmCalcoloCrossover2& d = f.Open();
    EXPECT_EQ(ControlsOf(d).txtFt[0]->ShownText(), "2800");
    EXPECT_EQ(ControlsOf(d).txtFt[1]->ShownText(), "350");
    d.cmdOk_Click();
    ASSERT_FALSE(f.m.state.DialogCancelled);
    EXPECT_EQ(f.Cut(0, ViaFtPA), 2800.5f);
    EXPECT_EQ(f.Cut(2, ViaFtPB), 350.25f);

    frmCalcoloCrossover2& again = f.Open();
    QLineEdit* upper = ControlsOf(again).txtFt[0];
    // Selecting first makes the keys replace the shown 2800; without it the digits would be added
    // to the old text.
    upper->selectAll();
    QTest::keyClicks(upper, QStringLiteral("2900"));
    again.cmdOk_Click();
    ASSERT_FALSE(f.m.state.DialogCancelled);
    EXPECT_EQ(f.Cut(0, ViaFtPA), 2900.0f);
    // Typing in the upper box must not make the lower one count as changed, so its decimals
    // survive this OK as well.
    EXPECT_EQ(f.Cut(2, ViaFtPB), 350.25f);
}

TEST(CrossoverDesignDialog, TwoWaysLeaveTheMiddleWayOutWithEveryCutOffAtTheUpperFrequency)
{
    CrossoverDialog f;
    f.Design(3, 3000, 400);
    frmCalcoloCrossover2& d = f.Open();
    // Index 0 of the list is two ways and index 1 is three.
    ControlsOf(d).cmbNumeroVie->setCurrentIndex(0);
    EXPECT_FALSE(ControlsOf(d).txtFt[1]->isEnabled());
    EXPECT_FALSE(ControlsOf(d).txtRe[1]->isEnabled());
    ControlsOf(d).txtRe[1]->setText("0"); // no rule looks at it with two ways
    d.cmdOk_Click();
    ASSERT_FALSE(f.m.state.DialogCancelled);
    EXPECT_EQ(f.m.P().Generale(GenNumeroVie).ToDouble(), 2);
    // A filter type of -1 together with a cleared Attiva is how the left-out way is stored.
    EXPECT_EQ(f.Cut(1, ViaTipoFiltro), -1);
    EXPECT_EQ(f.m.P().Via(1).Attiva, RecordFalse);
    for (int w = 0; w < 3; ++w)
        for (int cut : {ViaFtPA, ViaFtPB})
            EXPECT_EQ(f.Cut(w, cut), 3000) << w;
    // The middle way is left without a driver: a project file tells two ways from three by the
    // midrange's Re alone. Its other parameters stay, and three ways again ask for an Re.
    const DatiAltoparlante& midrange = f.m.P().Altoparlante(1);
    EXPECT_EQ(midrange.Parametro(ParRe).ToDouble(), 0);
    EXPECT_EQ(midrange.Definito, RecordFalse);
    EXPECT_GT(midrange.Parametro(ParQts).ToDouble(), 0);
    frmCalcoloCrossover2& again = f.Open();
    EXPECT_EQ(ControlsOf(again).cmbNumeroVie->currentIndex(), 0);
    ControlsOf(again).cmbNumeroVie->setCurrentIndex(1);
    // The Re of 0 stored by the two-way design now falls under the three-way rule, so this OK is
    // refused until the box gets a value.
    again.cmdOk_Click();
    EXPECT_TRUE(f.m.state.DialogCancelled);
    EXPECT_TRUE(Marked(ControlsOf(again).txtRe[1]));
    ControlsOf(again).txtRe[1]->setText("8");
    again.cmdOk_Click();
    ASSERT_FALSE(f.m.state.DialogCancelled);
    EXPECT_EQ(midrange.Parametro(ParRe).ToDouble(), 8);
    EXPECT_NE(midrange.Definito, RecordFalse);
    EXPECT_NE(f.m.P().Via(1).Attiva, RecordFalse);
}

TEST(CrossoverDesignDialog, SwitchingTwoWaysToThreeProposesATenthOfTheUpperFrequency)
{
    CrossoverDialog f;
    f.Design(2, 3500, 0);
    frmCalcoloCrossover2& d = f.Open();
    // A two-way project holds the upper frequency in both cut-offs, so the lower box starts at
    // 3500; the switch to three ways then turns it into 3500 / 10 = 350.
    EXPECT_EQ(ControlsOf(d).txtFt[1]->ShownText(), "3500");
    ControlsOf(d).cmbNumeroVie->setCurrentIndex(1);
    EXPECT_EQ(ControlsOf(d).txtFt[1]->ShownText(), "350");
    EXPECT_TRUE(ControlsOf(d).txtFt[1]->isEnabled());
}

TEST(CrossoverDesignDialog, FrequencyRulesMarkTheirBoxAndOnlySpacingShowsTheBalloon)
{
    struct Case
    {
        int ways;
        const char* upper;
        const char* lower;
        int marked; // -1 passes
        bool balloon;
    };
    // A frequency has to lie from 20 to 20000, both ends included. With three ways the lower one
    // must also be below half the upper: for 3000, 1499 passes and 1500 does not. 20001 breaks the
    // spacing too and shows the balloon, while 19, 0 and -5 only mark the box. With two ways the
    // empty lower text is not looked at.
    const Case cases[] = {
        {2, "20", "", -1, false},     {2, "20000", "", -1, false},   {2, "19.9", "", 0, false},
        {2, "20001", "", 0, false},   {2, "", "", 0, false},         {3, "3000", "1499", -1, false},
        {3, "3000", "1500", 1, true}, {3, "3000", "20001", 1, true}, {3, "3000", "19", 1, false},
        {3, "3000", "0", 1, false},   {3, "3000", "-5", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.ways) + " ways, " + c.upper + " / " + c.lower);
        CrossoverDialog f;
        f.Design(c.ways, 3000, 400);
        frmCalcoloCrossover2& d = f.Open();
        ControlsOf(d).txtFt[0]->setText(QString::fromLatin1(c.upper));
        ControlsOf(d).txtFt[1]->setText(QString::fromLatin1(c.lower));
        d.cmdOk_Click();
        // The expected mark doubles as the expected outcome: -1 means an accepted OK, and a box
        // index means a refused one.
        EXPECT_EQ(f.m.state.DialogCancelled, c.marked >= 0);
        for (int k = 0; k < 2; ++k)
            EXPECT_EQ(Marked(ControlsOf(d).txtFt[k]), c.marked == k) << k;
        // An assertion that ends the test, because the next lines read entry 0 of the list.
        ASSERT_EQ(f.balloon.shown.size(), c.balloon ? 1u : 0u);
        if (c.balloon) {
            EXPECT_EQ(f.balloon.shown[0].box, ControlsOf(d).txtFt[1]);
            EXPECT_EQ(f.balloon.shown[0].title, "LS300");
            EXPECT_EQ(f.balloon.shown[0].text, "LS307");
            EXPECT_EQ(f.balloon.shown[0].icon, 16);
        }
    }
}

TEST(CrossoverDesignDialog, PeakAndReRulesRefuseOnTheirBoxes)
{
    struct Case
    {
        int ways;
        const char* option;
        const char* peak;
        std::array<const char*, 3> re;
        int marked; // -1 passes; 3 the peak box, else the way's Re box
    };
    // The peak counts only with the compromise, where 3 passes and 3.01 and -0.1 do not; with the
    // other alignments even "junk" goes through. An Re must be above 0 and at most 10000, so 10000
    // passes and 10000.5 does not. The middle way's Re is checked only with three ways, as the two
    // rows with "6", "0", "6" show.
    const Case cases[] = {
        {2, "custom", "3", {"6", "6", "6"}, -1},   {2, "custom", "3.01", {"6", "6", "6"}, 3},
        {2, "custom", "-0.1", {"6", "6", "6"}, 3}, {2, "apc", "junk", {"6", "6", "6"}, -1},
        {2, "cpc", "9", {"6", "6", "6"}, -1},      {2, "apc", "", {"-1", "6", "6"}, 0},
        {2, "apc", "", {"0", "6", "6"}, 0},        {2, "apc", "", {"6", "6", "0"}, 2},
        {2, "apc", "", {"6", "6", "-2"}, 2},       {3, "apc", "", {"6", "0", "6"}, 1},
        {2, "apc", "", {"6", "0", "6"}, -1},       {3, "apc", "", {"1000", "1000", "1000"}, -1},
        {2, "apc", "", {"1e308", "6", "6"}, 0},    {3, "apc", "", {"6", "99999999999", "6"}, 1},
        {2, "apc", "", {"6", "6", "10000.5"}, 2},  {3, "apc", "", {"2000", "10000", "6"}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.ways) + " ways " + c.option + " peak '" + c.peak + "' Re " + c.re[0] + " "
                     + c.re[1] + " " + c.re[2]);
        CrossoverDialog f;
        f.Design(c.ways, 3000, 400);
        frmCalcoloCrossover2& d = f.Open();
        // Turned into a string so that the comparisons below look at the letters and not at the
        // addresses of the literals.
        const std::string option = c.option;
        (option == "custom"    ? ControlsOf(d).optCompromesso
             : option == "cpc" ? ControlsOf(d).optCPC
                               : ControlsOf(d).optAPC)
            ->setChecked(true);
        ControlsOf(d).txtAmpiezzaPicco->setText(QString::fromLatin1(c.peak));
        for (int w = 0; w < 3; ++w)
            ControlsOf(d).txtRe[w]->setText(QString::fromLatin1(c.re[w]));
        d.cmdOk_Click();
        EXPECT_EQ(f.m.state.DialogCancelled, c.marked >= 0);
        // Both outcomes are checked on the peak box and on each Re box, so a refusal that marks a
        // second box fails as well.
        EXPECT_EQ(Marked(ControlsOf(d).txtAmpiezzaPicco), c.marked == 3);
        for (int w = 0; w < 3; ++w)
            EXPECT_EQ(Marked(ControlsOf(d).txtRe[w]), c.marked == w) << w;
    }
}

// The default peak is written in the user's number format, which the box reads back.
TEST(CrossoverDesignDialog, TheDefaultPeakIsStoredWithTheCompromise)
{
    for (const auto& [locale, shown] :
         {std::pair{QLocale::c(), "1.3"}, std::pair{QLocale(QLocale::English, QLocale::UnitedStates), "1.3"},
          std::pair{QLocale(QLocale::Italian, QLocale::Italy), "1,3"}}) {
        SCOPED_TRACE(qPrintable(locale.name()));
        // Entered before the dialog is built, because the default peak is written when the box is
        // filled, and held through OK, which has to read "1,3" back as 1.3.
        LocaleScope scope(locale);
        CrossoverDialog f;
        f.Design(2, 3000, 0);
        // The project opens with another alignment, so the peak that OK stores is the one the box
        // offered and not one somebody typed.
        f.m.P().Via(0).Parametro(ViaAllineamento) = Variant::Text("CPC - constant power");
        frmCalcoloCrossover2& d = f.Open();
        EXPECT_TRUE(ControlsOf(d).optCPC->isChecked());
        EXPECT_EQ(ControlsOf(d).txtAmpiezzaPicco->ShownText(), shown);
        ControlsOf(d).optCompromesso->setChecked(true);
        d.cmdOk_Click();
        for (int w = 0; w < 3; ++w) {
            EXPECT_EQ(f.m.P().Via(w).Parametro(ViaAllineamento).ToText(), "Custom");
            // 1.3 has no exact float, hence the comparison with a small tolerance.
            EXPECT_FLOAT_EQ(f.Cut(w, ViaAmpiezzaPicco), 1.3f);
        }
    }
}

TEST(CrossoverDesignDialog, AnAlignmentStoredUnderTheOtherLanguagesTextsOpensAsItWasDesigned)
{
    // The two languages' texts differ beyond the three letters that name each alignment.
    const std::array<QString, 3> italian = {QStringLiteral("APC - tutto passa"),
                                            QStringLiteral("CPC - potenza costante"), QStringLiteral("Compromesso")};
    const std::array<QString, 3> english = {QStringLiteral("APC - all pass"), QStringLiteral("CPC - constant power"),
                                            QStringLiteral("Custom")};
    for (int chosen = 0; chosen < 3; ++chosen) {
        // Each alignment is tried in both directions, which makes six rounds, each with a project
        // and dialog of its own.
        for (const auto& [from, to] : {std::pair{italian, english}, std::pair{english, italian}}) {
            SCOPED_TRACE(qPrintable(from[chosen] + " opened as " + to[chosen]));
            CrossoverDialog f;
            f.Design(2, 3000, 0);
            // The first dialog runs in the language the design is stored in; the texts are
            // exchanged only after its OK.
            for (int k = 0; k < 3; ++k)
                f.m.language.texts[19 + k] = from[k];
            {
                frmCalcoloCrossover2& d = f.Open();
                QRadioButton* options[] = {ControlsOf(d).optAPC, ControlsOf(d).optCPC, ControlsOf(d).optCompromesso};
                options[chosen]->setChecked(true);
                // Typed for all three alignments, although it bears only on the compromise; the
                // check after reopening looks at it in that case alone.
                ControlsOf(d).txtAmpiezzaPicco->setText(QStringLiteral("2.0"));
                d.cmdOk_Click();
                ASSERT_FALSE(f.m.state.DialogCancelled);
            }
            ASSERT_EQ(f.m.P().Via(0).Parametro(ViaAllineamento).ToText(), from[chosen]);
            // Copied before the second OK, which designs the same project object again.
            const Progetto designed = f.m.P();

            for (int k = 0; k < 3; ++k)
                f.m.language.texts[19 + k] = to[k];
            frmCalcoloCrossover2& d = f.Open();
            // All three buttons are checked together, so exactly the chosen one may be on.
            EXPECT_TRUE(ControlsOf(d).optAPC->isChecked() == (chosen == 0)
                        && ControlsOf(d).optCPC->isChecked() == (chosen == 1)
                        && ControlsOf(d).optCompromesso->isChecked() == (chosen == 2));
            if (chosen == 2) {
                EXPECT_EQ(ControlsOf(d).txtAmpiezzaPicco->ShownText(), "2.0");
            }
            d.cmdOk_Click();
            // Stored again in this language's words, it designs the same ladder.
            EXPECT_EQ(f.m.P().Via(0).Parametro(ViaAllineamento).ToText(), to[chosen]);
            // Cells are numbered from 1 to 6, and their values must agree exactly, not just
            // nearly.
            for (int w = 0; w < 3; ++w)
                for (int position = 1; position <= 6; ++position)
                    EXPECT_EQ(f.m.P().Via(w).Z(position).Valore, designed.Via(w).Z(position).Valore)
                        << w << " " << position;
        }
    }
}

// Each shipped language file names the compromise in its own words. A project stored with the text
// both files once held ("Custom") opens under either file with the compromise and its peak, is
// stored again in that file's words, and designs the same ladder under both.
TEST(CrossoverDesignDialog, TheOldCompromiseTextOpensAsTheCompromiseUnderEitherShippedLanguage)
{
    // Reads the language files from the build's bin folder, so the test follows the wording the
    // program is built with.
    clsLanguageSupport shipped(TARVO_BINARY_DIR "/bin", [] { return QString("English (United States)"); });
    shipped.Initialize();
    std::vector<float> firstLadder;
    for (const char* file : {"english.lng", "italiano.lng"}) {
        SCOPED_TRACE(file);
        shipped.SetLanguage(file);
        CrossoverDialog f;
        // Only the three alignment texts are taken over; the fixture's other texts play no part in
        // recognising the alignment.
        for (int k = 19; k <= 21; ++k)
            f.m.language.texts[k] = shipped.LanguageString(k);
        f.Design(2, 3000, 0);
        f.m.P().Via(0).Parametro(ViaAllineamento) = Variant::Text(QStringLiteral("Custom"));
        // A peak other than the default of 1.3, so that a box which fell back to the default would
        // be noticed.
        f.m.P().Via(0).Parametro(ViaAmpiezzaPicco) = Variant::Single(2.0f);
        frmCalcoloCrossover2& d = f.Open();
        EXPECT_TRUE(ControlsOf(d).optCompromesso->isChecked());
        EXPECT_EQ(ControlsOf(d).txtAmpiezzaPicco->ShownText(), "2.0");
        d.cmdOk_Click();
        ASSERT_FALSE(f.m.state.DialogCancelled);
        EXPECT_EQ(f.m.P().Via(0).Parametro(ViaAllineamento).ToText(), shipped.LanguageString(21));
        std::vector<float> ladder;
        for (int w = 0; w < 3; ++w)
            for (int position = 1; position <= 6; ++position)
                ladder.push_back(f.m.P().Via(w).Z(position).Valore);
        // The first file's ladder becomes the reference, so the comparison starts to tell
        // something with the second file.
        if (firstLadder.empty())
            firstLadder = ladder;
        EXPECT_EQ(ladder, firstLadder);
    }
}

TEST(CrossoverDesignDialog, AProjectWithNoAlignmentChosenOffersTheAllPass)
{
    CrossoverDialog f;
    f.Design(2, 3000, 0);
    f.m.P().Via(0).Parametro(ViaAllineamento) = Variant::Text(QString());
    EXPECT_TRUE(ControlsOf(f.Open()).optAPC->isChecked());
}

TEST(CrossoverDesignDialog, ThreeWaysOfferTheFirstTwoOrdersAndTheAllPassAlignment)
{
    CrossoverDialog f;
    // Starts from order 4 and the constant-power alignment, neither of which is offered with three
    // ways, so the switch has to replace both.
    f.Design(2, 3000, 0, 4);
    f.m.P().Via(0).Parametro(ViaAllineamento) = Variant::Text("CPC - constant power");
    frmCalcoloCrossover2& d = f.Open();
    EXPECT_EQ(ControlsOf(d).cmbOrdineFiltro->count(), 4);
    EXPECT_TRUE(ControlsOf(d).optCPC->isEnabled());
    ControlsOf(d).cmbNumeroVie->setCurrentIndex(1);
    // The list shrinks from four orders to two, and the selected 4 falls back to 2, the highest
    // one left.
    EXPECT_EQ(ControlsOf(d).cmbOrdineFiltro->count(), 2);
    EXPECT_EQ(ControlsOf(d).cmbOrdineFiltro->currentText(), "2");
    EXPECT_TRUE(ControlsOf(d).optAPC->isChecked());
    EXPECT_FALSE(ControlsOf(d).optCPC->isEnabled());
    d.cmdOk_Click();
    // The replaced choices must reach all three ways and not just way 0, from which the dialog was
    // filled.
    for (int w = 0; w < 3; ++w) {
        EXPECT_EQ(f.Cut(w, ViaOrdine), 2);
        EXPECT_EQ(f.m.P().Via(w).Parametro(ViaAllineamento).ToText(), "APC - all pass");
    }
}

TEST(CrossoverDesignDialog, OddOrdersOfTwoWaysDisableTheAlignmentButKeepIt)
{
    CrossoverDialog f;
    f.Design(2, 3000, 0, 2);
    f.m.P().Via(0).Parametro(ViaAllineamento) = Variant::Text("CPC - constant power");
    frmCalcoloCrossover2& d = f.Open();
    // Index 2 is the third order, as the list starts at 1.
    ControlsOf(d).cmbOrdineFiltro->setCurrentIndex(2);
    EXPECT_FALSE(ControlsOf(d).optCPC->isEnabled());
    // Disabled but still checked: the choice is kept for a later even order, and OK stores it
    // unchanged.
    EXPECT_TRUE(ControlsOf(d).optCPC->isChecked());
    d.cmdOk_Click();
    EXPECT_EQ(f.m.P().Via(0).Parametro(ViaAllineamento).ToText(), "CPC - constant power");
}

TEST(CrossoverDesignDialog, PolaritiesFollowTheWaysAndTheOrder)
{
    const struct
    {
        int ways, order;
        // One sign for each way, starting with way 0: "-++" turns the first way round, "+-+" the
        // middle one. With two ways the unused middle way gets a plus too.
        const char* polarities;
    } cases[] = {{2, 1, "+++"}, {2, 2, "-++"}, {2, 3, "-++"}, {2, 4, "+++"}, {3, 1, "+++"}, {3, 2, "+-+"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.ways) + " ways, order " + std::to_string(c.order));
        CrossoverDialog f;
        f.Design(c.ways, 3000, 400, c.order);
        // A mark that is no polarity, so a driver that OK leaves out shows up as "?" in the joined
        // text.
        for (DatiAltoparlante& driver : f.m.P().Altoparlante)
            driver.Polarita = QStringLiteral("?");
        f.Open().cmdOk_Click();
        QString polarities;
        for (const DatiAltoparlante& driver : f.m.P().Altoparlante)
            polarities += driver.Polarita;
        EXPECT_EQ(polarities, QString::fromLatin1(c.polarities));
    }
}

TEST(CrossoverDesignDialog, AMissingReferenceFrequencyBecomesTheUpperCrossover)
{
    // Zero counts as missing and becomes the upper crossover of 2500; a reference already set, 500
    // here, is kept.
    for (const int reference : {0, 500}) {
        CrossoverDialog f;
        f.Design(2, 2500, 0);
        f.m.P().Generale(GenFrequenzaRiferimento) = Variant::Integer16(static_cast<int16_t>(reference));
        f.Open().cmdOk_Click();
        EXPECT_EQ(f.m.P().Generale(GenFrequenzaRiferimento).ToDouble(), reference == 0 ? 2500 : 500);
    }
}

TEST(CrossoverDesignDialog, CancelAfterARefusedOkLeavesTheProject)
{
    CrossoverDialog f;
    f.Design(3, 3000, 400);
    frmCalcoloCrossover2& d = f.Open();
    const Progetto before = f.m.P();
    // 2000 is not below half of 3000, so OK is refused. The new Re of 8 would be valid alone, and
    // the test shows that a refusal stores none of the entries.
    ControlsOf(d).txtFt[1]->setText("2000");
    ControlsOf(d).txtRe[0]->setText("8");
    d.cmdOk_Click();
    ASSERT_TRUE(f.m.state.DialogCancelled);
    // A refused OK leaves the dialog open, so the modal flag is still up.
    ASSERT_TRUE(f.m.state.DialogoModaleAperto);
    d.cmdCancel_Click();
    // Destroys the dialog before the last checks, so anything done while it is torn down is
    // covered too.
    f.dialog.reset();
    EXPECT_TRUE(f.m.state.DialogCancelled);
    EXPECT_FALSE(f.m.state.DialogoModaleAperto);
    EXPECT_TRUE(f.m.P() == before);
    EXPECT_TRUE(f.refresh.refreshes.empty());
}

TEST(CrossoverDesignDialog, OutsideTheWizardOkEnablesTheViewMenuAndRefreshesTheWindows)
{
    CrossoverDialog f;
    f.Design(3, 3000, 400);
    frmCalcoloCrossover2& d = f.Open();
    // Unchecked to fix the second value of the recorded refresh, which is false below.
    ControlsOf(d).chkAggiornaGrafici->setChecked(false);
    d.cmdOk_Click();
    EXPECT_EQ(f.shell.viewMenu, std::vector<bool>{true});
    ASSERT_EQ(f.refresh.refreshes.size(), 1u);
    EXPECT_EQ(f.refresh.refreshes[0], std::make_pair(true, false));
    // The results window is given captions for the three ways in order, as part of the same OK.
    EXPECT_EQ(f.m.results.wayCaptions, (std::vector<int16_t>{0, 1, 2}));
}

// In the wizard, and with no project open (its command then completes the design as the wizard
// does, the listening geometry first), OK designs the ways and recomputes no curve.
TEST(CrossoverDesignDialog, InTheWizardOrWithNoProjectOpenOkDesignsTheWaysButRecomputesNoCurve)
{
    for (const bool wizard : {true, false}) {
        SCOPED_TRACE(wizard ? "in the wizard" : "no project open");
        CrossoverDialog f;
        f.Design(3, 3000, 400);
        // The project counts as not open in both rounds; the wizard flag alone tells them apart.
        f.m.P().Aperto = RecordFalse;
        f.m.state.NuovoProgettoInCorso = wizard;
        for (int w = 0; w < 3; ++w)
            f.Via(w) = DatiVia{f.Via(w).Attiva, f.Via(w).FiltroUsato, f.Via(w).Parametro, {}, {}, {}, {}};
        // Puts a known 77 into one curve point. If OK recomputed the curves it would be
        // overwritten, and the check below would miss it.
        f.m.response.SetCurves(12, 100, 77);
        f.Open().cmdOk_Click();
        EXPECT_FALSE(f.m.state.DialogCancelled);
        // Still raised after OK, since no refresh ran to lower it.
        EXPECT_TRUE(f.m.state.AggiornamentoInCorso);
        EXPECT_TRUE(f.refresh.refreshes.empty());
        EXPECT_EQ(f.shell.viewMenu, wizard ? std::vector<bool>{} : std::vector<bool>{true});
        EXPECT_EQ(f.m.response.Curves(12, 100), 77);
        // The cells were emptied above, so a capacitor first in way 0 and an inductor first in way
        // 2 prove that the high-pass and the low-pass were synthesised.
        EXPECT_EQ(f.Via(0).Z(1).Tipo, CellCapacitor);
        EXPECT_EQ(f.Via(2).Z(1).Tipo, CellInductor);
    }
}

// One driver, one set of values: the editor opens with the panel's name and Re (the exact value
// behind a text the dialog wrote, the text of a typed one); after its OK the panel shows what it
// stored, which the dialog's OK keeps; after a Cancel the panel keeps what was typed.
TEST(CrossoverDesignDialog, TheDriverEditorTakesThePanelsValuesAndThePanelShowsWhatItStored)
{
    CrossoverDialog f;
    f.Design(3, 3000, 400);
    // Has more decimals than the box shows, so a value read back from the text could be told from
    // the exact one behind it.
    f.m.P().Altoparlante(0).Parametro(ParRe) = Variant::Single(4.567f);
    f.m.P().Altoparlante(0).Parametro(ParNome) = Variant::Text("T25");
    frmCalcoloCrossover2& d = f.Open();
    const QString shownRe = ControlsOf(d).txtRe[0]->ShownText(); // 4.57 as the locale writes it
    ControlsOf(d).txtAltoparlante[2]->setText("W6 paper");
    ControlsOf(d).txtRe[2]->setText("5");
    // Acts as the editor's OK by writing Re, name and type straight into the project, past the
    // dialog's boxes.
    f.shell.editorOk = [&](int way) {
        DatiAltoparlante& driver = f.m.P().Altoparlante(way);
        driver.Parametro(ParRe) = Variant::Single(3.2f);
        driver.Parametro(ParNome) = Variant::Text("Edited");
        driver.Parametro(ParTipo) = Variant::Integer16(1);
    };
    d.imgSpeaker1_Click(0);
    // The panel must take over the stored value itself, and the caption below must follow the new
    // type 1.
    EXPECT_EQ(ControlsOf(d).txtRe[0]->Value(), std::optional<float>(3.2f));
    EXPECT_EQ(ControlsOf(d).txtAltoparlante[0]->text(), "Edited");
    EXPECT_EQ(ControlsOf(d).lblAltoparlante[0]->text(), "LS16 1 - LS141");
    // From here on the editor is cancelled, so the second click may change nothing on its panel.
    f.shell.editorOk = nullptr;
    d.imgSpeaker1_Click(2);
    EXPECT_EQ(ControlsOf(d).txtRe[2]->ShownText(), "5");
    EXPECT_EQ(ControlsOf(d).txtAltoparlante[2]->text(), "W6 paper");

    // One record for each opening, in click order: first way 0, then way 2. The size is asserted
    // because the next lines index the list.
    ASSERT_EQ(f.shell.held.size(), 2u);
    EXPECT_EQ(f.shell.held[0].name, "T25");
    EXPECT_EQ(f.shell.held[0].reText, shownRe);
    // The exact 4.567 travels next to the rounded text, so opening the editor costs no precision.
    EXPECT_EQ(f.shell.held[0].re, std::optional<float>(4.567f));
    EXPECT_EQ(f.shell.held[1].name, "W6 paper");
    EXPECT_EQ(f.shell.held[1].reText, "5");
    EXPECT_EQ(f.shell.held[1].re, std::optional<float>(5.0f));

    // This OK must store the editor's values for way 0 and the typed ones for way 2, instead of
    // bringing back what the dialog held when it opened.
    d.cmdOk_Click();
    EXPECT_FLOAT_EQ(f.m.P().Altoparlante(0).Parametro(ParRe).ToSingle(), 3.2f);
    EXPECT_EQ(f.m.P().Altoparlante(0).Parametro(ParNome).ToText(), "Edited");
    EXPECT_FLOAT_EQ(f.m.P().Altoparlante(2).Parametro(ParRe).ToSingle(), 5.0f);
    EXPECT_EQ(f.m.P().Altoparlante(2).Parametro(ParNome).ToText(), "W6 paper");
}

TEST(CrossoverDesignDialog, AThreeWayDesignShowsTheSynthesisedCellsAndItsCurvesMatchADirectRecomputation)
{
    CrossoverDialog f;
    f.Design(3, 2800, 450, 2);
    // Lets a refresh really recompute: it lowers the update flag and then runs the full
    // recalculation, so the curves compared at the end come from the dialog's own path.
    f.refresh.onRefresh = [&](bool, bool clearHistory) {
        f.m.state.AggiornamentoInCorso = false;
        RicalcolaTutto(f.m.engine, clearHistory);
    };
    frmCalcoloCrossover2& d = f.Open();
    ControlsOf(d).txtRe[1]->setText("7.5");
    d.cmdOk_Click();
    ASSERT_FALSE(f.m.state.DialogCancelled);

    // A second engine designs the same project again without any dialog. If the dialog had stored
    // cells other than those its inputs lead to, the two projects would differ here.
    TestEngine direct;
    direct.P() = f.m.P();
    direct.state.CurveAltoparlanti = f.m.state.CurveAltoparlanti;
    for (int16_t w = 0; w < 3; ++w)
        ProgettaFiltro(direct.state, direct.reporter, w);
    EXPECT_TRUE(direct.P() == f.m.P());
    for (int w = 0; w < 3; ++w) {
        frmFiltro& window = f.W(w);
        for (int position = 1; position <= 6; ++position) {
            const CellaFiltro& cell = f.Via(w).Z(position);
            // Cell types below CellInductor are skipped; for the others the window must show the
            // value as ShownValueText writes it, or an empty box where that gives no text.
            if (cell.Tipo >= CellInductor) {
                EXPECT_EQ(ControlsOf(window).txtZ[position]->ShownText(),
                          ShownValueText(cell.Valore, cell.Tipo).value_or(""))
                    << w << position;
            }
        }
    }
    // The geometry is worked out before the curves, so that both engines compute from the same
    // listening position.
    direct.GeometryChain();
    CalcolaCurve(direct.engine, -1, true);
    for (int curve = 0; curve < 18; ++curve)
        for (int point = 0; point <= direct.response.Points(); point += 25) {
            ASSERT_EQ(f.m.response.Curves(curve, point), direct.response.Curves(curve, point)) << curve << " " << point;
            ASSERT_EQ(f.m.impedance.Curves(curve, point), direct.impedance.Curves(curve, point))
                << curve << " " << point;
        }
}

namespace {
// The box shows the longest beginning of the name that fits its width less 6 pixels, measured in
// the dialog's font.
bool ShowsTheLongestBeginningThatFits(const frmCalcoloCrossover2& d, const QLineEdit& box, const QString& name)
{
    const QString shown = box.text();
    const int room = box.width() - 6;
    const QFontMetrics metrics = d.fontMetrics();
    // Three conditions: the text is a beginning of the name, it fits, and either nothing was cut
    // or one more letter would not fit. If "Seas E" is shown for a longer name, "Seas Ex" has to
    // be too wide.
    return name.startsWith(shown) && metrics.horizontalAdvance(shown) <= room
        && (shown.size() == name.size() || metrics.horizontalAdvance(name.left(shown.size() + 1)) > room);
}
} // namespace

// A name wider than its box is cut from its end, whether it is put in while the box is at rest or
// typed while it has the keyboard and cut when the box loses it.
TEST(CrossoverDesignDialog, ANameWiderThanItsBoxIsCutFromItsEnd)
{
    // Covers a short name, ones with spaces and punctuation, 200 wide letters and one with
    // accented letters, so the cut is tried at quite different letter widths.
    const QString names[] = {"Short name", "TW-1 25mm, silk dome, ferrofluid cooled, 4 ohm",
                             "Scan-Speak Illuminator D2904/710003", QString(200, QChar('W')),
                             QStringLiteral("Seas Excel T25CF002 \u00e0 d\u00f4me, \u00e9dition sp\u00e9ciale")};
    CrossoverDialog f;
    f.Design(3, 3000, 400);
    frmCalcoloCrossover2& d = f.Open();
    d.show();
    // A widget has the keyboard focus only in the active window, so without this line the hasFocus
    // check below would fail.
    QApplication::setActiveWindow(&d);
    QLineEdit* atRest = ControlsOf(d).txtAltoparlante[2];
    QLineEdit* typed = ControlsOf(d).txtAltoparlante[1];
    for (const QString& name : names) {
        atRest->setText(name);
        EXPECT_TRUE(ShowsTheLongestBeginningThatFits(d, *atRest, name)) << qPrintable(atRest->text());
        typed->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(typed->hasFocus());
        // With the focus in the box the text stays whole, even when it is far too wide.
        typed->setText(name);
        EXPECT_EQ(typed->text(), name);
        // Moving the focus to another box is what makes the name be cut; the events have to run
        // before the text is read.
        ControlsOf(d).txtRe[1]->setFocus();
        QApplication::processEvents();
        EXPECT_TRUE(ShowsTheLongestBeginningThatFits(d, *typed, name)) << qPrintable(typed->text());
    }
    // The loop ends on the accented name, which is too wide, so the box must hold a shorter
    // beginning of it.
    EXPECT_EQ(atRest->text(), names[4].left(atRest->text().size()));
    EXPECT_LT(atRest->text().size(), names[4].size());
}

// A name pasted up to the box's limit is cut as fast as a short one: loaded, and when its box loses
// the keyboard. OK stores it whole.
TEST(CrossoverDesignDialog, ANameOfThirtyThousandLettersIsCutWithoutDelay)
{
    QString name;
    // The phrase has 16 characters, so 1875 rounds give exactly 30000; the truncate keeps that
    // length should the phrase change.
    while (name.size() < 30000)
        name += QStringLiteral("SilkDomeTweeter ");
    name.truncate(30000);
    CrossoverDialog f;
    f.m.P().Altoparlante(0).Parametro(ParNome) = Variant::Text(name);
    frmCalcoloCrossover2& d = f.Open();
    QLineEdit* box = ControlsOf(d).txtAltoparlante[0];
    EXPECT_TRUE(ShowsTheLongestBeginningThatFits(d, *box, name));
    d.show();
    QApplication::setActiveWindow(&d);
    box->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(box->hasFocus());
    // On getting the focus the box shows the whole name again, so the user edits the real text and
    // not the cut one.
    EXPECT_EQ(box->text(), name);
    ControlsOf(d).txtRe[0]->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(ShowsTheLongestBeginningThatFits(d, *box, name));
    d.cmdOk_Click();
    EXPECT_EQ(f.m.P().Altoparlante(0).Parametro(ParNome).ToText(), name);
}

// The cut is only what the box shows: OK stores the name whole, a name typed while the box has
// the focus is shown whole while it is typed, and the focus leaving cuts it again.
TEST(CrossoverDesignDialog, ANameCutToFitIsStoredWhole)
{
    // Sixty of the widest letters make sure that both names are cut, whatever font the dialog has.
    const QString longName = QStringLiteral("TW-1 25mm, silk dome, ") + QString(60, QChar('W'));
    const QString typed = QStringLiteral("MW-2 ") + QString(60, QChar('M'));
    CrossoverDialog f;
    f.Design(3, 3000, 400);
    f.m.P().Altoparlante(0).Parametro(ParNome) = Variant::Text(longName);
    frmCalcoloCrossover2& d = f.Open();
    EXPECT_LT(ControlsOf(d).txtAltoparlante[0]->text().size(), longName.size());
    EXPECT_TRUE(longName.startsWith(ControlsOf(d).txtAltoparlante[0]->text()));

    d.show();
    QApplication::setActiveWindow(&d);
    QLineEdit* box = ControlsOf(d).txtAltoparlante[1];
    box->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(box->hasFocus());
    // Selects the fixture's name so that the typed one replaces it.
    box->selectAll();
    QTest::keyClicks(box, typed);
    EXPECT_EQ(box->text(), typed);
    ControlsOf(d).txtRe[1]->setFocus();
    QApplication::processEvents();
    EXPECT_LT(box->text().size(), typed.size());

    d.cmdOk_Click();
    EXPECT_FALSE(f.m.state.DialogCancelled);
    // One name was never touched and the other was typed and then cut; both must come from the
    // full text the dialog holds and not from what the boxes show.
    EXPECT_EQ(f.m.P().Altoparlante(0).Parametro(ParNome).ToText(), longName);
    EXPECT_EQ(f.m.P().Altoparlante(1).Parametro(ParNome).ToText(), typed);
}

// Every road a text takes into each number box of the crossover design, every text of the number
// grammar, in both locales, then OK: the design holds exactly the number of the text, or the box
// is marked, the dialog stays and the project keeps its value. The lower frequency of a three-way
// design is taken below half the upper one (20000 here).
TEST(CrossoverDesignDialog, OkStoresTheNumberOfEveryTextPutInByAnyRoadOrRefusesIt)
{
    // Describes one number box for the shared check: how to find it in a dialog, where the project
    // keeps its value, which numbers are accepted and what it starts with. The functions are plain
    // pointers, as the lambdas given for them capture nothing.
    struct Box
    {
        const char* name;
        int ways;
        NumberBox* (*box)(frmCalcoloCrossover2& d);
        float (*stored)(const Progetto& p);
        ValueRange range;
        // Has to equal what the open function below puts into the project, which is checked there
        // each time.
        float start;
        const char* unit = ""; // as the box's caption shows it
    };
    // The lower cut-off ends just under 10000, half of the 20000 used as upper frequency, because
    // exactly half is refused. Re begins at the smallest positive float, because zero is refused
    // while anything above it is accepted.
    const Box boxes[] = {
        {"upper cut-off", 2, [](frmCalcoloCrossover2& d) { return ControlsOf(d).txtFt[0]; },
         [](const Progetto& p) { return p.Via(0).Parametro(ViaFtPA).ToSingle(); }, TypedValueLimits::kCutOffFrequency,
         3000, "Hz"},
        {"lower cut-off", 3, [](frmCalcoloCrossover2& d) { return ControlsOf(d).txtFt[1]; },
         [](const Progetto& p) { return p.Via(2).Parametro(ViaFtPB).ToSingle(); }, ValueRange{20, 9999.999}, 400, "Hz"},
        {"peak", 2, [](frmCalcoloCrossover2& d) { return ControlsOf(d).txtAmpiezzaPicco; },
         [](const Progetto& p) { return p.Via(0).Parametro(ViaAmpiezzaPicco).ToSingle(); },
         TypedValueLimits::kPeakAmplitude, 1.5f, "dB"},
        {"tweeter's Re", 2, [](frmCalcoloCrossover2& d) { return ControlsOf(d).txtRe[0]; },
         [](const Progetto& p) { return p.Altoparlante(0).Parametro(ParRe).ToSingle(); },
         ValueRange{std::numeric_limits<float>::denorm_min(), TypedValueLimits::kRe.highest}, 6.5f},
    };
    CrossoverDialog f;
    CheckEveryRoadCommitsInBothLocales(boxes, [&f](const Box& b, const auto& check) {
        const auto open = [&f, &b](float start) -> NumberBox& {
            // The old dialog goes first, so it is no longer there while the project beneath it is
            // set back.
            f.dialog.reset();
            f.Design(b.ways, b.ways == 3 ? 20000 : 3000, 400);
            Progetto& p = f.m.P();
            // The compromise is chosen because the peak is checked only with it; with another
            // alignment wrong peak texts would pass.
            p.Via(0).Parametro(ViaAllineamento) = Variant::Text(f.m.language.texts[21]);
            p.Via(0).Parametro(ViaAmpiezzaPicco) = Variant::Single(1.5f);
            for (DatiAltoparlante& driver : p.Altoparlante)
                driver.Parametro(ParRe) = Variant::Single(6.5f);
            frmCalcoloCrossover2& d = f.Open();
            d.show();
            d.activateWindow();
            // Typing and focus changes need an active window, so the test waits for it, up to the
            // shared time limit.
            EXPECT_TRUE(QTest::qWaitForWindowActive(&d, kPatienceMs));
            EXPECT_EQ(b.stored(p), start);
            return *b.box(d);
        };
        // The functions hold references to the fixture and the box description, which is enough
        // because the check runs before this call returns.
        CommittedNumberBox committed{
            b.name,  open,   [&f](NumberBox&) { f.dialog->cmdOk_Click(); }, [&f, &b] { return b.stored(f.m.P()); },
            b.range, b.start};
        committed.captionUnit = QString::fromUtf8(b.unit);
        // Says that open returns a box in a new dialog each time, so a box reference from an
        // earlier round must not be used again.
        committed.builtAnew = true;
        check(committed);
    });
}
