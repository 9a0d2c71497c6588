#pragma once
#include "graphs/common/TwipsScale.h"

#include <QDialog>
#include <array>
#include <cstdint>

class BodeCurveStore;
class ColourPicker;
class LanguageTexts;
class MessageBoxService;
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
// their ranges. It sets the modal-dialog flag from its creation to its destruction.
//
// Places and sizes are in twips, converted to pixels with the screen's twips per pixel.
class frmBodeGraphPreferences : public QDialog
{
    Q_OBJECT

public:
    static constexpr int CurveCount = 20;
    static constexpr int FirstSwatch = 11; // LblColore(11..15)
    static constexpr int DesignWidth = 6840;
    static constexpr int DesignHeight = 2655;
    static constexpr int RowTop = 2265;     // top of the template row
    static constexpr int LineTop = 1920;    // the separator above the curve table

    // One row of the curve table; element 0 exists from the start, the others once created.
    struct CurveRow
    {
        QCheckBox* ChkCurva = nullptr;
        QLineEdit* txtCurva = nullptr;
        QLineEdit* TxtSpessore = nullptr;
        QCheckBox* chkPermanent = nullptr;
        QComboBox* cmbYMin = nullptr;
        QComboBox* cmbYRange = nullptr;
        QCheckBox* chkSmoothing = nullptr;
    };

    frmBodeGraphPreferences(AppState& state, const LanguageTexts& texts, ColourPicker& colours,
                            MessageBoxService& messages, QWidget* parent = nullptr);
    ~frmBodeGraphPreferences() override;

    // The text colour and the background of a control.
    static void SetTextColour(QWidget& control, const QColor& colour);
    static void SetBackground(QWidget& control, const QColor& colour);
    // Takes the switches and numbers the window works with from the graph, before it is filled.
    void SetBodeGraphProperties(const BodeCurveStore& graph);
    // Paints a swatch: the colour as its background, its text black on light colours, else white.
    static void ParseColor(QLabel& source, std::int32_t colore);

    // Creates row i from the template (nothing when it exists already).
    CurveRow& CreateRow(int i);
    CurveRow* Row(int i);
    // Places a control at a rectangle in twips.
    void PlaceTwips(QWidget& control, int left, int top, int width, int height) const;
    // Sets the height of the window's client area, in twips.
    void SetClientHeightTwips(int height);
    TwipsScale Twips() const { return m_twips; }

    // "ok" after OK; "Cancel" after any other way out.
    QString ExitValue() const { return m_exitValue; }

    // The swatch colours as the graph stores them, 11 to 15.
    std::int32_t SwatchColour(int k) const;
    void SetSwatchColour(int k, std::int32_t colour);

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
    std::array<QLabel*, 5> LblColore{};
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QLabel* lblSmoothing = nullptr;
    QComboBox* cmbSmoothing = nullptr;
    QLineEdit* TxtTitle = nullptr;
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
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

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
    void SwatchClicked(int k);
    void WidthEdited(QLineEdit& box);
    void Ok();

    AppState& m_state;
    const LanguageTexts& m_texts;
    ColourPicker& m_colours;
    MessageBoxService& m_messages;
    TwipsScale m_twips;
    QString m_exitValue = QStringLiteral("Cancel");
    std::array<CurveRow, CurveCount> m_rows{};

    bool m_penUpOffered = false;
    bool m_penDownOffered = false;
    bool m_captionsEditable = false;
    bool m_curveColoursEditable = false;
    std::int16_t m_axisStart = 20;
    std::int16_t m_axisDecades = 3;
    std::int32_t m_penDownFrequency = 20;
    std::int32_t m_penUpFrequency = 20000;
    bool m_penDownGuard = false;
    bool m_penUpGuard = false;
};
