#pragma once
#include <QString>

struct CellaFiltro;
struct ReportContext;

// The text of a ladder cell in the report: "" for a value of 0, else the value with two decimals
// in the user's number format and the unit of its kind (" mH", " µF", " ohm"; none for open and
// short).
QString FormattaComponente(const CellaFiltro& cell);

// The filters section: the crossover design values, the headings and components of the three ways
// side by side, and the schematic of each active way as its filter window draws it, ending after
// position 5 with a plain wire to the driver. The windows look as before afterwards.
void StampaFiltri(ReportContext& report);
