#pragma once
#include <QLine>
#include <QPalette>
#include <QWidget>

#include <algorithm>

// A straight line of the schematic, two pixels wide, as a small black widget, so that it can be
// shown, hidden and brought in front of the pictures it crosses. Only level and upright lines.
class LineControl : public QWidget
{
public:
    explicit LineControl(QWidget* parent = nullptr) : QWidget(parent)
    {
        setAutoFillBackground(true);
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, Qt::black);
        setPalette(palette);
    }

    // The line in pixels of the parent.
    void setLine(const QLine& line)
    {
        m_line = line;
        const int left = std::min(line.x1(), line.x2());
        const int top = std::min(line.y1(), line.y2());
        setGeometry(left - 1, top - 1, std::abs(line.dx()) + 2, std::abs(line.dy()) + 2);
    }
    const QLine& line() const { return m_line; }

private:
    QLine m_line;
};
