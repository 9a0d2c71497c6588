#include "FuzzInput.h"

#include "files/TarvoProjectFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = FuzzInputFile(data, size, "input.tarvo");
    FileServicesFixture f;
    Progetto p = RecordBeforeReading();
    DriverCurveSet curves;
    CheckRefusal(CaricaTARVO(f.services, path, p, curves), f, p);
    return 0;
}
