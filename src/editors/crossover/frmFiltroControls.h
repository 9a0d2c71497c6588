#pragma once
#include "editors/crossover/LadderSlotScheme.h"
#include "editors/crossover/WayIndexText.h"
#include "widgets/KeyCaption.h" // a caption the tests click as a widget

#include <array>

class ImageControl;
class LineControl;
class QAction;
class QCheckBox;
class QLabel;
class QLine;
class QMenu;
class QRect;
class QWidget;
class ValueBox;
class ValueBoxHost;
struct FilterWindowFrame;
struct FilterWindowServices;

// The controls of a filter window, built and placed from the schematic tables and the window's
// frame; the window's behaviour lives in frmFiltro.
struct frmFiltroControls
{
    // Builds every control on the form, with its picture, font and colours, and places it in
    // twips; the value boxes report to the host. The caption strip is placed separately.
    void BuildControls(QWidget* form, ValueBoxHost& boxHost, const FilterWindowServices& services,
                       const FilterWindowFrame& frame);
    // Places the caption strip's picture, title, refresh caption and update image.
    void PlaceCaptionStrip(const FilterWindowFrame& frame);

    // The slot picture and the value box of a cell array's position (null where it has none).
    ImageControl* SlotImage(SlotCells cells, int position) { return Arrays(cells).images->at(position); }
    ValueBox* SlotBox(SlotCells cells, int position) { return Arrays(cells).boxes->at(position); }

    // Controls (their places are those of the schematic tables).
    WayIndexText txtIndex;
    QWidget* picLeft = nullptr;
    ImageControl* imgCaption = nullptr;
    QCheckBox* chkWayEnabled = nullptr;
    QLabel* lblNomeFiltro = nullptr;
    KeyCaption* lblAggiorna = nullptr;
    ImageControl* imgOk = nullptr;
    QWidget* picCell = nullptr;
    QLabel* lblTipo = nullptr;
    ImageControl* imgSpeakerButton = nullptr;
    ImageControl* imgSpeaker1 = nullptr;
    ImageControl* imgSpeaker2 = nullptr;
    ImageControl* imgPolarità = nullptr;
    QLabel* lblFase = nullptr;
    LineControl* Line1 = nullptr;
    LineControl* linGround = nullptr;
    ImageControl* imgPinPlus = nullptr;
    ImageControl* imgPinMinus = nullptr;
    QLabel* lblPinPlus = nullptr;
    QLabel* lblNome = nullptr;
    // Indexed by position; the elements a position lacks stay null.
    std::array<ImageControl*, 8> imgR{}, imgZ{}, imgZa{}, imgZb{};
    std::array<ValueBox*, 8> txtR{}, txtZ{}, txtZa{}, txtZb{};
    std::array<LineControl*, 8> linZa1{}, linZa2{};
    std::array<ImageControl*, 6> imgCC{};
    QMenu* mnuComponente = nullptr;
    QAction* mnuInduttanza = nullptr;
    QAction* mnuCondensatore = nullptr;
    QAction* mnuResistenza = nullptr;
    QAction* mnuElimina = nullptr;
    QMenu* mnuFiltro = nullptr;
    QAction* mnuFiltroAbilita = nullptr;
    QAction* mnuFiltroAggiorna = nullptr;

protected:
    static QRect ToPixels(const QRect& twips);
    static QLine ToPixels(const QLine& twips);

private:
    struct SlotArrays
    {
        std::array<ImageControl*, 8>* images;
        std::array<ValueBox*, 8>* boxes;
    };
    SlotArrays Arrays(SlotCells cells);
    void BuildSchematic(const FilterWindowServices& services, ValueBoxHost& boxHost);
    void LayOutSchematic(const FilterWindowFrame& frame);
    void PlaceValueBoxes(const FilterWindowFrame& frame);
};
