#include "files/EnvironmentFile.h"

#include "base/ReplaceFile.h"
#include "base/WrittenForm.h"
#include "engine/AppState.h"

#include <QFile>
#include <QFileInfo>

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
    : m_state(state), m_path(std::move(path)), m_onFileError(std::move(onFileError))
{
}

bool EnvironmentFile::CaricaEnvironment()
{
    m_state.RoutineCorrente = "CaricaEnvironment";
    m_state.FileCorrente = m_path;
    const QFileInfo info(m_path);
    if (info.exists() && info.isFile()) {
        QFile file(m_path);
        if (!file.open(QIODevice::ReadOnly)) {
            if (m_onFileError)
                m_onFileError(file.errorString(), m_path);
            return false;
        }
        WrittenFormReader reader = WrittenFormReader::FromBytes(file.readAll());
        for (int slot = 0; slot <= 50; ++slot) {
            const WrittenField field = reader.Next();
            if (reader.PastEnd() || reader.Malformed() || field.kind == WrittenField::Kind::Other)
                return false;
            m_state.Environment(slot) = field.ToVariant();
        }
    } else {
        m_state.Environment = EnvironmentDefaults();
    }
    m_state.Environment(EnvAggiornamentoAutomatico) = Variant::Boolean(false);
    m_state.Environment(EnvAggiornamento) = Variant::Boolean(true);
    m_writable = true;
    return true;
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
