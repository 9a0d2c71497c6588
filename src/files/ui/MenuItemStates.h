#pragma once

// The main window's menu items whose state follows the project's.
enum class ProjectMenuItem {
    mnuFileSalvaProgetto,
    mnuFileProprietà,
    mnuFileStampaProgetto,
    mnuVerificaAltoparlanti,
    mnuVerificaCrossover,
    mnuVerificaSistema,
    mnuVerificaCompensazione,
    mnuGraficoCancellaCurve,
    mnuGraficoCopia,
    mnuGraficoSalva,
    mnuGraficoProprietà,
};
inline constexpr int ProjectMenuItemCount = 11;

// Where the menu states are set: the menu strip implements it.
class MenuItemStates
{
public:
    virtual ~MenuItemStates() = default;
    virtual void SetItemEnabled(ProjectMenuItem item, bool enabled) = 0;
};
