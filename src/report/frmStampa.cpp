/*
 * Builds the print dialog in code and turns its state into a print run. The constructor makes the
 * controls, gives them their texts and then enables or disables them by whether a printer is
 * installed. OK collects the choices into a ReportChoices and hands them with a printer surface to
 * StampaProgetto; Cancel just closes, and the options button opens the printer's dialog. Qt
 * parents own the controls, so the member pointers are not deleted here. A flag in the application
 * state is raised for as long as the dialog object lives.
 */
#include "report/frmStampa.h"

#include "base/LanguageTexts.h"
#include "engine/AppState.h"
#include "files/PointerControl.h"
#include "platform/PrinterCount.h"
#include "report/PrinterSurface.h"
#include "widgets/CaptionGroup.h"
#include "widgets/DialogButtonTexts.h"
#include "widgets/ImageControl.h"
#include "widgets/PanelColour.h"
#include "widgets/SharedPictures.h"
#include "widgets/WidgetTwips.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {
// Twips, like the other numbers passed to PlaceInTwips. The dialog counts 15 of them to a pixel,
// so a button 375 high is 25 pixels.
constexpr int CaptionHeight = 345;
constexpr int ButtonLeft = 4725;
constexpr int ButtonWidth = 1210;
constexpr int ButtonHeight = 375;
constexpr int kNoPrinterText = 320;

QFont DialogFont(bool bold)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(9.75);
    font.setBold(bold);
    return font;
}

// A partly checked box counts as chosen too.
bool Chosen(const QCheckBox* box) { return box->checkState() != Qt::Unchecked; }
} // namespace

frmStampa::frmStampa(PrintDialogServices services, QWidget* parent) : QDialog(parent), m_s(std::move(services))
{
    // Cleared by the destructor and not on closing, so it stays set while the hidden dialog is
    // printing.
    m_s.state.DialogoModaleAperto = true;
    // Customised hints with just the title: the bar has no system menu and no close button, which
    // leaves the dialog's own buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    setAutoFillBackground(true);
    SetPaletteColour(this, QPalette::Window, SharedPictures::BackColour());
    if (parent)
        setWindowIcon(parent->windowIcon());
    // The controls must exist first, since InizializzaCaptions writes through their pointers.
    BuildControls();
    InizializzaCaptions();
    // Asked at every opening: a printer installed while the program runs is found here.
    const bool printer = m_s.printers.InstalledPrinters() > 0;
    // Without a printer just Cancel can be used, and the label says why.
    cmdOk->setEnabled(printer);
    cmdOpzioni->setEnabled(printer);
    lblNoPrinter->setVisible(!printer);
}

frmStampa::~frmStampa() { m_s.state.DialogoModaleAperto = false; }

// Makes a panel with a caption bar across its top and hands back the bar and its label through the
// two reference parameters. The caption's text is left empty here and filled in by
// InizializzaCaptions.
QWidget* frmStampa::Panel(int left, int top, int width, int height, ImageControl*& caption, int captionWidth,
                          QLabel*& captionLabel)
{
    auto* panel = new QWidget(this);
    panel->setAutoFillBackground(true);
    SetPaletteColour(panel, QPalette::Window, kPanelBack);
    SetPaletteColour(panel, QPalette::WindowText, Qt::black);
    PlaceInTwips(panel, left, top, width, height);
    caption = new ImageControl(panel);
    caption->setPicture(m_s.shared.imgCaptionDark());
    PlaceInTwips(caption, 0, 0, captionWidth, CaptionHeight);
    // Made after the picture, so that it is stacked above it and the white text shows on the dark
    // bar.
    captionLabel = new QLabel(panel);
    captionLabel->setFont(DialogFont(true));
    SetPaletteColour(captionLabel, QPalette::WindowText, Qt::white);
    // Inset by 120 and 45 but ending with the bar: for a caption 4455 wide the label gets 4335,
    // and its height is 345 - 45 = 300.
    PlaceInTwips(captionLabel, 120, 45, captionWidth - 120, CaptionHeight - 45);
    return panel;
}

QCheckBox* frmStampa::Box(QWidget* panel, int top)
{
    auto* box = new QCheckBox(panel);
    box->setChecked(true);
    // The panel must have its size already. Its pixels are turned back into twips and 120 is left
    // free on both sides: 299 pixels give 4485 - 240 = 4245.
    PlaceInTwips(box, 120, top, panel->width() * 15 - 240, 300);
    return box;
}

void frmStampa::BuildControls()
{
    setFixedSize(DesignWidth / 15, DesignHeight / 15);
    picProgetto = Panel(120, 120, 4485, 2295, imgCaptionSistema, 4455, lblFrameCaption[0]);
    chkAltoparlante = Box(picProgetto, 480);
    chkSistema = Box(picProgetto, 840);
    chkAmbiente = Box(picProgetto, 1200);
    chkFiltri = Box(picProgetto, 1560);
    chkCompensazione = Box(picProgetto, 1920);

    picGrafici = Panel(120, 2535, 2600, 2655, imgCaptionGrafici, 2565, lblFrameCaption[1]);
    chkRisposteAcustiche = Box(picGrafici, 480);
    chkImpedenza = Box(picGrafici, 840);
    chkPolare = Box(picGrafici, 1200);

    picProprietàGrafico = Panel(2840, 2535, 1765, 2655, imgCaptionOpzioniGrafico, 1740, lblFrameCaption[2]);
    auto* grid = new QButtonGroup(this);
    // The index is the button's row and also the grid value that Choices returns. The tops are
    // 480, 840 and 1200, and the check boxes below carry on at 1560 in the same step.
    for (int i = 0; i < 3; ++i) {
        OptGriglia[static_cast<std::size_t>(i)] = new QRadioButton(picProprietàGrafico);
        PlaceInTwips(OptGriglia[static_cast<std::size_t>(i)], 120, 480 + 360 * i, 1560, 300);
        grid->addButton(OptGriglia[static_cast<std::size_t>(i)], i);
    }
    // One button is checked from the start, so the exclusive group has a choice at every moment.
    OptGriglia[2]->setChecked(true);
    ChkTitolo = Box(picProprietàGrafico, 1560);
    chkScala = Box(picProprietàGrafico, 1920);
    chkBordo = Box(picProprietàGrafico, 2280);

    cmdOk = new QPushButton(this);
    cmdCancel = new QPushButton(this);
    cmdOpzioni = new QPushButton(this);
    int top = 120;
    for (QPushButton* button : {cmdOk, cmdCancel, cmdOpzioni}) {
        button->setFont(DialogFont(false));
        // With autoDefault on, a focused button would take over the Enter key; this way Enter
        // stays with the default button, OK.
        button->setAutoDefault(false);
        PlaceInTwips(button, ButtonLeft, top, ButtonWidth, ButtonHeight);
        // The tops run 120, 600, 1080. After the loop top is 1560, which is where the label about
        // the missing printer begins.
        top += 480;
    }
    cmdOk->setDefault(true);
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdOpzioni, &QPushButton::clicked, this, [this] { cmdOpzioni_Click(); });

    // Below the buttons, in the buttons' column and on the panels' light ground, where its colour
    // reads: why OK cannot print.
    lblNoPrinter = new QLabel(this);
    lblNoPrinter->setObjectName(QStringLiteral("lblNoPrinter"));
    lblNoPrinter->setFont(DialogFont(false));
    lblNoPrinter->setWordWrap(true);
    lblNoPrinter->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblNoPrinter->setMargin(4);
    lblNoPrinter->setAutoFillBackground(true);
    SetPaletteColour(lblNoPrinter, QPalette::Window, kPanelBack);
    SetPaletteColour(lblNoPrinter, QPalette::WindowText, SharedPictures::AccentColour());
    // Fills the rest of the column down to 120 above the dialog's lower edge, which leaves room
    // for the text to wrap.
    PlaceInTwips(lblNoPrinter, ButtonLeft, top, ButtonWidth, DesignHeight - top - 120);

    SetCaptionGroup({lblFrameCaption[0], lblFrameCaption[1], lblFrameCaption[2]});
    SetCaptionGroup({chkAltoparlante, chkSistema, chkAmbiente, chkFiltri, chkCompensazione});
    SetCaptionGroup({chkRisposteAcustiche, chkImpedenza, chkPolare});
    SetCaptionGroup({OptGriglia[0], OptGriglia[1], OptGriglia[2], ChkTitolo, chkScala, chkBordo});
    SetCaptionGroup({cmdOk, cmdCancel, cmdOpzioni});

    linAppColor = new QWidget(this);
    linAppColor->setAutoFillBackground(true);
    SetPaletteColour(linAppColor, QPalette::Window, SharedPictures::AccentColour());
    // width() is already the final one, because setFixedSize ran at the start of this method.
    linAppColor->setGeometry(0, 0, width(), 3);
}

void frmStampa::InizializzaCaptions()
{
    const LanguageTexts& t = m_s.texts;
    setWindowTitle(t.LanguageString(130));
    lblFrameCaption[0]->setText(t.LanguageString(12));
    lblFrameCaption[1]->setText(t.LanguageString(59));
    lblFrameCaption[2]->setText(t.LanguageString(0));
    chkAltoparlante->setText(t.LanguageString(16));
    chkSistema->setText(t.LanguageString(69));
    chkAmbiente->setText(t.LanguageString(70));
    chkFiltri->setText(t.LanguageString(78));
    chkCompensazione->setText(t.LanguageString(39));
    chkRisposteAcustiche->setText(t.LanguageString(43));
    chkImpedenza->setText(t.LanguageString(67));
    chkPolare->setText(t.LanguageString(108));
    // The three grid captions join text 208 with texts 179, 180 and 181, in the order of the
    // buttons.
    for (int i = 0; i < 3; ++i)
        OptGriglia[static_cast<std::size_t>(i)]->setText(t.LanguageString(208) + QStringLiteral(" ")
                                                         + t.LanguageString(179 + i));
    ChkTitolo->setText(t.LanguageString(207));
    chkScala->setText(t.LanguageString(209));
    chkBordo->setText(t.LanguageString(206));
    cmdOk->setText(t.LanguageString(kOkText));
    cmdCancel->setText(t.LanguageString(kCancelText));
    cmdOpzioni->setText(t.LanguageString(167));
    lblNoPrinter->setText(t.LanguageString(kNoPrinterText));
}

ReportChoices frmStampa::Choices() const
{
    ReportChoices c;
    c.chkAltoparlante = Chosen(chkAltoparlante);
    c.chkSistema = Chosen(chkSistema);
    c.chkAmbiente = Chosen(chkAmbiente);
    c.chkFiltri = Chosen(chkFiltri);
    c.chkCompensazione = Chosen(chkCompensazione);
    c.chkRisposteAcustiche = Chosen(chkRisposteAcustiche);
    c.chkImpedenza = Chosen(chkImpedenza);
    c.chkPolare = Chosen(chkPolare);
    c.options.OpzioneBordo = Chosen(chkBordo);
    c.options.OpzioneScala = Chosen(chkScala);
    c.options.OpzioneTitolo = Chosen(ChkTitolo);
    // Stands for no button checked; the loop replaces it with 0, 1 or 2.
    c.options.OpzioneGriglia = -1;
    for (int i = 0; i < 3; ++i) {
        if (OptGriglia[static_cast<std::size_t>(i)]->isChecked())
            c.options.OpzioneGriglia = static_cast<int16_t>(i);
    }
    return c;
}

void frmStampa::cmdOk_Click()
{
    QPrinter* printer = m_s.printers.ReportPrinter();
    // Checked before anything is hidden, so that without a printer the dialog stays open and
    // nothing is printed.
    if (!cmdOk->isEnabled() || !printer)
        return;
    // The dialog leaves the screen before the long run, but its controls live on, so Choices can
    // still read them below.
    hide();
    {
        // The block ends the surface first and the hourglass after it, both before the dialog is
        // accepted.
        const HourglassPointer hourglass(m_s.pointer);
        PrinterSurface surface(*printer);
        StampaProgetto(m_s.sources(), Choices(), surface, picAnteprima, m_s.messages);
    }
    // Accepted however the printing went: StampaProgetto returns no result and has already shown
    // its own message.
    accept();
}

void frmStampa::cmdCancel_Click() { reject(); }

// The print dialog stays open with its choices, and the outcome of the printer's dialog is not
// looked at here.
void frmStampa::cmdOpzioni_Click() { m_s.printers.ShowPrinterDialog(this); }
