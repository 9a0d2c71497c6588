#pragma once
#include <array>
#include <optional>

// One driver's column of the drivers table, as the check reads it: whether the name is empty, and
// the ten numbers by table row (2 Re, 3 Le, 4 Fs, 5 Qts, 6 Qms, 7 Fa, 8 Qa, 9 Spl, 10 slope, 11 D;
// elements 0 and 1 unused).
struct DriversTableColumn
{
    static constexpr int Rows = 12; // row 0 is the header

    bool nameEmpty = false;
    std::array<float, Rows> numbers{};
};

// The driver parameter (index into DatiAltoparlante::Parametro) shown on a table row 1 to 11.
int DriversTableParameter(int row);

// The first row of the column that the check refuses, testing rows 1 to 11 in order; nothing when
// every value passes. An Fs not below Fa is refused on the Fs row.
std::optional<int> FirstRefusedRow(const DriversTableColumn& column);
