#pragma once
#include <QString>

// The listening-position boxes of the results window that the engine reads.
class VistaCampiAscoltoGrafici
{
public:
    virtual ~VistaCampiAscoltoGrafici() = default;
    // txtDistanza_mic(0): listening distance, cm.
    virtual QString TestoDistanzaAscolto() const = 0;
    // txtAngolo_Verticale_mic: vertical listening angle, degrees.
    virtual QString TestoAngoloVerticale() const = 0;
};
