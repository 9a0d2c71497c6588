#pragma once

struct ReportContext;

// The report's sections on the project's data, printed on the first page below the full header.

// Each defined driver: its number, type and name, then its ten parameters.
void StampaAltoparlanti(ReportContext& report);
// The number of ways, the notes, the listening position, and the geometry of each way in columns.
void StampaSistema(ReportContext& report);
// Room volume, absorptions and the floor reflection.
void StampaAmbiente(ReportContext& report);
