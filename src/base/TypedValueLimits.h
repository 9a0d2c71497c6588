#pragma once
#include <limits>

// The one place for the ranges of values: per quantity, the range every box that edits it holds a
// typed value to (besides the box's own rules), and the range both project readers hold a value
// read from a file to. A file range is never narrower than the typed range of its quantity (checked
// below), so that every value a person can type opens again; both are where the computation stays
// finite and reports nothing (the tests of the engine, the editors and the files compute at their
// ends).

// A closed range of numbers, compared in single precision: the computation reads every ranged
// value as a single, so a value and an end that round to the same single are alike, whichever
// reader or box took the value and whatever kind it is stored as.
struct ValueRange
{
    double lowest;
    double highest;
    // A value other than 0 is at least this large in size: a ratio or a frequency that the
    // computation divides by, for which 0 means none.
    double tiniest = 0;

    // False for a value that is not a finite number, and for one beyond the singles unless the
    // range reaches past them too (a value nothing computes from).
    constexpr bool Holds(double value) const
    {
        if (!(value - value == 0))
            return false;
        const float single = Single(value);
        const float size = single < 0 ? -single : single;
        return single >= Single(lowest) && single <= Single(highest) && (single == 0 || size >= Single(tiniest));
    }
    // Whether every value `inner` holds, this range holds too.
    constexpr bool Contains(const ValueRange& inner) const
    {
        return Single(lowest) <= Single(inner.lowest) && Single(inner.highest) <= Single(highest)
            && Single(tiniest) <= Single(inner.SmallestSize());
    }

private:
    static constexpr double kLargestSingle = std::numeric_limits<float>::max();
    // Half the step from the largest single to the next power of two: a double short of it rounds
    // to the largest single, one at or beyond it to infinity.
    static constexpr double kBeyondSingles = kLargestSingle + 0x1p103;
    // The single a number rounds to.
    static constexpr float Single(double end)
    {
        if (end >= kBeyondSingles)
            return std::numeric_limits<float>::infinity();
        if (end <= -kBeyondSingles)
            return -std::numeric_limits<float>::infinity();
        if (end > kLargestSingle || end < -kLargestSingle)
            return static_cast<float>(end > 0 ? kLargestSingle : -kLargestSingle);
        return static_cast<float>(end);
    }
    // The least size of a value other than 0 in the range.
    constexpr double SmallestSize() const
    {
        if (lowest > 0)
            return lowest > tiniest ? lowest : tiniest;
        if (highest < 0)
            return -highest > tiniest ? -highest : tiniest;
        return tiniest;
    }
};

// The typed ranges. Beyond them a typed value (1e308, read as an infinite single) would make a
// driver's curves, the crossover's synthesis or the room's sums overflow, or be stored as
// infinite; each is as wide as a box shows whole, well past any real driver or listening room.
namespace TypedValueLimits {

// A driver, in the driver editor, the drivers table and the crossover design. The lower ends of
// Re and Le are the boxes' own rules (0 is no driver, no inductance).
inline constexpr ValueRange kRe{0, 10000};                  // ohm
inline constexpr ValueRange kLe{0, 1000};                   // mH
inline constexpr ValueRange kQ{0.001, 1000};                // Qts, Qms and Qa
inline constexpr ValueRange kDriverFrequency{0.01, 999999}; // Hz, Fs and Fa; 999999 is Fa's "no roll-off"
inline constexpr ValueRange kDiameter{-36000, 36000};       // mm, either sign in the table
inline constexpr ValueRange kSensitivity{60, 110};          // dB SPL
inline constexpr ValueRange kResponseSlope{-4, 4};          // dB per octave

// The listening set-up and the room, in the listening-geometry dialog, the results window and the
// preferences. The lower end of the distance is the least the results window takes and the
// geometry dialog's live check shows as acceptable. The listening height has no range of its own:
// the dialog holds it to the tweeter's height plus the distance, so that whatever the results
// window makes of a distance and an angle it takes is taken there too.
inline constexpr ValueRange kListeningDistance{25, 100000}; // cm
inline constexpr ValueRange kHeight{0, 10000};              // cm, the tweeter's above the floor
inline constexpr ValueRange kWayOffset{-1000, 1000};        // cm: a way's distance below the tweeter or depth offset
inline constexpr ValueRange kListeningAngle{-90, 90};       // degrees, vertical and horizontal
inline constexpr ValueRange kRoomVolume{1, 1000000};        // m3
inline constexpr ValueRange kRoomAbsorption{0.1, 0.8};      // the walls' mean coefficient
inline constexpr ValueRange kFloorAbsorption{0.1, 0.4};
inline constexpr ValueRange kPolarFrequency{2, 200000}; // Hz

// The crossover design: the cut-off frequencies the synthesis takes, and the compromise
// alignment's peak.
inline constexpr ValueRange kCutOffFrequency{20, 20000}; // Hz
inline constexpr ValueRange kPeakAmplitude{0, 3};        // dB

// An off-axis angle beyond a whole turn either way is no angle a person means: it is refused
// rather than brought into 0 to 90.
inline constexpr ValueRange kOffAxisAngle{-360, 360}; // degrees

// The pen width of a curve in the graphs' properties, in pixels: a width typed beyond it is brought
// back to its nearer end with a beep.
inline constexpr ValueRange kCurveWidth{1, 2};

// A ladder cell of a filter window, typed, stepped or pasted into its value box: 0 (which the
// commit turns into the element's neutral value), or a value from the smallest that two decimals
// show up to an end far above every real part (a farad of capacitance, kilohenries, megohms) and
// above the values the crossover synthesis and the compensation networks propose, however large
// they grow for a driver of very small resistance or nearly equal Q values. At the end every
// ladder the window draws still computes finitely with every cell of every way at once; what
// overflows first, a series inductor's impedance at the top of the frequency grid in single
// precision, does so only from about 2.7e35 mH. One end for the three kinds, in mH, µF or ohm:
// choosing another kind for a slot keeps the number its box shows.
inline constexpr ValueRange kCellValue{0, 1e30, 0.01};
// The end as the single a box holds.
inline constexpr float kLargestCellValue = static_cast<float>(kCellValue.highest);

} // namespace TypedValueLimits

// The file ranges: where a value read from a project file keeps every curve finite and no
// computation step fails (the test of the ranges computes a project at both ends of each, on
// every cell of every position and way), with a wide margin where the steps allow.
namespace FileValueLimits {

inline constexpr double kLargestSingle = std::numeric_limits<float>::max();
// A value nothing computes from only has to be a finite number.
inline constexpr ValueRange kFinite{-std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
inline constexpr ValueRange kFiniteSingle{-kLargestSingle, kLargestSingle};
// Lengths in cm: the geometry squares and sums them in single precision.
inline constexpr ValueRange kLength{-1e15, 1e15};
// Degrees: the direction tables take angles as 16-bit whole degrees.
inline constexpr ValueRange kAngle{-32000, 32000};
// A frequency the computation only compares and searches the grid for.
inline constexpr ValueRange kReferenceFrequency{-1e30, 1e30};
// The room: the absorption area, 6 V^(2/3) times the absorption, is held in single precision and
// divides the power; with both at their ends it stays a normal single either way. A value at or
// below 0 (in single precision) is replaced by the preference's default.
inline constexpr ValueRange kRoomVolume{-1e30, 1e30, 1e-6};
inline constexpr ValueRange kRoomAbsorption{-1e15, 1e15, 1e-15};
// The exponent of the floor's loss, which grows with the frequency to this power.
inline constexpr ValueRange kFloorAbsorption{-10, 10};
// A driver's parameters: the synthesis squares and multiplies them with the grid's frequencies.
inline constexpr ValueRange kDriverValue{-1e12, 1e12};
// A frequency the synthesis divides the grid's by: 0 (or below) means none.
inline constexpr ValueRange kDriverFrequency{-1e12, 1e12, 1e-3};
// A Q the synthesis divides by: 0 means none.
inline constexpr ValueRange kDriverQ{-1e12, 1e12, 1e-9};
// A ladder cell, whatever its kind: every value a box takes, so that a saved cell opens again. At
// these ends an inductor at the grid's highest frequency, a capacitor at its lowest and a resistor
// stay far enough inside the singles that no sum or parallel of the ladder's positions leaves them.
inline constexpr ValueRange kCellValue{-1e30, 1e30, 1e-15};

} // namespace FileValueLimits

static_assert(FileValueLimits::kDriverValue.Contains(TypedValueLimits::kRe));
static_assert(FileValueLimits::kDriverValue.Contains(TypedValueLimits::kLe));
static_assert(FileValueLimits::kDriverQ.Contains(TypedValueLimits::kQ));
static_assert(FileValueLimits::kDriverFrequency.Contains(TypedValueLimits::kDriverFrequency));
static_assert(FileValueLimits::kDriverValue.Contains(TypedValueLimits::kDiameter));
static_assert(FileValueLimits::kDriverValue.Contains(TypedValueLimits::kSensitivity));
static_assert(FileValueLimits::kDriverValue.Contains(TypedValueLimits::kResponseSlope));
static_assert(FileValueLimits::kLength.Contains(TypedValueLimits::kListeningDistance));
static_assert(FileValueLimits::kLength.Contains(TypedValueLimits::kHeight));
static_assert(FileValueLimits::kLength.Contains(TypedValueLimits::kWayOffset));
static_assert(FileValueLimits::kAngle.Contains(TypedValueLimits::kListeningAngle));
static_assert(FileValueLimits::kRoomVolume.Contains(TypedValueLimits::kRoomVolume));
static_assert(FileValueLimits::kRoomAbsorption.Contains(TypedValueLimits::kRoomAbsorption));
static_assert(FileValueLimits::kFloorAbsorption.Contains(TypedValueLimits::kFloorAbsorption));
static_assert(FileValueLimits::kReferenceFrequency.Contains(TypedValueLimits::kPolarFrequency));
static_assert(FileValueLimits::kCellValue.Contains(TypedValueLimits::kCellValue));
