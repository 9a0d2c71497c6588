#pragma once

// What a filter window asks of the windows around it, all through the set of filter windows: the
// layout stacks the three windows when one is clicked, a step lights the results window's Undo
// image (the commit's undo snapshot darkens it), and every window's update image is shown by its
// own way switch.
class FilterWindowNeighbours
{
public:
    virtual ~FilterWindowNeighbours() = default;
    virtual void OrdinaFinestreFiltro() = 0;
    virtual void AbilitaUndo() = 0;
    // Each filter window's update image blue while its way is switched on, grey while it is off.
    virtual void ShowUpdateImages() = 0;
};
