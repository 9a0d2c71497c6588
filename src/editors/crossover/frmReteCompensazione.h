#pragma once
#include <QDialog>

#include <array>

class CompensationSchematic;
class FilterWindowSet;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class SharedPictures;
struct AcousticEngine;

// What the compensation view works with: the engine with the model, the filter windows whose way
// colours its panels take, and the pictures of the main window and of the filter windows.
struct CompensationViewServices
{
    AcousticEngine& engine;
    FilterWindowSet& windows;
    const SharedPictures& pictures;
};

// The impedance-compensation networks of the three drivers, read only: for each driver a panel in
// its way colour with the Zobel (R, Ce) and notch (Cm, Lm, Rm) values that the engine computes
// when the view opens, beside the schematic of the networks. A driver without a positive Re has
// its panel greyed. OK or Esc closes it. A new view for each opening, so the values are always those
// of the drivers as they are.
class frmReteCompensazione : public QDialog
{
    Q_OBJECT
public:
    static constexpr int DesignWidth = 9975; // twips
    static constexpr int DesignHeight = 3930;

    explicit frmReteCompensazione(CompensationViewServices services, QWidget* parent = nullptr);
    ~frmReteCompensazione() override;

    // Panels and their value labels by way (way 2 at the left).
    std::array<QWidget*, 3> picRete{};
    std::array<QWidget*, 3> picCaptionRete{};
    std::array<QLabel*, 3> lblRete{};
    std::array<QLabel*, 3> lblR{}, lblCe{}, lblCm{}, lblLm{}, lblRm{};
    std::array<QCheckBox*, 3> chkAbilitato{};
    CompensationSchematic* picSchema = nullptr;
    QPushButton* cmdOk = nullptr;
    QFrame* linAppColor = nullptr;

public slots:
    void done(int result) override;
    // Esc closes the view as OK does, as it closes every other dialog: the view shows values and
    // stores none, so there is nothing to keep or to take back.
    void reject() override { accept(); }

private:
    void BuildPanel(int way);
    void Form_Load();
    void MostraValori();
    void Unload();

    CompensationViewServices m_s;
    bool m_unloaded = false;
};
