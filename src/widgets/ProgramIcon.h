#pragma once
#include <QIcon>
#include <QImage>

// The program's icon, painted in code in the accent colours: a dark tile with a woofer and a
// tweeter. The image at `pixels` square; the icon holds it at the sizes the windows ask for.
QImage ProgramIconImage(int pixels);
QIcon ProgramIcon();
