/*
 * Lets the user edit the start action, the room values and the off-axis angle kept in AppState's
 * Environment array. The constructor builds the controls, gives them their texts and fills them
 * from the settings; building must come first, as the later steps write through the pointers it
 * sets. OK runs ValidaPreferenze, and SalvaPreferenze writes everything back only if no box is
 * refused; until then Environment is untouched. The outcome is left in DialogCancelled, which a
 * refused entry and reject both set.
 */
#include "shell/frmPreferenze.h"

#include "base/LanguageTexts.h"
#include "base/NumberText.h"
#include "base/TypedValueLimits.h"
#include "engine/AppState.h"
#include "engine/EnvironmentIndex.h"
#include "engine/NumericHelpers.h"
#include "platform/ModalPresenter.h"
#include "shell/StartupCollaborators.h"
#include "widgets/CentreWindow.h"
#include "widgets/DialogButtonTexts.h"
#include "widgets/DialogLook.h"
#include "widgets/ImageControl.h"
#include "widgets/MarkRefusedEntry.h"
#include "widgets/NumberBox.h"
#include "widgets/PanelColour.h"
#include "widgets/ResultsColours.h"
#include "widgets/SharedPictures.h"
#include "widgets/TextFit.h"
#include "widgets/UnitForms.h"
#include "widgets/WidgetTwips.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// These numbers are keys handed to LanguageString, so each must match the entry whose wording its
// control should show.
constexpr int kCaptionText = 42;
constexpr int kStartHeading = 53;
constexpr int kNoActionText = 249;
constexpr int kLastProjectText = 250;
constexpr int kOpenDialogText = 55;
constexpr int kWizardText = 54;
constexpr int kSaveConfirmText = 157;
constexpr int kOptionsHeading = 61;
constexpr int kHelpTextsText = 56;
constexpr int kUpdatesText = 57;
constexpr int kAutomaticUpdatesText = 58;
constexpr int kCloudText = 60;
constexpr int kRoomHeading = 70;
constexpr int kVolumeText = 90;
constexpr int kVolumeUnitText = 296;
constexpr int kAbsorptionText = 91;
constexpr int kFloorAbsorptionText = 92;
constexpr int kOffAxisText = 258;

// The disabled options always show, and OK always writes, these values.
constexpr bool kUpdates = true;
constexpr bool kAutomaticUpdates = false;
constexpr bool kCloud = false;
constexpr bool kHelpTexts = true;

} // namespace

frmPreferenze::frmPreferenze(PreferencesServices services, QWidget* parent) : QDialog(parent), m_s(services)
{
    // Stays true for the object's whole life, up to the destructor, not just while the dialog is
    // on display.
    m_s.state.DialogoModaleAperto = true;
    setObjectName(QStringLiteral("frmPreferenze"));
    BuildControls();
    ImpostaTestiPreferenze();
    CaricaPreferenze();
}

frmPreferenze::~frmPreferenze() { m_s.state.DialogoModaleAperto = false; }

// A panel with its caption strip and the white bold heading on it.
QWidget* frmPreferenze::Panel(int left, int top, int width, int height, QLabel*& heading)
{
    // The caller gets the heading back through the reference, still without text;
    // ImpostaTestiPreferenze fills it in.
    auto* panel = new QWidget(this);
    panel->setAutoFillBackground(true);
    SetPaletteColour(panel, QPalette::Window, kPanelBack);
    PlaceInTwips(panel, left, top, width, height);
    auto* strip = new ImageControl(panel);
    strip->setPicture(m_s.pictures.imgCaptionDark());
    PlaceInTwips(strip, 0, 0, width, 345);
    // Created after the strip, so it stacks above it. Its width leaves 120 twips at both sides: a
    // panel of 3705 gives a heading of 3465.
    heading = new QLabel(panel);
    QFont headingFont = font();
    headingFont.setBold(true);
    heading->setFont(headingFont);
    SetPaletteColour(heading, QPalette::WindowText, Qt::white);
    PlaceInTwips(heading, 120, 45, width - 240, 255);
    return panel;
}

void frmPreferenze::BuildControls()
{
    PlaceInTwips(this, 0, 0, 7785, 3840);
    DialogLook(*this);
    CentreOnScreen(*this);
    QFont bold = font();
    bold.setBold(true);

    picAvvio = Panel(120, 120, 3705, 1860, lblPannelloAvvio);
    auto option = [this](int top, int width) {
        // Radio buttons that share a parent exclude each other, so choosing one start action
        // clears the rest.
        auto* button = new QRadioButton(picAvvio);
        PlaceInTwips(button, 120, top, width, 285);
        return button;
    };
    optNessunaAzione = option(480, 3465);
    optCaricaFile = option(820, 3465);
    // Narrower than the others to leave room for chkSaveConfirm on the same row: it ends at 120 +
    // 1905 = 2025, and the check box starts at 2160.
    optCaricaUltimo = option(1160, 1905);
    optWizardAvvio = option(1500, 3465);
    chkSaveConfirm = new QCheckBox(picAvvio);
    PlaceInTwips(chkSaveConfirm, 2160, 1183, 1485, 240);
    // The check box can be changed only while optCaricaUltimo is chosen; disabling it keeps its
    // tick.
    connect(optCaricaUltimo, &QRadioButton::toggled, chkSaveConfirm, &QCheckBox::setEnabled);

    picAmbiente = Panel(3990, 120, 3705, 1860, lblAmbiente);
    // Pairs a caption with a number box held to the given range. The caption sits 30 lower but is
    // less tall, which roughly centres it on the box: for top 458 its middle is at 608, the box's
    // at about 600.
    auto row = [&](int top, QLabel*& label, const ValueRange& range, int decimals) {
        label = new QLabel(picAmbiente);
        PlaceInTwips(label, 120, top + 30, 2560, 240);
        auto* box = new NumberBox(range, decimals, picAmbiente);
        box->setFont(bold);
        PlaceInTwips(box, 2744, top, 825, 285);
        return box;
    };
    using namespace TypedValueLimits;
    txtVolumeAmbiente = row(458, Label8, kRoomVolume, 1);
    txtAssorbimentoAmbiente = row(798, Label9, kRoomAbsorption, 1);
    txtAssorbimentoPavimento = row(1138, Label10, kFloorAbsorption, 1);
    txtAngoloFuoriAsse = row(1478, lblAngoloFuoriAsse, kOffAxisAngle, 0);
    // The room boxes select their number on entry and lose the invalid look once edited; the
    // off-axis angle box does not select.
    txtAngoloFuoriAsse->SetSelectsOnFocus(false);
    for (QLineEdit* box : {txtVolumeAmbiente, txtAssorbimentoAmbiente, txtAssorbimentoPavimento})
        connect(box, &QLineEdit::textChanged, box, [box] { EvidenziaCampo(box, false); });
    // The angle box is marked only when it holds no angle at all, and loses the mark once edited.
    connect(txtAngoloFuoriAsse, &QLineEdit::textChanged, txtAngoloFuoriAsse,
            [box = txtAngoloFuoriAsse] { EvidenziaCampo(box, false); });
    SetWidestText(*txtVolumeAmbiente, FormatDecimals(kRoomVolume.highest, 1));

    picOpzioniAvanzate = Panel(120, 2040, 7575, 1215, lblOpzioniAvanzate);
    // A disabled parent also disables the check boxes created in it below, so the user can't
    // change them.
    picOpzioniAvanzate->setEnabled(false);
    auto check = [this](int left, int top) {
        auto* box = new QCheckBox(picOpzioniAvanzate);
        PlaceInTwips(box, left, top, 3495, 285);
        return box;
    };
    chkAggiornamento = check(120, 480);
    chkCloud = check(3960, 480);
    chkAggiornamentoAutomatico = check(120, 840);
    chkMostraSuggerimenti = check(3960, 840);

    cmdOk = new QPushButton(this);
    PlaceInTwips(cmdOk, 1365, 3360, 1200, 375);
    cmdCancel = new QPushButton(this);
    PlaceInTwips(cmdCancel, 5235, 3360, 1200, 375);
    // An auto-default button takes over as default when focused; with that off, Enter goes to OK
    // even from Cancel.
    for (QPushButton* button : {cmdOk, cmdCancel})
        button->setAutoDefault(false);
    cmdOk->setDefault(true);
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

void frmPreferenze::ImpostaTestiPreferenze()
{
    const LanguageTexts& t = m_s.texts;
    setWindowTitle(t.LanguageString(kCaptionText));
    lblPannelloAvvio->setText(t.LanguageString(kStartHeading));
    optNessunaAzione->setText(t.LanguageString(kNoActionText));
    optCaricaUltimo->setText(t.LanguageString(kLastProjectText));
    optCaricaFile->setText(t.LanguageString(kOpenDialogText));
    optWizardAvvio->setText(t.LanguageString(kWizardText));
    chkSaveConfirm->setText(t.LanguageString(kSaveConfirmText));
    lblOpzioniAvanzate->setText(t.LanguageString(kOptionsHeading));
    chkMostraSuggerimenti->setText(t.LanguageString(kHelpTextsText));
    chkAggiornamento->setText(t.LanguageString(kUpdatesText));
    chkAggiornamentoAutomatico->setText(t.LanguageString(kAutomaticUpdatesText));
    chkCloud->setText(t.LanguageString(kCloudText));
    lblAmbiente->setText(t.LanguageString(kRoomHeading));
    // The unit is read back out of this finished caption further down, so the label's text must be
    // set before that.
    Label8->setText(t.LanguageString(kVolumeText) + QStringLiteral(" (") + t.LanguageString(kVolumeUnitText)
                    + QStringLiteral("):"));
    Label9->setText(t.LanguageString(kAbsorptionText) + u':');
    Label10->setText(t.LanguageString(kFloorAbsorptionText) + u':');
    lblAngoloFuoriAsse->setText(t.LanguageString(kOffAxisText) + QStringLiteral(" (\u00B0):"));
    // Each box takes the unit its caption shows.
    txtVolumeAmbiente->SetCaptionUnit(UnitInCaption(Label8->text()));
    txtAngoloFuoriAsse->SetCaptionUnit(UnitInCaption(lblAngoloFuoriAsse->text()));
    cmdOk->setText(t.LanguageString(kOkText));
    cmdCancel->setText(t.LanguageString(kCancelText));
}

void frmPreferenze::CaricaPreferenze()
{
    const VariantArray& env = m_s.state.Environment;
    // Set in this order, so that of several start actions the last one wins.
    bool anyAction = false;
    for (auto [index, button] : {std::pair{EnvCaricaFile, optCaricaFile}, std::pair{EnvCaricaUltimo, optCaricaUltimo},
                                 std::pair{EnvWizardAvvio, optWizardAvvio}}) {
        // Checking one button clears the one before: with both EnvCaricaFile and EnvWizardAvvio
        // true, optWizardAvvio ends up chosen.
        if (env(index).ToBoolean()) {
            button->setChecked(true);
            anyAction = true;
        }
    }
    // No setting stands for this choice; it is the case where the other three are all false.
    if (!anyAction)
        optNessunaAzione->setChecked(true);
    chkSaveConfirm->setChecked(env(EnvSaveConfirm).ToBoolean());
    // Needed besides the toggled connection, which fires only on a change: if optCaricaUltimo was
    // never checked, no signal has disabled the box.
    chkSaveConfirm->setEnabled(optCaricaUltimo->isChecked());

    chkAggiornamento->setChecked(kUpdates);
    chkAggiornamentoAutomatico->setChecked(kAutomaticUpdates);
    chkCloud->setChecked(kCloud);
    chkMostraSuggerimenti->setChecked(kHelpTexts);

    // Filled before any edit, so that none of them counts as a change of the text.
    const QSignalBlocker volume(txtVolumeAmbiente);
    const QSignalBlocker absorption(txtAssorbimentoAmbiente);
    const QSignalBlocker floor(txtAssorbimentoPavimento);
    // Each box stands for the setting's exact value while its text is untouched.
    txtVolumeAmbiente->ShowValue(env(EnvVolumeAmbiente).ToSingle());
    txtAssorbimentoAmbiente->ShowValue(env(EnvAssorbimentoAmbiente).ToSingle());
    txtAssorbimentoPavimento->ShowValue(env(EnvAssorbimentoPavimento).ToSingle());
    txtAngoloFuoriAsse->ShowValue(env(EnvAngoloFuoriAsse).ToSingle());
}

void frmPreferenze::ValidaPreferenze()
{
    AppState& state = m_s.state;
    // Cleared on each try, so an earlier refusal doesn't block a corrected entry.
    state.DialogCancelled = false;
    // Each box holds its value to its range, and refuses a text that is no whole number.
    NumberBox* failing = nullptr;
    // Boxes after the first failure are not asked, so one entry at most is marked: with a bad
    // floor absorption and a bad angle, it is the floor absorption.
    for (NumberBox* box : {txtVolumeAmbiente, txtAssorbimentoAmbiente, txtAssorbimentoPavimento, txtAngoloFuoriAsse})
        if (!failing && !box->Value())
            failing = box;
    if (failing) {
        MarkRefusedEntry(failing);
        // Tells cmdOk_Click to keep the dialog open and leave the settings alone.
        state.DialogCancelled = true;
    }
}

void frmPreferenze::SalvaPreferenze()
{
    VariantArray& env = m_s.state.Environment;
    // As the buttons exclude each other, at most one of these three is written true; all three
    // false records optNessunaAzione.
    env(EnvCaricaFile) = Variant::Boolean(optCaricaFile->isChecked());
    env(EnvCaricaUltimo) = Variant::Boolean(optCaricaUltimo->isChecked());
    env(EnvWizardAvvio) = Variant::Boolean(optWizardAvvio->isChecked());
    // Written even while the box is disabled, so its tick survives a switch to another start
    // action.
    env(EnvSaveConfirm) = Variant::Boolean(chkSaveConfirm->isChecked());
    env(EnvAggiornamento) = Variant::Boolean(kUpdates);
    env(EnvAggiornamentoAutomatico) = Variant::Boolean(kAutomaticUpdates);
    env(EnvCloud) = Variant::Boolean(kCloud);
    env(EnvMostraSuggerimenti) = Variant::Boolean(kHelpTexts);
    // The check of OK has taken each box.
    const auto value = [](const NumberBox* box) { return Variant::Single(box->Value().value_or(0.0f)); };
    // The fallback of 0 would be stored for a box without a value, so this method relies on
    // ValidaPreferenze having passed first.
    env(EnvVolumeAmbiente) = value(txtVolumeAmbiente);
    env(EnvAssorbimentoAmbiente) = value(txtAssorbimentoAmbiente);
    env(EnvAssorbimentoPavimento) = value(txtAssorbimentoPavimento);
    env(EnvAngoloFuoriAsse) = value(txtAngoloFuoriAsse);
}

void frmPreferenze::cmdOk_Click()
{
    ValidaPreferenze();
    if (m_s.state.DialogCancelled)
        return;
    SalvaPreferenze();
    // Comes after the save, so that Environment already holds the new settings when the menu is
    // refreshed.
    m_s.menu.AggiornaMenu();
    accept();
}

void frmPreferenze::cmdCancel_Click() { reject(); }

void frmPreferenze::reject()
{
    // Escape and closing the window arrive here as well as cmdCancel, so those ways out also
    // report a cancel.
    m_s.state.DialogCancelled = true;
    QDialog::reject();
}

void ShowPreferences(PreferencesServices services, ModalPresenter& modal, QWidget* owner)
{
    // The dialog lives only for this call, and its destructor clears DialogoModaleAperto on
    // return. Nothing is returned, so a caller that needs the outcome finds it in DialogCancelled.
    frmPreferenze dialog(services, owner);
    modal.RunModal(dialog);
}
