#pragma once

struct ReportContext;

// The report's graph sections: each a bold title, a rule, and the results window's graph printing
// itself centred on the page with the print dialog's graph options. Nothing without a results
// window.

// The response graph the results window shows: the 50 dB one, or the fine one in its place.
void StampaRispostaAcustica(ReportContext& report);
void StampaImpedenza(ReportContext& report);
// The vertical polar diagram, computed first when a recomputation left it pending, under a print
// title that says where the microphone stood and at which frequency.
void StampaDiagrammaPolare(ReportContext& report);
