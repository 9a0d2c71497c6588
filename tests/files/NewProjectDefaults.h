#pragma once
#include "engine/Progetto.h"

#include <QFile>
#include <QString>


// The record as a new project starts: the defaults of the record tables, set by hand, with the
// settings' room defaults, fixed texts for the title, date and driver names, and the ideal driver
// on every way. The listening geometry of drivers 1 and 2 is left at 0, and the curves are a
// smooth stand-in for the synthesised ones.
inline Progetto NewProjectDefaults()
{
    Progetto p;
    p.Generale(GenTitolo) = Variante::Text("New project");
    p.Generale(GenData) = Variante::Text("14/12/2026");
    p.Generale(GenAutore) = Variante::Text("");
    p.Generale(GenNumeroVie) = Variante::Integer16(3);
    p.Generale(GenNote) = Variante::Text("");
    p.Generale(GenFrequenzaRiferimento) = Variante::Integer16(0);

    ValoriVarianti& sis = p.Sistema.Valore;
    sis(SisAltezzaTweeter) = Variante::Integer16(110);
    sis(SisAltezzaAscolto) = Variante::Integer16(110);
    sis(SisDistanzaAscolto) = Variante::Integer16(100);
    sis(SisVolumeAmbiente) = Variante::Integer16(50);
    sis(SisAssorbimentoAmbiente) = Variante::Double(0.7);
    sis(SisAssorbimentoPavimento) = Variante::Double(0.3);
    sis(SisRiflessionePavimento) = Variante::Boolean(false);
    sis(SisUsaRisposta) = Variante::Boolean(true);
    sis(SisUsaImpedenza) = Variante::Boolean(true);
    sis(SisFiltriAttivi) = Variante::Boolean(true);

    const char* names[] = {"Tweeter", "Midrange", "Woofer"};
    for (int w = 0; w <= 2; ++w) {
        DatiVia& via = p.Via(w);
        via.Attiva = Vero;
        via.FiltroUsato = Vero;
        via.Parametro(ViaOrdine) = Variante::Integer16(2);
        via.Parametro(ViaAmpiezzaPicco) = Variante::Double(1.5);
        for (int pos = 1; pos <= 7; ++pos)
            via.R(pos) = {pos % 2 == 1 ? CellaCorto : CellaAperta, 0.0f};
        for (int pos = 1; pos <= 6; ++pos) {
            via.Za(pos) = {CellaAperta, 0.0f};
            via.Z(pos) = {pos % 2 == 1 ? CellaCorto : CellaAperta, 0.0f};
            if (pos % 2 == 0)
                via.Zb(pos) = {CellaAperta, 0.0f};
        }

        DatiAltoparlante& driver = p.Altoparlante(w);
        driver.Definito = Vero;
        driver.RispostaPresente = Vero;
        driver.ImpedenzaPresente = Vero;
        driver.CurveDisponibili = Vero;
        driver.Polarita = "+";
        ValoriVarianti& par = driver.Parametro;
        par(ParTipo) = Variante::Integer16(static_cast<int16_t>(2 - w));
        par(ParNome) = Variante::Text(names[w]);
        par(ParRe) = Variante::Integer16(6);
        par(ParLe) = Variante::Integer16(0);
        par(ParQts) = Variante::Double(0.8);
        par(ParQms) = Variante::Integer16(5);
        par(ParSpl) = Variante::Integer16(90);
        par(ParQa) = Variante::Integer16(1);
        par(ParPendenza) = Variante::Integer16(0);
        par(ParD) = Variante::Integer16(1);
        par(ParFs) = Variante::Integer16(1);
        par(ParFa) = Variante::Integer32(999999);
        par(ParInizioPendenza) = Variante::Integer16(200);
        par(ParFaRidotta) = Variante::Double(999999 / 2.5);
    }
    p.Via(0).Parametro(ViaFtPA) = Variante::Integer16(3500);
    p.Via(1).Parametro(ViaFtPB) = Variante::Integer16(3500);
    p.Via(1).Parametro(ViaFtPA) = Variante::Integer16(350);
    p.Via(2).Parametro(ViaFtPB) = Variante::Integer16(350);
    p.Altoparlante(0).Geometria(GeoDistanza) = 100.0f;
    return p;
}

inline CurveAltoparlantiStore NewProjectCurves()
{
    CurveAltoparlantiStore curves;
    for (int w = 0; w <= 2; ++w)
        for (int i = 0; i < PuntiFrequenza; ++i) {
            // Exactly representable steps, so that the golden file is the same on every machine.
            curves(w).Valore(0)(i) = 90.0f - 0.125f * static_cast<float>((i + w) % 7);
            curves(w).Valore(1)(i) = -0.5f * static_cast<float>(i) / static_cast<float>(w + 1);
            curves(w).Valore(2)(i) = 6.0f + static_cast<float>(i) / 64.0f;
            curves(w).Valore(3)(i) = static_cast<float>(i % 90) - 45.0f;
        }
    return curves;
}

inline QString FixturePath(const QString& name)
{
    return QStringLiteral(TARVO_SOURCE_DIR "/tests/fixtures/") + name;
}

// The golden file's bytes; with TARVO_REGENERATE_GOLDEN set in the environment it is first
// rewritten from `made`, for the rare deliberate change of a format.
inline QByteArray GoldenBytes(const QString& name, const QByteArray& made)
{
    QFile file(FixturePath(name));
    if (qEnvironmentVariableIsSet("TARVO_REGENERATE_GOLDEN") && file.open(QIODevice::WriteOnly)) {
        file.write(made);
        file.close();
    }
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
