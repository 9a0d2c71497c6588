#pragma once
#include "widgets/ImageControl.h"

#include <QPointer>

// The picture of a tab of the results window's tab strip, and the strip's stop for the keyboard:
// the window lets the selected tab's picture alone take the focus from Tab, so the strip is one
// stop as a tab bar is. While it holds the focus it shows the focus mark round its caption (which
// stands over it, transparent), and Left and Right ask for the tab beside it.
class TabImage : public ImageControl
{
    Q_OBJECT
public:
    explicit TabImage(QWidget* parent = nullptr);

    // The caption the focus mark goes round: a label beside it in the same parent.
    void SetCaption(QWidget* caption) { m_caption = caption; }

signals:
    // Left (-1) or Right (+1) was pressed while the picture held the focus.
    void StepRequested(int direction);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPointer<QWidget> m_caption;
};
