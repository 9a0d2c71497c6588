#pragma once
#include "graphs/common/painting/GraphPreferencesDialog.h"

#include <array>
#include <cstdint>

class BodeCurveStore;
class ColourPicker;
class LanguageTexts;
class MessageBoxService;
class NumberBox;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
struct AppState;

// The window in which the user changes the look of one Bode graph: the grid style, the title,
// scale and gradient switches, five colours, the frequency axis, the pen-down and pen-up
// frequencies, the smoothing width, and one row per curve. The graph fills it, shows it and reads
// it back (BodeGraph::ShowProperties); the window builds its own lists and keeps its boxes within
// their ranges.
class frmBodeGraphPreferences : public GraphPreferencesDialog
{
    Q_OBJECT

public:
    static constexpr int CurveCount = 20;
    static constexpr int DesignWidth = 6840;
    static constexpr int DesignHeight = 2655;
    static constexpr int RowTop = 2265;  // top of the template row
    static constexpr int LineTop = 1920; // the separator above the curve table

    // One row of the curve table; element 0 exists from the start, the others once created.
    struct CurveRow
    {
        QCheckBox* ChkCurva = nullptr;
        QLineEdit* txtCurva = nullptr;
        NumberBox* TxtSpessore = nullptr;
        QCheckBox* chkPermanent = nullptr;
        QComboBox* cmbYMin = nullptr;
        QComboBox* cmbYRange = nullptr;
        QCheckBox* chkSmoothing = nullptr;
    };

    frmBodeGraphPreferences(AppState& state, const LanguageTexts& texts, ColourPicker& colours,
                            MessageBoxService& messages, QWidget* parent = nullptr);

    // Takes the switches and numbers the window works with from the graph, before it is filled.
    void SetBodeGraphProperties(const BodeCurveStore& graph);

    // Creates row i from the template (nothing when it exists already).
    CurveRow& CreateRow(int i);
    CurveRow* Row(int i);
    // Controls of the upper area.
    std::array<QRadioButton*, 3> OptGriglia{};
    std::array<QLabel*, 3> lblGriglia{};
    QCheckBox* ChkTitolo = nullptr;
    QCheckBox* ChkScale = nullptr;
    QCheckBox* chkGradiente = nullptr;
    QLabel* lblTitoloVisibile = nullptr;
    QLabel* lblScaleVisibile = nullptr;
    QLabel* lblGradienteVisibile = nullptr;
    QComboBox* cmbFreqMin = nullptr;
    QComboBox* cmbFreqRange = nullptr;
    QComboBox* cmbPenDown = nullptr;
    QComboBox* cmbPenUp = nullptr;
    QLabel* lblFreqMin = nullptr;
    QLabel* lblFreqRange = nullptr;
    QLabel* lblPenDown = nullptr;
    QLabel* lblPenUp = nullptr;
    QLabel* lblSmoothing = nullptr;
    QComboBox* cmbSmoothing = nullptr;
    QFrame* Line1 = nullptr;
    QGroupBox* fraGrid = nullptr;
    QGroupBox* fraGraph = nullptr;
    QGroupBox* fraXAxis = nullptr;
    // Column captions of the curve table.
    QLabel* lblCurva = nullptr;
    QLabel* lblSpessore = nullptr;
    QLabel* lblPermanent = nullptr;
    QLabel* lblYMin = nullptr;
    QLabel* lblYRange = nullptr;
    QLabel* lblSmth = nullptr;

protected:
    std::vector<QLineEdit*> CaptionBoxes() override;

private:
    void SetCaptions();
    void FillFrequencyLists();
    void UpdateDecadeList();
    void UpdatePenDownList();
    void UpdatePenUpList();
    // The axis and pen frequencies as the two axis lists and the two pen lists hold them.
    void ReadPenFrequencies(double& axisStart, double& axisEnd);
    void PenDownChosen();
    void PenUpChosen();
    std::array<CurveRow, CurveCount> m_rows{};

    bool m_penUpOffered = false;
    bool m_penDownOffered = false;
    std::int16_t m_axisStart = 20;
    std::int16_t m_axisDecades = 3;
    std::int32_t m_penDownFrequency = 20;
    std::int32_t m_penUpFrequency = 20000;
    bool m_penDownGuard = false;
    bool m_penUpGuard = false;
};
