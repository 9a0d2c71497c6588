#include "editors/crossover/frmFiltro.h"

#include <QCheckBox>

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
