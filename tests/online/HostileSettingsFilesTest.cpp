#include "engine/AppState.h"
#include "files/EnvironmentFile.h"
#include "files/UserFolders.h"
#include "files/WindowPlacementFile.h"
#include "graphs/common/SettingsLineReader.h"
#include "online/UploadSettings.h"
#include "shell/language/clsLanguageSupport.h"
#include "support/HostileFiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Every reader of a settings file, given a named pipe or a huge file in its place, returns at once
// and takes nothing from it.
TEST(SettingsReaders, RefuseANamedPipeAndAHugeFile)
{
    struct Reader
    {
        const char* name;
        const char* file; // under the temporary folder
        std::function<bool(const QString& folder)> refuses;
    };
    const Reader readers[] = {
        {"settings", "Tarvo.env",
         [](const QString& folder) {
             AppState state;
             EnvironmentFile env(state, folder + "/Tarvo.env");
             env.CaricaEnvironment();
             return state.Environment(EnvDistanzaAscolto) == EnvironmentDefaults()(EnvDistanzaAscolto);
         }},
        {"window placement", "Tarvo.ini",
         [](const QString& folder) {
             WindowPlacementFile placement(folder + "/Tarvo.ini");
             placement.PosizioneFinestraAltoparlante.Left = 7;
             return !placement.CaricaINIFile({1920 * 15, 1080 * 15}) && placement.Damaged()
                 && placement.PosizioneFinestraAltoparlante.Left == 7;
         }},
        {"table of installed programs", "appdata/Velto/paths.set",
         [](const QString& folder) {
             UserFolders folders("Tarvo", "/opt/tarvo",
                                 [&](int id) { return id == CSIDL_APPDATA ? folder + "/appdata" : folder + "/docs"; });
             return !folders.CaricaPercorsi("Crossovers") && folders.TableDamaged()
                 && folders.ThisProgram().CartellaImpostazioni == folder + "/appdata/Velto/Tarvo";
         }},
        {"language file", "english.lng",
         [](const QString& folder) {
             clsLanguageSupport language(folder, [] { return QString("English"); });
             language.Initialize();
             language.SetLanguage("english.lng");
             return language.LanguageString(0).isEmpty();
         }},
        {"graph settings", "grafon0.prs",
         [](const QString& folder) {
             bool inPlace = false;
             return !SettingsLineReader::FromPropertiesFile(folder + "/grafon0", &inPlace) && inPlace;
         }},
        {"report upload settings", "report-upload.ini",
         [](const QString& folder) { return !ReadUploadSettings(folder + "/report-upload.ini").Complete(); }},
    };
    for (const Reader& reader : readers) {
        for (const HostileFile kind : {HostileFile::NamedPipe, HostileFile::Huge}) {
            SCOPED_TRACE(std::string(reader.name) + ", " + HostileFileName(kind));
            QTemporaryDir folder;
            ASSERT_TRUE(MakeHostileFile(folder.filePath(reader.file), kind));
            EXPECT_TRUE(reader.refuses(folder.path()));
        }
    }
}

} // namespace
