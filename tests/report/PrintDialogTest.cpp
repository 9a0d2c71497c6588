#include "engine/AppState.h"
#include "files/FileFakes.h"
#include "files/ui/MenuItemStates.h"
#include "report/frmStampa.h"
#include "shell/SharedPictures.h"
#include "support/FakeLanguageTexts.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

struct CountedPrinters : PrinterCount
{
    int InstalledPrinters() const override { return installed; }
    void ShowPrinterDialog(QWidget*) override { ++dialogs; }
    int installed = 0;
    int dialogs = 0;
};

// The dialog over fakes; no test here expects a report, so asking for what it reads fails.
struct PrintDialog : testing::Test
{
    std::unique_ptr<frmStampa> Open()
    {
        return std::make_unique<frmStampa>(PrintDialogServices{state, texts, shared, printers, pointer, messages,
                                                               [this]() -> ReportSources {
                                                                   ++reports;
                                                                   throw std::logic_error("no report expected");
                                                               }});
    }
    AppState state;
    FakeLanguageTexts texts;
    SharedPictures shared;
    CountedPrinters printers;
    FakePointer pointer;
    FakeMessageBoxes messages;
    int reports = 0;
};

TEST_F(PrintDialog, WithoutAPrinterOnlyCancelWorks)
{
    auto dialog = Open();
    EXPECT_TRUE(state.DialogoModaleAperto);
    EXPECT_FALSE(dialog->cmdOk->isEnabled());
    EXPECT_FALSE(dialog->cmdOpzioni->isEnabled());
    EXPECT_TRUE(dialog->cmdCancel->isEnabled());
    dialog->cmdOk_Click(); // even called from code
    QTest::keyClick(dialog.get(), Qt::Key_Return);
    EXPECT_EQ(reports, 0);
    dialog.reset();
    EXPECT_FALSE(state.DialogoModaleAperto);
}

TEST_F(PrintDialog, EscClosesWithoutPrintingAndEachOpeningStartsWithEveryChoice)
{
    printers.installed = 1;
    {
        auto dialog = Open();
        EXPECT_TRUE(dialog->cmdOpzioni->isEnabled());
        dialog->cmdOpzioni->click();
        EXPECT_EQ(printers.dialogs, 1);
        dialog->chkFiltri->setChecked(false);
        dialog->chkPolare->setChecked(false);
        dialog->show();
        QTest::keyClick(dialog.get(), Qt::Key_Escape);
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
        EXPECT_EQ(reports, 0);
    }
    auto again = Open();
    const ReportChoices choices = again->Choices();
    for (bool chosen : {choices.chkAltoparlante, choices.chkSistema, choices.chkAmbiente, choices.chkFiltri,
                        choices.chkCompensazione, choices.chkRisposteAcustiche, choices.chkImpedenza,
                        choices.chkPolare})
        EXPECT_TRUE(chosen);
}

} // namespace
