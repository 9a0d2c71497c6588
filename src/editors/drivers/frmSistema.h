#pragma once
#include "engine/ListeningGeometryDialogView.h"

#include <QDialog>

#include <array>
#include <functional>

struct Progetto;
class FilterWindowSet;
class GeometrySideView;
class MessageBoxService;
class PointerControl;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class SharedPictures;
struct AcousticEngine;

// What the listening-geometry dialog works with: the engine with the model and the results
// window, the filter windows whose way switches, colours and driver pictures it shows, the
// pictures the main window lends, the message box for the results window's layout error and the
// pointer it turns into the hourglass while it stores and recomputes.
struct ListeningGeometryServices
{
    AcousticEngine& engine;
    FilterWindowSet& windows;
    const SharedPictures& pictures;
    MessageBoxService& messages;
    PointerControl& pointer;
};

// The listening set-up around a side view: tweeter height, listening distance, height and angles,
// each way's vertical distance and depth offset, floor reflection, floor and room values. The
// boxes are the working copy; the engine's geometry reads them and writes the derived distances,
// delays and angles while the user types, and OK stores them into the project and recomputes.
// DialogCancelled tells the caller the outcome.
class frmSistema : public QDialog, public ListeningGeometryDialogView
{
    Q_OBJECT
public:
    explicit frmSistema(ListeningGeometryServices services, QWidget* parent = nullptr);
    ~frmSistema() override;

    void cmdOk_Click();
    void cmdCancel_Click();

    QString Text(GeometryControl control, int index = 0) const override;
    void SetText(GeometryControl control, int index, const QString& text) override;
    void EvidenziaCampo(GeometryControl control, bool invalid) override;

    GeometrySideView* picSistema = nullptr;
    QLineEdit* txtAltezza_tw = nullptr;
    QLineEdit* txtDistanza_tw_mic = nullptr;
    QLineEdit* txtAngolo_Verticale_mic = nullptr;
    QLineEdit* txtAltezza_mic = nullptr;
    QLineEdit* txtAngoloOrizzontale = nullptr;
    std::array<QLineEdit*, 3> txtDistanza_tw{};
    std::array<QLineEdit*, 3> txtOffset_tw{};
    QLineEdit* txtVolumeAmbiente = nullptr;
    QLineEdit* txtAssorbimentoAmbiente = nullptr;
    QLineEdit* txtAssorbimentoPavimento = nullptr;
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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

private:
    void BuildControls();
    void BuildRoomPanels(int top);
    void Connect();
    void ImpostaCaptionsSistema();
    void CaricaDatiSistema();
    void NascondiVia(int way);
    void MostraAltoparlante(int way);
    void VerificaDatiSistema();
    bool WaysBoxesRefused();
    void ApplicaDatiSistema();
    void WriteGeometry(Progetto& p, const std::function<void()>& afterEachWay) const;
    void CalcolaGeometriaDaDialogo();
    void CalcolaAltezzaDaDialogo();
    void txtDistanza_tw_mic_Change();
    void txtAltezza_mic_Change();
    void txtAngolo_Verticale_mic_Change();
    void txtAltezza_tw_Change();
    void txtDistanza_tw_Change(int way);
    void txtOffset_tw_Change(int way);
    void txtAssorbimentoPavimento_Change();
    void chkPavimento_Click();
    void TrascinaFinestraSistema(QWidget* caption, QEvent* event);
    bool WaySwitchTicked(int way) const;
    QColor WayColour(int way) const;
    QLabel* DerivedLabel(GeometryControl control, int index) const;
    QWidget* Control(GeometryControl control, int index) const;
    void Turn();

    ListeningGeometryServices m_s;
    // Hidden read-outs kept for the geometry computation: wall distances and floor distances.
    std::array<QString, 3> m_floorDistances;
    QLineEdit* m_typedInto = nullptr; // the box whose typed change is being handled
    std::array<QString, 3> m_frontWallDistances;
    bool CaricamentoInCorso = false;
    bool FocusDistanza = false;
    bool FocusAngolo = false;
    bool FocusAltezza = false;
};
