#pragma once
#include <QString>

class LanguageTexts;
class ReportPage;
struct Progetto;
struct ReportPictures;

// The page header: the icon, the word "project" and the project title large and bold, the date and
// the author beside it, and a rule below. The full header (first page) stops its rule 32 mm short
// for the QR code at the right and puts the product name, in the accent colour, and the version
// below the code. Either leaves the print position at x 0 on the rule's line.
void StampaIntestazione(ReportPage& page, bool full, const Progetto& project, const LanguageTexts& texts,
                        const ReportPictures& pictures, const QString& languageFile);
