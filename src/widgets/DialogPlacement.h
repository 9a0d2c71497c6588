#pragma once
#include <QObject>

// Every dialog of the program opens by one rule (CentreWindow.h): whole on the work area of its
// screen, its frame included, with a window manager and without. A dialog that chooses where it
// opens places itself; one that shows without a place of its own, the toolkit's file, colour,
// print and message dialogs and the printer properties window among them, is centred over its
// owner as it shows. Installed once on the application.
class DialogPlacement : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
