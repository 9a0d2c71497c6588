#pragma once

// How long a test waits for a real local server, process or X server to do what the test expects
// of it. A passing test never waits this long: the limit is generous because the suite may run on
// two busy cores beside a build, and only a hang should end such a wait (ctest ends a hung test
// after 25 minutes). Waits whose giving up is what a test shows keep short limits of their own.
constexpr int kPatienceMs = 120 * 1000;
