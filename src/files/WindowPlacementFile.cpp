#include "files/WindowPlacementFile.h"

#include "engine/AppState.h"
#include "base/ReplaceFile.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <cmath>

namespace {

int32_t Twips(double value)
{
    return static_cast<int32_t>(std::nearbyint(value));
}

void ScriviRecord(char* out, const PosizioneFinestra& p)
{
    qToLittleEndian<int32_t>(p.Left, out);
    qToLittleEndian<int32_t>(p.Top, out + 4);
    qToLittleEndian<int32_t>(p.Height, out + 8);
    qToLittleEndian<int32_t>(p.Width, out + 12);
    qToLittleEndian<int16_t>(p.WindowState, out + 16);
    qToLittleEndian<int16_t>(0, out + 18);
}

// Reads the fields that lie wholly inside the bytes; the others keep their values.
void LeggiRecord(const QByteArray& bytes, qsizetype offset, PosizioneFinestra& p)
{
    const char* data = bytes.constData() + offset;
    const qsizetype available = bytes.size() - offset;
    auto campo32 = [&](qsizetype at, int32_t& field) {
        if (available >= at + 4)
            field = qFromLittleEndian<int32_t>(data + at);
    };
    campo32(0, p.Left);
    campo32(4, p.Top);
    campo32(8, p.Height);
    campo32(12, p.Width);
    if (available >= 18)
        p.WindowState = qFromLittleEndian<int16_t>(data + 16);
}

} // namespace

void AdattaPosizioneAlloSchermo(PosizioneFinestra& p, const ScreenTwips& s)
{
    if (s.TwipsPerPixelX * 1024 >= s.Width) {
        p.Left = Twips(s.TwipsPerPixelX * 3);
        p.Top = Twips(s.TwipsPerPixelX * 3);
        p.Width = Twips(s.Width - s.TwipsPerPixelX * 6);
        p.Height = Twips(s.Height - s.TwipsPerPixelY * 6);
        p.WindowState = 2;
        return;
    }
    if (p.Width < 1)
        p.Width = Twips(s.TwipsPerPixelX * 1024);
    if (p.Height < 1)
        p.Height = Twips(s.TwipsPerPixelY * 768);
    if (p.Width > s.Width)
        p.Width = Twips(s.Width);
    if (p.Height > s.Height)
        p.Height = Twips(s.Height);
    if (!(p.Left > 0 && p.Top > 0)) {
        p.Left = Twips((s.Width - p.Width) / 2);
        p.Top = Twips((s.Height - p.Height) / 2);
    }
}

QByteArray PlacementBytes(const PosizioneFinestra& principale, const PosizioneFinestra& altoparlante)
{
    QByteArray bytes(WindowPlacementFile::RecordBytes, '\0');
    ScriviRecord(bytes.data(), principale);
    ScriviRecord(bytes.data() + 20, altoparlante);
    return bytes;
}

WindowPlacementFile::WindowPlacementFile(QString path, StatoApplicazione* state, FileErrorHandler onFileError)
    : path_(std::move(path)), state_(state), onFileError_(std::move(onFileError))
{
}

void WindowPlacementFile::Registra(const QString& routine)
{
    if (state_) {
        state_->RoutineCorrente = routine;
        state_->FileCorrente = path_;
    }
}

bool WindowPlacementFile::CaricaINIFile(const ScreenTwips& screen)
{
    Registra("CaricaINIFile");
    bool letto = true;
    if (QFileInfo::exists(path_)) {
        QFile file(path_);
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = file.read(RecordBytes);
            LeggiRecord(bytes, 0, PosizioneFinestraPrincipale);
            LeggiRecord(bytes, 20, PosizioneFinestraAltoparlante);
            letto = file.error() == QFile::NoError;
        } else {
            letto = false;
            if (onFileError_)
                onFileError_(file.errorString(), path_);
        }
    }
    scrivibile_ = letto;
    AdattaPosizioneAlloSchermo(PosizioneFinestraPrincipale, screen);
    return letto;
}

bool WindowPlacementFile::SalvaINIFile()
{
    Registra("SalvaINIFile");
    if (!scrivibile_)
        return false;
    QByteArray bytes;
    QFile old(path_);
    if (old.exists()) {
        if (!old.open(QIODevice::ReadOnly)) {
            if (onFileError_)
                onFileError_(old.errorString(), path_);
            return false;
        }
        bytes = old.readAll();
    }
    const QByteArray records = PlacementBytes(PosizioneFinestraPrincipale, PosizioneFinestraAltoparlante);
    if (bytes.size() < RecordBytes)
        bytes.resize(RecordBytes);
    bytes.replace(0, RecordBytes, records);
    return ReplaceFileContents(path_, bytes, onFileError_);
}
