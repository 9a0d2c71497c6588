#include "FuzzInput.h"

#include "files/QmtProjectFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = FuzzInputFile(data, size, "input.qmt");
    FileServicesFixture f;
    Progetto p = RecordBeforeReading();
    CheckRefusal(CaricaQMT(f.services, path, p), f, p);
    return 0;
}
