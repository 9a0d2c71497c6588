/*
 * Checks a web folder for a newer version of the program and, if the user agrees, fetches,
 * verifies and starts its installer. Update runs the steps in order: it downloads the version
 * file, parses it with ReadVersionFile, compares it with the running version, asks, and passes the
 * installer's name to FetchVerifiedInstaller, which returns a path only when the Ed25519 signature
 * matched. A step that fails ends the update by an early return. The downloads share one private
 * temporary folder, which is deleted on return unless the installer was started.
 */
#include "online/AutoUpdate.h"

#include "base/LanguageTexts.h"
#include "base/RoundEven.h"
#include "base/WrittenForm.h"
#include "engine/AppState.h"
#include "engine/EnvironmentIndex.h"
#include "files/MessageBoxService.h"
#include "files/ReadAtMost.h"
#include "online/DownloadFile.h"
#include "online/PrivateTemporaryFolder.h"
#include "platform/Ed25519Signature.h"
#include "platform/ProgramLauncher.h"
#include "platform/TransferProgress.h"
#include "shell/StartupCollaborators.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QUrl>

#include <limits>

namespace {

constexpr const char* kVersionFile = "lastversion.txt";
constexpr int kVerificationFailedText = 316;

std::optional<int> Integer16(const WrittenField& field)
{
    if (field.kind != WrittenField::Kind::Number)
        return std::nullopt;
    const double rounded = RoundHalfEven(field.number);
    // Written so that not-a-number fails too.
    if (!(rounded >= std::numeric_limits<int16_t>::min() && rounded <= std::numeric_limits<int16_t>::max()))
        return std::nullopt;
    return static_cast<int>(rounded);
}

std::optional<QByteArray> ReadSmallFile(const QString& path, qint64 cap)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return ReadAtMost(file, cap);
}

// The installer is checked where it lies, mapped rather than read into memory. (An Ed25519
// signature covers the message in two passes, so it cannot be checked piece by piece as it comes.)
bool VerifyFileSignature(const QString& path, const QByteArray& signature, const QByteArray& publicKeyPem)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Zero bytes cannot be mapped, so an empty file is checked as an empty message and does not
    // reach map.
    if (file.size() == 0)
        return VerifyEd25519Signature(QByteArrayView(), signature, publicKeyPem);
    const uchar* mapped = file.map(0, file.size());
    if (!mapped)
        return false;
    // The view points into the mapping, which lasts only as long as file, so the check must finish
    // before this function returns.
    return VerifyEd25519Signature(QByteArrayView(mapped, file.size()), signature, publicKeyPem);
}

QString FileAddress(const QString& folderAddress, const QString& name)
{
    // Only the name is encoded, so "a b.exe" becomes "a%20b.exe"; the folder address is used as it
    // stands and should come without a closing slash.
    return folderAddress + QLatin1Char('/') + QString::fromLatin1(QUrl::toPercentEncoding(name));
}

} // namespace

std::optional<PublishedVersion> ReadVersionFile(const QByteArray& bytes)
{
    WrittenFormReader reader = WrittenFormReader::FromBytes(bytes);
    const auto major = Integer16(reader.Next());
    const auto minor = Integer16(reader.Next());
    const auto revision = Integer16(reader.Next());
    const WrittenField installer = reader.Next();
    // The reader's state is asked once, after the four reads, so a file that ends early or breaks
    // off in any field is refused as a whole.
    if (!major || !minor || !revision || reader.PastEnd() || reader.Malformed())
        return std::nullopt;
    return PublishedVersion{{*major, *minor, *revision}, installer.text};
}

bool BareFileName(const QString& name)
{
    // Both separators are refused on every system, so "a\b.exe" fails even where a backslash is an
    // ordinary character. A null character could cut the name short in a system call.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

AutoUpdate::AutoUpdate(Services services, ProgramVersion current, QByteArray publicKeyPem, OnlineSettings settings)
    : m_s(std::move(services)),
      m_current(current),
      m_publicKey(std::move(publicKeyPem)),
      m_settings(std::move(settings))
{}

void AutoUpdate::Update(const QString& address, const QString& question)
{
    m_s.state.RoutineCorrente = QStringLiteral("Update");
    m_s.state.FileCorrente.clear();
    if (!m_s.state.Environment(EnvAggiornamento).ToBoolean())
        return;
    const auto folder = PrivateTemporaryFolder(m_settings.temporaryBase);
    if (!folder)
        return;
    const QString versionPath = folder->filePath(QString::fromLatin1(kVersionFile));
    if (!DownloadFile(FileAddress(address, QString::fromLatin1(kVersionFile)), versionPath,
                      m_settings.SmallFile(OnlineSettings::VersionFileCap), m_settings.trust))
        return;
    m_s.state.FileCorrente = versionPath;
    const auto bytes = ReadSmallFile(versionPath, OnlineSettings::VersionFileCap);
    QFile::remove(versionPath);
    const auto published = bytes ? ReadVersionFile(*bytes) : std::nullopt;
    // Versions compare by major, then minor, then revision: 2.0.0 is newer than 1.9.9. An equal
    // version ends the check here.
    if (!published || published->Version <= m_current)
        return;

    // Reached only when there is a question to ask, so a start without an update does not wait for
    // the splash window.
    m_s.splash.WaitUntilClosed();
    if (m_s.messages.Show(question, MessageBoxService::Icon::Information, MessageBoxService::Buttons::YesNo)
        != MessageBoxService::Answer::Yes)
        return;
    // The name decides a local path: anything but a bare file name counts as no installer.
    if (!BareFileName(published->Installer))
        return;
    const QString installer = FetchVerifiedInstaller(address, published->Installer, folder->path());
    if (installer.isEmpty())
        return;
    // On Unix-like systems a freshly downloaded file has no execute permission, and the launch
    // below would fail without it.
    QFile::setPermissions(installer, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (!m_s.launcher.StartDetached(installer))
        return;
    // Earlier returns leave automatic removal on, so a declined or failed update takes its folder
    // along.
    folder->setAutoRemove(false); // the installer runs from there
    if (m_s.endProgram)
        m_s.endProgram();
}

QString AutoUpdate::FetchVerifiedInstaller(const QString& address, const QString& installer, const QString& folder)
{
    const QString path = QDir(folder).filePath(installer);
    const QString signaturePath = path + QStringLiteral(".sig");
    m_s.progress.Begin(installer);
    const bool fetched = DownloadFile(FileAddress(address, installer), path, m_settings.Installer(), m_settings.trust,
                                      &m_s.progress);
    // Comes before the test of fetched, so that Begin is matched by End after a failed download
    // too.
    m_s.progress.End();
    if (!fetched)
        return {};
    // A signature that could not be fetched or read stays empty and still goes through the check
    // below, so there is no way to a returned path around VerifyFileSignature.
    QByteArray signature;
    if (DownloadFile(FileAddress(address, installer + QStringLiteral(".sig")), signaturePath,
                     m_settings.SmallFile(OnlineSettings::SignatureCap), m_settings.trust))
        signature = ReadSmallFile(signaturePath, OnlineSettings::SignatureCap).value_or(QByteArray());
    const bool good = VerifyFileSignature(path, signature, m_publicKey);
    if (!good) {
        // Deleted before the message is shown, so the rejected installer does not lie on the disk
        // while the box waits for an answer.
        QFile::remove(path);
        m_s.messages.Show(m_s.texts.LanguageString(kVerificationFailedText), MessageBoxService::Icon::Exclamation,
                          MessageBoxService::Buttons::Ok);
        return {};
    }
    return path;
}
