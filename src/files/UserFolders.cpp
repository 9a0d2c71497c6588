#include "files/UserFolders.h"

#include "engine/AppState.h"
#include "base/ReplaceFile.h"
#include "base/WrittenForm.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString Chiave(const QString& nome)
{
    return nome.trimmed().toLower();
}

const VoceProgramma& VoceVuota()
{
    static const VoceProgramma vuota;
    return vuota;
}

} // namespace

int16_t TabellaPercorsi::IndiceProgramma(const QString& nome) const
{
    const QString chiave = Chiave(nome);
    for (size_t i = 0; i < Voci.size(); ++i) {
        if (Chiave(Voci[i].NomeProgramma) == chiave)
            return static_cast<int16_t>(i + 1);
    }
    return 0;
}

const VoceProgramma& TabellaPercorsi::Voce(int indice) const
{
    if (indice < 1 || indice > static_cast<int>(Voci.size()))
        return VoceVuota();
    return Voci[static_cast<size_t>(indice - 1)];
}

UserFolders::UserFolders(QString productName, QString executablePath, SpecialFolderLookup lookup,
                         StatoApplicazione* state, FileErrorHandler onFileError)
    : productName_(std::move(productName)), executablePath_(std::move(executablePath)),
      lookup_(std::move(lookup)), state_(state), onFileError_(std::move(onFileError))
{
}

void UserFolders::Registra(const QString& routine, const QString& file)
{
    if (state_) {
        state_->RoutineCorrente = routine;
        state_->FileCorrente = file;
    }
}

bool UserFolders::CreaCartella(const QString& path)
{
    Registra("CaricaPercorsi", path);
    return QFileInfo(path).isDir() || QDir().mkpath(path);
}

bool UserFolders::CaricaPercorsi(const QString& documentsWord)
{
    tabellaScrivibile_ = false;
    const QString cartellaProduttore = WithoutTrailingSeparator(lookup_(CSIDL_APPDATA)) + "/Velto";
    if (!CreaCartella(cartellaProduttore))
        return false;
    filePercorsi_ = cartellaProduttore + "/paths.set";
    const QString cartellaProdotto = cartellaProduttore + "/" + productName_;
    if (!CreaCartella(cartellaProdotto))
        return false;
    fileINI_ = cartellaProduttore + "/" + productName_ + ".ini";
    fileEnvironment_ = cartellaProdotto + "/" + productName_ + ".env";
    const QString documentiProduttore = WithoutTrailingSeparator(lookup_(CSIDL_PERSONAL)) + "/Velto";
    if (!CreaCartella(documentiProduttore))
        return false;
    const QString documentiProdotto = documentiProduttore + "/" + documentsWord;
    if (!CreaCartella(documentiProdotto) || !CreaCartella(documentiProduttore + "/Docs"))
        return false;
    const QString manualiProdotto = documentiProduttore + "/Docs/" + productName_;
    if (!CreaCartella(manualiProdotto))
        return false;

    Registra("CaricaPercorsi", filePercorsi_);
    Tabella.Voci.clear();
    if (!LeggiTabella())
        return false;
    if (Tabella.IndiceProgramma(productName_) != 0)
        return true;
    Tabella.Voci.push_back({productName_, executablePath_, cartellaProdotto, documentiProdotto, manualiProdotto});
    return true;
}

bool UserFolders::LeggiTabella()
{
    const QFileInfo info(filePercorsi_);
    if (!info.exists()) {
        tabellaScrivibile_ = true;
        return true;
    }
    QFile file(filePercorsi_);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        if (onFileError_)
            onFileError_(file.errorString(), filePercorsi_);
        return false;
    }
    WrittenFormReader reader = WrittenFormReader::FromBytes(file.readAll());
    if (reader.AtEnd()) { // an empty file holds nobody's entry
        tabellaScrivibile_ = true;
        return true;
    }
    if (reader.Next().text != QLatin1String(VersioneTabella))
        return true; // another layout: read as empty, and never written over
    const WrittenField conteggio = reader.Next();
    reader.Next();
    reader.Next();
    if (conteggio.kind != WrittenField::Kind::Number || conteggio.number < 0 || conteggio.number > 32767)
        return false;
    const int numero = static_cast<int>(conteggio.number);
    for (int i = 0; i < numero; ++i) {
        VoceProgramma voce;
        for (QString* colonna : {&voce.NomeProgramma, &voce.EseguibileProgramma, &voce.CartellaImpostazioni,
                                 &voce.CartellaDocumenti, &voce.CartellaDocs})
            *colonna = reader.Next().text;
        if (reader.PastEnd() || reader.Malformed())
            return false;
        Tabella.Voci.push_back(voce);
    }
    tabellaScrivibile_ = true;
    return true;
}

bool UserFolders::SalvaPercorsi()
{
    Registra("SalvaPercorsi", filePercorsi_);
    if (!tabellaScrivibile_)
        return true;
    WrittenFormWriter writer;
    writer.Line(WrittenText(VersioneTabella));
    writer.Item(WrittenInteger(Tabella.NumeroProgrammi()));
    writer.Item(WrittenInteger(0));
    writer.Item(WrittenInteger(0));
    writer.EndLine();
    for (const VoceProgramma& voce : Tabella.Voci) {
        for (const QString& colonna : {voce.NomeProgramma, voce.EseguibileProgramma, voce.CartellaImpostazioni,
                                       voce.CartellaDocumenti, voce.CartellaDocs})
            writer.Line(WrittenText(colonna));
    }
    return ReplaceFileContents(filePercorsi_, writer.ToBytes(), onFileError_);
}
