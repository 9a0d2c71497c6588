#pragma once

// Values that real designs and the files of older versions hold, which every range must take: the
// tests of the readers open and save them, and the tests of the boxes type them where a box edits
// the quantity. A range narrowed below one of them fails those tests.
namespace RealDesignValues {

constexpr float kWooferCapacitor = 2000;       // uF, a low-pass shunt capacitor
constexpr float kBassCapacitor = 33000;        // uF, a notch or subwoofer capacitor
constexpr float kBassInductor = 33;            // mH
constexpr float kLowQts = 0.005f;              // a driver with an extreme motor
constexpr float kHighRe = 2000;                // ohm, a high-impedance driver
constexpr float kFarDistance = 1500;           // cm, 15 m to the listener
constexpr float kHallVolume = 250000;          // m3, a concert hall
constexpr float kWideAngle = 300;              // degrees, held by older files
constexpr float kQtsAboveQms[] = {0.5f, 0.3f}; // Qts and Qms of a driver older files hold

} // namespace RealDesignValues
