#pragma once

// The language texts of the buttons that close a dialog, the same in every dialog.
constexpr int kCancelText = 14;
constexpr int kOkText = 15;
