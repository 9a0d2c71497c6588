#pragma once
#include <QColor>
#include <QWidget>

// The dotted vertical line that marks a graph's cursor, one pixel wide, over the graph's picture.
// Mouse events pass through it to the graph.
class CursorLine : public QWidget
{
public:
    explicit CursorLine(QWidget* parent);
    void SetColour(const QColor& colour);
    // Places the line at pixel column x, from row top to row bottom, and shows it.
    void Place(int x, int top, int bottom);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_colour = Qt::red;
};
