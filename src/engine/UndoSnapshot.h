#pragma once
#include "engine/Progetto.h"

struct AcousticEngine;

// The undo snapshot: the project as the last confirmed change left it, which Esc in a filter
// window's value box and the results window's Undo bring back. Anyone reads it as a project; only
// TakeUndoSnapshot (engine/ProjectOperations.h) takes it, in the same step that darkens the Undo
// image, so that the image is never lit with nothing to take back nor dark with something to take
// back. A project cannot be assigned to it, not even through a reference: a new road that takes
// the snapshot by itself does not compile. Tests set it through UndoSnapshotPeer
// (tests/support/UndoSnapshotPeer.h).
class UndoSnapshot
{
public:
    UndoSnapshot() = default;
    // A copy of the whole state (a scratch copy, a test's fresh state) carries its snapshot along.
    UndoSnapshot(const UndoSnapshot&) = default;
    UndoSnapshot& operator=(const UndoSnapshot&) = default;
    UndoSnapshot& operator=(const Progetto&) = delete;

    operator const Progetto&() const { return m_project; }

private:
    friend void TakeUndoSnapshot(AcousticEngine& engine);
    friend struct UndoSnapshotPeer;

    Progetto m_project;
};
