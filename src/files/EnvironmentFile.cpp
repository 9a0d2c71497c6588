#include "files/EnvironmentFile.h"

#include "base/ReadRegularFile.h"
#include "base/ReplaceFile.h"
#include "base/SettingsFileLines.h"
#include "base/SettingsFileSave.h"
#include "base/TextLimits.h"
#include "base/TypedValueLimits.h"
#include "base/WrittenForm.h"
#include "engine/AppState.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>

VariantArray EnvironmentDefaults()
{
    VariantArray env;
    env(EnvCaricaFile) = Variant::Boolean(false);
    env(EnvCaricaUltimo) = Variant::Boolean(true);
    env(EnvWizardAvvio) = Variant::Boolean(false);
    env(EnvSaveConfirm) = Variant::Boolean(false);
    env(EnvCloud) = Variant::Boolean(false);
    env(EnvAggiornamento) = Variant::Boolean(true);
    env(EnvAutore) = Variant::Text(QString());
    env(EnvLingua) = Variant::Text(QString());
    env(23) = Variant::Boolean(false);
    env(EnvLayout) = Variant::Integer32(3);
    env(EnvAggiornamentoAutomatico) = Variant::Boolean(false);
    env(EnvMostraSuggerimenti) = Variant::Boolean(true);
    env(32) = Variant::Integer16(0);
    env(EnvDistanzaAscolto) = Variant::Integer16(100);
    env(EnvVolumeAmbiente) = Variant::Integer16(50);
    env(EnvAssorbimentoAmbiente) = Variant::Double(0.7);
    env(EnvAssorbimentoPavimento) = Variant::Double(0.3);
    env(EnvAngoloFuoriAsse) = Variant::Integer16(30);
    return env;
}

EnvironmentFile::EnvironmentFile(AppState& state, QString path, FileErrorHandler onFileError)
    : m_state(state),
      m_path(std::move(path)),
      m_onFileError(std::move(onFileError))
{}

namespace {

// What a slot's line may hold, by what the program does with the slot.
enum class SlotForm { StartAction, Switch, Number, Text, Any };

SlotForm FormOfSlot(int slot)
{
    switch (slot) {
    case EnvCaricaFile:
    case EnvCaricaUltimo:
    case EnvWizardAvvio:
        return SlotForm::StartAction;
    case EnvCloud:
    case EnvAggiornamento:
    case EnvAggiornamentoAutomatico:
    case EnvSaveConfirm:
    case EnvMostraSuggerimenti:
        return SlotForm::Switch;
    case EnvLayout:
    case EnvDistanzaAscolto:
    case 32:
    case EnvVolumeAmbiente:
    case EnvAssorbimentoAmbiente:
    case EnvAssorbimentoPavimento:
    case EnvAngoloFuoriAsse:
        return SlotForm::Number;
    case EnvAutore:
    case EnvLingua:
        return SlotForm::Text;
    default:
        return SlotForm::Any;
    }
}

// How long an item the slot can take: a switch's or a number's slot takes no text; every other
// slot a text of a line (the author goes into new projects, whose author is one).
SlotItems ItemsOfSlot(int slot)
{
    const SlotForm form = FormOfSlot(slot);
    return form == SlotForm::Switch || form == SlotForm::Number ? kNumberOnly : ValueOrTextUpTo(kLongestLineText);
}

// The item fits its slot: an empty line (the slot unset) fits every slot; a switch takes
// #TRUE#/#FALSE# or a finite number, a number slot a finite number, a text slot a quoted text, and
// a slot the program does not read any item of a known form, which it keeps as it is. A start
// action's switch also keeps a text or a date: one that cannot be read as on or off counts as on,
// and its action runs.
bool FitsSlot(const WrittenField& field, int slot)
{
    using Kind = WrittenField::Kind;
    if (field.kind == Kind::Empty)
        return true;
    const bool finiteNumber = field.kind == Kind::Number && std::isfinite(field.number);
    switch (FormOfSlot(slot)) {
    case SlotForm::StartAction:
        return field.kind == Kind::Boolean || finiteNumber || field.kind == Kind::Text || field.kind == Kind::Date;
    case SlotForm::Switch:
        return field.kind == Kind::Boolean || finiteNumber;
    case SlotForm::Number:
        return finiteNumber;
    case SlotForm::Text:
        return field.kind == Kind::Text;
    case SlotForm::Any:
        break;
    }
    return field.kind != Kind::Other;
}

// Reads the slots line by line into `environment`, each line on its own: a line holding one item
// that fits its slot gives the slot that value; any other line leaves its slot as it was, and
// costs no other slot. False when a line did not give its value, the file holds nothing, or
// something follows the last slot's line (empty lines may). A file cut short of its 51 lines at
// a line end keeps what it holds: an editor may have trimmed the empty tail.
bool ReadSettingsLines(const QByteArray& bytes, VariantArray& environment)
{
    const SettingsFileLines lines = SettingsFileLines::FromBytes(bytes);
    if (lines.Count() == 0)
        return false;
    bool clean = true;
    for (int slot = 0; slot <= 50 && slot < lines.Count(); ++slot) {
        const std::optional<WrittenField> field = lines.Item(slot, ItemsOfSlot(slot));
        const bool fits = field && FitsSlot(*field, slot);
        if (fits)
            environment(slot) = field->ToVariant();
        clean = clean && fits;
    }
    for (int line = 51; line < lines.Count(); ++line)
        clean = clean && !lines.HoldsSomething(line);
    return clean;
}

// A slot the program reads whose value lies outside what it can mean (a layout mode that is none
// of the modes, a distance or room value that is no finite single, a switch or text that is no
// finite number) takes its default. The slots it does not read keep whatever they hold. False when
// a slot took its default.
bool DefaultWhereOutOfRange(VariantArray& environment)
{
    const VariantArray defaults = EnvironmentDefaults();
    bool held = true;
    const auto toDefault = [&](int slot) {
        environment(slot) = defaults(slot);
        held = false;
    };
    // A text or date where the program reads a number would read as 0 and be written back as it
    // stands: the number's default instead.
    for (int slot : {int(EnvLayout), int(EnvDistanzaAscolto), 32, int(EnvAngoloFuoriAsse), int(EnvVolumeAmbiente),
                     int(EnvAssorbimentoAmbiente), int(EnvAssorbimentoPavimento)})
        if (environment(slot).kind() == Variant::Kind::Text || environment(slot).kind() == Variant::Kind::Date)
            toDefault(slot);
    const double layout = environment(EnvLayout).ToDouble();
    if (!(layout == 0
          || (layout >= int(ModoFinestreSeparate) && layout <= int(ModoSchermoPiccolo)
              && layout == std::floor(layout))))
        toDefault(EnvLayout);
    for (int slot : {int(EnvDistanzaAscolto), 32, int(EnvAngoloFuoriAsse)})
        if (!std::isfinite(static_cast<float>(environment(slot).ToDouble())))
            toDefault(slot);
    // An on/off or text setting the program reads that holds NAN, INF or -INF: no switch or name
    // the program could act on (a not-a-number counts as on, an author would read "-inf").
    for (int slot : {EnvCaricaFile, EnvCaricaUltimo, EnvWizardAvvio, EnvCloud, EnvAggiornamento,
                     EnvAggiornamentoAutomatico, EnvAutore, EnvLingua, EnvSaveConfirm, EnvMostraSuggerimenti})
        if (environment(slot).IsNumeric() && !std::isfinite(environment(slot).ToDouble()))
            toDefault(slot);
    // The room field puts these in place of a project's room values at or below 0: each must be
    // one it can compute with, within the project value's range, and the volume and the mean
    // absorption above 0 in single precision (the absorption area divides). Empty and 0, which a
    // new project first replaces by the defaults, stay for it to do so.
    struct RoomDefault
    {
        int slot;
        ValueRange range;
        bool positive;
    };
    const RoomDefault roomDefaults[] = {{EnvVolumeAmbiente, FileValueLimits::kRoomVolume, true},
                                        {EnvAssorbimentoAmbiente, FileValueLimits::kRoomAbsorption, true},
                                        {EnvAssorbimentoPavimento, FileValueLimits::kFloorAbsorption, false}};
    for (const RoomDefault& room : roomDefaults) {
        const Variant& value = environment(room.slot);
        const bool unset = value.ToDouble() == 0;
        if (!room.range.Holds(value.ToDouble()) || (room.positive && !unset && !(value.ToSingle() > 0)))
            toDefault(room.slot);
    }
    return held;
}

// Whatever the file held, the update check runs after every start and installs nothing unasked.
void Force(VariantArray& environment)
{
    environment(EnvAggiornamentoAutomatico) = Variant::Boolean(false);
    environment(EnvAggiornamento) = Variant::Boolean(true);
}

QByteArray SlotLines(const VariantArray& environment)
{
    WrittenFormWriter writer;
    for (const Variant& value : environment)
        writer.Line(WrittenValue(value));
    return writer.ToBytes();
}

// Reads a file's bytes over `environment`: its slots and whether every line held a value its slot
// can hold.
bool ReadOver(const QByteArray& bytes, VariantArray& environment)
{
    const bool readable = ReadSettingsLines(bytes, environment);
    const bool held = DefaultWhereOutOfRange(environment);
    Force(environment);
    return readable && held;
}

} // namespace

bool EnvironmentFile::CaricaEnvironment()
{
    m_state.RoutineCorrente = "CaricaEnvironment";
    m_state.FileCorrente = m_path;
    m_damaged = false;
    m_copyKept = false;
    m_unreadable = false;
    m_nothingTaken = false;
    m_state.Environment = EnvironmentDefaults();
    if (QFileInfo::exists(m_path)) {
        // Anything but a readable regular file of a settings file's size in its place (a folder, a
        // named pipe, a device) is damage too: the user is told, and its content is kept aside
        // before a new file takes its place (SaveSettingsFile).
        const std::optional<QByteArray> bytes = ReadRegularFile(m_path, kMaxSettingsFileSize);
        m_unreadable = !bytes;
        m_damaged = !bytes || !ReadOver(*bytes, m_state.Environment);
        if (m_damaged && bytes)
            m_copyKept = ReplaceFileContents(DamagedCopyPath(), *bytes, {});
    }
    Force(m_state.Environment);
    m_asLoaded = SlotLines(m_state.Environment);
    if (m_damaged) {
        VariantArray defaults = EnvironmentDefaults();
        Force(defaults);
        m_nothingTaken = m_unreadable || m_asLoaded == SlotLines(defaults);
    }
    m_writable = true;
    return !m_damaged;
}

void EnvironmentFile::ArrayFilled()
{
    DefaultWhereOutOfRange(m_state.Environment);
    // Taken from elsewhere, every setting is this run's own: none is left to a file of this name.
    m_asLoaded.clear();
    m_writable = true;
}

bool EnvironmentFile::ChangedSinceLoad() const
{
    return m_asLoaded.isEmpty() || SlotLines(m_state.Environment) != m_asLoaded;
}

bool EnvironmentFile::SalvaEnvironment()
{
    m_state.RoutineCorrente = "SalvaEnvironment";
    m_state.FileCorrente = m_path;
    if (!m_writable)
        return false;
    const VariantArray& ours = m_state.Environment;
    const SettingsReadOver readOver = [&ours](const QByteArray& fileBytes) {
        VariantArray onDisk = ours;
        const bool clean = ReadOver(fileBytes, onDisk);
        return SettingsReadBack{SlotLines(onDisk), clean};
    };
    return SaveSettingsFile(m_path, m_asLoaded, SlotLines(ours), readOver, m_onFileError);
}
