#pragma once
#include "editors/crossover/WayIndexText.h"
#include "widgets/NumberBox.h"

#include <map>

class BodeCurveStore;
class BodeGraph;
class ImageControl;
class LanguageTexts;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QWidget;
class SharedPictures;
class WheelCatcher;

// The driver editor's controls, built and placed on the window as its design gives them; the
// window connects them to its handlers.
struct frmLoudspeakerControls
{
    // Builds every control on the form but the wheel catcher, which the window's load hooks last.
    // The graph shows the curve store; the caption strips take the program's pictures.
    void BuildControls(QWidget* form, const SharedPictures& pictures, BodeCurveStore& curves,
                       const LanguageTexts& texts);

    WayIndexText txtIndex;
    QComboBox* cmbTipo = nullptr;
    std::map<int, QLineEdit*> txtValue; // by driver-parameter index
    std::map<int, QLabel*> lblVarWoofer;
    std::map<int, ImageControl*> imgPlus, imgMinus;
    QLabel* lblFle = nullptr;
    NumberBox* txtAngoloFuoriAsse = nullptr;
    QLabel* lblAngoloFuoriAsse = nullptr;
    QTextEdit* rtbDescrizione = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdCalcola = nullptr;
    QWidget* picParametri = nullptr;
    QWidget* picGrafico = nullptr;
    QLabel* lblCaptionParametri = nullptr;
    QLabel* lblCaptionGrafico = nullptr;
    QLabel* lblParametri = nullptr;
    QLabel* lblRisposta = nullptr;
    QLabel* lblImpedenza = nullptr;
    QFrame* linAppColor = nullptr;
    BodeGraph* BodeGraph1 = nullptr;
    WheelCatcher* WheelCatcher1 = nullptr;

private:
    void BuildParameterPanel(QWidget* form, const SharedPictures& pictures);
    void BuildGraphPanel(QWidget* form, const SharedPictures& pictures, BodeCurveStore& curves,
                         const LanguageTexts& texts);
    void BuildButtons(QWidget* form);
};
