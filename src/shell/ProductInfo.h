#pragma once
#include <QString>

// What the program says about itself: its version information and the installation's addresses.
namespace ProductInfo {

inline QString NomeProdotto() { return QStringLiteral("Tarvo"); }
inline QString NoteLegali() { return QStringLiteral("Copyright \u00A9 2026 Velto"); }

// The product web page in Italian and in English, and the address of the update check.
inline QString PaginaWebIta() { return QStringLiteral("https://www.velto.it/tarvo"); }
inline QString PaginaWebEng() { return QStringLiteral("https://www.velto.it/en/tarvo"); }
inline QString IndirizzoAggiornamento() { return QStringLiteral("https://www.velto.it/tarvo/update"); }

} // namespace ProductInfo
