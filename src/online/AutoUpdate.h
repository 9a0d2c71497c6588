#pragma once
#include "online/settings/OnlineSettings.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class LanguageTexts;
class MessageBoxService;
class ProgramLauncher;
class SplashWindow;
class TransferProgress;
struct AppState;

// A version of the program: major, minor, revision.
struct ProgramVersion
{
    int Major = 0;
    int Minor = 0;
    int Revision = 0;
    auto operator<=>(const ProgramVersion&) const = default;
};

// What the version file on the update server says.
struct PublishedVersion
{
    ProgramVersion Version;
    QString Installer; // the installer's file name in the same web folder
};

// The version file: major, minor and revision (16-bit integers) and the installer's name, in the
// written form. Nothing when it cannot be read.
std::optional<PublishedVersion> ReadVersionFile(const QByteArray& bytes);

// An installer name that may become a local file name: a bare name, no folder, not "." or "..".
bool BareFileName(const QString& name);

// The update check of every start: asks the update server whether a newer version exists and,
// when the user agrees, downloads its installer, checks its signature, starts it and ends the
// program. Every file goes into a private temporary folder.
class AutoUpdate
{
public:
    struct Services
    {
        AppState& state;
        const LanguageTexts& texts;
        MessageBoxService& messages;
        const SplashWindow& splash;
        ProgramLauncher& launcher;
        TransferProgress& progress;
        std::function<void()> endProgram; // ends the program at once, with no shut-down
    };

    AutoUpdate(Services services, ProgramVersion current, QByteArray publicKeyPem, OnlineSettings settings = {});

    void Update(const QString& address, const QString& question);

private:
    // Downloads the installer and its signature into folder; the installer's path when both came
    // and the signature is good; empty after a silent end; the message tells of a bad signature.
    QString FetchVerifiedInstaller(const QString& address, const QString& installer, const QString& folder);

    Services m_s;
    ProgramVersion m_current;
    QByteArray m_publicKey;
    OnlineSettings m_settings;
};
