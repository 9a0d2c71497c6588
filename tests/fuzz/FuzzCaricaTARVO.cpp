/*
 * Runs the fuzzer's bytes through CaricaTARVO, which also fills the driver curves handed to the
 * recomputation; a refused file must leave the prefilled record as it was.
 */
#include "FuzzInput.h"
#include "FuzzRecompute.h"
#include "FuzzRefusal.h"
#include "files/TarvoProjectFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const FuzzInputFile input(data, size, "input.tarvo");
    const QString& path = input.Path();
    FileServicesFixture f;
    Progetto p = RecordBeforeReading();
    DriverCurveSet curves;
    const bool read = CaricaTARVO(f.services, path, p, curves);
    CheckRefusal(read, f, p);
    if (read)
        RecomputeAsOpened(p, curves, false);
    return 0;
}
