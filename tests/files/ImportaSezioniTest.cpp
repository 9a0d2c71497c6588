/*
 * Merges a project read from a file into the current one and checks, value by value, which of the
 * two each result came from. The record passed in starts as a copy of the file's project and is
 * changed in place, so the untouched originals in the fixture serve as the reference. Driver
 * curves are merged by a separate call that follows the same choice.
 */
#include "files/ImportaSezioni.h"
#include "files/NewProjectDefaults.h"

#include <gtest/gtest.h>

namespace {

// Two projects that differ in every value the merge may take: the file's values are marked.
struct Merge
{
    Merge()
    {
        for (int k = 0; k <= 50; ++k) {
            // Index 5 holds 1005 here and 2005 in the general values, so a value taken from the
            // wrong array or index shows.
            file.Sistema.Valore(k) = Variant::Integer16(static_cast<int16_t>(1000 + k));
            file.Generale(k) = Variant::Integer16(static_cast<int16_t>(2000 + k));
        }
        for (int w = 0; w < WayCount; ++w) {
            file.Altoparlante(w).Parametro(ParNome) = Variant::Text("file driver");
            file.Altoparlante(w).Polarita = "-";
            file.Altoparlante(w).Geometria(0) = 99.0f;
            file.Via(w).Parametro(ViaOrdine) = Variant::Integer16(4);
            file.Via(w).R(1) = CellaFiltro{CellResistor, 8.2f};
        }
        // Opposite flags, so that the result tells whose was kept: the current project's.
        file.Aperto = RecordFalse;
        current.Aperto = RecordTrue;
    }
    Progetto current = NewProjectDefaults();
    Progetto file = NewProjectDefaults();
};

} // namespace

TEST(ImportaSezioni, TakesTheChosenSectionsAndAlwaysTheGeneralValues)
{
    struct Case
    {
        const char* name;
        bool system, room, driver0, filter1;
    };
    for (const Case c :
         {Case{"room only", false, true, false, false}, Case{"system only", true, false, false, false},
          Case{"driver 0 only", false, false, true, false}, Case{"filter 1 only", false, false, false, true},
          Case{"nothing", false, false, false, false}}) {
        SCOPED_TRACE(c.name);
        Merge m;
        ImportChoice choice;
        // With this left on, the whole file is taken and the choices below would not matter.
        choice.ImportaSistemaCompleto = false;
        choice.ImportaSistema = c.system;
        choice.ImportaAmbiente = c.room;
        choice.ImportaAltoparlante = {c.driver0, false, false};
        choice.ImportaFiltro = {false, c.filter1, false};
        Progetto record = m.file;
        ImportaSezioni(choice, m.current, record);

        for (int k = 0; k <= 50; ++k) {
            // These five values follow the room choice and index 5 comes with either choice; the
            // rest follow the system choice. With "system only", index 5 becomes 1005 while index
            // 0 keeps the current value.
            const bool roomValue = k == 0 || k == 1 || k == 3 || k == 4 || k == 6;
            const bool fromFile = k == 5 ? (c.system || c.room) : roomValue ? c.room : c.system;
            EXPECT_EQ(record.Sistema.Valore(k), (fromFile ? m.file : m.current).Sistema.Valore(k)) << k;
        }
        EXPECT_EQ(record.Generale, m.file.Generale);
        EXPECT_EQ(record.Aperto, RecordTrue);
        for (int w = 0; w < WayCount; ++w) {
            const DatiAltoparlante& driver = record.Altoparlante(w);
            const bool driverFromFile = w == 0 && c.driver0;
            EXPECT_EQ(driver.Parametro(ParNome),
                      (driverFromFile ? m.file : m.current).Altoparlante(w).Parametro(ParNome));
            EXPECT_EQ(driver.Polarita, (driverFromFile ? m.file : m.current).Altoparlante(w).Polarita);
            // Geometry goes with the system, not with the driver: "driver 0 only" takes the file's
            // name and polarity but keeps the current geometry.
            EXPECT_EQ(driver.Geometria, (c.system ? m.file : m.current).Altoparlante(w).Geometria);
            const bool filterFromFile = w == 1 && c.filter1;
            EXPECT_EQ(record.Via(w).Parametro(ViaOrdine),
                      (filterFromFile ? m.file : m.current).Via(w).Parametro(ViaOrdine));
            EXPECT_EQ(record.Via(w).R(1).Valore, (filterFromFile ? m.file : m.current).Via(w).R(1).Valore);
        }
    }
}

TEST(ImportaSezioni, WholeFileIsTakenAsReadAndKeptDriversKeepTheirCurves)
{
    Merge m;
    ImportChoice choice; // the whole file, as the dialog opens
    Progetto record = m.file;
    ImportaSezioni(choice, m.current, record);
    EXPECT_TRUE(record == m.file);

    DriverCurveSet current{};
    current(0).Valore(0)(5) = 7.0f;
    DriverCurveSet read{};
    read(0).Valore(0)(5) = 1.0f;
    read(1).Valore(0)(5) = 2.0f;
    ImportDriverCurves(choice, current, read);
    // Taking the whole file leaves the curves as read, so the current 7 does not replace the 1.
    EXPECT_EQ(read(0).Valore(0)(5), 1.0f);
    choice.ImportaSistemaCompleto = false;
    // Driver 0 is not chosen, so its curve in the read set is overwritten with the current 7,
    // while driver 1 keeps the 2 from the file.
    choice.ImportaAltoparlante = {false, true, true};
    ImportDriverCurves(choice, current, read);
    EXPECT_EQ(read(0).Valore(0)(5), 7.0f);
    EXPECT_EQ(read(1).Valore(0)(5), 2.0f);
}
