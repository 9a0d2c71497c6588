#pragma once
#include "engine/AppState.h"

// The program takes the undo snapshot only through TakeUndoSnapshot, which also darkens the Undo
// image; a test that needs a snapshot of its own, apart from the project and with the image left
// as it is, sets it through this peer.
struct UndoSnapshotPeer
{
    static void Set(UndoSnapshot& snapshot, const Progetto& project) { snapshot.m_project = project; }
};

inline void SetUndoSnapshot(AppState& state, const Progetto& project)
{
    UndoSnapshotPeer::Set(state.CopiaProgetto, project);
}
