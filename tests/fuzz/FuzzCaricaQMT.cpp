/*
 * Runs the fuzzer's bytes through CaricaQMT over a prefilled record, checks that a refusal left
 * that record untouched, and recomputes any project that was read.
 */
#include "FuzzInput.h"
#include "FuzzRecompute.h"
#include "FuzzRefusal.h"
#include "files/QmtProjectFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const FuzzInputFile input(data, size, "input.qmt");
    const QString& path = input.Path();
    FileServicesFixture f;
    Progetto p = RecordBeforeReading();
    const bool read = CaricaQMT(f.services, path, p);
    CheckRefusal(read, f, p);
    if (read)
        RecomputeAsOpened(p, DriverCurveSet{}, true);
    return 0;
}
