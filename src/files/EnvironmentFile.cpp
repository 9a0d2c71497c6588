#include "files/EnvironmentFile.h"

#include "engine/AppState.h"
#include "base/ReplaceFile.h"
#include "base/WrittenForm.h"

#include <QFile>
#include <QFileInfo>

ValoriVarianti EnvironmentDefaults()
{
    ValoriVarianti env;
    env(EnvCaricaFile) = Variante::Boolean(false);
    env(EnvCaricaUltimo) = Variante::Boolean(true);
    env(EnvWizardAvvio) = Variante::Boolean(false);
    env(EnvSaveConfirm) = Variante::Boolean(false);
    env(EnvCloud) = Variante::Boolean(false);
    env(EnvAggiornamento) = Variante::Boolean(true);
    env(EnvAutore) = Variante::Text(QString());
    env(EnvLingua) = Variante::Text(QString());
    env(23) = Variante::Boolean(false);
    env(EnvLayout) = Variante::Integer32(3);
    env(EnvAggiornamentoAutomatico) = Variante::Boolean(false);
    env(EnvMostraSuggerimenti) = Variante::Boolean(true);
    env(32) = Variante::Integer16(0);
    env(EnvDistanzaAscolto) = Variante::Integer16(100);
    env(EnvVolumeAmbiente) = Variante::Integer16(50);
    env(EnvAssorbimentoAmbiente) = Variante::Double(0.7);
    env(EnvAssorbimentoPavimento) = Variante::Double(0.3);
    env(EnvAngoloFuoriAsse) = Variante::Integer16(30);
    return env;
}

EnvironmentFile::EnvironmentFile(StatoApplicazione& state, QString path, FileErrorHandler onFileError)
    : state_(state), path_(std::move(path)), onFileError_(std::move(onFileError))
{
}

bool EnvironmentFile::CaricaEnvironment()
{
    state_.RoutineCorrente = "CaricaEnvironment";
    state_.FileCorrente = path_;
    const QFileInfo info(path_);
    if (info.exists() && info.isFile()) {
        QFile file(path_);
        if (!file.open(QIODevice::ReadOnly)) {
            if (onFileError_)
                onFileError_(file.errorString(), path_);
            return false;
        }
        WrittenFormReader reader = WrittenFormReader::FromBytes(file.readAll());
        for (int slot = 0; slot <= 50; ++slot) {
            const WrittenField field = reader.Next();
            if (reader.PastEnd() || reader.Malformed() || field.kind == WrittenField::Kind::Other)
                return false;
            state_.Environment(slot) = field.ToVariante();
        }
    } else {
        state_.Environment = EnvironmentDefaults();
    }
    state_.Environment(EnvAggiornamentoAutomatico) = Variante::Boolean(false);
    state_.Environment(EnvAggiornamento) = Variante::Boolean(true);
    scrivibile_ = true;
    return true;
}

bool EnvironmentFile::SalvaEnvironment()
{
    state_.RoutineCorrente = "SalvaEnvironment";
    state_.FileCorrente = path_;
    if (!scrivibile_)
        return false;
    WrittenFormWriter writer;
    for (const Variante& value : state_.Environment)
        writer.Line(WrittenValue(value));
    return ReplaceFileContents(path_, writer.ToBytes(), onFileError_);
}
