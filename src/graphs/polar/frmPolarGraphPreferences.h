#pragma once
#include "graphs/common/painting/GraphPreferencesDialog.h"

#include <array>

class NumberBox;
class PolarCurveStore;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

// The window in which the user changes the look of a polar graph: the grid style, whether the
// title and the scale show, the five colours, the level scale, and per curve its visibility,
// caption, colour and pen width. The start angle and span lists, the title box and the gradient
// switch are carried through without being shown. The graph fills the window, shows it and reads
// it back (PolarGraph::ShowProperties).
class frmPolarGraphPreferences : public GraphPreferencesDialog
{
    Q_OBJECT

public:
    static constexpr int CurveCount = 4;
    static constexpr int DesignWidth = 6045;
    static constexpr int DesignHeight = 3045;
    static constexpr int RowTop = 2655;  // top of the template row
    static constexpr int RowPitch = 375; // the template's height plus 60
    static constexpr int LineTop = 2325; // the separator above the curve rows

    // One row of the curve table; element 0 exists from the start, the others once created.
    struct CurveRow
    {
        QCheckBox* ChkCurva = nullptr;
        QLineEdit* txtCurva = nullptr;
        NumberBox* TxtSpessore = nullptr;
        QCheckBox* chkPermanent = nullptr;
    };

    frmPolarGraphPreferences(AppState& state, const LanguageTexts& texts, ColourPicker& colours,
                             MessageBoxService& messages, QWidget* parent = nullptr);

    // Takes the graph's switches for the caption boxes, before the window is filled.
    void SetPolarGraphProperties(const PolarCurveStore& graph);

    // Creates row i from the template (nothing when it exists already).
    CurveRow& CreateRow(int i);
    CurveRow* Row(int i);

    std::array<QRadioButton*, 4> OptGriglia{};
    std::array<QLabel*, 4> lblGriglia{};
    QCheckBox* ChkTitolo = nullptr;
    QCheckBox* ChkScale = nullptr;
    QCheckBox* chkGradiente = nullptr;
    QLabel* lblTitolo = nullptr;
    QLabel* lblScale = nullptr;
    QLabel* lblGradiente = nullptr;
    QComboBox* cmbRMin = nullptr;
    QComboBox* cmbRRange = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label6 = nullptr;
    std::array<QComboBox*, 2> CMBGraph{}; // start angle, angle span
    std::array<QLabel*, 2> Label1{};
    QLabel* lblCaptionTitolo = nullptr;
    QFrame* Line1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* lblPermanent = nullptr;
    QGroupBox* fraGrid = nullptr;
    QGroupBox* fraDisplay = nullptr;
    QGroupBox* fraLevels = nullptr;
    QGroupBox* fraAngles = nullptr;

protected:
    std::vector<QLineEdit*> CaptionBoxes() override;

private:
    void SetCaptions();

    std::array<CurveRow, CurveCount> m_rows{};
};
