#pragma once

// The results window's Undo image as the engine reaches it. It is lit while the project holds a
// change that the undo snapshot leaves out (a value stepped with Up or Down in a filter window),
// and dark from the moment the snapshot is taken again (TakeUndoSnapshot, the one road of every
// confirmed change), so that it is never lit with nothing to take back.
class UndoImage
{
public:
    virtual ~UndoImage() = default;
    virtual void AbilitaUndo() = 0;
    virtual void DisabilitaUndo() = 0;
};

// For work without the results window (before it exists, test tools, benchmarks).
class NoUndoImage : public UndoImage
{
public:
    void AbilitaUndo() override {}
    void DisabilitaUndo() override {}
};
