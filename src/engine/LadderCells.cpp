#include "engine/LadderCells.h"

namespace {

constexpr float kValoreMinimo = 0.01f;
constexpr float kValoreVuoto = 1000000.0f;

bool Serie(int p) { return p % 2 == 1; }

} // namespace

bool ValoreCellaValido(float value)
{
    return value >= kValoreMinimo && value != kValoreVuoto;
}

void AzzeraCelle(Progetto& project, int16_t way)
{
    DatiVia& via = project.Via(way);
    for (int p = 1; p <= 7; ++p)
        via.R(p) = {Serie(p) ? CellaCorto : CellaAperta, 0.0f};
    for (int p : {1, 3, 5}) {
        via.Za(p) = {CellaAperta, 0.0f};
        via.Z(p) = {CellaCorto, 0.0f};
    }
    for (int p : {2, 4, 6}) {
        via.Za(p) = {CellaAperta, 0.0f};
        via.Z(p) = {CellaAperta, 0.0f};
        via.Zb(p) = {CellaAperta, 0.0f};
    }
}

void NormalizzaCelle(Progetto& project, int16_t way)
{
    DatiVia& via = project.Via(way);
    for (int p = 1; p <= 7; ++p) {
        if (ValoreCellaValido(via.R(p).Valore))
            via.R(p).Tipo = CellaResistore;
        else if (Serie(p))
            via.R(p).Tipo = CellaCorto;
        else
            via.R(p).Tipo = (via.Z(p).Valore > 0 || via.Zb(p).Valore > 0) ? CellaCorto : CellaAperta;
    }
    for (int p : {1, 3, 5}) {
        if (!ValoreCellaValido(via.Za(p).Valore))
            via.Za(p).Tipo = CellaAperta;
        if (!ValoreCellaValido(via.Z(p).Valore))
            via.Z(p).Tipo = CellaCorto;
    }
    for (int p : {2, 4, 6}) {
        if (!ValoreCellaValido(via.Za(p).Valore))
            via.Za(p).Tipo = CellaAperta;
        if (!ValoreCellaValido(via.Z(p).Valore))
            via.Z(p).Tipo = (via.R(p).Tipo != CellaAperta || via.Zb(p).Tipo != CellaAperta) ? CellaCorto : CellaAperta;
        if (!ValoreCellaValido(via.Zb(p).Valore))
            via.Zb(p).Tipo = (via.R(p).Tipo != CellaAperta || via.Z(p).Tipo != CellaAperta) ? CellaCorto : CellaAperta;
    }
}

void RegolePosizione(Progetto& project, int16_t way, int16_t position)
{
    if (position < 1 || position > 7)
        return;
    DatiVia& via = project.Via(way);
    CellaFiltro& r = via.R(position);
    CellaFiltro& za = via.Za(position);
    if (r.Tipo == CellaAperta || r.Tipo == CellaCorto)
        za.Tipo = CellaAperta;
    if (r.Tipo == CellaResistore && za.Tipo == CellaCorto)
        za.Tipo = CellaAperta;

    if (position % 2 != 0 || position == 7)
        return;
    CellaFiltro& z = via.Z(position);
    CellaFiltro& zb = via.Zb(position);
    const auto reattiva = [](const CellaFiltro& c) { return c.Tipo == CellaInduttore || c.Tipo == CellaCondensatore; };
    const bool elemento = r.Tipo == CellaResistore || reattiva(za) || reattiva(z) || reattiva(zb);
    if (elemento) {
        if (r.Tipo == CellaAperta && za.Tipo == CellaAperta)
            r.Tipo = CellaCorto;
        if (z.Tipo == CellaAperta)
            z.Tipo = CellaCorto;
        if (zb.Tipo == CellaAperta)
            zb.Tipo = CellaCorto;
    } else {
        r.Tipo = CellaAperta;
        za.Tipo = CellaAperta;
        z.Tipo = CellaAperta;
        zb.Tipo = CellaAperta;
    }
}
