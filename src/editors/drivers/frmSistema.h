#pragma once
#include "editors/drivers/frmSistemaControls.h"
#include "engine/ListeningGeometryDialogView.h"
#include "widgets/NumberBox.h"

#include <QDialog>

#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

struct Progetto;
class FilterWindowSet;
class MessageBoxService;
class PointerControl;
class QLineEdit;
class SharedPictures;
class Variant;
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
class frmSistema : public QDialog, public ListeningGeometryDialogView, private frmSistemaControls
{
    Q_OBJECT
public:
    explicit frmSistema(ListeningGeometryServices services, QWidget* parent = nullptr);
    ~frmSistema() override;

    void cmdOk_Click();
    void cmdCancel_Click();

    QString Text(GeometryControl control, int index = 0) const override;
    void SetText(GeometryControl control, int index, const QString& text) override;
    float Value(GeometryControl control, int index = 0) const override;
    void ShowValue(GeometryControl control, int index, const QString& text, float value) override;
    // The engine's mark on a value it computed: the look alone, so that the keys stay in the box
    // the user types in; OK's check refuses the value until it is mended.
    void EvidenziaCampo(GeometryControl control, bool invalid) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Enter while a refused distance holds OK back is refused at the distance box.
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    // Tests reach the controls through this peer (tests/support/WindowPeer.h); no other window does.
    friend struct WindowPeer;

    void ConnectControls();
    void ImpostaCaptionsSistema();
    void CaricaDatiSistema();
    void HideSwitchedOffWay(int way);
    void MostraAltoparlante(int way);
    void VerificaDatiSistema();
    bool WaysBoxesRefused();
    // The boxes (ways' boxes only while they take input) whose values lie beyond their typed
    // ranges, in the order of OK's check, and the first of them.
    std::vector<NumberBox*> BoxesBeyondTheirRanges() const;
    NumberBox* BoxBeyondItsRange() const;
    // Shows a value's text in a box that takes fewer characters (a value from a file, far beyond
    // the box's range) in the exponent form, with as many digits as the box holds, so that the box
    // shows the value the project holds rather than its first digits.
    static QString FittedText(const NumberBox& box, const QString& text);
    void ApplicaDatiSistema();
    void WriteGeometry(Progetto& p, const std::function<void()>& afterEachWay) const;
    static void StoreChanged(Variant& stored, float value);
    void ComputeGeometryFromBoxes();
    void ComputeHeightFromBoxes();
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
    // The value a box stands for: the exact one behind the text the dialog wrote, while that text
    // is unchanged, else the text read as a number; and the writing of such a text.
    float Number(const NumberBox* box) const;
    // The number a box's text writes, through the box's check; nothing for a text that writes none.
    static std::optional<float> Read(const NumberBox* box);
    // Whether every box given writes a number and is not refused: only then is anything computed
    // from them.
    static bool Feeds(std::initializer_list<const NumberBox*> boxes);
    void MarkUnreadText(NumberBox* box);
    // The value the project holds for a box the geometry writes (distance, height, angle).
    std::optional<float> ProjectValue(const NumberBox* box) const;
    void ShowRangeOf(NumberBox* box);
    void ShowNumber(NumberBox* box, const QString& text, float value);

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
