#include "files/ConvertePreferenze.h"

#include "base/CheckedInteger.h"
#include "base/ReadRegularFile.h"
#include "base/RoundEven.h"
#include "base/SettingsFileLines.h"
#include "base/SettingsFileSave.h"
#include "base/TextLimits.h"
#include "base/WrittenForm.h"
#include "engine/AppState.h"
#include "files/EnvironmentFile.h"
#include "files/FileIO.h"
#include "files/ProjectItems.h"
#include "files/UserFolders.h"
#include "files/WindowPlacementFile.h"

#include <QDir>
#include <QFile>

#include <array>
#include <optional>
#include <utility>

namespace {

constexpr int kOldSlots = 51;

// Old slot -> settings slot.
constexpr std::array<std::pair<int, int>, 16> kSlotMoves{{
    {1, 1},
    {2, 2},
    {3, 3},
    {4, 4},
    {5, 5},
    {8, 8},
    {8, 32},
    {13, 13},
    {14, 14},
    {19, 19},
    {21, 21},
    {30, 30},
    {7, 31},
    {9, 33},
    {10, 34},
    {11, 35},
}};

// The value as a number, as the old program converted it: unset is 0; a text must read as a
// number; null cannot be converted.
std::optional<double> NumberOf(const Variant& value)
{
    switch (value.kind()) {
    case Variant::Kind::Null:
        return std::nullopt;
    case Variant::Kind::Text:
        return WrittenNumberValue(value.AsText(), true);
    default:
        return value.ToDouble();
    }
}

template <class Integer>
std::optional<Integer> IntegerOf(const Variant& value)
{
    const auto number = NumberOf(value);
    if (!number)
        return std::nullopt;
    try {
        return CheckedInteger<Integer>(RoundHalfEven(*number));
    } catch (const std::overflow_error&) {
        return std::nullopt;
    }
}

// The old settings file's 51 values, one a line, with their kinds; nothing when it cannot be read
// whole. Each line is read on its own, so that a damaged line can never move a value onto the
// next setting.
std::optional<std::array<Variant, kOldSlots>> ReadOldSettings(const QString& path)
{
    const auto bytes = ReadRegularFile(path, kMaxSettingsFileSize);
    if (!bytes)
        return std::nullopt;
    const SettingsFileLines lines = SettingsFileLines::FromBytes(*bytes);
    std::array<Variant, kOldSlots> values;
    for (int slot = 0; slot < kOldSlots; ++slot) {
        // No slot of the settings takes a longer text: a longer one would be written into a file
        // that no longer reads it (the author goes into new projects as theirs).
        const std::optional<WrittenField> field = lines.Item(slot, ValueOrTextUpTo(kLongestLineText));
        if (!field)
            return std::nullopt;
        values[static_cast<std::size_t>(slot)] = field->ToVariant();
    }
    return values;
}

// Fills the settings array and the main window's placement from the old values and writes both
// files. False, with nothing written, when a value cannot be converted.
bool ConvertSettings(const MigrationTargets& t, const std::array<Variant, kOldSlots>& old)
{
    const auto left = IntegerOf<int32_t>(old[15]);
    const auto top = IntegerOf<int32_t>(old[16]);
    const auto width = IntegerOf<int32_t>(old[17]);
    const auto height = IntegerOf<int32_t>(old[18]);
    const auto state = IntegerOf<int16_t>(old[26]);
    if (!left || !top || !width || !height || !state)
        return false;
    PosizioneFinestra& p = t.placement.PosizioneFinestraPrincipale;
    p.Left = *left;
    p.Top = *top;
    p.Width = *width;
    p.Height = *height;
    p.WindowState = *state;
    for (const auto& [from, to] : kSlotMoves)
        t.state.Environment(to) = old[from];
    t.state.Environment(23) = Variant::Integer16(0);
    t.state.Environment(0) = Variant::Text(QString());
    t.settings.ArrayFilled();
    t.placement.RecordsFilled();
    return t.settings.SalvaEnvironment() && t.placement.SalvaINIFile();
}

// Moves the old folder's files into this program's settings folder: every file that was copied is
// deleted, the others stay; the folder goes once it is empty.
void MoveOldFolder(const MigrationTargets& t, const QString& oldFolder)
{
    const QString preset = oldFolder + QStringLiteral("/grafon10.prs");
    if (FileExists(preset, false))
        QFile::remove(preset);
    const QString target = t.folders.SettingsFolder();
    QStringList copied;
    if (!target.isEmpty())
        CopyFolderFiles(oldFolder, target, &copied);
    for (const QString& file : copied)
        QFile::remove(file);
    QDir().rmdir(oldFolder);
}

} // namespace

bool ConvertePreferenze(const MigrationTargets& t)
{
    bool result = false;
    const QString appData = t.specialFolders(CSIDL_APPDATA);
    const QString oldFolder = appData + QStringLiteral("/Tarvo");
    const QString oldFile = oldFolder + QStringLiteral("/tarvo.ini");
    t.state.RoutineCorrente = QStringLiteral("ConvertePreferenze - ConverteINI");
    t.state.FileCorrente = oldFile;
    if (!appData.isEmpty() && QDir(oldFolder).exists()) {
        if (FileExists(oldFile, false)) {
            const auto old = ReadOldSettings(oldFile);
            if (!old || !ConvertSettings(t, *old))
                return false;
            // The converted values are in the new files: the old one may go.
            result = true;
            QFile::remove(oldFile);
        }
        MoveOldFolder(t, oldFolder);
    }

    const QString documents = t.specialFolders(CSIDL_PERSONAL);
    const QString oldDocuments = documents + QStringLiteral("/Velto/QMT");
    t.state.RoutineCorrente = QStringLiteral("ConvertePreferenze - Converte Documenti");
    t.state.FileCorrente = oldDocuments;
    const int index = t.folders.Table.IndiceProgramma(t.folders.ProductName());
    if (!documents.isEmpty() && index > 0 && FileExists(oldDocuments, true))
        t.folders.Table.Entries[index - 1].CartellaDocumenti = oldDocuments;
    return result;
}
