#pragma once
#include <QByteArray>
#include <QString>

// What the program says about itself: its version information and the installation's addresses.
namespace ProductInfo {

inline QString ProductName() { return QStringLiteral("Tarvo"); }
inline QString LegalNotice() { return QStringLiteral("Copyright \u00A9 2026 Velto"); }
// Where users write to; the about window's link opens a mail to it.
inline QString ContactMail() { return QStringLiteral("info@example.org"); }

// The product web page in Italian and in English, and the address of the update check.
inline QString PaginaWebIta() { return QStringLiteral("https://www.example.org/tarvo"); }
inline QString PaginaWebEng() { return QStringLiteral("https://www.example.org/en/tarvo"); }
inline QString UpdateAddress() { return QStringLiteral("https://www.example.org/tarvo/update"); }
// The web folder of the news lists.
inline QString NewsAddress() { return QStringLiteral("https://www.example.org/news"); }

// The public half of the key that signs the installers of new versions; an installer is started
// only when "<installer>.sig" beside it is its Ed25519 signature by this key. The private half
// stays with whoever publishes the installers.
inline QByteArray UpdatePublicKey()
{
    return QByteArrayLiteral("-----BEGIN PUBLIC KEY-----\n"
                             "MCowBQYDK2VwAyEADFbITEbMsE0ivltUiwVcplRlds7C+jL3y8y7lwgnAig=\n"
                             "-----END PUBLIC KEY-----\n");
}

// The error-report upload's server, user name, password and trusted authorities, in a file beside
// the program that the installation provides; without it no report is sent.
inline QString UploadSettingsFile() { return QStringLiteral("report-upload.ini"); }

} // namespace ProductInfo
