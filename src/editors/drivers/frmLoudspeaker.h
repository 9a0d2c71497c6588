#pragma once
#include "editors/crossover/DriverEditorFactory.h"
#include "editors/drivers/frmLoudspeakerControls.h"
#include "graphs/bode/store/BodeCurveStore.h"

#include <QDialog>

#include <cstdint>
#include <functional>

class ImageControl;
class LanguageTexts;
class QLineEdit;
class SharedPictures;
class frmFiltro;
struct AcousticEngine;
struct AppState;
struct LoudspeakerFieldValues;
struct PosizioneFinestra;

// What the driver editor works with: the model, the engine, the texts and pictures of the program,
// the filter window of a way (null while the way has none), whose way switch it sets, and its
// placement record.
struct LoudspeakerEditorServices
{
    AppState& state;
    AcousticEngine& engine;
    const LanguageTexts& texts;
    const SharedPictures& pictures;
    std::function<frmFiltro*(int way)> filterWindow;
    PosizioneFinestra& placement;
};

// The driver editor of one way: the driver's type, name and ten numeric parameters, with its
// on-axis, off-axis and impedance curves in a graph of its own that follow every check and every
// step of a value. OK checks once more, stores the driver with its curves, recomputes the
// listening geometry and every curve and sets the way's filter window; Cancel stores nothing.
// A new window for each use, shown modally.
class frmLoudspeaker : public QDialog, public DriverEditorWindow, private frmLoudspeakerControls
{
    Q_OBJECT
public:
    frmLoudspeaker(LoudspeakerEditorServices services, QWidget* parent = nullptr);
    ~frmLoudspeaker() override;

    // Loads the way ("0" to "2") through the hidden way index; "" loads nothing.
    void SetIndex(const QString& way) override { txtIndex.setText(way); }
    void ShowHeldValues(const HeldDriverValues& held) override;
    bool ShowModal() override;

    // Copies the way's stored curves into the graph and derives the off-axis level at 30 degrees.
    void CaricaCurveAltoparlanteOProgetto(int16_t way);
    // Checks the fields; when they pass, recomputes the curves and keeps the driver's flags for
    // OK. The result is the shared DialogCancelled: true when a check refused a field.
    void VerificaECalcola();
    // Steps the number of a parameter field or of the angle box, then checks.
    void IncrementaValore(QLineEdit* field, int direction);
    // The wheel was turned over the window.
    void MouseScroll(int keys, int direction, int x, int y, QWidget* under);
    void cmdOk_Click();
    void cmdCancel_Click();

    BodeCurveStore& Curves() { return m_curves; }
    QLineEdit* Field(int parameter) const;
    // The field counts as refused while it shows the invalid look.
    static bool Marked(const QWidget* field);

    // The parameter of the field that last took the focus or a key.
    int16_t ParametroCorrente = 1;
    // The press state shared by the plus and minus pictures.
    bool PulsantePremuto = false;
    bool PulsanteRilasciato = false;

public slots:
    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Tests reach the controls through this peer (tests/support/WindowPeer.h); no other window does.
    friend struct WindowPeer;

    // The flags a passing check found for the driver; OK writes them with the parameters.
    struct CheckedFlags
    {
        bool defined = false;
        bool activateWay = false;
    };

    void Form_Load();
    void ConnectControls();
    void ImpostaCaptions();
    void CaricaTipi();
    void ImpostaGrafico();
    void LoadWay(const QString& text);
    void ShowDriverName(const QString& name);
    void TypeChanged(int index);
    void AngleChanged();
    void ComputeCurves(const LoudspeakerFieldValues& values, float angle);
    void StoreDriver(int16_t way);
    void UpdateFilterWindow(int16_t way);
    void Unload();
    void ResizeLayout();
    void GraphPanelLayout();
    bool FieldKey(QLineEdit* field, int parameter, const QKeyEvent& key);
    bool AngleKey(const QKeyEvent& key);
    bool StepPictureMouse(ImageControl* picture, QEvent* event);
    void StepPictureClick(int parameter, int direction);
    int16_t Way() const;
    float Number(int parameter) const;
    LoudspeakerFieldValues FieldValues() const;

    LoudspeakerEditorServices m_s;
    BodeCurveStore m_curves;
    CheckedFlags m_checked;
    bool m_unloaded = false;
};
