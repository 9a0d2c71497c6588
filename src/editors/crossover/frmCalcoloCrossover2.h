#pragma once
#include "editors/crossover/frmCalcoloCrossover2Controls.h"

#include <QDialog>

#include <array>
#include <cstdint>

class BalloonTip;
class DriverEditorFactory;
class FilterWindowSet;
class SharedPictures;
class ViewMenu;
class WindowsRefresh;
struct AcousticEngine;

// What the crossover design dialog works with: the engine with the model, the filter windows it
// replaces, the pictures the main window lends, the driver editor it opens from a panel, the main
// window's View menu, which it enables, and the balloon tip of the frequency rule.
struct CrossoverDesignServices
{
    AcousticEngine& engine;
    WindowsRefresh& refresh; // after an accepted OK, outside the new-project wizard
    FilterWindowSet& windows;
    const SharedPictures& pictures;
    DriverEditorFactory& driverEditors;
    ViewMenu& menu;
    BalloonTip& balloon;
};

// The crossover of the whole system in one go: two or three ways, one filter order, the
// alignment, the crossover frequencies, and each way's driver name and Re. Its controls are the
// working copy: filled from the project when it opens, written back only by an accepted OK, which
// then synthesises every way's ladder into new filter windows and, outside the new-project wizard,
// recomputes every curve. DialogCancelled tells the caller the outcome. Setting a list, an option
// or a box from code runs its handler as the user's change does; the loading relies on it.
class frmCalcoloCrossover2 : public QDialog, private frmCalcoloCrossover2Controls
{
    Q_OBJECT
public:
    explicit frmCalcoloCrossover2(CrossoverDesignServices services, QWidget* parent = nullptr);
    ~frmCalcoloCrossover2() override;

    void cmdOk_Click();
    void cmdCancel_Click();
    // The driver picture of a panel was clicked: opens that way's driver editor.
    void imgSpeaker1_Click(int16_t way);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

private:
    // Tests reach the controls through this peer (tests/support/WindowPeer.h); no other window does.
    friend struct WindowPeer;

    void ConnectControls();
    void ImpostaCaptions();
    void RiempiListe();
    void ImpostaAltoparlanti();
    void MostraAltoparlante(int16_t way);
    void CaricaDati();
    void ShowDriverData(int16_t way);
    QString DriverCaption(int16_t way) const;
    void cmbNumeroVie_Click();
    void cmbOrdineFiltro_Click();
    void Allineamento_Click();
    void AggiornaNumeroVie();
    void txtAltoparlante_Change(int16_t way);
    void ShowNameCut(int16_t way);
    void VerificaDati();
    void RefuseField(QWidget* field);
    void ApplicaDati();
    void CalcolaComponenti();
    void PressDriverPicture(int16_t way);
    void ReleaseDriverPicture(int16_t way);
    int WayOfPicture(QObject* watched) const;
    int WayOfNameBox(QObject* watched) const;
    int Ways() const;
    bool UsesWay(int way) const; // the middle way with three ways only

    CrossoverDesignServices m_s;
    std::array<QColor, 3> m_wayColours;
    bool PulsantePremuto = false;
    bool PulsanteRilasciato = false;
    // Each driver's whole name: a box at rest shows it cut to fit, and OK stores it whole.
    std::array<QString, 3> m_names;
    bool m_showingCut = false; // a box is being given its cut text
};
