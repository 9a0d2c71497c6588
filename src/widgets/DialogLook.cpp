/*
 * Gives a dialog its title bar flags, ground colour and accent line.
 */
#include "widgets/DialogLook.h"

#include "widgets/SharedPictures.h"
#include "widgets/WidgetTwips.h"

#include <QDialog>
#include <QFrame>

void DialogLook(QDialog& dialog)
{
    // CustomizeWindowHint turns off the default title bar hints, so no close button is asked for.
    dialog.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                          | Qt::WindowTitleHint);
    // The accent line below takes its width once, so the size must not change afterwards.
    dialog.setFixedSize(dialog.size());
    dialog.setAutoFillBackground(true);
    SetPaletteColour(&dialog, QPalette::Window, SharedPictures::BackColour());
    auto* linAppColor = new QFrame(&dialog);
    linAppColor->setObjectName(QStringLiteral("linAppColor"));
    linAppColor->setAutoFillBackground(true);
    SetPaletteColour(linAppColor, QPalette::Window, SharedPictures::AccentColour());
    linAppColor->setGeometry(0, 0, dialog.width(), 3);
}
