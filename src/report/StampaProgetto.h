#pragma once
#include "report/ReportSources.h"

class MessageBoxService;
class QImage;
class ReportSurface;

// The print dialog's choices: the eight sections and the graph options.
struct ReportChoices
{
    bool chkAltoparlante = true;
    bool chkSistema = true;
    bool chkAmbiente = true;
    bool chkFiltri = true;
    bool chkCompensazione = true;
    bool chkRisposteAcustiche = true;
    bool chkImpedenza = true;
    bool chkPolare = true;
    GraphPrintOptions options;

    bool AnySection() const;
};

// Prints the project report on the surface as one document: every chosen group on a page of its
// own under its header (the full header only when the first group is the project data), in the
// fixed order drivers, system, room, filters, compensation, response, impedance, polar diagram.
// Nothing chosen starts no document. A set-up that fails prints nothing; it and a printer failure
// later on get one error box saying that the report was not printed.
void StampaProgetto(const ReportSources& sources, const ReportChoices& choices, ReportSurface& surface,
                    QImage& picAnteprima, MessageBoxService& messages);
