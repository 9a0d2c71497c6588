#include "online/AutoUpdate.h"

#include <QByteArray>

#include <cstdint>

// Whatever the update server sends as its version file, it is read or refused without a fault.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto published = ReadVersionFile(
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    if (published)
        BareFileName(published->Installer);
    return 0;
}
