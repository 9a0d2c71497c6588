#pragma once

// How a save of the open project ended.
enum class SaveOutcome {
    Written,  // the file was written
    Declined, // nothing was to be written: the dialog cancelled, a replace or the last-project save declined
    Failed,   // the file could not be written, and the file-error box has said where and why
};
