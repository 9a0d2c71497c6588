#pragma once

// The curve numbers of the results window's graphs. Per way w: its level and phase in the
// response graph, its impedance modulus and phase in the impedance graph; then the totals, the
// reverberant field and the total in the room (the fine-scale graph holds a copy of the total
// level and phase under the same numbers).
struct CurvaGrafico
{
    static constexpr int Level(int way) { return 4 * way; }
    static constexpr int Phase(int way) { return 4 * way + 1; }
    static constexpr int ImpedanceModulus(int way) { return 4 * way + 2; }
    static constexpr int ImpedancePhase(int way) { return 4 * way + 3; }

    static constexpr int TotalLevel = 12;
    static constexpr int TotalPhase = 13;
    static constexpr int TotalImpedanceModulus = 14;
    static constexpr int TotalImpedancePhase = 15;
    static constexpr int ReverberantField = 16;
    static constexpr int TotalInRoom = 17;
};
