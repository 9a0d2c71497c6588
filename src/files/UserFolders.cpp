#include "files/UserFolders.h"

#include "base/FilePieces.h"
#include "base/ReadRegularFile.h"
#include "base/ReplaceFile.h"
#include "base/SettingsFileLines.h"
#include "base/TextLimits.h"
#include "base/Windows1252.h"
#include "base/WrittenForm.h"
#include "engine/AppState.h"
#include "files/ProjectItems.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace {

QString NameKey(const QString& name) { return name.trimmed().toLower(); }

const ProgramEntry& EmptyEntry()
{
    static const ProgramEntry empty;
    return empty;
}

} // namespace

int16_t TabellaPercorsi::IndiceProgramma(const QString& name) const
{
    const QString key = NameKey(name);
    for (size_t i = 0; i < Entries.size(); ++i) {
        if (NameKey(Entries[i].NomeProgramma) == key)
            return static_cast<int16_t>(i + 1);
    }
    return 0;
}

const ProgramEntry& TabellaPercorsi::Entry(int index) const
{
    if (index < 1 || index > static_cast<int>(Entries.size()))
        return EmptyEntry();
    return Entries[static_cast<size_t>(index - 1)];
}

UserFolders::UserFolders(QString productName, QString executablePath, SpecialFolderLookup lookup, AppState* state,
                         FileErrorHandler onFileError)
    : m_productName(std::move(productName)),
      m_executablePath(std::move(executablePath)),
      m_lookup(std::move(lookup)),
      m_state(state),
      m_onFileError(std::move(onFileError))
{}

void UserFolders::NoteRoutine(const QString& routine, const QString& file)
{
    if (m_state) {
        m_state->RoutineCorrente = routine;
        m_state->FileCorrente = file;
    }
}

bool UserFolders::CreateFolder(const QString& path)
{
    NoteRoutine("CaricaPercorsi", path);
    return QFileInfo(path).isDir() || QDir().mkpath(path);
}

bool UserFolders::CaricaPercorsi(const QString& documentsWord)
{
    m_tableWritable = false;
    m_tableDamaged = false;
    m_tableError.clear();
    const QString makerFolder = WithoutTrailingSeparator(m_lookup(CSIDL_APPDATA)) + "/Velto";
    if (!CreateFolder(makerFolder))
        return false;
    m_pathsFile = makerFolder + "/paths.set";
    const QString productFolder = makerFolder + "/" + m_productName;
    if (!CreateFolder(productFolder))
        return false;
    m_ownSettingsFolder = productFolder;
    m_fileINI = makerFolder + "/" + m_productName + ".ini";
    m_fileEnvironment = productFolder + "/" + m_productName + ".env";
    const QString makerDocuments = WithoutTrailingSeparator(m_lookup(CSIDL_PERSONAL)) + "/Velto";
    if (!CreateFolder(makerDocuments))
        return false;
    const QString productDocuments = makerDocuments + "/" + documentsWord;
    m_ownDocumentsFolder = productDocuments;
    if (!CreateFolder(productDocuments) || !CreateFolder(makerDocuments + "/Docs"))
        return false;
    const QString productManuals = makerDocuments + "/Docs/" + m_productName;
    if (!CreateFolder(productManuals))
        return false;

    // The program's own files here (the table, the placement and settings files, the last project,
    // the graphs' presets) are saved through temporaries; those a kill left go at the next start.
    RemoveAbandonedSaves(makerFolder);
    RemoveAbandonedSaves(productFolder);

    NoteRoutine("CaricaPercorsi", m_pathsFile);
    Table.Entries.clear();
    m_tableDamaged = !ReadTable();
    if (Table.IndiceProgramma(m_productName) != 0)
        return !m_tableDamaged;
    // Also when the table could not be read: without this program's own entry its last project
    // and its dialogs would land in whatever folder the program was started from.
    const ProgramEntry ours{m_productName, m_executablePath, productFolder, productDocuments, productManuals};
    // A folder written with "?" in place of a character would send every later start, of this
    // program and of the others, to a folder that does not exist.
    for (const QString& column : {ours.NomeProgramma, ours.EseguibileProgramma, ours.CartellaImpostazioni,
                                  ours.CartellaDocumenti, ours.CartellaDocs})
        m_tableWritable = m_tableWritable && FitsWindows1252(column);
    Table.Entries.push_back(ours);
    return !m_tableDamaged;
}

QString UserFolders::SettingsFolder() const
{
    const QString& stored = ThisProgram().CartellaImpostazioni;
    return QDir::isAbsolutePath(stored) ? stored : m_ownSettingsFolder;
}

QString UserFolders::DocumentsFolder() const
{
    const QString& stored = ThisProgram().CartellaDocumenti;
    return QDir::isAbsolutePath(stored) ? stored : m_ownDocumentsFolder;
}

bool UserFolders::ReadTable()
{
    m_tableError.clear();
    if (!QFileInfo::exists(m_pathsFile)) {
        m_tableWritable = true;
        return true;
    }
    // Far larger than any table, a folder, a pipe or unreadable: not one this program can read,
    // and never written over.
    QFile file;
    if (!OpenRegularFile(m_pathsFile, kMaxProjectSize, file, &m_tableError))
        return false;
    FilePieces pieces(file, kMaxProjectSize);
    // Each line is read on its own: a damaged one can never move a text onto the next column. The
    // file is read no further than its reading gets: a damaged item ends it.
    const SettingsFileLines lines = SettingsFileLines::FromPieces(
        [&pieces](QByteArray& more) { return pieces.More(more); });
    const auto readFailed = [&] {
        if (pieces.ReadFailed())
            m_tableError = file.errorString();
        return pieces.ReadFailed();
    };
    if (!lines.HasLine(0)) { // an empty file holds nobody's entry
        if (readFailed())
            return false;
        m_tableWritable = true;
        return true;
    }
    const std::optional<WrittenField> version = lines.Item(0, kCode);
    if (!version || version->text != QLatin1String(TableVersion))
        return !readFailed(); // another layout: read as empty, and never written over
    // The count line: the count, then two numbers nobody reads.
    WrittenFormReader countLine = lines.Items(1);
    const WrittenField count = countLine.Next(kNumberOnly);
    countLine.Next(kNumberOnly);
    countLine.Next(kNumberOnly);
    if (countLine.OverLong() || countLine.Malformed() || count.kind != WrittenField::Kind::Number || count.number < 0
        || count.number > 32767 || !lines.Whole(1))
        return false;
    if (count.number != std::floor(count.number))
        return true; // a count this program does not know: read as empty, and never written over
    const int number = static_cast<int>(count.number);
    int line = 2;
    for (int i = 0; i < number; ++i) {
        ProgramEntry entry;
        // The program's name, then its four paths.
        for (QString* column : {&entry.NomeProgramma, &entry.EseguibileProgramma, &entry.CartellaImpostazioni,
                                &entry.CartellaDocumenti, &entry.CartellaDocs}) {
            const qsizetype longest = column == &entry.NomeProgramma ? kLongestLineText : kLongestPath;
            const std::optional<WrittenField> text = lines.Item(line++, ValueOrTextUpTo(longest));
            if (!text || text->kind != WrittenField::Kind::Text)
                return false;
            *column = text->text;
        }
        Table.Entries.push_back(entry);
    }
    // Only empty lines may follow the last entry: anything there is a line moved down or added,
    // and every column from the moved line on would have been read from its neighbour's line.
    for (int rest = line; lines.HasLine(rest); ++rest)
        if (lines.HoldsSomething(rest))
            return false;
    if (readFailed())
        return false;
    m_tableWritable = true;
    return true;
}

bool UserFolders::SalvaPercorsi()
{
    NoteRoutine("SalvaPercorsi", m_pathsFile);
    if (!m_tableWritable)
        return true;
    WrittenFormWriter writer;
    writer.Line(WrittenText(TableVersion));
    writer.Item(WrittenInteger(Table.NumeroProgrammi()));
    writer.Item(WrittenInteger(0));
    writer.Item(WrittenInteger(0));
    writer.EndLine();
    for (const ProgramEntry& entry : Table.Entries) {
        for (const QString& column : {entry.NomeProgramma, entry.EseguibileProgramma, entry.CartellaImpostazioni,
                                      entry.CartellaDocumenti, entry.CartellaDocs})
            writer.Line(WrittenText(column));
    }
    return ReplaceFileContents(m_pathsFile, writer.ToBytes(), m_onFileError);
}
