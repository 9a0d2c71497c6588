/*
 * Reads the filter window's values straight from its widgets and writes a few back, so that no
 * second copy of them is kept here.
 */
#include "editors/crossover/frmFiltro.h"
#include "engine/AppState.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>

bool frmFiltro::WaySwitchTicked() const { return chkWayEnabled->isChecked(); }

QPixmap frmFiltro::DriverPicture() const { return imgSpeaker1->picture(); }

int frmFiltro::CaptionHeight() const { return imgCaption->height(); }

const QWidget& frmFiltro::SchematicBox() const { return *picCell; }

FivePositionLadder frmFiltro::ShowFivePositions(const QPixmap& wire)
{
    return FivePositionLadder({imgZ[5], imgR[7]}, wire,
                              {imgZb[6], imgZ[6], imgR[6], linZa2[6], imgZa[6], imgZa[7], linZa1[7], txtZ[5], txtZb[6],
                               txtZ[6], txtR[6], txtZa[6], txtR[7], txtZa[7]});
}

QColor frmFiltro::WayColourShown() const { return picLeft->palette().color(QPalette::Window); }

void frmFiltro::SetWaySwitch(AppState& state, bool enabled, bool ticked)
{
    chkWayEnabled->setEnabled(enabled);
    mnuFiltroAbilita->setEnabled(enabled);
    // setChecked emits its signals at once when the tick changes, so the flag is up during that
    // call and a handler reading it can tell this change from a user's click. It ends false
    // whatever it was before the call.
    state.AggiornamentoInCorso = true;
    chkWayEnabled->setChecked(ticked);
    state.AggiornamentoInCorso = false;
}

void frmFiltro::SetIndexText(const QString& text) { txtIndex.setText(text); }

void frmFiltro::SetTypeCaption(const QString& text) { lblTipo->setText(text); }
