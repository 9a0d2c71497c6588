#pragma once

// The ranges the dialogs hold typed values to, besides each box's own rules. Beyond them a typed
// value (1e308, read as an infinite single) would make a driver's curves, the crossover's
// synthesis or the room's sums overflow, or be stored as infinite; no real driver or listening
// room comes near them. Values read from files are not held to them.
namespace TypedValueLimits {

// A driver, in the driver editor, the drivers table and the crossover design.
constexpr float kLargestRe = 1000;   // ohm
constexpr float kLargestLe = 1000;   // mH
constexpr float kLargestQ = 1000;    // Qts, Qms and Qa
constexpr float kLargestD = 36000;   // mm, either sign in the table
constexpr float kSmallestQ = 0.01f;  // below it a resonance's peak grows past any single
constexpr float kSmallestFs = 0.01f; // Hz; the ratio of the grid's frequencies to it is squared

// The listening set-up and the room.
constexpr float kLongestLength = 10000;      // cm: the heights and the listening distance
constexpr float kLongestWayOffset = 1000;    // cm: a way's distance below the tweeter or depth offset
constexpr float kSteepestAngle = 90;         // degrees, the vertical listening angle either way
constexpr float kLargestRoomVolume = 100000; // m3

// An off-axis angle beyond a whole turn either way is no angle a person means: it is refused
// rather than brought into 0 to 90.
constexpr float kWholeTurn = 360; // degrees

} // namespace TypedValueLimits

// A ladder cell of a filter window, typed, stepped or pasted into its value box: 0 (which the
// commit turns into the element's neutral value), or a value from the smallest that two decimals
// show up to an end far above every real part (a farad of capacitance, kilohenries, megohms) and
// above the values the crossover synthesis and the compensation networks propose, however large
// they grow for a driver of very small resistance or nearly equal Q values. At the end every
// ladder the window draws still computes finitely with every cell of every way at once; what
// overflows first, a series inductor's impedance at the top of the frequency grid in single
// precision, does so only from about 2.7e35 mH. One end for the three kinds, in mH, µF or ohm:
// choosing another kind for a slot keeps the number its box shows.
namespace TypedValueLimits {

constexpr float kSmallestCellValue = 0.01f;
constexpr float kLargestCellValue = 1e30f;

} // namespace TypedValueLimits
