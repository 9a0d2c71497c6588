#pragma once
#include "widgets/ImageControl.h"

// The picture of a tab of the results window's tab strip, and the strip's stop for the keyboard:
// the window lets the selected tab's picture alone take the focus from Tab, so the strip is one
// stop as a tab bar is. While it holds the focus it shows the plain mark of every picture that
// takes keys, and Left and Right ask for the tab beside it.
class TabImage : public ImageControl
{
    Q_OBJECT
public:
    explicit TabImage(QWidget* parent = nullptr);

signals:
    // Left (-1) or Right (+1) was pressed while the picture held the focus.
    void StepRequested(int direction);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
