#pragma once

struct ReportContext;

// The compensation section: the Zobel and notch networks computed afresh for each driver, side by
// side in three columns, and the schematic of the networks below them.
void StampaCompensazione(ReportContext& report);
