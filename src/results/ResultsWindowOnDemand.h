#pragma once
#include "engine/ResultsWindowView.h"
#include "engine/UndoImage.h"
#include "results/ResultsWindowServices.h"
#include "results/SeparateGraphWindows.h"
#include "results/frmGrafici.h"
#include "shell/StartupCollaborators.h"

#include <QMdiSubWindow>
#include <QPointer>

class QMdiArea;
class QMdiSubWindow;
class QWidget;
class frmGrafici;

// The one results window of the run as everyone else reaches it: the first reference creates it,
// hidden, in the main window's area (at start-up that is the language step); Unload, at shut-down,
// writes its preset files and closes it for good, after which references find no window and do
// nothing. The closed windows are deleted with this object.
class ResultsWindowOnDemand : public ResultsWindowHost, public ResultsWindowView, public UndoImage
{
public:
    explicit ResultsWindowOnDemand(ResultsWindowServices services);
    ~ResultsWindowOnDemand() override;
    ResultsWindowOnDemand(const ResultsWindowOnDemand&) = delete;
    ResultsWindowOnDemand& operator=(const ResultsWindowOnDemand&) = delete;

    // The main window's area that will hold the window; without one it stands alone.
    void SetArea(QMdiArea* area) { m_area = area; }
    // The window, created on first use; null once unloaded.
    frmGrafici* Window();
    // The sub-window that holds it (the window itself without an area); null while there is none.
    QWidget* Holder() const;
    bool Loaded() const { return !m_unloaded && m_window != nullptr; }
    // The impedance and polar graphs' own windows of the freely placed layout, which the layout
    // loads (with this window and the area) and unloads; they follow the language switch and go
    // before this window at shut-down.
    SeparateGraphWindows& SeparateWindows() { return m_separate; }
    QMdiArea* Area() const { return m_area; }

    // ResultsWindowHost
    void InizializzaCaptions() override;
    void Unload() override;
    // ResultsWindowView
    void ShowPolarReference(const QString& text) override;
    void AggiornaCurveVia(int16_t way) override;
    void SetListeningPosition(float distance, float verticalAngle, float horizontalAngle) override;
    void SetFloorSwitch(bool on) override;
    void SettaTitoliGrafici() override;
    // UndoImage
    void AbilitaUndo() override;
    void DisabilitaUndo() override;

private:
    ResultsWindowServices m_s;
    QMdiArea* m_area = nullptr;
    QPointer<frmGrafici> m_window;
    QPointer<QMdiSubWindow> m_holder;
    SeparateGraphWindows m_separate;
    bool m_unloaded = false;
};
