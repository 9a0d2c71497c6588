/*
 * Tests the print dialog in two settings: over fakes alone, where asking for a report is counted
 * and throws, and over the report fixture with a printer that writes a PDF file. The dialog
 * receives its services together with a function that supplies the report's sources, and calls
 * that function when OK starts a print. The second setting uses the function as a probe, noting
 * how the window, the pointer and the state stand at that moment. DialogoModaleAperto is set from
 * the dialog's construction until its destruction, not its closing, so tests of it destroy the
 * dialog with reset().
 */
#include "ReportFixture.h"
#include "engine/AppState.h"
#include "files/FileFakes.h"
#include "platform/PrinterCount.h"
#include "report/frmStampa.h"
#include "support/FakeLanguageTexts.h"
#include "widgets/SharedPictures.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Stands in for the system's printers: a test sets how many are installed and which one the report
// gets, and reads how often the printer dialog was asked for. Until a test sets one, the report's
// printer is null.
struct CountedPrinters : PrinterCount
{
    int InstalledPrinters() const override { return installed; }
    QPrinter* ReportPrinter() override { return printer; }
    void ShowPrinterDialog(QWidget*) override { ++dialogs; }
    int installed = 0;
    int dialogs = 0;
    QPrinter* printer = nullptr;
};

// The dialog over fakes; no test here expects a report, so asking for what it reads fails.
struct PrintDialog : testing::Test
{
    std::unique_ptr<frmStampa> Open()
    {
        return std::make_unique<frmStampa>(
            PrintDialogServices{state, texts, shared, printers, pointer, messages, [this]() -> ReportSources {
                                    // Counted before the throw, so the attempt is seen even if the
                                    // exception is caught on its way out.
                                    ++reports;
                                    throw std::logic_error("no report expected");
                                }});
    }
    // The fixture's members outlive the dialog, a local of each test, whose destruction still
    // writes to `state`.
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
    // A disabled button stops clicks but not a direct call, so the handler itself must refuse to
    // print. The Return key below tries the keyboard's way to OK.
    dialog->cmdOk_Click(); // even called from code
    QTest::keyClick(dialog.get(), Qt::Key_Return);
    EXPECT_EQ(reports, 0);
    dialog.reset();
    EXPECT_FALSE(state.DialogoModaleAperto);
}

// The dialog says why OK cannot print, and counts the printers again at every opening: one
// installed while the program runs is found.
TEST_F(PrintDialog, SaysThatNoPrinterIsInstalledAndLooksAgainWhenItOpens)
{
    auto without = Open();
    without->show();
    EXPECT_TRUE(without->lblNoPrinter->isVisible());
    // The fake texts answer with "LS" and the number asked for, so the check tells which text the
    // label uses.
    EXPECT_EQ(without->lblNoPrinter->text(), "LS320");
    without.reset();

    printers.installed = 1;
    auto with = Open();
    // A child of an unshown window is never visible, so without this the label's check would pass
    // for the wrong reason.
    with->show();
    EXPECT_FALSE(with->lblNoPrinter->isVisible());
    EXPECT_TRUE(with->cmdOk->isEnabled());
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
        dialog->chkScala->setChecked(false);
        // The choices are moved away from their starting values, so that a dialog remembering them
        // would be caught at the next opening.
        dialog->OptGriglia[0]->setChecked(true);
        dialog->show();
        QTest::keyClick(dialog.get(), Qt::Key_Escape);
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
        EXPECT_EQ(reports, 0);
    }
    auto again = Open();
    const ReportChoices choices = again->Choices();
    for (bool chosen : {choices.chkAltoparlante, choices.chkSistema, choices.chkAmbiente, choices.chkFiltri,
                        choices.chkCompensazione, choices.chkRisposteAcustiche, choices.chkImpedenza, choices.chkPolare,
                        choices.options.OpzioneBordo, choices.options.OpzioneScala, choices.options.OpzioneTitolo})
        EXPECT_TRUE(chosen);
    // The grid is one choice of several and not a tick, so it is checked apart. The closed dialog
    // had picked OptGriglia[0], which must not carry over.
    EXPECT_EQ(choices.options.OpzioneGriglia, 2);
}

TEST_F(PrintDialog, Captions)
{
    const auto dialog = Open();
    struct Case
    {
        QString text;
        QString expected;
    };
    // A grid option's caption joins two texts with a space: 208, which both options checked here
    // share, and one of its own, such as 179 for the first.
    for (const Case& c : {Case{dialog->windowTitle(), "LS130"}, Case{dialog->lblFrameCaption[0]->text(), "LS12"},
                          Case{dialog->lblFrameCaption[1]->text(), "LS59"},
                          Case{dialog->lblFrameCaption[2]->text(), "LS0"}, // the graph options
                          Case{dialog->chkAltoparlante->text(), "LS16"}, Case{dialog->chkCompensazione->text(), "LS39"},
                          Case{dialog->chkPolare->text(), "LS108"}, Case{dialog->OptGriglia[0]->text(), "LS208 LS179"},
                          Case{dialog->OptGriglia[2]->text(), "LS208 LS181"}, Case{dialog->chkBordo->text(), "LS206"},
                          Case{dialog->cmdOk->text(), "LS15"}, Case{dialog->cmdOpzioni->text(), "LS167"}})
        EXPECT_EQ(c.text, c.expected);
}

// The dialog with a printer that writes a PDF file, and what a report of a designed project reads.
struct PrintDialogPrinting : testing::Test, ReportFixture
{
    PrintDialogPrinting()
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setOutputFileName(pdf);
        printers.installed = 1;
        // `printer` is a member of the fixture, so the pointer holds for as long as a test's
        // dialog can use it.
        printers.printer = &printer;
    }
    std::unique_ptr<frmStampa> Open()
    {
        auto dialog = std::make_unique<frmStampa>(
            PrintDialogServices{m.state, m.language, shared, printers, pointer, messages, [this] {
                                    // What the report starts with.
                                    hiddenWhilePrinting = shown->isHidden();
                                    hourglassWhilePrinting = pointer.waiting;
                                    modalWhilePrinting = m.state.DialogoModaleAperto;
                                    return Sources();
                                }});
        // The function above reads `shown`, so it must be set before a test can press OK; the
        // constructor must not call that function. The raw pointer is enough, as the caller owns
        // the dialog.
        shown = dialog.get();
        return dialog;
    }
    // Clears the eight section boxes and leaves the graph options alone, so a test ticks just the
    // sections it wants printed.
    void Untick(frmStampa& dialog)
    {
        for (QCheckBox* box :
             {dialog.chkAltoparlante, dialog.chkSistema, dialog.chkAmbiente, dialog.chkFiltri, dialog.chkCompensazione,
              dialog.chkRisposteAcustiche, dialog.chkImpedenza, dialog.chkPolare})
            box->setChecked(false);
    }
    QString pdf = home.filePath(QStringLiteral("dialog.pdf"));
    QPrinter printer{QPrinter::HighResolution};
    CountedPrinters printers;
    FakePointer pointer;
    frmStampa* shown = nullptr;
    // These start false and are written only by the sources function, so finding them true also
    // proves that the print was started.
    bool hiddenWhilePrinting = false;
    bool hourglassWhilePrinting = false;
    bool modalWhilePrinting = false;
};

TEST_F(PrintDialogPrinting, EnterPrintsHiddenUnderTheHourglassThenCloses)
{
    auto dialog = Open();
    Untick(*dialog);
    dialog->chkSistema->setChecked(true);
    dialog->show();
    // The key press returns only when the report is done, so the checks below need no waiting.
    QTest::keyClick(dialog.get(), Qt::Key_Return);
    EXPECT_TRUE(hiddenWhilePrinting);
    EXPECT_TRUE(hourglassWhilePrinting);
    EXPECT_TRUE(modalWhilePrinting);
    EXPECT_FALSE(pointer.waiting);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(messages.messages.isEmpty());
    QFile written(pdf);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // A PDF file begins with these four bytes, which shows that a document was written and not
    // just a file created.
    EXPECT_TRUE(written.read(4) == "%PDF");
    // Accepting closed the window, but the modal mark goes only with the object.
    dialog.reset();
    EXPECT_FALSE(m.state.DialogoModaleAperto);
}

TEST_F(PrintDialogPrinting, NothingTickedClosesWithoutADocument)
{
    auto dialog = Open();
    Untick(*dialog);
    dialog->cmdOk->click();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_FALSE(pointer.waiting);
    // The printer creates its file when painting starts, so no file means that it was never
    // started. The dialog is accepted all the same, and without a message.
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_TRUE(messages.messages.isEmpty());
}

} // namespace
