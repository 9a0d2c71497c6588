#include "FuzzInput.h"
#include "files/UserFolders.h"
#include "support/FileBytes.h"

#include <QTemporaryDir>

// Whatever the shared table holds, this program finds its own entry, and the table is either left
// byte for byte as it was (always, when it could not be read) or rewritten in a form that reads
// back and rewrites unchanged.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A home of its own for each input, as for every target's file (FuzzInput.h).
    const QTemporaryDir home;
    const QString appData = home.filePath("appdata");
    const QString table = appData + "/Velto/paths.set";
    QDir().mkpath(appData + "/Velto");
    const QByteArray before(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (!WriteFileBytes(table, before))
        std::abort();
    const auto lookup = [&](int id) {
        return id == CSIDL_APPDATA ? appData : id == CSIDL_PERSONAL ? home.filePath("docs") : QString();
    };
    UserFolders folders("Tarvo", "/opt/tarvo/bin/tarvo", lookup);
    const bool clean = folders.CaricaPercorsi("Crossovers");
    // Read or not, this program has its own entry (names match trimmed and in any letter case).
    if (folders.ThisProgram().NomeProgramma.trimmed().compare(QLatin1String("Tarvo"), Qt::CaseInsensitive) != 0
        || !QDir::isAbsolutePath(folders.SettingsFolder()) || !QDir::isAbsolutePath(folders.DocumentsFolder())
        || clean == folders.TableDamaged())
        std::abort();
    if (!folders.SalvaPercorsi())
        std::abort();
    const QByteArray written = ReadFileBytes(table);
    if (!clean && written != before)
        std::abort(); // a table that could not be read is never written over
    if (clean && written != before) {
        // Rewritten: it reads back as this program wrote it, and writing it again changes nothing.
        UserFolders again("Tarvo", "/opt/tarvo/bin/tarvo", lookup);
        if (!again.CaricaPercorsi("Crossovers") || again.Table.NumeroProgrammi() != folders.Table.NumeroProgrammi()
            || !again.SalvaPercorsi() || ReadFileBytes(table) != written)
            std::abort();
    }
    return 0;
}
