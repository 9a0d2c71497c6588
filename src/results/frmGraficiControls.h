#pragma once
#include "results/TabImage.h"
#include "widgets/NumberBox.h"

#include <array>

class BodeGraph;
class ImageControl;
class LanguageTexts;
class PolarGraph;
class QCheckBox;
class QGroupBox;
class QLabel;
class QWidget;
class ResultsPictures;
class ScaleBadge;
struct ResultGraphs;

// The results window's controls, built and placed as its design gives them (places in twips);
// the window's behaviour lives in frmGrafici.
struct frmGraficiControls
{
    // Creates every control on the form at its design place: the graphs show the given curve
    // stores in the given texts, the refresh image takes its picture.
    void BuildControls(QWidget* form, const ResultGraphs& graphs, const LanguageTexts& texts,
                       const ResultsPictures& pictures);

    ImageControl* imgCaption = nullptr;
    QLabel* lblCaption = nullptr;
    ImageControl* imgUndo = nullptr;
    ImageControl* imgAggiornaGrafici = nullptr;
    QCheckBox* chkFlagFiltro = nullptr;
    QCheckBox* chkFlagRisposta = nullptr;
    QCheckBox* chkFlagImpedenza = nullptr;
    QCheckBox* chkFlagPavimento = nullptr;
    QLabel* lblFlagFiltro = nullptr;
    QLabel* lblFlagRisposta = nullptr;
    QLabel* lblFlagImpedenza = nullptr;
    QLabel* lblFlagPavimento = nullptr;
    std::array<TabImage*, 3> imgTab{};
    std::array<QLabel*, 3> lblTab{};
    std::array<QWidget*, 3> picTabPanel{};
    QWidget* picGraph1 = nullptr;
    QWidget* picGraph2 = nullptr;
    QWidget* picGraph3 = nullptr;
    QLabel* lblScala = nullptr;
    ScaleBadge* lbl50dB = nullptr; // drawn with its outline (shp50dB)
    ScaleBadge* lbl5dB = nullptr;  // drawn with its outline (shp5dB)
    std::array<QLabel*, 2> lblDistanza{};
    std::array<NumberBox*, 2> txtDistanza_mic{};
    QLabel* lblAngoloVerticale = nullptr;
    NumberBox* txtAngolo_Verticale_mic = nullptr;
    std::array<QLabel*, 2> lblAngoloOrizzontale{};
    std::array<NumberBox*, 2> txtAngolo_Orizzontale_mic{};
    QGroupBox* fraMicrofono = nullptr;
    QGroupBox* fraRiferimento = nullptr;
    QLabel* lblRef = nullptr;
    QLabel* lblFRef = nullptr;
    QLabel* lblVert = nullptr;
    NumberBox* txtFVert = nullptr;

protected:
    // The graphs, which the window lends out through its own accessors.
    std::array<BodeGraph*, 3> m_bodeGraphs{};
    PolarGraph* m_polarGraph = nullptr;

private:
    void BuildPolarTab(const ResultGraphs& graphs, const LanguageTexts& texts);
};
