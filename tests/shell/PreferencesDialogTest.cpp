/*
 * Opens the preferences dialog on a real AppState, with fakes around it, and checks what OK, Enter
 * and Escape do to the settings array. Each test fills the settings first, because the dialog
 * takes its values from them when it opens, then works the boxes and options and compares the
 * settings, the DialogCancelled flag and the number of menu refreshes. A refused OK changes no
 * setting and leaves the dialog open with one box marked. The last test sends many texts through
 * each number box by way of a shared helper, rebuilding the dialog as it goes.
 */
#include "engine/AppState.h"
#include "engine/EnvironmentIndex.h"
#include "shell/WindowlessShell.h"
#include "shell/frmPreferenze.h"
#include "support/CommittedNumberBox.h"
#include "support/FakeGraphHost.h"
#include "support/FakeLanguageTexts.h"
#include "support/LocaleScope.h"
#include "support/Patience.h"
#include "widgets/ResultsColours.h"
#include "widgets/SharedPictures.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <iostream>
#include <memory>

namespace {

// Counts the menu refreshes the dialog asks for: an accepted OK causes exactly one, a refused OK
// or a cancel none.
class CountingMenu : public WindowlessShell
{
public:
    void AggiornaMenu() override { ++refreshes; }
    int refreshes = 0;
};

// A click on the option's round mark.
void Click(QRadioButton* option) { QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2)); }

// Recognises the mark by its exact background colour, so a change of the dialog's red must be made
// here too, or every marked box reads as unmarked.
bool Marked(const QLineEdit* box) { return box->palette().color(QPalette::Base) == QColor(204, 0, 0); }

// Owns everything the dialog is given. The dialog changes DialogoModaleAperto as it is destroyed,
// so the state has to outlive it; dialogs are therefore locals of the tests and the services are
// members here.
class PreferencesDialog : public ::testing::Test
{
protected:
    PreferencesDialog()
    {
        VariantArray& env = state.Environment;
        env(EnvCaricaFile) = Variant::Boolean(false);
        // The last project is the start action in force, so a test that sets another flag alone
        // ends up with two set.
        env(EnvCaricaUltimo) = Variant::Boolean(true);
        env(EnvWizardAvvio) = Variant::Boolean(false);
        env(EnvSaveConfirm) = Variant::Boolean(true);
        // These four are the opposite of what the fixed options panel shows: cloud and automatic
        // update are on here and off there, update and help texts are off here and on there. A
        // write by OK is thus visible in each of them.
        env(EnvCloud) = Variant::Boolean(true);
        env(EnvAggiornamento) = Variant::Boolean(false);
        env(EnvAggiornamentoAutomatico) = Variant::Boolean(true);
        env(EnvMostraSuggerimenti) = Variant::Boolean(false);
        // The dialog has no box for this one; it is set so that a test can see OK leave it at 250.
        env(EnvDistanzaAscolto) = Variant::Single(250);
        env(EnvVolumeAmbiente) = Variant::Single(50);
        env(EnvAssorbimentoAmbiente) = Variant::Single(0.7f);
        env(EnvAssorbimentoPavimento) = Variant::Single(0.3f);
        env(EnvAngoloFuoriAsse) = Variant::Single(30);
    }

    std::unique_ptr<frmPreferenze> Open()
    {
        return std::make_unique<frmPreferenze>(PreferencesServices{state, texts, pictures, menu});
    }

    // Every slot of the settings array as text, to compare before and after.
    QStringList Settings() const
    {
        QStringList all;
        // The kind goes in beside the text, so a value that keeps its text but changes its type,
        // such as 250 stored as another kind, still counts as a change. Slots the fixture never
        // fills are included, which catches a write to the wrong index.
        for (int i = 0; i <= 50; ++i)
            all.append(QString::number(int(state.Environment(i).kind())) + u':' + state.Environment(i).ToText());
        return all;
    }

    // The C locale fixes the decimal point, on which expected texts such as 50.0 and 0.7 depend.
    // It is declared first so that it is in force before the other members are built.
    LocaleScope locale{QLocale::c()};
    AppState state;
    FakeLanguageTexts texts;
    SharedPictures pictures;
    CountingMenu menu;
};

TEST_F(PreferencesDialog, OpensWithTheSettingsTextsAndTheFixedOptions)
{
    auto dialog = Open();
    EXPECT_TRUE(state.DialogoModaleAperto);
    // The fake texts give an entry without its own wording as LS and its number, so an expected
    // caption states which language text it must come from.
    EXPECT_EQ(dialog->windowTitle(), "LS42");
    // This caption joins two language texts, the name (90) and the unit in brackets (296).
    EXPECT_EQ(dialog->Label8->text(), "LS90 (LS296):");
    EXPECT_EQ(dialog->Label10->text(), "LS92:");
    EXPECT_EQ(dialog->lblAngoloFuoriAsse->text(), QStringLiteral("LS258 (\u00B0):"));
    EXPECT_EQ(dialog->optNessunaAzione->text(), "LS249");
    EXPECT_EQ(dialog->cmdOk->text(), "LS15");
    // The four boxes format differently: the volume keeps one decimal even for a whole number,
    // while the angle shows 30 without any.
    EXPECT_EQ(dialog->txtVolumeAmbiente->ShownText(), "50.0");
    EXPECT_EQ(dialog->txtAssorbimentoAmbiente->ShownText(), "0.7");
    EXPECT_EQ(dialog->txtAssorbimentoPavimento->ShownText(), "0.3");
    EXPECT_EQ(dialog->txtAngoloFuoriAsse->ShownText(), "30");
    // At 15 twips to the pixel, 7785 / 15 = 519 and 3840 / 15 = 256.
    EXPECT_EQ(dialog->size(), QSize(519, 256)); // 7785 x 3840 twips
    // The options panel is disabled and always shows updates and help texts on, the rest off,
    // whatever the settings hold.
    EXPECT_FALSE(dialog->picOpzioniAvanzate->isEnabled());
    EXPECT_TRUE(dialog->chkAggiornamento->isChecked());
    EXPECT_FALSE(dialog->chkAggiornamentoAutomatico->isChecked());
    EXPECT_FALSE(dialog->chkCloud->isChecked());
    EXPECT_TRUE(dialog->chkMostraSuggerimenti->isChecked());
    // Destroying the dialog is what lowers the flag, even though neither OK nor Cancel was
    // pressed.
    dialog.reset();
    EXPECT_FALSE(state.DialogoModaleAperto);
}

// Settings 1, 2, 3 → the option shown; OK writes the three back from it.
TEST_F(PreferencesDialog, ShowsTheLastStartActionSetAndWritesOnlyThatOne)
{
    struct Case
    {
        bool file, last, wizard;
        // A pointer to member, because the table is built before any dialog exists and each case
        // opens its own.
        QRadioButton* frmPreferenze::*shown;
        bool confirmEnabled;
    };
    // When several flags are set the last one in the order file, last project, wizard wins: true,
    // true, false shows the last project, and true, true, true shows the wizard. The confirm box
    // is enabled only in the row where the last project is shown.
    const Case cases[] = {
        {false, false, false, &frmPreferenze::optNessunaAzione, false},
        {true, false, false, &frmPreferenze::optCaricaFile, false},
        {true, true, false, &frmPreferenze::optCaricaUltimo, true},
        {false, true, true, &frmPreferenze::optWizardAvvio, false},
        {true, true, true, &frmPreferenze::optWizardAvvio, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.file << c.last << c.wizard);
        // All three are set anew for each case, since the OK of the case before has rewritten
        // them.
        state.Environment(EnvCaricaFile) = Variant::Boolean(c.file);
        state.Environment(EnvCaricaUltimo) = Variant::Boolean(c.last);
        state.Environment(EnvWizardAvvio) = Variant::Boolean(c.wizard);
        auto dialog = Open();
        // Goes through every radio button of the dialog, so a second option left checked fails as
        // surely as the right one left unchecked.
        for (QRadioButton* option : dialog->findChildren<QRadioButton*>())
            EXPECT_EQ(option->isChecked(), option == (*dialog).*c.shown) << option->text().toStdString();
        EXPECT_EQ(dialog->chkSaveConfirm->isEnabled(), c.confirmEnabled);
        dialog->cmdOk_Click();
        // OK reduces the flags to the one shown: a start of true, true, true is stored as false,
        // false, true.
        EXPECT_EQ(state.Environment(EnvCaricaFile).AsBoolean(), dialog->optCaricaFile->isChecked());
        EXPECT_EQ(state.Environment(EnvCaricaUltimo).AsBoolean(), dialog->optCaricaUltimo->isChecked());
        EXPECT_EQ(state.Environment(EnvWizardAvvio).AsBoolean(), dialog->optWizardAvvio->isChecked());
    }
}

TEST_F(PreferencesDialog, BothFileAndLastProjectSetShowAndKeepTheLastProject)
{
    // The fixture already has the last project set, so this one line makes both flags true.
    state.Environment(EnvCaricaFile) = Variant::Boolean(true);
    auto dialog = Open();
    EXPECT_TRUE(dialog->optCaricaUltimo->isChecked());
    dialog->cmdOk_Click();
    EXPECT_FALSE(state.Environment(EnvCaricaFile).AsBoolean());
    EXPECT_TRUE(state.Environment(EnvCaricaUltimo).AsBoolean());
    EXPECT_FALSE(state.Environment(EnvWizardAvvio).AsBoolean());
}

TEST_F(PreferencesDialog, TheConfirmBoxFollowsTheLastProjectOptionAndIsWrittenEvenWhenDisabled)
{
    auto dialog = Open();
    dialog->show();
    EXPECT_TRUE(dialog->chkSaveConfirm->isEnabled());
    Click(dialog->optCaricaFile);
    EXPECT_TRUE(dialog->optCaricaFile->isChecked());
    EXPECT_FALSE(dialog->chkSaveConfirm->isEnabled());
    EXPECT_TRUE(dialog->chkSaveConfirm->isChecked()); // the tick stays
    Click(dialog->optCaricaUltimo);
    EXPECT_TRUE(dialog->chkSaveConfirm->isEnabled());
    // Leaves the confirm box disabled but ticked when OK is pressed, the state whose tick must
    // still be stored.
    Click(dialog->optCaricaFile);
    dialog->cmdOk_Click();
    EXPECT_TRUE(state.Environment(EnvSaveConfirm).AsBoolean());
    EXPECT_TRUE(state.Environment(EnvCaricaFile).AsBoolean());
}

TEST_F(PreferencesDialog, OkWritesTheFixedOptionsAndTheRoomValuesAndRefreshesTheMenus)
{
    auto dialog = Open();
    // The decimal comma is understood although the locale in force uses a point: 72,5 is stored as
    // 72.5.
    dialog->txtVolumeAmbiente->setText("72,5");
    dialog->txtAssorbimentoAmbiente->setText("0.45");
    dialog->txtAssorbimentoPavimento->setText("0.2");
    // A text that is no number is refused and marked, never read as 0.
    dialog->txtAngoloFuoriAsse->setText("not a number");
    dialog->cmdOk_Click();
    EXPECT_TRUE(state.DialogCancelled);
    EXPECT_TRUE(MarkedInvalid(*dialog->txtAngoloFuoriAsse));
    // Zero lies within the angle's range, so the same dialog accepts it once the refused text is
    // replaced, and the cancelled flag goes back to false.
    dialog->txtAngoloFuoriAsse->setText("0");
    dialog->cmdOk_Click();
    EXPECT_FALSE(state.DialogCancelled);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // OK was pressed twice, but the refused press refreshed nothing.
    EXPECT_EQ(menu.refreshes, 1);
    const VariantArray& env = state.Environment;
    EXPECT_FALSE(env(EnvCloud).AsBoolean());
    EXPECT_TRUE(env(EnvAggiornamento).AsBoolean());
    EXPECT_FALSE(env(EnvAggiornamentoAutomatico).AsBoolean());
    EXPECT_TRUE(env(EnvMostraSuggerimenti).AsBoolean());
    // The number must go back as a Single, the kind the fixture put there, and not as the text of
    // the box.
    EXPECT_EQ(env(EnvVolumeAmbiente).kind(), Variant::Kind::Single);
    EXPECT_FLOAT_EQ(env(EnvVolumeAmbiente).AsSingle(), 72.5f);
    EXPECT_FLOAT_EQ(env(EnvAssorbimentoAmbiente).AsSingle(), 0.45f);
    EXPECT_FLOAT_EQ(env(EnvAssorbimentoPavimento).AsSingle(), 0.2f);
    EXPECT_FLOAT_EQ(env(EnvAngoloFuoriAsse).AsSingle(), 0.0f);
    EXPECT_FLOAT_EQ(env(EnvDistanzaAscolto).AsSingle(), 250.0f); // not the dialog's
}

// Volume, absorption, floor absorption → the box OK marks (none: accepted). The bounds are valid.
TEST_F(PreferencesDialog, RefusesRoomValuesOutOfRangeMarkingTheFirstFailingBox)
{
    struct Case
    {
        const char* volume;
        const char* absorption;
        const char* floor;
        int marked; // 0 none, 1 volume, 2 absorption, 3 floor, 4 off-axis angle
        // Rows that leave this out get an accepted angle, so their outcome depends on the other
        // three texts.
        const char* angle = "30";
    };
    // The rows pin the ranges: volume 1 to 1000000, absorption 0.1 to 0.8, floor 0.1 to 0.4, angle
    // -360 to 360. The boxes are checked in that order, so 0, 0, 0 marks the volume and 50, 0.09,
    // 0.5 marks the absorption. The bounds need care with precision: 0.8 as a float is slightly
    // more than 0.8 as a double, so mixing the two in a comparison would refuse the bound. 1e308
    // is a valid double but far beyond a float, and must be refused rather than stored as
    // infinity.
    const Case cases[] = {
        {"0.5", "0.5", "0.3", 1},        {"1", "0.5", "0.3", 0},
        {"abc", "0.5", "0.3", 1},        {"", "0.5", "0.3", 1},
        {"50", "0.8", "0.4", 0},         {"50", "0.1", "0.1", 0},
        {"50", "0.81", "0.3", 2},        {"50", "0.09", "0.3", 2},
        {"50", "0.5", "0.41", 3},        {"50", "0.5", "0.09", 3},
        {"50", "x", "0.3", 2},           {"0", "0", "0", 1},
        {"50", "0.09", "0.5", 2},        {"100000", "0.5", "0.3", 0},
        {"1000001", "0.5", "0.3", 1},    {"1e308", "0.5", "0.3", 1},
        {"250000", "0.5", "0.3", 0},     {"1000000", "0.5", "0.3", 0},
        {"50", "0.5", "0.3", 0, "-360"}, {"50", "0.5", "0.3", 0, "360"},
        {"50", "0.5", "0.3", 4, "361"},  {"50", "0.5", "0.3", 4, "-1e308"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3 %4").arg(c.volume, c.absorption, c.floor, c.angle).toStdString());
        // Taken anew for each row, because accepted rows leave their values in the shared state.
        const QStringList before = Settings();
        menu.refreshes = 0;
        auto dialog = Open();
        dialog->txtVolumeAmbiente->setText(c.volume);
        dialog->txtAssorbimentoAmbiente->setText(c.absorption);
        dialog->txtAssorbimentoPavimento->setText(c.floor);
        dialog->txtAngoloFuoriAsse->setText(c.angle);
        dialog->cmdOk_Click();
        EXPECT_EQ(Marked(dialog->txtVolumeAmbiente), c.marked == 1);
        EXPECT_EQ(Marked(dialog->txtAssorbimentoAmbiente), c.marked == 2);
        EXPECT_EQ(Marked(dialog->txtAssorbimentoPavimento), c.marked == 3);
        EXPECT_EQ(Marked(dialog->txtAngoloFuoriAsse), c.marked == 4);
        // The state is shared by the rows, so an accepted row must also undo the true left by a
        // refused one.
        EXPECT_EQ(state.DialogCancelled, c.marked != 0);
        EXPECT_EQ(menu.refreshes, c.marked == 0 ? 1 : 0);
        if (c.marked != 0) {
            EXPECT_EQ(Settings(), before);
            EXPECT_EQ(dialog->result(), 0); // still open
        }
    }
}

TEST_F(PreferencesDialog, MarksOneBoxAtATimeAndTypingClearsTheMark)
{
    auto dialog = Open();
    // Both boxes are wrong at once, 0.5 being below the volume's 1 and 0.9 above the floor's 0.4;
    // only the first is marked until it is corrected.
    dialog->txtVolumeAmbiente->setText("0.5");
    dialog->txtAssorbimentoPavimento->setText("0.9");
    dialog->cmdOk_Click();
    EXPECT_TRUE(Marked(dialog->txtVolumeAmbiente));
    EXPECT_FALSE(Marked(dialog->txtAssorbimentoPavimento));

    dialog->txtVolumeAmbiente->setText("40");
    EXPECT_FALSE(Marked(dialog->txtVolumeAmbiente)); // at once, before any OK
    dialog->cmdOk_Click();
    EXPECT_TRUE(Marked(dialog->txtAssorbimentoPavimento));
    // With the cursor at the end this makes 0.91, still above 0.4, so the mark goes because the
    // text changed and not because it became valid.
    dialog->txtAssorbimentoPavimento->insert("1");
    EXPECT_FALSE(Marked(dialog->txtAssorbimentoPavimento));
    dialog->txtAssorbimentoPavimento->setText("0.4");
    dialog->cmdOk_Click();
    EXPECT_FALSE(state.DialogCancelled);
    EXPECT_FLOAT_EQ(state.Environment(EnvVolumeAmbiente).AsSingle(), 40.0f);
}

TEST_F(PreferencesDialog, CancelAfterTypingChangesNoSetting)
{
    const QStringList before = Settings();
    ScriptedModalPresenter modal;
    bool openWhileShown = false;
    // Runs in place of the modal loop: it receives the dialog, plays the user and returns the
    // result code. The cast below holds because ShowPreferences presents a frmPreferenze.
    modal.workDialog = [&](QDialog& shown) {
        auto& dialog = static_cast<frmPreferenze&>(shown);
        // Kept for later, since the flag is already down again when ShowPreferences returns.
        openWhileShown = state.DialogoModaleAperto;
        dialog.show();
        dialog.txtVolumeAmbiente->setText("99");
        Click(dialog.optWizardAvvio);
        EXPECT_TRUE(dialog.optWizardAvvio->isChecked());
        // Set directly, because choosing the wizard has just disabled this box and a click would
        // not change it.
        dialog.chkSaveConfirm->setChecked(false);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        return dialog.result();
    };
    ShowPreferences({state, texts, pictures, menu}, modal, nullptr);
    EXPECT_EQ(modal.dialogsShown, 1);
    EXPECT_TRUE(openWhileShown);
    EXPECT_FALSE(state.DialogoModaleAperto);
    EXPECT_EQ(Settings(), before);
    EXPECT_EQ(menu.refreshes, 0);
}

TEST_F(PreferencesDialog, EnterIsOk)
{
    ScriptedModalPresenter modal;
    modal.workDialog = [&](QDialog& shown) {
        auto& dialog = static_cast<frmPreferenze&>(shown);
        dialog.show();
        dialog.txtAngoloFuoriAsse->setText("45");
        // The key goes to the number box, not to the dialog, so the box has to let Enter through
        // to OK. The single refresh below shows that OK ran once.
        QTest::keyClick(dialog.txtAngoloFuoriAsse, Qt::Key_Return);
        return dialog.result();
    };
    ShowPreferences({state, texts, pictures, menu}, modal, nullptr);
    EXPECT_FLOAT_EQ(state.Environment(EnvAngoloFuoriAsse).AsSingle(), 45.0f);
    EXPECT_EQ(menu.refreshes, 1);
}

} // namespace

// Every road a text takes into each number box of the preferences, every text of the number
// grammar, in both locales, then OK: the settings hold exactly the number of the text, or the box
// is marked, the dialog stays and the settings keep their value.
TEST_F(PreferencesDialog, OkStoresTheNumberOfEveryTextPutInByAnyRoadOrRefusesIt)
{
    struct Box
    {
        const char* name;
        // A pointer to member again: the dialog is rebuilt during the test, and a plain pointer to
        // its box would dangle.
        NumberBox* frmPreferenze::*box;
        int setting;
        ValueRange range;
        // Put into the setting before the dialog opens. It must lie within the range, and it is
        // what the setting keeps when a text is refused.
        float start;
        const char* unit; // as the box's caption shows it
    };
    using namespace TypedValueLimits;
    const Box boxes[] = {
        {"room volume", &frmPreferenze::txtVolumeAmbiente, EnvVolumeAmbiente, kRoomVolume, 42.5f, "m\u00b3"},
        {"room absorption", &frmPreferenze::txtAssorbimentoAmbiente, EnvAssorbimentoAmbiente, kRoomAbsorption, 0.5f,
         ""},
        {"floor absorption", &frmPreferenze::txtAssorbimentoPavimento, EnvAssorbimentoPavimento, kFloorAbsorption, 0.3f,
         ""},
        {"off-axis angle", &frmPreferenze::txtAngoloFuoriAsse, EnvAngoloFuoriAsse, kOffAxisAngle, 42.5f, "\u00b0"},
    };
    // Without this the volume's caption would show LS296 where its unit is expected.
    texts.texts[296] = QStringLiteral("m\u00b3"); // the volume's unit, as the language files give it
    // Declared outside the callbacks because they share it: one builds the dialog, the next
    // presses OK in it.
    std::unique_ptr<frmPreferenze> dialog;
    CheckEveryRoadCommitsInBothLocales(boxes, [&](const Box& b, const auto& check) {
        CommittedNumberBox committed{b.name,
                                     [&](float start) -> NumberBox& {
                                         // The old dialog must go before the new one is built.
                                         // Assignment alone would build the new one first, and the
                                         // old one's destructor would then lower
                                         // DialogoModaleAperto while the new dialog is open.
                                         dialog.reset();
                                         state.Environment(b.setting) = Variant::Single(start);
                                         dialog = Open();
                                         dialog->show();
                                         dialog->activateWindow();
                                         // Typed keys and focus need an active window, and
                                         // activation arrives through the event loop.
                                         EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get(), kPatienceMs));
                                         // This reference is good only until the next build, which
                                         // destroys the box together with its dialog.
                                         return *((*dialog).*b.box);
                                     },
                                     [&dialog](NumberBox&) { dialog->cmdOk_Click(); },
                                     [&] { return state.Environment(b.setting).ToSingle(); },
                                     b.range,
                                     b.start};
        // The table holds the units as UTF-8 bytes, in which the cubed and degree signs take two
        // bytes each.
        committed.captionUnit = QString::fromUtf8(b.unit);
        committed.builtAnew = true;
        check(committed);
    });
}
