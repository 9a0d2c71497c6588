#pragma once

// The program's own rounded speed of sound, in m/s: delays, phases and directivity are defined
// with it.
constexpr float kSpeedOfSound = 344.0f;
