/*
 * Moves two in-memory window records to and from a fixed 40-byte block at the start of a file. A
 * load decodes what the file holds, fits only the main record to the screen and keeps the encoded
 * result, which ChangedSinceLoad later compares with a fresh encoding. A save needs a load or
 * RecordsFilled first, and lays the block over the bytes already on disk.
 */
#include "files/WindowPlacementFile.h"

#include "base/ReadRegularFile.h"
#include "base/ReplaceFile.h"
#include "base/RoundEven.h"
#include "base/SettingsFileSave.h"
#include "engine/AppState.h"
#include "files/MainWindowOnNarrowScreen.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <cmath>
#include <optional>

namespace {

int32_t Twips(double value) { return RoundEven(value); }

// The caller provides 20 writable bytes. Height comes before Width, and ReadRecord relies on the
// same offsets.
void WriteRecord(char* out, const PosizioneFinestra& p)
{
    qToLittleEndian<int32_t>(p.Left, out);
    qToLittleEndian<int32_t>(p.Top, out + 4);
    qToLittleEndian<int32_t>(p.Height, out + 8);
    qToLittleEndian<int32_t>(p.Width, out + 12);
    qToLittleEndian<int16_t>(p.WindowState, out + 16);
    qToLittleEndian<int16_t>(0, out + 18);
}

// Reads the fields that lie wholly inside the bytes; the others keep their values.
void ReadRecord(const QByteArray& bytes, qsizetype offset, PosizioneFinestra& p)
{
    const char* data = bytes.constData() + offset;
    const qsizetype available = bytes.size() - offset;
    auto field32 = [&](qsizetype at, int32_t& field) {
        // With a 30-byte file the second record has 10 bytes available: Left and Top are read,
        // while Height would need 12 and keeps its value.
        if (available >= at + 4)
            field = qFromLittleEndian<int32_t>(data + at);
    };
    field32(0, p.Left);
    field32(4, p.Top);
    field32(8, p.Height);
    field32(12, p.Width);
    if (available >= 18)
        p.WindowState = qFromLittleEndian<int16_t>(data + 16);
}

} // namespace

bool InsetOnNarrowScreen(PosizioneFinestra& p, const ScreenTwips& s)
{
    const std::optional<QRectF> narrow = MainWindowOnNarrowScreen(s.Width, QRectF(0, 0, s.Width, s.Height),
                                                                  {s.TwipsPerPixelX, s.TwipsPerPixelY});
    if (!narrow)
        return false;
    p.Left = Twips(narrow->left());
    p.Top = Twips(narrow->top());
    p.Width = Twips(narrow->width());
    p.Height = Twips(narrow->height());
    return true;
}

void FitPlacementToScreen(PosizioneFinestra& p, const ScreenTwips& s)
{
    // Returning here keeps the inset from being centred or resized by the steps below.
    if (InsetOnNarrowScreen(p, s)) {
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
    // Centring comes last because it uses the final size. On a 28800 x 16200 twip screen at 15
    // twips per pixel, a missing size becomes 15360 x 11520, so Left is 6720 and Top 2340. One
    // coordinate at zero or below recentres both.
    if (!(p.Left > 0 && p.Top > 0)) {
        p.Left = Twips((s.Width - p.Width) / 2);
        p.Top = Twips((s.Height - p.Height) / 2);
    }
}

QByteArray PlacementBytes(const PosizioneFinestra& mainWindow, const PosizioneFinestra& driver)
{
    QByteArray bytes(WindowPlacementFile::RecordBytes, '\0');
    WriteRecord(bytes.data(), mainWindow);
    WriteRecord(bytes.data() + 20, driver);
    return bytes;
}

WindowPlacementFile::WindowPlacementFile(QString path, AppState* state, FileErrorHandler onFileError,
                                         FileErrorHandler onNotSaved)
    : m_path(std::move(path)),
      m_state(state),
      m_onFileError(std::move(onFileError)),
      m_onNotSaved(std::move(onNotSaved))
{}

bool WindowPlacementFile::ChangedSinceLoad() const
{
    // An empty snapshot, as before the first load, counts as a change.
    return m_asLoaded.isEmpty()
        || PlacementBytes(PosizioneFinestraPrincipale, PosizioneFinestraAltoparlante) != m_asLoaded;
}

void WindowPlacementFile::NoteRoutine(const QString& routine)
{
    if (m_state) {
        m_state->RoutineCorrente = routine;
        m_state->FileCorrente = m_path;
    }
}

QString WindowPlacementFile::DamagedCopyPath() const { return DamagedSettingsCopyPath(m_path); }

bool WindowPlacementFile::CaricaINIFile(const ScreenTwips& screen)
{
    NoteRoutine("CaricaINIFile");
    m_damaged = false;
    // Opening a named pipe would wait for a writer forever: only a regular file of a settings
    // file's size is read, and a failed read takes nothing.
    if (QFileInfo::exists(m_path)) {
        QFile file;
        const std::optional<QByteArray> bytes = OpenRegularFile(m_path, kMaxSettingsFileSize, file)
            ? std::optional<QByteArray>(file.read(RecordBytes))
            : std::nullopt;
        // The error is checked after the read, so a file that opens but fails while being read
        // leaves both records untouched.
        m_damaged = !bytes || file.error() != QFile::NoError;
        if (!m_damaged) {
            ReadRecord(*bytes, 0, PosizioneFinestraPrincipale);
            ReadRecord(*bytes, 20, PosizioneFinestraAltoparlante);
        }
    }
    // Set even after a damaged load, since SalvaINIFile moves an unreadable file aside before
    // writing.
    m_writable = true;
    FitPlacementToScreen(PosizioneFinestraPrincipale, screen);
    // Taken after the fitting, so an adjustment to the screen alone does not count as a change.
    m_asLoaded = PlacementBytes(PosizioneFinestraPrincipale, PosizioneFinestraAltoparlante);
    return !m_damaged;
}

bool WindowPlacementFile::SalvaINIFile()
{
    NoteRoutine("SalvaINIFile");
    if (!m_writable)
        return false;
    const FileErrorHandler& notSaved = m_onNotSaved ? m_onNotSaved : m_onFileError;
    QByteArray bytes;
    if (QFileInfo::exists(m_path)) {
        // The bytes beyond the records are kept; what cannot be read whole (a file far larger
        // than any placement file is none) is kept aside instead.
        QString cause;
        // After a successful move aside, bytes stays empty and the new file holds the records
        // alone.
        if (const std::optional<QByteArray> kept = ReadRegularFile(m_path, kMaxSettingsFileSize, &cause)) {
            bytes = *kept;
        } else if (!MoveAsideAsDamaged(m_path, &cause)) {
            if (notSaved)
                notSaved(cause, m_path);
            return false;
        }
    }
    const QByteArray records = PlacementBytes(PosizioneFinestraPrincipale, PosizioneFinestraAltoparlante);
    if (bytes.size() < RecordBytes)
        bytes.resize(RecordBytes);
    // Equal lengths leave the tail in place: a 50-byte file keeps its last 10 bytes, and a 12-byte
    // one has been grown to 40 first.
    bytes.replace(0, RecordBytes, records);
    return ReplaceFileContents(m_path, bytes, notSaved);
}
