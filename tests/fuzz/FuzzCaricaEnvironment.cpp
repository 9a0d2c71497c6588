#include "FuzzInput.h"
#include "engine/AppState.h"
#include "files/EnvironmentFile.h"

#include <QFile>

// Whatever the settings file holds, the load fills the settings, and what is written back reads
// again cleanly as the very same settings.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const FuzzInputFile input(data, size, "Tarvo.env");
    const QString& path = input.Path();
    AppState state;
    EnvironmentFile env(state, path);
    const bool clean = env.CaricaEnvironment();
    if (clean == env.Damaged() || clean == QFile::exists(env.DamagedCopyPath()))
        std::abort();
    QFile::remove(env.DamagedCopyPath());
    if (!env.SalvaEnvironment())
        std::abort();
    AppState again;
    EnvironmentFile reread(again, path);
    if (!reread.CaricaEnvironment())
        std::abort();
    for (int k = 0; k <= 50; ++k)
        if (again.Environment(k).ToText() != state.Environment(k).ToText())
            std::abort();
    return 0;
}
