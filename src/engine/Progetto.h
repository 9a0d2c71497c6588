#pragma once
#include "base/Variant.h"

#include <QString>

#include <array>
#include <cstdint>
#include <stdexcept>

// Booleans of the records are 16-bit integers: True is -1, False is 0.
constexpr int16_t RecordTrue = -1;
constexpr int16_t RecordFalse = 0;
inline int16_t RecordBoolean(bool b) { return b ? RecordTrue : RecordFalse; }

// An array indexed from First to Last, as the record's fields are numbered; a bad index is a
// programming error and throws.
template <class T, int First, int Last>
class IndexedArray
{
public:
    static constexpr int FirstIndex = First;
    static constexpr int LastIndex = Last;
    T& operator()(int i) { return m_items.at(Check(i)); }
    const T& operator()(int i) const { return m_items.at(Check(i)); }
    T& operator[](int i) { return (*this)(i); }
    const T& operator[](int i) const { return (*this)(i); }
    auto begin() { return m_items.begin(); }
    auto end() { return m_items.end(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }
    bool operator==(const IndexedArray&) const = default;

private:
    static size_t Check(int i)
    {
        if (i < First || i > Last)
            throw std::out_of_range("index outside the record's bounds");
        return static_cast<size_t>(i - First);
    }
    std::array<T, Last - First + 1> m_items{};
};

// Kind of a ladder cell.
enum TipoCella : int32_t {
    CellOpen = 0,      // open: no element ("CA")
    CellShort = 1,     // short: plain wire ("CC")
    CellInductor = 2,  // inductor, mH ("L")
    CellCapacitor = 3, // capacitor, uF ("C")
    CellResistor = 4,  // resistor, ohm ("R")
};

struct CellaFiltro
{
    int32_t Tipo = CellOpen;
    float Valore = 0.0f;
    bool operator==(const CellaFiltro&) const = default;
};

using VariantArray = IndexedArray<Variant, 0, 50>;

struct DatiSistema
{
    VariantArray Valore;
    bool operator==(const DatiSistema&) const = default;
};

// One way: 0 high (tweeter), 1 mid, 2 low (woofer). Positions 1, 3, 5 are series elements,
// 2, 4, 6 shunt elements, R(7) the final series resistor before the driver.
struct DatiVia
{
    int16_t Attiva = RecordFalse;
    int16_t FiltroUsato = RecordFalse;
    VariantArray Parametro;
    IndexedArray<CellaFiltro, 1, 7> R;
    IndexedArray<CellaFiltro, 1, 6> Z;
    IndexedArray<CellaFiltro, 1, 7> Za; // Za(7) stays open: nothing designs, edits or solves it
    IndexedArray<CellaFiltro, 1, 6> Zb; // only 2, 4, 6 are used; 1, 3, 5 are carried
    bool operator==(const DatiVia&) const = default;
};

// Driver w feeds way w.
struct DatiAltoparlante
{
    int16_t Definito = RecordFalse;
    VariantArray Parametro;
    IndexedArray<float, 0, 10> Geometria;
    int16_t RispostaPresente = RecordFalse;
    int16_t ImpedenzaPresente = RecordFalse;
    QString Polarita;
    int16_t CurveDisponibili = RecordFalse;
    QString NomeFile; // carried only
    bool operator==(const DatiAltoparlante&) const = default;
};

// The number of ways: 0 high (tweeter), 1 mid, 2 low (woofer).
constexpr int WayCount = 3;

// The whole design. Value semantics: assigning one record to another copies every field.
struct Progetto
{
    int16_t Aperto = RecordFalse;
    VariantArray Generale;
    DatiSistema Sistema;
    IndexedArray<DatiVia, 0, 2> Via;
    IndexedArray<DatiAltoparlante, 0, 2> Altoparlante;
    bool operator==(const Progetto&) const = default;
};

// Grid size of every curve.
constexpr int GridPointCount = 501;

// One driver's curves: 0 response level dB, 1 response phase degrees, 2 impedance modulus ohm,
// 3 impedance phase degrees; point i at grid frequency i.
struct CurveVia
{
    IndexedArray<IndexedArray<float, 0, GridPointCount - 1>, 0, 3> Valore;
    bool operator==(const CurveVia&) const = default;
};

// Element w holds driver w's curves; element 3 is not used.
using DriverCurveSet = IndexedArray<CurveVia, 0, 3>;

// ---- Indices of Generale -------------------------------------------------------------------
constexpr int GenTitolo = 0;
constexpr int GenData = 1;
constexpr int GenAutore = 2;
constexpr int GenNumeroVie = 3;
constexpr int GenNote = 4;
constexpr int GenFrequenzaRiferimento = 5;
constexpr int GenScalaFine = 11;

// ---- Indices of Sistema.Valore -------------------------------------------------------------
constexpr int SisAltezzaTweeter = 0;
constexpr int SisAltezzaAscolto = 1;
constexpr int SisDistanzaAscolto = 2;
constexpr int SisVolumeAmbiente = 3;
constexpr int SisAssorbimentoAmbiente = 4;
constexpr int SisAssorbimentoPavimento = 5;
constexpr int SisRiflessionePavimento = 6;
constexpr int SisUsaRisposta = 7;
constexpr int SisUsaImpedenza = 8;
constexpr int SisAngoloVerticale = 11;
constexpr int SisAngoloOrizzontale = 12;
constexpr int SisDistanzaAscoltoGrafico = 13;
constexpr int SisFiltriAttivi = 14;
constexpr int SisDistanzaPareteLaterale = 29;

// ---- Indices of DatiVia.Parametro ----------------------------------------------------------
constexpr int ViaTipoFiltro = 0; // 0 low-pass, 1 band-pass, 2 high-pass
constexpr int ViaOrdine = 1;
constexpr int ViaAllineamento = 2;
constexpr int ViaFtPA = 3;
constexpr int ViaFtPB = 4;
constexpr int ViaAmpiezzaPicco = 6;
constexpr int ViaZobelR = 7;
constexpr int ViaNotchR = 8;
constexpr int ViaNotchC = 9;
constexpr int ViaNotchL = 10;
constexpr int ViaZobelC = 11;

constexpr int FilterLowPass = 0;
constexpr int FilterBandPass = 1;
constexpr int FilterHighPass = 2;

// ---- Indices of DatiAltoparlante.Parametro -------------------------------------------------
constexpr int ParTipo = 0; // 0 woofer, 1 midrange, 2 tweeter
constexpr int ParNome = 1;
constexpr int ParD = 9;
constexpr int ParFs = 11;
constexpr int ParRe = 12;
constexpr int ParQts = 17;
constexpr int ParQms = 19;
constexpr int ParSpl = 21;
constexpr int ParLe = 22;
constexpr int ParFLe = 23; // Hz: the frequency Le is given at
constexpr int ParQa = 31;
constexpr int ParFa = 32;
constexpr int ParPendenza = 33;
constexpr int ParInizioPendenza = 35;
constexpr int ParFaRidotta = 36;

constexpr int DriverWoofer = 0;
constexpr int DriverMidrange = 1;
constexpr int DriverTweeter = 2;

// ---- Indices of DatiAltoparlante.Geometria -------------------------------------------------
constexpr int GeoDistanza = 0;
constexpr int GeoOffsetVerticale = 1;
constexpr int GeoOffsetProfondita = 2;
constexpr int GeoAngoloVerticale = 6;
constexpr int GeoAngoloOrizzontale = 7;
constexpr int GeoDistanzaRiflessione = 8;
constexpr int GeoAngoloRiflessione = 9;
constexpr int GeoAngoloOrizzontaleRiflessione = 10;
