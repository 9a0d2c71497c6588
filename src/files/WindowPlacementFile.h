#pragma once
#include "base/FileErrorHandler.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

struct AppState;

// Where a window was, in twips.
struct PosizioneFinestra
{
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Height = 0;
    int32_t Width = 0;
    int16_t WindowState = 0; // 0 normal, 1 minimised, 2 maximised
    bool operator==(const PosizioneFinestra&) const = default;
};

// The screen's size in twips and its twips per pixel in each direction.
struct ScreenTwips
{
    double Width = 0;
    double Height = 0;
    double TwipsPerPixelX = 15;
    double TwipsPerPixelY = 15;
};

// On a screen at most 1024 pixels wide, places the record where MainWindowOnNarrowScreen puts the
// main window, in whole twips, and is true; on a wider screen leaves it alone.
bool InsetOnNarrowScreen(PosizioneFinestra& position, const ScreenTwips& screen);

// Fits a saved main-window placement to the screen: a screen at most 1024 pixels wide gets a
// maximised window with a 3-pixel inset; otherwise a missing size becomes 1024 x 768 pixels, a
// size larger than the screen is cut to it, and a window without a positive Left and Top is
// centred.
void FitPlacementToScreen(PosizioneFinestra& position, const ScreenTwips& screen);

// The two placements as their 40-byte record: little-endian, main window first, each 18 bytes of
// fields and 2 zero bytes.
QByteArray PlacementBytes(const PosizioneFinestra& mainWindow, const PosizioneFinestra& driver);

// The window-placement file of the main window and the driver editor.
class WindowPlacementFile
{
public:
    static constexpr int RecordBytes = 40;

    // A save that fails tells onNotSaved, when given, in place of onFileError.
    WindowPlacementFile(QString path, AppState* state = nullptr, FileErrorHandler onFileError = {},
                        FileErrorHandler onNotSaved = {});

    // Reads both records when the file exists (a shorter file leaves the fields beyond its end as
    // they were), then fits the main record to the screen. False when what is in the file's place
    // could not be read (a folder, a named pipe, a device, no permission, more bytes than any
    // settings file has): Damaged() tells the caller to let the user know, and nothing is taken.
    bool CaricaINIFile(const ScreenTwips& screen);
    // The last load could not read what is in the file's place.
    bool Damaged() const { return m_damaged; }
    QString DamagedCopyPath() const;
    // Writes both records over the first 40 bytes, keeping any bytes beyond them, through a
    // temporary file renamed over the old one. Skipped (false) until a load ran or the records were
    // filled another way. Whatever is in the file's place and cannot be read whole is first moved
    // aside to DamagedCopyPath(), and a file of the two records alone is written; where it cannot
    // be moved, nothing is written and onNotSaved is told.
    bool SalvaINIFile();
    // A record differs from what the last load left (or the records were filled from elsewhere):
    // a failed save loses a change.
    bool ChangedSinceLoad() const;
    // The records were filled from elsewhere (the previous version's settings): they may be written.
    void RecordsFilled()
    {
        m_asLoaded.clear();
        m_writable = true;
    }

    PosizioneFinestra PosizioneFinestraPrincipale;
    PosizioneFinestra PosizioneFinestraAltoparlante;
    const QString& Path() const { return m_path; }
    // The file's place, known once the per-user folders are resolved.
    void SetPath(const QString& path) { m_path = path; }

private:
    void NoteRoutine(const QString& routine);

    QString m_path;
    AppState* m_state;
    FileErrorHandler m_onFileError;
    FileErrorHandler m_onNotSaved;
    // The records as the last load left them; empty when they were filled from elsewhere.
    QByteArray m_asLoaded;
    bool m_writable = false;
    bool m_damaged = false;
};
