#pragma once
#include "base/FileErrorHandler.h"
#include "files/SystemFolders.h"

#include <QString>

#include <cstdint>
#include <vector>

struct AppState;

// One program of the maker installed for the user.
struct ProgramEntry
{
    QString NomeProgramma;
    QString EseguibileProgramma;
    QString CartellaImpostazioni; // settings file, last-project file, graph preset files
    QString CartellaDocumenti;    // where its project dialogs start
    QString CartellaDocs;         // its manuals
    bool operator==(const ProgramEntry&) const = default;
};

// The maker's programs installed for the user, in the order of the shared file "paths.set".
struct TabellaPercorsi
{
    std::vector<ProgramEntry> Entries;

    int16_t NumeroProgrammi() const { return static_cast<int16_t>(Entries.size()); }
    // 1-based position of the first entry whose name, trimmed and lower-cased, equals the
    // argument treated the same way; 0 when there is none.
    int16_t IndiceProgramma(const QString& name) const;
    // The entry at a 1-based position; position 0 (or any position outside) gives empty texts.
    const ProgramEntry& Entry(int index) const;
};

// The per-user folders of the program and the shared table of the maker's installed programs.
// Every per-user file lives under a "Velto" folder in the user's application-data folder
// (settings) and documents folder (projects and manuals).
class UserFolders
{
public:
    static constexpr const char* TableVersion = "3.1.0";

    // productName names the program's own folders and files; executablePath is entered in the
    // table for the other programs; lookup gives the special folders (tests hand in a temporary
    // home); state, when given, receives the routine and the folder or file being worked on.
    UserFolders(QString productName, QString executablePath, SpecialFolderLookup lookup = GetSpecialFolder,
                AppState* state = nullptr, FileErrorHandler onFileError = {});

    // Builds and creates the folders, removes from the settings folders the temporaries that
    // saves killed before their rename left, reads the table and appends this program when it is
    // missing. False when a folder could not be created or the table could not be read; the
    // paths and entries set until then stay, and when only the table failed this program's entry
    // is appended all the same (in memory: the table is then never written) and TableDamaged()
    // tells the caller to let the user know.
    bool CaricaPercorsi(const QString& documentsWord);
    // The last load found "paths.set" damaged or unreadable; TableError() holds the system's
    // description when it could not be read at all.
    bool TableDamaged() const { return m_tableDamaged; }
    const QString& TableError() const { return m_tableError; }
    // Writes the table, through a temporary file renamed over "paths.set". The table belongs to
    // the other programs as well, so it is left alone when it could not be read whole or its
    // version line or its count was not one this program knows, or when this program's entry
    // holds a folder the file's code page cannot write; this program's entry then lives in memory
    // only. False when the file could not be written.
    bool SalvaPercorsi();

    const QString& FilePercorsi() const { return m_pathsFile; }
    const QString& FileINI() const { return m_fileINI; }
    const QString& FileEnvironment() const { return m_fileEnvironment; }
    const QString& ProductName() const { return m_productName; }

    TabellaPercorsi Table;
    // This program's entry (empty texts when it is not in the table).
    const ProgramEntry& ThisProgram() const { return Table.Entry(Table.IndiceProgramma(m_productName)); }
    // The folders this program uses: its entry's, or the ones CaricaPercorsi built when the entry
    // gives no full path (an entry damaged in the table would send the last project and the
    // dialogs to whatever folder is current). Empty before CaricaPercorsi.
    QString SettingsFolder() const;
    QString DocumentsFolder() const;

private:
    bool CreateFolder(const QString& path);
    bool ReadTable();
    void NoteRoutine(const QString& routine, const QString& file);

    QString m_productName;
    QString m_executablePath;
    SpecialFolderLookup m_lookup;
    AppState* m_state;
    FileErrorHandler m_onFileError;
    QString m_pathsFile;
    QString m_fileINI;
    QString m_fileEnvironment;
    bool m_tableWritable = false;
    bool m_tableDamaged = false;
    QString m_tableError;
    QString m_ownSettingsFolder;
    QString m_ownDocumentsFolder;
};
