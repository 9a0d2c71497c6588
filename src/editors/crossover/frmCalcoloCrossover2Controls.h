#pragma once
#include "widgets/NumberBox.h"

#include <array>

class ImageControl;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;
class SharedPictures;

// The crossover design dialog's controls, built and placed on the dialog as its design gives
// them; the dialog connects them to its handlers.
struct frmCalcoloCrossover2Controls
{
    // Builds every control on the form and fixes the form's size; the caption strips and the
    // driver buttons take the program's pictures.
    void BuildControls(QWidget* form, const SharedPictures& pictures);

    QComboBox* cmbNumeroVie = nullptr;
    QComboBox* cmbOrdineFiltro = nullptr;
    QRadioButton* optAPC = nullptr;
    QRadioButton* optCPC = nullptr;
    QRadioButton* optCompromesso = nullptr;
    QLabel* lblCrossover = nullptr;
    QLabel* lblNumeroVie = nullptr;
    QLabel* lblOrdineFiltro = nullptr;
    QLabel* lblAmpiezzaPicco = nullptr;
    NumberBox* txtAmpiezzaPicco = nullptr;
    std::array<QLabel*, 2> lblFt{};
    std::array<NumberBox*, 2> txtFt{};
    std::array<QWidget*, 3> picAltoparlante{};
    std::array<QLabel*, 3> lblAltoparlante{};
    std::array<QLabel*, 3> lblSPeakerFile{};
    std::array<QLabel*, 3> lblRe{};
    std::array<QLineEdit*, 3> txtAltoparlante{};
    std::array<NumberBox*, 3> txtRe{};
    std::array<ImageControl*, 3> imgSpeakerButton{};
    std::array<ImageControl*, 3> imgSpeaker1{};
    QCheckBox* chkAggiornaGrafici = nullptr;
    QLabel* lblAggiornaGrafici = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;
};
