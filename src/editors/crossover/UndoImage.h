#pragma once

// The results window's Undo image as the filter windows reach it: every commit takes a new undo
// snapshot and so shows the image disabled; a value stepped with Up or Down changes the project
// without a snapshot and so enables it.
class UndoImage
{
public:
    virtual ~UndoImage() = default;
    virtual void AbilitaUndo() = 0;
    virtual void DisabilitaUndo() = 0;
};
