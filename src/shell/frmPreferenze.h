#pragma once
#include "widgets/NumberBox.h"

#include <QDialog>

class LanguageTexts;
class MenuStrip;
class ModalPresenter;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class SharedPictures;
struct AppState;

// What the preferences dialog works with: the settings array and the shared flags, the texts, the
// pictures the main window lends, and the menu whose states follow the settings.
struct PreferencesServices
{
    AppState& state;
    const LanguageTexts& texts;
    const SharedPictures& pictures;
    MenuStrip& menu;
};

// The preferences: what the program does at start-up, whether the last-project file is overwritten
// without asking, and the room and off-axis defaults of new projects and the driver editor. The
// update and help-text options are shown disabled and always written back as they show. Every
// opening reads the settings array afresh; OK refuses a room value out of range (marking the first
// such box) and otherwise writes the settings array in memory and refreshes the menu states; Cancel,
// Esc or closing changes nothing. DialogoModaleAperto is set while the dialog exists.
class frmPreferenze : public QDialog
{
public:
    explicit frmPreferenze(PreferencesServices services, QWidget* parent = nullptr);
    ~frmPreferenze() override;

    void cmdOk_Click();
    void cmdCancel_Click();
    void reject() override;

    QWidget* picAvvio = nullptr;
    QLabel* lblPannelloAvvio = nullptr;
    QRadioButton* optNessunaAzione = nullptr;
    QRadioButton* optCaricaFile = nullptr;
    QRadioButton* optCaricaUltimo = nullptr;
    QRadioButton* optWizardAvvio = nullptr;
    QCheckBox* chkSaveConfirm = nullptr;
    QWidget* picAmbiente = nullptr;
    QLabel* lblAmbiente = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* lblAngoloFuoriAsse = nullptr;
    NumberBox* txtVolumeAmbiente = nullptr;
    NumberBox* txtAssorbimentoAmbiente = nullptr;
    NumberBox* txtAssorbimentoPavimento = nullptr;
    NumberBox* txtAngoloFuoriAsse = nullptr;
    QWidget* picOpzioniAvanzate = nullptr;
    QLabel* lblOpzioniAvanzate = nullptr;
    QCheckBox* chkAggiornamento = nullptr;
    QCheckBox* chkCloud = nullptr;
    QCheckBox* chkAggiornamentoAutomatico = nullptr;
    QCheckBox* chkMostraSuggerimenti = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    void BuildControls();
    QWidget* Panel(int left, int top, int width, int height, QLabel*& heading);
    void ImpostaTestiPreferenze();
    void CaricaPreferenze();
    void ValidaPreferenze();
    void SalvaPreferenze();

    PreferencesServices m_s;
};

// The File menu's preferences command: the dialog, modal, through the presenter.
void ShowPreferences(PreferencesServices services, ModalPresenter& modal, QWidget* owner);
