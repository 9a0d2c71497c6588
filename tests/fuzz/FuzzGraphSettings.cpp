#include "FuzzInput.h"
#include "graphs/bode/store/BodeCurveStore.h"
#include "graphs/polar/store/PolarCurveStore.h"
#include "support/FakeLanguageTexts.h"

// Whatever a graph settings file holds, both graphs load it (or keep their own settings) without a
// fault.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const FuzzInputFile input(data, size, "grafon0.prs");
    const QString& path = input.Path();
    const QString propertiesFile = path.chopped(4);
    FakeLanguageTexts texts;
    BodeCurveStore bode(texts);
    bode.SetPropertiesFile(propertiesFile);
    PolarCurveStore polar(texts);
    polar.SetPropertiesFile(propertiesFile);
    return 0;
}
