/*
 * Operates the dialog that picks which sections of an imported project to take, then checks the
 * ImportChoice and the cancelled flag it leaves behind. While the whole-file box is ticked, the
 * section toggles are ticked and their panel is disabled; unticking it opens them to single
 * choices. OK copies the boxes into the choice, whereas Cancel, Escape and closing the window
 * raise the flag.
 */
#include "engine/AppState.h"
#include "files/ImportaSezioni.h"
#include "files/ui/frmSceltaSezioni.h"
#include "support/FakeLanguageTexts.h"
#include "widgets/SharedPictures.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

struct SectionDialog : testing::Test
{
    SectionDialog() { dialog.show(); }
    // The file being imported: a named midrange, a high-pass tweeter filter.
    static AppState Importing()
    {
        // Just one driver and one filter are filled in, so the neighbouring sections keep their
        // defaults and can be compared: filter 0 is captioned LS83, the untouched filter 1 LS81.
        AppState state;
        state.ProgettoImportato.Altoparlante(1).Parametro(ParNome) = Variant::Text("Mid 5");
        state.ProgettoImportato.Via(0).Parametro(ViaTipoFiltro) = Variant::Integer16(FilterHighPass);
        return state;
    }
    std::vector<QToolButton*> Toggles() const
    {
        return {dialog.chkAltoparlante[0], dialog.chkAltoparlante[1], dialog.chkAltoparlante[2], dialog.chkFiltro[0],
                dialog.chkFiltro[1],       dialog.chkFiltro[2],       dialog.chkSistema,         dialog.chkAmbiente};
    }
    void Click(QAbstractButton* button) const { QTest::mouseClick(button, Qt::LeftButton); }

    // Members are built in declaration order, so the state is filled before the dialog reads its
    // captions from it. The dialog stays last because it works on the objects above it and must be
    // destroyed before them.
    AppState state = Importing();
    FakeLanguageTexts texts;
    SharedPictures pictures;
    ImportChoice choice;
    frmSceltaSezioni dialog{{state, texts, pictures, choice, {}, {}}};
};

} // namespace

TEST_F(SectionDialog, OpensWithEverythingTickedAndTheFilesCaptions)
{
    EXPECT_TRUE(state.DialogoModaleAperto);
    EXPECT_TRUE(dialog.chkSistemaCompleto->isChecked());
    EXPECT_TRUE(dialog.chkAggiornaGrafici->isChecked());
    EXPECT_FALSE(dialog.picBackground->isEnabled());
    for (QToolButton* toggle : Toggles())
        EXPECT_TRUE(toggle->isChecked());
    EXPECT_EQ(dialog.chkAltoparlante[1]->text(), "Mid 5");
    EXPECT_EQ(dialog.chkFiltro[0]->text(), "LS83");
    EXPECT_EQ(dialog.chkFiltro[1]->text(), "LS81");
    EXPECT_EQ(dialog.windowTitle(), "LS123");
    // These clicks give the picture a mixed state; ticking the whole file again afterwards
    // restores the toggles, so Return below confirms the opening selection.
    Click(dialog.chkSistemaCompleto);
    Click(dialog.chkAltoparlante[0]);
    dialog.grab().save(QStringLiteral(TARVO_BINARY_DIR "/section-choice.png"));
    Click(dialog.chkSistemaCompleto);

    // Set to the opposite beforehand, so the true found after Return must have been written by the
    // dialog.
    choice.ImportaSistemaCompleto = false;
    QTest::keyClick(&dialog, Qt::Key_Return); // OK as it opens: the whole file, history cleared
    EXPECT_FALSE(state.DialogCancelled);
    EXPECT_TRUE(choice.ImportaSistemaCompleto);
    EXPECT_TRUE(choice.AggiornaGraficiImport);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(SectionDialog, UntickedWholeFileTakesTheTogglesAndTickingItAgainTicksThemAll)
{
    Click(dialog.chkSistemaCompleto);
    EXPECT_TRUE(dialog.picBackground->isEnabled());
    // Seven of the eight toggles go off and one stays on. Ticking the whole file must then turn
    // the seven back on without flipping the eighth.
    for (QToolButton* toggle : Toggles())
        if (toggle != dialog.chkAmbiente)
            Click(toggle);
    EXPECT_FALSE(dialog.chkAltoparlante[0]->isChecked());

    Click(dialog.chkSistemaCompleto);
    EXPECT_FALSE(dialog.picBackground->isEnabled());
    for (QToolButton* toggle : Toggles())
        EXPECT_TRUE(toggle->isChecked());

    Click(dialog.chkSistemaCompleto);
    // The toggles are all on again, so the same clicks clear the same seven, this time to be
    // confirmed with OK.
    for (QToolButton* toggle : Toggles())
        if (toggle != dialog.chkAmbiente)
            Click(toggle);
    Click(dialog.chkAggiornaGrafici);
    Click(dialog.cmdOk);
    EXPECT_FALSE(state.DialogCancelled);
    EXPECT_FALSE(choice.ImportaSistemaCompleto);
    EXPECT_FALSE(choice.AggiornaGraficiImport);
    // An empty initialiser makes all three elements false.
    EXPECT_EQ(choice.ImportaAltoparlante, (std::array<bool, 3>{}));
    EXPECT_EQ(choice.ImportaFiltro, (std::array<bool, 3>{}));
    EXPECT_FALSE(choice.ImportaSistema);
    EXPECT_TRUE(choice.ImportaAmbiente);
}

TEST_F(SectionDialog, CancelAndEscAndClosingLeaveTheChoiceAndSetCancelled)
{
    // Way 0 is the Cancel button, 1 the Escape key and 2 closing the window. Each gets a fresh
    // state and dialog, so a flag raised by one cannot satisfy the check for the next.
    for (int way = 0; way < 3; ++way) {
        AppState other;
        ImportChoice before;
        before.ImportaSistemaCompleto = false;
        ImportChoice c = before;
        frmSceltaSezioni d({other, texts, pictures, c, {}, {}});
        d.show();
        Click(d.chkSistemaCompleto);
        if (way == 0)
            Click(d.cmdCancel);
        else if (way == 1)
            QTest::keyClick(&d, Qt::Key_Escape);
        else
            d.close();
        EXPECT_TRUE(other.DialogCancelled) << way;
        EXPECT_FALSE(d.isVisible());
        EXPECT_FALSE(c.ImportaSistemaCompleto);
    }
}
