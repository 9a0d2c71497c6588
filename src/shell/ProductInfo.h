#pragma once
#include <QString>

// What the program says about itself: its version information and the installation's addresses.
namespace ProductInfo {

inline QString ProductName() { return QStringLiteral("Tarvo"); }
inline QString LegalNotice() { return QStringLiteral("Copyright \u00A9 2026 Velto"); }

// The product web page in Italian and in English, and the address of the update check.
inline QString PaginaWebIta() { return QStringLiteral("https://www.example.org/tarvo"); }
inline QString PaginaWebEng() { return QStringLiteral("https://www.example.org/en/tarvo"); }
inline QString UpdateAddress() { return QStringLiteral("https://www.example.org/tarvo/update"); }

} // namespace ProductInfo
