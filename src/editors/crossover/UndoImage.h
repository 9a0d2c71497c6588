#pragma once

// The results window's Undo image as the filter windows reach it: every commit takes a new undo
// snapshot and so shows the image disabled.
class UndoImage
{
public:
    virtual ~UndoImage() = default;
    virtual void DisabilitaUndo() = 0;
};
