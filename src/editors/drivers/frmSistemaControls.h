#pragma once
#include "widgets/NumberBox.h"

#include <array>

class GeometrySideView;
class QCheckBox;
class QLabel;
class QPushButton;
class QWidget;
class SharedPictures;

// The listening-geometry dialog's controls, built and placed on the dialog as its design gives
// them; the dialog connects them to its handlers.
struct frmSistemaControls
{
    // Builds every control on the form and fixes the form's size; the caption strips take the
    // program's pictures.
    void BuildControls(QWidget* form, const SharedPictures& pictures);

    GeometrySideView* picSistema = nullptr;
    NumberBox* txtAltezza_tw = nullptr;
    NumberBox* txtDistanza_tw_mic = nullptr;
    NumberBox* txtAngolo_Verticale_mic = nullptr;
    NumberBox* txtAltezza_mic = nullptr;
    NumberBox* txtAngoloOrizzontale = nullptr;
    std::array<NumberBox*, 3> txtDistanza_tw{};
    std::array<NumberBox*, 3> txtOffset_tw{};
    NumberBox* txtVolumeAmbiente = nullptr;
    NumberBox* txtAssorbimentoAmbiente = nullptr;
    NumberBox* txtAssorbimentoPavimento = nullptr;
    QCheckBox* chkPavimento = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;
    // Element 0 of lblAngolo_Verticale_mic is the vertical angle box's caption; 1 and 2 show the
    // ways' angles.
    std::array<QLabel*, 3> lblAngolo_Verticale_mic{};
    std::array<QLabel*, 3> lblDistanza_mic{};
    std::array<QLabel*, 3> lblRitardo_mic{};
    std::array<QLabel*, 3> lblDistanzaRiflessione_mic{};
    std::array<QLabel*, 3> lblRitardoRiflessione_mic{};
    std::array<QLabel*, 3> lblPosizioneRiflessione{};
    std::array<QLabel*, 3> lblTipo{};
    std::array<QLabel*, 3> lblDistanza_Tw{};
    std::array<QLabel*, 3> lblOffset_tw{};
    std::array<QLabel*, 3> lblOffsetPlus{};
    std::array<QLabel*, 3> lblOffsetMinus{};

private:
    void BuildRoomPanels(QWidget* form, const SharedPictures& pictures, int top);
};
