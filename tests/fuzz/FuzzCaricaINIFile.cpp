#include "FuzzInput.h"
#include "files/WindowPlacementFile.h"
#include "shell/MainWindowGeometry.h"

// Whatever the placement file holds, fitting it to a screen gives a window of positive size and a
// known state, and what is written back reads again as the same records.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const FuzzInputFile input(data, size, "Tarvo.ini");
    const QString& path = input.Path();
    const ScreenTwips screen{1920 * 15.0, 1080 * 15.0, 15, 15};
    WindowPlacementFile placement(path);
    if (!placement.CaricaINIFile(screen))
        std::abort();
    PosizioneFinestra p = placement.PosizioneFinestraPrincipale;
    const InitialGeometry g = FitInitialGeometry(p, screen);
    if (p.Width <= 0 || p.Height <= 0 || g.WindowState < 0 || g.WindowState > 2)
        std::abort();
    PlacementVisible(QRect(p.Left / 15, p.Top / 15, p.Width / 15, p.Height / 15), {QRect(0, 0, 1920, 1040)});
    if (!placement.SalvaINIFile())
        std::abort();
    WindowPlacementFile again(path);
    again.CaricaINIFile(screen);
    if (!(again.PosizioneFinestraAltoparlante == placement.PosizioneFinestraAltoparlante))
        std::abort();
    return 0;
}
