#include "files/EnvironmentFile.h"

#include "base/ReadRegularFile.h"
#include "base/ReplaceFile.h"
#include "base/TypedValueLimits.h"
#include "base/WrittenForm.h"
#include "engine/AppState.h"
#include "files/ProjectItems.h"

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

// Reads the slots line by line into `environment`: a line holding exactly one item of a known
// form gives its slot that value; any other line leaves its slot as it was. False when a line
// was not readable, nothing was there, or items follow the last slot (empty lines may).
bool ReadSettingsLines(const QByteArray& bytes, VariantArray& environment)
{
    WrittenFormReader reader = WrittenFormReader::FromBytes(bytes);
    if (reader.AtEnd())
        return false;
    bool clean = true;
    for (int slot = 0; slot <= 50 && !reader.AtEnd(); ++slot) {
        const WrittenField field = reader.Next();
        bool readable = !reader.Malformed() && field.kind != WrittenField::Kind::Other;
        // More items on the line (a comma-decimal number, a comma typed into a text): the whole
        // line is unreadable, and the next line still holds the next slot.
        while (reader.EndedByComma()) {
            reader.Next();
            readable = false;
        }
        if (readable)
            environment(slot) = field.ToVariant();
        clean = clean && readable;
    }
    while (!reader.AtEnd())
        clean = reader.Next().kind == WrittenField::Kind::Empty && clean;
    return clean;
}

// A slot the program reads whose value lies outside what it can mean (a layout mode that is none
// of the modes, a distance or room value that is no finite single, a switch or text that is no
// finite number) takes its default, as if the line were empty. The slots it does not read keep
// whatever they hold.
void DefaultWhereOutOfRange(VariantArray& environment)
{
    const VariantArray defaults = EnvironmentDefaults();
    // A text or date where the program reads a number would read as 0 and be written back as it
    // stands: the number's default instead.
    for (int slot : {int(EnvLayout), int(EnvDistanzaAscolto), 32, int(EnvAngoloFuoriAsse), int(EnvVolumeAmbiente),
                     int(EnvAssorbimentoAmbiente), int(EnvAssorbimentoPavimento)})
        if (environment(slot).kind() == Variant::Kind::Text || environment(slot).kind() == Variant::Kind::Date)
            environment(slot) = defaults(slot);
    const double layout = environment(EnvLayout).ToDouble();
    if (!(layout == 0
          || (layout >= int(ModoFinestreSeparate) && layout <= int(ModoSchermoPiccolo)
              && layout == std::floor(layout))))
        environment(EnvLayout) = defaults(EnvLayout);
    for (int slot : {int(EnvDistanzaAscolto), 32, int(EnvAngoloFuoriAsse)})
        if (!std::isfinite(static_cast<float>(environment(slot).ToDouble())))
            environment(slot) = defaults(slot);
    // An on/off or text setting the program reads that holds NAN, INF or -INF: no switch or name
    // the program could act on (a not-a-number counts as on, an author would read "-inf").
    for (int slot : {EnvCaricaFile, EnvCaricaUltimo, EnvWizardAvvio, EnvCloud, EnvAggiornamento,
                     EnvAggiornamentoAutomatico, EnvAutore, EnvLingua, EnvSaveConfirm, EnvMostraSuggerimenti})
        if (environment(slot).IsNumeric() && !std::isfinite(environment(slot).ToDouble()))
            environment(slot) = defaults(slot);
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
            environment(room.slot) = defaults(room.slot);
    }
}

} // namespace

bool EnvironmentFile::CaricaEnvironment()
{
    m_state.RoutineCorrente = "CaricaEnvironment";
    m_state.FileCorrente = m_path;
    m_damaged = false;
    m_copyKept = false;
    m_state.Environment = EnvironmentDefaults();
    const QFileInfo info(m_path);
    if (info.exists() && info.isFile()) {
        const std::optional<QByteArray> bytes = ReadRegularFile(m_path, kMaxProjectSize);
        m_damaged = !bytes || !ReadSettingsLines(*bytes, m_state.Environment);
        if (m_damaged)
            m_copyKept = KeepDamagedCopy();
        DefaultWhereOutOfRange(m_state.Environment);
    }
    m_state.Environment(EnvAggiornamentoAutomatico) = Variant::Boolean(false);
    m_state.Environment(EnvAggiornamento) = Variant::Boolean(true);
    // A damaged file is only ever replaced once a copy of it is safe.
    m_writable = !m_damaged || m_copyKept;
    return !m_damaged;
}

void EnvironmentFile::ArrayFilled()
{
    DefaultWhereOutOfRange(m_state.Environment);
    m_writable = true;
}

bool EnvironmentFile::KeepDamagedCopy() const
{
    // Copied under a passing name first, so an older copy is only replaced by a whole new one.
    const QString passing = DamagedCopyPath() + QStringLiteral(".new");
    QFile::remove(passing);
    if (!QFile::copy(m_path, passing))
        return false;
    QFile::remove(DamagedCopyPath());
    if (QFile::rename(passing, DamagedCopyPath()))
        return true;
    QFile::remove(passing);
    return false;
}

bool EnvironmentFile::SalvaEnvironment()
{
    m_state.RoutineCorrente = "SalvaEnvironment";
    m_state.FileCorrente = m_path;
    if (!m_writable)
        return false;
    WrittenFormWriter writer;
    for (const Variant& value : m_state.Environment)
        writer.Line(WrittenValue(value));
    return ReplaceFileContents(m_path, writer.ToBytes(), m_onFileError);
}
